#include "setuplint/installed_copies.h"

#include "setuplint/legacy_families.h"
#include "setuplint/shell_files.h"
#include "setuplint/shell_link.h"
#include "setuplint/shell_names.h"
#include "setuplint/shell_record.h"

namespace shell_entries {
namespace {

const char kPendingPrefix[] = "PendingShell-";
const char kCopyMark[] = "-copy-";
const std::string kFullWidthParenthesis = "（";

bool fourPartVersion(const std::string &text)
{
    int groups = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = text.find('.', at);
        const std::string group = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        if (group.empty() || !numericPart(group))
            return false;
        ++groups;
        if (dot == std::string::npos)
            break;
        at = dot + 1;
    }
    return groups == 4;
}

// The last place of the copy mark in any capitals ("-copy-", "-COPY-").
std::size_t lastCopyMark(const std::string &name)
{
    const std::string mark = kCopyMark;
    for (std::size_t at = name.size() >= mark.size() ? name.size() - mark.size() + 1 : 0; at-- > 0;)
        if (same(name.substr(at, mark.size()), mark))
            return at;
    return std::string::npos;
}

// The family of an entry name, or empty when the name is not a copy's.
std::string familyOf(std::string name)
{
    const std::size_t copy = lastCopyMark(name);
    if (copy != std::string::npos) {
        const std::string number = name.substr(copy + sizeof kCopyMark - 1);
        if (!number.empty() && numericPart(number))
            name.erase(copy);
    }
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos)
        return {};
    const std::string family = name.substr(0, dash);
    return leaf(family) && fourPartVersion(name.substr(dash + 1)) ? family : std::string();
}

bool releaseFolderName(const std::string &text)
{
    if (text.empty() || text.size() > 48)
        return false;
    for (char c : text) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

}   // namespace

const std::vector<std::string> &legacyFamilies()
{
    static const std::vector<std::string> names = kLegacyFamilies;
    return names;
}

Copies copies(const std::string &name, const std::string &family)
{
    Copies found;
    const Reg uninstall(arp, false);
    for (const std::string &key : uninstall.subkeys()) {
        if (startsWith(key, kPendingPrefix))
            continue;
        const std::string parsedFamily = familyOf(key);
        if (parsedFamily.empty())
            continue;
        const Reg entry(arp + key, false);
        if (entry.null() || same(entry.str("ShellInstallState"), "pending"))
            continue;
        const std::string displayName = entry.str("DisplayName");
        const std::string location = entry.str("InstallLocation");
        if (location.empty() || displayName.size() <= name.size() || !startsWithNoCase(displayName, name))
            continue;
        const std::string after = displayName.substr(name.size());
        if (after[0] != ' ' && !startsWith(after, kFullWidthParenthesis))
            continue;
        const std::string shortcutFamily = entry.str("ShortcutFamily");
        if (!shortcutFamily.empty()) {
            if (!same(shortcutFamily, name))
                continue;
        } else {
            bool known = parsedFamily == family;
            for (const std::string &other : legacyFamilies())
                known = known || parsedFamily == other;
            if (!known)
                continue;
        }
        const std::string uninstallString = entry.str("UninstallString");
        Copy copy;
        if (same(uninstallString, quoted(path(location, remove))))
            copy.uninstaller = remove;
        else if (same(uninstallString, quoted(path(location, customerRemove))))
            copy.uninstaller = customerRemove;
        else
            continue;
        copy.key = key;
        copy.root = location;
        copy.family = parsedFamily;
        copy.previousRoot = entry.str("PreviousInstallLocation");
        copy.legacy = shortcutFamily.empty();
        found.push_back(copy);
    }
    return found;
}

std::string targetFor(const Copy &copy, const Slot &slot)
{
    if (slot.target == remove || slot.target == customerRemove)
        return path(copy.root, copy.uninstaller);
    if (slot.guideSlot)
        return path(copy.root, copy.uninstaller == customerRemove ? customerGuide : guide);
    return path(copy.root, slot.target);
}

bool usable(const Copy &copy, const std::string &target)
{
    return regularFile(path(copy.root, start)) && regularFile(path(copy.root, copy.uninstaller)) && regularFile(target);
}

bool ownedGuideName(const std::string &file, const std::string &root, const std::string &suffix)
{
    if (same(file, root + suffix))
        return true;
    const std::string prefix = root + "/versions/";
    if (file.size() <= prefix.size() + suffix.size() || !startsWithNoCase(file, prefix)
        || !endsWithNoCase(file, suffix))
        return false;
    return releaseFolderName(file.substr(prefix.size(), file.size() - prefix.size() - suffix.size()));
}

bool ownedGuide(const std::string &file, const std::string &root)
{
    return ownedGuideName(file, root, "/" + guide) || ownedGuideName(file, root, "/" + customerGuide);
}

const Copy *owner(const std::string &file, const Slot &slot, const Copies &copies, std::string *target,
                  const std::string &excludedRoot)
{
    std::string workingFolder;
    *target = Link::standard(file, &workingFolder);
    if (target->empty())
        return nullptr;
    const Copy *match = nullptr;
    for (const Copy &copy : copies) {
        if (same(copy.root, excludedRoot))
            continue;
        if (!workingFolder.empty() && !same(workingFolder, copy.root))
            continue;
        const bool matches = slot.guideSlot ? ownedGuide(*target, copy.root) : same(*target, targetFor(copy, slot));
        if (!matches)
            continue;
        if (match)
            return nullptr;
        match = &copy;
    }
    return match;
}

std::vector<Slot> mainSlots(const std::string &desktopFolder, const std::string &programsFolder,
                            const std::string &name, const std::string &privateFolder, bool customer)
{
    const std::string group = path(programsFolder, name);
    const std::string uninstaller = customer ? customerRemove : remove;
    const std::string uninstallLink = linkFile(customer ? "卸载Tarvic2.0" : "卸载");
    return {
        {"desktop", path(desktopFolder, linkFile(name)), start, false, true},
        {"start", path(group, linkFile("启动")), start, false, false},
        {customer ? "userGuide" : "guide", path(group, linkFile(customer ? "使用说明" : "测试说明")),
         customer ? customerGuide : guide, true, false},
        {customer ? "uninstall" : "remove", path(group, uninstallLink), uninstaller, false, false},
        {"copyStart", path(privateFolder, linkFile("启动")), start, false, false},
        {customer ? "copyUninstall" : "copyRemove", path(privateFolder, uninstallLink), uninstaller, false, false},
    };
}

std::string displayName(const Slot &slot)
{
    const std::string leafName = leafOf(slot.file);
    const std::string suffix = ".desktop";
    return endsWithNoCase(leafName, suffix) ? leafName.substr(0, leafName.size() - suffix.size()) : leafName;
}

}   // namespace shell_entries
