#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/progress_window.h"
#include "launcher/release/blob_source.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace launch_update {

// The "launch" command: asks the managed feed (at most 3 s) whether a newer
// release is offered for automatic update; when one is and it is not
// cooling down, a windowless second launcher stages it while the session
// window shows the download and offers "先用旧版"; then it is switched in
// and the GUI program starts. Only one session runs per installation: a
// second launch raises the running session's window and ends with 0.
lib::Result<int> run_launch_command(const lib::LauncherContext &context, const std::vector<std::string> &arguments);

// The session proper: true when the release was activated.
lib::Result<bool> run_launch_update(const lib::LauncherContext &context, const desktopdelta_http::ReleaseHints &hint,
                                    progress::ProgressWindow &window);

std::unique_ptr<progress::ProgressWindow> open_session_window(const std::string &root, const std::string &version);

// A stage progress line as (percent, text) for the window; false for lines
// that do not change it (anything but "downloading").
bool map_stage_progress(const nlohmann::json &line, unsigned *percent, std::string *text);

} // namespace launch_update
