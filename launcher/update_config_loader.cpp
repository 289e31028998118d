/*
 * Loads the update configuration and refuses it unless its bytes have the expected digest. The
 * root is made canonical first, then the file is read under a size limit, hashed, parsed and its
 * feed checked. Which feed check applies depends on the ending of the feed text, the same test
 * that run_stage uses to choose its staging path.
 */
#include "launcher/update_config_loader.h"

#include "launcher/release/feed_client.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_paths.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/web_url.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace lib {
namespace {

constexpr std::uint64_t kConfigLimit = 65536;

Status CheckManagedFeed(const Config &config)
{
    LIB_TRY(const web_url::Url url, web_url::parse(config.feed));
    // All conditions must hold together. The path has to repeat the configured channel, so channel
    // "test" fits only "/api/v3/updates/test/latest.json"; an explicit port 443 is as good as
    // none.
    const bool fits = url.scheme == "https" && !url.host.empty() && url.port_or_default() == 443
        && url.username.empty() && url.password.empty() && !url.query && !url.fragment
        && config.product == "zembrak-expert" && (config.channel == "stable" || config.channel == "test")
        && url.path == "/api/v3/updates/" + config.channel + "/latest.json";
    if (!fits)
        return Error("invalid managed update endpoint");
    return ok_status();
}

} // namespace

bool is_managed_feed(const std::string &feed)
{
    static const std::string kSuffix = "/latest.json";
    // The size test comes first because the subtraction would wrap for a feed shorter than the
    // suffix.
    return feed.size() >= kSuffix.size() && feed.compare(feed.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

Result<LauncherContext> load_update_config(const std::string &root, std::string_view trustedSha256)
{
    // Joined just for its error: a root that is refused as given stops here, before realpath can
    // turn it into another path.
    LIB_TRY(const manifest::JoinedPath given, manifest::join_release_path(root, "update-config.json"));
    (void)given;
    char resolved[PATH_MAX];
    // realpath also fails when the root does not exist, and resolves links so that later paths
    // start from the real folder.
    if (!::realpath(root.c_str(), resolved))
        return Error::Io(errno, root);
    LauncherContext context;
    context.root = resolved;
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(context.root, "update-config.json"));
    LIB_TRY(const bool present, manifest::regular_file_exists(path));
    if (!present)
        return Error("invalid launcher configuration");
    LIB_TRY(const std::optional<std::uint64_t> length, file_length(path));
    if (!length || *length > kConfigLimit)
        return Error("invalid launcher configuration");
    LIB_TRY(UniqueFd file, open_for_reading(path));
    std::string bytes;
    bool over = false;
    // The limit is applied again while reading, since the file may have grown after its length was
    // taken.
    LIB_TRY_STATUS(read_up_to(file.get(), kConfigLimit, &bytes, &over, path.full()));
    if (over)
        return Error("invalid launcher configuration");
    // The digest covers the same bytes that are parsed next, so a file replaced after the read has
    // no effect.
    if (sha256_hex(bytes) != trustedSha256)
        return Error("launcher trust configuration changed");
    LIB_TRY(context.config, parse_update_config(bytes));
    if (is_managed_feed(context.config.feed)) {
        LIB_TRY_STATUS(CheckManagedFeed(context.config));
    } else {
        // Built and dropped at once, so an unusable feed folder is reported at load time instead
        // of at the first staging.
        LIB_TRY(const desktopdelta_http::FeedClient client,
                desktopdelta_http::client_for_feed_directory(context.config.feed));
        (void)client;
    }
    return context;
}

} // namespace lib
