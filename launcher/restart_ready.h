#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"

#include <chrono>
#include <string>

namespace lib {

// The "restart-ready" command the GUI starts when the user chose to restart
// into a staged release: waits (every 150 ms, at most `patience`) until no
// GUI of the installation holds the running lock, as long as the hand-off
// still asks for a restart into that manifest, then launches with the
// activation flag. Ends quietly (exit code 0) when the hand-off no longer
// asks for it or the wait runs out.
Result<int> run_restart_ready(const LauncherContext &context, const std::string &manifestSha256,
                              std::chrono::milliseconds patience = std::chrono::seconds(90));

} // namespace lib
