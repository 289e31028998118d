#include "smarttax/calculators/calculators.h"

#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/calculators/comparison_lines.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <cmath>

namespace smarttax {

namespace {

double V(const CalculatorValues &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

// The lower tax of the two ways to tax the bonus; combined reports the way chosen.
double BonusTax(double taxable, double bonus, bool &combined)
{
    double salaryTax = 0, bonusTax = 0, combinedTax = 0, lower = 0;
    combined = CompareBonusTaxation(taxable, bonus, salaryTax, bonusTax, combinedTax, lower);
    return lower;
}

QString MethodLine(bool combined)
{
    return Utf("<p>年终奖计税方式：<strong style=\"color:#01c5e0;\">") + Utf(combined ? "合并计税" : "单独计税")
           + Utf("</strong></p>");
}

void Outcome(QStringList &lines, double tax, double rate, double net)
{
    lines << AmountLine("个税：", tax, "#e8e810") << RateLine("税负率：", rate, "#f4550c")
          << AmountLine("税后年收入：", net, "#e3dfdc") << Utf("结果(注意税后年收入是扣掉社保/公积金/个税后到手的部分)：");
}

void Unchanged(QStringList &lines, bool combined, double tax, double rate, double net)
{
    lines << Utf("<p>按原有模式发放，<strong style=\"color:#e8e810;\">无需做出调整</strong></p>") << MethodLine(combined);
    Outcome(lines, tax, rate, net);
}

} // namespace

void CalculateSalaryRaise(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double raise = V(values, "raise");
    const double salary = V(values, "salary");
    const double bonus = V(values, "bonus");
    const double social = V(values, "social");
    const double fund = V(values, "fund");
    if (raise == 0) {
        error = Utf("请输入计划每月涨薪额度");
        return;
    }
    if (salary == 0) {
        error = Utf("请输入涨薪前的月工资");
        return;
    }
    if (bonus == 0) {
        error = Utf("请输入年终奖发放金额");
        return;
    }
    if (salary < social + fund) {
        error = Utf("涨薪前工资收入不足以负担社保和公积金");
        return;
    }
    const int month = static_cast<int>(V(values, "raiseMonth"));
    const int left = 13 - month;
    const double deductions = 12 * social + 60000 + 12 * fund + 12 * V(values, "special");
    const double planned = (month - 1) * salary + left * (salary + raise);
    const double income = planned + bonus;
    const double pool = left * raise + bonus;
    const double largest = raise + bonus / left;
    if (income <= deductions + 36000) {
        const double tax = income <= deductions ? 0 : (income - deductions) * 0.03;
        const double rate = income <= deductions ? 0 : tax / income * 100;
        Unchanged(lines, true, tax, rate, income - 12 * social - 12 * fund - tax);
        return;
    }
    bool plannedCombined = false;
    const double plannedTax = BonusTax(planned - deductions, bonus, plannedCombined);
    double bestTax = plannedTax, bestRaise = 0;
    bool bestCombined = plannedCombined;
    for (double r : CandidateAmountGrid(0, largest, 12 * salary - deductions, pool, left)) {
        const double taxable = (month - 1) * salary + left * (salary + r) - deductions;
        bool combined = false;
        const double tax = BonusTax(taxable, pool - left * r, combined);
        if (tax < bestTax) {
            bestTax = tax;
            bestRaise = r;
            bestCombined = combined;
        }
    }
    const double rate = bestTax / income * 100;
    const double net = income - 12 * (social + fund) - bestTax;
    if (bestTax == plannedTax || bestRaise == raise) {
        Unchanged(lines, bestCombined, bestTax, rate, net);
        return;
    }
    if (bestRaise != 0)
        lines << AmountLine("建议每月涨薪：", bestRaise, "#e8e810");
    else
        lines << Utf("<p>建议不涨薪，而是采取<strong style=\"color:#f4550c;\">提高</strong>年终奖发放额度的方式</p>");
    lines << MethodLine(bestCombined) << AmountLine("建议年终奖发放金额：", pool - left * bestRaise, "#e8e810");
    Outcome(lines, bestTax, rate, net);
    if (plannedTax - bestTax > 0)
        lines << Utf("<p>相比于上述条件中的原方案节省【<strong style=\"color:#f4550c;\">") + Two(plannedTax - bestTax)
                     + Utf("元</strong>】个税</p>");
}

void CalculateBonusPlanning(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double salary = V(values, "salary");
    const double bonus = V(values, "bonus");
    const double social = V(values, "social");
    const double fund = V(values, "fund");
    const int floorKind = static_cast<int>(V(values, "salaryFloor"));
    const double minimum = V(values, "minimumSalary");
    if (salary == 0) {
        error = Utf("请输入税前月工资");
        return;
    }
    if (bonus == 0) {
        error = Utf("请输入年终奖发放金额");
        return;
    }
    if (salary < social + fund) {
        error = Utf("税前月工资不足以负担每月的社保和公积金");
        return;
    }
    if (floorKind == 1 && salary < minimum) {
        error = Utf("税前月工资低于当地的最低工资水平");
        return;
    }
    const int m = static_cast<int>(V(values, "months"));
    const double deductions = 5000.0 * m + social * m + fund * m + V(values, "special") * m;
    const double income = m * salary + bonus;
    const double movable = salary + bonus;
    const double floor = floorKind == 1 || floorKind == 2 ? minimum : social + fund;
    if (income <= deductions + 36000) {
        const double tax = income <= deductions ? 0 : (income - deductions) * 0.03;
        const double rate = income <= deductions ? 0 : tax / income * 100;
        Unchanged(lines, true, tax, rate, income - m * social - m * fund - tax);
        return;
    }
    bool plannedCombined = false;
    const double plannedTax = BonusTax(m * salary - deductions, bonus, plannedCombined);
    double bestTax = plannedTax, bestSalary = 0;
    bool bestCombined = plannedCombined;
    for (double x : CandidateAmountGrid(RoundUpTo50(floor), movable, (m - 1) * salary - deductions, movable, 1)) {
        bool combined = false;
        const double tax = BonusTax((m - 1) * salary + x - deductions, movable - x, combined);
        if (tax < bestTax) {
            bestTax = tax;
            bestSalary = x;
            bestCombined = combined;
        }
    }
    const double newBonus = bestTax == plannedTax ? bonus : movable - bestSalary;
    const double rate = bestTax / income * 100;
    const double net = income - (social + fund) * m - bestTax;
    if (newBonus == bonus) {
        Unchanged(lines, bestCombined, bestTax, rate, net);
        return;
    }
    QString note;
    if (floorKind == 1 && std::fabs(bestSalary - minimum) < 50)
        note = NoteSpan(Utf("(为当地最低工资取整)"));
    else if (floorKind != 1 && std::fabs(bestSalary - (social + fund)) < 50)
        note = NoteSpan(Utf("(为个人承担的社保+公积金取整)"));
    lines << MethodLine(bestCombined)
          << Utf("<p>年终奖发放当月工资：<strong style=\"color:#e8e810;\">") + Two(bestSalary) + Utf("</strong> 元") + note
                 + Utf("</p>")
          << Utf("<p>年终奖发放金额：<strong style=\"color:#e8e810;\">") + Two(newBonus) + Utf("</strong> 元</p>");
    Outcome(lines, bestTax, rate, net);
    if (plannedTax - bestTax > 0)
        lines << Utf("<p>相比于上述条件中填写的按原来月工资<strong style=\"color:#01c5e0;\">") + Two(salary)
                     + Utf("元</strong>和年终奖<strong style=\"color:#01c5e0;\">") + Two(bonus)
                     + Utf("元</strong>方案，能节省 \"<strong style=\"color:#e8e810;\">") + Two(plannedTax - bestTax)
                     + Utf("元</strong>\" 个税</p>");
    lines << QString();
    if (std::fabs(bestSalary - salary) / salary > 0.4) {
        const bool rise = bestSalary > salary;
        const double difference = rise ? bestSalary - salary : salary - bestSalary;
        const char *colour = rise ? "#e8e810" : "#fbf045";
        const QString formula = rise ? Two(bestSalary) + Utf(" - ") + Two(salary) : Two(salary) + Utf(" - ") + Two(bestSalary);
        lines << Utf("<p>") + NoteSpan(Utf("注意年终奖发放当月的月工资")) + Utf("<strong style=\"color:#f4550c;\">")
                     + Utf(rise ? "上涨" : "下降") + Utf("</strong>") + NoteSpan(Utf("幅度为："))
                     + Utf("<strong style=\"color:") + Utf(colour) + Utf(";\">") + formula + Utf(" = ") + Two(difference)
                     + Utf("</strong>") + NoteSpan(Utf("元")) + Utf("</p>")
              << Utf("<p>") + NoteSpan(Utf(rise ? "为避免月工资波动过大，可提前将该涨幅分配到多个月中；如提前" : "为避免月工资波动过大，可提前将该降幅分配到多个月中；如提前"))
                     + Utf("<strong style=\"color:#f4550c;\">6</strong>") + NoteSpan(Utf(rise ? "个月，每个月涨幅为：" : "个月，每个月降幅为："))
                     + Utf("<strong style=\"color:#f4550c;\">") + Two(difference / 6) + Utf("</strong>") + NoteSpan(Utf("元"))
                     + Utf("</p>");
    }
}

} // namespace smarttax
