/*
 * Feeds hand-built statements to two section generators and searches the Python text they write,
 * since their result is a script and not a finished deck. In both sections the chart call comes
 * first: it writes chart scripts into the current job and fills the tables that the slide call
 * then takes to write statements and list the slides to delete. Two things outlive a call: the job
 * with its list of scripts, which init renews, and the equity chart style, which the equity tests
 * set themselves. The last test runs the chart scripts on the Python runtime and looks at the
 * pictures.
 */
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/revenue_cost_expense_slides.h"
#include "reports/scripted/tax_equity_slides.h"
#include "reports/scripted/script_text.h"
#include "scripted_test_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Lets a data column carry a whole statement set in a QVariant. The macro has to stand at global
// scope and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(FinancialStatementSet)

using namespace ScriptedTest;

namespace {

// The order is current, then comparison, while the two-column tables print the comparison first:
// {TaxesAndSurcharges, 5000, 4000} in 元 is expected as "0.40", "0.50".
struct Amounts {
    IncomeLine line;
    double current;
    double comparison;
};

// An income statement; cumulative: the comparison column is the year so far.
FinancialStatementSet Income(const QString &unit, bool cumulative, std::initializer_list<Amounts> amounts)
{
    FinancialStatementSet s;
    // The unit is held twice, by the set and by its figures; both get the same value so that no
    // generator can see 元 in one place and 万元 in the other.
    s.unit = unit;
    s.figures.unit = unit;
    s.figures.comparisonCumulative = cumulative;
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = cumulative ? QStringLiteral("本年累计金额") : QStringLiteral("上期金额");
    // Lines that are not listed keep their default amounts. The "no revenue" row depends on this:
    // it lists no revenue at all and expects 0.00 in both columns.
    for (const Amounts &a : amounts) {
        s.figures.Line(a.line).current = a.current;
        s.figures.Line(a.line).comparison = a.comparison;
    }
    return s;
}

// Takes the opening balance first and the closing one second, the reverse of the current-first
// order in Amounts.
StatementItem Item(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    return item;
}

// A balance sheet of equity lines only (the import's flat form).
FinancialStatementSet Equity(const QString &unit, const QList<StatementItem> &items)
{
    FinancialStatementSet s;
    s.unit = unit;
    s.openingLabel = QStringLiteral("年初余额");
    s.closingLabel = QStringLiteral("期末余额");
    // Two lines stand before the items under test: a liabilities total and the heading of the
    // equity section with no amounts. Neither may reach the table: two items and a total are
    // expected as 4 rows, header included.
    s.items << Item(QStringLiteral("负债合计"), 10, 10) << Item(QStringLiteral("所有者权益(或股东权益)："), 0, 0);
    s.items << items;
    return s;
}

// Both ends belong to the result: Range(32, 44) gives 13 indices in rising order, and a first
// above last gives an empty list.
QList<int> Range(int first, int last, const QList<int> &except = {})
{
    QList<int> indices;
    for (int i = first; i <= last; ++i) {
        if (!except.contains(i))
            indices << i;
    }
    return indices;
}

// Joins the scripts in list order with nothing between them, so a search covers all charts of a
// job at once. A file that does not open adds no text, and the searches for expected parts then
// fail.
QString ReadAll(const QStringList &paths)
{
    QString text;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// std::unique drops only neighbouring duplicates, so the sort has to come first; erase then cuts
// off the leftover tail. {34, 33, 33} becomes {33, 34}. The list is taken by value, so the
// caller's own order stays as it was.
QList<int> Sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

} // namespace

// The revenue, cost and expense section and the owners' equity section of
// the tax deck: what their chart scripts draw, which template slides they
// keep, the tables they fill and their failures.
class TaxSectionSlidesTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and before each data row of one. A slot whose
    // name ends in _data is not run as a test; it supplies the rows for the slot named without
    // that ending.
    void init();
    void revenueCostExpense_data();
    void revenueCostExpense();
    void revenueCostExpenseTableErrors();
    void expenseLineRow();
    void equity_data();
    void equity();
    void equityChartStyle();
    void equityHeaderError();
    void chartScriptsRun();

private:
    // One directory serves the whole test object. Its path stays the same from test to test while
    // init replaces the content, and the destructor removes it at the end.
    QTemporaryDir m_job;
};

void TaxSectionSlidesTest::init()
{
    QVERIFY(m_job.isValid());
    // This deletes the job directory itself and not just its content, so mkpath has to follow and
    // build it again together with the picture folder that the chart scripts save into.
    QDir(m_job.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_job.path() + QStringLiteral("/report/pic")));
    // Starts the job anew after the folders exist. The tests count the scripts of one row (2, 1 or
    // 0), which works only if the list is empty at this point.
    BeginLegacyPptJob(m_job.path());
}

