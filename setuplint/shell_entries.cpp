#include "setuplint/shell_entries.h"

#include "setuplint/compatibility_group.h"
#include "setuplint/installed_copies.h"
#include "setuplint/shell_files.h"
#include "setuplint/shell_link.h"
#include "setuplint/shell_names.h"
#include "setuplint/shell_record.h"
#include "setuplint/shortcut_journal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace shell_entries {
namespace {

constexpr int kInvalid = 2;
constexpr std::size_t kMainSlots = 6;
constexpr unsigned kMaxPrivateFolders = 10000;
const std::string kPending = "PendingShell-";
const char *const kDefaultValues[] = {"PreviousInstallLocation", "PreviousVersion", "DisplayVersion",
                                      "InstallLocation"};

enum class Command { Install, Repair, Remove };

struct Replaced {
    Slot hidden;
    Slot successor;
    bool groupCopies = false;
};

struct Run {
    Command command = Command::Install;
    std::string key, family, name, root, desktopFolder, programsFolder, privateBase;
    std::string rootsFile, keepRoot, keepGuide;

    std::string group, familyFolder, privateFolder;
    bool customer = false;
    std::vector<Slot> slots;
    Copies allCopies;
    unsigned n = 0;
    std::string groupFolder;
    bool matched = false;
    bool created = false;
    Copies groupCopies;
    std::vector<Replaced> replaced;

