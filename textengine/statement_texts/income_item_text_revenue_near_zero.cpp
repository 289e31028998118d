/*
 * Chooses one Chinese sentence about revenue by passing the reported figure and its comparison
 * through a ladder of early returns. Without a comparison period only the sign and size of the
 * current figure count. With one, tiny positive revenue is dealt with first, then negative
 * revenue, then a negative or zero comparison. What is left goes to PickComposed, which builds its
 * sentences from parts according to the size of the change. The order matters: each test relies on
 * the cases already returned, and the last step divides by the comparison.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Subject, degree word (large change, else other) and verb of each phrasing.
struct Composed {
    const char *subject;
    const char *large;
    const char *other;
    const char *verb;
};

// Joins the three parts of every entry into a full sentence and hands the pool to Pick. Only the
// degree word depends on large, and an empty one drops out: the entry with 营业收入, 大幅, an empty
// string and 减少 gives 营业收入大幅减少 or plain 营业收入减少.
QString PickComposed(std::initializer_list<Composed> parts, bool large)
{
    QStringList pool;
    for (const Composed &p : parts)
        pool.append(QString::fromUtf8(p.subject) + QString::fromUtf8(large ? p.large : p.other)
                    + QString::fromUtf8(p.verb));
    return Pick(pool);
}

}   // namespace

QString FinancialTexts::IncomeItemTextRevenueNearZero(const FinancialStatementSet &statements) const
{
    const StatementFigures &figures = statements.figures;
    const double e = figures.Reported(IncomeLine::Revenue);
    const double f = figures.Line(IncomeLine::Revenue).comparison;
    // The limit is compared with the raw figure, so it has to be expressed in the statement's own
    // unit.
    const double threshold = IsYuan(statements.unit) ? 10000.0 : 1.0;

    // Every path in this block returns, so f plays no part when there is no comparison period.
    if (!figures.HasComparisonPeriod()) {
        if (e > 0.0 && e < threshold) {
            return Pick(
                Phrases({"本期营收近乎归零", "本期营业收入几近于零", "本期收入规模微乎其微", "本期营收极低，近乎为零",
                         "本期营业收入接近归零", "本期营收几乎可以忽略", "本期收入近乎为零"}));
        }
        if (e < 0.0) {
            return Pick(Phrases({
                "本期因销售退回 / 折让超当期收入，或特殊行业按准则核算致经济利益总流入为负",
                "本期销售退回 / 折让超过当期收入，营业收入为负",
                "本期营收为负，或因退货折让超过收入，或特殊行业核算所致",
                "本期营业收入为负数，销售退回 / 折让金额超过当期收入",
                "本期收入为负，可能因销售退回 / 折让或特殊行业核算规则",
                "本期经济利益总流入为负，或源于大额销售退回 / 折让",
                "本期营收呈负值，退回 / 折让超过当期实现的收入",
            }));
        }
        if (e == 0.0) {
            return Pick(
                Phrases({"企业当期未产生经营性收入", "本期无营业收入", "企业本期未实现经营收入", "当期营业收入为零",
                         "本期未取得经营性收入", "企业当期没有营业收入", "本期经营活动未产生收入"}));
        }
        // Only revenue at or above the threshold arrives here.
        return Pick(Phrases({"本期获得一定的营业收入", "本期实现了一定规模的营业收入", "本期取得一定营收",
                             "企业本期有一定的营业收入", "本期营业收入达到一定规模"}));
    }

    // With a threshold of 1 and e at 0.5, an f of 0.8 reads as close to zero, 0.2 as growth on a
    // negligible scale, 0 as a first start and -3 as a turn to positive.
    if (e > 0.0 && e < threshold) {
        if (f >= e) {
            return Pick(Phrases({"营收近乎归零", "营业收入几近于零", "收入规模微乎其微", "营收极低，近乎为零",
                                 "营业收入接近归零", "营收几乎可以忽略", "收入近乎为零"}));
        }
        if (f > 0.0) {
            return Pick(Phrases({
                "营收虽有增长，但规模极小，几乎可忽略",
                "营业收入有所增长，但体量极小",
                "收入虽增长，规模仍微乎其微",
                "营收小幅增长，但规模几乎可以忽略",
                "营业收入略有增加，但规模极小",
                "营收虽然增长，仍处于极低水平",
                "收入有所提升，但规模小到几乎可忽略",
            }));
        }
        if (f == 0.0) {
            return Pick(Phrases({"营业收入几乎可忽略", "营收规模极小，几乎可忽略", "营业收入微乎其微", "收入规模极小",
                                 "营收刚刚起步，规模几乎可忽略", "营业收入极少", "营收体量小到可以忽略"}));
        }
        return Pick(Phrases({
            "上期收入因特殊事项为负，本期转正但规模极小，经营仍处恢复期",
            "上期营收为负，本期虽已转正但规模极小，经营尚在恢复",
            "收入由负转正，但规模极小，经营仍处恢复阶段",
            "上期因特殊事项收入为负，本期小幅转正，经营恢复有限",
            "营收转正但体量极小，经营仍处恢复期",
            "上期收入为负，本期转正，规模极小，经营尚未完全恢复",
            "收入由负转为小幅正值，经营仍在恢复之中",
        }));
    }
    // Negative revenue gets the same wording whatever f was, so this stays ahead of the tests on
    // f.
    if (e < 0.0) {
        return Pick(Phrases({
            "因销售退回 / 折让超当期收入，或特殊行业按准则核算致经济利益总流入为负",
            "销售退回 / 折让超过当期收入，营业收入为负",
            "营收为负，或因退货折让超过收入，或特殊行业核算所致",
            "营业收入为负数，销售退回 / 折让金额超过当期收入",
            "收入为负，可能因销售退回 / 折让或特殊行业核算规则",
            "经济利益总流入为负，或源于大额销售退回 / 折让",
            "营收呈负值，退回 / 折让超过当期实现的收入",
        }));
    }
    // From here on e is either zero or at least the threshold, so failing e > 0.0 means exactly
    // zero.
    if (f < 0.0) {
        if (e > 0.0) {
            return Pick(Phrases({
                "上期因销售退回等特殊事项致收入为负，本期经营恢复使收入转正",
                "上期营收为负，本期经营恢复，收入转正",
                "收入由负转正，经营逐步恢复",
                "上期因特殊事项收入为负，本期恢复正常，营收转正",
                "营收由上期负值转为本期正值，经营有所恢复",
                "上期销售退回致收入为负，本期收入恢复为正",
                "本期经营恢复，营业收入由负转正",
            }));
        }
        return Pick(Phrases({
            "上期因特殊事项收入为负，本期收入归零，经营仍无实质恢复",
            "上期营收为负，本期归零，经营尚未实质恢复",
            "收入由负归零，经营仍无起色",
            "上期收入为负、本期为零，经营未见实质恢复",
            "营收由负数回到零，经营仍处停滞",
            "上期因特殊事项收入为负，本期仍无收入",
            "本期收入归零，经营尚未真正恢复",
        }));
    }
    // This branch also keeps a zero f away from the division below.
    if (f == 0.0) {
        if (e > 0.0) {
            return Pick(Phrases({"营收开始增长", "营业收入开始产生", "收入实现从无到有", "营收开始起步",
                                 "本期开始取得营业收入", "营业收入由零开始增长", "收入开始形成"}));
        }
        return Pick(Phrases({
            "连续两期营业收入为 0，表明企业经营活动无收入产生",
            "两期营业收入均为 0，经营活动未产生收入",
            "连续两期无营业收入，经营处于停滞状态",
            "本期与上期营收均为 0，企业未形成经营收入",
            "两期均未取得营业收入，经营活动无收入",
            "连续两期收入为零，经营活动未见成效",
            "营业收入连续两期为 0，企业暂无经营收入",
        }));
    }
    // f is positive by now. For f = 200, e = 120 changes by 80 / 200 = 0.4 and gets the strong
    // wording, while e = 150 gives 0.25 and the plain one. Revenue that drops to zero gives 1, so
    // it is always large.
    const bool large = std::fabs(e - f) / std::fabs(f) > 0.3;
    if (e < f) {
        // The entry for 主营业务收入 has an empty verb because 骤降 and 下降 are verbs themselves.
        return PickComposed({{"营收", "大幅", "出现", "下滑"},
                             {"营收", "急剧", "出现", "下滑"},
                             {"营业收入", "大幅", "", "减少"},
                             {"营收规模", "大幅", "", "萎缩"},
                             {"主营业务收入", "骤降", "下降", ""},
                             {"营收", "大幅", "开始", "跌落"},
                             {"营业收入", "急剧", "", "下挫"}},
                            large);
    }
    return PickComposed({{"营收实现", "大幅", "", "增长"},
                         {"营收呈现", "大幅", "", "攀升态势"},
                         {"营收", "大幅", "开始", "上扬"},
                         {"营收实现", "大幅", "", "提升"},
                         {"营收实现", "迅猛", "稳步", "增长"}},
                        large);
}
