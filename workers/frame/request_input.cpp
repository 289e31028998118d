#include "workers/frame/request_input.h"

#include <algorithm>

namespace workerframe {

RequestBytes ReadRequest(std::FILE *input, size_t limit)
{
    RequestBytes request;
    char buffer[64 * 1024];
    while (request.bytes.size() <= limit) {
        const size_t want = std::min(sizeof buffer, limit + 1 - request.bytes.size());
        const size_t got = std::fread(buffer, 1, want, input);
        request.bytes.append(buffer, got);
        if (got < want) {
            request.failed = std::ferror(input) != 0;
            break;
        }
    }
    return request;
}

RequestBytes ReadRequestLine(std::FILE *input, size_t limit)
{
    RequestBytes request;
    // One byte at a time: a line may hold NUL bytes, and nothing past its
    // line feed (or past the limit) is taken from the stream.
    for (;;) {
        const int c = getc_unlocked(input);
        if (c == EOF) {
            request.failed = std::ferror(input) != 0;
            break;
        }
        request.bytes.push_back(static_cast<char>(c));
        if (c == '\n' || request.bytes.size() > limit)
            break;
    }
    return request;
}

} // namespace workerframe
