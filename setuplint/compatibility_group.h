#pragma once

#include "setuplint/installed_copies.h"

#include <string>
#include <vector>

// Compatibility groups: where legacy installations hold the plain shortcut
// names, a numbered second start-menu folder "<name>（新版）" with its own
// desktop shortcut. An installation joins a group while its folder and
// shortcuts are still as its members wrote them, else it makes a new one.

namespace shell_entries {

constexpr unsigned kMaxCompatibilityGroup = 9999;

std::string compatibilityName(const std::string &name, unsigned n);
unsigned compatibilityIndex(const std::string &key);
// "<device>-<high inode>-<low inode>" of a folder that is no link; empty otherwise.
std::string compatibilityFolderId(const std::string &folder);
Copies compatibilityCopies(unsigned n, const Copies &copies);
std::vector<Slot> compatibilitySlots(const std::string &desktopFolder, const std::string &programsFolder,
                                     const std::string &compatName, bool customer);
bool availableCompatibilityPath(const std::string &path);
bool reusableCompatibilityGroup(unsigned n, const std::string &desktopFolder, const std::string &programsFolder,
                                const std::string &name, const Copies &copies, bool customer);
unsigned allocateCompatibilityGroup(const std::string &desktopFolder, const std::string &programsFolder,
                                    const std::string &name, const Copies &copies, bool customer, bool *created);

}   // namespace shell_entries
