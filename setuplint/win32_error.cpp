#include "setuplint/win32_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace setuplint {

unsigned long open_error_code(int error, const std::string &path)
{
    if (error != ENOENT)
        return win32_error_code(error);
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    struct stat info {
    };
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 2 : 3;
}

unsigned long win32_error_code(int error)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
        return 2;
    case ENOTDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    case ENOMEM:
        return 8;
    case EWOULDBLOCK:
        return kErrorSharingViolation;
    case ENAMETOOLONG:
        return 206;
    case ELOOP:
        return 1921;
    case EIO:
        return 1117;
    default:
        return 31;
    }
}

}   // namespace setuplint
