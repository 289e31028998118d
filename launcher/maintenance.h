#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"

namespace lib {

// After the GUI program has ended: removes the files of every queued
// release nothing uses any more, file by file and only where a file still
// matches its signed size and digest, then download leftovers older than
// 14 days. Takes the operation and running locks; the caller ignores the
// outcome.
Status run_post_launch_maintenance(const LauncherContext &context);

} // namespace lib
