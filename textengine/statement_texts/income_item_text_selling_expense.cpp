/*
 * Describes a selling expense in one Chinese sentence, judging its change, its share of revenue
 * against an industry norm, and the movement of that share. The entry function first returns for
 * negative, newly started or formerly negative expenses, then fills a Figures record and gathers
 * the codes that apply. One drawn code goes to SinglePeriodText or TwoPeriodText, which fill the
 * templates from the record. The two functions number their codes differently, and a code may be
 * added only when the figures its templates name have been set.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// Fractions of revenue looked up by industry; an entry of 0.3 means selling costs of 30 percent of
// revenue are normal there.
constexpr IndustryBenchmarkTable kSellingExpenseRatioNorm = {0.3, 0.2, 0.3, 0.05, 0.3, 0.15, 0.1, 0.4, 0.1, 0.2};
// Single-precision constants of the tests, widened as the judgement has them.
const double kNormMargin = static_cast<double>(0.1f);
// 100 is exact in single precision, so widening leaves it unchanged, whereas 0.1f widens to
// roughly 0.1000000015, and a gap has to exceed that slightly larger value.
const double kPointFactor = static_cast<double>(100.0f);

// Movement of the expense amount itself, not of its share of revenue: an amount can fall while the
// share rises because revenue fell faster.
enum class Direction { Rise, Fall, Same };

// Formatted text for the placeholders of the templates. A member that was never set is an empty
// string and would leave a hole in the sentence, so each code depends on the right members being
// filled first.
struct Figures {
    // change is the size of the movement without a sign, since the wording states the direction.
    // points is the difference between the two shares in percentage points, not a relative change.
    QString change, ratio, previous, norm, points;
};

// Replaces every known placeholder in a copy of the template. One that does not occur is skipped
// without effect, so a single function serves all templates; a misspelt one would stay visible in
// the result.
QString Fill(const QString &templ, const Figures &f)
{
    QString text = templ;
    text.replace(QStringLiteral("{change}"), f.change);
    text.replace(QStringLiteral("{ratio}"), f.ratio);
    text.replace(QStringLiteral("{previous}"), f.previous);
    text.replace(QStringLiteral("{norm}"), f.norm);
    text.replace(QStringLiteral("{points}"), f.points);
    return text;
}

// Fills every candidate before the choice, so all templates in a pool must get by with the members
// set for that code.
QString PickFilled(std::initializer_list<const char *> templates, const Figures &f)
{
    QStringList pool;
    for (const char *templ : templates)
        pool.append(Fill(QString::fromUtf8(templ), f));
    return Pick(pool);
}

// A pool of one code in one direction: the given first phrasing, then six
// openings joined to six bodies; "{but}" in a body reads "但" after a fall
// or an unchanged amount and nothing after a rise.
QString PickDirected(Direction direction, const char *rise, const char *fall, const char *same,
                     std::initializer_list<const char *> bodies, const Figures &f)
{
    // Each table has six openings, paired with the bodies by position. The bodies passed in must
    // therefore number six at most, or the index runs past the array. The openings for an
    // unchanged amount carry no {change}, because that member is empty then.
    static const char *const riseHeads[] = {"同比增 {change}",   "同比涨 {change}", "同比增加 {change}",
                                            "同比增长 {change}", "同比增 {change}", "同比涨 {change}"};
    static const char *const fallHeads[] = {"同比降 {change}",   "同比下降 {change}", "同比降 {change}",
                                            "同比下降 {change}", "同比降 {change}",   "同比下降 {change}"};
    static const char *const sameHeads[] = {"规模持平", "规模不变", "规模稳定", "规模持平", "规模不变", "规模稳定"};
    const char *first = direction == Direction::Rise ? rise : direction == Direction::Fall ? fall : same;
    const char *const *heads = direction == Direction::Rise ? riseHeads
        : direction == Direction::Fall                      ? fallHeads
                                                            : sameHeads;
    const QString but = direction == Direction::Rise ? QString() : QStringLiteral("但");
    // The first phrasing goes through Fill only, so it must spell out its own 但; a {but} in it
    // would be printed as it stands.
    QStringList pool {Fill(QString::fromUtf8(first), f)};
    int i = 0;
    for (const char *body : bodies) {
        QString text = QString::fromUtf8(heads[i++]) + QString::fromUtf8(body);
        // Fill does not know {but}, so it is resolved here. After a fall, the first body of code 4
        // becomes 同比降 {change}，但费用率为 {ratio} and so on, and Fill then puts in the numbers.
        text.replace(QStringLiteral("{but}"), but);
        pool.append(Fill(text, f));
    }
    return Pick(pool);
}

// Wording for a share that rose by more than 0.05. Needs ratio, previous and points, and change as
// well unless the amount stayed the same.
QString RatioUp(Direction direction, const Figures &f)
{
    // An unchanged amount has no change figure, so it gets complete sentences instead of the
    // assembled ones below.
    if (direction == Direction::Same) {
        return PickFilled({"规模不变，但费用率从 {previous} 上升到 {ratio}，营销效率下降",
                           "规模持平，但费用率从 {previous} 升至 {ratio}，营销效率有所下降",
                           "规模稳定，费用率却从 {previous} 上升到 {ratio}，营销效率降低",
                           "规模不变，费用率从 {previous} 升至 {ratio}，营销投入产出下降",
                           "规模稳定，费用率 {previous}→{ratio}，营销效率走低",
                           "规模持平，费用率攀升至 {ratio}（原 {previous}），营销效率下滑",
                           "规模不变，费用率上升 {points} 个百分点，营销效率降低"},
                          f);
    }
    const bool rise = direction == Direction::Rise;
    QStringList heads = rise
        ? QStringList {QStringLiteral("同比增加 "), QStringLiteral("同比增长 "), QStringLiteral("同比增 "),
                       QStringLiteral("同比涨 "),   QStringLiteral("同比增长 "), QStringLiteral("同比增加 "),
                       QStringLiteral("同比增 ")}
        : QStringList {QStringLiteral("同比下降 "), QStringLiteral("同比降 "),   QStringLiteral("同比下降 "),
                       QStringLiteral("同比降 "),   QStringLiteral("同比下降 "), QStringLiteral("同比降 "),
                       QStringLiteral("同比下降 ")};
    // A rising share contrasts with a falling amount but agrees with a rising one, so 但 appears
    // only after a fall. RatioDown reverses this.
    const QString but = rise ? QString() : QStringLiteral("但");
    const QStringList bodies {
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 上升到 {ratio}，营销效率下降"),
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 升至 {ratio}，营销效率有所下降"),
        QStringLiteral("，") + but + QStringLiteral("费用率由 {previous} 上升到 {ratio}，营销效率降低"),
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 升至 {ratio}，营销投入产出下降"),
        QStringLiteral("，费用率 {previous}→{ratio}，营销效率走低"),
        QStringLiteral("，费用率攀升至 {ratio}（原 {previous}），营销效率下滑"),
        QStringLiteral("，费用率上升 {points} 个百分点，营销效率降低"),
    };
    QStringList pool;
    // Opening, {change} and body are joined by position, so heads needs at least as many entries
    // as bodies. Adding a body means adding an opening to both lists above.
    for (int i = 0; i < bodies.size(); ++i)
        pool.append(Fill(heads.at(i) + QStringLiteral("{change}") + bodies.at(i), f));
    return Pick(pool);
}

// Counterpart of RatioUp for a share that fell by more than 0.05, with the same needs and the same
// pairing by position.
QString RatioDown(Direction direction, const Figures &f)
{
    if (direction == Direction::Same) {
        return PickFilled({"规模不变，但费用率从 {previous} 下降到 {ratio}，营销效率提升",
                           "规模持平，费用率从 {previous} 降至 {ratio}，营销效率有所提升",
                           "规模稳定，费用率由 {previous} 下滑至 {ratio}，营销效率提高",
                           "规模不变，费用率从 {previous} 降至 {ratio}，营销投入产出改善",
                           "规模稳定，费用率 {previous}→{ratio}，营销效率改善",
                           "规模持平，费用率下降 {points} 个百分点，营销效率提升",
                           "规模不变，费用率降至 {ratio}（原 {previous}），营销效率提高"},
                          f);
    }
    const bool rise = direction == Direction::Rise;
    QStringList heads = rise
        ? QStringList {QStringLiteral("同比增加 "), QStringLiteral("同比增长 "), QStringLiteral("同比增 "),
                       QStringLiteral("同比涨 "),   QStringLiteral("同比增长 "), QStringLiteral("同比增加 "),
                       QStringLiteral("同比增 ")}
        : QStringList {QStringLiteral("同比下降 "), QStringLiteral("同比降 "),   QStringLiteral("同比下降 "),
                       QStringLiteral("同比降 "),   QStringLiteral("同比下降 "), QStringLiteral("同比降 "),
                       QStringLiteral("同比下降 ")};
    // The contrast lies the other way round here: the amount grew and yet its share shrank. The
    // last three bodies do without the word in either direction.
    const QString but = rise ? QStringLiteral("但") : QString();
    const QStringList bodies {
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 下降到 {ratio}，营销效率提升"),
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 降至 {ratio}，营销效率有所提升"),
        QStringLiteral("，") + but + QStringLiteral("费用率由 {previous} 下滑至 {ratio}，营销效率提高"),
        QStringLiteral("，") + but + QStringLiteral("费用率从 {previous} 降至 {ratio}，营销投入产出改善"),
        QStringLiteral("，费用率 {previous}→{ratio}，营销效率改善"),
        QStringLiteral("，费用率下降 {points} 个百分点，营销效率提升"),
        QStringLiteral("，费用率降至 {ratio}（原 {previous}），营销效率提高"),
    };
    QStringList pool;
    for (int i = 0; i < bodies.size(); ++i)
        pool.append(Fill(heads.at(i) + QStringLiteral("{change}") + bodies.at(i), f));
    return Pick(pool);
}

// Codes 1 to 3 state the movement of the amount, 4 to 6 the level of the share, and 7 to 9 its
// movement against the earlier period. From 4 on, the direction is still needed because it shapes
// the opening of the sentence.
QString TwoPeriodText(int code, Direction direction, const Figures &f)
{
    switch (code) {
    case 1:
        return PickFilled(
            {"同比增长 {change}，说明企业加大营销推广力度、拓展新销售渠道、开展促销活动或销售人员及相关支出增多所致",
             "同比增 {change}，或因企业加大营销推广、拓展销售渠道、增加促销活动及销售人员支出",
             "同比涨 {change}，反映企业营销投入加大、渠道拓展或促销活动增多",
             "同比增加 {change}，主要源于营销推广力度加大、新渠道拓展或销售人员相关支出增长",
             "同比增长 {change}，企业在营销推广、渠道建设及促销方面投入增加",
             "同比增 {change}，销售推广、渠道拓展或销售人员费用增长带动销售费用上升",
             "同比增加 {change}，表明企业加大了市场开拓与促销力度"},
            f);
    case 2:
        return PickFilled(
            {"同比下降 {change}，或是企业缩减营销投入、优化渠道效率、减少促销活动或控制销售人员相关支出等所致",
             "同比降 {change}，可能因企业压缩营销投入、优化渠道或减少促销活动",
             "同比下降 {change}，反映企业控制销售人员支出、提升渠道效率或缩减推广费用",
             "同比降 {change}，主要源于营销投入缩减、促销活动减少或渠道效率提升",
             "同比下降 {change}，企业在营销推广与促销方面的投入有所收缩",
             "同比降 {change}，或为企业优化销售渠道、控制销售相关支出的结果",
             "同比下降 {change}，表明企业收缩了市场推广与促销力度"},
            f);
    // These sentences contain no placeholders, which lets the caller use this code before change
    // has been set.
    case 3:
        return Pick(Phrases({
            "本期与上期在营销投入规模、销售渠道维护、促销活动频次及销售人员相关支出等方面保持相对稳定",
            "与上期持平，营销投入、渠道维护与促销活动规模基本稳定",
            "本期销售费用与上期一致，营销及销售人员相关支出保持稳定",
            "规模与上期相同，企业营销推广与渠道投入未发生明显变化",
            "本期与上期保持一致，销售相关投入稳定",
            "销售费用未发生变动，营销投入规模和促销频次保持平稳",
            "与上期相比保持不变，销售渠道与营销支出维持原有水平",
        }));
    case 4:
        return PickDirected(
            direction,
            "同比增长 {change}，同时费用率达 {ratio}，高于行业正常水平（{norm}），存在营销效率偏低、费用管控不足的情况",
            "同比下降 {change}，但费用率来到了 {ratio}，高于行业正常水平（{norm}），存在营销效率偏低、费用管控不足的情况",
            "本期与上期规模保持一致，费用率达 {ratio}，高于行业正常水平（{norm}），存在营销效率偏低、费用管控不足的情况",
            {"，{but}费用率为 {ratio}，高于行业正常水平（{norm}），营销效率偏低",
             "，{but}费用率达 {ratio}，超出行业正常水平（{norm}），费用管控不足",
             "，{but}费用率 {ratio} 高于行业正常水平（{norm}），营销效率有待提高",
             "，{but}费用率达到 {ratio}，高于行业正常水平（{norm}），需加强费用管控",
             "，{but}费用率 {ratio}，超过行业正常水平（{norm}），营销投入效率偏低",
             "，{but}费用率升至 {ratio}，高于行业正常水平（{norm}），费用管控有待加强"},
            f);
    case 5:
        return PickDirected(
            direction, "同比增长 {change}，费用率达 {ratio}，投入产出比失衡",
            "同比下降 {change}，但费用率达 {ratio}，投入产出比失衡", "规模持平，但费用率达 {ratio}，投入产出比失衡",
            {"，{but}费用率为 {ratio}，销售费用超过营业收入", "，{but}费用率高达 {ratio}，投入产出严重失衡",
             "，{but}费用率 {ratio}，销售投入超过收入", "，{but}费用率达到 {ratio}，投入产出比失衡",
             "，{but}费用率 {ratio}，费用已超出营收规模", "，{but}费用率升至 {ratio}，投入产出失衡"},
            f);
    case 6:
        return PickDirected(
            direction, "同比增长 {change}，费用率达 {ratio}，费用投入与收入严重不匹配，可能为市场拓展无效或资源浪费",
            "同比下降 {change}，但费用率达 {ratio}，费用投入与收入严重不匹配，可能为市场拓展无效或资源浪费",
            "规模持平，但费用率达 {ratio}，费用投入与收入严重不匹配，可能为市场拓展无效或资源浪费",
            {"，{but}费用率为 {ratio}，投入与收入严重不匹配，或存在资源浪费",
             "，{but}费用率高达 {ratio}，市场拓展成效不佳", "，{but}费用率 {ratio}，费用投入与收入明显不匹配",
             "，{but}费用率达到 {ratio}，可能存在市场拓展无效的问题", "，{but}费用率 {ratio}，营销资源或存在浪费",
             "，{but}费用率升至 {ratio}，费用与收入严重失配"},
            f);
    // The bodies contain no {but}: a steady share stands in no contrast to either direction, so
    // the replacement in PickDirected finds nothing.
    case 7:
        return PickDirected(direction, "同比增加 {change}，费用率 {ratio}（上期 {previous}），营销效率维持稳定",
                            "同比下降 {change}，费用率 {ratio}（上期 {previous}），营销效率维持稳定",
                            "规模持平，费用率 {ratio}（上期 {previous}），营销效率维持稳定",
                            {"，费用率 {ratio}（上期 {previous}），营销效率保持稳定",
                             "，费用率为 {ratio}（上期 {previous}），营销效率基本不变",
                             "，费用率 {ratio}（上期 {previous}），营销投入产出稳定",
                             "，费用率 {ratio}（上期 {previous}），营销效率平稳",
                             "，费用率维持在 {ratio}（上期 {previous}），营销效率稳定",
                             "，费用率 {ratio}（上期 {previous}），营销效率与上期相当"},
                            f);
    case 8:
        return RatioUp(direction, f);
    // Takes code 9. Any new code needs a case of its own, or it would be worded as a falling
    // share.
    default:
        return RatioDown(direction, f);
    }
}

// Code 1 is a share well above the norm, 2 a share above 1, 3 above 0.75, 4 below the norm, and 5
// close to it. The default serves 6, no revenue. Only ratio and norm are available here, so no
// template may use change, previous or points.
QString SinglePeriodText(int code, const Figures &f)
{
    switch (code) {
    case 1:
        return PickFilled({"占营收的 {ratio}，高于行业正常水平（{norm}），存在营销效率偏低、费用管控不足的情况",
                           "营收占比 {ratio}，高于行业正常水平（{norm}），营销效率偏低",
                           "占营收的 {ratio}，超出行业正常水平（{norm}），费用管控不足",
                           "营收占比达 {ratio}，高于行业正常水平（{norm}），营销效率有待提高",
                           "占营收的 {ratio}，高于行业正常水平（{norm}），需加强费用管控",
                           "营收占比 {ratio}，超过行业正常水平（{norm}），营销投入效率偏低",
                           "占营业收入的 {ratio}，高于行业正常水平（{norm}），费用管控有待加强"},
                          f);
    case 2:
        return PickFilled({"占营收的 {ratio}，投入产出比失衡", "营收占比 {ratio}，销售费用超过营业收入",
                           "占营收的 {ratio}，投入产出严重失衡", "营收占比达 {ratio}，销售投入超过收入",
                           "占营收的 {ratio}，费用已超出营收规模", "营收占比 {ratio}，投入产出失衡",
                           "占营业收入的 {ratio}，投入产出比失衡"},
                          f);
    case 3:
        return PickFilled({"占营收的 {ratio}，费用投入与收入严重不匹配，可能为市场拓展无效或资源浪费",
                           "营收占比 {ratio}，投入与收入严重不匹配，或存在资源浪费",
                           "占营收的 {ratio}，市场拓展成效不佳", "营收占比达 {ratio}，费用投入与收入明显不匹配",
                           "占营收的 {ratio}，可能存在市场拓展无效的问题", "营收占比 {ratio}，营销资源或存在浪费",
                           "占营业收入的 {ratio}，费用与收入严重失配"},
                          f);
    case 4:
        return PickFilled({"占营收的 {ratio}，处于较低水平，说明营销效率较高",
                           "营收占比 {ratio}，处于较低水平，营销效率较高", "占营收的 {ratio}，费用控制良好",
                           "营收占比仅 {ratio}，营销投入产出较好", "占营收的 {ratio}，低于行业水平，营销效率较高",
                           "营收占比 {ratio}，销售费用控制较好", "占营业收入的 {ratio}，处于较低水平，营销效率较高"},
                          f);
    case 5:
        return PickFilled({"占营收的 {ratio}，处于行业临界点附近，说明营销效率与行业基本持平",
                           "营收占比 {ratio}，接近行业临界点，营销效率与行业相当",
                           "占营收的 {ratio}，处于行业临界水平附近，营销效率与行业持平",
                           "营收占比 {ratio}，与行业临界点相近，营销效率基本正常",
                           "占营收的 {ratio}，在行业临界点附近，营销效率与行业大致相当",
                           "营收占比 {ratio}，处于行业临界点附近，营销效率一般",
                           "占营业收入的 {ratio}，接近行业临界点，营销效率与行业基本持平"},
                          f);
    // With zero revenue ratio is empty, hence fixed sentences without placeholders.
    default:
        return Pick(Phrases({
            "企业在该时期内可能未开展实际经营业务或无销售成果，但却产生了成本支出（如前期投入、固定成本等）",
            "本期无营业收入却发生销售费用，可能尚未开展经营或未取得销售成果",
            "未实现营业收入但产生了销售费用，或为前期投入、固定成本等支出",
            "企业本期没有销售成果，却产生了销售相关支出",
            "无营业收入情况下仍有销售费用，可能处于市场开拓前期",
            "本期未取得收入，销售费用或为前期推广投入等固定支出",
            "企业暂无销售收入，但已发生销售费用支出",
        }));
    }
}

}   // namespace

QString FinancialTexts::IncomeItemTextSellingExpense(const FinancialStatementSet &statements, const QString & /*name*/,
                                                     double current, double comparison, double /*shareBase*/,
                                                     IndustryIndex industry) const
{
    // From here on current is zero or positive, so a zero or negative comparison can be
    // interpreted without checking for a negative expense again.
    if (current < 0.0) {
        return Pick(Phrases({
            "本期销售费用为负数，表明企业存在前期多计提费用本期冲回、发生销售返利或折让冲减当期费用、或收到费用类补贴等情况，使费用呈现负值",
            "销售费用为负值，或因前期多计提费用冲回、销售返利折让冲减费用，或收到费用类补贴",
            "本期销售费用呈负数，可能源于以前期间多计提费用的冲回或收到相关补贴",
            "销售费用为负，通常是费用冲回、销售返利或折让冲减、费用补贴等事项所致",
            "出现负值，表明本期费用冲回、返利或补贴金额超过了当期实际发生的销售费用",
            "销售费用为负，可能因多计提费用冲回、返利折让冲减或收到费用类补贴",
            "本期为负数，反映企业存在冲减当期销售费用的特殊事项",
        }));
    }
    const StatementFigures &figures = statements.figures;
    const double r1 = figures.Reported(IncomeLine::Revenue);
    const double r2 = figures.Line(IncomeLine::Revenue).comparison;
    const double norm = BenchmarkValue(kSellingExpenseRatioNorm, industry);
    // The 0.0 for missing revenue only avoids the division; both routes check r1 before they read
    // s.
    const double s = r1 != 0.0 ? current / r1 : 0.0;
    Figures f;
    // norm can be set unconditionally because it does not depend on revenue, while ratio needs a
    // nonzero denominator.
    f.norm = FormatRatioPercent(norm, 1.0);
    if (r1 != 0.0)
        f.ratio = FormatRatioPercent(current, r1);

    std::vector<int> codes;
    if (!figures.HasComparisonPeriod()) {
        // Without revenue there is no share to judge, so 6 is the sole candidate.
        if (r1 == 0.0) {
            codes.push_back(6);
        } else {
            // The tests are independent and may overlap: with a norm of 0.3, a share of 0.8 passes
            // both this one and the 0.75 test.
            if (s - norm > kNormMargin)
                codes.push_back(1);
            if (s > 1.0)
                codes.push_back(2);
            if (s > 0.75)
                codes.push_back(3);
            if (norm > s)
                codes.push_back(4);
            codes.push_back(5);
        }
        // Zero revenue adds 6 and any other value adds at least 5, so the list handed to
        // PickPosition has at least one entry.
        return SinglePeriodText(codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))], f);
    }
    // Has to come before the next test, which would otherwise describe an expense of zero as newly
    // started.
    if (comparison == 0.0 && current == 0.0)
        return TwoPeriodText(3, Direction::Same, f);   // nothing incurred in either period
    // current is above zero here. Returning now also avoids a percentage change on a base of zero.
    if (comparison == 0.0) {
        return Pick(Phrases({
            "企业本期开始产生销售费用，可能因开展营销活动、拓展销售渠道等产生相关销售支出",
            "上期无销售费用，本期开始发生，或因启动营销推广、拓展销售渠道",
            "本期新增销售费用，企业开始开展营销活动或渠道建设",
            "销售费用自本期起发生，反映企业开始投入营销与渠道拓展",
            "本期首次产生销售费用，可能与市场推广、销售渠道建立有关",
            "企业本期开始发生销售支出，或为开展营销活动所需",
            "上期未发生、本期新增销售费用，企业开始进行市场开拓",
        }));
    }
    // Once this has returned, comparison is strictly positive, so it can serve as a denominator
    // below without an absolute value.
    if (comparison < 0.0) {
        return Pick(Phrases({
            "本期销售费用从冲减状态转为实际发生支出，可能因前期费用退回或返利等情况结束，本期正常产生营销活动、渠道拓展等相关费用",
            "销售费用由上期负数转为本期正数，前期冲减事项结束，本期正常发生营销支出",
            "上期费用冲减导致为负，本期恢复正常营销及渠道拓展支出",
            "销售费用由负转正，前期退回或返利影响消除，本期正常发生销售费用",
            "本期销售费用转为正常支出，上期的费用冲减情况已结束",
            "由冲减状态转为实际支出，企业本期正常开展营销推广活动",
            "上期为负、本期为正，销售费用回归正常发生水平",
        }));
    }

    const Direction direction = current > comparison ? Direction::Rise
        : comparison > current                       ? Direction::Fall
                                                     : Direction::Same;
    // The larger amount always comes first, so the percentage is positive: from 600 to 800 it is
    // 200 / 600, about 33 percent. When the amounts are equal, change stays empty.
    if (direction == Direction::Rise)
        f.change = FormatRatioPercent(current - comparison, comparison);
    else if (direction == Direction::Fall)
        f.change = FormatRatioPercent(comparison - current, comparison);
    // The direction code is always present, so the list cannot be empty even when both revenues
    // are zero.
    codes.push_back(direction == Direction::Rise ? 1 : direction == Direction::Fall ? 2 : 3);
    if (r1 != 0.0) {
        // Continuing with 800 against revenue of 1000 and a norm of 0.3, the share is 0.8: it is
        // 0.5 above the norm, which adds 4, and above 0.75, which adds 6, but not above 1.
        if (s - norm > kNormMargin)
            codes.push_back(4);
        // A share above 1 also passes the next test, so 5 and 6 then both become candidates.
        if (s > 1.0)
            codes.push_back(5);
        if (s > 0.75)
            codes.push_back(6);
        // The earlier share needs its own revenue. If that was zero, previous and points stay
        // empty, and codes 7 to 9, which print them, are not added.
        if (r2 != 0.0) {
            const double previous = comparison / r2;
            f.previous = FormatRatioPercent(comparison, r2);
            // The 0.05 is an absolute distance between shares, five percentage points. If the
            // earlier 600 also met revenue of 1000, the share went from 0.6 to 0.8, so 8 is added
            // and the final list is 1, 4, 6, 8.
            if (std::fabs(s - previous) < 0.05) {
                codes.push_back(7);
            } else if (s - previous > 0.05) {
                codes.push_back(8);
                // Set together with the code that needs it. A move from 0.6 to 0.8 gives 20
                // points; the branch for a fall subtracts the other way round, so the number stays
                // positive.
                f.points = FormatTwoDecimals((s - previous) * kPointFactor);
            } else if (previous - s > 0.05) {
                codes.push_back(9);
                f.points = FormatTwoDecimals((previous - s) * kPointFactor);
            }
        }
    }
    // Only one candidate is worded, so the same figures can yield a sentence about the amount, the
    // level of the share or its trend.
    return TwoPeriodText(codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))], direction, f);
}
