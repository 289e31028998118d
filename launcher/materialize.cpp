#include "launcher/materialize.h"

#include "launcher/atomic_write.h"
#include "launcher/handoff.h"
#include "launcher/installed_manifest.h"
#include "launcher/protected_files.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/staged_ready_reader.h"
#include "launcher/utf8_text.h"

#include <openssl/evp.h>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <unordered_map>

namespace handoff {
namespace {

constexpr std::uint64_t kReserve = 67108864;
constexpr std::uint64_t kManifestLimit = 8388608;

lib::Result<std::vector<std::string>> ListFolder(const manifest::JoinedPath &folder)
{
    DIR *dir = ::opendir(folder.full().c_str());
    if (!dir)
        return lib::Error::Io(errno, folder.full());
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            const int error = errno;
            ::closedir(dir);
            if (error != 0)
                return lib::Error::Io(error, folder.full());
            return names;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
}

bool IsFolder(const manifest::JoinedPath &path)
{
    struct stat info;
    return ::lstat(path.full().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

lib::Status BindReleaseId(const lib::LauncherContext &context, const manifest::Manifest &candidate,
                          const std::string &manifestBytes)
{
    LIB_TRY(const manifest::JoinedPath binding,
            manifest::join_release_path(context.root, "manifests/" + candidate.release_id + ".json"));
    LIB_TRY(const bool bound, lib::entry_exists(binding));
    if (bound) {
        LIB_TRY(const std::string existing, read_signed_file(binding, kManifestLimit));
        if (existing != manifestBytes)
            return lib::Error("release id already bound");
        return lib::ok_status();
    }
    LIB_TRY(const manifest::JoinedPath folder,
            manifest::join_release_path(context.root, "versions/" + candidate.release_id));
    LIB_TRY(const bool untracked, lib::entry_exists(folder));
    if (untracked)
        return lib::Error("untracked candidate directory");
    return lib::write_file_atomic(binding, manifestBytes);
}

lib::Result<std::uint64_t> FreeSpace(const manifest::JoinedPath &folder)
{
    struct statvfs info;
    if (::statvfs(folder.full().c_str(), &info) != 0)
        return lib::Error::Io(errno, folder.full());
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

lib::Status ClearTemporary(const manifest::JoinedPath &temporary)
{
    LIB_TRY(const bool exists, lib::entry_exists(temporary));
    if (!exists)
        return lib::ok_status();
    LIB_TRY(const bool regular, manifest::regular_file_exists(temporary));
    if (!regular)
        return lib::Error("invalid temporary file");
    return lib::remove_file(temporary);
}

lib::Result<bool> LinkActiveCopy(const manifest::JoinedPath &source, const manifest::JoinedPath &target)
{
    LIB_TRY(lib::UniqueFd from, lib::open_parent_folder(source, false));
    LIB_TRY(lib::UniqueFd to, lib::open_parent_folder(target, false));
    if (::linkat(from.get(), source.leaf().c_str(), to.get(), target.leaf().c_str(), 0) != 0)
        return false;   // copied instead
    ::fsync(to.get());
    return true;
}

std::string HexDigest(const unsigned char *digest, unsigned length)
{
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

} // namespace

std::set<std::string> list_downloaded_blobs(const std::vector<std::string> &names)
{
    static const std::string kSuffix = ".blob";
    std::set<std::string> blobs;
    for (const std::string &name : names)
        if (name.size() > kSuffix.size() && lib::is_valid_utf8(name)
            && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
            blobs.insert(name.substr(0, name.size() - kSuffix.size()));
    return blobs;
}

std::uint64_t bytes_to_copy(const std::vector<manifest::Asset> &files, const inventory::ReleaseInventory &target,
                            const std::set<std::string> &downloadedBlobs, const inventory::ReleaseInventory &active)
{
    std::uint64_t total = 0;
    const auto add = [&total](std::uint64_t size) { total = total + size < total ? UINT64_MAX : total + size; };
    for (const manifest::Asset &asset : files) {
        if (target.files.count(asset.path))
            continue;
        if (downloadedBlobs.count(asset.sha256) || !is_protected_path(asset.path)
            || !holds_read_only_copy(active, asset))
            add(asset.size);
    }
    return total;
}

lib::Status copy_verified_file(const manifest::JoinedPath &source, const manifest::JoinedPath &temporary,
                               const manifest::JoinedPath &target, const manifest::Asset &asset)
{
    LIB_TRY(lib::UniqueFd in, lib::open_for_reading(source));
    struct stat info;
    if (::fstat(in.get(), &info) != 0)
        return lib::Error::Io(errno, source.full());
    LIB_TRY(lib::UniqueFd out, lib::open_for_writing(temporary, lib::WriteMode::Truncate, true));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!hash || EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) != 1)
        return lib::Error("cannot hash candidate file");
    std::uint64_t total = 0;
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return lib::Error::Io(errno, source.full());
        }
        if (got == 0)
            break;
        total += static_cast<std::uint64_t>(got);
        if (total > asset.size)
            return lib::Error("copy exceeds signed length");
        LIB_TRY_STATUS(lib::write_all(out.get(), std::string_view(buffer.data(), static_cast<std::size_t>(got)),
                                      temporary.full()));
        EVP_DigestUpdate(hash.get(), buffer.data(), static_cast<std::size_t>(got));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(hash.get(), digest, &length);
    if (total != asset.size || HexDigest(digest, length) != asset.sha256)
        return lib::Error("candidate file hash mismatch");
    // Programs stay executable; protection is applied below, not copied.
    if (::fchmod(out.get(), (info.st_mode & 0777) | S_IWUSR) != 0)
        return lib::Error::Io(errno, temporary.full());
    LIB_TRY_STATUS(lib::sync_and_close(std::move(out), temporary.full()));
    LIB_TRY_STATUS(lib::replace_file(temporary, target));
    if (is_protected_path(asset.path))
        LIB_TRY_STATUS(make_read_only(target));
    return lib::ok_status();
}

lib::Status materialize_candidate(const lib::LauncherContext &context, const manifest::Manifest &candidate,
                                  const std::string &manifestBytes, const lib::State &state,
                                  progress::ProgressChannel *progress)
{
    LIB_TRY_STATUS(BindReleaseId(context, candidate, manifestBytes));
    LIB_TRY(const manifest::Manifest active, registration::read_installed_manifest(context, state.active, false));
    const auto activeByPath = index_assets_by_path(active.files);
    LIB_TRY(const manifest::JoinedPath targetFolder,
            manifest::join_release_path(context.root, "versions/" + candidate.release_id));
    LIB_TRY(const manifest::JoinedPath activeFolder,
            manifest::join_release_path(context.root, "versions/" + state.active.id));
    LIB_TRY_STATUS(lib::make_folders(targetFolder));
    LIB_TRY(const inventory::ReleaseInventory inventoryA, inventory::scan_managed_release(activeFolder));
    LIB_TRY(const inventory::ReleaseInventory inventoryB, inventory::scan_managed_release(targetFolder));
    LIB_TRY_STATUS(inventory::check_no_unexpected_files(inventoryB, candidate.files));

    LIB_TRY(const manifest::JoinedPath downloads, manifest::join_release_path(context.root, "state/downloads"));
    std::set<std::string> blobs;
    if (IsFolder(downloads)) {
        LIB_TRY(const std::vector<std::string> names, ListFolder(downloads));
        blobs = list_downloaded_blobs(names);
    }
    const std::uint64_t needed = bytes_to_copy(candidate.files, inventoryB, blobs, inventoryA);
    LIB_TRY(const std::uint64_t available, FreeSpace(targetFolder));
    const std::uint64_t required = needed + kReserve < needed ? UINT64_MAX : needed + kReserve;
    if (available < required)
        return lib::Error("insufficient disk space for safe update");

    LIB_TRY(const manifest::JoinedPath temporary, manifest::join_release_path(context.root, "state/materialize.tmp"));
    LIB_TRY_STATUS(ClearTemporary(temporary));

    std::set<std::string> createdFolders;
    unsigned lastPercent = 0;
    const std::size_t count = candidate.files.size();
    for (std::size_t k = 1; k <= count; ++k) {
        const manifest::Asset &asset = candidate.files[k - 1];
        auto joined = manifest::join_release_path(targetFolder, asset.path);
        if (!joined.ok())
            return joined.error();
        const manifest::JoinedPath target = joined.value();
        manifest::JoinedPath parent = target;
        parent.parts.pop_back();
        if (parent.parts.empty())
            return lib::Error("invalid target parent");
        if (createdFolders.insert(parent.full()).second)
            LIB_TRY_STATUS(lib::make_folders(parent));

        bool done = false;
        if (inventoryB.files.count(asset.path)) {
            LIB_TRY(const bool intact, lib::file_matches_asset(target, asset.size, asset.sha256));
            if (intact) {
                done = true;
            } else {
                LIB_TRY(const manifest::JoinedPath retained,
                        manifest::join_release_path(context.root,
                                                    "state/retained-files/" + candidate.release_id + "/" + asset.path));
                LIB_TRY(const bool taken, lib::entry_exists(retained));
                if (taken)
                    return lib::Error("changed candidate already retained");
                manifest::JoinedPath retainedParent = retained;
                retainedParent.parts.pop_back();
                if (retainedParent.parts.empty())
                    return lib::Error("invalid quarantine path");
                LIB_TRY_STATUS(lib::make_folders(retainedParent));
                LIB_TRY_STATUS(lib::rename_file(target, retained));
            }
        }
        if (!done) {
            const auto activeEntry = activeByPath.find(asset.path);
            const bool sameAsActive = activeEntry != activeByPath.end() && activeEntry->second->sha256 == asset.sha256
                && activeEntry->second->size == asset.size;
            LIB_TRY(const manifest::JoinedPath activeCopy, manifest::join_release_path(activeFolder, asset.path));
            if (sameAsActive && !blobs.count(asset.sha256) && is_protected_path(asset.path)
                && holds_read_only_copy(inventoryA, asset)) {
                const auto linked = LinkActiveCopy(activeCopy, target);   // any failure: copied instead
                done = linked.ok() && linked.value();
            }
            if (!done) {
                LIB_TRY(const manifest::JoinedPath blob,
                        manifest::join_release_path(context.root, "state/downloads/" + asset.sha256 + ".blob"));
                LIB_TRY(const bool downloaded, manifest::regular_file_exists(blob));
                if (!downloaded && !sameAsActive)
                    return lib::Error("missing downloaded file");
                LIB_TRY_STATUS(copy_verified_file(downloaded ? blob : activeCopy, temporary, target, asset));
            }
        }
        const unsigned percent = static_cast<unsigned>(60 * k / count);
        if (percent != lastPercent) {
            lastPercent = percent;
            report_progress(progress, percent, "正在准备新版文件");
        }
    }
    return lib::ok_status();
}

} // namespace handoff
