#include "smarttax/calculators/scenario_table.h"
#include "smarttax/engine/cumulative_withholding.h"

#include <QtTest>

using namespace smarttax;

Q_DECLARE_METATYPE(smarttax::WithholdingInput)

class CumulativeWithholdingTest : public QObject
{
    Q_OBJECT

private slots:
    void FirstMonth();
    void StepRoundsHalfCentUp_data();
    void StepRoundsHalfCentUp();
    void NetTargetSolvesGross();
    void TwelveMonthsWithoutDrift();
    void FullYearDeduction();
    void NoRefundWithinYear();
    void Failures_data();
    void Failures();
    void PayrollScenario();
    void PayrollScenarioRefusesTwoPeople();
};

namespace {

WithholdingInput January(qint64 gross, qint64 social)
{
    WithholdingInput input;
    input.year = 2026;
    input.entryMonth = 1;
    WithholdingMonthRow row;
    row.month = 1;
    row.amount = gross;
    row.social = social;
    input.rows << row;
    return input;
}

WithholdingMonthRow Month(int month, qint64 amount)
{
    WithholdingMonthRow row;
    row.month = month;
    row.amount = amount;
    return row;
}

} // namespace

void CumulativeWithholdingTest::FirstMonth()
{
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(January(1000000, 100000));
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.months.size(), 1);
    QCOMPARE(outcome.months[0].cumulativeTaxable, 400000);
    QCOMPARE(outcome.months[0].monthTax, 12000);
    QCOMPARE(outcome.months[0].net, 888000);
    QCOMPARE(outcome.months[0].cumulativeBasicDeduction, 500000);
    QCOMPARE(outcome.withheld, 12000);
}

void CumulativeWithholdingTest::StepRoundsHalfCentUp_data()
{
    QTest::addColumn<qint64>("taxable");
    QTest::addColumn<qint64>("tax");
    QTest::newRow("one cent") << qint64(1) << qint64(0);
    QTest::newRow("0.48 cent") << qint64(16) << qint64(0);
    QTest::newRow("0.51 cent") << qint64(17) << qint64(1);
    QTest::newRow("1.5 cents up") << qint64(50) << qint64(2);
    QTest::newRow("36000 yuan") << qint64(3600000) << qint64(108000);
    QTest::newRow("a cent into 10 %") << qint64(3600001) << qint64(108000);
    QTest::newRow("half cent at 10 %") << qint64(3600005) << qint64(108001);
    QTest::newRow("960000 yuan") << qint64(96000000) << qint64(25008000);
    QTest::newRow("a cent into 45 %") << qint64(96000001) << qint64(25008000);
    QTest::newRow("half cent at 45 %") << qint64(96000010) << qint64(25008005);
}

// Cumulative tax = (taxable x rate + 50) div 100 - quick deduction, in cents.
void CumulativeWithholdingTest::StepRoundsHalfCentUp()
{
    QFETCH(qint64, taxable);
    QFETCH(qint64, tax);
    WithholdingMonthRow row = Month(1, taxable);
    const WithholdingMonthResult result = MonthlyWithholdingStep(WithholdingTotals(), row, taxable, 0);
    QCOMPARE(result.cumulativeTaxable, taxable);
    QCOMPARE(result.monthTax, tax);
    QCOMPARE(result.net, taxable - tax);
}

void CumulativeWithholdingTest::NetTargetSolvesGross()
{
    WithholdingInput input = January(888000, 100000);
    input.rows[0].netTarget = true;
    WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.months[0].gross, 1000000);
    QCOMPARE(outcome.months[0].net, 888000);
    // One cent less gross cannot reach the target.
    input.rows[0].netTarget = false;
    input.rows[0].amount = 999999;
    outcome = ComputeCumulativeWithholding(input);
    QCOMPARE(outcome.months[0].net, 887999);
}

