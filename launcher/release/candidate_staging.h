#pragma once

#include "launcher/inventory.h"
#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/release/feed_client.h"
#include "launcher/release/published_candidate.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/transfer_progress.h"
#include "launcher/release/update_config.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace desktopdelta {

using LauncherContext = lib::LauncherContext;

// Stages the published release beside the installed one. Answers
// "restart-pending", "no-release", "current", "full-required" or "staged".
lib::Result<std::string> stage_candidate_release(const LauncherContext &context,
                                                 const desktopdelta_http::FeedClient &feed);

// One worker's run of files into verified "state/downloads/<sha256>.blob" files.
lib::Status transfer_worker(const std::vector<manifest::Asset> &files, const LauncherContext &context,
                            const desktopdelta_http::FeedClient &feed,
                            const desktopdelta_http::Candidate &candidate, const manifest::Manifest &installed,
                            TransferProgress &progress);

// Contiguous chunks of the list on up to `workers` threads; all are awaited,
// the first failed chunk in order decides.
lib::Status run_transfer_workers(const std::vector<manifest::Asset> &list, unsigned workers,
                                 const desktopdelta_http::Candidate &candidate, const manifest::Manifest &installed,
                                 TransferProgress &progress, const LauncherContext &context,
                                 const desktopdelta_http::FeedClient &feed);

lib::Result<bool> installed_file_matches(const inventory::ReleaseInventory &installed, const manifest::Asset &asset,
                                         const std::optional<std::map<std::string, inventory::Stamp>> &index);

std::unordered_map<std::string, const manifest::Asset *> index_assets_by_digest(const std::vector<manifest::Asset> &files);

// Free bytes of the volume holding the folder.
lib::Result<std::uint64_t> free_bytes(const manifest::JoinedPath &folder);

} // namespace desktopdelta
