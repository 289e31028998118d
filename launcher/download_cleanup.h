#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/release_paths.h"

#include <string>

namespace inventory {

// Removes the leftovers of transfers from "state/downloads" ("<64 hex>.blob",
// ".part", ".etag", ".zst.tmp", ".zst.part", ".zst.meta", ".patch.part",
// ".patch.etag"): all of them, or those last written 14 days ago or more.
// Other files stay.
lib::Status clean_downloads(const std::string &root, bool all);

// Whether a name is a transfer leftover.
bool is_download_leftover(const std::string &name);

// Deletes a file whatever its read-only mark. On Linux the mark does not
// guard the name, and a name shared by hard links only drops this link, so
// the other release's copy keeps its content and mark.
lib::Status remove_read_only_file(const manifest::JoinedPath &path);

} // namespace inventory
