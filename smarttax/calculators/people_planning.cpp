#include "smarttax/calculators/planning.h"

#include "common/number_format.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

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

} // namespace

void PlanPeopleShares(PeoplePlan &plan)
{
    const double gross = plan.values.value(QStringLiteral("gross"));
    if (gross == 0) {
        plan.error = S("请输入年收入总额");
        return;
    }
    if (plan.personCount < 2) {
        plan.error = S("多人领取收入的情况中，\n请至少输入2名及2名以上人员的扣除信息");
        return;
    }
    const int months = static_cast<int>(plan.values.value(QStringLiteral("months")));
    const double social = plan.values.value(QStringLiteral("social"));
    const double fund = plan.values.value(QStringLiteral("fund"));
    const double special = plan.values.value(QStringLiteral("special"));
    if ((social + fund) * months > gross) {
        plan.error = S("1个人领取收入的情况中，\n总收入不足以支付该员工全部的社保、公积金个人部分的费用");
        return;
    }
    // The persons' amounts as printed, so each counts to the cent.
    double personSocial[5] = {}, personFund[5] = {}, personSpecial[5] = {};
    double socialTotal = 0, fundTotal = 0, specialTotal = 0;
    for (int i = 0; i < 5; ++i) {
        personSocial[i] = plan.rows[i][1].toDouble();
        personFund[i] = plan.rows[i][2].toDouble();
        personSpecial[i] = plan.rows[i][3].toDouble();
        socialTotal += personSocial[i];
        fundTotal += personFund[i];
        specialTotal += personSpecial[i];
    }
    if ((socialTotal + fundTotal) * months > gross) {
        plan.error = S("多人领取收入的情况中，\n总收入不足以支付所有员工全部的社保、公积金个人部分的费用");
        return;
    }
    plan.sharedIncome = gross;
    plan.socialTotal = socialTotal;
    plan.fundTotal = fundTotal;
    plan.specialTotal = specialTotal;
    for (int i = 0; i < 5; ++i) {
        plan.personSocial[i] = personSocial[i];
        plan.personFund[i] = personFund[i];
        plan.personSpecial[i] = personSpecial[i];
    }
    plan.salaryMonths = months;

    double salary = 0, bonus = 0, tax = 0, salaryTax = 0;
    const bool combined =
        OptimizeSalaryBonusSplit(gross, (social + 5000 + fund + special) * months, months, salary, bonus, tax, salaryTax);
    QStringList &lines = plan.lines;
    lines.clear();
    QString first = S("<p>发月工资：<strong style=\"color:#ef63fc;\">") + F(salary) + S("</strong> 元 ") + S(kNote)
                    + S("(平均每月到手：</span><span style=\"font-size:16px;font-family:'微软雅黑';color:#e3dfdc;font-weight:bold;\">")
                    + F(salary - social - fund - salaryTax / months) + S("</span>") + S(kNote) + S(" 元)</span>") + S(" ， ");
    if (bonus > 0)
        first += S("发年终奖：<strong style=\"color:#ef63fc;\">") + F(bonus) + S("</strong> 元 ") + S(kNote)
                 + S(combined ? "(合并计税)" : "(单独计税)") + S("</span></p>");
    else
        first += S("发年终奖：<strong style=\"color:#ef63fc;\">0</strong> 元</p>");
    lines << first;
    lines << S("<p>个税：<strong style=\"color:#e8e810;\">") + F(tax) + S("</strong> 元，税负率：<strong style=\"color:#f4550c;\">")
                 + F(tax / gross * 100) + S("%</strong></p>");
    lines << S("<p>到手年收入：<strong style=\"color:#e3dfdc;\">") + F(gross - (social + fund) * months - tax) + S("</strong> 元")
                 + TakenOffNote(tax > 0, social > 0, fund > 0) + S("</p>");
    lines << S("<p>单位实际总支出：<strong style=\"color:#d87819;\">") + F(gross + months * (fund + 2.5 * social))
                 + S("</strong> 元 ") + S(kNote) + S("(单位承担的社保是个人的2.5倍，公积金与个人承担的相同)</span></p>");
    for (QStringList &row : plan.rows) {
        for (int cell = 4; cell < 10; ++cell)
            row[cell].clear();
    }
}

