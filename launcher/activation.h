#pragma once

#include "launcher/handoff.h"
#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/progress_message.h"
#include "launcher/state_file.h"

#include <string>

namespace handoff {

// Switches in the candidate the hand-off names: re-checks what staging
// established, asks the feed (three times) whether it is still the
// published release, builds and verifies its folder, records it as
// `pending` and self-tests it, and only then makes it active. Every failure
// keeps the previous release active; those the user should know of leave a
// notice. The caller holds the operation and running locks and has checked
// that no program of the installation runs; state is updated in place.
lib::Status activate_staged_release(const lib::LauncherContext &context, lib::State &state, const Ready &ready,
                                    progress::ProgressChannel *progress, bool automatic);

// Records the publication check's verdict: "cannot confirm" and "no longer
// published" write their notice (the latter also rejects the id) and fail.
lib::Status apply_publication_verdict(const PublicationVerdict &verdict, const std::string &releaseId,
                                      const std::string &root, lib::State &state);

} // namespace handoff

namespace lib {

// The older switch of a release that directory staging recorded in
// `staged` (layout schema 1): verify, self-test, switch.
Status activate_legacy_staged_release(const LauncherContext &context, State &state,
                                      progress::ProgressChannel *progress);

// verify_release_files (expiry checked) with progress up to 80 %.
Status verify_release_files_with_progress(const LauncherContext &context, const Release &release,
                                          progress::ProgressChannel *progress);

} // namespace lib
