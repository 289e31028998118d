#pragma once

#include "launcher/lib_error.h"
#include "launcher/state_file.h"

#include <string>
#include <vector>

// "state/retire-versions.json": releases dropped from the installation whose
// folders the post-launch maintenance removes once nothing uses them.

namespace inventory {

// The queue in file order; an absent file is the empty queue. At most
// 65,536 bytes and 256 valid releases, else "invalid retirement queue".
lib::Result<std::vector<lib::Release>> read_retirement_queue(const std::string &installRoot);
// The compact array of {id, version, sequence} as the file holds it.
std::string retirement_queue_json(const std::vector<lib::Release> &queue);

} // namespace inventory
