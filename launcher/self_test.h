#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/state_file.h"

#include <chrono>
#include <string>

namespace lib {

constexpr std::chrono::milliseconds kSelfTestLimit{45000};

// Runs the release's GUI program once headless ("--fast-health-check" when
// newStyle, else "--update-health-check", then the release's version) in
// its own folder with QT_QPA_PLATFORM=offscreen, in a process group of its
// own that dies with the launcher; exit code 0 passes. A run past the limit
// is ended with everything it started.
Status run_startup_self_test(const LauncherContext &context, const Release &release, bool newStyle,
                             std::chrono::milliseconds limit = kSelfTestLimit);

// The release's files against its signed list: schema 1 file by file (extra
// files allowed), schema 2 the whole folder.
Status verify_release_files(const LauncherContext &context, const Release &release, bool checkExpiry);

// Old releases (2.0.0.N, N below 1209) keep dated logs in program/qrxlog;
// they move to "state/retained-logs/<id>/" before a return to that release.
Status retain_release_logs(const std::string &root, const Release &release);

// "2.0.0.N" with N a decimal unsigned 32-bit number: N; otherwise none.
std::optional<std::uint32_t> build_number(const std::string &version);

} // namespace lib
