#include "textengine/phrases/narrative_phrases.h"

#include "textengine/phrases/phrase_pool.h"

QString NarrativePhrases::UnchangedWord() const
{
    return PickPhrasing<NarrativePhrases>(
        PhrasePool({"未发生变化", "未产生变动", "保持一致", "维持原状", "保持不变", "未发生变动"}));
}

QString NarrativePhrases::DecreaseWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({"减少", "下降", "缩减", "降低", "收缩", "缩水", "削减"}));
}

QString NarrativePhrases::IncreaseWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({"上升", "上涨", "增加", "增长", "提高", "提升", "升高"}));
}

QString NarrativePhrases::CauseWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool(
        {"变化导致", "变动驱动", "变化造成", "变化驱动", "变动造成", "变动导致", "变化触发", "变化推动"}));
}

QString NarrativePhrases::DegreeWord(int degreeClass) const
{
    switch (degreeClass) {
    case 0:
        return LargeDegreeWord();
    case 1:
        return NotableDegreeWord();
    case 2:
        return SlightDegreeWord();
    default:
        return QString();  // 3 (no comparison base) and unknown classes say no degree
    }
}

QString NarrativePhrases::LargeDegreeWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({"大幅", "急剧", "大幅度"}));
}

QString NarrativePhrases::NotableDegreeWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({"显著", "明显"}));
}

QString NarrativePhrases::SlightDegreeWord() const
{
    return PickPhrasing<NarrativePhrases>(PhrasePool({"轻微", "轻度", "细微", "稍微"}));
}
