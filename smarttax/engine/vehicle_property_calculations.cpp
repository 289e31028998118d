#include "smarttax/engine/own_calculations.h"

#include "smarttax/engine/tax_tables.h"
#include "smarttax/engine/value_map.h"

#include <algorithm>
#include <cmath>

namespace smarttax {

namespace {

// At least 4000 and not within a relative 1e-12 of it.
bool MoreThan4000(double x)
{
    return x >= 4000 && std::fabs(x - 4000) * 1e12 > std::min(std::fabs(x), 4000.0);
}

double HighRate(int region)
{
    return SurchargeRate(region, true);
}

bool VehicleRental(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double rent = ValueOf(values, "rent");
    const int region = WholeValueOf(values, "region");
    if (ValueOf(values, "agreement") != 0) {
        const double period = rent * ValueOf(values, "months");
        double taxable = 0;
        double expense = 0;
        double vat = 0;
        double surcharge = 0;
        double unused = 0;
        LaborRemunerationTaxHalfSurcharge(period, region, taxable, expense, vat, surcharge, unused);
        const double d = period - vat;
        const double stamp = d * 0.001 * 0.5;
        double incomeTax = MoreThan4000(d) ? (d - surcharge - stamp) * 0.8 * 0.2 : (d - surcharge - stamp - 800) * 0.2;
        incomeTax = std::max(incomeTax, 0.0);
        const double total = vat + surcharge + stamp + incomeTax;
        AddFigureRow(result, QStringLiteral("gross"), Text("每期含税租金"), period);
        AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), vat);
        AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
        AddFigureRow(result, QStringLiteral("stamp"), Text("印花税"), stamp);
        AddFigureRow(result, QStringLiteral("incomeTax"), Text("财产租赁个税"), incomeTax);
        AddFigureRow(result, QStringLiteral("tax"), Text("税费合计"), total);
        AddFigureRow(result, QStringLiteral("net"), Text("每期到手租金"), period - total);
        return true;
    }
    if (ValueOf(values, "employee") != 1) {
        result.summary = Text("外部车主请先补签租车协议，再按租赁所得测算。");
        return true;
    }
    const double salary = ValueOf(values, "salary");
    if (salary <= 0) {
        result = FailResult(result, QStringLiteral("salary"), Text("请填写内部员工在本公司的月工资。"));
        return false;
    }
    const double deductYear =
        (5000 + ValueOf(values, "social") + ValueOf(values, "fund") + ValueOf(values, "special")) * 12;
    const double before = AnnualComprehensiveIncomeTax(salary * 12 - deductYear);
    const double after = AnnualComprehensiveIncomeTax((salary + rent) * 12 - deductYear);
    const double increase = after - before;
    AddFigureRow(result, QStringLiteral("beforeTax"), Text("原工资全年个税"), before);
    AddFigureRow(result, QStringLiteral("afterTax"), Text("并入租金后全年个税"), after);
    AddFigureRow(result, QStringLiteral("tax"), Text("租金并入工资增加的全年个税"), increase);
    AddFigureRow(result, QStringLiteral("net"), Text("全年租金到手"), rent * 12 - increase);
    AddFigureRow(result, QStringLiteral("burden"), Text("租金增量税负率"), rent == 0 ? 0 : increase / (rent * 12) * 100,
                 Text("增加的年个税 ÷ 全年租金"), true);
    return true;
}

struct RentalShares {
    double vat = 0;
    double surcharge = 0;
    double property = 0;
    double stamp = 0;
    double incomeTax = 0;
};

