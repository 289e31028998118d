#include "smarttax/calculators/planning.h"

#include "common/number_format.h"
#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace smarttax {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString F(double value)
{
    return QString::number(value, 'f', 2);
}

QString Trim(double value)
{
    QString text = F(value);
    StripTrailingZeros(text);
    return text;
}

const char kNote[] = "<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">";
const char kValue[] = "<span style=\"font-size:14px;font-family:'微软雅黑';color:#e3dfdc;font-weight:bold;\">";
const char kTaxable[] = "<span style=\"font-size:14px;font-family:'微软雅黑';color:#d87819;font-weight:bold;\">";

QString Span(const char *style, const QString &text)
{
    return S(style) + text + S("</span>");
}

double Clamp(double value, double low, double high)
{
    return value < low ? low : value > high ? high : value;
}

struct Plan {
    double salary = 0;
    double bonus = 0;
    double tax = 0;
    double salaryTax = 0;
    double social = 0;
    double fund = 0;
    double net = 0;
    bool combined = false;
};

} // namespace

double AnnualSalaryPlan::Value(const char *key)
{
    return values[QLatin1String(key)];
}

double AnnualSalaryPlan::MonthlySocialContribution(double base) const
{
    if (socialChoice)
        return ComputeSocialContribution(*socialChoice, base).employeeSocialCents / 100.0;
    const auto rate = [&](const char *key) { return values.value(QLatin1String(key)); };
    return base * rate("pensionRate") / 100 + base * rate("medicalRate") / 100 + base * rate("unemploymentRate") / 100;
}

double AnnualSalaryPlan::MonthlyFundContribution(double base) const
{
    if (socialChoice)
        return ComputeSocialContribution(*socialChoice, base).employeeHousingCents / 100.0;
    return base * values.value(QStringLiteral("fundRate")) / 100 + base * values.value(QStringLiteral("extraFundRate")) / 100;
}

double AnnualSalaryPlan::SocialAt(double salary) const
{
    return MonthlySocialContribution(
        Clamp(salary, values.value(QStringLiteral("socialMin")), values.value(QStringLiteral("socialMax"))));
}

double AnnualSalaryPlan::FundAt(double salary) const
{
    return MonthlyFundContribution(
        Clamp(salary, values.value(QStringLiteral("fundMin")), values.value(QStringLiteral("fundMax"))));
}

QList<double> AnnualSalaryPlan::SalaryCandidates(double start, double gross, int months, double special,
                                                 bool fundLinked, double fixedFund) const
{
    const double top = gross / months;
    QList<double> breaks{start,
                         top,
                         values.value(QStringLiteral("socialMin")),
                         values.value(QStringLiteral("socialMax")),
                         values.value(QStringLiteral("fundMin")),
                         values.value(QStringLiteral("fundMax"))};
    if (socialChoice && !socialChoice->hasActualBases)
        breaks << socialChoice->socialBaseMin << socialChoice->socialBaseMax << socialChoice->housingBaseMin
               << socialChoice->housingBaseMax;
    std::sort(breaks.begin(), breaks.end());
    const auto allowances = [&](double x) {
        return months * (5000 + special + SocialAt(x) + (fundLinked ? FundAt(x) : fixedFund));
    };
    static const double kLimits[] = {36000, 144000, 300000, 420000, 660000, 960000};
    QList<double> result;
    for (double offset : {0.0, 50.0}) {
        CandidateGrid grid{start + offset, top, 100, false, {}};
        grid.AddNear(grid.lower);
        for (int i = 1; i < breaks.size(); ++i) {
            const double lo = std::max(breaks.at(i - 1), grid.lower);
            const double hi = std::min(breaks.at(i), top);
            if (lo > hi)
                continue;
            grid.AddNear(lo);
            grid.AddNear(hi);
            const double ta = months * lo - allowances(lo), tb = months * hi - allowances(hi);
            const double ga = gross - allowances(lo), gb = gross - allowances(hi);
            for (double limit : kLimits) {
                if (ta != tb && limit >= std::min(ta, tb) && limit <= std::max(ta, tb))
                    grid.AddNear(lo + (limit - ta) * (hi - lo) / (tb - ta));
                if (ga != gb && limit >= std::min(ga, gb) && limit <= std::max(ga, gb))
                    grid.AddNear(lo + (limit - ga) * (hi - lo) / (gb - ga));
                grid.AddNear((gross - limit) / months);
            }
        }
        result << grid.Finished();
    }
    std::sort(result.begin(), result.end());
    return result;
}

