#include "platform/files/file_names.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view LeafOf(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string ProgramFileName(std::string_view windowsName)
{
    if (EndsWithNoCase(windowsName, ".exe"))
        windowsName.remove_suffix(4);
    return std::string(windowsName);
}

std::string LibraryFileName(std::string_view windowsName)
{
    const std::string_view leaf = LeafOf(windowsName);
    const std::string folder(windowsName.substr(0, windowsName.size() - leaf.size()));
    std::string_view stem = leaf;
    if (EndsWithNoCase(stem, ".dll"))
        stem.remove_suffix(4);
    else if (EndsWithNoCase(stem, ".so") && stem.substr(0, 3) == "lib")
        return std::string(windowsName);
    return folder + "lib" + std::string(stem) + ".so";
}

FileKind FileKindOf(std::string_view path, const std::vector<std::string> &programNames)
{
    const std::string_view leaf = LeafOf(path);
    if (leaf.substr(0, 3) == "lib") {
        const auto so = leaf.find(".so");
        if (so != std::string_view::npos) {
            const std::string_view rest = leaf.substr(so + 3);
            const bool versioned = std::all_of(rest.begin(), rest.end(), [](char c) {
                return c == '.' || std::isdigit(static_cast<unsigned char>(c));
            });
            if (versioned && (rest.empty() || rest.front() == '.'))
                return FileKind::Library;
        }
    }
    if (std::find(programNames.begin(), programNames.end(), leaf) != programNames.end())
        return FileKind::Program;
    return FileKind::Other;
}

} // namespace platform
