#pragma once

#include "textengine/rules/conclusion_figures.h"

#include <set>
#include <vector>

// The characteristic tags the overall conclusion finds: six groups (assets,
// revenue, liabilities, costs and margins, profit, equity) of the ids in the
// order found, and every id found sorted into the concern or strength set.
struct ConclusionTags
{
    std::vector<std::vector<int>> groups = std::vector<std::vector<int>>(6);
    std::set<int> concerns;
    std::set<int> strengths;
};

ConclusionTags FindConclusionTags(const ConclusionFigures &figures);

// At most one tag per group and three groups (draws of FinancialTexts), in
// ascending id order.
std::vector<int> ChooseConclusionTags(const ConclusionTags &tags);
