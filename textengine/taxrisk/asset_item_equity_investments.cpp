/*
 * Turns the movement of a long-term equity investment balance into Chinese tax-risk sentences. The
 * balance direction is settled first, and for a rise or a fall the sign of investment income then
 * selects the case; an unchanged balance has a case of its own that ignores income. Within a case,
 * groups of alternative wordings for one risk, with formatted amounts spliced in, go to
 * AppendDrawn one call at a time, all against the same local list. Risks tied to selling a stake
 * sit in two lambdas because they serve more than one falling-balance case. TrimTo receives the
 * finished list with a limit of 3 before it is returned.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// The last three parameters are unnamed, so the industry and the two integers have no effect on
// the outcome. Everything depends on the two balances, the statement unit and the investment
// income figure. Giving one of them a name and using it would make the texts vary by an input that
// currently changes nothing.
QStringList TaxRiskTexts::AssetItemTaxRiskEquityInvestments(const FinancialStatementSet &statements,
                                                           double openingAmount, double closingAmount, IndustryIndex,
                                                           int, int)
{
    // The unit is read once and the same flag goes into each WanText call below, so the amounts
    // inside one sentence are formatted on the same basis.
    const bool yuan = IsYuan(statements.unit);
    // Kept as a raw double because the branches test its sign; the formatted copy on the next line
    // is only for display. Testing the text instead would lose the exact distinction between zero
    // and a small amount.
    const double incomeFigure = ReportingValue(statements.figures, IncomeLine::InvestmentIncome);
    // The sentences add 万 themselves right after this string, so it has to hold the bare number.
    // If the unit were included here as well, it would appear twice in the output.
    const QString income = WanText(yuan, incomeFigure);
    // Both differences are formatted before the direction is known, and one is the negative of the
    // other. With opening 100 and closing 150 this one comes from 50 and the next from -50. A
    // sentence must therefore quote the increase only when the balance rose and the decrease only
    // when it fell, which the branches below respect.
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);

    // Value-added tax on a share transfer matters whenever the balance fell, whatever the income
    // figure says, so the list is used once after the income branches of that case. Wrapping it in
    // a lambda means the strings are put into a list only on the path that needs them.
    const auto transferVat = [&] {
        return QStringList{
            QStringLiteral("需核查股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属于应税范围却未申报，可能存在增值税漏缴风险"),
            QStringLiteral("需核查股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属应税范围却未申报，可能存在增值税漏缴风险"),
            QStringLiteral("要核查股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属于应税范围却未申报，可能有增值税漏缴风险"),
            QStringLiteral("需确认股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属应税范围却未申报，可能存在增值税漏缴风险"),
            QStringLiteral("需核查股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属于应税范围却未申报，可能出现增值税漏缴风险"),
            QStringLiteral("要确认股权转让是否涉及增值税（如转让上市公司股权需按金融商品转让缴纳增值税），若属应税范围却未申报，可能存在增值税漏缴风险"),
        };
    };
    // Shared by the falling-balance cases with zero income and with a loss. Keeping one list means
    // a change of wording reaches both. It is left out when income is positive, where the fall
    // gets a group about computing the transfer gain instead.
    const auto lowTransferPrice = [&] {
        return QStringList{
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），可能被税务机关核定转让收入，导致补缴税款及滞纳金"),
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），可能被税务机关核定收入，导致补缴税款及滞纳金"),
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），税务机关可能核定转让收入，进而需补缴税款及滞纳金"),
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），可能被税务机关核定转让收入，引发补缴税款及滞纳金"),
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），税务机关可能核定收入，导致需补缴税款及滞纳金"),
            QStringLiteral("若转让价格明显偏低且无正当理由（如低于净资产份额），可能被税务机关核定转让收入，造成补缴税款及滞纳金"),
        };
    };

    QStringList result;
    // Strict comparisons in both directions leave the final else for equal balances. A NaN balance
    // also ends there, since it fails both tests.
    if (closingAmount > openingAmount) {
        // Second selection, on the sign of income. The order is positive, exactly zero, then
        // everything else, so the last branch stands for a loss. The three cases use different
        // claims, not just different numbers, because zero income suggests something omitted while
        // a loss suggests something overstated.
        if (incomeFigure > 0.0) {
            // With opening 100, closing 150 and income 30, the income text is formatted from 30
            // and the increase text from 50. The literals carry the spaces around each number and
            // the 万 after it, so cutting a literal shorter can run digits into the surrounding
            // words. Every string in the braces is built before AppendDrawn is entered.
            AppendDrawn(result, {
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万，与股权增值 ") + increase + QStringLiteral(" 万逻辑不匹配，易被认定为虚增收益，引发税务核查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万与股权增值 ") + increase + QStringLiteral(" 万逻辑不符，易被视作虚增收益，触发税务核查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万与股权增值 ") + increase + QStringLiteral(" 万不匹配，可能被认定为虚增收益，引来税务核查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万与股权增值 ") + increase + QStringLiteral(" 万逻辑不一致，易被认定为虚增收益，引发税务检查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万与股权增值 ") + increase + QStringLiteral(" 万不匹配，或被视作虚增收益，触发税务核查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万与股权增值 ") + increase + QStringLiteral(" 万逻辑不匹配，可能被认定为虚增收益，引来税务检查"),
            });
            // Investment income can mix taxable and exempt parts, and the single income figure
            // does not show the split. That is why the group quotes the total and warns about the
            // division, without naming either part.
            AppendDrawn(result, {
                QStringLiteral("未区分利润表中投资收益 ") + income + QStringLiteral(" 万中应税与免税部分，易导致应纳税所得额计算错误"),
                QStringLiteral("未划分利润表中投资收益 ") + income + QStringLiteral(" 万中的应税与免税部分，易造成应纳税所得额计算错误"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万未区分应税与免税部分，易导致应纳税所得额计算出错"),
                QStringLiteral("未对利润表中投资收益 ") + income + QStringLiteral(" 万区分应税与免税部分，易致使应纳税所得额计算有误"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万中应税与免税部分未划分，易造成应纳税所得额计算错误"),
                QStringLiteral("未区分利润表中投资收益 ") + income + QStringLiteral(" 万的应税与免税部分，易致使应纳税所得额计算出错"),
            });
            // This reading rests on nothing more than a rising balance together with positive
            // income. No other statement line is consulted, so the wordings stay conditional and
            // speak of what may be concluded.
            AppendDrawn(result, {
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万以推高股权价值，可能被认定为避税，面临调整补税"),
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万推高股权价值，可能被视作避税，面临调整补税"),
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万以抬高股权价值，或被认定为避税，遭调整补税"),
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万推高股权价值，可能被认定为避税，需调整补税"),
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万抬高股权价值，或被视作避税，面临调整补税"),
                QStringLiteral("人为虚增利润表中的投资收益 ") + income + QStringLiteral(" 万以推高股权价值，可能被认定为避税，遭调整补税"),
            });
            // The direction of this risk differs from its neighbours: it warns of overpaying.
            // Equity-method income is booked before any dividend arrives, while the texts place
            // taxation at the dividend, so leaving the booked amount in taxable income brings tax
            // forward.
            AppendDrawn(result, {
                QStringLiteral("权益法下确认的投资收益 ") + income + QStringLiteral(" 万（见利润表）未按税法规定（分红时计税）调减，可能导致当期多缴税款"),
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资收益（见利润表），未按税法分红时计税的规定调减，可能导致当期多缴税款"),
                QStringLiteral("权益法核算确认 ") + income + QStringLiteral(" 万投资收益（见利润表），未依规（分红时计税）调减，可能造成当期多缴税款"),
                QStringLiteral("权益法下 ") + income + QStringLiteral(" 万投资收益（见利润表）未按税法规定（分红时计税）调减，可能导致当期多缴税款"),
                QStringLiteral("权益法确认的 ") + income + QStringLiteral(" 万投资收益（见利润表），未按税法分红时计税要求调减，可能造成当期多缴税款"),
                QStringLiteral("权益法下确认 ") + income + QStringLiteral(" 万投资收益（见利润表），未依规（分红时计税）调减，可能导致当期多缴税款"),
            });
        } else if (incomeFigure == 0.0) {
            // Reached only when income compares equal to 0.0, which includes negative zero; an
            // amount of 0.01 already takes the positive branch. None of the four groups in this
            // case quotes an amount, because the point is that income is absent from the income
            // statement.
            AppendDrawn(result, {
                QStringLiteral("权益法下应确认的投资收益未计入利润表，可能隐瞒应税所得或错误调减，导致纳税申报不实"),
                QStringLiteral("权益法下应确认的投资收益未入利润表，可能隐瞒应税所得或错误调减，造成纳税申报不实"),
                QStringLiteral("权益法下应确认的投资收益未计入利润表，或隐瞒应税所得、错误调减，导致纳税申报不实"),
                QStringLiteral("权益法下应确认的投资收益未列示于利润表，可能隐瞒应税所得或错误调减，致使纳税申报不实"),
                QStringLiteral("权益法下应确认的投资收益未计入利润表，可能因隐瞒应税所得或错误调减，造成纳税申报不实"),
                QStringLiteral("权益法下应确认的投资收益未纳入利润表，可能隐瞒应税所得或错误调减，导致纳税申报不实"),
            });
            // Looks at the same gap from the dividend side. A rise in the holding with no income
            // may mean that distributions of the investee were not accounted for, so the stated
            // consequence is missed tax on dividends and not a misreported equity-method result.
            AppendDrawn(result, {
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，可能存在未如实核算被投资单位分红，引发股息所得漏税风险"),
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，可能未如实核算被投资单位分红，引发股息所得漏税风险"),
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，或存在被投资单位分红核算不实，导致股息所得漏税风险"),
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，可能因未如实核算被投资单位分红，引发股息漏税风险"),
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，可能存在被投资单位分红未如实核算，导致股息所得漏税风险"),
                QStringLiteral("股权增值与利润表中未体现投资收益不匹配，或因未如实核算被投资单位分红，引发股息所得漏税风险"),
            });
            AppendDrawn(result, {
                QStringLiteral("人为掩盖投资收益以配合股权增值转移利润，可能被认定为避税行为，面临特别纳税调整"),
                QStringLiteral("人为掩盖投资收益配合股权增值转移利润，可能被认定为避税，面临特别纳税调整"),
                QStringLiteral("人为掩盖投资收益以配合股权增值转移利润，或被视作避税行为，遭特别纳税调整"),
                QStringLiteral("人为掩盖投资收益配合股权增值转移利润，可能被认定为避税行为，触发特别纳税调整"),
                QStringLiteral("人为掩盖投资收益以配合股权增值转移利润，或被认定为避税，面临特别纳税调整"),
                QStringLiteral("人为掩盖投资收益配合股权增值转移利润，可能被视作避税行为，触发特别纳税调整"),
            });
            // Complements the equity-method group at the top of this case. The method used by the
            // company is not tested here, so wordings for both the equity and the cost method are
            // offered and each names the method it applies to.
            AppendDrawn(result, {
                QStringLiteral("成本法下被投资单位分红未确认投资收益，可能遗漏应税股息所得，导致少缴企业所得税"),
                QStringLiteral("成本法下被投资单位分红未确认投资收益，可能遗漏应税股息，导致少缴企业所得税"),
                QStringLiteral("成本法核算时被投资单位分红未确认投资收益，或遗漏应税股息所得，造成少缴企业所得税"),
                QStringLiteral("成本法下被投资单位分红未计入投资收益，可能遗漏应税股息所得，导致企业所得税少缴"),
                QStringLiteral("成本法核算时被投资单位分红未确认投资收益，可能遗漏应税股息，造成企业所得税少缴"),
                QStringLiteral("成本法下被投资单位分红未确认投资收益，或遗漏应税股息所得，导致少缴企业所得税"),
            });
        } else {
            // Income is negative here, or NaN. The equity-method risk is the mirror of the one for
            // positive income: a booked loss that goes beyond what tax law lets the company deduct
            // lowers the tax paid now, so the warning turns from overpaying to underpaying.
            AppendDrawn(result, {
                QStringLiteral("权益法下确认的投资损失 ") + income + QStringLiteral(" 万（见利润表）如超税法允许扣除范围未调整，可能导致当期少缴税款"),
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），若超税法允许扣除范围未调整，可能导致当期少缴税款"),
                QStringLiteral("权益法核算确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），如超税法允许扣除范围未调整，或致当期少缴税款"),
                QStringLiteral("权益法下 ") + income + QStringLiteral(" 万投资损失（见利润表）若超税法允许扣除范围未调整，可能造成当期少缴税款"),
                QStringLiteral("权益法确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），如超税法允许扣除范围未调整，可能导致当期少缴税款"),
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），若超税法允许扣除范围未调整，或造成当期少缴税款"),
            });
            // The conflict is one of direction: the holding grew while the investment produced a
            // loss. With opening 100, closing 150 and income -20, the increase comes from 50 and
            // the income text from -20. Two wordings put the amounts first, so they start with the
            // variable and not with a literal.
            AppendDrawn(result, {
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）与股权增值 ") + increase + QStringLiteral(" 万逻辑矛盾，易被质疑人为调节损益，引发税务核查"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）与股权增值 ") + increase + QStringLiteral(" 万逻辑矛盾，易被质疑人为调节损益，触发税务核查"),
                income + QStringLiteral(" 万投资损失（见利润表）与 ") + increase + QStringLiteral(" 万股权增值逻辑矛盾，可能被质疑人为调节损益，引发税务核查"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）与股权增值 ") + increase + QStringLiteral(" 万逻辑冲突，易被质疑人为调节损益，引来税务核查"),
                income + QStringLiteral(" 万投资损失（见利润表）与 ") + increase + QStringLiteral(" 万股权增值逻辑矛盾，或被质疑人为调节损益，触发税务核查"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）与股权增值 ") + increase + QStringLiteral(" 万逻辑不符，易被质疑人为调节损益，导致税务核查"),
            });
            // Quotes no amount, since the objection is to booking a loss under the cost method
            // without an actual disposal, whatever its size.
            AppendDrawn(result, {
                QStringLiteral("成本法下不合理确认投资损失（如无实际处置损失），可能被认定为虚减应纳税所得额"),
                QStringLiteral("成本法下不合理确认投资损失（如无实际处置损失），或被认定为虚减应纳税所得额"),
                QStringLiteral("成本法核算时不合理确认投资损失（如无实际处置损失），可能被视作虚减应纳税所得额"),
                QStringLiteral("成本法下不合理确认投资损失（如无实际处置损失），可能被认定为虚减应税所得额"),
                QStringLiteral("成本法核算时不合理确认投资损失（如无实际处置损失），或被认定为虚减应纳税所得额"),
                QStringLiteral("成本法下不合理确认投资损失（如无实际处置损失），可能被认定为虚减应纳税所得"),
            });
            // Whether the counterparty is a related company cannot be told from the inputs used
            // here. The condition is therefore carried by the sentence itself, which has to keep
            // naming related parties for the statement to stay conditional.
            AppendDrawn(result, {
                QStringLiteral("关联方间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，可能面临特别纳税调整及补税处罚"),
                QStringLiteral("关联方间以虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，可能面临特别纳税调整及补税处罚"),
                QStringLiteral("关联方之间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，或遭特别纳税调整及补税处罚"),
                QStringLiteral("关联方间借助虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，可能面临特别纳税调整及补税处罚"),
                QStringLiteral("关联方之间以虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，或面临特别纳税调整及补税处罚"),
                QStringLiteral("关联方间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）转移利润，可能遭特别纳税调整及补税处罚"),
            });
            // Deals with evidence, not calculation: even a genuine loss may be refused as a
            // deduction if the supporting documents were not kept. This is the fifth group for a
            // rising balance with a loss, one more than the other two rising cases have.
            AppendDrawn(result, {
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法规定留存备查相关证据，税前扣除可能不被认可，需补税"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法规定留存备查相关证据，税前扣除或不被认可，需补税"),
                income + QStringLiteral(" 万投资损失（见利润表）未依规留存备查相关证据，税前扣除可能不被认可，需补缴税款"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法要求留存备查相关证据，税前扣除或不被认可，需补税"),
                income + QStringLiteral(" 万投资损失（见利润表）未按税法规定留存备查相关证据，税前扣除可能不被认可，需补缴税款"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未依规留存备查相关证据，税前扣除可能不被认可，需补税"),
            });
        }
    } else if (openingAmount > closingAmount) {
        // The sign of income is tested again in the same order as for a rise, but the meaning
        // changes. Positive income beside a shrinking holding points to a sale or a split
        // transaction, and zero points to a disposal or dividend left unreported.
        if (incomeFigure > 0.0) {
            // Twelve wordings in one call cover two messages: the first six question split
            // transactions, the last six the taxable and exempt parts. Because they share one
            // list, they are alternatives to each other. Moving the last six into a call of their
            // own would add a group to this case, which now has two plus the shared value-added
            // tax group.
            AppendDrawn(result, {
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万，却伴随利润表中投资收益 ") + income + QStringLiteral(" 万，可能被怀疑通过人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易触发对收益真实性、合规性的核查"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万却有 ") + income + QStringLiteral(" 万投资收益（见利润表），可能被怀疑借人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易引发对收益真实性与合规性的核查"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万伴随 ") + income + QStringLiteral(" 万投资收益（见利润表），或被质疑通过人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易触发对收益真实性、合规性的核查"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万却有 ") + income + QStringLiteral(" 万投资收益（见利润表），可能被认定为借人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易引发对收益真实性与合规性的核查"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万伴随 ") + income + QStringLiteral(" 万投资收益（见利润表），可能被怀疑通过人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易触发对收益真实性、合规性的检查"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万却有 ") + income + QStringLiteral(" 万投资收益（见利润表），或被质疑借人为拆分交易（如虚构收益掩盖实际损失、转移利润）调节税负，易引发对收益真实性与合规性的检查"),
                QStringLiteral("未区分 ") + income + QStringLiteral(" 万投资收益（见利润表）中应税与免税部分，易导致应纳税所得额计算错误"),
                QStringLiteral("未划分 ") + income + QStringLiteral(" 万投资收益（见利润表）中的应税与免税部分，易造成应纳税所得额计算错误"),
                income + QStringLiteral(" 万投资收益（见利润表）未区分应税与免税部分，易导致应纳税所得额计算出错"),
                QStringLiteral("未对 ") + income + QStringLiteral(" 万投资收益（见利润表）区分应税与免税部分，易致使应纳税所得额计算有误"),
                income + QStringLiteral(" 万投资收益（见利润表）中应税与免税部分未划分，易造成应纳税所得额计算错误"),
                QStringLiteral("未区分 ") + income + QStringLiteral(" 万投资收益（见利润表）的应税与免税部分，易致使应纳税所得额计算出错"),
            });
            // Transfer gain is transfer income less the tax basis, here the initial investment
            // cost. For a stake bought for 100 and sold for 130 that gives 30 before reasonable
            // taxes and fees. The wordings start from "if the decrease comes from a transfer"
            // because a lower balance alone does not prove a sale.
            AppendDrawn(result, {
                QStringLiteral("若减少源于股权转让，需确认股权转让所得的计算是否合规。税法规定股权转让所得 = 转让收入 - 计税基础（初始投资成本），若未扣除合理税费或隐瞒转让收入，可能导致企业所得税申报不准确，引发补税风险"),
                QStringLiteral("若减少源于股权转让，需确认股权转让所得计算合规性。税法规定其为转让收入减计税基础（初始投资成本），未扣合理税费或隐瞒收入，可能致企业所得税申报不准，引发补税风险"),
                QStringLiteral("若减少因股权转让，需确认股权转让所得计算合规。税法规定 = 转让收入 - 计税基础（初始投资成本），未扣合理税费或隐瞒收入，可能致企业所得税申报不准，有补税风险"),
                QStringLiteral("若减少源于股权转让，需确认股权转让所得计算合规。税法规定为转让收入减计税基础（初始投资成本），未扣合理税费或隐瞒收入，可能致企业所得税申报不准，引发补税风险"),
                QStringLiteral("若减少因股权转让，需确认股权转让所得计算合规性。税法规定 = 转让收入 - 计税基础（初始投资成本），未扣合理税费或隐瞒收入，可能致企业所得税申报不准，产生补税风险"),
                QStringLiteral("若减少源于股权转让，需确认股权转让所得计算合规。税法规定为转让收入减计税基础（初始投资成本），未扣合理税费或隐瞒收入，可能致企业所得税申报不准，产生补税风险"),
            });
        } else if (incomeFigure == 0.0) {
            AppendDrawn(result, {
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，可能隐瞒处置损失或分红收益，导致纳税申报不实"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，可能隐瞒处置损失或分红收益，造成纳税申报不实"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，或隐瞒处置损失、分红收益，导致纳税申报不实"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，可能因隐瞒处置损失或分红收益，致使纳税申报不实"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，可能隐瞒处置损失或分红收益，引发纳税申报不实"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万但利润表未体现投资收益，或因隐瞒处置损失、分红收益，造成纳税申报不实"),
            });
            AppendDrawn(result, {
                QStringLiteral("成本法下被投资单位分红未确认投资收益，可能遗漏应税股息所得，引发少缴税款风险"),
                QStringLiteral("成本法下被投资单位分红未确认投资收益，可能遗漏应税股息，引发少缴税款风险"),
                QStringLiteral("成本法核算时被投资单位分红未确认投资收益，或遗漏应税股息所得，导致少缴税款风险"),
                QStringLiteral("成本法下被投资单位分红未计入投资收益，可能遗漏应税股息所得，引发少缴税款风险"),
                QStringLiteral("成本法核算时被投资单位分红未确认投资收益，可能遗漏应税股息，导致少缴税款风险"),
                QStringLiteral("成本法下被投资单位分红未确认投资收益，或因遗漏应税股息所得，引发少缴税款风险"),
            });
            // A delayed effect: if zero reported income hides a difference between book value and
            // tax basis, the error surfaces only when the stake is later disposed of and the wrong
            // basis enters the gain.
            AppendDrawn(result, {
                QStringLiteral("长期股权投资账面价值与计税基础差异如因投资收益零申报未反映，可能导致后续处置时计税错误"),
                QStringLiteral("长期股权投资账面价值与计税基础的差异若因投资收益零申报未反映，可能导致后续处置时计税错误"),
                QStringLiteral("因投资收益零申报未体现长期股权投资账面价值与计税基础差异，可能造成后续处置时计税错误"),
                QStringLiteral("长期股权投资账面价值与计税基础存在差异，若因投资收益零申报未反映，可能导致后续处置计税错误"),
                QStringLiteral("投资收益零申报未反映长期股权投资账面价值与计税基础差异，可能造成后续处置时计税错误"),
                QStringLiteral("长期股权投资账面价值与计税基础的差异因投资收益零申报未体现，或致后续处置时计税错误"),
            });
            // A low-price warning fits here because the balance fell and no gain was reported,
            // which is how a transfer below the share of net assets could look. The wording keeps
            // the conditional form, as no transfer price is available to this method.
            AppendDrawn(result, lowTransferPrice());
        } else {
            AppendDrawn(result, {
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万与投资损失 ") + income + QStringLiteral(" 万（见利润表）金额不匹配，可能存在虚增损失以少缴税款，引发税务质疑"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万与投资损失 ") + income + QStringLiteral(" 万（见利润表）金额不匹配，可能存在虚增损失少缴税款，引发税务质疑"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万与 ") + income + QStringLiteral(" 万投资损失（见利润表）金额不匹配，或存在虚增损失以少缴税款，引发税务质疑"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万与投资损失 ") + income + QStringLiteral(" 万（见利润表）金额不匹配，可能因虚增损失少缴税款，引发税务质疑"),
                decrease + QStringLiteral(" 万股权减值与 ") + income + QStringLiteral(" 万投资损失（见利润表）金额不匹配，可能存在虚增损失以少缴税款，遭税务质疑"),
                QStringLiteral("股权减值 ") + decrease + QStringLiteral(" 万与投资损失 ") + income + QStringLiteral(" 万（见利润表）金额不匹配，或因虚增损失少缴税款，引发税务质疑"),
            });
            // Seven wordings instead of six. The last one quotes no amount and states the general
            // limit on deducting equity-method losses; being inside the same braces, it is another
            // alternative for this group and not an additional risk.
            AppendDrawn(result, {
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资损失（见利润表）若超税法扣除范围未调整，可能导致当期少缴税款"),
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），若超税法扣除范围未调整，或致当期少缴税款"),
                QStringLiteral("权益法核算确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），如超税法允许扣除范围未调整，可能导致当期少缴税款"),
                QStringLiteral("权益法下 ") + income + QStringLiteral(" 万投资损失（见利润表）若超税法扣除范围未调整，可能造成当期少缴税款"),
                QStringLiteral("权益法确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），如超税法扣除范围未调整，或导致当期少缴税款"),
                QStringLiteral("权益法下确认的 ") + income + QStringLiteral(" 万投资损失（见利润表），若超税法允许扣除范围未调整，可能造成当期少缴税款"),
                QStringLiteral("若涉及权益法核算下的投资损失，需关注税法对投资损失扣除的限制：除符合条件的股权投资损失外，一般不得在税前扣除，若擅自将会计确认的投资损失在税前扣除，可能导致应税所得计算错误"),
            });
            AppendDrawn(result, {
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法规定留存备查证据，税前扣除可能不被认可，需补税"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法规定留存备查证据，税前扣除或不被认可，需补税"),
                income + QStringLiteral(" 万投资损失（见利润表）未依规留存备查证据，税前扣除可能不被认可，需补缴税款"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未按税法要求留存备查证据，税前扣除或不被认可，需补缴税款"),
                income + QStringLiteral(" 万投资损失（见利润表）未按税法规定留存备查证据，税前扣除可能不被认可，需补税"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）未依规留存备查证据，税前扣除可能不被认可，需补税"),
            });
            // Differs from the related-party group for a rising balance in its claim: here the
            // loss is said to cover up the fall in value, so the two lists cannot be exchanged.
            AppendDrawn(result, {
                QStringLiteral("关联方间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，可能面临特别纳税调整"),
                QStringLiteral("关联方间以虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，可能面临特别纳税调整"),
                QStringLiteral("关联方之间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，或遭特别纳税调整"),
                QStringLiteral("关联方间借助虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，可能面临特别纳税调整"),
                QStringLiteral("关联方之间以虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，或面临特别纳税调整"),
                QStringLiteral("关联方间通过虚构投资损失 ") + income + QStringLiteral(" 万（见利润表）掩盖股权减值转移利润，可能遭特别纳税调整"),
            });
            // With this call the case has five groups, and the shared value-added tax group below
            // makes six, the largest number on a single path through the method.
            AppendDrawn(result, lowTransferPrice());
        }
        // Placed after the income branches so that all three falling cases receive it without
        // repeating the call.
        AppendDrawn(result, transferVat());
    } else {
        // Equal balances cannot show a sale that was never booked: a stake carried at 100 and sold
        // without an entry still reads 100 at both dates. Income is not examined in this case, so
        // the same three groups are offered whatever its sign.
        AppendDrawn(result, {
            QStringLiteral("若长期股权投资已转让或处置却未作账务处理，隐瞒转让收益，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若长期股权投资已转让或处置却未进行账务处理，隐瞒转让收益，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若长期股权投资已转让或处置但未作账务处理，隐瞒转让收益，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若长期股权投资已转让或处置却未作账务处理，隐瞒了转让收益，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若长期股权投资已转让或处置但未进行账务处理，隐瞒转让收益，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若长期股权投资已转让或处置却未作账务处理，隐瞒转让收益，会导致少缴增值税、企业所得税等税款"),
        });
        // The opposite suspicion to an unbooked sale: the stake is still held but has lost value,
        // and the missing impairment keeps both asset and profit too high.
        AppendDrawn(result, {
            QStringLiteral("可能存在投资减值未计提，虚增资产价值和利润，影响应纳税所得额计算，存在税务风险"),
            QStringLiteral("或许存在投资减值未计提的情况，虚增资产价值和利润，影响应纳税所得额计算，存在税务风险"),
            QStringLiteral("可能出现投资减值未计提，虚增资产价值与利润，对应纳税所得额计算产生影响，存在税务风险"),
            QStringLiteral("存在投资减值未计提的可能性，虚增资产价值和利润，导致应纳税所得额计算受影响，存在税务风险"),
            QStringLiteral("或许投资减值未计提，虚增资产价值及利润，影响应纳税所得额的计算，存在税务风险"),
            QStringLiteral("可能存在投资减值未计提的行为，虚增资产价值和利润，对应纳税所得额计算造成影响，存在税务风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若涉及关联方投资，长期余额不变可能掩盖不合理交易，如通过关联交易转移利润，涉嫌避税"),
            QStringLiteral("若涉及关联方投资，长期余额不变或许会掩盖不合理交易，如借助关联交易转移利润，涉嫌避税"),
            QStringLiteral("若涉及关联方投资，长期余额不变可能掩盖不合理交易，比如通过关联交易转移利润，涉嫌避税"),
            QStringLiteral("若涉及关联方投资，长期余额不变可能会掩盖不合理交易，如利用关联交易转移利润，涉嫌避税"),
            QStringLiteral("若涉及关联方投资，长期余额不变或许掩盖不合理交易，例如通过关联交易转移利润，涉嫌避税"),
            QStringLiteral("若涉及关联方投资，长期余额不变可能掩盖不合理交易，如通过关联交易转移利润，存在避税嫌疑"),
        });
    }
    // Paths through the branches make between three and six AppendDrawn calls, so the limit is
    // applied once here and not inside each case. A new group can be added to a case without
    // touching this step.
    TrimTo(result, 3);
    return result;
}
