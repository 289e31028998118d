#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/update_config.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace manifest {

struct Asset {
    std::string path;
    std::uint64_t size = 0;
    std::string sha256;
};

struct Manifest {
    std::uint32_t schema = 0;
    std::string product;
    std::string channel;
    std::string platform;
    std::uint64_t sequence = 0;
    std::string release_id;
    std::string version;
    std::uint32_t min_updater = 0;
    std::string source_commit;
    std::uint64_t expires_at = 0;
    std::vector<Asset> files;
};

constexpr std::uint64_t kMaxReleaseBytes = 5368709120ull;
constexpr std::size_t kMaxReleaseFiles = 20000;

// The application program of a layout schema, by its Linux file name
// ("program/deskora" for schema 2, "deskora" for schema 1).
std::string application_entry(std::uint32_t schema);

// Opens the envelope and validates the manifest completely; checkExpiry
// compares expires_at with the system clock.
lib::Result<Manifest> parse_release_manifest(std::string_view envelope, const lib::Config &config,
                                             bool checkExpiry);
// The same, with expires_at compared to the given time (seconds since 1970):
// a manifest that does not expire after it is refused as expired.
lib::Result<Manifest> parse_release_manifest_at(std::string_view envelope, const lib::Config &config,
                                                std::uint64_t now);

// Whether a released file must be executable once installed (programs and
// shared libraries by their Linux names).
bool release_file_executable(std::string_view path);

} // namespace manifest
