/*
 * Builds the revenue, cost and expense section of a tax report by appending HTML lines to the page
 * list held in the context. Two risk codes from the rule evaluation steer it: the first may add a
 * line to the revenue and cost table, the second may add an expense row, and both supply
 * narratives and check items. The same two tables go into one of two layouts, either canvas charts
 * whose scripts go to the context's script list, or a pyecharts grid written as Python source to
 * its chart list. File-level counters carry the layout and card design from one call to the next,
 * so output depends on earlier calls. Table rows must be collected before the layout is chosen and
 * the charts are written, because both read the collected values.
 */
#include "reports/templates/tax/tax_template_sections.h"

#include "common/chartjs_snippets.h"
#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <vector>

namespace {

// Guarded by the template route's lock.
int g_layoutCounter = 0;
// Selects one of three card designs and keeps its value between calls, so successive sections
// rotate through them.
int g_cardStyle = 0;
// Makes the random starting design a one-time draw; later changes come from stepping to the next
// design.
bool g_cardStyleStarted = false;

// Collects the expense table and the chart lists in one pass. Each row appends to all the lists
// that apply, so position n in the labels, amounts and shares refers to the same expense. The text
// lists keep a trailing ", " after their last value.
struct ExpenseValues
{
    QStringList labels;
    QString reporting;
    // Comparison amounts, filled only when there are two columns to show.
    QString first;
    QString shares;
    int rises = 0;
    // Counts expenses that fell and also those that stayed equal.
    int others = 0;
    // Smallest amount seen in either period, in the statement's own unit and not the displayed
    // one. The starting value is a ceiling: an amount has to be below it to be recorded.
    double smallest = 100000000;
    // Tells which period supplied the smallest amount; it breaks the tie when the chart's label
    // positions are chosen.
    bool smallestFromFirst = false;
    TableRows rows;
};

// Bundles the figures with the choices that affect display. It holds a reference, so the figures
// object must outlive it.
struct View
{
    const StatementFigures &figures;
    bool yuan;
    // True when there is one amount column. That column is then read from the comparison field and
    // headed by the first label.
    bool cumulative;
    QString firstLabel;
    QString secondLabel;

