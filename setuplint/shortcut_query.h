#pragma once

#include <string>

// `setuplint --shortcut-points <link> <target>` and `--guide-in-root <link>
// <root>`: 0 when the shortcut names that target (or a guide text the root
// owns), 1 otherwise or when it cannot be read. Only the target counts.

int shortcutPointsTo(const std::string &linkFile, const std::string &expected, bool guideMode);
