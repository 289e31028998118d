/*
 * Produces the tax-risk title, description and advice for retained earnings, an item that can be
 * negative as well as positive. The function at the end reads both balances from the statements
 * and sorts them into a case by zero, sign and direction, with the zero cases first. Within a
 * case, further figures such as net profit, other receivables, paid-in capital and the surplus
 * reserve decide which optional advice pools join the fixed ones. The pools are plain wording
 * lists without state, and their letters A to G follow the order in which the cases are tested,
 * with C and D sharing one block. Results leave through WriteCase.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"

using namespace EquityLineSupport;

namespace {

QStringList CaseATitlePool()
{
    return {
        QStringLiteral("未分配利润新增的风险"),     QStringLiteral("未分配利润新增的潜在风险"),
        QStringLiteral("未分配利润出现新增的风险"), QStringLiteral("未分配利润有新增的风险"),
        QStringLiteral("未分配利润有增长的风险"),   QStringLiteral("未分配利润上涨的风险"),
    };
}

// The opening balance is zero in this case, so {close} is the one figure the sentence needs.
QStringList CaseADescriptionPool()
{
    return {
        QStringLiteral("未分配利润首次增加至 {close} 万，需注意"),
        QStringLiteral("未分配利润初次增至 {close} 万，需留意"),
        QStringLiteral("未分配利润首次增至 {close} 万，需要注意"),
        QStringLiteral("未分配利润首次增加至 {close} 万，需要留意"),
        QStringLiteral("未分配利润首次增至 {close} 万，需要注意以下几点"),
        QStringLiteral("未分配利润首次增加至 {close} 万，需要留意以下几点"),
    };
}

QStringList CaseADividendWithholdingPool()
{
    return {
        QStringLiteral("未分配利润用于股东分红时，未按规定代扣代缴个人所得税存在被罚风险"),
        QStringLiteral("未分配利润用于股东分红，未依规代扣代缴个税可能面临处罚风险"),
        QStringLiteral("用未分配利润给股东分红，未按规定代扣个税存在被罚风险"),
        QStringLiteral("未分配利润分红给股东时，未合规代扣代缴个人所得税可能遭处罚"),
        QStringLiteral("股东分红动用未分配利润，未按规定代扣个税有被罚风险"),
        QStringLiteral("未分配利润用于股东分红，未依法代扣代缴个人所得税可能面临处罚"),
    };
}

// Added without any check of the reserve itself. Cases E and G have their own surplus reserve
// wording, which depends on SurplusReserveShortfall.
QStringList CaseASurplusReserveExtractionPool()
{
    return {
        QStringLiteral("未按规定提取盈余公积，可能因财务处理不合规引发税务核查风险"),
        QStringLiteral("未按规定提取盈余公积，或因财务处理不合规面临税务核查风险"),
        QStringLiteral("未依规提取盈余公积，可能因财务处理不合规引发税务核查风险"),
        QStringLiteral("未按规定提取盈余公积，财务处理不合规或导致税务核查风险"),
        QStringLiteral("未合规提取盈余公积，可能因财务处理问题引发税务核查风险"),
        QStringLiteral("未按规定提取盈余公积，财务处理不合规恐面临税务核查风险"),
    };
}

QStringList CaseBTitlePool()
{
    return {
        QStringLiteral("未分配利润负数的风险"),     QStringLiteral("未分配利润负数的潜在风险"),
        QStringLiteral("未分配利润出现负数的风险"), QStringLiteral("未分配利润首次负数的风险"),
        QStringLiteral("未分配利润期末负数的风险"),
    };
}

// {close} is negative here and the sentence says the balance fell to that figure, so the message
// relies on the number showing its own minus sign, as in "降至 -30 万".
QStringList CaseBDescriptionPool()
{
    return {
        QStringLiteral("未分配利润首次降至 {close} 万，需注意"),
        QStringLiteral("未分配利润初次降低至 {close} 万，需留意"),
        QStringLiteral("未分配利润首次降低至 {close} 万，需要注意"),
        QStringLiteral("未分配利润首次降至 {close} 万，需要留意"),
        QStringLiteral("未分配利润首次降低至 {close} 万，需要注意以下几点"),
        QStringLiteral("未分配利润首次降至 {close} 万，需要留意以下几点"),
    };
}

// Inflated costs lower the book profit and the taxable income alike, which is why a negative
// balance is tied to underpaid income tax. The entries speak of a possible cause, not of something
// the figures prove.
QStringList CaseBInflatedCostsPool()
{
    return {
        QStringLiteral("期末未分配利润为负若因虚增成本费用，会因应税所得计算错误引发少缴所得税风险"),
        QStringLiteral("期末未分配利润为负若源于虚增成本费用，会因应税所得计算错误引发少缴所得税风险"),
        QStringLiteral("虚增成本费用导致期末未分配利润为负，应税所得计算错误易引发少缴所得税风险"),
        QStringLiteral("期末未分配利润为负若因虚增成本费用，应税所得计算错误会带来少缴所得税风险"),
        QStringLiteral("因虚增成本费用使期末未分配利润为负，会因应税所得计算错误引发少缴所得税风险"),
        QStringLiteral("期末未分配利润为负若系虚增成本费用所致，应税所得计算错误将有少缴所得税风险"),
    };
}

// Used when RelatedAssetsShrank reports a drop, because the text blames the loss on deducted asset
// losses and would have nothing to point to otherwise.
QStringList CaseBUnverifiedAssetLossesPool()
{
    return {
        QStringLiteral("若亏损源于未经核定的资产损失税前扣除，可能面临税务调整补税风险"),
        QStringLiteral("若亏损因未经核定的资产损失税前扣除所致，可能面临税务调整补税风险"),
        QStringLiteral("亏损源于未经核定的资产损失税前扣除，或面临税务调整补税风险"),
        QStringLiteral("若因未经核定的资产损失税前扣除导致亏损，可能面临税务调整补税风险"),
        QStringLiteral("未经核定的资产损失税前扣除引发亏损，可能面临税务调整补税风险"),
        QStringLiteral("若亏损由未经核定的资产损失税前扣除造成，恐面临税务调整补税风险"),
    };
}

QStringList CaseBProfitManipulationPool()
{
    return {
        QStringLiteral("人为操纵利润形成的亏损，掩盖真实盈利情况会引发税务稽查风险"),
        QStringLiteral("人为操纵利润造成亏损，掩盖实际盈利状况会引发税务稽查风险"),
        QStringLiteral("人为操控利润形成亏损，隐瞒真实盈利情况可能引发税务稽查风险"),
        QStringLiteral("通过人为操纵利润制造亏损，掩盖真实盈利会面临税务稽查风险"),
        QStringLiteral("人为操纵利润形成的亏损，若掩盖了真实盈利情况将引发税务稽查风险"),
        QStringLiteral("以人为操纵利润的方式形成亏损，掩盖真实盈利会招致税务稽查风险"),
    };
}

// Shared by cases C and D. The titles say that the balance ended at zero without saying from which
// side, so a new entry has to hold for a fall from 80 as well as for a rise from -80.
QStringList CaseCTitlePool()
{
    return {
        QStringLiteral("未分配利润期末清零风险"),     QStringLiteral("未分配利润期末归零风险"),
        QStringLiteral("未分配利润期末清空风险"),     QStringLiteral("未分配利润期末余额为零风险"),
        QStringLiteral("未分配利润期末变为零的风险"), QStringLiteral("未分配利润期末变为 0 的风险"),
    };
}

// Written for a positive opening balance: several entries say that the amount fell to 0, which
// would be false for a loss that was made good. Case D has its own list for that reason.
QStringList CaseCDescriptionPool()
{
    return {
        QStringLiteral("未分配利润从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("未分配利润自期初 {open} 万减至 0，需留意"),
        QStringLiteral("未分配利润从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("未分配利润由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("未分配利润期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("未分配利润从期初 {open} 万清零，需注意以下几点"),
    };
}

QStringList CaseCDividendsOnClearingPool()
{
    return {
        QStringLiteral("未分配利润清零若用于股东分红，未按规定代扣个税可能面临处罚风险"),
        QStringLiteral("未分配利润清零用于股东分红，未依规代扣个税可能面临处罚风险"),
        QStringLiteral("以未分配利润清零方式向股东分红，未按规定代扣个税有被罚风险"),
        QStringLiteral("股东分红动用未分配利润至清零，未按规定代扣个税可能遭处罚"),
        QStringLiteral("未分配利润清零若作为股东分红，未合规代扣个税或面临处罚风险"),
        QStringLiteral("用未分配利润清零给股东分红，未按规定代扣个税恐面临处罚风险"),
    };
}

QStringList CaseCAssetDisposalPool()
{
    return {
        QStringLiteral("未分配利润期末归零若涉及资产处置，未按视同销售计税易引发税务违规"),
        QStringLiteral("未分配利润期末归零若涉及资产处置，未按视同销售计税易出现税务违规"),
        QStringLiteral("资产处置导致未分配利润期末归零，未按视同销售计税易引发税务违规"),
        QStringLiteral("未分配利润期末归零涉及资产处置，未按视同销售计税易导致税务违规"),
        QStringLiteral("若资产处置使未分配利润期末归零，未按视同销售计税易引发税务违规"),
        QStringLiteral("未分配利润期末归零若涉及资产处置，未按视同销售计税恐引发税务违规"),
    };
}

// Depends on a net loss for the period: the text explains the vanished profit by losses set
// against it, which needs a loss to exist.
QStringList CaseCLossOffsetPool()
{
    return {
        QStringLiteral("未分配利润清零若因弥补亏损，亏损未经税务认可可能被要求调整补税"),
        QStringLiteral("未分配利润清零用于弥补亏损，若亏损未获税务认可可能被要求调整补税"),
        QStringLiteral("以未分配利润清零弥补亏损，亏损未经税务认可或面临调整补税"),
        QStringLiteral("未分配利润清零因弥补亏损，若亏损不被税务认可可能需调整补税"),
        QStringLiteral("弥补亏损导致未分配利润清零，亏损未经税务认可可能被要求调整补税"),
        QStringLiteral("未分配利润清零用于弥补亏损，亏损未获税务认可恐面临调整补税风险"),
    };
}

// Closes the advice of case C whatever the other figures say, so that case passes at least two
// pools.
QStringList CaseCExpenseWriteOffPool()
{
    return {
        QStringLiteral("未分配利润期末为零若源于不合理费用冲销，超额扣除部分可能面临补税"),
        QStringLiteral("未分配利润期末为零若因不合理费用冲销，超额扣除部分或面临补税"),
        QStringLiteral("不合理费用冲销导致未分配利润期末为零，超额扣除部分可能面临补税"),
        QStringLiteral("未分配利润期末为零源于不合理费用冲销，超额扣除部分恐需补税"),
        QStringLiteral("若以不合理费用冲销使未分配利润期末为零，超额扣除部分可能面临补税"),
        QStringLiteral("未分配利润期末为零因不合理费用冲销，超额扣除部分或被要求补税"),
    };
}

// Differs from the case C list in its first three entries, which say "changed", "rose" or
// "returned" to 0 instead of "fell". The last three name no direction and are the same in both
// lists.
QStringList CaseDDescriptionPool()
{
    return {
        QStringLiteral("未分配利润从期初的 {open} 万变为 0，需注意"),
        QStringLiteral("未分配利润自期初 {open} 万上升至 0，需留意"),
        QStringLiteral("未分配利润从期初 {open} 万回归至 0，需要注意"),
        QStringLiteral("未分配利润由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("未分配利润期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("未分配利润从期初 {open} 万清零，需注意以下几点"),
    };
}

// Names the reversal of unapproved asset losses as its example, which is why the caller adds it
// only when the related assets shrank.
QStringList CaseDUnrecognisedLossOffsetPool()
{
    return {
        QStringLiteral("用未获税务认可的亏损弥补方式（如未经核定的资产损失转回）使期末归零，可能面临所得调整"),
        QStringLiteral("采用未获税务认可的方式弥补亏损（如未经核定的资产损失转回）使期末归零，可能面临所得调整"),
        QStringLiteral("以未被税务认可的亏损弥补方式（如未经核定的资产损失转回）实现期末归零，或面临所得调整"),
        QStringLiteral("未获税务认可的亏损弥补方式（如未经核定的资产损失转回）导致期末归零，可能被要求调整所得"),
        QStringLiteral("若通过未获税务认可的方式（如未经核定的资产损失转回）弥补亏损使期末归零，可能面临所得调整"),
        QStringLiteral("用未被税务认可的亏损弥补方式（如未经核定的资产损失转回）让期末归零，恐面临所得调整"),
    };
}

QStringList CaseDExemptIncomePool()
{
    return {
        QStringLiteral("弥补亏损涉及的免税收入或不征税收入处理不当，可能因税基计算错误导致补税风险"),
        QStringLiteral("弥补亏损时若对免税收入或不征税收入处理不当，可能因税基计算错误引发补税风险"),
        QStringLiteral("涉及免税收入或不征税收入的亏损弥补处理有误，或因税基计算错误导致补税风险"),
        QStringLiteral("弥补亏损过程中，免税收入或不征税收入处理不当，可能因税基算错产生补税风险"),
        QStringLiteral("若弥补亏损时对免税收入或不征税收入处理失当，税基计算错误可能引发补税风险"),
        QStringLiteral("亏损弥补涉及的免税收入或不征税收入处理不合规，或因税基计算错误面临补税风险"),
    };
}

QStringList CaseETitlePool()
{
    return {
        QStringLiteral("未分配利润增加的风险"), QStringLiteral("未分配利润增长的风险"),
        QStringLiteral("未分配利润扩容的风险"), QStringLiteral("未分配利润上涨的风险"),
        QStringLiteral("未分配利润追加的风险"), QStringLiteral("未分配利润上升的风险"),
    };
}

// The rate placeholder is spelled {ratio} in this list and {rate} in the paid-in capital texts,
// though both values travel as the same argument of Filled. Keep to a spelling that Filled
// replaces when adding an entry.
QStringList CaseEDescriptionPool()
{
    return {
        QStringLiteral("未分配利润从 {open} 万增加至 {close} 万，增幅 {ratio}，需注意"),
        QStringLiteral("未分配利润由 {open} 万增至 {close} 万，增加幅度 {ratio}，需留意"),
        QStringLiteral("未分配利润从 {open} 万涨到 {close} 万，增长幅度 {ratio}，需要注意"),
        QStringLiteral("未分配利润自 {open} 万增至 {close} 万，增幅为 {ratio}，需要留意"),
        QStringLiteral("未分配利润从 {open} 万提升至 {close} 万，增幅达 {ratio}，需留意以下几点"),
        QStringLiteral("未分配利润由 {open} 万加至 {close} 万，增长 {ratio}，需注意以下几点"),
    };
}

// Chosen when other receivables have a positive closing balance, so that shareholder loans can be
// named as a route for hidden dividends.
QStringList CaseEDisguisedDividendsPoolLoanWordingPool()
{
    return {
        QStringLiteral("如企业通过股东借款、报销费用等方式变相分红，存在隐匿分红款偷逃个人所得税的风险"),
        QStringLiteral("企业若以股东借款、费用报销等形式替代分红，可能因隐瞒分红款项而引发偷逃个税的风险"),
        QStringLiteral("企业通过股东借款、报销开支等手段变相支付分红时，存在隐匿分红款以逃避个人所得税的隐患"),
        QStringLiteral("企业借助股东借款、费用报销等途径变相发放分红，可能因隐瞒分红款项而面临偷逃个税的风险"),
        QStringLiteral("若企业以股东借款、报销费用等方式变相分配利润，会存在隐匿分红款从而偷逃个人所得税的风险"),
        QStringLiteral("企业通过股东借款、费用报销等形式变相支付分红，可能因隐瞒分红款项而产生偷逃个税的风险"),
    };
}

// The same six statements as the loan wording with shareholder loans left out, leaving expense
// claims as the route. Change the two lists together to keep them parallel.
QStringList CaseEDisguisedDividendsPoolExpenseWordingPool()
{
    return {
        QStringLiteral("如企业通过报销费用等方式变相分红，存在隐匿分红款偷逃个人所得税的风险"),
        QStringLiteral("企业若以费用报销等形式替代分红，可能因隐瞒分红款项而引发偷逃个税的风险"),
        QStringLiteral("企业通过报销开支等手段变相支付分红时，存在隐匿分红款以逃避个人所得税的隐患"),
        QStringLiteral("企业借助费用报销等途径变相发放分红，可能因隐瞒分红款项而面临偷逃个税的风险"),
        QStringLiteral("若企业以报销费用等方式变相分配利润，会存在隐匿分红款从而偷逃个人所得税的风险"),
        QStringLiteral("企业通过费用报销等形式变相支付分红，可能因隐瞒分红款项而产生偷逃个税的风险"),
    };
}

// Retained earnings are part of net assets, so their growth raises the floor against which a share
// price is judged. With net assets of 500, a transfer at 300 is the kind of price the text warns
// about.
QStringList CaseENetAssetsPool()
{
    return {
        QStringLiteral("未分配利润增加会使净资产提高，股东转让股权时若定价低于净资产，税务机关可能重新核定转让收入，要求补缴个税"),
        QStringLiteral("未分配利润增长会推高净资产，股东转让股权若定价低于净资产，税务机关可能重新核定转让收入并要求补缴个人所得税"),
        QStringLiteral("未分配利润增加导致净资产上升，股东转让股权时若价格低于净资产，税务机关或会重新核定转让收入，追缴个税"),
        QStringLiteral("随着未分配利润增长，净资产相应提高，股东转让股权若定价低于净资产，税务机关可能重新确认转让收入并要求补征个税"),
        QStringLiteral("未分配利润增加使净资产升高，股东转让股权时若成交价格低于净资产，税务机关可能重新核定转让收入，责令补缴个人所得税"),
        QStringLiteral("因未分配利润增加导致净资产提高，股东转让股权若定价低于净资产，税务机关或会重新核定转让收入，要求补缴纳税"),
    };
}

// Turning profit into capital counts as a dividend to an individual shareholder, hence the income
// category quoted in the text. It is added when paid-in capital rose in the same period.
QStringList CaseECapitalisationPool()
{
    return {
        QStringLiteral("自然人股东以未分配利润转增实收资本时，需要按照 “利息、股息、红利” 所得缴纳个人所得税"),
        QStringLiteral("自然人股东将未分配利润转增为实收资本时，需依据 “利息、股息、红利” 所得缴纳个人所得税"),
        QStringLiteral("自然人股东用未分配利润转增实收资本，应按 “利息、股息、红利” 所得计征个人所得税"),
        QStringLiteral("自然人股东以未分配利润转增实收资本的行为，需按照 “利息、股息、红利” 所得缴纳个税"),
        QStringLiteral("若自然人股东将未分配利润转为实收资本，需就 “利息、股息、红利” 所得缴纳个人所得税"),
        QStringLiteral("自然人股东通过未分配利润转增实收资本时，应依照 “利息、股息、红利” 所得缴纳个人所得税"),
    };
}

QStringList CaseESurplusReserveCompliancePool()
{
    return {
        QStringLiteral("需按规定提取盈余公积，否则将面临合规性风险"),
        QStringLiteral("应依照规定提取盈余公积，否则会存在合规风险"),
        QStringLiteral("需按要求提取盈余公积，不然将面临合规方面的风险"),
        QStringLiteral("必须依规提取盈余公积，否则可能遭遇合规性风险"),
        QStringLiteral("应当按规定提取盈余公积，否则会存在不合规的风险"),
        QStringLiteral("需依照规定提取盈余公积，不然将面临合规性方面的风险"),
    };
}

// For a balance that rose but stayed below zero, such as -100 to -40. The dividend advice of case
// E would make no sense there, as there is no accumulated profit to pay out.
QStringList CaseELossesNarrowedPool()
{
    return {
        QStringLiteral("持续亏损但通过操作使亏损额收窄，可能因财务异常引发税务机关重点稽查"),
        QStringLiteral("企业持续亏损却通过操作缩小亏损额，可能因财务状况异常成为税务机关重点稽查对象"),
        QStringLiteral("长期处于亏损状态但人为收窄亏损幅度，其财务异常可能引发税务机关的重点核查"),
        QStringLiteral("持续亏损却通过操作使亏损额减少，这类财务异常情况可能导致税务机关重点稽查"),
        QStringLiteral("企业持续亏损但经操作让亏损额收窄，因财务数据异常可能被税务机关列为重点稽查对象"),
        QStringLiteral("长期亏损却通过操作缩小亏损规模，财务上的异常表现可能引发税务机关的重点检查"),
    };
}

QStringList CaseELiquidationAfterLossesPool()
{
    return {
        QStringLiteral("若企业清算，不实的亏损缩减可能导致清算所得计算错误，涉及补税及滞纳金"),
        QStringLiteral("企业清算时，若亏损缩减存在不实，可能造成清算所得计算出错，进而涉及补税及滞纳金"),
        QStringLiteral("若企业进入清算，不实的亏损减少情况可能导致清算所得核算错误，面临补税和滞纳金风险"),
        QStringLiteral("企业清算时，因亏损缩减不实，可能引发清算所得计算偏差，涉及补缴税款及滞纳金"),
        QStringLiteral("企业清算环节，若亏损额的缩减存在不实，可能导致清算所得计算错误，需补税并缴纳滞纳金"),
        QStringLiteral("若企业进行清算，不实的亏损收窄可能造成清算所得计算有误，涉及补税及滞纳金问题"),
    };
}

QStringList CaseFTitlePool()
{
    return {
        QStringLiteral("未分配利润减少的风险"), QStringLiteral("未分配利润缩减的风险"),
        QStringLiteral("未分配利润降低的风险"), QStringLiteral("未分配利润减少的潜在风险"),
        QStringLiteral("未分配利润缩水的风险"), QStringLiteral("未分配利润下降的风险"),
        QStringLiteral("未分配利润下跌的风险"),
    };
}

// These entries state the fall in words, so {ratio} should read as the size of the drop. The
// caller subtracts closing from opening to hand over a positive difference.
QStringList CaseFDescriptionPool()
{
    return {
        QStringLiteral("未分配利润从 {open} 万减少至 {close} 万，降幅 {ratio}，需注意"),
        QStringLiteral("未分配利润由 {open} 万减至 {close} 万，降幅为 {ratio}，需留意"),
        QStringLiteral("未分配利润从 {open} 万降至 {close} 万，降幅达 {ratio}，需要注意"),
        QStringLiteral("未分配利润自 {open} 万减为 {close} 万，降幅 {ratio}，需要留意"),
        QStringLiteral("未分配利润从 {open} 万缩至 {close} 万，降幅为 {ratio}，需注意以下几点"),
        QStringLiteral("未分配利润由 {open} 万降为 {close} 万，降幅 {ratio}，需留意以下几点"),
    };
}

// The bracketed order, first cover losses, then set aside reserves, is what has to come before a
// distribution to shareholders.
QStringList CaseFDistributionOrderPool()
{
    return {
        QStringLiteral("未按规定顺序（如先补亏、提公积）分配利润导致未分配利润减少，可能面临税务处罚"),
        QStringLiteral("未遵循规定顺序（如先弥补亏损、提取公积金）分配利润致使未分配利润减少，可能遭遇税务处罚"),
        QStringLiteral("若未按既定顺序（如先补亏、提公积）分配利润而使未分配利润减少，或面临税务方面的处罚"),
        QStringLiteral("因未依照规定顺序（如先弥补亏损、提取公积金）分配利润导致未分配利润减少，可能受到税务处罚"),
        QStringLiteral("不按规定顺序（如先补亏、提公积）分配利润造成未分配利润减少，存在被税务处罚的可能"),
        QStringLiteral("未按规定顺序（如先弥补亏损、提取公积金）进行利润分配致使未分配利润减少，可能面临税务机关的处罚"),
    };
}

QStringList CaseFExcessDistributionPool()
{
    return {
        QStringLiteral("超额分配利润导致未分配利润异常减少，可能涉及分红个税补缴风险"),
        QStringLiteral("超过可分配范围分配利润致使未分配利润异常减少，可能引发分红个税的补缴风险"),
        QStringLiteral("超额向股东分配利润导致未分配利润非正常减少，或涉及分红环节个人所得税的补缴问题"),
        QStringLiteral("因分配利润超出合理限额造成未分配利润异常下降，可能面临分红个税的补缴风险"),
        QStringLiteral("超额分配利润使得未分配利润出现异常减少，存在需补缴分红个人所得税的风险"),
        QStringLiteral("分配利润超过规定额度导致未分配利润非正常减少，可能涉及分红个税的补缴"),
    };
}

QStringList CaseFConcealedIncomePool()
{
    return {
        QStringLiteral("隐匿收入导致利润减少，涉嫌偷逃税款，可能被追缴税款及滞纳金"),
        QStringLiteral("隐瞒收入造成利润下降，涉嫌偷逃税款，可能被追缴税款及滞纳金"),
        QStringLiteral("隐匿收入致使利润减少，因涉嫌偷逃税款，可能面临税款及滞纳金的追缴"),
        QStringLiteral("隐瞒收入导致利润降低，涉嫌偷逃税款，存在被追缴税款和滞纳金的可能"),
        QStringLiteral("隐匿收入造成利润减少，因偷逃税款嫌疑，可能被要求补缴税款及滞纳金"),
        QStringLiteral("隐瞒收入使利润下降，涉嫌偷逃税款，可能被追缴相应税款及滞纳金"),
    };
}

// Used when the balance ends below zero, where excess spending explains the fall better than a
// distribution of profit would.
QStringList CaseFExcessExpensesPool()
{
    return {
        QStringLiteral("超限额、无依据列支费用致使未分配利润减少，可能被追缴税款及滞纳金"),
        QStringLiteral("超出规定限额或无合法依据列支费用导致未分配利润减少，可能面临税款及滞纳金的追缴"),
        QStringLiteral("超标准、无依据地列支费用致使未分配利润下降，可能被要求补缴税款及滞纳金"),
        QStringLiteral("因费用列支超限额或缺乏依据而使未分配利润减少，存在被追缴税款和滞纳金的风险"),
        QStringLiteral("超限额、无合法凭据列支费用造成未分配利润减少，可能面临税款及滞纳金的追缴"),
        QStringLiteral("费用列支超出限额或无依据，导致未分配利润减少，可能被追缴相应税款及滞纳金"),
    };
}

QStringList CaseFLiquidationAfterADecreasePool()
{
    return {
        QStringLiteral("若企业清算，因未分配利润异常减少导致清算所得计算错误，可能涉及补税及滞纳金"),
        QStringLiteral("企业清算时，若未分配利润异常减少致使清算所得计算出错，可能涉及补税及滞纳金"),
        QStringLiteral("若企业进入清算，因未分配利润异常减少导致清算所得核算错误，可能面临补税和滞纳金"),
        QStringLiteral("企业清算时，未分配利润的异常减少若造成清算所得计算偏差，可能涉及补缴税款及滞纳金"),
        QStringLiteral("企业清算环节，因未分配利润异常减少引发清算所得计算错误，可能涉及补税及滞纳金"),
        QStringLiteral("若企业进行清算，未分配利润异常减少导致清算所得计算有误，可能涉及补税及滞纳金问题"),
    };
}

QStringList CaseGTitlePool()
{
    return {
        QStringLiteral("未分配利润持平的风险"),         QStringLiteral("未分配利润期初期末金额一致的风险"),
        QStringLiteral("未分配利润保持同等数额的风险"), QStringLiteral("未分配利润期初与期末数值相同的风险"),
        QStringLiteral("未分配利润维持同一水平的风险"), QStringLiteral("未分配利润期初期末数额无变化的风险"),
    };
}

// Opening and closing are the same figure in this case, so a single {open} stands for both.
QStringList CaseGDescriptionPool()
{
    return {
        QStringLiteral("未分配利润期初期末维持 {open} 万，需注意"),
        QStringLiteral("未分配利润期初与期末均为 {open} 万，这一情况需要留意"),
        QStringLiteral("未分配利润期初期末保持 {open} 万不变，需加以关注"),
        QStringLiteral("未分配利润期初和期末数值均维持在 {open} 万，需要注意"),
        QStringLiteral("未分配利润期初期末均为 {open} 万且无变动，需要注意相关风险"),
        QStringLiteral("未分配利润期初与期末始终保持 {open} 万，这一状况需重点留意"),
    };
}

QStringList CaseGProfitRetentionPool()
{
    return {
        QStringLiteral("大额利润长期留存不分红，可能被认定为规避股东分红个税，面临税务调整"),
        QStringLiteral("大额利润长期留存而不进行分红，可能被认定为规避股东分红环节的个人所得税，面临税务方面的调整"),
        QStringLiteral("大量利润长期滞留企业未向股东分配，可能因被认定为规避分红个税，而面临税务机关的调整"),
        QStringLiteral("大额利润长期留存企业且不进行分红，可能被视作规避股东分红个人所得税的行为，面临税务调整"),
        QStringLiteral("大量利润长期未分配给股东而留存企业，可能被认定为存在规避分红个税的情况，面临税务调整"),
        QStringLiteral("大额利润长期留存不向股东分红，可能因被判定为规避分红环节个人所得税，而面临税务上的调整"),
    };
}

// Unlike the case E wording, which tells the company to set the reserve aside, this one treats the
// retained profit itself as irregular. It is used under the same shortfall condition.
QStringList CaseGRetainedProfitCompliancePool()
{
    return {
        QStringLiteral("未按规定提取盈余公积导致利润留存不合规，可能被认定为利润分配环节存在税务瑕疵，面临罚款及纳税调整"),
        QStringLiteral("未依规提取盈余公积致使利润留存不符合规定，可能被认定为利润分配环节存在税务问题，面临罚款及纳税调整"),
        QStringLiteral("未按规定提取盈余公积导致利润留存不合规，可能因利润分配环节存在税务瑕疵，面临罚款与纳税调整"),
        QStringLiteral("未依法提取盈余公积造成利润留存不合规，可能被认定为利润分配环节有税务方面的缺陷，面临罚款及纳税调整"),
        QStringLiteral("未按规定提取盈余公积使得利润留存不符合要求，可能因利润分配环节存在税务瑕疵，面临罚款和纳税调整"),
        QStringLiteral("未依规提取盈余公积导致利润留存不合规，可能被视作利润分配环节存在税务问题，面临罚款及纳税调整"),
    };
}

QStringList CaseGFlatAndLargePool()
{
    return {
        QStringLiteral("期初期末利润持平且金额较大，可能存在人为调节利润掩盖真实经营，引发税务稽查"),
        QStringLiteral("期初期末利润保持一致且数额较大，可能存在人为调节利润以掩盖真实经营状况，从而引发税务稽查"),
        QStringLiteral("期初与期末利润持平且金额不小，可能因人为调整利润掩盖实际经营情况，面临税务稽查"),
        QStringLiteral("期初期末利润数额较大且无变动，可能存在人为调节利润以掩盖真实经营，进而引发税务机关的稽查"),
        QStringLiteral("期初和期末利润持平且金额较大，可能因人为调整利润掩盖实际经营，导致税务稽查"),
        QStringLiteral("期初期末利润保持同一较大数额，可能存在人为调节利润掩盖真实经营状况，易引发税务稽查"),
    };
}

}   // namespace

// The two amounts handed in by the caller are left unnamed and ignored; both balances are looked
// up again by item name. A caller therefore cannot steer the case through those arguments, only
// through the statements.
QStringList TaxRiskTexts::EquityItemTaxRiskRetainedEarnings(const FinancialStatementSet &statements, double, double,
                                                            QString &title, QString &description, int, int)
{
    // The flag selects the period, true for the opening balance and false for the closing one.
    // Swapping the two calls would turn rises into falls in the tests below.
    const double opening = statements.Amount(QStringLiteral("未分配利润"), true);
    const double closing = statements.Amount(QStringLiteral("未分配利润"), false);
    const QString open = Shown(statements, opening);
    const QString close = Shown(statements, closing);

    // A zero opening balance is split by the sign of the closing one, here and in the next test.
    // Zero on both sides matches neither and is dealt with under the closing test.
    if (opening == 0.0 && closing > 0.0) {
        return WriteCase(CaseATitlePool(), Filled(CaseADescriptionPool(), open, close),
                         {CaseADividendWithholdingPool(), CaseASurplusReserveExtractionPool()}, title, description);
    }
    if (opening == 0.0 && closing < 0.0) {
        // The advice list starts with a fixed pool, may take the asset-loss pool in the middle and
        // ends with another fixed pool, so this case passes two or three pools.
        QList<QStringList> advice {CaseBInflatedCostsPool()};
        if (RelatedAssetsShrank(statements))
            advice.append(CaseBUnverifiedAssetLossesPool());
        advice.append(CaseBProfitManipulationPool());
        return WriteCase(CaseBTitlePool(), Filled(CaseBDescriptionPool(), open, close), advice, title, description);
    }
    // Has to come before the direction tests, or a move from 80 to 0 would be handled as case F
    // and one from -80 to 0 as case E.
    if (closing == 0.0) {
        if (opening > 0.0) {
            QList<QStringList> advice {CaseCDividendsOnClearingPool()};
            if (RelatedAssetsShrank(statements))
                advice.append(CaseCAssetDisposalPool());
            // The comparison is strict, so a net profit of exactly zero does not bring in the
            // loss-offset advice. With an opening balance of 80, a net profit of -80 and unchanged
            // related assets, the list holds dividends, loss offset and expense write-off.
            if (NetProfit(statements) < 0.0)
                advice.append(CaseCLossOffsetPool());
            advice.append(CaseCExpenseWriteOffPool());
            return WriteCase(CaseCTitlePool(), Filled(CaseCDescriptionPool(), open, close), advice, title, description);
        }
        if (opening < 0.0) {
            // Starts empty because the first pool is optional here; the exempt-income pool is
            // added unconditionally, so WriteCase still receives at least one.
            QList<QStringList> advice;
            if (RelatedAssetsShrank(statements))
                advice.append(CaseDUnrecognisedLossOffsetPool());
            advice.append(CaseDExemptIncomePool());
            return WriteCase(CaseCTitlePool(), Filled(CaseDDescriptionPool(), open, close), advice, title, description);
        }
        // Two zero balances arrive here and produce no advice; title and description stay as they
        // were passed in.
        return {};
    }
    if (opening == 0.0)
        return {};   // a NaN closing amount: neither above nor below 0

    if (closing > opening) {
        // The difference is positive in this branch, but the base keeps its sign: 100 to 150
        // passes 50 and 100, while -100 to -40 passes 60 and -100. ChangeRatio therefore has to
        // cope with a negative base.
        const QString ratio = ChangeRatio(closing - opening, opening);
        QList<QStringList> advice;
        // The sign of the closing balance decides, not that of the opening one. A move from -20 to
        // 30 gets the profit advice, because there is now something to distribute.
        if (closing > 0.0) {
            // Money taken out through other receivables reads as a loan.
            advice.append(statements.Amount(QStringLiteral("其他应收款"), false) > 0.0
                              ? CaseEDisguisedDividendsPoolLoanWordingPool()
                              : CaseEDisguisedDividendsPoolExpenseWordingPool());
            advice.append(CaseENetAssetsPool());
            // Strictly greater, so unchanged capital adds nothing. The figures show that both
            // balances rose, not that one was converted into the other, which is why the pool is
            // worded for the act of conversion.
            if (PaidInCapital(statements, false) > PaidInCapital(statements, true))
                advice.append(CaseECapitalisationPool());
            if (SurplusReserveShortfall(statements))
                advice.append(CaseESurplusReserveCompliancePool());
        } else {
            // A closing balance of zero has already returned above, so this branch means a loss
            // that became smaller.
            advice << CaseELossesNarrowedPool() << CaseELiquidationAfterLossesPool();
        }
        return WriteCase(CaseETitlePool(), Filled(CaseEDescriptionPool(), open, close, ratio), advice, title,
                         description);
    }
    if (opening > closing) {
        // Opening minus closing keeps the difference positive for a fall: 100 to 40 passes 60 and
        // 100, and -50 to -80 passes 30 and -50.
        const QString ratio = ChangeRatio(opening - closing, opening);
        QList<QStringList> advice;
        // With profit left, as in 100 to 40, the advice is about how it was distributed or hidden.
        // Once the balance is below zero, as in 50 to -30, it turns to expenses and liquidation.
        if (closing > 0.0)
            advice << CaseFDistributionOrderPool() << CaseFExcessDistributionPool() << CaseFConcealedIncomePool();
        else
            advice << CaseFExcessExpensesPool() << CaseFLiquidationAfterADecreasePool();
        return WriteCase(CaseFTitlePool(), Filled(CaseFDescriptionPool(), open, close, ratio), advice, title,
                         description);
    }
    // Equal non-zero balances, such as 80 and 80, end up here. Paid-in capital gives no advice for
    // an unchanged amount, but unchanged retained earnings can hint at profit held back or
    // smoothed.
    QList<QStringList> advice {CaseGProfitRetentionPool()};
    if (SurplusReserveShortfall(statements))
        advice.append(CaseGRetainedProfitCompliancePool());
    advice.append(CaseGFlatAndLargePool());
    return WriteCase(CaseGTitlePool(), Filled(CaseGDescriptionPool(), open, close), advice, title, description);
}
