#pragma once

#include <cstddef>
#include <cstdint>

// One file the installer lays down: its path below the installation folder
// (UTF-8, "/" between parts, no leading "/"), its size and the lower-case
// hex SHA-256 of its content. The build generates the table from the
// release it ships with; its order decides which failure is reported.

namespace setuplint {

struct ExpectedFile {
    const char *path;
    std::uint64_t size;
    const char *sha256;
};

struct ExpectedFiles {
    const ExpectedFile *files;
    std::size_t count;
};

}   // namespace setuplint
