#include "launcher/maintenance.h"

#include "launcher/atomic_write.h"
#include "launcher/download_cleanup.h"
#include "launcher/installed_manifest.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/retirement_queue.h"
#include "launcher/running_programs.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/state_lock.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace lib {
namespace {

bool InUse(const Release &release, const State &state)
{
    for (const std::optional<Release> *slot : {&state.previous, &state.staged, &state.pending})
        if (*slot && same_release(**slot, release))
            return true;
    return same_release(state.active, release);
}

// True: the release leaves the queue.
bool Retire(const LauncherContext &context, const State &state, const Release &release)
{
    if (InUse(release, state))
        return true;
    const auto m = registration::read_installed_manifest(context, release, false);
    if (!m.ok())
        return false;
    const auto folder = manifest::join_release_path(context.root, "versions/" + release.id);
    if (!folder.ok())
        return false;
    struct stat info;
    if (::lstat(folder.value().full().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return true;   // nothing to remove
    // Deepest first: more components first, then by name.
    const auto deeper = [](const manifest::JoinedPath &a, const manifest::JoinedPath &b) {
        return a.parts.size() != b.parts.size() ? a.parts.size() > b.parts.size() : a.full() < b.full();
    };
    std::set<manifest::JoinedPath, decltype(deeper)> folders(deeper);
    for (const manifest::Asset &asset : m.value().files) {
        const auto path = manifest::join_release_path(folder.value(), asset.path);
        if (!path.ok())
            return false;
        const auto matches = file_matches_asset(path.value(), asset.size, asset.sha256);
        if (!matches.ok())
            return false;
        if (matches.value() && !inventory::remove_read_only_file(path.value()).ok())
            return false;
        manifest::JoinedPath parent = path.value();
        while (parent.parts.size() > folder.value().parts.size()) {
            parent.parts.pop_back();
            folders.insert(parent);
        }
    }
    for (const manifest::JoinedPath &empty : folders)
        ::rmdir(empty.full().c_str());   // a folder that still holds something stays
    if (::lstat(folder.value().full().c_str(), &info) != 0) {
        if (errno != ENOENT)
            return false;
        const auto binding = manifest::join_release_path(context.root, "manifests/" + release.id + ".json");
        return binding.ok() && remove_file(binding.value()).ok();
    }
    return true;   // changed or unlisted files stay, with their manifest
}

} // namespace

Status run_post_launch_maintenance(const LauncherContext &context)
{
    LIB_TRY(const manifest::JoinedPath queuePath, manifest::join_release_path(context.root, "state/retire-versions.json"));
    LIB_TRY(const bool queued, manifest::regular_file_exists(queuePath));
    if (!queued)
        return ok_status();
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const UniqueFd running, acquire_exclusive_lock(context.root, "running"));
    LIB_TRY_STATUS(workers::check_running_programs(context));
    LIB_TRY(const State state, read_state(context.root));
    LIB_TRY(const std::vector<Release> queue, inventory::read_retirement_queue(context.root));
    std::vector<Release> staying;
    for (const Release &release : queue)
        if (!Retire(context, state, release))
            staying.push_back(release);
    if (staying.empty())
        LIB_TRY_STATUS(remove_file(queuePath));
    else
        LIB_TRY_STATUS(write_file_atomic(queuePath, inventory::retirement_queue_json(staying)));
    if (!staged_release_waiting(context, state))
        LIB_TRY_STATUS(inventory::clean_downloads(context.root, false));
    return ok_status();
}

} // namespace lib
