#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The advance of a piece of UTF-8 text, in pixels.
using TextWidth = std::function<int64_t(const std::string &piece)>;

// The text's own lines ('\n'), each broken before the character that would
// take it past maxWidth; a character wider than maxWidth stands alone. Every
// character lands on exactly one line.
std::vector<std::string> WrapLines(const std::string &text, int64_t maxWidth, const TextWidth &width);

} // namespace platform