// The values of a row are streamed in the order in which the columns are added here, and their
// types must match; a new column therefore needs a value at the same place in each row.
void TaxSectionSlidesTest::revenueCostExpense_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    // Theme 6 expects dark text (#1B2940), theme 7 white titles and axes with #d9d9d9 labels. The
    // first row also checks that theme 6 puts no white into the charts.
    QTest::addColumn<int>("theme");
    // The two codes the chart call should pick, in order. Cost at 70 of 100 with nothing else
    // changed expects 12 and 24, while a cost of 120 against revenue of 100 without expense lines
    // expects 7 and 13.
    QTest::addColumn<QList<int>>("codes");
    // Order: columns and rows of the cost table, then of the expense table, with the header row
    // counted. {4, 5, 5, 4} means name, two amounts and change over revenue, cost, cost rate and
    // net profit, then the same columns plus the share of revenue over three expense lines. A
    // cumulative comparison drops one amount and the change, which leaves 2 and 3 columns.
    QTest::addColumn<QList<int>>("shape");   // columns and rows of both tables
    // Slides 32 and 34 hold the tables with two amounts, 33 and 35 those with the cumulative
    // amount alone, so a row expects either the even or the odd pair.
    QTest::addColumn<QList<int>>("kept");    // the two table slides filled
    // Amounts in 元 are divided by 10000 and printed with two decimals: 1000000 gives 100.00 and a
    // surcharge of 4000 gives 0.40. Arrays named sq hold the comparison where both columns are
    // drawn. Expenses at zero are left out, but revenue and cost are listed even when they are
    // zero.
    QTest::addColumn<QStringList>("charts");   // texts of the chart scripts
    QTest::addColumn<QStringList>("notInCharts");
    // Worked figures: net profit falls from 20.00 to 10.00, so (10 - 20) / 20 gives -50.00%;
    // surcharges go from 0.40 to 0.50, which is +25.00%, and 0.50 of 100.00 revenue is 0.5%. A
    // change from zero shows "--", as for the research expenses that go from 0.00 to 1.00.
    QTest::addColumn<QStringList>("statementsHold");
    // Patterns such as "slide33 " end in a blank so that they match the variable in an assignment.
    // They make sure that the table slide for the other column mode is not filled as well.
    QTest::addColumn<QStringList>("notInStatements");

    using L = IncomeLine;
    // Net profit fell, revenue and cost unchanged: codes 0 and 24 only.
    QTest::newRow("two columns 元, net profit fell")
        << Income(QStringLiteral("元"), false,
                  {{L::Revenue, 1000000, 1000000}, {L::CostOfRevenue, 700000, 700000},
                   {L::SellingExpenses, 50000, 50000}, {L::AdministrativeExpenses, 20000, 20000},
                   {L::TaxesAndSurcharges, 5000, 4000}, {L::OperatingProfit, 120000, 220000},
                   {L::NetProfit, 100000, 200000}})
        << 6 << QList<int>{0, 24} << QList<int>{4, 5, 5, 4} << QList<int>{32, 34}
        << QStringList{"srcbfx_categories = [\"营业收入\", \"营业成本\", \"净利润\", ]",
                       "srcbfx_data_sq = [100.00, 70.00, 20.00, ]", "srcbfx_data_bq = [100.00, 70.00, 10.00, ]",
                       "rects2 = ax.bar(x + width/2, srcbfx_data_bq, width, color=color_bq)",
                       "autolabel(rects1, '上期')", "autolabel(rects2, '本期')",
                       "srcbfx_fy_categories = [\"销售费用\", \"管理费用\", \"税金及附加\", ]",
                       "srcbfx_fy_data = [5.00, 2.00, 0.50, ]", "srcbfx_fy_data_sq = [5.00, 2.00, 0.40, ]",
                       "ax.text(i - 0.05, v + 0.15, f'本期\\n{v}万'", "ax.text(i + 0.05, v - 0.31, f'上期\\n{v}万'",
                       "raise ValueError('expense label exceeds plot width')", "color=\"#1B2940\"",
                       "ax.set_title('收入成本相关数据', pad=20, loc='left')"}
        << QStringList{"color='white'", "当前展示条件下无费用明细"}
        << QStringList{"slide32 = prs.slides[32]",
                       "[\"营业收入\", \"100.00\", \"100.00\", \"0.00%\"], [\"营业成本\", \"70.00\", \"70.00\", \"0.00%\"], "
                       "[\"收入成本率\", \"70%\", \"70%\", \"0%\"], [\"净利润\", \"20.00\", \"10.00\", \"-50.00%\"]",
                       "insert_table_data(prs, 32, srcbfy_table1_data)",
                       "    table_cell_srcbfy1 = \"上期金额(万元)\"",
                       "replace_table_cell_text(prs, 32, 0, 0, 1, table_cell_srcbfy1, defaultcolor_srcbfy)",
                       "    table_cell_srcbfy2 = \"本期金额(万元)\"",
                       "[\"税金及附加\", \"0.40\", \"0.50\", \"+25.00%\", \"0.5%\"]",
                       "    table_cell_srcbfy3 = \"上期金额\"", "    table_cell_srcbfy4 = \"本期金额\"",
                       "replace_table_cell_text(prs, 34, 0, 0, 2, table_cell_srcbfy4, defaultcolor_srcbfy)",
                       "replace_map_srcbfy1 = {\"1\": ", "replace_map_srcbfy2 = {\"1\": ", "\"3\": \"1）",
                       "srcbfy1.png", "srcbfy2.png", "Cm(1.49)", "Cm(3.19)", "Cm(9.96)", "replace_map_srcbfy_zhfx"}
        << QStringList{"adjust_table_row_heights", "slide33 ", "slide35 "};
    // A cumulative comparison column in 万元: one column, nothing divided.
    QTest::newRow("cumulative 万元, negative income tax")
        << Income(QStringLiteral("万元"), true,
                  {{L::Revenue, 40, 100}, {L::CostOfRevenue, 28, 70}, {L::SellingExpenses, 2, 5},
                   {L::AdministrativeExpenses, 1, 2}, {L::IncomeTaxExpense, -1, -1}, {L::InterestIncome, 1, 3}})
        << 7 << QList<int>{11, 36} << QList<int>{2, 5, 3, 4} << QList<int>{33, 35}
        << QStringList{"srcbfx_categories = [\"营业收入\", \"营业成本\", \"所得税费用\", ]",
                       "srcbfx_data_sq = [100.00, 70.00, -1.00, ]",
                       "rects1 = ax.bar(x, srcbfx_data_sq, width, color=color_sq)", "autolabel(rects1, '本年累计')",
                       "srcbfx_fy_categories = [\"销售费用\", \"管理费用\", \"利息收入\", ]",
                       "srcbfx_fy_data = [5.00, 2.00, 3.00, ]", "f'本年累计\\n{v}万'", "color=\"#d9d9d9\"",
                       "ax.set_title('收入成本相关数据', pad=20, loc='left', color='white')",
                       "ax.set_title('相关费用支出汇总', pad=20, fontsize=14, color='white')",
                       "ax.tick_params(axis='x', colors='white')"}
        << QStringList{"srcbfx_data_bq", "srcbfx_fy_data_sq", "rects2", "autolabel(rects1, '本期')"}
        << QStringList{"slide33 = prs.slides[33]", "slide35 = prs.slides[35]",
                       "[\"所得税费用\", \"-1.00\"]", "[\"利息收入\", \"3.00\", \"3%\"]",
                       "    table_cell_srcbfy1 = \"本年累计金额(万元)\"", "    table_cell_srcbfy3 = \"本年累计金额\""}
        << QStringList{"table_cell_srcbfy2", "table_cell_srcbfy4", "slide32 ", "slide34 "};
    // No revenue in either column: the ratio cells and every share say so.
    QTest::newRow("no revenue")
        << Income(QStringLiteral("元"), false,
                  {{L::FinanceExpenses, 20000, 10000}, {L::ResearchExpenses, 10000, 0},
                   {L::TaxesAndSurcharges, 3000, 3000}})
        << 6 << QList<int>{4, 24} << QList<int>{4, 4, 5, 4} << QList<int>{32, 34}
        << QStringList{"srcbfx_categories = [\"营业收入\", \"营业成本\"]",
                       "srcbfx_fy_categories = [\"财务费用\", \"研发费用\", \"税金及附加\", ]"}
        << QStringList{}
        << QStringList{"[\"营业收入\", \"0.00\", \"0.00\", \"--\"]", "[\"收入成本率\", \"--\", \"--\", \"--\"]",
                       "[\"财务费用\", \"1.00\", \"2.00\", \"+100.00%\", \"收入为0\"]",
                       "[\"研发费用\", \"0.00\", \"1.00\", \"--\", \"收入为0\"]",
                       "[\"税金及附加\", \"0.30\", \"0.30\", \"0.00%\", \"收入为0\"]"}
        << QStringList{};
    // No comparison revenue: its cost rate and the rate change are "--".
    QTest::newRow("no comparison revenue")
        << Income(QStringLiteral("元"), false,
                  {{L::Revenue, 1000000, 0}, {L::CostOfRevenue, 700000, 0}, {L::TaxesAndSurcharges, 5000, 0}})
        << 6 << QList<int>{12, 24} << QList<int>{4, 4, 5, 2} << QList<int>{32, 34}
        << QStringList{"srcbfx_fy_categories = [\"税金及附加\", ]"} << QStringList{}
        << QStringList{"[\"营业收入\", \"0.00\", \"100.00\", \"--\"]", "[\"收入成本率\", \"--\", \"70%\", \"--\"]",
                       "[\"税金及附加\", \"0.00\", \"0.50\", \"--\", \"0.5%\"]"}
        << QStringList{};
    // The expense lines are all 0: the table says so and the chart is a note.
    QTest::newRow("no expense line")
        << Income(QStringLiteral("万元"), true, {{L::Revenue, 50, 100}, {L::CostOfRevenue, 60, 120}}) << 6
        << QList<int>{7, 13} << QList<int>{2, 4, 3, 2} << QList<int>{33, 35}
        << QStringList{"srcbfx_fy_categories = []", "srcbfx_fy_data = []", "ax.axis('off')",
                       "ax.text(0.5, 0.5, '当前展示条件下无费用明细', transform=ax.transAxes, ha='center', "
                       "va='center', color=\"#1B2940\")"}
        << QStringList{"raise ValueError"}
        << QStringList{"srcbfy_table2_data = [[\"无可展示明细\", \"--\", \"--\"]]"} << QStringList{};
    // Four expense lines and the surcharges: six rows, lower rows, labels
    // further from their points.
    QTest::newRow("five expense lines")
        << Income(QStringLiteral("元"), false,
                  {{L::Revenue, 1000000, 1000000}, {L::CostOfRevenue, 700000, 700000},
                   {L::SellingExpenses, 50000, 50000}, {L::AdministrativeExpenses, 20000, 20000},
                   {L::FinanceExpenses, 8000, 8000}, {L::ResearchExpenses, 10000, 10000},
                   {L::TaxesAndSurcharges, 5000, 5000}})
        << 6 << QList<int>{12, 24} << QList<int>{4, 4, 5, 6} << QList<int>{32, 34}
        << QStringList{"ax.text(i - 0.2, ", "ax.text(i + 0.2, "} << QStringList{}
        << QStringList{"    adjust_table_row_heights(prs=prs, page_index=34, new_height_inches=0.6)"}
        << QStringList{};
}

