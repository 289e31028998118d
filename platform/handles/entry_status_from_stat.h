#pragma once

#include "platform/handles/entry_status.h"

#include <QByteArray>

namespace platform {

// statx without following a link: of a descriptor itself (name empty) or of
// a name relative to a directory descriptor (AT_FDCWD for a path).
EntryStatus StatusAt(int directory, const QByteArray &name);
EntryStatus StatusOfDescriptor(int fd);

} // namespace platform
