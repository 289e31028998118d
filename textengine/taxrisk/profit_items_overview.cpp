#include "textengine/taxrisk/tax_risk_texts.h"

#include "common/number_format.h"
#include "textengine/taxrisk/profit_items_overview_lines.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <algorithm>
#include <cmath>

using namespace TaxRiskSupport;
using ProfitItemsOverviewLines::LineCase;

namespace {

enum class OpeningKind { RevenueAndProfit, Profit, Revenue, SmallAmounts };

// The profit and revenue kinds are the revenue-and-profit phrasings with the
// other base taken out.
QStringList OpeningPool(OpeningKind kind)
{
    static const QStringList revenueAndProfit = {
        QStringLiteral("利润表中的以上指标，其金额规模及在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务机关对收入真实性、合规性的重点核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然"),
        QStringLiteral("利润表中的以上指标，其金额规模及在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务部门对收入真实程度、合规性的重点检查，也不会因数据异常造成税企间对纳税义务认定产生争议，所以引起税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能出现的潜在隐患，日常运营中应建立健全风险监测机制，预先制定应对策略以防范未然"),
        QStringLiteral("利润表中的以上指标，其金额规模及在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务主管部门对收入真实程度、合规性的重点检查，也不会因数据异常导致税企间对纳税义务认定产生争议，所以引发税务风险的概率偏低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需要警惕上述指标有可能出现的潜在风险，日常运营中应建立健全风险监测机制，预先制定应对策略以防范未然"),
        QStringLiteral("利润表中的以上指标，其金额规模及在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务主管部门对收入真实性、合规程度的重点核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率偏低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，公司仍需要警惕上述指标有可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然"),
        QStringLiteral("利润表中的以上指标，其金额规模和在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务机关对收入真实性、合规程度的着重核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，公司仍需警惕上述指标可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然"),
        QStringLiteral("利润表中的以上指标，其金额规模和在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务部门对收入真实性、合规性的着重核查，也不会因数据异常造成税企间对纳税义务认定产生争议，因此引起税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在隐患，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然"),
    };
    static const QStringList smallAmounts = {
        QStringLiteral("利润表中的相关收益指标，其金额规模均处于较低水平，从税务风险角度分析，由于这些指标金额不大，未达到可能引发税务机关重点关注的异常阈值，且其对应的经济业务通常涉及的交易规模较小、业务逻辑相对简单，计税依据的确认与计量不易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，因此，不会因金额异常波动触发税务机关对其真实性、合规性的重点核查，由此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立常态化的风险跟踪机制，提前制定应对策略以防范风险累积"),
        QStringLiteral("利润表中的相关收益指标，其金额规模均处于较低水平，从税务风险角度分析，由于这些指标金额不大，未达到可能引起税务部门重点关注的异常阈值，且其对应的经济业务一般牵涉的交易规模较小、业务逻辑相对简单，计税依据的确认与计量不容易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，所以，不会因金额异常波动触发税务部门对其真实程度、合规性的重点检查，由此引起税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能出现的潜在隐患，日常运营中应建立常态化的风险跟踪机制，预先制定应对策略以防范风险累积"),
        QStringLiteral("利润表中的相关收益指标，其金额规模均处于偏低水平，从税务风险角度分析，由于这些指标金额不大，未达到有可能引发税务主管部门重点关注的异常阈值，且其对应的经济业务通常牵涉的交易规模较小、业务逻辑相对简单，计税依据的认定与计量不容易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，所以，不会因金额异常波动触发税务主管部门对其真实程度、合规性的重点检查，由此引发税务风险的概率偏低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需要警惕上述指标有可能出现的潜在风险，日常运营中应建立常态化的风险跟踪机制，预先制定应对策略以防范风险累积"),
        QStringLiteral("利润表中的有关收益指标，其金额规模均处于偏低水平，从税务风险角度分析，由于这些指标金额不大，未达到有可能引发税务主管部门重点关注的异常阈值，且其对应的经济业务通常涉及的交易规模较小、业务逻辑相对简单，计税依据的认定与计量不易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，因此，不会因金额异常波动触发税务主管部门对其真实性、合规程度的重点核查，由此引发税务风险的概率偏低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，公司仍需要警惕上述指标有可能存在的潜在风险，日常运营中应设立常态化的风险跟踪机制，提前制定应对策略以防范风险累积"),
        QStringLiteral("利润表中的有关收益指标，其金额规模均处于较低水平，从税务风险角度分析，由于这些指标金额不大，未达到可能引发税务机关着重关注的异常阈值，且其对应的经济业务通常涉及的交易规模偏小、业务逻辑相对简单，计税依据的确认与计量不易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，因此，不会因金额异常波动触发税务机关对其真实性、合规程度的着重核查，由此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，公司仍需警惕上述指标可能存在的潜在风险，日常运营中应设立常态化的风险跟踪机制，提前制定应对策略以防范风险累积"),
        QStringLiteral("利润表中的相关收益指标，其金额规模均处于较低水平，从税务风险角度分析，由于这些指标金额不大，未达到可能引起税务部门着重关注的异常阈值，且其对应的经济业务一般涉及的交易规模偏小、业务逻辑相对简单，计税依据的确认与计量不易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，因此，不会因金额异常波动触发税务部门对其真实性、合规性的着重核查，由此引起税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在隐患，日常运营中应建立常态化的风险跟踪机制，提前制定应对策略以防范风险累积"),
    };
    if (kind == OpeningKind::SmallAmounts)
        return smallAmounts;
    QStringList pool = revenueAndProfit;
    if (kind == OpeningKind::Profit) {
        pool.replaceInStrings(QStringLiteral("营业收入与利润"), QStringLiteral("利润"));
        pool.replaceInStrings(QStringLiteral("营收和利润"), QStringLiteral("利润"));
    } else if (kind == OpeningKind::Revenue) {
        pool.replaceInStrings(QStringLiteral("营业收入与利润"), QStringLiteral("营业收入"));
        pool.replaceInStrings(QStringLiteral("营收和利润"), QStringLiteral("营收"));
    }
    return pool;
}

QStringList ClosingPool(int riskLevel)
{
    static const QList<QStringList> pools = {
        {
            QStringLiteral("当前，企业以上相关指标处于可控区间内，整体税务风险较低，但仍需警惕潜在风险点的积聚与释放。从税务合规角度而言，企业应持续强化对收益确认、计量及申报全流程的把控，严格遵循税法规定与会计准则的要求，建立健全风险预警机制，通过定期自查收益相关业务的税务处理合规性，及时识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，确保企业税务管理的稳健性与可持续性"),
            QStringLiteral("当前，企业以上相关指标处于可控区间内，整体税务风险较低，但仍需警惕潜在隐患点的积聚与释放。从税务合规角度而言，企业应持续强化对收益确认、计量及申报全流程的把控，切实遵循税法规定与会计准则的要求，建立健全风险预警机制，通过定期自查收益相关业务的税务处理合规性，及时识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，确保企业税务管理的稳健性与可持续性"),
            QStringLiteral("当前，企业以上相关指标处于可控区间内，整体税务风险偏低，然而仍需要警惕潜在风险点的积聚与释放。从税务合规角度而言，企业应持续强化对收益认定、计量及申报全流程的把控，严格遵循税法规定与会计准则的要求，建立健全风险预警机制，通过定期自查收益相关业务的税务处理合规性，及时识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，保证企业税务管理的稳健性与可持续性"),
            QStringLiteral("当前，公司以上有关指标处于可控区间内，整体税务风险偏低，然而仍需要警惕潜在风险点的积聚与释放。从税务合规角度而言，公司应持续强化对收益认定、计量及申报全流程的把控，严格遵循税法规定与会计准则的要求，建立健全风险预警机制，通过定期自查收益有关业务的税务处理合规程度，及时识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，保证公司税务管理的稳健性与可持续性"),
            QStringLiteral("当前，公司以上有关指标处于可控区间内，整体税务风险较低，但仍需警惕潜在风险点的积聚与释放。从税务合规角度而言，公司应持续强化对收益确认、计量和申报全流程的把控，严格遵循税收法规要求与会计准则的要求，建立健全风险预警机制，通过定期自查收益有关业务的税务处理合规程度，尽早识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，进而实现对税务风险的前瞻性防控，确保公司税务管理的稳健性与可持续性"),
            QStringLiteral("当前，企业以上相关指标处于可控区间内，整体税务风险较低，但仍需警惕潜在隐患点的积聚与释放。从税务合规角度而言，企业应持续强化对收益确认、计量和申报全流程的把控，切实遵循税收法规要求与会计准则的要求，建立健全风险预警机制，通过定期自查收益相关业务的税务处理合规性，尽早识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，确保企业税务管理的稳健性与可持续性"),
        },
        {
            QStringLiteral("鉴于企业收益类相关指标已显现上述分析所提及的风险，建议企业即刻启动专项自查工作，全面核查是否存在上述不合规行为。对于经核查确认的问题，需迅速制定调整方案予以纠正，确保相关业务处理符合税法规定与会计准则要求。同时，企业应以此为契机，强化后续风险管控机制，完善收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障企业税务处理与财务核算的合规性、准确性"),
            QStringLiteral("鉴于企业收益类相关指标已显现上述分析所提及的风险，建议企业即刻启动专项自查工作，全面检查是否出现上述不合规行为。对于经检查确认的问题，需迅速制定调整方案予以纠正，确保相关业务处理符合税法规定与会计准则要求。同时，企业应以此为契机，强化后续风险管控机制，健全收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障企业税务处理与财务核算的合规性、准确性"),
            QStringLiteral("鉴于企业收益类相关指标已显现上述分析所提及的风险，建议企业即刻启动专项自查工作，全面检查是否出现上述不合规行为。对于经检查认定的问题，需要迅速制定调整方案予以纠正，保证相关业务处理符合税法规定与会计准则要求。同时，企业应以此为契机，强化后续风险管控机制，健全收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障企业税务处理与财务核算的合规性、准确性"),
            QStringLiteral("鉴于公司收益类有关指标已显现上述分析所提及的风险，建议公司即刻启动专项自查工作，全面核查是否真正存在上述不合规行为。对于经核查认定的问题，需要迅速制定调整方案予以纠正，保证有关业务处理符合税法规定与会计准则要求。与此同时，公司应以此为契机，强化后续风险管控机制，完善收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障公司税务处理与财务核算的合规程度、正确性"),
            QStringLiteral("鉴于公司收益类有关指标已显现上述分析所提及的风险，建议公司即刻启动专项自查工作，全面核查是否真正存在上述不合规行为。对于经核查确认的问题，需迅速制定调整方案予以纠正，确保有关业务处理符合税收法规要求与会计准则要求。与此同时，公司应以此为契机，强化后续风险管控机制，完善收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障公司税务处理与财务核算的合规程度、正确性"),
            QStringLiteral("鉴于企业收益类相关指标已显现上述分析所提及的风险，建议企业即刻启动专项自查工作，全面核查是否存在上述不合规行为。对于经核查确认的问题，需迅速制定调整方案予以纠正，确保相关业务处理符合税收法规要求与会计准则要求。同时，企业应以此为契机，强化后续风险管控机制，完善收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障企业税务处理与财务核算的合规性、准确性"),
        },
        {
            QStringLiteral("鉴于企业收益类相关指标偏离度显著，已显现出较为紧急的税务风险，企业应立即启动全面自查，重点核查是否存在上述提及的不合规行为。对于经核实的问题，需第一时间制定针对性调整方案予以纠正，确保业务处理完全契合税法规定与会计准则要求。同时，企业必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，确保所有业务均严格遵循合规流程规范操作"),
            QStringLiteral("鉴于企业收益类相关指标偏离度显著，已显现出较为紧急的税务风险，企业应立即启动全面自查，重点检查是否出现上述提及的不合规行为。对于经核实的问题，需第一时间制定针对性调整方案予以纠正，确保业务处理完全契合税法规定与会计准则要求。同时，企业必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，确保所有业务均切实遵循合规流程规范操作"),
            QStringLiteral("鉴于企业收益类相关指标偏离度显著，已显现出比较紧急的税务风险，企业应立即启动全面自查，重点检查是否出现上述提及的不合规行为。对于经核实的问题，需要第一时间制定针对性调整方案予以纠正，保证业务处理完全契合税法规定与会计准则要求。同时，企业必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，保证所有业务均严格遵循合规流程规范操作"),
            QStringLiteral("鉴于公司收益类有关指标偏离度显著，已显现出比较紧急的税务风险，公司应立即启动全面自查，重点核查是否真正存在上述提及的不合规行为。对于经核实的问题，需要第一时间制定针对性调整方案予以纠正，保证业务处理完全契合税法规定与会计准则要求。与此同时，公司必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，保证所有业务均严格遵循合规流程规范操作"),
            QStringLiteral("鉴于公司收益类有关指标偏离度显著，已显现出较为紧急的税务风险，公司应立即启动全面自查，着重核查是否真正存在上述提及的不合规行为。对于经核实的问题，需第一时间制定针对性调整方案予以纠正，确保业务处理完全契合税收法规要求与会计准则要求。与此同时，公司必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，确保所有业务均严格遵循合规流程规范操作"),
            QStringLiteral("鉴于企业收益类相关指标偏离度明显，已显现出较为紧急的税务风险，企业应立即启动全面自查，着重核查是否存在上述提及的不合规行为。对于经核实的问题，需第一时间制定针对性调整方案予以纠正，确保业务处理完全契合税收法规要求与会计准则要求。同时，企业必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，确保所有业务均切实遵循合规流程规范操作"),
        },
    };
    return pools.at(riskLevel);
}

struct LineSentence
{
    bool written = false;
    LineCase lineCase = LineCase::SmallGainProfitShare;
    int risk = 0;
    double base = 0.0;
};

// Which of the ten cases a line falls into, and its risk; a line of 0 and a
// small line without a high share give no sentence.
LineSentence Classify(double v, double limit, double profit, double revenue)
{
    LineSentence sentence;
    if (v == 0.0)
        return sentence;
    const double a = std::fabs(v);
    const bool large = a > limit;
    int kind = 0;
    if (profit > 0.0 && a / profit > kProfitShareBound) {
        kind = large ? 2 : 0;
        sentence.base = profit;
    } else if (revenue > 0.0 && a / revenue > kRevenueShareBound) {
        kind = large ? 3 : 1;
        sentence.base = revenue;
    } else if (large) {
        kind = 4;
    } else {
        return sentence;
    }
    sentence.written = true;
    sentence.lineCase = static_cast<LineCase>(kind + (v < 0.0 ? 5 : 0));
    sentence.risk = large && kind != 4 ? 2 : 1;
    return sentence;
}

// A line's sentences, with the line read by its effect on the profit. An
// impairment line of a form that prints its loss positive is a loss when
// positive: its loss sentences drop their words of a negative figure, and a
// reversal sentence that names the reversal itself shows its amount.
QStringList LinePool(const StatementFigures &figures, IncomeLine line, const LineSentence &sentence, double v,
                     bool yuan, const QString &share)
{
    const double effect = figures.ProfitSign(line) * v;
    const bool printedAsLoss = effect != v;
    const bool namesReversal = line == IncomeLine::CreditImpairmentLoss
        && (sentence.lineCase == LineCase::SmallGainProfitShare
            || sentence.lineCase == LineCase::SmallGainRevenueShare);
    const QString amount = FormatAmount(InWan(yuan, printedAsLoss && namesReversal ? effect : v));
    QStringList pool = ProfitItemsOverviewLines::Pool(line, sentence.lineCase, amount, share);
    if (printedAsLoss && effect < 0.0) {
        for (QString &phrasing : pool)
            phrasing.replace(QStringLiteral("负数金额"), QStringLiteral("金额")).remove(QStringLiteral("绝对值"));
    }
    return pool;
}

} // namespace

