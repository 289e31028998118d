/*
 * Gives the available memory from the environment figure if that is well formed, else from the
 * first matching line of /proc/meminfo. The caller's value is written only on success.
 */
#include "platform/memory/available_memory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// A set figure: digits only, no sign, no overflow; anything else is ignored.
bool SetFigure(std::uint64_t *bytes)
{
    const char *text = std::getenv("QRX_AVAILABLE_MEMORY_BYTES");
    // strtoull itself would skip leading spaces and accept a sign, so the first character is
    // checked here.
    if (!text || *text < '0' || *text > '9')
        return false;
    char *end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    *bytes = static_cast<std::uint64_t>(value);
    return true;
}

} // namespace

bool AvailableMemoryBytes(std::uint64_t *bytes)
{
    if (SetFigure(bytes))
        return true;
    std::FILE *file = std::fopen("/proc/meminfo", "re");
    if (!file)
        return false;
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, file)) {
        unsigned long long kib = 0;
        // The 13 characters are the label; %llu skips the padding after it. The figure is in KiB:
        // 2048 gives 2097152 bytes.
        if (std::strncmp(line, "MemAvailable:", 13) == 0 && std::sscanf(line + 13, "%llu", &kib) == 1) {
            *bytes = static_cast<std::uint64_t>(kib) * 1024;
            found = true;
            break;
        }
    }
    std::fclose(file);
    return found;
}

} // namespace platform
