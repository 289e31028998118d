#include "platform/files/file_version.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kBlock = 1 << 20;
constexpr std::size_t kMaxVersionText = 23;   // "65535.65535.65535.65535"

// "a.b.c.d" read from text up to its NUL, each part 0..65535.
std::string FourParts(const char *text, std::size_t available)
{
    std::string out;
    unsigned long part = 0;
    int digits = 0;
    int parts = 0;
    for (std::size_t i = 0; i < available && i <= kMaxVersionText; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            part = part * 10 + static_cast<unsigned long>(c - '0');
            if (++digits > 5 || part > 65535)
                return {};
            continue;
        }
        if ((c != '.' && c != '\0') || digits == 0)
            return {};
        out += std::to_string(part);
        ++parts;
        if (c == '\0')
            return parts == 4 ? out : std::string();
        if (parts == 4)
            return {};
        out += '.';
        part = 0;
        digits = 0;
    }
    return {};
}

}   // namespace

std::string EmbeddedFileVersion(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    const std::size_t markerSize = std::strlen(kFileVersionMarker);
    const std::size_t keep = markerSize + kMaxVersionText + 1;
    std::vector<char> window;
    std::vector<char> block(kBlock);
    while (file) {
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::size_t got = static_cast<std::size_t>(file.gcount());
        if (got == 0)
            break;
        window.insert(window.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
        for (std::size_t at = 0; at + markerSize <= window.size(); ++at) {
            if (std::memcmp(window.data() + at, kFileVersionMarker, markerSize) != 0)
                continue;
            const std::size_t start = at + markerSize;
            if (window.size() - start < kMaxVersionText + 1 && file)
                break;   // the text may go on in the next block
            return FourParts(window.data() + start, window.size() - start);
        }
        // Keep the tail: a marker may straddle two blocks.
        if (window.size() > keep)
            window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(keep));
    }
    return {};
}

}   // namespace platform
