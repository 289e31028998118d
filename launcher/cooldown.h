#pragma once

#include "launcher/lib_error.h"

#include <cstdint>
#include <string>

namespace launch_update {

// "state/cooldown.json": the release whose start-up sessions keep failing,
// how often in a row, and until when sessions for it are skipped.
struct Cooldown {
    std::string id;
    std::uint32_t failures = 0;
    std::uint64_t until = 0;   // seconds since 1970; 0: none
};

// The record; the empty one for an absent, oversized or unusable file.
Cooldown read_cooldown(const std::string &root);
// One more failed session for the release at `now`: three in a row skip
// the release for two hours.
lib::Status record_session_failure(const std::string &root, const std::string &releaseId);
lib::Status record_session_failure_at(const std::string &root, const std::string &releaseId, std::uint64_t now);
std::string cooldown_json(const Cooldown &cooldown);

// Seconds since 1970 by the system clock; 0 before 1970.
std::uint64_t unix_now();

} // namespace launch_update
