#include "platform/launcher_window/text_wrap.h"

#include <algorithm>

namespace platform {
namespace {

size_t CodePointLength(const std::string &text, size_t pos)
{
    size_t next = pos + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xc0) == 0x80)
        ++next;
    return next - pos;
}

} // namespace

std::vector<std::string> WrapLines(const std::string &text, int64_t maxWidth, const TextWidth &width)
{
    // The line's width grows by each character's own advance, so a line is
    // never measured again as it grows.
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        size_t lineStart = start;
        int64_t lineWidth = 0;
        for (size_t pos = start; pos < end;) {
            const size_t length = CodePointLength(text, pos);
            const int64_t advance = width(text.substr(pos, length));
            if (pos > lineStart && lineWidth + advance > maxWidth) {
                lines.push_back(text.substr(lineStart, pos - lineStart));
                lineStart = pos;
                lineWidth = 0;
            }
            lineWidth += advance;
            pos += length;
        }
        lines.push_back(text.substr(lineStart, end - lineStart));
        if (end >= text.size())
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace platform
