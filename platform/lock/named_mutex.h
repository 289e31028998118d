#pragma once

#include <string>

namespace platform {

// A named mutex of the session ("Local\Install-<product>"): an exclusive
// flock on a file of that name in the XDG runtime folder ($XDG_RUNTIME_DIR
// when set and absolute, else /tmp/qrx-runtime-<uid>), the "\" of the name
// read as a folder separator. Nobody waits on it: it only tells a second
// holder that the first is alive. Held until the object goes; the file is
// opened close-on-exec.
class NamedMutex
{
public:
    enum class Outcome { Created, AlreadyExists, Failed };

    NamedMutex() = default;
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    // Created: this object holds it now. AlreadyExists: another holder is
    // alive. Failed: the file could not be made or opened (error says why).
    Outcome Create(const std::string &name, std::string *error = nullptr);
    void Close();

    // The runtime folder the names live in (created owner-only on demand).
    static std::string RuntimeFolder();

private:
    int m_fd = -1;
};

} // namespace platform
