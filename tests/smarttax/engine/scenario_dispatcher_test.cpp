/*
 * Checks scenario calculations end to end: a request with a scenario id, a unit and named values
 * goes into RunScenarioCalculation, and the result's message, failing key, summary, notes and rows
 * are compared with fixed expectations. Request fills in the catalogue's defaults first, so a
 * table row lists only the inputs that matter to it, and Row looks up an output by key. Refusals,
 * ordinary figures, bonus thresholds, grossed-up rents and record lists have separate tests. The
 * annual planning test also needs a temporary rules file reached through an environment variable,
 * and the last tests cover the catalogue and the result type.
 */
#include "smarttax/calculators/scenario_table.h"
#include "smarttax/engine/scenario_catalogue.h"

#include "library/content/published_content_registry.h"
#include "tests/support/scoped_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

using namespace smarttax;

using Values = QMap<QString, double>;
// The alias is needed as well as the registration: the comma in QMap<QString, double> would split
// it into two macro arguments.
Q_DECLARE_METATYPE(Values)

// Expected figures are worked by hand from the published rules; the engine is
// never asked for them.
class ScenarioDispatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void Validation_data();
    void Validation();
    void TenThousandUnit();
    void Calculations_data();
    void Calculations();
    void BonusJumpZones_data();
    void BonusJumpZones();
    void TenantBearsTaxes_data();
    void TenantBearsTaxes();
    void RecordRows();
    void AnnualPlanningChecks();
    void CatalogueShape();
    void RecordsAreValues();
};

namespace {

// Returns a copy from a newly built catalogue. An unknown id gives a default scenario without
// fields, which lets the "no-such" row build a request and reach the engine's own refusal.
SmartTaxScenario Find(const QString &id)
{
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return scenario;
    }
    return SmartTaxScenario();
}

// Every field at its default, then the given values.
SmartTaxRequest Request(const QString &id, const Values &values)
{
    SmartTaxRequest request;
    request.scenarioId = id;
    for (const ScenarioField &field : Find(id).fields)
        request.values.insert(field.key, field.defaultValue);
    // Comes after the defaults because insert() replaces an existing value; in the other order the
    // defaults would overwrite the row's inputs.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        request.values.insert(it.key(), it.value());
    return request;
}

// Gives the unrounded amount of the first row with this key. A missing key yields NaN and sets
// found to false, so absence cannot be mistaken for an amount of 0.
double Row(const SmartTaxResult &result, const QString &key, bool *found = nullptr)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == key) {
            if (found)
                *found = true;
            return row.amount;
        }
    }
    if (found)
        *found = false;
    return qQNaN();
}

} // namespace

