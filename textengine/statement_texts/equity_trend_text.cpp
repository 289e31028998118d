/*
 * Chooses the sentence on how total owners' equity developed from opening to closing. The sign of
 * the closing total decides first: negative equity is told as insolvency, positive equity by its
 * trend, and nil equity by where it came from. Within the positive branch, a sheet without opening
 * balances is told by its origin instead of a trend. Each path ends in one Pick from a phrase
 * pool.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

using namespace ItemTextSupport;

QString FinancialTexts::EquityTrendText(const FinancialStatementSet &statements, IndustryIndex /*industry*/) const
{
    const double to = TotalOwnersEquity(statements, true);
    const double tc = TotalOwnersEquity(statements, false);
    // The pool grows with what is true. From 100 to -50 all three sets apply, from -20 to -50 the
    // first two, and from -80 to -50 only the first, as equity improved.
    if (tc < 0.0) {
        QStringList pool = Phrases({
            "面临资不抵债的困境",
            "陷入资不抵债的局面",
            "已资不抵债",
            "出现资不抵债",
            "净资产为负，资不抵债",
            "所有者权益为负，面临资不抵债",
            "处于资不抵债状态",
        });
        if (to > tc) {
            pool += Phrases({
                "财务状况持续恶化、陷入资不抵债的困境",
                "权益持续缩水，陷入资不抵债",
                "所有者权益进一步下降，资不抵债加剧",
                "财务状况恶化，资不抵债程度加深",
                "权益继续减少，深陷资不抵债困境",
            });
        }
        if (to > 0.0) {
            pool += Phrases({
                "净资产转负，资不抵债",
                "所有者权益由正转负，陷入资不抵债",
                "权益转为负数，资不抵债",
                "净资产由正转负，出现资不抵债",
                "所有者权益期末转负，资不抵债",
                "由正转负，净资产已不足以抵偿负债",
            });
        }
        return Pick(pool);
    }
    if (tc != 0.0) {
        // Must come before the comparisons below, which would otherwise report a trend against an
        // opening that does not exist.
        if (!statements.HasOpeningBalances()) {
            // No opening balance: the owners' capital and the period's result
            // formed it; a loss accumulated nothing, it took from the capital.
            const double profit = statements.figures.Reported(IncomeLine::NetProfit);
            if (profit > 0.0) {
                return Pick(Phrases({
                    "期末所有者权益为本期投入与积累形成",
                    "所有者权益由本期股东投入及经营积累形成",
                    "期末形成所有者权益，来自股东投入与经营成果",
                }));
            }
            // A period without profit or loss still counts as a loss text if the retained profit
            // is negative.
            if (profit < 0.0 || statements.Amount(QStringLiteral("未分配利润"), false) < 0.0) {
                return Pick(Phrases({
                    "期末所有者权益来自股东投入，本期经营亏损已冲减部分权益",
                    "所有者权益由股东投入形成，经营亏损使权益低于投入资本",
                    "期末所有者权益以股东投入为主，本期亏损尚未形成经营积累",
                }));
            }
            return Pick(Phrases({
                "期末所有者权益由股东投入形成",
                "所有者权益来自本期股东投入，经营尚未形成积累",
            }));
        }
        if (FuzzyEqual(to, tc)) {
            return Pick(Phrases({
                "所有者权益期初余额与期末余额保持一致",
                "所有者权益保持不变",
                "所有者权益期初期末持平",
                "所有者权益未发生变动",
                "整体保持稳定",
            }));
        }
        if (to > tc) {
            // The closing total is positive here and the opening one larger, so the divisor cannot
            // be 0.
            const double fall = (to - tc) / to;
            // The limits run from the steepest down, and the first one met decides. From 100 to 25
            // the fall is 0.75 and lands here, while 100 to 60 gives 0.4 and reaches the last
            // limit.
            if (fall > 0.7) {
                return Pick(Phrases({
                    "所有者权益暴跌，资本实力严重削弱",
                    "所有者权益断崖式下降，资本实力严重受损",
                    "所有者权益大幅缩水超七成，资本实力严重削弱",
                    "所有者权益急剧萎缩，资本实力严重不足",
                    "所有者权益骤降，资本实力遭受重创",
                    "所有者权益大幅暴跌，资本基础严重削弱",
                }));
            }
            if (fall > 0.5) {
                return Pick(Phrases({
                    "所有者权益腰斩，资本实力严重削弱",
                    "所有者权益骤降超 50%，资本实力严重受损",
                    "所有者权益缩水过半，资本实力严重削弱",
                    "所有者权益下降过半，资本基础明显削弱",
                    "所有者权益减少逾半，资本实力大幅受损",
                }));
            }
            if (fall > 0.3) {
                return Pick(Phrases({
                    "所有者权益大幅下降，资本实力被削弱",
                    "所有者权益明显下滑，资本实力有所削弱",
                    "所有者权益显著减少，资本实力被削弱",
                    "所有者权益大幅缩水，资本基础被削弱",
                    "所有者权益降幅较大，资本实力减弱",
                    "所有者权益较大幅度下降，资本实力受到削弱",
                }));
            }
        }
        // Takes the falls that met none of the limits, such as 100 to 80.
        if (to > tc) {
            return Pick(Phrases({
                "整体呈下降趋势",
                "整体有所下降",
                "总体呈下降态势",
                "整体小幅下降",
                "总体呈减少趋势",
                "整体略有下滑",
                "总体呈回落趋势",
            }));
        }
        // Also covers a rise out of negative equity.
        return Pick(Phrases({
            "整体呈上升趋势",
            "整体有所上升",
            "总体呈增长态势",
            "整体稳步增长",
            "总体呈增加趋势",
            "整体持续增长",
            "总体呈上扬趋势",
        }));
    }
    // The closing total is exactly 0 from here on.
    if (to > 0.0) {
        return Pick(Phrases({
            "期末整体降为0",
            "期末降至0",
            "期末所有者权益归零",
            "期末权益降为0",
            "所有者权益期末清零",
            "期末所有者权益减至0",
            "期末整体归零",
        }));
    }
    if (to < 0.0) {
        return Pick(Phrases({
            "期末恢复为0",
            "期末由负数回升至0",
            "期末所有者权益回到0",
            "由负转为0",
            "期末权益恢复至0",
            "期末所有者权益由负归零",
        }));
    }
    // Equity was nil at both ends, so total assets tell a business financed wholly by debt from an
    // empty one.
    if (statements.Amount(QStringLiteral("资产总计"), false) != 0.0) {
        return Pick(Phrases({
            "资产全部由负债构成，高风险运营状态",
            "所有者权益为0，资产全部来源于负债，运营风险极高",
            "无所有者权益，资产完全依赖负债，处于高风险运营状态",
            "资产全部依靠负债形成，运营风险高",
            "所有者权益为0，资产完全由负债支撑",
            "资产由负债全额构成，经营风险突出",
        }));
    }
    return Pick(Phrases({
        "零资产运营状态",
        "处于零资产运营状态",
        "无资产、无权益的运营状态",
        "资产与权益均为0",
    }));
}
