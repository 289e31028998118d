/*
 * Words the tax risks and advice for fair value changes, in Chinese, with total profit as a second
 * input. The sign of the amount selects the gain or the loss side, its size against a limit
 * selects the small or large pools, and random choices vary the follow-up risk. Pools that quote a
 * figure pass their phrase tables through AmountPool, while the others are fixed lists. Sentences
 * reserved for large amounts quote 万, and the rest follow the unit form chosen for the amount.
 * Advice on keeping a ledger closes every path.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

using namespace TaxRiskSupport;

namespace {

// The two pieces around a single amount. The credit impairment code has its own Phrasing with
// three pieces, so both types must stay in unnamed namespaces; two different definitions of one
// shared name would break the one-definition rule.
struct Phrasing
{
    QString opening;  // "{period}" stands for the period label
    QString ending;   // the 万 form
};

// Builds one sentence per phrase, in table order. The period may be omitted because only the
// UnrealisedGainPool table contains the placeholder.
QStringList AmountPool(const QList<Phrasing> &phrasings, const QString &amount, bool yuanForm,
                       const QString &period = QString())
{
    QStringList pool;
    for (const Phrasing &phrasing : phrasings) {
        // Works on a copy because replace() edits the string in place and the table is constant
        // and shared by later calls.
        QString opening = phrasing.opening;
        // Openings without the placeholder pass through unchanged, and an empty period simply
        // removes it. Only the opening is searched, so a {period} written into an ending would be
        // printed as it stands.
        opening.replace(QStringLiteral("{period}"), period);
        // The ending begins with the unit word, so it has to be converted whenever the amount was
        // formatted in yuan; otherwise the sentence would overstate the figure ten thousand times.
        pool.append(opening + amount + (yuanForm ? YuanEnding(phrasing.ending) : phrasing.ending));
    }
    return pool;
}

// Warns of tax overpaid when a gain that exists only on paper is left in taxable income. With a
// book profit of 400 including such a gain of 100, the taxable figure should be 300.
QStringList UnrealisedGainPool(const QString &amount, bool yuanForm, const QString &period)
{
    // Four of the six openings carry {period}; the other two sentences do not mention the period.
    // Keeping a placeholder instead of the label lets the table be built once and serve any
    // statement.
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("{period}公允价值变动收益 "), QStringLiteral(" 万元，会计上确认收益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未调减应纳税所得额，导致多缴税款")},
        {QStringLiteral("{period} "), QStringLiteral(" 万元公允价值变动收益已在会计上确认，但税法对“未实现公允价值变动”不确认应纳税所得额，若企业未作纳税调减，将导致多缴税款")},
        {QStringLiteral("会计层面将 "), QStringLiteral(" 万元公允价值变动确认为收益，而税法上“未实现公允价值变动”不计入应纳税所得额，企业若未相应调减应纳税所得额，会造成多缴税款")},
        {QStringLiteral("{period}产生 "), QStringLiteral(" 万元公允价值变动收益，会计上计入当期损益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能漏做调减，导致多缴税款")},
        {QString(), QStringLiteral(" 万元公允价值变动收益在会计上确认为收益，税法上“未实现公允价值变动”并不确认应纳税所得额，企业可能未调减应纳税所得额而多缴税款")},
        {QStringLiteral("会计上已将{period} "), QStringLiteral(" 万元公允价值变动确认为收益，但税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未进行纳税调减，从而导致多缴税款")},
    };
    return AmountPool(phrasings, amount, yuanForm, period);
}

// Used for gains up to the limit. It concerns proof of the change, not its size, so it needs no
// figure.
QStringList MarketEvidencePool()
{
    return {
        QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
        QStringLiteral("若未保留该变动的市场依据（例如价格凭证、估值登记），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
        QStringLiteral("若未妥善留存该变动的市场依据（如价格凭证、估值记录），税务检查时有可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
        QStringLiteral("如果未妥善留存该变动的市场依据（如价格凭证、估值记录），税务检查时有可能因无法佐证变动合理性，被要求重新核定并调整应纳税所得额"),
        QStringLiteral("如果未留存此变动的市场依据（如价格凭证、估值记载），税务检查时可能因无法佐证变动合理性，被要求重新核定并调整应纳税所得额"),
        QStringLiteral("若未保留此变动的市场依据（例如价格凭证、估值记载），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
    };
}

// The texts call the amount small (虽金额较小, 虽金额偏小), so this pool may be used only at or below the
// size limit.
QStringList SmallDifferencePool()
{
    return {
        QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示"),
        QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能造成财务报表与税务申报数据勾稽不符，引起税务系统基础校验提示"),
        QStringLiteral("虽金额较小，然而未在纳税申报表中对应填列该笔差异，或将导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示"),
        QStringLiteral("虽金额较小，然而未在纳税申报表中对应填列该笔差异，有可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示"),
        QStringLiteral("虽金额偏小，但未在纳税申报表中对应填列此笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示"),
        QStringLiteral("虽金额偏小，但未在纳税申报表中对应填列此笔差异，可能造成财务报表与税务申报数据勾稽不符，引起税务系统基础校验提示"),
    };
}

// Explains why the deducted gain must be remembered. An asset bought at 100 and carried at 130 has
// an untaxed gain of 30; sold at 150, the books show 20 more, but 50 is taxable.
QStringList GainAtDisposalPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该 "), QStringLiteral(" 万元未实现收益在资产处置时需并入应税所得，若未记录差异，后续处置时可能因遗漏调增导致少缴税款")},
        {QStringLiteral("这 "), QStringLiteral(" 万元未实现收益在资产处置时应并入应税所得，若未记录这一差异，后续处置时可能因遗漏调增而少缴税款")},
        {QStringLiteral("资产处置时，"), QStringLiteral(" 万元未实现收益需并入应税所得，若当前未记录差异，后续可能因遗漏调增导致少缴税款")},
        {QString(), QStringLiteral(" 万元未实现收益需在资产处置时并入应税所得，若未记录相应差异，后续处置时可能因漏做调增导致少缴税款")},
        {QStringLiteral("待资产处置时，"), QStringLiteral(" 万元未实现收益应计入应税所得，若未记录差异，届时可能因遗漏调增造成少缴税款")},
        {QStringLiteral("在资产处置环节，"), QStringLiteral(" 万元未实现收益需并入应税所得，若未对差异做记录，后续处置时可能因遗漏调增导致少缴税款")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// Takes the place of MarketEvidencePool above the limit and asks for stronger support, such as
// active market quotes or an outside valuation.
QStringList MeasurementBasisPool()
{
    return {
        QStringLiteral("公允价值计量若未采用权威依据（如活跃市场报价、第三方估值），税务机关可能质疑计量合理性，要求重新调整应纳税所得额"),
        QStringLiteral("公允价值计量若未采用权威依据（例如活跃市场报价、第三方估值），税务部门可能质疑计量合理性，要求重新调整应纳税所得额"),
        QStringLiteral("公允价值计量若未采用权威依据（如活跃市场报价、第三方估值），税务主管部门有可能质疑计量合理性，要求重新调整应纳税所得额"),
        QStringLiteral("公允价值计量如果未采用权威依据（如活跃市场报价、第三方估值），税务主管部门有可能质疑计量合理性，要求重新调整应纳税所得额"),
        QStringLiteral("公允价值计量如果未采用权威依据（如活跃市场报价、第三方估值），税务机关可能质疑计量合理性，要求重新调整应纳税所得额"),
        QStringLiteral("公允价值计量若未采用权威依据（例如活跃市场报价、第三方估值），税务部门有可能质疑计量合理性，要求重新调整应纳税所得额"),
    };
}

// The large counterpart of GainAtDisposalPool, which adds the missing ledger and the danger of
// deducting twice. There is no unit parameter: the ending is used as written, so the caller must
// pass a figure in 万.
QStringList LargeGainAtDisposalPool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该 "), QStringLiteral(" 万元未实现收益在资产实际处置时需并入应税所得，若企业未建立台账跟踪该笔差异，后续处置时可能遗漏调增或重复调减，引发少缴税款或多缴税款的后续风险")},
        {QStringLiteral("这 "), QStringLiteral(" 万元未实现收益在资产实际处置时应并入应税所得，若企业未建立台账跟踪这笔差异，后续处置时可能遗漏调增或重复调减，引发少缴或多缴税款的后续风险")},
        {QStringLiteral("资产实际处置时，"), QStringLiteral(" 万元未实现收益需并入应税所得，若企业未建立台账跟踪该笔差异，届时可能遗漏调增或重复调减，带来少缴税款或多缴税款的后续风险")},
        {QString(), QStringLiteral(" 万元未实现收益需在资产实际处置时并入应税所得，若企业未通过台账跟踪该笔差异，后续处置时可能出现遗漏调增或重复调减，引发少缴或多缴税款的风险")},
        {QStringLiteral("待资产实际处置时，"), QStringLiteral(" 万元未实现收益应并入应税所得，企业若未建立台账跟踪这一差异，后续可能遗漏调增或重复调减，产生少缴税款或多缴税款的后续风险")},
        {QStringLiteral("在资产实际处置环节，"), QStringLiteral(" 万元未实现收益需计入应税所得，若企业未建立差异跟踪台账，后续处置时可能遗漏调增或重复调减，引发少缴税款或多缴税款的后续风险")},
    };
    return AmountPool(phrasings, amount, false);
}

// Every wording names the 纳税调整项目明细表 and a deduction to be entered there, so it suits gains only.
// The amount has to be in 万 here as well.
QStringList AdjustmentSchedulePool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QString(), QStringLiteral(" 万元公允价值变动收益需在企业所得税申报表 “纳税调整项目明细表” 中准确填列调减金额，若企业申报时填列错误（如漏填、错填金额），会导致申报数据与财务数据不匹配，触发税务机关风险预警或核查")},
        {QString(), QStringLiteral(" 万元公允价值变动收益应在企业所得税申报表 “纳税调整项目明细表” 中准确填列调减金额，若申报时漏填或错填金额，会导致申报数据与财务数据不一致，触发税务机关风险预警或核查")},
        {QStringLiteral("企业所得税申报时，"), QStringLiteral(" 万元公允价值变动收益需在 “纳税调整项目明细表” 中准确填列调减金额，若填列错误（如漏填、错填金额），会造成申报数据与财务数据不匹配，触发税务机关风险预警或核查")},
        {QStringLiteral("在企业所得税申报表 “纳税调整项目明细表” 中，"), QStringLiteral(" 万元公允价值变动收益需准确填列调减金额，若企业填列有误（如漏填、错填金额），申报数据将与财务数据不匹配，进而触发税务机关风险预警或核查")},
        {QString(), QStringLiteral(" 万元公允价值变动收益需在企业所得税申报表 “纳税调整项目明细表” 中如实填列调减金额，企业申报时若出现漏填、错填等填列错误，会导致申报数据与财务数据不匹配，引发税务机关风险预警或核查")},
        {QStringLiteral("汇算清缴申报时，"), QStringLiteral(" 万元公允价值变动收益应在企业所得税申报表 “纳税调整项目明细表” 中准确填列调减金额，若企业填列错误（如漏填、错填金额），会导致申报与财务数据不匹配，触发税务机关风险预警或核查")},
    };
    return AmountPool(phrasings, amount, false);
}

// Added for every gain, whatever its size or the total profit, so it uses the unit form chosen for
// the amount and not a fixed 万.
QStringList AdjustDownAdvicePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("在企业所得税汇算清缴时，将“公允价值变动收益” "), QStringLiteral(" 万元全额调减应纳税所得额，待金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额")},
        {QStringLiteral("企业所得税汇算清缴时，应将“公允价值变动收益” "), QStringLiteral(" 万元全额调减应纳税所得额，待金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额")},
        {QStringLiteral("汇算清缴企业所得税时，需将“公允价值变动收益” "), QStringLiteral(" 万元全部调减应纳税所得额，金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额")},
        {QStringLiteral("在年度汇算清缴时，将“公允价值变动收益” "), QStringLiteral(" 万元全额作纳税调减，待金融资产实际处置后，再把“处置收益-原公允价值变动收益”计入应纳税所得额")},
        {QStringLiteral("进行企业所得税汇算清缴时，把“公允价值变动收益” "), QStringLiteral(" 万元全额调减应纳税所得额，等到金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额")},
        {QStringLiteral("在企业所得税汇算清缴环节，将“公允价值变动收益” "), QStringLiteral(" 万元全额调减应纳税所得额，并在金融资产实际处置时，将“处置收益-原公允价值变动收益”计入应纳税所得额")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// Closes the gain, loss and zero paths alike, so the texts speak of a change (变动金额) and must not
// assume a direction.
QStringList LedgerAdvicePool()
{
    return {
        QStringLiteral("建立“公允价值变动台账”，记录金融资产初始成本、期末公允价值、变动金额，留存公允价值计量依据（如第三方估值报告、市场交易价格截图）"),
        QStringLiteral("建立“公允价值变动台账”，登记金融资产初始成本、期末公允价值、变动金额，保留公允价值计量依据（例如第三方估值报告、市场交易价格截图）"),
        QStringLiteral("建立“公允价值变动台账”，记录金融资产初始成本、期末公允价值、变动金额，妥善留存公允价值计量依据（如第三方估值报告、市场交易价格截图）"),
        QStringLiteral("设立“公允价值变动台账”，记录金融资产初始成本、期末公允价值、变动金额，妥善留存公允价值计量依据（如第三方估值报告、市场交易价格截图）"),
        QStringLiteral("设立“公允价值变动台账”，记载金融资产初始成本、期末公允价值、变动金额，留存公允价值计量依据（如第三方估值报告、市场交易价格截图）"),
        QStringLiteral("建立“公允价值变动台账”，记载金融资产初始成本、期末公允价值、变动金额，保留公允价值计量依据（例如第三方估值报告、市场交易价格截图）"),
    };
}

// Mirror image of UnrealisedGainPool: a paper loss lowers book profit but is not deductible, so
// leaving it in means too little tax. A book profit of 400 after such a loss of 100 should become
// 500 taxable.
QStringList RecognisedLossPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("会计确认 "), QStringLiteral(" 万元损失减少当期利润，但税法不认可未实现损失，若企业误将该损失在税前扣除或未调增应纳税所得额，会导致应纳税所得额虚低，引发少缴税款风险")},
        {QStringLiteral("会计上确认 "), QStringLiteral(" 万元损失并减少当期利润，但税法不认可未实现损失，若企业误将该损失税前扣除或未调增应纳税所得额，将导致应纳税所得额虚低，引发少缴税款风险")},
        {QStringLiteral("会计层面确认的 "), QStringLiteral(" 万元损失减少了当期利润，而税法不认可未实现损失，企业若将该损失在税前扣除或未作纳税调增，会使应纳税所得额虚低，带来少缴税款风险")},
        {QStringLiteral("账面确认 "), QStringLiteral(" 万元损失减少当期利润，但未实现损失不被税法认可，若企业误在税前扣除该损失或未调增应纳税所得额，会导致应纳税所得额偏低，引发少缴税款风险")},
        {QStringLiteral("会计上确认的 "), QStringLiteral(" 万元损失减少了当期利润，然而税法不认可未实现损失，若企业误将其税前扣除或漏做纳税调增，会导致应纳税所得额虚低，产生少缴税款风险")},
        {QStringLiteral("企业会计确认 "), QStringLiteral(" 万元损失减少当期利润，但税法对未实现损失不予认可，若误将该损失在税前扣除或未调增应纳税所得额，将导致应纳税所得额虚低，引发少缴税款风险")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// The texts speak of a 大额损失, so the pool belongs only beyond the limit. It takes a figure in 万
// without a minus, as 损失 already gives the direction.
QStringList LossReclassificationPool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QString(), QStringLiteral(" 万元大额损失可能被税务机关认定为资产减值而非公允价值变动，若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款")},
        {QString(), QStringLiteral(" 万元的大额损失可能被税务机关认定为资产减值而非公允价值变动，若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款")},
        {QStringLiteral("其中 "), QStringLiteral(" 万元大额损失可能被税务机关视为资产减值而非公允价值变动，若企业无法提供独立估值证据（如市场行情报告、第三方评估），可能需剔除该损失并补缴税款")},
        {QString(), QStringLiteral(" 万元大额损失存在被税务机关认定为资产减值而非公允价值变动的可能，若缺乏独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款")},
        {QStringLiteral("这笔 "), QStringLiteral(" 万元大额损失可能被税务机关认定为资产减值而非公允价值变动，若不能提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴相应税款")},
        {QString(), QStringLiteral(" 万元大额损失或被税务机关认定为资产减值而非公允价值变动，企业若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款")},
    };
    return AmountPool(phrasings, amount, false);
}

// Every opening makes the risk conditional on a related party deal, because nothing read from the
// statements here shows who the counterparty was.
QStringList RelatedPartyPool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("若损失源于关联方交易，"), QStringLiteral(" 万元大额变动可能被认定为通过不合理定价转移利润，税务机关可依据独立交易原则重新核定交易价格，调整应纳税所得额")},
        {QStringLiteral("如该损失源于关联方交易，"), QStringLiteral(" 万元大额变动可能被认定为通过不合理定价转移利润，税务机关可依据独立交易原则重新核定交易价格，调整应纳税所得额")},
        {QStringLiteral("若损失来自关联方交易，"), QStringLiteral(" 万元的大额变动可能被视为以不合理定价转移利润，税务机关可按独立交易原则重新核定交易价格并调整应纳税所得额")},
        {QStringLiteral("损失若源于关联方交易，"), QStringLiteral(" 万元大额变动可能被认定为借不合理定价转移利润，税务机关有权依据独立交易原则重新核定交易价格，调整应纳税所得额")},
        {QStringLiteral("倘若损失源于关联方交易，"), QStringLiteral(" 万元大额变动可能被认定为通过不合理定价转移利润，税务机关可依独立交易原则重新核定交易价格，进而调整应纳税所得额")},
        {QStringLiteral("若该损失产生于关联方交易，"), QStringLiteral(" 万元大额变动可能被认定为通过不合理定价转移利润，税务机关可依据独立交易原则重新核定交易价格，调整应纳税所得额")},
    };
    return AmountPool(phrasings, amount, false);
}

QStringList LargeLossAtDisposalPool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该 "), QStringLiteral(" 万元未实现损失在资产处置时需从计税基础中扣除，若未建立差异台账，处置时可能因遗漏调整导致多缴税款（如重复扣除损失）")},
        {QStringLiteral("这 "), QStringLiteral(" 万元未实现损失在资产处置时应从计税基础中扣除，若未建立差异台账，处置时可能因遗漏调整导致多缴税款（如重复扣除损失）")},
        {QStringLiteral("资产处置时，"), QStringLiteral(" 万元未实现损失需从计税基础中扣除，若当前未建立差异台账，届时可能因遗漏调整导致多缴税款（如重复扣除损失）")},
        {QString(), QStringLiteral(" 万元未实现损失需在资产处置时从计税基础中扣除，若未建立差异台账，处置时可能因调整遗漏而多缴税款（如重复扣除损失）")},
        {QStringLiteral("待资产处置时，"), QStringLiteral(" 万元未实现损失应从计税基础中扣除，如未建立差异台账，可能因遗漏调整造成多缴税款（如重复扣除损失）")},
        {QStringLiteral("在资产处置环节，"), QStringLiteral(" 万元未实现损失需从计税基础中扣除，若没有建立差异台账，处置时可能因遗漏调整导致多缴税款（如重复扣除损失）")},
    };
    return AmountPool(phrasings, amount, false);
}

// Concerns the visible gap between the financial statements and the tax return. The word 负收益
// carries the sign, so a minus before the figure would negate it twice.
QStringList LargeNegativeGainPool(const QString &amount)
{
    static const QList<Phrasing> phrasings = {
        {QString(), QStringLiteral(" 万元大额负收益会导致财务报表与纳税申报表数据差异显著，易触发税务机关风险扫描，若无法及时提供合理解释及凭证，可能面临专项核查或处罚")},
        {QString(), QStringLiteral(" 万元的大额负收益会使财务报表与纳税申报表数据差异显著，易触发税务机关风险扫描，若无法及时提供合理解释及凭证，可能面临专项核查或处罚")},
        {QStringLiteral("其中 "), QStringLiteral(" 万元大额负收益会导致财务报表与纳税申报表数据差异明显，容易触发税务机关风险扫描，若不能及时提供合理解释及凭证，可能面临专项核查或处罚")},
        {QString(), QStringLiteral(" 万元大额负收益将造成财务报表与纳税申报表数据差异显著，易引发税务机关风险扫描，若无法及时给出合理解释及凭证，可能面临专项核查或处罚")},
        {QStringLiteral("这笔 "), QStringLiteral(" 万元大额负收益会导致财务报表与纳税申报表数据出现显著差异，易触发税务机关风险扫描，若无法及时提供合理解释和凭证，可能面临专项核查或处罚")},
        {QString(), QStringLiteral(" 万元大额负收益会导致报表数据与纳税申报数据差异显著，易触发税务机关的风险扫描，如无法及时提供合理解释及凭证，可能面临专项核查或处罚")},
    };
    return AmountPool(phrasings, amount, false);
}

// Counterpart of LargeNegativeGainPool for losses within the limit; its texts describe the amount
// as small and quote no figure.
QStringList SmallNegativeGainPool()
{
    return {
        QStringLiteral("尽管金额较小，但负收益导致的税会差异若未在申报表中正确填列，可能使财务数据与税务申报数据出现不一致，引发税务系统基础核查"),
        QStringLiteral("尽管金额较小，但负收益造成的税会差异若未在申报表中正确填列，可能使财务数据与税务申报数据出现不相符，引起税务系统基础检查"),
        QStringLiteral("尽管金额较小，然而负收益导致的税会差异若未在申报表中正确填列，有可能使财务数据与税务申报数据出现不一致，引发税务系统基础检查"),
        QStringLiteral("尽管金额较小，然而负收益导致的税会差异如果未在申报表中正确填列，有可能使财务数据与税务申报数据出现不一致，引发税务系统基础核查"),
        QStringLiteral("尽管金额偏小，但负收益导致的税会差异如果未在申报表中正确填列，可能使财务数据与税务申报数据出现不一致，引发税务系统基础核查"),
        QStringLiteral("尽管金额偏小，但负收益造成的税会差异若未在申报表中正确填列，可能使财务数据与税务申报数据出现不相符，引起税务系统基础核查"),
    };
}

// Close to MarketEvidencePool, but worded to hold even though the amount is small, so it too
// belongs within the limit.
QStringList MeasurementRecordPool()
{
    return {
        QStringLiteral("若未留存该变动的计量依据（如市场价格记录、估值凭证），即使金额较小，税务检查时也可能因无法证明变动合理性而被要求调整应纳税所得额"),
        QStringLiteral("若未保留该变动的计量依据（例如市场价格登记、估值凭证），即使金额较小，税务检查时也可能因无法证明变动合理性而被要求调整应纳税所得额"),
        QStringLiteral("若未妥善留存该变动的计量依据（如市场价格记录、估值凭证），即使金额较小，税务检查时也有可能因无法证明变动合理性而被要求调整应纳税所得额"),
        QStringLiteral("如果未妥善留存该变动的计量依据（如市场价格记录、估值凭证），即使金额较小，税务检查时也有可能因无法佐证变动合理性而被要求调整应纳税所得额"),
        QStringLiteral("如果未留存此变动的计量依据（如市场价格记载、估值凭证），即使金额偏小，税务检查时也可能因无法佐证变动合理性而被要求调整应纳税所得额"),
        QStringLiteral("若未保留此变动的计量依据（例如市场价格记载、估值凭证），即使金额偏小，税务检查时也可能因无法证明变动合理性而被要求调整应纳税所得额"),
    };
}

// Explains why a small loss should still be recorded. An asset bought at 100 and written down to
// 80 keeps a tax cost of 100; sold at 70, the books show a further loss of 10, while 30 counts for
// tax.
QStringList SmallLossAtDisposalPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该 "), QStringLiteral(" 万元未实现损失在资产处置时需纳入计税基础核算，若未记录差异，后续处置时可能因遗忘调整导致计税依据计算错误，产生税款误差")},
        {QStringLiteral("这 "), QStringLiteral(" 万元未实现损失在资产处置时应纳入计税基础核算，若未记录差异，后续处置时可能因遗忘调整导致计税依据计算错误，产生税款误差")},
        {QStringLiteral("资产处置时，"), QStringLiteral(" 万元未实现损失需纳入计税基础核算，若当前未记录差异，后续可能因遗忘调整造成计税依据计算错误，产生税款误差")},
        {QString(), QStringLiteral(" 万元未实现损失需在资产处置时纳入计税基础核算，若未记录相应差异，后续处置时可能因遗漏调整导致计税依据计算错误，形成税款误差")},
        {QStringLiteral("待资产处置时，"), QStringLiteral(" 万元未实现损失应纳入计税基础核算，若未记录差异，届时可能因遗忘调整导致计税依据计算错误，产生税款误差")},
        {QStringLiteral("在资产处置环节，"), QStringLiteral(" 万元未实现损失需纳入计税基础核算，若未对差异做记录，后续处置时可能因遗忘调整导致计税依据计算有误，产生税款误差")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

// These endings start with 万 directly followed by 全, not with 万元 as in the other tables of this
// group, so the yuan conversion has to cope with both beginnings.
QStringList AdjustUpAdvicePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("在企业所得税汇算清缴时将该负收益金额 "), QStringLiteral(" 万全额调增应纳税所得额，待金融资产实际处置时，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
        {QStringLiteral("企业所得税汇算清缴时，应将该负收益金额 "), QStringLiteral(" 万全额调增应纳税所得额，待金融资产实际处置时，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
        {QStringLiteral("汇算清缴企业所得税时，需将该负收益金额 "), QStringLiteral(" 万全部调增应纳税所得额，金融资产实际处置时，再结合处置损益与原负收益金额，把税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
        {QStringLiteral("在年度汇算清缴时，将该负收益 "), QStringLiteral(" 万全额作纳税调增，待金融资产实际处置后，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
        {QStringLiteral("进行企业所得税汇算清缴时，把该负收益金额 "), QStringLiteral(" 万全额调增应纳税所得额，等到金融资产实际处置时，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
        {QStringLiteral("在企业所得税汇算清缴环节，将该负收益金额 "), QStringLiteral(" 万全额调增应纳税所得额，并在金融资产实际处置时结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

} // namespace

// Appends up to three risks and then two pieces of advice. The last three parameters are unnamed
// because neither the choices nor the wording depend on them.
void TaxRiskTexts::ProfitItemTaxRiskFairValueGains(const FinancialStatementSet &statements, QStringList &risks,
                                                   QStringList &advice, IndustryIndex, int, int)
{
    const StatementFigures &figures = statements.figures;
    // Keeps its sign, which selects the side below; the loss branch takes the magnitude separately
    // for its texts.
    const double amount = ReportingValue(figures, IncomeLine::FairValueChangeGain);
    const double profit = ReportingValue(figures, IncomeLine::TotalProfit);
    const bool yuan = IsYuan(figures.unit);
    // Depends on the unit of the statements, because it is compared with the amount as reported,
    // before any conversion to 万.
    const double limit = SizeLimit(yuan);
    const bool yuanForm = UsesYuanForm(yuan, amount);
    const QString commonAmount = FormAmount(yuan, amount);
    // Separate from commonAmount because the large pools have fixed 万 endings. Passing them
    // commonAmount could put a yuan figure in front of 万元.
    const QString wanAmount = FormatAmount(InWan(yuan, amount));

    if (amount > 0.0) {
        // The sentence claims that tax was overpaid, so it is added only when total profit is
        // positive. A zero or negative profit leaves two risks for the gain.
        if (profit > 0.0)
            AppendDrawn(risks, UnrealisedGainPool(commonAmount, yuanForm, PeriodLabel(figures)));
        // A gain equal to the limit still counts as small. With a limit of 100, for example, 100
        // takes this branch and 100.01 the other.
        if (amount <= limit) {
            AppendDrawn(risks, MarketEvidencePool());
            // Only the selected pool is built. Both alternatives deal with an unrecorded
            // difference, one at a later disposal and the other in the current return.
            AppendDrawn(risks, CoinIsOne() ? GainAtDisposalPool(commonAmount, yuanForm) : SmallDifferencePool());
        } else {
            AppendDrawn(risks, MeasurementBasisPool());
            // Same coin as for small gains, but both pools receive the 万 figure to match their
            // fixed endings.
            AppendDrawn(risks, CoinIsOne() ? AdjustmentSchedulePool(wanAmount) : LargeGainAtDisposalPool(wanAmount));
        }
        AppendDrawn(advice, AdjustDownAdvicePool(commonAmount, yuanForm));
    } else {
        // A loss is worded a loss (损失, 负收益): its figure stands without a
        // second sign.
        const QString lossAmount = FormAmount(yuan, std::fabs(amount));
        // The magnitude is taken before the conversion, so all the large-loss texts share one
        // figure without a minus.
        const QString wanLoss = FormatAmount(InWan(yuan, std::fabs(amount)));
        // Zero also reaches the outer branch. This test keeps it out of the risk pools, so a zero
        // amount adds advice only.
        if (amount < 0.0) {
            // The same profit condition as on the gain side, here for the claim that too little
            // tax was paid.
            if (profit > 0.0)
                AppendDrawn(risks, RecognisedLossPool(lossAmount, yuanForm));
            // Strict, so a loss exactly at the limit counts as small, just as a gain does: with a
            // limit of 100, -100 goes to the else branch and -100.01 stays here.
            if (amount < -limit) {
                AppendDrawn(risks, LossReclassificationPool(wanLoss));
                // Held in a variable because it is compared twice, and a second call could return
                // a different number. Values other than 0 and 1 fall to the last pool, so one
                // follow-up is always added.
                const int r = PickIndex(2);
                AppendDrawn(risks, r == 0   ? RelatedPartyPool(wanLoss)
                                   : r == 1 ? LargeLossAtDisposalPool(wanLoss)
                                            : LargeNegativeGainPool(wanLoss));
            } else {
                // Three-way choice for small losses. Only the third pool quotes the amount, and it
                // takes the unit form along with it because a small figure may be shown in yuan.
                const int r = PickIndex(2);
                AppendDrawn(risks, r == 0   ? SmallNegativeGainPool()
                                   : r == 1 ? MeasurementRecordPool()
                                            : SmallLossAtDisposalPool(lossAmount, yuanForm));
            }
        }
        // Outside the test for a negative amount, so it does not depend on the size of the loss or
        // on which risks were added.
        AppendDrawn(advice, AdjustUpAdvicePool(lossAmount, yuanForm));
    }
    // Shared by both sides and placed last, so the ledger advice follows the adjustment advice in
    // every case.
    AppendDrawn(advice, LedgerAdvicePool());
}
