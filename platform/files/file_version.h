#pragma once

#include <string>

// What stands in for a Windows file version resource: a program carries its
// four-part version as the text "QRX-FILE-VERSION:" + "a.b.c.d" + NUL
// somewhere in its image (a constant the build embeds). Plain C++.

namespace platform {

constexpr const char *kFileVersionMarker = "QRX-FILE-VERSION:";

// The version the file carries, as "a.b.c.d" with each part a decimal
// number of 0 to 65535; empty when the file cannot be read or carries none.
std::string EmbeddedFileVersion(const std::string &path);

}   // namespace platform
