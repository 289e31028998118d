#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/state_file.h"

#include <string>

namespace lib {

// "init-install <id>": records the release the installer copied into
// versions/<id> (with manifests/<id>.json) as the active release, after
// verifying and self-testing it; marks its protected files read-only and
// writes the installed-file index. Creates state/current.json, or succeeds
// unchanged when it already names that release.
Status init_install(const LauncherContext &context, const std::string &releaseId);

// "apply": switches in the release a feed-folder staging recorded as
// staged, or else the release a managed hand-off names (not automatically);
// fails "no staged release" when neither waits.
Status apply_staged_release(const LauncherContext &context);

// The active release, checked against its installed manifest (no lock).
Result<Release> installed_version(const LauncherContext &context);
// The active release after its files were verified and it passed its
// self-test, under a shared running lock.
Result<Release> installed_identity(const LauncherContext &context);
// installed_identity without the answer.
Status launcher_health_check(const LauncherContext &context);

} // namespace lib
