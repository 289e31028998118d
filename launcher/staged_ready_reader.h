#pragma once

#include "launcher/handoff.h"
#include "launcher/launcher_context.h"
#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "launcher/state_file.h"

#include <optional>
#include <string>

namespace handoff {

// The hand-off as activation reads it: strictly, then held to the
// configuration (schema 1, product, channel, release id rule, sequence not
// 0, lower-case digest), else "invalid update handoff". Nothing when no
// file is there.
lib::Result<std::optional<Ready>> read_staged_ready(const lib::LauncherContext &context);

// A signed file at most limit bytes long: "signed update file missing" when
// no regular file is there, "update metadata exceeds size limit" past it.
lib::Result<std::string> read_signed_file(const manifest::JoinedPath &path, std::uint64_t limit);

// The release a manifest describes (id, version, sequence).
lib::Release release_from_manifest(const manifest::Manifest &m);

bool same_ready(const Ready &a, const Ready &b);

} // namespace handoff

namespace lib {

// Whether a hand-off waits to be switched in: readable, newer than
// highest_sequence, not the active release and not rejected.
bool staged_release_waiting(const LauncherContext &context, const State &state);

} // namespace lib