void PeoplePlan::FillShareRows()
{
    const int n = personCount;
    const int months = salaryMonths;
    const double gross = sharedIncome;
    const double all = (n * 5000.0 + socialTotal + fundTotal + specialTotal) * months;
    double s = 0, b = 0, t = 0, st = 0;
    OptimizeSalaryBonusSplit(gross / n, all / n, months, s, b, t, st);
    const double salaries = s * months * n;
    const double bonuses = b * n;
    const double planned = n * t;
    double totalMonthly = 0, totalTax = 0, totalNet = 0, totalOutlay = 0;
    for (int i = 0; i < n && i < 5; ++i) {
        const double own = (personSocial[i] + 5000 + personFund[i] + personSpecial[i]) * months;
        // Everyone covers his own deductions first; short of that, in proportion to them.
        const double annual = all < salaries ? own + (salaries - all) / n : own / all * salaries;
        const double share = bonuses / n;
        const double personTax = AnnualComprehensiveIncomeTax(annual - own) + AnnualBonusSeparateTax(share);
        const double net = (annual + share) - personTax - (personSocial[i] + personFund[i]) * months;
        const double outlay = (annual + share) + months * (personFund[i] + 2.5 * personSocial[i]);
        rows[i][4] = Trim(annual / months);
        rows[i][5] = Trim(share);
        rows[i][6] = Trim(personTax);
        rows[i][7] = Trim(personTax / (annual + share) * 100) + S("%");
        rows[i][8] = Trim(net);
        rows[i][9] = Trim(outlay);
        totalMonthly += annual / months;
        totalTax += personTax;
        totalNet += net;
        totalOutlay += outlay;
    }
    rows[5][4] = Trim(totalMonthly);
    rows[5][5] = Trim(bonuses);
    rows[5][6] = Trim(totalTax);
    rows[5][7] = Trim(planned / gross * 100) + S("%");
    rows[5][8] = Trim(totalNet);
    rows[5][9] = Trim(totalOutlay);
}

void PlanPeopleIncome(const CalculatorValues &values, const QList<QMap<QString, double>> &persons,
                      QList<QStringList> &rows, QStringList &lines, QMap<QString, double> &figures, QString &error)
{
    PeoplePlan plan;
    plan.values = values;
    for (int i = 0; i < 6; ++i)
        plan.rows << QStringList(QVector<QString>(10).toList());
    for (int i = 0; i < persons.size() && i < 5; ++i) {
        plan.rows[i][0] = QString::number(i + 1);
        plan.rows[i][1] = F(persons.at(i).value(QStringLiteral("social")));
        plan.rows[i][2] = F(persons.at(i).value(QStringLiteral("fund")));
        plan.rows[i][3] = F(persons.at(i).value(QStringLiteral("special")));
    }
    plan.personCount = persons.size();
    PlanPeopleShares(plan);
    if (plan.error.isEmpty())
        plan.FillShareRows();
    rows = plan.rows;
    lines = plan.lines;
    figures = plan.figures;
    error = plan.error;
}

bool PlanBatchPerson(double income, double social, double fund, double special, double &salary, double &bonus,
                     double &tax, double &rate, double &net)
{
    if (income <= 0 || income < 12 * social + 12 * fund)
        return false;
    double salaryTax = 0;
    OptimizeSalaryBonusSplit(income, 12 * social + 60000 + 12 * fund + 12 * special, 12, salary, bonus, tax, salaryTax);
    rate = tax / income * 100;
    net = income - tax - (social + fund) * 12;
    return true;
}

} // namespace smarttax
