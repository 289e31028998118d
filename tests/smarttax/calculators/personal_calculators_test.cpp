/*
 * Checks the retirement age, pension, property sale and severance calculators against results
 * worked out by hand. Their rows share one layout: Columns declares it, AddCase fills it, and
 * Check runs the calculator named by id, compares message and status, then looks for texts that
 * must or must not appear. Two date helpers, YearsBeforeYmdText and CountServiceYears, are called
 * directly, because the results turn on single days and months.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculators.h"

#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

// Needed before Values can serve as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Values)

// Retirement, pension, property sale and severance; figures worked by hand.
class PersonalCalculatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void RetirementAge_data();
    void RetirementAge();
    void Pension_data();
    void Pension();
    void PropertySale_data();
    void PropertySale();
    void YearsBefore();
    void ServiceYears_data();
    void ServiceYears();
    void Severance_data();
    void Severance();
};

namespace {

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Removes the markup so that an expected text may run across tags; nothing is put in their place.
QString Plain(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

// The values are streamed in the order in which Columns declares them, and Qt Test checks their
// types against it, so the two functions must change together. An empty error means that the
// calculation must succeed.
void AddCase(const char *name, const char *id, const Values &values, const QStringList &texts,
             const QString &error = QString(), const QStringList &absent = {})
{
    QTest::newRow(name) << QString::fromLatin1(id) << values << texts << error << absent;
}

// Must run at the start of a _data slot, before the first AddCase.
void Columns()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("absent");
}

// Shared body of the tests built on Columns. A failing QCOMPARE or QVERIFY2 returns from Check
// alone, not from the slot that called it, so statements added after a call to Check would still
// run.
void Check()
{
    QFETCH(QString, id);
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    QFETCH(QStringList, absent);
    const SmartTaxResult result = Run(id, values);
    QCOMPARE(result.message, error);
    QCOMPARE(result.ok, error.isEmpty());
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    // Absent texts guard against a wrong branch or a stray negative amount, which a search for
    // expected texts alone would not notice.
    for (const QString &unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
}

Values With(Values base, const Values &changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Dates are passed as one number in the form yyyymmdd, so 1 January 2026 is 20260101.
Values Man(int year, int month, double asOf)
{
    return Values{{"retirementType", 0}, {"birthYear", year}, {"birthMonth", month}, {"asOfDate", asOf}};
}

} // namespace

void PersonalCalculatorsTest::RetirementAge_data()
{
    Columns();
    // Delay is counted from December 1964, one month for every 4 begun. January 1965 is 1 month
    // over, 1 ÷ 4 rounds up to 1, and January 2025 moves to February 2025.
    AddCase("man January 1965", "retirement-age", Man(1965, 1, 20260101),
            {T("超出了1个月"), T("1÷4=0余1"), T("最终法定退休年龄将是：60周岁零1个月，退休时间是：2025年2月")});
    // The last birth month without any delay, which is why the wording includes equality; the next
    // row checks that an earlier month drops it.
    AddCase("man December 1964", "retirement-age", Man(1964, 12, 20260101),
            {T("早于等于2024年12月"), T("最终的退休年龄为：60周岁，退休时间是：2024年12月")});
    AddCase("man November 1964", "retirement-age", Man(1964, 11, 20260101), {T("早于2024年12月")}, QString(),
            {T("早于等于")});
    // 11 × 12 + 9 = 141 months, and 141 ÷ 4 rounds up to exactly 36. The limit is reached but not
    // exceeded, so the sentence about exceeding it must not appear.
    AddCase("man September 1976", "retirement-age", Man(1976, 9, 20260101),
            {T("超出了11年零9个月，即141个月"), T("141÷4=35余1，有余数需凑整，因此会延迟36个月退休"),
             T("最终法定退休年龄将是：63周岁，退休时间是：2039年9月")},
            QString(), {T("超过了36个月")});
    // 185 months over would give a delay of 47 months, cut to 36: May 2040 becomes May 2043.
    AddCase("man 1980, capped", "retirement-age", Man(1980, 5, 20260101),
            {T("超过了36个月(3年)，所以最终是延迟36个月退休"), T("63周岁，退休时间是：2043年5月")});
    // 12 divides evenly by 4, so the comma must follow the 3 directly, with no remainder
    // mentioned.
    AddCase("man, whole years over", "retirement-age", Man(1965, 12, 20260101), {T("超出了1年，即12个月"), T("12÷4=3，")});
    // Type 2 starts from 50 years and adds one month for every 2 begun, so 1 month over gives a
    // delay of 1.
    AddCase("woman worker January 1975", "retirement-age",
            Values{{"retirementType", 2}, {"birthYear", 1975}, {"birthMonth", 1}, {"asOfDate", 20260101}},
            {T("女工人"), T("每超出2个月延迟1个月，逐步延迟至55周岁"), T("50周岁零1个月，退休时间是：2025年2月")});
    // 183 months over would give 92 months of delay; the limit here is 60, which moves March 2040
    // to March 2045.
    AddCase("woman worker 1990, capped", "retirement-age",
            Values{{"retirementType", 2}, {"birthYear", 1990}, {"birthMonth", 3}, {"asOfDate", 20260101}},
            {T("超过了60个月(5年)"), T("55周岁，退休时间是：2045年3月")});
    // Birth in the month of the date itself is already refused.
    AddCase("birth after the date", "retirement-age", Man(2026, 1, 20260115), {}, T("出生年月应该小于当前日期"));
}

void PersonalCalculatorsTest::RetirementAge()
{
    Check();
}

void PersonalCalculatorsTest::Pension_data()
{
    Columns();
    // B = 8000 × 1.03^17 = 13222.78; basic = B × 1.75 ÷ 2 × 37 %; account = B × 8 % × 37 × 12 ÷ 117 × 0.87.
    const Values later =
        With(Man(1980, 5, 20260601), {{"insuredYears", 20}, {"contributionBase", 6000}, {"localBase", 8000}});
    // From 2026 to 2043 is 17 years: they compound the local base at 3 % and turn 20 insured years
    // into 37. The index is 6000 ÷ 8000 = 0.75.
    AddCase("retires in 2043 at 63", "pension", later,
            {T("您将延迟退休36个月，您将在63岁时退休，退休时间是：2043年5月"), T("2025年的平均养老金计发基数"),
             T("计发基数为：13222.78 元"), T("平均缴费指数为：0.75"), T("缴纳养老金的年数为：37 年"),
             T("基础养老金为：4280.88 元"), T("个人账户养老金为：3492.44 元"), T("岁退休的计发月数是117"),
             T(" 4280.88 + 3492.44  =  7773.32  元/月")});
    // June 1964 lies before the delays begin, so retirement came at 60 in June 2024, before the
    // date of the calculation.
    Values retired = later;
    retired.insert(QStringLiteral("birthYear"), 1964);
    retired.insert(QStringLiteral("birthMonth"), 6);
    AddCase("already retired", "pension", retired,
            {T("您不需要延迟退休，将在60岁时退休，退休时间是：2024年6月"), T("由于您在2024年6月已经退休")});
    // January 1966 is 13 months over, and 13 ÷ 4 rounds up to 4, so retirement falls in May 2026,
    // two months after the date given.
    Values soon = later;
    soon.insert(QStringLiteral("birthYear"), 1966);
    soon.insert(QStringLiteral("birthMonth"), 1);
    soon.insert(QStringLiteral("asOfDate"), 20260301);
    AddCase("retiring this year", "pension", soon, {T("60岁零4个月时退休"), T("由于您即将在今年5月退休")});
    // In the retirement month itself the person counts as already retired.
    Values same = soon;
    same.insert(QStringLiteral("asOfDate"), 20260501);
    AddCase("retiring this month", "pension", same, {T("由于您在2026年5月已经退休")});
    // Born in May 1980, the person is 46 in June 2026; insured years equal to the age are refused
    // too.
    Values insured = later;
    insured.insert(QStringLiteral("insuredYears"), 46);
    AddCase("insured as long as the age", "pension", insured, {}, T("已参保年限，超过了当前年龄，请重新填写"));
    Values noBase = later;
    noBase.insert(QStringLiteral("localBase"), 0);
    AddCase("no local base", "pension", noBase, {}, T("未获取到所选地区去年的平均养老金计发基数"));
}

void PersonalCalculatorsTest::Pension()
{
    Check();
}

void PersonalCalculatorsTest::PropertySale_data()
{
    Columns();
    // The base for the home rows: held for more than three years, so free of VAT. Income tax is
    // (2000000 − 1200000) × 20 % = 160000, or 8 % of the price.
    const Values home{{"propertyType", 0}, {"purchaseDate", 20200101}, {"asOfDate", 20230601}, {"onlyHome", 0},
                      {"region", 0}, {"priceProof", 0}, {"salePrice", 2000000}, {"originalPrice", 1200000},
                      {"deedTax", 0}};
    AddCase("home held three years", "property-sale", home,
            {T("缴增值税：0.00 元 (购房时间满2年的，增值税免征)"), T("缴附加税：0.00 元"), T("个人出售住宅，免征印花税"),
             T("缴个人所得税：160000.00 元"), T("“=(卖出价格-原价-增值税-附加税-印花税-土地增值税)×20%”"),
             T("合计缴税：160000.00 元，综合税负：8.00%，税后到手：1840000.00 元")});
    // The deed tax paid at purchase belongs to the invoice's original value: (2000000 − 1236000) × 20 %.
    AddCase("home with its purchase deed tax", "property-sale", With(home, {{"deedTax", 36000}}),
            {T("缴个人所得税：152800.00 元"), T("“=(卖出价格-原价-购房时已缴契税-增值税-附加税-印花税-土地增值税)×20%”"),
             T("合计缴税：152800.00 元，综合税负：7.64%，税后到手：1847200.00 元")});
    // 1220000 − 1200000 − 36000 < 0: no income tax.
    AddCase("deed tax above the gain", "property-sale", With(home, {{"salePrice", 1220000}, {"deedTax", 36000}}),
            {T("缴个人所得税：0.00 元"), T("≤0，所以个税为0"), T("合计缴税：0.00 元")}, QString(), {T("：-")});
    // An assessed value stands for the whole original value.
    AddCase("assessed home with a deed tax", "property-sale", With(home, {{"priceProof", 1}, {"deedTax", 36000}}),
            {T("缴个人所得税：160000.00 元"), T("“=(卖出价格-原价-增值税-附加税-印花税-土地增值税)×20%”")});
    // Without proof of the original price there is no gain to tax, so 1 % of the sale price is
    // taken: 20000.
    AddCase("home held three years, no proof", "property-sale", With(home, {{"priceProof", 2}}),
            {T("缴个人所得税：20000.00 元"), T("按卖出价格的1%征收")});
    // The exemption needs both conditions: more than five years held and the only home.
    AddCase("only home held six years", "property-sale", With(home, {{"asOfDate", 20260601}, {"onlyHome", 1}}),
            {T("满5年的唯一住房，免征个税"), T("综合税负：0.00%，税后到手：2000000.00 元")});
    // Same day: under two years, VAT on the full price 2000000 ÷ 1.03 × 3 %, surcharge × 12 % ÷ 2.
    AddCase("bought today", "property-sale", With(home, {{"asOfDate", 20200101}}),
            {T("缴增值税：58252.43 元 (购房时间不满2年的，增值税按3%全额计算)"), T("缴附加税：3495.15 元"), T("×12%÷2")});
    // A purchase exactly two or five years back is not held that long.
    AddCase("two years to the day", "property-sale", With(home, {{"purchaseDate", 20210601}}),
            {T("缴增值税：58252.43 元 (购房时间不满2年的")});
    AddCase("only home, five years to the day", "property-sale",
            With(home, {{"purchaseDate", 20180601}, {"onlyHome", 1}}),
            {T("满2年的，增值税免征"), T("缴个人所得税：160000.00 元")}, QString(), {T("免征个税")});
    // 103000 − VAT 3000 is 100000, not above it: the lower rate, 3000 × 7 % ÷ 2.
    AddCase("100000 after VAT", "property-sale", With(home, {{"asOfDate", 20200101}, {"salePrice", 103000}}),
            {T("缴增值税：3000.00 元"), T("缴附加税：105.00 元"), T("×7%÷2")});
    // Two years before 28 February 2022 is 28 February 2020, and the purchase was a day later.
    AddCase("29 February, two years less a day", "property-sale",
            With(home, {{"purchaseDate", 20200229}, {"asOfDate", 20220228}}), {T("不满2年")});
    AddCase("29 February, two years on", "property-sale",
            With(home, {{"purchaseDate", 20200228}, {"asOfDate", 20220301}}), {T("满2年的，增值税免征")});
    // Base 1000000 × 1.05^4 + 30000; D = base + VAT + surcharge + stamp 500; A / D = 0.566 → 40 % − 5 % D.
    // Income tax: 20 % of 2000000 − 1000000 − deed tax 30000 − VAT, surcharge, stamp and land tax.
    const Values shop{{"propertyType", 1}, {"purchaseDate", 20220101}, {"asOfDate", 20260101}, {"region", 0},
                      {"priceProof", 0}, {"salePrice", 2000000}, {"originalPrice", 1000000}, {"deedTax", 30000}};
    AddCase("shop with invoice", "property-sale", shop,
            {T("缴增值税：29126.21 元 (增值税按3%差额计算)"), T("缴附加税：1747.57 元"), T("缴印花税：500.00 元"),
             T("缴土地增值税：225403.98 元"), T("增值额723119.96×40%-扣除项目金额1276880.04×5%”"),
             T("扣除项目金额=购房发票原价按年份每年加计5%+契税+增值税+附加税+印花税，"), T("缴个人所得税：142644.45 元")});
    // No calendar year has passed, so the invoice price gets no 5 % increase and the formula has
    // no subtracted part. The gain is about 6 % of the deductions, which falls in the 30 % band.
    AddCase("shop, same calendar year", "property-sale", With(shop, {{"purchaseDate", 20260101}, {"salePrice", 1100000}}),
            {T("增值额"), T("×30%”"), T(" = 卖出价格 - (购房发票原价按年份每年加计5%+契税+增值税+附加税+印花税)")});
    // With an assessed value, the deductions name neither the yearly 5 % nor the deed tax.
    AddCase("shop at a loss", "property-sale", With(shop, {{"salePrice", 900000}, {"priceProof", 1}}),
            {T("≤0，无土地增值税”"), T("评估价格+增值税+附加税+印花税"), T("≤0，所以个税为0")});
    // Sold below the invoice price: no difference, so no VAT and no surcharges; only the stamp duty is due.
    AddCase("shop below its invoice price", "property-sale", With(shop, {{"salePrice", 900000}}),
            {T("缴增值税：0.00 元 (增值税按3%差额计算)"), T("缴附加税：0.00 元"), T("缴印花税：225.00 元"),
             T("合计缴税：225.00 元"), T("税后到手：899775.00 元")},
            QString(), {T("：-")});
    AddCase("no price", "property-sale", With(home, {{"salePrice", 0}}), {}, T("请输入卖给公司的价格"));
    // A home may be sold without proof at 1 %, but for a shop the same choice is an error.
    AddCase("shop without proof", "property-sale", With(shop, {{"priceProof", 2}}), {},
            T("非住宅需能提供有效的“房屋原价证明方式”"));
    // The same missing amount gives a different message depending on whether an assessment or an
    // invoice was chosen as proof.
    AddCase("shop, assessed value missing", "property-sale", With(shop, {{"priceProof", 1}, {"originalPrice", 0}}), {},
            T("非住宅请输入机构评定的房屋总价"));
    AddCase("shop, invoice price missing", "property-sale", With(shop, {{"originalPrice", 0}}), {},
            T("非住宅请输入购房发票上的房屋总价"));
    // One day before the purchase is refused, whereas the purchase day itself is accepted in the
    // row for a home bought today.
    AddCase("sold before bought", "property-sale", With(home, {{"asOfDate", 20191231}}), {},
            T("个人购房时间，应该早于当前时间"));
}

void PersonalCalculatorsTest::PropertySale()
{
    Check();
}

// Month and day are kept where the target year has them. 29 February becomes the 28th in 2022 but
// stays in 2020 and 2000. The last input is not a real date, as 2100 is no leap year, yet the
// result must still be the 29th.
void PersonalCalculatorsTest::YearsBefore()
{
    QCOMPARE(YearsBeforeYmdText(QStringLiteral("20220228"), 2), QStringLiteral("20200228"));
    QCOMPARE(YearsBeforeYmdText(QStringLiteral("20240229"), 2), QStringLiteral("20220228"));
    QCOMPARE(YearsBeforeYmdText(QStringLiteral("20240229"), 4), QStringLiteral("20200229"));
    QCOMPARE(YearsBeforeYmdText(QStringLiteral("21000229"), 100), QStringLiteral("20000229"));
}

// Counts the calendar months touched, including the first and the last. The remainder is a class:
// 0 for nothing beyond whole years, 1 for under half a year, 2 for half a year or more. The day of
// the month decides when 1 or 7 months are left over.
void PersonalCalculatorsTest::ServiceYears_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("remainder");
    // Twelve months touched are not yet a full year; they stay at 0 years with the upper class.
    QTest::newRow("twelve months touched") << "2020-01-15" << "2020-12-20" << 0 << 2;
    QTest::newRow("thirteen, later day") << "2020-01-15" << "2021-01-20" << 1 << 1;
    // Ending on the 10th after a start on the 15th, the thirteenth month is not reached and drops
    // out.
    QTest::newRow("thirteen, earlier day") << "2020-01-15" << "2021-01-10" << 1 << 0;
    QTest::newRow("one month") << "2020-03-10" << "2020-03-20" << 0 << 1;
    QTest::newRow("seven, earlier day") << "2020-01-15" << "2020-07-10" << 0 << 1;
    QTest::newRow("seven, later day") << "2020-01-15" << "2020-07-20" << 0 << 2;
    // The edges of each class: six and eight months, one and seven on the same day.
    QTest::newRow("six months touched") << "2020-01-15" << "2020-06-10" << 0 << 1;
    // From eight months on the day no longer matters: the 10th is before the 15th, yet the class
    // is 2.
    QTest::newRow("eight months touched") << "2020-01-15" << "2020-08-10" << 0 << 2;
    QTest::newRow("thirteen, same day") << "2020-01-15" << "2021-01-15" << 1 << 1;
    QTest::newRow("seven, same day") << "2020-01-15" << "2020-07-15" << 0 << 2;
    // 38 months touched are 3 × 12 and 2 more, under half a year.
    QTest::newRow("three years two months") << "2020-01-01" << "2023-02-20" << 3 << 1;
}

void PersonalCalculatorsTest::ServiceYears()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, years);
    QFETCH(int, remainder);
    // −1 is no valid result, so an output left unwritten fails.
    int gotYears = -1, gotRemainder = -1;
    CountServiceYears(start, end, gotYears, gotRemainder);
    QCOMPARE(gotYears, years);
    QCOMPARE(gotRemainder, remainder);
}

void PersonalCalculatorsTest::Severance_data()
{
    Columns();
    // The local average is a yearly figure: 120000 ÷ 12 × 3 = 30000 is the monthly wage limit, and
    // 3 × 120000 = 360000 also appears in the first row. The last wage differs from the average so
    // that a mix-up of the two would show.
    const Values base{{"departure", 1}, {"employmentDate", 20200115}, {"asOfDate", 20201220},
                      {"averageSalary", 10000}, {"lastSalary", 12345}, {"localAverage", 120000}};
    AddCase("under a year", "severance", base,
            {T("超过半年不足1年，按1个月计算，需要支付 1个月 的补偿金"), T("即支付补偿金：10000 元"), T("360000")});
    // One year and a remainder of class 1 give 1.5 months: 15000.
    AddCase("a year and a half", "severance", With(base, {{"asOfDate", 20210120}}),
            {T("距今达 1 年，另余下的月份不足半年"), T(" 1.5 个月的补偿金"), T("即支付补偿金：15000 元")});
    AddCase("a whole year", "severance", With(base, {{"asOfDate", 20210110}}),
            {T("入职日期距今 1 年，需要支付 1 个月的补偿金")});
    AddCase("half a month", "severance", With(base, {{"employmentDate", 20200310}, {"asOfDate", 20200320}}),
            {T("不足半年，按半个月计算，需要支付 半个月 的补偿金"), T("即支付补偿金：5000 元")});
    // 10001 ÷ 2 must keep its half yuan, while whole amounts are shown without decimals.
    AddCase("half a month ending in .5", "severance",
            With(base, {{"employmentDate", 20200310}, {"asOfDate", 20200320}, {"averageSalary", 10001}}),
            {T("即支付补偿金：5000.5 元")});
    AddCase("fifteen years", "severance", With(base, {{"employmentDate", 20050101}, {"asOfDate", 20200601}}),
            {T("最高不超过12年，即此时最高补偿  12个月 的工资"), T("即支付补偿金：120000 元")});
    // Twelve years and a month touched: still the twelve-month cap.
    AddCase("twelve years and a month", "severance", With(base, {{"employmentDate", 20130101}, {"asOfDate", 20250115}}),
            {T("入职日期距今已超 12 年"), T("即支付补偿金：120000 元")});
    // A wage of exactly three times the local monthly average is not above it.
    AddCase("wage at the cap", "severance", With(base, {{"averageSalary", 30000}}), {T("即支付补偿金：30000 元")},
            QString(), {T("超过了当地社平月工资的3倍")});
    // The wage above the limit is replaced by 30000 before it is multiplied by the single month
    // due.
    AddCase("capped wage", "severance", With(base, {{"averageSalary", 40000}}),
            {T("平均月工资 40000.00， 超过了当地社平月工资的3倍：30000.00，计算补偿金将以 30000.00 为准"),
             T("即支付补偿金：30000 元")});
    // 3.5 months at the average wage make 35000, and the extra month uses the last wage: 35000 +
    // 12345 = 47345. With notice given 30 days ahead, that month falls away.
    AddCase("no-fault dismissal", "severance",
            With(base, {{"departure", 5}, {"employmentDate", 20200101}, {"asOfDate", 20230220}}),
            {T(" 3.5+1 的补偿金"), T("即支付补偿金：47345 元 (如果提前30天通知员工，支付补偿金是：35000 元)"), T("47345.00")});
    AddCase("resignation", "severance", With(base, {{"departure", 0}}), {T("当前模式下，无需支付补偿金")});
    // When nothing is due, a missing local average is no error; with a payment due it is, as a
    // later row shows.
    AddCase("fault dismissal", "severance", With(base, {{"departure", 4}, {"localAverage", 0}}), {T("无需支付")});
    AddCase("same day", "severance", With(base, {{"asOfDate", 20200115}}), {}, T("入职日期应该早于当前日期"));
    AddCase("no local average", "severance", With(base, {{"localAverage", 0}}), {},
            T("未获取到所在地区的社平工资数据，暂无法测算"));
    AddCase("no average wage", "severance", With(base, {{"averageSalary", 0}}), {},
            T("请输入该员工过去12个月的平均月工资"));
    AddCase("no last wage", "severance", With(base, {{"departure", 5}, {"lastSalary", 0}}), {}, T("请输入该员工上个月的工资"));
    // Type 6 is accepted without a last wage, unlike type 5 in the row before.
    AddCase("last wage only for N+1", "severance", With(base, {{"departure", 6}, {"lastSalary", 0}}),
            {T("即支付补偿金：10000 元")});
}

void PersonalCalculatorsTest::Severance()
{
    Check();
}

// Supplies main without an application object; the moc include that follows holds the meta-object
// code for the class defined above.
QTEST_APPLESS_MAIN(PersonalCalculatorsTest)
#include "personal_calculators_test.moc"
