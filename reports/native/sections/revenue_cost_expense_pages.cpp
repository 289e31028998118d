/*
 * Builds two table pages, one for revenue and cost and one for expenses, together with a
 * conclusion and the charts. The profit rules must give exactly two codes: the first belongs to
 * the revenue table and the second to the expense table, and each selects extra rows as well as
 * the texts of its page. Whether the comparison is cumulative decides both the number of columns
 * and which variant of each page is kept. The pages function then draws charts from the collected
 * data and places them on the pages chosen.
 */
#include "reports/native/sections/revenue_cost_expense_pages.h"

#include "common/number_format.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "reports/native/template_units.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>
#include <vector>

namespace {

// A short-lived view that puts names to the figures. It holds a reference, so it must not outlive
// the statement set.
struct Builder {
    const StatementFigures &figures;
    bool cumulative;
    bool yuan;

    // Second is the comparison column and First the current one, matching the names of the chart
    // lists.
    double Second(IncomeLine line) const { return figures.Line(line).comparison; }
    double First(IncomeLine line) const { return figures.Line(line).current; }
    double Reporting(IncomeLine line) const { return figures.Reported(line); }

    // The base is second. With a base of 0 no percentage exists, and the cell shows two dashes.
    static QString Change(double first, double second)
    {
        return second != 0 ? FormatChangePercent(first, second) : QStringLiteral("--");
    }

    // Gives two cells when the comparison is cumulative and four otherwise; the heading row is
    // built with the same rule, so both must change together.
    QStringList AmountCells(const QString &name, IncomeLine line) const
    {
        const double s = Second(line);
        const double f = First(line);
        QStringList cells {name, FormatWanAmount(s, yuan)};
        if (!cumulative)
            cells << FormatWanAmount(f, yuan) << Change(f, s);
        return cells;
    }
};

// Covers the same lines as the check for finite amounts. A line added to a table needs a case here
// too, or its row appears with an empty name.
QString LineName(IncomeLine line)
{
    switch (line) {
    case IncomeLine::Revenue: return QStringLiteral("营业收入");
    case IncomeLine::CostOfRevenue: return QStringLiteral("营业成本");
    case IncomeLine::NetProfit: return QStringLiteral("净利润");
    case IncomeLine::OperatingProfit: return QStringLiteral("营业利润");
    case IncomeLine::IncomeTaxExpense: return QStringLiteral("所得税费用");
    case IncomeLine::SellingExpenses: return QStringLiteral("销售费用");
    case IncomeLine::AdministrativeExpenses: return QStringLiteral("管理费用");
    case IncomeLine::FinanceExpenses: return QStringLiteral("财务费用");
    case IncomeLine::ResearchExpenses: return QStringLiteral("研发费用");
    case IncomeLine::EntertainmentExpenses: return QStringLiteral("业务招待费");
    case IncomeLine::TaxesAndSurcharges: return QStringLiteral("税金及附加");
    case IncomeLine::NonOperatingExpense: return QStringLiteral("营业外支出");
    case IncomeLine::InterestIncome: return QStringLiteral("利息收入");
    default: return QString();
    }
}

// The text is taken by value, so the heading kept for the chart data is not altered.
QString HalfWidthBrackets(QString text)
{
    return text.replace(QStringLiteral("（"), QStringLiteral("(")).replace(QStringLiteral("）"), QStringLiteral(")"));
}

// The row count includes the heading: an expense table with five lines has 6 rows and gets 548640.
// The caller asks for a height from 6 rows on.
qint64 RowHeight(int rows)
{
    return rows == 6 ? 548640 : rows == 7 ? 457200 : rows == 8 ? 365760 : 320040;
}

}   // namespace

bool BuildRevenueCostExpenseTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                   RevenueCostExpenseChartData &chart, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    const StatementFigures &figures = statements.figures;
    // Runs over the optional lines as well, before the rules are evaluated, so the rules and the
    // ratios below work on finite amounts.
    for (const IncomeLine line :
         {IncomeLine::Revenue, IncomeLine::CostOfRevenue, IncomeLine::IncomeTaxExpense, IncomeLine::SellingExpenses,
          IncomeLine::AdministrativeExpenses, IncomeLine::FinanceExpenses, IncomeLine::ResearchExpenses,
          IncomeLine::EntertainmentExpenses, IncomeLine::TaxesAndSurcharges, IncomeLine::NonOperatingExpense,
          IncomeLine::InterestIncome, IncomeLine::NetProfit, IncomeLine::OperatingProfit}) {
        if (!std::isfinite(figures.Line(line).current) || !std::isfinite(figures.Line(line).comparison)) {
            error = QStringLiteral("收入成本费用金额无效");
            return false;
        }
    }
    std::vector<ProfitRiskCode> codes;
    // No match, or a number of codes other than two, drops the section and still counts as
    // success. The code below may therefore read positions 0 and 1 without a further check.
    if (!TaxRiskTexts::EvaluateProfitRiskRules(statements, codes, industry) || codes.size() != 2) {
        AppendPageRange(edits.deletedPages, 32, 44);
        chart = RevenueCostExpenseChartData();
        return true;
    }
    RevenueCostExpenseChartData data;
    data.secondColumnCumulative = figures.comparisonCumulative;
    data.ruleCodes = {codes.at(0), codes.at(1)};
    const Builder b {figures, data.secondColumnCumulative, AmountsInYuan(figures.unit)};
    const QString l2 = StripMeasureSuffix(figures.comparisonLabel);
    const QString l1 = StripMeasureSuffix(figures.currentLabel);
    QStringList header {QStringLiteral("项目"), l2 + QStringLiteral("金额（万元）")};
    // A cumulative comparison leaves out the current amount and the change, so the revenue table
    // has 2 columns instead of 4 and the expense table 3 instead of 5.
    if (!b.cumulative)
        header << l1 + QStringLiteral("金额（万元）") << QStringLiteral("变动率");
    data.revenueCostRows << header;
    // The heading is copied first, because appending to header itself would alter the shared list.
    data.expenseRows << (QStringList(header) << QStringLiteral("占收入比"));

    // Adds to the table and the three chart lists in one step, which keeps name and amounts at the
    // same index.
    const auto lineRow = [&](IncomeLine line) {
        data.revenueCostRows << b.AmountCells(LineName(line), line);
        data.revenueCostNames << LineName(line);
        data.revenueCostSecond << b.Second(line);
        data.revenueCostFirst << b.First(line);
    };
    lineRow(IncomeLine::Revenue);
    lineRow(IncomeLine::CostOfRevenue);
    {
        // The last cell is a difference in percentage points, not a relative change as in the
        // other rows. Revenue 200 with cost 150 is 75%, and 100 with 60 is 60%, so the cell shows
        // a plus sign and 15%. If either revenue is 0 there is no difference to show.
        const double revenue2 = b.Second(IncomeLine::Revenue);
        const double revenue1 = b.First(IncomeLine::Revenue);
        const double ratio2 = revenue2 != 0 ? b.Second(IncomeLine::CostOfRevenue) / revenue2 : 0;
        const double ratio1 = revenue1 != 0 ? b.First(IncomeLine::CostOfRevenue) / revenue1 : 0;
        QStringList row {QStringLiteral("收入成本率"),
                         revenue2 != 0 ? FormatRatioPercent(ratio2, 1) : QStringLiteral("--")};
        if (!b.cumulative) {
            row << (revenue1 != 0 ? FormatRatioPercent(ratio1, 1) : QStringLiteral("--"));
            if (revenue1 != 0 && revenue2 != 0)
                row << (ratio1 > ratio2 ? QStringLiteral("+") : QString()) + FormatRatioPercent(ratio1 - ratio2, 1);
            else
                row << QStringLiteral("--");
        }
        // Added to the table alone: a ratio has no place among the amounts the chart lists hold.
        data.revenueCostRows << row;
    }
    // The first code may add one more line to the revenue table. A code not named here adds none,
    // and the table ends with the cost ratio.
    const ProfitRiskCode a = codes.at(0);
    if (a == 0)
        lineRow(IncomeLine::NetProfit);
    else if (a == 2 || a == 3)
        lineRow(IncomeLine::OperatingProfit);
    else if (a == 11)
        lineRow(IncomeLine::IncomeTaxExpense);

    const ProfitRiskCode codeB = codes.at(1);
    QVector<IncomeLine> expenseLines {IncomeLine::SellingExpenses, IncomeLine::AdministrativeExpenses,
                                      IncomeLine::FinanceExpenses, IncomeLine::ResearchExpenses};
    // These codes do not overlap with those below, so at most one line joins the four standard
    // ones.
    if (codeB == 17 || codeB == 19 || codeB == 20)
        expenseLines << IncomeLine::EntertainmentExpenses;
    if (codeB == 24)
        expenseLines << IncomeLine::TaxesAndSurcharges;
    else if (codeB == 31)
        expenseLines << IncomeLine::NonOperatingExpense;
    else if (codeB == 36)
        expenseLines << IncomeLine::InterestIncome;
    const double reportingRevenue = b.Reporting(IncomeLine::Revenue);
    for (const IncomeLine line : expenseLines) {
        // Skipped lines are missing from the chart lists too, so table and chart show the same
        // expenses.
        if (b.Reporting(line) == 0 || figures.PartOfAnotherLine(line))   // 研究费用 within 管理费用: once
            continue;
        QStringList row = b.AmountCells(LineName(line), line);
        // The share uses the reporting amounts on both sides. An expense of 30 against revenue of
        // 200 is 15%; without revenue the cell carries a text in place of a percentage.
        row << (reportingRevenue != 0 ? FormatRatioPercent(b.Reporting(line), reportingRevenue)
                                      : QStringLiteral("收入为0"));
        data.expenseRows << row;
        data.expenseNames << LineName(line);
        data.expenseSecond << b.Second(line);
        data.expenseFirst << b.First(line);
    }
    // Size 1 means that just the heading is there. The filler row is padded to the heading's width
    // and stays out of the chart lists, so no false amount is drawn.
    if (data.expenseRows.size() == 1) {
        QStringList row {QStringLiteral("无可展示明细")};
        while (row.size() < data.expenseRows.first().size())
            row << QStringLiteral("--");
        data.expenseRows << row;
    }
    // Pages 32 and 34 hold the wide tables, 33 and 35 the narrow ones for a cumulative comparison.
    // The other page of each pair is deleted in the loop below.
    data.revenueCostPage = b.cumulative ? 33 : 32;
    data.expensePage = b.cumulative ? 35 : 34;
    data.ready = true;

    NativeTemplateEdits local;
    for (int t = 0; t < 2; ++t) {
        const bool revenueTable = t == 0;
        const QVector<QStringList> &rows = revenueTable ? data.revenueCostRows : data.expenseRows;
        const int page = revenueTable ? data.revenueCostPage : data.expensePage;
        const ProfitRiskCode code = revenueTable ? a : codeB;
        NativeTableFill fill;
        fill.page = page;
        fill.templateRow = 1;
        fill.rows = rows.mid(1);
        local.tableFills << fill;
        const QStringList &head = rows.first();
        // A full-width heading, 4 cells for revenue or 5 for expenses, has two amount columns to
        // label; the narrow one has a single column.
        const int headerColumns = head.size() == (revenueTable ? 4 : 5) ? 2 : 1;
        for (int column = 1; column <= headerColumns; ++column) {
            QString text = head.at(column);
            // The two pages write the unit differently: the revenue heading keeps it in half-width
            // brackets, while the expense heading loses the four characters of （万元）.
            if (revenueTable)
                text = HalfWidthBrackets(text);
            else if (text.endsWith(QStringLiteral("（万元）")))
                text.chop(4);
            NativeCellEdit cell;
            cell.page = page;
            cell.column = column;
            cell.text = text;
            cell.fallbackColour = QStringLiteral("FFFFFF");
            local.cellEdits << cell;
        }
        if (rows.size() > 5) {
            NativeRowHeight height;
            height.page = page;
            height.rowHeight = RowHeight(rows.size());
            local.rowHeights << height;
        }
        local.deletedPages << (revenueTable ? (page == 32 ? 33 : 32) : (page == 34 ? 35 : 34));
        NativeTextReplacement texts;
        texts.page = page;
        texts.strict = true;
        // The keys 1, 2 and 3 take the title, the narrative and the numbered items of the code
        // that belongs to this table.
        texts.replacements.insert(QStringLiteral("1"), {TaxRiskTexts::ProfitRiskTitle(code), 0});
        texts.replacements.insert(QStringLiteral("2"), {TaxRiskTexts::ProfitRiskNarrative(statements, code, industry), 0});
        texts.replacements.insert(
            QStringLiteral("3"),
            {JoinNumberedLines(TaxRiskTexts::ProfitRiskItemTexts(statements, code, taxpayerType)), 0});
        local.texts << texts;
    }
    int level = 0;
    // level is passed by address and goes on to the block, so this call has to come first. If the
    // block fails, the caller's edits and chart data are still untouched.
    const QString conclusion = TaxRiskTexts::ZeroRevenueCostRisk(statements, &level, industry, taxpayerType);
    if (!BuildRiskConclusionBlock(conclusion, level, 36, local, error))
        return false;
    edits.Append(local);
    chart = data;
    return true;
}