void PlanAnnualSalary(AnnualSalaryPlan &plan)
{
    const double gross = plan.Value("gross");
    double social = plan.Value("social");
    double fund = plan.Value("fund");
    const int months = static_cast<int>(plan.Value("months"));
    const double special = plan.deductions ? plan.deductions->TotalCents(months) / 100.0 / months : plan.Value("special");
    if (gross == 0) {
        plan.error = S("请输入年收入总额");
        return;
    }
    const int linked = static_cast<int>(plan.Value("linked"));
    const int mode = linked == 1 || linked == 2 ? linked : 0;
    const QString setup = S("\n点击【每月社保个人承担金额】右侧的小按钮进行设置");
    Plan best;
    if (mode == 0) {
        if (gross < months * (social + fund)) {
            plan.error = S("总收入不足以负担社保和公积金");
            return;
        }
        const double d = months * social + months * 5000.0 + months * fund + months * special;
        best.combined = OptimizeSalaryBonusSplit(gross, d, months, best.salary, best.bonus, best.tax, best.salaryTax);
        best.social = social;
        best.fund = fund;
        best.net = gross - months * (fund + social) - best.tax;
    } else {
        if (!plan.socialChoice && (social == 0 || (mode == 2 && fund == 0))) {
            plan.error = (mode == 2 ? S("请设置社保公积金缴纳地区和比例") : S("请设置社保缴纳地区和比例")) + setup;
            return;
        }
        const bool fundLinked = mode == 2;
        social = plan.MonthlySocialContribution(plan.Value("socialMin"));
        if (fundLinked)
            fund = plan.MonthlyFundContribution(plan.Value("fundMin"));
        const double threshold = months * 5000.0 + months * special + social * months + fund * months;
        const double fixedFund = fund;
        if (!(threshold < gross)) {
            best.salary = RoundUpTo50(gross / months);
            best.combined = true;
            best.social = plan.SocialAt(best.salary);
            best.fund = fundLinked ? plan.FundAt(best.salary) : fixedFund;
            best.net = gross - months * (best.social + best.fund);
        } else {
            const double m0 = RoundUpTo50(threshold / months);
            best.tax = std::numeric_limits<double>::infinity();
            if (months * m0 > gross) {
                best.social = plan.SocialAt(m0);
                best.fund = fundLinked ? plan.FundAt(m0) : fixedFund;
                const double d = months * 5000.0 + months * special + months * best.social + months * best.fund;
                double bonusTax = 0, combinedTax = 0;
                best.combined = CompareBonusTaxation(0, gross - d, best.salaryTax, bonusTax, combinedTax, best.tax);
                best.salary = d / months;
                best.net = (gross - d) - best.tax + months * 5000.0 + months * special;
            }
            for (double s : plan.SalaryCandidates(m0, gross, months, special, fundLinked, fixedFund)) {
                Plan candidate;
                candidate.salary = s;
                candidate.social = plan.SocialAt(s);
                candidate.fund = fundLinked ? plan.FundAt(s) : fixedFund;
                const double part =
                    months * s - (months * 5000.0 + months * special + months * candidate.social + months * candidate.fund);
                const double bonus = gross - months * s;
                double bonusTax = 0, combinedTax = 0;
                candidate.combined =
                    CompareBonusTaxation(part, bonus, candidate.salaryTax, bonusTax, combinedTax, candidate.tax);
                candidate.net = part + bonus - candidate.tax + months * 5000.0 + months * special;
                if (candidate.net > best.net)
                    best = candidate;
            }
            best.bonus = gross - best.salary * months;
            best.net = gross - months * (best.social + best.fund) - best.tax;
        }
        plan.figures.insert(QStringLiteral("sb"), Trim(best.social).toDouble());
        if (fundLinked)
            plan.figures.insert(QStringLiteral("gjj"), Trim(best.fund).toDouble());
    }
    const double burden = best.tax / gross * 100;
    plan.salaryMonths = months;
    plan.monthlySalary = best.salary;
    plan.monthlySocial = best.social;
    plan.monthlyFund = best.fund;
    plan.monthlySpecial = special;
    plan.salaryTax = best.salaryTax;
    const double allowances = months * (best.social + 5000 + best.fund + special);
    const bool together = best.combined && best.bonus > 0;
    plan.taxableIncome = months * best.salary - allowances + (together ? best.bonus : 0);
    plan.separateBonus = !together && best.bonus > 0 ? best.bonus : 0;

    QStringList &lines = plan.lines;
    lines.clear();
    lines << S("<p>月工资：<strong style=\"color:#ef63fc;\">") + F(best.salary) + S("</strong> 元 ")
                 + Span(kNote, S("(平均每月到手："))
                 + Span(kValue, F(best.salary - best.social - best.fund - best.salaryTax / months))
                 + Span(kNote, S(" 元)")) + S("</p>");
    lines << S("<p>") + Span(kNote, S(together ? "全年工资与年终奖合并计税后的应纳税所得额为：" : "全年工资应纳税所得额为："))
                 + Span(kTaxable, F(plan.taxableIncome)) + Span(kNote, S(" 元")) + S("</p>");
    if (best.bonus > 0)
        lines << S("<p>年终奖：<strong style=\"color:#ef63fc;\">") + F(best.bonus) + S("</strong> 元 ")
                     + Span(kNote, S(best.combined ? "(合并计税)" : "(单独计税)")) + S("</p>");
    else
        lines << S("<p>年终奖：<strong style=\"color:#ef63fc;\">") + F(best.bonus) + S("</strong> 元</p>");
    lines << S("<p>个税：<strong style=\"color:#e8e810;\">") + F(best.tax) + S("</strong> 元，税负率：<strong style=\"color:#f4550c;\">")
                 + F(burden) + S("%</strong></p>");
    lines << S("<p>税后年收入：<strong style=\"color:#e3dfdc;\">") + F(best.net) + S("</strong> 元")
                 + TakenOffNote(best.tax > 0, best.social > 0, best.fund > 0) + S("</p>");
    const double outlay = gross + 2.5 * months * best.social + months * best.fund;
    QString employer;
    if (best.social > 0)
        employer = S("单位承担的社保大约是个人的2.5倍左右") + S("，单位还要承担同等的公积金费用，");
    else if (best.fund > 0)
        employer = S("单位要承担同等的公积金费用，");
    lines << employer + S("单位实际总支出:") << Trim(outlay) + S("元")
          << S("如果不发") + Trim(outlay) + S("元") + S("的工资费用，直接提取") + Trim(outlay) + S("元") + S("的利润，交税情况如下：");

    struct Kind {
        const char *name;
        double rate;
        const char *burden;
    };
    static const Kind kKinds[] = {{"小微企业", 0.05, "24%"}, {"高新企业", 0.15, "32%"}, {"一般企业", 0.25, "40%"}};
    plan.rows.clear();
    for (const Kind &kind : kKinds) {
        const double income = outlay * kind.rate;
        const double dividend = outlay * (1 - kind.rate) * 0.2;
        plan.rows << QStringList{Trim(outlay) + S("元"), S(kind.name),
                                 Trim(income) + S("元(") + QString::number(qRound(kind.rate * 100)) + S("%)"),
                                 Trim(dividend) + S("元"), Trim(income + dividend) + S("元"), S(kind.burden)};
    }
}