// Runs both halves of the section on one row. The slide call gets the codes and tables exactly as
// the chart call left them, so the second half of the checks also covers what is handed over
// between the two.
void TaxSectionSlidesTest::revenueCostExpense()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, theme);
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, shape);
    QFETCH(QList<int>, kept);
    QFETCH(QStringList, charts);
    QFETCH(QStringList, notInCharts);
    QFETCH(QStringList, statementsHold);
    QFETCH(QStringList, notInStatements);

    std::vector<ProfitRiskCode> pair;
    ScriptTable costs, expenses;
    QString error;
    QVERIFY2(WriteRevenueCostExpenseCharts(statements, pair, costs, expenses, error, 1, theme), qPrintable(error));
    // The vector is copied into a QList<int> so that both sides of the comparison have the same
    // type. Number and order of the codes count.
    QCOMPARE(QList<int>(pair.begin(), pair.end()), codes);
    QCOMPARE(costs.first().size(), shape.at(0));
    QCOMPARE(costs.size(), shape.at(1));
    QCOMPARE(expenses.first().size(), shape.at(2));
    QCOMPARE(expenses.size(), shape.at(3));
    // The shape checks measure the width of the header row alone; here every row must be as wide,
    // because one with a cell too few or too many would not fit the slide's table.
    for (const ScriptTable &table : {costs, expenses}) {
        for (const QStringList &row : table)
            QCOMPARE(row.size(), table.first().size());
    }
    // Two scripts are due even when there is no expense line to draw: the second one then writes a
    // note in place of the chart.
    QCOMPARE(LegacyPptJobScripts().size(), 2);
    const QString chartText = ReadAll(LegacyPptJobScripts());
    for (const QString &part : charts)
        QVERIFY2(chartText.contains(part), qPrintable(part + QStringLiteral("\n----\n") + chartText));
    for (const QString &part : notInCharts)
        QVERIFY2(!chartText.contains(part), qPrintable(part));

    ScriptLines lines;
    SlidesToDelete deletions;
    // The deletions come back as a list of slide indices and not as statements, so they are
    // checked apart from the text.
    QVERIFY2(WriteRevenueCostExpenseSlides(statements, pair, costs, expenses, lines, deletions, error, 1, theme, 1),
             qPrintable(error));
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &part : statementsHold)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n----\n") + text));
    for (const QString &part : notInStatements)
        QVERIFY2(!text.contains(part), qPrintable(part));
    // Python takes its blocks from the indentation, and these lines are meant for an indented
    // block. The joined text is split again because one entry may hold several lines; an empty
    // line would fail here too.
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
    // The other table slide of each pair goes; the risk section keeps one.
    const QList<int> deleted = Sorted(deletions);
    QVERIFY(!deleted.contains(kept.at(0)) && !deleted.contains(kept.at(1)));
    // The partner of a filled table slide has to be deleted: with 32 kept that is 33, with 33 kept
    // it is 32, and likewise for 34 and 35.
    QVERIFY(deleted.contains(kept.at(0) == 32 ? 33 : 32) && deleted.contains(kept.at(1) == 34 ? 35 : 34));
    // Nine slides, 36 to 44, are choices for one risk page. Eight of them must be in the list,
    // which leaves a count of 1; a count of 0 would mean that the page is lost, 2 that an unfilled
    // one stays.
    int riskKept = 0;
    for (int slide = 36; slide <= 44; ++slide)
        riskKept += deleted.contains(slide) ? 0 : 1;
    QCOMPARE(riskKept, 1);
    QVERIFY(text.contains(QStringLiteral("set_tax_risk_level(slide")));
}

