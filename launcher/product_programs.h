#pragma once

#include <string>
#include <vector>

namespace lib {

// The programs of an install tree by their Linux names: the product's seven
// programs and the runtime interpreters a release carries
// ("runtime/python/python", the OFD job's "java"). Staged and materialised
// files of these names get the executable mode.
const std::vector<std::string> &product_program_names();

} // namespace lib
