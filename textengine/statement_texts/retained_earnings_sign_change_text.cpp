/*
 * Words the remark on retained earnings that cross zero between the opening and closing columns.
 * RetainedEarningsSignChangeText tests the direction: Turnaround handles negative to positive,
 * Downturn positive to negative, and other input gives an empty string. Both put an explanation
 * after a clause with the two amounts, and the helpers return that explanation from pools of
 * equivalent wordings. The figures decide which pools may apply; a draw then settles the wording,
 * in Turnaround also the case, and in Downturn whether the amounts appear at all.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"
#include "textengine/statement_texts/retained_earnings_figures.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// Stands in for TurnaroundCaseText when N is zero or negative, so the text names a likely source
// of the rise instead of praising accumulated profit.
QString TurnaroundSourceText(int growthSource)
{
    switch (growthSource) {
    case 2:
        return Pick(Phrases({
            "企业当期利润弥补亏损，将期末留存收益转正",
            "当期盈利弥补了累计亏损，留存收益由负转正",
            "企业以本期利润弥补亏损，期末留存收益转为正数",
            "本期利润覆盖累计亏损，留存收益实现转正",
            "当期盈利抵消累计亏损后仍有结余，留存收益转正",
            "企业通过本期盈利弥补亏损，留存收益扭负为正",
            "累计亏损已由当期利润弥补，留存收益转为正值",
        }));
    case 3:
        return Pick(Phrases({
            "留存收益转正可能依赖资产溢价处置所获回报",
            "留存收益由负转正或来自资产溢价处置收益",
            "资产溢价处置回报或使留存收益转正",
            "留存收益转正可能源于资产溢价出售，具有非经常性",
            "企业或通过溢价处置资产使留存收益转正",
            "留存收益扭负为正，可能依赖资产溢价处置",
            "留存收益转为正值，或系资产溢价处置所得",
        }));
    case 1:
        return Pick(Phrases({
            "企业可能通过变卖资产的方式致使留存收益转正",
            "留存收益由负转正，或来自变卖资产",
            "企业可能依靠出售资产使留存收益转正",
            "变卖资产或是留存收益转正的原因",
            "企业可能通过处置资产使留存收益转为正数",
            "留存收益转正可能源于资产变卖",
            "企业或以出售资产的方式扭转了累计亏损",
        }));
    // Takes 0 and any value outside 1 to 3, so every growthSource yields a text.
    default:
        return Pick(Phrases({
            "留存收益转正，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致",
            "留存收益由负转正或来自股东无偿投入、债务豁免等非经营因素",
            "留存收益转正，可能源于债务豁免、前期损益追溯调整或同一控制下企业合并",
            "留存收益扭负为正，或因股东无偿投入、债务豁免、前期损益调整等因素",
            "留存收益转正可能与前期损益追溯调整或同一控制企业合并留存收益转回有关",
            "留存收益转为正数，或由股东无偿投入、债务豁免等因素所致",
            "留存收益转正并非来自经营盈利，可能为债务豁免、追溯调整等因素所致",
        }));
    }
}

// The case numbers are a private agreement with Turnaround: 1 is a large relative move, 2 to 5 are
// falling size bands of the closing balance. Renumbering has to be done in both functions.
QString TurnaroundCaseText(int turnaroundCase)
{
    switch (turnaroundCase) {
    case 1:
        return Pick(Phrases({
            "净利润积累显著",
            "净利润积累成效显著",
            "利润积累明显",
            "净利润大幅积累",
            "盈利积累显著增强",
            "净利润积累快速增长",
            "利润留存显著提升",
            "扭亏为盈，净利润积累显著",
            "实现扭亏为盈，利润积累明显",
            "扭亏为盈，净利润大幅积累",
            "扭亏为盈，盈利积累显著增强",
            "扭亏为盈，利润留存显著提升",
        }));
    case 2:
        return Pick(Phrases({
            "扭亏为盈，净利润积累初步形成",
            "实现扭亏为盈，利润积累初具规模",
            "扭亏为盈，净利润开始积累",
            "由亏转盈，净利润积累初步形成",
            "扭亏为盈，留存利润初步形成",
            "实现扭亏，净利润积累已初步形成",
            "扭亏为盈，利润积累迈出第一步",
        }));
    case 3:
        return Pick(Phrases({
            "净利润积累初见成效",
            "利润积累初见成效",
            "净利润积累开始显现",
            "盈利积累初步见效",
            "净利润积累初有成效",
            "利润留存初见成效",
            "净利润积累逐步显现",
        }));
    case 4:
        return Pick(Phrases({
            "净利润积累初步形成，但规模较小",
            "利润积累初步形成，规模较小",
            "净利润开始积累，但规模尚小",
            "盈利积累初步形成，但规模有限",
            "净利润积累已起步，规模较小",
            "利润留存初步形成，但体量较小",
            "净利润积累初现，规模仍较小",
        }));
    case 5:
        return Pick(Phrases({
            "净利润积累初步形成，但规模极小",
            "利润积累初步形成，规模极小",
            "净利润开始积累，但规模极为有限",
            "盈利积累刚刚起步，规模极小",
            "净利润积累已起步，但体量极小",
            "利润留存初步形成，规模微小",
            "净利润积累初现，规模极小",
        }));
    // Case 6 has no label of its own and lands here. Its phrases give no scale, which lets
    // Turnaround offer it for any closing balance.
    default:
        return Pick(Phrases({
            "自有资本实力得以增强",
            "自有资本实力有所增强",
            "企业自有资本得到充实",
            "自有资本实力得到提升",
            "自有资金实力增强",
            "自有资本基础得以夯实",
            "企业自身资本实力增强",
            "首次实现累计盈利，自有资本积累启动",
            "首次实现累计盈利，自有资本开始积累",
            "累计盈利首次转正，自有资本积累起步",
            "首次累计盈利，自有资本积累由此开始",
            "实现累计盈利，自有资本积累启动",
            "首次实现累计盈利，资本积累开始形成",
            "累计盈利首次为正，自有资本积累启动",
        }));
    }
}

// Expects So < 0 < Sc, which the caller has tested; that also keeps the division by
// retainedOpening away from zero.
QString Turnaround(const RetainedEarningsFigures &f)
{
    const QString a = WanAmount(f.retainedOpening, f.yuan);
    // The pool mixes signed and unsigned wording: {1} takes the signed opening amount, {2} its
    // absolute value for phrases that already say 从负 or 亏损, and {3} the closing amount.
    const QString absA = WanAmount(std::fabs(f.retainedOpening), f.yuan);
    const QString b = WanAmount(f.retainedClosing, f.yuan);
    QString text = Pick(FilledPool(
                       {
                           "从 {1}万元 扭转为 {3}万元",
                           "从负 {2}万元 转为正 {3}万元",
                           "由 {1}万元 转为 {3}万元",
                           "从亏损 {2}万元 转变为盈利 {3}万元",
                           "从期初 {1}万元 扭转至期末 {3}万元",
                           "由期初的 {1}万元 转正为 {3}万元",
                           "从 {1}万元 回升至 {3}万元",
                       },
                       a, absA, b))
        + QStringLiteral("，");

    // Collects the cases that fit, two or three per call. With So below and Sc above zero the
    // ratio exceeds 1 anyway, so the test really asks whether Sc is at least about 0.3 of the old
    // deficit: -100 to 40 gives 140/100 = 1.4 and adds case 1, -100 to 20 gives 1.2 and does not.
    std::vector<int> cases;
    // The threshold is a single-precision 1.3, so a move of exactly 1.3 times counts.
    if (std::fabs(f.change / f.retainedOpening) > static_cast<double>(1.3f))
        cases.push_back(1);
    // The limits below are in 万元, so yuan statements need them multiplied by 10000: a closing
    // balance of 60000 yuan passes 50000 but not 100000 and gets case 3.
    const double scale = f.yuan ? 10000.0 : 1.0;
    const double sc = f.retainedClosing;
    // Exactly one size band is added. The comparisons are strict, so a balance right on a limit
    // drops to the smaller band: 10 gives case 3, not case 2.
    if (sc > 10.0 * scale)
        cases.push_back(2);
    else if (sc > 5.0 * scale)
        cases.push_back(3);
    else if (sc > 2.5 * scale)
        cases.push_back(4);
    else
        cases.push_back(5);
    cases.push_back(6);
    // The draw runs before the profit test, so PickPosition is called on both paths. The vector
    // holds at least a size band and case 6, so the count passed is never zero.
    const int drawn = cases[static_cast<size_t>(PickPosition(static_cast<int>(cases.size())))];
    if (!(f.netProfit > 0.0))
        return text + TurnaroundSourceText(f.growthSource);
    return text + TurnaroundCaseText(drawn);
}

// The tests run from the most specific cause to the most general, and their order matters: once
// the reduced branches have returned, the remaining code may take capital as unchanged or
// increased.
QString DownturnReason(const RetainedEarningsFigures &f)
{
    const bool reduced = f.capitalClosing < f.capitalOpening;
    // Names capital reduction, distribution and loss together. It is built up front because two
    // separate branches draw from it.
    const QStringList x2 = Phrases({
        "可能系因股东减资额超出原始出资部分从留存收益中扣除、向股东分配利润，亦或是因经营亏损导致降为负数",
        "或因减资超出原始出资部分冲减留存收益、向股东分红，亦或经营亏损，致使留存收益转负",
        "股东减资超原出资部分的扣除、利润分配或经营亏损，均可能使留存收益降为负数",
        "留存收益转负，可能源于减资扣除、分配利润或经营亏损",
        "可能系减资超额部分从留存收益扣除、分红或亏损导致期末为负",
        "减资扣除、利润分配与经营亏损或共同导致留存收益为负",
        "减资、分红或亏损致留存收益转负",
        "留存收益为负，或因减资、分红、亏损",
        "减资扣除、分红或亏损使其转负",
        "或为减资、分红及亏损所致",
        "留存收益转负，源于减资、分红或亏损",
    });
    // Comes first because a loss that accounts for the movement makes the other causes needless,
    // even if capital was reduced as well.
    if (f.netProfit < 0.0 && f.LossExplainsChange()) {
        return Pick(Phrases({
            "首次出现亏损，利润留存能力丧失",
            "首次亏损，利润留存能力丧失",
            "出现首次亏损，留存利润能力不再",
            "首现亏损，企业失去利润留存能力",
            "首次发生亏损，利润积累中断",
            "亏损首次出现，利润留存能力受损",
            "首次亏损使利润留存能力丧失",
            "累计亏损扩大，股东投入资本被逐步消耗",
            "累计亏损扩大，正在消耗股东投入资本",
            "亏损累计扩大，股东资本被逐步侵蚀",
            "累计亏损加深，股东投入被逐步消耗",
            "累计亏损增加，股东资本逐步被消耗",
            "亏损扩大，股东投入资本持续消耗",
            "累计亏损扩大，逐步侵蚀股东投入",
            "出现亏损，累计盈利被侵蚀",
            "发生亏损，累计盈利遭到侵蚀",
            "亏损侵蚀了累计盈利",
            "出现亏损，前期累计盈利被消耗",
            "本期亏损，累计盈利被侵蚀殆尽",
            "亏损出现，累计盈利转为亏损",
            "出现亏损，累计盈利被吞噬",
        }));
    }
    // A loss that does not explain the movement only returns here when capital fell; otherwise
    // control falls through to the tests on N1 below.
    if (f.netProfit < 0.0) {
        if (reduced)
            return Pick(x2);
    } else if (reduced) {
        // N is not negative here, but a negative current column N1 still brings loss into the
        // wording. With Qo = 500, Qc = 450, N = 20 and N1 = -5 the x2 pool is used; with N1 = 5
        // the pool without losses follows.
        if (f.netProfitCurrent < 0.0)
            return Pick(x2);
        return Pick(Phrases({
            "可能系因股东减资额超出原始出资部分从留存收益中扣除、向股东分配利润导致期末降为负数",
            "或因减资超出原始出资部分冲减留存收益、向股东分红，致使留存收益转负",
            "股东减资超原出资部分的扣除或利润分配，可能使留存收益降为负数",
            "留存收益转负，可能源于减资扣除或分配利润",
            "可能系减资超额部分从留存收益扣除或分红导致期末为负",
            "减资扣除与利润分配或共同导致留存收益为负",
            "留存收益降为负数，或为减资扣除、分红所致",
        }));
    }
    // Compares totals, so a shift between paid-in capital and 资本公积 counts as unchanged: 300 + 200
    // against 350 + 150 is 500 both times. The equality is exact, with no rounding tolerance.
    const bool same = f.capitalClosing == f.capitalOpening;
    if (f.netProfitCurrent < 0.0) {
        if (same) {
            return Pick(Phrases({
                "可能系经营亏损，或向股东分配利润的方式，导致留存收益余额降为负数",
                "或因经营亏损或利润分配，留存收益降为负数",
                "经营亏损或向股东分红可能使留存收益转负",
                "留存收益转负，可能源于亏损或利润分配",
                "可能系亏损或分配利润导致留存收益为负",
                "经营亏损与利润分配或使留存收益余额为负",
                "留存收益降为负数，或为亏损、分红所致",
            }));
        }
        // Capital has grown here, so conversion of retained earnings into capital joins the
        // possible causes; the unchanged case above leaves it out.
        return Pick(Phrases({
            "可能系经营亏损，或通过分红及转增资本方式，导致留存收益余额降为负数",
            "或因经营亏损、分红或转增资本，留存收益降为负数",
            "经营亏损、分红及转增资本可能使留存收益转负",
            "留存收益转负，可能源于亏损、分红或转增资本",
            "可能系亏损或分红、转增资本导致留存收益为负",
            "经营亏损与分红、转增资本或使留存收益余额为负",
            "留存收益降为负数，或为亏损、分红、转增资本所致",
        }));
    }
    // No loss in N1 from here on, which leaves distributions, and conversion into capital if Q
    // rose.
    if (same) {
        return Pick(Phrases({
            "可能是分红金额超过留存收益余额导致降为负数",
            "或因分红超过留存收益余额，致使转为负数",
            "分红金额超出留存收益，可能使其降为负数",
            "留存收益转负，可能源于超额分红",
            "可能系分红超过可分配余额导致留存收益为负",
            "超额分配利润或使留存收益余额为负",
            "留存收益降为负数，或为分红过多所致",
            "超额分红致其转负",
            "或因分红过多转负",
            "分红超过余额所致",
            "可能系超额分红",
        }));
    }
    return Pick(Phrases({
        "可能是分红或转增资本金额超过留存收益余额导致降为负数",
        "或因分红、转增资本超过留存收益余额，致使转为负数",
        "分红或转增资本金额超出留存收益，可能使其降为负数",
        "留存收益转负，可能源于超额分红或转增资本",
        "可能系分红、转增资本超过可分配余额导致留存收益为负",
        "超额分配利润或转增资本或使留存收益余额为负",
        "留存收益降为负数，或为分红、转增资本过多所致",
        "超额分红或转增致其转负",
        "或因分红、转增过多转负",
        "分红或转增超过余额所致",
        "可能系超额分红或转增资本",
    }));
}

QString Downturn(const RetainedEarningsFigures &f)
{
    QString text;
    // The amounts clause is optional. Without it the reason is the whole text, so every phrase in
    // DownturnReason has to read well on its own.
    if (FinancialTexts::PickIndex(1) == 0) {
        const QString a = WanAmount(f.retainedOpening, f.yuan);
        const QString b = WanAmount(f.retainedClosing, f.yuan);
        const QString absB = WanAmount(std::fabs(f.retainedClosing), f.yuan);
        // The placeholders differ from those in Turnaround: {2} is the signed closing amount and
        // {3} its absolute value, used after 亏损 or 负. For 120 to -30, {1} is built from 120, {2}
        // from -30 and {3} from 30.
        text = Pick(FilledPool(
                   {
                       "从 {1}万元 降至 {2}万元",
                       "由 {1}万元 降为 {2}万元",
                       "从期初 {1}万元 下降至期末 {2}万元",
                       "由期初的 {1}万元 转为 {2}万元",
                       "从盈利 {1}万元 转为亏损 {3}万元",
                       "由正 {1}万元 变为负 {3}万元",
                       "从 {1}万元 跌至 {2}万元",
                   },
                   a, b, absB))
            + QStringLiteral("，");
    }
    return text + DownturnReason(f);
}

}   // namespace

// Both comparisons are strict, so a zero on either side counts as no change of sign: 0 to 50
// returns an empty string.
QString FinancialTexts::RetainedEarningsSignChangeText(const RetainedEarningsFigures &figures) const
{
    if (figures.retainedClosing > 0.0 && figures.retainedOpening < 0.0)
        return Turnaround(figures);
    if (figures.retainedOpening > 0.0 && figures.retainedClosing < 0.0)
        return Downturn(figures);
    return QString();   // the sign did not change
}
