/*
 * Writes the owners' equity part of a tax report as HTML lines appended to the shared page list,
 * plus a chart script appended to the context's script list. EmitEquityTaxRiskSection reads
 * opening and closing amounts for six equity items and ends early with a short notice when nothing
 * moved and retained earnings are small. Otherwise it emits a chart canvas, a table, one risk card
 * for each qualifying item and a closing verdict. The per-item text functions sit in a table whose
 * order the amounts follow, while a CardSet carries layout state from card to card. The card style
 * is file-level state that lasts between calls.
 */
#include "reports/templates/tax/tax_template_sections.h"

#include "common/chartjs_snippets.h"
#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

using EquityTexts = QStringList (*)(const FinancialStatementSet &, double, double, QString &, QString &, int, int);

// Pairs a balance sheet item with the function that writes its risk texts. That function returns
// the bullet points and hands back the title and introduction through its two QString references.
struct EquityItem
{
    const char *name;
    EquityTexts texts;
};

// The order is part of the logic: amounts and moved in EmitEquityTaxRiskSection use the same
// indexes, index 0 is looked up through PaidInCapital, and index 2 has the large-balance rule.
// Moving or adding a row means changing those indexes and the fixed size of 6 as well.
const EquityItem kItems[] = {
    {"实收资本", TaxRiskTexts::EquityItemTaxRiskPaidInCapital},
    {"资本公积", TaxRiskTexts::EquityItemTaxRiskCapitalReserve},
    {"未分配利润", TaxRiskTexts::EquityItemTaxRiskRetainedEarnings},
    {"盈余公积", TaxRiskTexts::EquityItemTaxRiskSurplusReserve},
    {"其他综合收益", TaxRiskTexts::EquityItemTaxRiskOtherComprehensiveIncome},
    {"专项储备", TaxRiskTexts::EquityItemTaxRiskSpecialReserve},
};

// Guarded by the template route's lock.
int g_cardStyle = 0;
// Tells the first call, which draws a starting style, from later calls, which only flip it. A
// g_cardStyle of 0 is a real style, so it can't serve as the marker.
bool g_cardStyleStarted = false;

// Kept as a plain aggregate because the callers fill it with braces in the order opening, closing.
// Swapping the fields would swap the two columns without a compile error.
struct Amounts
{
    double opening = 0;
    double closing = 0;
};

// Tries three spellings of the item, the net figure first, and takes the first that isn't zero.
// With a net of 0 and 500 under the second name, the result is 500. The last name is returned
// whatever it holds, so 0 means none of the three had an amount. Negative amounts count as found.
double PaidInCapital(const FinancialStatementSet &statements, bool opening)
{
    for (const char *name : {"实收资本(或股本)净额", "实收资本(或股本)"}) {
        const double amount = statements.Amount(QString::fromUtf8(name), opening);
        if (amount != 0)
            return amount;
    }
    return statements.Amount(QStringLiteral("实收资本"), opening);
}

// The equity section's items less a name that a later name starts with and
// all-zero items, summed by column.
double SectionSum(const FinancialStatementSet &statements, bool opening)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 2);
    double sum = 0;
    for (int i = 0; i < items.size(); ++i) {
        const StatementItem &item = items.at(i);
        bool shadowed = false;
        // Looks only at later items, and skips identical names, so an entry is dropped just when a
        // longer name follows it. For example, 实收资本 is left out if 实收资本净额 comes after it, which
        // keeps the same money from being added twice.
        for (int j = i + 1; j < items.size() && !shadowed; ++j)
            shadowed = items.at(j).name != item.name && items.at(j).name.startsWith(item.name);
        if (shadowed || (item.opening == 0 && item.closing == 0))
            continue;
        sum += opening ? item.opening : item.closing;
    }
    return sum;
}

// State for one run of cards. The caller must set count, icons, accent, color and style before the
// first card, since count decides the layout; written is advanced by EmitEquityRiskCard itself.
struct CardSet
{
    int count = 0;
    int written = 0;
    QStringList icons;
    QString accent;
    QString color;
    int style = 0;
};

