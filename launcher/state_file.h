#pragma once

#include "launcher/lib_error.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace manifest {
class JsonPositions;
}

// The installation state "state/current.json": which release is active,
// previous, staged or half-switched, the highest sequence accepted and the
// release ids that may never come back.

namespace lib {

struct Release {
    std::string id;
    std::string version;
    std::uint64_t sequence = 0;
};

struct State {
    Release active;
    std::optional<Release> previous;
    std::optional<Release> staged;
    std::optional<Release> pending;
    std::uint64_t highest_sequence = 0;
    std::vector<std::string> rejected;
    std::string notice;
};

// Reads and validates "state/current.json" under the install root.
Result<State> read_state(const std::string &installRoot);
// Parses the bytes of a state file (strict reading, then the id and sequence rules).
Result<State> parse_state(const std::string &bytes);

// Writes the state whole, atomically, indented by two spaces.
Status write_state(const std::string &installRoot, const State &state);
// The state as JSON text: indented (the file's form) or compact ("status").
std::string state_json(const State &state, bool indented);

// Releases differ when their id, version or sequence differ.
bool same_release(const Release &a, const Release &b);
// Every text of the list is a valid release id (the empty list is).
bool release_ids_valid(const std::vector<std::string> &ids);

// One Release record read strictly (an object of id, version, sequence;
// nothing else); with positions, its messages name the line and column.
Result<Release> read_release_record(const nlohmann::json &value,
                                    const manifest::JsonPositions *positions = nullptr);

// True when some element equals text byte for byte.
bool list_contains(const std::string &text, const std::vector<std::string> &list);

} // namespace lib