// Separates two cases that look alike: no codes and empty tables are a success that drops the
// section, while codes with a table that has nothing but its header are a failure.
void TaxSectionSlidesTest::revenueCostExpenseTableErrors()
{
    const FinancialStatementSet statements = Income(QStringLiteral("元"), false, {});
    // Nothing picked: no chart, no table, the whole section goes.
    std::vector<ProfitRiskCode> pair;
    ScriptTable costs, expenses;
    QString error;
    // An income statement without amounts is no error. The call returns true and leaves codes,
    // tables and the job's script list empty.
    QVERIFY(WriteRevenueCostExpenseCharts(statements, pair, costs, expenses, error, 1, 6));
    QVERIFY(pair.empty() && costs.isEmpty() && expenses.isEmpty());
    QVERIFY(LegacyPptJobScripts().isEmpty());
    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteRevenueCostExpenseSlides(statements, pair, costs, expenses, lines, deletions, error, 1, 6, 1));
    // Compared without sorting, so the 13 indices from 32 to 44 must come in rising order and
    // without duplicates.
    QCOMPARE(deletions, Range(32, 44));
    QVERIFY(lines.isEmpty());
    // Has to stand before the failing calls below, which use the same error string.
    QVERIFY(error.isEmpty());

    // A filled list of codes takes the call past the case of nothing picked, so that the tables
    // themselves are examined.
    const std::vector<ProfitRiskCode> codes {0, 24};
    const ScriptTable header {{QStringLiteral("项目"), QStringLiteral("上期金额（万元）")}};
    // Adding the lists appends one data row to the header, which is the least a table needs to be
    // accepted here.
    const ScriptTable two = header + ScriptTable {{QStringLiteral("营业收入"), QStringLiteral("1.00")}};
    // The digit at the end of the message tells which table was short: a lone header as the cost
    // table gives 1. With the cost table in order and a lone header as the expense table, the next
    // call gives 2.
    QVERIFY(!WriteRevenueCostExpenseSlides(statements, codes, header, two, lines, deletions, error, 1, 6, 1));
    QCOMPARE(error, QStringLiteral("成本费用列支分析数据错误1"));
    QVERIFY(!WriteRevenueCostExpenseSlides(statements, codes, two, header, lines, deletions, error, 1, 6, 1));
    QCOMPARE(error, QStringLiteral("成本费用列支分析数据错误2"));
}

