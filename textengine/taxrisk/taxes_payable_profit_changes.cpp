/*
 * Turns a rule code into one written finding on taxes payable: a title, a filled-in description
 * and a short list of possible causes or checks. The pools in the unnamed namespace hold
 * interchangeable wordings, some with {name} placeholders. WriteGroupOneAndTwo picks the pools for
 * the code, has amounts and rates put into the description pool, and passes them to WriteFinding,
 * which draws from them and appends to the three output lists. The rules themselves are not tested
 * here: the caller must pass a code whose direction matches the figures, since the texts say
 * "rose" or "fell" whatever the sign of the numbers.
 */
#include "textengine/taxrisk/taxes_payable_profit.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

using namespace TaxesPayableProfit;

namespace {

// One entry becomes the finding's title. Title, description and points are drawn separately, so an
// entry's position has no link to the same position in another pool, and pools may differ in size.
// Titles and points are not run through Filled, so a {name} placeholder written into one of them
// would reach the reader unfilled.
QStringList PayableSharpDropTitles()
{
    return {
        QStringLiteral("应交税费大幅降低"),
        QStringLiteral("应交税费金额显著下降"),
        QStringLiteral("应交税费大幅缩减"),
        QStringLiteral("应交税费余额明显减少"),
        QStringLiteral("应交税费额度大幅降低"),
        QStringLiteral("应交税费金额急剧下滑"),
    };
}

// Used when the amounts are written in 万. This pool and its 元 twin are filled from one shared list
// of values, so both may use just the placeholders {opening}, {closing} and {payableRate}. The
// unit stands in the text because the filled-in amount is a bare number, while the percent sign
// has to come with the rate, as the text has none.
QStringList PayableSharpDropWan()
{
    return {
        QStringLiteral("应交税费从 {opening} 万下降到 {closing} 万，降幅 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万降至 {closing} 万，降幅达 {payableRate}"),
        QStringLiteral("应交税费由 {opening} 万减少到 {closing} 万，下降幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万滑落至 {closing} 万，降幅达到 {payableRate}"),
        QStringLiteral("应交税费自 {opening} 万降至 {closing} 万，减少幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万下降到 {closing} 万，降幅为 {payableRate}"),
    };
}

// The same six sentences with 元 in place of 万, chosen when the opening or closing balance of a
// yuan statement is below 100 in size. An edit to a sentence here belongs in the 万 pool too, or
// the finding would read differently depending on the size of the amounts.
QStringList PayableSharpDropYuan()
{
    return {
        QStringLiteral("应交税费从 {opening} 元下降到 {closing} 元，降幅 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元降至 {closing} 元，降幅达 {payableRate}"),
        QStringLiteral("应交税费由 {opening} 元减少到 {closing} 元，下降幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元滑落至 {closing} 元，降幅达到 {payableRate}"),
        QStringLiteral("应交税费自 {opening} 元降至 {closing} 元，减少幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元下降到 {closing} 元，降幅为 {payableRate}"),
    };
}

// Blames the fall on understated income or overstated costs, which lower taxable income. That
// argument needs a profit that fell, so the caller leaves this pool out when the comparison is
// clear and total profit held or rose.
QStringList PayableSharpDropPoolA()
{
    return {
        QStringLiteral("可能存在少计收入或多计成本费用的情况，从而导致应纳税所得额减少，进而使应交税费降低（例如，企业可能隐瞒了部分销售收入未进行纳税申报，或者虚增了成本费用以减少利润）"),
        QStringLiteral("不排除存在少报收入或虚增成本费用的情形，这会使得应纳税所得额降低，进而造成应交税费减少（比如，企业或许隐藏了部分销售收入未申报纳税，或者通过虚增成本费用来削减利润）"),
        QStringLiteral("有可能出现收入核算不足或成本费用列支过多的情况，导致应纳税所得额变少，从而让应交税费下降（例如，企业可能瞒报了部分销售收入未进行纳税申报，或是虚增成本费用以降低利润）"),
        QStringLiteral("存在少计收入或多列成本费用的可能性，这会致使应纳税所得额缩减，进而使应交税费降低（比如，企业可能隐瞒部分销售收入未申报纳税，或者虚增成本费用来减少利润）"),
        QStringLiteral("或许存在收入少计或成本费用多计的状况，导致应纳税所得额减少，从而造成应交税费下降（例如，企业可能有部分销售收入未进行纳税申报而被隐瞒，或者通过虚增成本费用来降低利润）"),
        QStringLiteral("不排除有收入少报或成本费用虚增的情况，这会使得应纳税所得额降低，进而让应交税费减少（比如，企业可能隐瞒了部分销售收入未申报纳税，或者虚增成本费用以削减利润）"),
    };
}

// Points to errors in calculating or filing, such as a wrong rate or tax base. It says nothing
// about profit, so it fits each sharp drop and is offered without a condition.
QStringList PayableSharpDropPoolB()
{
    return {
        QStringLiteral("可能是企业在税费计算和申报过程中出现了错误，如适用税率错误、税基计算不准确等，导致应交税费申报金额偏低"),
        QStringLiteral("可能是企业在税费的核算与申报环节出现失误，例如税率适用错误、税基计算不精准等，使得应交税费的申报金额偏低"),
        QStringLiteral("可能是企业在计算和申报税费时存在差错，像选用的税率不正确、税基核算不准确等，导致应交税费的申报数额偏低"),
        QStringLiteral("可能是企业在税费计算及申报过程中出现了偏差，比如适用税率有误、税基计算不精确等，造成应交税费的申报金额处于较低水平"),
        QStringLiteral("不排除企业在税费的计算与申报工作中存在失误，例如税率应用错误、税基计算不准确等，进而导致应交税费的申报金额偏低"),
        QStringLiteral("存在企业在税费计算和申报时出现错误的可能，诸如适用税率不正确、税基核算不精准等，使得应交税费的申报数额偏低"),
    };
}

// Describes accruals pushed into a later period to hold down the closing balance. Like the
// calculation-error pool it is offered without a condition, so a sharp drop has at least two point
// pools, the number of points the finding keeps.
QStringList PayableSharpDropPoolC()
{
    return {
        QStringLiteral("将当期应计提税费延迟至后续期间确认，人为压低期末应交税费余额，属于账外隐瞒应税行为，可能被判定为延迟纳税，需承担滞纳金及信用惩戒"),
        QStringLiteral("把当期应计提的税费拖延到后续期间确认，人为压低期末应交税费的余额，这属于账外隐瞒应税行为，可能被认定为延迟纳税，需承担滞纳金和信用惩戒"),
        QStringLiteral("将当期应计提的税费推迟至后续期间确认，人为降低期末应交税费余额，属于账外隐瞒应税行为，可能被判定为延迟缴纳税款，需承受滞纳金及信用惩戒"),
        QStringLiteral("把当期应计提税费延后到后续期间确认，人为压低期末应交税费的余额，这一行为属于账外隐瞒应税行为，可能被认定为延迟纳税，需承担滞纳金与信用惩戒"),
        QStringLiteral("将当期应计提的税费延迟至后续期间进行确认，人为降低期末应交税费余额，属于账外隐瞒应税行为，可能被判定为延迟纳税，需承受滞纳金及信用方面的惩戒"),
        QStringLiteral("把当期应计提税费拖延到后续期间确认，人为压低期末应交税费余额，该行为属于账外隐瞒应税行为，可能被认定为延迟缴纳税款，需承担滞纳金和信用惩戒"),
    };
}

// Five titles against six descriptions: the sizes need not match because the draws are
// independent.
QStringList PayableSharpRiseTitles()
{
    return {
        QStringLiteral("应交税费大幅增长"),
        QStringLiteral("应交税费金额显著增加"),
        QStringLiteral("应交税费规模大幅上升"),
        QStringLiteral("应交税费数额明显增长"),
        QStringLiteral("应交税费金额大幅攀升"),
    };
}

// {payableRate} is worded as growth here, so it has to be computed as closing minus opening. The
// drop pools use the same placeholder for opening minus closing; the direction is set in the
// switch, not in the name.
QStringList PayableSharpRiseWan()
{
    return {
        QStringLiteral("应交税费从 {opening} 万增长到 {closing} 万，增长率 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万增至 {closing} 万，增长率达 {payableRate}"),
        QStringLiteral("应交税费由 {opening} 万增加到 {closing} 万，增长幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万上升至 {closing} 万，增长率达到 {payableRate}"),
        QStringLiteral("应交税费自 {opening} 万增至 {closing} 万，增长幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 万增长到 {closing} 万，增幅占比 {payableRate}"),
    };
}

QStringList PayableSharpRiseYuan()
{
    return {
        QStringLiteral("应交税费从 {opening} 元增长到 {closing} 元，增长率 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元增至 {closing} 元，增长率达 {payableRate}"),
        QStringLiteral("应交税费由 {opening} 元增加到 {closing} 元，增长幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元上升至 {closing} 元，增长率达到 {payableRate}"),
        QStringLiteral("应交税费自 {opening} 元增至 {closing} 元，增长幅度为 {payableRate}"),
        QStringLiteral("应交税费从 {opening} 元增长到 {closing} 元，增幅占比 {payableRate}"),
    };
}

// Reads the rise as over-accrual meant to lower the period's profit. It is one of three pools
// offered for a sharp rise, of which two points survive the cut, so a finding may appear without
// it.
QStringList PayableSharpRisePoolA()
{
    return {
        QStringLiteral("存在虚增税费以调节利润的风险，企业可能通过多计提应交税费，人为降低当期利润，以达到隐藏盈利、规避分红或其他财务目的，一旦被查实，可能引发税务机关对其纳税申报真实性的质疑"),
        QStringLiteral("存在通过虚增税费来调节利润的风险，企业或许会多计提应交税费，人为压低当期利润，从而实现隐藏盈利、逃避分红等财务目的，一旦被核实，可能会引起税务机关对其纳税申报真实性的怀疑"),
        QStringLiteral("存在虚增税费以调整利润的风险，企业可能借助多计提应交税费的方式，人为减少当期利润，以此达到隐藏收益、规避分红或其他财务意图，一经查实，可能引发税务机关对其纳税申报真实性的质疑"),
        QStringLiteral("存在以虚增税费调节利润的风险，企业有可能多计提应交税费，人为降低当期利润，进而实现隐藏盈利、逃避分红等财务目标，一旦被查证，可能会让税务机关对其纳税申报的真实性产生疑问"),
        QStringLiteral("存在虚增税费调节利润的风险，企业或许会通过多计提应交税费，人为减少当期利润，以达到隐藏收益、规避分红或其他财务目的，一旦被查实，可能导致税务机关对其纳税申报的真实性提出质疑"),
        QStringLiteral("存在通过虚增税费调节利润的风险，企业可能多计提应交税费，人为压低当期利润，从而实现隐藏盈利、逃避分红等财务目的，一经核实，可能会引发税务机关对其纳税申报真实性的怀疑"),
    };
}

QStringList PayableSharpRisePoolB()
{
    return {
        QStringLiteral("存在税费计算或申报错误的风险，可能是在税基确认、税率适用或税收政策理解上出现偏差，导致多计提应交税费"),
        QStringLiteral("存在税费计算或申报出错的风险，可能在税基确认、税率选用或税收政策解读上出现偏差，进而导致应交税费被多计提"),
        QStringLiteral("存在税费核算或申报失误的风险，或许在税基确定、税率适用或税收政策理解方面存在偏差，致使应交税费多计提"),
        QStringLiteral("存在税费计算或申报错误的可能性，可能因税基确认不当、税率应用有误或税收政策理解偏差，造成应交税费被多计提"),
        QStringLiteral("存在税费计算或申报出现差错的风险，可能在税基确认、税率适用或税收政策把握上存在偏差，导致多计提了应交税费"),
        QStringLiteral("存在税费核算或申报错误的风险，或许是在税基确认、税率选用或税收政策理解上出现偏差，进而使得应交税费被多计提"),
    };
}

// These phrasings repeat that the balance grew sharply, so they would contradict the description
// if the pool were reused for a code where the balance falls or barely moves.
QStringList PayableSharpRisePoolC()
{
    return {
        QStringLiteral("应交税费大幅增长但未按规定期限申报或缴纳，可能被认定为欠税，需承担滞纳金，且长期欠税可能触发税务强制执行措施"),
        QStringLiteral("应交税费大幅增长却未按规定期限申报或缴纳，可能被界定为欠税，需支付滞纳金，且长期欠税有可能引发税务强制执行措施"),
        QStringLiteral("应交税费大幅增长但未在规定期限内申报或缴纳，可能被认定为欠税，要承担滞纳金，而长期欠税或许会触发税务强制执行措施"),
        QStringLiteral("应交税费大幅增长，若未按规定期限进行申报或缴纳，可能被视作欠税，需承担滞纳金，且长期欠税可能会启动税务强制执行措施"),
        QStringLiteral("应交税费大幅增长却未按规定期限完成申报或缴纳，可能被认定为欠税，需缴纳滞纳金，同时长期欠税可能触发税务强制执行措施"),
        QStringLiteral("应交税费大幅增长但未按规定期限申报缴纳，可能被认定为欠税，要承担滞纳金，且长期欠税有可能引发税务机关的强制执行措施"),
    };
}

QStringList PayableNearlyClearedTitles()
{
    return {
        QStringLiteral("应交税费几乎清零"),
        QStringLiteral("应交税费近乎清零"),
        QStringLiteral("应交税费差不多清零"),
        QStringLiteral("应交税费几乎归零"),
        QStringLiteral("应交税费近乎归零"),
        QStringLiteral("应交税费差不多归零"),
    };
}

// A single pool instead of a 万 and 元 pair, because the unit is itself a placeholder. {closing} and
// {unit} have to agree: the amount is put in without conversion, in the unit of the statement.
QStringList PayableNearlyClearedEvery()
{
    return {
        QStringLiteral("应交税费期末 {closing} {unit}，近乎清 0"),
        QStringLiteral("应交税费期末 {closing} {unit}，近乎清零"),
        QStringLiteral("应交税费期末 {closing} {unit}，差不多归零"),
        QStringLiteral("应交税费期末 {closing} {unit}，几乎清零"),
        QStringLiteral("应交税费期末 {closing} {unit}，近乎归零"),
        QStringLiteral("应交税费期末 {closing} {unit}，差不多清零"),
    };
}

// Together with the next pool it makes up the complete choice for a nearly cleared balance: two
// pools and two points kept, so the cut has nothing to remove.
QStringList PayableNearlyClearedPoolA()
{
    return {
        QStringLiteral("若存在未及时足额申报纳税的情况，可能面临补税、滞纳金及罚款的风险，税务机关会对异常税负变动追溯检查纳税申报的真实性与完整性"),
        QStringLiteral("若存在未及时足额申报纳税的情形，可能面临补税、滞纳金及罚款的风险，税务机关会针对异常税负变动追溯核查纳税申报的真实性与完整性"),
        QStringLiteral("要是存在未及时足额申报纳税的情况，可能面临补税、滞纳金及罚款的风险，税务机关会就异常税负变动追溯检查纳税申报的真实性与完整性"),
        QStringLiteral("若有未及时足额申报纳税的情况，可能面临补税、滞纳金及罚款的风险，税务机关会对异常税负变动追溯核查纳税申报的真实性与完整性"),
        QStringLiteral("倘若存在未及时足额申报纳税的情形，可能面临补税、滞纳金及罚款的风险，税务机关会针对异常税负变动追溯检查纳税申报的真实性与完整性"),
        QStringLiteral("若存在未及时足额申报纳税的状况，可能面临补税、滞纳金及罚款的风险，税务机关会就异常税负变动追溯核查纳税申报的真实性与完整性"),
    };
}

QStringList PayableNearlyClearedPoolB()
{
    return {
        QStringLiteral("是否存在比如虚开或接受虚开发票来冲减税费，一旦查实，将承担相应的法律责任，包括行政处罚甚至刑事责任"),
        QStringLiteral("是否存在诸如虚开或接受虚开发票以冲减税费的情况，一旦核实，就要承担相应法律责任，包括行政处罚乃至刑事责任"),
        QStringLiteral("有无像虚开或接受虚开发票来冲减税费的情形，一旦查清，需承担相应法律责任，包括行政处罚甚至刑事责任"),
        QStringLiteral("是否存在比如虚开或接受虚开发票用以冲减税费的行为，一旦查证，将承担相应法律责任，包括行政处罚乃至刑事责任"),
        QStringLiteral("有没有诸如虚开或接受虚开发票来冲减税费的情况，一旦查实，就要承担相应法律责任，包括行政处罚甚至刑事责任"),
        QStringLiteral("是否存在像虚开或接受虚开发票以冲减税费的情形，一旦查清，需承担相应法律责任，包括行政处罚乃至刑事责任"),
    };
}

QStringList ProfitUpPayableDownTitles()
{
    return {
        QStringLiteral("利润增长但应交税费下降"),
        QStringLiteral("利润增长而应交税费下降"),
        QStringLiteral("利润增长应交税费却下降"),
        QStringLiteral("利润增长应交税费反而下降"),
        QStringLiteral("利润增长同时应交税费下降"),
        QStringLiteral("利润增长应交税费呈下降"),
    };
}

// {profitChange} is the size of the rise, not the new profit, and the sentence already says that
// profit grew. A negative number here would read as "grew by -5", so the difference is taken as
// current minus comparison period.
QStringList ProfitUpPayableDownWan()
{
    return {
        QStringLiteral("净利润增长 {profitChange} 万，而应交税费却从 {opening} 万下降到 {closing} 万"),
        QStringLiteral("净利润增长了 {profitChange} 万，而应交税费却从 {opening} 万下降到 {closing} 万"),
        QStringLiteral("净利润增加 {profitChange} 万，应交税费则从 {opening} 万降至 {closing} 万"),
        QStringLiteral("净利润上升 {profitChange} 万，应交税费却由 {opening} 万减少到 {closing} 万"),
        QStringLiteral("净利润增长 {profitChange} 万，与之相对，应交税费从 {opening} 万下降到 {closing} 万"),
        QStringLiteral("净利润增加了 {profitChange} 万，应交税费却从 {opening} 万下滑至 {closing} 万"),
    };
}

// Chosen for the whole sentence at once: if one of the two balances or the profit change is below
// 100 yuan, the three numbers are written in 元, so a sentence never mixes the two units.
QStringList ProfitUpPayableDownYuan()
{
    return {
        QStringLiteral("净利润增长 {profitChange} 元，而应交税费却从 {opening} 元下降到 {closing} 元"),
        QStringLiteral("净利润增长了 {profitChange} 元，而应交税费却从 {opening} 元下降到 {closing} 元"),
        QStringLiteral("净利润增加 {profitChange} 元，应交税费则从 {opening} 元降至 {closing} 元"),
        QStringLiteral("净利润上升 {profitChange} 元，应交税费却由 {opening} 元减少到 {closing} 元"),
        QStringLiteral("净利润增长 {profitChange} 元，与之相对，应交税费从 {opening} 元下降到 {closing} 元"),
        QStringLiteral("净利润增加了 {profitChange} 元，应交税费却从 {opening} 元下滑至 {closing} 元"),
    };
}

QStringList ProfitUpPayableDownPoolA()
{
    return {
        QStringLiteral("可能部分营业收入未在当期足额申报，导致应税基数偏低"),
        QStringLiteral("可能存在部分营业收入未在当期足额申报，致使应税基数偏低"),
        QStringLiteral("部分营业收入或许未在当期足额申报，导致应税基数处于较低水平"),
        QStringLiteral("有可能部分营业收入在当期未足额申报，造成应税基数偏低"),
        QStringLiteral("部分营业收入可能未在当期足额申报，进而使得应税基数偏低"),
        QStringLiteral("或许部分营业收入未在当期足额申报，导致应税基数偏低"),
    };
}

QStringList ProfitUpPayableDownPoolB()
{
    return {
        QStringLiteral("税前扣除项目未按税法规定归集，可能包含不符合扣除标准的费用"),
        QStringLiteral("税前扣除项目未依照税法规定归集，可能包含不符合扣除标准的费用"),
        QStringLiteral("税前扣除项目未按税法规定进行归集，或许存在不符合扣除标准的费用"),
        QStringLiteral("税前扣除项目未遵循税法规定归集，可能包含不符合扣除标准的费用"),
        QStringLiteral("税前扣除项目未按税法规定归集，可能含有不符合扣除标准的费用"),
        QStringLiteral("税前扣除项目未依照税法规定进行归集，或许包含不符合扣除标准的费用"),
    };
}

// For a company that is not a general taxpayer. It speaks of taxable income for the income tax
// alone and leaves out the offsetting of input against output VAT. It and the following pool
// replace each other, so a finding is never offered both.
QStringList ProfitUpPayableDownPoolC()
{
    return {
        QStringLiteral("可能企业所得税应纳税所得额计算存在偏差"),
        QStringLiteral("可能企业所得税应纳税所得额的计算存在偏差"),
        QStringLiteral("企业所得税应纳税所得额的计算或许存在偏差"),
        QStringLiteral("有可能企业所得税应纳税所得额计算存在偏差"),
        QStringLiteral("企业所得税应纳税所得额计算可能存在误差"),
        QStringLiteral("或许企业所得税应纳税所得额的计算存在偏差"),
    };
}

// The general taxpayer's version of the preceding pool: the same income tax remark, widened by VAT
// input and output deduction. Offering both would risk two points that say nearly the same thing.
QStringList ProfitUpPayableDownPoolD()
{
    return {
        QStringLiteral("增值税进销项抵扣、企业所得税应纳税所得额计算存在偏差"),
        QStringLiteral("增值税进销项抵扣、企业所得税应纳税所得额的计算存在偏差"),
        QStringLiteral("增值税进销项抵扣以及企业所得税应纳税所得额计算存在偏差"),
        QStringLiteral("增值税进销项抵扣、企业所得税应纳税所得额的核算存在偏差"),
        QStringLiteral("增值税进销项抵扣存在偏差，企业所得税应纳税所得额计算也有偏差"),
        QStringLiteral("增值税进销项抵扣、企业所得税应纳税所得额计算存在误差"),
    };
}

QStringList ProfitDownPayableUpTitles()
{
    return {
        QStringLiteral("利润下降但应交税费上涨"),
        QStringLiteral("利润下降而应交税费上涨"),
        QStringLiteral("利润下降应交税费却上涨"),
        QStringLiteral("利润下降应交税费反而上涨"),
        QStringLiteral("利润下降同时应交税费上涨"),
        QStringLiteral("利润下降应交税费呈上涨"),
    };
}

// {profitChange} is the size of the fall as a positive number, because the verb already says
// "decreased". It is therefore comparison period minus current, the reverse of the profit-up
// pools, which share the placeholder name.
QStringList ProfitDownPayableUpWan()
{
    return {
        QStringLiteral("净利润减少了 {profitChange} 万，而应交税费却从 {opening} 万增加到 {closing} 万"),
        QStringLiteral("净利润减少 {profitChange} 万，应交税费却从 {opening} 万增至 {closing} 万"),
        QStringLiteral("净利润下降 {profitChange} 万，而应交税费由 {opening} 万增加到 {closing} 万"),
        QStringLiteral("净利润减少了 {profitChange} 万，应交税费则从 {opening} 万上升到 {closing} 万"),
        QStringLiteral("净利润下降 {profitChange} 万，应交税费却从 {opening} 万增长至 {closing} 万"),
        QStringLiteral("净利润减少 {profitChange} 万，与之相对，应交税费从 {opening} 万增加到 {closing} 万"),
    };
}

QStringList ProfitDownPayableUpYuan()
{
    return {
        QStringLiteral("净利润减少了 {profitChange} 元，而应交税费却从 {opening} 元增加到 {closing} 元"),
        QStringLiteral("净利润减少 {profitChange} 元，应交税费却从 {opening} 元增至 {closing} 元"),
        QStringLiteral("净利润下降 {profitChange} 元，而应交税费由 {opening} 元增加到 {closing} 元"),
        QStringLiteral("净利润减少了 {profitChange} 元，应交税费则从 {opening} 元上升到 {closing} 元"),
        QStringLiteral("净利润下降 {profitChange} 元，应交税费却从 {opening} 元增长至 {closing} 元"),
        QStringLiteral("净利润减少 {profitChange} 元，与之相对，应交税费从 {opening} 元增加到 {closing} 元"),
    };
}

QStringList ProfitDownPayableUpPoolA()
{
    return {
        QStringLiteral("可能将下期收入提前计入本期，导致当期应税收入虚增，进而使应交税费上涨，这种收入跨期确认的行为一旦被查实，可能被认定为纳税申报异常"),
        QStringLiteral("可能把下期收入提前计入本期，造成当期应税收入虚增，进而导致应交税费上涨，这种跨期确认收入的行为一旦被核实，可能被判定为纳税申报异常"),
        QStringLiteral("或许将下期收入提前计入本期，致使当期应税收入虚增，从而使应交税费上涨，这种收入跨期确认的做法一旦被查证，可能被认定为纳税申报异常"),
        QStringLiteral("有可能把下期收入提前计入本期，导致当期应税收入虚增，进而让应交税费上涨，这种跨期确认收入的行为一旦被查实，可能被判定为纳税申报异常"),
        QStringLiteral("可能将下期收入提前计入本期，造成当期应税收入虚增，进而致使应交税费上涨，这种收入跨期确认的行为一旦被核实，可能被认定为纳税申报异常"),
        QStringLiteral("或许把下期收入提前计入本期，致使当期应税收入虚增，从而使应交税费上涨，这种跨期确认收入的做法一旦被查证，可能被判定为纳税申报异常"),
    };
}

// Some of these phrasings state that net profit fell while taxes payable rose, and the next pool
// states it throughout. Both therefore suit just this combination and cannot be lent to the plain
// sharp-rise finding, where profit may have moved either way.
QStringList ProfitDownPayableUpPoolB()
{
    return {
        QStringLiteral("可能是在税基确认、税率适用等环节出现偏差，导致多计提应交税费，比如误将不应计入的收入纳入计税范围，或错误适用更高税率，使得在净利润下降的情况下，应交税费反而上涨"),
        QStringLiteral("可能在税基确认、税率适用等环节存在偏差，造成多计提应交税费，例如误将不应计入的收入纳入计税范围，或错误选用更高税率，进而在净利润下降时，出现应交税费反而上涨的情况"),
        QStringLiteral("或许在税基确认、税率适用等环节出现偏差，导致多计提应交税费，比如误把不应计入的收入纳入计税范围，或错误适用更高税率"),
        QStringLiteral("有可能在税基确认、税率适用等环节存在偏差，致使多计提应交税费，例如误将不应计入的收入纳入计税范围，或错误采用更高税率"),
        QStringLiteral("可能在税基确认、税率适用等环节出现偏差，导致多计提应交税费，比如误将不应计入的收入算入计税范围，或错误适用更高税率，造成净利润下降时，应交税费反而上涨"),
        QStringLiteral("或许在税基确认、税率适用等环节存在偏差，造成多计提应交税费，例如误把不应计入的收入纳入计税范围，或错误选用更高税率，进而使得净利润下降时，应交税费反而上涨"),
    };
}

QStringList ProfitDownPayableUpPoolC()
{
    return {
        QStringLiteral("可能错误解读税收优惠政策，本应享受的减免未足额享受，或误判应税范围导致多计税费，使得应交税费在净利润下降时仍上涨"),
        QStringLiteral("可能对税收优惠政策理解有误，本应享受的减免未充分享受，或错误判断应税范围导致多计税费，致使应交税费在净利润下降时依然上涨"),
        QStringLiteral("或许错误解读了税收优惠政策，本可享受的减免未足额获得，或误判应税范围造成多计税费，使得净利润下降时应交税费仍呈上涨趋势"),
        QStringLiteral("有可能对税收优惠政策存在误读，本应享受的减免未完全落实，或错误界定应税范围导致多计税费，进而在净利润下降的情况下，应交税费仍上涨"),
        QStringLiteral("可能错误理解税收优惠政策，本应享受的减免未足额兑现，或误判应税范围而多计税费，导致净利润下降时应交税费依然上涨"),
        QStringLiteral("或许对税收优惠政策解读不当，本可享受的减免未充分获取，或错误判断应税范围造成多计税费，使得在净利润下降时，应交税费仍呈上涨态势"),
    };
}

// Four entries suffice, as the title is drawn without regard to the size of the description pool.
QStringList PayableShareBelowIndustryTitles()
{
    return {
        QStringLiteral("应交税费占营收比例过于低下"),
        QStringLiteral("应交税费占营业收入的比例过低"),
        QStringLiteral("应交税费在营收中所占的比例过于偏低"),
        QStringLiteral("应交税费占营业收入的比重过低"),
    };
}

// {share} is closing taxes payable divided by revenue. For example, a closing balance of 2 万 on
// revenue of 1000 万 gives 0.2%. The sentence calls the share below the industry's normal level
// without naming that level, so the comparison must have been made before the code is passed in.
QStringList PayableShareBelowIndustryWan()
{
    return {
        QStringLiteral("期末应交税费 {closing} 万元，占营收（{revenue} 万)比例为 {share}，明显低于行业正常水平"),
        QStringLiteral("期末应交税费为 {closing} 万元，占 {revenue} 万元营收的比例为 {share}，这一数值明显低于行业正常水平"),
        QStringLiteral("期末应交税费 {closing} 万元，在 {revenue} 万元营业收入中占比 {share}，显著低于行业的正常水平"),
        QStringLiteral("期末应交税费 {closing} 万元，占营收（{revenue} 万元）的比例为 {share}，该比例明显低于行业正常水准"),
        QStringLiteral("期末应交税费为 {closing} 万元，占 {revenue} 万元营业收入的 {share}，这一占比显著低于行业正常水平"),
        QStringLiteral("期末应交税费 {closing} 万元，在 {revenue} 万营收中所占比例为 {share}，明显低于行业的正常水准"),
    };
}

// Applies when the closing balance or the revenue of a yuan statement is below 100 in size. With a
// closing balance of 80 and revenue of 5000000, both are written in 元, revenue included, to keep
// balance and revenue comparable within the sentence.
QStringList PayableShareBelowIndustryYuan()
{
    return {
        QStringLiteral("期末应交税费 {closing} 元，占营收（{revenue} 元)比例为 {share}，明显低于行业正常水平"),
        QStringLiteral("期末应交税费为 {closing} 元，占 {revenue} 元营收的比例为 {share}，这一数值明显低于行业正常水平"),
        QStringLiteral("期末应交税费 {closing} 元，在 {revenue} 元营业收入中占比 {share}，显著低于行业的正常水平"),
        QStringLiteral("期末应交税费 {closing} 元，占营收（{revenue} 元）的比例为 {share}，该比例明显低于行业正常水准"),
        QStringLiteral("期末应交税费为 {closing} 元，占 {revenue} 元营业收入的 {share}，这一占比显著低于行业正常水平"),
        QStringLiteral("期末应交税费 {closing} 元，在 {revenue} 元营收中所占比例为 {share}，明显低于行业的正常水准"),
    };
}

// The first of five pools for a low share, covering hidden or delayed revenue, false costs,
// misused reliefs, related-party pricing and unreported minor taxes. With two points kept, three
// of the five themes are dropped from a given finding, so no phrasing may rely on another pool's
// point being present.
QStringList PayableShareBelowIndustryPoolA()
{
    return {
        QStringLiteral("占比远低于合理水平，可能是企业通过体外循环、挂账等方式隐瞒营收，或延迟确认应税收入"),
        QStringLiteral("占比远低于合理范畴，可能是企业借助体外循环、挂账等手段隐瞒营业收入，或是延迟确认应税收入"),
        QStringLiteral("占比远低于合理水准，或许是企业通过体外循环、挂账等方式隐匿营收，或者延迟确认应税收入"),
        QStringLiteral("占比远低于合理区间，可能是企业利用体外循环、挂账等途径隐瞒营业收入，或是延迟确认应税收入"),
        QStringLiteral("占比远低于合理程度，或许是企业通过体外循环、挂账等办法隐匿营收，或者延迟确认应税收入"),
        QStringLiteral("占比远低于合理水平，可能是企业以体外循环、挂账等形式隐瞒营业收入，或是延迟确认应税收入"),
    };
}

QStringList PayableShareBelowIndustryPoolB()
{
    return {
        QStringLiteral("若通过虚列成本、虚报费用冲减利润，会导致应纳税额异常偏低，此类行为被查实后，虚增部分将被剔除，需补缴税款并可能被认定为偷税，面临罚款"),
        QStringLiteral("若通过虚列成本、虚报费用来冲减利润，会造成应纳税额异常偏低，这类行为一旦查实，虚增的部分将被剔除，不仅需要补缴税款，还可能被认定为偷税并面临罚款"),
        QStringLiteral("倘若以虚列成本、虚报费用的方式冲减利润，会导致应纳税额异常偏低，该类行为被查实后，虚增部分会被剔除，需补缴税款且可能被认定为偷税，面临罚款"),
        QStringLiteral("若借助虚列成本、虚报费用冲减利润，会使应纳税额异常偏低，此类行为经查实，虚增的部分将被剔除，需要补缴税款，还有可能被认定为偷税并面临罚款"),
        QStringLiteral("要是通过虚列成本、虚报费用冲减利润，会致使应纳税额异常偏低，这类行为被查实后，虚增部分会被剔除，需补缴税款，且可能被认定为偷税而面临罚款"),
        QStringLiteral("若以虚列成本、虚报费用冲减利润，会导致应纳税额异常偏低，此类行为一旦被查实，虚增的部分将被剔除，不仅要补缴税款，还可能被认定为偷税并面临罚款"),
    };
}

QStringList PayableShareBelowIndustryPoolC()
{
    return {
        QStringLiteral("若不符合优惠条件却虚假申报减免，或超范围适用优惠政策导致税费占比畸低，税务机关会追溯取消优惠，追缴税款并影响纳税信用等级"),
        QStringLiteral("若不符合优惠条件却虚假申报减免，或是超范围适用优惠政策致使税费占比异常偏低，税务机关会追溯取消优惠，追缴税款并对纳税信用等级造成影响"),
        QStringLiteral("倘若不满足优惠条件却虚假申报减免，或超出范围适用优惠政策导致税费占比畸低，税务机关将追溯取消优惠，追缴税款且影响纳税信用等级"),
        QStringLiteral("若不符合优惠条件却虚假申报减免，或者超范围适用优惠政策造成税费占比畸低，税务机关会追溯取消优惠，追缴税款并对纳税信用等级产生影响"),
        QStringLiteral("要是不具备优惠条件却虚假申报减免，或超范围适用优惠政策导致税费占比异常偏低，税务机关将追溯取消优惠，追缴税款且影响纳税信用等级"),
        QStringLiteral("若不符合优惠条件却虚假申报减免，或是超出范围适用优惠政策致使税费占比畸低，税务机关会追溯取消优惠，追缴税款并影响纳税信用等级"),
    };
}

QStringList PayableShareBelowIndustryPoolD()
{
    return {
        QStringLiteral("通过关联方低价销售、高价采购转移利润，会使企业自身税费占比异常偏低，税务机关可按独立交易原则调整计税价格，要求补税并加收利息"),
        QStringLiteral("通过关联方低价销售、高价采购来转移利润，会导致企业自身税费占比异常偏低，税务机关可依据独立交易原则调整计税价格，要求补税并加收利息"),
        QStringLiteral("借助关联方低价销售、高价采购转移利润，会使企业自身税费占比异常偏低，税务机关能按照独立交易原则调整计税价格，要求补税并加收利息"),
        QStringLiteral("通过关联方低价销售、高价采购转移利润，会造成企业自身税费占比异常偏低，税务机关可依照独立交易原则调整计税价格，要求补税并加收利息"),
        QStringLiteral("利用关联方低价销售、高价采购转移利润，会致使企业自身税费占比异常偏低，税务机关可按独立交易原则调整计税价格，要求补税并加收利息"),
        QStringLiteral("通过关联方低价销售、高价采购转移利润，会让企业自身税费占比异常偏低，税务机关能够按照独立交易原则调整计税价格，要求补税并加收利息"),
    };
}

// Confined to minor taxes such as property tax and stamp duty. It makes no assumption about
// taxpayer type, so it is offered without a condition like the other four pools of this finding.
QStringList PayableShareBelowIndustryPoolE()
{
    return {
        QStringLiteral("若因漏报房产税、印花税等小税种导致整体税费占比过低，属于未履行完整纳税义务，税务机关会责令补报并根据情节处以罚款"),
        QStringLiteral("若因漏报房产税、印花税等小税种致使整体税费占比过低，属于未完整履行纳税义务，税务机关会责令补报并视情节处以罚款"),
        QStringLiteral("倘若因漏报房产税、印花税等小税种导致整体税费占比过低，属于未全面履行纳税义务，税务机关将责令补报并根据情节予以罚款"),
        QStringLiteral("若因漏报房产税、印花税等小税种造成整体税费占比过低，属于未完整履行纳税义务，税务机关会责令补报并依据情节处以罚款"),
        QStringLiteral("要是因漏报房产税、印花税等小税种使得整体税费占比过低，属于未全面履行纳税义务，税务机关将责令补报并视情节予以罚款"),
        QStringLiteral("若因漏报房产税、印花税等小税种导致整体税费占比过低，属于未完整履行纳税义务，税务机关会责令补报并根据情节处以罚款"),
    };
}

QStringList PayableDownTaxesUpTitles()
{
    return {
        QStringLiteral("应交税费下降但税金及附加以及所得税费用上升"),
        QStringLiteral("应交税费下降但税金及附加以及所得税费用上升"),
        QStringLiteral("应交税费减少而税金及附加和所得税费用增加"),
        QStringLiteral("应交税费降低但税金及附加与所得税费用走高"),
        QStringLiteral("应交税费下滑而税金及附加以及所得税费用上扬"),
        QStringLiteral("应交税费变少但税金及附加和所得税费用上升"),
    };
}

// Holds three changes instead of balances. {payableChange} is a fall, while {surchargeChange} and
// {taxChange} are rises, so the subtractions behind them run in opposite directions to give three
// positive numbers.
QStringList PayableDownTaxesUpWan()
{
    return {
        QStringLiteral("应交税费减少 {payableChange} 万元，但税金及附加上涨 {surchargeChange} 万、所得税费用上涨 {taxChange} 万"),
        QStringLiteral("应交税费减少 {payableChange} 万元但税金及附加上涨 {surchargeChange} 万、所得税费用上涨 {taxChange} 万"),
        QStringLiteral("应交税费降低 {payableChange} 万元而税金及附加上涨 {surchargeChange} 万、所得税费用上涨 {taxChange} 万"),
        QStringLiteral("应交税费减少 {payableChange} 万元税金及附加上涨 {surchargeChange} 万且所得税费用上涨 {taxChange} 万"),
        QStringLiteral("应交税费下降 {payableChange} 万元但税金及附加上涨 {surchargeChange} 万、所得税费用上涨 {taxChange} 万"),
        QStringLiteral("应交税费减少 {payableChange} 万元税金及附加上涨 {surchargeChange} 万同时所得税费用上涨 {taxChange} 万"),
    };
}

// Selected by the size of the payable and income tax changes. The surcharge change is written in
// whichever unit those two lead to.
QStringList PayableDownTaxesUpYuan()
{
    return {
        QStringLiteral("应交税费减少 {payableChange} 元，但税金及附加上涨 {surchargeChange} 元、所得税费用上涨 {taxChange} 元"),
        QStringLiteral("应交税费减少 {payableChange} 元但税金及附加上涨 {surchargeChange} 元、所得税费用上涨 {taxChange} 元"),
        QStringLiteral("应交税费降低 {payableChange} 元而税金及附加上涨 {surchargeChange} 元、所得税费用上涨 {taxChange} 元"),
        QStringLiteral("应交税费减少 {payableChange} 元税金及附加上涨 {surchargeChange} 元且所得税费用上涨 {taxChange} 元"),
        QStringLiteral("应交税费下降 {payableChange} 元但税金及附加上涨 {surchargeChange} 元、所得税费用上涨 {taxChange} 元"),
        QStringLiteral("应交税费减少 {payableChange} 元税金及附加上涨 {surchargeChange} 元同时所得税费用上涨 {taxChange} 元"),
    };
}

QStringList PayableDownTaxesUpPoolA()
{
    return {
        QStringLiteral("需核查是否存在企业所得税预缴不足或汇算清缴未及时补缴的情况"),
        QStringLiteral("要核查是否存在企业所得税预缴不足或汇算清缴未及时补缴的情形"),
        QStringLiteral("需核实是否有企业所得税预缴不足或汇算清缴未及时补缴的情况"),
        QStringLiteral("要检查是否存在企业所得税预缴不足或汇算清缴未及时补缴的问题"),
        QStringLiteral("需查验是否有企业所得税预缴不足或汇算清缴未及时补缴的状况"),
        QStringLiteral("要核查是否存在企业所得税预缴不足或汇算清缴未按时补缴的情形"),
    };
}

QStringList PayableDownTaxesUpPoolB()
{
    return {
        QStringLiteral("需确认是否存在房产税、城镇土地使用税等财产税计算错误，或增值税附加税费与实际缴纳增值税不匹配的问题"),
        QStringLiteral("需确认是否存在房产税、城镇土地使用税等财产税计算有误，或增值税附加税费与实际缴纳增值税不匹配的问题"),
        QStringLiteral("要核实是否有房产税、城镇土地使用税等财产税计算错误，或增值税附加税费与实际缴纳增值税不匹配的情况"),
        QStringLiteral("需确认是否存在房产税、城镇土地使用税等财产税计算出错，或增值税附加税费与实际缴纳增值税不匹配的问题"),
        QStringLiteral("要查验是否有房产税、城镇土地使用税等财产税计算错误，或增值税附加税费与实际缴纳增值税不匹配的状况"),
        QStringLiteral("需确认是否存在房产税、城镇土地使用税等财产税计算错误，或增值税附加税费与实际缴纳增值税不相符的问题"),
    };
}

// States outright that the balance and the two expense lines moved in contradictory directions, so
// it needs surcharges and income tax to have risen while the balance fell.
QStringList PayableDownTaxesUpPoolC()
{
    return {
        QStringLiteral("应交税费变动与税金及附加、所得税费用变动趋势矛盾，可能是申报时人为调整数据，导致税企数据不一致，引发税务稽查并被认定为申报不实"),
        QStringLiteral("应交税费变动与税金及附加、所得税费用变动趋势相矛盾，可能是申报时人为调整数据，造成税企数据不一致，进而引发税务稽查并被认定为申报不实"),
        QStringLiteral("应交税费变动与税金及附加、所得税费用变动趋势存在矛盾，或许是申报时人为调整数据，导致税企数据不相符，引发税务稽查且被认定为申报不实"),
        QStringLiteral("应交税费变动和税金及附加、所得税费用变动趋势相抵触，可能是申报时人为调整数据，使得税企数据不一致，从而引发税务稽查并被认定为申报不实"),
        QStringLiteral("应交税费变动与税金及附加、所得税费用变动趋势矛盾，可能是申报时人为调整数据，致使税企数据不匹配，引发税务稽查并被认定为申报不实"),
        QStringLiteral("应交税费变动和税金及附加、所得税费用变动趋势不一致，可能是申报时人为调整数据，造成税企数据有差异，进而引发税务稽查并被认定为申报不实"),
    };
}

QStringList TaxesDownPayableUpTitles()
{
    return {
        QStringLiteral("税金及附加和所得税费用下降但应交税费上涨"),
        QStringLiteral("税金及附加与所得税费用下降但应交税费上升"),
        QStringLiteral("税金及附加和所得税费用减少而应交税费上涨"),
        QStringLiteral("税金及附加、所得税费用下降但应交税费增加"),
        QStringLiteral("税金及附加和所得税费用走低而应交税费上涨"),
        QStringLiteral("税金及附加与所得税费用减少但应交税费上升"),
    };
}

// The mirror of the preceding finding: the same three placeholder names, now with surcharges and
// income tax falling and the balance rising. The numbers stay positive because the verbs carry the
// direction, which means the operands of the three subtractions are swapped.
QStringList TaxesDownPayableUpWan()
{
    return {
        QStringLiteral("税金及附加减少 {surchargeChange} 万元、所得税费用减少 {taxChange} 万元，而应交税费上涨 {payableChange} 万元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 万元、所得税费用减少 {taxChange} 万元，应交税费却上涨 {payableChange} 万元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 万元且所得税费用减少 {taxChange} 万元，而应交税费上涨 {payableChange} 万元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 万元、所得税费用减少 {taxChange} 万元，应交税费则上涨 {payableChange} 万元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 万元、所得税费用减少 {taxChange} 万元，应交税费上涨 {payableChange} 万元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 万元和所得税费用减少 {taxChange} 万元，应交税费上涨 {payableChange} 万元"),
    };
}

QStringList TaxesDownPayableUpYuan()
{
    return {
        QStringLiteral("税金及附加减少 {surchargeChange} 元、所得税费用减少 {taxChange} 元，而应交税费上涨 {payableChange} 元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 元、所得税费用减少 {taxChange} 元，应交税费却上涨 {payableChange} 元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 元且所得税费用减少 {taxChange} 元，而应交税费上涨 {payableChange} 元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 元、所得税费用减少 {taxChange} 元，应交税费则上涨 {payableChange} 元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 元、所得税费用减少 {taxChange} 元，应交税费上涨 {payableChange} 元"),
        QStringLiteral("税金及附加减少 {surchargeChange} 元和所得税费用减少 {taxChange} 元，应交税费上涨 {payableChange} 元"),
    };
}

// Builds on both halves of the rule: lower expenses mean less tax accrued in the period, so a
// growing balance suggests earlier tax left unpaid. The reasoning fails if either half does not
// hold.
QStringList TaxesDownPayableUpPoolA()
{
    return {
        QStringLiteral("税金及附加和所得税费用下降说明当期计提税费减少，但若应交税费期末增长，可能是往期已计提税费未及时缴纳形成欠税堆积，税务机关会追缴欠税并按日加收滞纳金"),
        QStringLiteral("税金及附加和所得税费用下降意味着当期计提税费减少，但若应交税费期末增长，可能是往期已计提税费未及时缴纳形成欠税积压，税务机关会追缴欠税并按日加收滞纳金"),
        QStringLiteral("税金及附加与所得税费用下降表明当期计提税费减少，而若应交税费期末增长，可能是往期已计提税费未按时缴纳导致欠税堆积，税务机关会追缴欠税并按日加收滞纳金"),
        QStringLiteral("税金及附加和所得税费用下降说明当期计提税费减少，要是应交税费期末增长，可能是往期已计提税费未及时缴纳形成欠税堆积，税务机关会追缴欠税并按日加收滞纳金"),
        QStringLiteral("税金及附加与所得税费用下降意味着当期计提税费减少，若应交税费期末增长，可能是往期已计提税费未按时缴纳造成欠税堆积，税务机关会追缴欠税并按日加收滞纳金"),
        QStringLiteral("税金及附加和所得税费用下降表明当期计提税费减少，而应交税费期末若增长，可能是往期已计提税费未及时缴纳形成欠税堆积，税务机关会追缴欠税并按日加收滞纳金"),
    };
}

QStringList TaxesDownPayableUpPoolB()
{
    return {
        QStringLiteral("若人为虚增应交税费金额，而实际计提的税金及附加、所得税费用随业务减少，会导致账面应交税费虚高，不仅影响财务数据真实性，还可能因虚假申报面临处罚"),
        QStringLiteral("若人为虚增应交税费数额，而实际计提的税金及附加、所得税费用随业务减少，会造成账面应交税费虚高，既影响财务数据真实性，还可能因虚假申报面临处罚"),
        QStringLiteral("倘若人为虚增应交税费金额，实际计提的税金及附加、所得税费用却随业务减少，会导致账面应交税费虚高，不仅影响财务数据真实性，还可能因虚假申报遭到处罚"),
        QStringLiteral("若人为虚增应交税费金额，实际计提的税金及附加、所得税费用随业务减少，会致使账面应交税费虚高，既影响财务数据真实性，还可能因虚假申报面临处罚"),
        QStringLiteral("要是人为虚增应交税费数额，而实际计提的税金及附加、所得税费用随业务减少，会造成账面应交税费虚高，不仅影响财务数据真实性，还可能因虚假申报遭到处罚"),
        QStringLiteral("若人为虚增应交税费金额，实际计提的税金及附加、所得税费用随业务减少，会使得账面应交税费虚高，既影响财务数据真实性，还可能因虚假申报面临处罚"),
    };
}

QStringList TaxesDownPayableUpPoolC()
{
    return {
        QStringLiteral("应交税费期末增长若源于不合理的预缴税款，而税金及附加、所得税费用随实际业务下降，可能存在超范围预缴情况，影响资金使用效率且后续退税存在不确定性"),
        QStringLiteral("应交税费期末增长若因不合理的预缴税款，而税金及附加、所得税费用随实际业务下降，可能存在超范围预缴情形，影响资金使用效率且后续退税存在不确定性"),
        QStringLiteral("应交税费期末增长若源于不合理的预缴税款，税金及附加、所得税费用却随实际业务下降，可能存在超范围预缴情况，会影响资金使用效率且后续退税存在不确定性"),
        QStringLiteral("若应交税费期末增长来自不合理的预缴税款，而税金及附加、所得税费用随实际业务下降，可能存在超范围预缴，影响资金使用效率且后续退税存在不确定性"),
        QStringLiteral("应交税费期末增长若因不合理的预缴税款，税金及附加、所得税费用随实际业务下降，可能存在超范围预缴情况，既影响资金使用效率，后续退税也存在不确定性"),
        QStringLiteral("若应交税费期末增长源于不合理的预缴税款，而税金及附加、所得税费用随实际业务下降，可能存在超范围预缴，会影响资金使用效率且后续退税存在不确定性"),
    };
}

// Refers to "the two" trends without naming them, so it is understood through the title and
// description above it and would be unclear under a finding that does not compare two movements.
QStringList TaxesDownPayableUpPoolD()
{
    return {
        QStringLiteral("两者变动趋势矛盾可能是企业账面记录与税务系统申报数据脱节，如漏报已缴税款导致应交税费虚增，税务机关核查时会要求说明差异并可能认定为申报异常"),
        QStringLiteral("两者变动趋势矛盾可能是企业账面记录与税务系统申报数据脱节，比如漏报已缴税款造成应交税费虚增，税务机关核查时会要求说明差异且可能认定为申报异常"),
        QStringLiteral("两者变动趋势矛盾或许是企业账面记录与税务系统申报数据脱节，如漏报已缴税款致使应交税费虚增，税务机关核查时会要求说明差异并可能认定为申报异常"),
        QStringLiteral("两者变动趋势矛盾可能是企业账面记录与税务系统申报数据脱节，像漏报已缴税款导致应交税费虚增，税务机关核查时会要求说明差异且可能认定为申报异常"),
        QStringLiteral("两者变动趋势矛盾或许是企业账面记录与税务系统申报数据脱节，例如漏报已缴税款造成应交税费虚增，税务机关核查时会要求说明差异并可能认定为申报异常"),
        QStringLiteral("两者变动趋势矛盾可能是企业账面记录与税务系统申报数据脱节，若漏报已缴税款导致应交税费虚增，税务机关核查时会要求说明差异且可能认定为申报异常"),
    };
}

QStringList PayableRiseAboveRevenueTitles()
{
    return {
        QStringLiteral("应交税费涨幅超营收"),
        QStringLiteral("应交税费的上涨幅度超过营业收入"),
        QStringLiteral("应交税费涨幅高于营收涨幅"),
        QStringLiteral("应交税费增长幅度超过营业收入"),
        QStringLiteral("应交税费涨幅超出于营收"),
        QStringLiteral("应交税费的增幅大于营业收入的增幅"),
    };
}

// One pool is enough because the sentence holds two percentages and no amount, so there is no
// choice between 万 and 元. Both rates are worded as increases.
QStringList PayableRiseAboveRevenueEvery()
{
    return {
        QStringLiteral("应付税费期末增幅 {payableRate}，超过营业收入 {revenueRate} 的涨幅"),
        QStringLiteral("应付税费期末增幅为 {payableRate}，超过了营业收入 {revenueRate} 的涨幅"),
        QStringLiteral("应付税费期末增长 {payableRate}，比营业收入 {revenueRate} 的涨幅更高"),
        QStringLiteral("应付税费期末增幅达 {payableRate}，超出营业收入 {revenueRate} 的上涨幅度"),
        QStringLiteral("应付税费期末增长 {payableRate}，超过营业收入 {revenueRate} 的增长幅度"),
        QStringLiteral("应付税费期末增幅 {payableRate}，高于营业收入 {revenueRate} 的涨幅"),
    };
}

QStringList PayableRiseAboveRevenuePoolA()
{
    return {
        QStringLiteral("需核算企业所得税汇算清缴补税是否未及时处理，以及其他税种（如房产税、土地使用税）是否存在计提错误"),
        QStringLiteral("需核算企业所得税汇算清缴补税是否未及时处理以及其他税种（如房产税、土地使用税）是否存在计提错误"),
        QStringLiteral("要核算企业所得税汇算清缴补税是否未及时处理及其他税种（如房产税、土地使用税）是否存在计提错误"),
        QStringLiteral("需核查企业所得税汇算清缴补税是否未及时处理以及其他税种（如房产税、土地使用税）是否存在计提错误"),
        QStringLiteral("要核查企业所得税汇算清缴补税是否未及时处理及其他税种（如房产税、土地使用税）是否存在计提错误"),
        QStringLiteral("需核算企业所得税汇算清缴补税是否未及时处理和其他税种（如房产税、土地使用税）是否存在计提错误"),
    };
}

QStringList PayableRiseAboveRevenuePoolB()
{
    return {
        QStringLiteral("税费与营收增长幅度脱节，可能是申报时多计税费或少报收入，导致税企数据不一致，引发税务稽查并被认定为申报不实"),
        QStringLiteral("税费与营收增长幅度脱节，可能是申报时多计税费或少报收入，造成税企数据不一致，引发税务稽查并被认定为申报不实"),
        QStringLiteral("税费与营收增长幅度脱节，或许是申报时多计税费或少报收入，导致税企数据不匹配，引发税务稽查且被认定为申报不实"),
        QStringLiteral("税费与营收增长幅度脱节，可能是申报时多计税费或少报收入，使得税企数据不一致，进而引发税务稽查并被认定为申报不实"),
        QStringLiteral("税费与营收增长幅度脱节，或许是申报时多计税费或少报收入，造成税企数据不相符，引发税务稽查并被认定为申报不实"),
        QStringLiteral("税费与营收增长幅度脱节，可能是申报时多计税费或少报收入，导致税企数据有差异，引发税务稽查且被认定为申报不实"),
    };
}

QStringList PayableRiseAboveRevenuePoolC()
{
    return {
        QStringLiteral("若将往期税费计入当期，或延迟确认营收，会造成当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务并可能补缴滞纳金"),
        QStringLiteral("若将往期税费计入当期，或延迟确认营收，会导致当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务且可能补缴滞纳金"),
        QStringLiteral("倘若将往期税费计入当期，或延迟确认营收，会造成当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务并可能补缴滞纳金"),
        QStringLiteral("若把往期税费计入当期，或延迟确认营收，会致使当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务且可能补缴滞纳金"),
        QStringLiteral("要是将往期税费计入当期，或延迟确认营收，会造成当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务并可能补缴滞纳金"),
        QStringLiteral("若将往期税费计入当期，或延迟确认营收，会使得当期应交税费增幅虚高，影响税费与收入的配比性，需调整账务且可能补缴滞纳金"),
    };
}

// About timing differences between input and output VAT. It is offered to general taxpayers and
// put ahead of the three common pools.
QStringList PayableRiseAboveRevenuePoolD()
{
    return {
        QStringLiteral("需核查增值税进销项核算差异（如进项税额抵扣延迟或销项税额提前确认）"),
        QStringLiteral("需核查增值税进销项核算的差异（如进项税额抵扣延迟或销项税额提前确认）"),
        QStringLiteral("要核查增值税进销项核算存在的差异（如进项税额抵扣延迟或销项税额提前确认）"),
        QStringLiteral("需核实增值税进销项核算的差异（如进项税额抵扣延迟或销项税额提前确认）"),
        QStringLiteral("要检查增值税进销项核算的差异（如进项税额抵扣延迟或销项税额提前确认）"),
        QStringLiteral("需查验增值税进销项核算的差异（如进项税额抵扣延迟或销项税额提前确认）"),
    };
}

QStringList PayableDropBeyondRevenueTitles()
{
    return {
        QStringLiteral("应交税费降幅超营收"),
        QStringLiteral("应交税费的下降幅度超过营业收入"),
        QStringLiteral("应交税费降幅高于营收降幅"),
        QStringLiteral("应交税费减少幅度超过营业收入"),
        QStringLiteral("应交税费降幅超出于营收"),
        QStringLiteral("应交税费的减幅大于营业收入的减幅"),
    };
}

// Both rates are falls written as positive percentages: a balance going from 200 to 80 shows 60%,
// next to revenue going from 1000 to 900 at 10%.
QStringList PayableDropBeyondRevenueEvery()
{
    return {
        QStringLiteral("应交税费期末下降幅度 {payableRate}，超过营收 {revenueRate} 的降幅"),
        QStringLiteral("应交税费期末下降幅度为 {payableRate}，超过了营收 {revenueRate} 的降幅"),
        QStringLiteral("应交税费期末降幅达 {payableRate}，比营收 {revenueRate} 的下降幅度更大"),
        QStringLiteral("应交税费期末下降 {payableRate}，超过营收 {revenueRate} 的下降幅度"),
        QStringLiteral("应交税费期末降幅 {payableRate}，高于营收 {revenueRate} 的降幅"),
        QStringLiteral("应交税费期末下降幅度 {payableRate}，超出营收 {revenueRate} 的降幅"),
    };
}

QStringList PayableDropBeyondRevenuePoolA()
{
    return {
        QStringLiteral("需确认小税种申报完整性，房产税、城镇土地使用税等是否按实际情况计提，避免漏缴风险"),
        QStringLiteral("需确认小税种申报是否完整，房产税、城镇土地使用税等是否按实际情况计提，避免漏缴风险"),
        QStringLiteral("要确认小税种申报的完整性，房产税、城镇土地使用税等是否依据实际情况计提，防止漏缴风险"),
        QStringLiteral("需核实小税种申报是否完整，房产税、城镇土地使用税等是否按实际情况计提，避免出现漏缴风险"),
        QStringLiteral("要核实小税种申报的完整性，房产税、城镇土地使用税等是否根据实际情况计提，防止发生漏缴风险"),
        QStringLiteral("需确认小税种申报是否完整，房产税、城镇土地使用税等是否按实际情况进行计提，避免漏缴的风险"),
    };
}

QStringList PayableDropBeyondRevenuePoolB()
{
    return {
        QStringLiteral("可能存在少计应交税费的风险，如隐瞒收入或违规抵扣，导致税费降幅异常，面临补税和处罚"),
        QStringLiteral("可能存在少计应交税费的风险，如隐瞒收入或违规抵扣，致使税费降幅异常，面临补税和处罚"),
        QStringLiteral("或许存在少计应交税费的风险，如隐瞒收入或违规抵扣，导致税费降幅异常，面临补税与处罚"),
        QStringLiteral("可能存在少计应交税费的风险，像隐瞒收入或违规抵扣，造成税费降幅异常，面临补税和处罚"),
        QStringLiteral("或许存在少计应交税费的风险，如隐瞒收入或违规抵扣，使得税费降幅异常，面临补税和处罚"),
        QStringLiteral("可能存在少计应交税费的风险，如隐瞒收入或违规抵扣，导致税费降幅反常，面临补税和处罚"),
    };
}

QStringList PayableDropBeyondRevenuePoolC()
{
    return {
        QStringLiteral("可能存在跨期税费调节问题，将当期税费推迟至往期，造成本期降幅虚高，影响纳税准确性"),
        QStringLiteral("可能存在跨期税费调节问题，将当期税费推迟至往期，致使本期降幅虚高，影响纳税准确性"),
        QStringLiteral("或许存在跨期税费调节问题，把当期税费推迟至往期，造成本期降幅虚高，影响纳税准确性"),
        QStringLiteral("可能存在跨期税费调节问题，将当期税费推迟至往期，使得本期降幅虚高，对纳税准确性产生影响"),
        QStringLiteral("或许存在跨期税费调节问题，将当期税费推迟至往期，导致本期降幅虚高，影响纳税准确性"),
        QStringLiteral("可能存在跨期税费调节问题，把当期税费推迟至往期，造成本期降幅虚高，干扰纳税准确性"),
    };
}

QStringList PayableDropBeyondRevenuePoolD()
{
    return {
        QStringLiteral("存在税收优惠滥用风险，通过不正当手段扩大优惠范围，使税费降幅超营收，易被认定为逃税"),
        QStringLiteral("存在税收优惠滥用风险，借助不正当手段扩大优惠范围，导致税费降幅超过营收，容易被认定为逃税"),
        QStringLiteral("存在税收优惠滥用风险，通过不正当方式扩大优惠范围，使得税费降幅超营收，易被定性为逃税"),
        QStringLiteral("存在税收优惠滥用风险，以不正当手段扩大优惠范围，造成税费降幅超营收，很可能被认定为逃税"),
        QStringLiteral("存在税收优惠滥用风险，通过不正当途径扩大优惠范围，致使税费降幅超过营收，易被判定为逃税"),
        QStringLiteral("存在税收优惠滥用风险，凭借不正当手段扩大优惠范围，让税费降幅超营收，容易被认定为逃税"),
    };
}

QStringList PayableDropBeyondRevenuePoolE()
{
    return {
        QStringLiteral("可能存在已缴税费未及时冲减的风险，如已缴纳的税费未从应交税费中核销，导致账面降幅虚高"),
        QStringLiteral("可能存在已缴税费未及时冲减的风险，如已缴纳的税费未从应交税费中核销，致使账面降幅虚高"),
        QStringLiteral("或许存在已缴税费未及时冲减的风险，像已缴纳的税费未从应交税费中核销，导致账面降幅虚高"),
        QStringLiteral("可能存在已缴税费未及时冲减的风险，如已缴纳的税费未从应交税费中核销，使得账面降幅虚高"),
        QStringLiteral("或许存在已缴税费未及时冲减的风险，如已缴纳的税费未从应交税费中核销，造成账面降幅虚高"),
        QStringLiteral("可能存在已缴税费未及时冲减的风险，如已缴纳的税费未从应交税费中核销，让账面降幅虚高"),
    };
}

// Repeats that revenue fell and the balance fell further, then suspects improper input VAT
// deduction. Because of the input VAT remark it is offered to general taxpayers; the other five
// pools of this finding serve both kinds of taxpayer.
QStringList PayableDropBeyondRevenuePoolF()
{
    return {
        QStringLiteral("营业收入下降但应交税费降幅更大，可能存在进项税额抵扣异常（如违规抵扣非生产经营用进项）"),
        QStringLiteral("营业收入下降但应交税费降幅更大，可能存在进项税额抵扣异常（如违规抵扣非生产经营用进项）"),
        QStringLiteral("营业收入下降而应交税费降幅更大，或许存在进项税额抵扣异常（如违规抵扣非生产经营用进项）"),
        QStringLiteral("营业收入下降但应交税费降幅更明显，可能存在进项税额抵扣异常（如违规抵扣非生产经营用进项）"),
        QStringLiteral("营业收入下降而应交税费降幅更大，可能存在进项税额抵扣异常情况（如违规抵扣非生产经营用进项）"),
        QStringLiteral("营业收入下降但应交税费降幅更大，可能存在进项税额抵扣异常问题（如违规抵扣非生产经营用进项）"),
    };
}

QStringList PayableRiseBeyondProfitDropTitles()
{
    return {
        QStringLiteral("应交税费增幅超净利润降幅"),
        QStringLiteral("应交税费增长幅度高于净利润下降幅度"),
        QStringLiteral("应交税费的增幅超过了净利润的降幅"),
        QStringLiteral("应交税费增长速度快于净利润下滑速度"),
        QStringLiteral("应交税费的增长幅度盖过了净利润的下降幅度"),
    };
}

// One phrasing names the profit fall before the tax rise. Filling by placeholder name and not by
// position is what allows a phrasing to reorder its values.
QStringList PayableRiseBeyondProfitDropEvery()
{
    return {
        QStringLiteral("应交税费增幅 {payableRate}，净利润降幅 {profitRate}，增幅超净利润降幅"),
        QStringLiteral("应交税费增长 {payableRate}，净利润下降 {profitRate}，前者增幅高于后者降幅"),
        QStringLiteral("应交税费增幅达 {payableRate}，净利润降幅为 {profitRate}，前者增长幅度超出后者下降幅度"),
        QStringLiteral("净利润下降 {profitRate}，应交税费增长 {payableRate}，应交税费的增幅高于净利润的降幅"),
        QStringLiteral("应交税费增长 {payableRate}、净利润下降 {profitRate}，应交税费的增长幅度超过了净利润的下降幅度"),
    };
}

QStringList PayableRiseBeyondProfitDropPoolA()
{
    return {
        QStringLiteral("可能涉及上年汇算清缴补税或本年特殊事项（如资产处置收益）导致税额增加"),
        QStringLiteral("税额增加或因上年汇算清缴需补缴税款，或因本年特殊业务（如资产处置产生收益）所致"),
        QStringLiteral("上年汇算清缴补税、本年特殊事项（例如资产处置带来收益），均有可能造成税额上升"),
        QStringLiteral("税额增加可能源于两方面：一是上年汇算清缴需补税，二是本年特殊情况（如资产处置产生收益）"),
        QStringLiteral("上年汇算清缴补缴税款，或本年特殊业务（如通过资产处置获得收益），都可能导致税额增加"),
        QStringLiteral("税额上升或因上年汇算清缴产生补税义务，或因本年特殊事项（例如资产处置收益的实现）引发"),
    };
}

QStringList PayableRiseBeyondProfitDropPoolB()
{
    return {
        QStringLiteral("房产税、城镇土地使用税等地方性税种是否按实际情况足额计提，避免漏缴风险"),
        QStringLiteral("房产税、城镇土地使用税等地方性税种，是否依据实际情况足额计提，以防范漏缴风险"),
        QStringLiteral("针对房产税、城镇土地使用税这类地方性税种，有无按实际情形足额计提，避免出现漏缴问题"),
        QStringLiteral("房产税、城镇土地使用税等地方性税种是否按实际情况计提足额，是否有效规避了漏缴风险"),
        QStringLiteral("对于房产税、城镇土地使用税等地方性税种，是否根据实际情况足额计提，从而防止漏缴风险发生"),
        QStringLiteral("房产税、城镇土地使用税等地方性税种，是否依据实际情形足额计提，以避免产生漏缴风险"),
    };
}

// Explains a tax base that is too high against a shrinking profit, so it mentions the falling net
// profit directly and suits no code where profit grows.
QStringList PayableRiseBeyondProfitDropPoolC()
{
    return {
        QStringLiteral("可能存在收入确认不合规的情况，比如提前确认应税收入、未按权责发生制核算收入，或隐瞒可抵扣成本费用，导致应交税费基数虚高，与净利润减少趋势背离"),
        QStringLiteral("收入确认或存在不合规情形，例如提前确认应税收入、未按权责发生制核算收入，或是隐瞒可抵扣成本费用，进而造成应交税费基数虚高，与净利润减少趋势不一致"),
        QStringLiteral("可能出现收入确认不合规问题，像提前确认应税收入、未遵循权责发生制核算收入，或隐瞒可抵扣成本费用，导致应交税费基数虚增，与净利润减少趋势相背离"),
        QStringLiteral("收入确认或存在不合规现象，比如提前确认应税收入、未按权责发生制核算收入，或隐瞒可抵扣成本费用，致使应交税费基数虚高，与净利润减少的趋势不匹配"),
        QStringLiteral("可能存在收入确认不合规的情况，例如提前确认应税收入、未依照权责发生制核算收入，或是隐瞒可抵扣成本费用，造成应交税费基数虚增，与净利润减少趋势相脱节"),
        QStringLiteral("收入确认或有不合规问题，像提前确认应税收入、未按权责发生制核算收入，或隐瞒可抵扣成本费用，进而导致应交税费基数虚高，与净利润减少的趋势不一致"),
    };
}

// Concerns input VAT deducted late or output VAT recognised early, and therefore joins the choice
// when the company is a general taxpayer.
QStringList PayableRiseBeyondProfitDropPoolD()
{
    return {
        QStringLiteral("是否存在进项税额抵扣延迟、销项税额提前确认，或存在未开票收入未及时申报的问题"),
        QStringLiteral("是否存在进项税额抵扣滞后、销项税额确认超前，或未开票收入未按时申报的情况"),
        QStringLiteral("有无进项税额抵扣不及时、销项税额提前入账，或未开票收入未及时完成申报的问题"),
        QStringLiteral("是否出现进项税额抵扣延迟发生、销项税额提前确认实现，或未开票收入未按时申报纳税的情形"),
        QStringLiteral("存在与否进项税额抵扣滞后、销项税额提前核算，或未开票收入未及时办理申报的问题"),
        QStringLiteral("有无进项税额抵扣不及时、销项税额提前确认，或未开票收入未按规定时限申报的情况"),
    };
}

QStringList PayableDropBeyondProfitRiseTitles()
{
    return {
        QStringLiteral("应交税费降幅超净利润增幅"),
        QStringLiteral("应交税费的下降幅度超过了净利润的增长幅度"),
        QStringLiteral("应交税费降幅大于净利润增幅"),
        QStringLiteral("应交税费减少幅度超出净利润增加幅度"),
        QStringLiteral("应交税费下降的幅度超过了净利润增长的幅度"),
        QStringLiteral("应交税费降幅相较于净利润增幅更为显著"),
    };
}

// The phrasings say net profit rose by "only" {profitRate}, which holds when the profit rise is
// smaller than the fall in the balance. The code passed in has to guarantee that, as the rates are
// not compared again here.
QStringList PayableDropBeyondProfitRiseEvery()
{
    return {
        QStringLiteral("应交税费下降幅度 {payableRate}，而净利润上涨幅度仅 {profitRate}，降幅超净利润涨幅"),
        QStringLiteral("应交税费降幅达 {payableRate}，净利润涨幅仅 {profitRate}，前者下降幅度超过后者增长幅度"),
        QStringLiteral("应交税费减少 {payableRate}，净利润仅增长 {profitRate}，应交税费的降幅超出了净利润的涨幅"),
        QStringLiteral("应交税费下降幅度为 {payableRate}，净利润上涨幅度仅 {profitRate}，前者降幅高于后者涨幅"),
        QStringLiteral("应交税费以 {payableRate} 的幅度下降，净利润仅以 {profitRate} 的幅度上涨，应交税费降幅超净利润涨幅"),
        QStringLiteral("应交税费降幅达 {payableRate}，而净利润涨幅仅 {profitRate}，应交税费的下降幅度超过了净利润的增长幅度"),
    };
}

// Speaks of a mismatch between the fall in tax and the rise in profit. With the next two pools it
// forms a fixed set of three: this finding makes no distinction by taxpayer type, although other
// comparisons with revenue and profit do.
QStringList PayableDropBeyondProfitRisePoolA()
{
    return {
        QStringLiteral("可能存在提前确认免税收入、延迟确认应税收入，或通过拆分收入、隐瞒部分应税收入等方式减少应交税费，导致税费降幅与净利润涨幅不匹配"),
        QStringLiteral("或因提前确认免税收入、延迟确认应税收入，亦或是通过拆分收入、隐瞒部分应税收入等手段减少应交税费，进而造成税费降幅与净利润涨幅不匹配"),
        QStringLiteral("可能通过提前确认免税收入、延迟确认应税收入，或拆分收入、隐瞒部分应税收入等方式降低应交税费，导致税费下降幅度与净利润上涨幅度不相匹配"),
        QStringLiteral("存在提前确认免税收入、延迟确认应税收入，或是以拆分收入、隐瞒部分应税收入的方式减少应交税费，最终使税费降幅与净利润涨幅出现不匹配的情况"),
        QStringLiteral("或因采用提前确认免税收入、延迟确认应税收入，以及拆分收入、隐瞒部分应税收入等方法减少应交税费，致使税费降幅与净利润涨幅不匹配"),
        QStringLiteral("可能存在提前确认免税收入、延迟确认应税收入，或通过拆分收入、隐瞒部分应税收入来减少应交税费，从而导致税费下降幅度与净利润上涨幅度不匹配"),
    };
}

QStringList PayableDropBeyondProfitRisePoolB()
{
    return {
        QStringLiteral("可能存在应交税费计提不足（如少提增值税、企业所得税）、申报时漏报应税项目或违规抵扣进项税额等情况，导致税费降幅异常"),
        QStringLiteral("或因应交税费计提不充分（例如少计提增值税、企业所得税）、申报环节漏报应税项目，或是违规抵扣进项税额等问题，造成税费降幅异常"),
        QStringLiteral("可能存在应交税费计提不足（如增值税、企业所得税少提）、申报时遗漏应税项目，或违规进行进项税额抵扣等情况，进而导致税费下降幅度异常"),
        QStringLiteral("应交税费计提不足（例如少提增值税、企业所得税）、申报环节漏报应税项目，或违规抵扣进项税额等情形，均有可能引发税费降幅异常"),
        QStringLiteral("或因出现应交税费计提不足（如增值税、企业所得税少计提）、申报时漏报应税项目，以及违规抵扣进项税额等问题，致使税费降幅异常"),
        QStringLiteral("可能存在应交税费计提不充足（例如少提增值税、企业所得税）、申报时漏报应税项目，或违规进行进项税额抵扣等情况，导致税费下降幅度异常"),
    };
}

QStringList PayableDropBeyondProfitRisePoolC()
{
    return {
        QStringLiteral("可能违规适用税收优惠政策（如不符合条件却享受减免税、超期限使用优惠政策），导致应交税费不合理下降，需核查税收优惠的适用条件是否合规"),
        QStringLiteral("或存在违规适用税收优惠政策的情况（如不满足条件却享受减免税、超出期限使用优惠政策），造成应交税费不合理下降，需核实税收优惠适用条件是否符合规定"),
        QStringLiteral("可能出现违规使用税收优惠政策的情形（例如不符合条件仍享受减免税、超期适用优惠政策），导致应交税费不合理减少，需核查税收优惠适用条件的合规性"),
        QStringLiteral("或因违规适用税收优惠政策（如未达条件却享受减免税、优惠政策超期使用），使得应交税费不合理下降，需确认税收优惠适用条件是否合规"),
        QStringLiteral("可能存在税收优惠政策违规适用的问题（例如不符合条件却享受减免税、超出优惠期限仍使用政策），造成应交税费不合理减少，需核查税收优惠适用条件是否符合要求"),
        QStringLiteral("或出现违规适用税收优惠政策的情况（如不满足条件却享受减免税、优惠政策超期限使用），导致应交税费不合理下降，需核实税收优惠适用条件的合规性"),
    };
}
using Values = QList<QPair<QString, QString>>;

// Returns a copy of the pool with the values put in; the by-value parameter keeps the caller's
// list unchanged. The whole pool is filled before one entry is drawn, so the draw works the same
// for filled and plain pools. A pair whose placeholder is absent from a text does nothing, whereas
// a placeholder with no pair stays visible in the output. If a name occurs in two pairs, the first
// wins, since no placeholder is left for the second.
QStringList Filled(QStringList pool, const Values &values)
{
    for (QString &text : pool) {
        // Pairs are applied one after another to the same text, so a later pair also searches what
        // an earlier one put in. That does no harm as long as the values are formatted numbers and
        // unit words without braces.
        for (const auto &value : values)
            text.replace(value.first, value.second);
    }
    return pool;
}

} // namespace

