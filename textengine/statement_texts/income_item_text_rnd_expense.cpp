/*
 * Turns a research and development expense into one Chinese sentence. A negative expense returns
 * at once; without a comparison period the expense is set against revenue and an industry average.
 * With a comparison period, the statements that fit are collected as numeric codes, PickPosition
 * selects an entry, and IntensityHigh or ChangeText supplies the wording. The code numbers tie the
 * collecting function to ChangeText, so both must change together.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

constexpr IndustryBenchmarkTable kRnDIntensityAverage = {0.02, 0.08, 0.03, 0.03, 0.30, 0.02, 0.05, 0.15, 0.10, 0.10};

// Serves both routes: called directly for a single period and through code 7 for two. The share
// arrives already formatted and takes the place of {1}.
QString IntensityHigh(const QString &intensity)
{
    return Pick(
        FilledPool({"占营收的 {1}，研发投入强度高，可能聚焦技术升级或产品迭代",
                    "占营收的 {1}，研发强度较高，聚焦技术升级", "占营收的 {1}，研发投入力度大，或着力于产品迭代",
                    "占营收的 {1}，高强度研发投入，可能布局技术升级", "占营收的 {1}，研发投入强度明显高于行业",
                    "占营收的 {1}，研发投入较高，重视技术与产品创新", "占营收的 {1}，研发强度高，可能推进产品迭代升级"},
                   intensity));
}

// Codes 1 and 2 are falls above and up to 10 percent, 3 is a fall steeper than that of revenue, 4
// and 5 are rises above and up to 10 percent, and the default serves 6, no change. The caller must
// handle 7 itself, since here it would read as unchanged.
QString ChangeText(int code, const QString &down, const QString &up, bool fromZero)
{
    switch (code) {
    case 1:
        return Pick(FilledPool(
            {"同比下降 {1}，研发投入持续缩减，可能影响长期创新能力", "同比减少 {1}，研发投入缩减或削弱长期创新能力",
             "{1} 的同比降幅，研发投入持续收缩，长期创新能力承压", "同比大幅下降 {1}，研发投入缩减，需关注创新能力",
             "同比降低 {1}，研发投入下滑，或影响长期竞争力", "{1} 的下降表明研发投入持续缩减，可能影响长期创新",
             "同比下降 {1}，研发投入明显减少，创新后劲或不足", "同比下降 {1}，可能因项目周期调整或投入策略优化",
             "同比减少 {1}，或与研发项目周期调整有关", "{1} 的同比降幅，可能源于研发投入策略的优化",
             "同比大幅下降 {1}，或因研发项目阶段性结束", "同比降低 {1}，可能是研发投入策略调整所致",
             "{1} 的下降或因项目周期调整、投入节奏优化", "同比下降 {1}，可能因研发项目周期变化"},
            down));
    case 2:
        return Pick(FilledPool({"同比小幅减少 {1}，可能因项目周期或投入策略调整导致",
                                "同比略降 {1}，或与研发项目周期有关", "{1} 的小幅下降，可能源于投入策略调整",
                                "同比小幅下降 {1}，或因研发项目阶段性变化", "同比微降 {1}，可能是投入节奏调整所致",
                                "{1} 的轻微下降或因项目周期调整", "同比小幅减少 {1}，研发投入基本稳定"},
                               down));
    case 3:
        return Pick(FilledPool(
            {"同比下降 {1}，但研发投入已无法扭转主业颓势", "同比减少 {1}，降幅超过营收，研发难以扭转主业下滑",
             "{1} 的降幅快于营收下降，研发投入已难挽主业颓势", "同比下降 {1}，研发收缩快于营收，主业持续走弱",
             "同比降低 {1}，研发投入缩减叠加主业下滑", "{1} 的下降快于营收，主业颓势难以扭转",
             "同比下降 {1}，研发与主业同步收缩，创新难以提振业绩"},
            down));
    case 4:
        // A rise from zero has no meaningful percentage, so these sentences leave up unused. A
        // zero comparison with a positive expense always leads to code 4, which is why no other
        // case tests the flag.
        if (fromZero) {
            return Pick(Phrases({
                "上期无研发费用，本期开始投入研发，企业在报告期内启动了技术研发、产品创新或项目投入",
                "本期新增研发投入，企业开始布局技术研发与产品创新",
                "研发费用由零起步，企业开始加大技术与产品投入",
                "本期首次发生研发费用，或为提升核心竞争力而启动研发",
                "上期未投入研发，本期开始研发投入以推动业务转型",
                "研发投入自本期起发生，企业开始应对市场竞争加强创新",
                "本期启动研发投入，技术研发与产品创新开始起步",
            }));
        }
        return Pick(FilledPool(
            {"同比增加 {1}，企业在报告期内加大了技术研发、产品创新或项目投入的力度，或是为了提升核心竞争力、推动业务转型或应对市场竞争",
             "同比增长 {1}，企业加大技术研发与产品创新投入", "{1} 的同比增幅，表明企业加大了研发投入以提升核心竞争力",
             "同比大幅增加 {1}，研发投入力度明显加大", "同比上升 {1}，或为推动业务转型而加大研发",
             "{1} 的增长体现企业加大技术研发与项目投入", "同比增加 {1}，企业积极应对市场竞争加大研发"},
            up));
    case 5:
        return Pick(FilledPool({"同比微增 {1}，可能因项目周期或投入策略调整导致",
                                "同比小幅增加 {1}，或与研发项目周期有关", "{1} 的小幅增长，可能源于投入策略调整",
                                "同比略增 {1}，或因研发项目阶段性变化", "同比小幅上升 {1}，可能是投入节奏调整所致",
                                "{1} 的轻微增长或因项目周期调整", "同比微增 {1}，研发投入基本稳定"},
                               up));
    default:
        return Pick(Phrases({
            "期初期末研发费用保持一致，表明企业在报告期内的研发投入规模相对稳定，未因项目周期、策略调整或业务变动而显著增减",
            "研发费用与上期持平，研发投入规模保持稳定",
            "研发投入与上期一致，未出现显著增减",
            "研发费用未发生变动，研发投入策略稳定",
            "与上期持平，研发投入规模相对稳定",
            "研发费用保持不变，研发节奏平稳",
            "本期研发投入与上期相同，规模稳定",
        }));
    }
}

}   // namespace

QString FinancialTexts::IncomeItemTextRnDExpense(const FinancialStatementSet &statements, const QString & /*name*/,
                                                 double current, double comparison, double /*shareBase*/,
                                                 IndustryIndex industry) const
{
    // After this return current is zero or more, which the reasoning about signs further down
    // depends on.
    if (current < 0.0) {
        return Pick(Phrases({
            "研发费用小于 0 通常表明企业存在研发相关的收入或冲减项（如政府补助退回、研发废料出售收入等），导致费用总额为负",
            "研发费用为负值，或因存在研发相关收入或冲减项，如政府补助退回、研发废料出售收入",
            "本期研发费用呈负数，可能源于研发相关冲减事项",
            "研发费用为负，通常是研发相关收入或冲减项超过了研发支出",
            "出现负值，表明研发相关的冲减金额超过当期研发投入",
            "研发费用为负，可能因政府补助退回、研发废料出售收入等冲减",
            "本期为负数，反映企业存在冲减研发费用的特殊事项",
        }));
    }
    const StatementFigures &figures = statements.figures;
    const double revenue = figures.Reported(IncomeLine::Revenue);
    const double revenueBefore = figures.Line(IncomeLine::Revenue).comparison;
    const double average = BenchmarkValue(kRnDIntensityAverage, industry);

    if (!figures.HasComparisonPeriod()) {
        // Also keeps zero and negative revenue out of the division below.
        if (revenue <= 0.0) {
            return Pick(Phrases({
                "仅研发投入未取得营业收入，通常表明企业处于纯研发投入阶段（如初创期、产品未商业化、业务停滞或存在收入确认异常）",
                "有研发投入但无营业收入，企业或处于初创期、产品尚未商业化",
                "本期未取得营业收入，研发投入表明企业处于纯研发阶段",
                "只有研发投入而无收入，可能产品未商业化或收入确认存在异常",
                "无营业收入却持续研发，企业处于研发投入期",
                "研发投入尚未带来收入，或因产品未上市、业务停滞",
                "本期仅有研发支出，未形成营业收入",
            }));
        }
        const double intensity = current / revenue;
        const QString i = FormatRatioPercent(current, revenue);
        // The band is lopsided: high begins 10 percentage points above the average, low begins
        // right below it. With an average of 0.08, a share of 0.20 is high, 0.05 is low and 0.12
        // counts as average.
        if (intensity > average + 0.1)
            return IntensityHigh(i);
        if (intensity < average) {
            // The average is already a fraction, so a denominator of 1.0 merely formats it as a
            // percentage for {2}.
            return Pick(FilledPool(
                {"占营收的 {1}，低于行业平均水平（{2}），表明企业在研发投入强度上落后于行业整体，可能受成本控制策略、业务模式特性或技术路径选择等因素影响",
                 "占营收的 {1}，低于行业平均水平（{2}），研发投入强度落后于行业",
                 "占营收的 {1}，未达行业平均水平（{2}），或受成本控制策略影响",
                 "占营收的 {1}，低于行业平均水平（{2}），研发投入相对不足",
                 "占营收的 {1}，低于行业平均水平（{2}），可能与业务模式特性有关",
                 "占营收的 {1}，不及行业平均水平（{2}），研发强度有待提升",
                 "占营收的 {1}，低于行业平均水平（{2}），或因技术路径选择不同"},
                i, FormatRatioPercent(average, 1.0)));
        }
        return Pick(FilledPool(
            {"占营收的 {1}，与行业均值相当，说明企业在技术跟进策略、市场竞争定位或资源配置模式上与行业主流保持一致",
             "占营收的 {1}，与行业均值基本持平，研发投入强度正常",
             "研发投入强度与行业均值相当，技术跟进策略与行业主流一致",
             "占营收的 {1}，处于行业平均水平，资源配置与行业保持一致", "占营收的 {1}，研发强度与行业相近",
             "研发投入强度处于行业均值附近，与行业主流保持一致", "占营收的 {1}，与行业均值相当，研发投入较为适中"},
            i));
    }

    // Exactly one branch of the comparison below adds a first code, so the list is never empty
    // when a position is drawn.
    std::vector<int> codes;
    double drop = 0.0;
    if (comparison > current) {
        // A fall from 100 to 85 gives 0.15 and code 1. If revenue went from 1000 to 900 meanwhile,
        // its fall of 0.1 is smaller, so code 3 joins the list and either may be drawn.
        drop = (comparison - current) / std::fabs(comparison);
        codes.push_back(drop > 0.1 ? 1 : 2);
        if (revenueBefore != 0.0 && revenue < revenueBefore
            && drop > (revenueBefore - revenue) / std::fabs(revenueBefore))
            codes.push_back(3);
    } else if (comparison < current) {
        // A zero comparison makes this floating-point division infinite, which passes the 0.1 test
        // and yields code 4. The absolute value keeps the rise positive when the comparison is
        // negative: from -10 to 5 gives 1.5.
        const double rise = (current - comparison) / std::fabs(comparison);
        codes.push_back(rise > 0.1 ? 4 : 5);
    } else {
        codes.push_back(6);
    }
    // Only zero revenue needs excluding: negative revenue makes the share zero or less, which
    // cannot exceed the limit.
    if (revenue != 0.0 && current / revenue > average + 0.1)
        codes.push_back(7);
    const int code = codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
    if (code == 7)
        return IntensityHigh(FormatRatioPercent(current, revenue));
    // Both directions are formatted up front, though a code uses at most one. For a fall from 100
    // to 85, down holds the 15 percent and up, built from -15, goes unread.
    return ChangeText(code, FormatRatioPercent(comparison - current, std::fabs(comparison)),
                      FormatRatioPercent(current - comparison, std::fabs(comparison)), comparison == 0.0);
}
