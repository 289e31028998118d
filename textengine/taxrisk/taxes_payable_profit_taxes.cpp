/*
 * Turns a finding code and a set of figures into Chinese report text: a title, a description and
 * follow-up points, collected in three lists owned by the caller. The wording sits in small
 * functions that return interchangeable phrasings, with placeholders such as {revenue} where a
 * figure belongs. WriteGroupsThreeToFive picks the pools for the code, adds or swaps some
 * according to taxpayer type, research spending, incentives or the sign of the profit, fills the
 * placeholders and passes the result to WriteFinding. One case draws its texts itself instead.
 * Placeholders are filled before a phrasing is drawn, so a drawn sentence is already complete.
 */
#include "textengine/taxrisk/taxes_payable_profit.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

using namespace TaxesPayableProfit;

namespace {

// Five phrasings of one title. The code here does not depend on how many entries a pool has, so
// phrasings can be added or removed, but an empty pool would leave a draw nothing to choose from.
QStringList ZeroSurchargesWithRevenueTitles()
{
    return {
        QStringLiteral("税金及附加为 0"),
        QStringLiteral("税金及附加金额为 0"),
        QStringLiteral("税金及附加的数值是 0"),
        QStringLiteral("税金及附加数额为 0"),
        QStringLiteral("税金及附加的金额是 0"),
    };
}

// This finding has only a 万 (ten thousand) form, so the switch formats the revenue with yuan
// wording off. A plain yuan figure in these sentences would read ten thousand times too large.
QStringList ZeroSurchargesWithRevenueWan()
{
    return {
        QStringLiteral("营业收入 {revenue} 万，对应的税金及附加为 0"),
        QStringLiteral("营业收入 {revenue} 万，与之对应的税金及附加为 0"),
        QStringLiteral("营业收入 {revenue} 万，相应的税金及附加是 0"),
        QStringLiteral("营业收入为 {revenue} 万，对应的税金及附加数额为 0"),
        QStringLiteral("{revenue} 万的营业收入，其对应的税金及附加为 0"),
        QStringLiteral("营业收入 {revenue} 万，所对应的税金及附加数值是 0"),
    };
}

// Blames an oversight: consumption tax or city construction tax that was due but not accrued. The
// text has no placeholder, so it is passed on without going through Filled.
QStringList ZeroSurchargesWithRevenuePoolA()
{
    return {
        QStringLiteral("可能因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，比如有应税消费品销售收入却未计算消费税，导致税金及附加为 0"),
        QStringLiteral("可能因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，例如有应税消费品销售收入却未计算消费税，致使税金及附加为 0"),
        QStringLiteral("或许因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，比如有应税消费品销售收入却未计算消费税，造成税金及附加为 0"),
        QStringLiteral("有可能因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，比如有应税消费品销售收入却未计算消费税，导致税金及附加为 0"),
        QStringLiteral("可能因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，比如有应税消费品销售收入却未核算消费税，致使税金及附加为 0"),
        QStringLiteral("或许因疏忽未计提应缴纳的消费税、城建税等构成税金及附加的税种，例如有应税消费品销售收入却未计算消费税，造成税金及附加为 0"),
    };
}

// Blames under-reported income, with services supplied but no VAT or surcharges declared as the
// example. It is offered for general and small-scale taxpayers alike.
QStringList ZeroSurchargesWithRevenuePoolB()
{
    return {
        QStringLiteral("或许通过少报或不报相关应税收入，来规避税金及附加的计提，例如提供应税服务取得收入却不申报增值税及附加税费，使得税金及附加为 0"),
        QStringLiteral("或许通过少报或不报相关应税收入，来逃避税金及附加的计提，例如提供应税服务取得收入却不申报增值税及附加税费，导致税金及附加为 0"),
        QStringLiteral("可能通过少报或不报相关应税收入，来规避税金及附加的计提，比如提供应税服务取得收入却不申报增值税及附加税费，致使税金及附加为 0"),
        QStringLiteral("或许通过少报或隐瞒相关应税收入，来规避税金及附加的计提，例如提供应税服务取得收入却不申报增值税及附加税费，造成税金及附加为 0"),
        QStringLiteral("可能通过少报或不报相关应税收入，来逃避税金及附加的计提，比如提供应税服务取得收入却不申报增值税及附加税费，使得税金及附加为 0"),
        QStringLiteral("或许通过少报或不报相关应税收入，来规避税金及附加的计提，例如提供应税服务取得收入却未申报增值税及附加税费，导致税金及附加为 0"),
    };
}

// Blames a misread exemption, where business that does not qualify was treated as tax-free.
// Together with the two pools before it, this covers oversight, concealment and misinterpretation,
// one subject per pool.
QStringList ZeroSurchargesWithRevenuePoolC()
{
    return {
        QStringLiteral("可能错误理解税收优惠政策，比如误将不适用免税政策的业务按免税处理，导致本应计提的税金及附加为 0"),
        QStringLiteral("可能对税收优惠政策理解有误，比如误将不适用免税政策的业务当作免税处理，致使本应计提的税金及附加为 0"),
        QStringLiteral("或许错误解读了税收优惠政策，例如误把不适用免税政策的业务按免税处理，导致本应计提的税金及附加为 0"),
        QStringLiteral("可能存在对税收优惠政策的错误理解，比如误将不适用免税政策的业务按免税处理，造成本应计提的税金及附加为 0"),
        QStringLiteral("或许对税收优惠政策理解错误，比如误将不适用免税政策的业务作免税处理，使得本应计提的税金及附加为 0"),
        QStringLiteral("可能错误理解税收优惠政策，例如误把不适用免税政策的业务按免税处理，导致本应计提的税金及附加为 0"),
    };
}

// Titles for surcharges that exist but are small against revenue. They carry no figures, which
// leaves the amounts and the share to the description.
QStringList SurchargesTooLowTitles()
{
    return {
        QStringLiteral("税金及附加过于低下"),
        QStringLiteral("税金及附加数额过低"),
        QStringLiteral("税金及附加水平偏低"),
        QStringLiteral("税金及附加金额过于低下"),
        QStringLiteral("税金及附加数值过低"),
        QStringLiteral("税金及附加处于过低水平"),
    };
}

// Each sentence needs {revenue}, {surcharges} and {share}. The first two are amounts in 万, while
// the share arrives as finished percentage text and so has no unit to keep in step.
QStringList SurchargesTooLowWan()
{
    return {
        QStringLiteral("营业收入 {revenue} 万，而税金及附加仅为 {surcharges} 万，占营收的比例为 {share}，过于低下"),
        QStringLiteral("营业收入 {revenue} 万，税金及附加却仅 {surcharges} 万，占营收比例 {share}，这一占比过于低下"),
        QStringLiteral("营业收入 {revenue} 万，而税金及附加仅为 {surcharges} 万，占营收的比例为 {share}，处于过低水平"),
        QStringLiteral("{revenue} 万的营业收入中，税金及附加仅 {surcharges} 万，占比 {share}，这样的比例过于低下"),
        QStringLiteral("营业收入 {revenue} 万，对应的税金及附加仅 {surcharges} 万，占营收比例为 {share}，数额过于偏低"),
        QStringLiteral("营业收入 {revenue} 万，税金及附加却只有 {surcharges} 万，占营收的 {share}，这一占比水平过于低下"),
    };
}

// Yuan twin of the pool above: same sentences, same placeholders, only the unit differs. A change
// to one pool belongs in the other too, because the figures alone decide which of them the reader
// sees.
QStringList SurchargesTooLowYuan()
{
    return {
        QStringLiteral("营业收入 {revenue} 元，而税金及附加仅为 {surcharges} 元，占营收的比例为 {share}，过于低下"),
        QStringLiteral("营业收入 {revenue} 元，税金及附加却仅 {surcharges} 元，占营收比例 {share}，这一占比过于低下"),
        QStringLiteral("营业收入 {revenue} 元，而税金及附加仅为 {surcharges} 元，占营收的比例为 {share}，处于过低水平"),
        QStringLiteral("{revenue} 元的营业收入中，税金及附加仅 {surcharges} 元，占比 {share}，这样的比例过于低下"),
        QStringLiteral("营业收入 {revenue} 元，对应的税金及附加仅 {surcharges} 元，占营收比例为 {share}，数额过于偏低"),
        QStringLiteral("营业收入 {revenue} 元，税金及附加却只有 {surcharges} 元，占营收的 {share}，这一占比水平过于低下"),
    };
}

// Asks the reader to check for tax types left out of the return. It is used whatever the taxpayer
// type.
QStringList SurchargesTooLowPoolA()
{
    return {
        QStringLiteral("这种情况可能存在少计增值税及附加税费的风险，需核实是否存在漏报相关税种的情况"),
        QStringLiteral("这种情况可能存在少计增值税及附加税费的风险，需核查是否有漏报相关税种的情况"),
        QStringLiteral("此类情形可能存在少计增值税及附加税费的风险，需确认是否存在漏报相关税种的情况"),
        QStringLiteral("这种情况或许存在少计增值税及附加税费的风险，需核实是否漏报了相关税种"),
        QStringLiteral("这种情况可能有少计增值税及附加税费的风险，需检查是否存在漏报相关税种的情况"),
        QStringLiteral("此类情况可能存在少计增值税及附加税费的风险，需核实是否存在相关税种漏报的情况"),
    };
}

// Explains a low share by income kept out of the tax base, which shrinks the surcharges while
// leaving the ratio conspicuously small.
QStringList SurchargesTooLowPoolB()
{
    return {
        QStringLiteral("或许通过少报、瞒报部分应税收入，来降低税金及附加的计税基数，使得占比异常低下"),
        QStringLiteral("或许通过少报、瞒报部分应税收入，来降低税金及附加的计税基数，导致占比异常低下"),
        QStringLiteral("可能通过少报、瞒报部分应税收入，以降低税金及附加的计税基数，使得占比异常低下"),
        QStringLiteral("或许通过少报、瞒报部分应税收入，来降低税金及附加的计税基数，造成占比异常低下"),
        QStringLiteral("可能通过少报、瞒报部分应税收入，降低税金及附加的计税基数，进而使得占比异常低下"),
        QStringLiteral("或许通过少报、瞒报部分应税收入，以此降低税金及附加的计税基数，导致占比异常低下"),
    };
}

// Explains the shortfall by exemptions or reductions applied to business that was not entitled to
// them.
QStringList SurchargesTooLowPoolC()
{
    return {
        QStringLiteral("可能违规适用免税、减税政策，将本不应享受优惠的业务纳入优惠范围，导致税金及附加大幅减少"),
        QStringLiteral("可能违规运用免税、减税政策，把本不应享受优惠的业务归入优惠范围，致使税金及附加大幅减少"),
        QStringLiteral("或许违规适用免税、减税政策，将本不该享受优惠的业务纳入优惠范围，造成税金及附加大幅减少"),
        QStringLiteral("可能违规使用免税、减税政策，把本不应享受优惠的业务划入优惠范围，导致税金及附加大幅减少"),
        QStringLiteral("或许违规适用免税、减税政策，将本不应享受优惠的业务纳入优惠范畴，致使税金及附加大幅减少"),
        QStringLiteral("可能违规运用免税、减税政策，把本不该享受优惠的业务归入优惠范围，使得税金及附加大幅减少"),
    };
}

// Concerns input VAT deducted for purchases outside the business. The switch adds this pool for
// general taxpayers only, since deducting input VAT belongs to the general method of taxation.
QStringList SurchargesTooLowPoolD()
{
    return {
        QStringLiteral("可能存在进项税额抵扣异常（如抵扣非生产经营用进项）"),
        QStringLiteral("可能存在进项税额抵扣不正常的情况（如抵扣了非生产经营用的进项）"),
        QStringLiteral("或许存在进项税额抵扣异常现象（例如抵扣非生产经营用途的进项）"),
        QStringLiteral("有可能出现进项税额抵扣异常（如将非生产经营用进项进行抵扣）"),
        QStringLiteral("可能存在进项税额抵扣违规情况（如抵扣非生产经营相关的进项）"),
        QStringLiteral("或许存在进项税额抵扣异常问题（例如对非生产经营用进项予以抵扣）"),
    };
}

// Titles close to those of ZeroSurchargesWithRevenue. The two findings are told apart by their
// descriptions, which here point out that there is no matching VAT.
QStringList ZeroSurchargesNoVatTitles()
{
    return {
        QStringLiteral("税金及附加为 0"),
        QStringLiteral("税金及附加是 0"),
        QStringLiteral("税金及附加数额为 0"),
        QStringLiteral("税金及附加等于 0"),
        QStringLiteral("税金及附加数值为 0"),
        QStringLiteral("税金及附加处于 0 的状态"),
    };
}

// As with the other zero-surcharge finding, 万元 is the sole unit offered, and the caller has to
// format {revenue} to suit.
QStringList ZeroSurchargesNoVatWan()
{
    return {
        QStringLiteral("收入 {revenue} 万元，但附加税费为 0（无增值税对应）"),
        QStringLiteral("收入 {revenue} 万元，但附加税费为 0（无对应的增值税）"),
        QStringLiteral("收入 {revenue} 万元而附加税费是 0（没有相应的增值税）"),
        QStringLiteral("收入 {revenue} 万元，附加税费却为 0（无增值税与之对应）"),
        QStringLiteral("收入 {revenue} 万元，附加税费为 0（不存在对应的增值税）"),
        QStringLiteral("收入 {revenue} 万元，但附加税费为 0（没有对应的增值税）"),
    };
}

// One of two alternatives for a small-scale taxpayer: VAT may not have been declared, or declared
// wrongly. It is used when the coin does not come up one.
QStringList ZeroSurchargesNoVatPoolA()
{
    return {
        QStringLiteral("表明未申报增值税附加税费，可能存在增值税未申报或申报错误"),
        QStringLiteral("说明未申报增值税附加税费，可能存在增值税未申报或申报有误的情况"),
        QStringLiteral("显示未申报增值税附加税费，或许存在增值税未申报或申报错误的问题"),
        QStringLiteral("表明未对增值税附加税费进行申报，可能存在增值税未申报或申报错误"),
        QStringLiteral("说明未对增值税附加税费申报，或许存在增值税未申报或申报有误的情形"),
        QStringLiteral("显示未申报增值税附加税费，可能存在增值税未申报或申报错误的状况"),
    };
}

// The other small-scale alternative, used when the coin comes up one: the revenue may be exempt,
// which would explain a VAT liability of zero without any error.
QStringList ZeroSurchargesNoVatPoolB()
{
    return {
        QStringLiteral("需核实营业收入是否属于增值税优惠政策规定的免税范畴，是否因适用增值税免税政策而导致增值税应纳税额为零"),
        QStringLiteral("需核查营业收入是否归入增值税优惠政策所规定的免税范围，是否因适用增值税免税政策而造成增值税应纳税额为零"),
        QStringLiteral("应核实营业收入是否属于增值税优惠政策明确的免税范畴，是否由于适用增值税免税政策导致增值税应纳税额为零"),
        QStringLiteral("需确认营业收入是否在增值税优惠政策规定的免税范围内，是否因适用增值税免税政策而使得增值税应纳税额为零"),
        QStringLiteral("应核查营业收入是否属于增值税优惠政策所界定的免税范畴，是否由于适用增值税免税政策造成增值税应纳税额为零"),
        QStringLiteral("需核实营业收入是否被纳入增值税优惠政策规定的免税范围，是否因适用增值税免税政策而致使增值税应纳税额为零"),
    };
}

// The general taxpayer's version, built around excess input deductions and undeclared income
// without invoices. No coin is drawn on the way to this pool.
QStringList ZeroSurchargesNoVatPoolC()
{
    return {
        QStringLiteral("可能存在进项税额超额抵扣（如用无关进项抵减销项）或未开票收入未申报"),
        QStringLiteral("可能存在进项税额超额抵扣的情况（如用无关进项抵减销项），或是未开票收入未进行申报"),
        QStringLiteral("或许存在进项税额超额抵扣（如以无关进项抵减销项），或未申报未开票收入"),
        QStringLiteral("有可能出现进项税额超额抵扣（如用无关进项抵减销项），或未开票收入未申报的情况"),
        QStringLiteral("不排除存在进项税额超额抵扣（如以无关进项抵减销项），或是未开票收入未申报"),
        QStringLiteral("可能存在进项税额超额抵扣（如用无关进项抵减销项），或未对未开票收入进行申报"),
    };
}

// Titles for an income-tax burden under the industry floor. They name no rate, so they stay valid
// whatever floor the figures carry.
QStringList IncomeTaxBurdenLowTitles()
{
    return {
        QStringLiteral("所得税税负率低下"),
        QStringLiteral("企业所得税税负水平偏低"),
        QStringLiteral("所得税实际税负率处于较低水平"),
        QStringLiteral("企业缴纳的所得税税负率偏低"),
        QStringLiteral("所得税税负率处于较低区间"),
        QStringLiteral("企业所得税税负程度偏低"),
    };
}

// Holds ratios and no amounts, so a single pool serves both large and small companies and no yuan
// twin is needed. {burden} is the company's own rate and {line} is the floor it is compared with.
QStringList IncomeTaxBurdenLowEvery()
{
    return {
        QStringLiteral("本期所得税税负率 {burden}，低于行业 {line} 的下限，处于较低水平"),
        QStringLiteral("本期所得税税负率为 {burden}，低于行业 {line} 的下限标准，整体处于较低水平"),
        QStringLiteral("本期企业所得税税负率 {burden}，低于行业 {line} 下限，处于相对较低的区间"),
        QStringLiteral("本期所得税税负率为 {burden}，低于行业 {line} 的下限值，整体税负水平偏低"),
        QStringLiteral("本期企业所得税税负率 {burden}，未达到行业 {line} 的下限要求，处于较低水平"),
        QStringLiteral("本期所得税税负率为 {burden}，低于行业 {line} 的下限标准，处于较低区间"),
    };
}

// Suggests the extra deduction for research as a lawful reason and lists the records to retain. It
// makes sense only for a company with research spending, which is the condition the switch puts on
// it.
QStringList IncomeTaxBurdenLowPoolA()
{
    return {
        QStringLiteral("需确认差异是否源于合法税收优惠（如研发费用加计扣除），并留存完整备查资料（如研发项目立项文件、费用归集表）"),
        QStringLiteral("需核实该差异是否由研发费用加计扣除等合法税收优惠导致，并留存研发项目立项文件、费用归集表等完整的备查资料"),
        QStringLiteral("应确认差异是否源于研发费用加计扣除这类合法税收优惠，同时保存好研发项目立项文件、费用归集表等全套备查资料"),
        QStringLiteral("需查证差异是否因合法税收优惠（如研发费用加计扣除）产生，并留存研发项目立项文件、费用归集表等完整备查材料"),
        QStringLiteral("应核实该差异是否来自研发费用加计扣除等合规税收优惠，且需保存研发项目立项文件、费用归集表等齐全的备查资料"),
        QStringLiteral("需确认差异是否由研发费用加计扣除等合法税收优惠引发，并留存研发项目立项文件、费用归集表等完整的备查凭据"),
    };
}

// Asks whether the asset, staff and profit conditions for the small-business relief are met. It is
// offered only when the figures mark the company as small or micro.
QStringList IncomeTaxBurdenLowPoolB()
{
    return {
        QStringLiteral("需确认是否适用小微企业优惠（需满足资产、人员、利润条件），否则存在少缴风险"),
        QStringLiteral("需核实是否符合小微企业优惠适用条件（需满足资产总额、从业人数、应纳税所得额要求），若不满足则存在少缴税款的风险"),
        QStringLiteral("应确认是否具备小微企业优惠的适用资格（需达标资产、人员、利润三项条件），否则可能面临少缴税款的风险"),
        QStringLiteral("需检查是否符合小微企业优惠的适用标准（资产、人员、利润需同时满足规定条件），不符合的话存在少缴税款风险"),
        QStringLiteral("应核实是否满足小微企业优惠的适用条件（资产总额、从业人数、应纳税所得额需均符合要求），否则会有少缴税款的风险"),
        QStringLiteral("需确认是否适用小微企业优惠（需同时满足资产、人员、利润方面的条件），若不达标则存在少缴税款的风险"),
    };
}

QStringList IncomeTaxBurdenLowPoolC()
{
    return {
        QStringLiteral("需确认是否存在纳税调减遗漏（如不合规费用未调增）"),
        QStringLiteral("需核实是否存在纳税调减遗漏的情况，例如未对不合规费用进行纳税调增"),
        QStringLiteral("应确认是否有纳税调减遗漏问题（如不合规费用未按规定调增应纳税所得额）"),
        QStringLiteral("需检查是否存在纳税调减遗漏情形，比如不合规费用未纳入纳税调增范围"),
        QStringLiteral("应核实是否有纳税调减遗漏的情况，例如未对不合规费用执行纳税调增操作"),
        QStringLiteral("需确认是否存在纳税调减遗漏问题，像不合规费用未按税法要求调增应纳税所得额"),
    };
}

// Covers income that was hidden, postponed or split into exempt or low-rate projects. It has no
// condition attached, unlike the research and small-business pools.
QStringList IncomeTaxBurdenLowPoolD()
{
    return {
        QStringLiteral("可能存在隐瞒应税收入、延迟确认收入或拆分收入至免税 / 低税率项目等情况，通过减少应纳税所得额降低税负率"),
        QStringLiteral("或存在隐瞒应税收入、延迟确认收入，或是将收入拆分至免税 / 低税率项目等行为，通过缩减应纳税所得额来降低税负率"),
        QStringLiteral("可能通过隐瞒应税收入、延迟确认收入，或把收入拆分到免税 / 低税率项目等方式，减少应纳税所得额以降低税负率"),
        QStringLiteral("或出现隐瞒应税收入、延迟确认收入，以及将收入拆分至免税 / 低税率项目等情况，通过减少应纳税所得额实现税负率降低"),
        QStringLiteral("可能存在隐瞒应税收入、延迟确认收入，亦或是拆分收入至免税 / 低税率项目等操作，通过缩减应纳税所得额降低税负率"),
        QStringLiteral("或因采取隐瞒应税收入、延迟确认收入，或把收入拆分到免税 / 低税率项目等手段，减少应纳税所得额从而降低税负率"),
    };
}

// The cost side of the same question: invented costs, excessive provisions or a widened range of
// deductions, any of which compresses taxable income.
QStringList IncomeTaxBurdenLowPoolE()
{
    return {
        QStringLiteral("或通过虚列成本、违规计提费用（如多提资产减值损失）、扩大税前扣除范围等方式增加扣除项，导致应纳税所得额被压缩"),
        QStringLiteral("或通过虚增成本、违规计提费用（如多计提资产减值损失）、扩大税前扣除范畴等手段增加扣除项目，进而压缩应纳税所得额"),
        QStringLiteral("可能存在虚列成本、违规计提费用（例如多提资产减值损失）、超范围进行税前扣除等情况，以此增加扣除项，导致应纳税所得额减少"),
        QStringLiteral("或采取虚增成本、违规计提费用（如多计提资产减值损失）、扩大税前扣除范围等方式，通过增加扣除项目使应纳税所得额被压缩"),
        QStringLiteral("可能通过虚列成本、违规计提费用（例如多提资产减值损失）、超标准享受税前扣除等操作增加扣除项，最终造成应纳税所得额缩减"),
        QStringLiteral("或因虚增成本、违规计提费用（如多计提资产减值损失）、扩大税前扣除范围等行为增加扣除项目，致使应纳税所得额被压缩"),
    };
}

// Worded with "若" (if) because the figures used here do not say whether related-party transactions
// exist. Keep that conditional form when adding phrasings, since the pool is used without any
// test.
QStringList IncomeTaxBurdenLowPoolF()
{
    return {
        QStringLiteral("若存在关联交易，可能通过低价销售产品、高价采购原材料等不公允定价，将利润转移至低税负关联方，降低整体所得税税负"),
        QStringLiteral("若存在关联交易，或通过低价销售产品、高价采购原材料等非公允定价方式，将利润转移到低税负关联方，进而降低整体所得税税负"),
        QStringLiteral("若涉及关联交易，可能以低价销售产品、高价采购原材料等不公允定价手段，把利润转移至低税负关联方，以此减少整体所得税税负"),
        QStringLiteral("若存在关联交易，或通过产品低价销售、原材料高价采购等非公允定价操作，将利润转移给低税负关联方，从而降低整体所得税税负"),
        QStringLiteral("若涉及关联交易，可能采取低价销售产品、高价采购原材料等不公允定价策略，把利润转移至低税负关联方，实现整体所得税税负降低"),
        QStringLiteral("若存在关联交易，或通过产品销售低价、原材料采购高价等非公允定价行为，将利润转移到低税负关联方，最终减少整体所得税税负"),
    };
}

// Titles for a burden above the industry ceiling, the counterpart of the low-burden titles.
QStringList IncomeTaxBurdenHighTitles()
{
    return {
        QStringLiteral("所得税税负率过高"),
        QStringLiteral("企业所得税税负水平偏高"),
        QStringLiteral("所得税实际税负率处于较高区间"),
        QStringLiteral("企业缴纳的所得税税负率过高"),
        QStringLiteral("所得税税负率超出常规合理水平"),
        QStringLiteral("企业所得税税负程度偏高"),
    };
}

// Uses the same two placeholder names as the low-burden pool, but here {line} is filled from the
// ceiling. The two pools are therefore not interchangeable even though their keys match.
QStringList IncomeTaxBurdenHighEvery()
{
    return {
        QStringLiteral("所得税税负率 {burden}，高于行业水平的 {line}，处于较高水平"),
        QStringLiteral("所得税税负率达 {burden}，高于 {line} 的行业水平，整体处于较高区间"),
        QStringLiteral("本期所得税税负率为 {burden}，超出行业 {line} 的平均水平，处于相对较高的税负状态"),
        QStringLiteral("所得税税负率 {burden}，高于行业的 {line} 水平，实际税负程度偏高"),
        QStringLiteral("企业当期所得税税负率为 {burden}，高于 {line} 的行业标准，处于较高的税负水平"),
        QStringLiteral("所得税税负率达 {burden}，超出 {line} 的行业水平，整体税负处于较高区间"),
    };
}

// The only point pool with a placeholder. {policies} takes the whole list from PolicyList,
// including its closing 等, so the templates must not add another 等 after it.
QStringList IncomeTaxBurdenHighPolicy()
{
    return {
        QStringLiteral("可能存在符合条件却未申请享受税收优惠（如{policies}）的情况，导致多缴税款"),
        QStringLiteral("或许存在满足条件却未申请税收优惠（像{policies}）的情形，进而造成税款多缴"),
        QStringLiteral("有可能出现符合相关条件但未办理税收优惠（例如{policies}）申请，使得多缴纳税款的状况"),
        QStringLiteral("不排除存在具备享受税收优惠条件（如{policies}）却未提出申请，最终导致多缴税款的情况"),
        QStringLiteral("存在这样的可能性：符合税收优惠条件（像{policies}）却未申请，从而致使多缴税款"),
        QStringLiteral("或许会出现这种情况：满足{policies}税收优惠条件，却未申请享受，结果造成税款多缴"),
    };
}

// Names reasonable research costs among the deductions that may have been missed. It is used in
// place of the next pool when research spending is above zero.
QStringList IncomeTaxBurdenHighPoolB()
{
    return {
        QStringLiteral("或未按税法规定足额归集可扣除项目（如合理的研发费用、职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规导致部分费用无法税前扣除"),
        QStringLiteral("或是未依照税法规定足额汇总可扣除项目（如合理的研发费用、职工教育经费、公益性捐赠支出等），或是由于扣除凭证不完整、不合规，致使部分费用无法在税前扣除"),
        QStringLiteral("或者未按税法要求足额归集可扣除项目（例如合理的研发费用、职工教育经费、公益性捐赠支出等），或者因扣除凭证不完整、不合规，造成部分费用不能税前扣除"),
        QStringLiteral("可能未依照税法规定足额汇集可扣除项目（像合理的研发费用、职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规，导致部分费用无法在税前进行扣除"),
        QStringLiteral("或是未按税法规定足额归集可扣除项目（如合理的研发费用、职工教育经费、公益性捐赠支出等），或是由于扣除凭证不完整、不合规，使得部分费用不能在税前扣除"),
        QStringLiteral("可能未依照税法要求足额汇总可扣除项目（例如合理的研发费用、职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规，造成部分费用无法税前扣除"),
    };
}

// The same six sentences as the pool above without the mention of research costs, so a company
// that reports none is not asked about them. Edit the two pools together.
QStringList IncomeTaxBurdenHighPoolC()
{
    return {
        QStringLiteral("或未按税法规定足额归集可扣除项目（如职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规导致部分费用无法税前扣除"),
        QStringLiteral("或是未依照税法规定足额汇总可扣除项目（如职工教育经费、公益性捐赠支出等），或是由于扣除凭证不完整、不合规，致使部分费用无法在税前扣除"),
        QStringLiteral("或者未按税法要求足额归集可扣除项目（例如职工教育经费、公益性捐赠支出等），或者因扣除凭证不完整、不合规，造成部分费用不能税前扣除"),
        QStringLiteral("可能未依照税法规定足额汇集可扣除项目（像职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规，导致部分费用无法在税前进行扣除"),
        QStringLiteral("或是未按税法规定足额归集可扣除项目（如职工教育经费、公益性捐赠支出等），或是由于扣除凭证不完整、不合规，使得部分费用不能在税前扣除"),
        QStringLiteral("可能未依照税法要求足额汇总可扣除项目（例如职工教育经费、公益性捐赠支出等），或因扣除凭证不完整、不合规，造成部分费用无法税前扣除"),
    };
}

// Looks for overpayment in the tax adjustments themselves: exempt income added back, allowed
// deductions added back twice, or exempt income such as treasury bond interest not claimed.
QStringList IncomeTaxBurdenHighPoolD()
{
    return {
        QStringLiteral("可能存在过度调增应纳税所得额（如将免税收入误作应税收入调增、合规扣除项重复调增），或未及时确认税法允许的免税、减计收入（如国债利息收入、符合条件的股息红利等），导致多缴税款"),
        QStringLiteral("或许存在过度调增应纳税所得额的情况（比如误将免税收入当作应税收入调增、对合规扣除项进行重复调增），或是未及时确认税法允许的免税、减计收入（如国债利息收入、符合条件的股息红利等），进而造成多缴税款"),
        QStringLiteral("有可能出现过度调增应纳税所得额的情形（如把免税收入错误归为应税收入调增、合规扣除项被重复调增），或未及时确认税法认可的免税、减计收入（像国债利息收入、符合条件的股息红利等），致使多缴税款"),
        QStringLiteral("不排除存在过度调增应纳税所得额的现象（例如将免税收入误列为应税收入调增、对合规扣除项重复调增），或是未及时确认税法允许的免税、减计收入（如国债利息收入、符合条件的股息红利等），最终导致多缴税款"),
        QStringLiteral("存在这样的可能性：过度调增应纳税所得额（如误将免税收入作为应税收入调增、合规扣除项被重复调增），或未及时确认税法允许的免税、减计收入（像国债利息收入、符合条件的股息红利等），从而造成多缴税款"),
        QStringLiteral("或许会出现过度调增应纳税所得额的情况（比如把免税收入错误当作应税收入调增、合规扣除项重复调增），或是未及时确认税法允许的免税、减计收入（如国债利息收入、符合条件的股息红利等），结果导致多缴税款"),
    };
}

QStringList IncomeTaxBurdenHighPoolE()
{
    return {
        QStringLiteral("若存在关联交易，可能通过高价采购关联方原材料、低价向关联方销售产品等不公允定价，利润转移导致整体税负偏高，需核查关联交易定价是否符合独立交易原则"),
        QStringLiteral("若存在关联交易，可能会通过向关联方高价采购原材料、向关联方低价销售产品等非公允定价方式，将利润转移出去，进而导致整体税负偏高，因此需要核查关联交易定价是否遵循独立交易原则"),
        QStringLiteral("当存在关联交易时，有可能出现以高价从关联方采购原材料、以低价向关联方销售产品等不公允定价行为，通过利润转移使整体税负处于较高水平，这就需要核查关联交易定价是否符合独立交易原则"),
        QStringLiteral("若存在关联交易，或许会采取向关联方高价采购原材料、向关联方低价销售产品等不公允的定价方式，造成利润转移并导致整体税负偏高，故而需要核查关联交易定价是否遵循独立交易原则"),
        QStringLiteral("当存在关联交易时，可能通过向关联方高价采购原材料、向关联方低价销售产品等非公允定价，致使利润转移并使整体税负偏高，因此有必要核查关联交易定价是否符合独立交易原则"),
        QStringLiteral("若存在关联交易，有可能以高价从关联方采购原材料、以低价向关联方销售产品等不公允定价方式转移利润，导致整体税负偏高，所以需要核查关联交易定价是否遵循独立交易原则"),
    };
}

// Titles for a loss that still shows an income-tax expense. They state both signs outright, so
// they fit only when total profit is below zero and the tax above it.
QStringList LossWithPositiveIncomeTaxTitles()
{
    return {
        QStringLiteral("利润总额负数但所得税费用为正"),
        QStringLiteral("利润总额负数所得税费用为正"),
        QStringLiteral("利润总额为负所得税费用为正"),
        QStringLiteral("利润总额是负数所得税费用为正数"),
        QStringLiteral("利润总额负数状态所得税费用为正数"),
        QStringLiteral("利润总额为负然而所得税费用为正"),
    };
}

// Two ways of showing the loss are mixed here. Most sentences use {totalProfit} with its minus
// sign, but the third writes the word 负 itself and therefore needs {totalProfitDigits}, the same
// figure without the sign. Using {totalProfit} there would state the negative twice.
QStringList LossWithPositiveIncomeTaxWan()
{
    return {
        QStringLiteral("利润总额 {totalProfit} 万，所得税费用却为 {incomeTax} 万（正数）"),
        QStringLiteral("利润总额 {totalProfit} 万所得税费用却为 {incomeTax} 万（正数）"),
        QStringLiteral("利润总额负 {totalProfitDigits} 万所得税费用为 {incomeTax} 万（正数）"),
        QStringLiteral("利润总额 {totalProfit} 万所得税费用为 {incomeTax} 万（正数）"),
        QStringLiteral("利润总额是 {totalProfit} 万所得税费用却为 {incomeTax} 万（正数）"),
        QStringLiteral("利润总额为 {totalProfit} 万所得税费用却为 {incomeTax} 万（正数）"),
    };
}

// Yuan twin of the pool above, with the same exception in its third sentence. A new phrasing that
// spells out 负 must use {totalProfitDigits} in both pools.
QStringList LossWithPositiveIncomeTaxYuan()
{
    return {
        QStringLiteral("利润总额 {totalProfit} 元，所得税费用却为 {incomeTax} 元（正数）"),
        QStringLiteral("利润总额 {totalProfit} 元所得税费用却为 {incomeTax} 元（正数）"),
        QStringLiteral("利润总额负 {totalProfitDigits} 元所得税费用为 {incomeTax} 元（正数）"),
        QStringLiteral("利润总额 {totalProfit} 元所得税费用为 {incomeTax} 元（正数）"),
        QStringLiteral("利润总额是 {totalProfit} 元所得税费用却为 {incomeTax} 元（正数）"),
        QStringLiteral("利润总额为 {totalProfit} 元所得税费用却为 {incomeTax} 元（正数）"),
    };
}

// Explains a tax charge in a loss year by expenses the tax rules do not accept, such as irregular
// receipts or spending over the limits. Adding them back can leave taxable income despite the book
// loss.
QStringList LossWithPositiveIncomeTaxPoolA()
{
    return {
        QStringLiteral("可能存在如不合规票据支出、超标准费用未做调整，需进行补税"),
        QStringLiteral("可能存在不合规票据支出、超标准费用未做调整需补税"),
        QStringLiteral("或许存在不合规票据支出及超标准费用未调整情况需补税"),
        QStringLiteral("有可能存在不合规票据支出、超标准费用未作调整需补税"),
        QStringLiteral("不排除存在不合规票据支出和超标准费用未调整需补税"),
        QStringLiteral("可能出现不合规票据支出、超标准费用未做调整需补税情形"),
    };
}

QStringList LossWithPositiveIncomeTaxPoolB()
{
    return {
        QStringLiteral("若用本年亏损弥补以前年度盈利，需确认亏损台账准确性，避免多缴税款"),
        QStringLiteral("若以本年亏损弥补以前年度盈利需确认亏损台账准确性避免多缴税款"),
        QStringLiteral("若用本年亏损弥补以前年度盈利要确认亏损台账准确性防止多缴税款"),
        QStringLiteral("若以本年亏损弥补以前年度盈利需核实亏损台账准确性避免多缴税款"),
        QStringLiteral("若用本年亏损弥补以前年度盈利需确认亏损台账准确以免多缴税款"),
        QStringLiteral("若以本年亏损弥补以前年度盈利要核实亏损台账准确性防止多缴税款"),
    };
}

// Titles for an income-tax expense below zero, regardless of whether the period made a profit.
QStringList IncomeTaxExpenseNegativeTitles()
{
    return {
        QStringLiteral("所得税费用为负数"),
        QStringLiteral("所得税费用呈现负值"),
        QStringLiteral("所得税费用为负"),
        QStringLiteral("所得税费用出现负数"),
        QStringLiteral("所得税费用呈负数状态"),
        QStringLiteral("所得税费用显示为负数"),
    };
}

// {period} stands directly before 所得税费用 with no space, so the period word has to read naturally as
// a prefix. The minus sign comes with {incomeTax}; the sentence only comments on it.
QStringList IncomeTaxExpenseNegativeWan()
{
    return {
        QStringLiteral("{period}所得税费用 {incomeTax} 万，呈现负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 万，为负数"),
        QStringLiteral("{period}所得税费用 {incomeTax} 万，出现负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 万，呈负数状态"),
        QStringLiteral("{period}所得税费用 {incomeTax} 万，显示为负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 万，呈现负数"),
    };
}

// Yuan twin of the pool above. {period} is the same text in both units, which is why it travels
// with the fixed values and not with the amounts.
QStringList IncomeTaxExpenseNegativeYuan()
{
    return {
        QStringLiteral("{period}所得税费用 {incomeTax} 元，呈现负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 元，为负数"),
        QStringLiteral("{period}所得税费用 {incomeTax} 元，出现负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 元，呈负数状态"),
        QStringLiteral("{period}所得税费用 {incomeTax} 元，显示为负值"),
        QStringLiteral("{period}所得税费用 {incomeTax} 元，呈现负数"),
    };
}

// Reads the negative expense as earlier losses being offset and asks for the years and amounts to
// be checked against the carry-forward limit, given in the text as five years for ordinary
// companies.
QStringList IncomeTaxExpenseNegativePoolA()
{
    return {
        QStringLiteral("若负数源于税前弥补以前年度亏损，需确保弥补亏损的年限、金额符合税法规定（如一般企业 5 年结转期），未经备案或超期弥补的亏损部分可能被认定为无效扣除，引发补税风险"),
        QStringLiteral("若负数因税前弥补以前年度亏损所致，需保证弥补亏损的年限与金额符合税法要求（如一般企业可结转 5 年），未备案或超期弥补的亏损部分可能被视作无效扣除，进而带来补税风险"),
        QStringLiteral("若负数源于用税前利润弥补以前年度亏损，要确保弥补的年限和金额遵循税法规定（如一般企业结转期为 5 年），未经备案或超过期限弥补的亏损，可能被认定为不能扣除，引发补税风险"),
        QStringLiteral("若负数由税前弥补以前年度亏损产生，需确认弥补亏损的年限、金额契合税法规范（如一般企业 5 年结转期限），未按规定备案或超期弥补的亏损部分，可能被判定为无效扣除，存在补税风险"),
        QStringLiteral("若负数是因税前弥补以前年度亏损造成，需使弥补亏损的年限与金额符合税法条款（如一般企业可结转 5 年），未备案或超期弥补的亏损，可能被视为不得扣除，从而面临补税风险"),
        QStringLiteral("若负数源于税前弥补以前年度亏损，需保证弥补亏损的年限、金额符合税法相关规定（如一般企业 5 年结转期），未经备案或超期弥补的亏损部分可能被认定为扣除无效，引发补税风险"),
    };
}

// Reads the negative expense as a deferred tax effect: a deductible temporary difference creates a
// deferred tax asset, and recognising that asset lowers the expense, possibly below zero.
QStringList IncomeTaxExpenseNegativePoolB()
{
    return {
        QStringLiteral("所得税费用为负数通常与可抵扣暂时性差异相关，若企业未准确核算递延所得税资产对应的税前扣除项目，可能导致税会差异调整不规范，面临税务机关对差异合理性的核查"),
        QStringLiteral("所得税费用呈现负数往往与可抵扣暂时性差异有关，若企业未能准确核算递延所得税资产所对应的税前扣除项目，可能造成税会差异调整不合规，进而面临税务机关对差异合理性的检查"),
        QStringLiteral("所得税费用为负通常关联着可抵扣暂时性差异，企业若未精准核算递延所得税资产对应的税前扣除项目，容易导致税会差异调整不规范，可能被税务机关核查差异的合理性"),
        QStringLiteral("所得税费用出现负数一般与可抵扣暂时性差异相联系，若企业对递延所得税资产对应的税前扣除项目核算不准确，可能使税会差异调整不符合规定，面临税务机关对差异合理性的核查"),
        QStringLiteral("所得税费用呈负数状态常常与可抵扣暂时性差异相关联，企业若未能准确核算递延所得税资产对应的税前扣除项目，可能致使税会差异调整不规范，存在被税务机关核查差异合理性的风险"),
        QStringLiteral("所得税费用显示为负数通常和可抵扣暂时性差异有关，若企业未精准核算递延所得税资产所对应的税前扣除项目，可能导致税会差异调整不合规，需面对税务机关对差异合理性的核查"),
    };
}

// Three titles only, fewer than most pools have. The first two call it a zero declaration, the
// third just states the expense.
QStringList ZeroIncomeTaxTitles()
{
    return {
        QStringLiteral("所得税零申报"),
        QStringLiteral("所得税 0 申报"),
        QStringLiteral("所得税费用为 0"),
    };
}

// Serves profits and losses alike: {totalProfit} is printed as formatted and the sentence does not
// say which it is. The difference shows up in the points.
QStringList ZeroIncomeTaxWan()
{
    return {
        QStringLiteral("当期利润总额为 {totalProfit} 万元，所得税费用为 0"),
        QStringLiteral("当期利润总额 {totalProfit} 万元，所得税费用为 0"),
        QStringLiteral("当期利润总额是 {totalProfit} 万元，所得税费用为 0"),
        QStringLiteral("当期利润总额为 {totalProfit} 万元，所得税费用是 0"),
        QStringLiteral("当期利润总额 {totalProfit} 万元，所得税费用是 0"),
        QStringLiteral("当期利润总额为 {totalProfit} 万元，所得税费用为零"),
    };
}

// Yuan twin of the pool above. Only total profit decides between the two, because the tax is zero
// and appears as fixed text.
QStringList ZeroIncomeTaxYuan()
{
    return {
        QStringLiteral("当期利润总额为 {totalProfit} 元，所得税费用为 0"),
        QStringLiteral("当期利润总额 {totalProfit} 元，所得税费用为 0"),
        QStringLiteral("当期利润总额是 {totalProfit} 元，所得税费用为 0"),
        QStringLiteral("当期利润总额为 {totalProfit} 元，所得税费用是 0"),
        QStringLiteral("当期利润总额 {totalProfit} 元，所得税费用是 0"),
        QStringLiteral("当期利润总额为 {totalProfit} 元，所得税费用为零"),
    };
}

// First of three pools for a company that is not in loss. With no loss to explain the zero, the
// points look for an incentive wrongly claimed.
QStringList ZeroIncomeTaxPoolA()
{
    return {
        QStringLiteral("若错误适用免税、减计收入等税收优惠政策，导致所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
        QStringLiteral("若错误运用免税、减计收入等税收优惠政策，致使所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
        QStringLiteral("若对免税、减计收入等税收优惠政策适用有误，导致所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
        QStringLiteral("若错误适用免税、减计收入等税收优惠政策，造成所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
        QStringLiteral("若在免税、减计收入等税收优惠政策的适用上出现错误，导致所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
        QStringLiteral("若错误采用免税、减计收入等税收优惠政策，致使所得税费用为 0，税务机关核查后会认定为违规享受优惠，需补缴税款并加收滞纳金，同时可能面临罚款"),
    };
}

// Looks at improper deductions that brought taxable income down to zero. It belongs to the profit
// branch, like the pools on either side of it that are lettered A and C.
QStringList ZeroIncomeTaxPoolB()
{
    return {
        QStringLiteral("税前扣除项目不合规却未作纳税调整，如超标准列支费用或扣除与经营无关的支出，导致应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
        QStringLiteral("税前扣除项目不符合规定却未进行纳税调整，例如超标准列支费用或扣除与经营无关的支出，致使应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
        QStringLiteral("不合规的税前扣除项目未作纳税调整，诸如超标准列支费用或扣除与经营无关的支出，导致应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
        QStringLiteral("税前扣除项目不合规且未进行纳税调整，像超标准列支费用或扣除与经营无关的支出，使得应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
        QStringLiteral("不符合规定的税前扣除项目未作纳税调整，如超标准列支费用或扣除与经营无关的支出，造成应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
        QStringLiteral("税前扣除项目不合规却未予纳税调整，例如超标准列支费用或扣除与经营无关的支出，导致应纳税所得额被虚减为 0，税务机关会要求调整并补缴税款，情节严重的将予以处罚"),
    };
}

// Covers a false zero return where tax was owed. It would be out of place for a company in loss,
// which is why the switch tests the sign of total profit.
QStringList ZeroIncomeTaxPoolC()
{
    return {
        QStringLiteral("未按规定申报所得税，如应纳税却虚假零申报，税务机关会追缴税款、加收滞纳金，并处以罚款，同时影响企业纳税信用等级"),
        QStringLiteral("未依照规定申报所得税，如应纳税却虚假进行零申报，税务机关会追缴税款、加收滞纳金，并处以罚款，同时对企业纳税信用等级造成影响"),
        QStringLiteral("未按规定对所得税进行申报，如应纳税却虚假零申报，税务机关会追缴税款、加收滞纳金，处以罚款，同时影响企业纳税信用等级"),
        QStringLiteral("未遵循规定申报所得税，如应纳税却虚假零申报，税务机关会追缴税款、加收滞纳金，并处以罚款，且会影响企业纳税信用等级"),
        QStringLiteral("未按规定申报所得税，像应纳税却虚假零申报这类情况，税务机关会追缴税款、加收滞纳金，处以罚款，同时对企业纳税信用等级产生影响"),
        QStringLiteral("未依照规定对所得税进行申报，如应纳税却虚假零申报，税务机关会追缴税款、加收滞纳金，并处以罚款，同时使企业纳税信用等级受到影响"),
    };
}

// First of the three pools for a loss. It asks whether past losses match the loss ledger and
// whether income went unrecorded.
QStringList ZeroIncomeTaxPoolD()
{
    return {
        QStringLiteral("需确认是否存在可弥补亏损未抵扣（需匹配以前年度亏损台账），或存在未记录的应税收入"),
        QStringLiteral("需确认是否存在可弥补亏损未抵扣（需与以前年度亏损台账相匹配），或存在未记录的应税收入"),
        QStringLiteral("应核实是否有可弥补亏损未抵扣（需匹配以前年度亏损台账），或存在未登记的应税收入"),
        QStringLiteral("需确认是否存在可弥补亏损未抵扣（需对应以前年度亏损台账），或存在未记录的应税收入"),
        QStringLiteral("应核查是否有可弥补亏损未抵扣（需匹配以前年度亏损台账），或存在未记载的应税收入"),
        QStringLiteral("需核实是否存在可弥补亏损未抵扣（需与以前年度亏损台账匹配），或存在未记录的应税收入"),
    };
}

// Questions whether the loss is real, since hidden income or inflated costs would also produce
// one. It may only accompany a negative total profit.
QStringList ZeroIncomeTaxPoolE()
{
    return {
        QStringLiteral("可能因隐瞒收入或虚增成本导致利润总额失真，税务机关会核查亏损的真实性，若发现人为调节利润以规避纳税，将面临补税、罚款等处罚"),
        QStringLiteral("可能因隐瞒收入或虚增成本造成利润总额失实，税务机关会核查亏损的真实性，若发现人为调节利润以逃避纳税，将面临补税、罚款等处罚"),
        QStringLiteral("或许因隐瞒收入或虚增成本导致利润总额不真实，税务机关会核查亏损的真实性，若发现人为调节利润以规避纳税，将面临补税、罚款等惩处"),
        QStringLiteral("有可能因隐瞒收入或虚增成本致使利润总额失真，税务机关会核查亏损的真实性，若发现人为调节利润以逃避纳税，将面临补税、罚款等惩处"),
        QStringLiteral("不排除因隐瞒收入或虚增成本造成利润总额失实，税务机关会核查亏损的真实性，若发现人为调节利润以规避纳税，将面临补税、罚款等处罚"),
        QStringLiteral("可能因隐瞒收入或虚增成本导致利润总额不真实，税务机关会核查亏损的真实性，若发现人为调节利润以逃避纳税，将面临补税、罚款等处罚"),
    };
}

// Speaks of long-running losses, although the branch that selects it tests just the one total
// profit figure. The sentences are general statements about such companies and do not say that
// this company is one.
QStringList ZeroIncomeTaxPoolF()
{
    return {
        QStringLiteral("长期亏损却持续经营的企业易被列为重点监控对象，税务机关会深入检查其经营模式、资金流向等，确认是否存在关联交易转移利润等避税行为"),
        QStringLiteral("长期亏损却持续运营的企业容易被列为重点监控对象，税务机关会深入检查其经营模式、资金流向等，确认是否存在通过关联交易转移利润等避税行为"),
        QStringLiteral("长期处于亏损状态却持续经营的企业易成为重点监控对象，税务机关会深入核查其经营模式、资金流向等，确认是否存在关联交易转移利润等避税行为"),
        QStringLiteral("长期亏损但持续经营的企业容易被纳入重点监控范围，税务机关会深入检查其经营模式、资金流向等，确认是否存在借助关联交易转移利润等避税行为"),
        QStringLiteral("长期亏损却持续运营的企业易被列为重点监控对象，税务机关会深入核查其经营模式、资金流向等，确认是否存在关联交易转移利润等避税行为"),
        QStringLiteral("长期处于亏损状态但持续经营的企业容易成为重点监控对象，税务机关会深入检查其经营模式、资金流向等，确认是否存在通过关联交易转移利润等避税行为"),
    };
}

// Titles for a negative balance of taxes payable that grew during the period.
QStringList NegativePayableWideningTitles()
{
    return {
        QStringLiteral("应交税费负数金额进一步扩大"),
        QStringLiteral("应交税费的负数金额进一步增加"),
        QStringLiteral("应交税费负数金额呈扩大趋势"),
        QStringLiteral("应交税费的负数金额持续扩大"),
        QStringLiteral("应交税费负数金额进一步拉大"),
        QStringLiteral("应交税费的负数金额愈发扩大"),
    };
}

// The sentences describe a fall from one negative balance to a lower one, for example from -20 to
// -35. With any other movement the wording would be untrue, so the code must be chosen with both
// balances in view.
QStringList NegativePayableWideningWan()
{
    return {
        QStringLiteral("应交税费从期初的 {opening} 万进一步下跌到 {closing} 万，负数金额持续扩大"),
        QStringLiteral("应交税费从期初的 {opening} 万进一步降至 {closing} 万，负数金额不断扩大"),
        QStringLiteral("应交税费期初为 {opening} 万，后进一步下跌到 {closing} 万，负数金额持续增加"),
        QStringLiteral("应交税费从期初 {opening} 万继续下降至 {closing} 万，负数金额呈扩大态势"),
        QStringLiteral("期初应交税费为 {opening} 万，之后进一步跌至 {closing} 万，负数金额持续拉大"),
        QStringLiteral("应交税费从期初的 {opening} 万进一步下滑到 {closing} 万，负数金额不断扩展"),
    };
}

// Yuan twin of the pool above. Both balances are printed in one unit, which lets the reader
// compare them directly.
QStringList NegativePayableWideningYuan()
{
    return {
        QStringLiteral("应交税费从期初的 {opening} 元进一步下跌到 {closing} 元，负数金额持续扩大"),
        QStringLiteral("应交税费从期初的 {opening} 元进一步降至 {closing} 元，负数金额不断扩大"),
        QStringLiteral("应交税费期初为 {opening} 元，后进一步下跌到 {closing} 元，负数金额持续增加"),
        QStringLiteral("应交税费从期初 {opening} 元继续下降至 {closing} 元，负数金额呈扩大态势"),
        QStringLiteral("期初应交税费为 {opening} 元，之后进一步跌至 {closing} 元，负数金额持续拉大"),
        QStringLiteral("应交税费从期初的 {opening} 元进一步下滑到 {closing} 元，负数金额不断扩展"),
    };
}

// Takes the first place in the list for taxpayers who are not general ones; general taxpayers get
// the pool lettered E there. It points to taxable income not yet recognised.
QStringList NegativePayableWideningPoolA()
{
    return {
        QStringLiteral("可能存在未及时确认的应税收入，导致相关税费未计提"),
        QStringLiteral("或许存在未及时确认的应税收入，致使相关税费未计提"),
        QStringLiteral("可能存在应税收入未及时确认的情况，导致相关税费未计提"),
        QStringLiteral("或许有未及时确认的应税收入，造成相关税费未计提"),
        QStringLiteral("可能存在未及时确认的应税收入，使得相关税费未计提"),
        QStringLiteral("或许存在应税收入未及时确认的情形，致使相关税费未计提"),
    };
}

// Points to bookkeeping: tax paid in advance that was not kept apart from tax actually due can
// push the balance below zero.
QStringList NegativePayableWideningPoolB()
{
    return {
        QStringLiteral("预缴税款的核算错误，未准确区分预缴与应缴的界限"),
        QStringLiteral("预缴税款的核算存在错误，未能准确划分预缴与应缴的界限"),
        QStringLiteral("预缴税款核算有误，未精准区分预缴和应缴的界限"),
        QStringLiteral("预缴税款的核算出现错误，没有准确区分预缴与应缴的范围界限"),
        QStringLiteral("预缴税款核算存在偏差，未能准确划分预缴和应缴的界限"),
        QStringLiteral("预缴税款的核算出现差错，未清晰区分预缴与应缴的界限"),
    };
}

// Points to incentives or refunds that were posted wrongly and distorted the account balance.
QStringList NegativePayableWideningPoolC()
{
    return {
        QStringLiteral("存在税收优惠或退税未正确处理，导致科目余额异常"),
        QStringLiteral("存在税收优惠或退税未得到正确处理的情况，致使科目余额出现异常"),
        QStringLiteral("或许税收优惠或退税处理不当，导致科目余额处于异常状态"),
        QStringLiteral("存在税收优惠或退税处理不正确的问题，造成科目余额异常"),
        QStringLiteral("可能税收优惠或退税未被正确处理，使得科目余额出现异常"),
        QStringLiteral("或许存在税收优惠或退税处理不当的情况，导致科目余额异常"),
    };
}

// States the consequence and not a cause: a possible check by the tax office, with back tax, late
// fees and fines.
QStringList NegativePayableWideningPoolD()
{
    return {
        QStringLiteral("此异常情况可能引发税务机关对企业税款缴纳真实性和准确性的核查，存在补税、滞纳金及罚款风险"),
        QStringLiteral("这种异常状况可能促使税务机关核查企业税款缴纳的真实性与准确性，存在补税、滞纳金及罚款的风险"),
        QStringLiteral("此异常情形或许会引发税务机关对企业税款缴纳真实性和准确性的检查，存在补税、滞纳金及罚款风险"),
        QStringLiteral("这种异常情况可能导致税务机关核查企业税款缴纳的真实性与准确性，面临补税、滞纳金及罚款的风险"),
        QStringLiteral("此异常状况或许会促使税务机关对企业税款缴纳的真实性和准确性进行核查，存在补税、滞纳金及罚款的可能"),
        QStringLiteral("这种异常情形可能引发税务机关检查企业税款缴纳的真实性与准确性，存在补税、滞纳金及罚款风险"),
    };
}

// The general taxpayer's replacement for pool A. A negative balance may simply be input VAT
// carried forward, or income tax paid in excess, for which the refund procedure needs checking.
QStringList NegativePayableWideningPoolE()
{
    return {
        QStringLiteral("需核实是否为增值税留抵税额，若为多缴企业所得税，需确认退税流程是否合规"),
        QStringLiteral("需核查是否属于增值税留抵税额，若为企业所得税多缴情形，要确认退税流程是否符合规定"),
        QStringLiteral("要核实是否是增值税留抵税额，倘若存在多缴企业所得税的情况，需确认退税流程是否合规"),
        QStringLiteral("需确认是否为增值税留抵税额，若属于企业所得税多缴，要核查退税流程是否符合规范"),
        QStringLiteral("要核查是否属于增值税留抵税额，若存在多缴的企业所得税，需确认退税流程是否合规"),
        QStringLiteral("需确认是否是增值税留抵税额，倘若企业所得税存在多缴，要核查退税流程是否符合规定"),
    };
}

// Titles for a closing balance below zero. They do not say how the balance moved over the period.
QStringList NegativeClosingPayableTitles()
{
    return {
        QStringLiteral("应交税费呈现负数"),
        QStringLiteral("应交税费为负数"),
        QStringLiteral("应交税费出现负数"),
        QStringLiteral("应交税费呈现出负数状态"),
        QStringLiteral("应交税费的金额为负数"),
        QStringLiteral("应交税费显示为负数"),
    };
}

// Quotes the closing balance alone. The opening one is left out, unlike in the widening finding,
// so these sentences make no claim about a trend.
QStringList NegativeClosingPayableWan()
{
    return {
        QStringLiteral("期末应交税费为 {closing} 万元，呈现为负数"),
        QStringLiteral("期末应交税费为 {closing} 万元，显示为负数"),
        QStringLiteral("期末应交税费金额为 {closing} 万元，呈现负数状态"),
        QStringLiteral("期末应交税费是 {closing} 万元，为负数"),
        QStringLiteral("期末应交税费为 {closing} 万元，出现负数情况"),
        QStringLiteral("期末应交税费数额为 {closing} 万元，呈现为负数"),
    };
}

// Yuan twin of the pool above, selected by the size of the closing balance.
QStringList NegativeClosingPayableYuan()
{
    return {
        QStringLiteral("期末应交税费为 {closing} 元，呈现为负数"),
        QStringLiteral("期末应交税费为 {closing} 元，显示为负数"),
        QStringLiteral("期末应交税费金额为 {closing} 元，呈现负数状态"),
        QStringLiteral("期末应交税费是 {closing} 元，为负数"),
        QStringLiteral("期末应交税费为 {closing} 元，出现负数情况"),
        QStringLiteral("期末应交税费数额为 {closing} 元，呈现为负数"),
    };
}

// The harmless reading: tax was overpaid and a refund should be requested. This pool has five
// phrasings.
QStringList NegativeClosingPayablePoolA()
{
    return {
        QStringLiteral("若为多缴税款，应及时向税务机关申请退税"),
        QStringLiteral("倘若存在多缴税款的情况，应及时向税务机关申请退税"),
        QStringLiteral("若为多缴的税款，需及时向税务机关申请办理退税手续"),
        QStringLiteral("要是属于多缴税款，应当及时向税务机关提出退税申请"),
        QStringLiteral("若存在多缴税款，应及时向税务机关申请退还多缴部分"),
    };
}

// The reading as deferred tax: income recognised late leaves prepaid tax standing as a negative
// balance.
QStringList NegativeClosingPayablePoolB()
{
    return {
        QStringLiteral("若未及时确认收入导致相关税费未计提，而已预缴的税款形成负数余额，实质是隐瞒了纳税义务，属于延迟纳税行为"),
        QStringLiteral("若因未及时确认收入导致相关税费未计提，且已预缴税款形成负数余额，实质上是隐瞒了纳税义务，属于延迟纳税行为"),
        QStringLiteral("倘若未及时确认收入致使相关税费未计提，而已预缴的税款形成负数余额，本质上是隐瞒了纳税义务，属于延迟纳税行为"),
        QStringLiteral("若未及时确认收入造成相关税费未计提，且已预缴税款形成负数余额，其实质是隐瞒了纳税义务，属于延迟纳税行为"),
        QStringLiteral("要是因未及时确认收入导致相关税费未计提，而已预缴的税款形成负数余额，本质上是隐瞒了纳税义务，属于延迟纳税行为"),
        QStringLiteral("若未及时确认收入使得相关税费未计提，且已预缴税款形成负数余额，实质上是隐瞒了纳税义务，属于延迟纳税行为"),
    };
}

// The gravest reading, in which refunds obtained through false claims for relief would count as
// tax fraud. The sentences are all conditional, as the balance alone proves nothing of the kind.
QStringList NegativeClosingPayablePoolC()
{
    return {
        QStringLiteral("若负数源于错误享受税收优惠或违规办理退税，如虚假申报减免导致多退税款，会被认定为骗税，需追缴款项并给予罚款"),
        QStringLiteral("若负数是因错误享受税收优惠或违规办理退税，比如通过虚假申报减免导致多退税款，会被认定为骗税，需追缴款项并予以罚款"),
        QStringLiteral("倘若负数源于错误享受税收优惠或违规办理退税，如以虚假申报减免的方式导致多退税款，将被认定为骗税，需追缴款项并给予罚款"),
        QStringLiteral("若负数因错误享受税收优惠或违规办理退税所致，例如虚假申报减免造成多退税款，会被认定为骗税，需追缴款项并予以罚款"),
        QStringLiteral("要是负数源于错误享受税收优惠或违规办理退税，像通过虚假申报减免导致多退税款，将被认定为骗税，需追缴款项并给予罚款"),
        QStringLiteral("若负数是错误享受税收优惠或违规办理退税的结果，如虚假申报减免导致多退税款，会被认定为骗税，需追缴款项并予以罚款"),
    };
}

// Twelve entries on two subjects: the first six weigh overpayment against a large input VAT
// credit, the last six ask for the input invoices to be verified. Since they share one list,
// WriteFinding receives them as a single pool. The switch includes it for general taxpayers.
QStringList NegativeClosingPayablePoolD()
{
    return {
        QStringLiteral("可能是多缴税款或增值税进项税额留抵过大，另外还需核实是否存在税款计算错误或未及时抵扣的情况"),
        QStringLiteral("可能是多缴了税款或增值税进项税额留抵过多，此外还需核查是否存在税款计算错误或未及时抵扣的情形"),
        QStringLiteral("或许是多缴税款或增值税进项税额留抵过大所致，另外还要确认是否存在税款计算错误或未及时抵扣的情况"),
        QStringLiteral("可能存在多缴税款或增值税进项税额留抵过多的情况，此外还需核实是否有税款计算错误或未及时抵扣的问题"),
        QStringLiteral("或许是多缴税款或增值税进项税额留抵过大，另外还需检查是否存在税款计算错误或未及时抵扣的现象"),
        QStringLiteral("可能是多缴税款或增值税进项税额留抵过大造成的，此外还需确认是否有税款计算错误或未及时抵扣的情况"),
        QStringLiteral("若为进项税额留抵，需检查进项发票的真实性和合法性，避免因取得不合规发票导致留抵税额无法抵扣"),
        QStringLiteral("若属于进项税额留抵，需核查进项发票的真实性与合法性，防止因取得不合规发票而导致留抵税额不能抵扣"),
        QStringLiteral("倘若为进项税额留抵，要检查进项发票的真实性和合法性，避免因获取不合规发票致使留抵税额无法抵扣"),
        QStringLiteral("若为进项税额留抵，需查验进项发票的真实性与合法性，防止因取得不合规发票造成留抵税额不能抵扣"),
        QStringLiteral("要是属于进项税额留抵，需检查进项发票的真实性和合法性，避免因取得不合规发票而让留抵税额无法抵扣"),
        QStringLiteral("若为进项税额留抵，要核查进项发票的真实性与合法性，防止因获取不合规发票导致留抵税额不能抵扣"),
    };
}

// Titles for a negative opening balance. Unlike those of the closing finding, they name 期初 (start
// of period), so the two cannot be confused in a report.
QStringList NegativeOpeningPayableTitles()
{
    return {
        QStringLiteral("期初应交税费为负"),
        QStringLiteral("期初应交税费呈现负数"),
        QStringLiteral("期初应交税费为负数"),
        QStringLiteral("期初应交税费显示为负数"),
        QStringLiteral("期初应交税费的金额为负数"),
        QStringLiteral("期初应交税费出现负数情况"),
    };
}

// Mentions the opening balance only, although the points that go with it also speak of the closing
// one.
QStringList NegativeOpeningPayableWan()
{
    return {
        QStringLiteral("期初应交税费为 {opening} 万元，呈现为负数"),
        QStringLiteral("期初应交税费为 {opening} 万元，显示为负数"),
        QStringLiteral("期初应交税费金额为 {opening} 万元，呈现负数状态"),
        QStringLiteral("期初应交税费是 {opening} 万元，为负数"),
        QStringLiteral("期初应交税费为 {opening} 万元，出现负数情况"),
        QStringLiteral("期初应交税费数额为 {opening} 万元，呈现为负数"),
    };
}

// Yuan twin of the pool above, selected by the size of the opening balance.
QStringList NegativeOpeningPayableYuan()
{
    return {
        QStringLiteral("期初应交税费为 {opening} 元，呈现为负数"),
        QStringLiteral("期初应交税费为 {opening} 元，显示为负数"),
        QStringLiteral("期初应交税费金额为 {opening} 元，呈现负数状态"),
        QStringLiteral("期初应交税费是 {opening} 元，为负数"),
        QStringLiteral("期初应交税费为 {opening} 元，出现负数情况"),
        QStringLiteral("期初应交税费数额为 {opening} 元，呈现为负数"),
    };
}

// Like the other points for this finding, it supposes that the balance is no longer negative at
// the end of the period. The finding should therefore not be chosen while the closing balance is
// still below zero.
QStringList NegativeOpeningPayablePoolA()
{
    return {
        QStringLiteral("期初负数为多缴税款，期末通过未合规途径冲抵至非负，如用无关收入或虚假支出调整，可能被认定为隐瞒应税所得，面临补税及罚款"),
        QStringLiteral("期初负数若是多缴税款，期末通过不合规方式冲抵至非负，比如用无关收入或虚假支出进行调整，可能会被认定为隐瞒应税所得，面临补税和罚款"),
        QStringLiteral("若期初负数为多缴的税款，期末借助未合规的途径冲抵到非负，例如用无关收入或虚假支出做调整，可能被认定为隐瞒应税所得，需面对补税及罚款"),
        QStringLiteral("期初负数为多缴税款时，期末若通过不合规手段冲抵至非负，像用无关收入或虚假支出调整，可能会被认定为隐瞒应税所得，面临补税和罚款"),
        QStringLiteral("假如期初负数是多缴税款，期末通过未合规的方式冲抵至非负，比如利用无关收入或虚假支出调整，可能被认定为隐瞒应税所得，需面对补税及罚款"),
        QStringLiteral("期初负数为多缴税款，期末若以不合规途径冲抵至非负，如用无关收入或虚假支出进行调整，可能会被认定为隐瞒应税所得，面临补税和罚款"),
    };
}

// Connects the recovery of the balance with incentives that were claimed wrongly and then
// withdrawn by an irregular adjustment.
QStringList NegativeOpeningPayablePoolB()
{
    return {
        QStringLiteral("若期初负数与错误享受优惠相关，期末通过调整违规取消优惠使余额转正，可能被追溯认定为骗税，需补缴税款并影响纳税信用等级"),
        QStringLiteral("若期初负数与错误享受优惠有关联，期末通过调整违规取消优惠使余额转为正数，可能被追溯认定为骗税，需补缴税款且会影响纳税信用等级"),
        QStringLiteral("倘若期初负数涉及错误享受优惠，期末以调整方式违规取消优惠导致余额转正，可能被追溯认定为骗税，需要补缴税款并对纳税信用等级造成影响"),
        QStringLiteral("若期初负数和错误享受优惠相关联，期末通过调整违规取消优惠让余额变为正数，可能被追溯认定为骗税，需补缴税款且影响纳税信用等级"),
        QStringLiteral("要是期初负数与错误享受优惠相关，期末借助调整违规取消优惠使余额转正，可能被追溯认定为骗税，需要补缴税款并对纳税信用等级产生影响"),
        QStringLiteral("若期初负数涉及错误享受优惠，期末通过调整违规取消优惠致使余额转为正数，可能被追溯认定为骗税，需补缴税款且会影响纳税信用等级"),
    };
}

// Asks for a lawful basis behind the change of sign and names altered tax bases as the example of
// one that has none.
QStringList NegativeOpeningPayablePoolC()
{
    return {
        QStringLiteral("期初负数到期末非负的调整若缺乏合法依据，如人为篡改计税基数，会导致税务数据失真，引发税务稽查并可能被认定为偷税"),
        QStringLiteral("期初负数到期末非负的调整若没有合法依据，比如人为篡改计税基数，会造成税务数据失真，引发税务稽查且可能被认定为偷税"),
        QStringLiteral("倘若期初负数调整至期末非负缺乏合法依据，如人为篡改计税基数，会导致税务数据失实，引发税务稽查并可能被认定为偷税"),
        QStringLiteral("期初负数到期末非负的调整若无合法依据，像人为篡改计税基数这类情况，会造成税务数据失真，进而引发税务稽查且可能被认定为偷税"),
        QStringLiteral("要是期初负数调整至期末非负缺乏合法依据，例如人为篡改计税基数，会导致税务数据失实，引发税务稽查并可能被认定为偷税"),
        QStringLiteral("期初负数到期末非负的调整若缺乏合法依据，如通过人为篡改计税基数的方式，会造成税务数据失真，引发税务稽查且可能被认定为偷税"),
    };
}

// Concerns an input VAT credit transferred out on an invented pretext. It applies to general
// taxpayers, and the switch places it second in the list.
QStringList NegativeOpeningPayablePoolD()
{
    return {
        QStringLiteral("若期初负数含增值税留抵，期末通过违规转出留抵使余额非负，如虚构进项转出理由，查实后将按虚抵税额处理，面临罚款"),
        QStringLiteral("若期初负数包含增值税留抵，期末通过违规转出留抵使余额变为非负，比如虚构进项转出的理由，查实后会按虚抵税额处理，面临罚款"),
        QStringLiteral("倘若期初负数含有增值税留抵，期末以违规方式转出留抵导致余额非负，例如虚构进项转出理由，查实后将按虚抵税额处置，面临罚款"),
        QStringLiteral("若期初负数中包含增值税留抵，期末通过违规转出留抵让余额转为非负，像虚构进项转出理由这类情况，查实后会按虚抵税额处理，面临罚款"),
        QStringLiteral("要是期初负数含增值税留抵，期末借助违规转出留抵使余额非负，如虚构进项转出的理由，查实后将按虚抵税额处理，面临罚款"),
        QStringLiteral("若期初负数包含增值税留抵，期末通过违规转出留抵使余额变为非负，比如以虚构进项转出理由的方式，查实后会按虚抵税额处理，面临罚款"),
    };
}
using Values = QList<QPair<QString, QString>>;

// Works on its own copy of the pool, so the caller's list is unchanged. Keys are literal text,
// braces included: the pair ("{revenue}", "350") turns "营业收入 {revenue} 万，对应的税金及附加为 0" into "营业收入
// 350 万，对应的税金及附加为 0". A placeholder without a pair stays visible in the report; a pair whose key
// does not occur has no effect.
QStringList Filled(QStringList pool, const Values &values)
{
    // The whole pool is filled, because the phrasing that will be used is not yet known at this
    // point.
    for (QString &text : pool) {
        // Pairs are applied in order to text that earlier pairs have already changed, so a value
        // containing a later key would be replaced again. The closing brace in each key matters:
        // it keeps {totalProfit} from matching the start of {totalProfitDigits}.
        for (const auto &value : values)
            text.replace(value.first, value.second);
    }
    return pool;
}

// The incentives that could bring a high income-tax burden down.
QString PolicyList(const Figures &f)
{
    // The names keep a fixed order, whichever of them apply. A small company with research
    // spending but no fixed assets gets "小微企业低税率、研发费用加计扣除等".
    QStringList names;
    if (f.smallMicro)
        names << QStringLiteral("小微企业低税率");
    // Zero counts as having no research spending. The burden cases use the same test for their own
    // pools, so the incentive list and the points agree about it.
    if (f.RND > 0.0)
        names << QStringLiteral("研发费用加计扣除");
    if (f.fixedAssets > 0.0)
        names << QStringLiteral("固定资产加速折旧");
    // An empty result is a signal: the caller skips the incentive pool on it. Adding 等 without
    // this test would return a lone "等", which is not empty and would end up in the sentence.
    return names.isEmpty() ? QString() : names.join(QStringLiteral("、")) + QStringLiteral("等");
}

} // namespace

namespace TaxesPayableProfit {

// Takes the code as already decided and does not compare it with the figures.
// LossWithPositiveIncomeTax, for instance, prints 正数 (positive) whatever sign the tax has. The
// three lists are not cleared here, so one call after another can use the same lists.
void WriteGroupsThreeToFive(const Figures &f, int code, QStringList &titles, QStringList &descriptions,
                            QList<QStringList> &points)
{
    // Builds a description pool in which template and numbers share one unit. The parameter values
    // is taken by copy and brings the pairs that do not depend on the unit, such as a percentage
    // or the period word; the formatted amounts are appended to that copy, so they are replaced
    // after those.
    auto described = [&](const QStringList &wan, const QStringList &yuanPool, std::initializer_list<double> deciding,
                         const QList<QPair<QString, double>> &amounts, Values values = {}) {
        // The unit is chosen once for the whole sentence. Choosing it per amount could put a yuan
        // figure in front of 万 when, say, revenue is large and the surcharges are small.
        const bool yuanWording = f.YuanWording(deciding);
        for (const auto &amount : amounts)
            values.append({amount.first, f.Amount(amount.second, yuanWording)});
        return Filled(yuanWording ? yuanPool : wan, values);
    };
    // Binds the caller's three lists, so that a case states only its pools. The keep value goes
    // straight to WriteFinding: the three findings on the balance of taxes payable pass 3, the
    // others that use this helper rely on 2.
    auto write = [&](const QStringList &titlePool, const QStringList &descriptionPool,
                     const QList<QStringList> &pointPools, int keep = 2) {
        WriteFinding(titlePool, descriptionPool, pointPools, keep, titles, descriptions, points);
    };
    // Shared by the three surcharge cases, so that their key is spelled in one place. It must
    // match the templates exactly, braces included.
    const QString revenue = QStringLiteral("{revenue}");
    switch (code) {
    case ZeroSurchargesWithRevenue:
        // Formats the revenue directly instead of calling described, because there is no yuan pool
        // to choose. The false has to stay in step with the 万 in the templates.
        write(ZeroSurchargesWithRevenueTitles(),
              Filled(ZeroSurchargesWithRevenueWan(), {{revenue, f.Amount(f.REV, false)}}),
              {ZeroSurchargesWithRevenuePoolA(), ZeroSurchargesWithRevenuePoolB(), ZeroSurchargesWithRevenuePoolC()});
        break;
    case SurchargesTooLow: {
        QList<QStringList> pools;
        // The general taxpayer's pool is placed ahead of the common ones, giving four pools
        // instead of three.
        if (f.generalTaxpayer)
            pools.append(SurchargesTooLowPoolD());
        pools << SurchargesTooLowPoolA() << SurchargesTooLowPoolB() << SurchargesTooLowPoolC();
        // Revenue and surcharges together decide the unit. The share is the surcharges over the
        // revenue, taken from the raw figures and not from the formatted amounts, so rounding for
        // display does not affect it.
        write(SurchargesTooLowTitles(),
              described(SurchargesTooLowWan(), SurchargesTooLowYuan(), {f.REV, f.SURCH},
                        {{revenue, f.REV}, {QStringLiteral("{surcharges}"), f.SURCH}},
                        {{QStringLiteral("{share}"), FormatRatioPercent(f.SURCH, f.REV)}}),
              pools);
        break;
    }
    // Does not go through write, since it needs a single point whose pool may depend on a coin. It
    // appends exactly one entry to each of the three lists, so a title, its description and its
    // points share an index.
    case ZeroSurchargesNoVat: {
        // The order of the draws is fixed: title, description, coin if there is one, then point.
        // If the draws come from one random sequence, reordering these statements would change the
        // texts picked for a given starting state.
        titles.append(TaxRiskSupport::Draw(ZeroSurchargesNoVatTitles()));
        descriptions.append(
            TaxRiskSupport::Draw(Filled(ZeroSurchargesNoVatWan(), {{revenue, f.Amount(f.REV, false)}})));
        // One point: a small-scale taxpayer's by a coin drawn after the description.
        const QStringList pool = f.generalTaxpayer       ? ZeroSurchargesNoVatPoolC()
                                 : TaxRiskSupport::CoinIsOne() ? ZeroSurchargesNoVatPoolB()
                                                               : ZeroSurchargesNoVatPoolA();
        // The drawn sentence is wrapped in a list of its own, because points holds one list per
        // finding even when there is just one point.
        points.append(QStringList{TaxRiskSupport::Draw(pool)});
        break;
    }
    case IncomeTaxBurdenLow: {
        QList<QStringList> pools;
        // Research and small-business pools are independent, so this case has between four and six
        // pools. A company with research spending that is not small gets five: A, then C to F.
        if (f.RND > 0.0)
            pools.append(IncomeTaxBurdenLowPoolA());
        if (f.smallMicro)
            pools.append(IncomeTaxBurdenLowPoolB());
        pools << IncomeTaxBurdenLowPoolC() << IncomeTaxBurdenLowPoolD() << IncomeTaxBurdenLowPoolE()
              << IncomeTaxBurdenLowPoolF();
        // The burden is income tax over revenue. The floor is a ratio already, so it is divided by
        // 1.0 to pass through the same formatter and appear in the same style as the burden.
        write(IncomeTaxBurdenLowTitles(),
              Filled(IncomeTaxBurdenLowEvery(), {{QStringLiteral("{burden}"), FormatRatioPercent(f.TAX, f.REV)},
                                                 {QStringLiteral("{line}"), FormatRatioPercent(f.burdenFloor, 1.0)}}),
              pools);
        break;
    }
    case IncomeTaxBurdenHigh: {
        QList<QStringList> pools;
        const QString policies = PolicyList(f);
        // Without this test a company with no applicable incentive would get a sentence with an
        // empty pair of brackets after 如.
        if (!policies.isEmpty())
            pools.append(Filled(IncomeTaxBurdenHighPolicy(), {{QStringLiteral("{policies}"), policies}}));
        // Exactly one of B and C is added, so the missed-deductions point is there either way. The
        // parentheses are required, as << binds more tightly than the conditional operator.
        pools << (f.RND > 0.0 ? IncomeTaxBurdenHighPoolB() : IncomeTaxBurdenHighPoolC()) << IncomeTaxBurdenHighPoolD()
              << IncomeTaxBurdenHighPoolE();
        write(IncomeTaxBurdenHighTitles(),
              Filled(IncomeTaxBurdenHighEvery(),
                     {{QStringLiteral("{burden}"), FormatRatioPercent(f.TAX, f.REV)},
                      {QStringLiteral("{line}"), FormatRatioPercent(f.burdenCeiling, 1.0)}}),
              pools);
        break;
    }
    case LossWithPositiveIncomeTax: {
        // described makes this same choice again from its own list. Both lists must name the same
        // two figures, otherwise {totalProfitDigits} could be in yuan inside a 万 sentence.
        const bool yuanWording = f.YuanWording({f.TOTAL, f.TAX});
        QString digits = f.Amount(f.TOTAL, yuanWording);
        // With a formatted amount of "-120.5" this leaves "120.5", and the third template then
        // reads "利润总额负 120.5 万". The sign is removed from the formatted text, so both versions of
        // the number show the same digits.
        digits.remove(QLatin1Char('-'));
        // The digits go in with the fixed values because they are formatted already. This finding
        // has just two point pools, the smallest number among the cases that call write.
        write(LossWithPositiveIncomeTaxTitles(),
              described(LossWithPositiveIncomeTaxWan(), LossWithPositiveIncomeTaxYuan(), {f.TOTAL, f.TAX},
                        {{QStringLiteral("{totalProfit}"), f.TOTAL}, {QStringLiteral("{incomeTax}"), f.TAX}},
                        {{QStringLiteral("{totalProfitDigits}"), digits}}),
              {LossWithPositiveIncomeTaxPoolA(), LossWithPositiveIncomeTaxPoolB()});
        break;
    }
    case IncomeTaxExpenseNegative:
        // The tax figure alone decides the unit. The period word comes from the figures, so the
        // same templates can serve reports for different kinds of period.
        write(IncomeTaxExpenseNegativeTitles(),
              described(IncomeTaxExpenseNegativeWan(), IncomeTaxExpenseNegativeYuan(), {f.TAX},
                        {{QStringLiteral("{incomeTax}"), f.TAX}}, {{QStringLiteral("{period}"), f.periodWord}}),
              {IncomeTaxExpenseNegativePoolA(), IncomeTaxExpenseNegativePoolB()});
        break;
    case ZeroIncomeTax:
        // A total profit of exactly zero takes the first branch, together with profits; only a
        // figure below zero gets the loss pools. The list type is written out in both branches
        // because a bare braced list cannot be an operand of the conditional operator.
        write(ZeroIncomeTaxTitles(),
              described(ZeroIncomeTaxWan(), ZeroIncomeTaxYuan(), {f.TOTAL}, {{QStringLiteral("{totalProfit}"), f.TOTAL}}),
              f.TOTAL >= 0.0 ? QList<QStringList>{ZeroIncomeTaxPoolA(), ZeroIncomeTaxPoolB(), ZeroIncomeTaxPoolC()}
                             : QList<QStringList>{ZeroIncomeTaxPoolD(), ZeroIncomeTaxPoolE(), ZeroIncomeTaxPoolF()});
        break;
    case NegativePayableWidening:
        // Here the taxpayer type swaps the first pool instead of adding one, so there are four
        // pools in either case. The larger of the two balances may matter to the unit, hence both
        // are passed as deciding figures.
        write(NegativePayableWideningTitles(),
              described(NegativePayableWideningWan(), NegativePayableWideningYuan(), {f.P, f.C},
                        {{QStringLiteral("{opening}"), f.P}, {QStringLiteral("{closing}"), f.C}}),
              {f.generalTaxpayer ? NegativePayableWideningPoolE() : NegativePayableWideningPoolA(),
               NegativePayableWideningPoolB(), NegativePayableWideningPoolC(), NegativePayableWideningPoolD()},
              3);
        break;
    case NegativeClosingPayable: {
        QList<QStringList> pools;
        if (f.generalTaxpayer)
            pools.append(NegativeClosingPayablePoolD());
        // A, B and C follow the optional general-taxpayer pool, so that pool comes first when
        // present. Their order here is the order in which WriteFinding receives them.
        pools << NegativeClosingPayablePoolA() << NegativeClosingPayablePoolB() << NegativeClosingPayablePoolC();
        write(NegativeClosingPayableTitles(),
              described(NegativeClosingPayableWan(), NegativeClosingPayableYuan(), {f.C},
                        {{QStringLiteral("{closing}"), f.C}}),
              pools, 3);
        break;
    }
    case NegativeOpeningPayable: {
        // Pool A leads here for both taxpayer types, and the general taxpayer's pool follows it.
        // This differs from the closing-balance case, where the optional pool is first.
        QList<QStringList> pools{NegativeOpeningPayablePoolA()};
        if (f.generalTaxpayer)
            pools.append(NegativeOpeningPayablePoolD());
        pools << NegativeOpeningPayablePoolB() << NegativeOpeningPayablePoolC();
        write(NegativeOpeningPayableTitles(),
              described(NegativeOpeningPayableWan(), NegativeOpeningPayableYuan(), {f.P},
                        {{QStringLiteral("{opening}"), f.P}}),
              pools, 3);
        break;
    }
    // A code that has no case here leaves the three lists as they were and reports nothing, so a
    // new finding needs its own case before it can produce text.
    default:
        break;
    }
}

} // namespace TaxesPayableProfit
