#include "reports/commentary/indicator_commentary.h"

#include <QtTest>

namespace {

StatementItem Item(const QString &name, double opening, double closing, const QList<StatementItem> &children = {})
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    item.children = children;
    return item;
}

FinancialStatementSet Set(const QList<StatementItem> &items, const QString &unit = QStringLiteral("元"))
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("  测试有限公司 ");
    set.unit = unit;
    set.items = items;
    return set;
}

FinancialVavorariResult Build(const FinancialStatementSet &set)
{
    return BuildIndicatorCommentary(set, FinancialRuleResults(), TaxRiskScore(), QStringLiteral("分析参数：x"));
}

const StatementTrendRow &Row(const QList<StatementTrendRow> &rows, const QString &name)
{
    for (const StatementTrendRow &row : rows)
        if (row.name == name)
            return row;
    static const StatementTrendRow none;
    return none;
}

}   // namespace

class IndicatorCommentaryTest : public QObject
{
    Q_OBJECT
private slots:
    void ChangePhrase_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("closing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasBase");
        QTest::newRow("zero to zero") << 0.0 << 0.0 << QStringLiteral("无变化") << false;
        QTest::newRow("zero to negative") << 0.0 << -5.0 << QStringLiteral("由零转负") << false;
        QTest::newRow("zero to positive") << 0.0 << 5.0 << QStringLiteral("由零增长") << false;
        QTest::newRow("four percent") << 100.0 << 104.0 << QStringLiteral("基本稳定") << true;
        QTest::newRow("five percent") << 100.0 << 105.0 << QStringLiteral("温和上升") << true;
        QTest::newRow("thirty down") << 100.0 << 70.0 << QStringLiteral("显著下降") << true;
        QTest::newRow("half up") << 100.0 << 150.0 << QStringLiteral("大幅上升") << true;
        QTest::newRow("negative base") << -100.0 << -50.0 << QStringLiteral("大幅上升") << true;
    }
    void ChangePhrase()
    {
        QFETCH(double, opening);
        QFETCH(double, closing);
        QFETCH(QString, text);
        QFETCH(bool, hasBase);
        const StatementTrendRow row = MakeTrendRow(QStringLiteral("x"), opening, closing, 10000);
        QCOMPARE(row.changeText, text);
        QCOMPARE(row.hasBase, hasBase);
        QCOMPARE(row.opening, opening / 10000);
        if (!hasBase)
            QCOMPARE(row.changeRate, 0.0);
    }

    void AliasesAndQualifiers()
    {
        // The import writes half-width qualifiers; the aliases name the bare item.
        const FinancialStatementSet set = Set({
            Item(QStringLiteral("资产"), 0, 0,
                 {Item(QStringLiteral(" 存货 "), 1, 2), Item(QStringLiteral("存 货"), 9, 9),
                  Item(QStringLiteral("固定资产净额"), 5, 6), Item(QStringLiteral("预付款项"), 7, 8)}),
            Item(QStringLiteral("实收资本(或股本)"), 100, 100),
            Item(QStringLiteral("所有者权益(或股东权益)合计"), 300, 400),
        });
        const FinancialVavorariResult result = Build(set);
        QCOMPARE(Row(result.assetItems, QStringLiteral("存货")).closing * 10000, 2.0);
        QCOMPARE(Row(result.assetItems, QStringLiteral("固定资产")).closing * 10000, 6.0);
        // 预付款项 is the general format's name of the 预付账款 line.
        QCOMPARE(Row(result.assetItems, QStringLiteral("预付账款")).closing * 10000, 8.0);
        QCOMPARE(Row(result.equityItems, QStringLiteral("实收资本")).closing * 10000, 100.0);
        QCOMPARE(Row(result.equityItems, QStringLiteral("所有者权益合计")).closing * 10000, 400.0);
    }

    // Statement formats name some lines differently; each name here is the
    // same line as the row it fills, so the row is not left at zero.
    void OtherFormatsNameTheSameLine_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");
        QTest::newRow("预付款项: the general format's name of 预付账款")
            << QStringLiteral("预付款项") << QStringLiteral("预付账款");
        QTest::newRow("固定资产账面价值: the small-enterprise format's net 固定资产 line (原价 less 累计折旧)")
            << QStringLiteral("固定资产账面价值") << QStringLiteral("固定资产");
        QTest::newRow("固定资产净额: the older format's net 固定资产 line")
            << QStringLiteral("固定资产净额") << QStringLiteral("固定资产");
    }
    void OtherFormatsNameTheSameLine()
    {
        QFETCH(QString, item);
        QFETCH(QString, row);
        const FinancialVavorariResult result =
            Build(Set({Item(QStringLiteral("资产"), 0, 0, {Item(item, 30000, 50000)})}));
        QCOMPARE(Row(result.assetItems, row).opening, 3.0);
        QCOMPARE(Row(result.assetItems, row).closing, 5.0);
        QCOMPARE(Row(result.assetItems, row).changeText, QStringLiteral("大幅上升"));
    }

    // A total printed under another name the forms give it fills its row
    // and its ratio.
    void TotalUnderAnotherFormName()
    {
        const FinancialVavorariResult result =
            Build(Set({Item(QStringLiteral("资产总计"), 0, 100), Item(QStringLiteral("负债总额"), 50, 45)}));
        QCOMPARE(result.ratios[0].name, QStringLiteral("资产负债率"));
        QVERIFY(result.ratios[0].available);
        QCOMPARE(result.ratios[0].value, 0.45);
        QCOMPARE(Row(result.liabilityItems, QStringLiteral("负债合计")).closing * 10000, 45.0);
    }

    void ExactNameBeatsDeeperAndLooserOnes()
    {
        const FinancialStatementSet set = Set({
            Item(QStringLiteral("固定资产净额"), 1, 1),
            Item(QStringLiteral("非流动资产"), 0, 0, {Item(QStringLiteral("固定资产"), 2, 2)}),
        });
        QCOMPARE(FindStatementItemByAliases(set, {QStringLiteral("固定资产"), QStringLiteral("固定资产净额")}).closing,
                 2.0);
        QVERIFY(!FindStatementItem(set.items, QStringLiteral("股本")).found);
    }

    void Trends_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("assetsOpening");
        QTest::addColumn<double>("assetsClosing");
        QTest::addColumn<double>("debtOpening");
        QTest::addColumn<double>("debtClosing");
        QTest::addColumn<double>("equityOpening");
        QTest::addColumn<double>("equityClosing");
        QTest::addColumn<QString>("assetTrend");
        QTest::addColumn<QString>("debtTrend");
        QTest::addColumn<QString>("equityTrend");
        QTest::newRow("small yuan") << QStringLiteral("元") << 7000.0 << 8000.0 << 0.0 << 0.0 << -20.0 << -10.0
                                    << QStringLiteral("资产规模较小") << QStringLiteral("无债务负担")
                                    << QStringLiteral("总体表现为上行趋势");
        // The small-scale threshold is 10,000 元 whatever the statement's unit:
        // compared in the statement's own unit, eighty million yuan in a 万元
        // statement would read as a small company.
        QTest::newRow("8000 万元 is eighty million yuan, not small: threshold in 元")
            << QStringLiteral("万元") << 7000.0 << 8000.0 << 5.0 << 0.0 << 10.0 << 10.0
            << QStringLiteral("资产总额温和上升") << QStringLiteral("负债已清零") << QStringLiteral("总体保持稳定");
        QTest::newRow("0.8 万元 is 8,000 元, small as in a 元 statement: threshold in 元")
            << QStringLiteral("万元") << 0.7 << 0.8 << 0.5 << 0.6 << 10.0 << 10.0
            << QStringLiteral("资产规模较小") << QStringLiteral("整体债务规模较小") << QStringLiteral("总体保持稳定");
        QTest::newRow("large") << QStringLiteral("元") << 1e6 << 2e6 << 1e6 << 1.4e6 << 0.0 << 5.0
                               << QStringLiteral("资产总额大幅上升") << QStringLiteral("整体债务水平显著上升")
                               << QStringLiteral("所有者权益由零增长");
    }
    void Trends()
    {
        QFETCH(QString, unit);
        QFETCH(double, assetsOpening);
        QFETCH(double, assetsClosing);
        QFETCH(double, debtOpening);
        QFETCH(double, debtClosing);
        QFETCH(double, equityOpening);
        QFETCH(double, equityClosing);
        const FinancialVavorariResult result =
            Build(Set({Item(QStringLiteral("资产总计"), assetsOpening, assetsClosing),
                       Item(QStringLiteral("负债合计"), debtOpening, debtClosing),
                       Item(QStringLiteral("所有者权益（或股东权益）合计"), equityOpening, equityClosing)},
                      unit));
        QTEST(result.assetTrend, "assetTrend");
        QTEST(result.debtTrend, "debtTrend");
        QTEST(result.equityTrend, "equityTrend");
    }

    void Ratios()
    {
        FinancialStatementSet set =
            Set({Item(QStringLiteral("资产合计"), 0, 100), Item(QStringLiteral("负债合计"), 0, 70)});
        set.figures.Line(IncomeLine::Revenue).current = 200;
        set.figures.Line(IncomeLine::NetProfit).current = 0;
        const FinancialVavorariResult result = Build(set);
        QCOMPARE(result.ratios.size(), 7);
        QCOMPARE(result.ratios[0].name, QStringLiteral("资产负债率"));
        QCOMPARE(result.ratios[0].verdict, QStringLiteral("负债水平处于常规区间"));
        QCOMPARE(result.ratios[1].available, false);
        QCOMPARE(result.ratios[1].verdict, QStringLiteral("缺少有效分母，未评价"));
        QCOMPARE(result.ratios[1].value, 0.0);
        QCOMPARE(result.ratios[5].name, QStringLiteral("净利率"));
        QCOMPARE(result.ratios[5].verdict, QStringLiteral("本期实现净盈利"));
        QCOMPARE(EvaluateRatioIndicator(QStringLiteral("资产负债率"), QString(), 0.7000001, 1, QStringLiteral("低"),
                                        QStringLiteral("中"), QStringLiteral("高"), 0.2, 0.7)
                     .verdict,
                 QStringLiteral("高"));
    }

    void Headers_data()
    {
        QTest::addColumn<bool>("fullYear");
        QTest::addColumn<QDate>("reportDate");
        QTest::addColumn<QDate>("periodStart");
        QTest::addColumn<QDate>("periodEnd");
        QTest::addColumn<QString>("label");
        QTest::newRow("quarter") << false << QDate(2024, 9, 30) << QDate() << QDate() << QStringLiteral("2024年三季度");
        QTest::newRow("month") << false << QDate() << QDate(2024, 3, 1) << QDate() << QStringLiteral("2024年3月份");
        QTest::newRow("one month's range") << false << QDate() << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                                           << QStringLiteral("2024年3月份");
        QTest::newRow("annual") << true << QDate(2024, 12, 31) << QDate() << QDate() << QStringLiteral("2024年");
        QTest::newRow("annual range") << true << QDate() << QDate(2024, 1, 1) << QDate(2024, 12, 31)
                                      << QStringLiteral("2024年");
        QTest::newRow("none") << false << QDate() << QDate() << QDate() << QStringLiteral("未提供");
        // A balance sheet of one day is annual by default; a June one is no year.
        QTest::newRow("one day in June") << true << QDate(2024, 6, 30) << QDate() << QDate()
                                         << QStringLiteral("2024年二季度");
        // The span the figures cover: a half year is no second quarter, and
        // November's statements are November's, not the unfinished quarter's.
        QTest::newRow("half a year") << false << QDate() << QDate(2024, 1, 1) << QDate(2024, 6, 30)
                                     << QStringLiteral("2024年半年度");
        QTest::newRow("a month inside an unfinished quarter") << false << QDate(2024, 11, 30) << QDate() << QDate()
                                                              << QStringLiteral("2024年11月份");
    }
    void Headers()
    {
        QFETCH(bool, fullYear);
        QFETCH(QDate, reportDate);
        QFETCH(QDate, periodStart);
        QFETCH(QDate, periodEnd);
        FinancialStatementSet set = Set({});
        set.fullYear = fullYear;
        set.reportDate = reportDate;
        set.periodStart = periodStart;
        set.periodEnd = periodEnd;
        const FinancialVavorariResult result = Build(set);
        QTEST(result.periodLabel, "label");
        QCOMPARE(result.companyName, QStringLiteral("测试有限公司"));
        QCOMPARE(result.openingLabel, QStringLiteral("期初"));
        QCOMPARE(result.currentLabel, QStringLiteral("本期"));
        QCOMPARE(result.amountUnit, QStringLiteral("万元"));
    }

    // 本月金额 beside 本年累计金额: the analysis reports the year to date.
    void YearToDateBesideTheMonth()
    {
        FinancialStatementSet set = Set({});
        set.reportDate = QDate(2023, 12, 31);
        StatementFigures &figures = set.figures;
        figures.fullYear = false;
        figures.comparisonCumulative = true;
        figures.reportDate = QDate(2023, 12, 1);
        figures.currentLabel = QStringLiteral("本月金额");
        figures.comparisonLabel = QStringLiteral("本年累计金额");
        figures.Line(IncomeLine::Revenue) = {96000, 980000};
        figures.Line(IncomeLine::CostOfRevenue) = {68500, 702000};
        figures.Line(IncomeLine::OperatingProfit) = {9920, 84000};
        figures.Line(IncomeLine::NetProfit) = {9424, 81130};
        figures.Line(IncomeLine::SellingExpenses) = {6100, 64000};
        const FinancialVavorariResult result = Build(set);
        QCOMPARE(result.periodLabel, QStringLiteral("2023年"));
        const StatementTrendRow &revenue = Row(result.incomeItems, QStringLiteral("营业收入"));
        QCOMPARE(revenue.closing, 98.0);
        QCOMPARE(revenue.opening, 9.6);
        QCOMPARE(revenue.hasBase, false);
        QCOMPARE(revenue.changeText, QStringLiteral("无比较期数据"));
        QCOMPARE(Row(result.expenseItems, QStringLiteral("销售费用")).closing, 6.4);
        QCOMPARE(result.currentLabel, QStringLiteral("本年累计金额"));
        QCOMPARE(result.comparisonLabel, QStringLiteral("本月金额"));
        QCOMPARE(result.ratios[3].name, QStringLiteral("毛利率"));
        QCOMPARE(result.ratios[3].value, (980000.0 - 702000.0) / 980000.0);
        QCOMPARE(result.ratios[5].value, 81130.0 / 980000.0);
        QCOMPARE(result.ratios[6].value, 64000.0 / 980000.0);
        // Without the year to date the month is reported, compared with the column beside it.
        figures.comparisonCumulative = false;
        const FinancialVavorariResult month = Build(set);
        QCOMPARE(Row(month.incomeItems, QStringLiteral("营业收入")).closing, 9.6);
        QCOMPARE(Row(month.incomeItems, QStringLiteral("营业收入")).opening, 98.0);
        QCOMPARE(month.currentLabel, QStringLiteral("本月金额"));
        QCOMPARE(month.ratios[5].value, 9424.0 / 96000.0);
    }

    void Numbers()
    {
        QCOMPARE(FormatReportNumber(-1234.5), QStringLiteral("-1,234.50"));
        QCOMPARE(FormatReportNumber(1234567.891), QStringLiteral("1,234,567.89"));
        QCOMPARE(FormatReportNumber(0), QStringLiteral("0.00"));
    }
};

QTEST_GUILESS_MAIN(IndicatorCommentaryTest)
#include "indicator_commentary_test.moc"