// Calls the row builder directly, once for two columns in 元 and once for one cumulative column in
// 万元 with no revenue. Both calls append to the same lists, so the expected values show what each
// one adds.
void TaxSectionSlidesTest::expenseLineRow()
{
    // The row list is working space that the builder fills and empties again; it is expected to be
    // empty after the calls, or cells of one line would run into the next.
    QStringList categories, row;
    QString reporting, comparison;
    QList<double> values;
    ScriptTable table;
    AppendExpenseLineRow(QStringLiteral("销售费用"), true, false, 1000000, 50000, 40000, 50000, categories,
                         reporting, comparison, values, row, table);
    AppendExpenseLineRow(QStringLiteral("管理费用"), false, true, 0, 5, 5, 2, categories, reporting, comparison,
                         values, row, table);
    QCOMPARE(categories, (QStringList{"销售费用", "管理费用"}));
    // The number texts end in a comma and a blank, ready to stand between the brackets of a Python
    // list, which allows a trailing comma.
    QCOMPARE(reporting, QStringLiteral("5.00, 5.00, "));
    // The cumulative call adds nothing here, since its one column goes into the other text.
    QCOMPARE(comparison, QStringLiteral("4.00, "));
    // These are the amounts as read, before any division by 10000: comparison and current of the
    // first line, then the one shown amount of the second. The 2 given in the second call turns up
    // nowhere.
    QCOMPARE(values, (QList<double>{40000, 50000, 5}));
    // The change is (5.00 - 4.00) / 4.00, so +25.00%, and the share is 50000 of 1000000 revenue,
    // so 5%.
    QCOMPARE(table.at(0), (QStringList{"销售费用", "4.00", "5.00", "+25.00%", "5%"}));
    // With revenue 0 there is nothing to divide by, and a text takes the place of the share.
    QCOMPARE(table.at(1), (QStringList{"管理费用", "5.00", "收入为0"}));
    QVERIFY(row.isEmpty());
}