void CumulativeWithholdingTest::TwelveMonthsWithoutDrift()
{
    // 12345.67 gross, 1234.56 social, 2000 special: 4111.11 taxable a month.
    WithholdingInput input;
    input.year = 2026;
    input.entryMonth = 1;
    for (int m = 1; m <= 12; ++m) {
        WithholdingMonthRow row = Month(m, 1234567);
        row.social = 123456;
        row.special = 200000;
        input.rows << row;
    }
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    QVERIFY(outcome.ok);
    const qint64 monthTax[] = {12333, 12334, 12333, 12333, 12334, 12333, 12333, 12334, 19333, 41111, 41111, 41111};
    const qint64 cumulative[] = {12333, 24667, 37000, 49333, 61667, 74000, 86333, 98667, 118000, 159111, 200222, 241333};
    qint64 sum = 0;
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(outcome.months[i].monthTax, monthTax[i]);
        QCOMPARE(outcome.months[i].cumulativeWithheld, cumulative[i]);
        QCOMPARE(outcome.months[i].cumulativeTaxable, 411111LL * (i + 1));
        QCOMPARE(outcome.months[i].net, 1234567 - 123456 - monthTax[i]);
        sum += outcome.months[i].monthTax;
    }
    QCOMPARE(sum, 241333);
    QCOMPARE(outcome.withheld, 241333);
    QCOMPARE(outcome.income, 1234567LL * 12);
}

void CumulativeWithholdingTest::FullYearDeduction()
{
    WithholdingInput input;
    input.year = 2021;
    input.entryMonth = 1;
    input.deductionMode = 2;
    for (int m = 1; m <= 12; ++m)
        input.rows << Month(m, 500000);
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    QVERIFY(outcome.ok);
    for (const WithholdingMonthResult &month : outcome.months) {
        QCOMPARE(month.cumulativeBasicDeduction, 6000000);
        QCOMPARE(month.monthTax, 0);
    }
}

void CumulativeWithholdingTest::NoRefundWithinYear()
{
    WithholdingInput input;
    input.year = 2026;
    input.entryMonth = 1;
    input.rows << Month(1, 2000000) << Month(2, 0);
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.months[0].monthTax, 45000);   // (20000 - 5000) x 3 %
    QCOMPARE(outcome.months[1].monthTax, 0);       // cumulative tax 30000 < 45000 withheld
    QCOMPARE(outcome.months[1].cumulativeWithheld, 45000);
}

void CumulativeWithholdingTest::Failures_data()
{
    QTest::addColumn<WithholdingInput>("input");
    QTest::addColumn<QString>("message");

    WithholdingInput base = January(1000000, 0);
    WithholdingInput input = base;
    input.year = 2027;
    QTest::newRow("year 2027") << input << QStringLiteral("请填写 2019—2026 年、有效任职月份和 1—12 行月度数据。");
    input = base;
    input.rows.clear();
    QTest::newRow("no rows") << input << QStringLiteral("请填写 2019—2026 年、有效任职月份和 1—12 行月度数据。");
    input = base;
    input.entryMonth = 4;
    input.rows[0].month = 4;
    input.priorGross = 1;
    QTest::newRow("prior amount in entry month") << input << QStringLiteral("本单位任职首月不能填写本单位前期累计金额。");
    input = base;
    input.priorGross = -1;
    QTest::newRow("negative prior") << input << QStringLiteral("前期累计金额不能为负数或超出上限。");
    input = base;
    input.entryMonth = 3;
    input.rows[0].month = 5;
    input.priorGross = 100;
    input.priorExempt = 101;
    QTest::newRow("prior exempt above gross") << input << QStringLiteral("前期累计免税收入不能超过累计收入。");
    input = base;
    input.entryMonth = 3;
    QTest::newRow("first month before entry") << input << QStringLiteral("起算月份不能早于本单位任职月份。");
    input = base;
    input.year = 2020;
    input.deductionMode = 1;
    input.entryMonth = 6;
    input.rows[0].month = 6;
    QTest::newRow("first salary from June 2020") << input << QStringLiteral("当年首次取得工资优惠自 2020 年 7 月起适用。");
    input = base;
    input.year = 2020;
    input.deductionMode = 2;
    QTest::newRow("full year in 2020") << input
        << QStringLiteral("全年 6 万元减除费用模式须自 2021 年起、当年 1 月仍在原单位任职，并核对其他资格。");
    input = base;
    input.rows = {Month(3, 100), Month(4, 100), Month(6, 100)};
    input.entryMonth = 3;
    QTest::newRow("missing month") << input
        << QStringLiteral("月份须在同一年内连续升序，不能重复或缺月；无发放月份请明确填零。");
    input = base;
    input.rows[0].amount = kWithholdingAmountLimit + 1;
    QTest::newRow("amount above limit") << input << QStringLiteral("第 1 行金额不能为负数或超出上限。");
    input = base;
    input.rows[0].exempt = 1000001;
    QTest::newRow("exempt above gross") << input << QStringLiteral("第 1 行免税收入不能超过税前收入。");
    input = base;
    input.rows[0].netTarget = true;
    input.rows[0].exempt = 500000;
    input.rows[0].amount = 100000;
    QTest::newRow("target below exempt net") << input
        << QStringLiteral("第 1 行无法在分精度下满足到手目标与免税收入约束。");
}

