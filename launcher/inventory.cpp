/*
 * Lists the files of an installed release folder and checks them against the signed list.
 * scan_managed_release opens the top folder and ScanFolder descends from it, collecting one stamp
 * per file in a single shared inventory. verify_installed_files runs the cheap tests on those
 * stamps first, paths and then sizes, and only then has verify_file_chunk hash the contents on
 * several threads. Sizes come from the scan but digests from the disk at verification time, so the
 * inventory should be fresh.
 */
#include "launcher/inventory.h"

#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/utf8_text.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace inventory {
namespace {

// Entries are looked up relative to the open descriptor, not by full path, so renaming a parent
// folder during the walk does not redirect it. The prefix is empty or ends in a slash and builds
// the stored paths; shown serves error messages only. The caller keeps ownership of folderFd.
lib::Status ScanFolder(int folderFd, const std::string &prefix, const std::string &shown, ReleaseInventory *out)
{
    // closedir also closes the descriptor behind the stream, so the stream gets a duplicate;
    // folderFd is still needed to open the subfolders.
    const int listFd = ::dup(folderFd);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return lib::Error::Io(errno, shown);
    }
    // Subfolders are entered after this listing is closed, so deep trees hold one descriptor per
    // level but no stack of open listings.
    std::vector<std::string> subfolders;
    // Failures inside the loop are stored and break out instead of returning, so that closedir is
    // reached.
    lib::Status result = lib::ok_status();
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                result = lib::Error::Io(errno, shown);
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            result = lib::Error::Io(errno, shown + "/" + name);
            break;
        }
        if (S_ISLNK(info.st_mode)) {
            result = lib::Error("linked file in managed release");
            break;
        }
        if (S_ISDIR(info.st_mode)) {
            subfolders.push_back(name);
            continue;
        }
        if (!S_ISREG(info.st_mode)) {
            result = lib::Error("reparse point in managed release");
            break;
        }
        const std::string relative = prefix + name;
        if (!lib::is_valid_utf8(relative)) {
            result = lib::Error("invalid release filename");
            break;
        }
        const lib::Status rule = manifest::check_release_path(relative);
        if (!rule.ok()) {
            result = rule;
            break;
        }
        // A negative time would wrap to a huge number in the unsigned cast below.
        if (info.st_mtim.tv_sec < 0) {
            result = lib::Error("installed file time before 1970");
            break;
        }
        Stamp stamp;
        stamp.size = static_cast<std::uint64_t>(info.st_size);
        // 1 second and 500 nanoseconds become 1000000500.
        stamp.nanos = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000ull
            + static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
        stamp.readonly = (info.st_mode & S_IWUSR) == 0;
        if (!out->files.emplace(relative, stamp).second) {
            result = lib::Error("duplicate installed file");
            break;
        }
    }
    ::closedir(dir);
    if (!result.ok())
        return result;
    for (const std::string &name : subfolders) {
        // O_NOFOLLOW refuses a link that has replaced the folder since the fstatat above.
        lib::UniqueFd sub(::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub)
            return errno == ELOOP ? lib::Status(lib::Error("linked file in managed release"))
                                  : lib::Status(lib::Error::Io(errno, shown + "/" + name));
        LIB_TRY_STATUS(ScanFolder(sub.get(), prefix + name + "/", shown + "/" + name, out));
    }
    return lib::ok_status();
}

} // namespace

lib::Result<ReleaseInventory> scan_managed_release(const manifest::JoinedPath &folder)
{
    ReleaseInventory inventory;
    inventory.folder = folder;
    LIB_TRY(lib::UniqueFd parent, lib::open_parent_folder(folder, false));
    lib::UniqueFd self(::openat(parent.get(), folder.leaf().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!self)
        return errno == ELOOP ? lib::Error("linked file in managed release") : lib::Error::Io(errno, folder.full());
    LIB_TRY_STATUS(ScanFolder(self.get(), "", folder.full(), &inventory));
    return inventory;
}

lib::Status check_no_unexpected_files(const ReleaseInventory &inventory, const std::vector<manifest::Asset> &files)
{
    // This covers one direction only; signed files missing from the folder are found by
    // verify_installed_files.
    std::unordered_set<std::string> signed_paths;
    for (const manifest::Asset &asset : files)
        signed_paths.insert(asset.path);
    for (const auto &[path, stamp] : inventory.files)
        if (!signed_paths.count(path))
            return lib::Error("unexpected file in signed program");
    return lib::ok_status();
}

lib::Status verify_file_chunk(const manifest::JoinedPath &folder, const std::vector<manifest::Asset> &chunk)
{
    // Stops at the first bad file in list order, leaving the rest of the chunk unhashed.
    for (const manifest::Asset &asset : chunk) {
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(folder, asset.path));
        LIB_TRY(const std::string digest, manifest::sha256_file_hex(path));
        if (digest != asset.sha256)
            return lib::Error("installed file verification failed: " + asset.path);
    }
    return lib::ok_status();
}

std::vector<std::size_t> verification_chunks(std::size_t count, unsigned processors)
{
    std::vector<std::size_t> sizes;
    if (count == 0)
        return sizes;
    // hardware_concurrency may report 0, which the clamp raises to 1.
    const std::size_t workers = std::clamp<std::size_t>(processors, 1, 4);
    // Rounding up keeps the number of chunks within the workers: 10 files on 4 processors give a
    // length of 3 and sizes 3, 3, 3, 1, while 5 files give 2, 2, 1 and so only three threads.
    const std::size_t length = std::max<std::size_t>(1, (count + workers - 1) / workers);
    for (std::size_t start = 0; start < count; start += length)
        sizes.push_back(std::min(length, count - start));
    return sizes;
}

lib::Status verify_installed_files(const ReleaseInventory &inventory, const std::vector<manifest::Asset> &files)
{
    LIB_TRY_STATUS(check_no_unexpected_files(inventory, files));
    for (const manifest::Asset &asset : files) {
        const auto entry = inventory.files.find(asset.path);
        if (entry == inventory.files.end() || entry->second.size != asset.size)
            return lib::Error("missing or incomplete signed file");
    }
    const std::vector<std::size_t> sizes = verification_chunks(files.size(), std::thread::hardware_concurrency());
    std::vector<std::vector<manifest::Asset>> chunks;
    std::size_t start = 0;
    for (std::size_t size : sizes) {
        chunks.emplace_back(files.begin() + static_cast<std::ptrdiff_t>(start),
                            files.begin() + static_cast<std::ptrdiff_t>(start + size));
        start += size;
    }
    // Each slot starts as a failure, so a chunk that was not verified cannot pass. Each thread
    // writes only its own slot, and neither vector is resized while threads run, so no lock is
    // needed.
    std::vector<lib::Status> results(chunks.size(), lib::Status(lib::Error("file verification interrupted")));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        try {
            // The index is captured by value because the loop goes on changing it; the rest can be
            // captured by reference since the threads are joined before the function returns.
            threads.emplace_back([&, i] {
                try {
                    results[i] = verify_file_chunk(inventory.folder, chunks[i]);
                } catch (const std::exception &) {
                    results[i] = lib::Error("file verification interrupted");
                }
            });
        } catch (const std::exception &) {
            break;   // a thread that cannot start leaves its chunk "interrupted"
        }
    }
    // Joining comes before the results are read, and also runs after a failed start, because
    // destroying a joinable thread terminates the process.
    for (std::thread &thread : threads)
        thread.join();
    for (const lib::Status &result : results)
        if (!result.ok())
            return result;
    return lib::ok_status();
}

} // namespace inventory
