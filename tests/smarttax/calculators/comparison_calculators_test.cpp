/*
 * Runs six tax comparison scenarios on form values and looks for expected figures in the HTML they
 * return. Plain removes the tags first, so an expected text may span several elements, and Column
 * narrows the search to one heading. Three tests go further: they recompute the lowest tax by
 * trying every split on a 50-yuan grid with the engine's own tax functions and compare it with the
 * figure shown, which proves the search but not the tax tables. The boss income planner and the
 * income source comparison are also called directly, for cases set straight on their fields.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/multi_source.h"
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
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row; a slot without such a partner runs once. The two names must stay matched, or the
    // rows are not used.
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
    void BossIncome_data();
    void BossIncome();
    void BossIncomeNotice();
    void BossIncomeWithACost_data();
    void BossIncomeWithACost();
    void IndividualCompany_data();
    void IndividualCompany();
    void MultiSource();
    void MultiSourceMatchesEverySplit_data();
    void MultiSourceMatchesEverySplit();
    void MultiSourceHelpers();
};

namespace {

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Strips tags only: entities stay as they are and nothing is put where a tag was, so text from
// neighbouring elements runs together and the expected strings must be written that way.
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
    // The search starts past this heading's own h3 tag, which would otherwise be found again and
    // give an empty part.
    const int end = html.indexOf(QStringLiteral("<h3>"), at + 4);
    // Without a further heading the length is -1, which mid takes as everything to the end.
    return html.mid(at, end < 0 ? -1 : end - at);
}

// Returns the smaller of the tax with the bonus on its own and with the bonus added to the salary;
// the other outputs are dropped. The grid searches may pass a negative taxable: for salary 8000
// raised in December, 11 × 8000 + 10000 − 102000 = −4000.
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
    // VAT is 1 % of 300000 ÷ 1.01 = 297029.70, and the surcharge 6 % of the VAT. For income tax,
    // 80 % of 297029.70 less the surcharge, 60000 and 24000 leaves 153445.54; at 20 % less 16920
    // that is 13769.11. No contributions are deducted in this column, hence the 0.00 in the last
    // text.
    QTest::newRow("labour at the defaults")
        << Values() << T("劳务报酬")
        << QStringList{T("缴增值税：2970.30 元"), T("缴附加税：178.22 元"), T("缴个税：13769.11 元"), T("合计缴税：16917.62 元"),
                       T("税负率：5.64%"), T("税后到手：283082.38 元"), T("每个月个人承担社保0.00元，公积金0.00元")};
    QTest::newRow("assessed at the defaults")
        << Values() << T("核定征收个体户")
        << QStringList{T("缴增值税：0.00 元"), T("缴经营所得个税：450.00 元"), T("合计缴税：450.00 元"), T("税负率：0.15%"),
                       T("税后到手：299550.00 元")};
    // 300000 − 60000 − 24000 = 216000 at 20 % less 10500 is 32700, and half of that is charged:
    // 16350.
    QTest::newRow("books at the defaults") << Values() << T("查账征收个体户")
                                           << QStringList{T("缴经营所得个税：16350.00 元"), T("税负率：5.45%"),
                                                          T("税后到手：283650.00 元")};
    QTest::newRow("salary budget") << Values() << T("工资与年终奖")
                                   << QStringList{T("一年需支付36000.00元，实际上个人税前年收入总额为264000.00元")};
    // 1300000 ÷ 1.01 = 1287128.71; the part above 900000 at 1 % is 3871.29. The next row has
    // exactly 1200000 and pays none, so the limit itself is still exempt.
    QTest::newRow("business VAT above 1200000")
        << Values{{"gross", 1300000}} << T("查账征收个体户")
        << QStringList{T("缴增值税：3871.29 元(不含税收入-90万的部分缴纳)"), T("缴附加税：232.28 元"), T("一年收入超120万")};
    QTest::newRow("no VAT at 1200000") << Values{{"gross", 1200000}} << T("核定征收个体户")
                                       << QStringList{T("缴增值税：0.00 元"), T("一年收入超50万")};
    // The same 12000 in twelve payments of 1000 stays free of VAT, while in one payment it costs
    // 12000 ÷ 1.01 × 1 % = 118.81.
    QTest::newRow("labour paid monthly") << Values{{"gross", 12000}, {"social", 0}, {"fund", 0}, {"laborPayment", 1}}
                                         << T("劳务报酬") << QStringList{T("缴增值税：0.00 元")};
    QTest::newRow("labour paid at once") << Values{{"gross", 12000}, {"social", 0}, {"fund", 0}, {"laborPayment", 0}}
                                         << T("劳务报酬") << QStringList{T("缴增值税：118.81 元")};
    QTest::newRow("contributions in full") << Values{{"socialMode", 1}} << T("劳务报酬")
                                           << QStringList{T("每个月个人承担社保3500.00元，公积金1000.00元")};
    // A rate of 0 gives the same 450.00 as the defaults row, so an empty input does not make the
    // tax vanish.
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
    // The employee's contributions are 12 × (1000 + 500) = 18000, so one cent less is refused with
    // the same message as no income.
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
    // The raise would run for six months, so 18000 joins the bonus of 100000. Salary 240000 −
    // 102000 = 138000 costs 11280 and the bonus of 118000 costs 11590, together 22870; the plan as
    // entered costs 14280 + 9790 = 24070, which is 1200 more.
    QTest::newRow("no raise, larger bonus")
        << Values{{"salary", 20000}, {"raise", 3000}, {"bonus", 100000}}
        << QStringList{T("建议不涨薪，而是采取提高年终奖发放额度的方式"), T("单独计税"), T("建议年终奖发放金额：118000.00 元"),
                       T("个税：22870.00 元"), T("税负率：6.39%"), T("税后年收入：317130.00 元"), T("节省【1200.00元】个税")};
    // From February, n = 11: 75000 to split; the raise 3550 leaves a bonus of 35950 at 3 %,
    // the salary part 57050 costs 3185; the plan costs 4780 + 600.
    QTest::newRow("smaller raise, bonus at 3 %")
        << Values{{"salary", 10000}, {"raise", 5000}, {"bonus", 20000}, {"raiseMonth", 2}}
        << QStringList{T("建议每月涨薪：3550.00 元\n年终奖计税方式：单独计税"), T("建议年终奖发放金额：35950.00 元"),
                       T("个税：4263.50 元"),
                       T("税负率：2.19%"), T("税后年收入：172736.50 元"), T("节省【1116.50元】个税")};
    // Income of 68000 is below 60000 plus 18000 of contributions, so adding the bonus to the
    // salary costs nothing, while taxing its 5000 alone would cost 3 %.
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

// Recomputes the optimum by brute force over three salaries, three bonuses and three starting
// months. The social, fund and special values are set explicitly because the deductions below
// repeat them by hand; changing one side alone would compare different cases.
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
                // Combinations this low are not compared. Salary 8000, bonus 20000 and February
                // give 8000 + 110000 + 20000 = 138000, exactly the limit of 102000 + 36000, and
                // are skipped.
                if (income <= deductions + 36000)
                    continue;
                // The money free to move between raise and bonus. Total pay stays the same for
                // every r, which is what makes the taxes comparable.
                const double pool = left * 2000 + bonus;
                // The plan as entered is a candidate too, so the result cannot be dearer than
                // keeping it.
                double lowest = LowerTax((month - 1) * salary + left * (salary + 2000) - deductions, bonus);
                // The bound keeps the bonus from going negative: a bonus of 20000 with raises from
                // July gives a pool of 32000 over 6 months, so r ends at 5300 and leaves 200.
                for (double r = 0; r <= 2000 + bonus / left; r += 50)
                    lowest = std::min(lowest, LowerTax((month - 1) * salary + left * (salary + r) - deductions, pool - left * r));
                // The page shows whole cents, so the searched minimum is rounded the same way;
                // 0.005 then allows for floating-point noise but not for a cent.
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
    // 10000 + 40000 is redistributed as 14000 of salary and 36000 of bonus. The year's salary
    // 124000 − 102000 = 22000 at 3 % is 660, plus 1080 for the bonus. The plan as entered is
    // cheapest combined, 58000 at 10 % less 2520 = 3280, hence the saving of 1540.
    QTest::newRow("bonus 40000")
        << Values{{"bonus", 40000}}
        << QStringList{T("单独计税"), T("年终奖发放当月工资：14000.00 元"), T("年终奖发放金额：36000.00 元"), T("个税：1740.00 元"),
                       T("税负率：1.09%"), T("税后年收入：140260.00 元"), T("能节省 \"1540.00元\" 个税")}
        << QStringList{T("上涨")};
    // The salary of the bonus month rises by 114000, which the advice spreads over 6 months at
    // 19000 each. The split costs 10680 + 1080 = 11760 against 168000 at 20 % less 16920 = 16680
    // for the plan.
    QTest::newRow("bonus 150000")
        << Values{{"bonus", 150000}}
        << QStringList{T("年终奖发放当月工资：124000.00 元"), T("年终奖发放金额：36000.00 元"), T("个税：11760.00 元"),
                       T("能节省 \"4920.00元\" 个税"), T("124000.00 - 10000.00 = 114000.00"), T("每个月涨幅为：19000.00元")}
        << QStringList();
    // A bonus-month salary that falls: only 上涨 and 涨幅 change their words.
    QTest::newRow("salary 60000, bonus 1000")
        << Values{{"salary", 60000}, {"bonus", 1000}}
        << QStringList{T("注意年终奖发放当月的月工资下降幅度为："), T("可提前将该降幅分配到多个月中"), T("个月，每个月降幅为：")}
        << QStringList{T("下降降幅为："), T("上涨")};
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
                // A floor of 0 selects salaryFloor 0, for which the search below starts at 1500;
                // 2510 is passed as a custom minimum and is no multiple of 50, so its grid starts
                // at 2550.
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
                // Only one month's salary varies: the other 11 stay fixed, and whatever x takes
                // from salary + bonus is missing from the bonus, which can fall to 0 at the upper
                // end.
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
    // 2400 covers the contributions of 1500, so it gets past that check and is refused for the
    // minimum wage.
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

void ComparisonCalculatorsTest::BossIncome_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    // Without contributions every yuan paid out saves 24 % and costs at most 3 %: all 100000 is
    // paid, 36000 of it as a bonus taxed at 3 % on its own.
    QTest::newRow("all paid out")
        << Values{{"profit", 100000}, {"incomeRate", 5}, {"people", 1}, {"social", 0}, {"fund", 0}, {"special", 0}}
        << QStringList{T("每月发工资5333.33元，发年终奖36000.00元(单独计税)"), T("工资和年终奖一起缴个税：1200.00 元"),
                       T("公司实际最后的利润为：0.00 元"), T("相当于：公司赚钱100000.00元 = 老板收入100000.00元 + 真正的利润0.00元"),
                       T("由于利润≤0"), T("最后整体缴税：1200.00 元"), T("综合税负：1.20%，税后到手：98800.00 元")};
    // 15 %: the last yuan paid costs 30 % against 15 % + 20 % × 85 % kept; the bonus 300000 leaves 640000 salary.
    QTest::newRow("high-tech, all paid out")
        << Values{{"profit", 1000000}, {"incomeRate", 15}, {"social", 0}, {"fund", 0}, {"special", 0}}
        << QStringList{T("每月发工资58333.33元，发年终奖300000.00元(单独计税)"), T("工资和年终奖一起缴个税：197670.00 元"),
                       T("相当于：公司赚钱1000000.00元 = 老板收入1000000.00元 + 真正的利润0.00元"), T("税后到手：802330.00 元")};
    // The company's 36000 of contributions come out of the profit first; 24000 is paid tax free.
    QTest::newRow("contributions first") << Values{{"profit", 60000}}
                                         << QStringList{T("每月发工资2000.00元\n"), T("工资和年终奖一起缴个税：0.00 元"),
                                                        T("老板收入24000.00元 + 公司方面承担的社保公积金36000.00元 + 真正的利润0.00元"),
                                                        T("扣除掉老板的社保公积金：54000.00元(含个人+公司承担的2部分)，最后到手：6000.00 元")};
    // The chosen 5 % holds above 3000000; each person's salary part stops at 300000 (the next yuan at 25 %).
    QTest::newRow("small low-profit above 3000000")
        << Values{{"profit", 5000000}, {"people", 3}, {"incomeRate", 5}}
        << QStringList{T("3人合计每月发工资93500.00元，每个人都发年终奖144000.00元(单独计税)"), T("合计缴个税：171810.00 元"),
                       T("利润3410000.00 元，由于是小微企业，按5%缴纳企业所得税为：170500.00 元"), T("分红缴个税：647900.00 元"),
                       T("最后整体缴税：990210.00 元"), T("综合税负：19.80%")};
    // The contributions stay at 54000, the amount seen for one person, although two share the pay.
    QTest::newRow("two people") << Values{{"profit", 400000}, {"people", 2}}
                                << QStringList{T("2人合计每月发工资"), T("2人的工资和年终奖一起合计缴个税："),
                                               T("扣除掉2人的社保公积金：54000.00元")};
}

void ComparisonCalculatorsTest::BossIncome()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("boss-income"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void ComparisonCalculatorsTest::BossIncomeNotice()
{
    const QString notice = T("预计利润超过 300 万元，请核实小型微利企业优惠的适用条件。");
    // The notice needs both the small low-profit rate and a profit strictly above 3000000: one
    // cent more shows it, while the limit itself or a rate of 25 % does not.
    QVERIFY(Run(QStringLiteral("boss-income"), {{"profit", 3000000.01}, {"incomeRate", 5}}).notes.contains(notice));
    QVERIFY(!Run(QStringLiteral("boss-income"), {{"profit", 3000000}, {"incomeRate", 5}}).notes.contains(notice));
    QVERIFY(!Run(QStringLiteral("boss-income"), {{"profit", 4000000}, {"incomeRate", 25}}).notes.contains(notice));
    QCOMPARE(Run(QStringLiteral("boss-income"), {{"profit", 0}}).message, T("请先预估公司一年的利润"));
    // 12 × (3.5 × 1000 + 2 × 500) = 54000 of contributions.
    QCOMPARE(Run(QStringLiteral("boss-income"), {{"profit", 53999.99}}).message, T("预估的利润，还不足以支付全年的社保公积金费用"));
    QVERIFY(Run(QStringLiteral("boss-income"), {{"profit", 54000}}).ok);
}

void ComparisonCalculatorsTest::BossIncomeWithACost_data()
{
    QTest::addColumn<bool>("searchAll");
    QTest::addColumn<QStringList>("texts");
    // Profit 200000 less a cost of 50000 at the small low-profit rate: paying out the 150000 left costs
    // 3 % and 10 % against 24 % kept, so all of it is paid, 36000 as a bonus: 54000 × 10 % − 2520 + 1080.
    QTest::newRow("every candidate")
        << true
        << QStringList{T("每月发工资9500.00元，发年终奖36000.00元(单独计税)"), T("工资和年终奖一起缴个税：3960.00 元"),
                       T("公司实际最后的利润为：0.00 元"), T("由于利润≤0"), T("最后整体缴税：3960.00 元"),
                       T("综合税负：1.98%，税后到手：146040.00 元")};
    // Nothing paid: 150000 at 5 % and 20 % of the rest.
    QTest::newRow("the first candidate only")
        << false
        << QStringList{T("不需要发工资和年终奖"), T("公司实际最后的利润为：150000.00 元"),
                       T("按5%缴纳企业所得税为：7500.00 元，剩下的净利润按20%分红缴个税：28500.00 元"),
                       T("最后整体缴税：36000.00 元"), T("综合税负：18.00%，税后到手：114000.00 元")};
}

void ComparisonCalculatorsTest::BossIncomeWithACost()
{
    QFETCH(bool, searchAll);
    QFETCH(QStringList, texts);
    BossIncomePlan plan;
    // With searchAll off the result stays at the first candidate, paying nothing: 7500 + 28500 =
    // 36000 against 3960 when all are tried. The burden is measured on the profit of 200000 before
    // the cost, so 36000 gives 18 %.
    plan.searchAll = searchAll;
    plan.profit = 200000;
    plan.cost = 50000;
    plan.companyType = SmallLowProfitCompany;
    // Works on the plan in place and leaves its explanation in plan.lines, so the fields have to
    // be set before the call.
    PlanBossIncome(plan);
    const QString text = Plain(plan.lines.join(QLatin1Char('\n')));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void ComparisonCalculatorsTest::IndividualCompany_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    // Individual side: 300000 − 100000 − 12 × (5000 + 3500 + 1000 + 2000) = 62000, halved 10 % − 1500.
    // Company with a fixed 10000 and 36000: separate 540 + 1080; profit 8000 at 5 %, dividend 20 % of 7600.
    QTest::newRow("fixed pay") << Values{{"companySalary", 0}}
                               << QStringList{T("个体户缴增值税：0.00 元，缴附加税：0.00 元"), T("缴个税：2350.00 元"),
                                              T("个体户整体缴税：2350.00 元，综合税负：0.78%，给老板交社保公积金：54000.00 元，最后到手：143650.00 元"),
                                              T("工资缴个税：540.00 元，年终奖缴个税：1080.00 元，合计缴个税1620.00 元"),
                                              T("公司总利润为：8000.00 元"), T("≤300万，属于小微企业，按5%缴纳企业所得税为：400.00 元"),
                                              T("分红缴个税：1520.00 元"), T("公司整体缴税：3540.00元"), T("最后到手：142460.00元")}
                               << QString();
    // 2020000 ÷ 1.01 = 2000000, of which 900000 is free over three quarters; 1 % of the other
    // 1100000 is 11000.
    QTest::newRow("received by quarter") << Values{{"gross", 2020000}, {"payment", 1}}
                                         << QStringList{T("个体户缴增值税：11000.00 元(前3季度有900000.00元免税额度)")}
                                         << QString();
    QTest::newRow("received at once") << Values{{"gross", 303000}, {"payment", 0}}
                                      << QStringList{T("个体户缴增值税：3000.00 元(收入全部交增值税)，缴附加税：180.00 元")}
                                      << QString();
    QTest::newRow("owner insured elsewhere") << Values{{"individualSocial", 2}}
                                             << QStringList{T("不能重复扣除"), T("个体户整体缴税")} << QString();
    QTest::newRow("other employer") << Values{{"companySalary", 2}}
                                    << QStringList{T("之前上班缴个税："), T("个税增加："), T("增加的部分")} << QString();
    // Before: 258000 at 20 % and 100000 at 10 %; now 144000 more as a bonus, the salary part 358600 at 25 %.
    QTest::newRow("other employer, by quarter")
        << Values{{"companySalary", 2}, {"salary", 30000}, {"bonus", 100000}, {"gross", 2000000}, {"payment", 1}, {"region", 1}}
        << QStringList{T("个体户缴增值税：10801.98 元(前3季度有900000.00元免税额度)，缴附加税：540.10 元"), T("缴个税：273615.14 元"),
                       T("在当前公司给老板发月工资50.00元，发年终奖144000.00元(单独计税)"),
                       T("之前上班缴个税：44470.00 元，现在两处领工资缴个税：71920.00 元，个税增加：27450.00 元"),
                       T("公司总利润为：1744057.92 元"), T("按5%缴纳企业所得税为：87202.90 元"), T("分红缴个税：331371.00 元"),
                       T("公司整体缴税：457365.98 元"), T("综合税负：22.87%，税后到手：1442634.02 元")}
        << QString();
    QTest::newRow("searched pay") << Values{{"companySalary", 1}} << QStringList{T("工资和年终奖一起缴个税：")} << QString();
    QTest::newRow("above 5000000") << Values{{"gross", 5000000.01}} << QStringList()
                                   << T("个体户与小规模公司对比模型支持年收入不超过 500 万元。");
    QTest::newRow("5000000 runs") << Values{{"gross", 5000000}} << QStringList{T("公司整体缴税")} << QString();
    QTest::newRow("no income") << Values{{"gross", 0}} << QStringList() << T("请输入一年的总收入");
    QTest::newRow("salary below contributions") << Values{{"companySalary", 0}, {"salary", 1000}} << QStringList()
                                                << T("填写的月工资，不足以支付个人承担的社保、公积金");
    QTest::newRow("no pay at all") << Values{{"companySalary", 0}, {"salary", 0}, {"bonus", 0}, {"social", 0}, {"fund", 0}}
                                   << QStringList() << T("在本单位领取固定工资，工资和年终奖请至少填写一项");
    QTest::newRow("pay above income") << Values{{"companySalary", 0}, {"gross", 150000}} << QStringList()
                                      << T("一年的总收入，不足以支付老板全年的工资和年终奖");
}

void ComparisonCalculatorsTest::IndividualCompany()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    const SmartTaxResult result = Run(QStringLiteral("individual-company"), values);
    // On success the message has to be empty as well. A refused row carries no texts, so the loop
    // below then checks nothing.
    QCOMPARE(result.message, error);
    QCOMPARE(result.ok, error.isEmpty());
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void ComparisonCalculatorsTest::MultiSource()
{
    const SmartTaxResult result = Run(QStringLiteral("multi-source-income"), {});
    QVERIFY2(result.ok, qPrintable(result.message));
    const QString text = Plain(result.html);
    // The parts add up to the gross: 246000 + 12 × 1500 + 36000 = 300000. Labour counts with
    // 243564.36 × 80 % − 146.14 = 194705.35; with the salary and less 102000 that is 110705.35,
    // taxed 8550.53, plus 1080 for the bonus. The total is summed before rounding: adding the
    // three shown amounts would give 12212.31.
    for (const QString &expected :
         {T("在其他单位领取的劳务报酬总额：246000.00 元"), T("劳务报酬缴增值税：2435.64 元"), T("劳务报酬缴附加税：146.14 元"),
          T("在某一家单位领取月工资：1500.00 元"), T("年终奖：36000.00 元 (单独计税)"), T("合计缴纳个税：9630.53 元"),
          T("合计缴税：12212.32 元"), T("综合税负率：4.07%"), T("税后年收入：269787.68 元")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    const SmartTaxResult small = Run(QStringLiteral("multi-source-income"), {{"gross", 90000}});
    QVERIFY(Plain(small.html).contains(T("在某一家单位领取月工资：7500.00 元")));
    QVERIFY(Plain(small.html).contains(T("合计缴税：0.00 元")));
    QCOMPARE(Run(QStringLiteral("multi-source-income"), {{"gross", 0}}).message, T("请输入年收入总额"));
    QCOMPARE(Run(QStringLiteral("multi-source-income"), {{"gross", 17999.99}}).message, T("总收入不足以负担社保和公积金"));
}

void ComparisonCalculatorsTest::MultiSourceMatchesEverySplit_data()
{
    QTest::addColumn<Values>("values");
    QTest::newRow("150000 at once") << Values{{"gross", 150000}};
    QTest::newRow("150000 monthly, elsewhere") << Values{{"gross", 150000}, {"laborPayment", 1}, {"region", 2}};
    QTest::newRow("260000, custom floor") << Values{{"gross", 260000}, {"salaryFloor", 2}, {"minimumSalary", 2510}};
}

// The reported total tax equals the lowest over every labour amount and
// salary of the 50-yuan grid.
void ComparisonCalculatorsTest::MultiSourceMatchesEverySplit()
{
    QFETCH(Values, values);
    const SmartTaxResult result = Run(QStringLiteral("multi-source-income"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const double shown = FigureAfter(result.html, T("合计缴税："));
    // The scenario's defaults are written out again because the search bypasses the form. If one
    // of them changes in the scenario it has to change here too, or the two sides compute
    // different cases.
    const Values all = [&] {
        Values merged{{"gross", 300000}, {"social", 1000}, {"fund", 500}, {"special", 2000}, {"region", 0},
                      {"laborPayment", 0}, {"salaryFloor", 0}, {"minimumSalary", 2500}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            merged.insert(it.key(), it.value());
        return merged;
    }();
    IncomeSourceComparison cmp;
    cmp.payments = all.value(QStringLiteral("laborPayment")) == 0 ? 1 : 12;
    cmp.region = static_cast<int>(all.value(QStringLiteral("region")));
    const double g = all.value(QStringLiteral("gross"));
    const double d = 12 * 1000 + 60000 + 12 * 500 + 12 * 2000;
    const double floor50 = RoundUpTo50(all.value(QStringLiteral("salaryFloor")) == 0 ? 1500 : all.value(QStringLiteral("minimumSalary")));
    double lowest = qInf();
    // x is the year's labour income. At least 18000, twelve salaries of 1500, is kept back; with a
    // higher floor the inner loop simply runs no steps for the largest x.
    for (double x = 0; x <= g - 18000; x += 50) {
        // This amount and the next depend on x alone, so they stay outside the salary loop. The
        // surcharge must be contained in v, since no other term of the sum carries it and the
        // reported total includes it.
        const double t = cmp.LaborIncomeSourceTax(x);
        const double v = cmp.LaborPaymentsVat(x);
        // What labour and salary leave of the gross becomes the bonus, down to 0. With no labour
        // and the lowest salary the first tax argument is negative, 18000 − 102000, and has to
        // yield no tax.
        for (double s = floor50; 12 * s + x <= g; s += 50)
            lowest = std::min(lowest, v + AnnualComprehensiveIncomeTax(12 * s + t - d) + AnnualBonusSeparateTax(g - 12 * s - x));
    }
    QVERIFY2(std::fabs(shown - std::round(lowest * 100) / 100) < 0.005,
             qPrintable(QStringLiteral("%1 against %2").arg(shown).arg(lowest)));
}

void ComparisonCalculatorsTest::MultiSourceHelpers()
{
    QCOMPARE(TaxBoundOffsets(), (QList<double>{0, 5040, 31530, 53730, 84330, 132330, 285330}));
    IncomeSourceComparison monthly;
    monthly.payments = 12;
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    LaborRemunerationTaxHalfSurcharge(10000, 0, taxable, expense, vat, surcharge, tax);
    // 120000 in twelve payments is 10000 each, so the yearly amount has to be twelve times the
    // taxable part of one payment.
    QCOMPARE(monthly.LaborIncomeSourceTax(120000), 12 * taxable);
    // At 799 a payment the fixed expense deduction of 800 leaves nothing to tax.
    QCOMPARE(monthly.LaborIncomeSourceTax(12 * 799), 0.0);
    // Before any split is found nothing is dropped or narrowed.
    IncomeSourceComparison fresh;
    fresh.income = 300000;
    fresh.deductions = 102000;
    double lo = 500, hi = 1000;
    QVERIFY(fresh.EvaluateIncomeSourceSplit(lo, hi));
    // The bounds are passed by reference and may be narrowed, so both are checked after the call
    // and set again before the next one.
    QCOMPARE(lo, 500.0);
    QCOMPARE(hi, 1000.0);
    IncomeSourceComparison open;
    open.income = 300000;
    open.deductions = 102000;
    open.best = qInf();
    lo = 1000;
    hi = 500;
    // With an infinite best no split is too dear; this range is dropped because its lower bound
    // lies above the upper one.
    QVERIFY(!open.EvaluateIncomeSourceSplit(lo, hi));
    lo = 500;
    hi = 1000;
    QVERIFY(open.EvaluateIncomeSourceSplit(lo, hi));
    QCOMPARE(lo, 500.0);
    QCOMPARE(hi, 1000.0);
    // Tax cannot fall below 0, so with a best of 0 no split can improve on it and even a valid
    // range is dropped.
    open.best = 0;
    lo = 0;
    hi = 1000;
    QVERIFY(!open.EvaluateIncomeSourceSplit(lo, hi));
}

// Generates main without a QCoreApplication. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(ComparisonCalculatorsTest)
#include "comparison_calculators_test.moc"
