#pragma once

#include <vector>

// The choice shared by the rule evaluators and the conclusion's tags: each
// group keeps one id (a draw of FinancialTexts for every group holding two or
// more, in group order), then at most three groups are taken: all of them,
// in group order, when three or fewer hold an id; otherwise three drawn one
// after another, in the order drawn. Returns the chosen ids.
std::vector<int> ChooseOnePerGroup(std::vector<std::vector<int>> groups);
