/*
 * Rearranges existing calculator widgets and result text for the invoice uplift page.
 * ArrangeTaxBurdenFields moves the caller's input rows into a new grid and adds the two reference
 * choosers, AddTaxBurdenReadingLinks creates the footer buttons, and RestyleTaxBurdenResult
 * rewrites the colours and spacing of result HTML. The three functions share no state, and the
 * calculator's input widgets are reused, not copied.
 */
#include "smarttax/panels/transactions/invoice_uplift_page.h"

#include "widgets/footer_reading.h"
#include "widgets/original_help_footer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace smarttax {
namespace {

const char kChooserStyle[] =
    "QToolButton{background:transparent;border:0;padding:0;}QToolButton:focus{border:1px solid #1768B3;}";

QToolButton *ChooserButton(QWidget *parent, const char *name, const QString &text, const QIcon &icon,
                           const std::function<void()> &choose)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(24, 26);
    button->setAccessibleName(text);
    button->setToolTip(text);
    button->setStyleSheet(QString::fromLatin1(kChooserStyle));
    // The callback is captured by value, so it outlives the caller's argument; an empty one makes
    // the click do nothing.
    QObject::connect(button, &QToolButton::clicked, button, [choose] {
        if (choose)
            choose();
    });
    return button;
}

}   // namespace

QWidget *ArrangeTaxBurdenFields(QWidget *parent, const QMap<QString, QWidget *> &rows,
                                const QMap<QString, QWidget *> &inputs, const QMap<QString, QLabel *> &labels,
                                const QIcon &chooserIcon, const std::function<void()> &chooseMargin,
                                const std::function<void()> &chooseVatBurden)
{
    auto *container = new QWidget(parent);
    container->setObjectName(QStringLiteral("invoiceUpliftFields"));
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    // Grid row 2 stays empty as a 16-pixel gap between the first two fields and the rest, which is
    // why later rows are placed at i + 1: "gross" (i = 2) lands in grid row 3.
    grid->setRowMinimumHeight(2, 16);

    static const char *const keys[] = {"incomeRate", "general", "gross", "invoiceType", "region", "burden",
                                       "supplierUplift"};
    for (int i = 0; i < 7; ++i) {
        const QString key = QString::fromLatin1(keys[i]);
        // A key without a row is skipped and its grid row stays empty; the other fields keep their
        // places.
        QWidget *row = rows.value(key);
        if (!row)
            continue;
        if (QLabel *label = labels.value(key)) {
            label->setWordWrap(false);
            label->setFixedWidth(i < 2 ? 115 : 301);
            label->setFixedHeight(26);
        }
        if (QWidget *input = inputs.value(key))
            input->setFixedHeight(26);
        // Must run before the choosers are created below, because findChildren would find and hide
        // those too.
        for (QToolButton *button : row->findChildren<QToolButton *>())
            button->hide();
        if (QLayout *layout = row->layout()) {
            layout->setSpacing(0);
            // Stays null when the row's first layout item is a widget or another kind of layout;
            // the row then gets no placeholder and, for "burden", no choosers.
            auto *line = layout->count() > 0 ? qobject_cast<QHBoxLayout *>(layout->itemAt(0)->layout()) : nullptr;
            if (i >= 2 && line) {
                // Every row from "gross" on gets a cell of the same width, so the inputs end at
                // the same edge whether or not choosers follow. Each call adds new cells to the
                // row layouts, so arrange a set of rows once.
                auto *placeholder = new QWidget(row);
                placeholder->setFixedSize(24, 26);
                if (key == QLatin1String("burden")) {
                    auto *choosers = new QHBoxLayout(placeholder);
                    choosers->setContentsMargins(0, 0, 0, 0);
                    choosers->addWidget(ChooserButton(placeholder, "invoiceUpliftMarginEdit",
                                                      QStringLiteral("选择行业毛利率参考值"), chooserIcon, chooseMargin));
                    choosers->addWidget(ChooserButton(placeholder, "invoiceUpliftVatEdit",
                                                      QStringLiteral("选择行业增值税税负率参考值"), chooserIcon,
                                                      chooseVatBurden));
                }
                line->addWidget(placeholder);
            }
        }
        // Adding the row to the grid also makes the container its parent. The show() that follows
        // brings back a row that had been hidden before.
        grid->addWidget(row, i < 2 ? i : i + 1, 0);
        row->show();
    }
    return container;
}

