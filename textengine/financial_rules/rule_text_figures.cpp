#include "textengine/financial_rules/rule_text_figures.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/rules/rule_figures.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

namespace B = IndustryBenchmarks;

// The rule texts' own bands, beside the shared ones of the benchmark header.
constexpr IndustryBenchmarkTable kOperatingMarginBenchmark = {0.08, 0.15, 0.2, 0.1, 0.35, 0.3, 0.5, 0.08, 0.14, 0.1};
constexpr IndustryBenchmarkTable kAssetTurnoverLow = {1.5, 0.8, 0.5, 0.6, 2, 1.5, 1, 0.5, 0.05, 1};
constexpr IndustryBenchmarkTable kAssetTurnoverHigh = {2.5, 1.2, 1, 1, 5, 3, 3, 1.5, 0.5, 1.5};

double Margin(const FinancialStatementSet &statements, IncomeLine numeratorLine, bool comparison, bool gross)
{
    const double revenue = RuleFigures::Line(statements, IncomeLine::Revenue, comparison);
    if (revenue == 0.0)
        return 0.0;
    const double line = RuleFigures::Line(statements, numeratorLine, comparison);
    return (gross ? revenue - line : line) / revenue;
}

}   // namespace

RuleTextFigures DeriveRuleTextFigures(const FinancialStatementSet &statements, IndustryIndex industry)
{
    using RuleFigures::FirstNonZero;
    const auto closing = [&](const char *name) { return statements.Amount(QString::fromUtf8(name), false); };
    const auto opening = [&](const char *name) { return statements.Amount(QString::fromUtf8(name), true); };

    RuleTextFigures f;
    f.yuanUnit = RuleFigures::IsYuan(statements);
    f.unitScale = f.yuanUnit ? 10000.0 : 1.0;

    f.currentLiabilitiesOpening = opening("流动负债合计");
    f.currentLiabilitiesClosing = closing("流动负债合计");
    f.currentAssetsOpening = opening("流动资产合计");
    f.currentAssetsClosing = closing("流动资产合计");
    f.inventoryOpening = opening("存货");
    f.inventoryClosing = closing("存货");
    f.prepaymentsClosing = FirstNonZero(statements, {"预付账款", "预付款项"}, false);
    f.totalAssetsOpening = opening("资产合计");
    f.totalAssetsClosing = closing("资产合计");
    f.receivablesOpening = opening("应收账款");
    f.receivablesClosing = closing("应收账款");
    f.shortTermBorrowingsClosing = closing("短期借款");
    f.otherReceivablesOpening = opening("其他应收款");
    f.otherReceivablesClosing = closing("其他应收款");
    f.otherPayablesClosing = closing("其他应付款");
    f.tradingAssetsOpening =
        FirstNonZero(statements, {"交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产"}, true);
    f.tradingAssetsClosing =
        FirstNonZero(statements, {"交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产"}, false);
    f.payablesOpening = opening("应付账款");
    f.payablesClosing = closing("应付账款");
    f.advancesClosing = FirstNonZero(statements, {"预收账款", "预收款项"}, false);
    f.cashOpening = opening("货币资金");
    f.cashClosing = closing("货币资金");
    f.taxesPayableClosing = FirstNonZero(statements, {"应交税费", "应交税金"}, false);
    f.longTermPrepaidOpening = opening("长期待摊费用");
    f.longTermPrepaidClosing = closing("长期待摊费用");
    f.equityInvestmentsClosing = closing("长期股权投资");
    f.debtInvestmentsClosing = closing("债权投资");
    f.otherDebtInvestmentsClosing = closing("其他债权投资");
    f.otherEquityInstrumentsClosing = closing("其他权益工具投资");
    f.otherNonCurrentFinancialClosing = closing("其他非流动金融资产");
    f.investmentPropertyOpening = opening("投资性房地产");
    f.investmentPropertyClosing = closing("投资性房地产");
    f.fixedAssetsOpening =
        FirstNonZero(statements, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, true);
    f.fixedAssetsClosing =
        FirstNonZero(statements, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, false);
    f.paidInCapitalOpening = FirstNonZero(statements, {"实收资本(或股本)净额", "实收资本(或股本)", "实收资本"}, true);
    f.paidInCapitalClosing = FirstNonZero(statements, {"实收资本(或股本)净额", "实收资本(或股本)", "实收资本"}, false);
    f.undistributedProfitOpening = opening("未分配利润");
    f.undistributedProfitClosing = closing("未分配利润");
    f.surplusReserveClosing = closing("盈余公积");

    f.totalLiabilitiesClosing = RuleFigures::PrintedTotalLiabilities(statements, false);
    if (f.totalLiabilitiesClosing == 0.0)
        f.totalLiabilitiesClosing =
            f.currentLiabilitiesClosing + FirstNonZero(statements, {"非流动负债合计", "长期负债合计"}, false);
    f.nonCurrentAssetsClosing = closing("非流动资产合计");
    if (f.nonCurrentAssetsClosing == 0.0)
        f.nonCurrentAssetsClosing = f.totalAssetsClosing - f.currentAssetsClosing;
    const QList<StatementItem> equityItems = RuleFigures::CleanedEquityItems(statements);
    f.ownersEquityOpening = RuleFigures::OwnersEquity(statements, equityItems, true);
    f.ownersEquityClosing = RuleFigures::OwnersEquity(statements, equityItems, false);

    f.grossMarginCurrent = Margin(statements, IncomeLine::CostOfRevenue, false, true);
    f.grossMarginComparison = Margin(statements, IncomeLine::CostOfRevenue, true, true);
    f.netMarginCurrent = Margin(statements, IncomeLine::NetProfit, false, false);
    f.netMarginComparison = Margin(statements, IncomeLine::NetProfit, true, false);

    f.newCompany = f.cashOpening == 0.0 && f.paidInCapitalOpening == 0.0 && f.undistributedProfitOpening == 0.0;

    f.receivableTurnoverLow = BenchmarkValue(B::kReceivableTurnoverLow, industry);
    f.receivableTurnoverHigh = BenchmarkValue(B::kReceivableTurnoverHigh, industry);
    f.inventoryTurnoverLow = BenchmarkValue(B::kInventoryTurnoverLow, industry);
    f.inventoryTurnoverHigh = BenchmarkValue(B::kInventoryTurnoverWeaknessLimit, industry);
    f.grossMarginBenchmark = BenchmarkValue(B::kGrossMarginNorm, industry);
    f.operatingMarginBenchmark = BenchmarkValue(kOperatingMarginBenchmark, industry);
    f.assetTurnoverLow = BenchmarkValue(kAssetTurnoverLow, industry);
    f.assetTurnoverHigh = BenchmarkValue(kAssetTurnoverHigh, industry);
    f.debtRatioLow = BenchmarkValue(B::kDebtRatioLow, industry);
    f.debtRatioHigh = BenchmarkValue(B::kDebtRatioHigh, industry);
    return f;
}
