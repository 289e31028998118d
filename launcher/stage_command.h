#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"

#include <string>

namespace lib {

// The "stage" (and "check") command: brings the newest published release
// into the installation beside the active one. A managed feed stages a
// candidate announced by the hand-off; a feed folder stages a schema-1
// release straight into its folder and records it as `staged`. Returns the
// result word; a managed failure first prints {"reason":…,"status":"error"}.
Result<std::string> run_stage(const LauncherContext &context);

// The reason word of a failure, from its whole message chain.
std::string stage_error_reason(const std::string &describedError);

// The feed-folder staging on its own.
Result<std::string> stage_from_feed_directory(const LauncherContext &context);

} // namespace lib
