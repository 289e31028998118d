/*
 * Deletes old transfer leftovers from the "state/downloads" folder below a root. clean_downloads
 * first reads the whole listing into memory, keeping the names is_download_leftover accepts, then
 * walks that list, skips what is not a regular file or is too recent, and hands the rest to
 * remove_read_only_file. The first error ends the run, so files deleted before it stay deleted and
 * later ones stay in place.
 */
#include "launcher/download_cleanup.h"

#include "launcher/release/rooted_files.h"
#include "launcher/utf8_text.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace inventory {
namespace {

constexpr std::int64_t kAgeLimit = 1209600;

} // namespace

bool is_download_leftover(const std::string &name)
{
    // 66 is 64 hex digits, the dot and at least one suffix character, which keeps name[64] and
    // substr(65) within the string.
    if (name.size() < 66 || name[64] != '.')
        return false;
    for (std::size_t i = 0; i < 64; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    static const char *const kSuffixes[] = {"blob", "part", "etag", "zst.tmp", "zst.part", "zst.meta",
                                            "patch.part", "patch.etag"};
    const std::string suffix = name.substr(65);
    for (const char *known : kSuffixes)
        if (suffix == known)
            return true;
    return false;
}

lib::Status remove_read_only_file(const manifest::JoinedPath &path)
{
    LIB_TRY(lib::UniqueFd folder, lib::open_parent_folder(path, false));
    struct stat info;
    // The mode has to be read before the unlink, because it picks the error text if the unlink
    // fails.
    if (::fstatat(folder.get(), path.leaf().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return lib::Error::Io(errno, path.full());
    if (::unlinkat(folder.get(), path.leaf().c_str(), 0) != 0)
        return (info.st_mode & S_IWUSR) ? lib::Status(lib::Error::Io(errno, path.full()))
                                        : lib::Status(lib::Error("cannot remove read-only file", lib::Error::Io(errno, path.full())));
    return lib::ok_status();
}

lib::Status clean_downloads(const std::string &root, bool all)
{
    LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(root, "state/downloads"));
    struct stat info;
    // With no folder there, or with a link in its place, there is nothing to clean and the call
    // succeeds.
    if (::lstat(folder.full().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return lib::ok_status();
    DIR *dir = ::opendir(folder.full().c_str());
    if (!dir)
        return lib::Error::Io(errno, folder.full());
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on failure; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            // Saved first, since closedir may change errno.
            const int error = errno;
            ::closedir(dir);
            if (error != 0)
                return lib::Error::Io(error, folder.full());
            break;
        }
        const std::string name = entry->d_name;
        if (lib::is_valid_utf8(name) && is_download_leftover(name))
            names.push_back(name);
    }
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    for (const std::string &name : names) {
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(folder, name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(path));
        if (!regular)
            continue;
        if (!all) {
            if (::lstat(path.full().c_str(), &info) != 0)
                return lib::Error::Io(errno, path.full());
            const std::int64_t written = static_cast<std::int64_t>(info.st_mtim.tv_sec);
            // A file written exactly 1209600 seconds ago is deleted; one written 1209599 seconds
            // ago stays.
            if (written > now || now - written < kAgeLimit)
                continue;   // recent, or written in the future
        }
        LIB_TRY_STATUS(remove_read_only_file(path));
    }
    return lib::ok_status();
}

} // namespace inventory