void TaxSectionSlidesTest::equity_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("theme");
    // The style in force before the chart is written. Style 0 is bars and 1 is lines, and a chart
    // of two or more items flips it: a row that starts at 0 with two items expects lines, one that
    // starts at 1 with three expects bars.
    QTest::addColumn<int>("startStyle");
    // Counts the header and the total besides the items: two items give 4 rows, six give 8.
    QTest::addColumn<int>("rowCount");   // 0: no section
    // The slide follows the number of changed items: one change expects 46, four expect 49 and six
    // expect 51. A section that is shown although nothing changed also uses 46.
    QTest::addColumn<int>("kept");       // the risk slide of 46 to 51
    QTest::addColumn<QStringList>("chart");
    QTest::addColumn<QStringList>("statementsHold");
    QTest::addColumn<QStringList>("notInStatements");

    const QString wan = QStringLiteral("万元");
    const QString total = QStringLiteral("所有者权益(或股东权益)合计");
    // No item moved and the retained profit is just 5 万元, so there is nothing to report: no table,
    // no chart, and the section's slides go. The next row differs by having 12 万元 retained and
    // does get a section.
    QTest::newRow("nothing changed, 5 万元 retained")
        << Equity(wan, {Item("实收资本", 100, 100), Item("未分配利润", 5, 5), Item(total, 105, 105)}) << 6 << 0 << 0
        << 0 << QStringList{} << QStringList{} << QStringList{};
    // Starts from bars with two items, so the chart turns to lines, whose labels are set by
    // ax.text. One group of texts is filled although nothing changed, hence the check that "2-1"
    // does not occur.
    QTest::newRow("12 万元 retained, unchanged")
        << Equity(wan, {Item("实收资本", 100, 100), Item("未分配利润", 12, 12), Item(total, 112, 112)}) << 6 << 0
        << 4 << 46
        << QStringList{"syz_categories = [\"实收资本\", \"未分配利润\", ]", "syz_data_sq = [100.00, 12.00, ]",
                       "ax.text(i - 0.05, v + 2.93, f'年初\\n{v}万'", "ax.text(i + 0.05, v - 5.87, f'期末\\n{v}万'",
                       "text.set_transform(ax.transData + ScaledTranslation(0, offset / 72, fig.dpi_scale_trans))"}
        << QStringList{"[[\"实收资本\", \"100.00\", \"100.00\"], [\"未分配利润\", \"12.00\", \"12.00\"], "
                       "[\"所有者权益合计\", \"112.00\", \"112.00\"]]",
                       "    table_cell_syzzb1 = \"年初余额\"", "    table_cell_syzzb2 = \"期末余额\"",
                       "replace_table_cell_text(prs, 45, 0, 0, 2, table_cell_syzzb2, defaultcolor_syzzb)",
                       "    slide46 = prs.slides[46]", "\"1-1\": ", "\"1-3\": ", "replace_map_syzfx",
                       "Cm(1.17)", "Cm(4.43)", "Cm(12.95)", "syz.png", "replace_map_syz_zhfx"}
        << QStringList{"\"2-1\"", "adjust_table_row_heights"};
    // Amounts in 元 again: 2500000 shows as 250.00. The total is summed from the items, 100 + 200 +
    // 30 = 330 at the opening and 100 + 250 + 30 = 380 at the closing.
    QTest::newRow("capital reserve in 元, bars")
        << Equity(QStringLiteral("元"), {Item("实收资本", 1000000, 1000000), Item("资本公积", 2000000, 2500000),
                                        Item("盈余公积", 300000, 300000)})
        << 6 << 1 << 5 << 46
        << QStringList{"syz_data_sq = [100.00, 200.00, 30.00, ]", "syz_data_bq = [100.00, 250.00, 30.00, ]",
                       "rects1 = ax.bar(x - width/2, syz_data_sq, width, color=color_sq)",
                       "autolabel(rects1, '年初', -15)", "autolabel(rects2, '期末', 15)", "color=\"#1B2940\"",
                       "                text.set_y(offset)"}
        << QStringList{"[\"资本公积\", \"200.00\", \"250.00\"]",
                       // Without a total line: the sum of the section's lines.
                       "[\"所有者权益合计\", \"330.00\", \"380.00\"]"}
        << QStringList{"adjust_table_row_heights"};
    // One item is spread over two lines, the closing 300 under one name and the opening 200 under
    // the other. They must be merged into a single row of 200.00 and 300.00.
    QTest::newRow("paid-in capital from two names")
        << Equity(wan, {Item("实收资本(或股本)", 0, 300), Item("实收资本", 200, 0), Item(total, 200, 300)}) << 6 << 0
        << 3 << 46 << QStringList{"syz_categories = [\"实收资本\", ]", "ax.bar("}
        << QStringList{"[\"实收资本\", \"200.00\", \"300.00\"]"} << QStringList{};
    // Without a total line: the first 实收资本(或股本) gives way to 实收资本, the
    // second replaces that, and 实收资本(或股本)净额 replaces the second; a name
    // is kept once, so only the last line is summed.
    QTest::newRow("sum without a total line, repeated name extended")
        << Equity(wan, {Item("实收资本(或股本)", 100, 120), Item("实收资本", 7, 7), Item("实收资本(或股本)", 100, 120),
                        Item("实收资本(或股本)净额", 90, 110)})
        << 6 << 0 << 3 << 46 << QStringList{}
        << QStringList{"[[\"实收资本\", \"90.00\", \"110.00\"], [\"所有者权益合计\", \"90.00\", \"110.00\"]]"}
        << QStringList{};
    // A single item is drawn as bars although the style was bars before; the alternation applies
    // from two items on.
    QTest::newRow("bars, dark")
        << Equity(wan, {Item("实收资本", 100, 120), Item(total, 100, 120)}) << 7 << 0 << 3 << 46
        << QStringList{"ax.bar(", "fontsize=10, color=\"#d9d9d9\")", "ax.tick_params(axis='x', colors='white')",
                       "                text.set_y(offset)"}
        << QStringList{} << QStringList{};
    // Eight rows need lower rows to fit the slide, 0.6 inches here against 0.7 for the seven rows
    // of the next case. Each of the six items changed, so the text groups run up to "6-3".
    QTest::newRow("six items, dark")
        << Equity(wan, {Item("实收资本", 100, 120), Item("资本公积", 10, 20), Item("未分配利润", 30, 40),
                        Item("盈余公积", 5, 6), Item("其他综合收益", 1, 2), Item("专项储备", 3, 4),
                        Item(total, 149, 192)})
        << 7 << 0 << 8 << 51
        << QStringList{"ax.text(i - 0.2, ", "ax.tick_params(axis='y', colors='white')", "ax.spines['left'].set_color('white')"}
        << QStringList{"    adjust_table_row_heights(prs=prs, page_index=45, new_height_inches=0.6)",
                       "    slide51 = prs.slides[51]", "\"6-1\": ", "\"6-2\": ", "\"6-3\": "}
        << QStringList{};
    // The unchanged item has a row in the table but no group of texts: five items are listed, four
    // are explained, so "4-3" occurs and "5-1" does not.
    QTest::newRow("five items, one unchanged")
        << Equity(wan, {Item("实收资本", 100, 120), Item("资本公积", 10, 20), Item("未分配利润", 30, 40),
                        Item("盈余公积", 5, 5), Item("专项储备", 3, 4), Item(total, 148, 189)})
        << 6 << 0 << 7 << 49
        << QStringList{}
        << QStringList{"    adjust_table_row_heights(prs=prs, page_index=45, new_height_inches=0.7)",
                       "    slide49 = prs.slides[49]", "\"4-3\": "}
        << QStringList{"\"5-1\""};
}

