#pragma once

#include "setuplint/expected_file.h"

#include <cstdio>

// `setuplint <installationFolder>`: every file of the table, in its order,
// must be there with its size and SHA-256. The first failure is printed
// (without a line end) as "<path> (<step>)" or "<path> (<step>, Win32 <n>)"
// and ends the check. A table without files verifies nothing: it prints
// `kNoFileTable` and fails.

namespace setuplint {

constexpr int kVerified = 0;
constexpr int kVerifyFailed = 1;
constexpr int kNoCryptoProvider = 3;
constexpr const char *kNoFileTable = "no file table: this setuplint was built without the installed tree it checks";

int verify_installation(const char *folder, const ExpectedFiles &table, std::FILE *out);

}   // namespace setuplint
