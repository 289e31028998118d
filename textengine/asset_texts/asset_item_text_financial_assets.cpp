/*
 * Produces one Chinese sentence about a financial asset line by comparing its opening and closing
 * balances and its weight in the balance sheet. The code places the line among current or
 * non-current assets, takes its share of that section, collects the findings that apply and draws
 * one of them. That finding leads to a pool of phrases, and some pools split further by the
 * direction of the change and by how the share of the remaining, physical assets moved. The
 * helpers keep no state: balances, flags and formatted text reach them as arguments, so the flags
 * must be computed before the draw.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Limits in percent of the section total, picked by industry through BenchmarkValue. The
// comparison is strict, so a share of exactly 25 against a limit of 25 is not yet high.
const IndustryBenchmarkTable kShareThreshold = {25, 30, 50, 15, 35, 25, 30, 35, 50, 35};

// Dominant, HighShare, Unchanged, Change and Formed exclude one another, since they come from a
// single if chain. SteadyHighShare is added only beside HighShare, while LargeChange is judged on
// its own and can join an entry from that chain.
enum class Finding { Dominant, HighShare, SteadyHighShare, LargeChange, Unchanged, Change, Formed };

// Records which way the physical assets' share of total assets moved. Both flags stay false when
// the share is equal or a total is zero, so a false physicalFell does not mean that the share
// rose.
struct Shares
{
    bool physicalFell = false;
    bool physicalRose = false;
};

// Splits the high-share wording by the item's own movement. The narrowest case, growth together
// with a falling physical share, is tested first, because the plain growth test below would
// otherwise catch it too. In the phrases {1} is the item name, {2} the section prefix and {3} the
// formatted share.
QStringList HighSharePool(double c, double o, bool physicalFell, const QString &n,
                          const QString &prefix, const QString &share)
{
    if (c > o && physicalFell) {
        return FilledPool({
            "{1}（金融资产）占{2}流动资产的{3}，资产结构偏向金融投资，实体资产占比下降",
            "{1}占{2}流动资产的{3}，资产结构偏向金融投资，实体资产比重降低",
            "{2}流动资产中 {3} 为{1}，资产结构向金融投资倾斜，实体资产占比下滑",
            "资产结构偏向金融投资（{1}占{2}流动资产的{3}），实体资产占比下降",
            "{1}在{2}流动资产中占比达 {3}，金融投资扩张的同时实体资产占比下降",
            "{2}流动资产中 {3} 由{1}构成，资产配置偏向金融类投资，实体资产份额缩小",
            "{1}（金融资产）期末占{2}流动资产 {3}，实体资产占比随之下降，资产结构偏向金融投资",
            "资产结构偏向金融投资（{1}占比 {3}），{2}流动资产中实体资产比重下降",
            "{1}占{2}流动资产比例升至 {3}，资产结构金融化倾向明显，实体资产占比回落",
            "{2}流动资产中 {3} 为{1}，金融类投资占比过高且实体资产占比下降",
            "{1}占{2}流动资产的{3}，企业资源向金融投资集中，实体资产占比降低",
            "资产结构向金融投资倾斜（{1}占{2}流动资产 {3}），实体资产份额下滑",
            "{1}在{2}流动资产中的占比为 {3}，资产结构偏向金融投资，实体经营资产占比下降",
        }, n, prefix, share);
    }
    if (c > o) {
        return FilledPool({
            "{1}占{2}流动资产 {3}，资产结构中金融类投资占比过高",
            "{1}占{2}流动资产的{3}，金融类投资在资产结构中占比过高",
            "{2}流动资产中 {3} 为{1}，金融类投资占比偏高",
            "资产结构偏向金融投资（{1}占{2}流动资产 {3}），金融类投资占比过高",
            "{1}在{2}流动资产中占比达 {3}，资产结构中金融投资比重过大",
            "{2}流动资产中 {3} 由{1}构成，金融类资产占比过高",
            "{1}期末占{2}流动资产 {3}，资产结构中金融类投资比重偏高",
            "资产结构偏向金融投资（{1}占比 {3}），{2}流动资产中金融类投资过多",
            "{1}占{2}流动资产比例为 {3}，高于行业水平，金融类投资占比过高",
            "{2}流动资产中 {3} 为{1}，资产配置中金融投资比重过大",
            "{1}占{2}流动资产的{3}，资产结构中金融类投资占比明显偏高",
        }, n, prefix, share);
    }
    // Reached when the balance fell or stayed level. The wording says the share is still high,
    // which would not suit an item that has just grown.
    return FilledPool({
        "{1}仍占{2}流动资产 {3}，资产结构中金融类投资占比过高",
        "{1}仍占{2}流动资产的{3}，金融类投资在资产结构中占比依然过高",
        "{2}流动资产中仍有 {3} 为{1}，金融类投资占比偏高",
        "资产结构仍偏向金融投资（{1}占{2}流动资产 {3}），金融类投资占比过高",
        "{1}在{2}流动资产中占比仍达 {3}，资产结构中金融投资比重过大",
        "{2}流动资产中 {3} 仍由{1}构成，金融类资产占比过高",
        "{1}期末仍占{2}流动资产 {3}，资产结构中金融类投资比重偏高",
        "资产结构依旧偏向金融投资（{1}占比 {3}），{2}流动资产中金融类投资过多",
        "{1}占{2}流动资产比例仍为 {3}，金融类投资占比过高",
        "{2}流动资产中 {3} 依然为{1}，资产配置中金融投资比重过大",
        "{1}仍占{2}流动资产的{3}，资产结构中金融类投资占比明显偏高",
    }, n, prefix, share);
}

// Explains a large movement by pairing the item's direction with that of the physical assets.
// Growth is settled first, so the later tests deal with a shrinking balance only, and there a
// closing balance of zero has its own pools because their phrases speak of a complete exit. The
// share itself is not quoted, so only the name is filled in.
QStringList LargeChangePool(double c, double o, const Shares &shares, const QString &n)
{
    if (c > o && shares.physicalFell) {
        return FilledPool({
            "{1}（金融资产）期末大幅增长，资产结向金融投资倾斜，实体资产占比下降",
            "{1}期末大幅增加，资产结构向金融投资倾斜，实体资产占比下降",
            "期末{1}大幅增长，资产配置偏向金融投资，实体资产占比降低",
            "{1}（金融资产）大幅上升，企业资源向金融投资集中，实体资产份额下降",
            "从期末数据看，{1}大幅增长，资产结构向金融投资倾斜，实体资产占比下滑",
            "{1}显著增长，资产结构金融化倾向加强，实体资产占比下降",
            "期末{1}大幅增加，金融投资扩张的同时实体资产占比下降",
            "{1}（金融资产）规模大幅扩大，资产结构偏向金融投资，实体资产比重降低",
            "{1}大幅增长，企业加大金融投资力度，实体资产占比随之下降",
            "{1}期末大幅提升，资产结构向金融资产倾斜，实体经营资产占比回落",
            "{1}（金融资产）增幅较大，资产配置偏向金融投资，实体资产占比下降",
        }, n);
    }
    // An unchanged physical share also lands here, as do totals of zero, which is why some phrases
    // say only that the share did not fall.
    if (c > o) {
        return FilledPool({
            "{1}（金融资产）期末大幅增长与实体资产在资产总计中占比提高并存，表明企业在扩大金融投资规模的同时同步推进实体资产扩张，二者呈双向增长态势",
            "{1}期末大幅增长，同时实体资产占比并未下降，表明企业金融投资与实体资产同步扩张",
            "{1}（金融资产）大幅增加而实体资产占比保持或提高，说明企业在扩大金融投资的同时推进实体经营扩张",
            "{1}大幅增长与实体资产扩张并行，企业资产规模呈金融与实体双向增长态势",
            "{1}期末显著增加，实体资产占比未受挤压，表明金融投资与实体资产同步增长",
            "{1}（金融资产）规模大幅扩大，实体资产占比同步提高，二者呈双向增长态势",
        }, n);
    }
    if (c != 0.0 && shares.physicalRose) {
        return FilledPool({
            "{1}（金融资产）期末大幅减少且实体资产占比上升，表明企业在收缩金融投资规模并将资源转向实体资产布局",
            "{1}期末大幅下降，实体资产占比随之提高，说明企业将资源从金融投资转向实体经营",
            "{1}（金融资产）大幅减少而实体资产占比上升，表明企业正收缩金融投资、加大实体资产投入",
            "{1}大幅缩减，实体资产占比提高，企业资源配置由金融投资转向实体资产",
            "{1}期末显著减少，实体资产比重上升，说明企业在回归实体经营布局",
            "{1}（金融资产）规模大幅收缩且实体资产占比提升，表明企业将资金转投实体资产",
        }, n);
    }
    if (c != 0.0) {
        return FilledPool({
            "{1}（金融资产）期末大幅减少且实体资产占比同步下降，表明企业在整体缩减资产规模或调整资产结构，转向轻资产模式或退出部分业务",
            "{1}期末大幅下降，实体资产占比亦同步下降，说明企业在整体收缩资产规模或调整资产结构",
            "{1}（金融资产）大幅减少且实体资产占比未升，表明企业或在转向轻资产模式、退出部分业务",
            "{1}大幅缩减的同时实体资产占比下降，企业资产规模整体收缩或结构调整明显",
            "{1}期末显著减少，实体资产比重同步降低，说明企业可能在缩减资产规模或退出部分业务",
            "{1}（金融资产）规模大幅收缩且实体资产占比下降，表明企业或在调整资产结构、转向轻资产运营",
        }, n);
    }
    if (shares.physicalRose) {
        return FilledPool({
            "{1}（金融资产）期末降为0且实体资产占比上升，表明企业在收缩金融投资规模并将资源转向实体资产布局",
            "{1}期末降为0，实体资产占比随之提高，说明企业已将资源从金融投资转向实体经营",
            "{1}（金融资产）全部退出且实体资产占比上升，表明企业正收缩金融投资、加大实体资产投入",
            "{1}清零，实体资产占比提高，企业资源配置由金融投资转向实体资产",
            "{1}期末归零，实体资产比重上升，说明企业在回归实体经营布局",
            "{1}（金融资产）期末降至0且实体资产占比提升，表明企业将资金转投实体资产",
        }, n);
    }
    return FilledPool({
        "{1}（金融资产）期末降为0且实体资产占比同步下降，表明企业在整体缩减资产规模或调整资产结构，转向轻资产模式或退出部分业务",
        "{1}期末降为0，实体资产占比亦同步下降，说明企业在整体收缩资产规模或调整资产结构",
        "{1}（金融资产）全部退出且实体资产占比未升，表明企业或在转向轻资产模式、退出部分业务",
        "{1}清零的同时实体资产占比下降，企业资产规模整体收缩或结构调整明显",
        "{1}期末归零，实体资产比重同步降低，说明企业可能在缩减资产规模或退出部分业务",
        "{1}（金融资产）期末降至0且实体资产占比下降，表明企业或在调整资产结构、转向轻资产运营",
    }, n);
}

// Words a movement in an item whose share is within the industry limit. The caller has already
// sent level balances elsewhere, so once growth and a non-zero closing balance are ruled out, what
// remains is a holding that was run down to zero.
QStringList ChangePool(double c, double o, const QString &n)
{
    if (c > o) {
        return FilledPool({
            "{1}期末微涨，长期投资策略基本稳定",
            "{1}期末小幅增长，投资策略总体稳定",
            "{1}略有增加，长期投资布局基本未变",
            "{1}期末稍有上升，长期投资策略保持稳定",
            "{1}小幅增加，投资策略延续性较好",
        }, n);
    }
    if (c != 0.0) {
        return FilledPool({
            "{1}期末轻微下降，长期投资策略基本稳定",
            "{1}期末小幅减少，投资策略总体稳定",
            "{1}略有下降，长期投资布局基本未变",
            "{1}期末稍有回落，长期投资策略保持稳定",
            "{1}小幅减少，投资策略未发生重大调整",
            "{1}轻微下滑，长期投资策略基本延续",
        }, n);
    }
    return FilledPool({
        "{1}期末降为0，说明企业已完全退出相关投资项目",
        "{1}期末清零，表明企业已全部退出该项投资",
        "{1}余额降至0，企业已处置全部相关投资",
        "{1}期末归零，说明相关投资已全部收回或处置",
        "{1}降为0，表明企业已彻底退出相关投资项目",
        "{1}期末为0，企业已不再持有该类投资",
        "{1}全部处置完毕，期末余额为0，企业已退出相关投资",
    }, n);
}

} // namespace

QString FinancialTexts::AssetItemTextFinancialAssets(const FinancialStatementSet &statements,
                                                     const StatementItem &item,
                                                     IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const QString &n = item.name;
    const double threshold = BenchmarkValue(kShareThreshold, industry);
    // Has to come before the findings: with no opening column and nothing held at the end, the
    // Formed phrases would announce a new investment that does not exist.
    if (!statements.HasOpeningBalances() && c == 0.0)
        return n + QStringLiteral("期末无余额，企业未持有该类金融资产");

    // Membership is decided by name: the line counts as current if section 4 holds a line with
    // exactly the same name, otherwise it is measured against non-current assets.
    QList<StatementItem> currentLines;
    statements.SectionItems(currentLines, 4);
    bool currentItem = false;
    for (const StatementItem &line : currentLines)
        currentItem = currentItem || line.name == n;

    const double ta0 = statements.Amount(QStringLiteral("资产合计"), true);
    const double ta1 = statements.Amount(QStringLiteral("资产合计"), false);
    const double ca = statements.Amount(QStringLiteral("流动资产合计"), false);
    const double sectionTotal = currentItem ? ca : NonCurrentAssets(statements, false);
    // A zero section total gives a share of 0 instead of a division by zero, and the share
    // findings below also require a non-zero total.
    const double share = sectionTotal != 0.0 ? c / sectionTotal * 100.0 : 0.0;
    const bool steady = FuzzyEqual(c, o);

    // Without opening balances there is no change to tell: the item formed
    // in the period, its share alone compared.
    const bool opening = statements.HasOpeningBalances();
    // The if chain below appends at least one entry on each path, so the later draw never works on
    // an empty list.
    QVector<Finding> findings;
    // With a limit of 25, an item of 950 in a section of 1000 has 95 percent and is Dominant, one
    // of 400 has 40 percent and is HighShare, and one of 200 falls through to the change findings.
    if (sectionTotal != 0.0 && share > 90.0) {
        findings.append(Finding::Dominant);
    } else if (sectionTotal != 0.0 && share > threshold) {
        findings.append(Finding::HighShare);
        if (steady && opening)
            findings.append(Finding::SteadyHighShare);
    } else {
        findings.append(!opening ? Finding::Formed : steady ? Finding::Unchanged : Finding::Change);
    }
    // The change is measured against closing total assets, not against the item's own opening
    // balance. A rise from 100 to 300 with total assets of 1500 gives 13.3 percent and counts,
    // although the same tripling with total assets of 5000 gives 4 percent and does not.
    if (opening && ta1 != 0.0 && std::fabs(c - o) / ta1 * 100.0 > 10.0)
        findings.append(Finding::LargeChange);

    // Physical assets: every asset line that is not a financial asset.
    QList<StatementItem> assetLines;
    statements.SectionItems(assetLines, 0);
    double physicalOpening = 0.0;
    double physicalClosing = 0.0;
    for (const StatementItem &line : assetLines) {
        if (!FinancialAssetItemNames().contains(line.name)) {
            physicalOpening += line.opening;
            physicalClosing += line.closing;
        }
    }
    Shares shares;
    // Shares are compared, not amounts. Physical assets growing from 600 of 1000 to 660 of 1200 go
    // from 60 to 55 percent, so physicalFell is set even though the amount rose.
    if (ta0 != 0.0 && ta1 != 0.0) {
        shares.physicalFell = physicalOpening / ta0 > physicalClosing / ta1;
        shares.physicalRose = physicalClosing / ta1 > physicalOpening / ta0;
    }

    // The phrases contain the words for current assets right after {2}, so an empty prefix leaves
    // them as they are and this one character turns them into non-current assets.
    const QString prefix = currentItem ? QString() : QStringLiteral("非");
    // Left empty for a zero total. That text never shows, because the three findings that quote it
    // need a non-zero total.
    const QString shareText =
        sectionTotal != 0.0 ? FormatRatioPercent(c, sectionTotal) : QString();
    // One finding is drawn, so an item with several gets a sentence about just one of them.
    switch (findings.at(PickPosition(findings.size()))) {
    case Finding::Dominant:
        return Pick(FilledPool({
            "{1}占{2}流动资产 {3}，资产结构单一，抗风险能力弱",
            "{1}占{2}流动资产的{3}，资产结构高度单一，抗风险能力较弱",
            "{2}流动资产中 {3} 为{1}，资产构成单一，抵御风险能力弱",
            "资产结构单一（{1}占{2}流动资产 {3}），抗风险能力弱",
            "{1}在{2}流动资产中占比高达 {3}，资产过度集中，抗风险能力不足",
            "{2}流动资产中 {3} 由{1}构成，资产结构单一，风险集中",
            "{1}期末占{2}流动资产 {3}，资产几乎全部集中于单一项目，抗风险能力弱",
            "资产高度集中于金融投资（{1}占比 {3}），{2}流动资产结构单一，抗风险能力弱",
            "{1}占{2}流动资产比例达 {3}，资产结构单一，经营稳定性较差",
            "{2}流动资产中 {3} 为{1}，资产配置高度集中，抗风险能力薄弱",
            "{1}占{2}流动资产的{3}，资产结构过于单一，抗风险能力弱",
        }, n, prefix, shareText));
    case Finding::HighShare:
        return Pick(HighSharePool(c, o, shares.physicalFell, n, prefix, shareText));
    case Finding::SteadyHighShare:
        return Pick(FilledPool({
            "{1}在{2}流动资产中占比维持 {3} 不变，金融类投资占比仍过高",
            "{1}占{2}流动资产的比例保持 {3} 不变，金融类投资占比依旧过高",
            "{2}流动资产中 {3} 为{1}且期内未变，金融类投资占比仍然偏高",
            "资产结构持续偏向金融投资（{1}占{2}流动资产 {3}，期初期末一致）",
            "{1}维持在{2}流动资产的 {3}，金融类投资占比过高的状况未改变",
            "{2}流动资产中{1}占比稳定在 {3}，金融类投资占比仍过高",
            "{1}期初期末均占{2}流动资产 {3}，资产结构中金融投资比重仍偏大",
            "资产结构偏向金融投资（{1}占比维持 {3}），{2}流动资产中金融类投资仍过多",
            "{1}在{2}流动资产中的占比未变，仍为 {3}，金融类投资占比过高",
            "{2}流动资产中 {3} 仍为{1}，金额未变，金融类投资占比依然过高",
        }, n, prefix, shareText));
    case Finding::LargeChange:
        return Pick(LargeChangePool(c, o, shares, n));
    case Finding::Unchanged:
        return Pick(FilledPool({
            "{1}投资维持不变，长期投资策略稳定",
            "{1}期初期末持平，投资策略保持稳定",
            "{1}规模未发生变化，长期投资策略延续",
            "{1}余额保持不变，投资布局稳定",
            "{1}期内无增减变动，长期投资策略未作调整",
            "{1}维持原有规模，投资策略较为稳健",
        }, n));
    case Finding::Formed:
        return Pick(FilledPool({
            "{1}为本期形成的投资，需关注其收益与风险",
            "本期形成{1}，企业开始配置该类金融资产",
            "{1}系本期取得，投资布局处于起步阶段",
        }, n));
    case Finding::Change:
        break;
    }
    // Serves Finding::Change, which leaves the switch by break so that the function ends in a
    // return.
    return Pick(ChangePool(c, o, n));
}
