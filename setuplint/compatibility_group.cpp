/*
 * Finds or creates a numbered group: a menu folder with its links, plus one desktop link, shared
 * by the installed copies that record the same number. Allocation first tries the numbers already
 * recorded, accepting one only if the folder's identity and the bytes of its links match what a
 * member recorded. Failing that, it takes the lowest free number and creates the folder. Links are
 * described and compared here but not written.
 */
#include "setuplint/compatibility_group.h"

#include "setuplint/shell_files.h"
#include "setuplint/shell_names.h"
#include "setuplint/shell_record.h"
#include "setuplint/shortcut_journal.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace shell_entries {

std::string compatibilityName(const std::string &name, unsigned n)
{
    // The first group carries no number: 1 adds only the suffix, 2 adds the suffix and " (2)".
    const std::string base = name + "（新版）";
    return n == 1 ? base : base + " (" + std::to_string(n) + ")";
}

unsigned compatibilityIndex(const std::string &key)
{
    const std::string text = Reg(arp + key + "\\ShellEntries", false).str("CompatibilityIndex");
    // Zero stands for no group. "12" gives 12, while "012", "0" and "12345" give 0; the length
    // limit also keeps stoul within range.
    if (text.empty() || text.size() > 4 || !numericPart(text) || text[0] == '0')
        return 0;
    return static_cast<unsigned>(std::stoul(text));
}

std::string compatibilityFolderId(const std::string &folder)
{
    struct stat info {
    };
    // lstat does not follow links, so a symbolic link in the folder's place yields no id.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    const unsigned long long inode = info.st_ino;
    // Device, then the upper and lower 32 bits of the inode: inode 4294967298 on device 5 gives
    // "5-1-2". The id belongs to the folder itself, not to its name.
    return std::to_string(static_cast<unsigned long long>(info.st_dev)) + "-" + std::to_string(inode >> 32) + "-"
        + std::to_string(inode & 0xffffffffULL);
}

Copies compatibilityCopies(unsigned n, const Copies &copies)
{
    Copies members;
    for (const Copy &copy : copies)
        if (compatibilityIndex(copy.key) == n)
            members.push_back(copy);
    return members;
}

std::vector<Slot> compatibilitySlots(const std::string &desktopFolder, const std::string &programsFolder,
                                     const std::string &compatName, bool customer)
{
    const std::string folder = path(programsFolder, compatName);
    // The customer flag changes slot names as well as files. Slot names are part of the journal
    // key, so a group has to be checked with the flag it was written under.
    return {
        {"compatDesktop", path(desktopFolder, linkFile(compatName)), start, false, true},
        {"compatStart", path(folder, linkFile("启动")), start, false, false},
        {customer ? "compatUserGuide" : "compatGuide", path(folder, linkFile(customer ? "使用说明" : "测试说明")),
         customer ? customerGuide : guide, true, false},
        {customer ? "compatUninstall" : "compatRemove", path(folder, linkFile(customer ? "卸载Tarvic2.0" : "卸载")),
         customer ? customerRemove : remove, false, false},
    };
}

bool availableCompatibilityPath(const std::string &path)
{
    struct stat info {
    };
    // Only a missing entry or a parent that is no directory counts as free. Other errors, such as
    // denied access, count as occupied, and so does a dangling link.
    return ::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool reusableCompatibilityGroup(unsigned n, const std::string &desktopFolder, const std::string &programsFolder,
                                const std::string &name, const Copies &copies, bool customer)
{
    const std::string compatName = compatibilityName(name, n);
    const std::string id = compatibilityFolderId(path(programsFolder, compatName));
    // Must precede the comparison below, where an empty id could equal an empty record.
    if (id.empty())
        return false;
    const Copies members = compatibilityCopies(n, copies);
    const bool recorded = std::any_of(members.begin(), members.end(), [&](const Copy &member) {
        return Reg(arp + member.key + "\\ShellEntries", false).str("CompatibilityFolderId") == id;
    });
    if (!recorded)
        return false;
    for (const Slot &slot : compatibilitySlots(desktopFolder, programsFolder, compatName, customer)) {
        // A missing link does not rule the group out; only a present one has to prove its origin.
        if (availableCompatibilityPath(slot.file))
            continue;
        std::string bytes;
        try {
            bytes = read(slot.file);
        } catch (const Failure &) {
            return false;
        }
        // Any member may vouch for a link, and different links may be vouched for by different
        // members. One changed byte makes the group unusable.
        const bool written = std::any_of(members.begin(), members.end(), [&](const Copy &member) {
            return Reg(journal(member.key, slot.name), false).get("Written") == bytes;
        });
        if (!written)
            return false;
    }
    return true;
}

unsigned allocateCompatibilityGroup(const std::string &desktopFolder, const std::string &programsFolder,
                                    const std::string &name, const Copies &copies, bool customer, bool *created)
{
    *created = false;
    // Holds each number once, in the order of the copies, which is also the order reuse is tried.
    std::vector<unsigned> used;
    bool anyLegacy = false;
    for (const Copy &copy : copies) {
        anyLegacy = anyLegacy || copy.legacy;
        const unsigned n = compatibilityIndex(copy.key);
        if (n != 0 && std::find(used.begin(), used.end(), n) == used.end())
            used.push_back(n);
    }
    for (unsigned n : used)
        if (reusableCompatibilityGroup(n, desktopFolder, programsFolder, name, copies, customer))
            return n;
    // With no legacy copy and no recorded number no group is needed, and 0 says so.
    if (!anyLegacy && used.empty())
        return 0;
    // Recorded numbers are skipped even when their group was refused: with 1 and 3 recorded and
    // neither reusable, 2 is tried first.
    for (unsigned n = 1; n <= kMaxCompatibilityGroup; ++n) {
        if (std::find(used.begin(), used.end(), n) != used.end())
            continue;
        const std::string compatName = compatibilityName(name, n);
        const std::string folder = path(programsFolder, compatName);
        if (!availableCompatibilityPath(path(desktopFolder, linkFile(compatName)))
            || !availableCompatibilityPath(folder))
            continue;
        // The folder can appear between the test above and this call. EEXIST therefore moves on to
        // the next number, and created is set only for a folder made here.
        const int error = makeFolder(folder);
        if (error == 0) {
            *created = true;
            return n;
        }
        check(error == EEXIST, "cannot create compatibility menu folder");
    }
    throw Failure("no free compatibility menu folder");
}

}   // namespace shell_entries
