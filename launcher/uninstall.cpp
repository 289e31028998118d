/*
 * Removes an installation piece by piece, deleting release files on the strength of the manifests
 * that list them. Both locks are taken first, then the guide, the release files, the launcher's
 * state files and the old partial downloads go, and the emptied top folders last. A failing step
 * ends the run with its error and leaves what was already removed gone. Files that match no
 * manifest entry or name rule stay where they are.
 */
#include "launcher/uninstall.h"

#include "launcher/download_cleanup.h"
#include "launcher/installed_manifest.h"
#include "launcher/registration.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/running_programs.h"
#include "launcher/state_lock.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lib {
namespace {

// Collects all names before returning, so callers can delete entries without disturbing an open
// directory stream.
Result<std::vector<std::string>> ListNames(const manifest::JoinedPath &folder)
{
    DIR *dir = ::opendir(folder.full().c_str());
    if (!dir)
        return Error::Io(errno, folder.full());
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on an error, and errno alone tells them apart,
        // so it is cleared before each call.
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            // Saved first because closedir may change errno.
            const int error = errno;
            ::closedir(dir);
            if (error != 0)
                return Error::Io(error, folder.full());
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
    // lstat does not follow links, so a symbolic link to a folder is not taken for a folder.
    return ::lstat(path.full().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Does nothing when there is no installation.ini or it records no initial digest. Otherwise it
// needs the state and the active release's manifest, so it must run before RemoveReleaseFiles
// deletes the manifests.
Status RemoveGuide(const LauncherContext &context)
{
    LIB_TRY(const manifest::JoinedPath ini, manifest::join_release_path(context.root, "installation.ini"));
    LIB_TRY(const bool present, manifest::regular_file_exists(ini));
    if (!present)
        return ok_status();
    LIB_TRY(const std::string initial, registration::read_installation_value(ini.full(), "managed", "initialGuideSha256"));
    if (initial.empty())
        return ok_status();
    LIB_TRY(const State state, read_state(context.root));
    LIB_TRY(const manifest::Manifest active, registration::read_installed_manifest(context, state.active, false));
    return registration::sync_managed_guide(context.root, active, true);
}

Status RemoveReleaseFiles(const LauncherContext &context)
{
    LIB_TRY(const manifest::JoinedPath manifests, manifest::join_release_path(context.root, "manifests"));
    LIB_TRY(const std::vector<std::string> names, ListNames(manifests));
    for (const std::string &name : names) {
        // The size test keeps the subtraction from wrapping and also skips a file named just
        // ".json"; "a.json" passes.
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0)
            continue;
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(manifests, name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(path));
        if (!regular)
            continue;
        LIB_TRY(const std::string bytes, read_file_limited(path, 8388608));
        LIB_TRY(const manifest::Manifest m, manifest::parse_release_manifest(bytes, context.config, false));
        // Checked before release_id picks the folder to delete from, so a manifest stored under
        // another release's name stops the uninstall before any of its files is removed.
        if (name != m.release_id + ".json")
            return Error("manifest filename mismatch");
        LIB_TRY(const manifest::JoinedPath version, manifest::join_release_path(context.root, "versions/" + m.release_id));
        for (const manifest::Asset &asset : m.files) {
            LIB_TRY(const manifest::JoinedPath file, manifest::join_release_path(version, asset.path));
            LIB_TRY(const bool matches, file_matches_asset(file, asset.size, asset.sha256));
            // A file that no longer has the signed size and digest is left alone, and the folders
            // that hold it then stay as well.
            if (!matches)
                continue;
            LIB_TRY_STATUS(inventory::remove_read_only_file(file));
            // Its folder and those above it, up to the version folder, while empty.
            manifest::JoinedPath parent = file;
            // With 2 parts in version and 4 in file, the folders of 3 and then 2 parts are tried
            // and the loop ends at 1, so the parent of the version folder is not touched. The
            // first folder that cannot be removed ends the climb, since those above it are not
            // empty either.
            for (parent.parts.pop_back(); parent.parts.size() >= version.parts.size(); parent.parts.pop_back())
                if (!remove_folder(parent).ok())
                    break;
        }
        // The manifest goes after its files: if the run stops earlier, the list of what belongs to
        // the release is still there for another attempt.
        LIB_TRY_STATUS(remove_file(path));
    }
    return ok_status();
}

Status RemoveOldPartFiles(const std::string &root)
{
    LIB_TRY(const manifest::JoinedPath downloads, manifest::join_release_path(root, "downloads"));
    if (!IsFolder(downloads))
        return ok_status();
    LIB_TRY(const std::vector<std::string> names, ListNames(downloads));
    for (const std::string &name : names) {
        // 64 hex digits and the 5 characters of ".part" make 69. Other names in the folder are
        // passed over.
        if (name.size() != 69 || name.compare(64, 5, ".part") != 0)
            continue;
        bool hex = true;
        for (std::size_t i = 0; i < 64; ++i) {
            const char c = name[i];
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        }
        if (!hex)
            continue;
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(downloads, name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(path));
        if (regular)
            LIB_TRY_STATUS(inventory::remove_read_only_file(path));
    }
    return ok_status();
}

} // namespace

Status remove_folder(const manifest::JoinedPath &path)
{
    // rmdir refuses a folder that still has entries, and the callers here rely on that to keep
    // foreign files.
    if (::rmdir(path.full().c_str()) != 0)
        return Error::Io(errno, path.full());
    return ok_status();
}

Status remove_launcher_state(const std::string &root)
{
    LIB_TRY_STATUS(inventory::clean_downloads(root, true));
    // The list does not include "current.json", nor the "operation" and "running" lock files that
    // manage_installation holds at this point.
    for (const char *name : {"v2-index.json", "cooldown.json", "retire-versions.json", "startup-update.lock"}) {
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(root, std::string("state/") + name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(path));
        if (regular)
            LIB_TRY_STATUS(remove_file(path));
    }
    return ok_status();
}

Status manage_installation(const LauncherContext &context)
{
    // Both handles live until the function returns, which keeps the locks through all deletions.
    // If either lock is held elsewhere, the function returns before anything is removed.
    LIB_TRY(const UniqueFd operation, acquire_exclusive_lock(context.root, "operation"));
    LIB_TRY(const UniqueFd running, acquire_exclusive_lock(context.root, "running"));
    // Runs under the locks and ahead of the first deletion, so a refusal here leaves the
    // installation whole.
    LIB_TRY_STATUS(workers::check_running_programs(context));
    LIB_TRY_STATUS(RemoveGuide(context));
    LIB_TRY_STATUS(RemoveReleaseFiles(context));
    LIB_TRY_STATUS(remove_launcher_state(context.root));
    LIB_TRY_STATUS(RemoveOldPartFiles(context.root));
    // Comes last because the steps above are what empties these folders; a failure to join or
    // remove one does not fail the uninstall.
    for (const char *name : {"versions", "manifests", "downloads"})
        if (auto path = manifest::join_release_path(context.root, name); path.ok())
            remove_folder(path.value());   // stays when anything is left in it
    return ok_status();
}

} // namespace lib
