#pragma once

#include "launcher/channel.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace launch_update {

using JsonChannel = lib::Channel<nlohmann::json>;

// The body of the thread that reads the stage child's output: one JSON value
// per line onto the channel. Lines that do not parse are skipped; a line
// that is not UTF-8 or a read error ends the reader. Owns the pipe and
// closes it, and drops the sender, when it ends.
void pipe_reader_thread(int pipeFd, std::shared_ptr<JsonChannel> channel);

// One line as a JSON value: exactly one value, white space around it, at
// most 128 levels deep; false when it is not that.
bool parse_progress_line(const std::string &line, nlohmann::json *value);

} // namespace launch_update