    // Converts an amount for display, since headings and chart labels state 万元. Ratios can use
    // unconverted amounts, because the unit cancels out.
    double Shown(double value) const { return WanYuanFigure(value, yuan); }
    double Reporting(IncomeLine line) const { return figures.Reported(line); }
};

// Takes the reporting amount r, the comparison amount a and the current amount b. The cells must
// follow the caller's header: name, a, then b and its change if there are two columns, then the
// share if revenue is not zero.
void AddExpenseRow(const View &view, const QString &name, double revenue, double r, double a, double b,
                   ExpenseValues &values)
{
    values.labels << name;
    values.reporting += FormatTwoDecimals(view.Shown(r)) + QStringLiteral(", ");
    // The reporting amount is tested before the comparison amount and both tests are strict, so
    // when the two are equal the reporting side keeps the minimum.
    if (r < values.smallest) {
        values.smallest = r;
        values.smallestFromFirst = false;
    }
    QStringList row {name, FormatAmount(view.Shown(a))};
    if (!view.cumulative) {
        values.first += FormatTwoDecimals(view.Shown(a)) + QStringLiteral(", ");
        if (a < values.smallest) {
            values.smallest = a;
            values.smallestFromFirst = true;
        }
        if (b > a)
            ++values.rises;
        else
            ++values.others;
        // A zero comparison amount gives no base for a change rate, so the cell shows a dash
        // instead of a division.
        row << FormatAmount(view.Shown(b)) << (a != 0 ? FormatChangePercent(b, a) : QStringLiteral("--"));
    }
    // The caller adds the share heading under the same condition; changing one without the other
    // would shift the columns.
    if (revenue != 0) {
        const QString share = FormatRatioPercent(r, revenue);
        row << share;
        // The chart needs bare numbers, so a share such as 12.5% is stored as "12.5, ".
        values.shares += QString(share).remove(QLatin1Char('%')) + QStringLiteral(", ");
    }
    values.rows << row;
}

QString SignedRatio(double value)
{
    const QString text = FormatRatioPercent(value, 1);
    return value > 0 ? QLatin1Char('+') + text : text;
}

// The line a first risk adds to the revenue and cost rows and charts.
bool ExtraProfitLine(ProfitRiskCode code, IncomeLine &line, QString &name)
{
    // The branches test the numeric values of the codes, so renumbering the enumeration would
    // silently change which line is added. When no branch matches, both output arguments keep what
    // the caller gave them.
    const int value = static_cast<int>(code);
    if (value == 0) {
        line = IncomeLine::NetProfit;
        name = QStringLiteral("净利润");
    } else if (value == 2 || value == 3) {
        line = IncomeLine::OperatingProfit;
        name = QStringLiteral("营业利润");
    } else if (value == 11) {
        line = IncomeLine::IncomeTaxExpense;
        name = QStringLiteral("所得税费用");
    } else {
        return false;
    }
    return true;
}

// The expense line a second risk brings.
bool ExtraExpenseLine(ProfitRiskCode code, IncomeLine &line, QString &name)
{
    // This also depends on the numeric codes. A match only proposes a line: the caller still drops
    // it when its reported amount is zero or it is already part of another line.
    const int value = static_cast<int>(code);
    if (value == 17 || value == 19 || value == 20) {
        line = IncomeLine::EntertainmentExpenses;
        name = QStringLiteral("业务招待费");
    } else if (value == 24) {
        line = IncomeLine::TaxesAndSurcharges;
        name = QStringLiteral("税金及附加");
    } else if (value == 31) {
        line = IncomeLine::NonOperatingExpense;
        name = QStringLiteral("营业外支出");
    } else if (value == 36) {
        line = IncomeLine::InterestIncome;
        name = QStringLiteral("利息收入");
    } else {
        return false;
    }
    return true;
}

// Appends one card of numbered check items for a risk, in the current design. The advance flag
// lets a caller draw two cards alike and move on to the next design after the second.
void EmitVerificationCard(TaxSectionContext &context, ProfitRiskCode code, bool spacing, bool advance)
{
    const int theme = context.theme;
    QStringList &page = context.page;
    const QStringList items = TaxRiskTexts::ProfitRiskItemTexts(context.statements, code, context.taxpayerType);
    // The first and third designs use this margin; the second has its own fixed bottom margin and
    // ignores the flag.
    const QString space = spacing ? QStringLiteral(" mb-2") : QString();
    // The draw waits until a card is first needed, and later cards continue from the stored value.
    if (!g_cardStyleStarted) {
        g_cardStyle = RandomUpTo(2);
        g_cardStyleStarted = true;
    }
    if (g_cardStyle == 0) {
        // Theme 1 takes the dark background and theme 3 the beige one; other values fall back to
        // the light classes. The same split is used throughout the section.
        if (theme == 1)
            page << QStringLiteral("            <div class=\"p-4 rounded%1\" style=\"background: %2;\">").arg(space, DarkCardGradient());
        else if (theme == 3)
            page << QStringLiteral("            <div class=\"p-4 rounded%1\" style=\"background: %2;\">").arg(space, BeigeCardGradient());
        else
            page << QStringLiteral("            <div class=\"bg-light p-4 rounded%1\">").arg(space);
        page << QStringLiteral("                <h3 class=\"text-gray-%1 font-semibold mb-3 flex items-center\">\n"
                               "                    <i class=\"fa fa-search text-primary mr-2\"></i>需核查事项\n"
                               "                </h3>\n"
                               "                <ul class=\"space-y-2 text-sm\">")
                    .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("800"));
        // Number and text are passed in one arg() call, which replaces both markers in a single
        // pass. A percent sign followed by a digit inside an item text is therefore not taken for
        // a marker.
        for (int i = 0; i < items.size(); ++i)
            page << QStringLiteral("                    <li class=\"flex\">\n"
                                   "                        <span class=\"flex-shrink-0 w-5 h-5 bg-primary text-white rounded-full flex items-center justify-center mr-2 mt-0.5 text-xs\">%1</span>\n"
                                   "                        <p>%2</p>\n"
                                   "                    </li>")
                        .arg(QString::number(i + 1), items.at(i));
        page << QStringLiteral("                </ul>\n            </div>");
    } else if (g_cardStyle == 1) {
        page << QStringLiteral("            <div style=\"background-color: %1; border-radius: 0.75rem; padding: 1.25rem; margin-bottom: 0.5rem; border: 1px solid %2; box-shadow: 0 2px 4px rgba(59, 130, 246, 0.05);\">")
                    .arg(theme == 1 ? QStringLiteral("#001624") : theme == 3 ? QStringLiteral("#F0E8CB") : QStringLiteral("#fafaf7"),
                         theme == 1 ? QStringLiteral("#03263c") : QStringLiteral("#bdaca4"))
             << QStringLiteral("                <h3 style=\"color: %1; font-weight: 600; font-size: 1.0rem; margin-bottom: 1rem; display: flex; align-items: center;\">")
                    .arg(theme == 1 ? QStringLiteral("#467eff") : QStringLiteral("#1e40af"))
             << QStringLiteral("                    <i class=\"fa fa-search text-primary mr-2\" style=\"font-size: 1.2rem;\"></i>需核查事项\n"
                               "                </h3>\n"
                               "                <div style=\"padding-left: 0.25rem;\">");
        // Here the item text is joined on after arg() has run, which also keeps percent signs in
        // it from being read as markers.
        for (int i = 0; i < items.size(); ++i)
            page << QStringLiteral("                    <div style=\"display: flex; margin-bottom: 0.75rem; line-height: 1.5; font-size: 0.9rem;\">\n"
                                   "                        <span class=\"flex-shrink-0 w-5 h-5 bg-primary text-white rounded-full flex items-center justify-center mr-2 mt-0.5 text-xs\">%1</span>")
                        .arg(i + 1)
                 << QStringLiteral("                        <p style=\"margin: 0; color: %1; font-size: 0.95rem;\">")
                            .arg(theme == 1 ? QStringLiteral("#b6b6b6") : QStringLiteral("#374151"))
                        + items.at(i) + QStringLiteral("</p>")
                 << QStringLiteral("                    </div>");
        page << QStringLiteral("                </div>\n            </div>");
    } else {
        // Handles style 2, and would also catch any other value outside 0 and 1.
        if (theme == 1)
            page << QStringLiteral("            <div class=\"p-3 rounded-lg card-shadow stat-card border-l-4 border-tt12%1\" style=\"background: %2;\">").arg(space, DarkCardGradient());
        else if (theme == 3)
            page << QStringLiteral("            <div class=\"p-3 rounded-lg card-shadow stat-card border-l-4 border-tt12%1\" style=\"background: %2;\">").arg(space, BeigeCardGradient());
        else
            page << QStringLiteral("            <div class=\"bg-white p-3 rounded-lg card-shadow stat-card border-l-4 border-tt12%1\">").arg(space);
        page << QStringLiteral("                <h3 style=\"color: %1; font-size: 1.0rem; margin-bottom: 10px; font-weight: 600;\">需核查事项</h3>\n"
                               "                    <div style=\"padding-left: 8px;\">")
                    .arg(theme == 1 ? QStringLiteral("#00BCD4") : QStringLiteral("#467eff"));
        for (int i = 0; i < items.size(); ++i)
            page << QStringLiteral("                        <div style=\"display: flex; margin-bottom: 12px; font-size: 0.9rem;\">\n"
                                   "                            <span style=\"color: #3b82f6; font-weight: bold; margin-right: 10px; min-width: 20px;\">%1.</span>\n"
                                   "                            <span style=\"color: %2; line-height: 1.5;\">%3</span>\n"
                                   "                        </div>")
                        .arg(QString::number(i + 1), theme == 1 ? QStringLiteral("#b6b6b6") : QStringLiteral("#475569"), items.at(i));
        page << QStringLiteral("                    </div>\n                </div>");
    }
    // Steps 0 to 1, 1 to 2, and 2 back to 0.
    if (advance)
        g_cardStyle = g_cardStyle >= 2 ? 0 : g_cardStyle + 1;
}

