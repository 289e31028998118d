#include "launcher/retirement_queue.h"

#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"

namespace inventory {

lib::Result<std::vector<lib::Release>> read_retirement_queue(const std::string &installRoot)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/retire-versions.json"));
    LIB_TRY(const bool exists, lib::entry_exists(path));
    if (!exists)
        return std::vector<lib::Release>();
    LIB_TRY(const bool regular, manifest::regular_file_exists(path));
    if (!regular)
        return lib::Error("invalid retirement queue");
    LIB_TRY(const std::optional<std::uint64_t> length, lib::file_length(path));
    if (!length || *length > 65536)
        return lib::Error("invalid retirement queue");
    LIB_TRY(const std::string bytes, lib::read_file_limited(path, 65536));
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes));
    if (!json.is_array())
        return manifest::json_type_error(json, "a sequence");
    const manifest::JsonPositions positions(bytes, json);
    std::vector<lib::Release> queue;
    for (const manifest::Json &entry : json) {
        LIB_TRY(lib::Release release, lib::read_release_record(entry, &positions));
        queue.push_back(std::move(release));
    }
    if (queue.size() > 256)
        return lib::Error("invalid retirement queue");
    for (const lib::Release &release : queue)
        if (!lib::is_release_id(release.id))
            return lib::Error("invalid retirement queue");
    return queue;
}

std::string retirement_queue_json(const std::vector<lib::Release> &queue)
{
    manifest::OrderedJson array = manifest::OrderedJson::array();
    for (const lib::Release &release : queue) {
        manifest::OrderedJson value = manifest::OrderedJson::object();
        value["id"] = release.id;
        value["version"] = release.version;
        value["sequence"] = release.sequence;
        array.push_back(std::move(value));
    }
    return array.dump();
}

} // namespace inventory