QList<QPushButton *> AddTaxBurdenReadingLinks(QWidget *parent)
{
    static const char *const texts[] = {"生成开票加点合同", "3种企业属性的不同", "增值税税负率计算方法", "毛利率计算方法",
                                        "一般纳税人和小规模的区别"};
    // One entry shorter than texts, since the first link has no help page: link i uses helpIds[i -
    // 1], so link 1 opens "qysx". Keep both arrays in step when adding a link.
    static const char *const helpIds[] = {"qysx", "zzssfl", "mlljs", "ybrvsxgm"};
    QList<QPushButton *> links;
    for (int i = 0; i < 5; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(texts[i]), parent);
        button->setObjectName(QStringLiteral("invoiceUpliftFooter_%1").arg(i));
        MakeFooterReadingLink(button, 0);
        button->setFixedHeight(24);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{background:transparent;border:0;color:#1768B3;text-decoration:underline;font-size:14px;"
            "font-weight:600;padding:0;min-height:0;min-width:0;}QPushButton:disabled{color:#526D88;text-decoration:"
            "none;}QPushButton:focus{border:1px solid #1768B3;}"));
        if (i > 0)
            AddFooterReadingLink(button, QString::fromLatin1(helpIds[i - 1]));
        links << button;
    }
    return links;
}

QString RestyleTaxBurdenResult(const QString &html)
{
    const auto pattern = [](const QString &text) {
        return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
    };
    QString text = html;
    text.remove(pattern(QStringLiteral("^\\s*<h3[^>]*>计算过程与说明</h3>")));
    // Backgrounds are turned white before text colours are changed. The lookbehind in the colour
    // pattern then leaves background-color alone, so "background-color:#103D6B;color:#FFFFFF"
    // becomes "background-color:#FFFFFF;color:#164B82".
    text.replace(pattern(QStringLiteral("(?<![-\\w])background(?:-color)?\\s*:\\s*(?:#103D6B|#050F28|white)\\b")),
                 QStringLiteral("background-color:#FFFFFF"));
    text.replace(pattern(QStringLiteral("\\bbgcolor\\s*=\\s*(['\"])(?:#103D6B|#050F28|white)\\1")),
                 QStringLiteral("bgcolor=\"#FFFFFF\""));
    // None of the new colours appears in the left column, so a colour replaced in one round is not
    // replaced again in a later one. Keep that true when adding pairs.
    static const char *const colours[][2] = {{"#F7FBFF", "#163A5F"}, {"#FFFFFF", "#164B82"}, {"#8DE5F4", "#1768B3"},
                                             {"#D6EAFF", "#164B82"}, {"#9FDBFF", "#1768B3"}, {"#B8DFFF", "#164B82"},
                                             {"#103D6B", "#164B82"}};
    for (const auto &colour : colours) {
        text.replace(pattern(QStringLiteral("(?<!-)color\\s*:\\s*") + QLatin1String(colour[0])),
                     QStringLiteral("color:") + QLatin1String(colour[1]));
    }
    const QString padding = QStringLiteral("padding:4px 8px;line-height:115%;font-size:14px");
    text.replace(QStringLiteral("padding:18px;line-height:1.8"), padding);
    text.replace(QStringLiteral("padding:18px;line-height:150%"), padding);
    text.replace(QStringLiteral("font-size:15px"), QStringLiteral("font-size:14px"));
    // Matches bare tags only; a paragraph with attributes keeps its own margins.
    text.replace(QStringLiteral("<p>"), QStringLiteral("<p style='margin:1px 0'>"));
    return text;
}

}   // namespace smarttax
