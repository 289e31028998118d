#pragma once

#include <string_view>

namespace workerframe {

// Objects and arrays nested deeper than this are refused (Qt's parser stops
// at the same depth).
constexpr int kMaxJsonDepth = 1024;

// True when text is one JSON value exactly as the JSON grammar writes it,
// with white space around it and at most one UTF-8 byte-order mark first.
// Refused besides: a raw control character or invalid UTF-8 in a string,
// an object that names a key twice (compared after escapes are decoded),
// nesting deeper than kMaxJsonDepth. The Qt workers run it before Qt's
// parser, which accepts raw control characters and keeps the value a
// repeated key replaces (Qt 5.15 leaks it when it is an array or object).
bool IsStrictJson(std::string_view text);

} // namespace workerframe