// Appends one complete card to the page, in one of two looks chosen by cards.style. Theme 1 gets
// dark backgrounds and lighter text in both looks; theme 3 has its own background only in style 0.
void EmitEquityRiskCard(CardSet &cards, QStringList &page, const QStringList &points, const QString &title,
                        const QString &introduction, int theme)
{
    const QString icon = TakeFromPool(cards.icons);
    // In a two-column grid an odd number of cards leaves the last one alone in its row, so that
    // card spans both columns. With count 3, the third card arrives with written at 2, and 2 + 1
    // equals 3. A single card is excluded because its grid has one column.
    const bool wide = cards.count % 2 == 1 && cards.count > 1 && cards.written + 1 == cards.count;
    const QString &a = cards.accent;
    const QString &c = cards.color;
    if (cards.style == 0) {
        const QString span = wide ? QStringLiteral(" md:col-span-2") : QString();
        if (theme == 1)
            page << QStringLiteral("                    <div class=\"rounded-xl card-shadow p-6 hover-lift border-t-4 border-%1%2\" style=\"background: %3;\">").arg(a, span, DarkCardGradient());
        else if (theme == 3)
            page << QStringLiteral("                    <div class=\"rounded-xl card-shadow p-6 hover-lift border-t-4 border-%1%2\" style=\"background: %3;\">").arg(a, span, BeigeCardGradient());
        else
            page << QStringLiteral("                    <div class=\"bg-white rounded-xl card-shadow p-6 hover-lift border-t-4 border-%1%2\">").arg(a, span);
        // All values go into one arg call on purpose. Qt then replaces the markers in a single
        // pass, so a percent sign followed by a digit inside a title or introduction stays as
        // text.
        page << QStringLiteral("                        <div class=\"flex items-start mb-4\">\n"
                               "                            <div class=\"bg-%1/10 p-3 rounded-full mr-4\">\n"
                               "                                <i class=\"fa fa-%2 text-%1 text-xl\"></i>\n"
                               "                            </div>\n"
                               "                            <div>\n"
                               "                                <h4 class=\"font-bold text-lg text-gray-%3 mb-1\">%4</h4>\n"
                               "                                <p class=\"text-neutral text-sm\">%5：</p>\n"
                               "                            </div>\n"
                               "                        </div>")
                    .arg(a, icon, theme == 1 ? QStringLiteral("200") : QStringLiteral("800"), title, introduction);
        // A card that takes the full width, either the widened last one or the only one, lays its
        // points out in two columns on medium screens and up. Other cards stack them.
        page << (wide || cards.count == 1 ? QStringLiteral("                        <ul class=\"text-sm grid grid-cols-1 md:grid-cols-2 gap-3\">")
                                          : QStringLiteral("                        <ul class=\"space-y-3 text-sm\">"));
        for (const QString &point : points)
            page << QStringLiteral("                            <li class=\"flex items-start text-gray-%1\">\n"
                                   "                                <i class=\"fa fa-angle-right text-%2 mt-1 mr-2\"></i>\n"
                                   "                                <span>%3</span>\n"
                                   "                            </li>")
                        .arg(theme == 1 ? QStringLiteral("400") : QStringLiteral("600"), a, point);
    } else {
        if (theme == 1)
            page << QStringLiteral("                    <div%1 style=\"background: linear-gradient(to right, #0f1d2d, #07203d); border-radius: 12px; padding: 25px; box-shadow: 0 8px 20px rgba(255, 102, 0, 0.08); transition: all 0.3s ease; border: 1px solid #06283a;\">")
                        .arg(wide ? QStringLiteral(" class=\"md:col-span-2\"") : QString());
        else if (wide)
            page << QStringLiteral("                    <div class=\"bg-%1/2 md:col-span-2 rounded-xl border border-%1/50\" style=\" padding: 25px; box-shadow: 0 8px 20px %2; transition: all 0.3s ease;\">")
                        .arg(a, RgbaText(c, 0.08));
        else
            page << QStringLiteral("                    <div class=\"bg-%1/2 rounded-xl border border-%1/50\" style=\"; padding: 25px; box-shadow: 0 8px 20px %2; transition: all 0.3s ease;\">")
                        .arg(a, RgbaText(c, 0.08));
        // Each arg call binds to the literal just before it, not to the whole stream, so the
        // numbering of the markers starts again at 1 in each piece.
        page << QStringLiteral("                        <div style=\"display: flex; margin-bottom: 18px;\">\n"
                               "                            <div style=\"width: 50px; height: 50px; background-color: %1; border-radius: 8px; display: flex; align-items: center; justify-content: center; margin-right: 15px; flex-shrink: 0;\">")
                    .arg(RgbaText(c, 0.2))
             << QStringLiteral("                                <i class=\"fa fa-%1 text-%2 text-xl\"></i>").arg(icon, a)
             << QStringLiteral("                            </div>\n"
                               "                            <div>\n"
                               "                                <h4 style=\"font-size: 18px; font-weight: 600; color: %1; margin: 0 0 5px 0;\">%2</h4>\n"
                               "                                <p style=\"font-size: 14px; color: %3; margin: 0;\">%4：</p>\n"
                               "                            </div>\n"
                               "                        </div>\n"
                               "                        <ul style=\"padding-left: 65px; margin: 0; list-style-type: none;\">")
                    .arg(c, title, theme == 1 ? QStringLiteral("#d0d0d0") : QStringLiteral("#4B5563"), introduction);
        for (const QString &point : points)
            page << QStringLiteral("                            <li style=\"margin-bottom: 12px; font-size: 15px; color: %1; position: relative;\">\n"
                                   "                                <span style=\"position: absolute; left: -25px; top: 3px; color: %2;\">•</span>\n"
                                   "                                %3\n"
                                   "                            </li>")
                        .arg(theme == 1 ? QStringLiteral("#aaaaaa") : QStringLiteral("#1F2937"), c, point);
    }
    // Both styles leave their list and outer div open, and this line closes them for either one.
    page << QStringLiteral("                        </ul>\n                    </div>");
    // Must come after the width test above, which counts the current card as written + 1.
    ++cards.written;
}

} // namespace