    const Copies &copiesOf(std::size_t index) const { return index < kMainSlots ? allCopies : groupCopies; }
    const Copies &copiesOf(const Replaced &r) const { return r.groupCopies ? groupCopies : allCopies; }
};

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// The file at path is one we can read and holds exactly bytes.
bool holds(const std::string &file, const std::string &bytes)
{
    if (!regularFile(file))
        return false;
    try {
        return read(file) == bytes;
    } catch (const Failure &) {
        return false;
    }
}

std::string newShortcut(const Slot &slot, const std::string &target, const std::string &root)
{
    const Temp temp(parent(slot.file));
    Link::save(target, root, temp.file(), slot.desktop, displayName(slot));
    return read(temp.file());
}

void preparePrivateFolder(Run &run, const Reg &record)
{
    if (directory(run.group))
        record.string("CreatedGroup", "1");
    if (directory(run.familyFolder))
        record.string("CreatedProduct", "1");
    for (unsigned n = 1;; ++n) {
        check(n < kMaxPrivateFolders, "no free private folder");
        const std::string candidate = n == 1 ? run.privateBase : run.privateBase + " (" + std::to_string(n) + ")";
        const int error = makeFolder(path(run.familyFolder, candidate));
        if (error == EEXIST)
            continue;
        check(error == 0, "cannot allocate a private menu folder");
        record.string("PrivateFolder", candidate);
        return;
    }
}

void buildSlots(Run &run, const Reg &record)
{
    run.slots = mainSlots(run.desktopFolder, run.programsFolder, run.name, run.privateFolder, run.customer);
    if (run.command != Command::Repair)
        run.allCopies = copies(run.name, run.family);
    run.n = run.command == Command::Install ? allocateCompatibilityGroup(
                run.desktopFolder, run.programsFolder, run.name, run.allCopies, run.customer, &run.created)
                                            : compatibilityIndex(run.key);
    if (run.n != 0) {
        const std::string compatName = compatibilityName(run.name, run.n);
        run.groupFolder = path(run.programsFolder, compatName);
        const std::string id = compatibilityFolderId(run.groupFolder);
        if (run.command == Command::Install) {
            check(!id.empty(), "cannot identify compatibility menu folder");
            record.string("CompatibilityIndex", std::to_string(run.n));
            record.string("CompatibilityFolderId", id);
        }
        run.matched = !id.empty() && id == record.str("CompatibilityFolderId");
        const std::vector<Slot> groupSlots =
            compatibilitySlots(run.desktopFolder, run.programsFolder, compatName, run.customer);
        run.slots.push_back(groupSlots[0]);
        if (run.matched)
            run.slots.insert(run.slots.end(), groupSlots.begin() + 1, groupSlots.end());
        run.groupCopies = compatibilityCopies(run.n, run.allCopies);
    }
    if (!run.customer)
        return;
    const std::vector<Slot> testSlots =
        mainSlots(run.desktopFolder, run.programsFolder, run.name, run.privateFolder, false);
    run.replaced.push_back({testSlots[2], run.slots[2], false});
    run.replaced.push_back({testSlots[3], run.slots[3], false});
    if (run.n != 0) {
        const std::string compatName = compatibilityName(run.name, run.n);
        const std::vector<Slot> testGroup =
            compatibilitySlots(run.desktopFolder, run.programsFolder, compatName, false);
        const std::vector<Slot> customerGroup =
            compatibilitySlots(run.desktopFolder, run.programsFolder, compatName, true);
        run.replaced.push_back({testGroup[0], customerGroup[0], false});
        if (run.matched) {
            run.replaced.push_back({testGroup[2], customerGroup[2], true});
            run.replaced.push_back({testGroup[3], customerGroup[3], true});
        }
    }
}

void repair(const Run &run)
{
    for (const Slot &slot : run.slots) {
        if (present(slot.file) || Reg(journal(run.key, slot.name), false).get("Written").empty())
            continue;
        const std::string target = path(run.root, slot.target);
        check(regularFile(target), "shortcut target is missing");
        const std::string folder = parent(slot.file);
        check(plainFolder(folder) || (slot.desktop && linkedFolder(folder)),
              "shortcut folder is missing or redirected");
        const std::string bytes = newShortcut(slot, target, run.root);
        Reg(journal(run.key, slot.name), true).binary("Written", bytes);
        check(replaceIf(slot.file, std::string(), bytes), "shortcut changed while repairing");
    }
}

void hideOtherEdition(const Run &run)
{
    for (const Replaced &r : run.replaced) {
        if (!regularFile(path(run.root, r.successor.target)))
            continue;
        const Copies &copies = run.copiesOf(r);
        std::string bytes;
        const Copy *previous = previousOwner(r.hidden, copies, &bytes);
        if (!previous && present(r.hidden.file))
            continue;
        const Reg record(journal(run.key, r.hidden.name), true);
        if (previous) {
            recordHistory(record, previous, r.hidden, copies, bytes);
            record.binary("BeforeHide", bytes);
        } else {
            std::string successorBytes;
            const Copy *successor = previousOwner(r.successor, copies, &successorBytes);
            if (successor) {
                const Reg theirs(journal(successor->key, r.hidden.name), false);
                if (theirs.str("Suppressed") == "1") {
                    int count = 0;
                    inheritHistory(record, theirs, r.hidden, copies, &count);
                }
            }
        }
        record.string("Suppressed", "1");
        if (previous)
            check(replaceIf(r.hidden.file, bytes, std::string()), "shortcut changed while closing its duplicate");
    }
}

void writeShortcuts(const Run &run)
{
    for (std::size_t i = 0; i < run.slots.size(); ++i) {
        const Slot &slot = run.slots[i];
        const std::string target = path(run.root, slot.target);
        if (slot.guideSlot && !regularFile(target))
            continue;
        const bool standsIn = run.customer && run.n != 0 && i == 0;
        if (!standsIn) {
            const Copies &copies = run.copiesOf(i);
            std::string bytes;
            const Copy *previous = previousOwner(slot, copies, &bytes);
            if (previous || !present(slot.file)) {
                const std::string fresh = newShortcut(slot, target, run.root);
                const Reg record(journal(run.key, slot.name), true);
                if (previous)
                    recordHistory(record, previous, slot, copies, bytes);
                record.binary("Written", fresh);
                check(replaceIf(slot.file, bytes, fresh), "shortcut changed while installing");
            }
        }
        if (i >= kMainSlots)
            check(!Reg(journal(run.key, slot.name), false).get("Written").empty(),
                  "compatibility shortcut became occupied");
    }
}

struct Snapshot {
    bool existed = false;
    std::string text;
};

void commit(const Run &run)
{
    check(startsWith(run.key, kPending + run.family + "-"), "expected a pending installation");
    const std::string committed = run.key.substr(kPending.size());
    const Reg entry(arp + run.key, true);
    check(entry.str("ShellInstallState") == "pending", "incomplete installation journal");
    const Reg uninstall(arp, true);
    const Reg defaults(defaultRegistration + "\\" + run.family, true);

    Snapshot before[4];
    for (int i = 0; i < 4; ++i) {
        bool isString = false;
        before[i].existed = defaults.exists(kDefaultValues[i], &isString);
        if (!before[i].existed)
            continue;
        check(isString, "invalid previous default registration");
        before[i].text = defaults.str(kDefaultValues[i]);
        check(defaults.str(kDefaultValues[i]).size() == before[i].text.size(), "default registration changed");
    }

    bool renamed = false;
    int attempted = 0;
    try {
        entry.string("ShellInstallState", "complete");
        check(platform::keystore::RenameKey(arp + run.key, arp + committed) == platform::keystore::kSuccess,
              "cannot commit installation registration");
        renamed = true;
        const Reg committedEntry(arp + committed, false);
        for (; attempted < 4; ++attempted) {
            const std::string value = committedEntry.str(kDefaultValues[attempted]);
            defaults.string(kDefaultValues[attempted], value);
        }
    } catch (...) {
        for (int i = std::min(attempted, 3); i >= 0; --i) {
            bool restored = true;
            try {
                if (before[i].existed)
                    defaults.string(kDefaultValues[i], before[i].text);
                else
                    restored = defaults.erase(kDefaultValues[i]);
            } catch (const Failure &) {
                restored = false;
            }
            check(restored, "cannot restore previous default registration");
        }
        if (renamed)
            check(platform::keystore::RenameKey(arp + committed, arp + run.key) == platform::keystore::kSuccess,
                  "cannot return installation to its pending registration");
        Reg(arp + run.key, false).string("ShellInstallState", "pending");
        throw;
    }
}

void undoInstall(const Run &run)
{
    for (const Slot &slot : run.slots) {
        const Reg record(journal(run.key, slot.name), false);
        const std::string written = record.get("Written");
        if (!written.empty() && holds(slot.file, written))
            check(replaceIf(slot.file, written, record.get("Prior0")), "cannot roll back shortcut");
    }
    for (const Replaced &r : run.replaced)
        restoreSuppressedSlot(r.hidden, run.key, run.root, run.copiesOf(r), std::string(), std::string(), std::string(),
                              true);
    if (run.created && run.matched)
        removeEmptyFolder(run.groupFolder);
}

void install(const Run &run)
{
    try {
        hideOtherEdition(run);
        writeShortcuts(run);
        commit(run);
    } catch (...) {
        undoInstall(run);   // a failure here is the one reported
        throw;
    }
}

void removeLinks(const Run &run, const Reg &record)
{
    bool found = false;
    for (const Copy &copy : run.groupCopies)
        found = found || same(copy.root, run.keepRoot);
    for (std::size_t i = 0; i < run.slots.size(); ++i) {
        const Slot &slot = run.slots[i];
        const std::string keep = i < kMainSlots || found ? run.keepRoot : std::string();
        const Reg journalKey(journal(run.key, slot.name), false);
        const std::string written = journalKey.get("Written");
        if (written.empty() || !holds(slot.file, written))
            continue;
        const std::string replacement =
            survivingPrior(slot, journalKey, run.root, run.copiesOf(i), run.rootsFile, keep, run.keepGuide);
        check(replaceIf(slot.file, written, replacement), "shortcut changed while uninstalling");
    }
    for (const Replaced &r : run.replaced)
        restoreSuppressedSlot(r.hidden, run.key, run.root, run.copiesOf(r), run.rootsFile,
                              !found && r.groupCopies ? std::string() : run.keepRoot, run.keepGuide, false);
    bool othersLeft = false;
    for (const Copy &copy : run.groupCopies)
        othersLeft = othersLeft || copy.key != run.key;
    if (run.matched && !othersLeft)
        removeEmptyFolder(run.groupFolder);
    removeEmptyFolder(run.privateFolder);
    if (record.str("CreatedProduct") == "1")
        removeEmptyFolder(run.familyFolder);
    if (record.str("CreatedGroup") == "1")
        removeEmptyFolder(run.group);
}

int runCommand(int argc, char **argv)
{
    Run run;
    const std::string option = argv[1];
    run.command = option == "--install-links" ? Command::Install
        : option == "--repair-links"          ? Command::Repair
                                              : Command::Remove;
    if (argc != (run.command == Command::Remove ? 12 : 9))
        return kInvalid;
    run.key = argv[2];
    run.family = argv[3];
    run.name = argv[4];
    run.root = argv[5];
    run.desktopFolder = argv[6];
    run.programsFolder = argv[7];
    run.privateBase = argv[8];
    if (run.command == Command::Remove) {
        run.rootsFile = argv[9];
        run.keepRoot = argv[10];
        run.keepGuide = argv[11];
    }
    if (!leaf(run.key) || !leaf(run.family) || !leaf(run.name) || !leaf(run.privateBase))
        return kInvalid;

    const bool pending = startsWith(run.key, kPending + run.family + "-");
    if (run.command == Command::Repair && pending)
        return kInvalid;
    if (run.command == Command::Install && !pending)
        return kInvalid;
    if (run.command != Command::Install && !pending && !startsWithNoCase(run.key, run.family + "-"))
        return kInvalid;
    const Reg entry(arp + run.key, false);
    const std::string state = entry.str("ShellInstallState");
    const bool completeRemoval = run.command == Command::Remove && pending && state == "complete";
    if (!same(entry.str("InstallLocation"), run.root) || ((state == "pending") != pending && !completeRemoval))
        return kInvalid;

    const Reg record(arp + run.key + "\\ShellEntries", run.command == Command::Install);
    run.group = path(run.programsFolder, run.name);
    run.familyFolder = path(run.group, run.family);
    if (run.command == Command::Install)
        preparePrivateFolder(run, record);
    const std::string privateName = record.str("PrivateFolder");
    if (privateName.empty())
        return 0;
    check(leaf(privateName)
              && (same(privateName, run.privateBase) || startsWithNoCase(privateName, run.privateBase + " (")),
          "invalid private folder record");
    run.privateFolder = path(run.familyFolder, privateName);
    run.customer = same(entry.str("UninstallString"), quoted(path(run.root, customerRemove)));
    buildSlots(run, record);

    switch (run.command) {
    case Command::Repair:
        repair(run);
        break;
    case Command::Install:
        install(run);
        break;
    case Command::Remove:
        removeLinks(run, record);
        break;
    }
    return 0;
}

}   // namespace

int process(int argc, char **argv)
{
    try {
        return runCommand(argc, argv);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}

}   // namespace shell_entries
