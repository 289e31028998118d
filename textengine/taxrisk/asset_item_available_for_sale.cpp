/*
 * Produces tax risk remarks for 可供出售金融资产 from the movement of its balance and, when the balance
 * rose, from the movement of 其他综合收益 as well. The amounts are first turned into text, then one of
 * three branches runs: rise, fall or no change. Each branch passes several pools of six
 * near-identical wordings to AppendDrawn, one pool per risk, all feeding the same result list.
 * TrimTo shortens that list at the end, so a pool that is drawn from need not show up in the
 * output.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// The industry and the two integers stay unnamed because nothing here depends on them. They have
// to remain in the signature, since AssetItemTaxRiskByName calls this function through a pointer
// type shared with the other generators.
QStringList TaxRiskTexts::AssetItemTaxRiskAvailableForSale(const FinancialStatementSet &statements,
                                                          double openingAmount, double closingAmount, IndustryIndex,
                                                          int, int)
{
    const bool yuan = IsYuan(statements.unit);
    // The flag selects the column: true reads the opening amount, false the closing one.
    const double ociClosing = statements.Amount(QStringLiteral("其他综合收益"), false);
    const double ociOpening = statements.Amount(QStringLiteral("其他综合收益"), true);
    // Both directions are formatted up front, but each branch inserts only the positive one. For
    // 300 to 450, increase is built from 150 and decrease from -150, and the latter is never
    // shown.
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    // Only the branch for equal amounts uses this, so the opening amount serves for both dates.
    const QString balance = WanText(yuan, openingAmount);
    const QString ociIncrease = WanText(yuan, ociClosing - ociOpening);
    const QString ociDecrease = WanText(yuan, ociOpening - ociClosing);

    QStringList result;
    // Compares the raw amounts, not the formatted texts, so even a tiny difference counts as a
    // rise or fall and rules out the unchanged branch.
    if (closingAmount > openingAmount) {
        if (ociClosing > ociOpening) {
            // Unrealised fair value gains on these assets go to 其他综合收益, so a rise in both supports
            // the remark on a common trend. These wordings quote only the increase of 其他综合收益,
            // while the opposite case below quotes both movements.
            AppendDrawn(result, {
                QStringLiteral("其他综合收益期末增长 ") + ociIncrease + QStringLiteral(" 万，两者变动趋势一致，这种关联存在税会差异风险：税法不认可可供出售金融资产未实现的公允价值变动收益，不计入当期应纳税所得额，而会计上计入其他综合收益的金额不影响当期利润。但若未来处置该资产，需将原计入其他综合收益的累计公允价值变动转入当期损益，此时需按税法规定调整处置损益（以历史成本为计税基础），若未准确调整，可能导致纳税申报不准确，引发税务风险"),
                QStringLiteral("其他综合收益期末增长 ") + ociIncrease + QStringLiteral(" 万，与可供出售金融资产变动趋势一致，存在税会差异风险：税法不认可未实现的公允价值变动收益，不计入应纳税所得额，会计上其计入其他综合收益不影响当期利润。未来处置时，需将累计变动转入损益并按税法调整，未准确调整可能致申报不准，引发税务风险"),
                QStringLiteral("其他综合收益期末增 ") + ociIncrease + QStringLiteral(" 万，与可供出售金融资产变动趋势一致，存在税会差异风险：税法不认可未实现的公允价值变动收益，不计入应纳税所得额，会计上计入其他综合收益不影响当期利润。未来处置时，累计变动转入损益需按税法调整，未准确调整可能致申报不准，有税务风险"),
                QStringLiteral("其他综合收益期末增长 ") + ociIncrease + QStringLiteral(" 万，与可供出售金融资产变动趋势一致，税会差异风险在于：税法不认可未实现的公允价值变动收益，不计入应纳税所得额，会计上其计入其他综合收益不影响当期利润。未来处置时，累计变动转入损益需按税法调整，未准确调整可能致申报不准，引发税务风险"),
                QStringLiteral("其他综合收益期末增 ") + ociIncrease + QStringLiteral(" 万，与可供出售金融资产变动趋势一致，存在税会差异风险：税法不认可未实现的公允价值变动收益，不计入应纳税所得额，会计上计入其他综合收益不影响当期利润。未来处置时，累计变动转入损益需按税法调整，未准确调整可能致申报不准，引发税务风险"),
                QStringLiteral("其他综合收益期末增长 ") + ociIncrease + QStringLiteral(" 万，与可供出售金融资产变动趋势一致，税会差异风险为：税法不认可未实现的公允价值变动收益，不计入应纳税所得额，会计上其计入其他综合收益不影响当期利润。未来处置时，累计变动转入损益需按税法调整，未准确调整可能致申报不准，有税务风险"),
            });
        } else if (ociOpening > ociClosing) {
            // The two items moved apart, so the text sets the asset's increase against
            // ociDecrease. The branch condition makes both differences positive, which the words
            // 增加 and 减少 rely on.
            AppendDrawn(result, {
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，可能因公允价值变动形成税会差异，若处置时未按税法规定以历史成本调整处置损益，易导致纳税申报不准确，引发税务风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，可能因公允价值变动产生税会差异，若处置时未按税法以历史成本调整处置损益，易致纳税申报不准，引发税务风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，或因公允价值变动形成税会差异，若处置时未按税法规定以历史成本调整处置损益，易导致纳税申报不准确，有税务风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，可能因公允价值变动存在税会差异，若处置时未按税法以历史成本调整处置损益，易致纳税申报不准，引发税务风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，或因公允价值变动产生税会差异，若处置时未按税法规定以历史成本调整处置损益，易导致纳税申报不准确，引发税务风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益期末减少 ") + ociDecrease + QStringLiteral(" 万，可能因公允价值变动形成税会差异，若处置时未按税法以历史成本调整处置损益，易致纳税申报不准确，产生税务风险"),
            });
        } else {
            // Reached when 其他综合收益 is exactly unchanged. The wording leaves that item out and
            // speaks only of the asset's own increase.
            AppendDrawn(result, {
                QStringLiteral("公允价值增加 ") + increase + QStringLiteral(" 万因税会确认规则不同，可能引发应税所得计算偏差"),
                QStringLiteral("公允价值增加 ") + increase + QStringLiteral(" 万，因税会确认规则差异，可能导致应税所得计算偏差"),
                increase + QStringLiteral(" 万公允价值增长，税会确认规则不同，或引发应税所得计算偏差"),
                QStringLiteral("公允价值增加 ") + increase + QStringLiteral(" 万，税会确认规则的差异可能造成应税所得计算偏差"),
                increase + QStringLiteral(" 万公允价值增长，因税会确认规则不同，可能产生应税所得计算偏差"),
                QStringLiteral("公允价值增加 ") + increase + QStringLiteral(" 万，税会确认规则不同，可能引发应税所得计算出现偏差"),
            });
        }
        // From here on the pools apply to every rise, whatever 其他综合收益 did. With the one drawn
        // above, a rise makes six AppendDrawn calls.
        AppendDrawn(result, {
            QStringLiteral("增值") + increase + QStringLiteral(" 万未按税法规定准确核算，易产生当期税负确认错误风险"),
            QStringLiteral("增值") + increase + QStringLiteral(" 万未依税法准确核算，易导致当期税负确认错误"),
            QStringLiteral("增值") + increase + QStringLiteral(" 万核算未符合税法规定，可能产生当期税负确认错误风险"),
            QStringLiteral("未按税法准确核算增值") + increase + QStringLiteral(" 万部分，易引发当期税负确认错误"),
            QStringLiteral("增值") + increase + QStringLiteral(" 万核算与税法规定不符，可能导致当期税负确认错误"),
            QStringLiteral("未依规（税法）核算增值") + increase + QStringLiteral(" 万部分，易产生当期税负确认错误风险"),
        });
        // Worded as a condition throughout, because no dividend figure is read here: the phrases
        // ask for a check and do not claim that such income exists.
        AppendDrawn(result, {
            QStringLiteral("若涉及股息红利收入，需确认是否符合免税条件（如居民企业之间的股息红利免税），若不符合却未按规定缴税，可能产生补税风险"),
            QStringLiteral("若涉及股息红利收入，需确认是否符合免税条件（如居民企业之间的股息红利免税），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("若有股息红利收入，需核实是否符合免税条件（如居民企业之间的股息红利免税），若不符合却未依规缴税，可能存在补税风险"),
            QStringLiteral("涉及股息红利收入时，需确认是否符合免税条件（如居民企业之间的股息红利免税），若不符合且未按规定缴纳税款，可能产生补税风险"),
            QStringLiteral("若存在股息红利收入，需核查是否符合免税条件（如居民企业之间的股息红利免税），若不符合却未按规定缴税，可能面临补税风险"),
            QStringLiteral("涉及股息红利收入，需确认是否符合免税条件（如居民企业之间的股息红利免税），若不符合且未依规缴税，可能产生补税风险"),
        });
        // Tax cost and carrying amount drift apart while the asset is held. With a cost of 100, a
        // carrying amount of 150 and a sale at 160, proceeds exceed the carrying amount by 10 but
        // the tax cost by 60.
        AppendDrawn(result, {
            QStringLiteral("处置时需准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算时未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时需准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时要准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能造成纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时需准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能致使纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时需准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，产生税务风险"),
            QStringLiteral("处置时要准确核算计税成本（通常为历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
        });
        // Concerns when income is recognised, not how much, so no amount is inserted.
        AppendDrawn(result, {
            QStringLiteral("税会对该类资产收益实现时点认定差异，可能导致纳税义务时点误判"),
            QStringLiteral("税会对该类资产收益实现时点的认定有差异，可能误判纳税义务时点"),
            QStringLiteral("税会对该类资产收益实现时点认定不同，或导致纳税义务时点误判"),
            QStringLiteral("税会对该类资产收益实现时点的认定差异，可能引发纳税义务时点误判"),
            QStringLiteral("税会对该类资产收益实现时点的认定存在不同，可能造成纳税义务时点误判"),
            QStringLiteral("税会对该类资产收益实现时点的认定有别，可能导致纳税义务时点误判"),
        });
        // The position of the amount varies between the wordings, which is why each string is
        // concatenated by hand. All six are built on every call, before one is drawn.
        AppendDrawn(result, {
            QStringLiteral("增值") + increase + QStringLiteral(" 万部分若涉及递延纳税，后续处置时税会衔接不当易引发补税风险"),
            QStringLiteral("增值") + increase + QStringLiteral(" 万部分若涉及递延纳税，后续处置时税会衔接不当，易产生补税风险"),
            QStringLiteral("增值") + increase + QStringLiteral(" 万部分如涉及递延纳税，后续处置时税会衔接不畅，可能引发补税风险"),
            QStringLiteral("若增值") + increase + QStringLiteral(" 万部分适用递延纳税，后续处置时税会衔接不当，易导致补税风险"),
            QStringLiteral("增值部分") + increase + QStringLiteral(" 万若涉及递延纳税，后续处置时税会衔接出现问题，可能产生补税风险"),
            QStringLiteral("如增值") + increase + QStringLiteral(" 万部分涉及递延纳税，后续处置时税会衔接不当，易引发补税风险"),
        });
    } else if (openingAmount > closingAmount) {
        // A fall makes four calls and ignores 其他综合收益. The text needs decrease, not increase,
        // because the wording already says 减少 and a minus sign would reverse the meaning.
        AppendDrawn(result, {
            QStringLiteral("公允价值减少 ") + decrease + QStringLiteral(" 万因税会确认规则不同，可能引发应税所得调整偏差"),
            QStringLiteral("公允价值减少 ") + decrease + QStringLiteral(" 万，因税会确认规则差异，可能导致应税所得调整偏差"),
            decrease + QStringLiteral(" 万公允价值减少，税会确认规则不同，或引发应税所得调整偏差"),
            QStringLiteral("公允价值减少 ") + decrease + QStringLiteral(" 万，税会确认规则的差异可能造成应税所得调整偏差"),
            decrease + QStringLiteral(" 万公允价值减少，因税会确认规则不同，可能产生应税所得调整偏差"),
            QStringLiteral("公允价值减少 ") + decrease + QStringLiteral(" 万，税会确认规则不同，可能引发应税所得调整出现偏差"),
        });
        // An impairment loss lowers book profit before tax law necessarily accepts it as a
        // deduction, hence the conditional wording.
        AppendDrawn(result, {
            QStringLiteral("减值损失若不符合税法扣除条件却税前扣除，易产生少缴税款风险"),
            QStringLiteral("减值损失若不符合税法扣除条件却税前扣除，易引发少缴税款风险"),
            QStringLiteral("减值损失如不符合税法扣除条件却税前扣除，可能产生少缴税款风险"),
            QStringLiteral("若减值损失不符合税法扣除条件却税前扣除，易导致少缴税款风险"),
            QStringLiteral("减值损失若不符合税法扣除条件却税前扣除，可能引发少缴税款风险"),
            QStringLiteral("如减值损失不符合税法扣除条件却税前扣除，易产生少缴税款风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("税会对损失确认时点及金额认定差异，可能导致纳税申报不准确"),
            QStringLiteral("税会对损失确认时点及金额认定不同，可能导致纳税申报不准确"),
            QStringLiteral("税会对损失确认时点及金额的认定差异，可能造成纳税申报不准确"),
            QStringLiteral("税会对损失确认时点及金额认定有差异，或致纳税申报不准确"),
            QStringLiteral("税会对损失确认时点及金额的认定不同，可能引发纳税申报不准确"),
            QStringLiteral("税会对损失确认时点及金额认定存在差异，可能导致纳税申报不准确"),
        });
        // Looks ahead to disposal, when losses gathered over the holding period are settled,
        // whereas the pool above deals with the timing and amount of recognition.
        AppendDrawn(result, {
            QStringLiteral("处置时累计损失结转与税法要求不符，可能引发应纳税额计算错误"),
            QStringLiteral("处置时累计损失结转不符合税法要求，可能导致应纳税额计算错误"),
            QStringLiteral("处置时累计损失结转与税法要求不符，或引发应纳税额计算错误"),
            QStringLiteral("处置时累计损失结转未按税法要求执行，可能造成应纳税额计算错误"),
            QStringLiteral("处置时累计损失结转与税法要求不一致，可能引发应纳税额计算错误"),
            QStringLiteral("处置时累计损失结转不符合税法规定，可能导致应纳税额计算错误"),
        });
    } else {
        // An unchanged balance is treated as a signal in its own right: the four pools here name
        // things a constant figure could hide. They are worded as possibilities, since equal
        // amounts are the only evidence tested.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，存在少缴企业所得税的嫌疑"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未纳入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在隐瞒持有期间公允价值变动收益的情况，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴纳企业所得税"),
        });
        AppendDrawn(result, {
            QStringLiteral("若发生资产出售或处置却未更新账务记录，通过隐藏交易利得维持余额，会少缴增值税及企业所得税等相关税费"),
            QStringLiteral("若发生资产出售或处置却未更新账务记录，通过隐藏交易利得维持余额，将少缴增值税及企业所得税等相关税费"),
            QStringLiteral("若资产已出售或处置却未更新账务记录，借助隐藏交易利得维持余额，会少缴增值税及企业所得税等相关税费"),
            QStringLiteral("若发生资产出售或处置但未更新账务记录，通过隐藏交易利得维持余额，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若资产已出售或处置却未更新账务记录，通过隐藏交易利得维持余额，将导致少缴增值税及企业所得税等相关税费"),
            QStringLiteral("若发生资产出售或处置却未更新账务记录，通过隐藏交易利得维持余额，存在少缴增值税及企业所得税等相关税费的情况"),
        });
        // Covers the opposite error to the impairment pool of the falling branch: there a loss is
        // deducted too readily, here one that was due is not booked and profit is overstated.
        AppendDrawn(result, {
            QStringLiteral("易因减值处理异常掩盖税务问题，如应计提减值损失未计提虚增利润，导致应纳税所得额核算不准确，存在税务风险"),
            QStringLiteral("易因减值处理异常掩盖税务问题，如应计提减值损失未计提虚增利润，导致应纳税所得额核算不准确，存在税务方面的风险"),
            QStringLiteral("容易因减值处理异常掩盖税务问题，例如应计提减值损失未计提虚增利润，导致应纳税所得额核算不准确，存在税务风险"),
            QStringLiteral("易因减值处理异常掩盖税务问题，如应计提减值损失未计提虚增利润，致使应纳税所得额核算不准确，存在税务风险"),
            QStringLiteral("易因减值处理异常掩盖税务问题，如应计提减值损失未计提虚增利润，导致应纳税所得额核算失准，存在税务风险"),
            QStringLiteral("容易因减值处理异常掩盖税务问题，如应计提减值损失未计提虚增利润，导致应纳税所得额核算不准确，存在税务风险隐患"),
        });
        // The wording speaks of a long-term constant balance, but the condition behind it compares
        // just the opening and closing amounts of one statement set.
        AppendDrawn(result, {
            QStringLiteral("长期余额恒定可能掩盖收益跨期调节，将当期应确认的股息、利息等收益延迟至后期，人为操控纳税时间，面临合规风险"),
            QStringLiteral("长期余额恒定可能掩盖收益跨期调节，将当期应确认的股息、利息等收益延迟至后期，人为操控纳税时间，存在合规风险"),
            QStringLiteral("长期余额恒定或许掩盖收益跨期调节，把当期应确认的股息、利息等收益延迟至后期，人为操控纳税时间，面临合规风险"),
            QStringLiteral("长期余额恒定可能掩盖收益跨期调节，将当期应确认的股息、利息等收益延迟到后期，人为操控纳税时间，面临合规风险"),
            QStringLiteral("长期余额恒定可能掩盖收益跨期调节，将当期应确认的股息、利息等收益延迟至后期，人为操控纳税时点，面临合规风险"),
            QStringLiteral("长期余额恒定或许存在掩盖收益跨期调节的情况，将当期应确认的股息、利息等收益延迟至后期，人为操控纳税时间，面临合规风险"),
        });
    }
    // The branches make six or four calls, more than the limit of 3. A new pool therefore competes
    // for a place and does not lengthen the answer.
    TrimTo(result, 3);
    return result;
}
