#pragma once

#include <string>
#include <vector>

// The installed copies of the product found in the per-user uninstall
// registry, the shortcut slots one installation owns, and the rule by which
// an existing shortcut belongs to one copy.

namespace shell_entries {

struct Copy {
    std::string key;
    std::string root;
    std::string family;
    std::string previousRoot;
    bool legacy = false;
    std::string uninstaller;   // remove or customerRemove
};

struct Slot {
    std::string name;
    std::string file;
    std::string target;
    bool guideSlot = false;
    bool desktop = false;
};

using Copies = std::vector<Copy>;

// The copies registered under arp whose display name begins with name and
// whose family is family (legacy entries: also one of the build's further
// family names), in registry order.
Copies copies(const std::string &name, const std::string &family);
// The further family names of legacy entries (configuration of the build).
const std::vector<std::string> &legacyFamilies();

std::string targetFor(const Copy &copy, const Slot &slot);
bool usable(const Copy &copy, const std::string &target);

bool ownedGuideName(const std::string &path, const std::string &root, const std::string &suffix);
bool ownedGuide(const std::string &path, const std::string &root);

// The one copy the shortcut file belongs to, or null; target receives the
// shortcut's target when it is a standard one.
const Copy *owner(const std::string &file, const Slot &slot, const Copies &copies, std::string *target,
                  const std::string &excludedRoot);

// The six main slots of an installation; privateFolder is the installation's
// private start-menu folder (group/family/<recorded name>).
std::vector<Slot> mainSlots(const std::string &desktopFolder, const std::string &programsFolder,
                            const std::string &name, const std::string &privateFolder, bool customer);

// The slot's file name without ".desktop", as the shortcut is called.
std::string displayName(const Slot &slot);

}   // namespace shell_entries