// Builds one warning paragraph as a single string with embedded line breaks; the indent is
// repeated by hand on each line so the block fits at either nesting depth.
QString NarrativeLine(const QString &indent, int theme, int margin, const QString &accent, const QString &narrative)
{
    // The chained arg() calls fill the lowest marker first, so the colour must come before the
    // margin. The narrative is added by concatenation and is not scanned for markers, which
    // matters because such text can contain percentages.
    return indent + QStringLiteral("<p class=\"text-base text-gray-%1 mb-%2 flex items-start\">\n")
                        .arg(theme == 1 ? QStringLiteral("400") : QStringLiteral("800"))
                        .arg(margin)
           + indent + QStringLiteral("    <i class=\"fa fa-exclamation-triangle text-%1 mr-2 mt-0.5\"></i>\n").arg(accent)
           + indent + QStringLiteral("    <span>") + narrative + QStringLiteral("</span>\n") + indent + QStringLiteral("</p>");
}

} // namespace

// Writes the whole section, including its outer div, and returns true on both the short path and
// the full one.
bool EmitRevenueCostExpenseSection(TaxSectionContext &context)
{
    // Rules, narratives and the verdict read this statement set directly, while tables and charts
    // read the figures derived from it below.
    const FinancialStatementSet &statements = context.statements;
    // Without a comparison period the tables and charts show the one column.
    const StatementFigures figures = ReportedColumnOnly(statements.figures);
    const int theme = context.theme;
    QStringList &page = context.page;
    const QString heading = QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
                                .arg(theme == 1 ? QStringLiteral("100") : QStringLiteral("800"));
    page << QStringLiteral("        <div class=\"section\">") << heading
         << QStringLiteral("                <i class=\"fa fa-tasks text-primary mr-3\"></i>收入、成本、费用相关税务风险分析")
         << QStringLiteral("            </h1>");
    std::vector<ProfitRiskCode> codes;
    // The rest of the function needs exactly one code for each half of the section, so a failed
    // evaluation or any other count ends in the short notice. That path closes the section div
    // itself and returns before the layout counter or the card design is touched.
    if (!TaxRiskTexts::EvaluateProfitRiskRules(statements, codes, TaxIndustry(context.industry)) || codes.size() != 2) {
        page << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">暂未发现风险，表现良好，无需分析</p>")
                    .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("600"))
             << QStringLiteral("        </div>") << QString();
        return true;
    }
    const ProfitRiskCode firstRisk = codes.at(0);
    const ProfitRiskCode secondRisk = codes.at(1);
    // The labels are escaped here for use in HTML. Chart code needs different escaping, so it goes
    // back to the unescaped labels in the figures.
    const View view {figures, figures.unit == QStringLiteral("元"), figures.comparisonCumulative,
                     EscapeTemplateText(StripMeasureSuffix(figures.comparisonLabel)),
                     EscapeTemplateText(StripMeasureSuffix(figures.currentLabel))};
    QString accent;
    // Picks the accent on first use and then returns the same one, so the figure cards and the
    // narratives of a section match whether or not the cards are shown.
    const auto accentColor = [&accent]() {
        if (accent.isEmpty())
            accent = QString::asprintf("tt%d", RandomUpTo(9) + 1);
        return accent;
    };
    const IncomeLineAmounts revenue = figures.Line(IncomeLine::Revenue);
    const IncomeLineAmounts cost = figures.Line(IncomeLine::CostOfRevenue);

    // The cards compare two periods and divide by both revenues and both comparison amounts, so a
    // single column or a zero in any of the four values leaves the row out.
    if (!view.cumulative && revenue.current != 0 && revenue.comparison != 0 && cost.current != 0 && cost.comparison != 0) {
        const QString a = accentColor();
        QString opening;
        // The gradient's own percent signs are followed by a comma or a bracket, not a digit, so
        // arg() leaves them as they are.
        if (theme == 1)
            opening = QStringLiteral("                <div class=\"p-4 rounded-lg card-shadow stat-card border-l-4 border-%1\" style=\"background: linear-gradient(to right, #0f1d2d, #07203d);\">").arg(a);
        else if (theme == 3)
            opening = QStringLiteral("                <div class=\"p-4 rounded-lg card-shadow stat-card border-l-4 border-%1\" style=\"background: linear-gradient(180deg, #efebe6 30%, #e6ddce 100%);\">").arg(a);
        else
            opening = QStringLiteral("                <div class=\"bg-white p-4 rounded-lg card-shadow stat-card border-l-4 border-%1\">").arg(a);
        // All six values go in through one arg() call, so percent signs in the value and detail
        // texts cannot disturb later markers.
        const auto card = [&](const QString &title, const QString &value, const QString &detail) {
            page << opening
                 << QStringLiteral("                    <p class=\"text-gray-%1 font-medium\">%2</p>\n"
                                   "                    <p class=\"text-2xl font-bold text-%3 mt-1\">%4</p>\n"
                                   "                    <p class=\"text-xs text-gray-%5 mt-2\">%6</p>\n"
                                   "                </div>")
                        .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("500"), title, a, value,
                             theme == 1 ? QStringLiteral("400") : QStringLiteral("800"), detail);
        };
        const auto detail = [&](const IncomeLineAmounts &amounts) {
            return view.firstLabel + QStringLiteral(": ") + FormatAmount(view.Shown(amounts.comparison))
                   + QStringLiteral("万元 → ") + view.secondLabel + QStringLiteral(": ")
                   + FormatAmount(view.Shown(amounts.current)) + QStringLiteral("万元");
        };
        page << QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-3 gap-4 mb-6\">");
        card(QStringLiteral("营业收入变动率"), FormatChangePercent(revenue.current, revenue.comparison), detail(revenue));
        card(QStringLiteral("营业成本变动率"), FormatChangePercent(cost.current, cost.comparison), detail(cost));
        // The card shows the difference between the two rates in percentage points, not a relative
        // change. Cost of 650 on revenue of 1000 gives 0.65, against 600 on 1000 giving 0.60, so
        // the card reads plus 5 percent.
        const double currentRate = cost.current / revenue.current;
        const double comparisonRate = cost.comparison / revenue.comparison;
        // The wording of the title varies at random between two terms for the same ratio.
        const QString title = (RandomUpTo(1) == 1 ? QStringLiteral("营业") : QStringLiteral("收入"))
                              + QStringLiteral("成本率变化(营业成本÷营业收入)");
        card(title, SignedRatio(currentRate - comparisonRate),
             view.firstLabel + QStringLiteral(": ") + FormatRatioPercent(cost.comparison, revenue.comparison)
                 + QStringLiteral(" → ") + view.secondLabel + QStringLiteral(": ")
                 + FormatRatioPercent(cost.current, revenue.current));
        page << QStringLiteral("            </div>");
    }

    // Revenue and cost rows.
    TableRows revenueRows;
    // Gives two headings for a single column and four otherwise. Each row built below uses the
    // same test to stay the same width.
    QStringList header {QStringLiteral("项目"), view.firstLabel + QStringLiteral("金额（万元）")};
    if (!view.cumulative)
        header << view.secondLabel + QStringLiteral("金额（万元）") << QStringLiteral("变动率");
    revenueRows << header;
    // The comparison amount comes first because it is the column that remains when there is only
    // one.
    const auto amountRow = [&](const QString &name, const IncomeLineAmounts &amounts) {
        QStringList row {name, FormatAmount(view.Shown(amounts.comparison))};
        if (!view.cumulative)
            row << FormatAmount(view.Shown(amounts.current))
                << (amounts.comparison != 0 ? FormatChangePercent(amounts.current, amounts.comparison) : QStringLiteral("--"));
        return row;
    };
    revenueRows << amountRow(QStringLiteral("营业收入"), revenue) << amountRow(QStringLiteral("营业成本"), cost);
    {
        // Each period's ratio is guarded by its own revenue, so one missing period gives a dash in
        // its cell while the other still shows. The change needs both revenues.
        QStringList row {QStringLiteral("收入成本率"),
                         revenue.comparison != 0 ? FormatRatioPercent(cost.comparison / revenue.comparison, 1) : QStringLiteral("--")};
        if (!view.cumulative) {
            row << (revenue.current != 0 ? FormatRatioPercent(cost.current / revenue.current, 1) : QStringLiteral("--"));
            row << (revenue.current != 0 && revenue.comparison != 0
                        ? SignedRatio(cost.current / revenue.current - cost.comparison / revenue.comparison)
                        : QStringLiteral("--"));
        }
        revenueRows << row;
    }
    // A starting value only; it is read solely where the extra flag is true.
    IncomeLine extraLine = IncomeLine::Revenue;
    QString extraName;
    const bool extra = ExtraProfitLine(firstRisk, extraLine, extraName);
    if (extra)
        revenueRows << amountRow(extraName, figures.Line(extraLine));
    // The set refers to the fourth column, the change rate, counted from one. A single-column
    // table has no such column and passes an empty set.
    const QStringList revenueTable = ComparisonTableHtml(
        revenueRows, view.cumulative ? QSet<int>() : QSet<int> {4}, static_cast<ReportStyleIndex>(theme));

    // Expense rows.
    const double reportingRevenue = view.Reporting(IncomeLine::Revenue);
    ExpenseValues expenses;
    QStringList expenseHeader {QStringLiteral("项目"), view.firstLabel + QStringLiteral("金额（万元）")};
    if (!view.cumulative)
        expenseHeader << view.secondLabel + QStringLiteral("金额（万元）") << QStringLiteral("变动率");
    if (reportingRevenue != 0)
        expenseHeader << QStringLiteral("占收入比");
    expenses.rows << expenseHeader;
    // Lines with a zero reported amount get no row even if the comparison period had one. The
    // order of the calls below sets the order in the table and in both kinds of chart.
    const auto expense = [&](IncomeLine line, const QString &name) {
        const double r = view.Reporting(line);
        if (r != 0 && !figures.PartOfAnotherLine(line))   // 研究费用 within 管理费用: once
            AddExpenseRow(view, name, reportingRevenue, r, figures.Line(line).comparison, figures.Line(line).current, expenses);
    };
    expense(IncomeLine::SellingExpenses, QStringLiteral("销售费用"));
    expense(IncomeLine::AdministrativeExpenses, QStringLiteral("管理费用"));
    expense(IncomeLine::FinanceExpenses, QStringLiteral("财务费用"));
    expense(IncomeLine::ResearchExpenses, QStringLiteral("研发费用"));
    IncomeLine extraExpense = IncomeLine::Revenue;
    QString extraExpenseName;
    const bool hasExtraExpense = ExtraExpenseLine(secondRisk, extraExpense, extraExpenseName);
    if (hasExtraExpense)
        expense(extraExpense, extraExpenseName);
    // Refers to the last column, whichever it is: 5 with two periods and shares, 4 without shares,
    // 3 for a single column with shares. With two columns there is neither a change nor a share,
    // so the set is empty.
    const QStringList expenseTable = ComparisonTableHtml(
        expenses.rows, expenseHeader.size() >= 3 ? QSet<int> {static_cast<int>(expenseHeader.size())} : QSet<int>(),
        static_cast<ReportStyleIndex>(theme));

    // Layout.
    const int second = static_cast<int>(secondRisk);
    // The canvas layout draws expenses as doughnut slices, which cannot represent a negative
    // amount and need a revenue to compute shares. One negative expense is enough to choose the
    // grid layout.
    bool eligible = view.Reporting(IncomeLine::SellingExpenses) >= 0 && view.Reporting(IncomeLine::AdministrativeExpenses) >= 0
                    && view.Reporting(IncomeLine::FinanceExpenses) >= 0 && view.Reporting(IncomeLine::ResearchExpenses) >= 0
                    && reportingRevenue != 0;
    if (hasExtraExpense && view.Reporting(extraExpense) < 0)
        eligible = false;
    // These second risks use the grid layout whatever the amounts are.
    for (int code : {28, 29, 30, 33, 34, 35}) {
        if (second == code)
            eligible = false;
    }
    // Makes eligible sections alternate. From 0 the counter goes to 1 and selects the canvas; the
    // next call raises it to 2, selects the grid and resets it to 0. An ineligible section also
    // resets it, so the next eligible one gets the canvas.
    ++g_layoutCounter;
    const bool canvas = eligible && g_layoutCounter == 1;
    if (!canvas)
        g_layoutCounter = 0;

    // Returns the bar heights for one period, false meaning the comparison column. The order of
    // revenue, cost and optional extra line must match the category names given to the chart.
    const auto barValues = [&](bool current) {
        QStringList values;
        const auto value = [&](const IncomeLineAmounts &amounts) {
            return FormatTwoDecimals(view.Shown(current ? amounts.current : amounts.comparison));
        };
        values << value(revenue) << value(cost);
        if (extra)
            values << value(figures.Line(extraLine));
        return values;
    };

    if (canvas) {
        const ProfitRiskCode risks[] = {firstRisk, secondRisk};
        // The first pass pairs the first risk with the bar chart and the revenue table, the second
        // pass pairs the second risk with the doughnut and the expense table. The canvas ids
        // written here must equal those given to the chart scripts below.
        for (int i = 0; i < 2; ++i) {
            const QString a = accentColor();
            page << QStringLiteral("            <div class=\"gradient-underline\" style=\"padding-bottom: 13px; display: inline-block;\">")
                 << QStringLiteral("                <h2 class=\"text-xl font-bold text-gray-%1\" style=\"margin-bottom: 0;\">%2</h2>\n            </div>")
                        .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("800"), TaxRiskTexts::ProfitRiskTitle(risks[i]))
                 << QStringLiteral("            <div class=\"mb-5\">\n")
                        + NarrativeLine(QStringLiteral("                "), theme, 3, a,
                                        TaxRiskTexts::ProfitRiskNarrative(statements, risks[i], TaxIndustry(context.industry)))
                 << QStringLiteral("                <div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">\n"
                                   "                    <div class=\"flex flex-col h-full\">\n"
                                   "                        <div class=\"p-3 rounded h-72 flex-grow\">\n"
                                   "                            <canvas id=\"%1\"></canvas>\n"
                                   "                        </div>\n"
                                   "                    </div>")
                        .arg(i == 0 ? QStringLiteral("SRCBFY_bar") : QStringLiteral("SRCBFY_pie"))
                 << (i == 0 ? revenueTable : expenseTable)
                 << QStringLiteral("                </div>") << QStringLiteral("            </div>");
            // Advancing only on the second pass gives both cards of the section the same design.
            EmitVerificationCard(context, risks[i], true, i == 1);
            if (i == 0) {
                QStringList categories {QStringLiteral("营业收入"), QStringLiteral("营业成本")};
                if (extra)
                    categories << extraName;
                // One name and one value list per period are added in step, comparison first, so
                // the chart can match them by position.
                QStringList names {PageScriptText(StripMeasureSuffix(figures.comparisonLabel))};
                QStringList values {barValues(false).join(QStringLiteral(", "))};
                if (!view.cumulative) {
                    names << PageScriptText(StripMeasureSuffix(figures.currentLabel));
                    values << barValues(true).join(QStringLiteral(", "));
                }
                context.scripts << MixedChartScript(QStringLiteral("SRCBFY_bar"), categories, names, values,
                                                    static_cast<ReportStyleIndex>(theme));
            } else {
                // The separator left after the last value is removed from these copies before they
                // go to the script. With no expense rows both strings are empty and nothing is
                // cut.
                QString shares = expenses.shares;
                QString amounts = expenses.reporting;
                if (shares.endsWith(QLatin1String(", ")))
                    shares.chop(2);
                if (amounts.endsWith(QLatin1String(", ")))
                    amounts.chop(2);
                context.scripts << DoughnutChartScript(QStringLiteral("SRCBFY_pie"),
                                                       PageScriptText(StripMeasureSuffix(figures.currentLabel)) + QStringLiteral("相关费用情况"),
                                                       expenses.labels, shares, amounts, static_cast<ReportStyleIndex>(theme));
            }
        }
    } else {
        // From here the code writes Python source line by line. Assignments share a four-space
        // indent and must keep it, while lines inside an open parenthesis may be indented freely.
        QStringList &chart = context.chart;
        QString categories = QStringLiteral("    srcbfx_categories = [\"营业收入\", \"营业成本\"");
        // With an extra line the list ends in a comma before the bracket, which Python accepts.
        if (extra)
            categories += QStringLiteral(", \"%1\", ").arg(extraName);
        chart << categories + QLatin1Char(']');
        // Adds a separator after each value, including the last; a trailing comma is valid in a
        // Python list, so no trimming is needed as it is for the canvas scripts.
        const auto listText = [](const QStringList &values) {
            QString text;
            for (const QString &value : values)
                text += value + QStringLiteral(", ");
            return text;
        };
        chart << QStringLiteral("    srcbfx_data_sq = [") + listText(barValues(false)) + QLatin1Char(']');
        if (!view.cumulative)
            chart << QStringLiteral("    srcbfx_data_bq = [") + listText(barValues(true)) + QLatin1Char(']');
        QString c1, c2, c3, c4;
        PickFourColors(c1, c2, c3, c4, false);
        // Labels are taken unescaped because each use below applies the escaping for its own
        // target, a Python string or a JavaScript one.
        const QString firstWord = StripMeasureSuffix(figures.comparisonLabel);
        const QString secondWord = StripMeasureSuffix(figures.currentLabel);
        chart << QStringLiteral("    srcbfx_COLOR_sq = \"%1\"").arg(c1) << QStringLiteral("    srcbfx_COLOR_bq = \"%1\"").arg(c2)
              << QStringLiteral("    srcbfx_bar = (") << QStringLiteral("\t   Bar()") << QStringLiteral("        .add_xaxis(srcbfx_categories)");
        // Data and colour are names of Python variables written above, not values. The line break
        // in the label passes through three languages: the C++ literal writes two backslashes and
        // an n, Python reduces them to one backslash and an n, and JavaScript reads that as a
        // newline.
        const auto barSeries = [&](const QString &data, const QString &color, const QString &label) {
            chart << QStringLiteral("        .add_yaxis(\"\", %1, ").arg(data)
                  << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=%1), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight=\"bold\",").arg(color)
                  << QStringLiteral("            formatter=JsCode(\"\"\"function(params) {return '") + ChartJsText(label)
                         + QStringLiteral("\\\\n' + params.value.toLocaleString() + '万';}\"\"\")), bar_max_width=45)");
        };
        barSeries(QStringLiteral("srcbfx_data_sq"), QStringLiteral("srcbfx_COLOR_sq"), firstWord);
        if (!view.cumulative)
            barSeries(QStringLiteral("srcbfx_data_bq"), QStringLiteral("srcbfx_COLOR_bq"), secondWord);
        // The last of these lines carries one closing parenthesis more than its own calls need; it
        // ends the expression opened at the bar assignment.
        chart << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"收入成本相关数据\", pos_left=\"18%\", pos_top=\"1%\"),")
              << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(万元)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
              << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"35%\", pos_top=\"3%\"),")
              << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))");
        // Names, reporting amounts and comparison amounts were appended together for each expense,
        // so the three lists line up. Without any expense rows they come out as empty lists.
        QString expenseCategories = QStringLiteral("    srcbfx_fy_categories = [");
        for (const QString &label : qAsConst(expenses.labels))
            expenseCategories += ChartString(label) + QStringLiteral(", ");
        chart << expenseCategories + QLatin1Char(']')
              << QStringLiteral("    srcbfx_fy_data = [") + expenses.reporting + QLatin1Char(']');
        if (!view.cumulative)
            chart << QStringLiteral("    srcbfx_fy_data_sq = [") + expenses.first + QLatin1Char(']');
        // Decides whether the reporting line's labels sit above or below its points; the
        // comparison line takes the other side to keep the two sets apart. Three rises against one
        // other put them above. At two against two, they go above only if the smallest amount
        // belongs to the comparison period. A single column uses the top.
        const bool top = view.cumulative || expenses.rises > expenses.others
                         || (expenses.rises == expenses.others && expenses.smallestFromFirst);
        const QString p1 = top ? QStringLiteral("top") : QStringLiteral("bottom");
        const QString p2 = top ? QStringLiteral("bottom") : QStringLiteral("top");
        // Unlike the bar helper, this one receives the colour itself and puts it in quotes; the
        // data argument is still a variable name.
        const auto lineSeries = [&](const QString &label, const QString &data, const QString &color, const QString &position) {
            chart << QStringLiteral("        .add_yaxis(%1, %2, color=\"%3\", label_opts=opts.LabelOpts(position='%4', distance=3, font_size=13, font_weight=\"bold\", formatter=JsCode(\"function(params) {return '")
                             .arg(ChartString(label), data, color, position)
                         + ChartJsText(label) + QStringLiteral("\\\\n' + params.value + '万';}\")),")
                  << QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=3.5), is_smooth=True)");
        };
        chart << QStringLiteral("    srcbfx_line = (") << QStringLiteral("        Line()") << QStringLiteral("        .add_xaxis(srcbfx_fy_categories)");
        // A single column is headed by the first label, so the one line drawn then carries that
        // label too.
        lineSeries(view.cumulative ? firstWord : secondWord, QStringLiteral("srcbfx_fy_data"), c1, p1);
        if (!view.cumulative)
            lineSeries(firstWord, QStringLiteral("srcbfx_fy_data_sq"), c2, p2);
        // The grid places the charts side by side: the bars run from 5 to 45 percent of the width,
        // since the right margin is 55, and the lines from 54 to 95 percent. Changing one margin
        // means checking the other chart's.
        chart << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关费用支出汇总\", pos_left=\"67%\", pos_top=\"1%\",), tooltip_opts=opts.TooltipOpts(trigger=\"axis\"),")
              << QStringLiteral("            yaxis_opts=opts.AxisOpts(type_=\"value\", name=\"金额（万元）\", axislabel_opts=opts.LabelOpts(formatter=\"{value}\"),),")
              << QStringLiteral("            xaxis_opts=opts.AxisOpts(name=\"项目\"), legend_opts=opts.LegendOpts(pos_top=\"7%\", pos_left=\"67%\"), toolbox_opts=opts.ToolboxOpts(is_show=False))")
              << QStringLiteral("    )") << QStringLiteral("    grid_srcbfx = (")
              << QStringLiteral("        Grid(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))")
                     .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
              << QStringLiteral("        .add(srcbfx_bar, grid_opts=opts.GridOpts(pos_left=\"5%\", pos_right=\"55%\", pos_bottom=\"8%\"))")
              << QStringLiteral("        .add(srcbfx_line, grid_opts=opts.GridOpts(pos_left=\"54%\", pos_right=\"5%\", pos_top=\"12%\", pos_bottom=\"8%\"))")
              << QStringLiteral("    )") << QStringLiteral("    grid_srcbfx_html = grid_srcbfx.render_embed()") << QString();

        // The name in braces must match the variable assigned in the last chart line above, which
        // holds the rendered grid.
        page << QStringLiteral("            {grid_srcbfx_html}");
        const QString a = accentColor();
        page << QStringLiteral("            <div class=\"mb-3\">") << QStringLiteral("                <div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">")
             << revenueTable << expenseTable << QStringLiteral("                </div>") << QStringLiteral("            </div>");
        page << QStringLiteral("            <div class=\"mb-1\">") << QStringLiteral("                <div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">");
        // Both narratives share one accent here and sit next to each other, in the same order as
        // the cards below.
        for (ProfitRiskCode code : {firstRisk, secondRisk})
            page << NarrativeLine(QStringLiteral("                    "), theme, 1, a,
                                  TaxRiskTexts::ProfitRiskNarrative(statements, code, TaxIndustry(context.industry)));
        page << QStringLiteral("                </div>") << QStringLiteral("            </div>");
        page << QStringLiteral("            <div class=\"mb-3\">") << QStringLiteral("                <div class=\"grid grid-cols-1 lg:grid-cols-2 gap-5\">");
        // The first call leaves the design alone and the second moves it on, so the pair looks
        // alike and the next section differs.
        EmitVerificationCard(context, firstRisk, false, false);
        EmitVerificationCard(context, secondRisk, false, true);
        page << QStringLiteral("                </div>") << QStringLiteral("            </div>");
    }

    // The verdict call also fills in the level, so it has to run before the banner that uses it,
    // even though its text is written after the banner.
    int level = 0;
    const QString verdict = TaxRiskTexts::ZeroRevenueCostRisk(statements, &level, TaxIndustry(context.industry),
                                                              context.taxpayerType);
    AppendRiskBanner(page, level, 15);
    // The full stop is added here, so the verdict is expected without one. Of the two closing
    // divs, the second ends the section and the first ends a block not opened in this function,
    // which relies on the banner call to leave one open.
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + verdict + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();
    return true;
}