void ScenarioDispatcherTest::Validation_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("unit");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("key");
    const Values salary{{QStringLiteral("salary"), 10000}};
    QTest::newRow("unknown scenario") << "no-such" << 0 << Values() << QString() << "未找到此计算场景。" << QString();
    // The unit is an index with two valid values: 0 is used for yuan and 1 for ten thousand yuan,
    // so 2 and -1 lie just outside.
    QTest::newRow("unit 2") << "salary" << 2 << salary << QString() << "金额单位无效，请选择元或万元。" << QString();
    QTest::newRow("unit -1") << "salary" << -1 << salary << QString() << "金额单位无效，请选择元或万元。" << QString();
    QTest::newRow("missing salary") << "salary" << 0 << Values() << "salary" << "请填写税前月平均工资。" << "salary";
    // Request supplies a default for months, but taking the key out again is refused: the engine
    // does not fill in defaults by itself.
    QTest::newRow("missing optional months") << "salary" << 0 << salary << "months" << "请填写发放月数。" << "months";
    // Amounts are tried one cent below 0 and one yuan above 1000000000. The message spells out the
    // range for amounts, while the one for months does not.
    QTest::newRow("salary below minimum") << "salary" << 0 << Values{{QStringLiteral("salary"), -0.01}} << QString()
        << "税前月平均工资超出允许范围或选项无效。允许 0.00 至 1000000000.00 元。" << "salary";
    QTest::newRow("salary above maximum") << "salary" << 0 << Values{{QStringLiteral("salary"), 1000000001}} << QString()
        << "税前月平均工资超出允许范围或选项无效。允许 0.00 至 1000000000.00 元。" << "salary";
    // NaN compares false with both limits, so a plain "below minimum or above maximum" test would
    // let it through; it must still be refused as out of range.
    QTest::newRow("salary not a number") << "salary" << 0 << Values{{QStringLiteral("salary"), qQNaN()}} << QString()
        << "税前月平均工资超出允许范围或选项无效。允许 0.00 至 1000000000.00 元。" << "salary";
    // 100.001 is inside the range but finer than a cent, which has its own message.
    QTest::newRow("salary to a tenth of a cent") << "salary" << 0 << Values{{QStringLiteral("salary"), 100.001}} << QString()
        << "税前月平均工资请精确到分：元最多 2 位小数，万元最多 6 位小数。" << "salary";
    // Months must be whole and from 1 to 12; 12.5 breaks both rules, 0 and 13 just the range.
    QTest::newRow("months 12.5") << "salary" << 0 << Values{{QStringLiteral("salary"), 1}, {QStringLiteral("months"), 12.5}}
        << QString() << "发放月数超出允许范围或选项无效。" << "months";
    QTest::newRow("months 0") << "salary" << 0 << Values{{QStringLiteral("salary"), 1}, {QStringLiteral("months"), 0}}
        << QString() << "发放月数超出允许范围或选项无效。" << "months";
    QTest::newRow("months 13") << "salary" << 0 << Values{{QStringLiteral("salary"), 1}, {QStringLiteral("months"), 13}}
        << QString() << "发放月数超出允许范围或选项无效。" << "months";
    // A choice field takes only its listed values, so 1.5 is refused.
    QTest::newRow("choice between options") << "labor" << 0 << Values{{QStringLiteral("gross"), 1}, {QStringLiteral("region"), 1.5}}
        << QString() << "所在地区超出允许范围或选项无效。" << "region";
    // For this field the help text follows the error, and the expected message therefore changes
    // whenever the catalogue's help does.
    QTest::newRow("number help in message") << "loan-personal" << 0
        << Values{{QStringLiteral("principal"), 1}, {QStringLiteral("lpr"), 101}} << QString()
        << "同期 LPR（%）超出允许范围或选项无效。按本次借款适用时点填写；0 表示尚未提供，只计算已知税费并说明扣除额度不可用。"
        << "lpr";
    QTest::newRow("payments whole number") << "labor-payments" << 0
        << Values{{QStringLiteral("gross"), 1}, {QStringLiteral("payments"), 2.5}} << QString()
        << "等额发放笔数超出允许范围或选项无效。" << "payments";
    QTest::newRow("closure cash negative") << "company-closure" << 0
        << Values{{QStringLiteral("cash"), -5000}, {QStringLiteral("totalAssets"), 1}, {QStringLiteral("totalLiabilities"), 1}}
        << QString() << "货币资金超出允许范围或选项无效。允许 0.00 至 1000000000.00 元。" << "cash";
    // This refusal names no field, so the failing key is empty. The rows below it come from checks
    // between fields and do name the one to correct.
    QTest::newRow("calculator's own refusal") << "annual-planning" << 0 << Values{{QStringLiteral("gross"), 0}}
        << QString() << "请输入年收入总额" << QString();
    // 800 + 300 = 1100 is more than the salary of 1000, although each value is acceptable alone.
    QTest::newRow("social less than contributions") << "salary" << 0
        << Values{{QStringLiteral("salary"), 1000}, {QStringLiteral("social"), 800}, {QStringLiteral("fund"), 300}}
        << QString() << "月工资不足以负担个人社保和公积金。" << "salary";
    QTest::newRow("labor-payments zero") << "labor-payments" << 0 << Values{{QStringLiteral("gross"), 0}} << QString()
        << "请填写大于 0 的劳务总额。" << "gross";
    // The salary here is annual but social is monthly: 1000 × 12 = 12000 exceeds 10000.
    QTest::newRow("salary below contributions") << "labor-settlement" << 0
        << Values{{QStringLiteral("gross"), 1000}, {QStringLiteral("salaryAnnual"), 10000}, {QStringLiteral("social"), 1000}}
        << QString() << "全年工资不足以负担全年个人社保和公积金。" << "salaryAnnual";
    QTest::newRow("fixed without amounts") << "individual-fixed" << 0 << Values{{QStringLiteral("gross"), 1000}} << QString()
        << "核定额度和免征额度请至少输入一项。" << "assessedMonthly";
    // One cent over the limit. Exactly 3000000 at the 5 % rate is accepted in Calculations_data,
    // so the limit itself belongs to the allowed side.
    QTest::newRow("small micro above 3 million") << "corporate-income" << 0
        << Values{{QStringLiteral("taxable"), 3000000.01}, {QStringLiteral("incomeRate"), 5}} << QString()
        << "年度应纳税所得额超过 300 万元，不能采用小型微利企业口径。" << "taxable";
    QTest::newRow("rental employee without salary") << "vehicle-rental" << 0
        << Values{{QStringLiteral("rent"), 1000}, {QStringLiteral("agreement"), 0}, {QStringLiteral("employee"), 1}}
        << QString() << "请填写内部员工在本公司的月工资。" << "salary";
    QTest::newRow("assessed rental without rate") << "property-rental" << 0
        << Values{{QStringLiteral("rent"), 3000}, {QStringLiteral("assessed"), 1}, {QStringLiteral("levyRate"), 0}}
        << QString() << "核定征收时请填写实际适用的正税率。" << "levyRate";
    QTest::newRow("years not whole") << "vehicle-purchase" << 0
        << Values{{QStringLiteral("gross"), 6000000}, {QStringLiteral("years"), 4.5}} << QString()
        << "折旧年限请填写整数。" << "years";
    // 6780000 without 13 % VAT is 6000000, equal to the residual value. Equality is refused
    // because nothing would be left to depreciate.
    QTest::newRow("residual too high") << "vehicle-purchase" << 0
        << Values{{QStringLiteral("gross"), 6780000}, {QStringLiteral("residual"), 6000000}} << QString()
        << "预计残值必须低于扣除可抵进项税后的购车价格。" << "residual";
    // Sales are found as credit ÷ (VAT rate − burden), so a burden of 13 against a rate of 13
    // would divide by zero.
    QTest::newRow("burden equals rate") << "vat-sales" << 0
        << Values{{QStringLiteral("credit"), 1000}, {QStringLiteral("burden"), 13}} << QString()
        << "目标增值税税负率必须小于销项增值税税率。" << "burden";
    // The limit is the 25 % rate. Unlike the VAT burden above, a burden equal to the rate is
    // allowed and gives a cost of 0 in Calculations_data.
    QTest::newRow("income burden above rate") << "income-cost" << 0
        << Values{{QStringLiteral("gross"), 1000}, {QStringLiteral("burden"), 26}} << QString()
        << "目标所得税税负率不能高于所选所得税有效税率。" << "burden";
    QTest::newRow("small invoice above 5 million") << "invoice-small" << 0 << Values{{QStringLiteral("gross"), 5000000.01}}
        << QString() << "小规模开票测算的含税金额上限为 500 万元，请核实纳税人身份并选择相应的开票模型。" << "gross";
    // Without 13 % VAT the sales are about 4424779, above 3 million, so the chosen 5 % rate does
    // not fit. The failing key points to the rate, not to the amount.
    QTest::newRow("invoice small micro above 3 million") << "invoice-general" << 0
        << Values{{QStringLiteral("gross"), 5000000}, {QStringLiteral("incomeRate"), 5}} << QString()
        << "本笔测算所得额已超过 300 万元，请核实小型微利企业条件并重新选择企业口径。" << "incomeRate";
}

void ScenarioDispatcherTest::Validation()
{
    QFETCH(QString, id);
    QFETCH(int, unit);
    QFETCH(Values, values);
    QFETCH(QString, remove);
    QFETCH(QString, message);
    QFETCH(QString, key);
    SmartTaxRequest request = Request(id, values);
    request.unit = unit;
    // The key goes last, after Request has set it from the defaults; this is the only way a row
    // can express a missing value.
    if (!remove.isEmpty())
        request.values.remove(remove);
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    QCOMPARE(result.failingKey, key);
    // A refused request must not carry rows that a caller could show as figures.
    QVERIFY(result.rows.isEmpty());
    // A refusal keeps the scenario's title. An unknown id has no catalogue entry to take one from
    // and is left out.
    if (id != QLatin1String("no-such"))
        QCOMPARE(result.title, Find(id).title);
}

void ScenarioDispatcherTest::TenThousandUnit()
{
    // In units of ten thousand yuan, 0.000001 is 0.01 yuan, the smallest amount allowed. The
    // result's figures are in yuan, hence 0.01 below.
    SmartTaxRequest request = Request(QStringLiteral("dividend"), {{QStringLiteral("gross"), 0.000001}});
    request.unit = 1;
    SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY(result.ok);
    QCOMPARE(result.figures.value(QStringLiteral("gross")), 0.01);
    // One decimal place further is 0.001 yuan, so the cent check must work on the converted
    // amount.
    request.values.insert(QStringLiteral("gross"), 0.0000001);
    result = RunScenarioCalculation(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("个人取得的税前分红请精确到分：元最多 2 位小数，万元最多 6 位小数。"));
    // 10 stands for 100000 yuan; at 20 % the tax is 20000 yuan, which shows that output rows are
    // in yuan too.
    request.values.insert(QStringLiteral("gross"), 10);
    result = RunScenarioCalculation(request);
    QCOMPARE(Row(result, QStringLiteral("tax")), 20000.0);
}

