#include "smarttax/engine/own_calculations.h"

#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

#include <cmath>

namespace smarttax {

// Zone ends are where the after-tax bonus climbs back to the after-tax bonus
// at the threshold, rounded to the cent: T - tax(T) = E - (E x rate - quick).
const BonusJumpZone kBonusJumpZones[6] = {
    {36000, 38566.67},   {144000, 160500},   {300000, 318333.33},
    {420000, 447500},    {660000, 706538.46}, {960000, 1120000},
};

namespace {

QString Fixed(double value)
{
    return QString::number(value, 'f', 2);
}

struct SalaryCommon {
    double n = 0;
    double gross = 0;
    double personal = 0;
    double deductions = 0;
    double salaryTax = 0;
};

bool CommonPart(const QMap<QString, double> &values, SmartTaxResult &result, SalaryCommon &common)
{
    const double salary = ValueOf(values, "salary");
    const double social = ValueOf(values, "social");
    const double fund = ValueOf(values, "fund");
    const double special = ValueOf(values, "special");
    common.n = ValueOf(values, "months");
    common.gross = common.n * salary;
    common.personal = common.n * (social + fund);
    if (social + fund > salary) {
        result = FailResult(result, QStringLiteral("salary"), Text("月工资不足以负担个人社保和公积金。"));
        return false;
    }
    common.deductions = common.n * 5000 + common.personal + common.n * special;
    const double taxable = std::max(common.gross - common.deductions, 0.0);
    common.salaryTax = AnnualComprehensiveIncomeTax(taxable);
    AddFigureRow(result, QStringLiteral("gross"), Text("工资总收入"), common.gross, Text("税前月平均工资 × 发放月数"));
    AddFigureRow(result, QStringLiteral("deductions"), Text("累计扣除总额"), common.deductions,
                 Text("基本减除费用 + 社保 + 公积金 + 专项附加扣除"));
    AddFigureRow(result, QStringLiteral("taxable"), Text("工资应纳税所得额"), taxable,
                 Text("工资总收入 − 累计扣除总额，最低为零"));
    AddFigureRow(result, QStringLiteral("salaryTax"), Text("工资累计个税"), common.salaryTax);
    return true;
}

void Salary(const SalaryCommon &c, SmartTaxResult &result)
{
    const double net = c.gross - c.personal - c.salaryTax;
    AddFigureRow(result, QStringLiteral("tax"), Text("累计个税"), c.salaryTax);
    AddFigureRow(result, QStringLiteral("net"), Text("累计到手收入"), net);
    AddFigureRow(result, QStringLiteral("monthlyTax"), Text("平均每月个税"), c.salaryTax / c.n);
    AddFigureRow(result, QStringLiteral("monthlyNet"), Text("平均每月到手"), net / c.n);
    AddFigureRow(result, QStringLiteral("burden"), Text("工资税负率"),
                 c.gross == 0 ? 0 : c.salaryTax / c.gross * 100, Text("累计个税 ÷ 工资总收入"), true);
}

void SalaryBonus(const SalaryCommon &c, double bonus, SmartTaxResult &result)
{
    const double bonusTax = AnnualBonusSeparateTax(bonus);
    const double separate = c.salaryTax + bonusTax;
    const double merged = AnnualComprehensiveIncomeTax(c.gross + bonus - c.deductions);
    const double lower = merged > separate ? separate : merged;
    AddFigureRow(result, QStringLiteral("bonusTax"), Text("年终奖单独个税"), bonusTax);
    AddFigureRow(result, QStringLiteral("separate"), Text("分别计税合计"), separate, Text("工资个税 + 年终奖单独个税"));
    AddFigureRow(result, QStringLiteral("merged"), Text("合并计税合计"), merged,
                 Text("工资与奖金合并后，减除累计扣除总额"));
    AddFigureRow(result, QStringLiteral("tax"), Text("两种方式中较低税额"), lower);
    AddFigureRow(result, QStringLiteral("difference"), Text("两种方式税额差"), std::fabs(merged - separate));
    AddFigureRow(result, QStringLiteral("net"), Text("较低税额对应到手"), c.gross + bonus - c.personal - lower);
    if (Fixed(separate) == Fixed(merged))
        result.summary = Text("两种方式税额相同（精确到分）");
    else if (separate > merged)
        result.summary = Text("本组参数下，合并计税税额较低");
    else
        result.summary = Text("本组参数下，单独计税税额较低");
}

void Bonus(double b, SmartTaxResult &result)
{
    const double tax = AnnualBonusSeparateTax(b);
    const double net = b - tax;
    AddFigureRow(result, QStringLiteral("tax"), Text("年终奖个税"), tax);
    AddFigureRow(result, QStringLiteral("net"), Text("税后奖金"), net);
    AddFigureRow(result, QStringLiteral("burden"), Text("税负率"), b == 0 ? 0 : tax / b * 100,
                 Text("年终奖个税 ÷ 奖金"), true);
    for (const BonusJumpZone &zone : kBonusJumpZones) {
        if (zone.threshold < b && b <= zone.end) {
            result.notes << Text("当前奖金处于税率跳档区间。奖金 %1 元时，税后金额为 %2 元；当前税后金额为 %3 元。")
                                .arg(Fixed(zone.threshold),
                                     Fixed(zone.threshold - AnnualBonusSeparateTax(zone.threshold)), Fixed(net));
        }
    }
}

bool Allocation(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    const double deductions = ValueOf(values, "deductions");
    const int n = static_cast<int>(ValueOf(values, "months"));
    double m = 0;
    double k = 0;
    double lowest = 0;
    double salaryTax = 0;
    const bool together = OptimizeSalaryBonusSplit(gross, deductions, n, m, k, lowest, salaryTax);
    if (std::fabs(n * m + k - gross) > 0.005 || k < 0) {
        result = FailResult(result, QStringLiteral("gross"),
                            Text("在当前预算下，按 50 元取整无法得到收支一致的方案。请使用“工资与年终奖比较”输入实际发放金额。"));
        return false;
    }
    AddFigureRow(result, QStringLiteral("salary"), Text("候选月工资"), m);
    AddFigureRow(result, QStringLiteral("bonus"), Text("候选年终奖"), k);
    AddFigureRow(result, QStringLiteral("allocated"), Text("工资奖金分配总额"), n * m + k);
    AddFigureRow(result, QStringLiteral("tax"), Text("搜索得到的较低个税"), lowest);
    AddFigureRow(result, QStringLiteral("afterTax"), Text("扣税后预算余额"), gross - lowest,
                 Text("尚未减去个人实际缴纳的社保、公积金"));
    result.summary = together ? Text("候选方案采用合并计税") : Text("候选方案采用单独计税");
    result.notes << Text("月工资每次调整 50 元，选取首次出现的较低税额方案。未填写的收入、扣除和优惠未计入。");
    return true;
}

} // namespace

// "salary" and "salary-bonus" share the cumulative salary part.
bool SalaryRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    SalaryCommon common;
    if (!CommonPart(values, result, common))
        return false;
    if (id == QLatin1String("salary-bonus"))
        SalaryBonus(common, ValueOf(values, "bonus"), result);
    else
        Salary(common, result);
    return true;
}

bool BonusRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    Bonus(ValueOf(values, "bonus"), result);
    return true;
}

bool AllocationRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return Allocation(values, result);
}

} // namespace smarttax
