#include "launcher/release_commands.h"

#include "launcher/activation.h"
#include "launcher/file_index.h"
#include "launcher/installed_manifest.h"
#include "launcher/protected_files.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/rollback.h"
#include "launcher/running_programs.h"
#include "launcher/self_test.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/state_lock.h"

namespace lib {

Status init_install(const LauncherContext &context, const std::string &releaseId)
{
    if (!is_release_id(releaseId))
        return Error("invalid initial release");
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const UniqueFd running, acquire_exclusive_lock(context.root, "running"));
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(context.root, "manifests/" + releaseId + ".json"));
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (!regular)
        return Error("invalid initial inventory");
    LIB_TRY(const std::optional<std::uint64_t> length, file_length(path));
    if (!length || *length > 8388608)
        return Error("invalid initial inventory");
    LIB_TRY(const std::string bytes, read_file_limited(path, 8388608));
    LIB_TRY(const manifest::Manifest m, manifest::parse_release_manifest(bytes, context.config, true));
    if (m.release_id != releaseId || m.schema != 2)
        return Error("unexpected initial inventory");
    const Release release = handoff::release_from_manifest(m);
    LIB_TRY_STATUS(verify_release_files(context, release, true));
    LIB_TRY_STATUS(run_startup_self_test(context, release, false));
    LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(context.root, "versions/" + releaseId));
    for (const manifest::Asset &asset : m.files) {
        if (!handoff::is_protected_path(asset.path))
            continue;
        LIB_TRY(const manifest::JoinedPath file, manifest::join_release_path(folder, asset.path));
        LIB_TRY_STATUS(handoff::make_read_only(file));
    }
    LIB_TRY(inventory::ReleaseInventory scanned, inventory::scan_managed_release(folder));
    LIB_TRY_STATUS(inventory::write_file_index(std::move(scanned), context.root, releaseId, sha256_hex(bytes)));

    LIB_TRY(const manifest::JoinedPath statePath, manifest::join_release_path(context.root, "state/current.json"));
    const auto exists = entry_exists(statePath);
    if (!exists.ok() || !exists.value()) {
        State state;
        state.active = release;
        state.highest_sequence = release.sequence;
        state.notice = "installed";
        return write_state(context.root, state);
    }
    LIB_TRY(const State state, read_state(context.root));
    if (!same_release(state.active, release))
        return Error("installation already points to another version");
    return ok_status();
}

Status apply_staged_release(const LauncherContext &context)
{
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const UniqueFd running, acquire_exclusive_lock(context.root, "running"));
    LIB_TRY_STATUS(workers::check_running_programs(context));
    LIB_TRY(State state, read_state(context.root));
    LIB_TRY_STATUS(recover_interrupted_activation(context.root, state));
    if (state.staged)
        return activate_legacy_staged_release(context, state, nullptr);
    // Managed staging leaves a hand-off, not `staged`: it is switched in the
    // way a start switches it. With neither, "applied" would report a switch
    // that never happened.
    if (staged_release_waiting(context, state)) {
        LIB_TRY(const std::optional<handoff::Ready> ready, handoff::read_staged_ready(context));
        if (ready)
            return handoff::activate_staged_release(context, state, *ready, nullptr, false);
    }
    return Error("no staged release");
}

Result<Release> installed_version(const LauncherContext &context)
{
    LIB_TRY(const State state, read_state(context.root));
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, state.active, false));
    (void)m;
    return state.active;
}

Result<Release> installed_identity(const LauncherContext &context)
{
    LIB_TRY(const UniqueFd running, open_lock_file(context.root, "running"));
    LIB_TRY_STATUS(lock_shared(running, false));
    LIB_TRY(const State state, read_state(context.root));
    LIB_TRY_STATUS(verify_release_files(context, state.active, false));
    LIB_TRY_STATUS(run_startup_self_test(context, state.active, false));
    return state.active;
}

Status launcher_health_check(const LauncherContext &context)
{
    LIB_TRY(const Release release, installed_identity(context));
    (void)release;
    return ok_status();
}

} // namespace lib