// A row lists inputs, expected outputs, the summary and keys that must be absent. Outputs that are
// not listed go unchecked.
void ScenarioDispatcherTest::Calculations_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Values>("rows");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("absent");
    const auto v = [](std::initializer_list<std::pair<const char *, double>> list) {
        Values values;
        for (const auto &entry : list)
            values.insert(QLatin1String(entry.first), entry.second);
        return values;
    };
    const QString done = QStringLiteral("计算完成");

    // Deductions are 60000 + 12 × 2000 = 84000, leaving 36000 taxable at 3 %, a tax of 1080. Net
    // is 120000 − 24000 − 1080 = 94920; the burden is a percentage, 1080 ÷ 120000 = 0.9.
    QTest::newRow("salary worked example") << "salary"
        << v({{"salary", 10000}, {"social", 1000}, {"fund", 1000}})
        << v({{"gross", 120000}, {"deductions", 84000}, {"taxable", 36000}, {"salaryTax", 1080}, {"tax", 1080},
              {"net", 94920}, {"monthlyTax", 90}, {"monthlyNet", 7910}, {"burden", 0.9}})
        << done << QStringList();
    QTest::newRow("salary zero") << "salary" << v({{"salary", 0}})
        << v({{"gross", 0}, {"taxable", 0}, {"tax", 0}, {"burden", 0}}) << done << QStringList();
    // Separately, salary and bonus are each taxed 1080. Merged, 72000 falls into the 10 % band:
    // 7200 − 2520 = 4680. The tax row takes the lower way, 2160.
    QTest::newRow("salary-bonus separate cheaper") << "salary-bonus"
        << v({{"salary", 10000}, {"social", 1000}, {"fund", 1000}, {"bonus", 36000}})
        << v({{"salaryTax", 1080}, {"bonusTax", 1080}, {"separate", 2160}, {"merged", 4680}, {"tax", 2160},
              {"difference", 2520}, {"net", 129840}})
        << "本组参数下，单独计税税额较低" << QStringList();
    QTest::newRow("salary-bonus equal") << "salary-bonus" << v({{"salary", 5000}, {"bonus", 1000}})
        << v({{"separate", 30}, {"merged", 30}, {"tax", 30}, {"difference", 0}})
        << "两种方式税额相同（精确到分）" << QStringList();
    // Salary of 48000 plus the bonus of 10000 stays below the 60000 allowance, so merging brings
    // the tax to 0 while the bonus alone would cost 300.
    QTest::newRow("salary-bonus merged cheaper") << "salary-bonus" << v({{"salary", 4000}, {"bonus", 10000}})
        << v({{"bonusTax", 300}, {"merged", 0}, {"tax", 0}, {"net", 58000}})
        << "本组参数下，合并计税税额较低" << QStringList();
    // 36001 ÷ 12 is just over 3000, so the whole bonus moves to 10 % less 210: 3600.10 − 210 =
    // 3390.10, against 1080 at 36000.
    QTest::newRow("bonus 36001") << "bonus" << v({{"bonus", 36001}})
        << v({{"tax", 3390.1}, {"net", 32610.9}}) << done << QStringList();
    // 12 × 13700 + 35600 = 200000. Salary tax on 104400 is 7920 and bonus tax on 35600 is 1068,
    // together 8988. Salary is a monthly figure, bonus an annual one.
    QTest::newRow("allocation") << "allocation" << v({{"gross", 200000}, {"deductions", 60000}})
        << v({{"salary", 13700}, {"bonus", 35600}, {"allocated", 200000}, {"tax", 8988}, {"afterTax", 191012}})
        << "候选方案采用单独计税" << QStringList();

    // The fixed expense of 800 uses up the whole amount, so nothing is taxable.
    QTest::newRow("labor 800") << "labor" << v({{"gross", 800}})
        << v({{"vat", 0}, {"surcharge", 0}, {"expense", 800}, {"taxable", 0}, {"incomeTax", 0}, {"tax", 0}, {"net", 800}})
        << done << QStringList();
    // 10100 ÷ 1.01 = 10000, VAT 100. The surcharge is half of 7 %, 3.50; the expense is 20 % of
    // 10000. Income tax is (10000 − 3.50 − 2000) × 20 % = 1599.30.
    QTest::newRow("labor 10100 halved") << "labor" << v({{"gross", 10100}})
        << v({{"vat", 100}, {"surcharge", 3.5}, {"expense", 2000}, {"taxable", 7996.5}, {"incomeTax", 1599.3},
              {"tax", 1702.8}, {"net", 8397.2}})
        << done << QStringList();
    QTest::newRow("labor 10100 full surcharge") << "labor" << v({{"gross", 10100}, {"surchargeFactor", 1}})
        << v({{"surcharge", 7}, {"taxable", 7993}, {"incomeTax", 1598.6}}) << done << QStringList();
    // Three payments are worked out singly and then multiplied, without rounding to cents in
    // between: 99.0099… × 3 gives 297.0297…. Rounding each payment to 99.01 would give 297.03 and
    // fail the tolerance.
    QTest::newRow("labor payments 3 x 10000") << "labor-payments" << v({{"gross", 30000}, {"payments", 3}})
        << v({{"perGross", 10000}, {"perVat", 99.00990099009901}, {"perSurcharge", 3.4653465346534658},
              {"perExpense", 1980.1980198019803}, {"perTaxable", 7917.3267326732675}, {"perIncomeTax", 1583.4653465346537},
              {"vat", 297.02970297029703}, {"surcharge", 10.396039603960397}, {"incomeTax", 4750.396039603961},
              {"taxable", 23751.980198019803}})
        << done << QStringList();
    // Labor income adds 7996.50 to the salary's 36000: 43996.50 × 10 % − 2520 = 1879.65. Less the
    // prepaid 1599.30 and 1080 this is −799.65, so a negative difference means a refund.
    QTest::newRow("labor settlement") << "labor-settlement"
        << v({{"gross", 10100}, {"salaryAnnual", 120000}, {"social", 1000}, {"fund", 1000}})
        << v({{"vat", 100}, {"surcharge", 3.5}, {"laborPrepaid", 1599.3}, {"salaryPrepaid", 1080}, {"taxable", 43996.5},
              {"incomeTax", 1879.65}, {"difference", -799.65}, {"tax", 1983.15}, {"net", 104116.85}})
        << done << QStringList();
    // Taxable income is reported as negative, 200 − 72000, while the tax stops at 0. The 40
    // already withheld comes back as a difference of −40.
    QTest::newRow("labor settlement without salary") << "labor-settlement" << v({{"gross", 1000}, {"social", 1000}})
        << v({{"taxable", 200 - 72000}, {"incomeTax", 0}, {"salaryPrepaid", 0}, {"laborPrepaid", 40}, {"difference", -40}})
        << done << QStringList();

    // Interest is 4000 at the default rate, and 1 % VAT is contained in it. Without a reference
    // rate the deductible interest is unknown, so its row must be missing rather than show 0.
    QTest::newRow("loan personal 4 %") << "loan-personal" << v({{"principal", 100000}})
        << v({{"interest", 4000}, {"vat", 39.603960396039604}, {"surcharge", 1.3861386138613863},
              {"incomeTax", 791.8019801980199}, {"tax", 832.7920792079209}, {"net", 3167.207920792079}})
        << done << QStringList{QStringLiteral("deductibleInterest")};
    // Deductible interest is capped by the reference rate: 100000 × 3 % = 3000 of the 4000 paid.
    QTest::newRow("loan personal deductible at lpr") << "loan-personal" << v({{"principal", 100000}, {"lpr", 3}})
        << v({{"deductibleInterest", 3000}}) << done << QStringList();
    // A free loan still bears VAT on deemed interest: 100000 × 3.45 % = 3450, of which 6 ÷ 106 is
    // 195.28.
    QTest::newRow("loan corporate interest-free lpr 3.45") << "loan-corporate"
        << v({{"principal", 100000}, {"chargeInterest", 0}, {"lpr", 3.45}, {"months", 3}})
        << v({{"interest", 0}, {"deemedInterest", 3450}, {"vat", 195.2830188679245}, {"excludingVat", 3254.7169811320755}})
        << done << QStringList{QStringLiteral("deductibleInterest")};
    // A rate of 0 is treated like chargeInterest off. With no reference rate there is nothing to
    // base deemed interest on, so neither it nor VAT gets a row.
    QTest::newRow("loan corporate zero rate counts as free") << "loan-corporate"
        << v({{"principal", 100000}, {"annualRate", 0}, {"lpr", 0}})
        << v({{"interest", 0}}) << done << QStringList{QStringLiteral("vat"), QStringLiteral("deemedInterest")};
    // Unpaid capital of 200000 covers the whole principal of 100000, so the deductible interest
    // ends at 0 and does not turn negative.
    QTest::newRow("loan corporate unpaid capital above principal") << "loan-corporate"
        << v({{"principal", 100000}, {"lpr", 3.45}, {"capitalPaid", 0}, {"unpaidCapital", 200000}})
        << v({{"interest", 4000}, {"vat", 226.4150943396226}, {"excludingVat", 3773.5849056603774}, {"deductibleInterest", 0}})
        << done << QStringList();

    // 303000 ÷ 1.01 is exactly 300000, and VAT is charged from that point on. Income tax is 300000
    // × 1 % halved, 1500. One yuan less, in the next row, is free of VAT and the full 302999
    // becomes the base.
    QTest::newRow("levy same quarter 303000") << "individual-levy" << v({{"gross", 303000}, {"quarters", 4}})
        << v({{"vat", 3000}, {"surcharge", 180}, {"taxable", 300000}, {"incomeTax", 1500}, {"tax", 4680}, {"balance", 298320}})
        << done << QStringList();
    QTest::newRow("levy one yuan lower has no vat") << "individual-levy" << v({{"gross", 302999}})
        << v({{"vat", 0}, {"surcharge", 0}, {"taxable", 302999}}) << done << QStringList();
    // With accumulated timing, 1212000 ÷ 4 = 303000 per quarter, and only one quarter's VAT of
    // 3000 is taken off: 1209000 × 10 % = 120900. Tax is 13680, halved to 6840.
    QTest::newRow("profit accumulated four quarters") << "individual-profit"
        << v({{"gross", 1212000}, {"timing", 1}, {"quarters", 4}, {"profitRate", 10}})
        << v({{"vat", 3000}, {"taxable", 120900}, {"incomeTax", 6840}}) << done << QStringList();
    // Relief halves the tax only on the first 2 million: 20000 ÷ 2 plus the untouched 10000 on the
    // third million gives 20000.
    QTest::newRow("levy 3 million halved to 2 million") << "individual-levy" << v({{"gross", 3030000}})
        << v({{"taxable", 3000000}, {"incomeTax", 20000}}) << done << QStringList();
    // With no assessed amount entered, the exempt one stands in for it: 30000 × 3 months = 90000
    // on both sides. In the next row 120000 − 90000 = 30000, at 2 % and halved, gives 300.
    QTest::newRow("fixed with exempt only") << "individual-fixed" << v({{"gross", 80000}, {"exemptMonthly", 30000}})
        << v({{"assessed", 90000}, {"exempt", 90000}, {"taxable", 0}, {"incomeTax", 0}}) << done << QStringList();
    QTest::newRow("fixed above exempt") << "individual-fixed"
        << v({{"gross", 100000}, {"assessedMonthly", 40000}, {"exemptMonthly", 30000}, {"levyRate", 2}})
        << v({{"assessed", 120000}, {"exempt", 90000}, {"taxable", 30000}, {"incomeTax", 300}}) << done << QStringList();
    // 101000 − 20000 − 60000 − 12 × 1000 = 9000, taxed 450 and halved to 225. The balance
    // subtracts cost and tax but not the personal deductions.
    QTest::newRow("books with personal deductions") << "individual-books"
        << v({{"gross", 101000}, {"cost", 20000}, {"deduct", 1}, {"social", 1000}})
        << v({{"vat", 0}, {"taxable", 9000}, {"incomeTax", 225}, {"balance", 80775}}) << done << QStringList();
    QTest::newRow("business income negative") << "business-income" << v({{"taxable", -5000}})
        << v({{"taxable", 0}, {"ordinary", 0}, {"relief", 0}, {"tax", 0}}) << done << QStringList();
    // 600000 × 35 % − 65500 = 144500, halved for individual businesses. Switching individual off
    // in the next row keeps the ordinary tax and drops the relief.
    QTest::newRow("business income halved") << "business-income" << v({{"taxable", 600000}})
        << v({{"ordinary", 144500}, {"relief", 72250}, {"tax", 72250}}) << done << QStringList();
    QTest::newRow("business income ordinary") << "business-income" << v({{"taxable", 600000}, {"individual", 0}})
        << v({{"ordinary", 144500}, {"relief", 0}, {"tax", 144500}}) << done << QStringList();
    QTest::newRow("corporate small micro 3 million") << "corporate-income" << v({{"taxable", 3000000}, {"incomeRate", 5}})
        << v({{"tax", 150000}, {"balance", 2850000}}) << done << QStringList();
    // A loss brings no tax, but the balance keeps it as −1000 instead of stopping at 0.
    QTest::newRow("corporate loss") << "corporate-income" << v({{"taxable", -1000}})
        << v({{"tax", 0}, {"balance", -1000}}) << done << QStringList();
    QTest::newRow("dividend") << "dividend" << v({{"gross", 100000}})
        << v({{"tax", 20000}, {"net", 80000}}) << done << QStringList();

    // 4040 without VAT is 4000, and the expense is the fixed 800: (4000 − 1.40 − 2 − 800) × 20 % =
    // 639.32. Taking 20 % of the 3996.60 left after surcharge and stamp would give a slightly
    // different tax.
    QTest::newRow("vehicle rental 4040 uses 800") << "vehicle-rental" << v({{"rent", 4040}})
        << v({{"gross", 4040}, {"vat", 40}, {"surcharge", 1.4}, {"stamp", 2}, {"incomeTax", 639.32}, {"tax", 682.72},
              {"net", 3357.28}})
        << done << QStringList();
    // This calculation succeeds with advice instead of figures: ok is true, the summary carries
    // the text and there is no tax row.
    QTest::newRow("vehicle rental external owner") << "vehicle-rental" << v({{"rent", 4040}, {"agreement", 0}})
        << Values() << "外部车主请先补签租车协议，再按租赁所得测算。" << QStringList{QStringLiteral("tax")};
    // Without an agreement an employee's rent is taxed as pay. Taxable income rises from 36000 to
    // 60000, the tax from 1080 to 3480, and the 2400 between them is 10 % of the year's 24000
    // rent.
    QTest::newRow("vehicle rental as salary") << "vehicle-rental"
        << v({{"rent", 2000}, {"agreement", 0}, {"employee", 1}, {"salary", 10000}, {"social", 1000}, {"fund", 1000}})
        << v({{"beforeTax", 1080}, {"afterTax", 3480}, {"tax", 2400}, {"net", 21600}, {"burden", 10}})
        << done << QStringList();
    // A receipt below 1010 covers a single small payment: the 12 months and the tenant-pays
    // setting have no effect, and gross stays 1009. Income tax is (1009 − 20.18 − 800) × 10 % =
    // 18.882.
    QTest::newRow("property receipt 1009") << "property-rental" << v({{"rent", 1009}, {"months", 12}, {"receipt", 1}, {"landlordPays", 0}})
        << v({{"gross", 1009}, {"vat", 0}, {"property", 20.18}, {"incomeTax", 18.882}, {"tax", 39.062}, {"net", 969.938}})
        << done << QStringList();
    QTest::newRow("property receipt ignored at 1010") << "property-rental" << v({{"rent", 1010}, {"receipt", 1}})
        << v({{"gross", 1010}, {"property", 20.2}, {"incomeTax", 18.98}, {"tax", 39.18}}) << done << QStringList();
    // 100000 is still exempt from VAT. One cent more, in the next row, makes the whole rent
    // taxable: 100000.01 × 1.5 ÷ 101.5 = 1477.83, not just the excess.
    QTest::newRow("property 100000 exempt") << "property-rental" << v({{"rent", 100000}})
        << v({{"vat", 0}, {"property", 2000}, {"incomeTax", 7840}, {"tax", 9840}, {"net", 90160}}) << done << QStringList();
    QTest::newRow("property 100000.01 charges vat") << "property-rental" << v({{"rent", 100000.01}})
        << v({{"vat", 1477.8326600985222}, {"surcharge", 51.724143103448284}, {"property", 1970.4435467980295},
              {"incomeTax", 7720.000771999999}, {"tax", 11220.001122}})
        << done << QStringList();
    // Assessed income tax is 2 % of the rent, 60, with neither the expense nor the property tax
    // taken off first.
    QTest::newRow("property assessed landlord pays") << "property-rental"
        << v({{"rent", 3000}, {"assessed", 1}, {"levyRate", 2}})
        << v({{"gross", 3000}, {"vat", 0}, {"property", 60}, {"incomeTax", 60}, {"tax", 120}}) << done << QStringList();
    // Credit 130000, surcharge 12 % of it and 25 % of the 1000000 basis add up to 395600. The
    // discount is what remains of the price in percent: 734400 ÷ 1130000 = 64.99.
    QTest::newRow("vehicle purchase one-off") << "vehicle-purchase" << v({{"gross", 1130000}})
        << v({{"credit", 130000}, {"surchargeReduction", 15600}, {"basis", 1000000}, {"deduction", 1000000},
              {"incomeReduction", 250000}, {"totalTaxReduction", 395600}, {"legacyCombinedBenefit", 395600},
              {"legacyDiscount", 64.99115044247787}})
        << "按一次性税前扣除测算" << QStringList();
    // A basis of 6000000 over 4 years is 1500000 a year, so this income tax reduction is an annual
    // one, while the row above states a single deduction.
    QTest::newRow("vehicle purchase depreciated") << "vehicle-purchase" << v({{"gross", 6780000}, {"years", 4}})
        << v({{"credit", 780000}, {"basis", 6000000}, {"deduction", 1500000}, {"incomeReduction", 375000}})
        << "按年折旧口径，所得税影响为每年测算值" << QStringList();
    // The price is divided by 1.03 but VAT is 2 %, 2000. The income tax base is 103000 − 2000 =
    // 101000. The small-scale row below halves the surcharge from 240 to 120.
    QTest::newRow("vehicle sale not credited") << "vehicle-sale" << v({{"gross", 103000}, {"credited", 0}})
        << v({{"vat", 2000}, {"surcharge", 240}, {"incomeTax", 25250}, {"tax", 27490}}) << done << QStringList();
    QTest::newRow("vehicle sale small scale") << "vehicle-sale" << v({{"gross", 103000}, {"general", 0}})
        << v({{"vat", 2000}, {"surcharge", 120}}) << done << QStringList();

    // At the default burden of 3 %, VAT is 3000 and the credit needed 10000. The cost includes its
    // VAT: 10000 ÷ 0.13 + 10000 = 86923.08.
    QTest::newRow("vat cost") << "vat-cost" << v({{"gross", 113000}})
        << v({{"sales", 100000}, {"outputVat", 13000}, {"credit", 10000}, {"vat", 3000}, {"cost", 86923.07692307691}})
        << done << QStringList{QStringLiteral("tax")};
    QTest::newRow("income cost at the rate") << "income-cost" << v({{"gross", 113000}, {"burden", 25}})
        << v({{"sales", 100000}, {"costExcludingVat", 0}, {"cost", 0}, {"tax", 25000}}) << done << QStringList();
    QTest::newRow("vat sales") << "vat-sales" << v({{"credit", 10000}})
        << v({{"sales", 100000}, {"gross", 113000}, {"vat", 3000}}) << done << QStringList();
    QTest::newRow("vat credit") << "vat-credit" << v({{"sales", 100000}})
        << v({{"credit", 10000}, {"vat", 3000}}) << done << QStringList();
    // Taxes build on one another: 300000 − 180 − 45.45 is taxed at 25 %, and the dividend tax is
    // 20 % of what remains. Changing an early figure shifts the ones after it.
    QTest::newRow("small invoice 303000") << "invoice-small" << v({{"gross", 303000}})
        << v({{"vat", 3000}, {"surcharge", 180}, {"stamp", 45.45}, {"taxable", 299774.55}, {"incomeTax", 74943.6375},
              {"dividendTax", 44966.1825}, {"tax", 123135.27}, {"net", 179864.73}})
        << done << QStringList{QStringLiteral("outputVat")};
    QTest::newRow("small invoice 302999") << "invoice-small" << v({{"gross", 302999}})
        << v({{"vat", 0}, {"surcharge", 0}}) << done << QStringList();
    // Input VAT of 26000 exceeds output VAT of 13000. VAT is shown as negative, but the surcharge
    // based on it stops at 0. Stamp duty covers both sides, 339000 × 0.03 % = 101.70.
    QTest::newRow("general invoice negative vat") << "invoice-general" << v({{"gross", 113000}, {"cost", 226000}})
        << v({{"outputVat", 13000}, {"credit", 26000}, {"vat", -13000}, {"surcharge", 0}, {"stamp", 101.7}})
        << done << QStringList();
    // Fee, VAT, surcharge, income tax and stamp sum to a deduction of 7690, so net is 101310. The
    // cost of 101580 is 270 higher, and the difference is therefore negative.
    QTest::newRow("affiliation") << "affiliation" << v({{"gross", 109000}})
        << v({{"sales", 100000}, {"outputVat", 9000}, {"fee", 3270}, {"vat", 3000}, {"surcharge", 360}, {"incomeTax", 1000},
              {"stamp", 60}, {"deduction", 7690}, {"credit", 6000}, {"profit", 4000}, {"costExcludingVat", 95580},
              {"cost", 101580}, {"net", 101310}, {"difference", -270}})
        << done << QStringList{QStringLiteral("tax")};
    // Both ratios have the gross amount as divisor; at 0 their rows are left out.
    QTest::newRow("affiliation zero") << "affiliation" << v({{"gross", 0}})
        << v({{"sales", 0}}) << done << QStringList{QStringLiteral("feeRatio"), QStringLiteral("costRatio")};
}

