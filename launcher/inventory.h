#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/release_paths.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The files of an installed release folder as the directory listing shows
// them, and their check against the signed file list.

namespace inventory {

struct Stamp {
    std::uint64_t size = 0;
    std::uint64_t nanos = 0;   // last write, nanoseconds since 1970
    bool readonly = false;     // no write permission for the owner
    bool operator==(const Stamp &other) const
    {
        return size == other.size && nanos == other.nanos && readonly == other.readonly;
    }
};

struct ReleaseInventory {
    manifest::JoinedPath folder;
    std::map<std::string, Stamp> files;   // by release-relative path
};

// Walks the folder; links fail ("linked file in managed release"), so do
// other special files ("reparse point in managed release"), names that are
// not UTF-8 ("invalid release filename") and names the path rules refuse.
// Files are not opened.
lib::Result<ReleaseInventory> scan_managed_release(const manifest::JoinedPath &folder);

// No file more, none missing or short, every digest equal (hashed on up to
// four threads in contiguous chunks; the earliest failing chunk decides).
lib::Status verify_installed_files(const ReleaseInventory &inventory, const std::vector<manifest::Asset> &files);
// Every inventory path is in the list, else "unexpected file in signed program".
lib::Status check_no_unexpected_files(const ReleaseInventory &inventory, const std::vector<manifest::Asset> &files);
// Hashes one chunk of the list below the folder.
lib::Status verify_file_chunk(const manifest::JoinedPath &folder, const std::vector<manifest::Asset> &chunk);

// The verification threads for a list of count entries on workers logical
// processors: chunk sizes in order.
std::vector<std::size_t> verification_chunks(std::size_t count, unsigned processors);

} // namespace inventory
