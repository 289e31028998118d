#include "launcher/release/candidate_staging.h"

#include "launcher/atomic_write.h"
#include "launcher/file_index.h"
#include "launcher/handoff.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/stdout_lines.h"
#include "launcher/state_file.h"
#include "launcher/state_lock.h"
#include "platform/files/file_names.h"

#include <sys/statvfs.h>
#include <unordered_set>

namespace desktopdelta {
namespace {

constexpr std::uint64_t kManifestLimit = 8388608;
constexpr std::uint64_t kSpaceMargin = 67108864;
constexpr std::uint64_t kLargeFile = 33554432;

struct Plan {
    std::vector<manifest::Asset> transfers;
    std::unordered_set<std::string> digests;
};

lib::Result<manifest::JoinedPath> Downloads(const std::string &root, const std::string &sha256, const char *suffix)
{
    return manifest::join_release_path(root, "state/downloads/" + sha256 + suffix);
}

lib::Status PlanFile(const LauncherContext &context, const manifest::Asset &asset, const manifest::Manifest &installed,
                     const std::unordered_map<std::string, const manifest::Asset *> &byPath,
                     const std::unordered_map<std::string, const manifest::Asset *> &byDigest,
                     const inventory::ReleaseInventory &inventory,
                     const std::optional<std::map<std::string, inventory::Stamp>> &index, Plan *plan)
{
    const auto same = byPath.find(asset.path);
    if (same != byPath.end() && same->second->sha256 == asset.sha256 && same->second->size == asset.size) {
        LIB_TRY(const bool unchanged, installed_file_matches(inventory, asset, index));
        if (unchanged)
            return lib::ok_status();
    }
    if (!plan->digests.insert(asset.sha256).second)
        return lib::ok_status();
    LIB_TRY(const manifest::JoinedPath blob, Downloads(context.root, asset.sha256, ".blob"));
    LIB_TRY(const bool present, lib::file_matches_asset(blob, asset.size, asset.sha256));
    if (present)
        return lib::ok_status();
    const auto copy = byDigest.find(asset.sha256);
    if (copy != byDigest.end()) {
        LIB_TRY(const manifest::JoinedPath source, lib::version_path(context.root, installed.release_id, copy->second->path));
        LIB_TRY(const bool intact, lib::file_matches_asset(source, asset.size, asset.sha256));
        if (intact) {
            LIB_TRY(const manifest::JoinedPath part, Downloads(context.root, asset.sha256, ".part"));
            LIB_TRY_STATUS(lib::copy_file(source, part));
            LIB_TRY(lib::UniqueFd file, lib::open_for_writing(part, lib::WriteMode::Keep));
            LIB_TRY_STATUS(lib::sync_and_close(std::move(file), part.full()));
            LIB_TRY(const bool copied, lib::file_matches_asset(part, asset.size, asset.sha256));
            if (!copied)
                return lib::Error("copied content changed");
            return lib::rename_file(part, blob);
        }
    }
    plan->transfers.push_back(asset);
    return lib::ok_status();
}

lib::Status CheckSpace(const LauncherContext &context, const std::vector<manifest::Asset> &transfers,
                       const manifest::JoinedPath &downloads)
{
    std::uint64_t required = kSpaceMargin;
    for (const manifest::Asset &asset : transfers) {
        LIB_TRY(const manifest::JoinedPath part, Downloads(context.root, asset.sha256, ".part"));
        LIB_TRY(const bool exists, manifest::regular_file_exists(part));
        std::uint64_t missing = asset.size;
        if (exists) {
            LIB_TRY(const std::optional<std::uint64_t> length, lib::file_length(part));
            const std::uint64_t have = length.value_or(0);
            missing = have < asset.size ? asset.size - have : 0;
        }
        required += missing;
    }
    LIB_TRY(const std::uint64_t available, free_bytes(downloads));
    if (required > available)
        return lib::Error("insufficient disk space");
    return lib::ok_status();
}

// Blobs carry no file mode in the manifest; programs and libraries must come
// out executable, so their blobs get the mode their installed copies need.
lib::Status MarkExecutables(const LauncherContext &context, const manifest::Manifest &candidate)
{
    for (const manifest::Asset &asset : candidate.files) {
        if (!manifest::release_file_executable(asset.path))
            continue;
        LIB_TRY(const manifest::JoinedPath blob, Downloads(context.root, asset.sha256, ".blob"));
        LIB_TRY(const bool exists, manifest::regular_file_exists(blob));
        if (exists)
            LIB_TRY_STATUS(lib::set_mode(blob, 0755));
    }
    return lib::ok_status();
}

lib::Result<std::string> StageLocked(const LauncherContext &context, const desktopdelta_http::FeedClient &feed)
{
    LIB_TRY(const lib::State state, lib::read_state(context.root));
    LIB_TRY(const manifest::JoinedPath readyPath, manifest::join_release_path(context.root, "state/staged-ready.json"));
    LIB_TRY(const std::optional<handoff::Ready> first, handoff::load_staged_ready(readyPath));
    if (first && first->intent == "restart-now" && first->sequence > state.highest_sequence
        && !lib::list_contains(first->releaseId, state.rejected)) {
        auto choice = lib::acquire_exclusive_lock(context.root, "update-choice");
        if (!choice.ok())
            return std::string("restart-pending");
    }
    if (state.pending)
        return lib::Error("pending activation");
    LIB_TRY(const manifest::JoinedPath installedPath,
            manifest::join_release_path(context.root, "manifests/" + state.active.id + ".json"));
    LIB_TRY(const std::string installedDocument, lib::read_file_limited(installedPath, kManifestLimit));
    LIB_TRY(desktopdelta_http::CandidateOutcome outcome,
            desktopdelta_http::fetch_published_candidate(feed, context.config, installedDocument));
    if (!outcome.published)
        return std::string("no-release");
    const desktopdelta_http::Candidate &candidate = outcome.candidate;
    const manifest::Manifest &next = candidate.manifest;
    LIB_TRY(const manifest::Manifest installed,
            manifest::parse_release_manifest(installedDocument, context.config, false));
    if (installed.release_id != state.active.id || installed.sequence != state.active.sequence
        || installed.version != state.active.version)
        return lib::Error("active inventory mismatch");
    if (next.sequence <= state.highest_sequence) {
        if (next.sequence == installed.sequence && lib::sha256_hex(installedDocument) == candidate.manifest_sha256)
            return std::string("current");
        return lib::Error("older release rejected");
    }
    if (next.release_id == state.active.id || lib::list_contains(next.release_id, state.rejected)
        || (state.previous && state.previous->id == next.release_id))
        return lib::Error("release id reused");
    LIB_TRY(const std::optional<handoff::Ready> second, handoff::load_staged_ready(readyPath));
    if (second)
        LIB_TRY_STATUS(check_staged_marker(*second, candidate));
    LIB_TRY(const manifest::JoinedPath stagedManifest,
            manifest::join_release_path(context.root, "state/staging/" + next.release_id + "/manifest.json"));
    LIB_TRY(const bool stagedExists, lib::entry_exists(stagedManifest));
    if (stagedExists) {
        LIB_TRY(const std::string stagedBytes, lib::read_file_limited(stagedManifest, kManifestLimit));
        if (stagedBytes != candidate.manifest_document)
            return lib::Error("candidate identity changed");
    }
    LIB_TRY(const manifest::JoinedPath launcher,
            manifest::join_release_path(context.root, platform::ProgramFileName("Tarvic2.0.exe")));
    LIB_TRY(const std::string launcherDigest, manifest::sha256_file_hex(launcher));
    if (launcherDigest != candidate.bootstrap_sha256)
        return std::string("full-required");
    LIB_TRY(const manifest::JoinedPath downloads, manifest::join_release_path(context.root, "state/downloads"));
    LIB_TRY_STATUS(lib::make_folders(downloads));

    const auto byPath = handoff::index_assets_by_path(installed.files);
    const auto byDigest = index_assets_by_digest(installed.files);
    LIB_TRY(const manifest::JoinedPath versionFolder,
            manifest::join_release_path(context.root, "versions/" + installed.release_id));
    LIB_TRY(const inventory::ReleaseInventory inventory, inventory::scan_managed_release(versionFolder));
    const std::optional<inventory::Index> loaded =
        inventory::load_file_index(context.root, installed.release_id, lib::sha256_hex(installedDocument));
    const std::optional<std::map<std::string, inventory::Stamp>> index =
        loaded ? std::optional<std::map<std::string, inventory::Stamp>>(loaded->files) : std::nullopt;
    Plan plan;
    for (const manifest::Asset &asset : next.files)
        LIB_TRY_STATUS(PlanFile(context, asset, installed, byPath, byDigest, inventory, index, &plan));
    LIB_TRY_STATUS(CheckSpace(context, plan.transfers, downloads));

    std::uint64_t total = 0;
    bool large = false;
    for (const manifest::Asset &asset : plan.transfers) {
        total += asset.size;
        large = large || asset.size > kLargeFile;
    }
    TransferProgress progress(total);
    LIB_TRY_STATUS(run_transfer_workers(plan.transfers, large ? 1 : 3, candidate, installed, progress, context, feed));
    LIB_TRY_STATUS(MarkExecutables(context, next));

    LIB_TRY(const bool published, handoff::confirm_release_published(feed, context.config, next.release_id,
                                                                     candidate.manifest_sha256, false));
    if (!published)
        return lib::Error("release no longer published");
    LIB_TRY(const manifest::JoinedPath stagedReceipt,
            manifest::join_release_path(context.root, "state/staging/" + next.release_id + "/receipt.json"));
    LIB_TRY_STATUS(lib::write_file_atomic(stagedManifest, candidate.manifest_document));
    LIB_TRY_STATUS(lib::write_file_atomic(stagedReceipt, candidate.receipt_document));
    LIB_TRY_STATUS(handoff::write_staged_ready(context.root, candidate));
    std::uint64_t received = 0;
    {
        std::lock_guard<std::mutex> lock(progress.mutex);
        received = progress.receivedBytes;
    }
    lib::print_line("{\"manifestSha256\":\"" + candidate.manifest_sha256 + "\",\"receivedBytes\":"
                    + std::to_string(received) + ",\"status\":\"ready\"}");
    return std::string("staged");
}

} // namespace

lib::Result<std::string> stage_candidate_release(const LauncherContext &context,
                                                 const desktopdelta_http::FeedClient &feed)
{
    LIB_TRY(lib::UniqueFd lock, lib::open_lock_file(context.root, "operation"));
    LIB_TRY_STATUS(lib::lock_exclusive_now(lock));
    return StageLocked(context, feed);   // the lock goes with `lock` on return
}

lib::Result<bool> installed_file_matches(const inventory::ReleaseInventory &installed, const manifest::Asset &asset,
                                         const std::optional<std::map<std::string, inventory::Stamp>> &index)
{
    const auto entry = installed.files.find(asset.path);
    if (entry == installed.files.end() || entry->second.size != asset.size)
        return false;
    if (index && entry->second.readonly) {
        const auto recorded = index->find(asset.path);
        if (recorded != index->end() && recorded->second == entry->second)
            return true;
    }
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installed.folder, asset.path));
    LIB_TRY(const std::string digest, manifest::sha256_file_hex(path));
    return digest == asset.sha256;
}

std::unordered_map<std::string, const manifest::Asset *> index_assets_by_digest(const std::vector<manifest::Asset> &files)
{
    std::unordered_map<std::string, const manifest::Asset *> map;
    for (const manifest::Asset &asset : files)
        map[asset.sha256] = &asset;
    return map;
}

lib::Result<std::uint64_t> free_bytes(const manifest::JoinedPath &folder)
{
    LIB_TRY(lib::UniqueFd parent, lib::open_parent_folder(folder, false));
    struct statvfs info;
    if (::fstatvfs(parent.get(), &info) != 0)
        return lib::Error::Io(errno, folder.full());
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

} // namespace desktopdelta
