/*
 * Writes the commentary sentence on administrative expense in the income statement. Special cases
 * such as a negative amount or a zero comparison return their own wording first. Otherwise the
 * code collects a number for each observation that applies, draws one through PickPosition and
 * passes it to a text helper. The numbers are private to each path: 5 means high entertainment
 * cost without a comparison period, but a high share of revenue with one. The early returns must
 * stay ahead of the divisions, because they leave current at zero or above and, on the two-period
 * path, comparison above zero.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

constexpr IndustryBenchmarkTable kAdminRevenueShareNorm = {0.10, 0.15, 0.20, 0.12, 0.30, 0.08, 0.10, 0.30, 0.30, 0.20};
// Relative year-on-year change above which a move counts as large. Changes above 1.0 are told
// separately, so an entry here only matters below that mark.
constexpr IndustryBenchmarkTable kAdminChangeThreshold = {0.30, 0.30, 0.30, 0.15, 0.50, 0.20, 0.15, 0.35, 0.45, 0.30};
// Highest accepted part of entertainment within administrative expense, not within revenue.
constexpr IndustryBenchmarkTable kEntertainmentCeiling = {0.30, 0.25, 0.35, 0.25, 0.25, 0.20, 0.15, 0.25, 0.20, 0.30};

// Business entertainment above its ceiling within administrative expense;
// a zero expense beside a positive entertainment amount has no share to tell.
bool EntertainmentTooHigh(double entertainment, double current, double ceiling)
{
    if (current == 0.0)
        return false;
    // The comparison is strict, so a share exactly at the ceiling passes. With a ceiling of 0.25,
    // 26 out of 100 is too high and 25 is not.
    return entertainment / current > ceiling;
}

// Both callers come here only after EntertainmentTooHigh has returned true, so current is not zero
// and the share can be formed. withAmount selects wordings that also state the whole expense as
// {3}; the single-period path asks for it, the two-period path does not.
QString EntertainmentText(double entertainment, double current, bool yuan, bool withAmount)
{
    const QString a = WanAmount(entertainment, yuan);
    const QString s = FormatRatioPercent(entertainment, current);
    if (withAmount) {
        return Pick(
            FilledPool({"本期 {3} 万元，其中业务招待费 {1} 万元（占管理费用 {2}），费用结构不合理，低效支出高企",
                        "本期 {3} 万元，业务招待费 {1} 万元（占管理费用 {2}），招待支出偏高，费用结构欠合理",
                        "本期 {3} 万元，其中业务招待费达 {1} 万元（占管理费用 {2}），低效支出占比过高",
                        "本期 {3} 万元，业务招待费 {1} 万元（占管理费用 {2}），费用结构有待优化",
                        "本期 {3} 万元，其中业务招待费 {1} 万元（占管理费用 {2}），需压缩低效支出",
                        "本期 {3} 万元，业务招待费 {1} 万元（占管理费用 {2}），招待费用占比偏高",
                        "本期 {3} 万元，其中业务招待费 {1} 万元（占管理费用 {2}），费用结构失衡"},
                       a, s, WanAmount(current, yuan)));
    }
    return Pick(FilledPool({"其中业务招待费 {1} 万元（占管理费用 {2}），费用结构不合理，低效支出高企",
                            "其中业务招待费达 {1} 万元（占管理费用 {2}），招待支出偏高，费用结构欠合理",
                            "业务招待费 {1} 万元（占管理费用 {2}），低效支出占比过高",
                            "其中业务招待费 {1} 万元（占管理费用 {2}），费用结构有待优化",
                            "业务招待费 {1} 万元（占管理费用 {2}），需压缩低效支出",
                            "其中业务招待费 {1} 万元（占管理费用 {2}），招待费用占比偏高",
                            "业务招待费 {1} 万元（占管理费用 {2}），费用结构失衡"},
                           a, s));
}

// Expects comparison above zero and a code from 1 to 7; the entertainment code 8 is taken out by
// the caller. The conditions that led to a code are not tested again here, so each wording relies
// on the caller having added the code correctly.
QString TwoPeriodText(int code, double current, double comparison, double revenue, double revenueBefore, double profit)
{
    const double diff = current - comparison;
    // This is signed and fits rises only; a fall needs the operands swapped, as in case 2.
    const QString up = FormatRatioPercent(diff, comparison);
    switch (code) {
    // The wording speaks only of a rise. That holds because current is not negative and comparison
    // is positive: a fall to nothing gives a rate of exactly 1.0, which is not above 1.0.
    case 1:
        return Pick(FilledPool(
            {"同比增加 {1}，需关注是否因业务调整导致管理成本上升", "同比增长 {1}，需关注管理成本上升是否源于业务调整",
             "同比大增 {1}，应关注业务调整带来的管理成本上升", "{1} 的同比增幅，需关注是否因业务调整导致管理成本上升",
             "同比上升 {1}，管理成本增长较快，需关注业务调整的影响",
             "同比增加 {1}，管理成本显著上升，需核实是否与业务调整有关", "同比增幅达 {1}，需关注管理成本上升的原因"},
            up));
    case 2:
        // Code 2 covers large moves in both directions, so the direction is settled here. A drop
        // from 100 to 60 is told as 40%, without a minus sign.
        if (current <= comparison) {
            const QString down = FormatRatioPercent(comparison - current, comparison);
            return Pick(FilledPool({"同比大幅下降 {1}，成本控制成效显著", "同比降幅达 {1}，成本控制效果明显",
                                    "同比大幅减少 {1}，管理成本压缩成效显著", "{1} 的同比降幅，体现成本控制成效显著",
                                    "同比显著下降 {1}，成本管控效果突出", "同比下降 {1}，管理费用大幅压缩，成效明显",
                                    "{1} 的大幅下降，表明成本控制成效显著"},
                                   down));
        }
        // For a large rise the operating profit decides the message: the expense eats into a
        // profit, or it weighs on a result that is zero or negative.
        if (profit > 0.0) {
            return Pick(FilledPool({"同比大幅增长 {1}，需关注低效支出占用利润", "同比大增 {1}，需警惕低效支出侵蚀利润",
                                    "{1} 的同比大幅增长，需关注低效支出对利润的占用",
                                    "同比显著增长 {1}，需关注费用支出效率", "同比大幅上升 {1}，低效支出或占用利润",
                                    "{1} 的大幅增长，需防范低效支出挤占利润", "同比增幅达 {1}，需关注低效支出占用利润"},
                                   up));
        }
        return Pick(FilledPool({"同比大幅增长 {1} 而营业利润非正，表明企业当期管理成本攀升已显著侵蚀经营收益",
                                "同比大增 {1}，营业利润却非正，管理成本攀升侵蚀了经营收益",
                                "{1} 的同比大幅增长叠加营业利润非正，管理成本已显著侵蚀经营成果",
                                "同比显著增长 {1} 而营业利润未转正，管理成本上升压缩经营收益",
                                "同比大幅上升 {1}，营业利润非正，管理成本负担沉重",
                                "{1} 的大幅增长使营业利润承压，管理成本侵蚀经营收益",
                                "同比增幅达 {1} 而营业利润非正，管理成本攀升显著侵蚀收益"},
                               up));
    // Small moves are read together with revenue, giving four outcomes. Revenue that stays level
    // counts as not having grown in both directions. Only the pool for a rise in both expense and
    // revenue quotes a percentage.
    case 3:
        if (current > comparison) {
            if (revenue > revenueBefore) {
                return Pick(FilledPool(
                    {"同比增长 {1}，经营管理成本控制相对得当，业务规模扩张未带来显著费用攀升",
                     "同比增加 {1}，管理成本控制得当，业务扩张未推高费用",
                     "{1} 的同比增长，表明经营管理成本控制相对得当", "同比小幅增长 {1}，业务规模扩张下管理费用控制较好",
                     "同比上升 {1}，随业务扩张温和增长，费用控制得当", "{1} 的增幅，业务规模扩张未带来显著费用攀升",
                     "同比增长 {1}，管理费用增长温和，成本控制较好"},
                    up));
            }
            return Pick(Phrases({
                "小幅上涨而营收未增，反映企业当期经营管理成本投入未有效转化为业务增长，存在费用投入效率偏低的问题",
                "管理费用小幅上升而营收未增长，费用投入未能有效转化为业务增长",
                "营收未增、管理费用小幅增加，存在费用投入效率偏低的问题",
                "小幅增长但营收未同步增长，管理成本投入效率偏低",
                "管理费用略有上升而营收持平或下降，费用投入产出效率不高",
                "小幅上涨且营收未增，管理投入未带来业务增长",
                "营收未增长的情况下管理费用小幅上升，费用效率有待提升",
            }));
        }
        if (revenue > revenueBefore) {
            return Pick(Phrases({
                "轻微下降且营收增加，表明企业当期在降低经营管理成本的同时实现了业务增长，体现出成本控制与业务拓展的良性协同",
                "管理费用小幅下降、营收增长，成本控制与业务拓展形成良性协同",
                "轻微下降而营收上升，企业在压降管理成本的同时实现业务增长",
                "小幅减少且营收增加，体现成本控制与业务增长的良好协同",
                "管理费用略降、营收增长，经营管理效率有所提升",
                "轻微下降的同时营收增长，成本管控与业务拓展相得益彰",
                "管理费用小幅下降而营收增加，体现良好的成本控制能力",
            }));
        }
        return Pick(Phrases({
            "轻微下降但营收未增长，表明企业虽在压缩管理成本方面取得一定成效，但尚未有效将成本控制转化为业务拓展动力",
            "管理费用小幅下降而营收未增，成本压缩尚未转化为业务增长",
            "轻微下降但营收未同步增长，成本控制成效尚未带动业务拓展",
            "小幅减少而营收未增长，管理成本压缩有一定成效但业务未见起色",
            "管理费用略降、营收未增，成本控制尚未转化为增长动力",
            "轻微下降但营收持平或下降，成本控制与业务拓展未形成协同",
            "管理费用小幅下降，营收却未增长，需加强业务拓展",
        }));
    case 4:
        return Pick(Phrases({
            "企业当期经营管理成本开支维持在原有水平，未因业务变动或管控措施导致费用规模出现显著波动",
            "管理费用与上期持平，经营管理成本开支保持稳定",
            "管理成本开支维持原有水平，费用规模未出现明显波动",
            "管理费用基本不变，经营管理成本保持平稳",
            "本期管理费用与上期一致，费用规模稳定",
            "经营管理成本开支稳定，未出现显著波动",
            "管理费用维持上期水平，费用管控平稳",
        }));
    // The caller adds this code only when revenue is not zero, so the share has a valid divisor.
    case 5: {
        const QString share = FormatRatioPercent(current, revenue);
        return Pick(
            FilledPool({"占营业收入的 {1}，比例偏高，运营效率低下", "占营收比重达 {1}，比例偏高，运营效率不高",
                        "{1} 的营收占比，管理费用比例偏高，运营效率低下",
                        "占营业收入的 {1}，高于合理水平，运营效率偏低", "营收占比 {1}，管理费用负担偏重",
                        "占营业收入的 {1}，比例偏高，需提升运营效率", "营收占比达 {1}，比例偏高，运营效率有待提升"},
                       share));
    }
    // Reached only with a positive operating profit and revenue growing faster than the expense.
    case 6:
        return Pick(
            FilledPool({"同比增长 {1}，增速低于营收，管理效率提升", "同比增加 {1}，增速慢于营收增长，管理效率提高",
                        "{1} 的同比增长低于营收增速，管理效率提升", "同比增长 {1}，低于营收增幅，管理效率改善",
                        "同比上升 {1}，增速不及营收，管理效率有所提升", "{1} 的增幅低于营收增长，管理效率提升",
                        "同比增长 {1}，增长慢于营收，管理效率提高"},
                       up));
    // The counterpart of case 6, but added whatever the operating profit is.
    case 7:
        return Pick(
            FilledPool({"同比增长 {1}，超过营收增长幅度，管理效率下降", "同比增加 {1}，增速快于营收，管理效率降低",
                        "{1} 的同比增长超过营收增速，管理效率下降", "同比增长 {1}，高于营收增幅，管理效率走低",
                        "同比上升 {1}，增速超过营收，管理效率有所下降", "{1} 的增幅超过营收增长，管理效率下降",
                        "同比增长 {1}，增长快于营收，管理效率降低"},
                       up));
    default:
        return QString();
    }
}

// Codes here are 1 for a high share of revenue, 2 for a low one, 3 for the band around the norm,
// and 4, handled by default, for no revenue. They are unrelated to the codes of TwoPeriodText.
QString SinglePeriodText(int code, double current, double revenue, double norm)
{
    const QString share = FormatRatioPercent(current, revenue);
    switch (code) {
    case 1:
        return Pick(
            FilledPool({"占营业收入的 {1}，处于偏高水平，运营效率低下", "占营业收入的 {1}，比例偏高，运营效率不高",
                        "占营业收入的 {1}，处于较高水平，运营效率偏低", "占营业收入的 {1}，管理费用负担偏重",
                        "占营业收入的 {1}，偏高，需提升运营效率", "占营业收入的 {1}，处于偏高水平，管理效率不佳",
                        "占营业收入的 {1}，比例偏高，运营效率有待提升"},
                       share));
    case 2:
        return Pick(FilledPool({"占营业收入的 {1}，控制相对较好", "占营业收入的 {1}，管理费用控制较好",
                                "占营业收入的 {1}，处于较低水平，控制得当", "占营业收入的 {1}，费用管控良好",
                                "占营业收入的 {1}，控制效果较好", "占营业收入的 {1}，比例较低，管理效率较高",
                                "占营业收入的 {1}，管理成本控制相对较好"},
                               share));
    case 3:
        // The middle band is split at the norm itself. With a norm of 0.15, a share of 0.18 names
        // the 15% mark and asks for tighter control, while 0.12 or exactly 0.15 is called
        // reasonable. Passing 1.0 as the base turns the norm, already a fraction, into a
        // percentage.
        if (current / revenue > norm) {
            return Pick(FilledPool({"占营业收入的 {1}，行业临界值 {2}，费用管控仍存在提升空间",
                                    "占营业收入的 {1}，高于行业临界值 {2}，费用管控有待加强",
                                    "占营业收入的 {1}，行业临界值 {2}，管理费用仍有压缩空间",
                                    "占营业收入的 {1}，略高于行业临界值 {2}，需继续优化费用管控",
                                    "占营业收入的 {1}，行业临界值 {2}，费用控制尚有提升余地",
                                    "占营业收入的 {1}，超过行业临界值 {2}，管控仍需加强",
                                    "占营业收入的 {1}，行业临界值为 {2}，费用管控存在提升空间"},
                                   share, FormatRatioPercent(norm, 1.0)));
        }
        return Pick(FilledPool(
            {"在营收中占比 {1}，处于较合理区间，但仍存在优化余地", "在营收中占比 {1}，处于合理区间，仍可进一步优化",
             "在营收中占比 {1}，水平较为合理，但仍有优化空间", "在营收中占比 {1}，处于合理范围，尚存优化余地",
             "在营收中占比 {1}，较为合理，仍需持续优化", "在营收中占比 {1}，处于较合理区间，可继续优化",
             "在营收中占比 {1}，处于合理水平，但仍存在优化余地"},
            share));
    // Without revenue there is no share to quote, so these wordings have no slots and the value
    // computed above stays unused.
    default:
        return Pick(Phrases({
            "本期无营业收入但管理费用仍存在，表明企业在无经营收入的情况下仍产生固定管理成本（如人员薪酬、折旧等）",
            "无营业收入但仍发生管理费用，企业存在人员薪酬、折旧等固定管理成本",
            "本期未取得营业收入，管理费用仍有发生，主要为固定管理成本",
            "在无经营收入的情况下，企业仍承担人员薪酬、折旧等固定管理支出",
            "本期没有营业收入，管理费用反映了企业的固定运营成本",
            "无营业收入时管理费用依然存在，说明固定管理成本刚性较强",
            "本期营业收入为零，管理费用主要为人员薪酬、折旧等固定成本",
        }));
    }
}

}   // namespace

// Takes the expense from current and comparison, while revenue, operating profit and entertainment
// come from the statement figures. The name and share base are not needed because the revenue
// share is worked out here.
QString FinancialTexts::IncomeItemTextAdminExpense(const FinancialStatementSet &statements, const QString & /*name*/,
                                                   double current, double comparison, double /*shareBase*/,
                                                   IndustryIndex industry) const
{
    const double norm = BenchmarkValue(kAdminRevenueShareNorm, industry);
    const double threshold = BenchmarkValue(kAdminChangeThreshold, industry);
    const double ceiling = BenchmarkValue(kEntertainmentCeiling, industry);
    // Must come first: the bands, the change rate and the entertainment share below all assume an
    // expense that is not negative.
    if (current < 0.0) {
        return Pick(Phrases({
            "本期管理费用为负数，通常表明企业可能存在前期多计提费用本期冲回、发生费用退回（如服务费返还）、或收到政府补助等冲减当期管理费用的情况，使费用呈现负值",
            "管理费用为负值，或因前期多计提费用冲回、服务费等费用退回，或收到冲减管理费用的政府补助",
            "本期管理费用呈负数，可能源于以前期间多计提费用的冲回或费用返还",
            "管理费用为负，通常是费用冲回、费用退回或政府补助冲减所致",
            "出现负值，表明本期冲减管理费用的金额超过了当期实际发生额",
            "管理费用为负，可能因多计提费用冲回、服务费返还或政府补助冲减",
            "本期为负数，反映企业存在冲减当期管理费用的特殊事项",
        }));
    }
    const StatementFigures &figures = statements.figures;
    const double revenue = figures.Reported(IncomeLine::Revenue);
    const double revenueBefore = figures.Line(IncomeLine::Revenue).comparison;
    const double entertainment = figures.Reported(IncomeLine::EntertainmentExpenses);
    const double profit = figures.Reported(IncomeLine::OperatingProfit);
    const bool yuan = IsYuan(figures.unit);
    // Holds every observation that applies; exactly one of them becomes the text.
    std::vector<int> codes;

    if (!figures.HasComparisonPeriod()) {
        // Zero revenue is sorted out before the division in the other branch.
        if (revenue == 0.0) {
            codes.push_back(4);
        } else {
            const double share = current / revenue;
            // Tested from the top down, so the middle test already knows the share is not above
            // the band. With a norm of 0.20, 0.35 gives 1, 0.25 gives 3 and 0.05 gives 2. A norm
            // of 0.10 or less puts the lower edge at or below zero, so no positive share can then
            // be low.
            codes.push_back(share > norm + 0.1 ? 1 : share >= norm - 0.1 ? 3 : 2);
        }
        if (EntertainmentTooHigh(entertainment, current, ceiling))
            codes.push_back(5);
        // One code has always been added by now, so the list is never empty. The result is used
        // directly as an index and must stay below the size passed in.
        const int code = codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
        if (code == 5)
            return EntertainmentText(entertainment, current, yuan, true);
        return SinglePeriodText(code, current, revenue, norm);
    }

    // A negative base must leave before the rate is formed. From -100 to 50 the rate would be 150
    // / -100 = -1.5, which would pass for a tiny change.
    if (comparison < 0.0) {
        return Pick(Phrases({
            "上期因费用冲减等特殊事项导致管理费用为负，本期恢复正常费用支出使得金额转回正数，反映企业当期经营管理活动的费用开支回归常规状态",
            "上期管理费用因冲减事项为负，本期恢复正常支出，费用开支回归常规",
            "管理费用由上期负数转为本期正数，经营管理费用恢复正常",
            "上期费用冲减导致为负，本期管理费用回归正常水平",
            "本期管理费用恢复正常发生，上期的特殊冲减影响已消除",
            "由上期负值转为本期正值，管理活动费用开支回归常态",
            "上期为负、本期转正，管理费用恢复常规状态",
        }));
    }
    // A zero base has no growth rate, so the text only tells whether the expense is new or absent
    // in both periods.
    if (comparison == 0.0) {
        if (current == 0.0) {
            return Pick(Phrases({
                "本期与上期均未发生管理费用",
                "两期均无管理费用支出",
                "本期与上期管理费用均为零",
                "管理费用两期均未发生",
                "本期与上期均无管理费用",
                "两期管理费用均为零，未发生相关支出",
                "本期及上期均未产生管理费用",
            }));
        }
        return Pick(Phrases({
            "上期无管理费用支出，本期产生相关费用，表明企业当期开始发生经营管理活动的成本开支",
            "上期未发生管理费用，本期开始产生，经营管理活动开始发生成本",
            "本期新增管理费用，企业开始承担经营管理成本",
            "管理费用自本期起发生，反映企业开始开展经营管理活动",
            "上期为零、本期产生管理费用，企业管理活动开始形成支出",
            "本期首次发生管理费用，经营管理成本开始产生",
            "上期无、本期有管理费用，企业开始发生管理支出",
        }));
    }

    const double diff = current - comparison;
    // No absolute value is needed for the divisor, as comparison is positive here. From 80 to 120
    // the rate is 0.5.
    const double rate = std::fabs(diff) / comparison;
    // Exactly one of codes 1 to 4 is added, from the largest move down. A rate of 0.5 gives code 2
    // with a threshold of 0.30, but code 3 with a threshold of 0.50, because the test is strict.
    // Code 4 treats amounts as equal when they differ by no more than one part in 10^12, which
    // absorbs rounding in the doubles; it has to be tested before code 3 takes the rest.
    if (rate > 1.0)
        codes.push_back(1);
    else if (rate > threshold)
        codes.push_back(2);
    else if (std::fabs(diff) * 1e12 <= std::min(std::fabs(comparison), std::fabs(current)))
        codes.push_back(4);
    else
        codes.push_back(3);
    // Uses the same upper edge as the single-period band, but as an extra observation beside the
    // change.
    if (revenue != 0.0 && current / revenue > norm + 0.1)
        codes.push_back(5);
    // Growth rates are compared only when both amounts rose and revenue has a base to divide by.
    if (current > comparison && revenue > revenueBefore && revenueBefore != 0.0) {
        const double expenseGrowth = diff / comparison;
        const double revenueGrowth = (revenue - revenueBefore) / revenueBefore;
        // If the expense goes from 100 to 110 and revenue from 1000 to 1200, growth is 0.10
        // against 0.20 and code 6 applies, given a profit. Equal growth adds neither 6 nor 7.
        if (profit > 0.0 && revenueGrowth > expenseGrowth)
            codes.push_back(6);
        if (expenseGrowth > revenueGrowth)
            codes.push_back(7);
    }
    if (EntertainmentTooHigh(entertainment, current, ceiling))
        codes.push_back(8);
    const int code = codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
    // Code 8 has to be caught here, since TwoPeriodText would return an empty string for it.
    if (code == 8)
        return EntertainmentText(entertainment, current, yuan, false);
    return TwoPeriodText(code, current, comparison, revenue, revenueBefore, profit);
}
