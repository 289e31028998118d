/*
 * Keeps the record that hands a staged release to activation, and asks the feed whether a release
 * is still the published one. write_staged_ready loads any existing record through
 * load_staged_ready and parse_ready, lets check_staged_marker judge it against the candidate, and
 * then writes a new record if one is needed. confirm_release_published and check_publication make
 * the same decision about the feed, but the first returns failures as errors while the second
 * folds them into a verdict.
 */
#include "launcher/handoff.h"

#include "launcher/atomic_write.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"

namespace handoff {

lib::Result<Ready> parse_ready(std::string_view bytes)
{
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes));
    const manifest::JsonPositions positions(bytes, json);
    manifest::RecordRules rules;
    rules.objectOnly = true;   // the hand-off is one object, never an array of its values
    // The rules hold only a pointer, so positions must stay alive until Record::Read has returned.
    rules.positions = &positions;
    LIB_TRY(const manifest::Record r,
            manifest::Record::Read(json, "Ready",
                                   {{"schemaVersion"}, {"product"}, {"channel"}, {"releaseId"}, {"version"},
                                    {"sequence"}, {"manifestSha256"}, {"intent"}},
                                   rules));
    // No value is compared with an expected one here; check_staged_marker is what insists on
    // schemaVersion 1 and a known intent.
    Ready ready;
    LIB_TRY(ready.schemaVersion, r.U32("schemaVersion"));
    LIB_TRY(ready.product, r.Text("product"));
    LIB_TRY(ready.channel, r.Text("channel"));
    LIB_TRY(ready.releaseId, r.Text("releaseId"));
    LIB_TRY(ready.version, r.Text("version"));
    LIB_TRY(ready.sequence, r.U64("sequence"));
    LIB_TRY(ready.manifestSha256, r.Text("manifestSha256"));
    LIB_TRY(ready.intent, r.Text("intent"));
    return ready;
}

lib::Result<std::optional<Ready>> load_staged_ready(const manifest::JoinedPath &path)
{
    // Absence is settled first, so an empty optional means no record, while a record that is there
    // but cannot be read or parsed is an error.
    LIB_TRY(const bool exists, lib::entry_exists(path));
    if (!exists)
        return std::optional<Ready>();
    LIB_TRY(const std::string bytes, lib::read_file_limited(path, 4096));
    LIB_TRY(Ready ready, parse_ready(bytes));
    return std::optional<Ready>(std::move(ready));
}

std::string ready_to_json(const Ready &ready)
{
    // Dumping a JSON string adds the quotes and escapes, so a quote or backslash in a value cannot
    // break the hand-built object. The member names below must stay the ones parse_ready lists.
    const auto quote = [](const std::string &value) { return manifest::Json(value).dump(); };
    return "{\"schemaVersion\":" + std::to_string(ready.schemaVersion) + ",\"product\":" + quote(ready.product)
        + ",\"channel\":" + quote(ready.channel) + ",\"releaseId\":" + quote(ready.releaseId)
        + ",\"version\":" + quote(ready.version) + ",\"sequence\":" + std::to_string(ready.sequence)
        + ",\"manifestSha256\":" + quote(ready.manifestSha256) + ",\"intent\":" + quote(ready.intent) + "}";
}

lib::Status write_staged_ready(const std::string &installRoot, const desktopdelta_http::Candidate &candidate)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/staged-ready.json"));
    // An existing record that does not parse stops the call here and is not overwritten.
    LIB_TRY(const std::optional<Ready> existing, load_staged_ready(path));
    if (existing) {
        LIB_TRY_STATUS(desktopdelta::check_staged_marker(*existing, candidate));
        // A record with the same digest but intent "restart-now" falls through and is rewritten as
        // "deferred".
        if (existing->manifestSha256 == candidate.manifest_sha256 && existing->intent == "deferred")
            return lib::ok_status();
    }
    const manifest::Manifest &m = candidate.manifest;
    // The values are matched by position, so they must follow the field order of Ready; two
    // swapped strings would still compile.
    const Ready ready{1, m.product, m.channel, m.release_id, m.version, m.sequence, candidate.manifest_sha256,
                      "deferred"};
    return lib::write_file_atomic(path, ready_to_json(ready));
}

