/*
 * Computes a year's tax and take-home pay for four ways of earning an income: salary with bonus,
 * labour remuneration, and a business taxed at an assessed rate or on its books. Each IncomeForm
 * function reads its inputs by key, where a missing key counts as 0, clears lines and fills it
 * with HTML paragraphs. Apart from the salary form they share Contributions for social insurance
 * and housing fund, and the two business forms share BusinessVat. Contribution inputs are monthly,
 * so they are multiplied by 12 before meeting yearly amounts.
 */
#include "smarttax/calculators/calculators.h"

#include "smarttax/calculators/comparison_lines.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

namespace smarttax {

namespace {

double V(const CalculatorValues &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

// Mode 0 pays nothing, mode 1 also bears the employer's part (2.5 times the personal social
// insurance and an equal fund), and other modes pay the personal part only. Inputs of 400 and 200
// become 1400 and 400 in mode 1.
void Contributions(const CalculatorValues &values, double &social, double &fund)
{
    const int mode = static_cast<int>(V(values, "socialMode"));
    social = mode == 0 ? 0 : mode == 1 ? 3.5 * V(values, "social") : V(values, "social");
    fund = mode == 0 ? 0 : mode == 1 ? 2 * V(values, "fund") : V(values, "fund");
}

// Takes the 1% VAT out of the gross and charges nothing while net is under 1200000. A gross of
// 2020000 gives a net of 2000000, VAT of 11000 on the part over 900000 and, in region 0, a
// surcharge of 11000 × 0.12 × 0.5 = 660.
void BusinessVat(const CalculatorValues &values, double &vat, double &surcharge)
{
    const double net = V(values, "gross") / 1.01;
    vat = 0;
    surcharge = 0;
    if (net >= 1200000) {
        vat = (net - 900000) * 0.01;
        const auto it = values.constFind(QStringLiteral("region"));
        // Without a region the highest surcharge rate applies; a value outside 0 to 2 gives no
        // surcharge.
        const int region = it == values.constEnd() ? 0 : static_cast<int>(it.value());
        const double rate = region == 0 ? 0.12 : region == 1 ? 0.10 : region == 2 ? 0.06 : 0;
        surcharge = vat * rate * 0.5;
    }
}

QString ContributionNote(double social, double fund)
{
    return Utf("<p>") + NoteSpan(Utf("每个月个人承担社保")) + Highlight(social) + NoteSpan(Utf("元，公积金")) + Highlight(fund)
           + NoteSpan(Utf("元")) + Utf("</p>");
}

QString VatLine(double vat)
{
    QString line = Utf("<p>缴增值税：<strong style=\"color:#01c5e0;\">") + Two(vat) + Utf("</strong> 元");
    // The threshold named in this note matches the 900000 deducted in BusinessVat, so the two must
    // change together.
    if (vat > 0)
        line += NoteSpan(Utf("(不含税收入-90万的部分缴纳)"));
    return line + Utf("</p>");
}

} // namespace

void IncomeFormSalaryBonus(const CalculatorValues &values, QStringList &lines, QString &error)
{
    lines.clear();
    const double gross = V(values, "gross");
    const double social = V(values, "social");
    const double fund = V(values, "fund");
    const bool extra = V(values, "extraSocial") == 1;
    const double employer = 12 * (2.5 * social + fund);
    // With extraSocial the employer's cost comes on top of gross; otherwise it is paid out of it.
    // For a gross of 300000, social 1000 and fund 500 it is 36000, leaving a budget of 264000.
    const double budget = extra ? gross : gross - employer;
    if (budget < 12 * social + 12 * fund) {
        error = Utf("总收入不足以负担个人承担的社保和公积金");
        return;
    }
    const double deductions = 12 * social + 60000 + 12 * fund + 12 * V(values, "special");
    double salary = 0, bonus = 0, tax = 0, salaryTax = 0;
    OptimizeSalaryBonusSplit(budget, deductions, 12, salary, bonus, tax, salaryTax);
    if (!extra && (social > 0 || fund > 0))
        lines << Utf("<p>")
                     + NoteSpan(Utf("总收入中要剔除掉一部分去支付单位承担的社保公积金，单位支付的社保按个人承担的2.5倍计算，公积金与个人承担的相同，则一年需支付"))
                     + Highlight(employer) + NoteSpan(Utf("元，实际上个人税前年收入总额为")) + Highlight(budget)
                     + NoteSpan(Utf("元")) + Utf("</p>");
    lines << AmountLine("月工资：", salary, "#ef63fc");
    if (bonus > 0)
        lines << Utf("<p>年终奖：<strong style=\"color:#ef63fc;\">") + Two(bonus) + Utf("</strong> 元 ")
                     + NoteSpan(Utf("(单独计税)")) + Utf("</p>");
    else
        lines << AmountLine("年终奖：", bonus, "#ef63fc");
    lines << AmountLine("缴个税：", tax, "#e8e810") << RateLine("税负率：", tax / gross * 100, "#f4550c")
          << AmountLine("税后到手：", budget - 12 * (social + fund) - tax, "#e3dfdc");
}

void IncomeFormLabour(const CalculatorValues &values, QStringList &lines, QString &error)
{
    Q_UNUSED(error);
    lines.clear();
    const double gross = V(values, "gross");
    const int region = static_cast<int>(V(values, "region"));
    const bool monthly = V(values, "laborPayment") != 0;
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, withheld = 0;
    // A monthly payment is worked out on one twelfth of the income and scaled back to a year
    // before the yearly deductions are taken off. The tax shown comes from the annual calculation
    // further down, not from withheld.
    LaborRemunerationTaxHalfSurcharge(monthly ? gross / 12 : gross, region, taxable, expense, vat, surcharge, withheld);
    if (monthly) {
        taxable *= 12;
        vat *= 12;
        surcharge *= 12;
    }
    double social = 0, fund = 0;
    Contributions(values, social, fund);
    const double tax = AnnualComprehensiveIncomeTax(taxable - 60000 - 12 * social - 12 * fund - 12 * V(values, "special"));
    const double total = vat + surcharge + tax;
    lines << AmountLine("缴增值税：", vat, "#01c5e0") << AmountLine("缴附加税：", surcharge, "#01c5e0")
          << AmountLine("缴个税：", tax, "#01c5e0") << AmountLine("合计缴税：", total, "#e8e810")
          << RateLine("税负率：", total / gross * 100, "#f4550c")
          << AmountLine("税后到手：", gross - vat - surcharge - tax - 12 * social - 12 * fund, "#e3dfdc")
          << ContributionNote(social, fund);
}

void IncomeFormAssessedBusiness(const CalculatorValues &values, QStringList &lines, QString &error)
{
    Q_UNUSED(error);
    lines.clear();
    const double gross = V(values, "gross");
    double social = 0, fund = 0, vat = 0, surcharge = 0;
    Contributions(values, social, fund);
    BusinessVat(values, vat, surcharge);
    const double exempt = 12 * V(values, "exemptAmount");
    const double rate = V(values, "assessedRate");
    const double base = gross - vat - exempt;
    double tax = 0;
    // The tax stays 0 up to the exempt amount. Above it, half the rate applies to the first
    // 2000000 and the full rate beyond: a base of 3000000 at 1% gives 15000 + 5000 = 20000.
    if (gross - vat > exempt) {
        tax = base * rate / 100 * 0.5;
        if (base > 2000000)
            tax += (base - 2000000) * rate / 100 * 0.5;
    }
    const double total = vat + surcharge + tax;
    const double net = gross - vat - surcharge - tax - 12 * social - 12 * fund;
    lines << VatLine(vat) << AmountLine("缴附加税：", surcharge, "#01c5e0") << AmountLine("缴经营所得个税：", tax, "#01c5e0")
          << AmountLine("合计缴税：", total, "#e8e810") << RateLine("税负率：", total / gross * 100, "#f4550c");
    // With no tax due, the note explains why the take-home is still below gross.
    if (total == 0 && (social != 0 || fund != 0))
        lines << Utf("<p>税后到手：<strong style=\"color:#e3dfdc;\">") + Two(net) + Utf("</strong> 元")
                     + NoteSpan(Utf("(扣除掉社保/公积金)")) + Utf("</p>");
    else
        lines << AmountLine("税后到手：", net, "#e3dfdc");
    lines << ContributionNote(social, fund);
    if (gross >= 5000000)
        lines << Utf("<p style='color:#e8e810'>年收入达到 500 万元，请核实纳税人身份后使用本测算结果。</p>");
    if (gross > 500000)
        lines << Utf("<p><span style=\"color:#e8e810;\">一年收入超50万，需注意业务真实性以防止被查</span></p>");
}

void IncomeFormBooksBusiness(const CalculatorValues &values, QStringList &lines, QString &error)
{
    Q_UNUSED(error);
    lines.clear();
    const double gross = V(values, "gross");
    double social = 0, fund = 0, vat = 0, surcharge = 0;
    Contributions(values, social, fund);
    BusinessVat(values, vat, surcharge);
    // Unlike in the assessed form, contributions and the yearly 60000 reduce the taxable amount,
    // which may go negative and is passed on as it is.
    const double taxable = gross - vat - V(values, "cost") - 60000 - 12 * social - 12 * fund - 12 * V(values, "special");
    const double tax = BusinessIncomeTax(taxable);
    const double total = vat + surcharge + tax;
    lines << VatLine(vat) << AmountLine("缴附加税：", surcharge, "#01c5e0") << AmountLine("缴经营所得个税：", tax, "#01c5e0")
          << AmountLine("合计缴税：", total, "#e8e810") << RateLine("税负率：", total / gross * 100, "#f4550c")
          << AmountLine("税后到手：", gross - vat - surcharge - tax - 12 * social - 12 * fund, "#e3dfdc")
          << ContributionNote(social, fund);
    if (gross >= 5000000)
        lines << Utf("<p style='color:#e8e810'>年收入达到 500 万元，请核实纳税人身份后使用本测算结果。</p>");
    if (gross > 1200000)
        lines << Utf("<p><span style=\"color:#e8e810;\">一年收入超120万，需注意业务真实性以防止被查</span></p>");
}

} // namespace smarttax
