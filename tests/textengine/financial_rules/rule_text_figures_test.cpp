#include "tests/textengine/phrases/statement_fixture.h"
#include "textengine/financial_rules/rule_text_figures.h"

#include <QtTest>

#include <cmath>

class RuleTextFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void TotalLiabilities_data();
    void TotalLiabilities();
    void TotalLiabilitiesBelowTheClaimsHeading_data();
    void TotalLiabilitiesBelowTheClaimsHeading();
    void AliasesAndChains();
    void OwnersEquityFromCleanedItems_data();
    void OwnersEquityFromCleanedItems();
    void NonCurrentAssetsFallBackOnTheDifference();
    void MarginsAreZeroWithoutRevenue();
    void BenchmarksByIndustry();
    void UnitScale_data();
    void UnitScale();
};

void RuleTextFiguresTest::TotalLiabilities_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<double>("expected");
    const QString current = QStringLiteral("流动负债合计");
    QTest::newRow("current plus non-current")
        << StatementFixture().Liability(current, 0, 100).Liability(QStringLiteral("非流动负债合计"), 0, 50) << 150.0;
    QTest::newRow("current plus long-term")
        << StatementFixture().Liability(current, 0, 100).Liability(QStringLiteral("长期负债合计"), 0, 50) << 150.0;
    QTest::newRow("current only") << StatementFixture().Liability(current, 0, 100) << 100.0;
    QTest::newRow("total used unchanged") << StatementFixture()
                                                 .Liability(current, 0, 100)
                                                 .Liability(QStringLiteral("非流动负债合计"), 0, 50)
                                                 .Liability(QStringLiteral("负债总计"), 0, 170)
                                          << 170.0;
    QTest::newRow("nothing") << StatementFixture() << 0.0;
}

void RuleTextFiguresTest::TotalLiabilities()
{
    QFETCH(StatementFixture, statements);
    QFETCH(double, expected);
    QCOMPARE(DeriveRuleTextFigures(statements, 0).totalLiabilitiesClosing, expected);
}

void RuleTextFiguresTest::TotalLiabilitiesBelowTheClaimsHeading_data()
{
    QTest::addColumn<QString>("total");
    QTest::newRow("负债合计") << QStringLiteral("负债合计");
    QTest::newRow("负债总计") << QStringLiteral("负债总计");
}

// The import's flat set of a print heading its claims side 负债和所有者权益
// above its lines, 流动负债合计 printed 1,000 over its lines: the ratio is
// the printed total's, never its parts' sum.
void RuleTextFiguresTest::TotalLiabilitiesBelowTheClaimsHeading()
{
    QFETCH(QString, total);
    FinancialStatementSet set;
    set.unit = QStringLiteral("元");
    const QList<QPair<QString, double>> lines = {
        {QStringLiteral("资产总计"), 10360160.40},
        {QStringLiteral("负债和所有者权益(或股东权益)"), 0.0},
        {QStringLiteral("流动负债"), 0.0},
        {QStringLiteral("短期借款"), 3663600.0},
        {QStringLiteral("流动负债合计"), 3664600.0},
        {QStringLiteral("长期借款"), 1000000.0},
        {QStringLiteral("非流动负债合计"), 1000000.0},
        {total, 4663600.0},
        {QStringLiteral("负债和所有者权益(或股东权益)总计"), 10360160.40},
    };
    for (const auto &line : lines) {
        StatementItem item;
        item.name = line.first;
        item.closing = line.second;
        item.closingGiven = line.second != 0.0;
        set.items.append(item);
    }
    QCOMPARE(DeriveRuleTextFigures(set, 0).totalLiabilitiesClosing, 4663600.0);
}

