#include "launcher/launch.h"

#include "launcher/activation.h"
#include "launcher/installed_manifest.h"
#include "launcher/maintenance.h"
#include "launcher/progress_window.h"
#include "launcher/registration.h"
#include "launcher/release/install_root_files.h"
#include "launcher/rollback.h"
#include "launcher/running_programs.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/state_lock.h"

#include <chrono>
#include <cstdio>

namespace lib {
namespace {

constexpr std::chrono::seconds kEarlyFailure{60};

// The switch a launch makes before starting, under the exclusive locks.
Status ActivationStep(const LauncherContext &context, State &state, bool activate, progress::ProgressChannel *window)
{
    LIB_TRY_STATUS(workers::check_running_programs(context));
    if (state.pending)
        LIB_TRY_STATUS(recover_interrupted_activation(context.root, state));
    if (!activate)
        return ok_status();
    if (staged_release_waiting(context, state)) {
        LIB_TRY(const std::optional<handoff::Ready> ready, handoff::read_staged_ready(context));
        if (ready)
            return handoff::activate_staged_release(context, state, *ready, window, false);
    }
    if (state.staged)
        return activate_legacy_staged_release(context, state, window);
    return ok_status();
}

// Switches in what waits, when the exclusive locks can be had at once;
// otherwise someone else is at work and the current release starts.
Status ReleaseOperation(const LauncherContext &context, const UniqueFd &running, bool activate)
{
    LIB_TRY_STATUS(unlock(running));
    {
        auto operation = acquire_exclusive_lock(context.root, "operation");
        auto exclusive = operation.ok() ? acquire_exclusive_lock(context.root, "running")
                                        : Result<UniqueFd>(operation.error());
        if (operation.ok() && exclusive.ok()) {
            LIB_TRY(State state, read_state(context.root));
            std::unique_ptr<progress::ProgressWindow> window;
            if (staged_release_waiting(context, state) || state.staged)
                window = progress::ProgressWindow::open(std::string(), std::string(), false);
            const std::string notice = state.notice;
            const Status step = ActivationStep(context, state, activate, window ? window->channel() : nullptr);
            if (!step.ok()) {
                std::fprintf(stderr, "Update deferred: %s\n", step.error().message().c_str());
                if (state.notice == notice && !state.pending) {
                    state.notice = "update verification incomplete; previous version retained";
                    write_state(context.root, state);   // the launch goes on either way
                }
            }
            if (window)
                window->close();   // gone before the program shows
        }
    }
    return lock_shared(running, true);
}

} // namespace

Result<std::unique_ptr<platform::ChildProcess>> start_application(const LauncherContext &context, const State &state,
                                                                  const std::vector<std::string> &arguments)
{
    registration::refresh_installation_registration(context);
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, state.active, false));
    const std::string relative = registration::application_path(m.schema);
    LIB_TRY(const manifest::JoinedPath program, version_path(context.root, state.active.id, relative));
    const manifest::Asset *entry = nullptr;
    for (const manifest::Asset &asset : m.files)
        if (asset.path == relative)
            entry = &asset;
    if (!entry)
        return Error("missing application");
    LIB_TRY(const bool intact, file_matches_asset(program, entry->size, entry->sha256));
    if (!intact)
        return Error("active application damaged");
    const std::string full = program.full();
    platform::ChildOptions options;
    options.workingFolder = full.substr(0, full.find_last_of('/'));
    options.ownProcessGroup = true;
    auto child = std::make_unique<platform::ChildProcess>();
    const int started = child->Start(full, arguments, options);
    if (started != 0)
        return Error::Io(started, full);
    return child;
}

Result<int> launch(const LauncherContext &context, const std::vector<std::string> &arguments, bool recover,
                   bool activate)
{
    LIB_TRY(UniqueFd running, open_lock_file(context.root, "running"));
    LIB_TRY_STATUS(lock_shared(running, true));
    LIB_TRY(State state, read_state(context.root));
    const bool needed = state.pending || (activate && (state.staged || staged_release_waiting(context, state)));
    if (needed)
        LIB_TRY_STATUS(ReleaseOperation(context, running, activate));

    LIB_TRY(state, read_state(context.root));
    auto started = start_application(context, state, arguments);
    if (!started.ok()) {
        running = UniqueFd();
        if (recover && state.previous && rollback_to_previous(context, state.active).ok())
            return launch(context, arguments, false, false);
        return Error("application cannot start; recovery attempted", started.error());
    }
    std::unique_ptr<platform::ChildProcess> child = std::move(started.value());
    const auto began = std::chrono::steady_clock::now();
    int code = 0;
    int error = 0;
    if (child->Wait(std::chrono::milliseconds(-1), &code, &error) == platform::ChildProcess::State::Failed)
        return Error::Io(error, "wait");
    running = UniqueFd();
    const bool early = std::chrono::steady_clock::now() - began < kEarlyFailure;
    if (recover && (code < 0 || code == 1) && early && state.previous
        && rollback_to_previous(context, state.active).ok())
        return launch(context, arguments, false, false);
    run_post_launch_maintenance(context);   // never changes the exit code
    return code;
}

} // namespace lib
