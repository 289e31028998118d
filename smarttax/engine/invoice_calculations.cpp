#include "smarttax/engine/own_calculations.h"
#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

#include <algorithm>

namespace smarttax {

namespace {

bool Backward(const QString &id, const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double r = ValueOf(values, "outputRate") / 100;
    const double burden = ValueOf(values, "burden");
    const double b = burden / 100;
    if (id != QLatin1String("income-cost") && b >= r) {
        result = FailResult(result, QStringLiteral("burden"), Text("目标增值税税负率必须小于销项增值税税率。"));
        return false;
    }
    if (id == QLatin1String("income-cost") && burden > ValueOf(values, "incomeRate")) {
        result = FailResult(result, QStringLiteral("burden"), Text("目标所得税税负率不能高于所选所得税有效税率。"));
        return false;
    }
    const double inputRate = ValueOf(values, "inputRate") / 100;
    if (id == QLatin1String("vat-cost")) {
        const double sales = ValueOf(values, "gross") / (r + 1);
        const double credit = (r - b) * sales;
        AddFigureRow(result, QStringLiteral("sales"), Text("不含税销售额"), sales);
        AddFigureRow(result, QStringLiteral("outputVat"), Text("销项税额"), r * sales);
        AddFigureRow(result, QStringLiteral("credit"), Text("对应进项税额"), credit);
        AddFigureRow(result, QStringLiteral("vat"), Text("对应应纳增值税"), b * sales);
        AddFigureRow(result, QStringLiteral("cost"), Text("对应含税成本"), (inputRate + 1) * credit / inputRate);
    } else if (id == QLatin1String("income-cost")) {
        const double sales = ValueOf(values, "gross") / (r + 1);
        const double costExcludingVat = (1 - burden / ValueOf(values, "incomeRate")) * sales;
        AddFigureRow(result, QStringLiteral("sales"), Text("不含税销售额"), sales);
        AddFigureRow(result, QStringLiteral("costExcludingVat"), Text("对应不含税成本费用"), costExcludingVat);
        AddFigureRow(result, QStringLiteral("cost"), Text("对应含税成本费用"), (inputRate + 1) * costExcludingVat);
        AddFigureRow(result, QStringLiteral("tax"), Text("对应所得税"), b * sales);
    } else if (id == QLatin1String("vat-sales")) {
        const double sales = ValueOf(values, "credit") / (r - b);
        AddFigureRow(result, QStringLiteral("sales"), Text("对应不含税销售额"), sales,
                     Text("进项税额 ÷（销项税率 − 税负率）"));
        AddFigureRow(result, QStringLiteral("gross"), Text("对应价税合计"), (r + 1) * sales);
        AddFigureRow(result, QStringLiteral("vat"), Text("对应增值税"), b * sales);
    } else {
        const double sales = ValueOf(values, "sales");
        AddFigureRow(result, QStringLiteral("credit"), Text("对应进项税额"), (r - b) * sales);
        AddFigureRow(result, QStringLiteral("vat"), Text("对应增值税"), b * sales);
    }
    return true;
}

bool Invoice(const QString &id, const QMap<QString, double> &values, SmartTaxResult &result)
{
    const bool general = id == QLatin1String("invoice-general");
    const double g = ValueOf(values, "gross");
    const double c = ValueOf(values, "cost");
    const double e = ValueOf(values, "expenses");
    const double incomeRate = ValueOf(values, "incomeRate");
    const bool smallMicro = incomeRate == 5;
    double outputVat = 0;
    double inputVat = 0;
    double vat = 0;
    if (general) {
        const double outputRate = ValueOf(values, "outputRate") / 100;
        outputVat = g / (outputRate + 1) * outputRate;
        const int inputType = WholeValueOf(values, "inputType");
        static const double kRates[] = {0.13, 0.09, 0.06, 0.03, 0.01};
        if (inputType >= 0 && inputType <= 4)
            inputVat = kRates[inputType] * c / (kRates[inputType] + 1);
        else if (inputType == 6)
            inputVat = c * 0.09;
        else if (inputType == 7)
            inputVat = c / 1.03 * 0.09;
        vat = outputVat - inputVat;
    } else {
        if (g > 5000000) {
            result = FailResult(result, QStringLiteral("gross"),
                                Text("小规模开票测算的含税金额上限为 500 万元，请核实纳税人身份并选择相应的开票模型。"));
            return false;
        }
        const int invoiceType = WholeValueOf(values, "invoiceType");
        if (invoiceType == 2) {
            vat = g / 1.03 * 0.03;
        } else {
            const double net = g / 1.01;
            vat = invoiceType != 0 || net >= 300000 ? net * 0.01 : 0;
        }
    }
    double surcharge = std::max(vat, 0.0) * SurchargeRate(WholeValueOf(values, "region"), true);
    double stamp = (g + c) * 0.0003;
    if (!general || smallMicro) {
        surcharge *= 0.5;
        stamp *= 0.5;
    }
    const double taxable = general ? g - outputVat - surcharge - stamp - (c - inputVat) - e
                                   : g - vat - surcharge - stamp - c - e;
    if (smallMicro && taxable > 3000000) {
        result = FailResult(result, QStringLiteral("incomeRate"),
                            Text("本笔测算所得额已超过 300 万元，请核实小型微利企业条件并重新选择企业口径。"));
        return false;
    }
    const double incomeTax = std::max(taxable, 0.0) * incomeRate / 100;
    const double dividendTax = taxable - incomeTax > 0 ? (taxable - incomeTax) * 0.2 : 0;
    const double total = vat + surcharge + stamp + incomeTax + dividendTax;
    if (general) {
        AddFigureRow(result, QStringLiteral("outputVat"), Text("销项税额"), outputVat);
        AddFigureRow(result, QStringLiteral("credit"), Text("进项税额"), inputVat);
    }
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税净额"), vat, Text("销项减进项；负数为进项超过销项的差额"));
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("stamp"), Text("印花税（按含税价计算）"), stamp);
    AddFigureRow(result, QStringLiteral("taxable"), Text("测算应纳税所得额"), taxable);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("企业所得税"), incomeTax);
    AddFigureRow(result, QStringLiteral("dividendTax"), Text("全部分红的个人所得税"), dividendTax);
    AddFigureRow(result, QStringLiteral("tax"), Text("税额净差合计"), total);
    AddFigureRow(result, QStringLiteral("net"), Text("扣税及成本后余额"), g - total - c - e);
    if (vat < 0)
        result.notes << Text("负的增值税差额已计入合计和到手金额。该差额不代表当期现金退税，上述余额不能直接作为可支付现金。");
    if (!general && WholeValueOf(values, "invoiceType") == 0)
        result.notes << Text("季度其他销售额须通过发票口径选项反映；本次仅按输入金额判断是否达到适用条件。");
    return true;
}

