#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/release/release_paths.h"

#include <string>

namespace lib {

// The "uninstall" command: removes what the launcher can prove is its own
// (every release file still as signed, emptied release folders, the signed
// manifests, download leftovers, a few state files, an unchanged guide) and
// leaves everything else. Holds the operation and running locks throughout.
Status manage_installation(const LauncherContext &context);

// Download leftovers (all of them) and the launcher's own state files.
Status remove_launcher_state(const std::string &root);

// Removes the folder when it is empty; the caller decides whether a failure matters.
Status remove_folder(const manifest::JoinedPath &path);

} // namespace lib
