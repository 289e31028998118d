/*
 * Builds the tax risk and countermeasure sentences for current accounts, mainly receivables,
 * notes, prepayments and other receivables. ByName maps an account name to a generator, which
 * turns the balance, unit, revenue and taxpayer type into a Facts value and picks a static step
 * table, in three of the four generators here by the sign of the balance. Run then walks that
 * table in order, drops steps whose condition fails, draws one wording per remaining step and
 * fills in the figures. Results are appended to the caller's risks and measures lists, so table
 * order is output order. The only shared state is the constant tables.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/current_account_steps.h"
#include "textengine/taxrisk/tax_risk_support.h"

using namespace CurrentAccountSteps;

namespace {

// A negative receivable means customers have paid more than was booked, so the advice is to move
// the balance to advances or contract liabilities and check whether income is due. All nine steps
// are unconditional: the result is four risks and five measures whatever Facts holds.
const std::vector<Step> &AccountsReceivableNegativeSteps()
{
    // Built once, on the first call, and kept until the program ends, which is why the reference
    // returned below stays valid. Each step gives its target list, its condition, a pool of
    // interchangeable wordings and an alternative pool, left empty here because only HighElse
    // reads it.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("负数金额若长期挂账，可能被视为无正当理由的资金占用，涉及视同销售或关联交易定价不合理的风险"), QStringLiteral("负数长期挂账或被认定为无合理理由资金占用，存在视同销售或关联交易定价不当风险"), QStringLiteral("负数金额长期挂账，可能因无正当理由资金占用，涉及视同销售或关联交易定价不合理风险"), QStringLiteral("长期挂账的负数金额，若被认定为无合理资金占用理由，可能引发视同销售或关联交易定价不合规风险"), QStringLiteral("负数长期挂账易被视作无正当理由资金占用，存在视同销售或关联交易定价失当风险"), QStringLiteral("长期挂账的负数金额，可能因无合理理由占用资金，涉及视同销售或关联交易定价不合理风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能被认定为隐瞒预收款项，存在延迟确认收入、少缴增值税及企业所得税的风险"), QStringLiteral("或被认定为隐瞒预收款，存在延迟确认收入及少缴增值税、企业所得税风险"), QStringLiteral("可能因隐瞒预收款项，面临延迟确认收入、少缴相关税费的风险"), QStringLiteral("易被认定为隐瞒预收款，存在收入确认滞后、少缴增值税及企业所得税风险"), QStringLiteral("可能被视作隐瞒预收款项，涉及延迟确认收入及少缴相关税费的风险"), QStringLiteral("或因隐瞒预收款，存在收入确认不及时、少缴增值税与企业所得税的风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("易被怀疑通过往来款调节收入，导致纳税申报不真实，引发税务稽查"), QStringLiteral("易被疑通过往来款调节收入，致纳税申报不实，引发税务稽查"), QStringLiteral("可能因往来款调节收入遭怀疑，造成申报不实，触发税务稽查"), QStringLiteral("易被认定通过往来款调节收入，导致申报不真实，引来税务稽查"), QStringLiteral("或因往来款调节收入被怀疑，致使纳税申报失实，引发税务稽查"), QStringLiteral("易因往来款调节收入遭质疑，造成申报不真实，触发税务稽查")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能因未及时将超额收款转为收入申报，被认定为逃避纳税义务，面临补税、滞纳金及罚款"), QStringLiteral("可能因超额收款未及时转收入申报，被认定为逃避纳税，面临补税、滞纳金及罚款"), QStringLiteral("若超额收款未及时转收入申报，可能被视作逃避纳税义务，面临补税、滞纳金及罚款"), QStringLiteral("可能因超额收款未及时申报收入，被认定为逃避纳税，面临补税、滞纳金及罚款"), QStringLiteral("若未及时将超额收款转收入申报，可能被认定为逃避纳税义务，面临补税、滞纳金及罚款"), QStringLiteral("可能因超额收款未及时确认收入申报，被视作逃避纳税，面临补税、滞纳金及罚款")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时将负数余额转入预收账款或合同负债，规范科目核算"), QStringLiteral("及时将负数余额转入预收账款或合同负债，规范账务核算"), QStringLiteral("迅速将负数余额结转至预收账款或合同负债，规范科目记录"), QStringLiteral("及时将负数余额调整至预收账款或合同负债，规范会计核算"), QStringLiteral("尽快将负数余额转入预收账款或合同负债，规范科目处理"), QStringLiteral("及时将负数余额划转至预收账款或合同负债，规范账务处理")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查负数形成原因，确认是否满足收入确认条件，按规定结转收入并申报纳税"), QStringLiteral("核查负数成因，确认是否符合收入确认条件，依规结转收入并申报纳税"), QStringLiteral("查清负数形成原因，判断是否满足收入确认条件，按规定结转收入并完成纳税申报"), QStringLiteral("核实负数产生缘由，确认是否达收入确认标准，依规结转收入并申报纳税"), QStringLiteral("核查负数形成原因，确认是否符合收入确认要求，按规定结转收入并进行纳税申报"), QStringLiteral("查清负数成因，判断是否满足收入确认条件，依规结转收入并履行纳税申报义务")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对关联方往来的负数余额，留存定价合理性证明材料，避免被认定为违规交易"), QStringLiteral("关联方往来负数余额，需留存定价合理证明，避免被认定为违规交易"), QStringLiteral("对关联方往来的负数余额，留存定价合理性凭证，以防被认定为违规交易"), QStringLiteral("关联方往来负数余额，应留存定价合理依据，避免被认定为违规交易"), QStringLiteral("针对关联方往来负数余额，留存定价合理性证明，防止被认定为违规交易"), QStringLiteral("关联方往来的负数余额，需留存定价合理佐证材料，避免被认定为违规交易")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账的负数金额，确保往来款核算真实、合规，减少税务稽查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保往来款核算真实合规，降低税务稽查风险"), QStringLiteral("定期清理长期挂账的负数金额，保证往来款核算真实合规，减少税务稽查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保往来款核算真实合规，降低税务检查风险"), QStringLiteral("定期清理长期挂账的负数金额，保障往来款核算真实合规，减少税务稽查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保往来款核算真实合规，降低税务稽查隐患")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立台账跟踪超额收款情况，同步更新合同履行进度，按税法要求及时完成涉税处理"), QStringLiteral("建立台账跟踪超额收款，同步更新合同履约进度，按税法要求及时完成涉税处理"), QStringLiteral("建台账跟踪超额收款情况，同步更新合同履行进度，依税法规定及时完成涉税处理"), QStringLiteral("建立台账追踪超额收款，同步更新合同履约进度，按税法要求及时完成涉税处理"), QStringLiteral("建台账跟踪超额收款情况，同步更新合同履行进度，按税法规定及时完成涉税处理"), QStringLiteral("建立台账跟踪超额收款，同步更新合同履行进度，依税法要求及时完成涉税处理")},
         {}},
    };
    return steps;
}

// Covers a zero or positive receivable. High adds one risk and one measure, while NotHigh brings
// in the related-party measure instead, so four measures come out either way. Risks vary from two
// (not high, not a general taxpayer) to four (both true).
const std::vector<Step> &AccountsReceivableNonNegativeSteps()
{
    // The first step is the only one with a {ratio} placeholder, and all six of its wordings carry
    // it. It is guarded by High, so a ratio is printed only when it has passed the industry line.
    // A wording added to that pool should keep the placeholder, or the figure is lost when that
    // wording is drawn.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::High,
         {QStringLiteral("占营收的比例达{ratio}，缺乏证据链易被认定为虚开销售发票"), QStringLiteral("在营收中占比{ratio}，缺证据易被认定虚开发票"), QStringLiteral("占营收的{ratio}，无证据链易被认作虚开"), QStringLiteral("营收中占比{ratio}，缺凭证易被认定虚开发票"), QStringLiteral("占营收{ratio}，证据链不足易被认作虚开"), QStringLiteral("营收中占比{ratio}，缺证据易被判定虚开发票")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("销售收入计入应收账款贷方长期挂账，或账外隐匿收入风险"), QStringLiteral("销售收入挂应收账款贷方长期未转，或账外隐匿收入风险"), QStringLiteral("已实现收入长期挂应收贷方，或账外隐匿收入的风险"), QStringLiteral("销售收入挂应收贷方不结转，或账外隐匿收入风险"), QStringLiteral("已确认收入长期挂应收贷方，或账外隐匿收入风险"), QStringLiteral("销售收入长期挂应收贷方，或账外隐匿收入的风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("坏账损失税前扣除需符合税法规定，否则可能被纳税调增"), QStringLiteral("坏账税前扣除需合规，否则可能调增纳税"), QStringLiteral("坏账损失扣税应符合税法，不然可能被调增"), QStringLiteral("坏账税前扣除不合规，可能面临纳税调增"), QStringLiteral("税法规定内的坏账可扣除，否则需调增税款"), QStringLiteral("坏账扣税需符合规定，否则可能被纳税调增")},
         {}},
        {Target::Risk, Condition::GeneralTaxpayer,
         {QStringLiteral("确认收入时已缴税，变成坏账损失无法退回增值税"), QStringLiteral("收入确认时已缴税，坏账后增值税不退"), QStringLiteral("确认收入已缴税，坏账损失增值税不可退"), QStringLiteral("收入缴税在先，坏账后增值税无法退回"), QStringLiteral("已税收入成坏账，增值税不予退还"), QStringLiteral("确认收入时缴税，坏账后增值税不退")},
         {}},
        {Target::Measure, Condition::High,
         {QStringLiteral("留存证据链，通过对账确认、加速回款降低规模及占比"), QStringLiteral("留存证据链，通过对账确认与加速回款降低规模及占比"), QStringLiteral("保存证据材料，借助对账确认和加快回款缩减规模及占比"), QStringLiteral("留存完整证据，通过对账确认、加速回款降低金额及占比"), QStringLiteral("保存证据链条，依靠对账确认与加快回款减少规模及占比"), QStringLiteral("留存相关凭证，通过对账确认、加速回款降低数额及占比")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期对账并取得对方确认凭证，确保交易真实性"), QStringLiteral("定期核对账目并获取对方确认凭据，保证交易真实"), QStringLiteral("按期对账并取得对方确认凭证，确保交易真实有效"), QStringLiteral("定期对账且获取对方确认单据，保障交易真实性"), QStringLiteral("按期核对账目并取得对方确认文件，确保交易真实"), QStringLiteral("定期对账并获取对方确认凭证，保证交易真实可靠")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("按会计准则计提坏账准备，并留存相关证据链"), QStringLiteral("依会计准则计提坏账准备，留存相关证据链"), QStringLiteral("按会计准则计提坏账，同时留存配套证据材料"), QStringLiteral("遵循会计准则计提坏账准备，留存相关凭证依据"), QStringLiteral("按会计准则计提坏账准备，并保存完整证据链条"), QStringLiteral("依据会计准则计提坏账，留存相关证据资料")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对长期未收回款项（如3年以上）及时收集无法收回的证明材料"), QStringLiteral("对长期未回款（如3年以上），及时收集无法收回的证明材料"), QStringLiteral("针对3年以上未收回款项，及时收集无法收回的凭证"), QStringLiteral("对超期未收款项（如3年以上），及时收集无法收回的证明文件"), QStringLiteral("对于3年以上未收回的款项，及时收集无法收回的相关材料"), QStringLiteral("对长期未收回款项（如3年以上），及时收集无法收回的凭据")},
         {}},
        {Target::Measure, Condition::NotHigh,
         {QStringLiteral("关联方应收账款需保证交易价格公允，留存交易合同及定价依据"), QStringLiteral("关联方应收账款需确保交易定价公允，留存合同及定价依据"), QStringLiteral("关联方应收款项应保证价格公允，留存交易合同与定价凭证"), QStringLiteral("关联方应收账款需维持交易价格公允，保存合同及定价依据"), QStringLiteral("关联方应收款要保证交易定价合理公允，留存合同及定价资料"), QStringLiteral("关联方应收账款需确保交易价格公允，留存相关合同与定价依据")},
         {}},
    };
    return steps;
}

// One table serves every notes balance, with no split on the sign. Two risks and five measures
// always appear; the input VAT risk needs a general taxpayer and the large-note risk needs a
// balance above the amount line, giving at most four risks.
const std::vector<Step> &NotesReceivableSteps()
{
    // No wording here contains a placeholder, so the generator can leave the ratio and amount
    // texts unset. A step that quotes a figure would need the matching field filled in
    // CurrentAccountTaxRiskNotesReceivable first.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::GeneralTaxpayer,
         {QStringLiteral("对应交易若缺合规凭证，可能无法正常抵扣进项税，增加税负"), QStringLiteral("票据关联交易若缺乏合规凭证，进项税可能难以正常抵扣，致使税负加重"), QStringLiteral("若票据对应的交易缺少合规凭证，进项税抵扣可能无法正常进行，企业税负随之增加"), QStringLiteral("票据所涉交易若没有合规凭证，进项税正常抵扣恐受阻碍，进而加重企业税负"), QStringLiteral("因票据对应交易缺乏合规凭证，进项税可能无法顺利抵扣，导致企业税负上升"), QStringLiteral("票据相关交易若缺合规凭证，进项税抵扣或许无法正常实现，使企业税负增加")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("票据逾期形成坏账，若无法提供充分证据，所得税无法税前扣除"), QStringLiteral("票据超期变成坏账，要是不能拿出足够证据，所得税无法在税前扣除"), QStringLiteral("票据逾期产生坏账，若缺乏充分证据支撑，所得税不得进行税前扣除"), QStringLiteral("当票据逾期形成坏账时，若无法提供充足证据，所得税在税前扣除将不被允许"), QStringLiteral("票据逾期导致坏账，若没有充分证据，所得税不能在税前予以扣除"), QStringLiteral("票据超期形成坏账，若不能提供足够的证明材料，所得税无法享受税前扣除待遇")},
         {}},
        {Target::Risk, Condition::AboveLine,
         {QStringLiteral("大额票据若与实际经营匹配度低，易引发税务机关对收入真实性的稽查"), QStringLiteral("金额较大的票据要是和实际经营情况匹配度不高，容易引发税务机关对收入真实性的核查"), QStringLiteral("大额票据若与实际经营的契合度较低，容易引发税务部门针对收入真实性的检查"), QStringLiteral("大额票据若与实际经营的匹配程度不高，税务机关很可能会对收入的真实性展开稽查"), QStringLiteral("大额票据如果与实际经营的相符度低，就容易促使税务机关对收入真实性进行核查"), QStringLiteral("若大额票据与实际经营的匹配度不佳，税务部门针对收入真实性的稽查便很容易发生")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("涉及购销合同的票据，若未按规定足额缴纳印花税，可能面临处罚"), QStringLiteral("对于涉及购销合同的票据，若未依照规定足额缴纳印花税，将可能遭受相应处罚"), QStringLiteral("凡涉及购销合同的票据，倘若未按规定足额缴纳印花税，存在面临处罚的可能性"), QStringLiteral("涉及购销合同的票据，如未按规定足额缴纳印花税，或许会受到处罚"), QStringLiteral("针对涉及购销合同的票据，若未能依照规定足额缴纳印花税，可能导致处罚的发生"), QStringLiteral("涉及购销合同的票据，若未按规定足额缴纳印花税，有被处以处罚的风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("保证票据关联业务真实合规，留存完整凭证以证合理性"), QStringLiteral("确保票据所涉业务真实合规，留存完整凭证以证明其合理性"), QStringLiteral("保证票据关联业务真实合法，保存齐全凭证以佐证其合理性"), QStringLiteral("确保与票据相关的业务真实合规，留存完整凭据以说明其合理性"), QStringLiteral("保证票据关联业务真实合乎规定，保存完整凭证以证实其合理性"), QStringLiteral("确保票据涉及的业务真实合规，留存齐全凭据以证明其合理性")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("按税法规定处理票据相关操作，及时足额申报缴纳税费"), QStringLiteral("依据税法规定处置票据相关操作，按时足额申报并缴纳税费"), QStringLiteral("按照税法要求办理票据相关业务，及时且足额进行税费申报与缴纳"), QStringLiteral("遵循税法规定处理票据相关事宜，如期足额完成税费的申报和缴纳"), QStringLiteral("依照税法规定对票据相关操作进行处理，确保税费申报缴纳及时足额"), QStringLiteral("根据税法规定操作票据相关业务，保证税费申报缴纳及时且足额")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("提前收集逾期等相关证据，为坏账税前扣除提供依据"), QStringLiteral("预先收集逾期及其他相关证据，为坏账在税前扣除提供凭据"), QStringLiteral("提前归集逾期等相关证明材料，为坏账税前扣除提供依据"), QStringLiteral("事先收集逾期等相关证据，为坏账的税前扣除提供支撑依据"), QStringLiteral("预先汇集逾期及其他相关证据，为坏账在税前扣除提供凭证"), QStringLiteral("提前收集逾期等相关证明文件，为坏账税前扣除提供合规依据")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立专项台账记录票据全流程，确保与税务处理一致"), QStringLiteral("设立专项台账记录票据完整流程，确保与税务处理保持一致"), QStringLiteral("建立专门台账登记票据全流程信息，保证与税务处理相统一"), QStringLiteral("构建专项台账记录票据全程情况，确保与税务处理口径一致"), QStringLiteral("设立专门台账记载票据全流程，确保其与税务处理保持同步一致"), QStringLiteral("建立专项台账对票据全流程进行记录，保障与税务处理的一致性")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期自查并咨询专业方，确保税务处理合规以避风险"), QStringLiteral("定期开展自查并咨询专业机构，确保税务处理合规以规避风险"), QStringLiteral("按期进行自查并向专业方咨询，保障税务处理合规以防范风险"), QStringLiteral("定期实施自查并寻求专业意见，确保税务处理合规以规避潜在风险"), QStringLiteral("按期开展自查并咨询专业人士，保证税务处理合规以防范相关风险"), QStringLiteral("定期进行自查并借助专业力量，确保税务处理合规以规避风险")},
         {}},
    };
    return steps;
}

// A negative prepayment is in substance money owed to the supplier, so the measures move it to
// accounts payable and look for costs not yet booked. The caller passes default Facts, which works
// because each step is Always and no wording has a placeholder.
const std::vector<Step> &PrepaymentsNegativeSteps()
{
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("长期挂账的负数余额可能被视作无合理依据的资金往来，涉及关联交易定价违规风险"), QStringLiteral("长期挂账的负数余额或被视作无合理依据资金往来，存在关联交易定价违规风险"), QStringLiteral("长期挂账的负数余额可能被视为无合理依据资金往来，涉及关联交易定价不合规风险"), QStringLiteral("长期挂账的负数余额易被视作无合理依据资金往来，存在关联交易定价违规风险"), QStringLiteral("长期挂账的负数余额可能被认定为无合理依据资金往来，涉及关联交易定价违规风险"), QStringLiteral("长期挂账的负数余额或被认定为无合理依据资金往来，存在关联交易定价不合规风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能被认定为通过负数挂账掩盖真实业务，存在虚增资产、影响应纳税所得额核算的风险"), QStringLiteral("或被认定通过负数挂账掩盖真实业务，存在虚增资产、影响应纳税所得额核算风险"), QStringLiteral("可能因负数挂账掩盖真实业务，面临虚增资产、干扰应纳税所得额核算的风险"), QStringLiteral("易被认定通过负数挂账掩盖真实业务，存在虚增资产、影响应纳税所得额核算的风险"), QStringLiteral("可能被视作以负数挂账掩盖真实业务，涉及虚增资产、影响应纳税所得额核算风险"), QStringLiteral("或因负数挂账掩盖真实业务，存在虚增资产、导致应纳税所得额核算失实的风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("易被怀疑通过往来款调节利润，导致纳税申报不准确，引发税务核查"), QStringLiteral("易被疑通过往来款调节利润，致纳税申报不准，引发税务核查"), QStringLiteral("可能因往来款调节利润遭怀疑，造成申报失准，触发税务核查"), QStringLiteral("易被认定通过往来款调节利润，导致纳税申报失实，引来税务核查"), QStringLiteral("或因往来款调节利润被怀疑，致使申报不准确，引发税务核查"), QStringLiteral("易因往来款调节利润遭质疑，造成纳税申报失准，触发税务核查")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能被认定为隐瞒应付款项，存在少计成本费用、多缴企业所得税的风险"), QStringLiteral("或被认定隐瞒应付款项，存在少计成本费用、多缴企业所得税风险"), QStringLiteral("可能因隐瞒应付款项，面临少计成本费用、多缴企业所得税的风险"), QStringLiteral("易被认定隐瞒应付款项，存在少计成本费用、多缴企业所得税的风险"), QStringLiteral("可能被视作隐瞒应付款项，涉及少计成本费用、多缴企业所得税风险"), QStringLiteral("或因隐瞒应付款项，存在少计成本费用、导致企业所得税多缴的风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时将负数余额转入应付账款，规范往来款科目核算"), QStringLiteral("及时将负数余额转入应付账款，规范往来款核算"), QStringLiteral("迅速将负数余额结转至应付账款，规范往来科目处理"), QStringLiteral("及时将负数余额调整至应付账款，规范往来款科目记录"), QStringLiteral("尽快将负数余额转入应付账款，规范往来款账务核算"), QStringLiteral("及时将负数余额划转至应付账款，规范往来科目核算")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查负数形成原因，确认是否属于应计成本费用，按规定税前扣除"), QStringLiteral("核查负数成因，确认是否属应计成本费用，依规税前扣除"), QStringLiteral("查清负数形成原因，判断是否为应计成本费用，按规定税前扣除"), QStringLiteral("核实负数产生缘由，确认是否达应计成本费用标准，依规税前扣除"), QStringLiteral("核查负数形成原因，确认是否符合应计成本费用要求，按规定税前扣除"), QStringLiteral("查清负数成因，判断是否属应计成本费用，依规进行税前扣除")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("对关联方往来的负数余额，留存交易定价合理性证明，避免被认定为违规"), QStringLiteral("关联方往来负数余额，需留存交易定价合理证明，避免被认定为违规"), QStringLiteral("对关联方往来的负数余额，留存交易定价合理性凭证，以防被认定为违规"), QStringLiteral("关联方往来负数余额，应留存交易定价合理依据，避免被认定为违规"), QStringLiteral("针对关联方往来负数余额，留存交易定价合理性证明，防止被认定为违规"), QStringLiteral("关联方往来的负数余额，需留存交易定价合理佐证材料，避免被认定为违规")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账的负数金额，确保账实一致，降低税务核查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保账实一致，降低税务核查风险"), QStringLiteral("定期清理长期挂账的负数金额，保证账实相符，减少税务核查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保账实一致，降低税务检查风险"), QStringLiteral("定期清理长期挂账的负数金额，保障账实相符，减少税务核查风险"), QStringLiteral("定期清理长期挂账的负数金额，确保账实一致，降低税务核查隐患")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立预付与应付台账联动机制，实时跟踪业务进度，同步完成涉税处理"), QStringLiteral("建立预付与应付台账联动机制，实时跟踪业务进度，同步完成涉税处理"), QStringLiteral("构建预付与应付台账联动机制，实时追踪业务进度，同步完成涉税处理"), QStringLiteral("建立预付与应付台账联动机制，实时跟进业务进度，同步完成涉税处理"), QStringLiteral("搭建预付与应付台账联动机制，实时跟踪业务进度，同步完成涉税处理"), QStringLiteral("建立预付与应付台账联动机制，实时掌握业务进度，同步完成涉税处理")},
         {}},
    };
    return steps;
}

// Used for prepayments of zero or more: four risks about genuineness, ageing, early deduction and
// related-party pricing, then five measures. As in the negative table, each step must stay Always
// and free of placeholders unless CurrentAccountTaxRiskPrepayments starts to fill in Facts.
const std::vector<Step> &PrepaymentsNonNegativeSteps()
{
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("预付账款若无真实交易背景，可能被认定为虚构支出，面临应纳税所得额调增"), QStringLiteral("预付账款无真实交易，易被认定为虚支，面临应纳税所得额调增"), QStringLiteral("预付账款缺真实交易背景，可能被定性为虚构支出，导致应纳税所得额调增"), QStringLiteral("无真实交易的预付账款，可能被认定为虚列支出，面临应纳税所得额调整增加"), QStringLiteral("预付账款若交易不真实，易被判定为虚构支出，引发应纳税所得额调增"), QStringLiteral("缺乏真实交易的预付账款，可能被认定为虚支，导致应纳税所得额调增")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("长期未结算的预付账款，易被税务机关认定为不合理支出，可能需补缴税款"), QStringLiteral("预付账款长期未结算，易被认定为不合理支出，可能需补税"), QStringLiteral("长期未结算预付账款，税务机关易认定为不合理支出，存在补税风险"), QStringLiteral("预付账款久未结算，易被视作不合理支出，可能面临补税"), QStringLiteral("长期未结清的预付账款，易被认定为不合理支出，需补税可能性大"), QStringLiteral("预付账款长期挂账未结算，易被判定为不合理支出，可能需补缴税款")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("预付账款对应的成本费用提前税前扣除，不符合配比原则，可能引发税务调整"), QStringLiteral("预付账款对应成本费用提前税前扣除，违配比原则，可能引发税务调整"), QStringLiteral("预付账款相关成本费用提前扣除，不符配比原则，易致税务调整"), QStringLiteral("预付账款对应成本费用超前税前扣除，违配比原则，可能被税务调整"), QStringLiteral("预付账款相关成本费用提前税前扣除，不符合配比原则，或引发税务调整"), QStringLiteral("预付账款对应成本费用提前扣除，违配比原则，可能遭税务调整")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("与关联方的预付账款若定价不公允，可能被判定为利润转移，面临税务稽查"), QStringLiteral("关联方预付账款定价不公允，可能被认定为转移利润，面临税务稽查"), QStringLiteral("与关联方的预付账款定价失当，或被判定为利润转移，遭税务稽查"), QStringLiteral("关联方预付账款定价不公允，易被定性为利润转移，面临税务核查"), QStringLiteral("与关联方预付账款定价不公，可能被认定为转移利润，引发税务稽查"), QStringLiteral("关联方预付账款定价失公允，或被判定为利润转移，面临税务检查")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("确保预付账款对应真实交易，留存合同、物流等佐证材料"), QStringLiteral("保证预付账款对应真实交易，留存合同、物流等佐证"), QStringLiteral("确保预付账款关联真实交易，留存合同、物流等凭证"), QStringLiteral("预付账款需对应真实交易，留存合同、物流等佐证材料"), QStringLiteral("确保预付账款基于真实交易，留存合同、物流等凭据"), QStringLiteral("保证预付账款对应真实交易，留存合同、物流等证明材料")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账预付账款，及时结算或核销并留存依据"), QStringLiteral("定期清理长期挂账预付账款，及时结算或核销并留存凭据"), QStringLiteral("按期清理长期挂账预付账款，及时结算或核销并留存依据"), QStringLiteral("定期清理长期挂账预付账款，及时结算或核销并留存证明"), QStringLiteral("定期清理长期挂账预付账款，及时结算或核销并留存佐证"), QStringLiteral("按期清理长期挂账预付账款，及时结算或核销并留存凭证")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("按配比原则扣除预付账款对应成本，避免提前税前扣除"), QStringLiteral("按配比原则扣除预付账款对应成本，杜绝提前税前扣除"), QStringLiteral("依配比原则扣除预付账款对应成本，避免超前税前扣除"), QStringLiteral("按配比原则扣除预付账款对应成本，防止提前税前扣除"), QStringLiteral("遵循配比原则扣除预付账款对应成本，避免提前税前扣除"), QStringLiteral("按配比原则扣除预付账款对应成本，不得提前税前扣除")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方预付账款定价保持公允，留存定价合理性证明"), QStringLiteral("关联方预付账款定价需公允，留存定价合理证明"), QStringLiteral("关联方预付账款定价保持公允，留存定价合理性凭据"), QStringLiteral("关联方预付账款定价应公允，留存定价合理佐证"), QStringLiteral("关联方预付账款定价需公允，留存定价合理性依据"), QStringLiteral("关联方预付账款定价保持公允，留存定价合理证明材料")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时取得预付账款合规凭证（如发票），确保支出可税前扣除"), QStringLiteral("及时获取预付账款合规凭证（如发票），确保支出可税前扣除"), QStringLiteral("按期取得预付账款合规凭证（如发票），保障支出可税前扣除"), QStringLiteral("及时取得预付账款合规凭证（如发票），确保支出能税前扣除"), QStringLiteral("按时获取预付账款合规凭证（如发票），保障支出可税前扣除"), QStringLiteral("及时取得预付账款合规凭证（如发票），确保支出准予税前扣除")},
         {}},
    };
    return steps;
}

// Mirrors the other negative tables for other receivables: the balance is treated as a liability
// to be moved to other payables, and income-like items are to be declared. Nothing here depends on
// Facts, so the amount prepared by the generator goes unused for negative balances.
const std::vector<Step> &OtherReceivablesNegativeSteps()
{
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::Always,
         {QStringLiteral("长期负数挂账可能被视作无合理商业目的的资金占用，面临纳税调整"), QStringLiteral("长期负数挂账或被视作无合理商业目的资金占用，面临纳税调整"), QStringLiteral("长期负数挂账可能被视为无合理商业目的资金占用，需面临纳税调整"), QStringLiteral("长期负数挂账易被视作无合理商业目的资金占用，面临纳税调整风险"), QStringLiteral("长期负数挂账可能被认定为无合理商业目的资金占用，面临纳税调整"), QStringLiteral("长期负数挂账或被认定为无合理商业目的资金占用，需面临纳税调整")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("易被怀疑通过关联方资金往来转移利润，引发转让定价税务风险"), QStringLiteral("易被疑通过关联方资金往来转移利润，引发转让定价税务风险"), QStringLiteral("可能因关联方资金往来转移利润遭怀疑，触发转让定价税务风险"), QStringLiteral("易被认定通过关联方资金往来转移利润，引发转让定价税务风险"), QStringLiteral("或因关联方资金往来转移利润被怀疑，导致转让定价税务风险"), QStringLiteral("易因关联方资金往来转移利润受质疑，引发转让定价税务风险")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能被认定为通过往来款虚构资产，影响应纳税所得额核算的准确性"), QStringLiteral("或被认定通过往来款虚构资产，影响应纳税所得额核算准确性"), QStringLiteral("可能因往来款虚构资产被认定，干扰应纳税所得额核算准确性"), QStringLiteral("易被视作通过往来款虚构资产，影响应纳税所得额核算准确性"), QStringLiteral("可能被认定以往来款虚构资产，导致应纳税所得额核算失准"), QStringLiteral("或因通过往来款虚构资产，影响应纳税所得额核算的准确性")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若属于未确认的收入性质款项，可能因延迟申报导致少缴增值税及企业所得税"), QStringLiteral("若为未确认的收入性质款项，可能因延迟申报少缴增值税及企业所得税"), QStringLiteral("若属未确认的收入类款项，或因申报滞后导致少缴增值税及企业所得税"), QStringLiteral("若为未确认的收入性质款项，可能因延迟申报引发增值税及企业所得税少缴风险"), QStringLiteral("若属未确认的收入类款项，或因申报延迟造成增值税及企业所得税少缴"), QStringLiteral("若为未确认的收入性质款项，可能因申报滞后少缴增值税及企业所得税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("及时将负数余额转入其他应付款，规范往来科目核算"), QStringLiteral("及时将负数余额转入其他应付款，规范往来核算"), QStringLiteral("迅速将负数余额结转至其他应付款，规范往来科目处理"), QStringLiteral("及时将负数余额调整至其他应付款，规范往来科目记录"), QStringLiteral("尽快将负数余额转入其他应付款，规范往来账务核算"), QStringLiteral("及时将负数余额划转至其他应付款，规范往来科目核算")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查负数成因，区分款项性质，对收入类款项及时申报纳税"), QStringLiteral("核查负数成因，区分款项性质，收入类款项及时申报纳税"), QStringLiteral("查清负数缘由，划分款项性质，收入类款项及时申报纳税"), QStringLiteral("核实负数成因，区分款项属性，收入类款项及时申报纳税"), QStringLiteral("核查负数形成原因，区分款项性质，收入类款项及时申报缴税"), QStringLiteral("查清负数成因，划分款项类型，收入类款项及时申报纳税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方往来负数余额需留存交易合理性证明，防范转让定价风险"), QStringLiteral("关联方往来负数余额需留存交易合理证明，防范转让定价风险"), QStringLiteral("关联方往来负数余额应留存交易合理性凭证，防范转让定价风险"), QStringLiteral("关联方往来负数余额需留存交易合理依据，防范转让定价风险"), QStringLiteral("针对关联方往来负数余额，留存交易合理性证明，防范转让定价风险"), QStringLiteral("关联方往来负数余额需留存交易合理佐证材料，防范转让定价风险")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("定期清理长期挂账负数金额，确保账实一致并附合规依据"), QStringLiteral("定期清理长期挂账负数金额，确保账实一致并附合规凭证"), QStringLiteral("定期清理长期挂账负数金额，保证账实相符并附合规依据"), QStringLiteral("定期清理长期挂账负数金额，确保账实一致并备合规证明"), QStringLiteral("定期清理长期挂账负数金额，保障账实相符并附合规依据"), QStringLiteral("定期清理长期挂账负数金额，确保账实一致并附合法依据")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立往来款动态监控机制，跟踪业务进度同步完成涉税处理"), QStringLiteral("建立往来款动态监控机制，跟踪业务进度同步完成涉税处理"), QStringLiteral("构建往来款动态监控机制，追踪业务进度同步完成涉税处理"), QStringLiteral("建立往来款动态监控机制，跟进业务进度同步完成涉税处理"), QStringLiteral("搭建往来款动态监控机制，跟踪业务进度同步完成涉税处理"), QStringLiteral("建立往来款动态监控机制，掌握业务进度同步完成涉税处理")},
         {}},
    };
    return steps;
}

// Covers other receivables of zero or more. Four risks and five measures always appear, and a
// fifth risk comes first when the balance is above the amount line.
const std::vector<Step> &OtherReceivablesNonNegativeSteps()
{
    // The first step is the only one that uses {amount}, and its wordings print the unit 万元
    // themselves, so the value put in must already be in units of ten thousand yuan. The
    // shareholder loan step has five wordings where the others have six, so no code may assume a
    // fixed pool size.
    static const std::vector<Step> steps = {
        {Target::Risk, Condition::AboveLine,
         {QStringLiteral("金额偏高（{amount}万元），可能存在关联方资金占用或股东借款"), QStringLiteral("金额偏高（{amount} 万元），或存在关联方资金占用及股东借款"), QStringLiteral("金额偏高（{amount} 万元），可能涉及关联方资金占用或股东借款"), QStringLiteral("金额偏高（{amount} 万元），或存在关联方占用资金、股东借款情况"), QStringLiteral("金额偏高（{amount} 万元），可能存在关联方资金占用、股东借款情形"), QStringLiteral("金额偏高（{amount} 万元），或涉及关联方资金占用、股东借款")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若为股东借款且长期未归还，可能被认定为“视同分红”，需缴纳20%个人所得税"), QStringLiteral("股东借款长期未还，可能被视作分红，需缴20%个税"), QStringLiteral("股东借款长期未归还，或被认定为视同分红，需缴20%个人所得税"), QStringLiteral("股东长期未还借款，可能被定性为分红，需按20%缴个税"), QStringLiteral("股东借款长期未还，或被认定为视同分红，需缴纳20%个税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若为员工借款且长期未归还，需按照工资薪金，缴纳个人所得税"), QStringLiteral("员工借款长期未还，需按工资薪金缴个税"), QStringLiteral("员工长期未还借款，需视作工资薪金缴纳个税"), QStringLiteral("员工借款长期未归还，需按工资薪金缴纳个人所得税"), QStringLiteral("员工长期未还借款，需按工资薪金计缴个税"), QStringLiteral("员工借款长期未还，需作为工资薪金缴纳个人所得税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("若为关联方无息借款，可能被税务机关核定利息收入，涉及增值税及企业所得税"), QStringLiteral("关联方无息借款，可能被核定利息收入，涉及增值税及企业所得税"), QStringLiteral("关联方无息借款，或被税务机关核定利息，涉增值税与企业所得税"), QStringLiteral("关联方无息借款，可能被核定利息收入，需缴增值税及企业所得税"), QStringLiteral("关联方无息借款，税务机关或核定利息，涉及增值税和企业所得税"), QStringLiteral("关联方无息借款，可能被核定利息，涉及增值税及企业所得税")},
         {}},
        {Target::Risk, Condition::Always,
         {QStringLiteral("可能存在虚构其他应收款以转移利润或隐瞒收入的情况"), QStringLiteral("可能通过虚构其他应收款转移利润或隐瞒收入"), QStringLiteral("或存在虚构其他应收款以转移利润、隐瞒收入的情形"), QStringLiteral("可能虚构其他应收款用于转移利润或隐瞒收入"), QStringLiteral("或通过虚构其他应收款转移利润、隐瞒收入"), QStringLiteral("可能存在虚构其他应收款转移利润或隐瞒收入的情况")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("核查款项性质，对股东借款督促及时归还，避免跨年挂账"), QStringLiteral("核查款项性质，督促股东借款及时归还，避免跨年挂账"), QStringLiteral("核实款项性质，督促股东及时归还借款，防止跨年挂账"), QStringLiteral("核查款项性质，督促股东借款按期归还，避免跨年挂账"), QStringLiteral("核实款项性质，督促股东借款及时归还，杜绝跨年挂账"), QStringLiteral("核查款项性质，督促股东及时清偿借款，避免跨年挂账")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("规范员工借款审批流程，及时清理长期未还借款，对逾期未还部分按工资薪金代扣代缴个人所得税"), QStringLiteral("规范员工借款审批，及时清理长期未还借款，逾期部分按工资薪金代扣个税"), QStringLiteral("规范员工借款审批流程，及时清收长期未还借款，逾期未还部分按工资薪金代扣个税"), QStringLiteral("规范员工借款审批，及时清理长期未还借款，逾期部分视同工资薪金代扣个税"), QStringLiteral("规范员工借款审批流程，及时清理长期未还借款，逾期部分按工资薪金代缴个税"), QStringLiteral("规范员工借款审批，及时清收长期未还借款，逾期未还部分按工资薪金代扣个税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("关联方借款需签订规范合同并按市场利率收取利息，依法纳税"), QStringLiteral("关联方借款应签规范合同，按市价计息并依法纳税"), QStringLiteral("关联方借款需签合规合同，依市场利率收息并纳税"), QStringLiteral("关联方借款应签规范合同，按市场利率计息并依法缴税"), QStringLiteral("关联方借款需签合规合同，按市价收息并依法纳税"), QStringLiteral("关联方借款应签规范合同，依市场利率收息并缴税")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("清理长期挂账款项，对确实无法收回的款项按规定计提坏账并留存证明材料"), QStringLiteral("清理长期挂账款项，确无法收回的按规计提坏账并留存证明"), QStringLiteral("清理长期挂账款项，确实无法收回的依规计提坏账并留存材料"), QStringLiteral("清理长期挂账款项，确不能收回的按规定计提坏账并留存凭据"), QStringLiteral("清理长期挂账款项，无法收回的按规计提坏账并留存证明材料"), QStringLiteral("清理长期挂账款项，确无法收回的依规计提坏账并留存佐证")},
         {}},
        {Target::Measure, Condition::Always,
         {QStringLiteral("建立其他应收款台账，详细记录每笔款项的发生原因、期限及还款计划"), QStringLiteral("建其他应收款台账，详记每笔款项原因、期限及还款计划"), QStringLiteral("设立其他应收款台账，详细记录每笔款项发生原因、期限及还款计划"), QStringLiteral("建其他应收款台账，记录每笔款项原因、期限及还款计划"), QStringLiteral("设立其他应收款台账，详记每笔款项发生原因、期限及还款计划"), QStringLiteral("建其他应收款台账，详细载明每笔款项原因、期限及还款计划")},
         {}},
    };
    return steps;
}
// The receivables share above which a large balance stands out, by industry.
constexpr IndustryBenchmarkTable kReceivablesShareLine = {0.15, 0.3, 0.1, 0.5, 0.4, 0.3, 0.4, 0.4, 0.1, 0.4};

} // namespace

namespace CurrentAccountSteps {

// Turns a step table into text. It only appends and never clears, so sentences from several
// accounts can collect in the same two lists, and a caller wanting a fresh result must pass empty
// ones. An empty table leaves both lists as they were.
void Run(const std::vector<Step> &steps, const Facts &facts, QStringList &risks, QStringList &measures)
{
    // Steps are handled strictly in table order, and risks and measures may be mixed in a table
    // because each step names its own list. The relative order within each list still follows the
    // table.
    for (const Step &step : steps) {
        // Points into the step instead of copying its pool. HighElse may redirect it below, and
        // the draw after the switch then works the same for all conditions.
        const QStringList *pool = &step.pool;
        // Inside this switch, continue skips to the next step, while break leaves the switch and
        // goes on to draw a sentence. There is no default case, so a new Condition value without a
        // case of its own would behave like Always.
        switch (step.condition) {
        case Condition::Always:
            break;
        case Condition::High:
            if (!facts.high)
                continue;
            break;
        // The exact opposite of High. Pairing a High step with a NotHigh step gives one of the two
        // for any facts, at different places in the table if wanted.
        case Condition::NotHigh:
            if (facts.high)
                continue;
            break;
        // Never skips the step: a high balance draws from the main pool and any other from the
        // alternative pool. A step with this condition therefore needs both pools filled, unlike
        // the steps above that leave the second one empty.
        case Condition::HighElse:
            if (!facts.high)
                pool = &step.otherwise;
            break;
        case Condition::GeneralTaxpayer:
            if (!facts.generalTaxpayer)
                continue;
            break;
        // Tests the amount alone, whereas High for receivables also requires the share of revenue
        // to pass the industry line. A generator must set aboveLine itself for steps of this kind.
        case Condition::AboveLine:
            if (!facts.aboveLine)
                continue;
            break;
        }
        // The drawn sentence is a separate string, so filling the placeholders below does not
        // touch the shared static table and later runs still find {ratio} and {amount} in place.
        QString text = TaxRiskSupport::Draw(*pool);
        // QString::replace edits the string and returns it, which allows the chain. A sentence
        // without a placeholder passes through unchanged, but one whose fact was left empty would
        // print with a gap. The choice of list below works because both branches are QStringList
        // references, so append reaches the caller's object.
        text.replace(QStringLiteral("{ratio}"), facts.ratio).replace(QStringLiteral("{amount}"), facts.amount);
        (step.target == Target::Risk ? risks : measures).append(text);
    }
}

// Gives the amount a balance must exceed to count as large, in the same unit as the balance.
// Callers must pass the unit the balance is really in: 450000 held in yuan is above the line, but
// the same sum held as 45 in ten thousands would fall far below it if the unit were read as yuan.
double AmountLine(const QString &unit)
{
    // Both figures are the same sum, since 300000 yuan is 30 times ten thousand. Any unit that
    // IsYuan does not accept is treated as ten thousand yuan, an empty or unknown one included.
    return TaxRiskSupport::IsYuan(unit) ? 300000.0 : 30.0;
}

// Takes revenue from the income statement figures for use as the denominator of the receivables
// share. The value can be zero, so a caller that divides by it has to check first.
double CurrentRevenue(const FinancialStatementSet &statements)
{
    return TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::Revenue);
}

// Reads the cost line from the same figures object as CurrentRevenue, through the same lookup, so
// the two values can be set against each other.
double CurrentCost(const FinancialStatementSet &statements)
{
    return TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::CostOfRevenue);
}

} // namespace CurrentAccountSteps

// Finds the generator for an account by its exact Chinese name and passes all arguments on
// unchanged, the sign of the balance included. An unknown name, or one with extra spaces, adds
// nothing to either list and gives no error.
void TaxRiskTexts::CurrentAccountTaxRiskByName(const FinancialStatementSet &statements, const QString &accountName,
                                               double balance, QStringList &risks, QStringList &measures,
                                               IndustryIndex industry, int taxpayerType)
{
    using Generator = void (*)(const FinancialStatementSet &, double, QStringList &, QStringList &, IndustryIndex, int);
    // Ties an account name to its generator. All generators share one signature, and those that do
    // not need the industry or taxpayer type simply leave those parameters unnamed, so one pointer
    // type fits them all.
    struct Entry
    {
        // Held as plain bytes and decoded with fromUtf8 at comparison, so the string literals must
        // be compiled as UTF-8; in another encoding no name would match.
        const char *name;
        // An ordinary function pointer, so the target has to be a static member; a non-static one
        // would not convert to this type.
        Generator generator;
    };
    // The nine names are the same, in the same order, as in CurrentAccountGlossary. An account
    // added or renamed here needs the same change there, or its text will appear without an
    // explanation.
    static const Entry entries[] = {
        {"应收账款", &CurrentAccountTaxRiskAccountsReceivable},
        {"应收票据", &CurrentAccountTaxRiskNotesReceivable},
        {"预付账款", &CurrentAccountTaxRiskPrepayments},
        {"其他应收款", &CurrentAccountTaxRiskOtherReceivables},
        {"应付账款", &CurrentAccountTaxRiskAccountsPayable},
        {"应付票据", &CurrentAccountTaxRiskNotesPayable},
        {"预收账款", &CurrentAccountTaxRiskAdvanceReceipts},
        {"其他应付款", &CurrentAccountTaxRiskOtherPayables},
        {"合同负债", &CurrentAccountTaxRiskContractLiabilities},
    };
    for (const Entry &entry : entries) {
        if (accountName == QString::fromUtf8(entry.name)) {
            entry.generator(statements, balance, risks, measures, industry, taxpayerType);
            // Stops at the first match. The names are distinct, so their order does not affect the
            // result, but a duplicate entry placed later would never be reached.
            return;
        }
    }
}

// Returns a short Chinese explanation of the account, matched by exact name as in
// CurrentAccountTaxRiskByName. It is independent of balances and statements.
QString TaxRiskTexts::CurrentAccountGlossary(const QString &accountName)
{
    // Each row holds the name first and the explanation second, both as UTF-8 bytes that become
    // QString only on use.
    static const char *const glossary[][2] = {
        {"应收账款", "应收未收的销售款项"}, {"应收票据", "应收未收的商业汇票"}, {"预付账款", "预先支付的采购款项"},
        {"其他应收款", "非销售业务的应收款项"}, {"应付账款", "应付未付的采购款项"}, {"应付票据", "应付未付的商业汇票"},
        {"预收账款", "预先收取的客户款项"}, {"其他应付款", "非采购业务的应付款项"}, {"合同负债", "已收但未履约的款项"},
    };
    for (const auto &entry : glossary) {
        if (accountName == QString::fromUtf8(entry[0]))
            return QString::fromUtf8(entry[1]);
    }
    // An unknown account yields a null QString, so callers can test isEmpty to leave the
    // explanation out.
    return {};
}

// The only generator here that looks at revenue and industry. It decides whether the receivable is
// high, then lets the sign of the balance choose the table. For a negative balance the facts are
// still computed but have no effect, because that table has only unconditional steps.
void TaxRiskTexts::CurrentAccountTaxRiskAccountsReceivable(const FinancialStatementSet &statements, double balance,
                                                           QStringList &risks, QStringList &measures,
                                                           IndustryIndex industry, int taxpayerType)
{
    // Must be in the same unit as balance for the share below to make sense, since nothing here
    // converts between them.
    const double revenue = CurrentRevenue(statements);
    // Zero revenue gives a share of 0 instead of a division by zero. Because the industry lines
    // are all positive, such a company never counts as high, however large its receivable, and the
    // 0 is never printed.
    const double ratio = revenue == 0.0 ? 0.0 : balance / revenue;
    Facts facts;
    // Both tests must pass, and both are strict. With 600000 yuan owed on revenue of 1500000 the
    // share is 0.4: above a line of 0.3 it is high, but against a line of 0.5 it is not. A balance
    // of exactly 300000 yuan is never high. The amount test keeps small balances out even when
    // revenue is tiny.
    facts.high = balance > AmountLine(statements.unit) && ratio > BenchmarkValue(kReceivablesShareLine, industry);
    // Only the value 1 enables the general taxpayer steps; any other value leaves out the risk
    // about VAT that cannot be recovered on bad debts.
    facts.generalTaxpayer = taxpayerType == 1;
    // Filled whether or not the balance is high, since Run replaces the placeholder only in
    // sentences that contain it.
    facts.ratio = FormatRatioPercent(ratio, 1.0);
    // Zero counts as non-negative, so an account with no balance still receives that table's
    // unconditional risks and measures. A caller that wants silence for empty accounts has to skip
    // the call.
    Run(balance < 0.0 ? AccountsReceivableNegativeSteps() : AccountsReceivableNonNegativeSteps(), facts, risks,
        measures);
}

// Sets just the two facts the notes table tests. A negative balance gets the same unconditional
// text as a positive one and merely fails the large-note test.
void TaxRiskTexts::CurrentAccountTaxRiskNotesReceivable(const FinancialStatementSet &statements, double balance,
                                                        QStringList &risks, QStringList &measures, IndustryIndex,
                                                        int taxpayerType)
{
    Facts facts;
    facts.generalTaxpayer = taxpayerType == 1;
    // Uses the amount alone, without comparing to revenue or an industry line, so industry is
    // ignored. In yuan, 300001 brings in the step and 300000 does not.
    facts.aboveLine = balance > AmountLine(statements.unit);
    Run(NotesReceivableSteps(), facts, risks, measures);
}

// Only the sign of the balance matters here, so neither the unit nor the statements are read and
// the same text results for any two balances on the same side of zero.
void TaxRiskTexts::CurrentAccountTaxRiskPrepayments(const FinancialStatementSet &, double balance, QStringList &risks,
                                                    QStringList &measures, IndustryIndex, int)
{
    // Default Facts are enough as long as both prepayment tables hold only Always steps. Adding a
    // conditional step to either one means setting the fact it tests here, otherwise it would be
    // judged on defaults.
    Run(balance < 0.0 ? PrepaymentsNegativeSteps() : PrepaymentsNonNegativeSteps(), Facts(), risks, measures);
}

// Combines a split on the sign with an amount test. Only the non-negative table uses the facts,
// for its opening step about a large balance and possible related-party or shareholder borrowing.
void TaxRiskTexts::CurrentAccountTaxRiskOtherReceivables(const FinancialStatementSet &statements, double balance,
                                                         QStringList &risks, QStringList &measures, IndustryIndex, int)
{
    // This account reads the income statement's unit, for the line and the amount.
    const QString &unit = statements.figures.unit;
    Facts facts;
    // The line and the formatted amount must be based on the same unit, or the sentence could call
    // a balance large while quoting a figure that does not fit.
    facts.aboveLine = balance > AmountLine(unit);
    // The flag tells the formatter which unit the balance is in, because the sentence always
    // states ten thousands: a balance of 450000 yuan corresponds to 45 万元.
    facts.amount = FormatWanAmount(balance, TaxRiskSupport::IsYuan(unit));
    Run(balance < 0.0 ? OtherReceivablesNegativeSteps() : OtherReceivablesNonNegativeSteps(), facts, risks, measures);
}
