#pragma once

#include "textengine/phrases/item_name_match.h"

#include <QString>

#include <vector>

// One pool of the generic item commentary: the keys that select it, the
// name the sentence opens with and the phrasings that continue after "，".
struct ItemChangePool
{
    std::vector<NameKey> keys;
    const char *displayName;  // nullptr: the item name as passed
    std::vector<const char *> phrasings;
};

// The pools of a rising and of a falling item, in the order they are tested.
const std::vector<ItemChangePool> &ItemIncreasePools();
const std::vector<ItemChangePool> &ItemDecreasePools();

// 0 large (rate above 50 %), 1 notable (above 30 %), 2 slight, 3 without a
// comparison base; the rate is the change against |comparisonValue|.
int ItemChangeDegreeClass(double currentValue, double comparisonValue);

// The commentary: display name, degree word, increase or decrease word, "，",
// one phrasing; "可重点关注该指标" without a draw when no key matches. formed:
// "为本期新增，" in place of the degree and change words.
QString ItemChangeComment(const std::vector<ItemChangePool> &pools, const QString &itemName, double currentValue,
                          double comparisonValue, bool increase, bool formed = false);
