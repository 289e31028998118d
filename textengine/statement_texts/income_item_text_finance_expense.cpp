/*
 * Writes the commentary sentence on finance expense, a line that can be negative when interest
 * income exceeds the costs. A negative amount goes to NegativeText. Without a comparison period
 * the size of the amount and the operating profit choose the wording, and a zero comparison has
 * wording of its own. Otherwise one of two observations is drawn, the direction of the change or
 * the size of the amount, and interest figures or profit refine it.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// Expects current below zero. The amount is passed on without its sign because the templates print
// the minus themselves.
QString NegativeText(const StatementFigures &figures, double current, bool yuan)
{
    const double interestIncome = figures.Reported(IncomeLine::InterestIncome);
    const double interestExpense = figures.Reported(IncomeLine::InterestExpense);
    const double profit = figures.Reported(IncomeLine::OperatingProfit);
    const QString a = WanAmount(std::fabs(current), yuan);
    // Comes first so that a trivial amount is called trivial whatever caused it. An expense of -5
    // against a profit of 1000 is 0.005, under the 1% mark. The test for a positive profit also
    // keeps the division away from zero.
    if (interestIncome > 0.0 && profit > 0.0 && std::fabs(current) / profit < 0.01) {
        return Pick(FilledPool({"本期为 - {1} 万元（其中利息收入 {2} 万元），对利润影响极小",
                                "本期为 - {1} 万元（其中利息收入 {2} 万元），对利润的影响可忽略",
                                "本期金额为 - {1} 万元（其中利息收入 {2} 万元），对利润影响甚微",
                                "本期为 - {1} 万元（含利息收入 {2} 万元），对经营利润影响极小",
                                "本期财务费用 - {1} 万元（其中利息收入 {2} 万元），影响极为有限",
                                "本期为 - {1} 万元（其中利息收入 {2} 万元），占利润比重极低",
                                "本期为 - {1} 万元（利息收入 {2} 万元），对利润几乎无影响"},
                               a, WanAmount(interestIncome, yuan)));
    }
    // Interest is named as the cause only when both interest amounts are present and income is the
    // larger; otherwise the general wording below also allows for exchange gains.
    if (interestIncome > 0.0 && interestExpense > 0.0 && interestIncome > interestExpense) {
        return Pick(FilledPool({"本期为 - {1} 万元，主要因为利息收入高于利息支出及手续费等费用，使费用整体呈现负值",
                                "本期为 - {1} 万元，利息收入超过利息支出及手续费，费用整体为负",
                                "本期金额为 - {1} 万元，源于利息收入大于利息支出等财务费用",
                                "本期为 - {1} 万元，利息收入覆盖并超过了利息支出与手续费",
                                "本期财务费用 - {1} 万元，主要是利息收入高于利息支出所致",
                                "本期为 - {1} 万元，利息收入大于各项财务支出，费用呈负值",
                                "本期为 - {1} 万元，因利息收入较多，财务费用整体为负"},
                               a));
    }
    return Pick(Phrases({
        "财务费用为负数，通常表明企业利息收入高于利息支出及手续费等费用，或存在汇兑收益等冲减财务费用的情况，使费用整体呈现负值",
        "财务费用为负值，或因利息收入超过利息支出及手续费，或存在汇兑收益冲减",
        "本期财务费用呈负数，可能源于利息收入较高或汇兑收益等冲减事项",
        "财务费用为负，通常是利息收入大于利息支出或取得汇兑收益所致",
        "出现负值，表明利息收入、汇兑收益等超过了利息支出及手续费",
        "财务费用为负，可能因利息收入较多或存在汇兑收益",
        "本期为负数，反映企业利息收入或汇兑收益冲减了财务费用",
    }));
}

}   // namespace

QString FinancialTexts::IncomeItemTextFinanceExpense(const FinancialStatementSet &statements, const QString & /*name*/,
                                                     double current, double comparison, double /*shareBase*/,
                                                     IndustryIndex /*industry*/) const
{
    const StatementFigures &figures = statements.figures;
    const bool yuan = IsYuan(figures.unit);
    // Everything after this return can count on an expense of zero or more.
    if (current < 0.0)
        return NegativeText(figures, current, yuan);

    // The mark is one 万元 in the unit of the statement: 10000 when it is kept in yuan, otherwise 1.
    // An expense of 25000 yuan is notable, one of 8000 is not.
    const double notable = yuan ? 10000.0 : 1.0;
    const double profit = figures.Reported(IncomeLine::OperatingProfit);
    const QString a = WanAmount(current, yuan);
    if (!figures.HasComparisonPeriod()) {
        if (current >= notable) {
            return Pick(FilledPool(
                {"本期费用 {1} 万元，表明在报告期内可能面临较高的融资成本、较多的利息支出或较大的汇兑损失等财务性支出",
                 "本期费用达 {1} 万元，可能存在较高的融资成本或较多的利息支出",
                 "{1} 万元 的财务费用表明企业可能面临较高的融资成本或汇兑损失",
                 "本期财务费用 {1} 万元，融资成本、利息支出或汇兑损失等支出较多",
                 "本期发生 {1} 万元，财务性支出规模较大，需关注融资成本",
                 "{1} 万元 的费用规模，或源于较多的利息支出及汇兑损失",
                 "本期费用 {1} 万元，财务性支出较高，需关注资金成本"},
                a));
        }
        // Below the mark, a loss needs wording that looks for its cause elsewhere. An operating
        // profit of exactly zero takes the last pool.
        if (profit < 0.0) {
            return Pick(FilledPool(
                {"本期金额 {1} 万元，资金成本可忽略，非亏损主因", "本期金额 {1} 万元，财务成本较小，并非亏损的主要原因",
                 "{1} 万元 的财务费用影响有限，亏损另有主因", "本期金额 {1} 万元，资金成本不高，不是亏损根源",
                 "本期发生 {1} 万元，财务费用较低，亏损主要源于其他方面", "{1} 万元 的资金成本可忽略，非亏损主因",
                 "本期金额 {1} 万元，财务压力较小，亏损另有原因"},
                a));
        }
        return Pick(FilledPool(
            {"本期金额 {1} 万元，资金压力小，对利润影响有限", "本期金额 {1} 万元，财务成本较低，对利润影响不大",
             "{1} 万元 的财务费用规模较小，对利润影响有限", "本期金额 {1} 万元，资金成本可控，利润影响较小",
             "本期发生 {1} 万元，财务压力不大，对利润影响有限", "{1} 万元 的资金成本较低，对利润影响有限",
             "本期金额 {1} 万元，资金压力小，财务成本控制良好"},
            a));
    }

    // Leaves before the percentages below, which divide by the comparison amount. A negative
    // comparison goes on.
    if (comparison == 0.0) {
        if (current == 0.0) {
            return Pick(Phrases({
                "本期与上期均未发生财务费用",
                "两期均无财务费用",
                "本期与上期财务费用均为零",
                "财务费用两期均未发生",
                "本期与上期均无财务性收支",
                "两期财务费用均为零，未发生相关收支",
                "本期及上期均未产生财务费用",
            }));
        }
        return Pick(Phrases({
            "企业本期利息支出及手续费等费用增加，或汇兑损失等导致费用整体转为正值",
            "上期无财务费用，本期因利息支出、手续费或汇兑损失等产生费用",
            "本期新增财务费用，或因开始承担利息支出及手续费",
            "财务费用由零转为正值，利息支出或汇兑损失有所增加",
            "本期开始发生财务费用，主要为利息支出及手续费等",
            "上期为零、本期为正，利息及手续费等财务支出增加",
            "本期财务费用转为正值，或因融资带来利息支出",
        }));
    }

    std::vector<int> codes;
    // Equality is exact here, so any difference at all counts as a rise or a fall.
    codes.push_back(current > comparison ? 1 : current == comparison ? 3 : 2);
    // The list always holds two codes, one for direction and one for size, so each text covers
    // only one of these aspects.
    codes.push_back(current >= notable ? 5 : 4);
    const double interestExpense = figures.Reported(IncomeLine::InterestExpense);
    const double interestExpenseBefore = figures.Line(IncomeLine::InterestExpense).comparison;
    const double interestIncome = figures.Reported(IncomeLine::InterestIncome);
    // The absolute base keeps the sign right after a negative period: from -50 to 100 the rise is
    // 150 / 50, or 300%. Both percentages are prepared, but only the one matching the direction is
    // used.
    const QString up = FormatRatioPercent(current - comparison, std::fabs(comparison));
    const QString down = FormatRatioPercent(comparison - current, std::fabs(comparison));
    switch (codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))]) {
    case 1:
        // Interest expense above that of the comparison period points to more borrowing; if it is
        // level or lower, the rise is put down to exchange losses or charges.
        if (interestExpense > interestExpenseBefore) {
            return Pick(FilledPool(
                {"同比增加 {1}，主要因资金规模扩大带来的手续费增加", "同比增长 {1}，资金规模扩大使利息及手续费增加",
                 "同比上升 {1}，主要源于融资规模扩大带来的利息支出增长",
                 "{1} 的同比增幅，主要因资金规模扩大带来的手续费增加", "同比增加 {1}，利息支出随资金规模扩大而增长",
                 "同比增长 {1}，融资规模扩大推高财务费用", "{1} 的增长主要源于资金规模扩大带来的利息及手续费增加"},
                up));
        }
        return Pick(FilledPool(
            {"同比增加 {1}，表明企业在报告期内汇兑损失增加或手续费等相关财务性支出上升",
             "同比增长 {1}，或因汇兑损失、手续费等财务性支出增加", "{1} 的同比增长，源于汇兑损失或手续费等支出上升",
             "同比上升 {1}，汇兑损失或相关财务支出有所增加", "同比增加 {1}，主要为手续费等财务性支出增长",
             "{1} 的增幅或因汇兑损失增加所致", "同比增长 {1}，财务性支出上升"},
            up));
    case 2:
        // Compares the two interest amounts of the reported period only; neither is set against
        // the earlier period.
        if (interestIncome > interestExpense) {
            return Pick(FilledPool(
                {"同比下降 {1}，利息收入覆盖利息支出，资金使用效率高", "同比减少 {1}，利息收入足以覆盖利息支出",
                 "{1} 的同比降幅，体现利息收入覆盖利息支出，资金使用效率较高",
                 "同比下降 {1}，利息收入高于利息支出，资金运用效率高", "同比降低 {1}，利息收入覆盖了利息支出",
                 "{1} 的下降表明利息收入覆盖利息支出，资金效率较高", "同比下降 {1}，资金使用效率较高"},
                down));
        }
        return Pick(FilledPool({"同比下降 {1}，企业可能通过降低融资成本等方式减少了财务费用",
                                "同比减少 {1}，或因融资成本下降", "{1} 的同比降幅，可能源于融资成本的降低",
                                "同比下降 {1}，企业融资成本有所降低", "同比降低 {1}，财务费用随融资成本下降而减少",
                                "{1} 的下降或得益于融资结构优化", "同比下降 {1}，融资成本控制见效"},
                               down));
    case 3:
        return Pick(Phrases({
            "与上期持平，表明企业在报告期内的财务性收支项目未发生显著变动，资金运作规模或成本控制策略相对稳定",
            "与上期持平，财务性收支未发生明显变化",
            "与上期一致，资金运作规模及成本控制保持稳定",
            "财务费用未发生变动，融资与资金运作相对稳定",
            "与上期持平，财务成本控制策略保持稳定",
            "与上期相同，财务性收支项目基本稳定",
            "财务费用与上期持平，资金成本保持稳定",
        }));
    // A small expense is good news only without a loss, so operating profit splits the wording.
    case 4:
        if (profit < 0.0) {
            return Pick(Phrases({
                "资金成本体量有限，财务压力小但无法挽救亏损",
                "财务费用规模较小，财务压力不大，但亏损另有原因",
                "资金成本较低，财务压力小，但未能扭转亏损",
                "财务成本有限，压力较小，亏损主因不在财务费用",
                "资金成本体量小，财务负担轻，但企业仍处亏损",
                "财务费用较低，然而无法改变亏损局面",
                "资金成本有限，财务压力小，但经营仍亏损",
            }));
        }
        return Pick(Phrases({
            "资金成本体量有限，财务成本控制有效",
            "财务费用规模较小，财务成本控制良好",
            "资金成本较低，财务压力小",
            "财务成本有限，控制有效",
            "资金成本体量小，财务负担轻",
            "财务费用较低，成本控制得当",
            "资金成本有限，财务成本管控有效",
        }));
    // Stands for code 5, an amount at or above the mark.
    default:
        return Pick(FilledPool(
            {"本期费用  {1} 万元，表明在报告期内可能面临较高的融资成本、较多的利息支出或较大的汇兑损失等财务性支出",
             "本期费用达 {1} 万元，可能存在较高的融资成本或较多的利息支出",
             "{1} 万元 的财务费用表明企业可能面临较高的融资成本或汇兑损失",
             "本期财务费用 {1} 万元，融资成本、利息支出或汇兑损失等支出较多",
             "本期发生 {1} 万元，财务性支出规模较大，需关注融资成本",
             "{1} 万元 的费用规模，或源于较多的利息支出及汇兑损失",
             "本期费用 {1} 万元，财务性支出较高，需关注资金成本"},
            a));
    }
}
