#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"
#include "textengine/taxrisk/tax_risk_support.h"

using namespace EquityLineSupport;

namespace {

QStringList CaseATitlePool()
{
    return {
        QStringLiteral("盈余公积增加的相关风险"), QStringLiteral("盈余公积新增的相关风险"),
        QStringLiteral("盈余公积增加的潜在风险"), QStringLiteral("盈余公积新增的潜在风险"),
        QStringLiteral("盈余公积增长的风险"),     QStringLiteral("盈余公积上涨的风险"),
        QStringLiteral("盈余公积上升的风险"),
    };
}

QStringList CaseADescriptionPool()
{
    return {
        QStringLiteral("盈余公积首次增加至 {close} 万，需注意"),
        QStringLiteral("盈余公积初次增至 {close} 万，需留意"),
        QStringLiteral("盈余公积首次增至 {close} 万，需要注意"),
        QStringLiteral("盈余公积首次增加至 {close} 万，需要留意"),
        QStringLiteral("盈余公积首次增至 {close} 万，需要注意以下几点"),
        QStringLiteral("盈余公积首次增加至 {close} 万，需要留意以下几点"),
    };
}

QStringList CaseAProfitTestPool()
{
    return {
        QStringLiteral("盈余公积增加数大于利润表中净利润的 10%，若其对应的借方科目不是 “利润分配”，而是 “库存现金” 等资产科目，或存隐瞒收入，少交增值税和所得税的风险"),
        QStringLiteral("盈余公积增加额超过利润表净利润的 10%，且对应的借方科目为 “库存现金” 等资产科目而非 “利润分配”，可能存在隐瞒收入、少缴增值税及所得税的风险"),
        QStringLiteral("若盈余公积增加数大于净利润的 10%，且其借方科目不是 “利润分配” 而是 “库存现金” 等资产类科目，可能涉及隐瞒收入、少交增值税和所得税"),
        QStringLiteral("盈余公积增加额超过利润表净利润 10%，且对应借方科目为 “库存现金” 等资产科目而非 “利润分配” 时，存在隐瞒收入、少缴增值税及所得税的风险"),
        QStringLiteral("盈余公积增加数大于净利润 10%，若其借方科目是 “库存现金” 等资产科目而非 “利润分配”，可能存在隐瞒收入、少交增值税和所得税的问题"),
        QStringLiteral("若盈余公积增加额超过利润表中净利润的 10%，且对应的借方科目为 “库存现金” 等资产科目而非 “利润分配”，则可能存在隐瞒收入、少缴增值税及所得税的风险"),
    };
}

QStringList CaseAFutureConversionWithholdingPool()
{
    return {
        QStringLiteral("如果企业后续用盈余公积转增资本，且股东为个人股东，企业未代扣代缴个人股东所增加部分的 “利息、股息、红利所得” 个人所得税，存在税务风险"),
        QStringLiteral("企业后续用盈余公积转增资本，若股东为个人且未代扣其对应部分的 “利息、股息、红利所得” 个税，存在税务风险"),
        QStringLiteral("后续以盈余公积转增资本时，个人股东新增部分的个税未被企业代扣，存在税务风险"),
        QStringLiteral("后续盈余公积转增资本，个人股东对应份额的 “利息、股息、红利所得” 个税未代扣，有税务风险"),
        QStringLiteral("后续企业用盈余公积增资，个人股东所得部分未代扣个税，存在税务风险"),
        QStringLiteral("后续盈余公积转增资本，个人股东新增份额的个税未被企业代扣代缴，存在税务风险"),
    };
}

QStringList CaseAFutureConversionStampDutyPool()
{
    return {
        QStringLiteral("盈余公积后续用于增资时，若企业未及时申报印花税，会面临税务风险"),
        QStringLiteral("盈余公积后续转增资本时，企业若未及时申报印花税，将面临税务风险"),
        QStringLiteral("后续用盈余公积增资，若企业未及时申报印花税，存在税务风险"),
        QStringLiteral("盈余公积用于增资环节，企业未及时申报印花税的，会面临税务风险"),
        QStringLiteral("后续以盈余公积转增资本，企业未及时申报印花税，将存在税务风险"),
        QStringLiteral("盈余公积后续用于增资，若未及时申报印花税，企业会面临税务风险"),
    };
}

QStringList CaseBTitlePool()
{
    return {
        QStringLiteral("盈余公积期末清零风险"),     QStringLiteral("盈余公积期末归零风险"),
        QStringLiteral("盈余公积期末清空风险"),     QStringLiteral("盈余公积期末余额为零风险"),
        QStringLiteral("盈余公积期末变为零的风险"), QStringLiteral("盈余公积期末变为 0 的风险"),
    };
}

QStringList CaseBDescriptionPool()
{
    return {
        QStringLiteral("盈余公积从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("盈余公积自期初 {open} 万减至 0，需留意"),
        QStringLiteral("盈余公积从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("盈余公积由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("盈余公积期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("盈余公积从期初 {open} 万清零，需注意以下几点"),
    };
}

QStringList CaseBConversionWithholdingPool()
{
    return {
        QStringLiteral("以盈余公积转增资本时，未代扣代缴个人股东个税，存在被追缴税款及罚款的风险"),
        QStringLiteral("用盈余公积转增资本时，未为个人股东代扣代缴个税，存在被追缴税款及罚款的风险"),
        QStringLiteral("以盈余公积转增资本，若未代扣个人股东相应个税，可能面临税款追缴及罚款"),
        QStringLiteral("盈余公积转增资本时，未代扣代缴个人股东的个税，存在被追征税款和罚款的风险"),
        QStringLiteral("以盈余公积转增资本，未为个人股东代扣个税，可能被追缴税款并面临罚款"),
        QStringLiteral("用盈余公积转增资本，未代扣个人股东个税的，存在税款被追缴及被处罚款的风险"),
    };
}

QStringList CaseBConversionStampDutyPool()
{
    return {
        QStringLiteral("盈余公积转增资本导致实收资本增加，未申报印花税，可能面临罚款及滞纳金"),
        QStringLiteral("盈余公积转增资本使实收资本增加，若未申报印花税，可能面临罚款及滞纳金"),
        QStringLiteral("以盈余公积转增资本导致实收资本增加，未申报印花税的，可能面临罚款和滞纳金"),
        QStringLiteral("因盈余公积转增资本而增加的实收资本，若未申报印花税，可能面临罚款及滞纳金"),
        QStringLiteral("盈余公积转增资本造成实收资本增加，未申报印花税的，存在被处以罚款及滞纳金的风险"),
        QStringLiteral("实收资本因盈余公积转增而增加，若未申报印花税，可能面临罚款及滞纳金"),
    };
}

QStringList CaseBLossOffsetPool()
{
    return {
        QStringLiteral("如果用盈余公积弥补税法不允许弥补的亏损，可能被认定为税前扣除违规，面临补税及滞纳金"),
        QStringLiteral("用盈余公积弥补税法禁止弥补的亏损，可能被认定为税前扣除违规，面临补税及滞纳金"),
        QStringLiteral("若以盈余公积弥补税法不允许弥补的亏损，可能因税前扣除违规，面临补税和滞纳金"),
        QStringLiteral("用盈余公积弥补税法不准许弥补的亏损，可能被认定为税前扣除不合规，面临补税及滞纳金"),
        QStringLiteral("若以盈余公积弥补税法禁止弥补的亏损，可能因税前扣除违规，面临补税及滞纳金"),
        QStringLiteral("用盈余公积弥补税法不允许弥补的亏损，可能被视作税前扣除违规，面临补税和滞纳金"),
    };
}

QStringList CaseBDistributionPool()
{
    return {
        QStringLiteral("如未经合法程序用盈余公积向股东分配利润，可能被认定为违规分配，面临税务处罚"),
        QStringLiteral("若未按合法程序用盈余公积向股东分配利润，可能被认定为违规分配，面临税务处罚"),
        QStringLiteral("未经合法程序以盈余公积向股东分配利润，可能因违规分配面临税务处罚"),
        QStringLiteral("如未通过合法程序用盈余公积向股东分配利润，可能被视作违规分配，面临税务处罚"),
        QStringLiteral("若用盈余公积向股东分配利润未经合法程序，可能被认定为违规分配，遭遇税务处罚"),
        QStringLiteral("未经合法程序以盈余公积向股东分配利润，可能因分配违规面临税务方面的处罚"),
    };
}

QStringList CaseCTitlePool()
{
    return {
        QStringLiteral("盈余公积增加的风险"), QStringLiteral("盈余公积增长的风险"),
        QStringLiteral("盈余公积扩容的风险"), QStringLiteral("盈余公积上涨的风险"),
        QStringLiteral("盈余公积追加的风险"), QStringLiteral("盈余公积上升的风险"),
    };
}

QStringList CaseCDescriptionPool()
{
    return {
        QStringLiteral("盈余公积从 {open} 万增加至 {close} 万，增幅 {rate}，需注意"),
        QStringLiteral("盈余公积由 {open} 万增至 {close} 万，增加幅度 {rate}，需留意"),
        QStringLiteral("盈余公积从 {open} 万涨到 {close} 万，增长幅度 {rate}，需要注意"),
        QStringLiteral("盈余公积自 {open} 万增至 {close} 万，增幅为 {rate}，需要留意"),
        QStringLiteral("盈余公积从 {open} 万提升至 {close} 万，增幅达 {rate}，需留意以下几点"),
        QStringLiteral("盈余公积由 {open} 万加至 {close} 万，增长 {rate}，需注意以下几点"),
    };
}

QStringList CaseDTitlePool()
{
    return {
        QStringLiteral("盈余公积减少的风险"), QStringLiteral("盈余公积缩减的风险"),
        QStringLiteral("盈余公积降低的风险"), QStringLiteral("盈余公积减少的潜在风险"),
        QStringLiteral("盈余公积缩水的风险"), QStringLiteral("盈余公积下降的风险"),
    };
}

QStringList CaseDDescriptionPool()
{
    return {
        QStringLiteral("盈余公积从 {open} 万减少至 {close} 万，降幅 {rate}，需注意"),
        QStringLiteral("盈余公积由 {open} 万减至 {close} 万，降幅为 {rate}，需留意"),
        QStringLiteral("盈余公积从 {open} 万降至 {close} 万，降幅达 {rate}，需要注意"),
        QStringLiteral("盈余公积自 {open} 万减为 {close} 万，降幅 {rate}，需要留意"),
        QStringLiteral("盈余公积从 {open} 万缩至 {close} 万，降幅为 {rate}，需注意以下几点"),
        QStringLiteral("盈余公积由 {open} 万降为 {close} 万，降幅 {rate}，需留意以下几点"),
    };
}

}   // namespace

QStringList TaxRiskTexts::EquityItemTaxRiskSurplusReserve(const FinancialStatementSet &statements, double, double,
                                                          QString &title, QString &description, int, int)
{
    const double openingAmount = statements.Amount(QStringLiteral("盈余公积"), true);
    const double closingAmount = statements.Amount(QStringLiteral("盈余公积"), false);
    const QString open = Shown(statements, openingAmount);
    const QString close = Shown(statements, closingAmount);

    // A growth above a tenth of the year's profit, and capital that rose
    // while the reserve shrank, each bring their own advice.
    const double netProfit = TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::NetProfit);
    const bool profitTest = netProfit > 0.0 && closingAmount - openingAmount > netProfit * 0.1;
    const bool capitalTest = PaidInCapital(statements, false) > PaidInCapital(statements, true);
    QList<QStringList> growthAdvice;
    if (profitTest)
        growthAdvice.append(CaseAProfitTestPool());
    growthAdvice << CaseAFutureConversionWithholdingPool() << CaseAFutureConversionStampDutyPool();
    QList<QStringList> shrinkAdvice;
    if (capitalTest)
        shrinkAdvice << CaseBConversionWithholdingPool() << CaseBConversionStampDutyPool();
    shrinkAdvice << CaseBLossOffsetPool() << CaseBDistributionPool();

    if (openingAmount == 0.0)
        return WriteCase(CaseATitlePool(), Filled(CaseADescriptionPool(), open, close), growthAdvice, title,
                         description);
    if (closingAmount == 0.0)
        return WriteCase(CaseBTitlePool(), Filled(CaseBDescriptionPool(), open, close), shrinkAdvice, title,
                         description);
    if (closingAmount > openingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('+'));
        return WriteCase(CaseCTitlePool(), Filled(CaseCDescriptionPool(), open, close, rate), growthAdvice, title,
                         description);
    }
    if (openingAmount > closingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('-'));
        return WriteCase(CaseDTitlePool(), Filled(CaseDDescriptionPool(), open, close, rate), shrinkAdvice, title,
                         description);
    }
    return {};
}
