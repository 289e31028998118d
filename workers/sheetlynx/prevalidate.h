#pragma once

#include "workers/sheetlynx/parse_failure.h"

#include <string>

namespace sheetlynx {

// Walks an xlsx file as a ZIP package before it is read: refuses workbooks
// saved with an opening password, bounds the entry count and the declared
// sizes, and runs the worksheet and shared-strings scans. Files of any other
// extension pass untouched.
Failure prevalidate_xlsx(const std::string &path);

struct PrevalidatedSheets;
// The same, keeping the worksheet cells it parsed in collected (not owned).
// Success may leave the last worksheet's markup verdict pending: the caller
// asks collected->ResolvePending() before it answers.
Failure prevalidate_xlsx(const std::string &path, PrevalidatedSheets *collected);

} // namespace sheetlynx