// Returns true on both paths, including the one that writes only the notice. It must run under the
// lock that guards the card style, which it reads and changes.
bool EmitEquityTaxRiskSection(TaxSectionContext &context)
{
    const FinancialStatementSet &statements = context.statements;
    const int theme = context.theme;
    QStringList &page = context.page;
    // Any unit text other than 元 is handled as ten thousands of yuan, both in the threshold below
    // and in the flag passed to ShownAmount.
    const bool yuan = statements.unit == QStringLiteral("元");

    Amounts amounts[6];
    amounts[0] = {PaidInCapital(statements, true), PaidInCapital(statements, false)};
    for (int i = 1; i < 6; ++i) {
        const QString name = QString::fromUtf8(kItems[i].name);
        amounts[i] = {statements.Amount(name, true), statements.Amount(name, false)};
    }
    Amounts total {statements.Amount(QStringLiteral("所有者权益(或股东权益)合计"), true),
                   statements.Amount(QStringLiteral("所有者权益(或股东权益)合计"), false)};
    // A stated total of zero is taken as absent and rebuilt from the section's items. Each column
    // is decided separately, so a stated closing total is kept even when the opening one is
    // summed.
    if (total.opening == 0)
        total.opening = SectionSum(statements, true);
    if (total.closing == 0)
        total.closing = SectionSum(statements, false);
    // Both values are the same sum of money: 100000 yuan is 10 ten-thousands. A closing balance of
    // exactly that amount counts as large, and a loss never does, being negative.
    const double threshold = yuan ? 100000 : 10;
    const bool largeRetained = amounts[2].closing >= threshold;
    bool moved[6];
    bool anyMoved = false;
    for (int i = 0; i < 6; ++i) {
        // SameAmount decides equality here rather than ==, and its answer controls both the early
        // exit and which items get cards.
        moved[i] = !SameAmount(amounts[i].opening, amounts[i].closing);
        anyMoved = anyMoved || moved[i];
    }

    const QString heading = QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
                                .arg(theme == 1 ? QStringLiteral("100") : QStringLiteral("800"));
    page << QStringLiteral("        <div class=\"section\">") << heading
         << QStringLiteral("                <i class=\"fa fa-address-card-o text-primary mr-3\"></i>所有者权益相关税务风险分析")
         << QStringLiteral("            </h1>");
    // Retained earnings that are large but unchanged still need a card, so a lack of movement
    // alone isn't enough to stop. Leaving here writes no chart script and doesn't touch the card
    // style. Past this point at least one card is certain.
    if (!anyMoved && !largeRetained) {
        page << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">期初期末数据未发生变动，暂无需分析</p>")
                    .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("600"))
             << QStringLiteral("        </div>") << QString();
        return true;
    }

    TableRows rows {{QStringLiteral("科目名称"), EscapeTemplateText(statements.openingLabel),
                     EscapeTemplateText(statements.closingLabel)}};
    // An empty opening column is no balance of 0.
    const auto opening = [&statements, yuan](double amount) {
        return statements.HasOpeningBalances() ? FormatAmount(ShownAmount(amount, yuan)) : QStringLiteral("--");
    };
    QString labels;
    QString openings;
    QString closings;
    int falls = 0;
    int others = 0;
    double smallest = 1000000000;
    bool smallestIsOpening = false;
    for (int i = 0; i < 6; ++i) {
        const Amounts &a = amounts[i];
        // Items that are zero in both columns stay out of the table, the chart and the counts, so
        // falls + others equals the number of items drawn.
        if (a.opening == 0 && a.closing == 0)
            continue;
        const QString name = QString::fromUtf8(kItems[i].name);
        rows << QStringList {name, opening(a.opening), FormatAmount(ShownAmount(a.closing, yuan))};
        labels += QLatin1Char('\'') + name + QStringLiteral("', ");
        // The chart series takes a number even where the table shows dashes, because the text is
        // placed in a script as a list of values.
        openings += FormatTwoDecimals(ShownAmount(a.opening, yuan)) + QStringLiteral(", ");
        closings += FormatTwoDecimals(ShownAmount(a.closing, yuan)) + QStringLiteral(", ");
        // An item that didn't change is counted with the rises, in others.
        if (a.opening > a.closing)
            ++falls;
        else
            ++others;
        // Both comparisons are strict and opening is tested first, so when the lowest value occurs
        // in both columns of an item, the opening side is recorded.
        if (a.opening < smallest) {
            smallest = a.opening;
            smallestIsOpening = true;
        }
        if (a.closing < smallest) {
            smallest = a.closing;
            smallestIsOpening = false;
        }
    }
    // Added after the loop so that the total closes the table and never enters the chart's labels
    // or series.
    rows << QStringList {QStringLiteral("所有者权益合计"), opening(total.opening),
                         FormatAmount(ShownAmount(total.closing, yuan))};
    // Works through pointers so the original strings are shortened. Each item added a comma and a
    // space, and only the last pair goes: "12.00, 8.50, " becomes "12.00, 8.50". A string with no
    // items is left as it is.
    for (QString *text : {&labels, &openings, &closings}) {
        if (text->endsWith(QLatin1String(", ")))
            text->chop(2);
    }

    const QString panelShade = theme == 1 ? QStringLiteral("300") : QStringLiteral("800");
    page << QStringLiteral("            <div class=\"grid grid-cols-1 lg:grid-cols-3 gap-6\">");
    if (theme == 1)
        page << QStringLiteral("                <div class=\"lg:col-span-2 rounded-xl p-5 card-shadow\" style=\"background: %1;\">").arg(DarkCardGradient());
    else if (theme == 3)
        page << QStringLiteral("                <div class=\"lg:col-span-2 rounded-xl p-5 card-shadow\">");
    else
        page << QStringLiteral("                <div class=\"lg:col-span-2 bg-white rounded-xl p-5 card-shadow\">");
    page << QStringLiteral("                    <h2 class=\"text-lg font-semibold text-gray-%1 mb-4 flex items-center\">\n"
                           "                        <i class=\"fa fa-line-chart text-primary mr-2\"></i>变动趋势分析（单位：万元）\n"
                           "                    </h2>\n"
                           "                    <div class=\"h-80\">\n"
                           "                        <canvas id=\"SYZ_qcqm\"></canvas>\n"
                           "                    </div>\n"
                           "                </div>")
                .arg(panelShade);
    if (theme == 1)
        page << QStringLiteral("                <div class=\"rounded-xl p-5 card-shadow\" style=\"background: %1;\">").arg(DarkCardGradient());
    else if (theme == 3)
        page << QStringLiteral("                <div class=\"rounded-xl p-5 card-shadow\">");
    else
        page << QStringLiteral("                <div class=\"bg-white rounded-xl p-5 card-shadow\">");
    page << QStringLiteral("                    <h2 class=\"text-lg font-semibold text-gray-%1 mb-4 flex items-center\">\n"
                           "                        <i class=\"fa fa-table text-primary mr-2\"></i>详细数据（单位：万元）\n"
                           "                    </h2>")
                .arg(panelShade)
         << IndicatorTableHtml(QString(), rows, static_cast<ReportStyleIndex>(theme))
         << QStringLiteral("                </div>\n            </div>");

    // The same labels were escaped for HTML in the table header; here they go into a script, so
    // they pass through PageScriptText instead.
    const QString openingName = PageScriptText(StripMeasureSuffix(statements.openingLabel));
    const QString closingName = PageScriptText(StripMeasureSuffix(statements.closingLabel));
    // One or two items are drawn as bars, three or more as lines. The line chart's flag is true
    // when falls outnumber the rest, or on a tie when the smallest value isn't an opening one.
    // With 2 falls and 2 others, a lowest opening of 5 against a lowest closing of 8 gives false.
    if (falls + others <= 2)
        context.scripts << BarChartScript(QStringLiteral("SYZ_qcqm"), labels, openingName, openings, closingName, closings,
                                          static_cast<ReportStyleIndex>(theme));
    else
        context.scripts << LineChartScript(QStringLiteral("SYZ_qcqm"),
                                           falls > others || (falls == others && !smallestIsOpening), labels,
                                           openingName, openings, closingName, closings,
                                           static_cast<ReportStyleIndex>(theme));

    CardSet cards;
    // The number of cards has to be known before any is written, because the grid's columns and
    // the width of the last card depend on it. The test must stay the exact opposite of the skip
    // test in the output loop below.
    for (int i = 0; i < 6; ++i) {
        if (moved[i] || (i == 2 && largeRetained))
            ++cards.count;
    }
    page << QStringLiteral("            <section class=\"mb-2\">\n"
                           "                <h3 class=\"text-xl font-bold mt-4 mb-2 flex items-center text-gray-%1\">\n"
                           "                    <i class=\"fa fa-exclamation-triangle text-warning mr-2\"></i>相关税务风险\n"
                           "                </h3>")
                .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("800"))
         << (cards.count <= 1 ? QStringLiteral("                <div class=\"grid grid-cols-1 md:grid-cols-1 gap-6\">")
                              : QStringLiteral("                <div class=\"grid grid-cols-1 md:grid-cols-2 gap-6\">"));
    // One draw serves both the class name and the colour, so the two come from the same palette
    // position; k = 3 gives tt4 with colour 3. Drawing twice would mix them.
    const int k = RandomUpTo(9);
    cards.accent = QString::asprintf("tt%d", k + 1);
    cards.color = SectionPaletteColor(theme, k);
    cards.icons = QStringList{QStringLiteral("credit-card"), QStringLiteral("credit-card-alt"), QStringLiteral("cny"),
                   QStringLiteral("dollar"), QStringLiteral("cc-jcb"), QStringLiteral("money"),
                   QStringLiteral("paypal"), QStringLiteral("cc-discover"), QStringLiteral("cc-mastercard"),
                   QStringLiteral("google-wallet")};
    // The starting style is drawn once, then every full section flips it, so successive ones
    // alternate. If the draw is 1, the sections use 0, 1, 0 and so on.
    if (!g_cardStyleStarted) {
        g_cardStyle = RandomUpTo(1);
        g_cardStyleStarted = true;
    }
    g_cardStyle = g_cardStyle == 0 ? 1 : 0;
    cards.style = g_cardStyle;
    for (int i = 0; i < 6; ++i) {
        if (!moved[i] && !(i == 2 && largeRetained))
            continue;
        // Declared inside the loop so that each item starts with empty strings and can't show the
        // previous item's title or introduction.
        QString title;
        QString introduction;
        // Must run before the card is emitted, since this call fills title and introduction as
        // well as returning the points.
        const QStringList points = kItems[i].texts(statements, amounts[i].opening, amounts[i].closing, title,
                                                   introduction, context.industry, context.taxpayerType);
        EmitEquityRiskCard(cards, page, points, title, introduction, theme);
    }
    page << QStringLiteral("                </div>\n            </section>");

    int level = 0;
    // Called before the banner although its text is printed after it, because it also sets level
    // through the pointer and AppendRiskBanner needs that value.
    const QString verdict = TaxRiskTexts::EquityTaxRiskSummary(statements, &level, context.industry,
                                                               context.taxpayerType, context.enterpriseSize);
    AppendRiskBanner(page, level, 20);
    // The full stop is added here, so the verdict text should come without one. The last closing
    // div ends the section opened with the heading.
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + verdict + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();
    return true;
}
