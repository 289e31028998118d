/*
 * Guards a worker's standard streams and writes its answer, reporting failure by return value.
 */
#include "workers/frame/answer_output.h"

#include <csignal>
#include <fcntl.h>

namespace workerframe {

void IgnoreBrokenPipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool StandardStreamsOpen()
{
    // F_GETFL changes nothing and fails on a closed descriptor.
    return ::fcntl(0, F_GETFL) != -1 && ::fcntl(1, F_GETFL) != -1;
}

bool WriteAnswer(std::FILE *output, std::string_view bytes)
{
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), output);
    return written == bytes.size() && std::fflush(output) == 0;
}

} // namespace workerframe
