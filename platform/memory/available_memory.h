#pragma once

#include <cstdint>

namespace platform {

// The memory a process may still take without swapping, in bytes (Linux:
// MemAvailable of /proc/meminfo), the stand-in of the smaller of available
// virtual memory and page file. False when it cannot be read.
bool AvailableMemoryBytes(std::uint64_t *bytes);

} // namespace platform
