/*
 * Builds the sentence on paid-in capital, looking at it together with the capital reserve. The
 * public method sorts the item by which opening and closing balances are nil and answers the plain
 * situations from fixed phrase pools. A real change of the combined amount goes to ChangeAnalysis,
 * which collects the statements that are true of it, picks one and fills in the figures. Amounts
 * that are not percentages are shown in 万元.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// The name is a UTF-8 literal and must match the statement's item name; opening selects the
// column.
double Named(const FinancialStatementSet &statements, const char *name, bool opening)
{
    return statements.Amount(QString::fromUtf8(name), opening);
}

// The change of the block as a percentage of its opening value; with an
// opening of 0 no rate exists, so the change is told in 万元 instead.
QString ChangeFigure(double change, double opening, bool yuan)
{
    if (opening == 0.0)
        return WanAmount(change, yuan) + QStringLiteral("万元");
    // Dividing by the absolute opening keeps the sign of the change: a change of 50 on an opening
    // of -200 is told as a rise, not a fall.
    return FormatRatioPercent(change, std::fabs(opening));
}

// Expects the combined opening and closing amounts to differ, which the caller has checked with
// FuzzyEqual. ro and rc are the opening and closing capital reserve.
QString ChangeAnalysis(const FinancialTexts &texts, const FinancialStatementSet &statements, const StatementItem &item,
                       double ro, double rc, bool yuan)
{
    // This sum can be 0 even though the item is not, for instance 100 of capital with a reserve of
    // -100.
    const double o = item.opening + ro;
    const double c = item.closing + rc;
    const double to = texts.TotalOwnersEquity(statements, true);
    const double tc = texts.TotalOwnersEquity(statements, false);
    const double po = texts.PaidInCapital(statements, true);
    const double pc = texts.PaidInCapital(statements, false);
    const double uo = Named(statements, "未分配利润", true);
    const double uc = Named(statements, "未分配利润", false);
    const double eo = Named(statements, "盈余公积", true);
    const double ec = Named(statements, "盈余公积", false);
    const double ko = Named(statements, "其他综合收益", true);
    const double kc = Named(statements, "其他综合收益", false);
    const double zo = Named(statements, "专项储备", true);
    const double zc = Named(statements, "专项储备", false);
    // What total equity contains beyond the named components, so that the lists below add up to
    // the total. For a total of 1,000 with 500, 100, 50, 200, 30 and 20 named, 100 is left over.
    const double wo = to - po - ro - eo - uo - ko - zo;
    const double wc = tc - pc - rc - ec - uc - kc - zc;
    // Both lists must keep the same order, as a position stands for the same component at opening
    // and closing. Retained profit and surplus reserve are joined because cases 3 and 4 weigh them
    // as one.
    const int driver = texts.MainEquityDriver(to, tc, {po + ro, uo + eo, ko, zo, wo}, {pc + rc, uc + ec, kc, zc, wc});

    // Several cases may hold at once, and one of them is told. A block going from 100 to 160 with
    // a total equity of 150 collects 1, 2 and 5.
    std::vector<int> cases;
    // Capital above total equity means the other components add up to less than nothing. With a
    // negative total and positive capital the quotient is negative, so the case does not apply.
    if (tc != 0.0 && c / tc > 1.0)
        cases.push_back(1);
    // An opening of 0 gives infinity here and the case holds; ChangeFigure then tells an amount
    // instead of a rate.
    if (std::fabs((c - o) / o) > 0.5)
        cases.push_back(2);
    // The texts credit the owners and not profits, so accumulated profits must not have risen.
    // Capital from 500 to 800 with profits from 200 to 150 qualifies if capital is also the main
    // driver. Case 4 is the mirror image for a fall.
    if (c > o && driver == 1 && uo + eo >= uc + ec)
        cases.push_back(3);
    if (o > c && driver == 1 && uc + ec >= uo + eo)
        cases.push_back(4);
    // The plain direction is added beside the special cases, so a change that is neither large nor
    // decisive still has a text.
    if (c > o)
        cases.push_back(5);
    if (o > c)
        cases.push_back(6);
    if (cases.empty())
        return QString();   // a NaN amount: no direction to tell

    // The reserve is named only if it moved; otherwise the change is that of paid-in capital
    // alone.
    const QString block = FuzzyEqual(rc, ro) ? QStringLiteral("实收资本") : QStringLiteral("“实收资本+资本公积”");
    const QString rise = ChangeFigure(c - o, o, yuan);
    const QString fall = ChangeFigure(o - c, o, yuan);
    switch (cases[static_cast<size_t>(PickPosition(static_cast<int>(cases.size())))]) {
    case 1: {
        const QString total = WanAmount(tc, yuan);
        const QString share = FormatRatioPercent(c, tc);
        // The templates refer to the arguments by number, {1} for the total and {2} for the share,
        // so the argument order matters. Some templates leave one out.
        return Pick(FilledPool(
            {
                "占所有者权益 {1}万元 的 {2}，是权益端唯一稳定来源",
                "在所有者权益 {1}万元 中占比 {2}，是权益端唯一稳定来源",
                "占所有者权益 {1}万元 的 {2}，为权益端唯一稳定支撑",
                "所有者权益 {1}万元，其占比达 {2}，是权益唯一稳定来源",
                "占所有者权益 {1}万元 的比例为 {2}，是权益端唯一可靠来源",
                "以 {2} 的比例占据所有者权益，是权益端唯一稳定构成",
                "相对所有者权益 {1}万元 占比 {2}，是权益端唯一稳定来源",
            },
            total, share));
    }
    case 2:
        if (item.closing > item.opening) {
            return Pick(FilledPool(
                {
                    "同比增长 {2}，股东增资支撑资本实力",
                    "股东增资支撑{1}同比增长 {2}，强化资本实力",
                    "{1}同比增长 {2}，股东增资大幅提升资本实力",
                    "股东增资推动{1}同比增长 {2}，资本实力显著增强",
                    "{1}同比大幅增长 {2}，股东增资夯实资本基础",
                    "得益于股东增资，{1}同比增长 {2}，资本实力增强",
                },
                block, rise));
        }
        return Pick(FilledPool(
            {
                "降幅 {1}，可能为减资所致",
                "{1} 的降幅可能源于减资",
                "同比下降 {1}，或因股东减资所致",
                "大幅下降 {1}，可能存在减资行为",
                "降幅达 {1}，或为股东撤资、减资所致",
                "同比减少 {1}，资本实力明显削弱，可能为减资所致",
                "下降 {1}，需关注股东减资或撤资",
                "{1} 的大幅下降或由减资引起",
                "较期初减少 {1}，可能源于股东减资",
                "降幅为 {1}，资本实力削弱，或为减资所致",
                "资本实力因股东撤资或减资大幅削弱，降幅达 {1}",
            },
            fall));
    case 3:
        return Pick(FilledPool(
            {
                "增幅 {2}，股东增资是权益增长的核心，而非利润积累",
                "增幅 {2}，权益增长主要依靠股东增资而非利润积累",
                "{1}增幅 {2}，权益增长核心是股东增资而非利润积累",
                "{1}增长 {2}，所有者权益增长源于股东增资而非经营积累",
                "{1}增幅 {2}，股东增资推动权益增长，利润积累贡献有限",
                "{1}同比增长 {2}，权益增长依赖股东投入而非利润留存",
                "{1}增幅 {2}，权益扩张主要来自股东增资",
            },
            block, rise));
    case 4:
        return Pick(FilledPool(
            {
                "{1}降幅{2}，股东资本撤出或减资是权益减少的核心，而非亏损所致",
                "{1}下降{2}，权益减少主要源于股东撤资或减资，而非经营亏损",
                "{1}降幅{2}，所有者权益减少的核心是减资而非亏损",
                "{1}减少{2}，股东撤资或减资导致权益下降，并非亏损所致",
                "{1}降幅{2}，权益收缩源于股东资本撤出而非亏损",
            },
            block, fall));
    case 5:
        return Pick(FilledPool(
            {
                "同比增长 {1}，增强资本基础",
                "{1} 的增长增强了资本基础",
                "较期初增长 {1}，资本基础得到增强",
                "同比增长 {1}，资本实力有所提升",
                "资本基础增强，较期初增长 {1}",
                "增强资本基础，同比实现 {1} 增长",
            },
            rise));
    default:
        return Pick(FilledPool(
            {
                "{1}已被侵蚀 {2}，资本实力得以削弱，可能为减资所致",
                "{1}减少 {2}，资本实力削弱，或为减资所致",
                "{1}下降 {2}，可能存在股东减资，资本实力减弱",
                "{1}较期初减少 {2}，资本实力被削弱，可能源于减资",
                "{1}被侵蚀 {2}，资本基础削弱，或因股东减资",
            },
            block, fall));
    }
}

}   // namespace

// EquityItemTextByName calls this only after ClosingWithoutOpeningText returned nothing. The order
// of the branches matters: each later one relies on the conditions ruled out before it.
QString FinancialTexts::EquityItemTextPaidInCapital(const FinancialStatementSet &statements, const StatementItem &item,
                                                    IndustryIndex /*industry*/) const
{
    const double ro = Named(statements, "资本公积", true);
    const double rc = Named(statements, "资本公积", false);
    const bool yuan = IsYuan(statements.unit);
    const QString x = WanAmount(item.closing, yuan);
    const QString y = WanAmount(rc, yuan);

    if (item.opening == 0.0 && ro == 0.0) {
        // The opening reserve is 0 here, so this asks whether the closing reserve is still nil.
        if (FuzzyEqual(rc, ro)) {
            return Pick(FilledPool(
                {
                    "为股东一次性投入，无资本公积变动",
                    "由股东一次性投入形成，资本公积未发生变动",
                    "股东一次性投入 {1}万元 作为实收资本，资本公积未发生变动",
                    "为股东首次一次性出资，未形成资本公积",
                    "股东一次性缴纳 {1}万元 实收资本，资本公积科目无调整",
                    "来自股东一次性投入，资本公积无变化",
                    "该笔 {1}万元 实收资本由股东一次性投入，资本公积无增减变动",
                },
                x));
        }
        if (rc > 0.0) {
            return Pick(FilledPool(
                {
                    "实收资本 {1}万元，资本公积 {2}万元，为股东一次性投入",
                    "由股东一次性全额投入",
                    "股东一次性投入实收资本 {1}万元，形成资本公积 {2}万元",
                    "来自股东一次性出资",
                    "股东一次性出资，其中实收资本 {1}万元、资本公积 {2}万元",
                    "实收资本 {1}万元 与资本公积 {2}万元 均由股东一次性投入",
                    "{1}万元 实收资本与 {2}万元 资本公积为股东一次性投入",
                    "股东一次性投入形成实收资本 {1}万元，溢价部分计入资本公积 {2}万元",
                    "本期股东出资，实收资本 {1}万元，资本公积 {2}万元",
                    "实收资本 {1}万元、资本公积 {2}万元，均来自股东首次投入",
                },
                x, y));
        }
        // Only a negative reserve is left at this point. These texts carry no amounts, so plain
        // Phrases serve instead of FilledPool.
        return Pick(Phrases({
            "实收资本为股东一次性投入；而资本公积变为期末负数，或是企业因资本溢价不足冲减等原因，发生了需从资本公积中扣除的事项导致余额为负",
            "实收资本由股东一次性投入，资本公积期末为负数，或因资本溢价不足冲减所致",
            "股东一次性投入实收资本，资本公积出现负数，可能存在需从资本公积中扣除的事项",
            "实收资本来自股东一次性出资，资本公积为负，需关注资本溢价不足冲减等事项",
            "实收资本为股东一次性投入，资本公积期末为负值，或因相关扣除事项导致",
            "股东一次性出资形成实收资本，而资本公积转为负数，可能因冲减事项所致",
            "实收资本由股东一次性缴纳，资本公积余额为负，需核实扣除事项",
            "实收资本为股东一次性投入，资本公积因冲减等原因出现负余额",
            "股东一次性投入实收资本；资本公积为负，或因资本溢价不足以冲减相关支出",
            "实收资本来自股东一次性投入，资本公积期末小于 0，存在需从中扣除的事项",
            "实收资本为股东一次性投入，资本公积为负数，需关注其形成原因",
        }));
    }
    // From here on at least one of the two opening balances was not 0.
    if (item.closing != 0.0) {
        // Compares the sums, so a shift between the two counts as stable: 100 + 50 against 120 +
        // 30 is no change in what the owners put in.
        if (FuzzyEqual(item.opening + ro, item.closing + rc)) {
            return Pick(Phrases({
                "股东投入稳定",
                "股东投入保持稳定",
                "资本投入未发生变化",
                "股东出资保持不变",
                "资本结构稳定，股东投入未变",
                "股东投入资本维持稳定",
                "本期股东投入无增减",
            }));
        }
        return ChangeAnalysis(*this, statements, item, ro, rc, yuan);
    }
    // Paid-in capital is 0 at closing, and only the reserve still has a balance.
    if (rc != 0.0) {
        return Pick(Phrases({
            "企业通过减资等方式将实收资本退回股东，而资本公积因资本溢价等来源尚未完全处理",
            "实收资本已通过减资退回股东，资本公积尚未处理完毕",
            "实收资本期末为 0，股东投入已退回，资本公积仍有余额",
            "企业减资退回全部实收资本，资本公积尚有结余",
            "实收资本已全部退还股东，资本公积因资本溢价等来源仍未处理",
            "股东出资已通过减资退回，资本公积余额尚存",
            "实收资本清零，资本公积尚未完全处理",
            "企业减资致实收资本为 0，资本公积仍保留余额",
            "实收资本已退回股东，需关注资本公积的后续处理",
            "通过减资退回实收资本，资本公积尚未结清",
            "实收资本期末归零，而资本公积仍有未处理的资本溢价",
        }));
    }
    // Both closing balances are 0 although at least one opening balance was not.
    return Pick(Phrases({
        "股东可能撤回投资或公司减资至解散",
        "实收资本与资本公积期末均为 0，股东或已撤回投资",
        "股东投入已全部撤回，公司可能减资至解散",
        "期末无实收资本，可能存在股东撤资或公司解散",
        "实收资本清零，股东或已撤回全部投资",
        "公司可能减资至解散，股东投入已全部退出",
        "期末实收资本为 0，需关注公司是否进入解散程序",
        "股东可能已撤回全部出资",
        "实收资本归零，或因股东撤资、公司减资所致",
    }));
}
