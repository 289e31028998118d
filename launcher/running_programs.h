#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"

#include <string>

namespace workers {

// Fails "installed work is still running" while a process runs a program of
// any recorded release (every signed manifest under "manifests/"): its image
// is one of the release folders' programs, or, for an interpreter (Python,
// Java), a script argument lies inside a release folder. Processes that
// cannot be looked at (another user's) are passed over.
lib::Status check_running_programs(const lib::LauncherContext &context);

// The comparison key of a path: Linux names are case-sensitive, so the
// canonical path itself (the path as given when it cannot be resolved).
std::string path_key(const std::string &path);

} // namespace workers
