/*
 * Builds the comment sentence for taxes payable from the two balances and, where comparison
 * figures exist, from the profit lines. Zero, turned positive, negative, unchanged and
 * missing-opening cases return at once, in that order. What is left is a positive closing balance
 * that moved from a zero or positive opening one: the kinds that fit are collected, one is drawn,
 * and KindText words it, handing the two percentage kinds on to ChangeText.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Relative change that separates a large movement from a small one, looked up by industry and
// applied to rises and falls alike.
const IndustryBenchmarkTable kChangeBand = {0.3, 0.3, 0.5, 0.5, 0.25, 0.7, 0.4, 0.3, 0.2, 0.3};

// kIncrease and kDecrease state the direction only, the two change kinds add a percentage, and the
// two profit kinds explain the movement by income tax.
enum Kind { kIncrease = 1, kDecrease, kLargeChange, kSmallChange, kProfitIncrease, kProfitDecrease };

// Receives kLargeChange or kSmallChange; anything but kLargeChange gets the milder wording. Within
// each, the direction and the size of the closing balance select one of four pools, with {1} as
// the item name and {2} as the percentage.
QString ChangeText(int kind, bool increase, bool largeBalance, const QString &name, const QString &pct)
{
    if (kind == kLargeChange) {
        if (increase && largeBalance) {
            return Pick(FilledPool({
                "{1}同比大幅增长{2}，需关注税款缴纳压力",
                "{1}同比激增 {2}，需关注税款缴纳压力",
                "{1}同比攀升 {2}，仍需关注税款缴纳压力",
                "{1}同比增幅达 {2}，税款缴纳压力加大",
                "{1}同比大涨 {2}，需合理安排资金缴纳税款",
                "{1}同比增长 {2}，需关注税款缴纳压力",
                "{1}同比大幅增长 {2}，缴税资金压力上升",
            }, name, pct));
        }
        if (increase) {
            return Pick(FilledPool({
                "{1}同比大幅增长{2}，注意按时缴纳以避免税务风险",
                "{1}同比激增 {2}，注意按时缴纳以避免税务风险",
                "{1}同比攀升 {2}，需按期缴纳防范税务风险",
                "{1}同比增幅达 {2}，按时缴纳可避免税务风险",
                "{1}同比大涨 {2}，注意按期申报缴纳",
                "{1}同比增长 {2}，注意按时缴纳以避免税务风险",
                "{1}同比大幅增长 {2}，及时缴纳以规避风险",
            }, name, pct));
        }
        if (largeBalance) {
            return Pick(FilledPool({
                "{1}同比大幅减少 {2}，仍需关注税款缴纳压力",
                "{1}同比锐减 {2}，仍需关注税款缴纳压力",
                "{1}同比降幅达 {2}，但余额仍较大，需关注缴纳压力",
                "{1}同比大幅下降 {2}，仍需合理安排缴税资金",
                "{1}同比大幅缩水 {2}，税款缴纳压力仍存",
                "{1}同比减少 {2}，仍需关注税款缴纳压力",
            }, name, pct));
        }
        return Pick(FilledPool({
            "{1}同比大幅减少 {2}，为避免税务风险，需按时完成相关缴纳工作",
            "{1}同比锐减 {2}，注意按时缴纳以避免税务风险",
            "{1}同比降幅达 {2}，按时缴纳可避免税务风险",
            "{1}同比大幅下降 {2}，需按期完成缴纳",
            "{1}同比大幅缩水 {2}，注意按期申报缴纳",
            "{1}同比减少 {2}，及时缴纳以规避税务风险",
        }, name, pct));
    }
    // Small changes from here on, in the same order of tests: the combined condition precedes the
    // single ones, which would otherwise swallow the large balances.
    if (increase && largeBalance) {
        return Pick(FilledPool({
            "{1}同比增长{2}，需关注税款缴纳压力",
            "{1}同比增幅 {2}，需关注税款缴纳压力",
            "{1}同比上升 {2}，仍需关注税款缴纳压力",
            "{1}同比增加 {2}，缴税资金需提前安排",
            "{1}同比增长 {2}，税款缴纳压力有所上升",
            "{1}同比上升 {2}，需合理安排缴税资金",
            "{1}同比达 {2} 增幅，需关注税款缴纳压力",
        }, name, pct));
    }
    if (increase) {
        return Pick(FilledPool({
            "{1}同比增长{2}，按期完成缴纳，防止税务风险发生",
            "{1}同比增幅 {2}，注意按时缴纳以避免税务风险",
            "{1}同比上升 {2}，按时缴纳即可",
            "{1}同比增加 {2}，需按期申报缴纳",
            "{1}同比增长 {2}，注意按时缴纳",
            "{1}同比上升 {2}，及时缴纳防范风险",
            "{1}同比达 {2} 增幅，按期缴纳可避免税务风险",
        }, name, pct));
    }
    if (largeBalance) {
        return Pick(FilledPool({
            "{1}同比减少{2}，仍需关注税款缴纳压力",
            "{1}同比降幅 {2}，仍需关注税款缴纳压力",
            "{1}同比下降 {2}，但余额仍较大，需关注缴纳",
            "{1}同比缩减 {2}，仍需合理安排缴税资金",
            "{1}同比减少 {2}，税款缴纳压力依然存在",
            "{1}同比下降 {2}，仍需关注缴税安排",
            "{1}同比达 {2} 降幅，仍需关注税款缴纳压力",
        }, name, pct));
    }
    return Pick(FilledPool({
        "{1}同比减少{2}，注意按时缴纳以避免税务风险",
        "{1}同比降幅 {2}，注意按时缴纳",
        "{1}同比下降 {2}，按期缴纳即可",
        "{1}同比缩减 {2}，需按时申报缴纳",
        "{1}同比减少 {2}，及时缴纳防范风险",
        "{1}同比下降 {2}，注意按期完成缴纳",
        "{1}同比达 {2} 降幅，按期缴纳可有效避免税务风险",
    }, name, pct));
}

QString KindText(int kind, double o, double c, double threshold, const QString &name)
{
    switch (kind) {
    case kIncrease:
        return Pick(Phrases({
            "注意按时缴纳以避免税务风险",
            "应交税费增加，需按时缴纳",
            "需按期申报缴纳，防范税务风险",
            "税务负债增加，注意按时缴纳",
            "待缴税款增多，需合理安排缴纳",
            "应按时缴纳税款，避免产生滞纳金",
        }));
    case kDecrease:
        return Pick(FilledPool({
            "{1}减少，但仍需关注税款缴纳事务",
            "{1}有所下降，仍需按时缴纳",
            "{1}减少，税务负债减轻",
            "{1}下降，但需持续关注纳税事项",
            "{1}减少，待缴税款下降",
            "{1}有所减少，需继续按期缴纳",
        }, name));
    case kLargeChange:
    case kSmallChange: {
        // The difference is taken in the direction of the movement so that the percentage is
        // positive: 10 to 14 gives 4/10, and 10 to 6 gives 4/10 as well, with the wording carrying
        // the direction. The opening balance is nonzero because these kinds are collected only
        // then.
        const bool increase = c > o;
        const QString pct = increase ? FormatRatioPercent(c - o, o) : FormatRatioPercent(o - c, o);
        return ChangeText(kind, increase, c > threshold, name, pct);
    }
    case kProfitIncrease:
        return Pick(FilledPool({
            "主因利润增长带动所得税费用增加",
            "利润增长带动所得税费用上升",
            "主要由于利润增加导致应缴所得税增多",
            "盈利提升带动所得税费用增加",
            "{1}增长，主因是利润增长带动所得税费用增加",
            "{1}增加，主要源于利润增长带来的所得税费用上升",
            "{1}上升，系利润增长带动所得税费用增加所致",
            "{1}增长与利润增长、所得税费用增加相匹配",
            "利润增长带动所得税费用增加，是{1}增长的主因",
        }, name));
    // Stands for kProfitDecrease, the one kind without a label.
    default:
        return Pick(FilledPool({
            "{1}的减少，主要原因是利润下降带动所得税费用减少",
            "{1}减少，主要源于利润下降导致所得税费用减少",
            "{1}下降，系利润减少带动所得税费用下降所致",
            "{1}减少与利润下降、所得税费用减少相匹配",
            "{1}的下降，主因是盈利减少导致应缴所得税下降",
            "利润下降带动所得税费用减少，是{1}减少的主因",
        }, name));
    }
}

} // namespace

QString FinancialTexts::LiabilityItemTextTaxesPayable(const FinancialStatementSet &statements,
                                                      const StatementItem &item,
                                                      IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    // The limit for a large balance follows the statement's unit: 20000 in yuan is the same amount
    // as 2 in 万元.
    const double threshold = IsYuan(statements.unit) ? 20000.0 : 2.0;
    // Settled balances go first: the opening balance no longer matters for them, and later tests
    // may assume a nonzero closing one.
    if (c == 0.0) {
        return Pick(Phrases({
            "期末变为0，表明税务事项了结",
            "期末为0，应交税费已全部缴清",
            "应交税金期末结零，说明税务事项已全部了结",
            "期末清零，税款已按期缴纳完毕",
            "期末降为0，应缴税款已结清",
            "税务负债期末为0，无未缴税款",
            "期末余额为0，税费缴纳完毕",
            "应交税金期末为0，税务事项已处理完毕",
            "期末归零，表明当期税款已全部申报缴纳",
            "期末无应交税费余额，税务事项了结",
            "期末变为0，已无待缴税款",
        }));
    }
    // A debit balance that turned into a liability. A percentage of a negative opening figure
    // would mislead, so this case returns before changes are computed.
    if (o < 0.0 && c > 0.0) {
        if (c > threshold) {
            return Pick(Phrases({
                "税务负债转正，需关注税款缴纳压力",
                "由负转正，应缴税款增加，需关注缴纳压力",
                "应交税金由负转正，需关注税款缴纳",
                "税务负债转为正数，缴税压力上升",
                "由借方余额转为贷方余额，需关注税款缴纳压力",
                "应交税费转正，期末待缴税款较多",
                "税务负债转正，需合理安排资金缴纳税款",
                "由负转正且余额较大，需关注税款缴纳压力",
                "应交税金转为正数，需关注缴税资金安排",
                "税务负债转正，税款缴纳压力显现",
            }));
        }
        return Pick(Phrases({
            "税务负债转正，注意按时缴纳以避免税务风险",
            "由负转正，需按期缴纳税款",
            "应交税金由负转正，注意按时申报缴纳",
            "税务负债转为正数，按时缴纳可避免税务风险",
            "由借方余额转为贷方余额，注意按期缴税",
            "应交税费转正，金额不大，按时缴纳即可",
            "税务负债转正，需注意按期缴纳",
            "由负转正，余额较小，注意按时缴纳以防风险",
            "应交税金转为正数，按期缴纳避免滞纳",
            "税务负债转正，及时缴纳以规避税务风险",
        }));
    }
    if (c < 0.0) {
        return Pick(Phrases({
            "期末为负数，表明企业多缴税款、存在尚未抵扣的进项税额或预缴税款未结转，形成税务负债的借方余额",
            "期末为负数，或因多缴税款形成借方余额",
            "应交税金期末为负，存在尚未抵扣的进项税额",
            "期末出现负数，可能为预缴税款尚未结转",
            "税务负债为借方余额，企业存在多缴或待抵扣税款",
            "期末为负，表明留抵税额或预缴税款较多",
            "应交税费为负数，或为进项税额大于销项税额所致",
            "期末为负数，多缴税款可申请退还或抵减后期税款",
            "期末负数余额，反映存在待抵扣进项税额",
            "应交税金期末为负，预缴税款尚未结转",
            "期末为负数，需关注留抵税额的后续抵扣",
        }));
    }
    // Past this test the balances differ by more than rounding, so c > o being false means a real
    // fall.
    if (FuzzyEqual(c, o)) {
        return Pick(Phrases({
            "企业本期应纳税所得额、适用税率及税收政策均未发生变动，税务负债维持原有计量水平",
            "应交税费期初期末持平，税务负债保持稳定",
            "应交税金余额未变，税务状况平稳",
            "税务负债规模未发生变化，纳税情况稳定",
            "应交税费保持不变，计提与缴纳基本平衡",
            "期初与期末应交税金一致，税负水平稳定",
            "税务负债维持原有水平，税收政策未见变化",
            "应交税费无变动，本期计提与缴纳相抵",
            "应交税金规模稳定，纳税节奏平稳",
            "税务负债未发生变动，经营与税负保持平稳",
            "应交税费余额维持不变，税务事项处理正常",
        }));
    }

    if (!statements.HasOpeningBalances()) {
        // No opening balance: the period's taxes not yet paid, not a rise.
        return Pick(Phrases({
            "期末为本期计提尚未缴纳的税费，需按期申报缴纳",
            "系本期形成的待缴税款，注意按时缴纳以避免税务风险",
            "期末存在待缴税费，需合理安排资金按期缴纳",
        }));
    }
    // Holds one to three kinds: the direction, then a percentage kind if there is an opening
    // balance to divide by, then at most one profit kind.
    QVector<int> kinds;
    kinds.append(c > o ? kIncrease : kDecrease);
    // With a band of 0.3, 10 to 14 is a change of 0.4 and counts as large, while 10 to 12 is 0.2
    // and counts as small. An opening balance of zero skips this step, which would divide by it.
    if (o != 0.0)
        kinds.append(std::fabs((c - o) / o) > BenchmarkValue(kChangeBand, industry) ? kLargeChange : kSmallChange);
    const StatementFigures &income = statements.figures;
    if (income.HasComparisonPeriod()) {
        const IncomeLineAmounts &total = income.Line(IncomeLine::TotalProfit);
        const IncomeLineAmounts &net = income.Line(IncomeLine::NetProfit);
        const double tax1 = total.current - net.current;   // income tax of the period
        const double tax0 = total.comparison - net.comparison;
        // Profit is offered as the reason only if the balance, total profit and implied tax all
        // moved the same way. Total profit of 80 to 100 and net profit of 62 to 75 give a tax of
        // 18 to 25, so a rising balance qualifies; had net profit reached 84, the tax would be 16
        // and nothing is added.
        if (c > o && total.current > total.comparison && tax1 > tax0)
            kinds.append(kProfitIncrease);
        if (!(c > o) && total.current < total.comparison && tax1 < tax0)
            kinds.append(kProfitDecrease);
    }
    const int kind = kinds.at(PickPosition(kinds.size()));
    return KindText(kind, o, c, threshold, item.name);
}
