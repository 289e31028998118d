#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculators.h"

#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

Q_DECLARE_METATYPE(Values)

// Internet labour, capital assessment and business entity; figures worked by hand.
class EntityCalculatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void InternetLabor_data();
    void InternetLabor();
    void InternetLaborRows();
    void CapitalAssessment_data();
    void CapitalAssessment();
    void BusinessEntity_data();
    void BusinessEntity();
    void BusinessEntityThroughRunner();
};

namespace {

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Plain(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

double RowOf(const SmartTaxResult &result, const char *key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            return row.amount;
    }
    return qQNaN();
}

Values Months(const Values &months)
{
    Values values;
    for (int i = 1; i <= 12; ++i)
        values.insert(QStringLiteral("month%1").arg(i), 0);
    for (auto it = months.constBegin(); it != months.constEnd(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

} // namespace

void EntityCalculatorsTest::InternetLabor_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("laborPrepaid");
    QTest::addColumn<double>("surcharge");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    // 10000 × 0.8 − 5000 = 3000 at 3 %: 90 withheld, net 9910; the year's taxable stays below 0.
    QTest::newRow("one month") << Months({{"month1", 10000}}) << 90.0 << 0.0
                               << QStringList{T("最终到手：10000.00元"), T("平时月度预缴总个税90.00元，汇算清缴时会退个税90.00元")}
                               << QString();
    // Month 2 empty: month 3 starts again with k = 1 (with the run continued it would owe nothing).
    QTest::newRow("a gap restarts the count") << Months({{"month1", 1000}, {"month3", 10000}}) << 90.0 << 0.0
                                              << QStringList{T("3 月10,000.00")} << QString();
    // X = 200000: VAT 2000, city tax 70, education 30, local education 20.
    QTest::newRow("VAT above 100000") << Months({{"month1", 202000}}) << -1.0 << 120.0
                                      << QStringList{T("2,000.00"), T("70.00"), T("30.00"), T("20.00")} << QString();
    // Salary 120000: 60000 × 10 % − 2520 = 3480; year 68000 → 4280; 4280 − 3480 − 90 = 710 to pay.
    QTest::newRow("with a salary") << Months({{"month1", 10000}, {"employed", 1}, {"salaryAnnual", 120000}})
                                   << 90.0 << 0.0
                                   << QStringList{T("平时工资预缴个税3480.00元，劳务报酬预缴90.00元，汇算清缴需补个税710.00元")}
                                   << QString();
    QTest::newRow("no income") << Months({}) << 0.0 << 0.0 << QStringList() << T("请至少输入一个月的互联网劳务收入。");
}

void EntityCalculatorsTest::InternetLabor()
{
    QFETCH(Values, values);
    QFETCH(double, laborPrepaid);
    QFETCH(double, surcharge);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    const SmartTaxResult result = Run(QStringLiteral("internet-labor"), values);
    QCOMPARE(result.message, error);
    if (!error.isEmpty()) {
        QVERIFY(!result.ok && result.html.isEmpty() && result.rows.isEmpty());
        return;
    }
    QVERIFY(result.html.startsWith(T("<h3>互联网劳务逐月明细</h3>")));
    QVERIFY(result.html.contains(T("<h3>计算过程与说明</h3>")));
    if (laborPrepaid >= 0)
        QCOMPARE(RowOf(result, "laborPrepaid"), laborPrepaid);
    QCOMPARE(RowOf(result, "surcharge"), surcharge);
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void EntityCalculatorsTest::InternetLaborRows()
{
    const SmartTaxResult result = Run(QStringLiteral("internet-labor"),
                                      Months({{"month1", 10000}, {"employed", 1}, {"salaryAnnual", 120000}}));
    QVERIFY(result.ok);
    QStringList keys;
    for (const SmartTaxResultRow &row : result.rows) {
        keys << row.key;
        QCOMPARE(row.percent, row.key == QLatin1String("burden"));
    }
    QCOMPARE(keys.join(QLatin1Char(' ')), QStringLiteral("gross vat surcharge laborPrepaid salaryPrepaid taxable incomeTax "
                                                         "difference tax net burden"));
    QCOMPARE(RowOf(result, "salaryPrepaid"), 3480.0);
    QCOMPARE(RowOf(result, "taxable"), 68000.0);
    QCOMPARE(RowOf(result, "incomeTax"), 4280.0);
    QCOMPARE(RowOf(result, "difference"), 710.0);
    QCOMPARE(RowOf(result, "net"), 130000.0 - 4280.0);
}

void EntityCalculatorsTest::CapitalAssessment_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("error");
    QTest::newRow("money") << Values{{"capitalKind", 0}, {"capitalValue", 1000000}}
                           << QStringList{T("公司缴印花税：250.00 元"), T("除印花税外，不会涉及到其他税费"), T("第4步：")}
                           << QStringList() << QString();
    QTest::newRow("house") << Values{{"capitalKind", 2}, {"capitalValue", 1000000}}
                           << QStringList{T("缴纳为 500.00元"), T("1）印花税：250.00 元")} << QStringList() << QString();
    // Equipment enters the books as a fixed asset, which is depreciated.
    QTest::newRow("equipment") << Values{{"capitalKind", 5}, {"capitalValue", 100000}}
                               << QStringList{T("“固定资产”"), T("以后按期计提折旧。")} << QStringList{T("以后按期摊销。")}
                               << QString();
    QTest::newRow("factory") << Values{{"capitalKind", 4}, {"capitalValue", 1050000}}
                             << QStringList{T("按全额5%缴纳为 50000.00元")} << QStringList() << QString();
    QTest::newRow("trademark") << Values{{"capitalKind", 8}, {"capitalValue", 101000}}
                               << QStringList{T("个人用自己的商标出资的"), T("即 1000.00 元"), T("无形资产"), T("以后按期摊销。")}
                               << QStringList{T("财税〔2016〕101 号"), T("以后按期计提折旧。")} << QString();
    QTest::newRow("patent") << Values{{"capitalKind", 9}, {"capitalValue", 101000}}
                            << QStringList{T("财税〔2016〕101 号），以专利出资的")} << QStringList() << QString();
    QTest::newRow("raw materials at 0") << Values{{"capitalKind", 6}, {"capitalValue", 0}}
                                        << QStringList{T("个人用自己的原材料出资的"), T("即 0.00 元"), T("固定资产")}
                                        << QStringList() << QString();
    QTest::newRow("vehicle at 0") << Values{{"capitalKind", 3}, {"capitalValue", 0}} << QStringList() << QStringList()
                                  << T("请输入出资价值");
}

void EntityCalculatorsTest::CapitalAssessment()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    QFETCH(QString, error);
    const SmartTaxResult result = Run(QStringLiteral("capital-assessment"), values);
    QCOMPARE(result.message, error);
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    for (const QString &unexpected : absent)
        QVERIFY(!text.contains(unexpected));
}

void EntityCalculatorsTest::BusinessEntity_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("runs");   // consecutive runs that must appear in order
    QTest::addColumn<QString>("error");
    const Values one{{"industry", 0}, {"founders", 1}, {"futureChange", 0}, {"gross", 500000}, {"cost", 200000}};
    QTest::newRow("500000, one founder") << one << T("核定个体户、查账个体户、个人独资企业、1人有限公司。")
                                         << QStringList{T("<p>1人有限公司的增值税计算方法与"), T("<p>查账个体户")} << QString();
    Values over = one;
    over.insert(QStringLiteral("gross"), 500000.01);
    QTest::newRow("just over 500000") << over << T("查账个体户、个人独资企业、1人有限公司。")
                                      << QStringList{T("<pbegin>不适合注册核定个体户，是因为："),
                                                     T("<p>1）年销售额超50万，大部分地区会要求取消核定，转查账个体户"), T("<p>。")}
                                      << QString();
    Values large = one;
    large.insert(QStringLiteral("gross"), 1500000);
    // (1500000 − 900000) ÷ 1.01 × 1 %.
    QTest::newRow("VAT above 1200000") << large << T("查账个体户、个人独资企业、1人有限公司。")
                                       << QStringList{T("<p>(1500000 - 90万) ÷ (1+1%) × 1% = "), T("<strong#121a87>5940.59")}
                                       << QString();
    Values many = one;
    many.insert(QStringLiteral("founders"), 2);
    QTest::newRow("several founders") << many << T("合伙企业、小规模有限公司、一般纳税人有限公司。")
                                      << QStringList{T("<pbegin>小规模有限公司的增值税计算方法与"), T("<p>合伙企业")}
                                      << QString();
    Values big = one;
    big.insert(QStringLiteral("gross"), 6000000);
    QTest::newRow("one founder above 5000000") << big << T("1人有限公司。")
                                               << QStringList{T("<pbegin>不适合注册一般纳税人有限公司，是因为：1）合伙人/股东人数应该有多个人。")}
                                               << QString();
    Values consulting = one;
    consulting.insert(QStringLiteral("industry"), 30);
    QTest::newRow("consulting") << consulting << T("查账个体户、个人独资企业、1人有限公司。")
                                << QStringList{T("<pbegin>不适合注册核定个体户，是因为："),
                                               T("<p>1）所选择的行业，不允许注册核定个体户"), T("<p>。")}
                                << QString();
    // Profit 4000000 − 30693.07 − 1000000 is above 2000000: only the first 2000000 halved.
    Values halved = one;
    halved.insert(QStringLiteral("gross"), 4000000);
    halved.insert(QStringLiteral("cost"), 1000000);
    QTest::newRow("books profit above 2000000") << halved << T("查账个体户、个人独资企业、1人有限公司。")
                                                << QStringList{T("<p>973757.43 - (2000000×35%-65500)÷2 = "),
                                                               T("<strong#121a87>656507.43")}
                                                << QString();
    Values medical = many;
    medical.insert(QStringLiteral("industry"), 46);
    QTest::newRow("no general-taxpayer rate") << medical << T("合伙企业、小规模有限公司、一般纳税人有限公司。")
                                              << QStringList{T("<p>销售额500000 ÷ (1+0%) × 0% = "), T("<strong#121a87>0")}
                                              << QString();
    Values noCost = one;
    noCost.insert(QStringLiteral("cost"), 0);
    QTest::newRow("no cost") << noCost << QString() << QStringList() << T("请填写一年预估的成本费用");
    Values noSales = one;
    noSales.insert(QStringLiteral("gross"), 0);
    QTest::newRow("no sales") << noSales << QString() << QStringList() << T("请填写一年预估的销售额");
    Values noIndustry = one;
    noIndustry.insert(QStringLiteral("industry"), 47);
    QTest::newRow("no industry") << noIndustry << QString() << QStringList() << T("请选择所处的行业");
}