namespace TaxesPayableProfit {

// One small value switches the whole description to 元. On a yuan statement with 50 and 120000 the
// result is true and both amounts are written in 元; with 100 and 120000 it is false, because the
// limit is strict. Zero counts as small, and a negative value is judged by its size, so -30 is
// small as well.
bool Figures::YuanWording(std::initializer_list<double> deciding) const
{
    // Without yuan figures there is no 元 wording to choose: the statement's values are already in
    // 万, so even an amount of 5 stays in the 万 wording.
    if (!yuan)
        return false;
    // Below 100 yuan an amount is less than 0.01 万, which would leave hardly a readable digit in
    // the 万 wording. One such value is enough; an empty list yields false.
    for (double value : deciding) {
        if (std::fabs(value) < 100.0)
            return true;
    }
    return false;
}

// The flag is passed in and not worked out from this one value, so that all amounts of a
// description share the unit printed in its text. For a yuan statement, 120000 is given as 120000
// yuan with the flag set and as 12 万 without it. For a statement not in yuan the flag has no
// effect and the value is not divided.
QString Figures::Amount(double value, bool yuanWording) const
{
    return yuan && yuanWording ? FormatAmount(value) : FormatWanAmount(value, yuan);
}

// Adds exactly one element to each output list, so that titles, descriptions and points of one
// finding share an index as long as the lists came in with equal lengths. The description pool
// must already be filled, since no values are put in here.
void WriteFinding(const QStringList &titlePool, const QStringList &descriptionPool,
                  const QList<QStringList> &pointPools, int keep, QStringList &titles, QStringList &descriptions,
                  QList<QStringList> &points)
{
    // The order of the draws is part of the contract given in the header: title, description,
    // points, then the cut. If the draws share one random sequence, moving a line would change the
    // texts produced from the same starting state.
    titles.append(TaxRiskSupport::Draw(titlePool));
    descriptions.append(TaxRiskSupport::Draw(descriptionPool));
    QStringList list;
    // The points are gathered in the order of the pools, which is why the callers' order of
    // listing matters for what the cut works on. The cut comes after the loop, so a point is drawn
    // from each pool even when it is then dropped.
    for (const QStringList &pool : pointPools)
        TaxRiskSupport::AppendDrawn(list, pool);
    // With keep at 2, a finding with five pools loses three points and one with two pools loses
    // none.
    TaxRiskSupport::TrimTo(list, keep);
    // The finding's points go in as one nested list, not one by one; otherwise the index would no
    // longer match that of the title and description.
    points.append(list);
}

// Each handled case picks its pools, computes differences so that the numbers match the verbs in
// the texts, and writes one finding. In the differences, the fields ending in a stand for the
// current period and those ending in b for the comparison period, while f.P fills {opening} and
// f.C fills {closing}. Signs and thresholds are not checked, so the code must come from a rule
// that holds for these figures.
void WriteGroupOneAndTwo(const Figures &f, int code, QStringList &titles, QStringList &descriptions,
                         QList<QStringList> &points)
{
    // Binds the output lists and fixes the limit at two points for the findings written here.
    // Changing that number affects all cases of the switch.
    auto write = [&](const QStringList &titlePool, const QStringList &descriptionPool,
                     const QList<QStringList> &pointPools) {
        WriteFinding(titlePool, descriptionPool, pointPools, 2, titles, descriptions, points);
    };
    // A description in the wording its deciding values call for.
    auto described = [&](const QStringList &wan, const QStringList &yuanPool, std::initializer_list<double> deciding,
                         const QList<QPair<QString, double>> &amounts, Values values = {}) {
        // Decided once per description from the values named by the case, then used both for
        // formatting the amounts and for choosing the pool. Deciding separately in the two places
        // could pair a number in 元 with a text that says 万.
        const bool yuanWording = f.YuanWording(deciding);
        // The amounts arrive as raw numbers because their format depends on the wording just
        // chosen. Rates do not depend on it, so the cases hand them over already formatted in
        // values, which is taken by copy and extended here.
        for (const auto &amount : amounts)
            values.append({amount.first, f.Amount(amount.second, yuanWording)});
        return Filled(yuanWording ? yuanPool : wan, values);
    };
    // Shared by the cases that write balances. The spelling, braces included, must match the pools
    // exactly, because a misspelt name would simply find nothing to replace.
    const QString opening = QStringLiteral("{opening}");
    const QString closing = QStringLiteral("{closing}");
    switch (code) {
    // The rate divides the fall by the size of the opening balance: from 200 to 50 it is 150 /
    // 200, or 75%. Taking the absolute value keeps the sign of the rate that of the change, even
    // when the opening balance is negative. An opening balance other than 0 is needed for the rate
    // to have a meaning.
    case PayableSharpDrop: {
        // With a clear comparison, totals of 500 before and 300 now add the understated-income
        // pool, giving three pools cut to two points. With 300 before and 500 now, or with equal
        // totals, it stays out and the two general points are both kept. If the comparison column
        // does not hold the comparison period, the totals cannot rule the pool out, so it is
        // offered.
        QList<QStringList> pools;
        // Falling profit explains part of the fall.
        if (!f.clear || f.TOTALb > f.TOTALa)
            pools.append(PayableSharpDropPoolA());
        pools << PayableSharpDropPoolB() << PayableSharpDropPoolC();
        write(PayableSharpDropTitles(),
              described(PayableSharpDropWan(), PayableSharpDropYuan(), {f.P, f.C}, {{opening, f.P}, {closing, f.C}},
                        {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.P - f.C, std::fabs(f.P))}}),
              pools);
        break;
    }
    // The drop case with its subtraction reversed: from 80 to 200 the rise is 120 / 80, or 150%.
    // The three pools apply whatever profit did, so there is no condition.
    case PayableSharpRise:
        write(PayableSharpRiseTitles(),
              described(PayableSharpRiseWan(), PayableSharpRiseYuan(), {f.P, f.C}, {{opening, f.P}, {closing, f.C}},
                        {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.C - f.P, std::fabs(f.P))}}),
              {PayableSharpRisePoolA(), PayableSharpRisePoolB(), PayableSharpRisePoolC()});
        break;
    // Bypasses the choice of wording, since this finding exists for tiny balances and always
    // prints the statement's own unit. A yuan balance is formatted undivided, and a 万 balance
    // likewise, the false telling the formatter not to convert. f.unit must name that same unit.
    case PayableNearlyCleared:
        write(PayableNearlyClearedTitles(),
              Filled(PayableNearlyClearedEvery(), {{closing, f.yuan ? FormatAmount(f.C) : FormatWanAmount(f.C, false)}, {QStringLiteral("{unit}"), f.unit}}),
              {PayableNearlyClearedPoolA(), PayableNearlyClearedPoolB()});
        break;
    case ProfitUpPayableDown: {
        // The profit change also takes part in choosing the unit. On a yuan statement, balances of
        // 2000000 and 1500000 with a profit rise of 80 are all written in 元, because 80 is below
        // the limit.
        const double change = f.NPa - f.NPb;
        write(ProfitUpPayableDownTitles(),
              described(ProfitUpPayableDownWan(), ProfitUpPayableDownYuan(), {f.P, f.C, change},
                        {{QStringLiteral("{profitChange}"), change}, {opening, f.P}, {closing, f.C}}),
              {ProfitUpPayableDownPoolA(), ProfitUpPayableDownPoolB(),
               f.generalTaxpayer ? ProfitUpPayableDownPoolD() : ProfitUpPayableDownPoolC()});
        break;
    }
    case ProfitDownPayableUp: {
        // Operands reversed against the case above, so a profit going from 500 down to 300 gives
        // 200 and fits the verb "decreased".
        const double change = f.NPb - f.NPa;
        write(ProfitDownPayableUpTitles(),
              described(ProfitDownPayableUpWan(), ProfitDownPayableUpYuan(), {f.P, f.C, change},
                        {{QStringLiteral("{profitChange}"), change}, {opening, f.P}, {closing, f.C}}),
              {ProfitDownPayableUpPoolA(), ProfitDownPayableUpPoolB(), ProfitDownPayableUpPoolC()});
        break;
    }
    // Revenue is the divisor as it stands, without an absolute value, so this case relies on
    // positive revenue. Closing balance and revenue choose the unit together; in practice the
    // balance is the smaller of the two, the share being a low one.
    case PayableShareBelowIndustry:
        write(PayableShareBelowIndustryTitles(),
              described(PayableShareBelowIndustryWan(), PayableShareBelowIndustryYuan(), {f.C, f.REV},
                        {{closing, f.C}, {QStringLiteral("{revenue}"), f.REV}},
                        {{QStringLiteral("{share}"), FormatRatioPercent(f.C, f.REV)}}),
              {PayableShareBelowIndustryPoolA(), PayableShareBelowIndustryPoolB(), PayableShareBelowIndustryPoolC(),
               PayableShareBelowIndustryPoolD(), PayableShareBelowIndustryPoolE()});
        break;
    case PayableDownTaxesUp: {
        // Changes, not balances, are printed and so they decide the unit: a yuan balance going
        // from 300000 to 299950 is a change of 50 and leads to the 元 wording, although both
        // balances are large.
        const double payable = f.P - f.C;
        const double tax = f.TAXa - f.TAXb;
        write(PayableDownTaxesUpTitles(),
              described(PayableDownTaxesUpWan(), PayableDownTaxesUpYuan(), {payable, tax},
                        {{QStringLiteral("{payableChange}"), payable},
                         {QStringLiteral("{surchargeChange}"), f.SURCHa - f.SURCHb},
                         {QStringLiteral("{taxChange}"), tax}}),
              {PayableDownTaxesUpPoolA(), PayableDownTaxesUpPoolB(), PayableDownTaxesUpPoolC()});
        break;
    }
    case TaxesDownPayableUp: {
        // The three differences are the negatives of those in the preceding case, which keeps the
        // printed numbers positive for the opposite rule. Four pools are offered here, so two
        // points are cut.
        const double payable = f.C - f.P;
        const double tax = f.TAXb - f.TAXa;
        write(TaxesDownPayableUpTitles(),
              described(TaxesDownPayableUpWan(), TaxesDownPayableUpYuan(), {payable, tax},
                        {{QStringLiteral("{surchargeChange}"), f.SURCHb - f.SURCHa},
                         {QStringLiteral("{taxChange}"), tax},
                         {QStringLiteral("{payableChange}"), payable}}),
              {TaxesDownPayableUpPoolA(), TaxesDownPayableUpPoolB(), TaxesDownPayableUpPoolC(),
               TaxesDownPayableUpPoolD()});
        break;
    }
    case PayableRiseAboveRevenue: {
        // Four pools for a general taxpayer, three for others. The VAT pool enlarges the choice
        // but is not certain to appear, since the cut to two points can remove it.
        QList<QStringList> pools;
        if (f.generalTaxpayer)
            pools.append(PayableRiseAboveRevenuePoolD());
        pools << PayableRiseAboveRevenuePoolA() << PayableRiseAboveRevenuePoolB() << PayableRiseAboveRevenuePoolC();
        write(PayableRiseAboveRevenueTitles(),
              Filled(PayableRiseAboveRevenueEvery(),
                     {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.C - f.P, std::fabs(f.P))},
                      {QStringLiteral("{revenueRate}"), FormatRatioPercent(f.REVa - f.REVb, std::fabs(f.REVb))}}),
              pools);
        break;
    }
    case PayableDropBeyondRevenue: {
        // Six pools for a general taxpayer and five for others, the largest choice in this switch,
        // so repeated runs can yield quite different pairs of points for the same figures.
        QList<QStringList> pools;
        if (f.generalTaxpayer)
            pools.append(PayableDropBeyondRevenuePoolF());
        pools << PayableDropBeyondRevenuePoolA() << PayableDropBeyondRevenuePoolB() << PayableDropBeyondRevenuePoolC()
              << PayableDropBeyondRevenuePoolD() << PayableDropBeyondRevenuePoolE();
        write(PayableDropBeyondRevenueTitles(),
              Filled(PayableDropBeyondRevenueEvery(),
                     {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.P - f.C, std::fabs(f.P))},
                      {QStringLiteral("{revenueRate}"), FormatRatioPercent(f.REVb - f.REVa, std::fabs(f.REVb))}}),
              pools);
        break;
    }
    case PayableRiseBeyondProfitDrop: {
        // The profit fall is measured against the size of the comparison value, so it can pass
        // 100%: net profit going from 100 to -50 gives 150 / 100, or 150%. The absolute value
        // keeps a fall positive even when the comparison profit was itself a loss.
        QList<QStringList> pools;
        if (f.generalTaxpayer)
            pools.append(PayableRiseBeyondProfitDropPoolD());
        pools << PayableRiseBeyondProfitDropPoolA() << PayableRiseBeyondProfitDropPoolB()
              << PayableRiseBeyondProfitDropPoolC();
        write(PayableRiseBeyondProfitDropTitles(),
              Filled(PayableRiseBeyondProfitDropEvery(),
                     {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.C - f.P, std::fabs(f.P))},
                      {QStringLiteral("{profitRate}"), FormatRatioPercent(f.NPb - f.NPa, std::fabs(f.NPb))}}),
              pools);
        break;
    }
    // Both rates are positive by construction when the rule holds: opening minus closing for the
    // balance, current minus comparison for net profit. A balance from 200 to 100 shows 50% beside
    // a profit rise from 100 to 110 at 10%.
    case PayableDropBeyondProfitRise:
        write(PayableDropBeyondProfitRiseTitles(),
              Filled(PayableDropBeyondProfitRiseEvery(),
                     {{QStringLiteral("{payableRate}"), FormatRatioPercent(f.P - f.C, std::fabs(f.P))},
                      {QStringLiteral("{profitRate}"), FormatRatioPercent(f.NPa - f.NPb, std::fabs(f.NPb))}}),
              {PayableDropBeyondProfitRisePoolA(), PayableDropBeyondProfitRisePoolB(),
               PayableDropBeyondProfitRisePoolC()});
        break;
    // A code with no case here adds nothing to any of the three lists, so they stay aligned. A
    // caller that counts on one finding per code has to send the surcharge, negative balance and
    // income tax codes elsewhere.
    default:
        break;
    }
}

} // namespace TaxesPayableProfit
