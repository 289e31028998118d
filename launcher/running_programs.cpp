#include "launcher/running_programs.h"

#include "launcher/product_programs.h"
#include "launcher/product_programs.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/release_paths.h"
#include "platform/files/file_names.h"
#include "platform/process_list/process_list.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <unordered_set>
#include <vector>

namespace workers {
namespace {

constexpr std::uint64_t kManifestLimit = 8388608;

std::string LeafOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Programs {
    std::unordered_set<std::string> names;
    std::unordered_set<std::string> paths;
    std::vector<std::string> releaseFolders;   // each ending in "/"
};

lib::Result<std::vector<std::string>> ManifestNames(const std::string &root)
{
    LIB_TRY(const manifest::JoinedPath folder, manifest::join_release_path(root, "manifests"));
    DIR *dir = ::opendir(folder.full().c_str());
    if (!dir)
        return lib::Error::Io(errno, folder.full());
    std::vector<std::string> names;
    while (dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

lib::Result<Programs> CollectPrograms(const lib::LauncherContext &context)
{
    Programs programs;
    LIB_TRY(const std::vector<std::string> names, ManifestNames(context.root));
    for (const std::string &name : names) {
        LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(context.root, "manifests/" + name));
        LIB_TRY(const bool regular, manifest::regular_file_exists(path));
        if (!regular)
            continue;
        LIB_TRY(const std::string bytes, lib::read_file_limited(path, kManifestLimit));
        LIB_TRY(const manifest::Manifest m, manifest::parse_release_manifest(bytes, context.config, false));
        if (name.substr(0, name.size() - 5) != m.release_id)
            return lib::Error("manifest filename mismatch");
        LIB_TRY(const manifest::JoinedPath version,
                manifest::join_release_path(context.root, "versions/" + m.release_id));
        programs.releaseFolders.push_back(path_key(version.full()) + "/");
        for (const manifest::Asset &asset : m.files) {
            if (platform::FileKindOf(asset.path, lib::product_program_names()) != platform::FileKind::Program)
                continue;
            programs.names.insert(LeafOf(asset.path));
            programs.paths.insert(path_key(version.full() + "/" + asset.path));
        }
    }
    return programs;
}

bool IsInterpreter(const std::string &leaf)
{
    return leaf.compare(0, 6, "python") == 0 || leaf == "java";
}

// An interpreter's image is not the release's: look at the script it runs.
bool RunsReleaseScript(pid_t pid, const Programs &programs)
{
    const std::vector<std::string> arguments = platform::ProcessArguments(pid);
    const std::string folder = platform::ProcessWorkingFolder(pid);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument.empty() || argument[0] == '-')
            continue;
        const std::string absolute = argument[0] == '/' || folder.empty() ? argument : folder + "/" + argument;
        const std::string key = path_key(absolute);
        for (const std::string &release : programs.releaseFolders)
            if (key.compare(0, release.size(), release) == 0)
                return true;
    }
    return false;
}

} // namespace

std::string path_key(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

lib::Status check_running_programs(const lib::LauncherContext &context)
{
    LIB_TRY(const Programs programs, CollectPrograms(context));
    if (programs.names.empty())
        return lib::ok_status();
    bool running = false;
    const int error = platform::ForEachProcess([&](pid_t pid) {
        const std::string image = platform::ProcessImagePath(pid);
        if (image.empty())
            return true;
        const std::string leaf = LeafOf(image);
        if (programs.names.count(leaf) && programs.paths.count(path_key(image)))
            running = true;
        else if (IsInterpreter(leaf) && RunsReleaseScript(pid, programs))
            running = true;
        return !running;
    });
    if (error != 0)
        return lib::Error::Io(error, "/proc");
    if (running)
        return lib::Error("installed work is still running");
    return lib::ok_status();
}

} // namespace workers
