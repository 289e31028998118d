/*
 * Runs the capital-reduction scenario from form values to result and compares its shareholder
 * table, verdict texts and refusal messages with fixed expectations. The data slots build form
 * values and a list of holders made by Holder; RunReduction lays those values over the scenario's
 * defaults and runs the calculation. A successful result carries a table with one row per holder
 * and a closing row of totals, a refused one a message and no HTML. The tests share no state, so
 * each data row stands alone. Placeholder filling is checked directly, without a scenario.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculators.h"

#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

using Record = QMap<QString, double>;
// QTest::addColumn and QFETCH pass cells through QVariant, which needs these types registered. The
// Record alias also keeps the comma of QMap<QString, double> out of the macro argument, where the
// preprocessor would split it.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(QList<Record>)

// Capital reduction: the shareholder table and each verdict; figures worked by hand.
class CapitalReductionTest : public QObject
{
    Q_OBJECT

private slots:
    void Verdicts_data();
    void Verdicts();
    void Table();
    void Refusals_data();
    void Refusals();
    void Placeholders();
};

namespace {

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Arguments are positional and all doubles, so a swap compiles silently. ownerType 0 is a person
// and 1 a company, as the table test shows. The reduction counts in mode 1; the mode 0 rows pass 0
// and let reductionRate set it.
Record Holder(double ownerType, double investment, double paid, double reduction, double received)
{
    return Record{{QStringLiteral("ownerType"), ownerType}, {QStringLiteral("investment"), investment},
                  {QStringLiteral("paid"), paid}, {QStringLiteral("reduction"), reduction}, {QStringLiteral("received"), received}};
}

SmartTaxResult RunReduction(const Values &values, const QList<Record> &records, const QStringList &names = {})
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("capital-reduction");
    // Defaults go in first because insert replaces the value of a key already there; in the other
    // order they would overwrite what the row sets.
    for (const ScenarioField &field : FindScenario(request.scenarioId).fields)
        request.values.insert(field.key, field.defaultValue);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        request.values.insert(it.key(), it.value());
    request.records = records;
    request.recordNames = names;
    return RunScenarioCalculation(request);
}

} // namespace

void CapitalReductionTest::Verdicts_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<int>("holder");
    QTest::addColumn<QStringList>("texts");
    const Values equal{{"reductionMode", 0}, {"reductionRate", 20}, {"retainedProfit", 100000}};
    // Reductions 120000 and 80000 stay within the unpaid parts; A = 100000 × 200000 ÷ 1000000 = 20000,
    // shares by paid-in 60 % and 40 %: M = 12000 and 8000.
    QTest::newRow("dividend covers what is received")
        << equal << QList<Record>{Holder(1, 600000, 300000, 0, 10000), Holder(1, 400000, 200000, 0, 0)} << 0
        << QStringList{T("缴税为0。"), T("所有股东的分红=未分配利润100000×(所有股东减资金额200000÷所有股东投资金额1000000)=20000元，"),
                       T("当前股东的分红=所有股东分红20000×当前股东的实缴比例60%=12000元，")};
    // 15000 received less the exempt dividend of 12000 leaves 3000: 25 % of it is 750, the
    // small-company 5 % is 150.
    QTest::newRow("remainder taxed as a transfer")
        << equal << QList<Record>{Holder(1, 600000, 300000, 0, 15000), Holder(1, 400000, 200000, 0, 0)} << 0
        << QStringList{T("如果是一般企业，缴企业所得税750元；如果是小微企业，缴所得税150元。"), T("=12000元(按实缴比例分红)，该分红可享受免征，"),
                       T("剩余的15000.00-12000=3000")};
    QTest::newRow("second holder receives nothing")
        << equal << QList<Record>{Holder(1, 600000, 300000, 0, 15000), Holder(1, 400000, 200000, 0, 0)} << 1
        << QStringList{T("缴税为0。\n减的“认缴”部分，没有到手收益，不交税")};
    // 100 subscribed, 40 paid, 80 % reduced: 20 reaches the paid-in part; 30 received gains 10.
    QTest::newRow("person gains on the paid-in part")
        << Values{{"reductionMode", 0}, {"reductionRate", 80}, {"retainedProfit", 0}}
        << QList<Record>{Holder(0, 100, 40, 0, 30)} << 0 << QStringList{T("缴个税2元。"), T("赚取了10元")};
    // Half of 100 is 50, within the unpaid 60, so nothing received counts as a return of paid-in
    // capital: the whole 30 is taxed, 20 % being 6.
    QTest::newRow("person within the unpaid part")
        << Values{{"reductionMode", 0}, {"reductionRate", 50}, {"retainedProfit", 0}}
        << QList<Record>{Holder(0, 100, 40, 0, 30)} << 0 << QStringList{T("个税为6元。")};
    const Values unequal{{"reductionMode", 1}, {"retainedProfit", 100000}};
    QTest::newRow("unequal, person receives nothing")
        << unequal << QList<Record>{Holder(0, 600000, 600000, 100000, 0), Holder(0, 400000, 400000, 0, 0)} << 0
        << QStringList{T("大概率会重新核定，缴个税2000元。"), T("该股东减资金额100000.00÷所有股东投资金额1000000×未分配利润100000=10000元，")};
    // The empty string is a marker: Verdicts then demands an empty verdict, since contains would
    // find an empty text in any verdict.
    QTest::newRow("unequal, holder without reduction")
        << unequal << QList<Record>{Holder(0, 600000, 600000, 100000, 0), Holder(0, 400000, 400000, 0, 0)} << 1
        << QStringList{QString()};
    // D = 45 ÷ 1000 × 12345 = 555.525, shown as 555.52; the tax is 20 % of D itself, 111.105.
    const Values halfCent{{"reductionMode", 1}, {"retainedProfit", 12345}};
    // Tax taken from the displayed 555.52 would come to 111.104 and print as 111.10, so 111.11
    // shows that the unrounded dividend is used.
    QTest::newRow("unequal, person receives nothing, tax of the dividend itself")
        << halfCent << QList<Record>{Holder(0, 600, 600, 45, 0), Holder(0, 400, 400, 0, 0)} << 0
        << QStringList{T("大概率会重新核定，缴个税111.11元。"), T("该股东减资金额45.00÷所有股东投资金额1000×未分配利润12345=555.52元，")};
    QTest::newRow("unequal, person receives less than the paid-in part")
        << halfCent << QList<Record>{Holder(0, 600, 600, 45, 10), Holder(0, 400, 400, 0, 0)} << 0
        << QStringList{T("到手金额10.00元，未超过实缴减资金额45元，"), T("会进行重新核定缴个税111.11元。")};
    QTest::newRow("unequal, company dividend covers")
        << unequal << QList<Record>{Holder(1, 600000, 0, 100000, 5000), Holder(0, 400000, 0, 0, 0)} << 0
        << QStringList{T("缴税为0。\n减的是“认缴”部分，有获得收益，先计算通过分红获得的收益：")};
}

void CapitalReductionTest::Verdicts()
{
    QFETCH(Values, values);
    QFETCH(QList<Record>, records);
    QFETCH(int, holder);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = RunReduction(values, records);
    QVERIFY2(result.ok, qPrintable(result.message));
    // Column 9 is the verdict, the last of ten cells; holder counts from 0 in the order the
    // records were given.
    const QString verdict = result.table.at(holder).at(9);
    for (const QString &expected : texts) {
        if (expected.isEmpty())
            QVERIFY(verdict.isEmpty());
        else
            QVERIFY2(verdict.contains(expected), qPrintable(expected + QStringLiteral(" in ") + verdict));
    }
}

void CapitalReductionTest::Table()
{
    const SmartTaxResult result =
        RunReduction({{"reductionMode", 0}, {"reductionRate", 20}, {"retainedProfit", 0}},
                     {Holder(0, 500000, 500000, 0, 100000), Holder(1, 250000, 0, 0, 0)}, {T("张三"), QString()});
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.table.size(), 3);
    QCOMPARE(result.table.at(0).mid(0, 9),
             (QStringList{"1", T("个人"), T("张三"), "500000.00", "66.67%", "500000.00", "100%", "100000", "100000.00"}));
    // The empty name falls back to the 1-based position. Shares are of the 750000 invested: 250000
    // is 33.33 %, and its 20 % reduction is 50000.
    QCOMPARE(result.table.at(1).mid(0, 9),
             (QStringList{"2", T("公司"), T("股东 2"), "250000.00", "33.33%", "0.00", "0%", "50000", "0.00"}));
    QCOMPARE(result.table.at(2), (QStringList{"", "", "", "750000", "100%", "500000", "100%", "150000", "100000", ""}));
    QVERIFY(result.html.startsWith(T("<h3>逐股东减资结果（元）</h3>")));
    QVERIFY(result.html.contains(T("<th>税费判断与说明</th>")));
    QVERIFY(result.html.contains(QStringLiteral("<br>")));
}

void CapitalReductionTest::Refusals_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QString>("message");
    QTest::newRow("paid above investment") << Values() << QList<Record>{Holder(0, 100, 50, 0, 0), Holder(0, 100, 150, 0, 0)}
                                           << T("第 2 位股东的实缴额不能超过投资额。");
    QTest::newRow("no reduction") << Values{{"reductionRate", 0}} << QList<Record>{Holder(0, 100, 50, 0, 0)}
                                  << T("所有股东的减资金额均为0，无需进行评估");
    // 10 of 100 and 20 of 200 are both 10 %, so unequal mode is refused although the amounts
    // differ.
    QTest::newRow("unequal with one ratio") << Values{{"reductionMode", 1}}
                                            << QList<Record>{Holder(0, 100, 50, 10, 0), Holder(0, 200, 50, 20, 0)}
                                            << T("所有股东的减资比例相同，请使用“等比例减资”进行计算");
    // Holders 2 and 3 both exceed their investment, 250 over 200 and 60 over 50; the message names
    // the first.
    QTest::newRow("reduction above investment")
        << Values{{"reductionMode", 1}} << QList<Record>{Holder(0, 100, 50, 10, 0), Holder(0, 200, 50, 250, 0), Holder(0, 50, 0, 60, 0)}
        << T("第 2 个股东的减资金额超过了其投资金额，请重新填写");
}

void CapitalReductionTest::Refusals()
{
    QFETCH(Values, values);
    QFETCH(QList<Record>, records);
    QFETCH(QString, message);
    const SmartTaxResult result = RunReduction(values, records);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    QVERIFY(result.html.isEmpty());
}

void CapitalReductionTest::Placeholders()
{
    QCOMPARE(FillPlaceholders(QStringLiteral("a%sb%sc"), {QStringLiteral("1"), QStringLiteral("2")}), QStringLiteral("a1b2c"));
    // Inserted text is not scanned again, so a value holding %s stays as it is, and %% is left
    // alone rather than turned into one percent sign.
    QCOMPARE(FillPlaceholders(QStringLiteral("%s%%"), {QStringLiteral("%s")}), QStringLiteral("%s%%"));
}

QTEST_APPLESS_MAIN(CapitalReductionTest)
#include "capital_reduction_test.moc"
