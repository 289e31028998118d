#pragma once

#include <cstdint>

namespace platform {

// The time one call of a worker may take (a file read, a document rendered,
// a worker's start), in milliseconds: the caller's own figure, or the whole
// number of milliseconds QRX_WORKER_TIME_LIMIT_MS sets where a run must not
// be cut by what other programs of the machine take at that moment (a test
// reading hundreds of files beside a build). Any other text there (empty, a
// unit, a sign, spaces, zero, a figure past 64 bits) is ignored and the
// caller's figure holds.
std::int64_t WorkerTimeLimitMs(std::int64_t ownMs);

// The same as a wait Qt takes (an int of milliseconds).
int WorkerWaitMs(int ownMs);

} // namespace platform
