/*
 * Estimates a year's tax on monthly platform labour income and renders it in two forms. Both entry
 * points replay the months through LaborMonths, which carries the withholding state from month to
 * month, and add them up with Totals. They then tax the year as a whole together with any salary
 * and compare that with the amounts prepaid. InternetLaborTable yields result rows and an HTML
 * month table, while CalculateInternetLabor yields two HTML paragraphs. The social, fund and
 * special inputs are monthly and get multiplied by twelve; salaryAnnual is already a yearly
 * figure.
 */
#include "smarttax/calculators/calculators.h"

#include "smarttax/calculators/calculator_runner.h"
#include "smarttax/engine/tax_tables.h"

#include <cmath>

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

// Share of the VAT charged as city surcharge. A region other than 0, 1 or 2 gives 0, which removes
// this surcharge but not the education ones.
double CityRate(int region)
{
    return region == 0 ? 0.07 : region == 1 ? 0.05 : region == 2 ? 0.01 : 0;
}

// One month of platform income under cumulative withholding.
struct LaborMonth {
    double gross = 0;
    double vat = 0;
    double city = 0;
    double education = 0;
    double local = 0;
    double withheld = 0;
    double net = 0;
    // 80% of the month's taxable base. Its yearly sum feeds the annual settlement; Cells leaves it
    // out of the table.
    double laborPart = 0;
};

// The twelve months; months without income restart the cumulative state.
QList<QPair<int, LaborMonth>> LaborMonths(const CalculatorValues &values, int region)
{
    QList<QPair<int, LaborMonth>> months;
    int count = 0;
    double base = 0;
    double withheldSoFar = 0;
    for (int i = 1; i <= 12; ++i) {
        const double gross = values.value(QStringLiteral("month%1").arg(i), 0);
        // A month with no income breaks the run: the count, base and withheld tax all restart.
        // With income in January to March and again in May, May is computed as a first month with
        // a single 5000 deduction.
        if (gross == 0) {
            count = 0;
            base = 0;
            withheldSoFar = 0;
            continue;
        }
        LaborMonth month;
        month.gross = gross;
        const double x = gross / 1.01;
        // Below the VAT threshold the whole receipt is the income base, because no VAT is taken
        // out of it.
        double monthBase = gross;
        // The threshold is tested on the price without 1% VAT and must be exceeded. A receipt of
        // 202000 gives x = 200000, so VAT is 2000 and, in region 0, the halved surcharges are 70,
        // 30 and 20. The income base then becomes 200000 instead of 202000.
        if (x > 100000) {
            month.vat = 0.01 * x;
            month.city = month.vat * CityRate(region) * 0.5;
            month.education = month.vat * 0.03 * 0.5;
            month.local = month.vat * 0.02 * 0.5;
            monthBase = x;
        }
        ++count;
        base += monthBase;
        // Taxes the whole run so far, not the single month. Two months of 10000 give 20000 * 0.8 -
        // 2 * 5000 = 6000 as the cumulative taxable amount.
        const double cumulativeTax = AnnualComprehensiveIncomeTax(base * 0.8 - count * 5000.0);
        // Withholds only what earlier months of the run have not covered. A small month can lower
        // the cumulative tax below that sum; the month then withholds nothing, and the excess
        // stays in withheldSoFar to offset later months.
        month.withheld = std::max(cumulativeTax - withheldSoFar, 0.0);
        withheldSoFar += month.withheld;
        month.net = gross - month.vat - month.city - month.education - month.local - month.withheld;
        month.laborPart = 0.8 * monthBase;
        months << qMakePair(i, month);
    }
    return months;
}

// Adds up the months field by field, so a field added to LaborMonth must be added here too or its
// total stays 0.
LaborMonth Totals(const QList<QPair<int, LaborMonth>> &months)
{
    LaborMonth total;
    for (const auto &entry : months) {
        const LaborMonth &m = entry.second;
        total.gross += m.gross;
        total.vat += m.vat;
        total.city += m.city;
        total.education += m.education;
        total.local += m.local;
        total.withheld += m.withheld;
        total.net += m.net;
        total.laborPart += m.laborPart;
    }
    return total;
}

