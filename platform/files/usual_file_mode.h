#pragma once

namespace platform {

// Gives an open file the mode a new file of the user gets from open() with
// 0666: that less the process's umask. Files made through a temporary name
// (mkstemp, QTemporaryFile, an owner-only create) start as 0600; an output
// the user keeps should not. The umask is read from /proc/self/status, so
// no thread ever changes it. False, with the mode left as it was, when the
// umask cannot be read or fchmod fails.
bool GiveUsualFileMode(int fd);

// The umask as /proc/self/status tells it, or -1.
int CurrentUmask();

} // namespace platform
