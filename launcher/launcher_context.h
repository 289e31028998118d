#pragma once

#include "launcher/release/update_config.h"

#include <string>

namespace lib {

// What every launcher operation works on: the installation root (canonical)
// and the trusted update configuration. Built once per run.
struct LauncherContext {
    std::string root;
    Config config;
};

} // namespace lib
