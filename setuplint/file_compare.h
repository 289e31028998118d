#pragma once

// `setuplint --compare-file a b`: 0 when both files hold the same bytes, 1
// when they differ, 2 when either cannot be opened or read.

namespace setuplint {

int compare_files(const char *fileA, const char *fileB);

}   // namespace setuplint
