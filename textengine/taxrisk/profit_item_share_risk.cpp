/*
 * Builds one Chinese sentence on how an income item compares with the period's total profit or
 * revenue. A positive amount is sorted by size and unit wording, then by its share of profit, or
 * of revenue when there is no profit. A zero or negative amount is sorted by the size of the loss
 * alone. Either way, the sort yields a start index into a flat table of sentence endings, and each
 * ending is joined to the sentence opening with the same phrasing number. The finished candidates
 * go to Draw, which supplies the returned text. Table row order, ShareCase order and the index
 * arithmetic depend on each other and must change together.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"

using namespace TaxRiskSupport;

namespace {

// What follows the amount text in a gain phrasing; the share text stands
// between the two pieces. "{gain}" is the gain name.
struct GainContinuation
{
    // Starts with a blank and the unit, because the amount text is placed directly before it. In
    // rows without a share it holds the whole rest of the sentence, including any literal 100%.
    QString beforeShare;
    // Closes the full-width bracket in rows where beforeShare opens one, so the two pieces have to
    // be edited as a pair.
    QString afterShare;
    // When false, both the share text and afterShare are left out. The caller tests this flag and
    // not whether afterShare is empty, so a row with a second piece needs true here.
    bool showsShare;
};

// Nine share cases for each of the three groups (large gain in 万, small gain
// in 万, small gain in 元), six phrasings a case.
const QList<GainContinuation> &GainContinuations()
{
    // Rows are found by position only: group, then ShareCase in enum order, then phrasing, which
    // gives 3 * 9 * 6 = 162 rows. Inserting or removing a single row shifts every later one onto
    // the wrong case or unit. The first two groups say 万元 and the third 元, matching how the caller
    // formats the amount. The {gain} marker occurs in just one row, the third, but the caller
    // substitutes it in any row. The list is built on the first call and kept until the program
    // ends, so the returned reference stays valid.
    static const QList<GainContinuation> continuations = {
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，占比较高是利润的重要组成部分，需关注该部分金额及占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 "), QStringLiteral("，占比偏高是利润的重要组成部分，应关注该部分金额及占比偏高的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，占比偏高且为利润的重要构成，需留意{gain}金额及高占比对应的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，占比较高是利润的重要组成部分，需要关注该部分金额及占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，占比较高是利润的重要组成部分，需关注此部分金额和占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，占比偏高是利润的重要组成部分，应关注此部分金额和占比偏高的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 100%，需关注该部分金额及占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 100%，应关注该部分金额及占比 100% 的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 100%，需要关注该部分金额及占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比重为 100%，需要关注此部分金额和占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比重为 100%，需关注此部分金额和占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比重为 100%，应关注此部分金额和占比 100% 的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，其金额已超过当期利润总额，需关注该部分金额及超 100% 占比的潜在风险"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 "), QStringLiteral("，其金额已超过当期利润总额，应关注该部分金额及超 100% 占比的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，其金额已超过当期利润总额，需要关注该部分金额及超 100% 占比的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，其金额已超过当期利润总额，需要关注此部分金额和超 100% 占比的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，其金额已超过当期利润总额，需关注此部分金额和超 100% 占比的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，其金额已超过当期利润总额，应关注此部分金额和超 100% 占比的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），金额虽大但相关占比风险可控"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比较小（"), QStringLiteral("），金额虽大但相关占比风险处于可控状态"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），金额虽然较大然而相关占比风险总体可控"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），金额虽然较大然而有关占比风险尚在可控范围"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重偏小（"), QStringLiteral("），金额虽大但有关占比风险基本可控"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重偏小（"), QStringLiteral("），金额虽大但相关占比风险基本可控"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("），需关注该部分金额及占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比偏高（"), QStringLiteral("），应关注该部分金额及占比偏高的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("），需要关注该部分金额及占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较高（"), QStringLiteral("），需要关注此部分金额和占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较高（"), QStringLiteral("），需关注此部分金额和占比较高的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重偏高（"), QStringLiteral("），应关注此部分金额和占比偏高的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例为 100%，需关注该部分金额及占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，在当期营业收入中的占比为 100%，应关注该部分金额及占比 100% 的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比例为 100%，需要关注该部分金额及占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比重为 100%，需要关注此部分金额和占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比重为 100%，需关注此部分金额和占比 100% 的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比重为 100%，应关注此部分金额和占比 100% 的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比例高（"), QStringLiteral("），需关注该部分金额及占比超 100% 的潜在风险"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比高（"), QStringLiteral("），应关注该部分金额及占比超 100% 的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例高（"), QStringLiteral("），需要关注该部分金额及占比超 100% 的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重高（"), QStringLiteral("），需要关注此部分金额和占比超 100% 的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重高（"), QStringLiteral("），需关注此部分金额和占比超 100% 的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重高（"), QStringLiteral("），应关注此部分金额和占比超 100% 的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较低（"), QStringLiteral("），金额虽大但占比风险可控"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比较低（"), QStringLiteral("），金额虽大但占比风险处于可控状态"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例偏低（"), QStringLiteral("），金额虽然较大然而占比风险总体可控"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例偏低（"), QStringLiteral("），金额虽然较大然而占比风险尚在可控范围"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较低（"), QStringLiteral("），金额虽大但占比风险基本可控"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比偏低（"), QStringLiteral("），金额虽然较大然而占比风险处于可控状态"), true},
        {QStringLiteral(" 万元，绝对金额规模较大，需关注其存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，绝对金额规模较大，应关注其出现的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，绝对金额规模较大，需要关注其出现的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，绝对数额规模较大，需要关注其存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，绝对数额规模偏大，需关注其存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，绝对金额规模偏大，应关注其存在的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小但占比较高，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 "), QStringLiteral("，虽绝对金额较小但占比偏高，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小然而占比较高，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对数额较小然而占比较高，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对数额偏小但占比较高，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对金额偏小但占比偏高，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能出现的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 100%，虽绝对金额较小然而占比 100%，仍需要重点关注其有可能出现的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 100%，虽绝对数额较小然而占比 100%，仍需要重点关注其有可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比重为 100%，虽绝对数额偏小但占比 100%，仍需着重关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比重为 100%，虽绝对金额偏小但占比 100%，仍需着重关注其可能存在的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小但占比超 100%，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比为 "), QStringLiteral("，虽绝对金额较小但占比超 100%，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小然而占比超 100%，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对数额较小然而占比超 100%，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对数额偏小但占比超 100%，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对金额偏小但占比超 100%，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），绝对金额及占比风险可控"), true},
        {QStringLiteral(" 万元，在当期利润总额中的占比较小（"), QStringLiteral("），绝对金额及占比风险处于可控状态"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），绝对金额及占比风险总体可控"), true},
        {QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("），绝对数额及占比风险尚在可控范围"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重偏小（"), QStringLiteral("），绝对数额和占比风险基本可控"), true},
        {QStringLiteral(" 万元，占当期利润总额的比重偏小（"), QStringLiteral("），绝对金额和占比风险基本可控"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对金额较小但占比较高，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比偏高（"), QStringLiteral("），虽绝对金额较小但占比偏高，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对金额较小然而占比较高，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对数额较小然而占比较高，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较高（"), QStringLiteral("），虽绝对数额偏小但占比较高，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重偏高（"), QStringLiteral("），虽绝对金额偏小但占比偏高，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（100%），虽绝对金额较小但占比 100%，仍需重点关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，在当期营业收入中的占比偏高（100%），虽绝对金额较小但占比 100%，仍需重点关注其可能出现的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（100%），虽绝对金额较小然而占比 100%，仍需要重点关注其有可能出现的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比例较高（100%），虽绝对数额较小然而占比 100%，仍需要重点关注其有可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比重较高（100%），虽绝对数额偏小但占比 100%，仍需着重关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比重偏高（100%），虽绝对金额偏小但占比 100%，仍需着重关注其可能存在的潜在隐患"), QString(), false},
        {QStringLiteral(" 万元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对金额较小但占比超 100%，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比高（"), QStringLiteral("），虽绝对金额较小但占比超 100%，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对金额较小然而占比超 100%，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对数额较小然而占比超 100%，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重高（"), QStringLiteral("），虽绝对数额偏小但占比超 100%，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重高（"), QStringLiteral("），虽绝对金额偏小但占比超 100%，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例较低（"), QStringLiteral("），绝对金额及占比风险可控"), true},
        {QStringLiteral(" 万元，在当期营业收入中的占比较低（"), QStringLiteral("），绝对金额及占比风险处于可控状态"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例偏低（"), QStringLiteral("），绝对金额及占比风险总体可控"), true},
        {QStringLiteral(" 万元，占当期营业收入的比例偏低（"), QStringLiteral("），绝对数额及占比风险尚在可控范围"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较低（"), QStringLiteral("），绝对数额和占比风险基本可控"), true},
        {QStringLiteral(" 万元，占当期营业收入的比重较低（"), QStringLiteral("），绝对金额和占比风险基本可控"), true},
        {QStringLiteral(" 万元，绝对金额风险可控"), QString(), false},
        {QStringLiteral(" 万元，绝对金额风险处于可控状态"), QString(), false},
        {QStringLiteral(" 万元，绝对金额风险总体可控"), QString(), false},
        {QStringLiteral(" 万元，绝对数额风险尚在可控范围"), QString(), false},
        {QStringLiteral(" 万元，绝对数额风险基本可控"), QString(), false},
        {QStringLiteral(" 万元，绝对金额风险基本可控"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小但占比较高，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，在当期利润总额中的占比为 "), QStringLiteral("，虽绝对金额较小但占比偏高，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小然而占比较高，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对数额较小然而占比较高，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对数额偏小但占比较高，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对金额偏小但占比偏高，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 元，占当期利润总额的比例为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，在当期利润总额中的占比为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能出现的潜在隐患"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比例为 100%，虽绝对金额较小然而占比 100%，仍需要重点关注其有可能出现的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比例为 100%，虽绝对数额较小然而占比 100%，仍需要重点关注其有可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比重为 100%，虽绝对数额偏小但占比 100%，仍需着重关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比重为 100%，虽绝对金额偏小但占比 100%，仍需着重关注其可能存在的潜在隐患"), QString(), false},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小但占比超 100%，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，在当期利润总额中的占比为 "), QStringLiteral("，虽绝对金额较小但占比超 100%，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对金额较小然而占比超 100%，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比例为 "), QStringLiteral("，虽绝对数额较小然而占比超 100%，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对数额偏小但占比超 100%，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期利润总额的比重为 "), QStringLiteral("，虽绝对金额偏小但占比超 100%，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 元，占当期利润总额的比例较小（"), QStringLiteral("），绝对金额及占比风险可控"), true},
        {QStringLiteral(" 元，在当期利润总额中的占比较小（"), QStringLiteral("），绝对金额及占比风险处于可控状态"), true},
        {QStringLiteral(" 元，占当期利润总额的比例较小（"), QStringLiteral("），绝对金额及占比风险总体可控"), true},
        {QStringLiteral(" 元，占当期利润总额的比例较小（"), QStringLiteral("），绝对数额及占比风险尚在可控范围"), true},
        {QStringLiteral(" 元，占当期利润总额的比重偏小（"), QStringLiteral("），绝对数额和占比风险基本可控"), true},
        {QStringLiteral(" 元，占当期利润总额的比重偏小（"), QStringLiteral("），绝对金额和占比风险基本可控"), true},
        {QStringLiteral(" 元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对金额较小但占比较高，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，在当期营业收入中的占比偏高（"), QStringLiteral("），虽绝对金额较小但占比偏高，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对金额较小然而占比较高，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比例较高（"), QStringLiteral("），虽绝对数额较小然而占比较高，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比重较高（"), QStringLiteral("），虽绝对数额偏小但占比较高，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比重偏高（"), QStringLiteral("），虽绝对金额偏小但占比偏高，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 元，占当期营业收入的比例为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，在当期营业收入中的占比为 100%，虽绝对金额较小但占比 100%，仍需重点关注其可能出现的潜在隐患"), QString(), false},
        {QStringLiteral(" 元，占当期营业收入的比例为 100%，虽绝对金额较小然而占比 100%，仍需要重点关注其有可能出现的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期营业收入的比例为 100%，虽绝对数额较小然而占比 100%，仍需要重点关注其有可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期营业收入的比重为 100%，虽绝对数额偏小但占比 100%，仍需着重关注其可能存在的潜在风险"), QString(), false},
        {QStringLiteral(" 元，占当期营业收入的比重为 100%，虽绝对金额偏小但占比 100%，仍需着重关注其可能存在的潜在隐患"), QString(), false},
        {QStringLiteral(" 元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对金额较小但占比超 100%，仍需重点关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，在当期营业收入中的占比高（"), QStringLiteral("），虽绝对金额较小但占比超 100%，仍需重点关注其可能出现的潜在隐患"), true},
        {QStringLiteral(" 元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对金额较小然而占比超 100%，仍需要重点关注其有可能出现的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比例高（"), QStringLiteral("），虽绝对数额较小然而占比超 100%，仍需要重点关注其有可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比重高（"), QStringLiteral("），虽绝对数额偏小但占比超 100%，仍需着重关注其可能存在的潜在风险"), true},
        {QStringLiteral(" 元，占当期营业收入的比重高（"), QStringLiteral("），虽绝对金额偏小但占比超 100%，仍需着重关注其可能存在的潜在隐患"), true},
        {QStringLiteral(" 元，占当期营业收入的比例较低（"), QStringLiteral("），绝对金额及占比风险可控"), true},
        {QStringLiteral(" 元，在当期营业收入中的占比较低（"), QStringLiteral("），绝对金额及占比风险处于可控状态"), true},
        {QStringLiteral(" 元，占当期营业收入的比例偏低（"), QStringLiteral("），绝对金额及占比风险总体可控"), true},
        {QStringLiteral(" 元，占当期营业收入的比例偏低（"), QStringLiteral("），绝对数额及占比风险尚在可控范围"), true},
        {QStringLiteral(" 元，占当期营业收入的比重较低（"), QStringLiteral("），绝对数额和占比风险基本可控"), true},
        {QStringLiteral(" 元，占当期营业收入的比重较低（"), QStringLiteral("），绝对金额和占比风险基本可控"), true},
        {QStringLiteral(" 元，绝对金额风险可控"), QString(), false},
        {QStringLiteral(" 元，绝对金额风险处于可控状态"), QString(), false},
        {QStringLiteral(" 元，绝对金额风险总体可控"), QString(), false},
        {QStringLiteral(" 元，绝对数额风险尚在可控范围"), QString(), false},
        {QStringLiteral(" 元，绝对数额风险基本可控"), QString(), false},
        {QStringLiteral(" 元，绝对金额风险基本可控"), QString(), false},
    };
    return continuations;
}

// What follows the amount text in a loss phrasing: the first piece, the loss
// name, a blank, the unsigned amount text and the second piece.
struct LossContinuation
{
    // Ends inside an open bracket, after 即, so that the loss name and the unsigned amount read as
    // a restatement of the negative figure.
    QString beforeName;
    // Repeats the unit and closes the bracket opened by beforeName. Both pieces of a row must name
    // the same unit, since the same digits are printed twice.
    QString afterUnsigned;
};

// Small loss in 万 and in 元 (five phrasings each), large loss in 万 (six).
const QList<LossContinuation> &LossContinuations()
{
    // Sixteen rows in three runs starting at 0, 5 and 10. TaxRiskTexts::ProfitItemShareRisk
    // hard-codes these starts and the run lengths 5, 5 and 6, so adding a phrasing to a run means
    // updating the numbers there too.
    static const QList<LossContinuation> continuations = {
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），虽亏损绝对金额较小，但仍应关注该负数收益背后可能出现的潜在隐患")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），虽亏损绝对金额较小，然而仍需要关注该负数收益背后有可能出现的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），虽亏损绝对数额较小，然而仍需要关注该负数收益背后有可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），虽亏损绝对数额偏小，但仍需关注此负数收益背后可能存在的潜在风险")},
        {QStringLiteral(" 元（即"), QStringLiteral(" 元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险")},
        {QStringLiteral(" 元（即"), QStringLiteral(" 元），虽亏损绝对金额较小，但仍应关注该负数收益背后可能出现的潜在隐患")},
        {QStringLiteral(" 元（即"), QStringLiteral(" 元），虽亏损绝对金额较小，然而仍需要关注该负数收益背后有可能出现的潜在风险")},
        {QStringLiteral(" 元（即"), QStringLiteral(" 元），虽亏损绝对数额较小，然而仍需要关注该负数收益背后有可能存在的潜在风险")},
        {QStringLiteral(" 元（即"), QStringLiteral(" 元），虽亏损绝对数额偏小，但仍需关注此负数收益背后可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对金额较大，需重点关注该大额负数背后可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对金额较大，需重点关注该大额负数背后可能出现的潜在隐患")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对金额较大，需要重点关注该大额负数背后有可能出现的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对数额较大，需要重点关注该大额负数背后有可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对数额偏大，需着重关注此大额负数背后可能存在的潜在风险")},
        {QStringLiteral(" 万元（即"), QStringLiteral(" 万元），亏损绝对金额偏大，需着重关注此大额负数背后可能存在的潜在隐患")},
    };
    return continuations;
}

// Gives the sentence opening for a gain. Even phrasings put the gain name before the period and
// odd ones put the period first. Each opening ends in a blank because the amount text follows at
// once.
QString GainHead(int phrasing, const QString &gain, const QString &period)
{
    switch (phrasing) {
    case 0: return gain + period + QStringLiteral("金额 ");
    case 1: return period + gain + QStringLiteral("金额为 ");
    case 2: return gain + period + QStringLiteral("为 ");
    case 3: return period + gain + QStringLiteral("达 ");
    case 4: return gain + period + QStringLiteral("录得 ");
    // Serves phrasing 5, the last one the caller asks for. A seventh phrasing would silently reuse
    // this opening unless it gets a case of its own.
    default: return period + gain + QStringLiteral(" ");
    }
}

// Counterpart of GainHead for losses, with the same alternation of name and period but other
// verbs. It is given the gain name too; the loss name appears later, inside the bracket.
QString LossHead(int phrasing, const QString &gain, const QString &period)
{
    switch (phrasing) {
    case 0: return gain + period + QStringLiteral("金额为 ");
    case 1: return period + gain + QStringLiteral("为 ");
    case 2: return gain + period + QStringLiteral("录得 ");
    case 3: return period + gain + QStringLiteral("呈现 ");
    case 4: return gain + period + QStringLiteral("达 ");
    // Reached only for the sixth phrasing of a large loss, as the two small loss runs stop at
    // phrasing 4.
    default: return period + gain + QStringLiteral("金额为 ");
    }
}

// The numeric value of each member selects a block of six rows within a group of
// GainContinuations(). Reordering members, or adding one anywhere but in step with the table and
// the factor 9 in the index, would pair amounts with the wrong wording.
enum class ShareCase {
    // Share of profit above kProfitShareBound and below 1.
    HighProfitShare,
    // These rows spell out 100% themselves, so no computed share is inserted.
    EqualToProfit,
    AboveProfit,
    // Includes a share exactly at kProfitShareBound.
    SmallProfitShare,
    // This and the next three members mirror the profit cases, with revenue as the base, and apply
    // only when total profit is zero or negative.
    HighRevenueShare,
    EqualToRevenue,
    AboveRevenue,
    LowRevenueShare,
    // Neither profit nor revenue is positive, so there is no usable base and the wording speaks of
    // the amount alone.
    AbsoluteSizeOnly,
};

// Classifies a positive amount and reports through base which figure it was measured against. The
// amount must be in the same unit as profit and revenue, as the plain quotient is used. When
// neither figure is positive, base is left untouched, so the caller has to initialise it.
ShareCase ChooseShareCase(double amount, double profit, double revenue, double *base)
{
    // Profit has priority, and revenue is not looked at while profit is positive. The test also
    // keeps the division below from meeting zero or a loss, where a share would have no sensible
    // meaning.
    if (profit > 0.0) {
        *base = profit;
        const double share = amount / profit;
        // The bound itself belongs to the small side, and this test has to come before the one
        // against 1, which small shares would also pass.
        if (share <= kProfitShareBound)
            return ShareCase::SmallProfitShare;
        if (share < 1.0)
            return ShareCase::HighProfitShare;
        // Only shares of 1 or more get here, so the tolerance works upwards: a tiny excess over
        // profit still reads as 100%, while anything that divides to less than 1 has already been
        // taken as a high share.
        return FuzzyEqual(amount, profit) ? ShareCase::EqualToProfit : ShareCase::AboveProfit;
    }
    // With profit -50, revenue 1000 and amount 300, the profit branch is skipped, base becomes
    // 1000 and the share tested is 0.3.
    if (revenue > 0.0) {
        *base = revenue;
        const double share = amount / revenue;
        // Uses its own bound, separate from the profit one, but again with the bound counted as
        // low.
        if (share <= kRevenueShareBound)
            return ShareCase::LowRevenueShare;
        if (share < 1.0)
            return ShareCase::HighRevenueShare;
        // Same upward tolerance as for profit, so the case is EqualToRevenue or AboveRevenue.
        return FuzzyEqual(amount, revenue) ? ShareCase::EqualToRevenue : ShareCase::AboveRevenue;
    }
    return ShareCase::AbsoluteSizeOnly;
}

} // namespace

// The amount is expected in the unit of the statement figures, because it is compared with the
// size limit for that unit and divided by figures taken from the same statements. Its sign decides
// which names are used: a gain sentence never mentions lossName, a loss sentence uses both.
QString TaxRiskTexts::ProfitItemShareRisk(const FinancialStatementSet &statements, const QString &gainName,
                                          const QString &lossName, double amount)
{
    const StatementFigures &figures = statements.figures;
    const bool yuan = IsYuan(figures.unit);
    const double profit = ReportingValue(figures, IncomeLine::TotalProfit);
    const double revenue = ReportingValue(figures, IncomeLine::Revenue);
    const QString period = PeriodLabel(figures);
    // The limit depends on the reporting unit, so the raw amount can be compared with it without
    // conversion.
    const double limit = SizeLimit(yuan);
    // Must match both the rows per case in GainContinuations() and the number of openings in
    // GainHead.
    constexpr int kPhrasings = 6;

    QStringList pool;
    if (amount > 0.0) {
        // Group 0 is kept for amounts above the limit without asking UsesYuanForm, which is why
        // the table has no block for large gains in 元.
        int group = 0;  // large gain
        // An amount exactly at the limit is still small. The choice between groups 1 and 2 then
        // only concerns the printed unit.
        if (amount <= limit)
            group = UsesYuanForm(yuan, amount) ? 2 : 1;
        // Group 2 prints the amount as it stands because its rows say 元; the other groups say 万元
        // and therefore go through InWan. Changing one side without the other would print a figure
        // against the wrong unit.
        const QString amountText = FormatAmount(group == 2 ? amount : InWan(yuan, amount));
        // Zero stands for no base and survives the call below only in the AbsoluteSizeOnly case.
        double base = 0.0;
        const ShareCase shareCase = ChooseShareCase(amount, profit, revenue, &base);
        // The guard keeps a zero base out of the ratio. The empty text it leaves is never printed,
        // since the AbsoluteSizeOnly rows have showsShare set to false.
        const QString share = base > 0.0 ? FormatRatioPercent(amount, base) : QString();
        // For a small gain in 万 equal to revenue this gives (1 * 9 + 5) * 6 = 84, so rows 84 to 89
        // are used. The highest start is (2 * 9 + 8) * 6 = 156, whose block ends at 161, the last
        // row.
        const int first = (group * 9 + static_cast<int>(shareCase)) * kPhrasings;
        for (int i = 0; i < kPhrasings; ++i) {
            // The same i picks the opening and the ending, so each table row has to read well
            // after the GainHead text of its own phrasing.
            const GainContinuation &continuation = GainContinuations().at(first + i);
            QString text = GainHead(i, gainName, period) + amountText + continuation.beforeShare;
            if (continuation.showsShare)
                text += share + continuation.afterShare;
            // Substitution runs on the joined sentence, so the marker works in either piece of a
            // row. Rows without it pass through unchanged.
            pool.append(text.replace(QStringLiteral("{gain}"), gainName));
        }
        return Draw(pool);
    }

    // Zero, which the report builders never pass, reads as a small loss.
    int first = 0;
    // Defaults describe a small loss in 万: rows 0 to 4.
    int count = 5;
    bool yuanWording = false;
    // Strictly below, so a loss of exactly the limit stays small, as on the gain side. With a
    // limit of 100, -100 is small and -100.01 is large.
    if (amount < -limit) {
        // Large losses are tested first and leave yuanWording false, because their rows 10 to 15
        // exist only in 万元.
        first = 10;
        count = 6;
    } else if (UsesYuanForm(yuan, amount)) {
        first = 5;
        // Has to be set together with first = 5, since it makes the amount text match the 元 in
        // those rows.
        yuanWording = true;
    }
    // The sign is kept here, so the sentence first shows the negative figure.
    const QString amountText = FormatAmount(yuanWording ? amount : InWan(yuan, amount));
    for (int i = 0; i < count; ++i) {
        const LossContinuation &continuation = LossContinuations().at(first + i);
        // An amount text of -12.5 in 万 gives "-12.5 万元（即", the loss name, a blank, then "12.5 万元）"
        // and the remark. The second figure is derived from the formatted text and not formatted
        // anew, which keeps the digits of both identical.
        pool.append(LossHead(i, gainName, period) + amountText + continuation.beforeName + lossName
                    + QStringLiteral(" ") + Unsigned(amountText) + continuation.afterUnsigned);
    }
    return Draw(pool);
}
