#include "launcher/release/blob_source.h"

#include "launcher/release/discovery.h"
#include "launcher/release/http_get.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"

#include <cerrno>
#include <sys/stat.h>

namespace source {
namespace {

lib::Status MakeFolderPath(const std::string &folder)
{
    std::string prefix;
    std::size_t at = 0;
    while (at <= folder.size()) {
        const std::size_t slash = folder.find('/', at);
        prefix = folder.substr(0, slash == std::string::npos ? folder.size() : slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            return lib::Error::Io(errno, prefix);
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    return lib::ok_status();
}

} // namespace

lib::Result<manifest::JoinedPath> fetch_blob(const desktopdelta_http::FeedClient &feed,
                                             const std::string &downloadFolder, const manifest::Asset &asset)
{
    LIB_TRY_STATUS(MakeFolderPath(downloadFolder));
    LIB_TRY(const manifest::JoinedPath part, manifest::join_release_path(downloadFolder, asset.sha256 + ".part"));
    LIB_TRY(const bool complete, lib::file_matches_asset(part, asset.size, asset.sha256));
    if (complete)
        return part;
    LIB_TRY(const std::optional<std::uint64_t> existing, lib::file_length(part));
    const std::uint64_t length = existing.value_or(0);
    std::uint64_t start = length < asset.size ? length : 0;
    LIB_TRY(const web_url::Url url, web_url::resolve_relative(feed.url, "blobs/" + asset.sha256));
    // A plain GET with the client's own headers: no 429 wait here, every
    // 4xx and 5xx answer is a status error, and the caller retries.
    platform::http::Request request;
    request.url = url.serialize();
    if (start > 0)
        request.headers.push_back({"Range", "bytes=" + std::to_string(start) + "-"});
    platform::http::Error sendError;
    desktopdelta_http::Response response = feed.client->Send(request, &sendError);
    if (!response)
        return desktopdelta_http::transport_error(sendError);
    const long status = response->Status();
    if (status >= 400 && status <= 599)
        return lib::Error(std::string("HTTP status ") + (status >= 500 ? "server" : "client") + " error ("
                          + std::to_string(status) + ") for url (" + url.serialize() + ")");
    if (status == 206) {
        const auto range = response->HeaderValue("Content-Range");
        const std::string expected = "bytes " + std::to_string(start) + "-"
            + std::to_string(asset.size == 0 ? 0 : asset.size - 1) + "/" + std::to_string(asset.size);
        if (!range || !desktopdelta_http::visible_ascii(*range) || range->find('\t') != std::string::npos
            || *range != expected)
            return lib::Error("invalid range response");
    } else if (status == 200) {
        start = 0;
    } else {
        return lib::Error("invalid blob response");
    }
    if (response->ContentLength() >= 0 && static_cast<std::uint64_t>(response->ContentLength()) != asset.size - start)
        return lib::Error("blob length mismatch");
    LIB_TRY(lib::UniqueFd file,
            lib::open_for_writing(part, start > 0 ? lib::WriteMode::Append : lib::WriteMode::Truncate));
    std::uint64_t total = start;
    char block[65536];
    for (;;) {
        std::size_t got = 0;
        const platform::http::Error readError = response->Read(block, sizeof block, &got);
        // A body cut short ends the copy; what arrived stays for the next resume.
        if (readError && readError.kind != platform::http::TransportError::Transfer)
            return desktopdelta_http::transport_error(readError);
        if (readError || got == 0)
            break;
        if (total + got > asset.size)
            return lib::Error("blob exceeds signed size");
        LIB_TRY_STATUS(lib::write_all(file.get(), std::string_view(block, got), part.full()));
        total += got;
    }
    LIB_TRY_STATUS(lib::sync_and_close(std::move(file), part.full()));
    if (total != asset.size)
        return lib::Error("incomplete download; retained for resume");
    LIB_TRY(const bool matches, lib::file_matches_asset(part, asset.size, asset.sha256));
    if (!matches) {
        LIB_TRY_STATUS(lib::truncate_file(part));
        return lib::Error("download hash rejected");
    }
    return part;
}

} // namespace source

namespace desktopdelta_http {

void MessageChannel::Send(WorkerMessage message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_receiverGone || m_message)
        return;
    m_message = std::move(message);
    m_ready.notify_all();
}

std::optional<WorkerMessage> MessageChannel::Receive(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait_for(lock, timeout, [this] { return m_message.has_value(); });
    return m_message;
}

void MessageChannel::CloseReceiver()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiverGone = true;
}

namespace {

bool HintVersion(const std::string &version)
{
    if (version.size() > 32)
        return false;
    for (char c : version)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

WorkerMessage Discover(const lib::Config &config)
{
    auto feed = client_for_config(config);
    if (!feed.ok())
        return feed.error();
    auto outcome = discover_release(feed.value(), config);
    if (!outcome.ok())
        return outcome.error();
    return hints_from_discovery(outcome.value());
}

} // namespace

WorkerMessage hints_from_discovery(const DiscoveryOutcome &outcome)
{
    if (!outcome.published)
        return NoHints{};
    const Discovery &d = outcome.discovery;
    if (!d.sequence || !d.manifestSha256 || !d.launchUpdatePolicy || *d.launchUpdatePolicy != "auto")
        return NoHints{};
    if (!lib::is_release_id(d.releaseId) || !manifest::is_digest_text(*d.manifestSha256) || !HintVersion(d.version))
        return lib::Error("invalid release hints");
    return ReleaseHints{d.releaseId, *d.manifestSha256, *d.sequence, d.version};
}

void download_worker(DownloadWorkerStart start)
{
    start.channel->Send(Discover(start.config));
}

} // namespace desktopdelta_http