void EntityCalculatorsTest::BusinessEntity()
{
    QFETCH(Values, values);
    QFETCH(QString, names);
    QFETCH(QStringList, runs);
    QFETCH(QString, error);
    QStringList lines;
    QString problem;
    CalculateBusinessEntity(values, lines, problem);
    QCOMPARE(problem, error);
    if (!error.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QString named;
    for (int i = 1; i < lines.size() && !lines.at(i).startsWith(QLatin1String("<pbegin>")); ++i)
        named += lines.at(i).mid(lines.at(i).indexOf(QLatin1Char('>')) + 1);
    QCOMPARE(named, names);
    const int at = lines.indexOf(runs.first());
    QVERIFY2(at >= 0, qPrintable(runs.first()));
    for (int i = 1; i < runs.size(); ++i)
        QCOMPARE(lines.value(at + i), runs.at(i));
}

void EntityCalculatorsTest::BusinessEntityThroughRunner()
{
    const SmartTaxResult result = Run(QStringLiteral("business-entity"), {});
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(result.html.startsWith(QStringLiteral("<div style='background-color:white;color:#17212B;line-height:1.8'><p>")));
    QVERIFY(result.html.contains(T("<strong style='color:#121a87'>核定个体户</strong>")));
    QVERIFY(!result.html.contains(QStringLiteral("&lt;p&gt;")));
    // The card of every fitting kind is embedded: the assessed business, books business,
    // sole proprietorship and one-person company for one founder.
    QCOMPARE(result.html.count(QStringLiteral("<img width='600' src='data:image/png;base64,iVBORw0KGgo")), 4);
    const SmartTaxResult refused = Run(QStringLiteral("business-entity"), {{"cost", 0}});
    QCOMPARE(refused.message, T("请填写一年预估的成本费用"));
    QVERIFY(!refused.ok);
}

QTEST_APPLESS_MAIN(EntityCalculatorsTest)
#include "entity_calculators_test.moc"
