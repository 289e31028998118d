#include "launcher/restart_ready.h"

#include "launcher/launch.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_paths.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"
#include "launcher/state_lock.h"
#include "platform/lock/file_lock.h"

#include <cerrno>
#include <thread>

namespace lib {
namespace {

bool IsIdentity(const std::string &text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Whether the hand-off still asks for a restart into this manifest.
Result<bool> StillAsked(const LauncherContext &context, const std::string &identity)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(context.root, "state/staged-ready.json"));
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (!regular)
        return false;
    LIB_TRY(const std::optional<std::uint64_t> length, file_length(path));
    if (!length || *length > 4096)
        return Error("invalid restart marker");
    LIB_TRY(const std::string bytes, read_file_limited(path, 4096));
    manifest::Json json;
    try {
        json = manifest::Json::parse(bytes);
    } catch (const manifest::Json::exception &error) {
        return Error(error.what());
    }
    if (!json.is_object())
        return false;
    const auto text = [&json](const char *key, const std::string &expected) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() && found->get<std::string>() == expected;
    };
    const auto schema = json.find("schemaVersion");
    return text("intent", "restart-now") && text("manifestSha256", identity) && text("channel", context.config.channel)
        && text("product", context.config.product) && schema != json.end() && schema->is_number_integer()
        && schema->get<std::int64_t>() == 1;
}

} // namespace

Result<int> run_restart_ready(const LauncherContext &context, const std::string &manifestSha256,
                              std::chrono::milliseconds patience)
{
    if (!IsIdentity(manifestSha256))
        return Error("invalid restart identity");
    const auto began = std::chrono::steady_clock::now();
    for (;;) {
        LIB_TRY(const bool asked, StillAsked(context, manifestSha256));
        if (!asked)
            return 0;
        LIB_TRY(const UniqueFd running, open_lock_file(context.root, "running"));
        const int error = platform::LockDescriptor(running.get(), platform::LockMode::Exclusive, false);
        if (error == 0) {
            unlock(running);
            return launch(context, {}, true, true);
        }
        if (error != EWOULDBLOCK)
            return Error::Io(error, "state/running.lock");
        if (std::chrono::steady_clock::now() - began > patience)
            return 0;   // the GUI keeps running
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

} // namespace lib
