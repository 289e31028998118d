#include "launcher/launch_update.h"

#include "launcher/activation.h"
#include "launcher/cooldown.h"
#include "launcher/launch.h"
#include "launcher/pipe_reader.h"
#include "launcher/running_programs.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/state_lock.h"
#include "launcher/update_config_loader.h"
#include "platform/child_process/child_process.h"

#include <climits>
#include <cstdlib>
#include <thread>

namespace launch_update {
namespace {

constexpr std::chrono::milliseconds kPoll{35};
constexpr std::chrono::seconds kDiscoveryWait{3};

std::uint64_t UnsignedOr(const nlohmann::json &line, const char *key, std::uint64_t fallback)
{
    const auto found = line.find(key);
    return found != line.end() && found->is_number_unsigned() ? found->get<std::uint64_t>() : fallback;
}

std::vector<std::string> StageArguments(const std::string &root)
{
    return {"--root", root, "stage"};
}

std::string OwnExecutable()
{
    const std::string own = platform::OwnExecutablePath();
    char resolved[PATH_MAX];
    return !own.empty() && ::realpath(own.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool MatchesHint(const handoff::Ready &ready, const desktopdelta_http::ReleaseHints &hint)
{
    return ready.releaseId == hint.releaseId && ready.sequence == hint.sequence
        && ready.manifestSha256 == hint.manifestSha256;
}

// Waits for the stage child while showing its progress; false when the
// user chose the old version.
lib::Result<bool> StageInChild(const lib::LauncherContext &context, progress::ProgressWindow &window)
{
    const std::string own = OwnExecutable();
    if (own.empty())
        return lib::Error("missing executable directory");
    platform::ChildOptions options;
    options.output = platform::ChildStream::Pipe;
    options.error = platform::ChildStream::Null;
    options.ownProcessGroup = true;
    options.dieWithParent = true;
    platform::ChildProcess child;
    const int started = child.Start(own, StageArguments(context.root), options);
    if (started != 0)
        return lib::Error::Io(started, own);
    auto lines = std::make_shared<JsonChannel>();
    std::thread reader(pipe_reader_thread, child.TakeOutput(), lines);
    const auto finish = [&]() {
        lines->CloseReceiver();
        reader.join();
    };
    while (window.choice() != progress::UseOldVersion) {
        nlohmann::json line;
        if (lines->Receive(std::chrono::milliseconds(0), &line) == JsonChannel::Outcome::Value) {
            unsigned percent = 0;
            std::string text;
            if (map_stage_progress(line, &percent, &text))
                handoff::report_progress(window.channel(), percent, text);
            continue;
        }
        int code = 0;
        int error = 0;
        const platform::ChildProcess::State state = child.Poll(&code, &error);
        if (state == platform::ChildProcess::State::Running) {
            std::this_thread::sleep_for(kPoll);
            continue;
        }
        finish();
        if (state == platform::ChildProcess::State::Failed)
            return lib::Error::Io(error, "wait");
        if (code != 0)
            return lib::Error("staging failed");
        return true;
    }
    child.Kill();
    int code = 0;
    child.Wait(std::chrono::milliseconds(-1), &code);
    finish();
    return false;
}

lib::Result<bool> Activate(const lib::LauncherContext &context, const desktopdelta_http::ReleaseHints &hint,
                           progress::ProgressWindow &window)
{
    if (window.choice() == progress::UseOldVersion)
        return false;
    LIB_TRY(const lib::UniqueFd operation, lib::open_lock_file(context.root, "operation"));
    LIB_TRY_STATUS(lib::lock_exclusive_now(operation));
    auto running = lib::acquire_exclusive_lock(context.root, "running");
    if (!running.ok())
        return false;   // a program was started meanwhile
    LIB_TRY_STATUS(workers::check_running_programs(context));
    if (!window.commit())
        return false;
    LIB_TRY(lib::State state, lib::read_state(context.root));
    LIB_TRY(const std::optional<handoff::Ready> ready, handoff::read_staged_ready(context));
    if (!ready)
        return lib::Error("candidate unavailable");
    if (!MatchesHint(*ready, hint))
        return lib::Error("candidate changed");
    LIB_TRY_STATUS(handoff::activate_staged_release(context, state, *ready, window.channel(), true));
    return true;
}

void RaiseRunningSession(const std::string &root)
{
    const std::string own = OwnExecutable();
    if (!own.empty())
        progress::find_progress_window(progress::marker_property_name(root), own);
}

lib::Result<int> LaunchCurrent(const lib::LauncherContext &context, const std::vector<std::string> &arguments)
{
    return lib::launch(context, arguments, true, false);
}

} // namespace

bool map_stage_progress(const nlohmann::json &line, unsigned *percent, std::string *text)
{
    if (!line.is_object())
        return false;
    const auto status = line.find("status");
    if (status == line.end() || !status->is_string() || status->get<std::string>() != "downloading")
        return false;
    const std::uint64_t received = UnsignedOr(line, "receivedBytes", 0) / 1024;
    const std::uint64_t rate = UnsignedOr(line, "bytesPerSecond", 0) / 1024;
    const std::uint64_t done = UnsignedOr(line, "doneBytes", 0);
    std::uint64_t total = UnsignedOr(line, "totalBytes", 1);
    if (total == 0)
        total = 1;
    const std::uint64_t product = done != 0 && 45 > UINT64_MAX / done ? UINT64_MAX : done * 45;
    *percent = static_cast<unsigned>(std::min<std::uint64_t>(product / total, 45));
    *text = "正在下载更新（已收 " + std::to_string(received) + " KB，" + std::to_string(rate) + " KB/s）";
    return true;
}

std::unique_ptr<progress::ProgressWindow> open_session_window(const std::string &root, const std::string &version)
{
    return progress::ProgressWindow::open(progress::marker_property_name(root), version, true);
}

lib::Result<bool> run_launch_update(const lib::LauncherContext &context, const desktopdelta_http::ReleaseHints &hint,
                                    progress::ProgressWindow &window)
{
    LIB_TRY(const std::optional<handoff::Ready> ready, handoff::read_staged_ready(context));
    if (!ready || !MatchesHint(*ready, hint)) {
        LIB_TRY(const bool staged, StageInChild(context, window));
        if (!staged)
            return false;
    }
    return Activate(context, hint, window);
}

lib::Result<int> run_launch_command(const lib::LauncherContext &context, const std::vector<std::string> &arguments)
{
    if (!lib::is_managed_feed(context.config.feed))
        return lib::launch(context, arguments, true, true);
    auto acquired = lib::acquire_exclusive_lock(context.root, "startup-update");
    if (!acquired.ok()) {
        RaiseRunningSession(context.root);
        return 0;
    }
    lib::UniqueFd startup = std::move(acquired.value());   // assigning an empty handle releases it
    {
        auto probe = lib::acquire_exclusive_lock(context.root, "running");
        if (!probe.ok()) {
            // A program of the installation runs: stage in the background for its next start.
            startup = lib::UniqueFd();
            const std::string own = OwnExecutable();
            if (!own.empty())
                platform::StartDetached(own, StageArguments(context.root));
            return LaunchCurrent(context, arguments);
        }
    }
    const auto state = lib::read_state(context.root);
    if (!state.ok())
        return state.error();

    auto channel = std::make_shared<desktopdelta_http::MessageChannel>();
    try {
        std::thread(desktopdelta_http::download_worker, desktopdelta_http::DownloadWorkerStart{channel, context.config})
            .detach();
    } catch (const std::exception &) {
        startup = lib::UniqueFd();
        return LaunchCurrent(context, arguments);
    }
    const std::optional<desktopdelta_http::WorkerMessage> message = channel->Receive(kDiscoveryWait);
    const desktopdelta_http::ReleaseHints *hint =
        message ? std::get_if<desktopdelta_http::ReleaseHints>(&*message) : nullptr;
    if (!hint) {
        startup = lib::UniqueFd();
        return LaunchCurrent(context, arguments);
    }
    const Cooldown cooldown = read_cooldown(context.root);
    const lib::State &s = state.value();
    if (hint->sequence <= s.highest_sequence || lib::list_contains(hint->releaseId, s.rejected)
        || (cooldown.id == hint->releaseId && cooldown.until > unix_now())
        || !workers::check_running_programs(context).ok()) {
        startup = lib::UniqueFd();
        return LaunchCurrent(context, arguments);
    }
    {
        std::unique_ptr<progress::ProgressWindow> window = open_session_window(context.root, hint->version);
        const lib::Result<bool> session = run_launch_update(context, *hint, *window);
        if (!session.ok())
            record_session_failure(context.root, hint->releaseId);   // its own failure changes nothing
        window->close();
    }
    startup = lib::UniqueFd();
    return LaunchCurrent(context, arguments);
}

} // namespace launch_update
