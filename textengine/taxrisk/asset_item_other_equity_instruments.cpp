/*
 * Builds the tax risk remarks for other equity instruments by setting the item's movement against
 * the movement of other comprehensive income (OCI). The item's direction picks the main branch;
 * for a rise or a fall, the direction and size of the OCI movement then pick the sentences that
 * describe how the two fit together. An unchanged item ignores OCI. All differences are computed
 * and turned into text up front, and each text makes sense just in the branch that matches its
 * sign. The pools go to AppendDrawn, and TrimTo is applied to the shared list at the end.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// Statements and amounts must belong to the same company, period and unit, because item
// differences are compared directly with OCI differences. The unnamed industry index and integers
// have no influence on the outcome.
QStringList TaxRiskTexts::AssetItemTaxRiskOtherEquityInstruments(const FinancialStatementSet &statements,
                                                                double openingAmount, double closingAmount,
                                                                IndustryIndex, int, int)
{
    // OCI is a line of owners' equity and can hold movements from other sources than this item. A
    // gap between the two movements is therefore a reason to ask questions, not proof of an error,
    // which is why the sentences speak of possible risk.
    const OwnersEquityFigures equity = ReadOwnersEquityFigures(statements);
    // The same flag goes into each WanText call below, so item and OCI figures in one sentence
    // share a scale.
    const bool yuan = IsYuan(statements.unit);
    const double ociOpening = equity.otherComprehensiveIncomeOpening;
    const double ociClosing = equity.otherComprehensiveIncomeClosing;
    // The difference is kept in both directions with its sign, so at most one of the pair is
    // positive. From 100 to 150 the increase is 50 and the decrease -50; the branch on direction
    // makes sure that the positive one is printed.
    const double increaseAmount = closingAmount - openingAmount;
    const double decreaseAmount = openingAmount - closingAmount;
    // Same scheme for OCI. The signs matter beyond printing, since these values are also compared
    // with the item's own movement further down.
    const double ociIncreaseAmount = ociClosing - ociOpening;
    const double ociDecreaseAmount = ociOpening - ociClosing;
    // The texts are made before any branch is known, so some are built from negative numbers. When
    // adding a sentence, use a text whose direction the enclosing condition has already
    // established.
    const QString increase = WanText(yuan, increaseAmount);
    const QString decrease = WanText(yuan, decreaseAmount);
    const QString ociIncrease = WanText(yuan, ociIncreaseAmount);
    const QString ociDecrease = WanText(yuan, ociDecreaseAmount);
    // The part of the OCI growth that the item's growth does not account for. With the item up 50
    // and OCI up 70 it is 20; with OCI up 30 it would be -20, so it belongs solely in the branch
    // where OCI grew more.
    const QString ociExcess = WanText(yuan, ociIncreaseAmount - increaseAmount);
    // Printed when opening and closing are equal, so the opening amount stands for both dates.
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    // Rise, fall and no change are told apart by exact comparison of the amounts passed in. OCI
    // plays no part at this level.
    if (closingAmount > openingAmount) {
        // OCI direction is settled before sizes are compared. The size test below can then rely on
        // both increases being positive.
        if (ociClosing > ociOpening) {
            // Splits a joint rise by size. For an item going from 100 to 150, OCI going from 20 to
            // 90 lands here (70 against 50), 20 to 50 in the next case (30 against 50), and 20 to
            // 70 in the last (50 against 50).
            if (ociIncreaseAmount > increaseAmount) {
                // The second figure is the excess, not the whole OCI growth: 50 and 20 in the
                // example, not 50 and 70. The wording 额外 and 超额部分 depends on that.
                AppendDrawn(result, {
                    QStringLiteral("变动形成的 ") + increase + QStringLiteral(" 万及其他综合收益中额外 ") + ociExcess + QStringLiteral(" 万的税会处理差异，可能引发应税所得认定、计算及政策适用不当的风险"),
                    increase + QStringLiteral(" 万新增及其他综合收益额外 ") + ociExcess + QStringLiteral(" 万的税会差异，可能引发应税所得认定、计算及政策适用风险"),
                    increase + QStringLiteral(" 万变动与其他综合收益 ") + ociExcess + QStringLiteral(" 万超额部分的税会处理差异，可能导致应税所得认定、计算及政策适用不当"),
                    increase + QStringLiteral(" 万新增及其他综合收益额外 ") + ociExcess + QStringLiteral(" 万的税会差异，可能造成应税所得认定、计算及政策适用风险"),
                    increase + QStringLiteral(" 万变动与其他综合收益 ") + ociExcess + QStringLiteral(" 万超额部分的税会差异，可能引发应税所得认定、计算及政策适用问题"),
                    increase + QStringLiteral(" 万新增及其他综合收益额外 ") + ociExcess + QStringLiteral(" 万的税会处理不同，可能导致应税所得认定、计算及政策适用偏差"),
                });
            } else if (ociIncreaseAmount < increaseAmount) {
                // Here the second figure is the full OCI growth, 50 and 30 in the example, and the
                // reader is left to see the gap. The excess text would be negative at this point.
                AppendDrawn(result, {
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万与其他综合收益增长 ") + ociIncrease + QStringLiteral(" 万的差异，可能因税会对收益性质认定或调整规则不同，引发应税所得计算偏差风险"),
                    increase + QStringLiteral(" 万新增与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增长的差异，税会对收益性质或调整规则的不同，可能引发应税所得计算偏差"),
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增长的差异，因税会对收益性质或调整规则不同，或致应税所得计算偏差"),
                    increase + QStringLiteral(" 万新增与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增长的差异，税会对收益性质、调整规则的不同，可能产生应税所得计算偏差"),
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增长的差异，税会对收益性质或调整规则的差异，可能引发应税所得计算偏差风险"),
                    increase + QStringLiteral(" 万新增与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增长的差异，因税会对收益性质、调整规则不同，或导致应税所得计算偏差"),
                });
            } else {
                // Both movements are the same number, so a single figure is enough. The match is
                // an exact comparison of doubles, without tolerance.
                AppendDrawn(result, {
                    QStringLiteral("新增的 ") + increase + QStringLiteral(" 万其他综合收益与变动值相同，因税会对其当期损益确认规则不同，可能引发应税所得认定差异风险"),
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万其他综合收益与变动值相同，因税会当期损益确认规则不同，可能引发应税所得认定差异"),
                    increase + QStringLiteral(" 万新增其他综合收益与变动值相同，因税会当期损益确认规则差异或致应税所得认定风险"),
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万其他综合收益与变动值相同，因税会当期损益确认规则不同，可能产生应税所得认定差异"),
                    increase + QStringLiteral(" 万新增其他综合收益与变动值相同，因税会当期损益确认规则差异，或引发应税所得认定风险"),
                    QStringLiteral("新增 ") + increase + QStringLiteral(" 万其他综合收益与变动值相同，因税会对当期损益确认规则不同，可能导致应税所得认定差异"),
                });
            }
        } else if (ociClosing == ociOpening) {
            // With no OCI movement there is no second amount to print, so the sentences name the
            // contradiction in words.
            AppendDrawn(result, {
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万与其他综合收益未变动的矛盾，可能因税会对收益确认、分类或调整处理差异，引发应税所得认定错误风险"),
                increase + QStringLiteral(" 万增加与其他综合收益未变动的矛盾，税会对收益确认等处理差异可能引发应税所得认定错误"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万与其他综合收益未变动的矛盾，因税会收益确认等处理不同，或致应税所得认定错误"),
                increase + QStringLiteral(" 万增加与其他综合收益未变动的矛盾，税会对收益确认、分类等处理差异，可能产生应税所得认定错误"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万与其他综合收益未变动的矛盾，税会收益确认等处理差异或引发应税所得认定错误风险"),
                increase + QStringLiteral(" 万增加与其他综合收益未变动的矛盾，因税会对收益处理规则不同，可能导致应税所得认定错误"),
            });
        } else {
            // What remains is an OCI fall against an item rise, so the OCI decrease text is
            // positive. Item 100 to 150 with OCI 40 to 25 prints 50 and 15. Sizes are not
            // compared, since the opposite directions are already the finding.
            AppendDrawn(result, {
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万但其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的反向差异，可能因税会对损失确认规则、收益冲减范围的不同，引发应税所得计算偏差风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的反向差异，税会对损失确认、收益冲减的不同规则或致应税所得计算偏差"),
                increase + QStringLiteral(" 万增加与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的反向差异，因税会损失确认、收益冲减规则不同，可能引发应税所得计算偏差"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万但其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的反向差异，税会对损失确认及收益冲减范围的不同，可能导致应税所得计算偏差"),
                increase + QStringLiteral(" 万增加与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的反向差异，税会损失确认、收益冲减规则差异或引发应税所得计算偏差风险"),
                QStringLiteral("增加 ") + increase + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的反向差异，因税会对损失确认、收益冲减的规则不同，可能产生应税所得计算偏差"),
            });
        }
        // From here to the end of the branch the pools apply to each rise, whatever OCI did. This
        // one joins three subjects of six sentences each in a single call: cost and income at
        // disposal, fair value changes held in OCI, and the gap between book and tax results. All
        // of them look ahead to a later sale.
        AppendDrawn(result, {
            QStringLiteral("处置时若未按税法规定准确核算成本与收益，易产生应纳税额计算错误风险"),
            QStringLiteral("处置时若未依税法准确核算成本与收益，可能导致应纳税额计算错误"),
            QStringLiteral("处置环节若未按税法规定精准核算成本和收益，易引发应纳税额计算偏差"),
            QStringLiteral("处置时若未合规核算成本与收益（按税法要求），可能造成应纳税额计算错误"),
            QStringLiteral("处置时成本与收益的核算若不符合税法规定，易产生应纳税额计算错误风险"),
            QStringLiteral("处置环节未按税法准确核算成本及收益，可能导致应纳税额计算出现错误"),
            QStringLiteral("其他权益工具投资的公允价值变动在会计上计入其他综合收益，税法不认可未实现损益，不计入当期应纳税所得额。未来处置时，原计入其他综合收益的累计公允价值变动不得转入当期损益（会计准则规定），但需按税法规定以历史成本为计税基础计算处置损益，若未准确调整，可能导致纳税申报不准确"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额；未来处置时，累计变动不得转损益，但需按历史成本算处置损益，未准确调整可能致申报不准"),
            QStringLiteral("其他权益工具投资公允价值变动会计入其他综合收益，税法不认可未实现损益，不计入应纳税所得额；未来处置时，累计变动不得转损益，需按历史成本算处置损益，未准确调整可能致申报不准"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额，未来处置时累计变动不得转损益，需按历史成本算处置损益，未准确调整可能致申报不准"),
            QStringLiteral("其他权益工具投资公允价值变动会计入其他综合收益，税法不认可未实现损益，不计入应纳税所得额，未来处置时累计变动不得转损益，但需按历史成本算处置损益，未准确调整可能致申报不准"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益，不计入应纳税所得额；未来处置时，累计变动不得转损益，需按历史成本算处置损益，未准确调整可能致申报不准"),
            QStringLiteral("处置时需准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能导致企业所得税申报错误，引发税务风险"),
            QStringLiteral("处置时需准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能导致企业所得税申报错误，引发税务风险"),
            QStringLiteral("处置时要准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能造成企业所得税申报错误，引发税务风险"),
            QStringLiteral("处置时需准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能致使企业所得税申报错误，产生税务风险"),
            QStringLiteral("处置时需准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能导致企业所得税申报错误，产生税务风险"),
            QStringLiteral("处置时要准确区分会计与税法的处置损益差异（如会计按账面价值结转，税法按历史成本扣除），若未调整差异，可能导致企业所得税申报错误，引发税务风险"),
        });
        // The exemption conditions are put as points to confirm, because neither the holding
        // period nor the form of the investment is available to this function.
        AppendDrawn(result, {
            QStringLiteral("若涉及股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未按规定缴税，可能产生补税风险"),
            QStringLiteral("若涉及股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("涉及股息收入时，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未依规缴税，可能存在补税风险"),
            QStringLiteral("若有股息收入，需核实是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("涉及股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未按规定缴税，可能面临补税风险"),
            QStringLiteral("若存在股息收入，需核查是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未依规缴税，可能产生补税风险"),
        });
        // Closes the rise with a general remark on classification; like the two pools before it,
        // it prints no movement figure. It is the fourth AppendDrawn call on this path.
        AppendDrawn(result, {
            QStringLiteral("分类不准确，可能导致税务处理与会计处理差异调整不当的风险"),
            QStringLiteral("分类失准，可能引发税务与会计处理差异调整不当的风险"),
            QStringLiteral("分类不准确，易导致税务处理与会计处理差异调整失当"),
            QStringLiteral("分类偏差，可能造成税务与会计处理差异调整不当的风险"),
            QStringLiteral("分类不精准，可能引发税务处理与会计处理差异调整失当"),
            QStringLiteral("分类错误，易导致税务与会计处理差异调整不当的风险"),
        });
    } else if (openingAmount > closingAmount) {
        // The pool is collected in a local list because its last part depends on OCI. It starts
        // with twelve sentences: six on the fair value rule and six on deducting the loss, the
        // latter printing the decrease. One of the five cases below adds six more, making
        // eighteen.
        QStringList disposal = {
            QStringLiteral("其他权益工具投资的公允价值变动在会计上计入其他综合收益，税法不认可未实现损益。处置时，会计上原计入其他综合收益的累计变动不得转入当期损益，但税法需按历史成本计算处置损益，若未准确调整两者差异（如未扣除税法不认可的公允价值变动部分），可能导致企业所得税申报错误"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益；处置时，原计入其他综合收益的累计变动会计上不得转损益，税法需按历史成本算处置损益，未调整差异可能致企业所得税申报错误"),
            QStringLiteral("其他权益工具投资公允价值变动会计入其他综合收益，税法不认可未实现损益；处置时，原计入其他综合收益的累计变动会计上不得转损益，税法按历史成本算处置损益，未调整差异可能致企业所得税申报错误"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益，处置时原计入其他综合收益的累计变动会计上不得转损益，税法需按历史成本算处置损益，未调整差异可能致企业所得税申报错误"),
            QStringLiteral("其他权益工具投资公允价值变动会计入其他综合收益，税法不认可未实现损益，处置时原计入其他综合收益的累计变动会计上不得转损益，税法按历史成本算处置损益，未调整差异可能致企业所得税申报错误"),
            QStringLiteral("其他权益工具投资公允价值变动会计计入其他综合收益，税法不认未实现损益；处置时，原计入其他综合收益的累计变动会计上不得转损益，税法需按历史成本算处置损益，未调整差异或致企业所得税申报错误"),
            QStringLiteral("减少 ") + decrease + QStringLiteral(" 万，税会对该损失能否税前扣除及扣除时点的认定差异，可能引发应税所得调整不当风险"),
            QStringLiteral("减少 ") + decrease + QStringLiteral(" 万，税会对该损失税前扣除及时点的认定差异，可能引发应税所得调整不当"),
            decrease + QStringLiteral(" 万减少，因税会对损失能否扣除及时点认定不同，或致应税所得调整不当"),
            QStringLiteral("减少 ") + decrease + QStringLiteral(" 万，税会对该损失扣除及时点的认定差异，可能产生应税所得调整不当风险"),
            decrease + QStringLiteral(" 万减少，税会对损失能否税前扣除及时点的认定不同，可能引发应税所得调整不当"),
            QStringLiteral("减少 ") + decrease + QStringLiteral(" 万，因税会对该损失扣除及时点的认定差异，可能导致应税所得调整不当"),
        };
        // The order of these tests matters. Rising and unchanged OCI are taken out first, so the
        // size comparisons see a positive OCI decrease. Were sizes tested first, an OCI rise of 15
        // would count as a decrease of -15 and end in the last case with a negative figure.
        if (ociClosing > ociOpening) {
            // Item 200 to 140 with OCI 30 to 45 prints 60 and 15. The OCI increase text is the
            // valid one here because OCI moved against the item.
            disposal += QStringList{
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益增加 ") + ociIncrease + QStringLiteral(" 万的异常差异，可能因税会对收益性质、损失扣除规则的认定不同，引发应税所得计算错误风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益增加 ") + ociIncrease + QStringLiteral(" 万的异常差异，因税会对收益性质、损失扣除规则认定不同，可能引发应税所得计算错误"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增加的异常差异，税会对收益性质、损失扣除规则的认定不同，或致应税所得计算错误"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益增加 ") + ociIncrease + QStringLiteral(" 万的异常差异，税会对收益性质、损失扣除规则的认定差异，可能产生应税所得计算错误"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociIncrease + QStringLiteral(" 万增加的异常差异，因税会对收益性质、损失扣除规则认定不同，可能引发应税所得计算错误风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益增加 ") + ociIncrease + QStringLiteral(" 万的异常差异，税会对收益性质、损失扣除规则的不同认定，可能导致应税所得计算错误"),
            };
        } else if (ociClosing == ociOpening) {
            // OCI stood still, so the item's decrease is the one figure these sentences print.
            disposal += QStringList{
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益未变动的矛盾，可能因税会对损失确认、收益抵消规则的差异，引发应税所得调整不合规风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益未变动的矛盾，因税会对损失确认、收益抵消规则差异，可能引发应税所得调整不合规"),
                decrease + QStringLiteral(" 万减少与其他综合收益未变动的矛盾，税会对损失确认、收益抵消规则不同，或致应税所得调整不合规"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益未变动的矛盾，税会损失确认、收益抵消规则差异，可能产生应税所得调整不合规风险"),
                decrease + QStringLiteral(" 万减少与其他综合收益未变动的矛盾，因税会对损失确认、收益抵消规则不同，可能引发应税所得调整不合规"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益未变动的矛盾，税会对损失确认、收益抵消规则的差异，可能导致应税所得调整不合规"),
            };
        } else if (ociDecreaseAmount > decreaseAmount) {
            // OCI fell by more than the item: 60 against 80 when OCI goes from 100 to 20. Unlike
            // the matching case for a rise, both full decreases are printed, so 超额 describes the
            // relation and not the second number.
            disposal += QStringList{
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的超额差异，可能因税会对损失范围、非交易性收益处理的认定不同，引发应税所得虚减风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的超额差异，因税会对损失范围、非交易性收益处理认定不同，可能引发应税所得虚减"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的超额差异，税会对损失范围、非交易性收益处理的认定不同，或致应税所得虚减"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的超额差异，税会对损失范围、非交易性收益处理的认定差异，可能产生应税所得虚减风险"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的超额差异，因税会对损失范围、非交易性收益处理认定不同，可能引发应税所得虚减"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万而其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的超额差异，税会对损失范围、非交易性收益处理的不同认定，可能导致应税所得虚减"),
            };
        } else if (ociDecreaseAmount == decreaseAmount) {
            // Equal falls, such as 60 and 60 with OCI going from 100 to 40. Both texts then come
            // from the same value, and the wording turns from a gap to whether the loss is
            // deductible.
            disposal += QStringList{
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的对应变动，可能因税会对该损失能否税前扣除及扣除条件的认定差异，引发应税所得调整偏差风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的对应变动，因税会对该损失税前扣除及条件的认定差异，可能引发应税所得调整偏差"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的对应变动，税会对损失能否扣除及条件的认定不同，或致应税所得调整偏差"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的对应变动，税会对该损失税前扣除及条件的认定差异，可能产生应税所得调整偏差风险"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的对应变动，因税会对损失扣除及条件的认定不同，可能引发应税所得调整偏差"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的对应变动，税会对该损失税前扣除及条件的不同认定，可能导致应税所得调整偏差"),
            };
        } else {
            // By elimination OCI fell, but by less than the item, such as 60 against 30 with OCI
            // going from 100 to 70.
            disposal += QStringList{
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的差异，可能因税会对损失确认范围及调整规则的不同，引发应税所得计算不当风险"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的差异，因税会对损失确认范围及调整规则不同，可能引发应税所得计算不当"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的差异，税会对损失确认范围及调整规则的不同，或致应税所得计算不当"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的差异，税会对损失确认范围及调整规则的差异，可能产生应税所得计算不当风险"),
                decrease + QStringLiteral(" 万减少与其他综合收益 ") + ociDecrease + QStringLiteral(" 万减少的差异，因税会对损失确认范围及调整规则不同，可能引发应税所得计算不当"),
                QStringLiteral("减少 ") + decrease + QStringLiteral(" 万与其他综合收益减少 ") + ociDecrease + QStringLiteral(" 万的差异，税会对损失确认范围及调整规则的不同认定，可能导致应税所得计算不当"),
            };
        }
        // Handed over in one call after the case sentences have been added, so general and OCI
        // sentences are offered together. A rise differs: there the OCI case has an AppendDrawn
        // call of its own.
        AppendDrawn(result, disposal);
        // Counterpart of the dividend pool for a rise, but tied to the time before disposal,
        // because a fall suggests that the holding was at least partly sold.
        AppendDrawn(result, {
            QStringLiteral("若处置前持有期间产生股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未按规定缴税，可能产生补税风险"),
            QStringLiteral("若处置前持有期间有股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("处置前持有期间若产生股息收入，需核实是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未依规缴税，可能存在补税风险"),
            QStringLiteral("若处置前持有期间存在股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未按规定缴纳税款，可能产生补税风险"),
            QStringLiteral("处置前持有期间涉及股息收入的，需核查是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合却未按规定缴税，可能面临补税风险"),
            QStringLiteral("若处置前持有期间获得股息收入，需确认是否符合居民企业间分红免税条件（如直接投资、持股满 12 个月），若不符合且未依规缴税，可能产生补税风险"),
        });
        // Again three subjects with six sentences each: the tax cost against the proceeds, whether
        // the proceeds were fully declared, and earlier gains carried over. None prints an amount,
        // since sale proceeds and historical cost are not among the inputs.
        AppendDrawn(result, {
            QStringLiteral("处置时需准确核算计税成本（历史成本）与处置价款的差额，若因公允价值变动导致会计处置损益与税法处置损益差异较大且未调整，可能引发企业所得税申报不准确的风险"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与处置价款的差额，若因公允价值变动导致会计与税法处置损益差异较大且未调整，可能引发企业所得税申报不准确的风险"),
            QStringLiteral("处置时要准确核算计税成本（历史成本）与处置价款的差额，若公允价值变动致会计和税法处置损益差异较大且未调整，可能引发企业所得税申报不准确的风险"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与处置价款的差额，若因公允价值变动使会计与税法处置损益差异较大且未调整，可能导致企业所得税申报不准确"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与处置价款的差额，若公允价值变动导致会计和税法处置损益差异较大且未调整，可能引发企业所得税申报不准确的风险"),
            QStringLiteral("处置时要准确核算计税成本（历史成本）与处置价款的差额，若因公允价值变动致会计与税法处置损益差异较大且未调整，可能导致企业所得税申报不准确"),
            QStringLiteral("需核查处置价款是否完整计入应税收入，若存在隐瞒收入或延迟确认的情况，可能引发税务机关的稽查与处罚风险"),
            QStringLiteral("需核查处置价款是否完整计入应税收入，若存在隐瞒收入或延迟确认的情况，可能引发税务机关的稽查与处罚风险"),
            QStringLiteral("需确认处置价款是否全额计入应税收入，若有隐瞒收入或延迟确认的情形，可能招致税务机关的稽查与处罚风险"),
            QStringLiteral("要核查处置价款是否完整计入应税收入，若存在隐瞒收入或延迟确认的情况，可能面临税务机关的稽查与处罚风险"),
            QStringLiteral("需核实处置价款是否全部计入应税收入，若有隐瞒收入或延迟确认的情况，可能引发税务机关的稽查与处罚风险"),
            QStringLiteral("要确认处置价款是否完整计入应税收入，若存在隐瞒收入或延迟确认的情形，可能导致税务机关的稽查与处罚风险"),
            QStringLiteral("若涉及前期收益结转，税会对公允价值变动累计影响的税务处理差异，可能引发历史应税所得追溯调整风险"),
            QStringLiteral("涉及前期收益结转时，税会对公允价值变动累计影响的处理差异，可能引发历史应税所得追溯调整风险"),
            QStringLiteral("若前期收益需结转，税会对公允价值变动累计影响的税务处理不同，或致历史应税所得追溯调整风险"),
            QStringLiteral("涉及前期收益结转，税会对公允价值变动累计影响的处理差异，可能产生历史应税所得追溯调整风险"),
            QStringLiteral("若需结转前期收益，税会对公允价值变动累计影响的税务处理差异，可能引发历史应税所得追溯调整"),
            QStringLiteral("涉及前期收益结转时，税会对公允价值变动累计影响的处理不同，可能导致历史应税所得追溯调整风险"),
        });
    } else {
        // The unchanged case. OCI is not consulted, even if it moved in the period. This pool is
        // the one of the four that prints the balance.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的股利收入，如将分得的股息红利长期挂账不确认，导致应纳税所得额核算遗漏，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的股利收入，如将分得的股息红利长期挂账不确认，造成应纳税所得额核算遗漏，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒持有期间的股利收入，如将分得的股息红利长期挂账不确认，导致应纳税所得额核算遗漏，存在少缴企业所得税嫌疑"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在隐瞒持有期间股利收入的情况，如将分得的股息红利长期挂账不确认，导致应纳税所得额核算遗漏，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的股利收入，比如将分得的股息红利长期挂账不确认，致使应纳税所得额核算遗漏，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒持有期间的股利收入，如将分得的股息红利长期挂账不确认，导致应纳税所得额核算遗漏，涉嫌少缴企业所得税"),
        });
        // Equal balances at two dates do not rule out movements in between, which is what this
        // pool and the next one build on: here gains during the period, there a sale that was not
        // booked.
        AppendDrawn(result, {
            QStringLiteral("若期间发生公允价值变动收益未按税法规定处理，虽账面余额未变但掩盖增值部分，会造成应纳税所得额计算不准确，存在少缴税款风险"),
            QStringLiteral("若期间发生公允价值变动收益未按税法规定处理，虽账面余额未变但掩盖增值部分，会导致应纳税所得额计算不准确，存在少缴税款风险"),
            QStringLiteral("若期间发生公允价值变动收益未依照税法规定处理，虽账面余额未变但掩盖增值部分，会造成应纳税所得额计算不准确，有少缴税款的风险"),
            QStringLiteral("若期间发生公允价值变动收益未按税法规定处理，虽账面余额未变但掩盖了增值部分，会造成应纳税所得额计算不准确，存在少缴税款风险"),
            QStringLiteral("若期间发生公允价值变动收益未按税法规定处理，虽账面余额未变但掩盖增值部分，将导致应纳税所得额计算不准确，存在少缴税款风险"),
            QStringLiteral("若期间发生公允价值变动收益未依照税法规定处理，虽账面余额未变但掩盖增值部分，会造成应纳税所得额计算不准确，存在少缴税款的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若已转让或处置该资产却未作账务处理，通过虚构交易维持余额不变以隐瞒转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若已转让或处置该资产却未进行账务处理，通过虚构交易维持余额不变以隐瞒转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若已转让或处置该资产但未作账务处理，借助虚构交易维持余额不变以隐瞒转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若已转让或处置该资产却未作账务处理，利用虚构交易维持余额不变以隐瞒转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若已转让或处置该资产但未进行账务处理，通过虚构交易维持余额不变以隐瞒转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若已转让或处置该资产却未作账务处理，通过虚构交易维持余额不变以隐瞒转让利得，会导致少缴增值税、企业所得税等相关税费"),
        });
        // Concerns impairment that was not booked, which would leave the carrying amount too high;
        // the three pools above concern income or gains left out.
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，面临税务核查"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，面临税务检查"),
            QStringLiteral("长期余额不变或许掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，面临税务核查"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，例如应计提减值未计提虚增资产价值，影响当期利润及税款计算，面临税务核查"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，对当期利润及税款计算造成影响，面临税务核查"),
            QStringLiteral("长期余额不变或许存在掩盖资产减值损失异常处理的情况，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，面临税务核查"),
        });
    }
    // One limit for every path. A fall makes three AppendDrawn calls, while a rise and an
    // unchanged balance make four each.
    TrimTo(result, 3);
    return result;
}
