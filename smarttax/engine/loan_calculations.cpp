#include "smarttax/engine/own_calculations.h"

#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

#include <algorithm>

namespace smarttax {

// "loan-personal" or "loan-corporate".
bool LoanRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    const bool personal = id == QLatin1String("loan-personal");
    const double principal = ValueOf(values, "principal");
    const double annualRate = ValueOf(values, "annualRate");
    const double months = ValueOf(values, "months");
    const double lpr = ValueOf(values, "lpr");
    const bool charging = ValueOf(values, "chargeInterest") == 1 && annualRate > 0;
    // The explanation reads whether interest was really charged.
    values.insert(QStringLiteral("chargeInterest"), charging ? 1 : 0);
    const double interest = charging ? principal * annualRate / 100 / 12 * months : 0;
    AddFigureRow(result, QStringLiteral("interest"), Text("每周期实际含税利息"), interest,
                 Text("实际计息时：借款本金 × 年利率 ÷ 12 × 支付周期月数"));
    if (personal) {
        double taxable = 0;
        double expense = 0;
        double vat = 0;
        double surcharge = 0;
        double unused = 0;
        LaborRemunerationTaxHalfSurcharge(interest, WholeValueOf(values, "region"), taxable, expense, vat,
                                          surcharge, unused);
        const double incomeTax = (interest - vat - surcharge) * 0.2;
        AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), vat);
        AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
        AddFigureRow(result, QStringLiteral("incomeTax"), Text("利息个人所得税"), incomeTax);
        AddFigureRow(result, QStringLiteral("tax"), Text("利息税费合计"), vat + surcharge + incomeTax);
        AddFigureRow(result, QStringLiteral("net"), Text("税后利息"), interest - vat - surcharge - incomeTax);
    } else {
        double amount = interest;
        if (!charging) {
            if (lpr <= 0) {
                result.notes << Text("本次为无偿借款且尚未提供同期 LPR，视同利息及对应增值税暂不能确定。");
                return true;
            }
            amount = principal * lpr / 100;   // a whole year, whatever the period
            AddFigureRow(result, QStringLiteral("deemedInterest"), Text("无偿借款全年视同利息"), amount,
                         Text("按本金 × 同期 LPR 估算，不代表实际收款"));
        }
        const double rate = ValueOf(values, "vatRate") / 100;
        const double vat = amount / (rate + 1) * rate;
        AddFigureRow(result, QStringLiteral("vat"), Text("利息增值税"), vat);
        AddFigureRow(result, QStringLiteral("excludingVat"), Text("不含增值税利息"), amount - vat);
    }
    if (charging && lpr > 0) {
        const double base = ValueOf(values, "capitalPaid") != 0
                                ? std::max(principal, 0.0)
                                : std::max(principal - ValueOf(values, "unpaidCapital"), 0.0);
        const double deductible = std::min(lpr, annualRate) * base / 100 / 12 * months;
        AddFigureRow(result, QStringLiteral("deductibleInterest"), Text("借款企业利息税前扣除额度"), deductible,
                     Text("可扣除本金 × 约定利率与同期 LPR 较低值 ÷ 12 × 周期月数"));
    }
    return true;
}

} // namespace smarttax
