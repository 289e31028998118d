/*
 * Selects tax risk and countermeasure wordings for five balance sheet accounts: accounts payable,
 * notes payable, advance receipts, other payables and contract liabilities. Each method picks a
 * table of steps, in three cases by the sign of the balance, and hands it to Run with a set of
 * facts and the caller's two lists. The tables are built once and shared by later calls, while the
 * facts are made afresh for each call. A table's conditions and the facts its method sets have to
 * match, so a new conditional step usually means a change in both places.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/current_account_steps.h"
#include "textengine/taxrisk/tax_risk_support.h"

using namespace CurrentAccountSteps;

namespace {

// Wordings for a negative balance, which the texts treat as possible unrecorded income or
// understated debt: five risks, then five measures. All steps are Always, so none depends on the
// facts. The strings within one step are alternative phrasings of the same sentence; a new meaning
// belongs in a step of its own.
const std::vector<Step> &AccountsPayableNegativeSteps()
{
    // The function-local static is filled on the first call, and later calls return the same
    // vector. C++ guarantees that this first initialisation runs once even when several threads
    // arrive together. The reference stays valid until statics are destroyed at program exit.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("长期负数挂账可能被视作未确认的应税收入，面临纳税调整"), QStringLiteral("长期负数挂账或被视作未确认应税收入，面临纳税调整"), QStringLiteral("长期负数挂账可能被视为未确认应税收入，需面临纳税调整"), QStringLiteral("长期负数挂账易被视作未确认应税收入，面临纳税调整风险"), QStringLiteral("长期负数挂账可能被认定为未确认应税收入，面临纳税调整"), QStringLiteral("长期负数挂账或被认定为未确认应税收入，需面临纳税调整")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("易被怀疑通过负数挂账虚减负债，影响应纳税所得额核算"), QStringLiteral("易被疑通过负数挂账虚减负债，影响应纳税所得额核算"), QStringLiteral("可能因负数挂账虚减负债遭怀疑，干扰应纳税所得额核算"), QStringLiteral("易被认定通过负数挂账虚减负债，影响应纳税所得额核算"), QStringLiteral("或因负数挂账虚减负债被怀疑，导致应纳税所得额核算受影响"), QStringLiteral("易因负数挂账虚减负债受质疑，影响应纳税所得额核算")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能被认定为隐瞒收入，导致少缴增值税及企业所得税"), QStringLiteral("或被认定为隐瞒收入，导致增值税及企业所得税少缴"), QStringLiteral("可能因隐瞒收入被认定，造成增值税及企业所得税少缴"), QStringLiteral("易被视作隐瞒收入，导致增值税及企业所得税少缴"), QStringLiteral("可能被认定为隐瞒收入，引发增值税及企业所得税少缴风险"), QStringLiteral("或因隐瞒收入被认定，导致少缴增值税及企业所得税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若属关联方往来，可能因交易不公允被认定为利润转移，引发税务风险"), QStringLiteral("若属关联方往来，或因交易不公允被认定为利润转移，引发税务风险"), QStringLiteral("若为关联方往来，可能因交易不公允被视作利润转移，引发税务风险"), QStringLiteral("若属关联方往来，易因交易不公允被认定为利润转移，触发税务风险"), QStringLiteral("若为关联方往来，可能因交易不公允被认定为利润转移，导致税务风险"), QStringLiteral("若属关联方往来，或因交易不公允被视作利润转移，引发税务风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能因核算不规范被认定为账实不符，增加税务核查风险"), QStringLiteral("或因核算不规范被认定为账实不符，增加税务核查风险"), QStringLiteral("可能因核算不规范被视作账实不符，加剧税务核查风险"), QStringLiteral("易因核算不规范被认定为账实不符，提升税务核查风险"), QStringLiteral("可能因核算不规范导致账实不符，增加税务核查风险"), QStringLiteral("或因核算不规范被认定为账实不符，加大税务核查风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时将负数余额转入应收账款，规范往来科目核算"), QStringLiteral("及时将负数余额转入应收账款，规范往来核算"), QStringLiteral("迅速将负数余额结转至应收账款，规范往来科目处理"), QStringLiteral("及时将负数余额调整至应收账款，规范往来科目记录"), QStringLiteral("尽快将负数余额转入应收账款，规范往来账务核算"), QStringLiteral("及时将负数余额划转至应收账款，规范往来科目核算")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查负数成因，区分款项性质，对收入类款项及时申报纳税"), QStringLiteral("核查负数成因，区分款项性质，收入类款项及时申报纳税"), QStringLiteral("查清负数缘由，划分款项性质，收入类款项及时申报纳税"), QStringLiteral("核实负数成因，区分款项属性，收入类款项及时申报纳税"), QStringLiteral("核查负数形成原因，区分款项性质，收入类款项及时申报缴税"), QStringLiteral("查清负数成因，划分款项类型，收入类款项及时申报纳税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方往来负数需留存交易公允性证明，防范利润转移风险"), QStringLiteral("关联方往来负数需留存交易公允证明，防范利润转移风险"), QStringLiteral("关联方往来负数应留存交易公允性凭证，防范利润转移风险"), QStringLiteral("关联方往来负数需留存交易公允依据，防范利润转移风险"), QStringLiteral("针对关联方往来负数，留存交易公允性证明，防范利润转移风险"), QStringLiteral("关联方往来负数需留存交易公允佐证材料，防范利润转移风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账负数，确保账实一致并附合规依据"), QStringLiteral("定期清理长期挂账负数，确保账实一致并附合规凭证"), QStringLiteral("定期清理长期挂账负数，保证账实相符并附合规依据"), QStringLiteral("定期清理长期挂账负数，确保账实一致并备合规证明"), QStringLiteral("定期清理长期挂账负数，保障账实相符并附合规依据"), QStringLiteral("定期清理长期挂账负数，确保账实一致并附合法依据")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立往来核算复核机制，强化科目勾稽关系校验"), QStringLiteral("建立往来核算复核机制，强化科目勾稽校验"), QStringLiteral("构建往来核算复核机制，加强科目勾稽关系校验"), QStringLiteral("建立往来核算复核机制，强化科目勾稽关系核查"), QStringLiteral("搭建往来核算复核机制，强化科目勾稽关系校验"), QStringLiteral("建立往来核算复核机制，增强科目勾稽关系校验")},
         {}},
    };
    return steps;
}

// Also serves a balance of exactly zero. Of the three risks and four measures only the third risk
// is conditional. Its second list is empty, so there is no substitute sentence for a company whose
// payables are not high.
const std::vector<Step> &AccountsPayableNonNegativeSteps()
{
    // Each phrasing of the High step contains {ratio}, and the method fills facts.ratio only when
    // it sets facts.high. Moved to an Always step, such a phrasing could be chosen with no figure
    // to show. Anyone rewording the step must keep the placeholder, spelled the same, in all six
    // phrasings.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("长期未支付且无合理解释，可能被认定为“无法支付的应付款项”需确认收入"), QStringLiteral("长期未支付且无合理解释，或被认定为“无法支付的应付款”需确认收入"), QStringLiteral("长期未付且无合理解释，可能被视作“无法支付的应付款项”需确认收入"), QStringLiteral("长期未支付且无合理解释，或被定性为“无法支付的应付款”需确认收入"), QStringLiteral("长期未付且无合理解释，可能被认定为“无法支付的应付款项”需计收入"), QStringLiteral("长期未支付且无合理解释，或被认定为“无法支付的应付款项”需确认收入")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若对应的采购业务无合规发票，可能存在虚增成本风险"), QStringLiteral("采购业务缺合规发票，可能存在虚增成本风险"), QStringLiteral("对应采购无合规发票，或存虚增成本风险"), QStringLiteral("采购业务无合规发票，可能涉虚增成本风险"), QStringLiteral("对应采购缺合规发票，或存在虚增成本风险"), QStringLiteral("采购业务无合规发票，可能存在虚增成本隐患")},
         {}},
        {Target::Risk, Condition::High,
         {QStringLiteral("占营收的比例达{ratio}，易被怀疑存在虚构应付账款、虚增成本或取得虚开发票等问题"), QStringLiteral("占营收比例达{ratio}，易引发对企业虚构应付款项、虚增成本或获取虚开发票等行为的怀疑"), QStringLiteral("占营业收入的比例达到{ratio}，企业可能被质疑存在虚构应付账款、虚增成本或取得虚开发票等问题"), QStringLiteral("占营收比例升至{ratio}，容易使企业面临虚构应付款、虚增成本或接收虚开发票等方面的嫌疑"), QStringLiteral("应付账款占营业收入比例达{ratio}，企业易被怀疑存在虚构应付账款、虚增成本或取得虚开发票等情况"), QStringLiteral("占营收比例达到{ratio}，可能引发税务机关对企业虚构应付款项、虚增成本或获取虚开发票等问题的关注与怀疑")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对长期未支付款项查明原因，及时与供应商沟通付款计划"), QStringLiteral("对长期未付款项查明原因，及时与供应商沟通付款安排"), QStringLiteral("查明长期未支付款项原因，及时与供应商沟通付款计划"), QStringLiteral("对长期未付款项查清原因，及时与供应商沟通付款计划"), QStringLiteral("查明长期未支付款项缘由，及时与供应商沟通付款安排"), QStringLiteral("对长期未付款项探明原因，及时与供应商沟通付款计划")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("确保采购业务取得合规发票，完善付款审批流程"), QStringLiteral("确保采购业务获取合规发票，健全付款审批流程"), QStringLiteral("采购业务需取得合规发票，完善付款审批程序"), QStringLiteral("确保采购业务取得合规发票，优化付款审批流程"), QStringLiteral("采购业务应获取合规发票，完善付款审批流程"), QStringLiteral("确保采购业务取得合规发票，完备付款审批流程")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对确实无法支付的应付款项，按税法规定及时确认应税收入"), QStringLiteral("对确无法支付的应付款项，按税法规定及时确认应税收入"), QStringLiteral("确实无法支付的应付款项，需依税法及时确认应税收入"), QStringLiteral("对无法支付的应付款项，按税法规定及时确认应税收入"), QStringLiteral("确无法支付的应付款项，应依税法及时确认应税收入"), QStringLiteral("对确实无法支付的应付款，按税法规定及时确认应税收入")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立应付账款账龄分析制度，定期清理逾期款项"), QStringLiteral("建立应付账款账龄分析制度，定期清理逾期款"), QStringLiteral("设立应付账款账龄分析制度，按期清理逾期款项"), QStringLiteral("建立应付账款账龄分析机制，定期清理逾期款项"), QStringLiteral("设立应付账款账龄分析制度，定期清收逾期款项"), QStringLiteral("建立应付账款账龄分析制度，定期清理逾期账款")},
         {}},
    };
    return steps;
}

// One table covers any balance, because the method does not look at the sign. The risks are
// overdue notes, fictitious notes, purchases without compliant vouchers and unfair pricing between
// related parties; five measures follow.
const std::vector<Step> &NotesPayableSteps()
{
    // List lengths differ: the first and the last measure have five phrasings, the other steps
    // six. Code that picks from these lists has to go by the size of each list and not by a fixed
    // six.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("逾期未兑付，可能被认定为无法支付款项，需确认应税收入"), QStringLiteral("逾期未兑付，或被认定为无法支付款项，需确认应税收入"), QStringLiteral("逾期未兑付，可能被视作无法支付款项，需确认应税收入"), QStringLiteral("逾期未兑付，或被认定为无法支付，需确认应税收入"), QStringLiteral("逾期未兑付，可能被定性为无法支付款项，需确认应税收入"), QStringLiteral("逾期未兑付，或被视作无法支付，需确认应税收入")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("虚构应付票据套取资金，涉嫌隐瞒收入或虚增成本，面临税务处罚"), QStringLiteral("虚构应付票据套取资金，涉嫌隐瞒收入或虚增成本，将面临税务处罚"), QStringLiteral("虚构应付票据套取资金，涉隐瞒收入或虚增成本，可能遭税务处罚"), QStringLiteral("虚构应付票据套取资金，涉嫌隐瞒收入、虚增成本，面临税务处罚"), QStringLiteral("虚构应付票据套取资金，涉隐瞒收入或虚增成本，将面临税务处罚"), QStringLiteral("虚构应付票据套取资金，涉嫌隐瞒收入或虚增成本，可能面临税务处罚")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("对应的采购无合规凭证，可能导致成本税前扣除风险"), QStringLiteral("对应采购无合规凭证，或致成本税前扣除风险"), QStringLiteral("相关采购缺合规凭证，可能引发成本税前扣除风险"), QStringLiteral("对应采购无合规凭证，或存在成本税前扣除风险"), QStringLiteral("相关采购无合规凭证，可能导致成本税前扣除隐患"), QStringLiteral("对应采购缺合规凭证，或致成本税前扣除风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("关联方间应付票据定价不公允，可能被税务机关调整应纳税所得额"), QStringLiteral("关联方应付票据定价不公允，或被税务机关调整应纳税所得额"), QStringLiteral("关联方间应付票据定价失公允，可能遭税务机关调整应纳税所得额"), QStringLiteral("关联方应付票据定价不公允，可能被税务机关调整应纳税所得额"), QStringLiteral("关联方间应付票据定价不公允，或面临税务机关调整应纳税所得额"), QStringLiteral("关联方应付票据定价失公允，或被税务机关调整应纳税所得额")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时兑付逾期票据，避免被认定为应税收入"), QStringLiteral("按期兑付逾期票据，防止被视作应税收入"), QStringLiteral("及时清偿逾期票据，避免被认定为应税收入"), QStringLiteral("按期清偿逾期票据，防止被视为应税收入"), QStringLiteral("及时兑付逾期票据，杜绝被认定为应税收入")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("杜绝虚构应付票据，确保业务真实合规"), QStringLiteral("严禁虚构应付票据，保证业务真实合规"), QStringLiteral("杜绝虚构应付票据，确保业务真实合法"), QStringLiteral("严禁虚构应付票据，保障业务真实合规"), QStringLiteral("杜绝虚构应付票据，保证业务真实合法"), QStringLiteral("严禁虚构应付票据，确保业务真实合规")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对应采购业务需取得合规凭证，防范扣除风险"), QStringLiteral("对应采购需取合规凭证，防范扣除风险"), QStringLiteral("采购业务应得合规凭证，规避扣除风险"), QStringLiteral("对应采购需获合规凭证，防范扣除风险"), QStringLiteral("采购业务需取合规凭证，规避扣除风险"), QStringLiteral("对应采购应得合规凭证，防范扣除风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方票据定价遵循公允原则，留存定价依据"), QStringLiteral("关联方票据定价依公允原则，留存定价依据"), QStringLiteral("关联方票据定价遵循公允，留存定价凭据"), QStringLiteral("关联方票据定价按公允原则，留存定价依据"), QStringLiteral("关联方票据定价循公允原则，留存定价凭证"), QStringLiteral("关联方票据定价遵公允原则，留存定价依据")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账票据，提供合理解释材料"), QStringLiteral("按期清理长期挂账票据，提供合理解释凭据"), QStringLiteral("定期清理长期挂账票据，出具合理解释材料"), QStringLiteral("按期清理长期挂账票据，提供合理解释凭证"), QStringLiteral("定期清理长期挂账票据，备存合理解释材料")},
         {}},
    };
    return steps;
}

const std::vector<Step> &AdvanceReceiptsNegativeSteps()
{
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("因预收账款出现负数，可能被认定为隐匿或延迟确认收入以少缴税"), QStringLiteral("预收账款负数状态，可能被认定为隐匿或延迟确认收入以少缴税"), QStringLiteral("出现预收账款负数，易被视作隐匿或延迟确认收入以少缴税款"), QStringLiteral("预收账款呈负数，可能被判定为通过隐匿或延迟确认收入少缴税"), QStringLiteral("预收账款为负数时，可能因隐匿或延迟确认收入被认定为少缴税"), QStringLiteral("预收账款的负数情形，可能被认定为以隐匿或延迟确认收入方式少缴税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("预收账款呈负数，易致报表数据不准，进而引发税务审计"), QStringLiteral("预收账款为负，易造成报表数据失准，增加税务审计风险"), QStringLiteral("预收账款呈负数，可能导致报表数据失真，进而触发税务审计"), QStringLiteral("出现预收账款负数，易使报表数据不准，引发税务核查风险"), QStringLiteral("预收账款负数状态，可能造成报表数据偏差，增加税务审计概率"), QStringLiteral("预收账款为负数，易致报表数据不确，进而招致税务审计")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("预收账款为负数，可能造成所得税收入确认时点不准，存在少缴风险"), QStringLiteral("预收账款呈负数，可能导致所得税收入确认时点偏差，存在少缴隐患"), QStringLiteral("出现预收账款负数，易造成所得税收入确认时点失准，有少缴风险"), QStringLiteral("预收账款为负，可能使所得税收入确认时点不准，存在少缴可能性"), QStringLiteral("预收账款负数状态，可能引发所得税收入确认时点偏差，存少缴风险"), QStringLiteral("预收账款呈负数，易导致所得税收入确认时点失准，存在少缴问题")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时核查负数成因，区分真实退款与收入确认滞后情况"), QStringLiteral("速查预收账款负数成因，分清真实退款与收入确认滞后"), QStringLiteral("及时核实负数缘由，区分实际退款与收入确认延迟情形"), QStringLiteral("迅速核查预收账款负数原因，辨别真实退款与收入确认滞后"), QStringLiteral("及时查清负数成因，划分真实退款与收入确认滞后情况"), QStringLiteral("速核预收账款负数缘由，区分实际退款与收入确认延迟")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对已满足收入确认条件的，及时结转收入并申报纳税"), QStringLiteral("对符合收入确认条件的，及时结转并申报纳税"), QStringLiteral("已满足收入确认条件的，速转收入并申报缴税"), QStringLiteral("对达到收入确认标准的，及时结转收入并申报纳税"), QStringLiteral("满足收入确认条件的，即刻结转并完成纳税申报"), QStringLiteral("对符合收入确认要求的，及时结转收入并申报缴税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("规范退款流程，留存相关凭证证明业务真实性"), QStringLiteral("规范退款流程，留存凭证以证业务真实"), QStringLiteral("规整退款程序，保存相关凭据证明业务属实"), QStringLiteral("标准化退款流程，留存凭证佐证业务真实性"), QStringLiteral("规范退款环节，保存相关单据证明业务真实"), QStringLiteral("统一退款流程标准，留存凭证以证实业务真实")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期对账核实预收账款数据，确保报表准确无误"), QStringLiteral("定期核对预收账款数据，确保报表精准无误"), QStringLiteral("按期对账核实预收账款，保障报表数据准确"), QStringLiteral("定期核查预收账款数据，确保报表无误"), QStringLiteral("按期核对预收账款信息，保障报表准确无误"), QStringLiteral("定期对账确认预收账款数据，确保报表精准")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("加强财税人员培训，准确把握收入确认时点与税法规定"), QStringLiteral("强化财税人员培训，精准掌握收入确认时点与税法规定"), QStringLiteral("加强财税人员培养，准确把控收入确认时点及税法要求"), QStringLiteral("提升财税人员培训力度，精准把握收入确认时点与税法条款"), QStringLiteral("强化财税人员素养培训，准确掌握收入确认时点和税法规定"), QStringLiteral("加强财税人员专业培训，精准把控收入确认时点及税法规范")},
         {}},
    };
    return steps;
}

// Starts with a HighElse step, which fills both of its lists, so there is a risk sentence for a
// high balance and another for an ordinary one. The High step for accounts payable has no such
// second sentence.
const std::vector<Step> &AdvanceReceiptsNonNegativeSteps()
{
    // The first list quotes {ratio}; the second speaks of old balances not carried to revenue and
    // has no placeholder, since facts.ratio is left unset for an ordinary balance. Keep {ratio}
    // out of the second list for that reason.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::HighElse,
         {QStringLiteral("占营收的{ratio}，比例偏高，可能存在未及时确认销售收入并申报纳税的风险"), QStringLiteral("占营收比例达{ratio}，数值偏高，可能存在销售收入未及时确认且未申报纳税的风险"), QStringLiteral("占营业收入的{ratio}，该比例偏高，易引发对销售收入未及时确认、税款未申报缴纳的风险担忧"), QStringLiteral("占营收的{ratio}，比例处于偏高水平，可能存在未及时确认销售收入并完成纳税申报的风险"), QStringLiteral("占营业收入比例为{ratio}，因比例偏高，可能潜藏销售收入未及时确认、未申报纳税的风险"), QStringLiteral("占营收的{ratio}，此比例偏高，易被认定为存在未及时确认销售收入且未申报纳税的潜在风险")},
         {QStringLiteral("长期挂账未结转收入，可能被认定为隐瞒收入或延迟纳税"), QStringLiteral("长期挂账未结转收入，或被认定为隐瞒收入、延迟纳税"), QStringLiteral("长期挂账未转收入，可能涉隐瞒收入或延迟纳税"), QStringLiteral("长期挂账未结转收入，或被视作隐瞒收入、延迟纳税"), QStringLiteral("长期挂账未转收入，可能被认定为隐瞒收入、延迟纳税"), QStringLiteral("长期挂账未结转收入，或涉隐瞒收入、延迟纳税")}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("货物已发出或服务已提供但未结转收入，存在少缴企业所得税风险"), QStringLiteral("货物发出或服务提供未结转收入，存在少缴企业所得税风险"), QStringLiteral("货物已发或服务已供未转收入，或存少缴企业所得税风险"), QStringLiteral("货物发出、服务提供未结转收入，可能少缴企业所得税"), QStringLiteral("货物已发或服务已供未结转收入，存在少缴企业所得税隐患"), QStringLiteral("货物发出或服务提供未转收入，可能涉少缴企业所得税风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查预收款项形成时间，对符合收入确认条件的及时结转"), QStringLiteral("核查预收款项形成时间，符合收入确认条件的及时结转"), QStringLiteral("核查预收款项形成时间，对达收入确认条件的及时结转"), QStringLiteral("核实预收款项形成时间，符合收入确认条件的及时结转"), QStringLiteral("核查预收款项形成时间，对满足收入确认条件的及时结转"), QStringLiteral("核实预收款项形成时间，达收入确认条件的及时结转")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立预收账款跟踪机制，与合同约定的交货/服务时间匹配"), QStringLiteral("建立预收账款跟踪机制，与合同交货/服务时间匹配"), QStringLiteral("设立预收账款跟踪机制，与合同约定交货/服务时间匹配"), QStringLiteral("建立预收账款跟踪机制，匹配合同约定交货/服务时间"), QStringLiteral("设立预收账款跟踪机制，与合同交货/服务时间对应"), QStringLiteral("建立预收账款跟踪机制，与合同约定交货/服务时间对应")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对确实无法履约需退款的款项及时处理，避免长期挂账"), QStringLiteral("对确无法履约需退款的款项及时处理，避免长期挂账"), QStringLiteral("确实无法履约需退款的款项，及时处理以防长期挂账"), QStringLiteral("对无法履约需退款的款项及时处理，避免长期挂账"), QStringLiteral("确无法履约需退款的款项，及时处理避免长期挂账"), QStringLiteral("对确实无法履约需退款的，及时处理以防长期挂账")},
         {}},
    };
    return steps;
}

// Wordings for negative other payables: four risks and four measures. The VAT risk is the one step
// in these tables with the GeneralTaxpayer condition, and only the other payables method sets
// facts.generalTaxpayer. Using such a step for another account means setting that fact in its
// method too.
const std::vector<Step> &OtherPayablesNegativeSteps()
{
    // Hidden income in general and underpaid income tax are covered by Always steps, and VAT by a
    // separate step. A company without the general taxpayer flag therefore still has the income
    // tax wording. Merging the two taxes into one sentence would lose that distinction.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("其他应付款为负数，可能被认定为隐匿收入以少缴税款"), QStringLiteral("其他应付款呈负数，可能被视作隐匿收入以少缴税"), QStringLiteral("其他应付款为负，或被认定为通过隐匿收入少缴税款"), QStringLiteral("出现其他应付款负数，可能被判定为隐匿收入以少缴税"), QStringLiteral("其他应付款的负数状态，可能被认定为隐匿收入少缴税款"), QStringLiteral("若其他应付款为负数，可能被视作以隐匿收入方式少缴税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("其他应付款负数若因未转收入导致，易引发所得税少缴风险"), QStringLiteral("其他应付款负数若因收入未转，易致所得税少缴风险"), QStringLiteral("因未转收入形成其他应付款负数，易引发所得税少缴问题"), QStringLiteral("其他应付款呈负数若源于收入未结转，存在所得税少缴风险"), QStringLiteral("若其他应付款负数系未转收入所致，易产生所得税少缴隐患"), QStringLiteral("其他应付款为负若因收入未确认，易引发所得税少缴风险")},
         {}},
        {Target::Risk, Condition::GeneralTaxpayer,
         {QStringLiteral("其他应付款呈负数，可能被视作未按规定确认收入，面临增值税风险"), QStringLiteral("其他应付款为负，或被认定为未依规确认收入，存在增值税风险"), QStringLiteral("出现其他应付款负数，可能因未按规定确认收入面临增值税风险"), QStringLiteral("其他应付款呈负数，若未依规确认收入，易引发增值税风险"), QStringLiteral("其他应付款的负数状态，可能因未按规定确认收入面临增值税问题"), QStringLiteral("若其他应付款为负数，或被视作未合规确认收入，存在增值税风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("其他应付款负数背后的资金往来异常，可能招致税务核查"), QStringLiteral("其他应付款为负，若资金往来异常，易招致税务核查"), QStringLiteral("其他应付款呈负数，其背后资金往来异常可能引发税务核查"), QStringLiteral("出现其他应付款负数，资金往来异常或招致税务核查"), QStringLiteral("其他应付款负数状态下，资金往来异常可能引来税务核查"), QStringLiteral("若其他应付款为负数且资金往来异常，易招致税务核查")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查其他应付款负数成因，区分真实债权与未确认收入情况"), QStringLiteral("速查其他应付款负数成因，分清真实债权与未确认收入"), QStringLiteral("及时核实其他应付款负数缘由，区分实际债权与收入未确认情形"), QStringLiteral("迅速核查其他应付款负数原因，辨别真实债权与未确认收入"), QStringLiteral("及时查清其他应付款负数成因，划分真实债权与未确认收入情况"), QStringLiteral("速核其他应付款负数缘由，区分实际债权与收入未确认")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对符合收入确认条件的，及时转作收入并申报纳税"), QStringLiteral("符合收入确认条件的，及时转收入并申报纳税"), QStringLiteral("对达到收入确认标准的，速转收入并申报缴税"), QStringLiteral("满足收入确认条件的，及时转为收入并完成纳税申报"), QStringLiteral("对符合收入确认要求的，速转收入并申报纳税"), QStringLiteral("达到收入确认条件的，及时转作收入并申报缴税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("规范资金往来记录，留存凭证证明业务真实性"), QStringLiteral("规范资金往来记录，留存凭证佐证业务真实"), QStringLiteral("规整资金往来记录，保存凭据证明业务属实"), QStringLiteral("标准化资金往来记录，留存凭证证实业务真实性"), QStringLiteral("规范资金往来记录，保存单据证明业务真实"), QStringLiteral("统一资金往来记录标准，留存凭证以证业务真实")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期对账清理其他应付款，确保数据准确合规"), QStringLiteral("定期核对清理其他应付款，确保数据准确合规"), QStringLiteral("按期对账清理其他应付款，保障数据精准合规"), QStringLiteral("定期核查清理其他应付款，确保数据合规无误"), QStringLiteral("按期核对清理其他应付款，保障数据准确合规"), QStringLiteral("定期对账清理其他应付款，确保数据合规准确")},
         {}},
    };
    return steps;
}

// The two lists of the HighElse step make different claims. The first says that the margin is
// clearly below the industry level and that the owner may have collected sales money and lent it
// back. The second only says that sales revenue may be parked in this account. The first is
// justified only while facts.high includes the margin test.
const std::vector<Step> &OtherPayablesNonNegativeSteps()
{
    // No phrasing here contains {ratio}, which is why the method leaves facts.ratio unset even for
    // a high balance. To quote a percentage in this table, fill facts.ratio in the method first.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::HighElse,
         {QStringLiteral("毛利明显低于行业水平，其他应付款金额过高，易被怀疑为老板私人收货款再借钱给公司使用导致"), QStringLiteral("毛利率显著低于行业均值，且其他应付款余额偏高，易被质疑存在老板私人收取货款后再以借款形式注入公司的情况"), QStringLiteral("企业毛利率明显低于同行业水平，同时其他应付款金额过大，可能引发对老板私人代收货款后转借公司使用的怀疑"), QStringLiteral("毛利率远低于行业常规水平，加之其他应付款数额过高，易被认定为存在老板个人收取货款后再向公司提供借款的嫌疑"), QStringLiteral("毛利率显著低于行业平均水平，且其他应付款余额异常偏高，可能被质疑存在老板私人代收货款后以借款形式转入公司的行为"), QStringLiteral("毛利率明显低于行业水准，其他应付款金额过高，易引发对老板个人收取货款后再将资金借给公司使用这一情况的关注与怀疑")},
         {QStringLiteral("可能存在隐瞒收入，将销售收入长期挂账为“其他应付款”"), QStringLiteral("或存在隐瞒收入，将销售收入长期挂账 “其他应付款”"), QStringLiteral("可能隐瞒收入，将销售收入长期挂账为 “其他应付款”"), QStringLiteral("或隐瞒收入，将销售收入长期挂账 “其他应付款”"), QStringLiteral("可能存在隐瞒收入，销售收入长期挂账 “其他应付款”"), QStringLiteral("或涉隐瞒收入，将销售收入长期挂账为 “其他应付款”")}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("关联方资金占用未支付利息，可能被核定利息支出不得税前扣除"), QStringLiteral("关联方资金占用未付利息，或被核定利息支出不得税前扣除"), QStringLiteral("关联方资金占用未支付利息，可能核定利息支出不得税前扣除"), QStringLiteral("关联方资金占用未付利息，或核定利息支出不得税前扣除"), QStringLiteral("关联方资金占用未支付利息，可能被核定利息支出不可税前扣除"), QStringLiteral("关联方资金占用未付利息，或涉核定利息支出不得税前扣除")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若为向个人借款并支付利息，可能涉及未代扣代缴个人所得税问题"), QStringLiteral("若向个人借款并支付利息，可能涉未代扣代缴个人所得税问题"), QStringLiteral("若为个人借款并支付利息，或存在未代扣代缴个人所得税问题"), QStringLiteral("若向个人借款并支付利息，可能存在未代扣代缴个税问题"), QStringLiteral("若为个人借款并支付利息，或涉未代扣代缴个人所得税问题"), QStringLiteral("若向个人借款并支付利息，可能存在未代扣代缴个人所得税情况")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("逐笔核查款项性质，确认是否为真实的应付款项"), QStringLiteral("逐笔核查款项性质，确认是否为真实应付款项"), QStringLiteral("逐笔核实款项性质，确认是否为真实应付款项"), QStringLiteral("逐笔核查款项性质，确认是否属真实应付款项"), QStringLiteral("逐笔核实款项性质，确认是否属真实应付款项"), QStringLiteral("逐笔核查款项性质，确认是否为真实应付账款")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方借款需签订合同并按规定支付利息，取得合规票据"), QStringLiteral("关联方借款需签合同、按规付息，取得合规票据"), QStringLiteral("关联方借款应签订合同，依规支付利息并取合规票据"), QStringLiteral("关联方借款需签合同，按规定付息并取得合规票据"), QStringLiteral("关联方借款应签合同、按规付息，获取合规票据"), QStringLiteral("关联方借款需签订合同，按规定支付利息，取得合规票据")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对确实属于收入的款项及时转入收入科目并申报纳税"), QStringLiteral("确属收入的款项，及时转入收入科目并申报纳税"), QStringLiteral("对实为收入的款项，及时转收入科目并申报纳税"), QStringLiteral("确属收入的款项，及时转入收入并申报纳税"), QStringLiteral("对实为收入的款项，及时转收入并申报纳税"), QStringLiteral("确属收入的款项，及时转入收入科目并依规纳税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("清理无需支付的款项，按税法规定确认为应税收入"), QStringLiteral("清理无需支付款项，依规确认为应税收入"), QStringLiteral("清理无需支付的款项，按税法确认为应税收入"), QStringLiteral("清理无需支付款项，按规定确认为应税收入"), QStringLiteral("清理无需支付的款项，依规确认为应税收入"), QStringLiteral("清理无需支付款项，按税法规定确认为应税收入")},
         {}},
    };
    return steps;
}

// Five risks and five measures, all unconditional and used whatever the sign of the balance. They
// deal with liabilities that stay on the books after revenue should have been recognised, and with
// balances that do not fit the progress of the contract.
const std::vector<Step> &ContractLiabilitiesSteps()
{
    // These phrasings state no ratio, balance size or industry level, so default facts are enough
    // for them. A phrasing that does would need a conditional step, and a method that reads the
    // statements or the balance.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("合同负债长期挂账未结转收入，可能被认定为隐瞒收入"), QStringLiteral("合同负债长期挂账未转收入，或被认定为隐瞒收入"), QStringLiteral("合同负债长期挂账未结转收入，可能涉隐瞒收入"), QStringLiteral("合同负债长期挂账未转收入，或涉隐瞒收入"), QStringLiteral("合同负债长期挂账未结转收入，可能被视作隐瞒收入"), QStringLiteral("合同负债长期挂账未转收入，或被视作隐瞒收入")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("已满足收入确认条件却未结转，存在延迟纳税风险"), QStringLiteral("已达收入确认条件未结转，存在延迟纳税风险"), QStringLiteral("满足收入确认条件未转，或涉延迟纳税风险"), QStringLiteral("已达收入确认条件未转，存在延迟纳税风险"), QStringLiteral("满足收入确认条件未结转，或存延迟纳税风险"), QStringLiteral("已达收入确认条件未结转，或涉延迟纳税风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("虚构合同负债掩盖真实收入，涉嫌偷逃税款"), QStringLiteral("虚构合同负债掩盖收入，涉嫌偷逃税款"), QStringLiteral("虚构合同负债掩盖真实收入，涉偷逃税款"), QStringLiteral("虚构合同负债掩盖收入，涉偷逃税款"), QStringLiteral("虚列合同负债掩盖真实收入，涉嫌偷逃税款"), QStringLiteral("虚列合同负债掩盖收入，涉嫌偷逃税款")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("与合同约定履约进度不匹配，易引发税务核查"), QStringLiteral("与合同履约进度不匹配，易引发税务核查"), QStringLiteral("与合同约定履约进度不符，易遭税务核查"), QStringLiteral("与合同履约进度不匹配，易遭税务核查"), QStringLiteral("与合同约定履约进度不符，易引发税务核查"), QStringLiteral("与合同履约进度不符，易引发税务核查")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("未按税法规定及时确认应税收入，面临补税罚款"), QStringLiteral("未按税法及时确认应税收入，面临补税罚款"), QStringLiteral("未依规及时确认应税收入，面临补税罚款"), QStringLiteral("未按税法及时确认应税收入，将遭补税罚款"), QStringLiteral("未依规及时确认应税收入，将遭补税罚款"), QStringLiteral("未按税法规定及时确认应税收入，将面临补税罚款")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立合同负债跟踪机制，定期核查履约进度与收入确认节点"), QStringLiteral("建立合同负债跟踪机制，定期核查履约进度及收入确认节点"), QStringLiteral("设立合同负债跟踪机制，定期核查履约进度与收入确认节点"), QStringLiteral("建立合同负债跟踪机制，定期核实履约进度与收入确认节点"), QStringLiteral("设立合同负债跟踪机制，定期核实履约进度及收入确认节点"), QStringLiteral("建立合同负债跟踪机制，定期核查履约进度与收入确认时点")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对满足收入确认条件的合同负债，及时结转并申报纳税"), QStringLiteral("对达收入确认条件的合同负债，及时结转并申报纳税"), QStringLiteral("满足收入确认条件的合同负债，及时结转并申报纳税"), QStringLiteral("对达收入确认条件的合同负债，及时结转并依规纳税"), QStringLiteral("满足收入确认条件的合同负债，及时结转并依规纳税"), QStringLiteral("对符合收入确认条件的合同负债，及时结转并申报纳税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("规范合同负债核算，杜绝虚构交易掩盖真实收入的行为"), QStringLiteral("规范合同负债核算，杜绝虚构交易掩盖收入的行为"), QStringLiteral("规范合同负债核算，杜绝虚构交易掩盖真实收入"), QStringLiteral("规范合同负债核算，严禁虚构交易掩盖真实收入的行为"), QStringLiteral("规范合同负债核算，严禁虚构交易掩盖收入的行为"), QStringLiteral("规范合同负债核算，杜绝虚设交易掩盖真实收入的行为")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("确保合同负债变动与履约进度匹配，留存相关证明材料"), QStringLiteral("确保合同负债变动与履约进度匹配，留存相关证明"), QStringLiteral("确保合同负债变动与履约进度相符，留存相关证明材料"), QStringLiteral("保证合同负债变动与履约进度匹配，留存相关证明"), QStringLiteral("保证合同负债变动与履约进度相符，留存相关证明材料"), QStringLiteral("确保合同负债变动与履约进度匹配，留存相关凭证")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账的合同负债，对无需履约的款项及时处理"), QStringLiteral("定期清理长期挂账合同负债，对无需履约款项及时处理"), QStringLiteral("定期清理长期挂账的合同负债，无需履约款项及时处理"), QStringLiteral("定期清理长期挂账合同负债，无需履约的款项及时处置"), QStringLiteral("定期清理长期挂账的合同负债，对无需履约款项及时处置"), QStringLiteral("定期清理长期挂账合同负债，无需履约款项及时处理")},
         {}},
    };
    return steps;
}
// The gross-margin floor by industry, below which a large other payable
// looks like the owner's own sales money lent back.
constexpr IndustryBenchmarkTable kGrossMarginFloor = {0.15, 0.2, 0.2, 0.1, 0.4, 0.4, 0.4, 0.3, 0.2, 0.2};

// Revenue has to exceed this line before accounts payable or other payables can count as high.
// Advance receipts do not use it and only need revenue above zero.
double RevenueLine(const QString &unit)
{
    // The two figures differ by a factor of 10,000, so they mark the same sum when amounts are in
    // units of ten thousand yuan: 60 times 10,000 is 600,000. Any unit that IsYuan does not accept
    // gets 60, so a further unit would need its own case here.
    return TaxRiskSupport::IsYuan(unit) ? 600000.0 : 60.0;
}

} // namespace

// Picks one of two tables by the sign of the balance and works out whether payables are large
// against revenue. The five methods here share one parameter list; the last two parameters stay
// unnamed where industry and taxpayer type play no part.
void TaxRiskTexts::CurrentAccountTaxRiskAccountsPayable(const FinancialStatementSet &statements, double balance,
                                                        QStringList &risks, QStringList &measures, IndustryIndex, int)
{
    const double revenue = CurrentRevenue(statements);
    Facts facts;
    // The tests run from left to right, so the division is reached only with revenue above a
    // positive line. All of them are strict. In yuan, a balance of 350,000 on revenue of 1,000,000
    // gives 0.35 and is high if it also exceeds AmountLine; 300,000 gives 0.3 and is not. A
    // negative balance cannot pass, because its ratio is negative.
    facts.high = balance > AmountLine(statements.unit) && revenue > RevenueLine(statements.unit) &&
                 balance / revenue > 0.3;
    // Outside this branch revenue may be zero, and no other step in either table quotes the ratio.
    // Filling it here keeps the flag and the figure together.
    if (facts.high)
        facts.ratio = FormatRatioPercent(balance, revenue);
    // Zero is not less than zero, so an account with no balance gets the non-negative wordings,
    // including those on long unpaid items. The facts are passed on both paths, but only the
    // non-negative table has a step that depends on them.
    Run(balance < 0.0 ? AccountsPayableNegativeSteps() : AccountsPayableNonNegativeSteps(), facts, risks, measures);
}

// Neither the statements nor the balance is read, so a zero or negative balance leads to the same
// table as a positive one. A caller that wants no text for an empty account has to decide that
// before calling.
void TaxRiskTexts::CurrentAccountTaxRiskNotesPayable(const FinancialStatementSet &, double, QStringList &risks,
                                                     QStringList &measures, IndustryIndex, int)
{
    // Default facts suffice because the table holds only Always steps. A High step added there
    // would also need its flag and ratio worked out here, as the accounts payable method does.
    Run(NotesPayableSteps(), Facts(), risks, measures);
}

// Works like accounts payable, but the ratio line is about 0.2 instead of 0.3 and revenue only has
// to be positive. In yuan, a balance of 150,000 on revenue of 500,000 gives 0.3 and is high here
// if it exceeds AmountLine. For accounts payable the same revenue would already fail the 600,000
// line.
void TaxRiskTexts::CurrentAccountTaxRiskAdvanceReceipts(const FinancialStatementSet &statements, double balance,
                                                        QStringList &risks, QStringList &measures, IndustryIndex, int)
{
    const double revenue = CurrentRevenue(statements);
    Facts facts;
    // The revenue test has to stay ahead of the division, as it is the only guard against a zero
    // divisor. Widened to double, 0.2f is about 0.200000003, so a ratio of 0.200000001 is not
    // high. Writing 0.2 instead would change the result for ratios in that narrow gap.
    facts.high = balance > AmountLine(statements.unit) && revenue > 0.0 &&
                 balance / revenue > static_cast<double>(0.2f);
    // Matches the HighElse step: its first list needs the figure, its second has no place for one.
    if (facts.high)
        facts.ratio = FormatRatioPercent(balance, revenue);
    // A negative balance cannot have set facts.high, since its ratio to positive revenue is below
    // zero. The flag therefore matters only for the non-negative table, where it separates the two
    // lists of the first step.
    Run(balance < 0.0 ? AdvanceReceiptsNegativeSteps() : AdvanceReceiptsNonNegativeSteps(), facts, risks, measures);
}

// The one method here that uses industry and taxpayer type. High has another meaning than in the
// methods above: a thin gross margin together with a large balance and enough revenue. The balance
// is not compared with revenue as a ratio.
void TaxRiskTexts::CurrentAccountTaxRiskOtherPayables(const FinancialStatementSet &statements, double balance,
                                                      QStringList &risks, QStringList &measures,
                                                      IndustryIndex industry, int taxpayerType)
{
    const double revenue = CurrentRevenue(statements);
    // Zero revenue would make the division meaningless, so the margin becomes 0. That is below
    // every floor in the table, yet it cannot make the balance high, because the revenue line is
    // still to be passed. Cost above revenue gives a negative margin, which counts as thin.
    const double margin = revenue == 0.0 ? 0.0 : (revenue - CurrentCost(statements)) / revenue;
    Facts facts;
    // The floors are fractions, equal to the low ends of kGrossMargin in burden_reference.cpp
    // divided by 100; changing one table alone makes the displayed range and this test disagree.
    // Revenue of 1,000,000 and cost of 900,000 give a margin of 0.1, which is under a floor of
    // 0.15 but not under one of 0.1, as the comparison is strict.
    facts.high = margin < BenchmarkValue(kGrossMarginFloor, industry) && balance > AmountLine(statements.unit) &&
                 revenue > RevenueLine(statements.unit);
    // Only type 1 sets the flag; any other number leaves it false. It matters for the VAT risk in
    // the negative table, while the non-negative table has no step that asks for it.
    facts.generalTaxpayer = taxpayerType == 1;
    // The sign of the balance decides first, and the facts act only inside the chosen table: the
    // taxpayer flag in the negative one, the high flag in the other.
    Run(balance < 0.0 ? OtherPayablesNegativeSteps() : OtherPayablesNonNegativeSteps(), facts, risks, measures);
}

// As with notes payable, the statements and the balance are ignored, so the call itself is what
// brings the wordings in. Whether the account has a balance worth mentioning is for the caller to
// check.
void TaxRiskTexts::CurrentAccountTaxRiskContractLiabilities(const FinancialStatementSet &, double, QStringList &risks,
                                                            QStringList &measures, IndustryIndex, int)
{
    // No step in this table is conditional, so nothing has to be worked out before the call.
    Run(ContractLiabilitiesSteps(), Facts(), risks, measures);
}
