/*
 * Chooses the tax-risk texts for the capital reserve by comparing its opening and closing amounts.
 * The pools are functions returning alternative wordings; EquityItemTaxRiskCapitalReserve picks a
 * title pool, a filled description pool and a list of advice pools, and returns what WriteCase
 * makes of them. Four cases are tested in order: no opening balance, no closing balance, a rise, a
 * fall. The zero tests must stay ahead of the other two, because those also form a rate against
 * the opening amount.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"

using namespace EquityLineSupport;

namespace {

// Three of these titles (增长, 增加, 上涨) also stand in IncreaseTitlesPool, so a title alone does not
// tell which of the two cases was written.
QStringList FirstAdditionTitlesPool()
{
    return {
        QStringLiteral("资本公积新增的风险"),     QStringLiteral("资本公积新增的潜在风险"),
        QStringLiteral("资本公积出现新增的风险"), QStringLiteral("资本公积有新增的风险"),
        QStringLiteral("资本公积增长的风险"),     QStringLiteral("资本公积增加的风险"),
        QStringLiteral("资本公积上涨的风险"),
    };
}

// No {open} here, because the opening balance is zero in this case and 首次 or 初次 already says so.
// The unit 万 belongs to the text, so the placeholder has to receive a bare figure.
QStringList FirstAdditionDescriptionsPool()
{
    return {
        QStringLiteral("资本公积首次增加至 {close} 万，需注意"),
        QStringLiteral("资本公积初次增至 {close} 万，需留意"),
        QStringLiteral("资本公积首次增至 {close} 万，需要注意"),
        QStringLiteral("资本公积首次增加至 {close} 万，需要留意"),
        QStringLiteral("资本公积首次增至 {close} 万，需要注意以下几点"),
        QStringLiteral("资本公积首次增加至 {close} 万，需要留意以下几点"),
    };
}

QStringList ClearedTitlesPool()
{
    return {
        QStringLiteral("资本公积期末清零风险"),      QStringLiteral("资本公积期末归零风险"),
        QStringLiteral("资本公积期末清空风险"),      QStringLiteral("资本公积期末余额为零风险"),
        QStringLiteral("资本公积期末变为 0 的风险"),
    };
}

QStringList ClearedDescriptionsPool()
{
    return {
        QStringLiteral("资本公积从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("资本公积自期初 {open} 万减至 0，需留意"),
        QStringLiteral("资本公积从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("资本公积由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("资本公积期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("资本公积从期初 {open} 万清零，需注意以下几点"),
    };
}

QStringList IncreaseTitlesPool()
{
    return {
        QStringLiteral("资本公积增加的风险"), QStringLiteral("资本公积增长的风险"),
        QStringLiteral("资本公积扩容的风险"), QStringLiteral("资本公积上升的风险"),
        QStringLiteral("资本公积追加的风险"), QStringLiteral("资本公积上涨的风险"),
    };
}

// The wording names the direction itself (增幅, 增长), so {rate} should read as a plain size. The last
// two texts end in 以下几点 and so point to the advice that follows; a case with such wordings needs
// at least one advice pool.
QStringList IncreaseDescriptionsPool()
{
    return {
        QStringLiteral("资本公积从 {open} 万增加至 {close} 万，增幅 {rate}，需注意"),
        QStringLiteral("资本公积由 {open} 万增至 {close} 万，增加幅度 {rate}，需留意"),
        QStringLiteral("资本公积从 {open} 万涨到 {close} 万，增长幅度 {rate}，需要注意"),
        QStringLiteral("资本公积自 {open} 万增至 {close} 万，增幅为 {rate}，需要留意"),
        QStringLiteral("资本公积从 {open} 万提升至 {close} 万，增幅达 {rate}，需留意以下几点"),
        QStringLiteral("资本公积由 {open} 万加至 {close} 万，增长 {rate}，需注意以下几点"),
    };
}

QStringList DecreaseTitlesPool()
{
    return {
        QStringLiteral("资本公积减少的风险"), QStringLiteral("资本公积缩减的风险"),
        QStringLiteral("资本公积降低的风险"), QStringLiteral("资本公积减少的潜在风险"),
        QStringLiteral("资本公积缩水的风险"), QStringLiteral("资本公积下降的风险"),
    };
}

QStringList DecreaseDescriptionsPool()
{
    return {
        QStringLiteral("资本公积从 {open} 万减少至 {close} 万，降幅 {rate}，需注意"),
        QStringLiteral("资本公积由 {open} 万减至 {close} 万，降幅为 {rate}，需留意"),
        QStringLiteral("资本公积从 {open} 万降至 {close} 万，降幅达 {rate}，需要注意"),
        QStringLiteral("资本公积自 {open} 万减为 {close} 万，降幅 {rate}，需要留意"),
        QStringLiteral("资本公积从 {open} 万缩至 {close} 万，降幅为 {rate}，需注意以下几点"),
        QStringLiteral("资本公积由 {open} 万降为 {close} 万，降幅 {rate}，需留意以下几点"),
    };
}

QStringList AdviceStampDutyOnAnIncreasePool()
{
    return {
        QStringLiteral("资本公积增加未按规定缴纳印花税，可能面临补缴及滞纳金风险"),
        QStringLiteral("资本公积增加未依规缴印花税，或面临补缴及滞纳金风险"),
        QStringLiteral("资本公积增加未按规定缴印花税，可能需补缴并缴滞纳金"),
        QStringLiteral("资本公积增加未合规缴纳印花税，恐有补缴及滞纳金风险"),
        QStringLiteral("资本公积增加未按规定缴纳印花税，或面临补缴和滞纳金"),
        QStringLiteral("资本公积增加未依规缴纳印花税，可能面临补缴及滞纳金问题"),
    };
}

// A revaluation lifts the book value but not the tax basis: an asset bought for 100 and revalued
// to 150 adds 50 to the reserve, while the texts hold the basis at the historical 100. Shared by
// the first addition and the increase.
QStringList AdviceValuationSurplusPool()
{
    return {
        QStringLiteral("资本公积新增若涉及资产评估增值，未按税务规定以历史成本计税可能违规"),
        QStringLiteral("资本公积新增若含资产评估增值，未按税务规定以历史成本计税或违规"),
        QStringLiteral("资本公积因资产评估增值增加，未依规按历史成本计税可能不合规"),
        QStringLiteral("资产评估增值导致资本公积新增，未按税务要求以历史成本计税或违规"),
        QStringLiteral("资本公积新增涉及资产评估增值，未按税务规定用历史成本计税可能违规"),
        QStringLiteral("因资产评估增值使资本公积增加，未依规以历史成本计税可能不合规"),
    };
}

// The wording says 清零, so it suits the cleared case; a partial fall uses
// AdviceStampDutyOnTheTransferOfRightsPool, which says 减少.
QStringList AdviceStampDutyOnTheTransferPool()
{
    return {
        QStringLiteral("资本公积清零涉及资产转移，未按规定缴纳印花税可能面临补缴"),
        QStringLiteral("资本公积清零涉及资产转移，未依规缴印花税或面临补缴"),
        QStringLiteral("资本公积清零涉及资产转移，未按规定缴印花税恐需补缴"),
        QStringLiteral("资本公积清零涉及资产转移，未合规缴纳印花税可能补缴"),
        QStringLiteral("资本公积清零涉及资产转移，未按规定缴印花税或需补缴"),
        QStringLiteral("资本公积清零涉及资产转移，未依规缴纳印花税可能面临补缴"),
    };
}

// Tax falls on what a shareholder gets back above the investment: 100 paid in and 130 returned
// leaves 30 to tax. Each wording keeps both individuals and companies, because the code does not
// know which kind of shareholder is involved.
QStringList AdviceInvestmentTakenBackPool()
{
    return {
        QStringLiteral("股东收回投资致资本公积清零，超额部分个人股东需缴个税、法人股东应缴企税"),
        QStringLiteral("股东收回投资使资本公积清零，超额部分个人股东缴个税、法人股东缴企税"),
        QStringLiteral("股东收回投资致资本公积清零，超额部分个人需缴个税、法人应缴企税"),
        QStringLiteral("股东收回投资令资本公积清零，超额部分个人股东缴个税、法人股东缴企税"),
        QStringLiteral("股东收回投资造成资本公积清零，超额部分个人缴个税、法人应缴企税"),
        QStringLiteral("股东收回投资导致资本公积清零，超额部分个人股东需缴个税、法人股东应缴企税"),
    };
}

QStringList AdviceNonMonetaryAssetsPool()
{
    return {
        QStringLiteral("资本公积清零若涉及非货币性资产处置，未按视同销售缴税易违规"),
        QStringLiteral("资本公积清零若涉及非货币性资产处置，未按视同销售缴税易不合规"),
        QStringLiteral("资本公积清零如涉及非货币性资产处置，未按视同销售缴税易违规"),
        QStringLiteral("资本公积清零若涉及非货币性资产处置，未视同销售缴税易违规"),
        QStringLiteral("资本公积清零若涉及非货币性资产处置，未按视同销售缴税易触犯规定"),
        QStringLiteral("资本公积清零若涉及非货币性资产处置，未按视同销售缴税易违反规定"),
    };
}

// 非股票溢价部分 leaves the share premium out of the warning, so a new wording has to keep that limit.
// Whether the pool is used depends on the paid-in capital check in the decrease branch.
QStringList AdviceConversionIntoCapitalPool()
{
    return {
        QStringLiteral("资本公积减少若为转增资本，非股票溢价部分未代扣个税或缴企税有风险"),
        QStringLiteral("资本公积减少若用于转增资本，非股票溢价部分未代扣个税或缴企税存风险"),
        QStringLiteral("资本公积减少如为转增资本，非股票溢价部分未代扣个税或缴企税有风险"),
        QStringLiteral("资本公积减少若转增资本，非股票溢价部分未代扣个税或缴企税存在风险"),
        QStringLiteral("资本公积减少用于转增资本，非股票溢价部分未代扣个税或缴企税有风险"),
        QStringLiteral("资本公积减少若转增资本，非股票溢价部分未代扣个税或缴纳企税有风险"),
    };
}

QStringList AdviceAssetDisposalPool()
{
    return {
        QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易引发税务违规"),
        QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易出现税务违规"),
        QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易引发税务不合规"),
        QStringLiteral("资本公积减少涉及资产处置，未视同销售计税易引发税务违规"),
        QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易导致税务违规"),
        QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易触犯税务规定"),
    };
}

QStringList AdviceWithdrawalPool()
{
    return {
        QStringLiteral("资本公积减少因股东撤资，超额部分未申报所得税可能面临处罚"),
        QStringLiteral("资本公积减少因股东撤资，超额部分未申报所得税或面临处罚"),
        QStringLiteral("股东撤资致资本公积减少，超额部分未申报所得税可能遭处罚"),
        QStringLiteral("资本公积减少源于股东撤资，超额部分未申报所得税或受处罚"),
        QStringLiteral("股东撤资使资本公积减少，超额部分未申报所得税可能面临处罚"),
        QStringLiteral("资本公积减少因股东撤资，超额部分未申报所得税恐面临处罚"),
    };
}

QStringList AdviceStampDutyOnTheTransferOfRightsPool()
{
    return {
        QStringLiteral("资本公积减少涉及产权转移，未缴印花税可能被要求补缴及加收滞纳金"),
        QStringLiteral("资本公积减少涉及产权转移，未缴印花税或被要求补缴及加收滞纳金"),
        QStringLiteral("资本公积减少涉及产权转移，未缴印花税可能被要求补缴并加收滞纳金"),
        QStringLiteral("资本公积减少涉及产权转移，未缴纳印花税或面临补缴及加收滞纳金"),
        QStringLiteral("资本公积减少涉及产权转移，未缴印花税恐被要求补缴及加收滞纳金"),
        QStringLiteral("资本公积减少涉及产权转移，未缴纳印花税可能被要求补缴及加收滞纳金"),
    };
}

}   // namespace

QStringList TaxRiskTexts::EquityItemTaxRiskCapitalReserve(const FinancialStatementSet &statements, double openingAmount,
                                                          double closingAmount, QString &title, QString &description,
                                                          int, int)
{
    const QString open = Shown(statements, openingAmount);
    const QString close = Shown(statements, closingAmount);
    // The comparison is exact: an opening amount of 0.01 counts as an existing balance and goes on
    // to the cases below.
    if (openingAmount == 0.0) {
        return WriteCase(FirstAdditionTitlesPool(), Filled(FirstAdditionDescriptionsPool(), open, close),
                         {AdviceStampDutyOnAnIncreasePool(), AdviceValuationSurplusPool()}, title, description);
    }
    // Has to come before the test for a fall, otherwise 80 to 0 would take the decrease texts,
    // with their rate and their advice for a partial fall.
    if (closingAmount == 0.0) {
        return WriteCase(
            ClearedTitlesPool(), Filled(ClearedDescriptionsPool(), open, close),
            {AdviceStampDutyOnTheTransferPool(), AdviceInvestmentTakenBackPool(), AdviceNonMonetaryAssetsPool()}, title,
            description);
    }
    if (closingAmount > openingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('+'));
        return WriteCase(IncreaseTitlesPool(), Filled(IncreaseDescriptionsPool(), open, close, rate),
                         {AdviceStampDutyOnAnIncreasePool(), AdviceValuationSurplusPool()}, title, description);
    }
    if (openingAmount > closingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('-'));
        // Converting the reserve into capital only fits when paid-in capital rose.
        QList<QStringList> advice;
        // false reads the closing balance and true the opening one. The test is strict: paid-in
        // capital going from 500 to 600 adds the conversion advice, while staying at 500 leaves it
        // out. When added, it leads the list.
        if (PaidInCapital(statements, false) > PaidInCapital(statements, true))
            advice.append(AdviceConversionIntoCapitalPool());
        advice << AdviceAssetDisposalPool() << AdviceWithdrawalPool() << AdviceStampDutyOnTheTransferOfRightsPool();
        return WriteCase(DecreaseTitlesPool(), Filled(DecreaseDescriptionsPool(), open, close, rate), advice, title,
                         description);
    }
    // Equal nonzero amounts end here: an unchanged reserve yields no advice, and the caller's
    // title and description stay as they came in.
    return {};
}