QString TaxRiskTexts::ProfitItemsTaxRiskOverview(const FinancialStatementSet &statements, int *riskLevel,
                                                 IndustryIndex, int, int)
{
    int level = 0;
    const StatementFigures &figures = statements.figures;
    const double profit = ReportingValue(figures, IncomeLine::TotalProfit);
    const double revenue = ReportingValue(figures, IncomeLine::Revenue);
    const bool yuan = IsYuan(figures.unit);
    const double limit = SizeLimit(yuan);
    // The order of the visit, not of the line indices.
    const IncomeLine lines[] = {IncomeLine::OtherIncome,          IncomeLine::InvestmentIncome,
                                IncomeLine::NetExposureHedgingGain, IncomeLine::FairValueChangeGain,
                                IncomeLine::CreditImpairmentLoss,  IncomeLine::AssetImpairmentLoss,
                                IncomeLine::AssetDisposalGain};

    bool anySentence = false;
    for (const IncomeLine line : lines)
        anySentence = anySentence
            || Classify(figures.ProfitSign(line) * ReportingValue(figures, line), limit, profit, revenue).written;

    QString text;
    if (!anySentence && ReportingValue(figures, IncomeLine::AssetDisposalGain) != 0.0) {
        OpeningKind kind = OpeningKind::SmallAmounts;
        if (profit > 0.0 && revenue > 0.0)
            kind = OpeningKind::RevenueAndProfit;
        else if (profit > 0.0)
            kind = OpeningKind::Profit;
        else if (revenue > 0.0)
            kind = OpeningKind::Revenue;
        text = Draw(OpeningPool(kind));
    } else {
        for (const IncomeLine line : lines) {
            const double v = ReportingValue(figures, line);
            const LineSentence sentence = Classify(figures.ProfitSign(line) * v, limit, profit, revenue);
            if (!sentence.written)
                continue;
            const QString share = sentence.base > 0.0 ? FormatRatioPercent(std::fabs(v), sentence.base) : QString();
            text += Draw(LinePool(figures, line, sentence, v, yuan, share));
            text += ParagraphSeparator();
            level = std::max(level, sentence.risk);
        }
        text += Draw(ClosingPool(level));
    }
    if (riskLevel)
        *riskLevel = level;
    return text;
}
