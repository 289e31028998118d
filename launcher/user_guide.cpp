/*
 * Keeps the guide file in the install root equal to the active release's signed copy without
 * overwriting a guide the user has edited. A journal of one or two digests tells which contents
 * count as the launcher's own. A replacement goes through two side files in the state folder: the
 * old guide moves to prior, the prepared one moves from next into place. Each call first settles a
 * swap that an earlier run left half done, so the order of writes, moves and deletions matters
 * throughout.
 */
#include "launcher/user_guide.h"

#include "launcher/atomic_write.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace guide {
namespace {

constexpr std::uint64_t kGuideLimit = 1048576;

// guide is the visible file in the root; owner is the journal, prior the guide set aside and next
// the new text, all three in the state folder.
struct Paths {
    manifest::JoinedPath guide, owner, prior, next;
};

bool Known(const std::vector<std::string> &known, const std::optional<std::string> &digest)
{
    // No digest, as for a missing or oversized file, is never known, so such a file is not treated
    // as the launcher's.
    return digest && std::find(known.begin(), known.end(), *digest) != known.end();
}

lib::Status WriteJournal(const Paths &paths, const std::vector<std::string> &digests)
{
    return lib::write_file_atomic(paths.owner, write_guide_journal(digests));
}

lib::Status DeleteIfRegular(const manifest::JoinedPath &path)
{
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (regular)
        LIB_TRY_STATUS(lib::remove_file(path));
    return lib::ok_status();
}

lib::Result<std::vector<std::string>> KnownDigests(const Paths &paths, const std::string &initial)
{
    LIB_TRY(const bool journal, manifest::regular_file_exists(paths.owner));
    // Before the first journal is written, the installer's digest is the one accepted content.
    if (!journal)
        return std::vector<std::string>{initial};
    LIB_TRY(const std::optional<std::uint64_t> length, lib::file_length(paths.owner));
    // Two digests of 64 characters with quotes, comma and brackets take 135 bytes, so 255 leaves
    // room for a valid journal.
    if (!length || *length > 255)
        return lib::Error("invalid guide journal");
    LIB_TRY(const std::string bytes, lib::read_file_limited(paths.owner, 255));
    return read_guide_journal(bytes);
}

lib::Status Remove(const Paths &paths, const std::vector<std::string> &known,
                   const std::optional<std::string> &current)
{
    // An edited guide is not touched; the launcher's side files are still cleaned up below.
    if (Known(known, current)) {
        LIB_TRY_STATUS(move_file(paths.guide, paths.prior));
        // Hashed again after the move, because the guide could have changed between the first
        // digest and the rename. Under the prior name it is deleted only if it is still the
        // content that was checked.
        LIB_TRY(const std::optional<std::string> moved, guide_file_digest(paths.prior));
        if (moved == current)
            LIB_TRY_STATUS(lib::remove_file(paths.prior));
        else
            LIB_TRY_STATUS(move_file(paths.prior, paths.guide));   // changed meanwhile: the user's again
    }
    LIB_TRY_STATUS(DeleteIfRegular(paths.next));
    // The journal goes last, so a removal cut short before this still knows which digests are its
    // own when it runs again.
    return DeleteIfRegular(paths.owner);
}

} // namespace

lib::Result<std::optional<std::string>> guide_file_digest(const manifest::JoinedPath &path)
{
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (!regular)
        return std::optional<std::string>();
    LIB_TRY(const std::optional<std::uint64_t> length, lib::file_length(path));
    // A guide of more than 1 MiB gives no digest rather than an error, which makes the callers
    // treat it as the user's.
    if (!length || *length > kGuideLimit)
        return std::optional<std::string>();
    LIB_TRY(const std::string digest, manifest::sha256_file_hex(path));
    return std::optional<std::string>(digest);
}

lib::Status move_file(const manifest::JoinedPath &from, const manifest::JoinedPath &to)
{
    LIB_TRY(lib::UniqueFd source, lib::open_parent_folder(from, false));
    LIB_TRY(lib::UniqueFd target, lib::open_parent_folder(to, true));
    // RENAME_NOREPLACE makes the move fail when the target exists, so a file saved there in the
    // meantime is not overwritten. Both folders are synced afterwards so that the rename reaches
    // the disk; the sync results are not checked.
    if (::renameat2(source.get(), from.leaf().c_str(), target.get(), to.leaf().c_str(), RENAME_NOREPLACE) != 0)
        return lib::Error::Io(errno, to.full());
    ::fsync(target.get());
    ::fsync(source.get());
    return lib::ok_status();
}

lib::Result<std::vector<std::string>> read_guide_journal(const std::string &bytes)
{
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes));
    if (!json.is_array())
        return manifest::json_type_error(json, "a sequence");
    std::vector<std::string> digests;
    for (const manifest::Json &entry : json) {
        if (!entry.is_string())
            return manifest::json_type_error(entry, "a string");
        digests.push_back(entry.get<std::string>());
    }
    // One digest is the settled state, two are the old and the new guide during a swap.
    if (digests.empty() || digests.size() > 2)
        return lib::Error("invalid guide journal");
    for (const std::string &digest : digests)
        if (!manifest::is_digest_text(digest))
            return lib::Error("invalid guide journal");
    return digests;
}

std::string write_guide_journal(const std::vector<std::string> &digests)
{
    return manifest::Json(digests).dump();
}