bool PropertyRental(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double rent = ValueOf(values, "rent");
    const bool residential = ValueOf(values, "residential") == 1;
    const bool assessed = ValueOf(values, "assessed") == 1;
    const double levyRate = ValueOf(values, "levyRate");
    const int region = WholeValueOf(values, "region");
    const double p = residential ? 0.04 : 0.12;
    const double t = residential ? 0.1 : 0.2;
    const double period = rent * ValueOf(values, "months");
    double gross = 0;
    RentalShares s;

    if (ValueOf(values, "receipt") == 1 && rent < 1010) {
        gross = rent;
        s.property = rent * p * 0.5;
        s.incomeTax = rent > 800 ? std::max((rent - 800 - s.property) * t, 0.0) : 0;
        result.notes << Text("收据模式按一个月列示，支付周期和税费承担选项不参与计算。");
    } else {
        if (assessed && levyRate <= 0) {
            result = FailResult(result, QStringLiteral("levyRate"), Text("核定征收时请填写实际适用的正税率。"));
            return false;
        }
        const bool landlordPays = ValueOf(values, "landlordPays") == 1;
        const double a = landlordPays ? period : 1;
        // The exemption for ordinary invoices is decided once, on the agreed monthly rent.
        const bool vatCharged = ValueOf(values, "ordinaryInvoice") == 0 || rent > 100000;
        const double vatShare = residential ? 0.015 / 1.015 : 0.03 / 1.03;
        s.vat = vatCharged ? a * vatShare : 0;
        s.surcharge = s.vat * SurchargeRate(region, a - s.vat > 100000) * 0.5;
        s.property = (a - s.vat) * p * 0.5;
        s.stamp = residential ? 0 : (a - s.vat) * 0.001 * 0.5;

        const auto highRates = [&] {
            RentalShares high;
            high.vat = vatCharged ? vatShare : 0;
            high.surcharge = high.vat * HighRate(region) * 0.5;
            high.property = (1 - high.vat) * p * 0.5;
            high.stamp = residential ? 0 : (1 - high.vat) * 0.001 * 0.5;
            if (assessed)
                high.incomeTax = (1 - high.vat) * levyRate / 100;
            return high;
        };
        const auto scale = [&](double g) {
            s.vat *= g;
            s.surcharge *= g;
            s.property *= g;
            s.stamp *= g;
        };

        if (assessed) {
            s.incomeTax = (a - s.vat) * levyRate / 100;
            if (landlordPays) {
                gross = period;
            } else {
                const auto perYuan = [&] { return 1 - s.vat - s.surcharge - s.property - s.stamp - s.incomeTax; };
                double per = perYuan();
                const QString impossible = Text("此税率组合无法倒算出正的含税租金。");
                if (per <= 0) {
                    result = FailResult(result, QStringLiteral("levyRate"), impossible);
                    return false;
                }
                double g = period / per;
                if (g * (1 - s.vat) > 100000) {
                    s = highRates();
                    per = perYuan();
                    if (per <= 0) {
                        result = FailResult(result, QStringLiteral("levyRate"), impossible);
                        return false;
                    }
                    g = period / per;
                }
                scale(g);
                s.incomeTax *= g;
                gross = g;
            }
        } else if (landlordPays) {
            const double d = a - s.vat;
            s.incomeTax = MoreThan4000(d) ? (d - s.surcharge - s.property - s.stamp) * 0.8 * t
                                          : (d - s.surcharge - s.property - s.stamp - 800) * t;
            gross = period;
        } else {
            const double f = 1 - s.vat - s.surcharge - s.property - s.stamp;
            double g = (period - 800 * t) / (f * (1 - t));
            if (g * (1 - s.vat) <= 800)
                g = period / f;
            if (MoreThan4000(g * (1 - s.vat))) {
                const double k = 1 - 0.8 * t;
                g = period / (f * k);
                if (g * (1 - s.vat) > 100000) {
                    s = highRates();
                    s.incomeTax = 0;
                    g = period / ((1 - s.vat - s.surcharge - s.property - s.stamp) * k);
                }
                scale(g);
                s.incomeTax = (g - s.vat - s.surcharge - s.property - s.stamp) * 0.8 * t;
            } else {
                scale(g);
                s.incomeTax = (g - s.vat - s.surcharge - s.property - s.stamp - 800) * t;
            }
            gross = g;
        }
        s.incomeTax = std::max(s.incomeTax, 0.0);
    }
    const double tax = s.vat + s.surcharge + s.property + s.stamp + s.incomeTax;
    AddFigureRow(result, QStringLiteral("gross"), Text("本次含税租金"), gross);
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), s.vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), s.surcharge);
    AddFigureRow(result, QStringLiteral("property"), Text("房产税"), s.property);
    AddFigureRow(result, QStringLiteral("stamp"), Text("印花税"), s.stamp);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("个人所得税"), s.incomeTax);
    AddFigureRow(result, QStringLiteral("tax"), Text("税费合计"), tax);
    AddFigureRow(result, QStringLiteral("net"), Text("房东税后租金"), gross - tax);
    return true;
}

