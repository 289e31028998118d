/*
 * Produces one Chinese comment on the fixed assets line. Special balances are answered first and
 * return at once: nothing left at the end, nothing at the start, or no movement. What remains is a
 * real change from a non-zero opening balance, for which the code gathers findings on its size, a
 * shift towards investments, the weight in total assets and depreciation, then draws one and picks
 * a phrase for it. The early returns must stay ahead of the findings, because the percentage
 * change divides by the opening balance. Cash, revenue and cost figures serve only to choose
 * between explanations.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Limits in percent of total assets, picked by industry. A share must lie above its limit, not
// merely reach it, for the structure to be called asset-heavy.
const IndustryBenchmarkTable kHeavyAssetShare = {50, 60, 60, 30, 30, 40, 20, 60, 5, 50};

// SlightChange and SignificantChange are alternatives and one of them is always present. The
// others are added on top, and DepreciationWithHeavyShare appears only when HeavyAsset and
// Depreciation are both in the list.
enum class Finding { SlightChange, SignificantChange, ShiftToInvestments, HeavyAsset, Depreciation,
                     DepreciationWithHeavyShare };

// Returns the percentage below which a change counts as slight, and the larger the company, the
// lower it is. The size steps are written in units of ten thousand yuan, so a statement kept in
// yuan scales them up by 10000. Total assets of 80,000,000 yuan lie between the scaled steps of
// 50,000,000 and 500,000,000 and give 8. A total equal to a step still belongs to the smaller
// class, and a zero total gives 10.
double SlightChangeLimit(double totalAssets, bool yuan)
{
    const double scale = yuan ? 10000.0 : 1.0;
    if (totalAssets <= 5000.0 * scale)
        return 10.0;
    if (totalAssets <= 50000.0 * scale)
        return 8.0;
    return 5.0;
}

// Recognises investments by fragments of the line name, so a newly named line is included without
// a list of full names. A name holding several fragments, such as 长期股权投资, still counts once
// because the first hit returns. Adding a short or common fragment here would change the
// investment total used for the shift finding.
bool IsInvestmentLine(const QString &name)
{
    static const char *const kWords[] = {"债权", "投资", "债券", "股权", "金融", "权益"};
    for (const char *word : kWords) {
        if (name.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

// Explains a large change. For an increase it looks to the income statement for a sign of whether
// the expansion paid off, and falls back to general wording when that gives no answer. A decrease
// is worded without any income figures.
QString SignificantChangeText(const StatementFigures &income, double o, double c)
{
    if (c > o) {
        const double r1 = income.Line(IncomeLine::Revenue).current;
        const double r0 = income.Line(IncomeLine::Revenue).comparison;
        // Margins are compared only when a comparison period exists and revenue grew, since the
        // phrases credit or question an expansion that reached the market.
        if (income.HasComparisonPeriod() && r1 > r0) {
            // Gross margin as a fraction of revenue. Revenue of 1000 with costs of 700 gives 0.30,
            // against 0.25 for 800 with costs of 600, so the margin improved and the first pool
            // applies.
            const double m1 = (r1 - income.Line(IncomeLine::CostOfRevenue).current) / r1;
            const double m0 = (r0 - income.Line(IncomeLine::CostOfRevenue).comparison) / r0;
            if (m1 > m0) {
                return Pick(Phrases({
                    "固定资产期末大幅增加，产能扩张意图明显",
                    "固定资产大幅增加，伴随营收增长和毛利率提升，产能扩张成效显现",
                    "固定资产显著增长，企业扩大产能的意图明显",
                    "固定资产期末大幅上升，营收与毛利率同步改善，扩张效果良好",
                    "固定资产大幅增加，说明企业正在扩充产能以满足市场需求",
                    "固定资产规模显著扩大，产能扩张带动收入和盈利提升",
                    "固定资产期末大幅增长，营收增长且毛利率上升，扩张策略初见成效",
                    "固定资产大幅增加，企业积极投资扩产，规模效应逐步体现",
                    "固定资产显著上升，产能扩张与盈利改善同步出现",
                    "固定资产期末大幅增加，反映企业对未来市场前景较为看好",
                    "固定资产规模大幅扩大，扩产投入已转化为营收与毛利率的提升",
                    "固定资产大幅增长，产能扩张意图明显，经营效益同步改善",
                }));
            }
            if (m1 < m0) {
                return Pick(Phrases({
                    "固定资产期末大幅增加，但毛利率出现下降，意味着资产闲置（如在建工程未完工或市场需求不及预期），扩张效果尚未体现",
                    "固定资产大幅增加而毛利率下降，新增产能或未充分利用，扩张效果有待观察",
                    "固定资产显著增长，但毛利率走低，可能存在资产闲置或产能利用不足",
                    "固定资产期末大幅上升，毛利率却下降，扩张尚未带来盈利改善",
                    "固定资产大幅增加，毛利率下滑，或因新增产能尚未释放、折旧增加所致",
                    "固定资产规模显著扩大而毛利率下降，需关注新增资产的使用效率",
                    "固定资产期末大幅增长，但盈利能力未同步提升，资产可能存在闲置",
                    "固定资产大幅增加伴随毛利率下降，市场需求或不及预期",
                    "固定资产显著上升而毛利率回落，扩张投入的回报尚未体现",
                    "固定资产期末大幅增加，毛利率下降，需警惕产能过剩风险",
                    "固定资产规模大幅扩大，但毛利率降低，扩产效果尚待验证",
                }));
            }
        }
        // Also takes the increases with equal margins, which neither comparison above accepts, so
        // these phrases make no statement about revenue or margin.
        return Pick(Phrases({
            "固定资产期末增加较多，一般是企业当期大规模购置或自建资产所致",
            "固定资产大幅增加，通常源于当期集中购置设备或建成投入使用的资产",
            "固定资产期末显著增长，企业或进行了较大规模的资本性投入",
            "固定资产增加较多，可能是在建工程完工转入或新购置资产所致",
            "固定资产大幅上升，反映企业当期资本支出较大",
            "固定资产期末增加明显，一般是企业扩大经营规模、购建长期资产的结果",
            "固定资产规模显著扩大，或因当期大量购置、自建或接受投资转入资产",
            "固定资产增加较多，企业加大了长期资产投入",
            "固定资产期末大幅增加，通常是大规模购建资产所致",
            "固定资产显著增长，说明企业当期进行了较多的固定资产投资",
            "固定资产增加幅度较大，一般是新增购置或自建资产投入使用所致",
        }));
    }
    return Pick(Phrases({
        "固定资产期末减少较多，一般是企业当期大量处置资产、资产报废或因折旧计提、减值准备大幅计提等因素所致",
        "固定资产大幅减少，通常源于集中处置或报废资产，或计提了较多折旧与减值",
        "固定资产期末显著下降，企业或出售了部分资产，或计提了大额减值准备",
        "固定资产减少较多，可能是大量处置闲置资产或资产报废所致",
        "固定资产大幅下降，反映企业当期资产处置或折旧、减值计提金额较大",
        "固定资产期末减少明显，一般是资产处置、报废或减值准备大幅计提的结果",
        "固定资产规模显著缩小，或因当期大量出售、报废资产",
        "固定资产减少较多，企业可能在收缩产能或处置低效资产",
        "固定资产期末大幅减少，通常是处置资产或计提大额折旧减值所致",
        "固定资产显著下降，说明企业当期进行了较多的资产处置或减值处理",
        "固定资产减少幅度较大，一般是资产处置、报废或大额计提折旧减值所致",
    }));
}

} // namespace

QString FinancialTexts::AssetItemTextFixedAssets(const FinancialStatementSet &statements,
                                                 const StatementItem &item,
                                                 IndustryIndex industry) const
{
    const double o = item.opening;
    const double c = item.closing;
    const double cash1 = statements.Amount(QStringLiteral("货币资金"), false);
    const double cash0 = statements.Amount(QStringLiteral("货币资金"), true);
    // A closing balance of zero is explained through cash, as money coming in suggests a sale. The
    // order matters: rising cash is tested first, then cash that is merely present, and the last
    // pool is left for companies whose cash is zero as well.
    if (c == 0.0) {
        if (cash1 > cash0) {
            return Pick(Phrases({
                "固定资产期末降为 0 且货币资金增加，通常是企业处置固定资产（如出售、报废）带来现金流入的结果",
                "固定资产期末清零而货币资金增加，说明企业出售或报废固定资产回收了现金",
                "固定资产降为 0 的同时货币资金增长，一般是处置资产带来的现金流入",
                "期末固定资产为 0 且货币资金上升，表明企业已将固定资产变现",
                "固定资产全部处置、货币资金增加，通常是出售固定资产回笼资金所致",
                "固定资产期末归零，货币资金同步增加，反映资产处置带来现金流入",
                "固定资产降至 0 且货币资金增加，企业或通过出售、报废方式处置了全部固定资产",
                "固定资产清零伴随货币资金增长，说明资产处置收入已转化为现金",
                "期末固定资产降为 0、货币资金增加，一般是处置固定资产取得价款的结果",
                "固定资产全部退出而货币资金上升，企业通过处置资产回收了资金",
                "固定资产期末为 0 且货币资金增加，通常是资产出售或报废残值收入所致",
                "固定资产降为 0，同时货币资金增加，反映企业将实物资产转为现金",
            }));
        }
        if (cash1 != 0.0) {
            return Pick(Phrases({
                "期末变为 0，一般是企业通过出售、报废、对外投资等方式处置全部固定资产，或因资产折旧 / 摊销完毕且无后续资产新增所致",
                "期末降为 0，通常是企业处置了全部固定资产，或资产已折旧完毕且无新增",
                "期末清零，或因出售、报废、对外投资转出全部固定资产",
                "期末为 0，一般是固定资产全部处置或折旧计提完毕所致",
                "期末归零，企业可能已处置全部固定资产，且未新增资产",
                "期末降至 0，说明固定资产已全部转出或折旧 / 摊销完毕",
            }));
        }
        return Pick(Phrases({
            "固定资产和货币资金期末均为 0，一般是企业处置固定资产后将资金全部转出（如偿债、分配利润等），并处于极端清算、破产等特殊状态导致资产清零",
            "固定资产与货币资金期末均为 0，企业或已进入清算状态，资产全部处置并转出资金",
            "期末固定资产和货币资金同时为 0，通常是企业处置资产后资金已全部用于偿债或分配",
            "固定资产和货币资金均降为 0，反映企业可能处于清算、破产等特殊状态",
            "固定资产与货币资金期末同时清零，企业资产已基本处置完毕，需关注持续经营能力",
            "期末固定资产、货币资金均为 0，一般是企业处于极端清算状态所致",
        }));
    }
    // Handles an item that was formed in the period and keeps the division by the opening balance
    // further down from meeting a zero.
    if (o == 0.0) {
        return Pick(Phrases({
            "说明企业在当期通过购置、自建、接受投资等方式新增了固定资产",
            "表明企业当期新购置或自建了固定资产",
            "说明企业本期开始形成固定资产，或通过购买、自建、投资转入取得",
            "反映企业当期新增了固定资产，可能来自购置、自建或股东投入",
            "表明企业本期首次形成固定资产，长期经营能力有所增强",
            "说明企业当期通过购建或接受投资取得了固定资产",
        }));
    }
    // A tolerance is used so that rounding noise does not pass for a slight increase or decrease.
    if (FuzzyEqual(o, c)) {
        return Pick(Phrases({
            "固定资产期初值与期末值相等，一般是企业该期间未新增或处置固定资产且正常计提折旧，或新增与处置资产原值相等、折旧与减值变动相互抵消等原因导致",
            "固定资产期初期末持平，通常是本期未发生购置或处置，或增减变动相互抵消所致",
            "固定资产余额未变，一般是新增与处置、折旧与减值等变动相互抵消的结果",
            "固定资产规模保持不变，说明本期资产购建与处置、折旧基本平衡",
            "固定资产期初与期末一致，可能是未新增资产且折旧变动被其他因素抵消",
            "固定资产维持原有水平，本期资产增减及折旧变动相互抵消",
        }));
    }

    const double ta = statements.Amount(QStringLiteral("资产合计"), false);
    // The absolute value is taken after dividing, so a negative opening balance gives a positive
    // percentage too. A fall from 500 to 420 is a change of 16.
    const double change = std::fabs((c - o) / o) * 100.0;
    QList<StatementItem> nonCurrent;
    statements.SectionItems(nonCurrent, 3);
    double investmentChange = 0.0;
    const StatementItem *depreciation = nullptr;
    // One pass gathers both facts. Investment lines are netted, so a sale in one offsets a
    // purchase in another, and the first line with 折旧 in its name is kept as the depreciation
    // line. The pointer refers into nonCurrent, so that list must not be altered or go out of
    // scope while depreciation is in use.
    for (const StatementItem &line : nonCurrent) {
        if (IsInvestmentLine(line.name))
            investmentChange += line.closing - line.opening;
        if (depreciation == nullptr && line.name.contains(QStringLiteral("折旧")))
            depreciation = &line;
    }
    const double share = ta != 0.0 ? c / ta * 100.0 : 0.0;

    QVector<Finding> findings;
    // A change exactly at the limit already counts as significant.
    findings.append(change < SlightChangeLimit(ta, IsYuan(statements.unit)) ? Finding::SlightChange
                                                                            : Finding::SignificantChange);
    // The growth in investments has to exceed the whole loss in fixed assets. If fixed assets fall
    // by 80, net investment growth of 100 qualifies and growth of 60 does not.
    if (investmentChange > 0.0 && c < o && investmentChange > o - c)
        findings.append(Finding::ShiftToInvestments);
    const bool heavy = ta != 0.0 && share > BenchmarkValue(kHeavyAssetShare, industry);
    if (heavy)
        findings.append(Finding::HeavyAsset);
    const QString &name = item.name;
    // The depreciation check is limited to carrying amount and total lines, told by their names,
    // as their decrease is the one set against the depreciation balance.
    const bool totalLine = name.contains(QStringLiteral("账面价值")) || name.contains(QStringLiteral("总计"))
                           || name.contains(QStringLiteral("合计"));
    // Depreciation must be held as a positive figure that grew, and requiring c below o keeps the
    // divisor below positive.
    if (c < o && totalLine && depreciation != nullptr && depreciation->closing > depreciation->opening) {
        const double ratio = (depreciation->closing - depreciation->opening) / (o - c);
        // Depreciation explains the fall if it matches it within a fifth, both ends included.
        // Accumulated depreciation rising from 200 to 290 beside a fall of 100 gives 0.9 and
        // qualifies, whereas a rise of 50 gives 0.5 and leaves the decrease to the other findings.
        if (ratio >= 0.8 && ratio <= 1.2) {
            findings.append(Finding::Depreciation);
            if (heavy)
                findings.append(Finding::DepreciationWithHeavyShare);
        }
    }

    // With zero total assets this would read as a zero share, but the findings that print it
    // depend on heavy, which is false in that case.
    const QString shareText = TrimmedNumber(share) + QStringLiteral("%");
    switch (findings.at(PickPosition(findings.size()))) {
    case Finding::SlightChange:
        // Level balances have already returned, so whatever is not a decrease here is an increase.
        if (c < o) {
            return Pick(Phrases({
                "固定资产期末轻微减少，一般是正常计提折旧、处置少量闲置资产或发生小额减值等因素导致",
                "固定资产小幅下降，通常是正常折旧计提所致",
                "固定资产期末略有减少，可能源于折旧计提或少量资产处置",
                "固定资产轻微下降，一般是折旧、小额减值或零星处置的结果",
                "固定资产期末稍有减少，属于正常折旧带来的变动",
                "固定资产小幅减少，通常与正常计提折旧、处置闲置资产有关",
            }));
        }
        return Pick(Phrases({
            "固定资产期末轻微增加，一般是当期新增少量资产、原有资产重估增值或汇率变动导致折算金额微增等因素所致",
            "固定资产小幅增长，通常是当期少量购置资产所致",
            "固定资产期末略有增加，可能源于新增少量设备或资产改良",
            "固定资产轻微上升，一般是零星购置或资产重估增值的结果",
            "固定资产期末稍有增加，属于正常的资产更新补充",
            "固定资产小幅增加，通常与少量新增资产或折算金额变动有关",
        }));
    case Finding::SignificantChange:
        return SignificantChangeText(statements.figures, o, c);
    case Finding::ShiftToInvestments:
        return Pick(Phrases({
            "资产结构偏向金融投资，实体资产份额下降",
            "资产配置向金融投资倾斜，实体资产占比降低",
            "固定资产减少而投资类资产增加，资产结构趋向金融化",
            "实体资产收缩，金融投资规模扩大",
            "资产结构由实体资产转向金融投资",
            "固定资产让位于投资类资产，实体资产份额下滑",
            "投资类资产增加超过固定资产减少，资产结构偏向金融投资",
            "资产重心从实体经营转向金融投资",
            "实体资产份额下降，金融类资产比重上升",
            "固定资产减少的同时投资规模扩张，资产结构金融化",
            "资产结构调整为偏重金融投资，实体资产占比下降",
            "资产结构偏向金融投资，实体资产份额下降，企业或在调整经营战略，将资源转向投资收益",
            "资产配置向金融投资倾斜，说明企业可能弱化主业投入，寻求投资回报",
            "固定资产减少而投资类资产增加，反映企业战略重心或由实业转向投资",
            "实体资产收缩、金融投资扩张，企业或在探索多元化投资布局",
            "资产结构由实体资产转向金融投资，需关注主营业务的持续投入",
            "固定资产让位于投资类资产，企业战略或从扩大产能转向资本运作",
            "投资类资产增加超过固定资产减少，表明企业正将资金由实体经营转投金融领域",
            "资产重心从实体经营转向金融投资，经营模式或趋向轻资产化",
            "实体资产份额下降、金融类资产比重上升，需警惕主业空心化风险",
            "固定资产减少的同时投资规模扩张，企业或在通过对外投资寻找新的增长点",
            "资产结构调整为偏重金融投资，说明企业战略可能转向资本运营",
        }));
    case Finding::HeavyAsset:
        return Pick(FilledPool({
            "占总资产的{1}，资产结构偏向重资产",
            "总资产的 {1} 为固定资产，资产结构偏重资产属性",
            "在总资产中占比 {1}，属于重资产结构",
            "占资产总额的{1}，资产结构偏重",
            "固定资产占总资产比例达 {1}，重资产特征明显",
            "总资产中固定资产占 {1}，资产结构以重资产为主",
            "占总资产比重为{1}，高于行业水平，资产结构偏重",
            "在资产总额中占 {1}，企业呈重资产运营特征",
            "占总资产的{1}，资产流动性偏弱，结构偏向重资产",
            "资产结构偏向重资产，固定资产占总资产 {1}",
            "重资产结构特征明显，固定资产占比达 {1}",
        }, shareText));
    case Finding::Depreciation:
        return Pick(Phrases({
            "固定资产的减少，主要因设备折旧或处置引起",
            "固定资产减少主要源于当期计提折旧",
            "固定资产的下降与累计折旧增加基本匹配，主要为折旧计提所致",
            "固定资产减少，主要是正常计提折旧的结果",
            "固定资产的减少主要由设备折旧引起",
            "固定资产下降幅度与折旧增加额相当，属于正常折旧",
            "固定资产的减少，主要因折旧计提或少量处置引起",
            "固定资产减少主要来自折旧的累积",
            "固定资产的下降主要由当期折旧计提造成",
            "固定资产减少与折旧增长相符，资产价值随使用正常损耗",
            "固定资产的减少，主要因资产折旧或处置引起",
        }));
    case Finding::DepreciationWithHeavyShare:
        break;
    }
    // Serves DepreciationWithHeavyShare, combining the cause of the decrease with the share that
    // remains.
    return Pick(FilledPool({
        "因折旧计提所致，总资产中占比 {1}，仍为重资产结构",
        "主要因折旧减少，但占总资产 {1}，仍属重资产结构",
        "减少源于折旧计提，占总资产的{1}，资产结构仍偏重",
        "因计提折旧而下降，总资产中仍占 {1}，重资产特征未变",
        "主要为折旧所致，占总资产比例仍达 {1}，仍为重资产结构",
        "折旧计提导致减少，但在总资产中占比 {1}，资产结构依旧偏重",
        "因折旧下降，仍占总资产的{1}，重资产属性明显",
        "减少主要因折旧，总资产中占 {1}，仍是重资产结构",
        "因折旧计提所致，占资产总额 {1}，资产结构仍偏向重资产",
        "主要由折旧引起，总资产占比为{1}，仍属重资产运营",
        "因折旧而减少，但仍占总资产 {1}，资产结构偏重未改变",
    }, shareText));
}
