#include "launcher/self_test.h"

#include "launcher/installed_manifest.h"
#include "launcher/inventory.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/utf8_text.h"
#include "platform/child_process/child_process.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lib {

std::optional<std::uint32_t> build_number(const std::string &version)
{
    static const std::string kPrefix = "2.0.0.";
    if (version.compare(0, kPrefix.size(), kPrefix) != 0 || version.size() == kPrefix.size()
        || version.size() > kPrefix.size() + 10)
        return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = kPrefix.size(); i < version.size(); ++i) {
        if (version[i] < '0' || version[i] > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(version[i] - '0');
    }
    if (number > 0xffffffffull)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

Status run_startup_self_test(const LauncherContext &context, const Release &release, bool newStyle,
                             std::chrono::milliseconds limit)
{
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, release, false));
    LIB_TRY(const manifest::JoinedPath program,
            version_path(context.root, release.id, registration::application_path(m.schema)));
    const std::string full = program.full();
    platform::ChildOptions options;
    options.workingFolder = full.substr(0, full.find_last_of('/'));
    options.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
    options.ownProcessGroup = true;
    options.dieWithParent = true;
    platform::ChildProcess child;
    const int started = child.Start(full, {newStyle ? "--fast-health-check" : "--update-health-check", release.version},
                                    options);
    if (started != 0)
        return Error("new application cannot start", Error::Io(started, full));
    int code = 0;
    int error = 0;
    const platform::ChildProcess::State state = child.Wait(limit, &code, &error);
    if (state == platform::ChildProcess::State::Failed)
        return Error::Io(error, "wait");
    if (state == platform::ChildProcess::State::Running) {
        const int killed = child.Kill();
        if (killed != 0)
            return Error::Io(killed, "kill");
        if (child.Wait(std::chrono::milliseconds(-1), &code, &error) == platform::ChildProcess::State::Failed)
            return Error::Io(error, "wait");
        return Error("new application startup self-test timed out");
    }
    child.KillGroup();   // helpers the program left behind
    if (code != 0)
        return Error("new application startup self-test failed");
    return ok_status();
}

Status verify_release_files(const LauncherContext &context, const Release &release, bool checkExpiry)
{
    LIB_TRY(const manifest::Manifest m, registration::read_installed_manifest(context, release, checkExpiry));
    if (m.schema < 2) {
        for (const manifest::Asset &asset : m.files) {
            LIB_TRY(const manifest::JoinedPath path, version_path(context.root, release.id, asset.path));
            LIB_TRY(const bool matches, file_matches_asset(path, asset.size, asset.sha256));
            if (!matches)
                return Error("installed file verification failed: " + asset.path);
        }
        return ok_status();
    }
    LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(context.root, "versions/" + release.id));
    LIB_TRY(const inventory::ReleaseInventory scanned, inventory::scan_managed_release(folder));
    return inventory::verify_installed_files(scanned, m.files);
}

namespace {

bool IsRetainedLogName(const std::string &name)
{
    static const std::string kSuffix = "_bqrxcw.log";
    if (name.size() != 19 || name.compare(8, kSuffix.size(), kSuffix) != 0)
        return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

} // namespace

Status retain_release_logs(const std::string &root, const Release &release)
{
    const std::optional<std::uint32_t> build = build_number(release.version);
    if (!build || *build >= 1209)
        return ok_status();
    LIB_TRY(const manifest::JoinedPath logs, version_path(root, release.id, "program/qrxlog"));
    struct stat info;
    if (::lstat(logs.full().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return ok_status();
    DIR *dir = ::opendir(logs.full().c_str());
    if (!dir)
        return Error::Io(errno, logs.full());
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            const int error = errno;
            ::closedir(dir);
            if (error != 0)
                return Error::Io(error, logs.full());
            break;
        }
        const std::string name = entry->d_name;
        if (is_valid_utf8(name) && IsRetainedLogName(name))
            names.push_back(name);
    }
    for (const std::string &name : names) {
        LIB_TRY(const manifest::JoinedPath source, manifest::join_release_path(logs, name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(source));
        if (!regular)
            continue;
        LIB_TRY(const manifest::JoinedPath folder,
                manifest::join_release_path(root, "state/retained-logs/" + release.id));
        LIB_TRY_STATUS(make_folders(folder));
        LIB_TRY(const manifest::JoinedPath target, manifest::join_release_path(folder, name));
        LIB_TRY(const bool taken, entry_exists(target));
        if (taken)
            continue;
        LIB_TRY_STATUS(rename_file(source, target));
    }
    ::rmdir(logs.full().c_str());   // stays when anything else is left in it
    return ok_status();
}

} // namespace lib
