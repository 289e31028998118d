#pragma once

#include <string>

// The setup program reads the Windows error numbers the checks print; an
// errno is told in those terms.

namespace setuplint {

constexpr unsigned long kErrorSharingViolation = 32;

// A failed open of path: a missing file is 2 when its folder exists and 3
// when the folder is missing too.
unsigned long open_error_code(int error, const std::string &path);
// Any other failed file call.
unsigned long win32_error_code(int error);

}   // namespace setuplint
