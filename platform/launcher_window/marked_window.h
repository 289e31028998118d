#pragma once

#include <string>

namespace platform {

// Shows and raises the top-level window that carries the marker property and
// belongs to a process running ownExecutable (compared as canonical paths).
// False when there is no display or no such window.
bool RaiseMarkedWindow(const std::string &markerName, const std::string &ownExecutable);

} // namespace platform
