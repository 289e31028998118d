/*
 * Builds the risk and advice sentences for the other income line. The first risk sentence combines
 * an introduction, a verdict on the size of the amount and a remark on its share of total profit
 * or, failing a positive profit, of revenue. ChooseShareRow classifies that share, and the row
 * together with the size flag selects a pool of wordings. After that, positive amounts get
 * grant-related risks and advice and return early, while the remaining path draws texts about
 * negative income. The amount text and the flag for its unit are computed once and must travel
 * together, since the phrasings supply the unit character.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"

using namespace TaxRiskSupport;

namespace {

// A share phrasing: before + share text + after; a fixed phrasing has no share.
struct SharePhrasing
{
    QString before;
    QString after;
};

// Inserts the share text into each phrasing. The phrasings contain no percent sign of their own,
// so the share has to bring it along.
QStringList SharePool(const QList<SharePhrasing> &phrasings, const QString &share)
{
    QStringList pool;
    for (const SharePhrasing &phrasing : phrasings)
        pool.append(phrasing.before + share + phrasing.after);
    return pool;
}

// Outcome of ChooseShareRow. Low, High, Equal and Above exist once per base because the wording
// names either total profit or revenue.
enum class ShareRow {
    // The amount is below zero, whatever profit and revenue are; no share is calculated for it.
    Negative,
    // The share is at or below the profit bound.
    ProfitLow,
    // The share lies above the bound but below 1.
    ProfitHigh,
    // The share has reached 1 and the amount matches the base within FuzzyEqual. The wording can
    // then state 100% as a fixed text.
    ProfitEqual,
    ProfitAbove,
    RevenueLow,
    RevenueHigh,
    RevenueEqual,
    RevenueAbove,
    // Neither profit nor revenue is above zero, so there is nothing to relate the amount to and
    // the wording is limited to its absolute size.
    NoBase,
};

// Serves the rows whose wording needs no inserted share: negative amounts, the two equal rows and
// the row without a base.
QStringList FixedSharePool(ShareRow row, bool large)
{
    // Independent of the size flag, which tests for amounts above the limit. The size of a
    // negative amount is judged later, in the main method.
    static const QStringList negative = {
        QStringLiteral("可能涉及前期确认的收益需要冲回或调整"),
        QStringLiteral("可能涉及对前期已确认收益的冲回或调整"),
        QStringLiteral("或涉及前期确认收益的冲回或调整"),
        QStringLiteral("可能源于前期确认的收益需要冲回或调整"),
        QStringLiteral("可能意味着前期确认的收益需要冲回或调整"),
    };
    static const QStringList profitEqualSmall = {
        QStringLiteral("占当期利润总额的 100%，与利润金额相同"),
        QStringLiteral("在当期利润总额中占比 100%，与利润金额一致"),
        QStringLiteral("占当期利润总额 100%，与利润总额相等"),
        QStringLiteral("在当期利润总额中的占比为 100%，金额与利润相同"),
        QStringLiteral("占当期利润总额的 100%，与利润金额相同"),
        QStringLiteral("在当期利润总额中的占比为 100%，金额与利润相同"),
    };
    // The large variants stress both the amount and the share, while the small ones merely note
    // that the amount equals the base.
    static const QStringList profitEqualLarge = {
        QStringLiteral("占当期利润总额的 100%，绝对金额和占比都处于较高水平"),
        QStringLiteral("在当期利润总额中占比 100%，绝对金额与占比均处于较高水平"),
        QStringLiteral("占当期利润总额 100%，金额和占比都处于较高水平"),
        QStringLiteral("在当期利润总额中的占比为 100%，绝对金额和占比均偏高"),
        QStringLiteral("占当期利润总额的比例达 100%，绝对金额和占比都处在较高水平"),
        QStringLiteral("占当期利润总额的 100%，无论绝对金额还是占比都处于较高水平"),
    };
    static const QStringList revenueEqualSmall = {
        QStringLiteral("占当期营业收入的 100%，与营业收入规模相同"),
        QStringLiteral("在当期营业收入中占比 100%，与营业收入规模一致"),
        QStringLiteral("占当期营业收入 100%，与营业收入规模相当"),
        QStringLiteral("在当期营业收入中的占比为 100%，与营业收入金额相同"),
        QStringLiteral("占当期营业收入的比例达 100%，与营业收入规模相同"),
        QStringLiteral("占当期营业收入的 100%，规模与营业收入持平"),
    };
    static const QStringList revenueEqualLarge = {
        QStringLiteral("占当期营业收入的 100%，绝对金额和占比都处于较高水平"),
        QStringLiteral("在当期营业收入中占比 100%，绝对金额与占比均处于较高水平"),
        QStringLiteral("占当期营业收入 100%，金额和占比都处于较高水平"),
        QStringLiteral("在当期营业收入中的占比为 100%，绝对金额和占比均偏高"),
        QStringLiteral("占当期营业收入的比例达 100%，绝对金额和占比都处在较高水平"),
        QStringLiteral("占当期营业收入的 100%，无论绝对金额还是占比都处于较高水平"),
    };
    // These texts speak of the absolute amount and avoid any mention of a share, because none
    // exists in this row.
    static const QStringList noBaseSmall = {
        QStringLiteral("绝对金额风险可控"),
        QStringLiteral("绝对金额风险处于可控范围"),
        QStringLiteral("从绝对金额看风险可控"),
        QStringLiteral("绝对金额较小，风险可控"),
        QStringLiteral("绝对金额方面的风险可控"),
        QStringLiteral("就绝对金额而言风险可控"),
    };
    static const QStringList noBaseLarge = {
        QStringLiteral("需关注绝对金额较高对应的风险"),
        QStringLiteral("需留意绝对金额较高带来的风险"),
        QStringLiteral("应关注绝对金额偏高对应的风险"),
        QStringLiteral("需关注其绝对金额较高所对应的风险"),
        QStringLiteral("绝对金额较高，需关注相应风险"),
        QStringLiteral("需重视绝对金额较高对应的风险"),
    };
    switch (row) {
    case ShareRow::Negative: return negative;
    case ShareRow::ProfitEqual: return large ? profitEqualLarge : profitEqualSmall;
    case ShareRow::RevenueEqual: return large ? revenueEqualLarge : revenueEqualSmall;
    // Here NoBase falls through to the return below. Because of the default label, a new
    // enumerator would also end up with the NoBase wording, without a compiler warning about the
    // missing case.
    default: break;
    }
    return large ? noBaseLarge : noBaseSmall;
}

// Entry point for the share remark. It fills the share into the rows that quote one and hands the
// other rows to FixedSharePool, so the caller need not know which kind it has.
QStringList ShareTextPool(ShareRow row, bool large, const QString &share)
{
    // In the low rows the share stands in parentheses after the verdict, in the high and above
    // rows it is part of the running text. Each phrasing has to supply the punctuation on both
    // sides of the share.
    static const QList<SharePhrasing> profitLowSmall = {
        {QStringLiteral("占当期利润总额比例较小（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("在当期利润总额中占比较小（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("占当期利润总额的比例不高（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("在当期利润总额中的占比偏低（"), QStringLiteral("），绝对金额及占比风险均可控")},
        {QStringLiteral("占当期利润总额比重较小（"), QStringLiteral("），绝对金额风险处于可控范围")},
        {QStringLiteral("占当期利润总额的比例较低（"), QStringLiteral("），整体风险可控")},
    };
    // Begins with 但 because the sentence has just called the amount 较大. Together they read: the
    // amount is large, but its share is small.
    static const QList<SharePhrasing> profitLowLarge = {
        {QStringLiteral("但占当期利润总额比例较小（"), QStringLiteral("），金额虽大但占比风险可控")},
        {QStringLiteral("但在当期利润总额中占比较小（"), QStringLiteral("），金额虽大但占比风险可控")},
        {QStringLiteral("但占当期利润总额的比例不高（"), QStringLiteral("），虽金额较大但占比风险可控")},
        {QStringLiteral("但在当期利润总额中的占比偏低（"), QStringLiteral("），金额虽大但占比风险处于可控范围")},
        {QStringLiteral("但占当期利润总额比重较小（"), QStringLiteral("），金额较大但占比风险可控")},
        {QStringLiteral("但占当期利润总额的比例较低（"), QStringLiteral("），金额虽大但从占比看风险可控")},
    };
    static const QList<SharePhrasing> profitHighSmall = {
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，是利润重要组成部分")},
        {QStringLiteral("在当期利润总额中占比 "), QStringLiteral("，是利润的重要组成部分")},
        {QStringLiteral("占当期利润总额 "), QStringLiteral("，构成利润的重要部分")},
        {QStringLiteral("在当期利润总额中的占比为 "), QStringLiteral("，属于利润的重要组成部分")},
        {QStringLiteral("占当期利润总额的比例达 "), QStringLiteral("，是利润的重要来源")},
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，已成为利润的重要组成部分")},
    };
    static const QList<SharePhrasing> profitHighLarge = {
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，绝对金额和占比都处于较高水平")},
        {QStringLiteral("在当期利润总额中占比 "), QStringLiteral("，绝对金额与占比均处于较高水平")},
        {QStringLiteral("占当期利润总额 "), QStringLiteral("，金额和占比都处于较高水平")},
        {QStringLiteral("在当期利润总额中的占比为 "), QStringLiteral("，绝对金额和占比均偏高")},
        {QStringLiteral("占当期利润总额的比例达 "), QStringLiteral("，绝对金额和占比都处在较高水平")},
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，无论绝对金额还是占比都处于较高水平")},
    };
    // For amounts greater than the whole base, such as 250 against a profit of 100. The wording
    // says that the amount exceeds the profit, which would be untrue in the high and equal rows.
    static const QList<SharePhrasing> profitAboveSmall = {
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，金额已超过了当期利润")},
        {QStringLiteral("在当期利润总额中占比 "), QStringLiteral("，金额已超过当期利润")},
        {QStringLiteral("占当期利润总额 "), QStringLiteral("，金额已高于当期利润")},
        {QStringLiteral("在当期利润总额中的占比为 "), QStringLiteral("，金额超过了当期利润总额")},
        {QStringLiteral("占当期利润总额的比例达 "), QStringLiteral("，金额已超出当期利润")},
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，其金额已经超过当期利润")},
    };
    static const QList<SharePhrasing> profitAboveLarge = {
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，绝对金额和占比都处于高位")},
        {QStringLiteral("在当期利润总额中占比 "), QStringLiteral("，绝对金额与占比均处于高位")},
        {QStringLiteral("占当期利润总额 "), QStringLiteral("，金额和占比都处于高位")},
        {QStringLiteral("在当期利润总额中的占比为 "), QStringLiteral("，绝对金额和占比均处在高位")},
        {QStringLiteral("占当期利润总额的比例达 "), QStringLiteral("，绝对金额和占比都居于高位")},
        {QStringLiteral("占当期利润总额的 "), QStringLiteral("，无论绝对金额还是占比都处于高位")},
    };
    // The revenue lists repeat the pattern of the profit lists with 营业收入 as the base. They come
    // into play when profit is zero or negative.
    static const QList<SharePhrasing> revenueLowSmall = {
        {QStringLiteral("占当期营业收入比例较小（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("在当期营业收入中占比较小（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("占当期营业收入的比例不高（"), QStringLiteral("），绝对金额风险可控")},
        {QStringLiteral("在当期营业收入中的占比偏低（"), QStringLiteral("），绝对金额及占比风险均可控")},
        {QStringLiteral("占当期营业收入比重较小（"), QStringLiteral("），绝对金额风险处于可控范围")},
        {QStringLiteral("占当期营业收入的比例较低（"), QStringLiteral("），整体风险可控")},
    };
    static const QList<SharePhrasing> revenueLowLarge = {
        {QStringLiteral("但占当期营业收入比例较小（"), QStringLiteral("），金额虽大但占比风险可控")},
        {QStringLiteral("但在当期营业收入中占比较小（"), QStringLiteral("），金额虽大但占比风险可控")},
        {QStringLiteral("但占当期营业收入的比例不高（"), QStringLiteral("），虽金额较大但占比风险可控")},
        {QStringLiteral("但在当期营业收入中的占比偏低（"), QStringLiteral("），金额虽大但占比风险处于可控范围")},
        {QStringLiteral("但占当期营业收入比重较小（"), QStringLiteral("），金额较大但占比风险可控")},
        {QStringLiteral("但占当期营业收入的比例较低（"), QStringLiteral("），金额虽大但从占比看风险可控")},
    };
    static const QList<SharePhrasing> revenueHighSmall = {
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，占比相对较高")},
        {QStringLiteral("在当期营业收入中占比 "), QStringLiteral("，占比相对偏高")},
        {QStringLiteral("占当期营业收入 "), QStringLiteral("，占比较高")},
        {QStringLiteral("在当期营业收入中的占比为 "), QStringLiteral("，所占比重相对较高")},
        {QStringLiteral("占当期营业收入的比例达 "), QStringLiteral("，占比相对较高")},
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，在收入中的比重相对较高")},
    };
    static const QList<SharePhrasing> revenueHighLarge = {
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，绝对金额和占比都处于较高水平")},
        {QStringLiteral("在当期营业收入中占比 "), QStringLiteral("，绝对金额与占比均处于较高水平")},
        {QStringLiteral("占当期营业收入 "), QStringLiteral("，金额和占比都处于较高水平")},
        {QStringLiteral("在当期营业收入中的占比为 "), QStringLiteral("，绝对金额和占比均偏高")},
        {QStringLiteral("占当期营业收入的比例达 "), QStringLiteral("，绝对金额和占比都处在较高水平")},
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，无论绝对金额还是占比都处于较高水平")},
    };
    static const QList<SharePhrasing> revenueAboveSmall = {
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，金额已超过当期营业收入")},
        {QStringLiteral("在当期营业收入中占比 "), QStringLiteral("，金额已超出当期营业收入")},
        {QStringLiteral("占当期营业收入 "), QStringLiteral("，金额已高于当期营业收入")},
        {QStringLiteral("在当期营业收入中的占比为 "), QStringLiteral("，金额超过了当期营业收入")},
        {QStringLiteral("占当期营业收入的比例达 "), QStringLiteral("，金额已超过营业收入规模")},
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，其金额已经超过当期营业收入")},
    };
    static const QList<SharePhrasing> revenueAboveLarge = {
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，绝对金额和占比都处于高位")},
        {QStringLiteral("在当期营业收入中占比 "), QStringLiteral("，绝对金额与占比均处于高位")},
        {QStringLiteral("占当期营业收入 "), QStringLiteral("，金额和占比都处于高位")},
        {QStringLiteral("在当期营业收入中的占比为 "), QStringLiteral("，绝对金额和占比均处在高位")},
        {QStringLiteral("占当期营业收入的比例达 "), QStringLiteral("，绝对金额和占比都居于高位")},
        {QStringLiteral("占当期营业收入的 "), QStringLiteral("，无论绝对金额还是占比都处于高位")},
    };
    switch (row) {
    case ShareRow::ProfitLow: return SharePool(large ? profitLowLarge : profitLowSmall, share);
    case ShareRow::ProfitHigh: return SharePool(large ? profitHighLarge : profitHighSmall, share);
    case ShareRow::ProfitAbove: return SharePool(large ? profitAboveLarge : profitAboveSmall, share);
    case ShareRow::RevenueLow: return SharePool(large ? revenueLowLarge : revenueLowSmall, share);
    case ShareRow::RevenueHigh: return SharePool(large ? revenueHighLarge : revenueHighSmall, share);
    case ShareRow::RevenueAbove: return SharePool(large ? revenueAboveLarge : revenueAboveSmall, share);
    // Negative, ProfitEqual, RevenueEqual and NoBase arrive here; they ignore the share text,
    // which is empty for Negative and NoBase.
    default: break;
    }
    return FixedSharePool(row, large);
}

// Sign first, then the base, then the share against its bound, 1 and equality.
ShareRow ChooseShareRow(double v, double profit, double revenue, double *base)
{
    if (v < 0.0)
        return ShareRow::Negative;
    // A positive profit settles the matter, and revenue is then not consulted. The test above zero
    // also keeps the division valid and the share from turning negative through a loss.
    if (profit > 0.0) {
        *base = profit;
        const double share = v / profit;
        // The bound itself still counts as low.
        if (share <= kProfitShareBound)
            return ShareRow::ProfitLow;
        if (share < 1.0)
            return ShareRow::ProfitHigh;
        // Reached with a share of 1 or more. With a profit of 100, an amount of 100 gives
        // ProfitEqual and 250 gives ProfitAbove, while 99 has already left as ProfitHigh if the
        // bound lies below 0.99.
        return FuzzyEqual(v, profit) ? ShareRow::ProfitEqual : ShareRow::ProfitAbove;
    }
    // The same ladder with revenue as the base and its own bound. An amount of 30 with a loss and
    // a revenue of 120 gives a share of 0.25, which is compared with the revenue bound.
    if (revenue > 0.0) {
        *base = revenue;
        const double share = v / revenue;
        if (share <= kRevenueShareBound)
            return ShareRow::RevenueLow;
        if (share < 1.0)
            return ShareRow::RevenueHigh;
        return FuzzyEqual(v, revenue) ? ShareRow::RevenueEqual : ShareRow::RevenueAbove;
    }
    return ShareRow::NoBase;
}

// The wordings end without punctuation, because the caller continues the sentence with a comma and
// the period label.
QStringList IntroPool()
{
    return {
        QStringLiteral("其他收益主要核算与企业日常活动相关、但不宜确认收入或冲减成本费用的政府补助等利得"),
        QStringLiteral("其他收益主要反映与企业日常活动相关、但不宜确认为收入或冲减成本费用的政府补助等利得"),
        QStringLiteral("其他收益主要用于核算与日常活动相关、不宜确认收入或冲减成本费用的政府补助等利得"),
        QStringLiteral("其他收益核算的主要是与企业日常活动相关、但不宜计入收入或冲减成本费用的政府补助等利得"),
        QStringLiteral("其他收益主要记录与企业日常经营活动相关、又不宜确认收入或冲减成本费用的政府补助等利得"),
        QStringLiteral("其他收益主要核算企业取得的、与日常活动相关但不宜确认收入或冲减成本费用的政府补助等利得"),
    };
}

// The parenthesis states that costs matched to non-taxable income may not be deducted.
// NonTaxableFilingAdvicePool answers this with separate accounting for those costs.
QStringList PotentialRiskPool()
{
    return {
        QStringLiteral("潜在风险点：需确认该笔收益是否属于政府补助，是否取得合规的政府补助文件，是否按税法规定区分不征税收入与应税收入（若为不征税收入，对应的成本费用不得税前扣除）"),
        QStringLiteral("潜在隐患点：需确认该笔收益是否属于政府补助，是否取得合规的政府补助文件，是否按税法规定区分不征税收入与应税收入（若为不征税收入，对应的成本费用不能税前扣除）"),
        QStringLiteral("潜在风险点：需要认定该笔收益是否属于政府补助，是否取得合规的政府补助文件，是否按税法规定区分不征税收入与应税收入（若为不征税收入，对应的成本费用不得税前扣除）"),
        QStringLiteral("潜在风险点：需要认定该笔收益是否真正属于政府补助，是否真正取得合规的政府补助文件，是否真正按税法规定区分不征税收入与应税收入（如果为不征税收入，对应的成本费用不得税前扣除）"),
        QStringLiteral("潜在风险点：需确认此笔收益是否真正属于政府补助，是否真正取得合规的政府补助文件，是否真正按税收法规要求区分不征税收入与应税收入（如果为不征税收入，对应的成本费用不得税前扣除）"),
        QStringLiteral("潜在隐患点：需确认此笔收益是否属于政府补助，是否取得合规的政府补助文件，是否按税收法规要求区分不征税收入与应税收入（若为不征税收入，对应的成本费用不能税前扣除）"),
    };
}

// Picks the overall verdict from size and share. The last flag matters only when neither is high,
// since it decides whether the verdict may mention a share at all.
QStringList AssessmentPool(bool large, bool highShare, bool anyBase)
{
    // Selected by position, so the order is fixed: 0 large with a high share, 1 large alone, 2
    // high share alone, 3 neither with a base, 4 neither without a base.
    static const QList<QStringList> pools = {
        {
            QStringLiteral("金额和占比均处于较高水平，优惠适用合规性易遭核查，存在取消资格及补税风险，另收益真实性、凭证合规性受重点审查，申报时也需准确调整，否则将引发税务问题"),
            QStringLiteral("金额和占比均处于偏高水平，优惠适用合规性容易遭检查，出现取消资格及补税风险，另收益真实程度、凭证合规性受重点审查，申报时也需准确调整，否则将引起税务问题"),
            QStringLiteral("金额和占比均处于较高水平，优惠适用合规性容易遭检查，出现取消资格及补税风险，另收益真实程度、凭证合规性受重点审查，申报时也需要准确调整，否则将引发税务问题"),
            QStringLiteral("金额和占比均处于较高水平，优惠适用合规程度易遭核查，存在取消资格及补税风险，另收益真实性、凭证合规程度受重点审查，申报时也需要正确调整，否则将引发税务问题"),
            QStringLiteral("金额和占比均处于较高水平，优惠适用合规程度易遭核查，存在取消资格和补税风险，另收益真实性、凭证合规程度受着重审查，申报时也需正确调整，否则将引发税务问题"),
            QStringLiteral("金额和占比均处于偏高水平，优惠适用合规性易遭核查，存在取消资格和补税风险，另收益真实性、凭证合规性受着重审查，申报时也需准确调整，否则将引起税务问题"),
        },
        {
            QStringLiteral("金额处于较高水平，可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引发税务核查及补税问题"),
            QStringLiteral("金额处于偏高水平，可能面对收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，容易引起税务检查及补税问题"),
            QStringLiteral("金额处于较高水平，有可能面对收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，容易引发税务检查及补税问题"),
            QStringLiteral("金额处于较高水平，有可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引发税务核查及补税问题"),
            QStringLiteral("金额处于较高水平，可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引发税务核查和补税问题"),
            QStringLiteral("金额处于偏高水平，可能面临收益性质认定错误、凭证不合规、优惠政策适用不当等税务风险，易引起税务核查和补税问题"),
        },
        {
            QStringLiteral("虽金额不大但占比较高，易引发税务机关对收益性质、真实性及合规性的重点核查，存在因认定不当或凭证问题导致的补税风险"),
            QStringLiteral("虽金额不大但占比偏高，容易引起税务部门对收益性质、真实程度及合规性的重点检查，出现因认定不当或凭证问题造成的补税风险"),
            QStringLiteral("虽金额不大然而占比较高，容易引发税务主管部门对收益性质、真实程度及合规性的重点检查，出现因认定不当或凭证问题导致的补税风险"),
            QStringLiteral("虽金额不大然而占比较高，易引发税务主管部门对收益性质、真实性及合规程度的重点核查，存在因认定不当或凭证问题导致的补税风险"),
            QStringLiteral("虽金额不大但占比较高，易引发税务机关对收益性质、真实性和合规程度的着重核查，存在因认定不当或凭证问题导致的补税风险"),
            QStringLiteral("虽金额不大但占比偏高，易引起税务部门对收益性质、真实性和合规性的着重核查，存在因认定不当或凭证问题造成的补税风险"),
        },
        {
            QStringLiteral("从数据看，金额与占比处于较合理水平，暂未发现重大税务风险迹象"),
            QStringLiteral("从数据来看，金额与占比均处于较合理水平，暂未发现重大税务风险迹象"),
            QStringLiteral("从现有数据看，金额和占比处于较为合理的水平，暂未发现重大税务风险迹象"),
            QStringLiteral("就数据而言，金额与占比处于较合理区间，尚未发现重大税务风险迹象"),
            QStringLiteral("从数据看，金额及占比均较为合理，暂未显现重大税务风险迹象"),
            QStringLiteral("数据显示金额与占比处于较合理水平，目前暂未发现重大税务风险迹象"),
        },
        {
            QStringLiteral("从金额规模上看，暂未发现重大税务风险迹象"),
            QStringLiteral("从金额规模来看，暂未发现重大税务风险迹象"),
            QStringLiteral("就金额规模而言，尚未发现重大税务风险迹象"),
            QStringLiteral("从金额规模上看，目前暂未显现重大税务风险迹象"),
            QStringLiteral("仅从金额规模看，暂未发现明显的重大税务风险迹象"),
            QStringLiteral("从金额体量上看，暂未发现重大税务风险迹象"),
        },
    };
    // A large amount without any base has no high share and therefore gets pool 1, which speaks of
    // the amount alone.
    if (large)
        return pools.at(highShare ? 0 : 1);
    if (highShare)
        return pools.at(2);
    // Pool 3 calls both amount and share reasonable, which requires that a share could be
    // calculated. Without a base, pool 4 restricts the statement to the amount.
    return pools.at(anyBase ? 3 : 4);
}

struct Phrasing
{
    // Text up to the amount, including the space before it.
    QString opening;
    QString ending;  // the 万 form
};

// Joins opening, amount and ending for every phrasing. The flag must describe the form in which
// the amount was formatted; otherwise the number and its unit would contradict each other.
QStringList AmountPool(const QList<Phrasing> &phrasings, const QString &amount, bool yuanForm)
{
    QStringList pool;
    for (const Phrasing &phrasing : phrasings)
        pool.append(phrasing.opening + amount + (yuanForm ? YuanEnding(phrasing.ending) : phrasing.ending));
    return pool;
}

// Each ending starts with the unit 万, which is why the wordings need the unit flag and cannot be
// drawn as plain fixed texts.
QStringList OffsetPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("若 "), QStringLiteral(" 万涉及政府补助等特定项目的冲减，需确认是否符合税法对补助免税或征税的相关规定，若处理不当，可能导致税企认定差异，引发税务争议及补税风险")},
        {QStringLiteral("若 "), QStringLiteral(" 万牵涉政府补助等特定项目的冲减，需确认是否契合税法对补助免税或征税的相关规定，若处理不当，可能造成税企认定差异，引起税务争议及补税风险")},
        {QStringLiteral("若 "), QStringLiteral(" 万牵涉政府补助等特定项目的冲减，需要认定是否符合税法对补助免税或征税的相关规定，若处理不当，或将导致税企认定差异，引发税务争议及补税风险")},
        {QStringLiteral("若 "), QStringLiteral(" 万涉及政府补助等特定项目的冲减，需要认定是否真正符合税法对补助免税或征税的有关规定，如果处理不当，有可能导致税企认定差异，引发税务争议及补税风险")},
        {QStringLiteral("若 "), QStringLiteral(" 万涉及政府补助等特定项目的冲减，需确认是否真正符合税收法规对补助免税或征税的有关要求，如果处理不当，可能导致税企认定差异，引发税务争议和补税风险")},
        {QStringLiteral("若 "), QStringLiteral(" 万涉及政府补助等特定项目的冲减，需确认是否契合税收法规对补助免税或征税的相关要求，若处理不当，可能造成税企认定差异，引起税务争议和补税风险")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// Takes no unit flag: the amount must already be expressed in 万. The caller converts it with InWan
// for this purpose instead of passing the amount text used elsewhere.
QStringList LargeNegativePool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万可能引发税务机关对其性质的关注，需核查该负数是否属于税法认可的合理损失范围，若存在将不应扣除的支出计入其中，可能面临调增应纳税所得额及补税风险")},
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万可能引起税务部门对其性质的关注，需检查该负数是否属于税法认可的合理损失范围，若出现将不应扣除的支出计入其中，可能面对调增应纳税所得额及补税风险")},
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万有可能引发税务主管部门对其性质的关注，需要检查该负数是否属于税法认可的合理损失范围，若出现将不应扣除的支出计入其中，有可能面对调增应纳税所得额及补税风险")},
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万有可能引发税务主管部门对其性质的关注，需要核查该负数是否真正属于税法认可的合理损失范围，如果存在将不应扣除的支出计入其中，有可能面临调增应纳税所得额及补税风险")},
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万可能引发税务机关对其性质的关注，需核查此负数是否真正属于税收法规认可的合理损失范围，如果存在将不应扣除的支出计入其中，可能面临调增应纳税所得额和补税风险")},
        {QStringLiteral("其他收益为 "), QStringLiteral(" 万可能引起税务部门对其性质的关注，需核查此负数是否属于税收法规认可的合理损失范围，若存在将不应扣除的支出计入其中，可能面临调增应纳税所得额和补税风险")},
    };
    return AmountPool(phrasings, amount, false);
}

// The alternative to LargeNegativePool when the amount does not fall below the negative limit. It
// quotes no figure and so needs no amount.
QStringList NegativeIncomePool()
{
    return {
        QStringLiteral("该负数收益可能影响企业整体税负计算的准确性，税务机关可能借此核查企业其他涉税项目的合规性，增加被全面稽查的概率，进而暴露其他潜在税务问题"),
        QStringLiteral("该负数收益可能影响企业整体税负计算的准确性，税务部门可能借此检查企业其他涉税项目的合规性，增加被全面稽查的概率，从而暴露其他潜在税务问题"),
        QStringLiteral("该负数收益有可能影响企业整体税负计算的准确性，税务主管部门有可能借此检查企业其他涉税项目的合规性，增加被全面检查的概率，进而暴露其他潜在税务问题"),
        QStringLiteral("该负数收益有可能影响公司整体税负计算的正确性，税务主管部门有可能借此核查公司其他涉税项目的合规程度，增加被全面检查的概率，进而暴露其他潜在税务问题"),
        QStringLiteral("此负数收益可能影响公司整体税负计算的正确性，税务机关可能借此核查公司其他涉税项目的合规程度，增加被全面稽查的概率，进而暴露其他潜在税务问题"),
        QStringLiteral("此负数收益可能影响企业整体税负计算的准确性，税务部门可能借此核查企业其他涉税项目的合规性，增加被全面稽查的概率，从而暴露其他潜在税务问题"),
    };
}

QStringList GrantDocumentsAdvicePool()
{
    return {
        QStringLiteral("留存政府补助相关文件（如补助通知书、资金拨付凭证），明确补助性质及用途"),
        QStringLiteral("保留政府补助相关文件（例如补助通知书、资金拨付凭证），明确补助性质及用途"),
        QStringLiteral("妥善留存政府补助相关文件（如补助通知书、资金拨付凭证），明确补助性质及用途"),
        QStringLiteral("妥善留存政府补助有关文件（如补助通知书、资金拨付凭证），明确补助性质及用途"),
        QStringLiteral("留存政府补助有关文件（如补助通知书、资金拨付凭证），明确补助性质和用途"),
        QStringLiteral("保留政府补助相关文件（例如补助通知书、资金拨付凭证），明确补助性质和用途"),
    };
}

// Several wordings carry 若适用 or a similar condition, so the advice also fits when it is not known
// whether the income is non-taxable.
QStringList NonTaxableFilingAdvicePool()
{
    return {
        QStringLiteral("按税法规定完成不征税收入备案（若适用），并单独核算不征税收入对应的成本费用"),
        QStringLiteral("依照税法规定办理不征税收入备案（若适用），并对不征税收入对应的成本费用单独核算"),
        QStringLiteral("如适用不征税收入政策，应按税法规定完成备案，并单独核算其对应的成本费用"),
        QStringLiteral("按税法要求完成不征税收入的备案手续（若适用），同时单独核算不征税收入所对应的成本费用"),
        QStringLiteral("按税法规定做好不征税收入备案（若适用），并将不征税收入对应的成本费用单独归集核算"),
        QStringLiteral("对适用的不征税收入按税法规定完成备案，并单独核算与之对应的成本费用"),
    };
}

// Asks for a breakdown of the amount, so it must quote the same figure and unit as the first risk
// sentence.
QStringList SelfCheckAdvicePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("针对负数性质的合规性风险，企业应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并留存相关凭证，确保损失界定与税法规定一致")},
        {QStringLiteral("针对负数性质的合规性风险，企业应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并保留相关凭证，确保损失界定与税法规定一致")},
        {QStringLiteral("针对负数性质的合规性风险，企业应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否属于税法认可的扣除范围，剔除不应计入的支出并妥善留存相关凭证，保证损失界定与税法规定一致")},
        {QStringLiteral("针对负数性质的合规程度风险，公司应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否真正属于税法认可的扣除范围，剔除不应计入的支出并妥善留存有关凭证，保证损失界定与税法规定一致")},
        {QStringLiteral("针对负数性质的合规程度风险，公司应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否真正属于税收法规认可的扣除范围，剔除不应计入的支出并留存有关凭证，确保损失界定与税收法规要求一致")},
        {QStringLiteral("针对负数性质的合规性风险，企业应立即自查 "), QStringLiteral(" 万的构成明细，区分各项支出是否属于税收法规认可的扣除范围，剔除不应计入的支出并保留相关凭证，确保损失界定与税收法规要求一致")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// One of two alternatives for the second piece of advice on negative income; this one concerns
// proof that the expenses are genuine. OffsetReviewAdvicePool concerns the tax treatment of offset
// grants.
QStringList EvidenceChainAdvicePool()
{
    return {
        QStringLiteral("为应对真实性质疑风险，企业需整理该负数收益对应的业务合同、支付凭证、审批文件等原始资料，形成完整证据链，证明支出的真实性与合理性，以备税务机关核查"),
        QStringLiteral("为应对真实程度质疑风险，企业需梳理该负数收益对应的业务合同、支付凭证、审批文件等原始材料，形成完整证据链，证明支出的真实程度与合理性，以备税务部门检查"),
        QStringLiteral("为应对真实程度质疑风险，企业需要梳理该负数收益对应的业务合同、支付凭证、审批文件等原始资料，形成齐全证据链，证明支出的真实程度与合理性，以备税务主管部门检查"),
        QStringLiteral("为应对真实性质疑风险，公司需要整理该负数收益对应的业务合同、支付凭证、审批文件等原始资料，形成齐全证据链，佐证支出的真实性与合理性，以备税务主管部门核查"),
        QStringLiteral("为应对真实性质疑风险，公司需整理此负数收益对应的业务合同、支付凭证、审批文件等原始资料，形成完整证据链，佐证支出的真实性与合理性，以备税务机关核查"),
        QStringLiteral("为应对真实性质疑风险，企业需整理此负数收益对应的业务合同、支付凭证、审批文件等原始材料，形成完整证据链，证明支出的真实性与合理性，以备税务部门核查"),
    };
}

QStringList OffsetReviewAdvicePool()
{
    return {
        QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并留存政策依据"),
        QStringLiteral("若牵涉政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新确认冲减处理是否合规，及时调整不符合规定的账务处理并保留政策依据"),
        QStringLiteral("若牵涉政府补助等项目冲减，应专项梳理补助相关文件，对照税法中免税与征税的具体条款，重新认定冲减处理是否合规，及时调整不符合规定的账务处理并妥善留存政策依据"),
        QStringLiteral("如果涉及政府补助等项目冲减，应专项梳理补助有关文件，对照税法中免税与征税的具体条款，重新认定冲减处理是否真正合规，及时调整不符合规定的账务处理并妥善留存政策依据"),
        QStringLiteral("如果涉及政府补助等项目冲减，应专项梳理补助有关文件，对照税收法规中免税与征税的具体条款，重新确认冲减处理是否真正合规，尽早调整不符合要求的账务处理并留存政策依据"),
        QStringLiteral("若涉及政府补助等项目冲减，应专项梳理补助相关文件，对照税收法规中免税与征税的具体条款，重新确认冲减处理是否合规，尽早调整不符合要求的账务处理并保留政策依据"),
    };
}

} // namespace

// Appends to both lists in reading order. The sentence with the amount and its share comes first,
// because the later risks refer back to this income.
void TaxRiskTexts::ProfitItemTaxRiskOtherIncome(const FinancialStatementSet &statements, QStringList &risks,
                                                QStringList &advice, IndustryIndex, int, int)
{
    const StatementFigures &figures = statements.figures;
    const double v = ReportingValue(figures, IncomeLine::OtherIncome);
    const double profit = ReportingValue(figures, IncomeLine::TotalProfit);
    const double revenue = ReportingValue(figures, IncomeLine::Revenue);
    const bool yuan = IsYuan(figures.unit);
    const double limit = SizeLimit(yuan);
    // True just for amounts above the limit on the positive side. A strongly negative amount is
    // not large in this sense and is tested against the negated limit further down.
    const bool large = v > limit;
    // Flag and amount text come from the same unit and value. Every pool that receives one of them
    // below receives the other too.
    const bool yuanForm = UsesYuanForm(yuan, v);
    const QString amountText = FormAmount(yuan, v);

    // The sentence grows piece by piece: introduction, period, size verdict, amount in
    // parentheses, share remark. An amount above the limit that is a small part of profit reads as
    // 金额较大（…万），但占当期利润总额比例较小（…）.
    QString grant = Draw(IntroPool()) + QStringLiteral("，") + PeriodLabel(figures) + QStringLiteral("金额");
    if (v < 0.0)
        grant += QStringLiteral("为负");
    else if (!large)
        grant += CoinIsOne() ? QStringLiteral("不大") : QStringLiteral("较小");
    else
        grant += QStringLiteral("较大");
    // The piece ends with a comma, so the share wordings start without punctuation.
    grant += QStringLiteral("（") + amountText + (yuanForm ? QStringLiteral("元），") : QStringLiteral("万），"));
    // Zero means that no base was found. ChooseShareRow replaces it with the profit or revenue it
    // used.
    double base = 0.0;
    const ShareRow row = ChooseShareRow(v, profit, revenue, &base);
    // Divides by the very base that determined the row, so the quoted percentage and the wording
    // rest on the same figures. Without a base the share stays empty.
    const QString share = base > 0.0 ? FormatRatioPercent(v, base) : QString();
    grant += Draw(ShareTextPool(row, large, share));
    risks.append(grant);

    if (v > 0.0) {
        // Unlike ChooseShareRow, this looks at both bases, and exceeding either bound is enough.
        // With an amount of 10, a profit of 1000 and a revenue of 20, the first sentence quotes 10
        // / 1000, while the 10 / 20 of revenue is tested here as well.
        const bool highShare = (profit > 0.0 && v / profit > kProfitShareBound)
                               || (revenue > 0.0 && v / revenue > kRevenueShareBound);
        AppendDrawn(risks, PotentialRiskPool());
        AppendDrawn(risks, AssessmentPool(large, highShare, profit > 0.0 || revenue > 0.0));
        AppendDrawn(advice, GrantDocumentsAdvicePool());
        AppendDrawn(advice, NonTaxableFilingAdvicePool());
        // Leaves before the texts on offsets and negative income, which would not suit a positive
        // amount.
        return;
    }

    AppendDrawn(risks, OffsetPool(amountText, yuanForm));
    // Mirrors the size test on the negative side. With a limit L, an amount of -2L takes the first
    // branch; -L itself takes the second, because the comparison is strict.
    if (v < -limit)
        AppendDrawn(risks, LargeNegativePool(FormatAmount(InWan(yuan, v))));
    else
        AppendDrawn(risks, NegativeIncomePool());
    AppendDrawn(advice, SelfCheckAdvicePool(amountText, yuanForm));
    // Adds one of the two topics, not both, so this path ends with the self-check advice plus a
    // single further point.
    AppendDrawn(advice, CoinIsOne() ? EvidenceChainAdvicePool() : OffsetReviewAdvicePool());
}
