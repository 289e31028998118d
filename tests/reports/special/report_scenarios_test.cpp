#include "smarttax/calculators/scenario_table.h"

#include <QtTest>

using namespace smarttax;

// The two report scenarios through the smart-tax dispatcher: validation of
// the form first, then the report step.
class ReportScenariosTest : public QObject
{
    Q_OBJECT
private slots:
    void ClosureProducesReport();
    void ClosureRefusesZeroLiabilities();
    void EquityProducesReport();
    void EquityRefusesBadShares();
};

namespace {

SmartTaxRequest ClosureRequest(double liabilities)
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("company-closure");
    request.values = {{QStringLiteral("taxpayer"), 1},        {QStringLiteral("enterprise"), 2},
                      {QStringLiteral("region"), 1},          {QStringLiteral("cash"), 50000},
                      {QStringLiteral("inventory"), 20000},   {QStringLiteral("capital"), 100000},
                      {QStringLiteral("totalAssets"), 70000}, {QStringLiteral("totalLiabilities"), liabilities}};
    // The form asks for every balance.
    for (const char *key :
         {"receivables", "fixedAssets", "intangibles", "otherReceivables", "shortLoans", "longLoans", "payables",
          "payroll", "taxPayable", "otherPayables", "capitalReserve", "surplusReserve", "retainedProfit"})
        request.values.insert(QLatin1String(key), 0);
    return request;
}

SmartTaxRequest EquityRequest(double first, double second)
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("equity-structure");
    request.values = {{QStringLiteral("targetType"), 0}};
    ShareholderEntry a;
    a.share = first;
    a.slot = -1;
    ShareholderEntry b;
    b.kind = 1;
    b.share = second;
    b.slot = -1;
    request.shareholders = {a, b};
    return request;
}

}   // namespace

void ReportScenariosTest::ClosureProducesReport()
{
    const SmartTaxResult r = RunScenarioCalculation(ClosureRequest(30000));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.summary, QString::fromUtf8("企业注销清账分析报告已生成，按本次余额展示科目清理方案。"));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("存货处置")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<tr><td>所在地区</td><td>县城、镇</td></tr>")));
}

void ReportScenariosTest::ClosureRefusesZeroLiabilities()
{
    const SmartTaxResult r = RunScenarioCalculation(ClosureRequest(0));
    QVERIFY(!r.ok);
    QCOMPARE(r.failingKey, QStringLiteral("totalLiabilities"));
    QVERIFY(r.reportHtml.isEmpty());
}

void ReportScenariosTest::EquityProducesReport()
{
    const SmartTaxResult r = RunScenarioCalculation(EquityRequest(70, 30));
    QVERIFY2(r.ok, qPrintable(r.message));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("二、独裁型股权结构核心风险")));
    QVERIFY(r.reportHtml.contains(QString::fromUtf8("<td>有限公司，30.00%</td>")));
    QCOMPARE(r.rows.size(), 2);
}

void ReportScenariosTest::EquityRefusesBadShares()
{
    const SmartTaxResult r = RunScenarioCalculation(EquityRequest(70, 20));
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QString::fromUtf8("持股比例合计为 90.00%，请调整为 100%。"));
    QCOMPARE(r.failingKey, QStringLiteral("shareholders"));
}

QTEST_GUILESS_MAIN(ReportScenariosTest)
#include "report_scenarios_test.moc"
