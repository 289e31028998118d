#pragma once

#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"

#include <string>
#include <string_view>

namespace lib {

// Loads "update-config.json" of the root: the file's SHA-256 must equal the
// digest the launcher carries before anything of it is read; then the
// record and its feed are checked. Returns the context with the canonical
// root.
Result<LauncherContext> load_update_config(const std::string &root, std::string_view trustedSha256);

// Whether the feed names the managed endpoint (ends in "/latest.json").
bool is_managed_feed(const std::string &feed);

} // namespace lib