void ScenarioDispatcherTest::Calculations()
{
    QFETCH(QString, id);
    QFETCH(Values, values);
    QFETCH(Values, rows);
    QFETCH(QString, summary);
    QFETCH(QStringList, absent);
    const SmartTaxResult result = RunScenarioCalculation(Request(id, values));
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.summary, summary);
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        bool found = false;
        const double amount = Row(result, it.key(), &found);
        QVERIFY2(found, qPrintable(it.key()));
        // Expected amounts keep unrounded fractions, so the limit is far below a cent and would
        // expose a rounding step added inside a calculation.
        QVERIFY2(std::fabs(amount - it.value()) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2").arg(it.key(), QString::number(amount, 'f', 6))));
    }
    for (const QString &key : absent) {
        // Starts as true so that the check passes only if Row really reports the key as missing.
        bool found = true;
        Row(result, key, &found);
        QVERIFY2(!found, qPrintable(key));
    }
    // The loan and vehicle rental results must open their HTML with this heading. The external
    // owner row expects no figures and is exempted through its empty rows.
    if (id.startsWith(QLatin1String("loan-")) || (id == QLatin1String("vehicle-rental") && !rows.isEmpty()))
        QVERIFY(result.html.startsWith(QStringLiteral("<h3>计算过程与说明</h3>")));
}

