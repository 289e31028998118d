#include "launcher/release/strict_json.h"

#include <set>
#include <vector>

namespace manifest {
namespace {

// No record of ours nests past three levels. Deeper text is refused as it
// is met, before its values are built.
constexpr int kMaxDepth = 128;

struct DuplicateMember {
    std::string name;
    std::size_t index;   // of the member name among all names of the text
};

struct TooDeep {};

} // namespace

std::string json_kind(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::string:
        return "string \"" + value.get<std::string>().substr(0, 40) + "\"";
    case Json::value_t::number_unsigned:
        return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer:
        return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_float:
        return "floating point `" + value.dump() + "`";
    case Json::value_t::array:
        return "sequence";
    case Json::value_t::object:
        return "map";
    default:
        return "value";
    }
}

lib::Error json_type_error(const Json &value, const std::string &expected, const std::string &place)
{
    return lib::Error("invalid type: " + json_kind(value) + ", expected " + expected + place);
}

lib::Result<Json> parse_strict_json(std::string_view bytes, int duplicatesAllowedDepth)
{
    // The parser would skip a byte-order mark; the format does not allow one.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF
        && static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        return lib::Error("expected value at line 1 column 1 (byte-order mark)");
    std::vector<std::set<std::string>> open;
    std::size_t keys = 0;   // member names so far, in text order
    auto callback = [&open, &keys, duplicatesAllowedDepth](int depth, Json::parse_event_t event, Json &parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            if (depth >= kMaxDepth)
                throw TooDeep{};
            open.emplace_back();
            break;
        case Json::parse_event_t::array_start:
            if (depth >= kMaxDepth)
                throw TooDeep{};
            break;
        case Json::parse_event_t::object_end:
            if (!open.empty())
                open.pop_back();
            break;
        case Json::parse_event_t::key:
            ++keys;
            if (depth != duplicatesAllowedDepth && !open.empty()
                && !open.back().insert(parsed.get<std::string>()).second)
                throw DuplicateMember{parsed.get<std::string>(), keys - 1};
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(bytes.begin(), bytes.end(), callback, true, false);
    } catch (const TooDeep &) {
        const std::size_t at = JsonPositions::DeeperThan(bytes, kMaxDepth);
        return lib::Error("nesting deeper than " + std::to_string(kMaxDepth) + " levels"
                          + (at == std::string_view::npos ? std::string() : JsonPositions::At(bytes, at)));
    } catch (const DuplicateMember &duplicate) {
        return lib::Error("duplicate field `" + duplicate.name + "`" + JsonPositions::NthKey(bytes, duplicate.index));
    } catch (const Json::exception &error) {
        return lib::Error(error.what());
    }
}

lib::Result<Record> Record::Read(const Json &value, const std::string &recordName,
                                 std::vector<FieldRule> fields, const RecordRules &rules)
{
    Record record;
    record.m_object = &value;
    record.m_positions = rules.positions;
    record.m_recordName = recordName;
    record.m_fields = std::move(fields);
    record.m_values.assign(record.m_fields.size(), nullptr);
    const std::string expected = "struct " + recordName;
    if (value.is_array() && !rules.objectOnly) {
        if (value.size() < record.m_fields.size())
            return lib::Error("invalid length " + std::to_string(value.size()) + ", expected " + expected
                              + " with " + std::to_string(record.m_fields.size()) + " elements"
                              + record.PlaceOfEnd());
        if (value.size() > record.m_fields.size())
            return lib::Error("invalid length " + std::to_string(value.size())
                              + ", expected fewer elements in array" + record.PlaceOfEnd());
        for (std::size_t i = 0; i < record.m_fields.size(); ++i)
            record.m_values[i] = &value[i];
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::size_t index = record.m_fields.size();
            for (std::size_t i = 0; i < record.m_fields.size(); ++i)
                if (it.key() == record.m_fields[i].name)
                    index = i;
            if (index == record.m_fields.size()) {
                if (rules.ignoreUnknown)
                    continue;
                std::string names;
                for (const FieldRule &field : record.m_fields)
                    names += (names.empty() ? "`" : ", `") + std::string(field.name) + "`";
                const std::string place = rules.positions ? rules.positions->Key(value, it.key()) : std::string();
                return lib::Error("unknown field `" + it.key() + "`, expected one of " + names + place);
            }
            record.m_values[index] = &it.value();
        }
    } else {
        return json_type_error(value, expected, record.PlaceOf(value));
    }
    for (std::size_t i = 0; i < record.m_fields.size(); ++i) {
        const bool absent = !record.m_values[i]
            || (rules.nullMeansAbsent && record.m_fields[i].optional && record.m_values[i]->is_null());
        if (absent) {
            if (!record.m_fields[i].optional)
                return record.Missing(record.m_fields[i].name);
            record.m_values[i] = nullptr;
        }
    }
    return record;
}

std::string Record::PlaceOf(const Json &value) const
{
    return m_positions ? m_positions->Value(value) : std::string();
}

// A missing member is told where the record closes, as the reader finds it missing there.
std::string Record::PlaceOfEnd() const
{
    if (!m_positions || !m_object)
        return std::string();
    if (m_object->is_object())
        return m_positions->End(*m_object);
    return m_positions->Value(*m_object);
}

lib::Error Record::Missing(const char *name) const
{
    return lib::Error("missing field `" + std::string(name) + "`" + PlaceOfEnd());
}

bool Record::Has(const char *name) const
{
    return Get(name) != nullptr;
}

const Json *Record::Get(const char *name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (std::string_view(m_fields[i].name) == name)
            return m_values[i];
    return nullptr;
}

lib::Result<std::string> Record::Text(const char *name) const
{
    const Json *value = Get(name);
    if (!value)
        return Missing(name);
    if (!value->is_string())
        return json_type_error(*value, "a string", PlaceOf(*value));
    return value->get<std::string>();
}

lib::Result<std::string> Record::TextOr(const char *name, const std::string &fallback) const
{
    if (!Get(name))
        return fallback;
    return Text(name);
}

lib::Result<std::uint64_t> Record::U64(const char *name) const
{
    const Json *value = Get(name);
    if (!value)
        return Missing(name);
    if (value->is_number_integer() && !value->is_number_unsigned())
        return lib::Error("invalid value: " + json_kind(*value) + ", expected u64" + PlaceOf(*value));
    if (!value->is_number_unsigned())
        return json_type_error(*value, "u64", PlaceOf(*value));
    return value->get<std::uint64_t>();
}

lib::Result<std::uint32_t> Record::U32(const char *name) const
{
    const Json *value = Get(name);
    if (!value)
        return Missing(name);
    if ((value->is_number_integer() && !value->is_number_unsigned())
        || (value->is_number_unsigned() && value->get<std::uint64_t>() > 0xFFFFFFFFull))
        return lib::Error("invalid value: " + json_kind(*value) + ", expected u32" + PlaceOf(*value));
    if (!value->is_number_unsigned())
        return json_type_error(*value, "u32", PlaceOf(*value));
    return static_cast<std::uint32_t>(value->get<std::uint64_t>());
}

lib::Result<const Json *> Record::Array(const char *name) const
{
    const Json *value = Get(name);
    if (!value)
        return Missing(name);
    if (!value->is_array())
        return json_type_error(*value, "a sequence", PlaceOf(*value));
    return value;
}

lib::Result<const Json *> Record::Object(const char *name) const
{
    const Json *value = Get(name);
    if (!value)
        return Missing(name);
    if (!value->is_object())
        return json_type_error(*value, "a map", PlaceOf(*value));
    return value;
}

} // namespace manifest
