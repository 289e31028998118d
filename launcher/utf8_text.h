#pragma once

#include <string_view>

namespace lib {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Length of the text in UTF-16 code units (text must be valid UTF-8).
std::size_t utf16_length(std::string_view text);

} // namespace lib
