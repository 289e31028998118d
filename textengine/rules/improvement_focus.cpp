/*
 * Turns a set of characteristic tags into a short phrase naming what a company should improve.
 * ImprovementFocus maps tags to focus numbers, cuts three or more down to two, and joins one
 * phrasing from FocusPool for each with 以及. When no tag maps to a focus, the net profit decides
 * between two pools of general advice instead. The wording comes from draws, so equal input may
 * give different text.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/phrase_pool.h"
#include "vavorari/statement/financial_statement_set.h"

#include <algorithm>

namespace {

// The focus numbers must match the ones pushed in ImprovementFocus. 8 has no case of its own and
// lands in the default pool, so a new number without a case would speak of receivables turnover.
QStringList FocusPool(int focus)
{
    switch (focus) {
    case 0:
        return PhrasePool({"优化资产配置", "优化资产布局", "优化资产结构", "合理调配资产", "资产配置优化"});
    case 1:
        return PhrasePool({"提升资产运营效率", "提高资产运营效能", "增强资产使用效率", "提升资产周转效率", "优化资产运营水平",
                           "提高资产利用效益", "提升资产运作效率"});
    case 2:
        return PhrasePool({"流动性管理", "流动性调控", "流动性风险管控", "资产流动性管理", "流动性统筹"});
    case 3:
        return PhrasePool({"成本合理性", "成本合理性水平", "成本适配性", "成本合理性管控", "成本与效益的匹配性", "成本的适当性"});
    case 4:
        return PhrasePool({"费用合理性", "费用合理性水平", "费用适配性", "费用合理性管控", "费用与效益的匹配性", "费用的适当性"});
    case 5:
        return PhrasePool({"成本费用合理性", "成本费用合理性水平", "成本费用适配性", "成本费用合理性管控",
                           "成本费用与效益的匹配性", "成本费用的适当性"});
    case 6:
        return PhrasePool({"利润结构问题", "利润构成问题", "利润构成合理性问题"});
    case 7:
        return PhrasePool({"存货周转效率", "存货周转率", "存货周转速度", "存货周转能力", "存货周转效益", "存货利用效率",
                           "库存周转效率", "存货周转情况"});
    default:
        return PhrasePool({"应收账款周转率", "应收账款周转效率", "应收款周转速度", "应收账款周转能力", "应收款项周转率",
                           "应收账款回收效率"});
    }
}

} // namespace

QString FinancialTexts::ImprovementFocus(const FinancialStatementSet &statements,
                                         const std::set<CharacteristicTagId> &tags, IndustryIndex) const
{
    // True when at least one listed tag is present, so holds({1, 5}) passes with tag 5 alone.
    const auto holds = [&tags](std::initializer_list<int> any) {
        return std::any_of(any.begin(), any.end(), [&tags](int tag) { return tags.count(tag) > 0; });
    };
    std::vector<int> foci;
    if (holds({1, 5}))
        foci.push_back(0);
    if (holds({4}))
        foci.push_back(1);
    if (holds({7}))
        foci.push_back(2);
    const bool costs = holds({27, 30});
    const bool expenses = holds({28, 31});
    // Tags 27 and 28 together give the joint focus 5 in place of 3 and 4, so costs and expenses
    // take up one of the two final places, not both.
    if (costs && expenses) {
        foci.push_back(5);
    } else {
        if (costs)
            foci.push_back(3);
        if (expenses)
            foci.push_back(4);
    }
    if (holds({39, 40, 41, 42, 43, 44, 45}))
        foci.push_back(6);
    if (holds({58}))
        foci.push_back(7);
    if (holds({59}))
        foci.push_back(8);

    if (foci.empty()) {
        // Also for a net profit that is not a number.
        if (statements.figures.Reported(IncomeLine::NetProfit) > 0.0) {
            return PickPhrasing<FinancialTexts>(PhrasePool({
                "巩固主业基本盘，优化资产配置，提升核心业务盈利能力",
                "夯实主营业务根基，合理调配资产，增强核心业务的盈利水平",
                "稳固主业基本盘，优化资产布局，提升核心业务的获利能力",
                "筑牢主营业务底盘，科学配置资产，强化核心业务的盈利效能",
                "巩固核心业务根基，调整资产结构，提高主营业务的盈利质量",
                "稳住主业基本盘，优化资产投向，增强核心业务的盈利潜力",
            }));
        }
        return PickPhrasing<FinancialTexts>(PhrasePool({
            "构建可持续的成本收入结构，实现营收止跌回升并控制成本，通过成本控制与市场拓展双轮驱动，提升盈利水平至行业合理区间",
            "搭建可持续的成本收益架构，推动营收止跌反弹并严控成本，依托成本管控与市场开拓双引擎，将盈利水平提升至行业合理范围",
            "构建可持续的成本营收模式，实现收入企稳回升并控制成本规模，通过成本优化与市场拓展双轮发力，使盈利水平达到行业合理区间",
            "打造可持续的成本与收入结构，促进营收止跌回稳并压缩成本，以成本控制与市场拓展为双驱动力，将盈利能力提升至行业合理水平",
            "建立可持续的成本收益体系，推动营收止跌回升并管控成本，凭借成本优化与市场开拓双轮联动，让盈利水平进入行业合理区间",
        }));
    }
    // Draws two different foci: the first is erased before the second draw, whose bound shrinks
    // with the list. From {0, 2, 5, 8}, drawing index 3 and then index 1 gives 8 and 2, and
    // min/max restores the ascending order as {2, 8}.
    if (foci.size() >= 3) {
        const auto first = static_cast<size_t>(PickIndex(static_cast<quint32>(foci.size() - 1)));
        const int f1 = foci[first];
        foci.erase(foci.begin() + static_cast<std::ptrdiff_t>(first));
        const int f2 = foci[static_cast<size_t>(PickIndex(static_cast<quint32>(foci.size() - 1)))];
        foci = {std::min(f1, f2), std::max(f1, f2)};
    }
    QString result;
    for (int focus : foci) {
        const QStringList pool = FocusPool(focus);
        if (!result.isEmpty())
            result += QStringLiteral("以及");
        result += PickPhrasing<FinancialTexts>(pool);
    }
    return result;
}
