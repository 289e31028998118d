/*
 * Writes the summary of tax risk over fifteen asset accounts and sets a risk level from 0 to 2.
 * AssetTaxRiskSummary reads the balances into two arrays, returns early when all accounts are
 * small or a needed total is zero, and otherwise writes one paragraph per notable account plus a
 * closing that follows the level. The account table supplies the base and warning line of an
 * account, PoolsOf supplies its phrases by the same index, and the pools in this file supply the
 * early returns and closings. Placeholders in drawn phrases are filled before the text leaves
 * here.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/asset_summary.h"
#include "textengine/taxrisk/equity_line_support.h"
#include "textengine/taxrisk/tax_health_benchmarks.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>

namespace {

// For accounts that are all small while at least one has moved. Seven of the twelve variants
// contain {p} and five do not, so the answer may be one paragraph or two; a variant must pass
// through DrawnText, or the marker would show up in the text.
QStringList AllSmallChangedPool()
{
    return {
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及后续计量活动处于稳定状态。{p}在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及后续计量活动处于稳定状态。在此情况下，因资产核算不当引起税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对不大，并且存在变动的科目变动金额也相对不大，表明相关资产的增减变动及后续计量活动处于稳定状态。在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及后续计量活动处于稳定状态。在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及后续计量活动位于稳定状态。在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，同时存在变动的科目变动金额也相对较小，表明相关资产的增减变动及后续计量活动处于稳定状态。在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及折旧、摊销、减值等后续计量活动处于稳定状态。{p}在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额并不大，并且存在变动的科目变动金额也并不大，表明相关资产的增减变动及折旧、摊销、减值等后续计量活动处于稳定状态。{p}在此情况下，因资产核算不当引起税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对不大，并且存在变动的科目变动金额也相对不大，表明相关资产的增减变动及折旧、摊销、减值等后续计量活动位于稳定状态。{p}从现有数据看，在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对不大，同时存在变动的科目变动金额也相对不大，表明相关资产的增减变动及折旧、摊销、减值等后续计量活动处于稳定状态。{p}总体而言，在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对不大，并且存在变动的科目变动金额也相对不大，说明相关资产的增减变动及折旧、摊销、减值等后续计量活动处于稳定状态。{p}综合来看，在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
        QStringLiteral("对于资产类相关重点科目，其期末对应的余额金额相对较小，并且存在变动的科目变动金额也相对较小，表明相关资产的增减变动及折旧、摊销、减值等后续计量活动位于稳定状态。{p}据此判断，在此情况下，因资产核算不当引发税务风险的可能性较低，相关税务影响可予以基本排除"),
    };
}

// Counterpart for small accounts of which none counts as changed. All six variants contain {p}, so
// this answer always has two parts.
QStringList AllSmallUnchangedPool()
{
    return {
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦处于较低水平，则通常表明此类资产的流转、损耗、价值变动及后续计量等环节均处于稳定状态。{p}从税务合规角度分析，由于资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等问题引发税务风险的可能性相对较小，相关风险基本可排除"),
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦位于较低水平，则一般表明此类资产的流转、损耗、价值变动及后续计量等环节均位于稳定状态。{p}从税务合规角度分析，由于资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等问题引起税务风险的可能性相对较小，相关风险基本可排除"),
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦处于较低水平，则一般说明此类资产的流转、损耗、价值变动及后续计量等环节均处于稳定状态。{p}从税务合规角度分析，因为资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等问题引发税务风险的可能性相对较小，相关风险基本可排除"),
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦位于较低水平，则通常说明此类资产的流转、损耗、价值变动及后续计量等环节均位于稳定状态。{p}从税务合规角度分析，由于资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等情况引发税务风险的可能性相对较小，相关风险基本可排除"),
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦处于较低水平，则一般表明此类资产的流转、损耗、价值变动及后续计量等环节均处于稳定状态。{p}从税务合规角度分析，由于资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等问题引发税务风险的可能性相对不大，相关风险基本可排除"),
        QStringLiteral("对于资产类相关重点科目，其期初期末余额保持恒定，且对于存在余额的科目而言，其期末金额亦位于较低水平，则通常表明此类资产的流转、损耗、价值变动及后续计量等环节均位于稳定状态。{p}从税务合规角度分析，由于资产相关核算活动的波动性较低，因计量偏差、分类错误或交易隐匿等问题引发税务风险的可能性相对较小，相关风险基本可排除"),
    };
}

// Stands in for the whole summary when current accounts hold amounts but their total is zero,
// leaving no base for a share.
QStringList CurrentTotalZeroPool()
{
    return {
        QStringLiteral("因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("从现有数据看，因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("总体而言，因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("综合来看，因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("据此判断，因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("整体来看，因流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
    };
}

// Needs both totals at zero. As the non-current total falls back to total assets less current
// assets, this also means that total assets are zero.
QStringList BothTotalsZeroPool()
{
    return {
        QStringLiteral("因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("从现有数据看，因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("总体而言，因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("综合来看，因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("据此判断，因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("整体来看，因流动资产合计与非流动资产合计均为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
    };
}

// Also reached without a missing line: if total assets equal current assets, say 800 and 800, the
// derived non-current total is 0.
QStringList NonCurrentTotalZeroPool()
{
    return {
        QStringLiteral("因非流动资产合计为 0，当前缺乏资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("从现有数据看，因非流动资产合计为 0，当前缺乏非流动资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("总体而言，因非流动资产合计为 0，当前缺乏非流动资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("综合来看，因非流动资产合计为 0，当前缺乏非流动资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("据此判断，因非流动资产合计为 0，当前缺乏非流动资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
        QStringLiteral("整体来看，因非流动资产合计为 0，当前缺乏非流动资产类相关科目的有效核算数据支撑，故暂无法对其税务风险进行精准分析与科学评估"),
    };
}

// First half of the long closing for level 2. The variants end without a full stop because a
// semicolon and a variant of HighRiskControlPool follow.
QStringList HighRiskVerificationPool()
{
    return {
        QStringLiteral("经上述分析，企业资产类相关重要科目已显现出较高的税务风险；对此，企业需立即启动针对性核查，重点确认风险指向的具体行为是否实际存在；若核查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，确保涉税处理的合规性"),
        QStringLiteral("经上述分析，公司资产类相关重要科目已显现出偏高的税务风险；对此，公司需立即启动针对性核查，重点确认风险指向的具体行为是否实际存在；若核查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，确保涉税处理的合规性"),
        QStringLiteral("经上述分析，公司资产类相关重要科目已显现出较高的税务风险；对此，公司需立即启动针对性检查，重点确认风险指向的具体行为是否实际存在；若检查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，确保涉税处理的合规性"),
        QStringLiteral("经上述分析，公司资产类相关重要科目已显现出较高的税务风险；对此，公司需尽快启动针对性核查，重点确认风险指向的具体行为是否实际存在；若核查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，确保涉税处理的合规性"),
        QStringLiteral("经上述分析，公司资产类相关重要科目已显现出较高的税务风险；对此，公司需立即启动针对性核查，重点确认风险指向的具体行为是否实际存在；若核查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，确保涉税处理的合法合规性"),
        QStringLiteral("经上述分析，公司资产类相关重要科目已显现出较高的税务风险；对此，公司需立即启动针对性核查，重点确认风险指向的具体行为是否实际存在；若核查发现相关风险行为确已发生，应严格依照税收法律法规及会计准则要求，及时完成纳税调整，保证涉税处理的合规性"),
    };
}

// Second half of that closing. The halves are drawn separately, so each variant here has to read
// well after any variant of the first half; the opening "同时" makes the link.
QStringList HighRiskControlPool()
{
    return {
        QStringLiteral("同时，企业需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障企业税务合规的必要举措，更是有效防范因风险失控引发税务稽查、处罚等严重后果的关键环节"),
        QStringLiteral("同时，公司需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障公司税务合规的必要举措，更是有效防范因风险失控引起税务稽查、处罚等严重后果的关键环节"),
        QStringLiteral("同时，公司需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合法合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障公司税务合法合规的必要举措，更是有效防范因风险失控引发税务稽查、处罚等严重后果的关键环节"),
        QStringLiteral("同时，企业需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合法合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障企业税务合法合规的必要举措，更是有效防范因风险失控引起税务稽查、处罚等严重后果的关键环节"),
        QStringLiteral("同时，公司需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障公司税务合规的必要举措，更是有效防范因风险失控引发税务稽查、处罚等严重后果的关键环节"),
        QStringLiteral("同时，企业需以此为契机，全面强化风险防控体系：一方面，要深入追溯风险产生的根源，从核算流程、内控机制等层面堵塞漏洞；另一方面，应建立常态化的高风险科目监控机制，定期开展税务合规自查，通过主动防控避免风险进一步积聚；此举不仅是保障企业税务合规的必要举措，更是有效防范因风险失控引起税务稽查、处罚等严重后果的关键环节"),
    };
}

// Covers checking and prevention in one text, as the alternative to the two halves above and never
// in addition to them.
QStringList ShortHighRiskPool()
{
    return {
        QStringLiteral("经分析，企业资产类重要科目存在较高税务风险，需立即核查风险行为是否存在；若存在，应依规及时完成纳税调整，确保涉税合规。同时，企业需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合规、防范稽查处罚的关键"),
        QStringLiteral("经分析，公司资产类重要科目存在偏高税务风险，需立即核查风险行为是否存在；若存在，应依规及时完成纳税调整，确保涉税合规。同时，公司需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合规、防范稽查处罚的关键"),
        QStringLiteral("经分析，公司资产类重要科目存在较高税务风险，需立即检查风险行为是否存在；若存在，应依规及时完成纳税调整，确保涉税合规。同时，公司需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合规、防范稽查处罚的关键"),
        QStringLiteral("经分析，公司资产类重要科目存在较高税务风险，需尽快核查风险行为是否存在；若存在，应依规及时完成纳税调整，确保涉税合规。同时，公司需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合规、防范稽查处罚的关键"),
        QStringLiteral("经分析，公司资产类重要科目存在较高税务风险，需立即核查风险行为是否存在；若存在，应依规及时完成纳税调整，确保涉税合法合规。同时，公司需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合法合规、防范稽查处罚的关键"),
        QStringLiteral("经分析，公司资产类重要科目存在较高税务风险，需立即核查风险行为是否存在；若存在，应依规及时完成纳税调整，保证涉税合规。同时，公司需借此强化风险防控，追溯根源堵塞漏洞，建立高风险科目常态化监控与自查机制，主动防控以避免风险积聚，这是保障合规、防范稽查处罚的关键"),
    };
}

// First half of the long closing for level 1: a balance moved by more than the threshold, but no
// account described was above its line. It also has to end open, for the semicolon.
QStringList FluctuationPool()
{
    return {
        QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引发的税务风险相对可控，但仍需重点关注此类波动背后可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化导致的税会差异扩大，以及由此可能引发的税务认定偏差等问题"),
        QStringLiteral("目前，公司资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引发的税务风险相对可控，但仍需重点关注此类波动背后有可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化导致的税会差异扩大，以及由此有可能引发的税务认定偏差等问题"),
        QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引发的税务风险相对可控，但仍需重点关注此类波动背后有可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化造成的税会差异扩大，以及由此有可能引发的税务认定偏差等问题"),
        QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引起的税务风险相对可控，但仍需重点关注此类波动背后有可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化导致的税会差异扩大，以及由此有可能引起的税务认定偏差等问题"),
        QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引发的税务风险相对可控，但仍需重点关注此类波动背后有可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化导致的税会差异扩大，以及由此有可能引发的税务认定偏差等情况"),
        QStringLiteral("目前，企业资产类相关重要科目呈现出余额波动较大的特征，虽从当前风险评估来看，其直接引发的税务风险相对可控，但仍需重点重视此类波动背后有可能潜藏的隐性税务风险点 —— 包括但不限于因核算口径变动、资产价值调整或交易模式变化导致的税会差异扩大，以及由此有可能引发的税务认定偏差等问题"),
    };
}

// Continues the text on fluctuation; "上述科目" refers back to the account paragraphs, so it makes
// sense only after them.
QStringList MonitoringPool()
{
    return {
        QStringLiteral("企业应持续强化对上述科目的动态监控，一方面需深入核查余额波动的业务实质与合规性，确保相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障企业在资产核算与税务处理上的持续合规性，避免因风险失控引发更大的税务隐患"),
        QStringLiteral("公司应持续强化对上述科目的动态监控，一方面需深入核查余额波动的业务实质与合规性，确保相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中有可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障公司在资产核算与税务处理上的持续合规性，避免因风险失控引发更大的税务隐患"),
        QStringLiteral("企业应持续强化对上述科目的动态监控，一方面需深入核查余额波动的业务实质与合规性，确保相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中有可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障企业在资产核算与税务处理上的持续合规性，避免因风险失控引起更大的税务隐患"),
        QStringLiteral("企业应持续强化对上述科目的动态监控，一方面需深入检查余额波动的业务实质与合规性，确保相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中有可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障企业在资产核算与税务处理上的持续合规性，避免因风险失控引发更大的税务隐患"),
        QStringLiteral("企业应持续强化对上述科目的动态监控，一方面需深入核查余额波动的业务实质与合法合规性，确保相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中有可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障企业在资产核算与税务处理上的持续合法合规性，避免因风险失控引发更大的税务隐患"),
        QStringLiteral("企业应持续强化对上述科目的动态监控，一方面需深入核查余额波动的业务实质与合规性，保证相关会计处理与税收政策要求保持一致；另一方面应建立常态化的风险预警机制，及时捕捉波动中有可能放大的税务风险信号，通过规范核算流程、加强内部复核等措施，切实防范风险累积或升级，以保障企业在资产核算与税务处理上的持续合规性，避免因风险失控引发更大的税务隐患"),
    };
}

// The one-piece alternative for level 1, again with both halves condensed.
QStringList ShortFluctuationPool()
{
    return {
        QStringLiteral("企业资产类重要科目余额波动较大，虽直接税务风险可控，但需关注波动背后隐性风险，如税会差异扩大、税务认定偏差等；企业应强化动态监控，核查波动实质与合规性，建立预警机制，防范风险升级，保障持续合规"),
        QStringLiteral("公司资产类重要科目余额波动较大，虽直接税务风险可控，但需关注波动背后隐性风险，如税会差异扩大、税务认定偏差等；公司应强化动态监控，检查波动实质与合规性，建立预警机制，防范风险升级，保障持续合规"),
        QStringLiteral("公司资产类重要科目余额波动较大，虽直接税务风险可控，但需重视波动背后隐性风险，如税会差异扩大、税务认定偏差等；公司应强化动态监控，核查波动实质与合规性，建立预警机制，防范风险升级，保障持续合规"),
        QStringLiteral("公司资产类重要科目余额波动偏大，虽直接税务风险可控，但需关注波动背后隐性风险，如税会差异扩大、税务认定偏差等；公司应强化动态监控，核查波动实质与合规性，建立预警机制，防范风险升级，保障持续合规"),
        QStringLiteral("公司资产类重要科目余额波动较大，虽直接税务风险可控，但需关注波动背后隐性风险，如税会差异扩大、税务认定偏差等；公司应强化动态监控，核查波动实质与合法合规性，建立预警机制，防范风险升级，保障持续合法合规"),
        QStringLiteral("公司资产类重要科目余额波动较大，虽直接税务风险可控，但需关注波动背后隐性风险，如税会差异扩大、税务认定偏差等；公司应强化动态监控，核查波动实质与合规性，建立预警机制，防范风险升级，保障持续合规"),
    };
}

// Closing for level 0 that speaks of balances and of changes. It is a single text with no short
// form, so no coin is tossed for it.
QStringList ControllableBalanceAndChangePool()
{
    return {
        QStringLiteral("当前，企业资产类相关核心科目的余额规模及变动幅度均处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，公司资产类相关核心科目的余额规模及变动幅度均处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目的余额规模及变动幅度均处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引起的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目的余额规模及变动幅度均处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态重视科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目的余额规模及变动幅度均处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（例如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目的余额规模及变动幅度均位于可控区间内，整体税务合规性表现良好，相关风险位于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
    };
}

QStringList ControllableScalePool()
{
    return {
        QStringLiteral("当前，企业资产类相关核心科目规模情况处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，公司资产类相关核心科目规模情况处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目规模情况处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引起的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目规模情况处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态重视科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目规模情况处于可控区间内，整体税务合规性表现良好，相关风险处于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（例如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
        QStringLiteral("当前，企业资产类相关核心科目规模情况位于可控区间内，整体税务合规性表现良好，相关风险位于较低水平。不过，为实现财务管理的持续稳健，仍需建立常态化的风险跟踪机制：一方面，需动态关注科目的明细构成及变动逻辑，确保其与业务实质、会计准则的匹配性；另一方面，应前瞻性研判内外部环境变化（如税收政策调整、资产估值波动等）有可能引发的潜在风险点，通过强化日常监控、完善内控流程等方式，持续巩固风险防控成效，确保资产核算的准确性与税务合规的持续性"),
    };
}
// Selects the total an account is measured against. The lookup in the summary tests the first
// three and treats whatever is left as equity, so a new value needs its own test there or it would
// silently be divided by equity.
enum Base { CurrentAssets, TotalAssets, NonCurrentAssets, OwnersEquity };

// One row of the account table. Rows are filled by position, so the order of the members must
// match the initialisers.
struct Account
{
    // Key for reading the statement, decoded as UTF-8, so it has to match the line name there
    // character for character. The fixed assets row is the exception: its amount comes from
    // FixedAssets.
    const char *name;
    // Decides only which total must be present for the account. It is separate from base: fixed
    // assets are non-current, yet measured against total assets.
    bool current;
    Base base;
    const IndustryBenchmarkTable *table;  // null: the fixed line
    // A ratio, so 0.5 means 50 percent of the base. Rows with a table leave it at 0, and it is not
    // read for them.
    double fixedLine;
};

// The warning lines are single-precision values widened to double.
double Single(double value)
{
    // The detour through float shifts a line slightly, which matters for a share that sits right
    // on it. A line of 0.7 becomes about 0.69999999, so a share of exactly 0.7 is above it; a line
    // of 0.3 becomes about 0.30000001, so a share of 0.3 is not.
    return static_cast<double>(static_cast<float>(value));
}

const Account kAccounts[] = {
    {"存货", true, CurrentAssets, &TaxHealthBenchmarks::kInventoryShare, 0},
    {"固定资产", false, TotalAssets, &TaxHealthBenchmarks::kFixedAssetShare, 0},
    {"无形资产", false, NonCurrentAssets, &TaxHealthBenchmarks::kIntangibleShare, 0},
    {"递延所得税资产", false, NonCurrentAssets, nullptr, 0.5},
    {"长期股权投资", false, OwnersEquity, nullptr, 0.5},
    {"交易性金融资产", true, CurrentAssets, &TaxHealthBenchmarks::kTradingAssetShare, 0},
    {"以公允价值计量且其变动计入当期损益的金融资产", true, CurrentAssets, nullptr, 0.5},
    {"债权投资", false, NonCurrentAssets, nullptr, 0.5},
    {"其他债权投资", false, NonCurrentAssets, &TaxHealthBenchmarks::kOtherFinancialInvestmentShare, 0},
    {"其他权益工具投资", false, NonCurrentAssets, &TaxHealthBenchmarks::kOtherEquityInstrumentShare, 0},
    {"衍生金融资产", true, CurrentAssets, &TaxHealthBenchmarks::kDerivativeShare, 0},
    {"应收股利", true, CurrentAssets, nullptr, static_cast<double>(0.3f)},
    {"应收利息", true, CurrentAssets, &TaxHealthBenchmarks::kInterestReceivableShare, 0},
    {"其他非流动金融资产", false, NonCurrentAssets, &TaxHealthBenchmarks::kOtherFinancialInvestmentShare, 0},
    {"可供出售金融资产", false, NonCurrentAssets, nullptr, 0.25},
};
// Kept by hand, and it sizes the arrays and bounds the loops. A row added without raising it is
// ignored; a higher number than there are rows would read past the table.
constexpr int kAccountCount = 15;

// Tries four names for the same line and takes the first amount that is not zero; if all are zero,
// the result is zero. With 0 under "固定资产" and 1200 under "固定资产账面价值" it returns 1200. Opening and
// closing are looked up in separate calls, so they may come from different names.
double FixedAssets(const FinancialStatementSet &set, bool opening)
{
    double value = 0.0;
    for (const char *name : {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}) {
        value = set.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            break;
    }
    return value;
}

// Moves the level upwards only, so a mild account after a severe one cannot lower it and the order
// of the accounts does not affect the final level.
void Raise(int &level, int to)
{
    if (level < to)
        level = to;
}

// Takes the text by value because QString::replace changes it in place. Every occurrence of a
// marker is replaced, and a marker the phrase lacks is simply skipped, so one call serves phrases
// that use any subset of the four.
QString Filled(QString text, const QString &amount, const QString &share, const QString &line)
{
    return text.replace(QStringLiteral("{amount}"), amount)
        .replace(QStringLiteral("{share}"), share)
        .replace(QStringLiteral("{line}"), line)
        .replace(QStringLiteral("{p}"), TaxRiskSupport::ParagraphBreak());
}

// For pools that quote no figures. Only {p} gets a real value here; an {amount}, {share} or {line}
// placed in such a pool would vanish without notice.
QString DrawnText(const QStringList &pool)
{
    return Filled(TaxRiskSupport::Draw(pool), QString(), QString(), QString());
}

} // namespace

// Returns the text and reports the level through riskLevel: 2 if a described account is above its
// warning line, 1 if there is only a described change within the line, otherwise 0. The early
// returns leave it at 0.
QString TaxRiskTexts::AssetTaxRiskSummary(const FinancialStatementSet &statements, int &riskLevel,
                                          IndustryIndex industry)
{
    const bool yuan = TaxRiskSupport::IsYuan(statements.unit);
    // The same size in either unit: 300000 yuan is 30 万. It is used both for closing balances and
    // for changes.
    const double threshold = yuan ? 300000.0 : 30.0;
    // The second argument of Amount selects the opening column, so false reads the closing one.
    auto closing = [&statements](const char *name) { return statements.Amount(QString::fromUtf8(name), false); };
    const double currentTotal = closing("流动资产合计");
    const double totalAssets = closing("资产合计");
    double nonCurrentTotal = closing("非流动资产合计");
    // Zero is taken as a missing line, and the value is derived instead: total assets of 1000 and
    // current assets of 400 give 600. This must come before the checks for zero totals below,
    // which rely on the derived value.
    if (nonCurrentTotal == 0.0)
        nonCurrentTotal = totalAssets - currentTotal;
    double equityTotal = closing("所有者权益(或股东权益)合计");
    // Same idea for equity, the base of long-term equity investments: a zero total is replaced by
    // one worked out from the equity section.
    if (equityTotal == 0.0)
        equityTotal = EquityLineSupport::EquitySectionClosingTotal(statements);

    // Read once into arrays, since the accounts are gone through twice: first to judge them as a
    // whole, then to write about them.
    double opening[kAccountCount];
    double closingAmount[kAccountCount];
    for (int i = 0; i < kAccountCount; ++i) {
        // Index 1 is the fixed assets row, which may appear in the statement under several names.
        if (i == 1) {
            opening[i] = FixedAssets(statements, true);
            closingAmount[i] = FixedAssets(statements, false);
        } else {
            opening[i] = statements.Amount(QString::fromUtf8(kAccounts[i].name), true);
            closingAmount[i] = closing(kAccounts[i].name);
        }
    }
    // Cleared before the first return, so no value left by the caller survives, and Raise starts
    // from zero.
    riskLevel = 0;
    // Without opening balances there is no change to speak of: the balances alone.
    const bool withOpening = statements.HasOpeningBalances();

    // These four flags sum up all accounts before any text is written. The first picks the wording
    // for small accounts, the second decides whether to stop there, and the last two tell which
    // totals are needed.
    bool someChanged = false;
    bool allSmall = true;
    bool currentNonZero = false;
    bool nonCurrentNonZero = false;
    for (int i = 0; i < kAccountCount; ++i) {
        // Compared with a tolerance, so noise from floating point does not count as a change.
        // Without opening balances nothing counts as changed.
        someChanged = someChanged || (withOpening && !TaxRiskSupport::FuzzyEqual(opening[i], closingAmount[i]));
        // Both the change and the closing balance must stay within the threshold, and a value
        // exactly on it is still small. One larger account is enough to rule out the short answer.
        // An account that fell from 500 to 0 万 fails on the change, although nothing is left of
        // it.
        allSmall = allSmall && std::fabs(opening[i] - closingAmount[i]) <= threshold &&
                   std::fabs(closingAmount[i]) <= threshold;
        // An amount on either side is enough, so an account emptied during the period still needs
        // its total. The conditional below yields the flag itself, not a copy, which is what lets
        // |= update it.
        const bool nonZero = opening[i] != 0.0 || closingAmount[i] != 0.0;
        (kAccounts[i].current ? currentNonZero : nonCurrentNonZero) |= nonZero;
    }
    // Comes before the check of the totals on purpose of order: small accounts are answered
    // without any share, so zero totals do not matter to them.
    if (allSmall)
        return DrawnText(someChanged ? AllSmallChangedPool() : AllSmallUnchangedPool());

    // Without the totals there is nothing to set the accounts against.
    if (nonCurrentNonZero) {
        // If the current total is zero but no current account holds an amount, that total is not
        // needed, and only the non-current one is checked. Total assets and equity are not tested
        // here; a zero there is dealt with at the share.
        if (currentTotal == 0.0) {
            if (currentNonZero)
                return DrawnText(nonCurrentTotal == 0.0 ? BothTotalsZeroPool() : CurrentTotalZeroPool());
            if (nonCurrentTotal == 0.0)
                return DrawnText(NonCurrentTotalZeroPool());
        } else if (nonCurrentTotal == 0.0) {
            return DrawnText(NonCurrentTotalZeroPool());
        }
    } else if (currentTotal == 0.0 && currentNonZero) {
        // No non-current account holds an amount at this point, so the state of the non-current
        // total is left out of the message.
        return DrawnText(CurrentTotalZeroPool());
    }

    QString text;
    // Together with anyLargeBalance this matters only for the closing at level 0.
    int smallChanges = 0;
    bool anyLargeBalance = false;
    for (int i = 0; i < kAccountCount; ++i) {
        const Account &account = kAccounts[i];
        const double o = opening[i];
        const double c = closingAmount[i];
        const double change = std::fabs(o - c);
        anyLargeBalance = anyLargeBalance || std::fabs(c) > threshold;
        // Collects what is worth saying about the account; at most one of the two is used.
        QList<int> aspects;  // 0 balance, 1 change
        if (std::fabs(c) > threshold)
            aspects << 0;
        // A large change can qualify an account whose closing balance is small: from 500 down to
        // 10 万, only this aspect is listed.
        if (withOpening && change > threshold)
            aspects << 1;
        // Counted before accounts without an aspect are skipped, so a small movement is noted even
        // if its account gets no paragraph.
        if (withOpening && !TaxRiskSupport::FuzzyEqual(o, c) && change <= threshold)
            ++smallChanges;
        // Also protects the pick below, which would have no valid index for an empty list.
        if (aspects.isEmpty())
            continue;
        // The argument is the last valid index, 0 for a single aspect. The pick reaches beyond the
        // wording: for a large balance within the line that also changed a lot, describing the
        // balance leaves the level alone, while describing the change raises it to at least 1.
        const int aspect = aspects.at(PickIndex(aspects.size() - 1));

        // The final branch is equity, taken for whatever base is not one of the three named.
        const double base = account.base == CurrentAssets  ? currentTotal
                            : account.base == TotalAssets  ? totalAssets
                            : account.base == NonCurrentAssets ? nonCurrentTotal
                                                               : equityTotal;
        // Table values depend on the industry and are narrowed by Single; a fixed line is used as
        // it stands in its row.
        const double line = account.table ? Single(BenchmarkValue(*account.table, industry)) : account.fixedLine;
        // Both aspects use the closing share, even when the text is about a change. Deferred tax
        // assets of 300 against non-current assets of 500 give 0.6, above the line of 0.5; against
        // 1000 they give 0.3, within it. The test is strict and signed, so a negative balance on a
        // positive base is not above. On a zero base, a positive balance gives infinity and counts
        // as above, while 0 / 0 is not a number and does not.
        const bool above = c / base > line;
        const AssetSummary::AccountPools &pools = AssetSummary::PoolsOf(i);
        QStringList pool;
        double amount = c;
        // A large balance within its line gets a paragraph but leaves the level as it is.
        if (aspect == 0) {
            pool = above ? pools.balanceAbove() : pools.balanceWithin();
            if (above)
                Raise(riskLevel, 2);
        } else {
            // The change exceeds the threshold here, so the amounts differ and anything that is
            // not a rise is a fall.
            const bool rise = c > o;
            // Kept positive in both directions, since the pool already says which way it went: 200
            // to 300 and 300 to 200 both quote 100.
            amount = rise ? c - o : o - c;
            if (above) {
                pool = rise ? pools.riseAbove() : pools.fallAbove();
                Raise(riskLevel, 2);
            } else {
                // The pointers are called without a null check, so an account with a single text
                // for changes within the line must have both pointers set to it.
                pool = rise ? pools.riseWithin() : pools.fallWithin();
                Raise(riskLevel, 1);
            }
        }
        // An infinite or undefined share cannot be shown as a percentage, so a dash takes its
        // place.
        const QString shareText =
            std::isfinite(c / base) ? FormatRatioPercent(c, base) : QStringLiteral("—");  // no base to share
        // The line is formatted over 1.0, which shows the ratio itself in the same form as the
        // share, 0.5 as 50 percent. The separator after each paragraph also sets off the closing
        // that follows the loop.
        text += Filled(TaxRiskSupport::Draw(pool), TaxRiskSupport::WanText(yuan, amount), shareText,
                       FormatRatioPercent(line, 1.0)) +
                TaxRiskSupport::ParagraphSeparator();
    }

    // The level is final only after the loop, so the closing cannot be chosen any earlier.
    if (riskLevel == 2) {
        // The coin picks between a long closing of two draws joined by a semicolon and a short one
        // of a single draw. Both say the same in substance and leave the level untouched.
        if (!TaxRiskSupport::CoinIsOne())
            text += DrawnText(HighRiskVerificationPool()) + QStringLiteral("；") + DrawnText(HighRiskControlPool());
        else
            text += DrawnText(ShortHighRiskPool());
    } else if (riskLevel == 1) {
        if (!TaxRiskSupport::CoinIsOne())
            text += DrawnText(FluctuationPool()) + QStringLiteral("；") + DrawnText(MonitoringPool());
        else
            text += DrawnText(ShortFluctuationPool());
    } else {
        // Level 0 means that every paragraph written was about a balance within its line. A large
        // balance or at least one small movement selects the text that mentions changes too.
        text += DrawnText(anyLargeBalance || smallChanges > 0 ? ControllableBalanceAndChangePool()
                                                              : ControllableScalePool());
    }
    return text;
}
