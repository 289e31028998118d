#pragma once

#include <cstdint>

namespace platform {

// The memory a process may still take without swapping, in bytes (Linux:
// MemAvailable of /proc/meminfo), the stand-in of the smaller of available
// virtual memory and page file. QRX_AVAILABLE_MEMORY_BYTES, a whole number of
// bytes, stands for the machine's figure where a run must not depend on what
// other programs take at that moment (the tests); any other text there (a
// unit, a sign, spaces, an exponent, a figure past 64 bits) is ignored and the
// machine is read. False when it cannot be read.
bool AvailableMemoryBytes(std::uint64_t *bytes);

} // namespace platform
