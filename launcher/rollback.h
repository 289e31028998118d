#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/state_file.h"

#include <optional>
#include <string>

namespace lib {

// Returns to the previous release under the operation and running locks:
// verifies and self-tests it, rejects the release that was active, notice
// "rolled back". With an expected release that is no longer active, someone
// else has switched already: nothing more happens.
Status rollback_to_previous(const LauncherContext &context, const std::optional<Release> &expectedActive);

// A `pending` switch that never finished: its id is rejected, `staged`
// cleared, notice "interrupted activation recovered; previous version
// retained", state written. The active release stays.
Status recover_interrupted_activation(const std::string &root, State &state);

} // namespace lib
