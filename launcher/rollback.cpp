#include "launcher/rollback.h"

#include "launcher/registration.h"
#include "launcher/running_programs.h"
#include "launcher/self_test.h"
#include "launcher/state_lock.h"

namespace lib {

Status recover_interrupted_activation(const std::string &root, State &state)
{
    if (!state.pending)
        return ok_status();
    state.rejected.push_back(state.pending->id);
    state.pending.reset();
    state.staged.reset();
    state.notice = "interrupted activation recovered; previous version retained";
    return write_state(root, state);
}

Status rollback_to_previous(const LauncherContext &context, const std::optional<Release> &expectedActive)
{
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const UniqueFd running, acquire_exclusive_lock(context.root, "running"));
    LIB_TRY_STATUS(workers::check_running_programs(context));
    LIB_TRY(State state, read_state(context.root));
    LIB_TRY_STATUS(recover_interrupted_activation(context.root, state));
    if (expectedActive && !same_release(state.active, *expectedActive))
        return ok_status();
    if (!state.previous)
        return Error("no previous release");
    const Release previous = *state.previous;
    LIB_TRY_STATUS(retain_release_logs(context.root, previous));
    // A release that once ran is judged by its files and its start, not by
    // whether its manifest has expired since.
    LIB_TRY_STATUS(verify_release_files(context, previous, false));
    LIB_TRY_STATUS(run_startup_self_test(context, previous, false));
    state.rejected.push_back(state.active.id);
    state.active = previous;
    state.previous.reset();
    state.staged.reset();
    state.notice = "rolled back";
    LIB_TRY_STATUS(write_state(context.root, state));
    registration::refresh_installation_registration(context);
    return ok_status();
}

} // namespace lib
