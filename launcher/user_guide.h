#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/release_paths.h"

#include <optional>
#include <string>
#include <vector>

// The user guide text in the installation root ("使用说明.txt" or
// "测试说明.txt") follows the active release, but only while it is a text the
// installer or the launcher placed there (its digest is in the journal
// "state/guide-owner.json"); a guide the user edited is never overwritten or
// removed. The swap goes through two side files in state/ by renames that
// never overwrite, so an interrupted swap is finished or undone next time.

namespace guide {

lib::Status sync_user_guide(const std::string &root, const manifest::Manifest &active, const std::string &initialDigest,
                            bool removal, bool usageGuide);

// SHA-256 of a regular file of at most 1 MiB; none for anything else.
lib::Result<std::optional<std::string>> guide_file_digest(const manifest::JoinedPath &path);
// Renames without replacing an existing target, durably.
lib::Status move_file(const manifest::JoinedPath &from, const manifest::JoinedPath &to);
lib::Result<std::vector<std::string>> read_guide_journal(const std::string &bytes);
std::string write_guide_journal(const std::vector<std::string> &digests);

} // namespace guide
