#include "smarttax/calculators/intermediary.h"
#include "smarttax/calculators/intermediary_report.h"

#include "common/number_format.h"
#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <cmath>
#include <limits>

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString Strong(const char *colour, double amount)
{
    return S("<strong style=\"color:") + S(colour) + S(";\">") + QString::number(amount, 'f', 2) + S("</strong>");
}

QString Y(double x) { return Strong("#e8e810", x); }
QString O(double x) { return Strong("#f4550c", x); }
QString W(double x) { return Strong("#e3dfdc", x); }
QString C(double x) { return Strong("#01c5e0", x); }

QString E(const char *text)
{
    return S("<strong style=\"color:#e8e810;\">") + S(text) + S("</strong>");
}

QString NoteClose(const char *text)
{
    return S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">") + S(text) + S("</span></p>");
}

QString Mark(const char *first, const char *second)
{
    return S("<p><span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">") + S(first)
           + S("</span><span style=\"font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">") + S(second)
           + S("</span></p>");
}

QString Warn(const char *text)
{
    return S("<p><span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;\">") + S(text) + S("</span></p>");
}

QString TaxItems(double vat, double surcharge, double tax)
{
    return S("<p>缴增值税:") + C(vat) + S("元，附加税:") + C(surcharge) + S("元，个税:") + Y(tax) + S("元</p>");
}

QString Overall(double x)
{
    return S("<p>整体缴税：") + O(x) + S(" 元</p>");
}

QString OverallAndHand(double x, double y)
{
    return S("<p>整体缴税：") + O(x) + S(" 元，居间费到手：") + W(y) + S(" 元</p>");
}

QString Contributions(double x)
{
    return S("<p>接收居间费期间，个人交社保公积金：") + O(x) + S(" 元</p>");
}

QString InHand(double x)
{
    return S("<p>居间费到手：") + W(x) + S(" 元</p>");
}

QString InHandNote(double x, const char *note)
{
    return S("<p>居间费到手：") + W(x) + S(" 元") + NoteClose(note);
}

QString Before(double x)
{
    return S("<p>之前缴个税：") + Y(x) + S("元</p>");
}

QString Change(double before, double now, double fee, double cost = 0)
{
    if (before > 0 && now > before)
        return S("<p>缴税增加：") + O(now - before) + S(" 元，居间费到手：") + W(fee - (now - before) - cost) + S(" 元</p>");
    if (before > 0 && now < before)
        return S("<p>缴税减少：") + O(before - now) + S(" 元，居间费到手：") + W(fee - (now - before) - cost) + S(" 元</p>");
    if (before > 0)
        return S("<p>缴税未产生变化，居间费到手：") + W(fee - cost) + S(" 元</p>");
    return S("<p>缴税增加：") + O(now) + S(" 元，居间费到手：") + W(fee - now - cost) + S(" 元</p>");
}

double V(const CalculatorValues &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

double Chosen(double taxable, double bonus, bool &combined)
{
    double salaryTax = 0, bonusTax = 0, combinedTax = 0, chosen = 0;
    combined = CompareBonusTaxation(taxable, bonus, salaryTax, bonusTax, combinedTax, chosen);
    return chosen;
}

double SalaryFloor(double deductions)
{
    return RoundUpTo50(deductions / 12);
}

const double kEdges[] = {36000, 144000, 300000, 420000, 660000, 960000};

double SurchargeRate(int region)
{
    return region == 0 ? 0.12 : region == 1 ? 0.10 : region == 2 ? 0.06 : 0;
}

QString SplitLine(double pay, double bonus, bool combined, bool withNote)
{
    if (bonus == 0)
        return S("<p>居间费") + E("全部作为工资") + S("发放，不需要拆分成工资和年终奖两部分</p>");
    QString line = S("<p>居间费") + E("拆成工资") + S("(") + C(pay - bonus) + S("元)和") + E("年终奖") + S("(") + C(bonus)
                   + S("元)两部分");
    return withNote ? line + NoteClose(combined ? "(年终奖合并计税)" : "(年终奖单独计税)") : line + S("</p>");
}

} // namespace

int FeeQuarters(int months)
{
    return months <= 3 ? 1 : months <= 6 ? 2 : months <= 9 ? 3 : 4;
}

void SmallScaleFeeVat(double fee, int payment, int months, int region, double &vat, double &surcharge)
{
    const double net = fee / 1.01;
    const int q = FeeQuarters(months);
    vat = 0;
    if (payment == 0)
        vat = net > 300000 ? net * 0.01 : 0;
    else
        vat = net > q * 300000.0 ? (net - (q - 1) * 300000.0) * 0.01 : 0;
    surcharge = vat * SurchargeRate(region) * 0.5;
}

namespace {

// One plan of the limited-company way: the boss's pay split and the taxes it leads to.
struct CompanyPlan {
    double monthly = 0, bonusPaid = 0, salaryTax = 0, companyTax = 0, dividendTax = 0, total = 0;
    bool combined = false;
    bool small = true;
};

void FinishCompanyPlan(CompanyPlan &plan, double profit, double vat, double surcharge)
{
    if (profit < 0) {
        plan.companyTax = 0;
    } else if (profit <= 3000000) {
        plan.companyTax = 0.05 * profit;
    } else {
        plan.companyTax = 0.25 * profit;
        plan.small = false;
    }
    plan.dividendTax = profit - plan.companyTax > 0 ? 0.2 * (profit - plan.companyTax) : 0;
    plan.total = vat + surcharge + plan.companyTax + plan.dividendTax + plan.salaryTax;
}

void WriteCompanyLines(CompanyModeCalculation &company, const CompanyPlan &best, double taxBefore)
{
    QStringList &lines = company.lines;
    const double g = company.gross;
    const int m = company.months;
    const double x = best.total;
    if (best.monthly > 0 || best.bonusPaid > 0) {
        QString line = S("<p>给老板发工资") + C(best.monthly * 12) + S("元");
        if (best.bonusPaid > 0)
            line += S("，发年终奖") + C(best.bonusPaid) + S("元") + NoteClose(best.combined ? "(合并计税)" : "(单独计税)");
        else
            line += S("</p>");
        lines << line;
    } else {
        lines << S("<p>") + E("不需要") + S("给老板发工资</p>");
    }
    if (company.socialMode == 0)
        lines << Before(taxBefore) << S("<p>现在缴税：") + Y(x) + S("元") + NoteClose("(增值税+附加税+所得税+分红及工资个税)");
    else
        lines << S("<p>整体缴税：") + Y(x) + S("元") + NoteClose("(增值税+附加税+所得税+分红及工资个税)");
    if (company.socialMode == 1) {
        const bool paying = company.social > 0 || company.fund > 0;
        if (paying)
            lines << Contributions((company.social + company.fund) * m);
        lines << InHandNote(g - x - (company.social + company.fund) * m - company.companyCost,
                            paying ? "(扣除掉增值税、附加税、所得税、分红个税、工资个税、社保公积金)"
                                   : "(扣除掉增值税、附加税、所得税、分红个税、工资个税)");
    } else if (company.socialMode == 0) {
        lines << Change(taxBefore, x, g, company.companyCost);
    } else {
        lines << InHandNote(g - x - company.companyCost, "(扣除掉增值税、附加税、所得税、分红个税、工资个税)");
    }
    lines << S("<p><span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;\">此时应注册</span>"
               "<span style=\"font-size:15px;font-family:'微软雅黑';color:#f4550c;font-weight:bold;\">")
                 + S(g > 5000000 ? "一般人" : "小规模") + S(best.small ? "小微企业" : "一般企业") + S("</span></p>");
}

} // namespace

double CompanyModeCalculation::BossDeductions(double &taxBefore) const
{
    taxBefore = 0;
    if (socialMode == 0) {
        const double deductions = special * 12 + 60000 + social * 12 + fund * 12;
        bool ignored = false;
        taxBefore = Chosen(salary * 12 - deductions, bonus, ignored);
        return deductions;
    }
    return special * 12 + 60000 + (social / 3.5 + fund * 0.5) * months + (social + fund) * (12 - months);
}

double CompanyModeCalculation::EmployerShare() const
{
    return socialMode == 1 ? (social / 3.5 * 2.5 + fund * 0.5) * months : 0;
}

void CompanyModeCalculation::CalcCompanyWithBossSalary(double fee, double feeVat, double feeSurcharge, double &monthly,
                                                       double &bossBonusPaid, double &companyTax, double &dividendTax,
                                                       double &salaryTax, double &total, bool &combined)
{
    lines.clear();
    double before = 0;
    const double deductions = BossDeductions(before);
    const double b = bossSalary;
    CompanyPlan best;
    if (socialMode == 0) {
        const double whole = b + salary * 12 + bonus;
        if (deductions >= whole) {
            best.monthly = b / 12;
            best.combined = true;
        } else {
            bool flag = false;
            best.salaryTax = Chosen(salary * 12 + b - deductions, bonus, flag);
            best.monthly = b / 12;
            best.combined = flag;
            for (double v : IntermediaryCandidates(b, whole - deductions)) {
                const double tax = Chosen(salary * 12 + (b - v) + bonus - deductions, v, flag);
                if (tax < best.salaryTax) {
                    best.salaryTax = tax;
                    best.monthly = (b - v) / 12;
                    best.bonusPaid = v;
                    best.combined = flag;
                }
            }
        }
    } else if (socialMode == 1) {
        if (deductions >= b) {
            best.monthly = b / 12;
            best.combined = true;
        } else {
            const double floor = SalaryFloor(deductions);
            best.salaryTax = std::numeric_limits<double>::infinity();
            bool flag = false;
            if (12 * floor > b) {
                best.salaryTax = Chosen(0, b - deductions, flag);
                best.monthly = deductions / 12;
                best.bonusPaid = b - deductions;
                best.combined = flag;
            }
            for (double v : CandidateAmountGrid(floor, b / 12, -deductions, b, 12)) {
                const double tax = Chosen(12 * v - deductions, b - 12 * v, flag);
                if (tax < best.salaryTax) {
                    best.salaryTax = tax;
                    best.monthly = v;
                    best.bonusPaid = b - 12 * v;
                    best.combined = flag;
                }
            }
        }
    } else {
        double partTax = 0;
        best.combined =
            OptimizeSalaryBonusSplit(b, special * 12 + 60000, 12, best.monthly, best.bonusPaid, best.salaryTax, partTax);
    }
    FinishCompanyPlan(best, fee - b - companyCost - feeVat - feeSurcharge - EmployerShare(), feeVat, feeSurcharge);
    WriteCompanyLines(*this, best, before);
    monthly = best.monthly;
    bossBonusPaid = best.bonusPaid;
    companyTax = best.companyTax;
    dividendTax = best.dividendTax;
    salaryTax = best.salaryTax;
    total = best.total;
    combined = best.combined;
}

void CompanyModeCalculation::CalcCompany()
{
    const double g = gross;
    if (g > 5000000) {
        vat = g / 1.06 * 0.06;
        surcharge = vat * SurchargeRate(region);
    } else {
        SmallScaleFeeVat(g, payment, months, region, vat, surcharge);
    }
    lines.clear();
    if (bossSalary != 0) {
        double companyTax = 0, dividendTax = 0, salaryTax = 0, total = 0;
        CalcCompanyWithBossSalary(g, vat, surcharge, bossMonthlySalary, bossBonus, companyTax, dividendTax, salaryTax,
                                  total, bonusCombined);
        return;
    }
    double before = 0;
    const double deductions = BossDeductions(before);
    const double employerShare = EmployerShare();
    const double available = std::max(g - vat - surcharge - employerShare, 0.0);
    CompanyPlan best;
    best.total = std::numeric_limits<double>::infinity();
    for (double b : SalaryBonusCandidates(available, available - companyCost, deductions, salary * 12, bonus, 1)) {
        CompanyPlan plan;
        const double income = b + salary * 12 + bonus;
        if (income <= deductions + 36000) {
            plan.salaryTax = income > deductions ? 0.03 * (income - deductions) : 0;
            plan.monthly = b / 12;
            plan.combined = true;
        } else {
            const double cap = std::min(b, income - deductions);
            bool flag = false;
            plan.salaryTax = Chosen(b + salary * 12 - deductions, bonus, flag);
            plan.monthly = b / 12;
            plan.combined = flag;
            for (double edge : kEdges) {
                if (!(edge < cap))
                    continue;
                bool unused = false;
                const double tax = Chosen(income - deductions - edge, edge, unused);
                if (tax < plan.salaryTax) {
                    plan.salaryTax = tax;
                    plan.monthly = (b - edge) / 12;
                    plan.bonusPaid = edge;
                    plan.combined = false;
                }
            }
        }
        FinishCompanyPlan(plan, g - b - companyCost - vat - surcharge - employerShare, vat, surcharge);
        if (plan.total < best.total)
            best = plan;
        if (!exhaustive)
            break;
    }
    bossMonthlySalary = best.monthly;
    bossBonus = best.bonusPaid;
    bonusCombined = best.combined;
    WriteCompanyLines(*this, best, before);
}

void IntermediaryComparison::CalcGZ(double fee)
{
    employeeLines.clear();
    const int m = months;
    if (socialMode == 0) {
        const double d = special * 12 + 60000 + social * 12 + fund * 12;
        employeeTaxBefore = Chosen(salary * 12 - d, bonus, employeeBeforeBonusCombined);
        const double whole = salary * 12 + fee + bonus;
        if (d >= whole) {
            employeeTax = 0;
            employeeBonus = 0;
            employeeMonthlySalary = fee / 12;
            employeeBonusCombined = true;
        } else {
            bool flag = false;
            double best = Chosen(salary * 12 + fee - d, bonus, flag);
            bool bestFlag = flag;
            double bestBonus = -1;
            for (double v : IntermediaryCandidates(fee, whole - d)) {
                const double tax = Chosen(salary * 12 + (fee - v) + bonus - d, v, flag);
                if (tax < best) {
                    best = tax;
                    bestFlag = flag;
                    bestBonus = v;
                }
            }
            employeeBonus = bestBonus >= 0 ? bestBonus : 0;
            employeeMonthlySalary = (fee - employeeBonus) / 12;
            employeeTax = best;
            employeeBonusCombined = bestFlag;
        }
        if (employeeBonus != 0) {
            employeeLines << SplitLine(fee, employeeBonus, false, false);
            if (bonus > 0)
                employeeLines << S("<p><span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">注意：原来单位的年终奖，需并入到工资中</span>"
                                   "<span style=\"font-size:15px;font-family:'微软雅黑';color:#f4550c;font-weight:bold;\">合并计税</span></p>");
        } else {
            employeeLines << SplitLine(fee, 0, false, false);
        }
        QString beforeLine = S("<p>之前缴个税：") + Y(employeeTaxBefore) + S("元");
        beforeLine += bonus > 0 ? NoteClose(employeeBeforeBonusCombined ? "(原来单位的年终奖合并计税)" : "(原来单位的年终奖单独计税)")
                                : S("</p>");
        QString nowLine = S("<p>现在缴个税：") + Y(employeeTax) + S("元");
        if (employeeBonus > 0)
            nowLine += NoteClose(employeeBonusCombined ? "(现在单位的年终奖合并计税)" : "(现在单位的年终奖单独计税)");
        else if (bonus > 0)
            nowLine += NoteClose(employeeBonusCombined ? "(原来单位的年终奖合并计税)" : "(原来单位的年终奖单独计税)");
        else
            nowLine += S("</p>");
        const double t = employeeTaxBefore, u = employeeTax;
        QString change;
        if (t > 0 && u > t)
            change = S("<p>个税增加：") + O(u - t) + S(" 元，居间费到手：") + W(fee - (u - t)) + S(" 元</p>");
        else if (t > 0 && u < t)
            change = S("<p>个税减少：") + O(t - u) + S(" 元，居间费到手：") + W(fee - (u - t)) + S(" 元</p>");
        else if (t > 0)
            change = S("<p>个税未产生变化，居间费到手：") + W(fee) + S(" 元</p>");
        else
            change = S("<p>个税增加：") + O(u) + S(" 元，居间费到手：") + W(fee - u) + S(" 元</p>");
        employeeLines << beforeLine << nowLine << change;
        return;
    }
    if (socialMode == 1) {
        const double ownSocial = social / 3.5, ownFund = fund * 0.5;
        const double share = (social / 3.5 * 2.5 + fund * 0.5) * m;
        const double pay = extraSocial ? fee : fee - (social / 3.5 * 2.5) * m - (fund * 0.5) * m;
        const double d = special * 12 + 60000 + ownSocial * m + ownFund * m + social * (12 - m) + fund * (12 - m);
        if (d >= pay) {
            employeeBonus = 0;
            employeeTax = 0;
            employeeBonusCombined = true;
            employeeMonthlySalary = pay / 12;
        } else {
            const double floor = SalaryFloor(d);
            double best = std::numeric_limits<double>::infinity();
            double bestBonus = 0;
            bool bestFlag = false, flag = false;
            if (12 * floor > pay) {
                best = Chosen(0, pay - d, bestFlag);
                bestBonus = pay - d;
            }
            for (double v : CandidateAmountGrid(floor, pay / 12, -d, pay, 12)) {
                const double tax = Chosen(12 * v - d, pay - 12 * v, flag);
                if (tax < best) {
                    best = tax;
                    bestBonus = pay - 12 * v;
                    bestFlag = flag;
                }
            }
            employeeBonus = bestBonus;
            employeeMonthlySalary = (pay - bestBonus) / 12;
            employeeTax = best;
            employeeBonusCombined = bestFlag;
        }
        const bool contributing = ownSocial > 0 || ownFund > 0;
        const QString span = S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">");
        const QString figure = S("<span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">");
        if (contributing) {
            if (pay != fee)
                employeeLines << S("<p>") + span + S("居间费有</span>") + figure + QString::number(share, 'f', 2) + S("</span>") + span
                                     + S("元用于支付单位的社保公积金，实际发工资</span>") + figure + QString::number(fee - share, 'f', 2)
                                     + S("</span>") + span + S("元</span></p>");
            else
                employeeLines << S("<p>") + span + S("单位额外承担社保公积金</span>") + figure + QString::number(share, 'f', 2)
                                     + S("</span>") + span + S("元，单位实际支出：</span>") + figure
                                     + QString::number(fee + share, 'f', 2) + S("</span>") + span + S("元</span></p>");
        }
        employeeLines << SplitLine(pay, employeeBonus, employeeBonusCombined, true)
                      << S("<p>总计缴个税：") + O(employeeTax) + S(" 元</p>");
        if (contributing)
            employeeLines << Contributions(pay != fee ? (social + fund) * m : (ownSocial + ownFund) * m);
        employeeLines << InHandNote(pay - (ownSocial + ownFund) * m - employeeTax,
                                    contributing ? "(扣除掉个税、社保公积金)" : "(扣除掉个税)");
        return;
    }
    double salaryTax = 0;
    employeeBonusCombined = OptimizeSalaryBonusSplit(fee, special * 12 + 60000, 12, employeeMonthlySalary, employeeBonus,
                                                     employeeTax, salaryTax);
    employeeMonthlySalary = (fee - employeeBonus) / 12;
    employeeLines << SplitLine(fee, employeeBonus, employeeBonusCombined, true)
                  << S("<p>总计缴个税：") + O(employeeTax) + S(" 元</p>") << InHandNote(fee - employeeTax, "(扣除掉个税)");
}

void IntermediaryComparison::CalcLWBC(double fee)
{
    labourLines.clear();
    const int invoices = payment == 0 ? 1 : FeeQuarters(months);
    labourVat = labourSurcharge = labourWithheldTax = labourTaxable = 0;
    for (int i = 0; i < invoices; ++i) {
        double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
        LaborRemunerationTaxHalfSurcharge(fee / invoices, region, taxable, expense, vat, surcharge, tax);
        labourTaxable += taxable;
        labourVat += vat;
        labourSurcharge += surcharge;
        labourWithheldTax += tax;
    }
    labourNet = fee - labourVat;
    double before = 0;
    if (socialMode == 0) {
        const double d = social * 12 + 60000 + fund * 12 + special * 12;
        bool ignored = false;
        before = Chosen(salary * 12 - d, bonus, ignored);
        labourAnnualTax = Chosen(labourTaxable + salary * 12 - d, bonus, labourBonusCombined);
    } else {
        const double d = socialMode == 1 ? social * 12 + 60000 + fund * 12 + special * 12 : special * 12 + 60000;
        labourAnnualTax = AnnualComprehensiveIncomeTax(labourTaxable - d);
        labourBonusCombined = true;
    }
    const double v = labourVat, a = labourSurcharge, p = labourWithheldTax, t = labourAnnualTax;
    const bool free = v == 0 && p == 0;
    const QString none = S("<p>居间费") + E("无需") + S("缴纳任何税费</p>");
    const QString prepaid = S("<p>缴增值税:") + C(v) + S("元，附加税:") + C(a) + S("元，预缴个税:") + Y(p) + S("元</p>");
    const QString settlement = S("<p>最终汇算清缴缴个税：") + Y(t) + S(" 元</p>");
    const int m = months;
    if (socialMode == 1) {
        const bool paying = social > 0 || fund > 0;
        if (free) {
            labourLines << none;
            if (paying)
                labourLines << Contributions((social + fund) * m);
            labourLines << InHand(fee - (social + fund) * m);
        } else {
            labourLines << prepaid << settlement << Overall(v + a + t);
            if (paying)
                labourLines << Contributions((social + fund) * m);
            labourLines << InHandNote(fee - v - a - t - (social + fund) * m,
                                      paying ? "(扣除掉增值税、附加税、个税、社保公积金)" : "(扣除掉增值税、附加税、个税)");
        }
    } else if (socialMode != 0) {
        if (free)
            labourLines << none << InHand(fee);
        else
            labourLines << prepaid << settlement << Overall(v + a + t) << InHandNote(fee - v - a - t, "(扣除掉增值税、附加税、个税)");
    } else if (free) {
        labourLines << none
                    << S("<p>缴税增加：<strong style=\"color:#f4550c;\">0.00</strong> 元，居间费到手：") + W(fee) + S(" 元</p>");
    } else {
        const double now = t + v + a;
        const char *note = bonus > 0 ? (labourBonusCombined ? "(增值税+附加税+个税汇算清缴，年终奖合并计税)"
                                                            : "(增值税+附加税+个税汇算清缴，年终奖单独计税)")
                                     : "(增值税+附加税+个税汇算清缴)";
        labourLines << prepaid << Before(before) << S("<p>现在缴税：") + Y(now) + S("元") + NoteClose(note) << Change(before, now, fee);
    }
}

namespace {

double BusinessDeductions(const IntermediaryComparison &c)
{
    if (c.socialMode == 1)
        return c.social * 12 + 60000 + c.fund * 12 + c.special * 12;
    if (c.socialMode == 2)
        return c.special * 12 + 60000;
    return 0;
}

void BusinessLines(const IntermediaryComparison &c, QStringList &lines, double vat, double surcharge, double tax, double hand,
                   const char *unaffected)
{
    lines << TaxItems(vat, surcharge, tax);
    if (c.socialMode == 0)
        lines << Mark(unaffected, "无影响") << OverallAndHand(vat + surcharge + tax, hand);
    else if (c.socialMode == 2)
        lines << Overall(vat + surcharge + tax) << InHand(hand);
    else {
        lines << Overall(vat + surcharge + tax);
        if (c.social > 0 || c.fund > 0)
            lines << Contributions((c.social + c.fund) * c.months)
                  << InHandNote(hand - (c.social + c.fund) * c.months, "(扣除掉增值税、附加税、个税、社保公积金)");
        else
            lines << InHandNote(hand, "(扣除掉增值税、附加税、个税)");
    }
}

} // namespace

void IntermediaryComparison::CalcHDGTH(double fee)
{
    assessedLines.clear();
    double vat = 0, surcharge = 0;
    SmallScaleFeeVat(fee, payment, months, region, vat, surcharge);
    const double revenue = fee - vat;
    const int exemptMonths = payment == 1 ? 3 * FeeQuarters(months) : 3;
    const double free = exemptMonths * exemptAmount;
    double tax = 0;
    if (revenue > free) {
        tax = (revenue - free) * assessedRate / 100 * 0.5;
        if (revenue - free > 2000000)
            tax += (revenue - free - 2000000) * assessedRate / 100 * 0.5;
    }
    assessedTax = tax;
    businessVat = vat;
    businessSurcharge = surcharge;
    BusinessLines(*this, assessedLines, vat, surcharge, tax, revenue - surcharge - tax, "成立个体户，对原来工资个税");
    if (fee >= 5000000)
        assessedLines << Warn("年收入达500万，原则上不能使用个体户，而应该注册一般人公司");
    else if (fee >= 500000)
        assessedLines << Warn("年收入达50万，需注意业务真实性防止被查，以及转查账征收的风险");
}

void IntermediaryComparison::CalcCZGTH(double fee)
{
    booksLines.clear();
    double vat = 0, surcharge = 0;
    SmallScaleFeeVat(fee, payment, months, region, vat, surcharge);
    const double profit = fee - vat - surcharge - cost - BusinessDeductions(*this);
    booksTax = BusinessIncomeTax(profit);
    BusinessLines(*this, booksLines, vat, surcharge, booksTax, fee - vat - surcharge - booksTax - cost, "成立个体户，对原来工资个税");
    if (fee >= 5000000)
        booksLines << Warn("年收入达500万，原则上不能使用个体户，而应该注册一般人公司");
    else if (fee >= 1200000)
        booksLines << Warn("年收入达120万，需注意业务真实性防止被查");
}

void IntermediaryComparison::CalcGDHH(double fee)
{
    partnershipLines.clear();
    double vat = 0, surcharge = 0;
    SmallScaleFeeVat(fee, payment, months, region, vat, surcharge);
    const double profit = fee - vat - surcharge - partnershipCost - BusinessDeductions(*this);
    double tax = 0;
    if (profit > 0) {
        int rate = 0, quick = 0;
        BusinessIncomeBracket(profit, rate, quick);
        tax = profit * rate / 100 - quick;
    }
    partnershipTax = tax;
    BusinessLines(*this, partnershipLines, vat, surcharge, tax, fee - vat - surcharge - tax - partnershipCost,
                  "成立个人独资/合伙企业，对原来工资个税");
}

void IntermediaryComparison::CompareIntermediaryModes()
{
    const double g = V(values, "gross");
    const int mode = static_cast<int>(V(values, "socialMode"));
    const double socialIn = V(values, "social"), fundIn = V(values, "fund"), salaryIn = V(values, "salary"),
                 bonusIn = V(values, "bonus");
    const int monthsIn = static_cast<int>(V(values, "months"));
    if (g == 0) {
        error = S("请输入居间费金额");
        return;
    }
    if (V(values, "bossSalary") > g) {
        error = S("有限公司模式中，老板工资超过了居间费");
        return;
    }
    if (mode == 0) {
        if (fundIn + socialIn > salaryIn) {
            error = S("个人在其他单位上班的月工资，不足以支付个人每月承担的社保公积金费用");
            return;
        }
        if (salaryIn == 0 && bonusIn == 0) {
            error = S("个人在其他单位上班，月工资和年终奖，请至少输入一个值");
            return;
        }
    } else if (mode == 1 && (fundIn + socialIn) * monthsIn > g) {
        error = S("以前交灵活就业社保，\n现在入职成为员工或者注册有限公司，\n灵活就业社保需转变为职工社保，\n但是居间费不足以支付社保公积金费用");
        return;
    }
    extraSocial = V(values, "extraSocial") == 1;
    cost = V(values, "cost");
    partnershipCost = V(values, "partnershipCost");
    fund = fundIn;
    assessedRate = V(values, "assessedRate");
    gross = g;
    exemptAmount = V(values, "exemptAmount");
    bonus = bonusIn;
    social = socialIn;
    salary = salaryIn;
    companyCost = V(values, "companyCost");
    bossSalary = V(values, "bossSalary");
    special = V(values, "special");
    region = static_cast<int>(V(values, "region"));
    months = monthsIn;
    socialMode = mode;
    payment = static_cast<int>(V(values, "payment"));

    company.exhaustive = true;
    company.companyCost = companyCost;
    company.gross = g;
    company.bossSalary = bossSalary;
    company.special = special;
    company.months = months;
    company.region = region;
    company.socialMode = mode;
    company.payment = payment;
    company.fund = mode == 2 ? 0 : fund;
    company.social = mode == 2 ? 0 : social;
    company.salary = mode == 0 ? salary : 0;
    company.bonus = mode == 0 ? bonus : 0;

    company.CalcCompany();
    CalcGZ(g);
    CalcLWBC(g);
    CalcHDGTH(g);
    CalcCZGTH(g);
    CalcGDHH(g);
    companyLines = company.lines;
    companyBonusCombined = company.bonusCombined;
    companySurcharge = company.surcharge;
    companyBossBonus = company.bossBonus;
    companyBossMonthlySalary = company.bossMonthlySalary;
    companyVat = company.vat;
}

void CalculateIntermediary(const CalculatorValues &values, QStringList &lines, QString &error, QStringList *report)
{
    if (report)
        report->clear();
    IntermediaryComparison comparison;
    comparison.values = values;
    comparison.CompareIntermediaryModes();
    if (!comparison.error.isEmpty()) {
        error = comparison.error;
        return;
    }
    lines << S("<h3>工资奖金</h3>") << comparison.employeeLines << S("<h3>劳务报酬</h3>") << comparison.labourLines
          << S("<h3>核定个体户</h3>") << comparison.assessedLines << S("<h3>查账个体户</h3>") << comparison.booksLines
          << S("<h3>个独及合伙企业</h3>") << comparison.partnershipLines << S("<h3>有限公司</h3>") << comparison.companyLines;
    if (!report)
        return;
    *report << S("<title>6种模式取得居间费 ") + FormatNumberTrimmed(comparison.gross) + S("元 税负分析报告") << S("<pbegin>");
    bool bonusPictureShown = false;
    ExplainOriginalSituation(comparison, *report, bonusPictureShown);
    ExplainEmployeeMode(comparison, *report, bonusPictureShown);
    ExplainLabourInvoiceMode(comparison, *report, bonusPictureShown);
    ExplainAssessedBusinessMode(comparison, *report);
    ExplainBooksBusinessMode(comparison, *report);
    ExplainSoleProprietorshipMode(comparison, *report);
    ExplainLimitedCompanyMode(comparison, *report);
}

} // namespace smarttax
