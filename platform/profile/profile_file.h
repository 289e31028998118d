#pragma once

#include <string>

// A small reader of INI files for programs that link no Qt, standing in for
// the Windows profile API: sections and keys are compared without regard to
// ASCII case, the first match counts, the value is trimmed of spaces and
// tabs and one pair of surrounding quotes is dropped. A missing file,
// section or key reads as the empty text. The file is UTF-8 (a byte-order
// mark is skipped); lines may end in CR LF.

namespace platform {

std::string ReadProfileString(const std::string &path, const std::string &section, const std::string &key);

// The value read as a decimal number the way GetPrivateProfileInt reads it:
// optional sign and leading digits, the rest ignored; fallback when the key
// is missing, 0 when its value has no digits.
long long ReadProfileInt(const std::string &path, const std::string &section, const std::string &key,
                         long long fallback);

} // namespace platform
