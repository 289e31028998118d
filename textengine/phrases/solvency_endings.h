#pragma once

#include <vector>

// The endings of the solvency sentences after the ratio's name: the indicator
// interpretations put the name and the still-word before them, the solvency
// judgements the bare name. One list per case, in pool order.
namespace SolvencyEndings {

const std::vector<const char *> &DebtBelow();
const std::vector<const char *> &DebtWithin();
const std::vector<const char *> &DebtAbove();
const std::vector<const char *> &QuickBelow();
const std::vector<const char *> &QuickWithin();
const std::vector<const char *> &QuickHigh();
const std::vector<const char *> &QuickTooHigh();
const std::vector<const char *> &CurrentTooHighWithInventory();
const std::vector<const char *> &CurrentTooHighCashOnly();
const std::vector<const char *> &CurrentReasonable();
const std::vector<const char *> &CurrentSlightlyBelow();
// The first reads "比行业合理值稍大，…"; the interpretation puts its still-word
// inside it, after "比行业合理值".
const std::vector<const char *> &CurrentSlightlyAbove();

} // namespace SolvencyEndings