QString TakenOffNote(bool taxed, bool social, bool fund)
{
    const char *text = nullptr;
    if (taxed)
        text = social && fund ? "(扣除掉社保、公积金、个税后到手的部分)"
               : social       ? "(扣除掉社保、个税后到手的部分)"
               : fund         ? "(扣除掉公积金、个税后到手的部分)"
                              : "(扣除掉个税后到手的部分)";
    else
        text = social && fund ? "(扣除掉社保和公积金后到手的部分)"
               : social       ? "(扣除掉社保后到手的部分)"
               : fund         ? "(扣除掉公积金后到手的部分)"
                              : nullptr;
    return text ? Span(kNote, S(text)) : QString();
}

void PlanAnnualIncome(const CalculatorValues &values, const std::optional<SocialContributionChoice> &social,
                      const std::optional<DeductionAmounts> &deductions, QList<QStringList> &rows, QStringList &lines,
                      QMap<QString, double> &figures, QString &error)
{
    AnnualSalaryPlan plan;
    plan.values = values;
    plan.socialChoice = social ? &*social : nullptr;
    plan.deductions = deductions ? &*deductions : nullptr;
    for (int i = 0; i < 3; ++i)
        plan.rows << QStringList(QVector<QString>(6).toList());
    PlanAnnualSalary(plan);
    if (!plan.error.isEmpty()) {
        error = plan.error;
        return;
    }
    if (deductions && deductions->medicalAnnualCents > 0 && !plan.lines.isEmpty())
        plan.lines[0].replace(S("平均每月到手："), S("汇算后月均到手："));
    rows = plan.rows;
    lines = plan.lines;
    figures = plan.figures;
}

} // namespace smarttax
