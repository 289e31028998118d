#pragma once

#include "setuplint/installed_copies.h"
#include "setuplint/shell_record.h"

#include <string>

// The journal of one installation's shortcut slot in the registry: the
// bytes it wrote, the chain of shortcuts it replaced with their owners, and
// whether it hid another edition's shortcut. It is written before the
// shortcut file, so a removal can bring back what an installation replaced,
// as long as its owner still exists and the user left the file alone.

namespace shell_entries {

constexpr int kMaxPriors = 4096;

std::string journal(const std::string &key, const std::string &slotName);

void savePrior(const Reg &reg, int n, const std::string &bytes, const std::string &ownerKey);
std::string priorName(int n);
std::string priorKeyName(int n);

// The copy owning the slot's current shortcut (its bytes to bytes), or null.
const Copy *previousOwner(const Slot &slot, const Copies &copies, std::string *bytes);
void recordHistory(const Reg &reg, const Copy *owner, const Slot &slot, const Copies &copies, const std::string &bytes);
const Copy *inheritHistory(const Reg &reg, const Reg &source, const Slot &slot, const Copies &copies, int *count);
std::string survivingPrior(const Slot &slot, const Reg &reg, const std::string &excludedRoot, const Copies &copies,
                           const std::string &rootsFile, const std::string &keepRoot, const std::string &keepGuide);
void restoreSuppressedSlot(const Slot &slot, const std::string &key, const std::string &excludedRoot,
                           const Copies &copies, const std::string &rootsFile, const std::string &keepRoot,
                           const std::string &keepGuide, bool fromBeforeHide);

}   // namespace shell_entries
