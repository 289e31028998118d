#pragma once

#include "launcher/state_file.h"

#include <string>
#include <string_view>
#include <vector>

// The launcher program's entry: finds the installation root, loads the
// trusted update configuration, runs the command word and reports the
// outcome (a JSON object or bare text on standard output, or the exit code;
// a failure as {"message":…,"status":"error"} on standard error and exit
// code 1, with a message box when the launcher was started without
// arguments). The C++ entry point itself is the program's main(), so this
// module is "entry" rather than "main".

namespace entry {

// arguments: everything after the program path.
int run_launcher(const std::vector<std::string> &arguments, std::string_view trustedConfigSha256);

// The state in the compact form "status" prints.
std::string state_to_json(const lib::State &state);

} // namespace entry
