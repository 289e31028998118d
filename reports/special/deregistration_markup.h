#pragma once

#include <QString>
#include <QStringList>

// Markup pieces shared by the deregistration report's sections. The texts
// hold no braces and no backslashes: the document is a report template.
namespace deregistration {

// A UTF-8 literal as text.
inline QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Yuan(double amount);   // FormatAmount: 1,234.50
// "（1,234.50 元）"
QString AmountSpanText(double amount);
// The section block and its heading with icon, title and grey span.
void SectionStart(QStringList &doc, const QString &icon, const QString &title, const QString &spanText,
                  const QString &spanClass = QStringLiteral("text-base text-gray-600 ml-2"));
void SectionEnd(QStringList &doc);

// A white step card of the liability sections: number badge and title.
void StepCard(QStringList &doc, int number, const QString &title,
              const QString &badgeClass = QStringLiteral("step-number"));
void CardEnd(QStringList &doc);
// A labelled sub-block heading inside a card.
void Label(QStringList &doc, const QString &text, const QString &icon = QStringLiteral("fa fa-angle-right"));
void Para(QStringList &doc, const QString &text, const QString &cls = QStringLiteral("text-gray-600"));
void Bullets(QStringList &doc, const QStringList &items);
void Numbered(QStringList &doc, const QStringList &items);
// A journal box; lines are built with Dr, Cont, Cr and CrCont.
void Journal(QStringList &doc, const QStringList &lines);
QString Dr(const QString &account, const QString &amount = QString());
QString Cont(const QString &account, const QString &amount = QString());
QString Cr(const QString &account, const QString &amount = QString());
QString CrCont(const QString &account, const QString &amount = QString());
QString Caption(const QString &text);   // a caption line inside a journal box
QString Bold(const QString &text);
// A coloured box with a heading and paragraphs.
void Box(QStringList &doc, const QString &boxClass, const QString &headingClass, const QString &heading,
         const QStringList &paragraphs);
// A table with a header row and body rows.
void Table(QStringList &doc, const QStringList &header, const QList<QStringList> &rows,
           const QString &cls = QStringLiteral("table-style w-full text-left border-collapse mt-3"));
// A scenario title with a round numbered chip.
void Chip(QStringList &doc, int number, const QString &colorClass, const QString &title);
void ScenarioStart(QStringList &doc, const QString &indent = QStringLiteral("pl-11 space-y-4"));
void ScenarioEnd(QStringList &doc);
void H4(QStringList &doc, const QString &text);
// The light voucher checklist card of the loan-style sections.
void VoucherChecklist(QStringList &doc, const QStringList &items,
                      const QString &iconClass = QStringLiteral("fa fa-check-circle text-primary mr-2"),
                      const QString &gridClass = QStringLiteral("grid md:grid-cols-2 gap-4"));

// "5", "15" or "25" by the income-tax status; any other status is ordinary.
QString IncomeTaxRateText(int enterprise);
int IncomeTaxRate(int enterprise);
// Stamp duty and surtaxes are halved for small-scale taxpayers and small
// low-profit enterprises.
bool Halved(int taxpayer, int enterprise);

}   // namespace deregistration
