#include "platform/files/usual_file_mode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace platform {

int CurrentUmask()
{
    std::FILE *status = std::fopen("/proc/self/status", "re");
    if (status == nullptr)
        return -1;
    int mask = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "Umask:", 6) != 0)
            continue;
        char *end = nullptr;
        const long value = std::strtol(line + 6, &end, 8);
        if (end != line + 6 && value >= 0 && value <= 0777)
            mask = static_cast<int>(value);
        break;
    }
    std::fclose(status);
    return mask;
}

bool GiveUsualFileMode(int fd)
{
    const int mask = CurrentUmask();
    if (fd < 0 || mask < 0)
        return false;
    return ::fchmod(fd, static_cast<mode_t>(0666 & ~mask)) == 0;
}

} // namespace platform
