/*
 * Builds the tax risk remarks for one asset item, other debt investments, out of ready-made
 * Chinese sentences. The direction of the movement from opening to closing amount is what steers
 * the choice; the statement set supplies just its unit. Amounts are turned into text first,
 * because the sentences splice them in. Each direction then hands several pools of alternative
 * sentences to AppendDrawn, one call per pool, and the calls share one result list. TrimTo runs on
 * that list with the value 3 before it is returned.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

using namespace TaxRiskSupport;

// The industry index and the two integers stay unnamed because the body does not use them. Both
// amounts must be in the unit given by statements.unit, since that unit alone decides how they are
// printed.
QStringList TaxRiskTexts::AssetItemTaxRiskOtherDebtInvestments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                IndustryIndex, int, int)
{
    // One flag serves both WanText calls, so the two figures are treated on the same scale. The
    // sentences add 万 (ten thousand) themselves, so WanText has to yield a bare figure, and the
    // amounts must not be scaled before the call.
    const bool yuan = IsYuan(statements.unit);
    // Taking the absolute value lets one text serve both directions: 500 to 620 and 620 to 500
    // both pass 120, and the words 增值 or 减值 carry the sign. Without fabs the decrease sentences
    // would be given -120.
    const QString change = WanText(yuan, std::fabs(closingAmount - openingAmount));
    // Used by the unchanged branch, where opening and closing are equal, so either amount would
    // give the same text.
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    // The raw amounts are compared without tolerance, so the slightest rise counts as an increase
    // however its figure prints. 500 to 620 goes here, 620 to 500 to the second branch, and 500 to
    // 500 to the last.
    if (closingAmount > openingAmount) {
        // Two subjects share this pool: six sentences on splitting the gain into taxable and
        // exempt parts, and six on interest income. They go through one AppendDrawn call, so
        // giving interest its own pool would raise this branch from five calls to six.
        AppendDrawn(result, {
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，若未按税法区分应税与免税部分，易致纳税申报错误"),
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，若未依税法划分应税与免税部分，易造成纳税申报错误"),
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，如未按税法区分应税和免税部分，易导致纳税申报出错"),
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，若未按税法规定区分应税与免税部分，易引发纳税申报错误"),
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，若未依据税法划分应税与免税部分，易致使纳税申报错误"),
            QStringLiteral("其他债权投资增值 ") + change + QStringLiteral(" 万，如未按税法区分应税与免税部分，很可能造成纳税申报错误"),
            QStringLiteral("若涉及利息收入，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能产生少缴税款风险"),
            QStringLiteral("若涉及利息收入，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能产生少缴税款风险"),
            QStringLiteral("若有利息收入，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能存在少缴税款风险"),
            QStringLiteral("涉及利息收入时，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能产生少缴税款风险"),
            QStringLiteral("若存在利息收入，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能面临少缴税款风险"),
            QStringLiteral("涉及利息收入，需按税法规定确认应税收入（如国债利息免税，其他债券利息需缴税），若混淆免税与应税范围，可能产生少缴税款风险"),
        });
        // These sentences say that the accumulated fair value change moves into profit or loss on
        // disposal. The texts for other equity instruments say the opposite, so wording must not
        // be copied between the two items.
        AppendDrawn(result, {
            QStringLiteral("其他债权投资的公允价值变动在会计上计入其他综合收益，税法不认可未实现损益，不计入当期应纳税所得额。未来处置时，需将原计入其他综合收益的累计公允价值变动转入当期损益，此时需按税法规定以历史成本为计税基础调整处置损益，若未准确调整，可能导致纳税申报不准确"),
            QStringLiteral("其他债权投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额；未来处置时，累计变动转入损益需按历史成本调整，未准确调整可能致申报不准"),
            QStringLiteral("其他债权投资公允价值变动会计入其他综合收益，税法不认可未实现损益，不计入应纳税所得额；未来处置时，累计变动转损益需按历史成本调整，未准确调整可能致申报不准"),
            QStringLiteral("其他债权投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额，未来处置时累计变动转损益需按历史成本调整，未准确调整可能致申报不准"),
            QStringLiteral("其他债权投资公允价值变动会计入其他综合收益，税法不认可未实现损益，不计入应纳税所得额，未来处置时累计变动转入损益需按历史成本调整，未准确调整可能致申报不准"),
            QStringLiteral("其他债权投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额；未来处置时，累计变动转损益需按历史成本调整，未准确调整可能致申报不准"),
        });
        // The rise alone triggers this pool; neither interest income nor disposal gains are read
        // here.
        AppendDrawn(result, {
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不匹配，数据矛盾易触发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不一致，数据矛盾易触发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不匹配，数据存在矛盾，易引发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不符，数据矛盾可能触发税务对真实性的核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不相符，数据有矛盾，易触发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息、处置收益不一致，因数据矛盾易引发税务真实性核查"),
        });
        // The risk here is timing, namely taxing an unrealised gain too early, while the first
        // pool concerns which part is taxable at all.
        AppendDrawn(result, {
            QStringLiteral("增值 ") + change + QStringLiteral(" 万部分若含未实现收益却提前计税，与税法确认时点冲突易引发争议"),
            QStringLiteral("增值 ") + change + QStringLiteral(" 万部分若包含未实现收益却提前计税，与税法确认时点不符易引发争议"),
            QStringLiteral("增值 ") + change + QStringLiteral(" 万中若有未实现收益却提前计税，与税法确认时点冲突，易产生争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万部分含未实现收益却提前计税，因与税法确认时点冲突，易引发争议"),
            QStringLiteral("增值 ") + change + QStringLiteral(" 万部分若有未实现收益却提前计税，与税法确认时点不一致，易引发争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万中的未实现收益被提前计税，与税法确认时点冲突，易产生争议"),
        });
        AppendDrawn(result, {
            QStringLiteral("期末计价与税法规定的计税基础不符，可能导致应纳税所得额计算偏差"),
            QStringLiteral("期末计价与税法规定的计税基础不一致，可能造成应纳税所得额计算偏差"),
            QStringLiteral("期末计价与税法规定的计税基础不符，或导致应纳税所得额计算出现偏差"),
            QStringLiteral("期末计价与税法规定的计税基础不匹配，可能致使应纳税所得额计算有偏差"),
            QStringLiteral("若期末计价与税法规定的计税基础不符，应纳税所得额计算可能出现偏差"),
            QStringLiteral("期末计价与税法规定的计税基础不相符，可能引发应纳税所得额计算偏差"),
        });
    } else if (openingAmount > closingAmount) {
        // Mirrors the increase branch with five pools of its own. Here the concern turns round: an
        // unrealised loss deducted too early lowers taxable income. The change text is positive
        // here too, so 减值 must stay in the wording to show the direction.
        AppendDrawn(result, {
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若将未实现损失税前扣除，与税法规定冲突易引发风险"),
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若把未实现损失在税前扣除，与税法规定冲突易引发风险"),
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若将未实现损失作税前扣除，与税法规定冲突易产生风险"),
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若未实现损失被用于税前扣除，与税法规定冲突易引发风险"),
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若对未实现损失进行税前扣除，与税法规定冲突易带来风险"),
            QStringLiteral("其他债权投资减值 ") + change + QStringLiteral(" 万，若未实现损失在税前扣除，因与税法规定冲突易引发风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("减值") + change + QStringLiteral(" 万部分未区分税法认可的实际损失与公允价值变动，可能导致扣除违规"),
            QStringLiteral("减值") + change + QStringLiteral(" 万部分未划分税法认可的实际损失与公允价值变动，可能造成扣除违规"),
            QStringLiteral("减值") + change + QStringLiteral(" 万部分未区分税法认可的实际损失和公允价值变动，或导致扣除违规"),
            QStringLiteral("减值") + change + QStringLiteral(" 万中未区分税法认可的实际损失与公允价值变动，可能致使扣除违规"),
            QStringLiteral("若减值") + change + QStringLiteral(" 万部分未区分税法认可的实际损失与公允价值变动，可能引发扣除违规"),
            QStringLiteral("减值") + change + QStringLiteral(" 万部分未分开税法认可的实际损失与公允价值变动，可能导致扣除违规"),
        });
        // No amount appears because the point is the gap between carrying amount and tax base, and
        // the tax base is not among the inputs.
        AppendDrawn(result, {
            QStringLiteral("期末账面价值与计税基础差异未按税法调整，易造成应纳税所得额计算错误"),
            QStringLiteral("期末账面价值与计税基础的差异未依税法调整，易造成应纳税所得额计算错误"),
            QStringLiteral("期末账面价值与计税基础存在差异却未按税法调整，易导致应纳税所得额计算错误"),
            QStringLiteral("期末账面价值与计税基础的差异未按税法规定调整，易致使应纳税所得额计算错误"),
            QStringLiteral("若期末账面价值与计税基础的差异未按税法调整，易造成应纳税所得额计算错误"),
            QStringLiteral("期末账面价值与计税基础差异未依规调整，易导致应纳税所得额计算出现错误"),
        });
        AppendDrawn(result, {
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失不符，数据矛盾可能引发税务核查"),
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失不一致，数据矛盾可能引发税务核查"),
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失不匹配，数据有矛盾，可能引发税务核查"),
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失不符，因数据矛盾可能招致税务核查"),
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失不相符，数据矛盾或引发税务核查"),
            QStringLiteral("减值金额") + change + QStringLiteral(" 万与实际利息损失、处置损失存在差异且数据矛盾，可能引发税务核查"),
        });
        // The sentences stay conditional (若) because a fall in the balance does not show whether
        // the impairment was inflated.
        AppendDrawn(result, {
            QStringLiteral("若通过虚增减值调节利润少缴税，可能被认定为违规避税面临处罚"),
            QStringLiteral("若通过虚增减值调节利润以少缴税款，可能被认定为违规避税并面临处罚"),
            QStringLiteral("若借助虚增减值调节利润少缴税，或被认定为违规避税而面临处罚"),
            QStringLiteral("若以虚增减值的方式调节利润少缴税，可能被判定为违规避税并遭处罚"),
            QStringLiteral("若通过虚增减值调节利润少缴税款，可能因被认定为违规避税而面临处罚"),
            QStringLiteral("若利用虚增减值调节利润少缴税，或被认定为违规避税面临处罚"),
        });
    } else {
        // Reached when neither amount is greater, so 500 and 500 gives one figure for both dates.
        // This is the one pool of the four in this branch that prints an amount.
        AppendDrawn(result, {
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒公允价值变动收益，虽账面余额未变，但期间若产生增值未计入应纳税所得额，存在少缴企业所得税风险"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒公允价值变动收益，虽账面余额未变，但期间若产生增值未纳入应纳税所得额，存在少缴企业所得税风险"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒公允价值变动收益，虽账面余额未变，但期间若产生增值未计入应纳税所得额，有少缴企业所得税的风险"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能存在隐瞒公允价值变动收益的情况，虽账面余额未变，但期间若产生增值未计入应纳税所得额，存在少缴企业所得税风险"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒公允价值变动收益，虽账面余额未变，但期间若产生增值未计入应纳税所得额，存在少缴企业所得税的风险"),
            QStringLiteral("期初期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒公允价值变动收益，虽账面余额未变，但期间若产生增值未纳入应纳税所得额，存在少缴企业所得税风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若发生资产处置却未作账务处理，通过虚构交易维持余额不变以掩盖转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产处置却未进行账务处理，通过虚构交易维持余额不变以掩盖转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产处置但未作账务处理，借助虚构交易维持余额不变以掩盖转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产处置却未作账务处理，利用虚构交易维持余额不变以掩盖转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产处置但未进行账务处理，通过虚构交易维持余额不变以掩盖转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产处置却未作账务处理，通过虚构交易维持余额不变以掩盖转让利得，会导致少缴增值税、企业所得税等相关税费"),
        });
        // The texts speak of a long unchanged balance, but the test covers just the two dates
        // passed in.
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖与关联方的特殊交易，如通过调整利息或隐含条款转移利润，规避正常纳税义务，存在避税嫌疑"),
            QStringLiteral("长期余额不变可能掩盖与关联方的特殊交易，如通过调整利息或隐含条款转移利润，规避正常纳税义务，存在避税嫌疑"),
            QStringLiteral("长期余额不变或许掩盖与关联方的特殊交易，例如通过调整利息或隐含条款转移利润，规避正常纳税义务，存在避税嫌疑"),
            QStringLiteral("长期余额不变可能掩盖与关联方的特殊交易，如借助调整利息或隐含条款转移利润，规避正常纳税义务，存在避税嫌疑"),
            QStringLiteral("长期余额不变或许掩盖与关联方的特殊交易，如通过调整利息或隐含条款转移利润，逃避正常纳税义务，存在避税嫌疑"),
            QStringLiteral("长期余额不变可能掩盖与关联方的特殊交易，如通过调整利息或隐含条款转移利润，规避正常纳税义务，有避税的嫌疑"),
        });
        AppendDrawn(result, {
            QStringLiteral("持有期间利息收入可能未足额申报，如将应计利息长期挂账不确认收入，导致当期应纳税所得额核算不准确，涉嫌少缴税款"),
            QStringLiteral("持有期间利息收入可能未足额申报，如将应计利息长期挂账不确认收入，造成当期应纳税所得额核算不准确，涉嫌少缴税款"),
            QStringLiteral("持有期间利息收入或许未足额申报，如将应计利息长期挂账不确认收入，导致当期应纳税所得额核算不准确，存在少缴税款嫌疑"),
            QStringLiteral("持有期间利息收入可能未足额申报，比如将应计利息长期挂账不确认收入，致使当期应纳税所得额核算不准确，涉嫌少缴税款"),
            QStringLiteral("持有期间利息收入可能存在未足额申报的情况，如将应计利息长期挂账不确认收入，导致当期应纳税所得额核算不准确，涉嫌少缴税款"),
            QStringLiteral("持有期间利息收入或许未足额申报，如将应计利息长期挂账不确认收入，造成当期应纳税所得额核算不准确，存在少缴税款嫌疑"),
        });
    }
    // Placed after the branches join so that one limit covers them all. A rise or a fall makes
    // five AppendDrawn calls and an unchanged balance four, so each path makes more calls than the
    // 3 passed here.
    TrimTo(result, 3);
    return result;
}
