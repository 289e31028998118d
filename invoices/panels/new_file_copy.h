#pragma once

#include <QString>

#include <functional>

// Copies source to target, which must not exist: through a temporary file
// beside the target (its name, a dot and six random characters) renamed at
// the end by a rename that never replaces. stillValid is asked before every
// 1 MiB chunk and before the rename; false, a short read or write, or a
// target that appeared meanwhile fails the copy, and no partial file stays.
bool CopyToNewFile(const QString &source, const QString &target, const std::function<bool()> &stillValid);
