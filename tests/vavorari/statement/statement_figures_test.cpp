/*
 * Checks the defaults, memory layout and small calculations of the figures taken from a set of
 * statements: which column is reported, whether two periods compare, what the period's expenses
 * add up to and which balance a year turns over. Each slot builds its own StatementFigures or
 * FinancialStatementSet and sets just the fields its case needs, so no state passes between slots.
 * A slot with a _data twin runs once per row of it, and QFETCH finds the columns by name, so names
 * and types must agree in both.
 */
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_figures.h"

#include <QtTest>

#include <cmath>

class StatementFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void FreshSetHasDefaults();
    void ZeroTest_data();
    void ZeroTest();
    void LinesAreStoredInPairs();
    void ComparisonPeriod_data();
    void ComparisonPeriod();
    void ReportedColumnOnlyOfAnEmptyComparison();
    void PeriodExpenses_data();
    void PeriodExpenses();
    void AverageBalance_data();
    void AverageBalance();
};

// The set and the figures nested in it carry their own fullYear and reportDate, so both copies are
// checked. fullYear is the one flag here that starts true.
void StatementFiguresTest::FreshSetHasDefaults()
{
    const FinancialStatementSet set;
    QVERIFY(set.fullYear);
    QVERIFY(set.companyName.isEmpty());
    QVERIFY(set.openingLabel.isEmpty());
    QVERIFY(set.closingLabel.isEmpty());
    QVERIFY(set.unit.isEmpty());
    QVERIFY(set.reportDate.isNull());
    QVERIFY(set.periodStart.isNull());
    QVERIFY(set.periodEnd.isNull());
    QVERIFY(set.items.isEmpty());
    QVERIFY(set.figures.fullYear);
    QVERIFY(!set.figures.comparisonCumulative);
    QVERIFY(!set.figures.hasCityTaxLine);
    QVERIFY(set.figures.reportDate.isNull());
    QVERIFY(StatementFiguresAreZero(set.figures));
}

void StatementFiguresTest::ZeroTest_data()
{
    // An int rather than the enum, because rows give plain indexes as well as named lines;
    // ZeroTest casts it back.
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("zero");
    QTest::newRow("all zero") << 0 << false << 0.0 << true;
    // -0.0 == 0.0 holds in floating point, so a negative zero still counts as no figure; a
    // comparison of bytes would fail this row.
    QTest::newRow("negative zero") << 5 << true << -0.0 << true;
    QTest::newRow("comparison of net profit") << int(IncomeLine::NetProfit) << true << 1.0 << false;
    QTest::newRow("current revenue") << int(IncomeLine::Revenue) << false << -3.5 << false;
    // NaN is unequal to everything, 0 included. A test written as "above or below zero" would let
    // it pass as zero.
    QTest::newRow("nan") << int(IncomeLine::OtherIncome) << false << std::nan("") << false;
}

void StatementFiguresTest::ZeroTest()
{
    QFETCH(int, line);
    QFETCH(bool, comparison);
    QFETCH(double, value);
    QFETCH(bool, zero);
    StatementFigures figures;
    // Line must hand out a reference into figures: a write to a copy would leave them zero and
    // fail the rows expecting false.
    IncomeLineAmounts &amounts = figures.Line(static_cast<IncomeLine>(line));
    (comparison ? amounts.comparison : amounts.current) = value;
    QCOMPARE(StatementFiguresAreZero(figures), zero);
}

void StatementFiguresTest::LinesAreStoredInPairs()
{
    // Readers rely on the 48 amounts running current 0, comparison 0, current 1 …
    StatementFigures figures;
    QCOMPARE(int(figures.lines.size()), kIncomeLineCount);
    // 24 lines of two doubles, held in place and without padding.
    QCOMPARE(sizeof(figures.lines), 48 * sizeof(double));
    figures.Line(IncomeLine::CostOfRevenue).comparison = 7;
    QCOMPARE(reinterpret_cast<const double *>(figures.lines.data())[3], 7.0);
    // The enum values are storage indexes. A line inserted before one of these would shift what
    // readers by position find.
    QCOMPARE(int(IncomeLine::NetProfit), 23);
    QCOMPARE(int(IncomeLine::CityConstructionTax), 3);
    QCOMPARE(int(IncomeLine::OperatingProfit), 18);
}

// Whether the two columns compare: not beside a month, not an empty column.
void StatementFiguresTest::ComparisonPeriod_data()
{
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("period");
    // Either flag alone is enough to rule the comparison out.
    QTest::newRow("the prior year beside the year") << false << false << true;
    QTest::newRow("a first year: the column left empty") << false << true << false;
    QTest::newRow("the year to date beside the month") << true << false << false;
}