// Returns success without a change when the user's own guide is in place or the guide is already
// current. With removal set, it settles an interrupted swap and then deletes instead of updating.
lib::Status sync_user_guide(const std::string &root, const manifest::Manifest &active, const std::string &initialDigest,
                            bool removal, bool usageGuide)
{
    if (!manifest::is_digest_text(initialDigest))
        return lib::Error("invalid installer guide identity");
    // The name serves both as the path in the root and as the asset path looked up in the
    // manifest.
    const std::string name = usageGuide ? "使用说明.txt" : "测试说明.txt";
    Paths paths;
    LIB_TRY(paths.guide, manifest::join_release_path(root, name));
    LIB_TRY(paths.owner, manifest::join_release_path(root, "state/guide-owner.json"));
    LIB_TRY(paths.prior, manifest::join_release_path(root, "state/guide-prior.txt"));
    LIB_TRY(paths.next, manifest::join_release_path(root, "state/guide-next.txt"));
    // Read before the recovery below, which needs the digests to judge a leftover prior file.
    LIB_TRY(const std::vector<std::string> known, KnownDigests(paths, initialDigest));

    LIB_TRY(const bool interrupted, manifest::regular_file_exists(paths.prior));
    if (interrupted) {
        LIB_TRY(const bool guidePresent, lib::entry_exists(paths.guide));
        // A prior file without a guide means the run stopped between the two moves. With both
        // present the new guide was placed; for a swap from A to B the journal holds A and B, so a
        // prior file with digest A is known and can go.
        if (!guidePresent) {
            LIB_TRY_STATUS(move_file(paths.prior, paths.guide));   // the swap is undone
        } else {
            LIB_TRY(const std::optional<std::string> prior, guide_file_digest(paths.prior));
            if (!Known(known, prior))
                return lib::Error("concurrently edited guide retained in state/guide-prior.txt");
            LIB_TRY_STATUS(lib::remove_file(paths.prior));   // the swap had finished
        }
    }
    LIB_TRY(const std::optional<std::string> current, guide_file_digest(paths.guide));
    if (removal)
        return Remove(paths, known, current);

    LIB_TRY(const bool guideExists, lib::entry_exists(paths.guide));
    // Existence is tested apart from the digest: an oversized guide or a folder of that name has
    // no digest but must still be kept. A missing guide passes on and is created.
    if (guideExists && !Known(known, current))
        return lib::ok_status();   // the user's guide is kept
    const manifest::Asset *entry = nullptr;
    for (const manifest::Asset &asset : active.files)
        if (asset.path == name)
            entry = &asset;
    if (!entry)
        return lib::Error("signed guide missing");
    if (current && *current == entry->sha256)
        return lib::ok_status();
    if (entry->size > kGuideLimit)
        return lib::Error("invalid signed guide size");
    LIB_TRY(const manifest::JoinedPath signedCopy, lib::version_path(root, active.release_id, name));
    LIB_TRY(const bool regular, manifest::regular_file_exists(signedCopy));
    LIB_TRY(const std::optional<std::uint64_t> length, lib::file_length(signedCopy));
    // Comparing the length with the manifest first means a wrong size is refused before the
    // content is read and hashed.
    if (!regular || !length || *length != entry->size)
        return lib::Error("invalid signed guide size");
    LIB_TRY(const std::string bytes, lib::read_file_limited(signedCopy, kGuideLimit));
    if (lib::sha256_hex(bytes) != entry->sha256)
        return lib::Error("signed guide changed");

    // The new text is complete on disk before the old guide is moved, which keeps the time without
    // a guide down to the two renames.
    LIB_TRY_STATUS(lib::write_file_atomic(paths.next, bytes));
    std::vector<std::string> swapping;
    if (current)
        swapping.push_back(*current);
    swapping.push_back(entry->sha256);
    // Both digests must be recorded before the first move: whichever of the two contents a crash
    // leaves behind, the next run recognises it. Without an old guide the journal holds the new
    // digest alone.
    LIB_TRY_STATUS(WriteJournal(paths, swapping));
    if (current) {
        LIB_TRY_STATUS(move_file(paths.guide, paths.prior));
        LIB_TRY(const std::optional<std::string> moved, guide_file_digest(paths.prior));
        // The result is that of the move back, so a restored edit counts as success. Its digest is
        // not in the journal, and later calls therefore leave it alone.
        if (moved != current)
            return move_file(paths.prior, paths.guide);   // the user changed it meanwhile: put it back
    }
    // Fails, for example, when a guide has appeared under the name since the old one was moved
    // away.
    const lib::Status placed = move_file(paths.next, paths.guide);
    if (!placed.ok()) {
        LIB_TRY(const bool priorThere, manifest::regular_file_exists(paths.prior));
        LIB_TRY(const bool guideThere, lib::entry_exists(paths.guide));
        // The old guide returns only if the name is free; otherwise prior stays for the check at
        // the start of the next call. The error of the failed move is still what the caller gets.
        if (priorThere && !guideThere)
            LIB_TRY_STATUS(move_file(paths.prior, paths.guide));
        return placed;
    }
    // Prior must go before the journal shrinks to the new digest. In the other order, a crash in
    // between would leave a prior file with an unknown digest, and the next call would report it
    // as an edited guide.
    LIB_TRY_STATUS(DeleteIfRegular(paths.prior));
    return WriteJournal(paths, {entry->sha256});
}

} // namespace guide
