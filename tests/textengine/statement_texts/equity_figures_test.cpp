/*
 * Checks the equity figures that FinancialTexts draws from a statement: the cleaned lines and
 * totals, the paid-in capital, the component that drives a change, and the reasons for a change in
 * retained earnings. Most tests fill an EquityFixture and read the results back, while the main
 * driver is computed from plain numbers. A true flag asks for the opening column and false for the
 * closing one.
 */
#include "equity_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/statement_texts/retained_earnings_figures.h"

#include <QtTest>

using Components = std::array<double, 5>;
// The alias is needed because the comma in std::array<double, 5> would split the macro's argument.
// The registration lets the type serve as a QTest data column.
Q_DECLARE_METATYPE(Components)

class EquityFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void CleanedLinesAndTotals();
    void PaidInCapitalByColumn();
    void MainDriver_data();
    void MainDriver();
    void LossTest_data();
    void LossTest();
    void GrowthSource_data();
    void GrowthSource();
    void NetProfitColumns();
};

void EquityFiguresTest::CleanedLinesAndTotals()
{
    const FinancialTexts texts;
    EquityFixture set;
    set.Line("实收资本", 500, 500).Line("实收资本(或股本)", 700, 700).Line("专项储备", 0, 0).Undistributed(100, 50);
    // Of the two capital lines the one with the longer name stays, and the line of zeros is
    // dropped. The totals are then 700 + 100 = 800 and 700 + 50 = 750; counting both capital lines
    // would add 500 to each.
    const QList<StatementItem> lines = texts.CleanedEquityLines(set);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).name, QStringLiteral("实收资本(或股本)"));
    QCOMPARE(lines.at(1).name, QStringLiteral("未分配利润"));
    QCOMPARE(texts.TotalOwnersEquity(set, true), 800.0);
    QCOMPARE(texts.TotalOwnersEquity(set, false), 750.0);

    // Each column falls back on its own.
    set.EquityTotal(0, 500);
    // A printed total of 0 counts as missing, so the opening returns to the sum of 800 while the
    // closing takes the printed 500.
    QCOMPARE(texts.TotalOwnersEquity(set, true), 800.0);
    QCOMPARE(texts.TotalOwnersEquity(set, false), 500.0);

    QVERIFY(texts.CleanedEquityLines(ItemTextFixture()).isEmpty());
    QCOMPARE(texts.TotalOwnersEquity(ItemTextFixture(), false), 0.0);
}

void EquityFiguresTest::PaidInCapitalByColumn()
{
    const FinancialTexts texts;
    EquityFixture set;
    set.Line("实收资本(或股本)净额", 0, 800).Line("实收资本(或股本)", 700, 700).Line("实收资本", 600, 600);
    // The first line has 0 at the opening, so that column moves on to the next name and finds 700,
    // while the closing keeps the 800 of the first line. The lower 600 is used in neither.
    QCOMPARE(texts.PaidInCapital(set, true), 700.0);
    QCOMPARE(texts.PaidInCapital(set, false), 800.0);
    EquityFixture plain;
    plain.Capital(300, 400);
    QCOMPARE(texts.PaidInCapital(plain, true), 300.0);
    QCOMPARE(texts.PaidInCapital(plain, false), 400.0);
}

void EquityFiguresTest::MainDriver_data()
{
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("tc");
    QTest::addColumn<Components>("opening");
    QTest::addColumn<Components>("closing");
    QTest::addColumn<int>("driver");
    // The driver is the component, numbered from 1, whose change lies closest to that of the
    // total, and 0 means none. With a total change of 100, changes of 5 and 90 lie 95 and 10 away,
    // so the second wins.
    const Components zero {0, 0, 0, 0, 0};
    QTest::newRow("retained earnings closest") << 1000.0 << 1100.0 << zero << Components {5, 90, 0, 0, 0} << 2;
    QTest::newRow("capital closest") << 1000.0 << 1100.0 << zero << Components {95, 10, 0, 0, 0} << 1;
    QTest::newRow("tie goes to the earlier") << 1000.0 << 1100.0 << zero << Components {100, 100, 0, 0, 0} << 1;
    QTest::newRow("only falling components count in a fall")
        << 1100.0 << 1000.0 << Components {100, 0, 0, 0, 0} << Components {50, 50, 0, 0, -100} << 5;
    QTest::newRow("rising components ignored in a fall")
        << 1100.0 << 1000.0 << zero << Components {10, 10, 10, 10, 10} << 0;
    QTest::newRow("no change of the total") << 1000.0 << 1000.0 << zero << Components {100, 0, 0, 0, 0} << 0;
    // The first component does rise with the total, but 2e10 - 1e10 leaves a distance of exactly
    // 1e10, which is already too far.
    QTest::newRow("a distance of 1e10 never counts") << 0.0 << 2e10 << zero << Components {1e10, 0, 0, 0, 0} << 0;
}

