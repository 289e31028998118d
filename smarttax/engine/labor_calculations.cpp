#include "smarttax/engine/own_calculations.h"

#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

namespace smarttax {

namespace {

bool LaborPayments(const QString &id, const QMap<QString, double> &values, SmartTaxResult &result)
{
    const bool split = id == QLatin1String("labor-payments");
    const double n = split ? ValueOf(values, "payments") : 1;
    const double gross = ValueOf(values, "gross");
    if (split && gross <= 0) {
        result = FailResult(result, QStringLiteral("gross"), Text("请填写大于 0 的劳务总额。"));
        return false;
    }
    double taxable = 0;
    double expense = 0;
    double vat = 0;
    double surcharge = 0;
    double incomeTax = 0;
    LaborRemunerationTax(gross / n, WholeValueOf(values, "region"), ValueOf(values, "surchargeFactor"), taxable,
                         expense, vat, surcharge, incomeTax);
    if (split) {
        AddFigureRow(result, QStringLiteral("perGross"), Text("每笔含税金额"), gross / n);
        AddFigureRow(result, QStringLiteral("perVat"), Text("每笔增值税"), vat);
        AddFigureRow(result, QStringLiteral("perSurcharge"), Text("每笔附加税"), surcharge);
        AddFigureRow(result, QStringLiteral("perIncomeTax"), Text("每笔预缴个税"), incomeTax);
        AddFigureRow(result, QStringLiteral("perTaxable"), Text("每笔预扣应纳税所得额"), taxable);
        AddFigureRow(result, QStringLiteral("perExpense"), Text("每笔预扣费用减除额"), expense);
        taxable *= n;
        expense *= n;
        vat *= n;
        surcharge *= n;
        incomeTax *= n;
    }
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("expense"), Text("预扣费用减除额"), expense,
                 Text("按 800 元或不含增值税收入的 20% 计算"));
    AddFigureRow(result, QStringLiteral("taxable"), Text("预扣应纳税所得额"), taxable);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("预缴个税"), incomeTax);
    AddFigureRow(result, QStringLiteral("tax"), Text("预缴税费合计"), vat + surcharge + incomeTax);
    AddFigureRow(result, QStringLiteral("net"), Text("预缴后到手"), gross - vat - surcharge - incomeTax);
    result.notes << Text("此处个税为预缴额，不能代替居民个人年度综合所得汇算结果。");
    return true;
}

bool LaborSettlement(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    const double s = ValueOf(values, "salaryAnnual");
    const double personalYear = (ValueOf(values, "social") + ValueOf(values, "fund")) * 12;
    if (s > 0 && s < personalYear) {
        result = FailResult(result, QStringLiteral("salaryAnnual"), Text("全年工资不足以负担全年个人社保和公积金。"));
        return false;
    }
    double laborTaxable = 0;
    double expense = 0;
    double vat = 0;
    double surcharge = 0;
    double laborTax = 0;
    LaborRemunerationTaxHalfSurcharge(gross, WholeValueOf(values, "region"), laborTaxable, expense, vat, surcharge,
                                      laborTax);
    const double deductionsYear = personalYear + 60000 + ValueOf(values, "special") * 12;
    const double salaryPrepaid = AnnualComprehensiveIncomeTax(s - deductionsYear);
    const double combined = s + laborTaxable - deductionsYear;
    const double mergedTax = AnnualComprehensiveIncomeTax(combined);
    AddFigureRow(result, QStringLiteral("vat"), Text("劳务增值税"), vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("劳务附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("laborPrepaid"), Text("劳务预缴个税"), laborTax);
    AddFigureRow(result, QStringLiteral("salaryPrepaid"), Text("工资预缴个税测算"), salaryPrepaid);
    AddFigureRow(result, QStringLiteral("taxable"), Text("合并所得额"), combined);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("合并个税"), mergedTax);
    AddFigureRow(result, QStringLiteral("difference"), Text("补退个税差额（正补负退）"),
                 mergedTax - laborTax - salaryPrepaid);
    AddFigureRow(result, QStringLiteral("tax"), Text("最终税费合计"), vat + surcharge + mergedTax);
    AddFigureRow(result, QStringLiteral("net"), Text("到手收入"),
                 s + gross - vat - surcharge - mergedTax - personalYear);
    result.notes << result.basis;
    return true;
}

} // namespace

// "labor" is one payment, "labor-payments" equal payments of one total.
bool LaborPaymentRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    return LaborPayments(id, values, result);
}

bool LaborSettlementRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return LaborSettlement(values, result);
}

} // namespace smarttax
