#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/intermediary.h"

#include <QtTest>

using namespace smarttax;
using namespace smarttax::testing;

Q_DECLARE_METATYPE(Values)

// The six ways of an intermediary fee; figures worked by hand.
class IntermediaryTest : public QObject
{
    Q_OBJECT

private slots:
    void Ways_data();
    void Ways();
    void Validation_data();
    void Validation();
    void InstalmentVat();
    void SummaryAndReport();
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

QString Section(const QString &html, const QString &title)
{
    const int at = html.indexOf(QStringLiteral("<h3>") + title + QStringLiteral("</h3>"));
    if (at < 0)
        return QString();
    const int end = html.indexOf(QStringLiteral("<h3>"), at + 4);
    return html.mid(at, end < 0 ? -1 : end - at);
}

const Values kAlone{{"gross", 100000}, {"payment", 0}, {"region", 0}, {"socialMode", 2}, {"special", 0},
                    {"cost", 0}, {"partnershipCost", 0}, {"companyCost", 0}, {"assessedRate", 1.5},
                    {"exemptAmount", 0}, {"bossSalary", 0}};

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
    QTest::newRow("assessed") << kAlone << T("核定个体户") << QStringList{T("个税:750.00元"), T("整体缴税：750.00 元")};
    // 36000 as a bonus at 3 %, 64000 as salary with 4000 taxable at 3 %: 1200; no profit left.
    QTest::newRow("company") << kAlone << T("有限公司")
                             << QStringList{T("给老板发工资64000.00元，发年终奖36000.00元(单独计税)"), T("整体缴税：1200.00元"),
                                            T("居间费到手：98800.00 元"), T("此时应注册小规模小微企业")};
    QTest::newRow("labour below 800") << With(kAlone, {{"gross", 800}}) << T("劳务报酬")
                                      << QStringList{T("居间费无需缴纳任何税费"), T("居间费到手：800.00 元")};
    QTest::newRow("labour below 1010") << With(kAlone, {{"gross", 1000}}) << T("劳务报酬")
                                       << QStringList{T("缴增值税:0.00元，附加税:0.00元，预缴个税:40.00元")};
    // Salary 10000, social 1000, fund 500, no special: before 1680; the whole fee as a bonus costs 360 more.
    QTest::newRow("employee with a salary elsewhere")
        << With(kAlone, {{"gross", 12000}, {"socialMode", 0}, {"salary", 10000}, {"bonus", 0}, {"social", 1000}, {"fund", 500}})
        << T("工资奖金")
        << QStringList{T("之前缴个税：1680.00元"), T("现在缴个税：2040.00元(现在单位的年终奖单独计税)"),
                       T("个税增加：360.00 元，居间费到手：11640.00 元")};
    QTest::newRow("employee alone") << With(kAlone, {{"gross", 60000}}) << T("工资奖金")
                                    << QStringList{T("全部作为工资"), T("总计缴个税：0.00 元")};
}

void IntermediaryTest::Ways()
{
    QFETCH(Values, values);
    QFETCH(QString, section);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(Section(result.html, section));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void IntermediaryTest::Validation_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("no fee") << With(kAlone, {{"gross", 0}}) << T("请输入居间费金额");
    QTest::newRow("boss pay above the fee") << With(kAlone, {{"bossSalary", 100000.01}}) << T("有限公司模式中，老板工资超过了居间费");
    QTest::newRow("boss pay equal to the fee") << With(kAlone, {{"bossSalary", 100000}}) << QString();
    QTest::newRow("salary below contributions")
        << With(kAlone, {{"socialMode", 0}, {"salary", 1000}, {"social", 1000}, {"fund", 500}})
        << T("个人在其他单位上班的月工资，不足以支付个人每月承担的社保公积金费用");
    QTest::newRow("no pay elsewhere") << With(kAlone, {{"socialMode", 0}, {"salary", 0}, {"bonus", 0}, {"social", 0}, {"fund", 0}})
                                      << T("个人在其他单位上班，月工资和年终奖，请至少输入一个值");
    QTest::newRow("bonus only elsewhere") << With(kAlone, {{"socialMode", 0}, {"salary", 0}, {"bonus", 5000}, {"social", 0}, {"fund", 0}})
                                          << QString();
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
    QCOMPARE(result.message, message);
    QCOMPARE(result.ok, message.isEmpty());
}

void IntermediaryTest::InstalmentVat()
{
    double vat = -1, surcharge = -1;
    SmallScaleFeeVat(600000 * 1.01, 1, 5, 0, vat, surcharge);
    QCOMPARE(vat, 0.0);
    SmallScaleFeeVat(700000 * 1.01, 1, 5, 0, vat, surcharge);
    QVERIFY(qAbs(vat - 4000) < 1e-6);
    QVERIFY(qAbs(surcharge - 240) < 1e-6);
    SmallScaleFeeVat(300000 * 1.01, 0, 12, 0, vat, surcharge);
    QCOMPARE(vat, 0.0);
    QCOMPARE(FeeQuarters(0), 1);
    QCOMPARE(FeeQuarters(4), 2);
    QCOMPARE(FeeQuarters(9), 3);
    QCOMPARE(FeeQuarters(12), 4);
}

void IntermediaryTest::SummaryAndReport()
{
    const SmartTaxResult result = Run(QStringLiteral("intermediary"), kAlone);
    QVERIFY(result.ok);
    int last = -1;
    for (const char *title : {"工资奖金", "劳务报酬", "核定个体户", "查账个体户", "个独及合伙企业", "有限公司"}) {
        const int at = result.html.indexOf(T("<h3>") + T(title) + T("</h3>"));
        QVERIFY2(at > last, title);
        last = at;
    }
    QVERIFY(result.reportHtml.contains(T("<h1>6种模式取得居间费 100000元 税负分析报告</h1>")));
}

QTEST_APPLESS_MAIN(IntermediaryTest)
#include "intermediary_test.moc"
