#include "platform/process/worker_time_limit.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace platform {

std::int64_t WorkerTimeLimitMs(std::int64_t ownMs)
{
    const char *text = std::getenv("QRX_WORKER_TIME_LIMIT_MS");
    if (!text || *text < '0' || *text > '9')
        return ownMs;
    char *end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value == 0
        || value > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()))
        return ownMs;
    return static_cast<std::int64_t>(value);
}

int WorkerWaitMs(int ownMs)
{
    const std::int64_t limit = WorkerTimeLimitMs(ownMs);
    return limit > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(limit);
}

} // namespace platform