void StatementFiguresTest::ComparisonPeriod()
{
    QFETCH(bool, cumulative);
    QFETCH(bool, empty);
    QFETCH(bool, period);
    StatementFigures figures;
    figures.comparisonCumulative = cumulative;
    figures.comparisonEmpty = empty;
    QCOMPARE(figures.HasComparisonPeriod(), period);
}

void StatementFiguresTest::ReportedColumnOnlyOfAnEmptyComparison()
{
    StatementFigures figures;
    figures.currentLabel = QStringLiteral("本期金额");
    figures.comparisonLabel = QStringLiteral("上期金额");
    // Revenue's comparison stays 0, so the 500 found there below can come just from the current
    // column.
    figures.Line(IncomeLine::Revenue).current = 500;
    figures.comparisonEmpty = true;
    const StatementFigures shown = ReportedColumnOnly(figures);
    // Shown as a year to date is: the one column, the reported amounts.
    QVERIFY(shown.comparisonCumulative);
    QCOMPARE(shown.Line(IncomeLine::Revenue).comparison, 500.0);
    QCOMPARE(shown.Reported(IncomeLine::Revenue), 500.0);
    // The label has to follow the amounts: they now sit in the comparison column but keep the
    // current column's label.
    QCOMPARE(shown.ReportedLabel(), QStringLiteral("本期金额"));
    // With a comparison period the figures stay as they are.
    figures.comparisonEmpty = false;
    figures.Line(IncomeLine::Revenue).comparison = 400;
    QVERIFY(!ReportedColumnOnly(figures).comparisonCumulative);
    QCOMPARE(ReportedColumnOnly(figures).Line(IncomeLine::Revenue).comparison, 400.0);
}

// 销售 + 管理 + 研发 + 财务, where the small-enterprise form's 研究费用 is
// a part of 管理费用 and counts once.
void StatementFiguresTest::PeriodExpenses_data()
{
    QTest::addColumn<bool>("within");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<double>("sum");
    // 222 with 研发费用 added, against 178 in the next row, where 管理费用 already holds its 44.
    QTest::newRow("研发费用 a line of its own") << false << false << false << 61.0 + 104.0 + 44.0 + 13.0;
    QTest::newRow("研究费用 within 管理费用") << true << false << false << 61.0 + 104.0 + 13.0;
    QTest::newRow("the comparison column, within") << true << false << true << 6.0 + 10.0 + 1.0;
    // The current column is asked for, yet 17 is the comparison column's sum: beside a month, the
    // year to date is what gets reported.
    QTest::newRow("the year to date beside the month, within") << true << true << false << 6.0 + 10.0 + 1.0;
}

void StatementFiguresTest::PeriodExpenses()
{
    QFETCH(bool, within);
    QFETCH(bool, cumulative);
    QFETCH(bool, comparison);
    QFETCH(double, sum);
    StatementFigures figures;
    figures.researchWithinAdministrative = within;
    figures.comparisonCumulative = cumulative;
    figures.Line(IncomeLine::SellingExpenses) = {61, 6};
    figures.Line(IncomeLine::AdministrativeExpenses) = {104, 10};
    figures.Line(IncomeLine::ResearchExpenses) = {44, 4};
    figures.Line(IncomeLine::FinanceExpenses) = {13, 1};
    QCOMPARE(figures.PeriodExpenses(comparison), sum);
    QCOMPARE(figures.PartOfAnotherLine(IncomeLine::ResearchExpenses), within);
    // The containing line is no part itself, whichever way the flag is set.
    QVERIFY(!figures.PartOfAnotherLine(IncomeLine::AdministrativeExpenses));
}

// The balance a figure of the year turns over: the mean of the two dates,
// the closing alone where the sheet has no opening balances.
void StatementFiguresTest::AverageBalance_data()
{
    QTest::addColumn<bool>("openingEmpty");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("average");
    QTest::newRow("both dates") << false << 100.0 << 150.0;
    // (200 + 0) / 2 = 100. The last row has the same 0 but expects 200, so openingEmpty decides,
    // not the amount.
    QTest::newRow("a zero opening balance is a balance") << false << 0.0 << 100.0;
    QTest::newRow("no opening balances: the closing alone") << true << 0.0 << 200.0;
}

void StatementFiguresTest::AverageBalance()
{
    QFETCH(bool, openingEmpty);
    QFETCH(double, opening);
    QFETCH(double, average);
    FinancialStatementSet set;
    set.openingEmpty = openingEmpty;
    QCOMPARE(set.HasOpeningBalances(), !openingEmpty);
    QCOMPARE(set.AverageBalance(200.0, opening), average);
}

QTEST_GUILESS_MAIN(StatementFiguresTest)
#include "statement_figures_test.moc"
