#include "launcher/stage_command.h"

#include "launcher/atomic_write.h"
#include "launcher/installed_manifest.h"
#include "launcher/release/blob_source.h"
#include "launcher/release/feed_client.h"
#include "launcher/release/http_get.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/stdout_lines.h"
#include "launcher/release/web_url.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/state_file.h"
#include "launcher/state_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace lib {
namespace {

constexpr std::uint64_t kManifestLimit = 8388608;
constexpr std::uint64_t kReserve = 67108864;

Result<std::string> FetchFeedManifest(const desktopdelta_http::FeedClient &feed)
{
    LIB_TRY(const web_url::Url url, web_url::resolve_relative(feed.url, "feed.json"));
    LIB_TRY(desktopdelta_http::Response response, desktopdelta_http::http_get(feed, url, std::nullopt, true));
    const long status = response->Status();
    if (status < 200 || status > 299)
        return Error("HTTP status error (" + std::to_string(status) + ") for url (" + url.serialize() + ")");
    std::string body;
    bool over = false;
    const platform::http::Error error = response->ReadAll(kManifestLimit, &body, &over);
    if (error)
        return Error(desktopdelta_http::kNetworkUnavailable, desktopdelta_http::transport_error(error));
    if (over)
        return Error("manifest exceeds size limit");
    return body;
}

Result<std::uint64_t> FreeBytes(const std::string &folder)
{
    struct statvfs info;
    if (::statvfs(folder.c_str(), &info) != 0)
        return Error::Io(errno, folder);
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

Result<manifest::JoinedPath> FetchWithRetries(const desktopdelta_http::FeedClient &feed, const std::string &downloads,
                                              const manifest::Asset &asset)
{
    static const int kWaitsMs[] = {500, 1000};
    for (int attempt = 0;; ++attempt) {
        auto fetched = source::fetch_blob(feed, downloads, asset);
        if (fetched.ok() || attempt == 2)
            return fetched;
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitsMs[attempt]));
    }
}

Status FlushFile(const manifest::JoinedPath &path)
{
    LIB_TRY(UniqueFd file, open_for_writing(path, WriteMode::Keep));
    if (::fsync(file.get()) != 0)
        return Error("cannot flush staged file", Error::Io(errno, path.full()));
    return ok_status();
}

Result<std::string> StageLocked(const LauncherContext &context, const desktopdelta_http::FeedClient &feed)
{
    LIB_TRY(State state, read_state(context.root));
    if (state.pending)
        return Error("interrupted activation must recover before staging");
    LIB_TRY(const std::string document, FetchFeedManifest(feed));
    LIB_TRY(const manifest::Manifest m, manifest::parse_release_manifest(document, context.config, true));
    if (m.schema != 1)
        return Error("signed managed release requires a download handoff");
    const Release offered = handoff::release_from_manifest(m);
    if (m.sequence <= state.highest_sequence) {
        if (state.staged && same_release(*state.staged, offered))
            return std::string("staged");
        if (m.sequence == state.active.sequence && m.release_id == state.active.id)
            return std::string("current");
        return Error("stale or rejected release");
    }
    if (list_contains(m.release_id, state.rejected) || m.release_id == state.active.id
        || (state.previous && m.release_id == state.previous->id))
        return Error("release id cannot be reused");
    LIB_TRY(const manifest::Manifest installed, registration::read_installed_manifest(context, state.active, false));

    LIB_TRY(const manifest::JoinedPath binding, manifest::join_release_path(context.root, "manifests/" + m.release_id + ".json"));
    LIB_TRY(const bool bound, entry_exists(binding));
    if (bound) {
        // One past the limit of the fetched document is already another one.
        LIB_TRY(UniqueFd file, open_for_reading(binding));
        std::string existing;
        bool over = false;
        LIB_TRY_STATUS(read_up_to(file.get(), kManifestLimit, &existing, &over, binding.full()));
        if (over || existing != document)
            return Error("release id already used by another manifest");
    } else {
        LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(context.root, "versions/" + m.release_id));
        LIB_TRY(const bool untracked, entry_exists(folder));
        if (untracked)
            return Error("untracked version directory");
        LIB_TRY_STATUS(write_file_atomic(binding, document));
    }

    LIB_TRY(const manifest::JoinedPath downloads, manifest::join_release_path(context.root, "downloads"));
    std::uint64_t total = 0;
    for (const manifest::Asset &asset : m.files)
        total += asset.size;
    LIB_TRY(const std::uint64_t available, FreeBytes(context.root));
    const bool overflow = total > (UINT64_MAX - kReserve) / 2;
    if (overflow || 2 * total + kReserve >= available)
        return Error("insufficient disk space for safe update");

    std::uint32_t copied = 0;
    std::uint32_t downloaded = 0;
    for (std::size_t i = 0; i < m.files.size(); ++i) {
        const manifest::Asset &asset = m.files[i];
        LIB_TRY(const manifest::JoinedPath target, version_path(context.root, m.release_id, asset.path));
        LIB_TRY(const bool placed, file_matches_asset(target, asset.size, asset.sha256));
        if (placed)
            continue;
        manifest::JoinedPath parent = target;
        parent.parts.pop_back();
        LIB_TRY_STATUS(make_folders(parent));
        std::optional<manifest::JoinedPath> source;
        for (const manifest::Asset &old : installed.files) {
            if (old.path != asset.path || old.sha256 != asset.sha256 || old.size != asset.size)
                continue;
            LIB_TRY(const manifest::JoinedPath activeCopy, version_path(context.root, state.active.id, asset.path));
            LIB_TRY(const bool intact, file_matches_asset(activeCopy, asset.size, asset.sha256));
            if (intact) {
                source = activeCopy;
                ++copied;
            }
        }
        if (!source) {
            LIB_TRY(const manifest::JoinedPath blob, FetchWithRetries(feed, downloads.full(), asset));
            source = blob;
            ++downloaded;
        }
        LIB_TRY_STATUS(copy_file(*source, target));
        if (manifest::release_file_executable(asset.path))
            LIB_TRY_STATUS(set_mode(target, 0755));
        LIB_TRY_STATUS(FlushFile(target));
        LIB_TRY(const bool matches, file_matches_asset(target, asset.size, asset.sha256));
        if (!matches)
            return Error("staged file hash mismatch");
        if (i % 100 == 0)
            print_line("{\"done\":" + std::to_string(i + 1) + ",\"status\":\"downloading\",\"total\":"
                       + std::to_string(m.files.size()) + "}");
    }
    state.staged = offered;
    state.highest_sequence = m.sequence;
    state.notice = "staged; copied " + std::to_string(copied) + ", downloaded " + std::to_string(downloaded);
    LIB_TRY_STATUS(write_state(context.root, state));
    return std::string("staged");
}

} // namespace

Result<std::string> stage_from_feed_directory(const LauncherContext &context)
{
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const desktopdelta_http::FeedClient feed, desktopdelta_http::client_for_feed_directory(context.config.feed));
    return StageLocked(context, feed);
}

} // namespace lib