void ScenarioDispatcherTest::BonusJumpZones_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<QString>("note");
    // The note compares the take-home pay at the last threshold with the current one. It is
    // expected as long as, after rounding to cents, a larger bonus leaves no more than the
    // threshold did.
    const QString text = QStringLiteral("当前奖金处于税率跳档区间。奖金 %1 元时，税后金额为 %2 元；当前税后金额为 %3 元。");
    QTest::newRow("at 36000") << 36000.0 << QString();
    QTest::newRow("36001") << 36001.0 << text.arg(QStringLiteral("36000.00"), QStringLiteral("34920.00"), QStringLiteral("32610.90"));
    // 0.9 b + 210 = 34920 at b = 38566.67 (rounded): the zone ends there.
    QTest::newRow("first zone end") << 38566.67 << text.arg(QStringLiteral("36000.00"), QStringLiteral("34920.00"), QStringLiteral("34920.00"));
    // One cent more gives 0.9 × 38566.68 + 210 = 34920.01, which beats 34920.00, so the note has
    // to vanish.
    QTest::newRow("past first zone") << 38566.68 << QString();
    QTest::newRow("150000") << 150000.0 << text.arg(QStringLiteral("144000.00"), QStringLiteral("129810.00"), QStringLiteral("121410.00"));
    // 0.8 × 160500 + 1410 = 129810, equal to the take-home pay at 144000. The last amount of a
    // zone is part of it; 160500.01 is outside.
    QTest::newRow("160500") << 160500.0 << text.arg(QStringLiteral("144000.00"), QStringLiteral("129810.00"), QStringLiteral("129810.00"));
    QTest::newRow("160500.01") << 160500.01 << QString();
    // Zone ends that are not whole cents are rounded: 0.75 × 318333.33 + 2660 = 241409.9975, which
    // shows as 241410.00 and still counts as inside.
    QTest::newRow("318333.33") << 318333.33 << text.arg(QStringLiteral("300000.00"), QStringLiteral("241410.00"), QStringLiteral("241410.00"));
    QTest::newRow("447500") << 447500.0 << text.arg(QStringLiteral("420000.00"), QStringLiteral("317660.00"), QStringLiteral("317660.00"));
    QTest::newRow("706538.46") << 706538.46 << text.arg(QStringLiteral("660000.00"), QStringLiteral("466410.00"), QStringLiteral("466410.00"));
    QTest::newRow("1120000") << 1120000.0 << text.arg(QStringLiteral("960000.00"), QStringLiteral("631160.00"), QStringLiteral("631160.00"));
    QTest::newRow("1120000.01") << 1120000.01 << QString();
    QTest::newRow("zero") << 0.0 << QString();
}

