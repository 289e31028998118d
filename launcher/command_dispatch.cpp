#include "launcher/command_dispatch.h"

#include "launcher/launch.h"
#include "launcher/launch_update.h"
#include "launcher/release/strict_json.h"
#include "launcher/release_commands.h"
#include "launcher/restart_ready.h"
#include "launcher/rollback.h"
#include "launcher/running_programs.h"
#include "launcher/stage_command.h"
#include "launcher/state_lock.h"
#include "launcher/uninstall.h"
#include "launcher/update_config_loader.h"
#include "platform/child_process/child_process.h"
#include "platform/launcher_window/error_box.h"

#include <cstdio>
#include <cerrno>

namespace entry {
namespace {

// What a command leaves to the dispatcher: an exit code, a status word,
// bare text, or nothing.
struct Outcome {
    int exitCode = 0;
    std::string stdoutText;
};

void WriteOut(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string Object(const std::vector<std::pair<std::string, std::string>> &members)
{
    manifest::Json object = manifest::Json::object();   // keys come out in byte order
    for (const auto &[key, value] : members)
        object[key] = value;
    return object.dump(-1, ' ', false, manifest::Json::error_handler_t::replace);
}

std::string StatusLine(const std::string &word)
{
    return Object({{"status", word}}) + "\n";
}

lib::Status CanUninstall(const lib::LauncherContext &context)
{
    LIB_TRY(const lib::UniqueFd operation, lib::acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const lib::UniqueFd running, lib::acquire_exclusive_lock(context.root, "running"));
    return workers::check_running_programs(context);
}

lib::Result<Outcome> Dispatch(const lib::LauncherContext &context, const std::string &word,
                              const std::vector<std::string> &rest)
{
    Outcome outcome;
    if (word == "launch") {
        LIB_TRY(outcome.exitCode, launch_update::run_launch_command(context, rest));
    } else if (word == "--skip-update") {
        LIB_TRY(outcome.exitCode, lib::launch(context, rest, true, false));
    } else if (word == "restart-ready") {
        if (rest.size() != 1)
            return lib::Error("missing restart identity");
        LIB_TRY(outcome.exitCode, lib::run_restart_ready(context, rest[0]));
    } else if (word == "stage" || word == "check") {
        LIB_TRY(const std::string status, lib::run_stage(context));
        outcome.stdoutText = StatusLine(status);
    } else if (word == "apply") {
        LIB_TRY_STATUS(lib::apply_staged_release(context));
        outcome.stdoutText = StatusLine("applied");
    } else if (word == "rollback") {
        LIB_TRY_STATUS(lib::rollback_to_previous(context, std::nullopt));
        outcome.stdoutText = StatusLine("rolled_back");
    } else if (word == "status") {
        LIB_TRY(const lib::State state, lib::read_state(context.root));
        outcome.stdoutText = state_to_json(state) + "\n";
    } else if (word == "installed-version") {
        LIB_TRY(const lib::Release release, lib::installed_version(context));
        outcome.stdoutText = release.version;
    } else if (word == "installed-identity") {
        LIB_TRY(const lib::Release release, lib::installed_identity(context));
        outcome.stdoutText = release.version + "|" + release.id;
    } else if (word == "--launcher-health-check") {
        LIB_TRY_STATUS(lib::launcher_health_check(context));
    } else if (word == "init-install") {
        if (rest.size() != 1)
            return lib::Error("missing initial release");
        LIB_TRY_STATUS(lib::init_install(context, rest[0]));
    } else if (word == "uninstall") {
        LIB_TRY_STATUS(lib::manage_installation(context));
    } else if (word == "can-uninstall") {
        LIB_TRY_STATUS(CanUninstall(context));
    } else {
        return lib::Error("unknown updater command");
    }
    return outcome;
}

lib::Result<Outcome> Run(std::vector<std::string> arguments, std::string_view trustedConfigSha256)
{
    std::string root;
    if (!arguments.empty() && arguments[0] == "--root") {
        if (arguments.size() < 2)
            return lib::Error("missing install root");
        root = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    } else {
        const std::string own = platform::OwnExecutablePath();
        if (own.empty())
            return lib::Error::Io(errno ? errno : ENOENT, "/proc/self/exe");
        const auto slash = own.find_last_of('/');
        if (slash == std::string::npos)
            return lib::Error("missing executable directory");
        root = slash == 0 ? "/" : own.substr(0, slash);
    }
    LIB_TRY(const lib::LauncherContext context, lib::load_update_config(root, trustedConfigSha256));
    std::string word = "launch";
    if (!arguments.empty()) {
        word = arguments[0];
        arguments.erase(arguments.begin());
    }
    return Dispatch(context, word, arguments);
}

} // namespace

std::string state_to_json(const lib::State &state)
{
    return lib::state_json(state, false);
}

int run_launcher(const std::vector<std::string> &arguments, std::string_view trustedConfigSha256)
{
    lib::Result<Outcome> outcome = [&]() -> lib::Result<Outcome> {
        try {
            return Run(arguments, trustedConfigSha256);
        } catch (const std::exception &error) {
            return lib::Error(error.what());
        }
    }();
    if (outcome.ok()) {
        WriteOut(outcome.value().stdoutText);
        return outcome.value().exitCode;
    }
    const std::string line = Object({{"message", outcome.error().message()}, {"status", "error"}}) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    if (arguments.empty())
        platform::ShowErrorBox("Tarvic2.0", "软件启动失败。请重新打开；如仍失败，请联系客服。");
    return 1;
}

} // namespace entry
