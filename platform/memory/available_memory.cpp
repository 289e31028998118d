#include "platform/memory/available_memory.h"

#include <cstdio>
#include <cstring>

namespace platform {

bool AvailableMemoryBytes(std::uint64_t *bytes)
{
    std::FILE *file = std::fopen("/proc/meminfo", "re");
    if (!file)
        return false;
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, file)) {
        unsigned long long kib = 0;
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