void ScenarioDispatcherTest::BonusJumpZones()
{
    QFETCH(double, bonus);
    QFETCH(QString, note);
    const SmartTaxResult result = RunScenarioCalculation(Request(QStringLiteral("bonus"), {{QStringLiteral("bonus"), bonus}}));
    QVERIFY(result.ok);
    // An empty note means that no note at all may appear, not a list with an empty string in it.
    QCOMPARE(result.notes, note.isEmpty() ? QStringList() : QStringList{note});
}

void ScenarioDispatcherTest::TenantBearsTaxes_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("vat");
    QTest::addColumn<double>("property");
    QTest::addColumn<double>("incomeTax");
    // Residential, ordinary invoice, 10000 a month for a year: exempt from VAT
    // although the grossed-up period rent passes 100000. Property tax 2 % of g,
    // income tax (g − property) × 80 % × 10 %: g = 120000 ÷ (0.98 × 0.92).
    QTest::newRow("exempt residential year") << Values{{QStringLiteral("rent"), 10000}, {QStringLiteral("months"), 12}}
                                             << 133096.72 << 0.0 << 2661.93 << 10434.78;
    // Non-residential, special invoice: per yuan VAT 3 / 103, surcharge VAT × 3.5 %,
    // property (1 − VAT) × 6 %, stamp (1 − VAT) × 0.05 %; f = 1 − their sum,
    // g = 5000 ÷ (0.84 f), income tax g f × 16 %.
    QTest::newRow("non-residential special invoice")
        << Values{{QStringLiteral("rent"), 5000}, {QStringLiteral("residential"), 0}, {QStringLiteral("ordinaryInvoice"), 0}}
        << 6533.06 << 190.28 << 380.57 << 952.38;
    // 700 net stays below 800 after tax: g = 700 ÷ 0.98, no income tax.
    QTest::newRow("small rent below 800 net") << Values{{QStringLiteral("rent"), 700}} << 714.29 << 0.0 << 14.29 << 0.0;
    // Assessed at 5 % above 100000: the surcharge moves to VAT × 6 %.
    QTest::newRow("assessed non-residential")
        << Values{{QStringLiteral("rent"), 200000}, {QStringLiteral("residential"), 0}, {QStringLiteral("assessed"), 1},
                  {QStringLiteral("levyRate"), 5}}
        << 232060.38 << 6759.04 << 13518.08 << 11265.07;
}

