#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <QtTest>

#include <cmath>

using namespace smarttax;
using namespace smarttax::testing;

Q_DECLARE_METATYPE(Values)

// Income forms, salary raise and bonus planning; figures worked by hand, the
// searches checked against every split of their 50-yuan grid.
class ComparisonCalculatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void IncomeForms_data();
    void IncomeForms();
    void IncomeFormChecks();
    void SalaryRaise_data();
    void SalaryRaise();
    void SalaryRaiseMatchesEveryRaise();
    void BonusPlanning_data();
    void BonusPlanning();
    void BonusPlanningMatchesEverySalary();
    void Checks_data();
    void Checks();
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

// The part of the explanation under one column heading.
QString Column(const QString &html, const QString &title)
{
    const int at = html.indexOf(QStringLiteral("<h3>") + title + QStringLiteral("</h3>"));
    if (at < 0)
        return QString();
    const int end = html.indexOf(QStringLiteral("<h3>"), at + 4);
    return html.mid(at, end < 0 ? -1 : end - at);
}

double LowerTax(double taxable, double bonus)
{
    double salaryTax = 0, bonusTax = 0, combinedTax = 0, lower = 0;
    CompareBonusTaxation(taxable, bonus, salaryTax, bonusTax, combinedTax, lower);
    return lower;
}

} // namespace

void ComparisonCalculatorsTest::IncomeForms_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("labour at the defaults")
        << Values() << T("劳务报酬")
        << QStringList{T("缴增值税：2970.30 元"), T("缴附加税：178.22 元"), T("缴个税：13769.11 元"), T("合计缴税：16917.62 元"),
                       T("税负率：5.64%"), T("税后到手：283082.38 元"), T("每个月个人承担社保0.00元，公积金0.00元")};
    QTest::newRow("assessed at the defaults")
        << Values() << T("核定征收个体户")
        << QStringList{T("缴增值税：0.00 元"), T("缴经营所得个税：450.00 元"), T("合计缴税：450.00 元"), T("税负率：0.15%"),
                       T("税后到手：299550.00 元")};
    QTest::newRow("books at the defaults") << Values() << T("查账征收个体户")
                                           << QStringList{T("缴经营所得个税：16350.00 元"), T("税负率：5.45%"),
                                                          T("税后到手：283650.00 元")};
    QTest::newRow("salary budget") << Values() << T("工资与年终奖")
                                   << QStringList{T("一年需支付36000.00元，实际上个人税前年收入总额为264000.00元")};
    QTest::newRow("business VAT above 1200000")
        << Values{{"gross", 1300000}} << T("查账征收个体户")
        << QStringList{T("缴增值税：3871.29 元(不含税收入-90万的部分缴纳)"), T("缴附加税：232.28 元"), T("一年收入超120万")};
    QTest::newRow("no VAT at 1200000") << Values{{"gross", 1200000}} << T("核定征收个体户")
                                       << QStringList{T("缴增值税：0.00 元"), T("一年收入超50万")};
    QTest::newRow("labour paid monthly") << Values{{"gross", 12000}, {"social", 0}, {"fund", 0}, {"laborPayment", 1}}
                                         << T("劳务报酬") << QStringList{T("缴增值税：0.00 元")};
    QTest::newRow("labour paid at once") << Values{{"gross", 12000}, {"social", 0}, {"fund", 0}, {"laborPayment", 0}}
                                         << T("劳务报酬") << QStringList{T("缴增值税：118.81 元")};
    QTest::newRow("contributions in full") << Values{{"socialMode", 1}} << T("劳务报酬")
                                           << QStringList{T("每个月个人承担社保3500.00元，公积金1000.00元")};
    QTest::newRow("empty levy rate is 1.5") << Values{{"assessedRate", 0}} << T("核定征收个体户")
                                            << QStringList{T("缴经营所得个税：450.00 元")};
}