lib::Result<bool> confirm_release_published(const desktopdelta_http::FeedClient &feed, const lib::Config &config,
                                            const std::string &releaseId, const std::string &manifestSha256,
                                            bool automatic)
{
    LIB_TRY(const desktopdelta_http::DiscoveryOutcome outcome, desktopdelta_http::discover_release(feed, config));
    if (!outcome.published)
        return false;
    const desktopdelta_http::Discovery &d = outcome.discovery;
    // The policy is tested before the identity, so a pause is an error even when the release
    // matches. Without automatic only "skip" pauses and a missing policy passes; with automatic a
    // missing policy pauses too.
    if ((d.launchUpdatePolicy && *d.launchUpdatePolicy == "skip")
        || (automatic && (!d.launchUpdatePolicy || *d.launchUpdatePolicy != "auto")))
        return lib::Error("automatic activation paused");
    // A digest in the discovery answers the question at once. Without one, the published candidate
    // has to be fetched to learn its digest.
    if (d.manifestSha256)
        return d.releaseId == releaseId && *d.manifestSha256 == manifestSha256;
    LIB_TRY(const desktopdelta_http::CandidateOutcome candidate,
            desktopdelta_http::fetch_published_candidate(feed, config, std::nullopt));
    if (!candidate.published)
        return false;
    return candidate.candidate.manifest.release_id == releaseId && candidate.candidate.manifest_sha256 == manifestSha256;
}

PublicationVerdict check_publication(const desktopdelta_http::FeedClient &feed, const lib::Config &config,
                                     const std::string &releaseId, const std::string &manifestSha256,
                                     bool automatic)
{
    // Results are unpacked by hand because this function has no error return: each failure becomes
    // CannotConfirm with its description as the cause.
    const auto outcome = desktopdelta_http::discover_release(feed, config);
    if (!outcome.ok())
        return {Publication::CannotConfirm, outcome.error().describe()};
    if (!outcome.value().published)
        return {Publication::NoLongerPublished, std::string()};
    const desktopdelta_http::Discovery &d = outcome.value().discovery;
    // This is the same condition as in confirm_release_published; a change to one has to be made
    // in the other, or the two will disagree about a pause.
    if ((d.launchUpdatePolicy && *d.launchUpdatePolicy == "skip")
        || (automatic && (!d.launchUpdatePolicy || *d.launchUpdatePolicy != "auto")))
        return {Publication::CannotConfirm, "automatic activation paused"};
    if (d.manifestSha256) {
        const bool same = d.releaseId == releaseId && *d.manifestSha256 == manifestSha256;
        return {same ? Publication::Published : Publication::NoLongerPublished, std::string()};
    }
    const auto candidate = desktopdelta_http::fetch_published_candidate(feed, config, std::nullopt);
    if (!candidate.ok())
        return {Publication::CannotConfirm, candidate.error().describe()};
    if (!candidate.value().published)
        return {Publication::NoLongerPublished, std::string()};
    const desktopdelta_http::Candidate &c = candidate.value().candidate;
    // Both id and digest must match, so a manifest reissued under the same id counts as no longer
    // published.
    const bool same = c.manifest.release_id == releaseId && c.manifest_sha256 == manifestSha256;
    return {same ? Publication::Published : Publication::NoLongerPublished, std::string()};
}

// The map points into the vector, which must outlive it and must not be resized meanwhile. If a
// path occurs twice, the later asset wins.
std::unordered_map<std::string, const manifest::Asset *> index_assets_by_path(const std::vector<manifest::Asset> &files)
{
    std::unordered_map<std::string, const manifest::Asset *> map;
    for (const manifest::Asset &asset : files)
        map[asset.path] = &asset;
    return map;
}

} // namespace handoff

namespace desktopdelta {

lib::Status check_staged_marker(const handoff::Ready &ready, const desktopdelta_http::Candidate &candidate)
{
    const manifest::Manifest &m = candidate.manifest;
    if (ready.schemaVersion != 1 || ready.channel != m.channel || ready.product != m.product
        || (ready.intent != "deferred" && ready.intent != "restart-now"))
        return lib::Error("invalid staged marker");
    if (ready.sequence > m.sequence)
        return lib::Error("older release rejected");
    // Take a candidate with sequence 7 and id "b". A record with sequence 8 was refused above; one
    // with sequence 6 and id "a" is an older release and passes here. Sequence 6 with id "b", or
    // sequence 7 with any id, claims to be the same release and must carry the same digest.
    if (ready.sequence != m.sequence && ready.releaseId != m.release_id)
        return lib::ok_status();
    if (ready.manifestSha256 == candidate.manifest_sha256)
        return lib::ok_status();
    return lib::Error("staged identity changed");
}

} // namespace desktopdelta
