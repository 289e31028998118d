/*
 * Words the tax risks and advice for one income statement line, credit impairment, in Chinese. The
 * entry point turns the printed figure into its effect on profit, formats its size once, and then
 * follows either the reversal path or the provision path. Each point has a pool of six
 * interchangeable wordings, and every pool goes to AppendDrawn with the list it belongs to. The
 * order of the appends matters, because later sentences refer back to the reversal or provision
 * named in the first. The code keeps no state of its own between calls apart from constant phrase
 * tables.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/report_palette.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

using namespace TaxRiskSupport;

namespace {

// opening + amount + middle [+ second amount + ending]; middle and ending
// carry the unit word of the 万 form at their start.
struct Phrasing
{
    // Ends in a space where a Chinese character stands right before the number, has none after a
    // full-width comma, and is empty when the sentence begins with the number.
    QString opening;
    QString middle;
    // Empty in sentences that name the amount once. OneAmountPool does not read it, so text placed
    // here appears only through ProvisionAmountPool.
    QString ending;
};

// The tables are written once, for amounts in 万, and the unit word is exchanged here when the
// amount was formatted in yuan. Figure and unit have to agree: 50,000 yuan is 5 万, while 50,000
// followed by 万 would read as 500 million yuan.
QString Unit(const QString &wanPiece, bool yuanForm)
{
    // The whole piece is passed on, so a new phrase should begin as the present ones do, with a
    // space and then 万 or 万元.
    return yuanForm ? YuanEnding(wanPiece) : wanPiece;
}

// Wraps every phrase around the same finished amount string and keeps the table order. No rounding
// or sign handling happens here, so the caller decides whether a minus can appear in the text.
QStringList OneAmountPool(const QList<Phrasing> &phrasings, const QString &amount, bool yuanForm)
{
    QStringList pool;
    for (const Phrasing &phrasing : phrasings)
        pool.append(phrasing.opening + amount + Unit(phrasing.middle, yuanForm));
    return pool;
}

// First sentence of the reversal path. The books count the reversal as income, but the text says
// tax law does not accept it before the money is collected, so it asks for a deduction: a book
// profit of 400 that includes a reversal of 100 leaves 300 taxable.
QStringList ReversalAmountPool(const QString &amount, bool yuanForm)
{
    // Built on the first call and reused afterwards. That works only because the amount and the
    // unit choice stay out of the table and are joined in on each call.
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("信用减值损失转回 "), QStringLiteral(" 万在会计上确认为收益（增加当期利润），但税法不认可未经实际收回的减值转回，需在汇算清缴时对该部分收益做纳税调减（减少应纳税所得额），若未按规定调减，可能因申报不准确引发税务风险"), QString()},
        {QStringLiteral("信用减值损失转回 "), QStringLiteral(" 万在会计上计入收益（增加当期利润），但税法不认可未经实际收回的减值转回，需在汇算清缴时对这部分收益做纳税调减（减少应纳税所得额），若未按规定调减，可能因申报不准确引发税务风险"), QString()},
        {QString(), QStringLiteral(" 万信用减值损失转回在会计上确认为收益（增加当期利润），而税法不认可未实际收回的减值转回，汇算清缴时需对该部分收益做纳税调减（减少应纳税所得额），否则可能因申报不准确产生税务风险"), QString()},
        {QStringLiteral("会计上，"), QStringLiteral(" 万信用减值损失转回确认为收益（增加当期利润），但税法不认可未经实际收回的减值转回，需在汇算清缴时做纳税调减（减少应纳税所得额），若未按规定调减，可能因申报不准确引发税务风险"), QString()},
        {QStringLiteral("信用减值损失转回 "), QStringLiteral(" 万会计上确认为收益并增加当期利润，但未经实际收回的减值转回不被税法认可，需在汇算清缴时对该部分收益做纳税调减（减少应纳税所得额），未按规定调减的，可能因申报不准确引发税务风险"), QString()},
        {QString(), QStringLiteral(" 万的信用减值损失转回在会计上确认为收益（增加当期利润），但税法不认可未经实际收回的减值转回，应在汇算清缴时对该收益做纳税调减（减少应纳税所得额），若未调减，可能因申报不准确引发税务风险"), QString()},
    };
    return OneAmountPool(phrasings, amount, yuanForm);
}

// The texts say 此笔转回 without a figure, so they make sense only after a ReversalAmountPool sentence
// has introduced the reversal.
QStringList PriorProvisionPool()
{
    return {
        QStringLiteral("此笔转回明确反映了企业以往年度计提过坏账准备，税务机关可能会追溯检查以往年度计提的合理性与合规性，核实当时是否已正确进行了纳税调增；若发现历史问题，企业面临补税、滞纳金及罚款的风险"),
        QStringLiteral("此笔转回明确反映了企业以往年度计提过坏账准备，税务部门可能会追溯检查以往年度计提的合理性与合规性，核实当时是否已正确进行了纳税调增；若发现历史问题，企业面对补税、滞纳金及罚款的风险"),
        QStringLiteral("此笔转回明确反映了企业以往年度计提过坏账准备，税务主管部门有可能会追溯检查以往年度计提的合理性与合规性，核实当时是否已正确进行了纳税调增；若发现历史问题，企业面对补税、滞纳金及罚款的风险"),
        QStringLiteral("此笔转回明确反映了公司以往年度计提过坏账准备，税务主管部门有可能会追溯检查以往年度计提的合理性与合规程度，核实当时是否真正已正确进行了纳税调增；如果发现历史问题，公司面临补税、滞纳金及罚款的风险"),
        QStringLiteral("此笔转回明确反映了公司以往年度计提过坏账准备，税务机关可能会追溯检查以往年度计提的合理性与合规程度，核实当时是否真正已正确进行了纳税调增；如果发现历史问题，公司面临补税、滞纳金和罚款的风险"),
        QStringLiteral("此笔转回明确反映了企业以往年度计提过坏账准备，税务部门可能会追溯检查以往年度计提的合理性与合规性，核实当时是否已正确进行了纳税调增；若发现历史问题，企业面临补税、滞纳金和罚款的风险"),
    };
}

// Concerns proof: outside evidence such as part payment counts, an internal estimate alone does
// not. ReversalEvidenceFilingAdvicePool is the matching advice and is added whether or not this
// risk was chosen.
QStringList ReversalEvidencePool()
{
    return {
        QStringLiteral("税务认可转回需要强有力的外部证据（如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务机关可能质疑其真实性，不予认可税务处理，从而导致纳税调增"),
        QStringLiteral("税务认可转回需要强有力的外部证据（例如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务部门可能质疑其真实程度，不予认可税务处理，从而造成纳税调增"),
        QStringLiteral("税务认可转回需要强有力的外部证据（如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务主管部门有可能质疑其真实程度，不予认可税务处理，从而导致纳税调增"),
        QStringLiteral("税务认可转回需要强有力的外部证据（如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务主管部门有可能质疑其真实性，不予认可税务处理，从而导致纳税调增"),
        QStringLiteral("税务认可转回需要强有力的外部证据（如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务机关可能质疑其真实性，不予认可税务处理，进而导致纳税调增"),
        QStringLiteral("税务认可转回需要强有力的外部证据（例如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务部门可能质疑其真实性，不予认可税务处理，从而造成纳税调增"),
    };
}

// Phrased as a condition (如果), because nothing computed here tells whether the receivable has been
// collected in cash.
QStringList UncollectedReceivablePool()
{
    return {
        QStringLiteral("如果该笔收益对应的应收账款尚未实际收回现金，税务机关可能认为这属于未实现收益，出于税收稳健性原则，要求企业在款项实际收回时再确认收入，当期仍需进行纳税调整"),
        QStringLiteral("如果该笔收益对应的应收账款尚未实际收回现金，税务部门可能认为这属于未实现收益，出于税收稳健性原则，要求企业在款项实际收回时再确认收入，当期仍需进行纳税调整"),
        QStringLiteral("如果该笔收益对应的应收账款尚未实际收回现金，税务主管部门有可能认为这属于未实现收益，出于税收稳健性原则，要求企业在款项实际收回时再认定收入，当期仍需要进行纳税调整"),
        QStringLiteral("如果该笔收益对应的应收账款尚未实际收回现金，税务主管部门有可能认为这属于未实现收益，出于税收稳健性原则，要求公司在款项实际收回时再认定收入，当期仍需要进行纳税调整"),
        QStringLiteral("如果此笔收益对应的应收账款尚未实际收回现金，税务机关可能认为这属于未实现收益，出于税收稳健性原则，要求公司在款项实际收回时再确认收入，当期仍需进行纳税调整"),
        QStringLiteral("如果此笔收益对应的应收账款尚未实际收回现金，税务部门可能认为这属于未实现收益，出于税收稳健性原则，要求企业在款项实际收回时再确认收入，当期仍需进行纳税调整"),
    };
}

// Names the figure twice, first as the loss that lowered book profit and then as the sum to add
// back. The words 计提 and 减少 already give the direction, so neither slot needs a minus.
QStringList ProvisionAmountPool(const QString &amount, const QString &unsignedAmount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该笔计提 "), QStringLiteral(" 万减少了会计利润，但根据税法规定，未经核定的准备金支出不得税前扣除；因此，在年度汇算清缴时，企业必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("该笔 "), QStringLiteral(" 万计提减少了会计利润，而税法规定未经核定的准备金支出不得税前扣除；因此，年度汇算清缴时企业须将这 "), QStringLiteral(" 万元作纳税调增，否则会导致少缴企业所得税")},
        {QStringLiteral("此笔 "), QStringLiteral(" 万计提虽减少了会计利润，但按税法规定，未经核定的准备金支出不得在税前扣除；所以在年度汇算清缴时，企业必须对这 "), QStringLiteral(" 万元进行纳税调增，否则将造成少缴企业所得税")},
        {QStringLiteral("该笔计提金额 "), QStringLiteral(" 万减少了会计利润，但税法规定未经核定的准备金支出不得税前扣除；在年度汇算清缴时，企业必须将这 "), QStringLiteral(" 万元纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("此笔 "), QStringLiteral(" 万计提减少了当期会计利润，但根据税法，未经核定的准备金支出不得税前扣除；因此，企业在年度汇算清缴时必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将引发少缴企业所得税的问题")},
        {QStringLiteral("该笔 "), QStringLiteral(" 万计提减少了会计利润，根据税法规定，未经核定的准备金支出不得税前扣除；因此年度汇算清缴时，企业必须把这 "), QStringLiteral(" 万元进行纳税调增，避免少缴企业所得税")},
    };
    QStringList pool;
    // Both later pieces go through Unit because each starts with its own unit word. Converting
    // only one would leave the two figures of a single sentence in different units.
    for (const Phrasing &phrasing : phrasings)
        pool.append(phrasing.opening + amount + Unit(phrasing.middle, yuanForm) + unsignedAmount
                    + Unit(phrasing.ending, yuanForm));
    return pool;
}

// Looks past the current year: the provision is not deductible, but a real loss later can be if it
// is proved. No amount is quoted, since that loss need not equal the provision.
QStringList FutureDeductionPool()
{
    return {
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；若未来实际发生损失时，无法提供符合税法要求的证据（如对方破产、注销、债务重组协议等），税务机关将不予认可，该损失将永远无法税前扣除"),
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；若未来实际发生损失时，无法提供符合税法要求的证据（例如对方破产、注销、债务重组协议等），税务部门将不予认可，该损失将永远无法税前扣除"),
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；若未来实际发生损失时，无法提供符合税法要求的证据（如对方破产、注销、债务重组协议等），税务主管部门将不予认可，该损失将永远无法税前扣除"),
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；如果未来实际发生损失时，无法提供符合税法要求的证据（如对方破产、注销、债务重组协议等），税务主管部门将不予认可，该损失将永远无法税前扣除"),
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；如果未来实际发生损失时，无法提供符合税收法规要求的证据（如对方破产、注销、债务重组协议等），税务机关将不予认可，此损失将永远无法税前扣除"),
        QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；若未来实际发生损失时，无法提供符合税收法规要求的证据（例如对方破产、注销、债务重组协议等），税务部门将不予认可，此损失将永远无法税前扣除"),
    };
}

// Places the period between an optional subject and the text. With 本期 as the period, index 4 gives
// 企业在本期新的计提行为… and index 0 gives 本期新的计提行为….
QStringList RetroactiveCheckPool(const QString &period)
{
    static const QStringList texts = {
        QStringLiteral("新的计提行为可能引发税务机关对企业以往年度同类事项处理合规性的追溯检查，若发现以往年度计提后未做纳税调增，将面临补税、滞纳金和罚款的风险"),
        QStringLiteral("新的计提行为可能引起税务部门对企业以往年度同类事项处理合规性的追溯检查，若发现以往年度计提后未做纳税调增，将面对补税、滞纳金和罚款的风险"),
        QStringLiteral("新的计提行为有可能引发税务主管部门对企业以往年度同类事项处理合规性的追溯检查，若发现以往年度计提后未做纳税调增，将面对补税、滞纳金和罚款的风险"),
        QStringLiteral("新的计提行为有可能引发税务主管部门对公司以往年度同类事项处理合规程度的追溯检查，如果发现以往年度计提后未做纳税调增，将面临补税、滞纳金和罚款的风险"),
        QStringLiteral("新的计提行为可能引发税务机关对公司以往年度同类事项处理合规程度的追溯检查，如果发现以往年度计提后未做纳税调增，将面临补税、滞纳金和罚款的风险"),
        QStringLiteral("新的计提行为可能引起税务部门对企业以往年度同类事项处理合规性的追溯检查，若发现以往年度计提后未做纳税调增，将面临补税、滞纳金和罚款的风险"),
    };
    // Matches texts position by position. The loop runs over texts and at() needs a valid index,
    // so a wording added there needs an entry here too, even an empty one.
    const QStringList prefixes = {QString(), QString(), QStringLiteral("企业"), QString(), QStringLiteral("企业在"),
                                  QString()};
    QStringList pool;
    for (int i = 0; i < texts.size(); ++i)
        pool.append(prefixes.at(i) + period + texts.at(i));
    return pool;
}

// Questions the provision rate without quoting one, as no rate is calculated in this code. It is
// the alternative to RetroactiveCheckPool, so one run never uses both.
QStringList ProvisionRatioPool()
{
    return {
        QStringLiteral("税务机关可能质疑该计提比例的合理性与一贯性，若认为企业出于调节利润目的而随意计提，可能不予认可其财务处理，并要求企业提供充分的计提依据和测算过程"),
        QStringLiteral("税务部门可能质疑该计提比例的合理性与一贯性，若认为企业出于调节利润目的而随意计提，可能不予认可其财务处理，并要求企业提供充分的计提依据和测算过程"),
        QStringLiteral("税务主管部门有可能质疑该计提比例的合理性与一贯性，若认为企业出于调节利润目的而随意计提，有可能不予认可其财务处理，并要求企业提供充分的计提依据和测算过程"),
        QStringLiteral("税务主管部门有可能质疑该计提比例的合理性与一贯性，如果认为公司出于调节利润目的而随意计提，有可能不予认可其财务处理，并要求公司提供充分的计提依据和测算过程"),
        QStringLiteral("税务机关可能质疑此计提比例的合理性与一贯性，如果认为公司出于调节利润目的而随意计提，可能不予认可其财务处理，并要求公司提供充分的计提依据和测算过程"),
        QStringLiteral("税务部门可能质疑此计提比例的合理性与一贯性，若认为企业出于调节利润目的而随意计提，可能不予认可其财务处理，并要求企业提供充分的计提依据和测算过程"),
    };
}

// Receives the same string and unit choice as the first reversal risk, so risk and advice quote an
// identical figure.
QStringList ReversalLedgerAdvicePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("针对信用减值损失转回的收益 "), QStringLiteral(" 万，建立税会差异台账，在汇算清缴时按税法要求对未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免因调整遗漏引发风险"), QString()},
        {QStringLiteral("对于信用减值损失转回形成的收益 "), QStringLiteral(" 万，应建立税会差异台账，在汇算清缴时按税法要求对未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免因调整遗漏引发风险"), QString()},
        {QStringLiteral("就信用减值损失转回收益 "), QStringLiteral(" 万，建立税会差异台账，汇算清缴时依税法要求对未实际收回部分做纳税调减，保证申报数据与税法规定相符，防止因调整遗漏产生风险"), QString()},
        {QStringLiteral("针对转回形成的收益 "), QStringLiteral(" 万，设立税会差异台账，在汇算清缴时按税法要求对尚未实际收回的部分做纳税调减，确保申报数据符合税法规定，避免因遗漏调整引发风险"), QString()},
        {QStringLiteral("围绕信用减值损失转回的收益 "), QStringLiteral(" 万，建立税会差异台账，在汇算清缴时按税法要求将未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免调整遗漏带来风险"), QString()},
        {QStringLiteral("对信用减值损失转回的收益 "), QStringLiteral(" 万，建立税会差异台账并在汇算清缴时按税法要求对未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免因调整遗漏引发风险"), QString()},
    };
    return OneAmountPool(phrasings, amount, yuanForm);
}

QStringList ReversalEvidenceFilingAdvicePool()
{
    return {
        QStringLiteral("立即整理并归档证明坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务机关对转回依据充分性的质疑"),
        QStringLiteral("立即梳理并归档证明坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务部门对转回依据充分性的质疑"),
        QStringLiteral("立即梳理并归档证明坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务主管部门对转回依据充分性的质疑"),
        QStringLiteral("立即整理并归档佐证坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务主管部门对转回依据充分性的质疑"),
        QStringLiteral("立即整理并归档佐证坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务机关对转回依据充分性的质疑"),
        QStringLiteral("立即整理并归档证明坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务部门对转回依据充分性的质疑"),
    };
}

// Answers the worry raised in PriorProvisionPool but is added on every reversal, even when that
// risk was not drawn. The wording therefore has to stand without it.
QStringList PriorYearCheckAdvicePool()
{
    return {
        QStringLiteral("追溯核查该笔应收账款在以往年度计提坏账准备时，是否已在当期进行了纳税调增；若发现历史年度未做调增，应主动与税务机关沟通，评估是否需要更正申报及补缴税款，以降低追溯稽查风险"),
        QStringLiteral("追溯检查该笔应收账款在以往年度计提坏账准备时，是否已在当期进行了纳税调增；若发现历史年度未做调增，应主动与税务部门沟通，评估是否需要更正申报及补缴税款，以降低追溯稽查风险"),
        QStringLiteral("追溯检查该笔应收账款在以往年度计提坏账准备时，是否已在当期进行了纳税调增；若发现历史年度未做调增，应积极与税务主管部门沟通，评估是否需要更正申报及补缴税款，以降低追溯检查风险"),
        QStringLiteral("追溯核查该笔应收账款在以往年度计提坏账准备时，是否真正已在当期进行了纳税调增；如果发现历史年度未做调增，应积极与税务主管部门沟通，评估是否真正需要更正申报及补缴税款，以降低追溯检查风险"),
        QStringLiteral("追溯核查此笔应收账款在以往年度计提坏账准备时，是否真正已在当期进行了纳税调增；如果发现历史年度未做调增，应主动与税务机关沟通，评估是否真正需要更正申报和补缴税款，以降低追溯稽查风险"),
        QStringLiteral("追溯核查此笔应收账款在以往年度计提坏账准备时，是否已在当期进行了纳税调增；若发现历史年度未做调增，应主动与税务部门沟通，评估是否需要更正申报和补缴税款，以降低追溯稽查风险"),
    };
}

// The add-back that corresponds to ProvisionAmountPool: a book profit of 400 after a provision of
// 100 becomes 500 taxable.
QStringList ProvisionAdjustmentAdvicePool(const QString &unsignedAmount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("在年度企业所得税汇算清缴时，必须将这 "), QStringLiteral(" 万元的计提损失作为纳税调增处理，增加当期应纳税所得额，严格遵守税法关于未经核定的准备金支出不得税前扣除的规定"), QString()},
        {QStringLiteral("年度企业所得税汇算清缴时，须将这 "), QStringLiteral(" 万元的计提损失作纳税调增处理，增加当期应纳税所得额，严格遵守税法关于未经核定的准备金支出不得税前扣除的规定"), QString()},
        {QStringLiteral("在企业所得税年度汇算清缴中，必须把这 "), QStringLiteral(" 万元计提损失作为纳税调增处理，相应增加当期应纳税所得额，严格执行税法关于未经核定的准备金支出不得税前扣除的规定"), QString()},
        {QStringLiteral("进行年度企业所得税汇算清缴时，应将这 "), QStringLiteral(" 万元的计提损失进行纳税调增，增加当期应纳税所得额，严格遵守未经核定的准备金支出不得税前扣除的税法规定"), QString()},
        {QStringLiteral("在年度汇算清缴时，企业必须将这 "), QStringLiteral(" 万元的计提损失作为纳税调增处理，增加当期应纳税所得额，切实遵守税法关于未经核定的准备金支出不得税前扣除的规定"), QString()},
        {QStringLiteral("年度企业所得税汇算清缴时，务必将这 "), QStringLiteral(" 万元的计提损失作纳税调增，增加当期应纳税所得额，严格遵循税法关于未经核定的准备金支出不得税前扣除的规定"), QString()},
    };
    return OneAmountPool(phrasings, unsignedAmount, yuanForm);
}

QStringList ProvisionPolicyAdvicePool()
{
    return {
        QStringLiteral("确保计提政策合理、依据充分（如按账龄分析法计提的比例），并将内部决策记录、计提计算过程等资料整理归档，以备税务机关对计提合理性与一贯性的质疑和检查"),
        QStringLiteral("确保计提政策合理、依据充分（例如按账龄分析法计提的比例），并将内部决策登记、计提计算过程等材料梳理归档，以备税务部门对计提合理性与一贯性的质疑和检查"),
        QStringLiteral("保证计提政策合理、依据充分（如按账龄分析法计提的比例），并将内部决策记录、计提计算过程等资料梳理归档，以备税务主管部门对计提合理性与一贯性的质疑和检查"),
        QStringLiteral("保证计提政策合理、依据充分（如按账龄分析法计提的比例），并将内部决策记录、计提计算过程等资料整理归档，以备税务主管部门对计提合理性与一贯性的质疑和检查"),
        QStringLiteral("确保计提政策合理、依据充分（如按账龄分析法计提的比例），并将内部决策记载、计提计算过程等资料整理归档，以备税务机关对计提合理性与一贯性的质疑和检查"),
        QStringLiteral("确保计提政策合理、依据充分（例如按账龄分析法计提的比例），并将内部决策记载、计提计算过程等材料整理归档，以备税务部门对计提合理性与一贯性的质疑和检查"),
    };
}

// Supports the later deduction described in FutureDeductionPool; evidence has to be gathered from
// now on because it is needed only when the loss becomes real.
QStringList BadDebtEvidenceAdvicePool()
{
    return {
        QStringLiteral("为未来可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记录等证据，确保未来满足“逾期三年以上”等扣除条件时能提供完备证明"),
        QStringLiteral("为未来可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收登记等证据，确保未来满足“逾期三年以上”等扣除条件时能提供完备证明"),
        QStringLiteral("为未来有可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记录等证据，保证未来满足“逾期三年以上”等扣除条件时能提供完备证明"),
        QStringLiteral("为未来有可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记录等证据，保证未来满足“逾期三年以上”等扣除条件时能提供完备佐证"),
        QStringLiteral("为未来可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记载等证据，确保未来满足“逾期三年以上”等扣除条件时能提供完备佐证"),
        QStringLiteral("为未来可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记载等证据，确保未来满足“逾期三年以上”等扣除条件时能提供完备证明"),
    };
}

} // namespace

// The last three parameters are unnamed because the wording does not depend on them. Both lists
// are only added to here, so entries from earlier calls stay in place.
void TaxRiskTexts::ProfitItemTaxRiskCreditImpairment(const FinancialStatementSet &statements, QStringList &risks,
                                                     QStringList &advice, IndustryIndex, int, int)
{
    const StatementFigures &figures = statements.figures;
    // Not tested directly, because the sign printed for a loss depends on the form. A printed 50
    // with a profit sign of -1 becomes -50, is treated as a provision, and appears in the text as
    // 50.
    const double printed = ReportingValue(figures, IncomeLine::CreditImpairmentLoss);
    // By its effect on the profit: a reversal positive, a provision negative,
    // on every form. Each is worded by that effect (转回 增加利润, 计提 减少
    // 利润), so its figure stands without a second sign.
    const double amount = figures.ProfitSign(IncomeLine::CreditImpairmentLoss) * printed;
    const bool yuan = IsYuan(figures.unit);
    // Chooses the unit word for all pools below. It has to agree with the unit of the FormAmount
    // text, since number and unit are joined from two separate calls.
    const bool yuanForm = UsesYuanForm(yuan, amount);
    const QString amountText = FormAmount(yuan, std::fabs(amount));
    const QString unsignedAmount = amountText;

    // The follow-up choices come from the report kit's own engine.
    if (amount > 0.0) {
        // The reversal path adds two risks and three pieces of advice, then returns. The test
        // above is strict, so zero continues to the provision wording.
        AppendDrawn(risks, ReversalAmountPool(amountText, yuanForm));
        // Stored because it is compared twice; calling RandomUpTo again in the second comparison
        // would draw afresh and shift the odds. Any value other than 0 or 1 selects the third
        // pool.
        const int r = RandomUpTo(2);
        AppendDrawn(risks, r == 0 ? PriorProvisionPool() : r == 1 ? ReversalEvidencePool() : UncollectedReceivablePool());
        AppendDrawn(advice, ReversalLedgerAdvicePool(amountText, yuanForm));
        AppendDrawn(advice, ReversalEvidenceFilingAdvicePool());
        AppendDrawn(advice, PriorYearCheckAdvicePool());
        return;
    }

    AppendDrawn(risks, ProvisionAmountPool(amountText, unsignedAmount, yuanForm));
    AppendDrawn(risks, FutureDeductionPool());
    // The third provision risk is optional. A coin of one stops at two risks and makes no further
    // choice; otherwise one more draw decides between the look at earlier years and the question
    // about the rate.
    if (!CoinIsOne())
        AppendDrawn(risks, RandomUpTo(1) == 1 ? RetroactiveCheckPool(PeriodLabel(figures)) : ProvisionRatioPool());
    // All three pieces of advice are added whatever the coin decided, so none of them may refer to
    // the optional third risk.
    AppendDrawn(advice, ProvisionAdjustmentAdvicePool(unsignedAmount, yuanForm));
    AppendDrawn(advice, ProvisionPolicyAdvicePool());
    AppendDrawn(advice, BadDebtEvidenceAdvicePool());
}