void TaxSectionSlidesTest::equity()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, theme);
    QFETCH(int, startStyle);
    QFETCH(int, rowCount);
    QFETCH(int, kept);
    QFETCH(QStringList, chart);
    QFETCH(QStringList, statementsHold);
    QFETCH(QStringList, notInStatements);

    // The style carries over from one chart to the next, so each row first brings it to a known
    // value: a call with one item sets 0 whatever came before, and a call with two then turns it
    // to 1.
    NextTaxEquityChartStyle(1);
    if (startStyle == 1)
        NextTaxEquityChartStyle(2);
    QCOMPARE(TaxEquityChartStyle(), startStyle);
    EquityRows rows;
    QString error;
    QVERIFY2(WriteTaxEquityChartScript(statements, rows, error, 1, theme, 1, 2, 0), qPrintable(error));
    QCOMPARE(rows.size(), rowCount);
    // A section that is left out must not leave a chart script behind for the job to run.
    QCOMPARE(LegacyPptJobScripts().size(), rowCount == 0 ? 0 : 1);
    const QString chartText = ReadAll(LegacyPptJobScripts());
    for (const QString &part : chart)
        QVERIFY2(chartText.contains(part), qPrintable(part + QStringLiteral("\n----\n") + chartText));

    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY2(WriteTaxEquitySlides(statements, rows, lines, deletions, error, 1, theme, 1, 2, 0), qPrintable(error));
    if (rowCount == 0) {
        QVERIFY(lines.isEmpty());
        // Table, text and risk slides go together, 45 to 60 in rising order. The return is needed
        // because the checks below expect slides to stay.
        QCOMPARE(deletions, Range(45, 60));
        return;
    }
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &part : statementsHold)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n----\n") + text));
    for (const QString &part : notInStatements)
        QVERIFY2(!text.contains(part), qPrintable(part));
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
    const QList<int> deleted = Sorted(deletions);
    QVERIFY(!deleted.contains(45));
    // Exactly one of the six text slides stays. The comparison also catches the wrong slide being
    // kept, which a count would miss.
    for (int slide = 46; slide <= 51; ++slide)
        QCOMPARE(deleted.contains(slide), slide != kept);
    int riskKept = 0;
    // The risk page works as in the other section: nine choices, 52 to 60, with one left.
    for (int slide = 52; slide <= 60; ++slide)
        riskKept += deleted.contains(slide) ? 0 : 1;
    QCOMPARE(riskKept, 1);
}

void TaxSectionSlidesTest::equityChartStyle()
{
    // One shown item is always drawn as bars; the next chart of two or more
    // turns to lines, and the one after back to bars.
    QCOMPARE(NextTaxEquityChartStyle(1), 0);
    QCOMPARE(NextTaxEquityChartStyle(3), 1);
    QCOMPARE(NextTaxEquityChartStyle(2), 0);
    QCOMPARE(NextTaxEquityChartStyle(1), 0);
    // Reading the style does not advance it, so it still gives the 0 of the last call.
    QCOMPARE(TaxEquityChartStyle(), 0);
}

// Empty rows mean that the section is left out, which is a success; rows with nothing but the
// header are a broken table and must fail.
void TaxSectionSlidesTest::equityHeaderError()
{
    ScriptLines lines;
    SlidesToDelete deletions;
    QString error;
    const EquityRows rows {{QStringLiteral("科目名称"), QStringLiteral("年初余额")}};
    QVERIFY(!WriteTaxEquitySlides(FinancialStatementSet(), rows, lines, deletions, error, 1, 6, 1, 2, 0));
    QCOMPARE(error, QStringLiteral("所有者权益分析数据错误1"));
    // After the failure both outputs are untouched, so a caller is not left with half a section or
    // with deletions for it.
    QVERIFY(lines.isEmpty() && deletions.isEmpty());
}