void CumulativeWithholdingTest::Failures()
{
    QFETCH(WithholdingInput, input);
    QFETCH(QString, message);
    const WithholdingOutcome outcome = ComputeCumulativeWithholding(input);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.message, message);
}

namespace {
SmartTaxRequest PayrollRequest()
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("monthly-payroll");
    request.values = {{QStringLiteral("year"), 2026},       {QStringLiteral("entryMonth"), 1},
                      {QStringLiteral("deductionMode"), 0}, {QStringLiteral("priorGross"), 0},
                      {QStringLiteral("priorExempt"), 0},   {QStringLiteral("priorSocial"), 0},
                      {QStringLiteral("priorSpecial"), 0},  {QStringLiteral("priorOther"), 0},
                      {QStringLiteral("priorRelief"), 0},   {QStringLiteral("priorPaid"), 0}};
    for (int m = 1; m <= 2; ++m) {
        request.records << QMap<QString, double>{{QStringLiteral("month"), m}, {QStringLiteral("direction"), 0},
                                                 {QStringLiteral("amount"), 10000}, {QStringLiteral("exempt"), 0},
                                                 {QStringLiteral("social"), 1000}, {QStringLiteral("special"), 0},
                                                 {QStringLiteral("other"), 0}, {QStringLiteral("relief"), 0}};
    }
    return request;
}
} // namespace

void CumulativeWithholdingTest::PayrollScenario()
{
    SmartTaxRequest request = PayrollRequest();
    request.records[1][QStringLiteral("direction")] = 1;
    request.records[1][QStringLiteral("amount")] = 8880;
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.rows.size(), 1);
    QCOMPARE(result.rows[0].key, QStringLiteral("tax"));
    QCOMPARE(result.rows[0].amount, 240.0);
    QCOMPARE(result.summary, QStringLiteral("已计算 2 个月；每行按前期累计和本月数据连续计算。"));
    QVERIFY(result.html.contains(QStringLiteral("<tr><td>2</td><td>10000.00</td><td>8880.00</td><td>120.00</td>"
                                                "<td>8000.00</td><td>10000.00</td><td>240.00</td></tr>")));
    QVERIFY(result.html.endsWith(QStringLiteral("。本地计算不依赖网络。</p>")));
}

void CumulativeWithholdingTest::PayrollScenarioRefusesTwoPeople()
{
    SmartTaxRequest request = PayrollRequest();
    request.recordNames = QStringList{QStringLiteral(" 张三 "), QStringLiteral("李四")};
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("逐月累计只处理同一员工，请将不同人员分开测算。"));
    request.recordNames = QStringList{QStringLiteral(" 张三 "), QStringLiteral("张三")};
    QVERIFY(RunScenarioCalculation(request).ok);
}

QTEST_GUILESS_MAIN(CumulativeWithholdingTest)
#include "cumulative_withholding_test.moc"
