#pragma once

#include "launcher/inventory.h"
#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/progress_message.h"
#include "launcher/release/release_manifest.h"
#include "launcher/state_file.h"

#include <set>
#include <string>
#include <vector>

namespace handoff {

// Builds "versions/<id>" of a staged candidate: binds the id to its
// manifest first, checks the free space, then places every signed file from
// the cheapest source (a hard link to the active release's read-only copy, a
// downloaded blob, or a copy of the active release's file), each copy made
// in "state/materialize.tmp" and moved in only once verified, so a run
// stopped at any point leaves whole files and runs again. Changed files
// found in the folder move to "state/retained-files/<id>/". Progress 0-60.
lib::Status materialize_candidate(const lib::LauncherContext &context, const manifest::Manifest &candidate,
                                  const std::string &manifestBytes, const lib::State &state,
                                  progress::ProgressChannel *progress);

// The bytes a run will really copy.
std::uint64_t bytes_to_copy(const std::vector<manifest::Asset> &files, const inventory::ReleaseInventory &target,
                            const std::set<std::string> &downloadedBlobs, const inventory::ReleaseInventory &active);

// The blob names (the "<x>" of "<x>.blob") of a listing of "state/downloads".
std::set<std::string> list_downloaded_blobs(const std::vector<std::string> &names);

// Streams source into the temporary file in 64 KiB blocks while hashing;
// more than the signed size fails "copy exceeds signed length", another
// size or digest "candidate file hash mismatch". The copy keeps the
// source's execute bits, is synced and moved over target, then made
// read-only when the path is protected.
lib::Status copy_verified_file(const manifest::JoinedPath &source, const manifest::JoinedPath &temporary,
                               const manifest::JoinedPath &target, const manifest::Asset &asset);

} // namespace handoff
