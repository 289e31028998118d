#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The request side of the worker frame: every worker takes requests of at
// most 1 MiB and reads one byte past that to tell an oversized one.

namespace workerframe {

constexpr size_t kMaxRequestBytes = 1048576;

struct RequestBytes
{
    std::string bytes;   // at most limit + 1 bytes
    bool failed = false; // the input reported a read error
};

// Reads input to its end, but never more than limit + 1 bytes.
RequestBytes ReadRequest(std::FILE *input, size_t limit = kMaxRequestBytes);

// Reads one line with its line feed, but never more than limit + 1 bytes;
// the rest of an over-long line stays unread. Empty bytes at the end of the
// input.
RequestBytes ReadRequestLine(std::FILE *input, size_t limit = kMaxRequestBytes);

} // namespace workerframe
