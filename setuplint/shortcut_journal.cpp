#include "setuplint/shortcut_journal.h"

#include "platform/profile/profile_file.h"
#include "setuplint/shell_files.h"
#include "setuplint/shell_link.h"
#include "setuplint/shell_names.h"

#include <algorithm>

namespace shell_entries {
namespace {

bool visitedAlready(const std::vector<const Copy *> &visited, const Copy *copy)
{
    return std::find(visited.begin(), visited.end(), copy) != visited.end();
}

// The bytes a standard shortcut of copy in slot would have.
std::string standardBytes(const Slot &slot, const std::string &target, const Copy &copy)
{
    const Temp temp(parent(slot.file));
    Link::save(target, copy.root, temp.file(), slot.desktop, displayName(slot));
    return read(temp.file());
}

// What another copy recorded as legacy copy p's shortcut, when all agree.
std::string recordedForLegacy(const Copy &p, const Slot &slot, const Copies &copies)
{
    std::string candidate;
    for (const Copy &q : copies) {
        if (q.legacy)
            continue;
        const Reg record(journal(q.key, slot.name), false);
        for (int n = 0; n < kMaxPriors; ++n) {
            const std::string priorKey = record.str(priorKeyName(n));
            if (priorKey.empty())
                break;
            if (priorKey != p.key)
                continue;
            const std::string prior = record.get(priorName(n));
            if (prior.empty() || (!candidate.empty() && prior != candidate))
                return {};
            candidate = prior;
        }
    }
    if (candidate.empty())
        return {};
    const Temp temp(parent(slot.file));
    write(temp.file(), candidate);
    std::string target;
    const Copy *found = owner(temp.file(), slot, copies, &target, std::string());
    return found && found->key == p.key && usable(p, target) ? candidate : std::string();
}

}   // namespace

std::string journal(const std::string &key, const std::string &slotName)
{
    return arp + key + "\\ShellEntries\\" + slotName;
}

std::string priorName(int n)
{
    return "Prior" + std::to_string(n);
}

std::string priorKeyName(int n)
{
    return "PriorKey" + std::to_string(n);
}

void savePrior(const Reg &reg, int n, const std::string &bytes, const std::string &ownerKey)
{
    check(n < kMaxPriors, "shortcut history capacity reached");
    reg.binary(priorName(n), bytes);
    if (!ownerKey.empty())
        reg.string(priorKeyName(n), ownerKey);
}

const Copy *previousOwner(const Slot &slot, const Copies &copies, std::string *bytes)
{
    bytes->clear();
    if (!regularFile(slot.file))
        return nullptr;
    std::string target;
    const Copy *found = owner(slot.file, slot, copies, &target, std::string());
    if (!found)
        return nullptr;
    *bytes = read(slot.file);
    const std::string written = Reg(journal(found->key, slot.name), false).get("Written");
    if (written.empty())
        return found->legacy && usable(*found, target) ? found : nullptr;
    return written == *bytes ? found : nullptr;
}

void recordHistory(const Reg &reg, const Copy *owner, const Slot &slot, const Copies &copies, const std::string &bytes)
{
    savePrior(reg, 0, bytes, owner ? owner->key : std::string());
    int count = 1;
    std::string current = bytes;
    std::vector<const Copy *> visited;
    while (owner && !visitedAlready(visited, owner)) {
        visited.push_back(owner);
        check(visited.size() <= static_cast<std::size_t>(kMaxPriors), "shortcut predecessor chain too long");
        const Reg ownerJournal(journal(owner->key, slot.name), false);
        if (!current.empty() && ownerJournal.get("Written") == current) {
            const Copy *next = inheritHistory(reg, ownerJournal, slot, copies, &count);
            if (!next || visitedAlready(visited, next))
                break;
            visited.push_back(next);
            owner = next;
        }
        if (!owner->legacy || owner->previousRoot.empty())
            break;
        const Copy *p = nullptr;
        int matches = 0;
        for (const Copy &copy : copies) {
            if (copy.family == owner->family && same(copy.root, owner->previousRoot)) {
                p = &copy;
                ++matches;
            }
        }
        if (matches != 1 || visitedAlready(visited, p))
            break;
        owner = p;
        current.clear();
        const std::string target = targetFor(*p, slot);
        if (usable(*p, target)) {
            current = Reg(journal(p->key, slot.name), false).get("Written");
            if (current.empty() && !p->legacy)
                break;
            if (current.empty())
                current = recordedForLegacy(*p, slot, copies);
            if (current.empty())
                current = standardBytes(slot, target, *p);
            savePrior(reg, count++, current, p->key);
        }
    }
}

const Copy *inheritHistory(const Reg &reg, const Reg &source, const Slot &slot, const Copies &copies, int *count)
{
    const Copy *last = nullptr;
    for (int n = 0; n < kMaxPriors; ++n) {
        const std::string bytes = source.get(priorName(n));
        if (bytes.empty())
            return last;
        const Temp temp(parent(slot.file));
        write(temp.file(), bytes);
        std::string target;
        const Copy *o = owner(temp.file(), slot, copies, &target, std::string());
        const std::string priorKey = source.str(priorKeyName(n));
        if (o && (priorKey.empty() || priorKey == o->key)) {
            savePrior(reg, (*count)++, bytes, o->key);
            last = o;
        } else {
            last = nullptr;
        }
    }
    throw Failure("shortcut history capacity reached");
}

std::string survivingPrior(const Slot &slot, const Reg &reg, const std::string &excludedRoot, const Copies &copies,
                           const std::string &rootsFile, const std::string &keepRoot, const std::string &keepGuide)
{
    for (int n = 0; n < kMaxPriors; ++n) {
        const std::string bytes = reg.get(priorName(n));
        if (bytes.empty())
            break;
        const Temp temp(parent(slot.file));
        write(temp.file(), bytes);
        std::string target;
        const Copy *o = owner(temp.file(), slot, copies, &target, excludedRoot);
        const std::string priorKey = reg.str(priorKeyName(n));
        if (!o || !(priorKey.empty() || priorKey == o->key))
            continue;
        if (!rootsFile.empty() && platform::ReadProfileInt(rootsFile, "roots", o->root, 0) != 0)
            continue;
        if (usable(*o, target))
            return bytes;
        if (slot.guideSlot && same(o->root, keepRoot) && ownedGuide(keepGuide, o->root) && usable(*o, keepGuide)) {
            Link::save(keepGuide, o->root, temp.file(), slot.desktop, displayName(slot));
            return read(temp.file());
        }
    }
    return {};
}

void restoreSuppressedSlot(const Slot &slot, const std::string &key, const std::string &excludedRoot,
                           const Copies &copies, const std::string &rootsFile, const std::string &keepRoot,
                           const std::string &keepGuide, bool fromBeforeHide)
{
    const Reg record(journal(key, slot.name), false);
    if (record.str("Suppressed") != "1" || present(slot.file))
        return;
    std::string bytes;
    if (fromBeforeHide) {
        bytes = record.get("BeforeHide");
    } else {
        for (const Copy &other : copies) {
            if (other.key != key && Reg(journal(other.key, slot.name), false).str("Suppressed") == "1"
                && usable(other, path(other.root, start)))
                return;
        }
        bytes = survivingPrior(slot, record, excludedRoot, copies, rootsFile, keepRoot, keepGuide);
    }
    if (!bytes.empty())
        check(replaceIf(slot.file, std::string(), bytes), "shortcut changed while restoring its predecessor");
}

}   // namespace shell_entries
