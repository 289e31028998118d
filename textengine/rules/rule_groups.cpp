/*
 * Thins out groups of ids in two steps: first to one id per group, then to at most three groups.
 */
#include "textengine/rules/rule_groups.h"

#include "textengine/phrases/financial_texts.h"

std::vector<int> ChooseOnePerGroup(std::vector<std::vector<int>> groups)
{
    for (std::vector<int> &group : groups) {
        if (group.size() >= 2) {
            // The bound passed to PickIndex is the last valid index; a group with a single id uses
            // no draw.
            const int kept = group[static_cast<size_t>(
                FinancialTexts::PickIndex(static_cast<quint32>(group.size() - 1)))];
            group.assign(1, kept);
        }
    }
    std::vector<size_t> holding;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].empty())
            holding.push_back(i);
    }
    std::vector<int> chosen;
    if (holding.size() <= 3) {
        for (size_t group : holding)
            chosen.push_back(groups[group].front());
        return chosen;
    }
    for (int draw = 0; draw < 3; ++draw) {
        const auto position = static_cast<size_t>(FinancialTexts::PickIndex(static_cast<quint32>(holding.size() - 1)));
        chosen.push_back(groups[holding[position]].front());
        // Removing the drawn group keeps it from being drawn again. At least four are held before
        // the loop, so three draws cannot empty the list.
        holding.erase(holding.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return chosen;
}
