#include "smarttax/calculators/calculators.h"

#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/calculators/comparison_lines.h"
#include "smarttax/engine/tax_tables.h"

#include <cmath>
#include <limits>

namespace smarttax {

namespace {

double V(const CalculatorValues &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

QString Val(const char *colour, double amount)
{
    return Utf("<strong style=\"color:") + Utf(colour) + Utf(";\">") + Two(amount) + Utf("</strong>");
}

QString Mark(const char *text)
{
    return Utf("<span style=\"font-size:14px;font-family:'微软雅黑';color:#f4550c;font-weight:bold;\">") + Utf(text)
           + Utf("</span>");
}

const double kLimits[] = {36000, 144000, 300000, 420000, 660000, 960000};

// The pay of one candidate split between salary and a bonus at a bracket limit.
struct PaySplit {
    double tax = 0;
    double monthlySalary = 0;
    double bonus = 0;
    bool combined = false;
};

double ChosenTax(double taxable, double bonus, bool &combined)
{
    double salaryTax = 0, bonusTax = 0, combinedTax = 0, chosen = 0;
    combined = CompareBonusTaxation(taxable, bonus, salaryTax, bonusTax, combinedTax, chosen);
    return chosen;
}

// people share the pay equally; limits are per person.
PaySplit SplitPay(double c, double otherAnnual, double otherBonus, double deductions, int people)
{
    PaySplit split;
    const double a1 = c + otherAnnual;
    const double a2 = a1 + otherBonus;
    if (a2 <= people * 36000.0 + deductions) {
        split.tax = a2 <= deductions ? 0 : 0.03 * (a2 - deductions);
        split.monthlySalary = c / 12;
        split.combined = true;
        return split;
    }
    const double room = std::min(a2 - deductions, c);
    bool flag = false;
    double best = ChosenTax((a1 - deductions) / people, otherBonus, flag);
    double bestLimit = 0;
    for (double limit : kLimits) {
        if (!(people * limit < room))
            continue;
        bool ignored = false;
        const double tax = ChosenTax((a2 - deductions - people * limit) / people, limit, ignored);
        if (tax < best) {
            best = tax;
            bestLimit = limit;
        }
    }
    split.tax = best * people;
    split.monthlySalary = (c - people * bestLimit) / 12;
    split.bonus = people * bestLimit;
    split.combined = bestLimit == 0 ? flag : false;
    return split;
}

QString ProfitTaxLine(double companyTax, double dividendTax, const char *name, const char *rate,
                      const char *bound)
{
    return Utf("<p>利润<strong style=\"color:#f4550c;\">") + Utf(bound) + Utf("</strong>，属于<strong style=\"color:#e3dfdc;\">")
           + Utf(name) + Utf("</strong>，按<strong style=\"color:#f4550c;\">") + Utf(rate) + Utf("</strong>缴纳企业所得税为：")
           + Val("#e8e810", companyTax) + Utf(" 元，剩下的净利润按<strong style=\"color:#f4550c;\">20%</strong>分红缴个税：")
           + Val("#e8e810", dividendTax) + Utf(" 元</p>");
}

QString NoProfitLine()
{
    return Utf("<p>由于利润<strong style=\"color:#f4550c;\">≤0</strong>，所以就<strong style=\"color:#f4550c;\">没有</strong>"
               "企业所得税，以及净利润分红的分红个税</p>");
}

QString SmallCompanyProfitLine(double profit, double companyTax, double dividendTax)
{
    if (profit <= 0)
        return NoProfitLine();
    if (profit > 3000000)
        return ProfitTaxLine(companyTax, dividendTax, "一般企业", "25%", ">300万");
    return ProfitTaxLine(companyTax, dividendTax, "小微企业", "5%", "≤300万");
}

struct SmallVat {
    double vat = 0;
    double surcharge = 0;
    double free = 0;
};

SmallVat SmallVatOf(double gross, int payment, int region)
{
    SmallVat result;
    SmallScaleVat(gross, payment, region, result.vat, result.surcharge, result.free);
    return result;
}

void CompanyTaxes(double profit, double &companyTax, double &dividendTax)
{
    companyTax = 0;
    dividendTax = 0;
    if (profit <= 0)
        return;
    companyTax = profit * (profit > 3000000 ? 0.25 : 0.05);
    dividendTax = (profit - companyTax) * 0.2;
}

} // namespace

void SmallScaleVat(double gross, int payment, int region, double &vat, double &surcharge, double &freeAmount)
{
    const double net = gross / 1.01;
    vat = 0;
    freeAmount = 0;
    if (payment == 0) {
        if (net >= 300000) {
            vat = net * 0.01;
            freeAmount = 300000;
        }
    } else if (net >= 1200000) {
        vat = (net - 900000) * 0.01;
        freeAmount = 1200000;
    }
    const double rate = region == 0 ? 0.12 : region == 1 ? 0.10 : region == 2 ? 0.06 : 0;
    surcharge = vat * rate * 0.5;
}

void PlanBossIncome(BossIncomePlan &plan)
{
    plan.lines.clear();
    const int people = plan.people;
    const double profit = plan.profit;
    const double social = plan.social;
    const double fund = plan.fund;
    const double otherAnnual = 12 * plan.otherMonthlySalary;
    const double deductions = people * 5000.0 * 12 + 12 * (social + fund + plan.special);
    const double contributions = 12 * 2.5 * social + 12 * fund;
    const double available = std::max(profit - contributions, 0.0);
    const int type = plan.companyType;
    const double companyRate = type == SmallLowProfitCompany ? 0.05 : type == HighTechCompany ? 0.15 : 0.25;

    double bestTotal = std::numeric_limits<double>::infinity();
    PaySplit best;
    double bestCompany = 0, bestDividend = 0;
    for (double c : SalaryBonusCandidates(available, available - plan.cost, deductions, otherAnnual, plan.otherBonus,
                                          people)) {
        const PaySplit split = SplitPay(c, otherAnnual, plan.otherBonus, deductions, people);
        const double left = profit - c - plan.cost - contributions;
        const double companyTax = left < 0 ? 0 : left * companyRate;
        const double dividendTax = left - companyTax > 0 ? (left - companyTax) * 0.2 : 0;
        const double total = split.tax + dividendTax + companyTax;
        if (total < bestTotal) {
            bestTotal = total;
            best = split;
            bestCompany = companyTax;
            bestDividend = dividendTax;
        }
        if (!plan.searchAll)
            break;
    }

    QStringList &lines = plan.lines;
    const QString count = QString::number(people);
    if (best.monthlySalary <= 0 && best.bonus <= 0) {
        lines << Utf("<p>当前情况下<strong style=\"color:#e8e810;\">不需要</strong>发工资和年终奖</p>");
    } else {
        QString line = people == 1 ? Utf("<p>每月发工资") + Val("#ef63fc", best.monthlySalary) + Utf("元")
                                   : Utf("<p>") + count + Utf("人合计每月发工资") + Val("#ef63fc", best.monthlySalary) + Utf("元");
        if (best.bonus <= 0)
            line += Utf("</p>");
        else
            line += (people == 1 ? Utf("，发年终奖") + Val("#ef63fc", best.bonus)
                                 : Utf("，每个人都发年终奖") + Val("#ef63fc", best.bonus / people))
                    + Utf("元") + NoteSpan(Utf(best.combined ? "(合并计税)" : "(单独计税)")) + Utf("</p>");
        lines << line;
    }
    lines << (people == 1 ? Utf("<p>工资和年终奖一起缴个税：")
                          : Utf("<p>") + count + Utf("人的工资和年终奖一起合计缴个税："))
                     + Val("#e8e810", best.tax) + Utf(" 元</p>");
    const double income = 12 * best.monthlySalary + best.bonus;
    const double real = profit - plan.cost - income - contributions;
    lines << Utf("<p>公司实际最后的利润为：") + Val("#d87819", real) + Utf(" 元 ")
                 + NoteSpan(Utf("(扣除掉工资+年终奖、以及公司承担的社保公积金部分)")) + Utf("</p>");
    if (best.monthlySalary > 0 || best.bonus > 0) {
        const double sum = income + real;
        const bool equal = std::fabs(profit - sum) * 1e12 <= std::min(std::fabs(profit), std::fabs(sum));
        const QString text = equal ? QString::asprintf("相当于：公司赚钱%.2f元 = 老板收入%.2f元 + 真正的利润%.2f元", profit, income, real)
                                   : QString::asprintf("相当于：公司赚钱%.2f元 = 老板收入%.2f元 + 公司方面承担的社保公积金%.2f元 + 真正的利润%.2f元",
                                                       profit, income, profit - income - real, real);
        lines << Utf("<p><span style=\"font-size:14px;font-family:'微软雅黑';color:#d87819;\">") + text + Utf("</span></p>");
    }
    static const char *const kNames[] = {"小微企业", "高新企业", "一般企业"};
    static const char *const kRates[] = {"5%", "15%", "25%"};
    if (real <= 0)
        lines << NoProfitLine();
    else
        lines << Utf("<p>利润") + Val("#f4550c", real) + Utf(" 元，由于是<strong style=\"color:#e3dfdc;\">") + Utf(kNames[type])
                     + Utf("</strong>，按<strong style=\"color:#f4550c;\">") + Utf(kRates[type]) + Utf("</strong>缴纳企业所得税为：")
                     + Val("#e8e810", bestCompany) + Utf(" 元，剩下的净利润按<strong style=\"color:#f4550c;\">20%</strong>分红缴个税：")
                     + Val("#e8e810", bestDividend) + Utf(" 元</p>");
    QString last = Utf("<p>最后整体缴税：") + Val("#e8e810", bestTotal) + Utf(" 元") + NoteSpan(Utf("(含工资个税+所得税+分红个税)"))
                   + Utf("，综合税负：<strong style=\"color:#f4550c;\">") + Two(bestTotal / profit * 100) + Utf("%</strong>");
    if (social <= 0 && fund <= 0) {
        last += Utf("，税后到手：") + Val("#e3dfdc", profit - bestTotal - plan.cost) + Utf(" 元</p>");
    } else {
        const double k = 12 * 3.5 * social + 12 * 2 * fund;
        last += (people == 1 ? Utf("，扣除掉老板的社保公积金：") : Utf("，扣除掉") + count + Utf("人的社保公积金："))
                + Val("#f4550c", k) + Utf("元") + NoteSpan(Utf("(含个人+公司承担的2部分)")) + Utf("，最后到手：")
                + Val("#e3dfdc", profit - bestTotal - plan.cost - k) + Utf(" 元</p>");
    }
    lines << last;
}

void CalculateBossIncome(const CalculatorValues &values, QStringList &lines, QString &error)
{
    BossIncomePlan plan;
    plan.profit = V(values, "profit");
    plan.social = V(values, "social");
    plan.fund = V(values, "fund");
    plan.special = V(values, "special");
    if (plan.profit == 0) {
        error = Utf("请先预估公司一年的利润");
        return;
    }
    if (12 * (3.5 * plan.social + 2 * plan.fund) > plan.profit) {
        error = Utf("预估的利润，还不足以支付全年的社保公积金费用");
        return;
    }
    const double incomeRate = V(values, "incomeRate");
    plan.companyType = incomeRate == 5 ? SmallLowProfitCompany : incomeRate == 15 ? HighTechCompany : GeneralCompany;
    plan.people = static_cast<int>(V(values, "people"));
    PlanBossIncome(plan);
    lines = plan.lines;
}

void CompareSmallCompany(SmallCompanyPlan &plan)
{
    QStringList &lines = plan.lines;
    lines.clear();
    const SmallVat vat = SmallVatOf(plan.gross, plan.payment, plan.region);
    const double deductions = 60000 + 12 * (plan.special + plan.social + plan.fund);
    const double other = 12 * plan.otherMonthlySalary;
    const double contributions = plan.otherEmployer ? 0 : 12 * 2.5 * plan.social + 12 * plan.fund;
    bool ignored = false;
    const double before = plan.otherEmployer ? ChosenTax(other - deductions, plan.otherBonus, ignored) : 0;
    const double available = std::max(plan.gross - contributions - vat.vat - vat.surcharge, 0.0);
    double bestTotal = std::numeric_limits<double>::infinity();
    PaySplit best;
    double bestCompany = 0, bestDividend = 0;
    for (double c : SalaryBonusCandidates(available, available - plan.cost, deductions, other, plan.otherBonus, 1)) {
        const PaySplit split = SplitPay(c, other, plan.otherBonus, deductions, 1);
        const double profit = plan.gross - c - plan.cost - vat.vat - vat.surcharge - contributions;
        double companyTax = 0, dividendTax = 0;
        if (profit >= 0) {
            companyTax = profit * (profit > 3000000 ? 0.25 : 0.05);
            dividendTax = profit - companyTax > 0 ? (profit - companyTax) * 0.2 : 0;
        }
        const double total = vat.vat + vat.surcharge + companyTax + dividendTax + split.tax;
        if (total < bestTotal) {
            bestTotal = total;
            best = split;
            bestCompany = companyTax;
            bestDividend = dividendTax;
        }
        if (!plan.searchAll)
            break;
    }
    const double real = plan.gross - plan.cost - vat.vat - vat.surcharge - 12 * best.monthlySalary - best.bonus - contributions;
    lines << Utf("<p>小规模公司的增值税、附加税的缴纳情况，与个体户<strong style=\"color:#e8e810;\">相同</strong></p>");
    if (best.monthlySalary > 0 || best.bonus > 0) {
        QString line = Utf("<p>在当前公司给老板发月工资") + Val("#ef63fc", best.monthlySalary) + Utf("元");
        if (best.bonus <= 0)
            line += Utf("</p>");
        else
            line += Utf("，发年终奖") + Val("#ef63fc", best.bonus) + Utf("元")
                    + NoteSpan(Utf(best.combined ? "(合并计税)" : "(单独计税)")) + Utf("</p>");
        lines << line;
    } else {
        lines << Utf("<p>在当前公司<strong style=\"color:#e8e810;\">不需要</strong>给老板发工资</p>");
    }
    if (plan.otherEmployer)
        lines << Utf("<p>之前上班缴个税：") + Val("#d87819", before) + Utf(" 元，现在两处领工资缴个税：") + Val("#d87819", best.tax)
                     + Utf(" 元，个税增加：") + Val("#d87819", best.tax - before) + Utf(" 元</p>");
    else
        lines << Utf("<p>工资和年终奖一起缴个税：") + Val("#d87819", best.tax) + Utf(" 元</p>");
    lines << Utf("<p>公司总利润为：") + Val("#d87819", real) + Utf(" 元 ")
                 + NoteSpan(Utf(plan.otherEmployer ? "(收入扣除掉成本费用、增值税、附加税、老板工资+年终奖)"
                                                   : "(收入扣除掉成本费用、增值税、附加税、老板工资+年终奖、以及公司为老板承担的社保公积金部分)"))
                 + Utf("</p>");
    lines << SmallCompanyProfitLine(real, bestCompany, bestDividend);
    if (plan.otherEmployer) {
        const double increase = vat.vat + vat.surcharge + best.tax + bestCompany + bestDividend - before;
        lines << Utf("<p>公司整体缴税：") + Val("#f4550c", increase) + Utf(" 元") + NoteSpan(Utf("(含增值税/附加税/所得税/分红个税/工资个税"))
                     + Utf("<span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">增加</span>")
                     + NoteSpan(Utf("的部分)")) + Utf("，综合税负：<strong style=\"color:#f4550c;\">") + Two(increase / plan.gross * 100)
                     + Utf("%</strong>，税后到手：")
                     + Val("#e3dfdc", plan.gross - vat.vat - vat.surcharge - best.tax - bestCompany - bestDividend + before - plan.cost)
                     + Utf(" 元</p>");
    } else {
        QString line = Utf("<p>公司整体缴税：") + Val("#f4550c", bestTotal) + Utf(" 元")
                       + NoteSpan(Utf("(含增值税/附加税/所得税/分红+工资个税)")) + Utf("，综合税负：<strong style=\"color:#f4550c;\">")
                       + Two(bestTotal / plan.gross * 100) + Utf("%</strong>");
        if (plan.social > 0 || plan.fund > 0) {
            const double k = 12 * 3.5 * plan.social + 12 * 2 * plan.fund;
            line += Utf("，扣除掉老板的社保公积金：") + Val("#f4550c", k) + Utf("元，最后到手：")
                    + Val("#e3dfdc", plan.gross - bestTotal - plan.cost - k) + Utf(" 元</p>");
        } else {
            line += Utf("，税后到手：") + Val("#e3dfdc", plan.gross - bestTotal - plan.cost) + Utf(" 元</p>");
        }
        lines << line;
    }
}

void CompareIndividualAndCompany(const CalculatorValues &values, QString &error, QStringList &lines)
{
    const double g = V(values, "gross");
    const double c = V(values, "cost");
    const double s = V(values, "salary");
    const double b = V(values, "bonus");
    const double so = V(values, "social");
    const double fu = V(values, "fund");
    const double sp = V(values, "special");
    const int companySalary = static_cast<int>(V(values, "companySalary"));
    if (g == 0) {
        error = Utf("请输入一年的总收入");
        return;
    }
    if ((companySalary == 0 || companySalary == 2) && s < so + fu) {
        error = Utf("填写的月工资，不足以支付个人承担的社保、公积金");
        return;
    }
    if (companySalary == 2 && s == 0) {
        error = Utf("请填写在其他单位上班的月工资");
        return;
    }
    if (companySalary == 0 && s == 0 && b == 0) {
        error = Utf("在本单位领取固定工资，工资和年终奖请至少填写一项");
        return;
    }
    if (companySalary == 0 && g < 12 * s + b) {
        error = Utf("一年的总收入，不足以支付老板全年的工资和年终奖");
        return;
    }
    const int region = static_cast<int>(V(values, "region"));
    const int payment = static_cast<int>(V(values, "payment"));
    const SmallVat vat = SmallVatOf(g, payment, region);
    const int individual = static_cast<int>(V(values, "individualSocial"));
    double basic = 5000, ownSocial = so, ownFund = fu, ownSpecial = sp;
    if (individual == 1) {
        ownSocial = 0;
        ownFund = 0;
    } else if (individual == 2) {
        basic = ownSocial = ownFund = ownSpecial = 0;
    }
    const double taxable = g - vat.vat - vat.surcharge - c - 12 * (basic + 3.5 * ownSocial + 2 * ownFund + ownSpecial);
    const double businessTax = BusinessIncomeTax(taxable);
    const double total = businessTax + vat.vat + vat.surcharge;

    lines.clear();
    QString first = Utf("<p>个体户缴增值税：") + Val("#e8e810", vat.vat) + Utf(" 元");
    if (vat.vat > 0 && vat.free == 300000)
        first += NoteSpan(Utf("(收入")) + Mark("全部") + NoteSpan(Utf("交增值税)"));
    else if (vat.vat > 0 && vat.free == 1200000)
        first += NoteSpan(Utf("(前")) + Mark("3") + NoteSpan(Utf("季度有")) + Mark((Two(900000) + Utf("元")).toUtf8().constData())
                 + NoteSpan(Utf("免税额度)"));
    lines << first + Utf("，缴附加税：") + Val("#e8e810", vat.surcharge) + Utf(" 元</p>");
    QString tax = Utf("<p>缴个税：") + Val("#e8e810", businessTax) + Utf(" 元");
    if (individual == 1)
        tax += NoteSpan(Utf("(不交社保和公积金，仅")) + Mark("起征点") + NoteSpan(Utf("、")) + Mark("专项附加扣除")
               + NoteSpan(Utf("可税前扣除)"));
    else if (individual == 2)
        tax += NoteSpan(Utf("(其他单位上班交社保公积金，起征点、社保、公积金、专项附加扣除在其他单位已扣除过，在个体户交个税时"))
               + Mark("不能重复") + NoteSpan(Utf("扣除)"));
    else
        tax += NoteSpan(Utf("(起征点、社保、公积金、专项附加扣除可税前扣除)"));
    lines << tax + Utf("</p>");
    const QString head = Utf("<p>个体户整体缴税：") + Val("#f4550c", total) + Utf(" 元，综合税负：<strong style=\"color:#f4550c;\">")
                         + Two(total / g * 100) + Utf("%</strong>");
    if (ownSocial > 0 || ownFund > 0) {
        const double k = 12 * 3.5 * ownSocial + 12 * 2 * ownFund;
        lines << head + Utf("，给老板交社保公积金：") + Val("#f4550c", k) + Utf(" 元，最后到手：")
                     + Val("#e3dfdc", g - vat.vat - vat.surcharge - businessTax - c - k) + Utf(" 元</p>");
    } else {
        lines << head + Utf("，税后到手：") + Val("#e3dfdc", g - vat.vat - vat.surcharge - businessTax - c) + Utf(" 元</p>");
    }
    lines << QString();

    if (companySalary != 0) {
        SmallCompanyPlan plan;
        plan.searchAll = true;
        plan.otherEmployer = companySalary == 2;
        plan.cost = c;
        plan.fund = fu;
        plan.social = so;
        plan.special = sp;
        plan.gross = g;
        plan.region = region;
        plan.payment = payment;
        plan.otherMonthlySalary = plan.otherEmployer ? s : 0;
        plan.otherBonus = plan.otherEmployer ? b : 0;
        CompareSmallCompany(plan);
        lines << plan.lines;
        return;
    }
    const double d = 12 * (5000 + so + fu + sp);
    double salaryTax = 0, bonusTax = 0, combinedTax = 0, chosen = 0;
    const bool combined = CompareBonusTaxation(12 * s - d, b, salaryTax, bonusTax, combinedTax, chosen);
    const double profit = g - c - 12 * s - b - vat.vat - vat.surcharge - 12 * 2.5 * so - 12 * fu;
    double companyTax = 0, dividendTax = 0;
    CompanyTaxes(profit, companyTax, dividendTax);
    const double companyTotal = dividendTax + companyTax + chosen + vat.vat + vat.surcharge;
    lines << Utf("<p>小规模公司的增值税、附加税的缴纳情况，与个体户<strong style=\"color:#e8e810;\">相同</strong></p>");
    if (combined && b > 0)
        lines << Utf("<p>在本单位给老板发的工资和年终奖应该合并计税，总计缴个税：") + Val("#e8e810", chosen) + Utf(" 元</p>");
    else if (b > 0)
        lines << Utf("<p>工资缴个税：") + Val("#01c5e0", salaryTax) + Utf(" 元，年终奖缴个税：") + Val("#01c5e0", bonusTax)
                     + Utf(" 元，合计缴个税") + Val("#e8e810", chosen) + Utf(" 元</p>");
    else
        lines << Utf("<p>工资缴个税：") + Val("#e8e810", chosen) + Utf(" 元</p>");
    lines << Utf("<p>公司总利润为：") + Val("#d87819", profit) + Utf(" 元 ")
                 + NoteSpan(Utf("(收入扣除掉成本费用、增值税、附加税、老板工资+年终奖、以及公司为老板承担的社保公积金部分)")) + Utf("</p>")
          << SmallCompanyProfitLine(profit, companyTax, dividendTax);
    const QString companyHead = Utf("<p>公司整体缴税：") + Val("#f4550c", companyTotal);
    const double net = g - vat.vat - vat.surcharge - chosen - companyTax - dividendTax - c;
    if (so > 0 || fu > 0) {
        const double k = 12 * 3.5 * so + 12 * 2 * fu;
        lines << companyHead + Utf("元") + NoteSpan(Utf("(含增值税/附加税/所得税/分红和工资个税)"))
                     + Utf("，综合税负：<strong style=\"color:#f4550c;\">") + Two(companyTotal / g * 100)
                     + Utf("%</strong>，扣除掉老板的社保公积金：") + Val("#f4550c", k) + Utf("元，最后到手：")
                     + Val("#e3dfdc", net - k) + Utf("元</p>");
    } else {
        lines << companyHead + Utf(" 元") + NoteSpan(Utf("(含增值税/附加税/所得税/分红和工资个税)"))
                     + Utf("，综合税负：<strong style=\"color:#f4550c;\">") + Two(companyTotal / g * 100)
                     + Utf("%</strong>，税后到手：") + Val("#e3dfdc", net) + Utf(" 元</p>");
    }
}

void CalculateIndividualCompany(const CalculatorValues &values, QStringList &lines, QString &error)
{
    QStringList written;
    CompareIndividualAndCompany(values, error, written);
    if (error.isEmpty())
        lines << written;
}

} // namespace smarttax