bool BuildRevenueCostExpensePages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                  int style, const QStringList &colours, NativeTemplateEdits &deck, QString &error)
{
    NativeTemplateEdits local;
    RevenueCostExpenseChartData data;
    if (!BuildRevenueCostExpenseTables(statements, industry, taxpayerType, data, local, error))
        return false;
    const StatementFigures &figures = statements.figures;
    QVector<RevenueCostExpenseChart> charts;
    if (!BuildRevenueCostExpenseCharts(data, figures.unit == QStringLiteral("元"),
                                       {figures.comparisonLabel, figures.currentLabel}, style, colours, charts, error))
        return false;
    // The chart at index 0 belongs to the revenue page and later ones to the expense page, so the
    // order of the list matters. File names count from 1. An empty list adds no picture and is no
    // error.
    for (int i = 0; i < charts.size(); ++i) {
        QByteArray png;
        if (!PaintRevenueCostExpenseChart(charts.at(i), png, error))
            return false;
        if (!AppendPictureAtHeight(local.pictures, i == 0 ? data.revenueCostPage : data.expensePage,
                                   QStringLiteral("srcbfy%1.png").arg(i + 1), png, TemplateUnitsToEmu(60),
                                   TemplateUnitsToEmu(128), TemplateUnitsToEmu(400))) {
            error = QStringLiteral("收入成本费用图表编码失败");
            return false;
        }
    }
    // Reached when every chart has been painted and placed, so the deck gets texts, tables and
    // pictures together.
    deck.Append(local);
    return true;
}
