#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/feed_client.h"
#include "launcher/release/release_paths.h"
#include "launcher/release/published_candidate.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/update_config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The handoff of a staged release to activation: "state/staged-ready.json".

namespace handoff {

struct Ready {
    std::uint32_t schemaVersion = 0;
    std::string product;
    std::string channel;
    std::string releaseId;
    std::string version;
    std::uint64_t sequence = 0;
    std::string manifestSha256;
    std::string intent;   // "restart-now" or "deferred"
};

// The hand-off record read strictly: one object of all eight members, its
// refusals naming their line and column.
lib::Result<Ready> parse_ready(std::string_view bytes);
// Nothing when nothing is at the path; the record (all eight members) otherwise.
lib::Result<std::optional<Ready>> load_staged_ready(const manifest::JoinedPath &path);
// Writes the candidate's record with intent "deferred", unless the same
// digest is already there with that intent; checks an existing one first.
lib::Status write_staged_ready(const std::string &installRoot, const desktopdelta_http::Candidate &candidate);
std::string ready_to_json(const Ready &ready);

// Whether the release and manifest digest are still the published ones.
lib::Result<bool> confirm_release_published(const desktopdelta_http::FeedClient &feed, const lib::Config &config,
                                            const std::string &releaseId, const std::string &manifestSha256,
                                            bool automatic);

// Whether the feed still publishes the release: "published" when its
// current release carries the id and manifest digest; "no longer published"
// when it names no release or another; "cannot confirm" (with the cause)
// when the feed cannot be read or verified, or switching is paused (policy
// "skip", or with automatic set any policy but "auto").
enum class Publication { Published, NoLongerPublished, CannotConfirm };
struct PublicationVerdict {
    Publication kind = Publication::CannotConfirm;
    std::string cause;
};
PublicationVerdict check_publication(const desktopdelta_http::FeedClient &feed, const lib::Config &config,
                                     const std::string &releaseId, const std::string &manifestSha256,
                                     bool automatic);

std::unordered_map<std::string, const manifest::Asset *> index_assets_by_path(const std::vector<manifest::Asset> &files);

} // namespace handoff

namespace desktopdelta {

// Whether an existing handoff record may stand beside the candidate.
lib::Status check_staged_marker(const handoff::Ready &ready, const desktopdelta_http::Candidate &candidate);

} // namespace desktopdelta