void RuleTextFiguresTest::AliasesAndChains()
{
    const RuleTextFigures alias = DeriveRuleTextFigures(
        StatementFixture().Asset(QStringLiteral("预付账款"), 0, 0).Asset(QStringLiteral("预付款项"), 0, 30), 0);
    QCOMPARE(alias.prepaymentsClosing, 30.0);
    const RuleTextFigures negative = DeriveRuleTextFigures(
        StatementFixture().Asset(QStringLiteral("预付账款"), 0, -5).Asset(QStringLiteral("预付款项"), 0, 30), 0);
    QCOMPARE(negative.prepaymentsClosing, -5.0);

    // Each period walks the chain on its own.
    const RuleTextFigures fixed = DeriveRuleTextFigures(StatementFixture()
                                                            .Asset(QStringLiteral("固定资产"), 40, 0)
                                                            .Asset(QStringLiteral("固定资产账面价值"), 0, 0)
                                                            .Asset(QStringLiteral("固定资产合计"), 70, 80),
                                                        0);
    QCOMPARE(fixed.fixedAssetsClosing, 80.0);
    QCOMPARE(fixed.fixedAssetsOpening, 40.0);

    const RuleTextFigures trading = DeriveRuleTextFigures(
        StatementFixture().Asset(QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"), 7, 9), 0);
    QCOMPARE(trading.tradingAssetsOpening, 7.0);
    QCOMPARE(trading.tradingAssetsClosing, 9.0);

    const RuleTextFigures other = DeriveRuleTextFigures(
        StatementFixture().Liability(QStringLiteral("预收款项"), 0, 11).Liability(QStringLiteral("应交税金"), 0, -3),
        0);
    QCOMPARE(other.advancesClosing, 11.0);
    QCOMPARE(other.taxesPayableClosing, -3.0);
}

void RuleTextFiguresTest::OwnersEquityFromCleanedItems_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<double>("expected");
    QTest::newRow("shorter name gives way to the later longer one")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本"), 100, 100)
               .Equity(QStringLiteral("实收资本(或股本)"), 100, 100)
               .Equity(QStringLiteral("资本公积"), 20, 20)
               .Equity(QStringLiteral("盈余公积"), 0, 0)
               .Equity(QStringLiteral("未分配利润"), -30, -30)
        << 90.0;
    QTest::newRow("later shorter name replaces nothing") << StatementFixture()
                                                                .Equity(QStringLiteral("实收资本(或股本)"), 100, 100)
                                                                .Equity(QStringLiteral("实收资本"), 100, 100)
                                                                .Equity(QStringLiteral("资本公积"), 20, 20)
                                                                .Equity(QStringLiteral("未分配利润"), -30, -30)
                                                         << 190.0;
    QTest::newRow("empty section") << StatementFixture() << 0.0;
    QTest::newRow("total line") << StatementFixture()
                                       .Equity(QStringLiteral("实收资本"), 100, 100)
                                       .Equity(QStringLiteral("所有者权益(或股东权益)合计"), 60, 60)
                                << 60.0;
}

void RuleTextFiguresTest::OwnersEquityFromCleanedItems()
{
    QFETCH(StatementFixture, statements);
    QFETCH(double, expected);
    const RuleTextFigures f = DeriveRuleTextFigures(statements, 0);
    QCOMPARE(f.ownersEquityClosing, expected);
    QCOMPARE(f.ownersEquityOpening, expected);
}

void RuleTextFiguresTest::NonCurrentAssetsFallBackOnTheDifference()
{
    const RuleTextFigures f = DeriveRuleTextFigures(StatementFixture()
                                                        .Asset(QStringLiteral("流动资产合计"), 0, 200)
                                                        .Asset(QStringLiteral("非流动资产合计"), 0, 0)
                                                        .Asset(QStringLiteral("资产合计"), 0, 500),
                                                    0);
    QCOMPARE(f.nonCurrentAssetsClosing, 300.0);
}

void RuleTextFiguresTest::MarginsAreZeroWithoutRevenue()
{
    const RuleTextFigures none = DeriveRuleTextFigures(StatementFixture()
                                                           .Income(IncomeLine::Revenue, 0, 200)
                                                           .Income(IncomeLine::CostOfRevenue, 50, 150)
                                                           .Income(IncomeLine::NetProfit, -10, 20),
                                                       0);
    QCOMPARE(none.grossMarginCurrent, 0.0);
    QCOMPARE(none.netMarginCurrent, 0.0);
    QCOMPARE(none.grossMarginComparison, 0.25);
    QCOMPARE(none.netMarginComparison, 0.1);
}

void RuleTextFiguresTest::BenchmarksByIndustry()
{
    const RuleTextFigures retail = DeriveRuleTextFigures(StatementFixture(), 0);
    QCOMPARE(BandMidpoint(retail.receivableTurnoverLow, retail.receivableTurnoverHigh), 13.0);
    QCOMPARE(BandMidpoint(retail.inventoryTurnoverLow, retail.inventoryTurnoverHigh), 22.5);
    const RuleTextFigures software = DeriveRuleTextFigures(StatementFixture(), 4);
    QCOMPARE(software.inventoryTurnoverHigh, 50.0);
    QCOMPARE(software.operatingMarginBenchmark, 0.35);
    const RuleTextFigures none = DeriveRuleTextFigures(StatementFixture(), 10);
    for (double value : {none.receivableTurnoverLow, none.receivableTurnoverHigh, none.inventoryTurnoverLow,
                         none.inventoryTurnoverHigh, none.grossMarginBenchmark, none.operatingMarginBenchmark,
                         none.assetTurnoverLow, none.assetTurnoverHigh, none.debtRatioLow, none.debtRatioHigh})
        QCOMPARE(value, 0.0);
}

void RuleTextFiguresTest::UnitScale_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("scale");
    QTest::newRow("元") << QStringLiteral("元") << 10000.0;
    QTest::newRow("万元") << QStringLiteral("万元") << 1.0;
    QTest::newRow("empty") << QString() << 1.0;
    QTest::newRow("元 with a space") << QStringLiteral("元 ") << 1.0;
}

void RuleTextFiguresTest::UnitScale()
{
    QFETCH(QString, unit);
    QFETCH(double, scale);
    StatementFixture statements;
    statements.Unit(unit);
    const RuleTextFigures f = DeriveRuleTextFigures(statements, 0);
    QCOMPARE(f.unitScale, scale);
    QCOMPARE(f.yuanUnit, scale == 10000.0);
}

QTEST_GUILESS_MAIN(RuleTextFiguresTest)
#include "rule_text_figures_test.moc"
