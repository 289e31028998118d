#include "smarttax/engine/own_calculations.h"
#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

#include <algorithm>

namespace smarttax {

double OrdinaryBusinessIncomeTax(double taxable)
{
    int rate = 0;
    int quick = 0;
    BusinessIncomeBracket(taxable, rate, quick);
    return std::max(taxable * rate / 100.0 - quick, 0.0);
}

namespace {

// Tax at a levy rate, halved on the part up to 2,000,000.
double HalvedLevy(double base, double levyRate)
{
    double tax = base * levyRate / 100 * 0.5;
    if (base > 2000000)
        tax += (base - 2000000) * levyRate / 100 * 0.5;
    return tax;
}

bool IndividualBusiness(const QString &id, const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    const double quarters = ValueOf(values, "quarters");
    const double net = gross / 1.01;
    double vat = 0;
    if (ValueOf(values, "timing") == 0)
        vat = net >= 300000 ? net * 0.01 : 0;
    else
        vat = net >= quarters * 300000 ? (net - (quarters - 1) * 300000) * 0.01 : 0;
    const double surcharge = vat * SurchargeRate(WholeValueOf(values, "region"), true) * 0.5;
    const double income = gross - vat;
    double base = 0;
    double incomeTax = 0;
    double costTerm = 0;
    if (id == QLatin1String("individual-profit")) {
        base = income * ValueOf(values, "profitRate") / 100;
        incomeTax = BusinessIncomeTax(base);
    } else if (id == QLatin1String("individual-levy")) {
        base = income;
        incomeTax = HalvedLevy(base, ValueOf(values, "levyRate"));
    } else if (id == QLatin1String("individual-fixed")) {
        double assessed = ValueOf(values, "assessedMonthly");
        double exempt = ValueOf(values, "exemptMonthly");
        if (assessed == 0 && exempt == 0) {
            result = FailResult(result, QStringLiteral("assessedMonthly"), Text("核定额度和免征额度请至少输入一项。"));
            return false;
        }
        if (assessed == 0)
            assessed = exempt;
        if (exempt == 0)
            exempt = assessed;
        const double periodMonths = ValueOf(values, "timing") != 0 ? quarters * 3 : 3;
        const double periodAssessed = assessed * periodMonths;
        const double periodExempt = exempt * periodMonths;
        if (periodExempt < income) {
            base = std::max(periodAssessed, income) - periodExempt;
            incomeTax = HalvedLevy(base, ValueOf(values, "levyRate"));
        }
        AddFigureRow(result, QStringLiteral("assessed"), Text("期间核定额度"), periodAssessed);
        AddFigureRow(result, QStringLiteral("exempt"), Text("期间个税免征额度"), periodExempt);
    } else {
        const double cost = ValueOf(values, "cost");
        base = gross - vat - surcharge - cost;
        if (ValueOf(values, "deduct") == 1)
            base -= (5000 + ValueOf(values, "social") + ValueOf(values, "fund") + ValueOf(values, "special")) * quarters * 3;
        incomeTax = ValueOf(values, "individual") == 1 ? BusinessIncomeTax(base) : OrdinaryBusinessIncomeTax(base);
        costTerm = cost;
    }
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税（累计测算）"), vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("taxable"), Text("个税计税基数"), base);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("经营所得税"), incomeTax);
    AddFigureRow(result, QStringLiteral("tax"), Text("税费合计"), vat + surcharge + incomeTax);
    AddFigureRow(result, QStringLiteral("balance"), Text("税费及实际输入成本后余额"),
                 income - surcharge - incomeTax - costTerm, Text("未扣未输入的实际成本及个人社保、公积金支出"));
    if (id == QLatin1String("individual-profit") || id == QLatin1String("individual-levy"))
        result.notes << Text("计算基数仅减增值税，未减附加税；余额未减实际经营成本。");
    return true;
}

} // namespace

// "individual-profit", "individual-levy", "individual-fixed" or "individual-books".
bool IndividualBusinessRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    return IndividualBusiness(id, values, result);
}

bool BusinessIncomeRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    const double taxable = ValueOf(values, "taxable");
    const double ordinary = OrdinaryBusinessIncomeTax(taxable);
    const double tax = ValueOf(values, "individual") == 1 ? BusinessIncomeTax(taxable) : ordinary;
    AddFigureRow(result, QStringLiteral("taxable"), Text("应纳税所得额"), std::max(taxable, 0.0));
    AddFigureRow(result, QStringLiteral("ordinary"), Text("减免前经营所得税"), ordinary);
    AddFigureRow(result, QStringLiteral("relief"), Text("本项减免税额"), ordinary - tax);
    AddFigureRow(result, QStringLiteral("tax"), Text("应纳经营所得税"), tax);
    return true;
}

bool CorporateIncomeRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    const double taxable = ValueOf(values, "taxable");
    const double rate = ValueOf(values, "incomeRate");
    if (rate == 5 && taxable > 3000000) {
        result = FailResult(result, QStringLiteral("taxable"),
                            Text("年度应纳税所得额超过 300 万元，不能采用小型微利企业口径。"));
        return false;
    }
    const double tax = std::max(taxable, 0.0) * rate / 100;
    AddFigureRow(result, QStringLiteral("tax"), Text("企业所得税"), tax, Text("正的应纳税所得额 × 所选有效税率"));
    AddFigureRow(result, QStringLiteral("balance"), Text("所得额减税后余额"), taxable - tax,
                 Text("不是会计净利润或股东可分配利润"));
    return true;
}

bool DividendRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    AddFigureRow(result, QStringLiteral("tax"), Text("分红个人所得税"), gross * 0.2, Text("税前分红 × 20%"));
    AddFigureRow(result, QStringLiteral("net"), Text("税后分红"), gross * 0.8);
    return true;
}

} // namespace smarttax
