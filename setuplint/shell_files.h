#pragma once

#include <string>

// The file side of the shortcut commands: what lies at a path, folders made
// on demand, temporary files beside a shortcut, and the compare-and-replace
// every shortcut change goes through, so a shortcut the user or another
// program changed meanwhile is never overwritten or deleted. Symbolic links
// stand for the redirected (reparse-point) entries of the Windows shell.

namespace shell_entries {

constexpr std::size_t kMaxShortcutBytes = 1048576;

// Something is at path (not following a link); "cannot inspect path".
bool present(const std::string &path);
// A file at path that is neither a folder nor a link.
bool regularFile(const std::string &path);
// Makes the folder; true when made now. "cannot create shell folder",
// "unexpected shell folder" (a file or a link at path).
bool directory(const std::string &path);
// What mkdir answered: 0 or its errno.
int makeFolder(const std::string &path);
// A folder that is not a link.
bool plainFolder(const std::string &path);
bool linkedFolder(const std::string &path);
void removeEmptyFolder(const std::string &path);

// A temporary file "VLK….tmp" in folder, deleted when the holder ends.
class Temp
{
public:
    explicit Temp(const std::string &folder);   // "cannot allocate shell temp"
    ~Temp();
    Temp(const Temp &) = delete;
    Temp &operator=(const Temp &) = delete;
    const std::string &file() const { return m_file; }

private:
    std::string m_file;
};

// The whole shortcut: 1 to 1 MiB of bytes.
std::string read(const std::string &file);
// Writes bytes into the existing file and flushes them.
void write(const std::string &file, const std::string &bytes);
// Replaces file, as long as it still holds expected (empty: no file), with
// replacement (empty: no file). False when the file was not as expected or
// the change failed.
bool replaceIf(const std::string &file, const std::string &expected, const std::string &replacement);

}   // namespace shell_entries