bool VehiclePurchase(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    const double incomeRate = ValueOf(values, "incomeRate");
    double credit = 0;
    double surchargeReduction = 0;
    if (ValueOf(values, "general") == 1 && ValueOf(values, "newCar") == 1 && ValueOf(values, "specialInvoice") == 1) {
        credit = gross / 1.13 * 0.13;
        surchargeReduction = credit * HighRate(WholeValueOf(values, "region")) * (incomeRate == 5 ? 0.5 : 1);
    }
    const double basis = gross - credit;
    double deduction = basis;
    if (basis > 5000000) {
        const double years = ValueOf(values, "years");
        const double residual = ValueOf(values, "residual");
        if (std::floor(years) != years) {
            result = FailResult(result, QStringLiteral("years"), Text("折旧年限请填写整数。"));
            return false;
        }
        if (residual >= basis) {
            result = FailResult(result, QStringLiteral("residual"),
                                Text("预计残值必须低于扣除可抵进项税后的购车价格。"));
            return false;
        }
        deduction = (basis - residual) / years;
    }
    const double incomeReduction = deduction * incomeRate / 100;
    const double costs = ValueOf(values, "annualVehicleCosts");
    const double total = credit + surchargeReduction + incomeReduction;
    AddFigureRow(result, QStringLiteral("credit"), Text("可抵进项税额"), credit);
    AddFigureRow(result, QStringLiteral("surchargeReduction"), Text("附加税影响测算"), surchargeReduction);
    AddFigureRow(result, QStringLiteral("basis"), Text("购车计税基础"), basis);
    AddFigureRow(result, QStringLiteral("deduction"), Text("本次所得税扣除基数"), deduction);
    AddFigureRow(result, QStringLiteral("incomeReduction"), Text("所得税影响测算"), incomeReduction);
    AddFigureRow(result, QStringLiteral("annualVehicleCosts"), Text("全年养车报销费用"), costs,
                 Text("费用入账金额，本身不等于节省的税额"));
    AddFigureRow(result, QStringLiteral("totalTaxReduction"), Text("原三项抵税影响合计"), total);
    AddFigureRow(result, QStringLiteral("legacyCombinedBenefit"), Text("抵税与报销费用合计"), total + costs,
                 Text("含报销费用，不能作为税额合计"));
    if (gross > 0) {
        AddFigureRow(result, QStringLiteral("legacyDiscount"), Text("剩余支出比例（%）"),
                     (basis - surchargeReduction - incomeReduction - costs) / gross * 100,
                     Text("扣除抵税金额和报销费用后的剩余支出占购车价格的比例"), true);
    }
    result.summary = basis > 5000000 ? Text("按年折旧口径，所得税影响为每年测算值") : Text("按一次性税前扣除测算");
    return true;
}

bool VehicleSale(const QMap<QString, double> &values, SmartTaxResult &result)
{
    const double gross = ValueOf(values, "gross");
    const bool general = ValueOf(values, "general") == 1;
    const double incomeRate = ValueOf(values, "incomeRate");
    const int invoiceType = WholeValueOf(values, "invoiceType");
    double vat = 0;
    if (general) {
        vat = ValueOf(values, "credited") == 1 ? gross / 1.13 * 0.13 : gross / 1.03 * 0.02;
    } else if (invoiceType == 0) {
        vat = gross / 1.03 * 0.02;
    } else if (invoiceType == 1 || invoiceType == 3) {
        vat = gross / 1.01 * 0.01;
    } else if (invoiceType == 2) {
        vat = gross / 1.03 * 0.03;
    }
    const double f = !general || incomeRate == 5 ? 0.5 : 1;
    const double surcharge = vat * HighRate(WholeValueOf(values, "region")) * f;
    const double incomeTax = std::max(gross - vat - ValueOf(values, "residual"), 0.0) * incomeRate / 100;
    AddFigureRow(result, QStringLiteral("vat"), Text("增值税"), vat);
    AddFigureRow(result, QStringLiteral("surcharge"), Text("附加税"), surcharge);
    AddFigureRow(result, QStringLiteral("incomeTax"), Text("所得税影响测算"), incomeTax);
    AddFigureRow(result, QStringLiteral("tax"), Text("税费合计"), vat + surcharge + incomeTax);
    if (!general && (invoiceType == 0 || invoiceType == 1) && gross - vat <= 300000)
        result.notes << Text("此普票情形可能享受季度免税，本次测算未扣减免税额。请结合季度全部销售额核实。");
    return true;
}

} // namespace

bool VehicleRentalRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return VehicleRental(values, result);
}

bool PropertyRentalRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return PropertyRental(values, result);
}

bool VehiclePurchaseRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return VehiclePurchase(values, result);
}

bool VehicleSaleRows(const QString &, QMap<QString, double> &values, SmartTaxResult &result)
{
    return VehicleSale(values, result);
}

} // namespace smarttax
