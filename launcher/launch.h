#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/state_file.h"
#include "platform/child_process/child_process.h"

#include <memory>
#include <string>
#include <vector>

namespace lib {

// Starts the active release's GUI program and waits for it, holding the
// shared running lock all the while. First finishes or undoes a pending
// switch, and with activate switches in a waiting release; with recover an
// early failure (exit code negative or 1 within 60 s) returns to the
// previous release and starts that, once. Returns the program's exit code.
Result<int> launch(const LauncherContext &context, const std::vector<std::string> &arguments, bool recover,
                   bool activate);

// Starts the active program (after checking it against its signed size and
// digest) in its own folder and process group.
Result<std::unique_ptr<platform::ChildProcess>> start_application(const LauncherContext &context, const State &state,
                                                                  const std::vector<std::string> &arguments);

} // namespace lib
