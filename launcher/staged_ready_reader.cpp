/*
 * Reads the hand-off file "state/staged-ready.json" and decides whether it announces a release
 * worth switching to. The bytes come through a size-limited read, are parsed, and are then held
 * against the launcher's configuration; the waiting test finally compares the result with the
 * installation state.
 */
#include "launcher/staged_ready_reader.h"

#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"

namespace handoff {

lib::Result<std::string> read_signed_file(const manifest::JoinedPath &path, std::uint64_t limit)
{
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (!regular)
        return lib::Error("signed update file missing");
    LIB_TRY(lib::UniqueFd file, lib::open_for_reading(path));
    std::string bytes;
    bool over = false;
    // The limit is applied while reading, so a file of more than limit bytes is reported through
    // over instead of being taken as a shortened text.
    LIB_TRY_STATUS(lib::read_up_to(file.get(), limit, &bytes, &over, path.full()));
    if (over)
        return lib::Error("update metadata exceeds size limit");
    return bytes;
}

lib::Result<std::optional<Ready>> read_staged_ready(const lib::LauncherContext &context)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(context.root, "state/staged-ready.json"));
    LIB_TRY(const bool exists, lib::entry_exists(path));
    // A missing hand-off is a normal state and gives an empty optional. An entry that exists but
    // is no regular file passes this test and then fails in read_signed_file.
    if (!exists)
        return std::optional<Ready>();
    LIB_TRY(const std::string bytes, read_signed_file(path, 4096));
    LIB_TRY(Ready ready, parse_ready(bytes));
    if (ready.intent != "deferred" && ready.intent != "restart-now")
        return lib::Error("unknown variant `" + ready.intent + "`, expected `deferred` or `restart-now`");
    if (ready.schemaVersion != 1 || ready.product != context.config.product || ready.channel != context.config.channel
        || !lib::is_release_id(ready.releaseId) || ready.sequence == 0 || !manifest::is_digest_text(ready.manifestSha256))
        return lib::Error("invalid update handoff");
    return std::optional<Ready>(std::move(ready));
}

lib::Release release_from_manifest(const manifest::Manifest &m)
{
    // The values are positional, so they depend on the member order of Release.
    return lib::Release{m.release_id, m.version, m.sequence};
}

bool same_ready(const Ready &a, const Ready &b)
{
    return a.schemaVersion == b.schemaVersion && a.product == b.product && a.channel == b.channel
        && a.releaseId == b.releaseId && a.version == b.version && a.sequence == b.sequence
        && a.manifestSha256 == b.manifestSha256 && a.intent == b.intent;
}

} // namespace handoff

namespace lib {

bool staged_release_waiting(const LauncherContext &context, const State &state)
{
    // An unreadable or invalid hand-off counts as none waiting; its error is dropped here, and a
    // caller that needs it must use read_staged_ready.
    const auto ready = handoff::read_staged_ready(context);
    if (!ready.ok() || !ready.value())
        return false;
    const handoff::Ready &r = *ready.value();
    // The sequence must be strictly higher: with highest_sequence 7, a hand-off of sequence 7 does
    // not wait and one of sequence 8 does.
    return r.sequence > state.highest_sequence && r.releaseId != state.active.id
        && !list_contains(r.releaseId, state.rejected);
}

} // namespace lib