void ScenarioDispatcherTest::TenantBearsTaxes()
{
    QFETCH(Values, values);
    QFETCH(double, gross);
    QFETCH(double, vat);
    QFETCH(double, property);
    QFETCH(double, incomeTax);
    // Set for each row after fetching: with landlordPays at 0 the rent is what the landlord must
    // receive net, and gross is solved from it.
    values.insert(QStringLiteral("landlordPays"), 0);
    const SmartTaxRequest request = Request(QStringLiteral("property-rental"), values);
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    // Read from the request rather than the row, because rows that give no months rely on the
    // catalogue's default.
    const double period = request.values.value(QStringLiteral("rent")) * request.values.value(QStringLiteral("months"));
    // The key check of grossing up: after the taxes are taken from the solved gross, the agreed
    // rent must remain to within 1e-6.
    QVERIFY2(std::fabs(Row(result, QStringLiteral("net")) - period) < 1e-6,
             qPrintable(QString::number(Row(result, QStringLiteral("net")), 'f', 6)));
    // The table gives hand-worked cents while the engine's rows are unrounded, so the amounts are
    // rounded before they are compared.
    const auto cents = [](double amount) { return std::round(amount * 100) / 100; };
    QCOMPARE(cents(Row(result, QStringLiteral("gross"))), gross);
    QCOMPARE(cents(Row(result, QStringLiteral("vat"))), vat);
    QCOMPARE(cents(Row(result, QStringLiteral("property"))), property);
    QCOMPARE(cents(Row(result, QStringLiteral("incomeTax"))), incomeTax);
}

void ScenarioDispatcherTest::RecordRows()
{
    SmartTaxRequest request = Request(QStringLiteral("monthly-payroll"), {});
    const QMap<QString, double> row{{QStringLiteral("month"), 1}, {QStringLiteral("direction"), 0},
                                    {QStringLiteral("amount"), 10000}, {QStringLiteral("exempt"), 0},
                                    {QStringLiteral("social"), 0}, {QStringLiteral("special"), 0},
                                    {QStringLiteral("other"), 0}, {QStringLiteral("relief"), 0}};
    // No rows have been added yet; an empty list and one of 101 rows must fail with the same
    // message.
    SmartTaxResult result = RunScenarioCalculation(request);
    QCOMPARE(result.message, QStringLiteral("请填写 1 至 100 行完整数据。"));

    for (int i = 0; i < 101; ++i)
        request.records << row;
    result = RunScenarioCalculation(request);
    QCOMPARE(result.message, QStringLiteral("请填写 1 至 100 行完整数据。"));

    request.records = {row, row};
    // Three names for two rows. The next case has two names again, so that the length check of 100
    // characters is reached instead of the count check.
    request.recordNames = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QCOMPARE(RunScenarioCalculation(request).message, QStringLiteral("人员或股东名称数量与数据行不一致。"));
    request.recordNames = QStringList{QString(101, QLatin1Char('x')), QString()};
    QCOMPARE(RunScenarioCalculation(request).message, QStringLiteral("人员或股东名称最多 100 个字符。"));
    // The checks below get past the name checks with an empty list, so names are optional.
    request.recordNames.clear();

    request.records = {row};
    // Record errors count rows from 1 and quote the field's label, so index 0 is reported as row
    // 1.
    request.records[0][QStringLiteral("month")] = 13;
    QCOMPARE(RunScenarioCalculation(request).message, QStringLiteral("第 1 行“月份”无效；金额须在允许范围内并精确到分。"));
    request.records = {row, row};
    request.records[1].remove(QStringLiteral("amount"));
    result = RunScenarioCalculation(request);
    QCOMPARE(result.message, QStringLiteral("第 2 行“本月税前或目标到手金额”无效；金额须在允许范围内并精确到分。"));
    // No request field matches a cell in a record, so the position is given only in the message
    // and the failing key stays empty.
    QVERIFY(result.failingKey.isEmpty());
    // Restores the complete row first; otherwise the missing amount would remain beside the
    // invalid direction.
    request.records[1] = row;
    request.records[1][QStringLiteral("direction")] = 0.5;
    QCOMPARE(RunScenarioCalculation(request).message, QStringLiteral("第 2 行“计算方向”无效；金额须在允许范围内并精确到分。"));

    // Ten-thousand yuan rows are converted before the cent check.
    request.unit = 1;
    request.records = {row};
    // 1.000001 × 10000 = 10000.01 yuan, exact to the cent. Checked before conversion, its six
    // decimals would look too fine.
    request.records[0][QStringLiteral("amount")] = 1.000001;
    request.values.insert(QStringLiteral("priorGross"), 0);
    result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.recordFigures.first().value(QStringLiteral("amount")), 10000.01);
}

