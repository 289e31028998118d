/*
 * Builds the comment sentence for short-term borrowings from the opening and closing balance of
 * one item. A positive closing balance collects each case that applies, draws one with
 * PickPosition and lets CaseText word it. A negative or zero closing balance goes through fixed
 * branches, ordered so that each can rely on the earlier ones having returned. Zero at both dates
 * gives an empty string.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/statement_texts/liability_totals.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

const IndustryBenchmarkTable kShareThreshold = {0.7, 0.5, 0.3, 0.5, 0.35, 0.35, 0.3, 0.4, 0.8, 0.4};
// Relative change against the opening balance; rises and falls share the same limit.
const IndustryBenchmarkTable kChangeThreshold = {0.4, 0.5, 0.5, 0.3, 0.3, 0.25, 0.2, 0.4, 0.3, 0.3};

// The numbers come from the case list in LiabilityItemTextShortTermLoans. A fall, case 6, has no
// label of its own and lands in default, so a new case number without a label would read as a
// decrease.
QString CaseText(int kase, double o, double c, double total)
{
    switch (kase) {
    case 1:
        return Pick(FilledPool({
            "占总负债的{1}，有息负债压力显现",
            "在总负债中占比{1}，有息负债压力开始显现",
            "{1} 的总负债占比，反映有息负债压力显现",
            "占负债总额的{1}，短期偿债压力上升",
            "占总负债比例达{1}，有息负债压力加大",
            "在负债总额中占{1}，有息负债负担显现",
        }, FormatRatioPercent(c, total)));
    case 2:
        return Pick(FilledPool({
            "期末仍占占总负债的{1}，有息负债压力依旧",
            "期末仍占总负债的{1}，有息负债压力未减",
            "期末在总负债中仍占{1}，有息负债压力依然存在",
            "期末仍占负债总额的{1}，短期偿债压力未明显缓解",
            "期末占总负债比例仍达{1}，有息负债压力依旧",
            "期末在负债总额中仍占{1}，有息负债负担未减轻",
        }, FormatRatioPercent(c, total)));
    case 3:
        // The larger balance comes first in the difference, so {1} carries no minus sign for a
        // positive opening: 200 to 300 gives 100/200, and 200 to 80 gives 120/200.
        if (c > o) {
            return Pick(FilledPool({
                "同比增加{1}，有息负债压力增加",
                "同比增长 {1}，有息负债压力上升",
                "增幅达 {1}（同比），显示有息负债压力加剧",
                "同比上升 {1}，短期偿债负担加重",
                "较期初增加 {1}，有息负债规模扩大",
                "同比增幅 {1}，有息负债压力进一步加大",
            }, FormatRatioPercent(c - o, o)));
        }
        return Pick(FilledPool({
            "同比减少 {1}，偿还部分到期债务，财务杠杆降低",
            "同比下降 {1}，偿还了部分到期借款，财务杠杆下降",
            "较期初减少 {1}，部分到期债务已偿还，财务杠杆降低",
            "同比降幅 {1}，有息负债压力有所缓解",
            "同比缩减 {1}，偿还部分短期借款，财务风险降低",
            "同比减少 {1}，到期债务得到偿还，杠杆水平下降",
        }, FormatRatioPercent(o - c, o)));
    case 4:
        return Pick(Phrases({
            "该科目在报告期内借贷发生额相等，借款规模未发生变动",
            "短期借款期初期末持平，借款规模保持不变",
            "报告期内新增借款与归还借款相当，借款规模未变",
            "短期借款余额未发生变化，融资规模稳定",
            "借款的借入与偿还金额相等，短期借款规模维持原状",
            "短期借款规模保持稳定，报告期内未发生净增减",
        }));
    case 5:
        return Pick(Phrases({
            "短期借款期末增长，负债压力进一步增大",
            "短期借款有所增加，负债压力上升",
            "短期借款期末上升，偿债压力加大",
            "短期借款规模扩大，有息负债压力增加",
            "短期借款较期初增加，短期偿债负担加重",
            "短期借款期末增加，财务压力有所上升",
        }));
    case 7:
        return Pick(Phrases({
            "为本期新增借款，有息负债由无到有，需关注到期偿还安排",
            "本期新借入短期借款，需合理安排到期还款资金",
            "系本期新增的有息负债，需关注偿债期限与利息支出",
            "本期形成短期借款，需统筹安排到期偿还资金",
        }));
    default:
        return Pick(Phrases({
            "短期借款期末下降，负债压力得到一定程度缓解",
            "短期借款有所减少，负债压力减轻",
            "短期借款期末减少，偿债压力有所缓解",
            "短期借款规模收缩，有息负债压力下降",
            "短期借款较期初下降，短期偿债负担减轻",
            "短期借款期末减少，财务压力得到缓解",
        }));
    }
}

} // namespace

QString FinancialTexts::LiabilityItemTextShortTermLoans(const FinancialStatementSet &statements,
                                                        const StatementItem &item,
                                                        IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const double shareThreshold = BenchmarkValue(kShareThreshold, industry);
    const double changeThreshold = BenchmarkValue(kChangeThreshold, industry);

    if (c != 0.0 && !(c < 0.0)) {
        const double total = ClosingTotalLiabilities(statements);
        // Several cases may hold at once. With 100 opening, 160 closing, total liabilities of 200
        // and limits of 0.7 and 0.4, the share 0.8 adds case 1, the change 0.6 adds case 3 and the
        // rise adds case 5, and one of the three is drawn.
        QVector<int> cases;
        // A share of no liabilities at all says nothing: left out then.
        if (total != 0.0 && c / total > shareThreshold)
            cases.append(c > o ? 1 : 2);
        if (o != 0.0 && std::fabs((c - o) / o) > changeThreshold)
            cases.append(3);
        // This chain appends exactly one case, so the list is never empty when a position is drawn
        // from it. Near-equal balances must be caught first, or rounding noise would read as a
        // rise or fall.
        if (FuzzyEqual(o, c))
            cases.append(4);
        else if (!statements.HasOpeningBalances())
            cases.append(7);   // no opening balance: borrowed in the period, not a rise
        else
            cases.append(c > o ? 5 : 6);
        const int kase = cases.at(PickPosition(cases.size()));
        return CaseText(kase, o, c, total);
    }
    if (c < 0.0 && !statements.HasOpeningBalances()) {
        // No opening balance it fell from: the negative balance itself.
        return Pick(Phrases({
            "出现负值，反映该科目余额存在异常，可能影响负债结构的准确性和财务报表的合规性",
            "为负值，反映账务处理可能存在差错，影响负债结构的准确性",
            "出现负数余额，需核实是否存在会计重分类或记账错误",
        }));
    }
    // Fell below zero from a zero or positive opening. The check for missing opening balances has
    // to come first, since otherwise this branch would report a drop that no figure supports.
    if (c < 0.0 && !(o < 0.0)) {
        return Pick(FilledPool({
            "短期借款降至 {1}万元（负数可能为会计重分类或多计提冲回），有息负债风险显著降低",
            "短期借款余额为 {1}万元（负数或为科目重分类所致），有息负债风险明显下降",
            "短期借款呈现 {1}万元（负值可能源于多计提利息冲回），有息负债风险降低",
            "短期借款录得 {1}万元（出现负数需核查是否存在会计重分类），有息负债风险显著降低",
            "短期借款调整至 {1}万元（负数可能为冲回以前多计提金额），有息负债风险下降",
            "短期借款降至 {1}万元（负数余额或因账务重分类），有息负债风险大幅降低",
        }, WanAmount(c, IsYuan(statements.unit))));
    }
    // Negative at both dates is what remains here.
    if (c < 0.0) {
        return Pick(Phrases({
            "出现负值，反映该科目余额存在异常，可能影响负债结构的准确性和财务报表的合规性",
            "期初期末均为负值，科目余额异常，需核查负债列报的准确性",
            "持续出现负数，余额异常，可能影响财务报表的合规性",
            "为负值，反映账务处理可能存在差错，影响负债结构的准确性",
            "出现负数余额，需核实是否存在会计重分类或记账错误",
            "余额持续为负，科目核算存在异常，需及时调整",
        }));
    }
    // The closing balance is zero from here on, so the sign of the opening one alone decides.
    if (o > 0.0) {
        return Pick(Phrases({
            "短期借款期末清零，负债得以消除",
            "短期借款已全部偿还，期末余额为零",
            "短期借款期末降为0，有息负债压力解除",
            "期末已无短期借款，短期偿债压力消除",
            "短期借款全部还清，负债结构得到优化",
            "短期借款余额清零，企业已偿还全部短期债务",
        }));
    }
    if (o < 0.0) {
        return Pick(Phrases({
            "期初负数通过账务调整或还款处理后恢复为正常余额",
            "期初负数经账务调整后期末归零，余额恢复正常",
            "期初的负数余额已通过调整消除，期末为0",
            "期初异常的负数余额已处理完毕，期末恢复正常",
            "期初负值经重分类或调整后清零",
            "期初负数余额通过账务处理恢复为零",
        }));
    }
    return QString();  // no borrowings at either date
}
