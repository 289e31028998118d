#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/report_palette.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

using namespace TaxRiskSupport;

namespace {

struct Phrasing
{
    QString opening;
    QString ending;  // the 万 form
};

// The openings are shared by both forms; the 元 form swaps the unit word.
QStringList AmountPool(const QList<Phrasing> &phrasings, const QString &amount, bool yuanForm)
{
    QStringList pool;
    for (const Phrasing &phrasing : phrasings)
        pool.append(phrasing.opening + amount + (yuanForm ? YuanEnding(phrasing.ending) : phrasing.ending));
    return pool;
}

QStringList ReversalPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万会增加当期利润，但税法明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，若漏做调减，会导致多缴企业所得税")},
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万元会增加当期利润，但税法明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，若漏做调减，会造成多缴企业所得税")},
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万元会增加当期利润，然而税法明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需要对应调减应纳税所得额，若漏做调减，会导致多缴企业所得税")},
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万元会增加当期利润，然而税法明确 “未经核定的准备金支出不得税前扣除”，如果此前计提减值时已做纳税调增，此次转回需要对应调减应纳税所得额，如果漏做调减，会导致多缴企业所得税")},
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万元会增加当期利润，但税收法规明确 “未经核定的准备金支出不得税前扣除”，如果此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，如果漏做调减，会导致多缴企业所得税")},
        {QStringLiteral("会计上，资产减值损失转回 "), QStringLiteral(" 万元会增加当期利润，但税收法规明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，若漏做调减，会造成多缴企业所得税")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList ReversalEvidencePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("税法要求减值转回需有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需配套第三方报价、收益报告等材料；若未提供这类依据就转回 "), QStringLiteral(" 万减值，税务机关会不认可，企业需补缴对应税款，还可能因虚构计税依据被罚款")},
        {QStringLiteral("税法要求减值转回需有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需配套第三方报价、收益报告等材料；若未提供这类依据就转回 "), QStringLiteral(" 万减值，税务部门会不认可，企业需补缴对应税款，还可能因虚构计税依据被罚款")},
        {QStringLiteral("税法要求减值转回需要有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需要配套第三方报价、收益报告等材料；若未提供这类依据就转回 "), QStringLiteral(" 万减值，税务主管部门会不认可，企业需要补缴对应税款，还有可能因虚构计税依据被罚款")},
        {QStringLiteral("税法要求减值转回需要有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需要配套第三方报价、收益报告等材料；如果未提供这类依据就转回 "), QStringLiteral(" 万减值，税务主管部门会不认可，公司需要补缴对应税款，还有可能因虚构计税依据被罚款")},
        {QStringLiteral("税收法规要求减值转回需有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需配套第三方报价、收益报告等材料；如果未提供这类依据就转回 "), QStringLiteral(" 万减值，税务机关会不认可，公司需补缴对应税款，还可能因虚构计税依据被罚款")},
        {QStringLiteral("税收法规要求减值转回需有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需配套第三方报价、收益报告等材料；若未提供这类依据就转回 "), QStringLiteral(" 万减值，税务部门会不认可，企业需补缴对应税款，还可能因虚构计税依据被罚款")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList PriorProvisionPool()
{
    return {
        QStringLiteral("此转回行为明确表明企业以往年度计提过资产减值准备，税务机关可能会追溯检查以往年度计提时是否已正确进行了纳税调增，若发现历史问题，企业将面临补税、滞纳金及罚款的风险"),
        QStringLiteral("此转回行为明确表明企业以往年度计提过资产减值准备，税务部门可能会追溯检查以往年度计提时是否已正确进行了纳税调增，若发现历史问题，企业将面对补税、滞纳金及罚款的风险"),
        QStringLiteral("此转回行为明确表明企业以往年度计提过资产减值准备，税务主管部门有可能会追溯检查以往年度计提时是否已正确进行了纳税调增，若发现历史问题，企业将面对补税、滞纳金及罚款的风险"),
        QStringLiteral("此转回行为明确表明公司以往年度计提过资产减值准备，税务主管部门有可能会追溯检查以往年度计提时是否真正已正确进行了纳税调增，如果发现历史问题，公司将面临补税、滞纳金及罚款的风险"),
        QStringLiteral("此转回行为明确表明公司以往年度计提过资产减值准备，税务机关可能会追溯检查以往年度计提时是否真正已正确进行了纳税调增，如果发现历史问题，公司将面临补税、滞纳金和罚款的风险"),
        QStringLiteral("此转回行为明确表明企业以往年度计提过资产减值准备，税务部门可能会追溯检查以往年度计提时是否已正确进行了纳税调增，若发现历史问题，企业将面临补税、滞纳金和罚款的风险"),
    };
}

QStringList UnrealisedReversalPool()
{
    return {
        QStringLiteral("如果该资产并未实际处置或实现价值回升带来的经济利益，税务机关可能认为该收益属于 “未实现”，出于税收确定性原则，要求企业在资产实际处置或收益真正实现时再计入应税收入，当期仍需进行纳税调整"),
        QStringLiteral("如果该资产并未实际处置或实现价值回升带来的经济利益，税务部门可能认为该收益属于 “未实现”，出于税收确定性原则，要求企业在资产实际处置或收益真正实现时再计入应税收入，当期仍需进行纳税调整"),
        QStringLiteral("如果该资产并未实际处置或实现价值回升带来的经济利益，税务主管部门有可能认为该收益属于 “未实现”，出于税收确定性原则，要求企业在资产实际处置或收益真正实现时再计入应税收入，当期仍需要进行纳税调整"),
        QStringLiteral("如果该资产并未实际处置或实现价值回升带来的经济利益，税务主管部门有可能认为该收益属于 “未实现”，出于税收确定性原则，要求公司在资产实际处置或收益真正实现时再计入应税收入，当期仍需要进行纳税调整"),
        QStringLiteral("如果此资产并未实际处置或实现价值回升带来的经济利益，税务机关可能认为此收益属于 “未实现”，出于税收确定性原则，要求公司在资产实际处置或收益真正实现时再计入应税收入，当期仍需进行纳税调整"),
        QStringLiteral("如果此资产并未实际处置或实现价值回升带来的经济利益，税务部门可能认为此收益属于 “未实现”，出于税收确定性原则，要求企业在资产实际处置或收益真正实现时再计入应税收入，当期仍需进行纳税调整"),
    };
}

QStringList ReversalEvidenceAdvicePool()
{
    return {
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，留存完整的交易凭证、评估报告等支持性资料，形成全链条证据链，确保转回基于实际情况，为税务核查提供合规证明"),
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，保留完整的交易凭证、评估报告等支持性材料，形成全链条证据链，确保转回基于实际情况，为税务检查提供合规证明"),
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，妥善留存齐全的交易凭证、评估报告等支持性资料，形成全链条证据链，保证转回基于实际情况，为税务检查提供合规证明"),
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，妥善留存齐全的交易凭证、评估报告等支持性资料，形成全链条证据链，保证转回基于实际情况，为税务核查提供合规佐证"),
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，留存完整的交易凭证、评估报告等支持性资料，形成全链条证据链，确保转回基于实际情况，为税务核查提供合规佐证"),
        QStringLiteral("梳理资产减值转回的触发条件与客观证据，保留完整的交易凭证、评估报告等支持性材料，形成全链条证据链，确保转回基于实际情况，为税务核查提供合规证明"),
    };
}

QStringList ReversalLedgerAdvicePool()
{
    return {
        QStringLiteral("明确会计转回与税法规定的差异，建立专门台账记录转回金额、资产类型及差异调整依据，在汇算清缴时准确调增应纳税所得额，避免因未合规调整导致少缴税款"),
        QStringLiteral("明确会计转回与税法规定的差异，建立专门台账登记转回金额、资产类型及差异调整依据，在汇算清缴时准确调增应纳税所得额，避免因未合规调整造成少缴税款"),
        QStringLiteral("明确会计转回与税法规定的差异，设立专门台账记录转回金额、资产类型及差异调整依据，在汇算清缴时正确调增应纳税所得额，防止因未合规调整导致少缴税款"),
        QStringLiteral("明确会计转回与税收法规要求的差异，建立专门台账记载转回金额、资产类型和差异调整依据，在汇算清缴时准确调增应纳税所得额，避免因未合规调整导致少缴税款"),
        QStringLiteral("明确会计转回与税收法规要求的差异，设立专门台账记载转回金额、资产类型和差异调整依据，在汇算清缴时正确调增应纳税所得额，防止因未合规调整导致少缴税款"),
        QStringLiteral("明确会计转回与税收法规要求的差异，建立专门台账记载转回金额、资产类型和差异调整依据，在汇算清缴时准确调增应纳税所得额，避免因未合规调整造成少缴税款"),
    };
}

QStringList SpecialReportAdvicePool()
{
    return {
        QStringLiteral("若税法要求进行专项申报，需提前撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务机关核查"),
        QStringLiteral("若税法要求进行专项申报，需预先撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务部门检查"),
        QStringLiteral("若税法要求进行专项申报，需要预先撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务主管部门检查"),
        QStringLiteral("如果税法要求进行专项申报，需要提前撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务主管部门核查"),
        QStringLiteral("如果税收法规要求进行专项申报，需提前撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务机关核查"),
        QStringLiteral("若税收法规要求进行专项申报，需提前撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务部门核查"),
    };
}

QStringList ProvisionPool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("该笔计提减少了会计利润，但根据税法规定，未经核定的准备金支出不得税前扣除，因此，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("该笔计提减少了会计利润，但依据税法规定，未经核定的准备金支出不能税前扣除，所以，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将造成少缴企业所得税")},
        {QStringLiteral("该笔计提减少了会计利润，然而依据税法规定，未经核定的准备金支出不得税前扣除，所以，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("该笔计提减少了会计利润，然而根据税法规定，未经核定的准备金支出不得税前扣除，因此，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("此笔计提减少了会计利润，但根据税收法规要求，未经核定的准备金支出不得税前扣除，因此，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税")},
        {QStringLiteral("此笔计提减少了会计利润，但根据税收法规要求，未经核定的准备金支出不能税前扣除，因此，在汇算清缴时，必须将这 "), QStringLiteral(" 万元进行纳税调增，否则将造成少缴企业所得税")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList FutureDeductionPool()
{
    return {
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，若未来处置时，无法提供证明资产已发生永久性、实质性损害的鉴定报告或法定证据，税务机关将不予认可该损失，导致其永远无法税前扣除"),
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，若未来处置时，无法提供证明资产已发生永久性、实质性损害的鉴定报告或法定证据，税务部门将不予认可该损失，造成其永远无法税前扣除"),
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，若未来处置时，无法提供证明资产已发生永久性、实质性损害的鉴定报告或法定证据，税务主管部门将不予认可该损失，导致其永远无法税前扣除"),
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，如果未来处置时，无法提供佐证资产已发生永久性、实质性损害的鉴定报告或法定证据，税务主管部门将不予认可该损失，导致其永远无法税前扣除"),
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，如果未来处置时，无法提供佐证资产已发生永久性、实质性损害的鉴定报告或法定证据，税务机关将不予认可此损失，导致其永远无法税前扣除"),
        QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，若未来处置时，无法提供证明资产已发生永久性、实质性损害的鉴定报告或法定证据，税务部门将不予认可此损失，造成其永远无法税前扣除"),
    };
}

QStringList ProvisionBasisPool()
{
    return {
        QStringLiteral("税务机关可能质疑该减值计提金额的合理性，若认为企业计提依据不足或出于调节利润目的，可能要求企业提供详细的资产可收回金额测算过程、技术鉴定证明等支持性文件，否则不予认可"),
        QStringLiteral("税务部门可能质疑该减值计提金额的合理性，若认为企业计提依据不足或出于调节利润目的，可能要求企业提供详细的资产可收回金额测算过程、技术鉴定证明等支持性文件，否则不予认可"),
        QStringLiteral("税务主管部门有可能质疑该减值计提金额的合理性，若认为企业计提依据不足或出于调节利润目的，有可能要求企业提供详细的资产可收回金额测算过程、技术鉴定证明等支持性文件，否则不予认可"),
        QStringLiteral("税务主管部门有可能质疑该减值计提金额的合理性，如果认为公司计提依据不足或出于调节利润目的，有可能要求公司提供详细的资产可收回金额测算过程、技术鉴定佐证等支持性文件，否则不予认可"),
        QStringLiteral("税务机关可能质疑此减值计提金额的合理性，如果认为公司计提依据不足或出于调节利润目的，可能要求公司提供详细的资产可收回金额测算过程、技术鉴定佐证等支持性文件，否则不予认可"),
        QStringLiteral("税务部门可能质疑此减值计提金额的合理性，若认为企业计提依据不足或出于调节利润目的，可能要求企业提供详细的资产可收回金额测算过程、技术鉴定证明等支持性文件，否则不予认可"),
    };
}

QStringList PeriodPool(const QString &period)
{
    static const QStringList texts = {
        QStringLiteral("新的减值计提可能引发税务机关对企业以往年度同类资产计税基础（历史成本）确认准确性的关注，若发现以往年度资产初始计量或后续计量存在错误，将面临追溯调整和补税风险"),
        QStringLiteral("新的减值计提可能引起税务部门对企业以往年度同类资产计税基础（历史成本）确认准确性的关注，若发现以往年度资产初始计量或后续计量出现错误，将面对追溯调整和补税风险"),
        QStringLiteral("新的减值计提有可能引发税务主管部门对企业以往年度同类资产计税基础（历史成本）认定准确性的关注，若发现以往年度资产初始计量或后续计量出现错误，将面对追溯调整和补税风险"),
        QStringLiteral("新的减值计提有可能引发税务主管部门对公司以往年度同类资产计税基础（历史成本）认定正确性的关注，如果发现以往年度资产初始计量或后续计量存在错误，将面临追溯调整和补税风险"),
        QStringLiteral("新的减值计提可能引发税务机关对公司以往年度同类资产计税基础（历史成本）确认正确性的关注，如果发现以往年度资产初始计量或后续计量存在错误，将面临追溯调整和补税风险"),
        QStringLiteral("新的减值计提可能引起税务部门对企业以往年度同类资产计税基础（历史成本）确认准确性的关注，若发现以往年度资产初始计量或后续计量存在错误，将面临追溯调整和补税风险"),
    };
    const QStringList prefixes = {QString(), QStringLiteral("企业"), QString(), QString(), QStringLiteral("企业在"),
                                  QString()};
    QStringList pool;
    for (int i = 0; i < texts.size(); ++i)
        pool.append(prefixes.at(i) + period + texts.at(i));
    return pool;
}

QStringList LossCheckAdvicePool(const QString &amount, bool yuanForm)
{
    static const QList<Phrasing> phrasings = {
        {QStringLiteral("核查资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，确保损失符合税法规定的扣除条件，避免虚构损失")},
        {QStringLiteral("核查资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，确保损失符合税法规定的扣除条件，避免虚构损失")},
        {QStringLiteral("核实资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，保证损失符合税法规定的扣除条件，避免虚构损失")},
        {QStringLiteral("核查资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损佐证、市场价格下跌数据等，保证损失符合税法规定的扣除条件，防止虚构损失")},
        {QStringLiteral("核实资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损佐证、市场价格下跌数据等，确保损失符合税收法规要求的扣除条件，防止虚构损失")},
        {QStringLiteral("核查资产减值损失（"), QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，确保损失符合税收法规要求的扣除条件，避免虚构损失")},
    };
    return AmountPool(phrasings, amount, yuanForm);
}

QStringList ProvisionLedgerAdvicePool()
{
    return {
        QStringLiteral("明确会计计提减值损失与税法允许扣除的差异，建立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，避免因未调整导致少缴税款"),
        QStringLiteral("明确会计计提减值损失与税法允许扣除的差异，建立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，避免因未调整造成少缴税款"),
        QStringLiteral("明确会计计提减值损失与税法允许扣除的差异，设立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，防止因未调整导致少缴税款"),
        QStringLiteral("明确会计计提减值损失与税收法规允许扣除的差异，建立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，避免因未调整导致少缴税款"),
        QStringLiteral("明确会计计提减值损失与税收法规允许扣除的差异，设立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，防止因未调整导致少缴税款"),
        QStringLiteral("明确会计计提减值损失与税收法规允许扣除的差异，建立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，避免因未调整造成少缴税款"),
    };
}

QStringList LossFilingAdvicePool()
{
    return {
        QStringLiteral("按税法要求完成资产损失税前扣除的申报或备案流程，提交完整的损失确认资料，对需税务机关审批的项目及时申请，确保扣除程序合规"),
        QStringLiteral("按税法要求完成资产损失税前扣除的申报或备案流程，提交完整的损失确认材料，对需税务部门审批的项目及时申请，确保扣除程序合规"),
        QStringLiteral("按税法要求完成资产损失税前扣除的申报或备案流程，提交齐全的损失认定资料，对需要税务主管部门审批的项目及时申请，保证扣除程序合规"),
        QStringLiteral("按税法要求完成资产损失税前扣除的申报或备案流程，提交齐全的损失认定材料，对需要税务部门审批的项目及时申请，保证扣除程序合规"),
        QStringLiteral("按税收法规要求完成资产损失税前扣除的申报或备案流程，提交完整的损失确认资料，对需税务机关审批的项目尽早申请，确保扣除程序合规"),
        QStringLiteral("按税收法规要求完成资产损失税前扣除的申报或备案流程，提交完整的损失确认材料，对需税务部门审批的项目尽早申请，确保扣除程序合规"),
    };
}

QStringList LargeProvisionAdvicePool()
{
    return {
        QStringLiteral("对金额较大的资产减值损失，主动与税务机关沟通损失成因及处理方式，必要时借助专业机构鉴证，降低因认定差异引发的税务风险"),
        QStringLiteral("对金额较大的资产减值损失，主动与税务部门沟通损失成因及处理方式，必要时借助专业机构鉴证，降低因认定差异引起的税务风险"),
        QStringLiteral("对金额较大的资产减值损失，积极与税务主管部门沟通损失成因及处理方式，必要时借助专业机构鉴证，降低因认定差异引发的税务风险"),
        QStringLiteral("对金额较大的资产减值损失，积极与税务部门沟通损失成因及处理方式，必要时借助专业机构鉴证，降低因认定差异引起的税务风险"),
        QStringLiteral("对金额偏大的资产减值损失，主动与税务机关沟通损失成因和处理方式，必要时借助专业机构鉴证，降低因认定差异引发的税务风险"),
        QStringLiteral("对金额偏大的资产减值损失，主动与税务部门沟通损失成因和处理方式，必要时借助专业机构鉴证，降低因认定差异引起的税务风险"),
    };
}

} // namespace

void TaxRiskTexts::ProfitItemTaxRiskAssetImpairment(const FinancialStatementSet &statements, QStringList &risks,
                                                    QStringList &advice, IndustryIndex, int, int)
{
    const StatementFigures &figures = statements.figures;
    const double printed = ReportingValue(figures, IncomeLine::AssetImpairmentLoss);
    // By its effect on the profit: a reversal positive, a provision negative,
    // on every form.
    const double amount = figures.ProfitSign(IncomeLine::AssetImpairmentLoss) * printed;
    const bool yuan = IsYuan(figures.unit);
    const bool yuanForm = UsesYuanForm(yuan, amount);

    if (amount > 0.0) {
        const QString amountText = FormAmount(yuan, amount);
        AppendDrawn(risks, ReversalPool(amountText, yuanForm));
        AppendDrawn(risks, ReversalEvidencePool(amountText, yuanForm));
        // The report kit's engine, not this unit's, chooses the follow-up.
        AppendDrawn(risks, RandomUpTo(1) == 0 ? PriorProvisionPool() : UnrealisedReversalPool());
        AppendDrawn(advice, ReversalEvidenceAdvicePool());
        AppendDrawn(advice, ReversalLedgerAdvicePool());
        if (!CoinIsOne())
            AppendDrawn(advice, SpecialReportAdvicePool());
        return;
    }

    // A provision, worded as one (计提 减少了会计利润): its figure without a sign.
    const QString amountText = FormAmount(yuan, std::fabs(amount));
    AppendDrawn(risks, ProvisionPool(amountText, yuanForm));
    AppendDrawn(risks, FutureDeductionPool());
    AppendDrawn(risks, RandomUpTo(1) == 1 ? PeriodPool(PeriodLabel(figures)) : ProvisionBasisPool());
    AppendDrawn(advice, LossCheckAdvicePool(amountText, yuanForm));
    AppendDrawn(advice, CoinIsOne() ? ProvisionLedgerAdvicePool() : LossFilingAdvicePool());
    if (std::fabs(amount) > SizeLimit(yuan) && !CoinIsOne())
        AppendDrawn(advice, LargeProvisionAdvicePool());
}