void ScenarioDispatcherTest::AnnualPlanningChecks()
{
    SmartTaxRequest request = Request(QStringLiteral("annual-planning"), {});
    // Social insurance is demanded but no configuration was supplied, so the request stops at the
    // "linked" key.
    request.socialRequired = true;
    SmartTaxResult result = RunScenarioCalculation(request);
    QCOMPARE(result.failingKey, QStringLiteral("linked"));
    QCOMPARE(result.message, QStringLiteral("请先选择一种社保缴费模式，并在社保配置窗口点“确定”。"));

    QTemporaryDir dir;
    ScopedEnvironment env;
    const QString path = dir.filePath(QStringLiteral("rules.json"));
    env.Set("QRX_DEDUCTION_RULES_DATA", path.toLocal8Bit());
    request = Request(QStringLiteral("annual-planning"), {});
    request.deductionChoice.confirmed = true;
    // rules.json does not exist at this point, yet the eligibility message is expected: the
    // missing review is reported ahead of any trouble with the rules.
    result = RunScenarioCalculation(request);
    QCOMPARE(result.failingKey, QStringLiteral("special"));
    QCOMPARE(result.message, QStringLiteral("扣除项资格尚未复核，请重新打开扣除项窗口确认。"));

    // A choice confirmed under rules that are no longer in force is refused.
    QJsonObject sources;
    for (const char *item : {"baby", "child", "housing_loan", "housing_rent", "elderly", "education", "medical", "supplements"})
        sources.insert(QLatin1String(item), QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.gov.cn/")},
                                                        {QStringLiteral("effective_from"), QStringLiteral("2019-01-01")}});
    QJsonObject parameters;
    // The amounts are arbitrary here. They only have to lie within the loader's accepted range,
    // and each key has to be present.
    for (const char *key : {"baby_monthly", "child_monthly", "loan_monthly", "elderly_only_monthly", "elderly_other_max_monthly",
                            "education_monthly", "certificate_annual", "medical_annual_max", "medical_self_pay_threshold",
                            "annuity_wage_percent", "deferred_wage_percent", "deferred_monthly_max", "health_monthly_max"})
        parameters.insert(QLatin1String(key), 1000);
    QJsonObject rules{{QStringLiteral("year"), PublishedContentRegistry::Instance().asOf.year()},
                      {QStringLiteral("version"), 1},
                      {QStringLiteral("parameters"), parameters},
                      {QStringLiteral("rent_tiers"), QJsonArray{1500, 1100, 800}},
                      {QStringLiteral("source_by_item"), sources}};
    const auto write = [&](const QJsonObject &object) {
        // The QFile is local to the lambda, so leaving it closes and flushes the file before the
        // next load.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(object).toJson());
    };
    write(rules);
    request.deductionChoice.eligibilityReviewed = true;
    // Must follow both the write and the environment setting, because the choice stores the rules
    // as they are at this moment.
    request.deductionChoice.rules = LoadDeductionRules();
    request.deductionChoice.state = DefaultDeductionState();
    QVERIFY(request.deductionChoice.rules.IsUsable());
    result = RunScenarioCalculation(request);
    QCOMPARE(result.failingKey, QStringLiteral("special"));
    // The rules now match, so the next check is reached: the request's special field still has its
    // default and disagrees with the total of the confirmed state.
    QCOMPARE(result.message, QStringLiteral("专项附加字段与已确认明细不一致，请重新打开扣除项窗口。"));

    rules.insert(QStringLiteral("version"), 2);
    write(rules);
    // The request is unchanged and still has the mismatch from above, but the version is now 2
    // against the stored 1. The rules message wins, so that comparison comes first.
    result = RunScenarioCalculation(request);
    QCOMPARE(result.failingKey, QStringLiteral("special"));
    QCOMPARE(result.message, QStringLiteral("扣除项规则已变化，请重新打开配置窗并确认。"));
}

void ScenarioDispatcherTest::CatalogueShape()
{
    const QList<SmartTaxScenario> catalogue = BuildScenarioCatalogue();
    // Positions are checked as well as the total of 54, so inserting or moving a scenario means
    // updating these indexes.
    QCOMPARE(catalogue.size(), 29 + 24 + 1);
    QCOMPARE(catalogue[0].id, QStringLiteral("salary"));
    QCOMPARE(catalogue[3].id, QStringLiteral("allocation"));
    QCOMPARE(catalogue[28].id, QStringLiteral("company-closure"));
    QCOMPARE(catalogue.last().id, QStringLiteral("monthly-payroll"));
    QCOMPARE(catalogue.last().extraFields.size(), 8);
    // These four share their first fields in a fixed order; code or tests that use positions
    // depend on it.
    for (const char *id : {"individual-profit", "individual-levy", "individual-fixed", "individual-books"}) {
        const SmartTaxScenario scenario = Find(QLatin1String(id));
        QCOMPARE(scenario.fields[0].key, QStringLiteral("gross"));
        QCOMPARE(scenario.fields[1].key, QStringLiteral("region"));
        QCOMPARE(scenario.fields[2].key, QStringLiteral("quarters"));
        QCOMPARE(scenario.fields[3].key, QStringLiteral("timing"));
    }
    QCOMPARE(Find(QStringLiteral("loan-personal")).fields.last().key, QStringLiteral("region"));
    QCOMPARE(Find(QStringLiteral("loan-corporate")).fields.last().key, QStringLiteral("vatRate"));
    // Both loan scenarios must show the same help for the field at index 6, so its text has to
    // change in both.
    QCOMPARE(Find(QStringLiteral("loan-corporate")).fields[6].help, Find(QStringLiteral("loan-personal")).fields[6].help);
    const SmartTaxScenario closure = Find(QStringLiteral("company-closure"));
    int required = 0;
    for (const ScenarioField &field : closure.fields) {
        if (!field.optional)
            ++required;
        // Retained profit may be negative, as with losses carried by a closing company, while cash
        // in the same scenario has a minimum of 0.
        if (field.key == QLatin1String("retainedProfit"))
            QCOMPARE(field.minimum, -1e9);
    }
    QCOMPARE(required, 2);
    // The row limit depends on the scenario: 12 for monthly-payroll, 100 for salary.
    QCOMPARE(RecordRowLimit(QStringLiteral("salary")), 100);
    QCOMPARE(RecordRowLimit(QStringLiteral("monthly-payroll")), 12);
    QCOMPARE(CalculatorDialogCatalogue().first().second, QStringLiteral("工资综合计税 · 年薪规划"));
    // The empty part between the two bars must be kept: options and values are matched by
    // position, and dropping it would put "6%" on the value 0.
    const ScenarioField choice = MakeChoiceField("c", "c", "13%||6%", {13, 0, 6}, 13);
    QCOMPARE(choice.options, (QStringList{QStringLiteral("13%"), QString(), QStringLiteral("6%")}));
}

void ScenarioDispatcherTest::RecordsAreValues()
{
    SmartTaxResult result;
    result.title = QStringLiteral("t");
    // Values that differ from one another and from zero, so a member lost or swapped in copying or
    // moving would show up.
    result.upliftRate = 1.5;
    result.socialRegionVersion = 3;
    result.deductionRulesVersion = 4;
    AddFigureRow(result, QStringLiteral("tax"), QStringLiteral("税"), 1);
    SmartTaxResult copy = result;
    SmartTaxResult moved = std::move(copy);
    QCOMPARE(moved.upliftRate, 1.5);
    QCOMPARE(moved.socialRegionVersion, 3);
    QCOMPARE(moved.deductionRulesVersion, 4);
    // Takes an existing result and turns it into a refusal: the title stays, the tax row added
    // above is dropped and the given key is recorded.
    const SmartTaxResult failed = FailResult(moved, QStringLiteral("k"), QStringLiteral("m"));
    QVERIFY(failed.rows.isEmpty());
    QCOMPARE(failed.title, QStringLiteral("t"));
    QCOMPARE(failed.failingKey, QStringLiteral("k"));
}

QTEST_GUILESS_MAIN(ScenarioDispatcherTest)
#include "scenario_dispatcher_test.moc"
