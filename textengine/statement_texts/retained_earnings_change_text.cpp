/*
 * Explains in one sentence why retained earnings rose or fell. The entry point at the end collects
 * the case numbers that fit and lets PickPosition choose one: 1 and 2 for a rise, 3 and 4 for a
 * fall, 5 and 6 for the effect on owners' equity. Cases 1 to 4 need a nonzero opening balance,
 * because their size test divides by it; if no case fits, a rise gets plain wording and a fall a
 * separate text without a percentage.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/statement_texts/retained_earnings_figures.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// The rise told by its likeliest source; large and losses tell which set.
QString RiseText(int growthSource, bool large, bool lossesRemain)
{
    const char *const remain = "，累计亏损减少但尚未实现整体盈利";
    const QString tail = lossesRemain ? QString::fromUtf8(remain) : QString();
    const QString grew = QString::fromUtf8(large ? "大幅提升" : "提升");
    const QString rose = QString::fromUtf8(large ? "大幅增长" : "增长");
    // Only growthSource 1 uses this variant, where a large rise that still leaves losses is worded
    // 显著 instead of 大幅; markedRise does the same for the default branch.
    const QString marked = QString::fromUtf8(large ? (lossesRemain ? "显著提升" : "大幅提升") : "提升");
    const QString markedRise = QString::fromUtf8(large ? (lossesRemain ? "显著增长" : "大幅增长") : "增长");
    QStringList pool;
    // The numbers are matched to wording here: 2 speaks of profit, 3 of disposals at a premium, 1
    // of selling assets. Other values get non-operating causes such as waived debt.
    switch (growthSource) {
    case 2:
        pool = FilledPool({"企业盈利促使期末留存收益{1}", "本期盈利推动留存收益{1}", "经营盈利使期末留存收益{1}",
                           "企业实现盈利，留存收益{1}", "当期利润留存带动留存收益{1}",
                           "留存收益{1}，主要得益于本期盈利", "本期经营成果转化为留存收益，使其{1}"},
                          grew);
        break;
    case 3:
        pool = FilledPool({"留存收益{1}可能依赖资产溢价处置所获回报", "留存收益{1}或来自资产溢价处置收益",
                           "资产溢价处置回报可能使留存收益{1}", "留存收益{1}可能源于资产溢价出售，具有非经常性",
                           "企业或通过溢价处置资产使留存收益{1}", "留存收益{1}，可能依赖资产溢价处置",
                           "留存收益{1}或系资产溢价处置所得"},
                          grew);
        break;
    case 1:
        pool = FilledPool({"企业可能通过变卖资产的方式致使留存收益{1}", "留存收益{1}，或来自变卖资产",
                           "企业可能依靠出售资产使留存收益{1}", "变卖资产或是留存收益{1}的原因",
                           "企业可能通过处置资产使留存收益{1}", "留存收益{1}可能源于资产变卖",
                           "企业或以出售资产的方式使留存收益{1}"},
                          marked);
        break;
    default:
        pool = FilledPool(
            {"留存收益{1}，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致",
             "留存收益{1}或来自股东无偿投入、债务豁免等非经营因素",
             "留存收益{1}，可能源于债务豁免、前期损益追溯调整或同一控制下企业合并",
             "留存收益{1}，或因股东无偿投入、债务豁免、前期损益调整等因素",
             "留存收益{1}可能与前期损益追溯调整或同一控制企业合并留存收益转回有关",
             "留存收益{1}，或由股东无偿投入、债务豁免等因素所致",
             "留存收益{1}并非来自经营盈利，可能为债务豁免、追溯调整等因素所致"},
            markedRise);
        break;
    }
    // Appended once {1} is filled, so the clause ends each phrasing wherever its verb stands.
    for (QString &phrasing : pool)
        phrasing += tail;
    return Pick(pool);
}

// Holds no percentage, so StandardFallText can use it when the opening balance is 0; the size
// reaches the wording only through large.
QString LossFallText(bool large)
{
    const QString fell = QString::fromUtf8(large ? "大幅下降" : "下降");
    return Pick(FilledPool({"该期间因为经营亏损导致留存收益{1}", "本期经营亏损致使留存收益{1}",
                            "留存收益{1}，主要源于经营亏损", "经营亏损是留存收益{1}的原因",
                            "期间内的经营亏损使留存收益{1}", "留存收益因本期亏损而{1}", "本期亏损导致留存收益{1}"},
                           fell));
}

// The fall tree of the large (case 3) and the plain (case 4) fall.
QString FallText(const RetainedEarningsFigures &f, bool large)
{
    // Needs a nonzero opening balance. Dividing by its absolute value keeps the percentage
    // positive for accumulated losses: -100 falling to -150 prints 50 / 100, or 50%.
    const QString drop = FormatRatioPercent(f.retainedOpening - f.retainedClosing, std::fabs(f.retainedOpening));
    const QString big = QString::fromUtf8(large ? "大幅" : "");
    const double n = f.netProfit;
    const double n1 = f.netProfitCurrent;
    const bool reduced = f.capitalClosing < f.capitalOpening;
    const bool positive = f.retainedClosing > 0.0;
    // These builders capture locals by reference and are called only before FallText returns; the
    // tree below runs one at most.
    auto lossOrCapital = [&] {
        return Pick(FilledPool({"同比{1}下降 {2}，净利润亏损、亦或股东减资超原出资扣留存、分红等导致留存收益减少",
                                "留存收益同比{1}下降 {2}，或因净利润亏损、股东减资超原出资扣留存及分红",
                                "因净利润亏损，同比{1}下降 {2}，亦可能有股东减资超原出资扣留存、分红等因素",
                                "同比{1}减少 {2}，净利润亏损、减资扣留存或分红均可能是原因",
                                "留存收益{1}下降 {2}，可能源于亏损、股东减资扣留存或分红",
                                "同比{1}下降 {2}，亏损、减资超原出资部分扣留存及分红共同导致减少",
                                "较期初{1}下降 {2}，净利润亏损或减资、分红致留存收益减少"},
                               big, drop));
    };
    auto lossOnly = [&] {
        return Pick(
            FilledPool({"同比{1}下降 {2}，净利润亏损导致留存收益减少", "留存收益同比{1}下降 {2}，主要因净利润亏损",
                        "因净利润亏损，留存收益同比{1}下降 {2}", "同比{1}减少 {2}，亏损侵蚀留存收益",
                        "留存收益{1}下降 {2}，源于本期亏损", "受亏损影响，同比{1}下降 {2}",
                        large ? "留存收益因净利润亏损同比大幅下降 {2}" : "留存收益因净利润亏损同比下降 {2} 而减少"},
                       big, drop));
    };
    // Names no cause, only that accumulated losses widened; used for a closing balance of zero or
    // less with a loss in either profit figure.
    auto losses = [&] {
        return Pick(
            FilledPool({"同比{1}下降 {2}，累计亏损继续扩大", "留存收益同比{1}下降 {2}，累计亏损加深",
                        large ? "累计亏损同比大幅增加 {2}" : "累计亏损同比增加 {2}",
                        "同比{1}减少 {2}，累计亏损进一步扩大", "留存收益{1}下降 {2}，亏损持续累积",
                        large ? "累计亏损同比大幅下探 {2}" : "累计亏损同比下探 {2}", "较期初{1}下降 {2}，累计亏损扩大"},
                       big, drop));
    };
    // lossesGrow swaps in two phrasings about growing accumulated losses. They spell out 大幅
    // themselves instead of taking {1}, and still use {2} for the percentage.
    auto capital = [&](bool lossesGrow) {
        return Pick(FilledPool({"同比{1}下降 {2}，可能系股东减资超原出资扣留存或分红所致",
                                "留存收益同比{1}下降 {2}，或因股东减资超原出资扣留存、分红",
                                lossesGrow ? (large ? "累计亏损同比大幅增加 {2}，可能系股东减资超原出资扣留存或分红所致"
                                                    : "累计亏损同比增加 {2}，可能系股东减资超原出资扣留存或分红所致")
                                           : "同比{1}减少 {2}，股东减资扣留存或分红或为原因",
                                "留存收益{1}下降 {2}，可能源于减资扣留存或分红",
                                "较期初{1}下降 {2}，或系减资超原出资部分扣留存、分红所致",
                                lossesGrow ? (large ? "累计亏损同比大幅下探 {2}，或因股东减资扣留存、分红"
                                                    : "累计亏损同比下探 {2}，或因股东减资扣留存、分红")
                                           : "同比{1}下降 {2}，减资扣留存或分红导致留存收益减少",
                                "留存收益同比{1}下降 {2}，大概率为减资扣留存或分红"},
                               big, drop));
    };
    auto dividends = [&](bool lossesGrow) {
        return Pick(FilledPool(
            {"同比{1}下降 {2}，可能系分红所致", "留存收益同比{1}下降 {2}，或因向股东分红",
             lossesGrow ? (large ? "累计亏损同比大幅增加 {2}，可能系分红所致" : "累计亏损同比增加 {2}，可能系分红所致")
                        : "同比{1}减少 {2}，分红或为原因",
             "留存收益{1}下降 {2}，可能源于利润分配", "较期初{1}下降 {2}，或系分红所致",
             lossesGrow ? (large ? "累计亏损同比大幅下探 {2}，或因分红" : "累计亏损同比下探 {2}，或因分红")
                        : "同比{1}下降 {2}，分红导致留存收益减少",
             "留存收益同比{1}下降 {2}，大概率为分红"},
            big, drop));
    };

    if (f.LossExplainsChange())
        return LossFallText(large);
    // Taken together, a negative value in either profit figure counts as a loss: it gives losses()
    // when the closing balance is not positive, otherwise lossOrCapital() or lossOnly() depending
    // on whether capital fell. With both at zero or above, a fall in capital decides between
    // capital() and dividends(). Closing 60, netProfit 10, netProfitCurrent -5 and unchanged
    // capital give lossOnly().
    if (n < 0.0) {
        if (positive)
            return reduced ? lossOrCapital() : lossOnly();
        return losses();
    }
    if (positive) {
        if (reduced)
            return n1 >= 0.0 ? capital(false) : lossOrCapital();
        return n1 >= 0.0 ? dividends(false) : lossOnly();
    }
    if (n1 >= 0.0)
        return reduced ? capital(true) : dividends(true);
    return losses();
}

QString StandardFallText(const RetainedEarningsFigures &f)
{
    // Comes first, so a loss that accounts for the change outranks capital reductions and
    // dividends, as in FallText.
    if (f.LossExplainsChange())
        return LossFallText(false);
    const bool lossNow = f.netProfitCurrent < 0.0;
    if (f.capitalClosing < f.capitalOpening) {
        if (lossNow) {
            return Pick(Phrases({
                "可能系因股东减资额超出原始出资部分从留存收益中扣除、向股东分配利润，亦或是因经营亏损导致期末减少",
                "或因减资超出原始出资部分冲减留存收益、向股东分红，亦或经营亏损，致使期末减少",
                "股东减资超原出资部分的扣除、利润分配或经营亏损，均可能使留存收益减少",
                "留存收益减少，可能源于减资扣除、分配利润或经营亏损",
                "可能系减资超额部分从留存收益扣除、分红或亏损导致期末下降",
                "减资扣除、利润分配与经营亏损或共同导致留存收益减少",
                "减资、分红或亏损致留存收益减少",
                "留存收益下降，或因减资、分红、亏损",
                "减资扣除、分红或亏损使其减少",
                "或为减资、分红及亏损所致",
                "留存收益减少，源于减资、分红或亏损",
            }));
        }
        return Pick(Phrases({
            "可能系因股东减资额超出原始出资部分从留存收益中扣除、向股东分配利润导致期末下降",
            "或因减资超出原始出资部分冲减留存收益、向股东分红，致使期末下降",
            "股东减资超原出资部分的扣除或利润分配，可能使留存收益下降",
            "留存收益下降，可能源于减资扣除或分配利润",
            "可能系减资超额部分从留存收益扣除或分红导致期末减少",
            "减资扣除与利润分配或共同导致留存收益下降",
            "留存收益减少，或为减资扣除、分红所致",
        }));
    }
    // Capital has not fallen from here on, so reductions are left out of the causes; without a
    // loss, dividends are what remains.
    if (lossNow) {
        return Pick(Phrases({
            "留存收益下降，累计亏损扩大",
            "留存收益减少，累计亏损加深",
            "累计亏损扩大，留存收益下降",
            "留存收益继续下降，亏损累积扩大",
            "留存收益减少，累计亏损进一步扩大",
            "累计亏损增加，留存收益下滑",
            "留存收益下降，亏损持续扩大",
        }));
    }
    return Pick(Phrases({
        "留存收益下降，可能系分红引起",
        "留存收益减少，或因向股东分红",
        "留存收益下降，可能源于利润分配",
        "分红可能导致留存收益减少",
        "留存收益减少，大概率为分红所致",
        "留存收益下降，或系利润分配引起",
        "利润分配或使留存收益下降",
    }));
}

}   // namespace

QString FinancialTexts::RetainedEarningsChangeText(const RetainedEarningsFigures &figures) const
{
    const RetainedEarningsFigures &f = figures;
    const double so = f.retainedOpening;
    const double sc = f.retainedClosing;
    std::vector<int> cases;
    // A zero opening balance gives no base for a ratio. fabs is needed because the balance may be
    // negative: with opening -100 and a change of 40 the ratio is -0.4, which counts as large.
    // Exactly 0.3, such as 100 falling to 70, stays plain.
    if (so != 0.0) {
        if (sc > so)
            cases.push_back(std::fabs(f.change / so) > 0.3 ? 1 : 2);
        else
            cases.push_back(std::fabs((so - sc) / so) > 0.3 ? 3 : 4);
    }
    // These phrasings credit retained earnings with the equity change, so capital must not have
    // moved in the same direction: no growth for case 5, no decrease for case 6. Either can join a
    // case from 1 to 4, widening the choice.
    if (sc > so && f.mainDriver == 2 && f.capitalOpening >= f.capitalClosing)
        cases.push_back(5);
    if (so > sc && f.mainDriver == 2 && f.capitalClosing >= f.capitalOpening)
        cases.push_back(6);

    // Possible only with an opening balance of 0, since any other value adds a case above. The
    // rise then needs no clause on remaining losses, as its closing balance is above 0.
    if (cases.empty()) {
        if (sc > so)
            return RiseText(f.growthSource, false, false);
        return StandardFallText(f);
    }
    switch (cases[static_cast<size_t>(PickPosition(static_cast<int>(cases.size())))]) {
    case 1:
        // The third argument is true for a closing balance of 0 too, so -100 rising to 0 still
        // gets the clause on losses.
        return RiseText(f.growthSource, true, !(sc > 0.0));
    case 2:
        return RiseText(f.growthSource, false, !(sc > 0.0));
    case 3:
        return FallText(f, true);
    case 4:
        return FallText(f, false);
    case 5:
        return Pick(Phrases({
            "留存收益增长，显示盈利积累支撑权益扩张",
            "留存收益增加，盈利积累推动所有者权益增长",
            "权益扩张主要由留存收益增长支撑",
            "留存收益增长是所有者权益扩张的主要来源",
            "盈利积累带动留存收益增长，支撑权益扩大",
            "留存收益提升，权益增长依靠自身盈利积累",
            "所有者权益增长主要来自留存收益的积累",
        }));
    default:
        return Pick(Phrases({
            "留存收益下降，致所有者权益规模呈收缩态势",
            "留存收益减少，带动所有者权益收缩",
            "所有者权益收缩主要源于留存收益下降",
            "留存收益下降是所有者权益减少的主要原因",
            "留存收益减少，权益规模随之缩小",
            "留存收益下滑，致使所有者权益规模收缩",
            "所有者权益减少主要来自留存收益的下降",
        }));
    }
}