void ComparisonCalculatorsTest::IncomeForms()
{
    QFETCH(Values, values);
    QFETCH(QString, column);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("income-forms"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(Column(result.html, column));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void ComparisonCalculatorsTest::IncomeFormChecks()
{
    QCOMPARE(Run(QStringLiteral("income-forms"), {{"gross", 0}}).message,
             T("全年收入须大于 0，且不低于全年个人社保公积金合计。"));
    QCOMPARE(Run(QStringLiteral("income-forms"), {{"gross", 17999.99}}).message,
             T("全年收入须大于 0，且不低于全年个人社保公积金合计。"));
    // 18000 carries the employee's share but not the employer's: the salary column fails the whole.
    const SmartTaxResult result = Run(QStringLiteral("income-forms"), {{"gross", 18000}});
    QCOMPARE(result.message, T("总收入不足以负担个人承担的社保和公积金"));
    QVERIFY(result.html.isEmpty());
}

void ComparisonCalculatorsTest::SalaryRaise_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("defaults keep the plan")
        << Values() << QStringList{T("无需做出调整"), T("年终奖计税方式：单独计税"), T("个税：1980.00 元"), T("税负率：1.18%"),
                                   T("税后年收入：148020.00 元")};
    QTest::newRow("no raise, larger bonus")
        << Values{{"salary", 20000}, {"raise", 3000}, {"bonus", 100000}}
        << QStringList{T("建议不涨薪，而是采取提高年终奖发放额度的方式"), T("单独计税"), T("建议年终奖发放金额：118000.00 元"),
                       T("个税：22870.00 元"), T("税负率：6.39%"), T("税后年收入：317130.00 元"), T("节省【1200.00元】个税")};
    QTest::newRow("low income") << Values{{"salary", 5000}, {"raise", 500}, {"bonus", 5000}, {"special", 0}}
                                << QStringList{T("无需做出调整"), T("合并计税")};
}

void ComparisonCalculatorsTest::SalaryRaise()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("salary-raise"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void ComparisonCalculatorsTest::SalaryRaiseMatchesEveryRaise()
{
    for (double salary : {8000.0, 20000.0, 45000.0}) {
        for (double bonus : {20000.0, 100000.0, 400000.0}) {
            for (int month : {2, 7, 12}) {
                const Values values{{"salary", salary}, {"raise", 2000}, {"bonus", bonus}, {"raiseMonth", month},
                                    {"social", 1000}, {"fund", 500}, {"special", 2000}};
                const SmartTaxResult result = Run(QStringLiteral("salary-raise"), values);
                QVERIFY2(result.ok, qPrintable(result.message));
                const double shown = FigureAfter(result.html, T("个税："));
                const int left = 13 - month;
                const double deductions = 12 * 1000 + 60000 + 12 * 500 + 12 * 2000;
                const double income = (month - 1) * salary + left * (salary + 2000) + bonus;
                if (income <= deductions + 36000)
                    continue;
                const double pool = left * 2000 + bonus;
                double lowest = LowerTax((month - 1) * salary + left * (salary + 2000) - deductions, bonus);
                for (double r = 0; r <= 2000 + bonus / left; r += 50)
                    lowest = std::min(lowest, LowerTax((month - 1) * salary + left * (salary + r) - deductions, pool - left * r));
                QVERIFY2(std::fabs(shown - std::round(lowest * 100) / 100) < 0.005,
                         qPrintable(QStringLiteral("%1 %2 %3: %4 against %5").arg(salary).arg(bonus).arg(month).arg(shown).arg(lowest)));
            }
        }
    }
}

void ComparisonCalculatorsTest::BonusPlanning_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("defaults keep the plan")
        << Values() << QStringList{T("无需做出调整"), T("单独计税"), T("个税：1620.00 元"), T("税负率：1.04%"), T("税后年收入：136380.00 元")}
        << QStringList();
    QTest::newRow("bonus 40000")
        << Values{{"bonus", 40000}}
        << QStringList{T("单独计税"), T("年终奖发放当月工资：14000.00 元"), T("年终奖发放金额：36000.00 元"), T("个税：1740.00 元"),
                       T("税负率：1.09%"), T("税后年收入：140260.00 元"), T("能节省 \"1540.00元\" 个税")}
        << QStringList{T("上涨")};
    QTest::newRow("bonus 150000")
        << Values{{"bonus", 150000}}
        << QStringList{T("年终奖发放当月工资：124000.00 元"), T("年终奖发放金额：36000.00 元"), T("个税：11760.00 元"),
                       T("能节省 \"4920.00元\" 个税"), T("124000.00 - 10000.00 = 114000.00"), T("每个月涨幅为：19000.00元")}
        << QStringList();
}

void ComparisonCalculatorsTest::BonusPlanning()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    const SmartTaxResult result = Run(QStringLiteral("bonus-planning"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    for (const QString &unexpected : absent)
        QVERIFY(!text.contains(unexpected));
}

void ComparisonCalculatorsTest::BonusPlanningMatchesEverySalary()
{
    for (double salary : {6000.0, 10000.0, 30000.0}) {
        for (double bonus : {30000.0, 150000.0, 600000.0}) {
            for (double floor : {0.0, 2510.0}) {
                const Values values{{"salary", salary}, {"bonus", bonus}, {"salaryFloor", floor > 0 ? 2 : 0},
                                    {"minimumSalary", floor}, {"months", 12}};
                const SmartTaxResult result = Run(QStringLiteral("bonus-planning"), values);
                QVERIFY2(result.ok, qPrintable(result.message));
                const double shown = FigureAfter(result.html, T("个税："));
                const double deductions = 12 * (5000 + 1000 + 500 + 2000);
                const double income = 12 * salary + bonus;
                if (income <= deductions + 36000)
                    continue;
                double lowest = LowerTax(12 * salary - deductions, bonus);
                for (double x = RoundUpTo50(floor > 0 ? floor : 1500); x <= salary + bonus; x += 50)
                    lowest = std::min(lowest, LowerTax(11 * salary + x - deductions, salary + bonus - x));
                QVERIFY2(std::fabs(shown - std::round(lowest * 100) / 100) < 0.005,
                         qPrintable(QStringLiteral("%1 %2: %3 against %4").arg(salary).arg(bonus).arg(shown).arg(lowest)));
            }
        }
    }
}

void ComparisonCalculatorsTest::Checks_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("no raise") << "salary-raise" << Values{{"raise", 0}} << T("请输入计划每月涨薪额度");
    QTest::newRow("no salary") << "salary-raise" << Values{{"salary", 0}} << T("请输入涨薪前的月工资");
    QTest::newRow("no bonus") << "salary-raise" << Values{{"bonus", 0}} << T("请输入年终奖发放金额");
    QTest::newRow("salary below contributions") << "salary-raise" << Values{{"salary", 1499}}
                                                << T("涨薪前工资收入不足以负担社保和公积金");
    QTest::newRow("bonus month: no salary") << "bonus-planning" << Values{{"salary", 0}} << T("请输入税前月工资");
    QTest::newRow("bonus month: no bonus") << "bonus-planning" << Values{{"bonus", 0}} << T("请输入年终奖发放金额");
    QTest::newRow("bonus month: contributions") << "bonus-planning" << Values{{"salary", 1499}}
                                                << T("税前月工资不足以负担每月的社保和公积金");
    QTest::newRow("below the minimum wage") << "bonus-planning" << Values{{"salaryFloor", 1}, {"salary", 2400}}
                                            << T("税前月工资低于当地的最低工资水平");
}

void ComparisonCalculatorsTest::Checks()
{
    QFETCH(QString, id);
    QFETCH(Values, values);
    QFETCH(QString, message);
    const SmartTaxResult result = Run(id, values);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
}

QTEST_APPLESS_MAIN(ComparisonCalculatorsTest)
#include "comparison_calculators_test.moc"