// The order of the amounts must match the header cells that InternetLaborTable writes after the
// month column; the month rows and the total row both rely on it.
QString Cells(const LaborMonth &m)
{
    QString cells;
    for (double amount : {m.gross, m.vat, m.city, m.education, m.local, m.withheld, m.net})
        cells += QStringLiteral("<td align='right'>") + FormatCalculatorAmount(amount) + QStringLiteral("</td>");
    return cells;
}

int RegionOf(const CalculatorValues &values)
{
    return static_cast<int>(values.value(QStringLiteral("region"), 0));
}

// Relative comparison scaled by the smaller magnitude, so rounding noise is not reported as a
// refund or a payment due. Two zeros match, but zero against any other amount does not, since the
// tolerance is then 0.
bool SameAmount(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// On false only result.message is set and table holds an unfinished fragment, so use table only
// when this returns true.
bool InternetLaborTable(const CalculatorValues &values, SmartTaxResult &result, QString &table)
{
    const QList<QPair<int, LaborMonth>> months = LaborMonths(values, RegionOf(values));
    table = S("<h3>互联网劳务逐月明细</h3><table width='1000' border='1' cellspacing='0' cellpadding='6'><tr><th>月份</th>"
              "<th>税前收入</th><th>增值税</th><th>城建税</th><th>教育附加</th><th>地方教育附加</th><th>预扣个税</th><th>到手</th></tr>");
    for (const auto &entry : months)
        table += QStringLiteral("<tr><td>") + QString::number(entry.first) + S(" 月</td>") + Cells(entry.second)
                 + QStringLiteral("</tr>");
    const LaborMonth total = Totals(months);
    if (total.gross == 0) {
        result.message = S("请至少输入一个月的互联网劳务收入。");
        return false;
    }
    table += S("<tr><th>合计</th>") + Cells(total) + QStringLiteral("</tr></table>");

    const double social = values.value(QStringLiteral("social"));
    const double fund = values.value(QStringLiteral("fund"));
    // The yearly 60000 equals twelve times the 5000 used in monthly withholding. These deductions
    // are taken once from labour and salary combined.
    const double deductions = 60000 + 12 * (social + fund) + 12 * values.value(QStringLiteral("special"));
    const bool employed = values.value(QStringLiteral("employed")) == 1;
    const double salary = employed ? values.value(QStringLiteral("salaryAnnual")) : 0;
    // Salary prepayment is estimated as if the salary were the only income, with the full
    // deductions set against it. That is why adding labour income usually leaves a balance to
    // settle.
    const double salaryPrepaid = employed ? AnnualComprehensiveIncomeTax(salary - deductions) : 0;
    // Twelve months of 10000 without salary or contributions give 96000 - 60000 = 36000.
    const double taxable = total.laborPart + salary - deductions;
    const double annualTax = AnnualComprehensiveIncomeTax(taxable);
    const double surcharges = total.city + total.education + total.local;
    // Uses the settled annual tax, which already covers the salary; adding the prepaid amounts as
    // well would count income tax twice.
    const double tax = total.vat + surcharges + annualTax;
    AddResultRow(result, QStringLiteral("gross"), S("全年互联网劳务收入"), total.gross);
    AddResultRow(result, QStringLiteral("vat"), S("全年劳务增值税"), total.vat);
    AddResultRow(result, QStringLiteral("surcharge"), S("全年三项附加税"), surcharges);
    AddResultRow(result, QStringLiteral("laborPrepaid"), S("全年劳务预扣个税"), total.withheld);
    AddResultRow(result, QStringLiteral("salaryPrepaid"), S("工资预缴个税测算"), salaryPrepaid);
    AddResultRow(result, QStringLiteral("taxable"), S("汇算应纳税所得额"), taxable);
    AddResultRow(result, QStringLiteral("incomeTax"), S("年度汇算个税"), annualTax);
    AddResultRow(result, QStringLiteral("difference"), S("补退个税（正补负退）"), annualTax - total.withheld - salaryPrepaid);
    AddResultRow(result, QStringLiteral("tax"), S("年度最终税费合计"), tax);
    // Social and fund payments leave the pocket and are subtracted; the special deduction only
    // lowers taxable income, so it is not.
    AddResultRow(result, QStringLiteral("net"), S("年度工资劳务到手合计"), salary + total.gross - tax - 12 * (social + fund));
    AddResultRow(result, QStringLiteral("burden"), S("综合税负率"), tax / (salary + total.gross) * 100, true);
    return true;
}

// Takes the yearly gross from its own input while the taxes come from the month inputs, so the
// caller must keep gross equal to the sum of the months. On error, lines is left as it was.
void CalculateInternetLabor(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double gross = values.value(QStringLiteral("gross"));
    if (gross == 0) {
        error = S("请在上方至少输入1个月的收入");
        return;
    }
    const int region = RegionOf(values);
    const LaborMonth total = Totals(LaborMonths(values, region));
    const double social = values.value(QStringLiteral("social"));
    const double fund = values.value(QStringLiteral("fund"));
    const double special = values.value(QStringLiteral("special"));
    const bool employed = values.value(QStringLiteral("employed")) != 0;
    const double salary = values.value(QStringLiteral("salaryAnnual"));
    // Same deductions as in InternetLaborTable, written as a monthly sum times twelve.
    const double taxable = total.laborPart + (employed ? salary : 0) - (social + fund + special + 5000) * 12;
    const double annual = AnnualComprehensiveIncomeTax(taxable);
    lines.clear();
    double income = gross;
    QString line;
    if (employed) {
        const double salaryPrepaid = AnnualComprehensiveIncomeTax(salary - 60000 - 12 * social - 12 * fund - 12 * special);
        const double prepaid = salaryPrepaid + total.withheld;
        line = S("<p>汇算清缴缴个税<strong style=\"color:#e8e810;\">") + F(annual)
               + S("</strong>元，平时工资预缴个税<strong style=\"color:#e8e810;\">") + F(salaryPrepaid)
               + S("</strong>元，劳务报酬预缴<strong style=\"color:#e8e810;\">") + F(total.withheld) + S("</strong>元，");
        if (SameAmount(annual, prepaid))
            line += S("汇算清缴时无需补税或退税</p>");
        else if (prepaid < annual)
            line += S("汇算清缴需<strong style=\"color:#ef63fc;\">补</strong>个税<strong style=\"color:#ef63fc;\">")
                    + F(annual - prepaid) + S("</strong>元</p>");
        else
            line += S("汇算清缴会<strong style=\"color:#ef63fc;\">退</strong>个税<strong style=\"color:#ef63fc;\">")
                    + F(prepaid - annual) + S("</strong>元</p>");
        // Salary joins the income here so that the burden rate and take-home below cover both
        // sources.
        income = gross + salary;
    } else {
        line = S("<p>汇算清缴缴个税<strong style=\"color:#e8e810;\">") + F(annual)
               + S("</strong>元，平时月度预缴总个税<strong style=\"color:#e8e810;\">") + F(total.withheld) + S("</strong>元，");
        if (SameAmount(annual, total.withheld))
            line += S("汇算清缴时无需补税或退税</p>");
        else if (total.withheld < annual)
            line += S("汇算清缴时需<strong style=\"color:#ef63fc;\">补</strong>个税<strong style=\"color:#ef63fc;\">")
                    + F(annual - total.withheld) + S("</strong>元</p>");
        else
            line += S("汇算清缴时会<strong style=\"color:#ef63fc;\">退</strong>个税<strong style=\"color:#ef63fc;\">")
                    + F(total.withheld - annual) + S("</strong>元</p>");
    }
    lines << line;
    // Prepaid tax is absent because it only changes when the annual tax is paid, not how much.
    const double finalTax = annual + total.vat + total.city + total.education + total.local;
    lines << S("<p>最终整体缴税：<strong style=\"color:#e8e810;\">") + F(finalTax)
                 + S("</strong>元<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">(增值税+附加税3项+个税)</span>，"
                     "税负率：<strong style=\"color:#f4550c;\">")
                 + F(finalTax / income * 100) + S("%</strong>，最终到手：<strong style=\"color:#e3dfdc;\">")
                 + F(income - finalTax - 12 * (social + fund))
                 + S("</strong>元<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">(扣除税款+社保+公积金)</span></p>");
}

} // namespace smarttax
