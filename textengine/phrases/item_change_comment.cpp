#include "textengine/phrases/item_change_pools.h"

#include "textengine/phrases/narrative_phrases.h"
#include "textengine/phrases/phrase_pool.h"

#include <cmath>

int ItemChangeDegreeClass(double currentValue, double comparisonValue)
{
    if (comparisonValue == 0.0)
        return 3;
    const double rate = std::fabs((currentValue - comparisonValue) / comparisonValue * 100.0);
    if (rate > 50.0)
        return 0;
    if (rate > 30.0)
        return 1;
    return 2;
}

QString ItemChangeComment(const std::vector<ItemChangePool> &pools, const QString &itemName, double currentValue,
                          double comparisonValue, bool increase, bool formed)
{
    const int degreeClass = ItemChangeDegreeClass(currentValue, comparisonValue);
    for (const ItemChangePool &pool : pools) {
        for (const NameKey &key : pool.keys) {
            if (!MatchesName(itemName, key))
                continue;
            // The draws come in this order: degree word, change word, phrasing.
            const NarrativePhrases phrases;
            QString sentence = pool.displayName ? QString::fromUtf8(pool.displayName) : itemName;
            if (formed) {
                // No opening balance to rise from: the item formed in the period.
                sentence += QStringLiteral("为本期新增，");
            } else {
                sentence += phrases.DegreeWord(degreeClass);
                sentence += increase ? phrases.IncreaseWord() : phrases.DecreaseWord();
                sentence += QStringLiteral("，");
            }
            QStringList phrasings;
            for (const char *phrasing : pool.phrasings)
                phrasings.append(QString::fromUtf8(phrasing));
            sentence += PickPhrasing<NarrativePhrases>(phrasings);
            return sentence;
        }
    }
    return QStringLiteral("可重点关注该指标");
}

QString NarrativePhrases::ItemIncreaseComment(const QString &itemName, double currentValue,
                                              double comparisonValue) const
{
    return ItemChangeComment(ItemIncreasePools(), itemName, currentValue, comparisonValue, true);
}

QString NarrativePhrases::ItemFormedComment(const QString &itemName) const
{
    return ItemChangeComment(ItemIncreasePools(), itemName, 1.0, 0.0, true, true);
}

QString NarrativePhrases::ItemDecreaseComment(const QString &itemName, double currentValue,
                                              double comparisonValue) const
{
    return ItemChangeComment(ItemDecreasePools(), itemName, currentValue, comparisonValue, false);
}