void EquityFiguresTest::MainDriver()
{
    QFETCH(double, to);
    QFETCH(double, tc);
    QFETCH(Components, opening);
    QFETCH(Components, closing);
    QFETCH(int, driver);
    QCOMPARE(FinancialTexts().MainEquityDriver(to, tc, opening, closing), driver);
}

void EquityFiguresTest::LossTest_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<bool>("holds");
    QTest::newRow("within 8 percent") << -105.0 << true;
    QTest::newRow("beyond 8 percent") << -120.0 << false;
    QTest::newRow("no loss") << 0.0 << false;
    QTest::newRow("a profit") << 100.0 << false;
}

void EquityFiguresTest::LossTest()
{
    QFETCH(double, net);
    QFETCH(bool, holds);
    EquityFixture set;
    // Retained earnings fall from 300 to 200, a change of -100. A loss of 105 is 5 off and
    // explains it, a loss of 120 is 20 off and does not.
    set.Capital(100, 100).Undistributed(300, 200).NetProfit(net);
    const RetainedEarningsFigures figures = FinancialTexts().RetainedEarningsFiguresOf(set);
    QCOMPARE(figures.change, -100.0);
    QCOMPARE(figures.LossExplainsChange(), holds);
}

void EquityFiguresTest::GrowthSource_data()
{
    QTest::addColumn<double>("assetsOpening");
    QTest::addColumn<double>("assetsClosing");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("retainedClosing");
    QTest::addColumn<int>("source");
    // Unless a row says otherwise, retained earnings rise from 0 to 100. Long-term assets fall by
    // 200 here, more than the rise, which gives source 1; a fall of 20 gives 3, and 75, exactly 75
    // percent of the rise, is still 1.
    QTest::newRow("assets fell by more than the rise") << 500.0 << 300.0 << 0.0 << 100.0 << 1;
    QTest::newRow("profit beyond the asset excess") << 500.0 << 300.0 << 350.0 << 100.0 << 2;
    QTest::newRow("small disposal: premium") << 150.0 << 130.0 << 0.0 << 100.0 << 3;
    QTest::newRow("cover exactly 75 percent stays a disposal") << 175.0 << 100.0 << 0.0 << 100.0 << 1;
    QTest::newRow("profit alone") << 100.0 << 100.0 << 150.0 << 100.0 << 2;
    QTest::newRow("profit below the rise without disposal") << 100.0 << 100.0 << 40.0 << 100.0 << 2;
    QTest::newRow("profit exactly the rise") << 100.0 << 100.0 << 100.0 << 100.0 << 2;
    QTest::newRow("profit exactly the rise, assets fell short of it") << 140.0 << 100.0 << 100.0 << 100.0 << 2;
    QTest::newRow("nothing explains it") << 100.0 << 100.0 << 0.0 << 100.0 << 0;
    // Without a rise the source is 0, even with the asset fall and the profit that gave 2 in an
    // earlier row.
    QTest::newRow("no rise") << 500.0 << 300.0 << 350.0 << 0.0 << 0;
}

void EquityFiguresTest::GrowthSource()
{
    QFETCH(double, assetsOpening);
    QFETCH(double, assetsClosing);
    QFETCH(double, net);
    QFETCH(double, retainedClosing);
    QFETCH(int, source);
    EquityFixture set;
    // Two long-term lines counted together, a current one left out.
    set.NonCurrentAsset(QStringLiteral("固定资产"), assetsOpening - 50, assetsClosing - 50)
        .NonCurrentAsset(QStringLiteral("固定资产净额"), 50, 50)
        .CurrentAsset(QStringLiteral("存货"), 1000, 0);
    set.Capital(100, 100).Undistributed(0, retainedClosing).NetProfit(net);
    const RetainedEarningsFigures figures = FinancialTexts().RetainedEarningsFiguresOf(set);
    QCOMPARE(figures.longTermOpening, assetsOpening);
    QCOMPARE(figures.growthSource, source);
}

void EquityFiguresTest::NetProfitColumns()
{
    EquityFixture set;
    set.NetProfit(-80, 300);
    RetainedEarningsFigures figures = FinancialTexts().RetainedEarningsFiguresOf(set);
    QCOMPARE(figures.netProfit, -80.0);
    // The same amounts are read differently once the second column is cumulative: netProfit moves
    // from -80 to the year's 300, and netProfitCurrent keeps the -80.
    set.Cumulative(true);
    figures = FinancialTexts().RetainedEarningsFiguresOf(set);
    QCOMPARE(figures.netProfit, 300.0);
    QCOMPARE(figures.netProfitCurrent, -80.0);
    QVERIFY(!figures.yuan);
    set.InYuan();
    QVERIFY(FinancialTexts().RetainedEarningsFiguresOf(set).yuan);
}

QTEST_GUILESS_MAIN(EquityFiguresTest)
#include "equity_figures_test.moc"
