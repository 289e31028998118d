/*
 * Builds report HTML as a flat list of string fragments: the void helpers append to the caller's
 * doc, while the QString helpers return inline pieces that callers pass on as arguments. Some
 * helpers only open a block and rely on a matching end call, so the order of calls decides whether
 * the div elements nest properly. Text goes into the markup as given, without HTML escaping, which
 * lets callers pass pieces that already hold tags. The functions at the end map taxpayer and
 * enterprise codes to a tax rate and to the halving rule.
 */
#include "reports/special/deregistration_markup.h"

#include "common/number_format.h"

namespace deregistration {

namespace {

// Non-breaking spaces, because HTML would collapse ordinary leading spaces in a journal line.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;");

// Joins one journal line. An empty amount drops the separating space as well, so callers can work
// the amount into the account text instead: 借：, 银行存款 and 1,234.50 give 借：银行存款 1,234.50, and
// without the amount just 借：银行存款.
QString Entry(const QString &lead, const QString &account, const QString &amount)
{
    return amount.isEmpty() ? lead + account : lead + account + QLatin1Char(' ') + amount;
}

}   // namespace

QString Yuan(double amount)
{
    return FormatAmount(amount);
}

QString AmountSpanText(double amount)
{
    return QStringLiteral("（") + FormatAmount(amount) + QStringLiteral(" 元）");
}

// Leaves the section div open, so the content must be followed by SectionEnd.
void SectionStart(QStringList &doc, const QString &icon, const QString &title, const QString &spanText,
                  const QString &spanClass)
{
    // The arguments follow the placeholder numbers, not the parameter order: spanClass fills %3
    // and spanText %4. This form of arg replaces the markers in one pass, so a percent sign with a
    // digit inside a title is not taken for another marker.
    doc << QStringLiteral("<div class=\"section\">")
        << QStringLiteral("<h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-800 mb-2 flex items-center\">"
                          "<i class=\"fa %1 text-primary mr-3\"></i>%2<span class=\"%3\">%4</span></h1>")
               .arg(icon, title, spanClass, spanText);
}

void SectionEnd(QStringList &doc)
{
    doc << QStringLiteral("</div>");
}

// Two divs stay open afterwards, the card and its space-y-4 body, while the heading row closes
// itself. CardEnd closes both, so the two functions must change together.
void StepCard(QStringList &doc, int number, const QString &title, const QString &badgeClass)
{
    // The number is an int, so the arg calls are chained. Each call fills the lowest marker left,
    // which fixes the order badgeClass, number, title.
    doc << QStringLiteral("<div class=\"bg-white rounded-xl p-6 card-shadow hover-lift\">")
        << QStringLiteral("<div class=\"flex items-center mb-4\"><span class=\"%1 mr-3\">%2</span>"
                          "<h2 class=\"text-xl md:text-2xl font-semibold text-dark gradient-underline\">%3</h2></div>")
               .arg(badgeClass)
               .arg(number)
               .arg(title)
        << QStringLiteral("<div class=\"space-y-4\">");
}

void CardEnd(QStringList &doc)
{
    doc << QStringLiteral("</div>") << QStringLiteral("</div>");
}

void Label(QStringList &doc, const QString &text, const QString &icon)
{
    doc << QStringLiteral(
               "<h3 class=\"font-medium text-primary mb-2 flex items-center\"><i class=\"%1 mr-2\"></i>%2</h3>")
               .arg(icon, text);
}

void Para(QStringList &doc, const QString &text, const QString &cls)
{
    doc << QStringLiteral("<p class=\"%1\">%2</p>").arg(cls, text);
}

void Bullets(QStringList &doc, const QStringList &items)
{
    doc << QStringLiteral("<ul class=\"list-disc list-inside space-y-1 pl-2 text-gray-600\">");
    for (const QString &item : items)
        doc << QStringLiteral("<li>") + item + QStringLiteral("</li>");
    doc << QStringLiteral("</ul>");
}

void Numbered(QStringList &doc, const QStringList &items)
{
    doc << QStringLiteral("<ol class=\"list-decimal list-inside space-y-1 pl-2 text-gray-600\">");
    for (const QString &item : items)
        doc << QStringLiteral("<li>") + item + QStringLiteral("</li>");
    doc << QStringLiteral("</ol>");
}

// The lines become a single fragment with a break between neighbours and none after the last. An
// empty list still produces an empty box.
void Journal(QStringList &doc, const QStringList &lines)
{
    doc << QStringLiteral("<div class=\"code-block\">") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
}

QString Dr(const QString &account, const QString &amount)
{
    return Entry(QStringLiteral("借："), account, amount);
}

QString Cont(const QString &account, const QString &amount)
{
    return Entry(kIndent, account, amount);
}

QString Cr(const QString &account, const QString &amount)
{
    return Entry(kIndent + QStringLiteral("贷："), account, amount);
}

// The doubled indent replaces the single indent and 贷： of Cr, so a further credit account stays to
// the right of the debit lines, which Cont indents only once.
QString CrCont(const QString &account, const QString &amount)
{
    return Entry(kIndent + kIndent, account, amount);
}

// The result has to begin with the span tag: Entries in the other receivables sections tells
// captions from postings by that prefix.
QString Caption(const QString &text)
{
    return QStringLiteral("<span class=\"font-semibold\">") + text + QStringLiteral("</span>");
}

QString Bold(const QString &text)
{
    return QStringLiteral("<span class=\"font-bold text-dark\">") + text + QStringLiteral("</span>");
}

void Box(QStringList &doc, const QString &boxClass, const QString &headingClass, const QString &heading,
         const QStringList &paragraphs)
{
    doc << QStringLiteral("<div class=\"%1 p-4 rounded-lg\">").arg(boxClass);
    // An empty heading leaves out the h4 altogether, and headingClass then has no effect.
    if (!heading.isEmpty())
        doc << QStringLiteral("<h4 class=\"font-semibold %1 mb-2\">%2</h4>").arg(headingClass, heading);
    for (const QString &paragraph : paragraphs)
        doc << QStringLiteral("<p class=\"text-gray-700\">") + paragraph + QStringLiteral("</p>");
    doc << QStringLiteral("</div>");
}

void Table(QStringList &doc, const QStringList &header, const QList<QStringList> &rows, const QString &cls)
{
    doc << QStringLiteral("<div class=\"overflow-x-auto\"><table class=\"%1\">").arg(cls)
        << QStringLiteral("<thead><tr class=\"bg-gray-100\">");
    for (const QString &cell : header)
        doc << QStringLiteral("<th class=\"py-2 px-3 border border-gray-200\">") + cell + QStringLiteral("</th>");
    doc << QStringLiteral("</tr></thead><tbody>");
    // Row lengths are not compared with the header, so a row with fewer cells simply yields fewer
    // columns; callers keep the counts equal.
    for (const QStringList &row : rows) {
        doc << QStringLiteral("<tr>");
        for (const QString &cell : row)
            doc << QStringLiteral("<td class=\"py-2 px-3 border border-gray-200\">") + cell + QStringLiteral("</td>");
        doc << QStringLiteral("</tr>");
    }
    doc << QStringLiteral("</tbody></table></div>");
}

void Chip(QStringList &doc, int number, const QString &colorClass, const QString &title)
{
    doc << QStringLiteral(
               "<h3 class=\"text-lg font-semibold text-dark flex items-center\"><span class=\"inline-flex "
               "items-center justify-center w-8 h-8 rounded-full text-white text-sm mr-3 %1\">%2</span>%3</h3>")
               .arg(colorClass)
               .arg(number)
               .arg(title);
}

// Opens a div that ScenarioEnd must close; Chip is a separate heading and opens nothing that stays
// open.
void ScenarioStart(QStringList &doc, const QString &indent)
{
    doc << QStringLiteral("<div class=\"%1\">").arg(indent);
}

void ScenarioEnd(QStringList &doc)
{
    doc << QStringLiteral("</div>");
}

void H4(QStringList &doc, const QString &text)
{
    doc << QStringLiteral("<h4 class=\"font-medium text-primary mb-2\">") + text + QStringLiteral("</h4>");
}

// Complete in one call: both the card and the inner grid are closed here, so no end call follows.
void VoucherChecklist(QStringList &doc, const QStringList &items, const QString &iconClass, const QString &gridClass)
{
    doc << QStringLiteral("<div class=\"bg-light rounded-xl p-6 card-shadow hover-lift border-l-4 border-primary\">")
        << QStringLiteral(
               "<h2 class=\"text-xl font-semibold text-dark mb-4 flex items-center\"><i class=\"fa fa-folder-open "
               "text-primary mr-2\"></i>关键凭证留存清单</h2>")
        << QStringLiteral("<div class=\"%1\">").arg(gridClass);
    for (const QString &item : items)
        doc << QStringLiteral("<div class=\"flex items-start\"><i class=\"%1 mt-1\"></i><span>%2</span></div>")
                   .arg(iconClass, item);
    doc << QStringLiteral("</div>") << QStringLiteral("</div>");
}

QString IncomeTaxRateText(int enterprise)
{
    return QString::number(IncomeTaxRate(enterprise));
}

int IncomeTaxRate(int enterprise)
{
    // Code 0 gives 5 and code 1 gives 15; every other value, negative ones included, falls through
    // to 25.
    return enterprise == 0 ? 5 : enterprise == 1 ? 15 : 25;
}

bool Halved(int taxpayer, int enterprise)
{
    // Either code is enough: taxpayer 0 with enterprise 2 is halved, taxpayer 1 with enterprise 2
    // is not.
    return taxpayer == 0 || enterprise == 0;
}

}   // namespace deregistration