bool Affiliation(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double g = ValueOf(values, "gross");
    const double sales = g / (ValueOf(values, "outputRate") / 100 + 1);
    const double outputVat = sales * ValueOf(values, "outputRate") / 100;
    const double fee = g * ValueOf(values, "feeRate") / 100;
    const double vat = sales * ValueOf(values, "burden") / 100;
    const double surcharge = vat * 0.12;
    const double incomeTax = sales * ValueOf(values, "incomeBurden") / 100;
    const double stamp = sales * 0.0003 * 2;
    const double deduction = stamp + fee + vat + surcharge + incomeTax + ValueOf(values, "other");
    const double credit = outputVat - vat;
    const double profit = incomeTax * 4;   // the profit a 25 % income tax turns into that tax
    const double costExcludingVat = sales - profit - surcharge - stamp;
    const double cost = credit + costExcludingVat;
    AddFigureRow(result, QStringLiteral("sales"), Text("不含税合同金额"), sales);
    AddFigureRow(result, QStringLiteral("outputVat"), Text("销项税额"), outputVat);
    AddFigureRow(result, QStringLiteral("fee"), Text("合同管理费"), fee);
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("所得税"), incomeTax);
    AddFigureRow(result, QStringLiteral("stamp"), Text("印花税"), stamp);
    AddFigureRow(result, QStringLiteral("deduction"), Text("合计扣款"), deduction);
    AddFigureRow(result, QStringLiteral("credit"), Text("对应进项税额"), credit);
    AddFigureRow(result, QStringLiteral("profit"), Text("倒算利润"), profit);
    AddFigureRow(result, QStringLiteral("costExcludingVat"), Text("不含税成本"), costExcludingVat);
    AddFigureRow(result, QStringLiteral("cost"), Text("含税成本"), cost);
    AddFigureRow(result, QStringLiteral("net"), Text("合同扣款后余款"), g - deduction);
    AddFigureRow(result, QStringLiteral("difference"), Text("余款与含税成本差额"), g - deduction - costExcludingVat - credit);
    if (g > 0) {
        AddFigureRow(result, QStringLiteral("feeRatio"), Text("合计扣款占合同含税价（%）"), deduction / g * 100,
                     Text("合计扣款 ÷ 合同含税金额"), true);
        AddFigureRow(result, QStringLiteral("creditRatio"), Text("进项税占合同含税价（%）"), credit / g * 100,
                     Text("进项税 ÷ 合同含税金额"), true);
        AddFigureRow(result, QStringLiteral("costRatio"), Text("含税成本占合同含税价（%）"), cost / g * 100,
                     Text("含税成本 ÷ 合同含税金额"), true);
    }
    return true;
}

} // namespace

// "vat-cost", "income-cost", "vat-sales" or "vat-credit".
bool BackwardInvoiceRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    return Backward(id, values, result);
}

// "invoice-general" or "invoice-small".
bool InvoiceRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result)
{
    return Invoice(id, values, result);
}

bool AffiliationRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return Affiliation(values, result);
}

} // namespace smarttax
