/*
 * Saves and reloads the file stamps of one release as JSON, and adds releases to the retirement
 * queue. write_file_index turns a scanned inventory into an Index and serializes it with
 * file_index_json; load_file_index reads the same file back, passes each entry through ReadStamp
 * and gives nothing at the first thing that does not fit. The queue is a separate file that shares
 * only the atomic write with the index.
 */
#include "launcher/file_index.h"

#include "launcher/atomic_write.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/strict_json.h"
#include "launcher/retirement_queue.h"

namespace inventory {
namespace {

constexpr std::uint64_t kIndexLimit = 16777216;

// Fills the stamp only after all three members are found with the right type, so a refused value
// leaves it untouched. Additional members are ignored.
bool ReadStamp(const manifest::Json &value, Stamp *stamp)
{
    if (!value.is_object())
        return false;
    const auto size = value.find("size");
    const auto nanos = value.find("nanos");
    const auto readonly = value.find("readonly");
    if (size == value.end() || nanos == value.end() || readonly == value.end())
        return false;
    // Stamps of this platform fit 64 bits; a larger number matches no file.
    if (!size->is_number_unsigned() || !nanos->is_number_unsigned() || !readonly->is_boolean())
        return false;
    stamp->size = size->get<std::uint64_t>();
    stamp->nanos = nanos->get<std::uint64_t>();
    stamp->readonly = readonly->get<bool>();
    return true;
}

} // namespace

std::string file_index_json(const Index &index)
{
    manifest::OrderedJson files = manifest::OrderedJson::object();
    for (const auto &[path, stamp] : index.files) {
        manifest::OrderedJson value = manifest::OrderedJson::object();
        value["size"] = stamp.size;
        value["nanos"] = stamp.nanos;
        value["readonly"] = stamp.readonly;
        files[path] = std::move(value);
    }
    manifest::OrderedJson json = manifest::OrderedJson::object();
    json["schema"] = index.schema;
    json["id"] = index.id;
    json["digest"] = index.digest;
    json["files"] = std::move(files);
    return json.dump();
}

lib::Status write_file_index(ReleaseInventory inventory, const std::string &installRoot,
                             const std::string &releaseId, const std::string &manifestSha256)
{
    // The schema keeps its default of 1, the one value load_file_index accepts, so the two must
    // change together.
    Index index;
    index.id = releaseId;
    index.digest = manifestSha256;
    index.files = std::move(inventory.files);
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/v2-index.json"));
    return lib::write_file_atomic(path, file_index_json(index));
}

std::optional<Index> load_file_index(const std::string &installRoot, const std::string &releaseId,
                                     const std::string &manifestSha256)
{
    auto path = manifest::join_release_path(installRoot, "state/v2-index.json");
    if (!path.ok())
        return std::nullopt;
    auto regular = manifest::regular_file_exists(path.value());
    if (!regular.ok() || !regular.value())
        return std::nullopt;
    auto bytes = lib::read_file_limited(path.value(), kIndexLimit);
    if (!bytes.ok())
        return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const manifest::Json json = manifest::Json::parse(bytes.value(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto schema = json.find("schema");
    const auto id = json.find("id");
    const auto digest = json.find("digest");
    const auto files = json.find("files");
    // The end() tests must come first, because the later ones dereference the iterators. The bound
    // of 255 also protects the narrowing to 32 bits below: 4294967297 would otherwise become 1 and
    // pass as the current schema.
    if (schema == json.end() || id == json.end() || digest == json.end() || files == json.end()
        || !schema->is_number_unsigned() || schema->get<std::uint64_t>() > 255 || !id->is_string()
        || !digest->is_string() || !files->is_object())
        return std::nullopt;
    Index index;
    index.schema = schema->get<std::uint32_t>();
    index.id = id->get<std::string>();
    index.digest = digest->get<std::string>();
    for (auto it = files->begin(); it != files->end(); ++it) {
        Stamp stamp;
        // One bad stamp drops the whole index rather than just that file.
        if (!ReadStamp(it.value(), &stamp))
            return std::nullopt;
        index.files[it.key()] = stamp;
    }
    if (index.schema != 1 || index.id != releaseId || index.digest != manifestSha256)
        return std::nullopt;
    return index;
}

lib::Status queue_retirement(const std::string &installRoot, const lib::Release &release)
{
    // A queue that cannot be read ends the call here, before the write, so it is not replaced by a
    // list holding only this release.
    LIB_TRY(std::vector<lib::Release> queue, read_retirement_queue(installRoot));
    bool listed = false;
    for (const lib::Release &entry : queue)
        listed = listed || lib::same_release(entry, release);
    // With A and B queued, adding B leaves the list as it is and adding C gives A, B, C.
    if (!listed)
        queue.push_back(release);
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/retire-versions.json"));
    return lib::write_file_atomic(path, retirement_queue_json(queue));
}

} // namespace inventory
