#include "launcher/protected_files.h"

#include "launcher/release/rooted_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace handoff {
namespace {

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

bool is_protected_path(std::string_view path)
{
    static const char *const kFolders[] = {
        "program/library/",         "program/templates/",    "program/runtime/",    "program/invoicebatch-deps/",
        "program/payslip-deps/",    "program/invoicebatch-ofd/", "program/third-party/",
    };
    for (const char *folder : kFolders)
        if (path.compare(0, std::string_view(folder).size(), folder) == 0)
            return true;
    static const char *const kExtensions[] = {
        "py",  "js",  "jpeg", "pptx", "html", "dll", "exe", "pyd", "pyc", "rcc", "jar", "jpg",
        "png", "gif", "svg",  "ico",  "ttf",  "otf", "pdf", "css", "zip", "xml", "xsd",
    };
    const auto slash = path.find_last_of('/');
    const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = leaf.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == leaf.size() || leaf == "..")
        return false;
    const std::string extension = AsciiLower(leaf.substr(dot + 1));
    for (const char *known : kExtensions)
        if (extension == known)
            return true;
    return false;
}

bool holds_read_only_copy(const inventory::ReleaseInventory &inventory, const manifest::Asset &asset)
{
    const auto entry = inventory.files.find(asset.path);
    return entry != inventory.files.end() && entry->second.readonly && entry->second.size == asset.size;
}

bool protection_changed(const std::vector<manifest::Asset> &files, const inventory::ReleaseInventory &inventory)
{
    for (const manifest::Asset &asset : files)
        if (is_protected_path(asset.path) && !holds_read_only_copy(inventory, asset))
            return true;
    return false;
}

lib::Status make_read_only(const manifest::JoinedPath &path)
{
    LIB_TRY(lib::UniqueFd folder, lib::open_parent_folder(path, false));
    struct stat info;
    if (::fstatat(folder.get(), path.leaf().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return lib::Error::Io(errno, path.full());
    if (S_ISLNK(info.st_mode))
        return lib::Error("reparse point rejected");
    if ((info.st_mode & S_IWUSR) == 0)
        return lib::ok_status();
    if (::fchmodat(folder.get(), path.leaf().c_str(), (info.st_mode & 07777) & ~static_cast<mode_t>(0222), 0) != 0)
        return lib::Error::Io(errno, path.full());
    return lib::ok_status();
}

} // namespace handoff
