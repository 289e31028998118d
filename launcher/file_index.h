#pragma once

#include "launcher/inventory.h"
#include "launcher/lib_error.h"
#include "launcher/state_file.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// "state/v2-index.json": the stamps the files of the active release had when
// its folder was last verified, so staging can reuse unchanged read-only
// files without hashing them. A cache: any doubt means no index.

namespace inventory {

struct Index {
    std::uint32_t schema = 1;
    std::string id;
    std::string digest;   // SHA-256 of the release's manifest bytes
    std::map<std::string, Stamp> files;
};

// Writes the index of the release from its scanned folder.
lib::Status write_file_index(ReleaseInventory inventory, const std::string &installRoot,
                             const std::string &releaseId, const std::string &manifestSha256);
// The index when it is a readable file of at most 16 MiB made for exactly
// this release and manifest; nothing otherwise. Never fails.
std::optional<Index> load_file_index(const std::string &installRoot, const std::string &releaseId,
                                     const std::string &manifestSha256);
std::string file_index_json(const Index &index);

// Appends the release to "state/retire-versions.json" unless it is listed;
// the queue is written back either way.
lib::Status queue_retirement(const std::string &installRoot, const lib::Release &release);

} // namespace inventory
