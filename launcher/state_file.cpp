/*
 * Turns the installation state into JSON and back, and keeps it in "state/current.json". Reading
 * runs from a size-limited read through strict parsing into a State, which is handed out after its
 * release ids and sequences have passed; writing builds the whole text first and then replaces the
 * file atomically. The small list and release comparisons at the end work on the same data.
 */
#include "launcher/state_file.h"

#include "launcher/atomic_write.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/rooted_files.h"
#include "launcher/release/strict_json.h"

namespace lib {

Result<Release> read_release_record(const manifest::Json &value, const manifest::JsonPositions *positions)
{
    manifest::RecordRules rules;
    rules.objectOnly = true;
    // May be null, as the default in the header is; parse_state passes its own positions so that
    // an error inside a nested release still points into the whole state file.
    rules.positions = positions;
    LIB_TRY(const manifest::Record record,
            manifest::Record::Read(value, "Release", {{"id"}, {"version"}, {"sequence"}}, rules));
    Release release;
    LIB_TRY(release.id, record.Text("id"));
    LIB_TRY(release.version, record.Text("version"));
    LIB_TRY(release.sequence, record.U64("sequence"));
    return release;
}

namespace {

Result<std::optional<Release>> ReadOptionalRelease(const manifest::Record &record, const char *name,
                                                   const manifest::JsonPositions &positions)
{
    const manifest::Json *value = record.Get(name);
    // A field that is absent, or null under the rules set in parse_state, becomes an empty
    // optional; a value that is present must be a complete release.
    if (!value)
        return std::optional<Release>();
    LIB_TRY(Release release, read_release_record(*value, &positions));
    return std::optional<Release>(std::move(release));
}

} // namespace

Result<State> parse_state(const std::string &bytes)
{
    LIB_TRY(const manifest::Json json, manifest::parse_strict_json(bytes));
    // Built from both the text and the parsed tree, and used by address below, so bytes, json and
    // positions must all outlive the reading of the records.
    const manifest::JsonPositions positions(bytes, json);
    manifest::RecordRules rules;
    // state_json writes null for a release that is not set, so null has to read as absent or a
    // state file written here could not be read back.
    rules.nullMeansAbsent = true;
    rules.objectOnly = true;
    rules.positions = &positions;
    LIB_TRY(const manifest::Record record,
            manifest::Record::Read(json, "State",
                                   {{"active"}, {"previous", true}, {"staged", true}, {"pending", true},
                                    {"highest_sequence"}, {"rejected"}, {"notice"}},
                                   rules));
    State state;
    // The dereference relies on Read having refused a record without "active"; the three fields
    // marked true are the ones that may be missing and go through ReadOptionalRelease.
    LIB_TRY(state.active, read_release_record(*record.Get("active"), &positions));
    LIB_TRY(state.previous, ReadOptionalRelease(record, "previous", positions));
    LIB_TRY(state.staged, ReadOptionalRelease(record, "staged", positions));
    LIB_TRY(state.pending, ReadOptionalRelease(record, "pending", positions));
    LIB_TRY(state.highest_sequence, record.U64("highest_sequence"));
    LIB_TRY(const manifest::Json *rejected, record.Array("rejected"));
    for (const manifest::Json &id : *rejected) {
        if (!id.is_string())
            return manifest::json_type_error(id, "a string", positions.Value(id));
        state.rejected.push_back(id.get<std::string>());
    }
    LIB_TRY(state.notice, record.Text("notice"));
    // The id rule is applied after all fields are read, so a missing or mistyped field is reported
    // before a badly formed id. Empty optionals are skipped.
    for (const std::optional<Release> *release :
         {&state.previous, &state.staged, &state.pending}) {
        if (*release && !is_release_id((*release)->id))
            return Error("invalid state release id");
    }
    if (!is_release_id(state.active.id))
        return Error("invalid state release id");
    // The highest accepted sequence can never lie below the active one: active 9 with highest 8 is
    // refused, active 9 with highest 9 passes.
    if (state.highest_sequence < state.active.sequence)
        return Error("invalid sequence state");
    return state;
}

Result<State> read_state(const std::string &installRoot)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/current.json"));
    LIB_TRY(UniqueFd fd, open_for_reading(path));
    std::string bytes;
    bool over = false;
    // 16u << 20 is 16777216 bytes, or 16 MiB; a longer file is refused before any parsing.
    LIB_TRY_STATUS(read_up_to(fd.get(), 16u << 20, &bytes, &over, path.full()));
    if (over)
        return Error("metadata exceeds size limit");
    return parse_state(bytes);
}

namespace {

manifest::OrderedJson ReleaseJson(const std::optional<Release> &release)
{
    // Gives JSON null, so the key stays in the output even when there is no such release.
    if (!release)
        return nullptr;
    manifest::OrderedJson value = manifest::OrderedJson::object();
    value["id"] = release->id;
    value["version"] = release->version;
    value["sequence"] = release->sequence;
    return value;
}

} // namespace

std::string state_json(const State &state, bool indented)
{
    // The ordered type keeps the keys in the order they are assigned here, so the text has a
    // stable layout; reordering these lines changes the file.
    manifest::OrderedJson value = manifest::OrderedJson::object();
    value["active"] = ReleaseJson(state.active);
    value["previous"] = ReleaseJson(state.previous);
    value["staged"] = ReleaseJson(state.staged);
    value["pending"] = ReleaseJson(state.pending);
    value["highest_sequence"] = state.highest_sequence;
    value["rejected"] = state.rejected;
    value["notice"] = state.notice;
    return indented ? value.dump(2) : value.dump();
}

Status write_state(const std::string &installRoot, const State &state)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/current.json"));
    std::string text;
    // dump throws on a string that is not valid UTF-8, which a version or notice could hold. The
    // exception becomes an error here, before the file is touched, so the earlier state stays on
    // disk.
    try {
        text = state_json(state, true);
    } catch (const manifest::OrderedJson::exception &) {
        return Error("invalid state text");
    }
    return write_file_atomic(path, text);
}

bool same_release(const Release &a, const Release &b)
{
    return a.id == b.id && a.version == b.version && a.sequence == b.sequence;
}

bool release_ids_valid(const std::vector<std::string> &ids)
{
    for (const std::string &id : ids)
        if (!is_release_id(id))
            return false;
    return true;
}

bool list_contains(const std::string &text, const std::vector<std::string> &list)
{
    for (const std::string &item : list)
        if (item == text)
            return true;
    return false;
}

} // namespace lib