// The chart scripts run on the runtime and draw their pictures: both
// column modes, the expense note, both equity styles with zero pairs.
void TaxSectionSlidesTest::chartScriptsRun()
{
    // Running the scripts needs the built Python runtime. Without it the test is reported as
    // skipped, and the text checks of the other tests still count.
    if (!QFileInfo(RuntimePython()).isExecutable())
        QSKIP("the runtime is not built");
    using L = IncomeLine;
    // Column labels with quotes, braces and a backslash, escaped as the job
    // does it, stand literally in the charts' labels.
    const auto odd = [](FinancialStatementSet s) {
        // The chart scripts put the labels into quoted strings and f-strings. There a bare quote
        // would end the string, a brace would start an expression and a backslash would escape the
        // character after it.
        s.figures.currentLabel = QStringLiteral("本期'{金额}\"\\");
        s.figures.comparisonLabel = QStringLiteral("上期<&>金额");
        s.openingLabel = QStringLiteral("年初'{余额}");
        s.closingLabel = QStringLiteral("期末\"余额\\");
        // Changes the set in place, so it has to run after the labels are set; labels assigned
        // later would reach the script raw.
        EscapeStatementSetTexts(s);
        return s;
    };
    // The three sets cover two columns with five expense lines, a cumulative column without any,
    // which draws the note, and a cumulative column with a negative tax bar.
    QList<FinancialStatementSet> incomes {
        Income(QStringLiteral("元"), false,
               {{L::Revenue, 1000000, 1000000}, {L::CostOfRevenue, 700000, 700000}, {L::SellingExpenses, 50000, 50000},
                {L::AdministrativeExpenses, 20000, 20000}, {L::FinanceExpenses, 8000, 8000},
                {L::ResearchExpenses, 10000, 10000}, {L::TaxesAndSurcharges, 5000, 5000}}),
        Income(QStringLiteral("万元"), true, {{L::Revenue, 50, 100}, {L::CostOfRevenue, 60, 120}}),
        Income(QStringLiteral("万元"), true,
               {{L::Revenue, 40, 100}, {L::CostOfRevenue, 28, 70}, {L::SellingExpenses, 2, 5},
                {L::IncomeTaxExpense, -1, -1}, {L::InterestIncome, 1, 3}})};
    // 20 元 show as 0.00 万 in both columns: a zero pair.
    const FinancialStatementSet equity =
        odd(Equity(QStringLiteral("元"), {Item("实收资本", 1000000, 1200000), Item("资本公积", 10, 20),
                                         Item("专项储备", 30000, 40000)}));
    // The odd labels go into the two-column set, where both of them are drawn.
    incomes.first() = odd(incomes.first());
    int theme = 6;
    for (const FinancialStatementSet &s : incomes) {
        std::vector<ProfitRiskCode> pair;
        ScriptTable costs, expenses;
        QString error;
        QVERIFY2(WriteRevenueCostExpenseCharts(s, pair, costs, expenses, error, 1, theme), qPrintable(error));
        // The themes alternate 6, 7, 6 over the three sets, so both colour schemes are run and not
        // just searched for in the text.
        theme = theme == 6 ? 7 : 6;
    }
    // The counter is not passed on. With three items each call flips the style, so two calls give
    // one chart of lines and one of bars, whichever comes first.
    for (int style = 0; style < 2; ++style) {
        EquityRows rows;
        QString error;
        QVERIFY2(WriteTaxEquityChartScript(equity, rows, error, 1, 7, 1, 2, 0), qPrintable(error));
    }
    const QStringList scripts = LegacyPptJobScripts();
    // Three income statements with two charts each and two equity charts make 8.
    QCOMPARE(scripts.size(), 8);
    for (const QString &script : scripts) {
        QByteArray output;
        QString error;
        // runpy executes the script file under the name __main__, as if it had been started
        // directly, so a main guard in it would be met. The script's path arrives as the first
        // argument.
        QVERIFY2(RunRuntime(QStringLiteral("import runpy, sys\nrunpy.run_path(sys.argv[1], run_name='__main__')\n"),
                            {script}, &output, &error),
                 qPrintable(script + QLatin1Char(' ') + error));
        // matplotlib draws an empty box for a character that its font lacks and merely warns, so
        // the script still succeeds; the warning text is the one sign of it.
        QVERIFY2(!output.contains("missing from"), output.constData());   // no glyph lacking
    }
    for (const QString &picture : {QStringLiteral("srcbfy1.png"), QStringLiteral("srcbfy2.png"),
                                   QStringLiteral("syz.png")})
        QVERIFY2(QFileInfo(m_job.path() + QStringLiteral("/report/pic/") + picture).size() > 1000,
                 qPrintable(picture));
}

// Starts with a QCoreApplication and so needs no display. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TaxSectionSlidesTest)
#include "tax_section_slides_test.moc"
