#include "platform/files/no_replace_rename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int RenameNoReplace(const std::string &from, const std::string &to)
{
    return RenameNoReplaceAt(AT_FDCWD, from, AT_FDCWD, to);
}

int RenameNoReplaceAt(int fromFolder, const std::string &from, int toFolder, const std::string &to)
{
    if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int refused = errno;
    if (refused != EINVAL && refused != ENOSYS && refused != EOPNOTSUPP)
        return refused;
    struct stat source;
    if (::fstatat(fromFolder, from.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (S_ISDIR(source.st_mode))
        return ENOTSUP;
    if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) != 0)
        return errno;
    if (::unlinkat(fromFolder, from.c_str(), 0) != 0) {
        const int error = errno;
        ::unlinkat(toFolder, to.c_str(), 0);   // not moved: no second name left behind
        return error;
    }
    return 0;
}

} // namespace platform
