/*
 * Builds the tax risk remarks for other non-current financial assets by setting the item's
 * movement beside the fair value gain in the income statement. Direction picks the main branch,
 * and within a rise or a fall the sign of the gain picks one of three pools that sit between more
 * general ones. An unchanged balance does not look at the gain. Figures are turned into text
 * first, pools go to AppendDrawn, and TrimTo is applied to the shared list last.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// Both amounts and the income figure have to be in the unit of the statements, because they are
// printed side by side. The unnamed industry index and integers are not used.
QStringList TaxRiskTexts::AssetItemTaxRiskOtherNonCurrentFinancial(const FinancialStatementSet &statements,
                                                                  double openingAmount, double closingAmount,
                                                                  IndustryIndex, int, int)
{
    const bool yuan = IsYuan(statements.unit);
    // Fair value changes of these assets go through profit or loss, so the income statement is the
    // place to compare with, not OCI. The line can also include gains on other assets, so it need
    // not equal this item's movement. A negative value means a loss.
    const double gainAmount = ReportingValue(statements.figures, IncomeLine::FairValueChangeGain);
    // Opening and closing are printed together in the first pool for a rise, which is the one that
    // shows both levels and not just the difference.
    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    // Both differences are computed before the direction is known, so one is negative unless the
    // amounts are equal. From 300 to 380 gives 80 and -80; each branch must use the text named
    // after its own direction.
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    // Passed on with its sign and without fabs, so a loss of 25 reaches WanText as -25.
    const QString gain = WanText(yuan, gainAmount);
    // Same value as the opening text, under its own name for the unchanged sentences.
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    // Exact comparison with no threshold: 300 to 380 is a rise, 380 to 300 a fall, and 300 to 300
    // goes to the last branch.
    if (closingAmount > openingAmount) {
        // Applies to each rise before the gain is examined, so it speaks of taxable income in
        // general and prints no gain.
        AppendDrawn(result, {
            QStringLiteral("从期初的 ") + opening + QStringLiteral(" 万增加到期末的 ") + closing + QStringLiteral(" 万，可能存在未按规定及时确认相关应税收益的风险"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，可能存在未依规及时确认相关应税收益的风险"),
            QStringLiteral("由期初 ") + opening + QStringLiteral(" 万增长到期末 ") + closing + QStringLiteral(" 万，或存在未按规定及时确认相关应税收益的情况"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万升至期末 ") + closing + QStringLiteral(" 万，可能存在相关应税收益未按规定及时确认的风险"),
            QStringLiteral("自期初 ") + opening + QStringLiteral(" 万增加到期末 ") + closing + QStringLiteral(" 万，可能存在未按规定对相关应税收益进行及时确认的风险"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增长至期末 ") + closing + QStringLiteral(" 万，或存在未依规及时确认相关应税收益的潜在风险"),
        });
        // Just the sign of the gain is tested, not its size against the rise. An increase of 80
        // takes this path with a gain of 5 as well as with one of 80.
        if (gainAmount > 0.0) {
            // Rise and gain point the same way, so the concern is not a contradiction but the
            // split between taxable and exempt parts. The increase comes first and the gain
            // second; swapping them would still compile but give false sentences.
            AppendDrawn(result, {
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，且利润表列示公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在未准确区分应税与免税部分导致的申报错误风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万且利润表公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在因未准确划分应税与免税部分引发的申报错误风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，利润表列示公允价值变动收益 ") + gain + QStringLiteral(" 万，或存在未准确区分应税与免税部分导致申报错误的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万且利润表显示公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在未准确划分应税与免税部分造成申报错误的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，同时利润表列报公允价值变动收益 ") + gain + QStringLiteral(" 万，可能因未准确区分应税与免税部分产生申报错误风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万及利润表列示公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在未准确区分应税与免税部分而导致申报错误的风险"),
            });
        } else if (gainAmount == 0.0) {
            // A zero is worded as a gain that the income statement does not show, so no second
            // figure is printed. The comparison is exact, so even a tiny gain or loss takes a
            // neighbouring branch.
            AppendDrawn(result, {
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万且利润表中未体现公允价值变动收益，可能存在未如实核算投资收益或隐瞒应税所得的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万且利润表未体现公允价值变动收益，可能存在未如实核算投资收益或隐瞒应税所得的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，利润表中未显示公允价值变动收益，或存在未如实核算投资收益、隐瞒应税所得的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万且利润表无公允价值变动收益体现，可能存在投资收益核算不实或隐瞒应税所得的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，同时利润表未列示公允价值变动收益，可能存在未如实核算投资收益或隐瞒应税所得的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万而利润表中未体现公允价值变动收益，可能存在投资收益未如实核算或应税所得被隐瞒的风险"),
            });
        } else {
            // What remains is a negative gain: the asset grew while the income statement shows a
            // loss, for example 80 against -25. The sentences still say 收益, so the reader depends
            // on the sign of the figure.
            AppendDrawn(result, {
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万但利润表列示公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在虚减应税所得或未正确核算投资损益的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万但利润表公允价值变动收益为 ") + gain + QStringLiteral(" 万，可能存在虚减应税所得或投资损益核算不当的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，利润表却列示公允价值变动收益 ") + gain + QStringLiteral(" 万，或存在虚减应税所得、未正确核算投资损益的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万而利润表显示公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在应税所得被虚减或投资损益核算错误的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万，同时利润表列报公允价值变动收益 ") + gain + QStringLiteral(" 万，可能存在虚减应税所得或投资损益未正确核算的风险"),
                QStringLiteral("期末增加 ") + increase + QStringLiteral(" 万但利润表中公允价值变动收益为 ") + gain + QStringLiteral(" 万，可能存在应税所得虚减或投资损益核算失当的风险"),
            });
        }
        // Covers the other explanation for a rise, a purchase and not a revaluation. It is phrased
        // as a condition because the amounts cannot tell the two apart.
        AppendDrawn(result, {
            QStringLiteral("若资产增加源于投资购入，可能存在未按规定核算投资成本及相关税费的风险"),
            QStringLiteral("若资产增加因投资购入所致，可能存在未按规定核算投资成本及相关税费的风险"),
            QStringLiteral("资产增加若源于投资购入，或存在投资成本及相关税费未按规定核算的风险"),
            QStringLiteral("当资产增加由投资购入引起时，可能存在未依规核算投资成本及相关税费的风险"),
            QStringLiteral("若因投资购入导致资产增加，可能存在投资成本及相关税费未按规定核算的风险"),
            QStringLiteral("资产增加若系投资购入造成，可能存在未按规定对投资成本及相关税费进行核算的风险"),
        });
    } else if (openingAmount > closingAmount) {
        // First pool for a fall, independent of the gain. Disposal is put as a condition, since a
        // lower balance can also come from a lower valuation.
        AppendDrawn(result, {
            QStringLiteral("减少的 ") + decrease + QStringLiteral(" 万若因处置导致，可能存在未按规定申报处置收益缴纳所得税的风险"),
            QStringLiteral("若减少的 ") + decrease + QStringLiteral(" 万源于处置，可能存在处置收益未按规定申报缴纳所得税的风险"),
            QStringLiteral("减少的 ") + decrease + QStringLiteral(" 万若因处置所致，或存在未依规申报处置收益并缴纳所得税的风险"),
            QStringLiteral("当减少的 ") + decrease + QStringLiteral(" 万由处置引起时，可能存在处置收益未按规定申报缴纳所得税的风险"),
            QStringLiteral("若处置导致减少 ") + decrease + QStringLiteral(" 万，可能存在未按规定就处置收益申报缴纳所得税的风险"),
            QStringLiteral("减少的 ") + decrease + QStringLiteral(" 万若系处置造成，可能存在处置收益未依规申报缴纳所得税的风险"),
        });
        // Same three-way split by sign as for a rise, but a positive gain is now the opposing
        // signal.
        if (gainAmount > 0.0) {
            // For 380 to 300 with a gain of 25 the sentences print 80 and 25 and ask whether
            // income was overstated. Some variants shorten the second label to 收益, so the gain
            // must stay in second place.
            AppendDrawn(result, {
                QStringLiteral("期末减少 ") + decrease + QStringLiteral(" 万与利润表列示的公允价值变动收益 ") + gain + QStringLiteral(" 万不匹配，可能存在虚增应税所得或未如实核算投资损益的风险"),
                QStringLiteral("期末减少 ") + decrease + QStringLiteral(" 万与公允价值变动收益 ") + gain + QStringLiteral(" 万不匹配，可能虚增应税所得或核算不实"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万而收益 ") + gain + QStringLiteral(" 万不匹配，或存在虚增应税所得、投资损益核算失实风险"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万与收益 ") + gain + QStringLiteral(" 万不匹配，可能虚增应税所得或未如实核算投资损益"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万与 ") + gain + QStringLiteral(" 万收益不匹配，可能存在虚增应税所得或投资损益核算问题"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万而收益 ") + gain + QStringLiteral(" 万不匹配，或虚增应税所得、未如实核算投资损益"),
            });
        } else if (gainAmount == 0.0) {
            // Compared with the zero case for a rise, the suspicion moves from investment income
            // to income from a disposal.
            AppendDrawn(result, {
                QStringLiteral("期末减少 ") + decrease + QStringLiteral(" 万而利润表中未体现公允价值变动收益，可能存在未如实核算处置收益或隐瞒应税所得的风险"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万且无公允价值变动收益，可能未如实核算处置收益或隐瞒应税所得"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万而利润表无相关收益，或存在处置收益核算不实、隐瞒应税所得风险"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万无公允价值变动收益，可能未如实核算处置收益或隐瞒应税所得"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万且利润表无相关收益，可能存在处置收益不实或隐瞒应税所得的风险"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万无对应收益体现，或未如实核算处置收益、隐瞒应税所得"),
            });
        } else {
            // Negative gain beside a fall: the concern becomes losses overstated to lower the tax,
            // where the positive case asks about income set too high. The gain is again printed
            // with its sign.
            AppendDrawn(result, {
                QStringLiteral("期末减少 ") + decrease + QStringLiteral(" 万与利润表列示的公允价值变动收益 ") + gain + QStringLiteral(" 万不匹配，可能存在虚增可税前扣除损失以少缴税款的风险"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万与收益 ") + gain + QStringLiteral(" 万不匹配，可能虚增可扣除损失少缴税"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万而收益 ") + gain + QStringLiteral(" 万不匹配，或存在虚增税前扣除损失少缴税风险"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万与 ") + gain + QStringLiteral(" 万收益不匹配，可能虚增可扣损失以少缴税"),
                QStringLiteral("期末少 ") + decrease + QStringLiteral(" 万与收益 ") + gain + QStringLiteral(" 万不匹配，或虚增税前可扣损失少缴税款"),
                QStringLiteral("期末减 ") + decrease + QStringLiteral(" 万与 ") + gain + QStringLiteral(" 万收益不匹配，可能通过虚增扣除损失少缴税"),
            });
        }
        // Follows whichever gain case applied and prints no figure, so it fits all three.
        AppendDrawn(result, {
            QStringLiteral("资产减少与核算数据不匹配，可能存在隐瞒交易或虚减资产的税务风险"),
            QStringLiteral("资产减少与核算数据不匹配，或存在隐瞒交易、虚减资产的税务风险"),
            QStringLiteral("资产减少与核算数据不匹配，可能存在隐瞒交易或虚减资产的涉税风险"),
            QStringLiteral("资产减少与核算数据不匹配，可能因隐瞒交易或虚减资产引发税务风险"),
            QStringLiteral("资产减少与核算数据不匹配，或存在隐瞒交易、虚减资产的税务隐患"),
            QStringLiteral("资产减少与核算数据不匹配，可能存在隐瞒交易或虚减资产带来的税务风险"),
        });
    } else {
        // Unchanged balance, with no look at the fair value gain. The four pools here are fixed,
        // and this first one alone carries the amount.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，存在少缴企业所得税嫌疑"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未纳入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能隐瞒持有期间的公允价值变动收益，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在隐瞒持有期间公允价值变动收益的情况，虽账面余额未变，但期间增值部分未计入应纳税所得额，涉嫌少缴企业所得税"),
        });
        AppendDrawn(result, {
            QStringLiteral("若发生资产转让或处置却未作账务处理，通过虚构交易维持余额不变以隐瞒转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产转让或处置却未作账务处理，通过虚构交易维持余额不变以隐瞒转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若资产已转让或处置却未进行账务处理，借助虚构交易维持余额不变以隐瞒转让利得，将少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产转让或处置但未作账务处理，利用虚构交易维持余额不变以隐瞒转让利得，会少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若资产已转让或处置却未作账务处理，通过虚构交易维持余额不变以隐瞒转让利得，将导致少缴增值税、企业所得税等相关税费"),
            QStringLiteral("若发生资产转让或处置却未进行账务处理，通过虚构交易维持余额不变以隐瞒转让利得，存在少缴增值税、企业所得税等相关税费的情况"),
        });
        // Conditions such as related parties or lower tax rates are not checked; an equal opening
        // and closing amount is the whole trigger.
        AppendDrawn(result, {
            QStringLiteral("易因复杂交易结构掩盖收益转移，如将资产收益通过关联交易转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂交易结构掩盖收益转移，如将资产收益通过关联交易转移至低税率主体，规避纳税义务，面临税务检查"),
            QStringLiteral("容易因复杂交易结构掩盖收益转移，例如将资产收益通过关联交易转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂交易结构掩盖收益转移，如借助关联交易将资产收益转移至低税率主体，规避纳税义务，面临税务稽查"),
            QStringLiteral("容易因复杂交易结构掩盖收益转移，如将资产收益通过关联交易转移至低税率主体，逃避纳税义务，面临税务稽查"),
            QStringLiteral("易因复杂交易结构掩盖收益转移，如将资产收益通过关联交易转移至低税率主体，规避纳税义务，存在被税务稽查的可能"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，存在税务风险"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，存在税务方面的风险"),
            QStringLiteral("长期余额不变或许掩盖资产减值损失的异常处理，比如应计提减值未计提虚增资产价值，影响当期利润及税款计算，存在税务风险"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，对当期利润及税款计算造成影响，存在税务风险"),
            QStringLiteral("长期余额不变可能掩盖资产减值损失的异常处理，如应计提减值未计提虚增资产价值，影响当期利润及税款核算，存在税务风险"),
            QStringLiteral("长期余额不变或许存在掩盖资产减值损失异常处理的情况，如应计提减值未计提虚增资产价值，影响当期利润及税款计算，存在税务风险"),
        });
    }
    // Shared end of every path. A rise or a fall makes three AppendDrawn calls, one of them chosen
    // by the sign of the gain, and an unchanged balance makes four.
    TrimTo(result, 3);
    return result;
}
