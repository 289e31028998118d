#pragma once

#include <cstdio>
#include <string_view>

// The answer side of the worker frame.

namespace workerframe {

// The exit code of every worker whose answer could not be written whole.
constexpr int kExitAnswerNotWritten = 2;

// A reader that closes the pipe makes the write fail instead of ending the
// process by signal, so the worker can still end with its exit code.
void IgnoreBrokenPipe();

// True when standard input and standard output are open descriptors.
bool StandardStreamsOpen();

// Writes bytes in one write and flushes; false when not all of them left.
bool WriteAnswer(std::FILE *output, std::string_view bytes);

} // namespace workerframe
