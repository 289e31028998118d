#include "setuplint/file_compare.h"

#include <cstdio>
#include <cstring>

namespace setuplint {
namespace {

constexpr std::size_t kBlockSize = 16384;

int compare_streams(std::FILE *a, std::FILE *b)
{
    static char blockA[kBlockSize];
    static char blockB[kBlockSize];
    for (;;) {
        const std::size_t readA = std::fread(blockA, 1, kBlockSize, a);
        const std::size_t readB = std::fread(blockB, 1, kBlockSize, b);
        if (std::ferror(a) || std::ferror(b))
            return 2;
        if (readA != readB)
            return 1;
        if (std::memcmp(blockA, blockB, readA) != 0)
            return 1;
        if (readA == 0)
            return 0;
    }
}

}   // namespace

int compare_files(const char *fileA, const char *fileB)
{
    std::FILE *a = std::fopen(fileA, "rb");
    std::FILE *b = std::fopen(fileB, "rb");
    int result = 2;
    if (a && b)
        result = compare_streams(a, b);
    if (a)
        std::fclose(a);
    if (b)
        std::fclose(b);
    return result;
}

}   // namespace setuplint
