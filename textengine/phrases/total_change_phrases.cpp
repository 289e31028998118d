#include "textengine/phrases/narrative_phrases.h"

#include "textengine/phrases/phrase_pool.h"

// The section builders choose the pool from the opening and closing totals;
// the phrasings end without punctuation.

QString NarrativePhrases::AssetsUnchangedPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产总额稳定",
        "资产总额保持稳定",
        "资产规模维持不变",
        "资产总额与期初持平",
        "资产规模保持平稳",
        "资产总额未发生变化",
        "资产规模稳定如初",
        "资产总额维持原有水平",
        "资产规模与期初一致",
        "资产总额总体平稳",
        "资产规模未见增减",
        "资产总额保持原有规模",
        "资产总量稳定不变",
    }));
}

QString NarrativePhrases::AssetsLiquidatedPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "企业可能已完成清算、破产或资产全部清偿，导致资产归零",
        "企业或已完成清算、破产程序或资产全部偿付，致使资产归零",
        "企业可能已进入清算或破产，资产已全部清偿完毕",
        "企业或因清算、破产或资产全部处置，资产总额归零",
        "企业可能已结束清算、破产程序，资产全部清偿后归零",
        "资产已全部清偿，企业可能已完成清算或破产",
        "企业资产归零，可能已完成清算、破产或全部偿债",
        "企业或已清算完毕、破产或将资产全部用于清偿，资产归零",
    }));
}

QString NarrativePhrases::AssetsNearZeroPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "流动性枯竭，资产近乎归零",
        "资产规模极小，流动性几近枯竭",
        "资产几近耗尽，流动性严重不足",
        "资产近乎清空，流动性濒临枯竭",
        "资产规模微乎其微，流动性接近枯竭",
        "资产所剩无几，流动性几近耗尽",
        "流动性几近枯竭，资产规模趋近于零",
        "资产接近归零，流动性严重匮乏",
    }));
}

QString NarrativePhrases::AssetsLargeGrowthPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产总额大幅增长",
        "资产规模大幅扩张",
        "资产总额显著跃升",
        "资产规模快速大幅增长",
        "资产总额呈大幅上涨态势",
        "资产规模实现大幅扩充",
        "资产总额成倍式增长",
    }));
}

QString NarrativePhrases::AssetsMarkedGrowthPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产总额呈显著上涨态势",
        "资产规模明显扩大",
        "资产总额显著增长",
        "资产规模呈明显上升态势",
        "资产总额明显提升",
        "资产规模实现显著增长",
    }));
}

QString NarrativePhrases::AssetsSlightGrowthPhrase() const
{
    // The fourth and the eighth phrasing are the same text, drawn twice as often.
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产总额呈现轻微上涨态势",
        "资产总额呈小幅增长态势",
        "资产规模温和上升",
        "资产规模轻微上涨",
        "资产小幅上涨",
        "资产总额小幅上涨",
        "资产总额温和上升",
        "资产规模轻微上涨",
        "资产规模小幅增长",
        "资产总额小幅增长",
    }));
}

QString NarrativePhrases::AssetsSharpDropPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "流动性显著下降，资产收缩",
        "资产规模大幅收缩",
        "资产总额大幅下降",
        "资产规模急剧缩水",
        "资产总额呈断崖式下滑",
        "资产大幅缩减，流动性明显减弱",
        "资产规模锐减",
        "资产总额大幅缩水",
        "资产显著收缩，流动性大幅下降",
        "资产规模大幅减少",
    }));
}

QString NarrativePhrases::AssetsMarkedDeclinePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产价值呈现显著减值趋势",
        "资产总额明显下降",
        "资产规模显著收缩",
        "资产总额呈明显下滑态势",
        "资产规模明显缩减",
        "资产价值显著下降",
        "资产总额显著减少",
    }));
}

QString NarrativePhrases::AssetsModerateDeclinePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "资产整体减值处于可控区间",
        "资产总额小幅下降",
        "资产规模略有收缩",
        "资产总额轻微下滑",
        "资产规模温和回落",
        "资产总额略有减少，整体可控",
        "资产规模小幅缩减",
    }));
}

QString NarrativePhrases::NoDebtPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "无任何对外债务，财务结构极度保守或处于零负债的特殊经营状态",
        "不存在任何对外负债，财务结构极为保守或处于零负债经营状态",
        "未承担任何对外债务，处于零负债的特殊经营状态",
        "始终保持零负债，财务结构极度稳健保守",
        "无对外负债，财务策略极度保守或经营处于特殊状态",
        "零负债运营，财务结构保守且无偿债压力",
        "不存在对外债务，属于零负债的特殊经营格局",
    }));
}

QString NarrativePhrases::DebtUnchangedPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "负债余额未发生变动",
        "负债规模保持不变",
        "负债总额与期初持平",
        "债务规模维持原有水平",
        "负债余额保持稳定",
        "负债总额未发生变化",
        "债务规模与期初一致",
    }));
}

QString NarrativePhrases::DebtClearedPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "负债清零，债务豁免或清算完成",
        "负债全部清偿，债务已豁免或清算完毕",
        "债务清零，可能已获豁免或完成清算",
        "负债归零，债务已偿清或获得豁免",
        "全部负债已清偿完毕，债务清零",
        "债务全部结清，负债余额归零",
        "负债余额清零，或因债务豁免、清算完成",
    }));
}

QString NarrativePhrases::LightDebtPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "处于轻负债的稳健状态",
        "财务风险较低的稳健运营状态",
        "处于负债轻微、财务风险可控的稳定经营状态",
        "负债规模极小、财务安全性高的稳健格局",
        "负债极少、财务风险显著偏低的稳健经营阶段",
        "负债水平极低、财务结构安全的稳健发展态势",
    }));
}

QString NarrativePhrases::DebtLargeIncreasePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "债务规模显著扩大",
        "负债总额大幅增长",
        "债务规模大幅攀升",
        "负债规模急剧扩张",
        "负债总额呈大幅上涨态势",
        "债务负担大幅加重",
        "负债规模成倍增长",
        "债务规模快速大幅扩张",
    }));
}

QString NarrativePhrases::DebtIncreasePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "债务规模有所扩大",
        "负债总额明显增长",
        "债务规模明显上升",
        "负债规模显著增加",
        "债务负担有所加重",
        "负债总额呈明显上升态势",
        "债务规模明显扩张",
    }));
}

QString NarrativePhrases::DebtLimitedChangePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "财务结构未发生显著变化",
        "负债小幅增长，财务结构基本稳定",
        "债务规模略有上升，财务结构变化不大",
        "负债温和增长，财务结构总体平稳",
        "负债总额小幅增加，财务结构保持稳定",
        "债务规模轻微扩大，财务结构未见明显变化",
    }));
}

QString NarrativePhrases::DebtLargeDropPhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "期末负债较之前呈现大幅下降态势",
        "债务规模缩减或财务结构优化",
        "债务规模显著收缩",
        "负债大幅下降",
        "偿债能力显著提升",
        "企业债务负担明显减轻",
    }));
}

QString NarrativePhrases::DebtDecreasePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "企业债务规模有所收缩",
        "负债总额明显下降",
        "债务规模明显缩减",
        "负债规模显著减少",
        "企业债务负担有所减轻",
        "负债总额呈明显下降态势",
        "债务规模明显回落",
    }));
}

QString NarrativePhrases::DebtSlightDecreasePhrase() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({
        "债务规模略有收缩",
        "负债总额小幅下降",
        "债务规模轻微缩减",
        "负债规模略有减少",
        "负债总额温和回落",
        "债务负担略有减轻",
    }));
}
