/*
 * Runs the intermediary calculator through Run and looks for figures worked out by hand in the
 * HTML it returns. Data rows start from kAlone, change a few inputs with With and reach the checks
 * as Values. Ways cuts one way's part out of the result and strips its tags, while Report and
 * ShippedPictures look at the longer report, which needs the picture folder set in
 * QRX_INTERMEDIARY_ASSET_PATH before Run is called. Rejected inputs, missing pictures and the VAT
 * on fees paid in instalments have tests of their own.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/intermediary.h"
#include "tests/smarttax/calculators/png_fixture.h"

#include "tests/support/scoped_environment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

// addColumn and QFETCH carry Values inside Qt's variant type, so it must be declared to the
// meta-type system before the first test function uses it.
Q_DECLARE_METATYPE(Values)

// The six ways of an intermediary fee; figures worked by hand.
class IntermediaryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: Ways_data runs first, then Ways once per row.
    // Renaming one without the other leaves QFETCH with no data to fetch.
    void Ways_data();
    void Ways();
    void Validation_data();
    void Validation();
    void InstalmentVat();
    void SummaryAndReport();
    void Report_data();
    void Report();
    void ShippedPictures_data();
    void ShippedPictures();
    void ReportWithoutPictures();
};

namespace {

// The literals are decoded as UTF-8, so this source must stay saved in UTF-8 for the Chinese texts
// to match the calculator's output.
QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Tags are cut out without leaving a space, so an expected text can run across markup such as a
// highlighted figure. Entities are not decoded.
QString Plain(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

// Returns the part from one h3 heading up to the next, or to the end for the last heading. Without
// this cut, a take-home line of another way could satisfy a row. A missing heading gives an empty
// string, in which no expected text is found, so the row fails.
QString Section(const QString &html, const QString &title)
{
    const int at = html.indexOf(QStringLiteral("<h3>") + title + QStringLiteral("</h3>"));
    if (at < 0)
        return QString();
    // The search starts after the four characters of the found tag; from at itself it would find
    // the same heading again and the part would be empty.
    const int end = html.indexOf(QStringLiteral("<h3>"), at + 4);
    return html.mid(at, end < 0 ? -1 : end - at);
}

// A fee of 100000 paid at once to a person with no pay elsewhere and no contributions. The keys
// salary, bonus, social, fund and months are left out, so a row that sets socialMode to 0 or 1 has
// to add those it needs.
const Values kAlone{{"gross", 100000}, {"payment", 0}, {"region", 0}, {"socialMode", 2}, {"special", 0},
                    {"cost", 0}, {"partnershipCost", 0}, {"companyCost", 0}, {"assessedRate", 1.5},
                    {"exemptAmount", 0}, {"bossSalary", 0}};

// base is taken by value, so the shared constants stay as they are; a key already in base gets the
// new value.
Values With(Values base, const Values &changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

void IntermediaryTest::Ways_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("texts");
    // Books: (100000 − 60000) × 10 % − 1500, halved; the partnership pays it whole.
    QTest::newRow("books") << kAlone << T("查账个体户")
                           << QStringList{T("缴增值税:0.00元，附加税:0.00元，个税:1250.00元"), T("居间费到手：98750.00 元")};
    QTest::newRow("partnership") << kAlone << T("个独及合伙企业")
                                 << QStringList{T("个税:2500.00元"), T("居间费到手：97500.00 元")};
    // 100000 × 1.5 % = 1500, halved to 750. The rate is the assessedRate of kAlone.
    QTest::newRow("assessed") << kAlone << T("核定个体户") << QStringList{T("个税:750.00元"), T("整体缴税：750.00 元")};
    // 36000 as a bonus at 3 %, 64000 as salary with 4000 taxable at 3 %: 1200; no profit left.
    QTest::newRow("company") << kAlone << T("有限公司")
                             << QStringList{T("给老板发工资64000.00元，发年终奖36000.00元(单独计税)"), T("整体缴税：1200.00元"),
                                            T("居间费到手：98800.00 元"), T("此时应注册小规模小微企业")};
    // The edge itself: at exactly 800 nothing is withheld and the whole fee is kept.
    QTest::newRow("labour below 800") << With(kAlone, {{"gross", 800}}) << T("劳务报酬")
                                      << QStringList{T("居间费无需缴纳任何税费"), T("居间费到手：800.00 元")};
    // (1000 − 800) × 20 % = 40, with no VAT taken out of the fee first.
    QTest::newRow("labour below 1010") << With(kAlone, {{"gross", 1000}}) << T("劳务报酬")
                                       << QStringList{T("缴增值税:0.00元，附加税:0.00元，预缴个税:40.00元")};
    // Salary 10000, social 1000, fund 500, no special: before 1680; the whole fee as a bonus costs 360 more.
    QTest::newRow("employee with a salary elsewhere")
        << With(kAlone, {{"gross", 12000}, {"socialMode", 0}, {"salary", 10000}, {"bonus", 0}, {"social", 1000}, {"fund", 500}})
        << T("工资奖金")
        << QStringList{T("之前缴个税：1680.00元"), T("现在缴个税：2040.00元(现在单位的年终奖单独计税)"),
                       T("个税增加：360.00 元，居间费到手：11640.00 元")};
    // Flexible 3500 + 1000 for 6 of the months: the employer's 18000 comes out of the fee, D = 96000,
    // 182000 − 96000 split at a monthly 12200 (the bonus 35600 stays at 3 %).
    const Values flexible = With(kAlone, {{"gross", 200000}, {"socialMode", 1}, {"social", 3500}, {"fund", 1000}, {"months", 6}});
    // D is 60000, plus 4500 for each of the other 6 months (27000), plus the employee's own 9000.
    // Tax is (146400 − 96000) × 10 % − 2520 = 2520 on the salary and 35600 × 3 % = 1068 on the
    // bonus, 3588 together. Take-home is 182000 − 3588 − 9000 = 169412; the 27000 shown as
    // contributions includes the employer's 18000.
    QTest::newRow("employee, flexible contributions") << flexible << T("工资奖金")
        << QStringList{T("居间费有18000.00元用于支付单位的社保公积金，实际发工资182000.00元"),
                       T("居间费拆成工资(146400.00元)和年终奖(35600.00元)两部分(年终奖单独计税)"), T("总计缴个税：3588.00 元"),
                       T("接收居间费期间，个人交社保公积金：27000.00 元"), T("居间费到手：169412.00 元(扣除掉个税、社保公积金)")};
    // The fee stays whole at 200000, so 18000 more is taxed at 10 %: 3588 + 1800 = 5388. Only the
    // personal 9000 is then deducted: 200000 − 5388 − 9000 = 185612.
    QTest::newRow("employee, employer's share on top") << With(flexible, {{"extraSocial", 1}}) << T("工资奖金")
        << QStringList{T("单位额外承担社保公积金18000.00元，单位实际支出：218000.00元"), T("总计缴个税：5388.00 元"),
                       T("个人交社保公积金：9000.00 元"), T("居间费到手：185612.00 元")};
    // 200000 at once: taxable 158297.03, withheld at 40 %; settled with D = 114000 at 10 %.
    QTest::newRow("labour, flexible contributions") << flexible << T("劳务报酬")
        << QStringList{T("缴增值税:1980.20元，附加税:118.81元，预缴个税:56318.81元"), T("最终汇算清缴缴个税：1909.70 元"),
                       T("整体缴税：4008.71 元"), T("个人交社保公积金：27000.00 元"),
                       T("居间费到手：168991.29 元(扣除掉增值税、附加税、个税、社保公积金)")};
    // The same 182000 can be paid out, but the bonus is a full 36000, the most that stays at 3 %.
    // Tax is 50000 × 10 % − 2520 = 2480 plus 1080, so 3560.
    QTest::newRow("company, flexible contributions") << flexible << T("有限公司")
        << QStringList{T("给老板发工资146000.00元，发年终奖36000.00元(单独计税)"), T("整体缴税：3560.00元"),
                       T("居间费到手：169440.00 元(扣除掉增值税、附加税、所得税、分红个税、工资个税、社保公积金)")};
    // A fixed 150000 with the employer's 18000 paid by the company: profit 200000 − 150000 − 18000 = 32000,
    // 1600 company tax, 6080 on the dividend; 54000 above D = 96000 all at 3 %: 1620.
    QTest::newRow("company, flexible contributions, fixed pay") << With(flexible, {{"bossSalary", 150000}}) << T("有限公司")
        << QStringList{T("整体缴税：9300.00元"), T("个人交社保公积金：27000.00 元"),
                       T("居间费到手：163700.00 元(扣除掉增值税、附加税、所得税、分红个税、工资个税、社保公积金)")};
    // Two invoices of 60000: net below 100000, so the surcharges use 7 % halved.
    QTest::newRow("labour, two instalments") << With(kAlone, {{"gross", 120000}, {"payment", 1}, {"months", 5}}) << T("劳务报酬")
        << QStringList{T("缴增值税:1188.12元，附加税:41.58元，预缴个税:24502.38元"), T("最终汇算清缴缴个税：1050.24 元")};
    // The same 120000 on a single invoice is 118811.88 net, above 100000, so the surcharges are
    // 1188.12 × 12 % ÷ 2 = 71.29. Withholding is (118811.88 × 80 % − 71.29) × 40 % − 7000 =
    // 30991.29.
    QTest::newRow("labour, one invoice") << With(kAlone, {{"gross", 120000}}) << T("劳务报酬")
        << QStringList{T("附加税:71.29元，预缴个税:30991.29元")};
    // Fixed pay 600000 beside a salary of 20000 and a bonus of 50000: a bonus of 300000 is best.
    const Values fixed = With(kAlone, {{"gross", 1000000}, {"socialMode", 0}, {"salary", 20000}, {"bonus", 50000},
                                       {"social", 1000}, {"fund", 500}, {"special", 2000}, {"bossSalary", 600000}});
    // Tax before is 138000 × 10 % − 2520 = 11280 on the salary and 50000 × 10 % − 210 = 4790 on
    // the bonus, 16070 in all. The fee bears just the increase: 256046.24 − 16070 = 239976.24.
    QTest::newRow("company, fixed pay beside a salary") << fixed << T("有限公司")
        << QStringList{T("给老板发工资300000.00元，发年终奖300000.00元(单独计税)"), T("之前缴个税：16070.00元"),
                       T("现在缴税：256046.24元"), T("缴税增加：239976.24 元，居间费到手：760023.76 元")};
    // 50000 is below the deductions of 72000: the monthly salary is 50000 / 12 raised to 4200; profit uses 50000.
    QTest::newRow("company, small fixed pay") << With(kAlone, {{"gross", 1000000}, {"special", 1000}, {"bossSalary", 50000}})
        << T("有限公司")
        << QStringList{T("给老板发工资50400.00元\n"), T("整体缴税：235976.24元"), T("居间费到手：764023.76 元")};
    // One yuan above 5000000 of sales changes the advice from a small-scale to a general taxpayer;
    // the company row at 100000 pins the other wording.
    QTest::newRow("company, general taxpayer") << With(kAlone, {{"gross", 5000001}}) << T("有限公司")
        << QStringList{T("此时应注册一般人小微企业")};
    // 60000 equals the basic deduction of 5000 × 12, so nothing is taxable and there is no reason
    // to split off a bonus.
    QTest::newRow("employee alone") << With(kAlone, {{"gross", 60000}}) << T("工资奖金")
                                    << QStringList{T("全部作为工资"), T("总计缴个税：0.00 元")};
}

void IntermediaryTest::Ways()
{
    QFETCH(Values, values);
    QFETCH(QString, section);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), values);
    // Checked before the texts, so a rejected input fails with the calculator's own message
    // instead of a missing figure.
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(Section(result.html, section));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

// An empty expected message marks an input that must be accepted. Limits are tested from both
// sides, with one row just past the limit and one on it.
void IntermediaryTest::Validation_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("no fee") << With(kAlone, {{"gross", 0}}) << T("请输入居间费金额");
    // One cent over the fee is refused, while pay equal to the fee passes in the next row.
    QTest::newRow("boss pay above the fee") << With(kAlone, {{"bossSalary", 100000.01}}) << T("有限公司模式中，老板工资超过了居间费");
    QTest::newRow("boss pay equal to the fee") << With(kAlone, {{"bossSalary", 100000}}) << QString();
    // The contributions of 1000 + 500 exceed the monthly salary of 1000.
    QTest::newRow("salary below contributions")
        << With(kAlone, {{"socialMode", 0}, {"salary", 1000}, {"social", 1000}, {"fund", 500}})
        << T("个人在其他单位上班的月工资，不足以支付个人每月承担的社保公积金费用");
    QTest::newRow("no pay elsewhere") << With(kAlone, {{"socialMode", 0}, {"salary", 0}, {"bonus", 0}, {"social", 0}, {"fund", 0}})
                                      << T("个人在其他单位上班，月工资和年终奖，请至少输入一个值");
    // Either of the two amounts is enough; a bonus without a monthly salary is accepted.
    QTest::newRow("bonus only elsewhere") << With(kAlone, {{"socialMode", 0}, {"salary", 0}, {"bonus", 5000}, {"social", 0}, {"fund", 0}})
                                          << QString();
    // (1000 + 500) × 12 = 18000, so 17999 falls one yuan short and 18000 in the next row is just
    // enough.
    QTest::newRow("flexible contributions above the fee")
        << With(kAlone, {{"gross", 17999}, {"socialMode", 1}, {"social", 1000}, {"fund", 500}, {"months", 12}})
        << T("以前交灵活就业社保，\n现在入职成为员工或者注册有限公司，\n灵活就业社保需转变为职工社保，\n但是居间费不足以支付社保公积金费用");
    QTest::newRow("flexible contributions equal to the fee")
        << With(kAlone, {{"gross", 18000}, {"socialMode", 1}, {"social", 1000}, {"fund", 500}, {"months", 12}}) << QString();
}

void IntermediaryTest::Validation()
{
    QFETCH(Values, values);
    QFETCH(QString, message);
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), values);
    // The message is compared first because its text says more on failure than a bare flag; the
    // second check ties ok to an empty message.
    QCOMPARE(result.message, message);
    QCOMPARE(result.ok, message.isEmpty());
}

// Calls the VAT helper directly. 5 months touch two quarters, so 600000 net is 300000 in each and
// stays exempt. For 700000 the expected 4000 is 1 % of the 400000 left after one quarter at
// 300000, and 240 is 6 % of that.
void IntermediaryTest::InstalmentVat()
{
    // Starting at −1 shows that the function writes its results even when they are zero.
    double vat = -1, surcharge = -1;
    SmallScaleFeeVat(600000 * 1.01, 1, 5, 0, vat, surcharge);
    // QCOMPARE on doubles is a relative comparison, so against 0.0 it accepts nothing but an exact
    // zero; a rounding remainder from × 1.01 would fail here.
    QCOMPARE(vat, 0.0);
    SmallScaleFeeVat(700000 * 1.01, 1, 5, 0, vat, surcharge);
    QVERIFY(qAbs(vat - 4000) < 1e-6);
    QVERIFY(qAbs(surcharge - 240) < 1e-6);
    // Paid at once, 300000 net sits exactly on the limit and is still exempt.
    SmallScaleFeeVat(300000 * 1.01, 0, 12, 0, vat, surcharge);
    QCOMPARE(vat, 0.0);
    // No months still count as one quarter, so the result can be used as a divisor. Part quarters
    // round up: 4 months give 2.
    QCOMPARE(FeeQuarters(0), 1);
    QCOMPARE(FeeQuarters(4), 2);
    QCOMPARE(FeeQuarters(9), 3);
    QCOMPARE(FeeQuarters(12), 4);
}

void IntermediaryTest::SummaryAndReport()
{
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), kAlone);
    QVERIFY(result.ok);
    // With a start of −1, a missing title, for which indexOf gives −1, fails the same check as a
    // title out of order.
    int last = -1;
    for (const char *title : {"工资奖金", "劳务报酬", "核定个体户", "查账个体户", "个独及合伙企业", "有限公司"}) {
        const int at = result.html.indexOf(T("<h3>") + T(title) + T("</h3>"));
        QVERIFY2(at > last, title);
        last = at;
    }
    // No pictures beside the test program: the calculation stands and the note names the picture.
    QVERIFY(result.reportHtml.isEmpty());
}

void IntermediaryTest::Report_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("books and partnership")
        << kAlone
        << QStringList{T("6种模式取得居间费 100000元 税负分析报告"), T("居间费100000 - 增值税0 - 附加税0 - 成本费用0 - 扣除项(5000×12) = 40000元。"),
                       T("40000 × 10% - 1500 = 2500元。"), T("2500 ÷ 2 = 1250元。"), T("100000 - 1250 - 成本费用0 = 98750元。"),
                       T("个人独资/合伙企业最终要缴纳的个税就是2500元。"), T("该个人原来没有上班领取工资，不交社保和公积金，其原来要缴的个税为：0元。")};
    // A fixed 60000 for the boss: all salary, profit 40000 at 5 %, dividend 20 % of 38000.
    QTest::newRow("limited company with fixed pay")
        << With(kAlone, {{"bossSalary", 60000}})
        << QStringList{T("在当前公司给老板发固定的年薪60000元，该年薪应该拆分成发工资60000元，发年终奖0元。"), T("40000 × 5% = 2000元。"),
                       T("净利润38000 × 20% = 7600元。"), T("100000 - 9600 - 成本费用0 = 90400元。")};
    // Without the contributions of the similar row in Ways_data, 18000 more is taxable at 10 %,
    // hence 3480 here against 1680 there.
    QTest::newRow("prior salary") << With(kAlone, {{"socialMode", 0}, {"salary", 10000}, {"bonus", 0}, {"social", 0}, {"fund", 0}})
                                  << QStringList{T("10000×12-(5000×12)=60000元。"), T("60000×10%-2520=3480元。")};
    // Once the net amount passes 300000, VAT falls on all 400000 and not just on the excess: 4000.
    QTest::newRow("assessed at once above 300000") << With(kAlone, {{"gross", 404000}})
                                                   << QStringList{T("404000÷1.01=400000元，已经超过了30万"), T("404000 ÷ (1+1%) × 1% = 4000元。")};
    // 5 months span two quarters, so the fee is judged as 6000 in each. The second text stops at
    // the equals sign and leaves the rounding of the result open.
    QTest::newRow("labour quarterly") << With(kAlone, {{"gross", 12000}, {"payment", 1}, {"months", 5}})
                                      << QStringList{T("12000 ÷ 2 = 6000元"), T("12000 ÷ (1+1%) × 1% = ")};
}

void IntermediaryTest::Report()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    // Declared before environment, so it is destroyed after it; QTemporaryDir removes its folder
    // at that point.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(testing::WriteIntermediaryPictures(folder.path()));
    ScopedEnvironment environment;
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", folder.path().toLocal8Bit());
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    // A missing picture leaves ok true and shows up as a note, so ok alone would not prove that
    // the report was built.
    QVERIFY2(result.notes.isEmpty(), qPrintable(result.notes.join(QLatin1Char(' '))));
    const QString text = Plain(result.reportHtml);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The person's earlier situation and the six ways must appear whatever the input. The raw HTML
    // is searched because Plain would remove the h2 tags.
    for (const char *title : {"个人原先情况分析：", "入职为员工发工资的模式分析：", "居间费通过代开劳务报酬发票进行发放的模式分析：",
                              "注册核定个体户接收居间费的模式分析：", "注册查账个体户接收居间费的模式分析：",
                              "注册个人独资/合伙企业接收居间费的模式分析：", "注册有限公司接收居间费的模式分析："})
        QVERIFY2(result.reportHtml.contains(T("<h2>") + T(title) + T("</h2>")), title);
}

// The pictures delivered with the program cover every way of every report.
void IntermediaryTest::ShippedPictures_data()
{
    // Shares the rows of Report so that a case added there is also tried with the shipped
    // pictures. The texts column is simply not fetched.
    Report_data();
}

void IntermediaryTest::ShippedPictures()
{
    QFETCH(Values, values);
    ScopedEnvironment environment;
    // QRX_SOURCE_ROOT has to be defined by the build as a quoted string, since it is joined to the
    // literal beside it.
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", QByteArrayLiteral(QRX_SOURCE_ROOT "/resources/intermediary-assets"));
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY2(result.notes.isEmpty(), qPrintable(result.notes.join(QLatin1Char(' '))));
    QVERIFY(result.reportHtml.contains(T("<img src='data:image/png;base64,")));
}

// Points the calculator at an empty folder. The calculation must still succeed with its summary
// intact, the report must be empty, and the notes must hold a single entry naming one picture,
// although none of them is there.
void IntermediaryTest::ReportWithoutPictures()
{
    QTemporaryDir folder;
    ScopedEnvironment environment;
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", folder.path().toLocal8Bit());
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), kAlone);
    QVERIFY(result.ok);
    QVERIFY(result.reportHtml.isEmpty());
    QCOMPARE(result.notes, QStringList{T("详细报告插图缺失：gzss_step1.png")});
    QVERIFY(result.html.contains(T("<h3>有限公司</h3>")));
}

// Supplies main without creating an application object. The moc include after it is needed because
// the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(IntermediaryTest)
#include "intermediary_test.moc"
