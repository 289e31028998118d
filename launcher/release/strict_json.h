#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/json_positions.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The strict JSON record reading of the updater: one value, nothing but
// space, tab, line feed and carriage return around it (no byte-order mark),
// no member given twice, every member known and of its JSON type, numbers
// unsigned and within the field's width. Unless the record is read as an
// object only, a JSON array of the member values in declaration order reads
// as the same record.

namespace manifest {

using Json = nlohmann::json;
// Keeps members in insertion order: the launcher writes its records in field order.
using OrderedJson = nlohmann::ordered_json;

// Parses one JSON value; a member given twice is an error (with its line and
// column), except in objects at duplicatesAllowedDepth (the later value then wins).
// A value nested deeper than 128 levels is an error at the bracket that goes too deep.
lib::Result<Json> parse_strict_json(std::string_view bytes, int duplicatesAllowedDepth = -1);

struct FieldRule {
    const char *name;
    bool optional = false;   // absent (or, with nullMeansAbsent, null) is allowed
};

struct RecordRules {
    bool ignoreUnknown = false;     // members not in the list are skipped (discovery only)
    bool nullMeansAbsent = false;   // an optional member given as null counts as absent
    bool objectOnly = false;        // the array form of the record is refused
    // Where the value stands in its text; the messages then end with its line and column.
    const JsonPositions *positions = nullptr;
};

// The members of one record, by name, after the shape checks.
class Record
{
public:
    static lib::Result<Record> Read(const Json &value, const std::string &recordName,
                                    std::vector<FieldRule> fields, const RecordRules &rules = RecordRules());

    bool Has(const char *name) const;
    const Json *Get(const char *name) const;   // nullptr when absent

    lib::Result<std::string> Text(const char *name) const;
    lib::Result<std::uint64_t> U64(const char *name) const;
    lib::Result<std::uint32_t> U32(const char *name) const;
    // Optional text: empty value when absent.
    lib::Result<std::string> TextOr(const char *name, const std::string &fallback) const;
    lib::Result<const Json *> Array(const char *name) const;
    lib::Result<const Json *> Object(const char *name) const;

private:
    // " at line L column C" of a value of the record, or of its end.
    std::string PlaceOf(const Json &value) const;
    std::string PlaceOfEnd() const;
    lib::Error Missing(const char *name) const;

    const Json *m_object = nullptr;
    const JsonPositions *m_positions = nullptr;
    std::string m_recordName;
    std::vector<FieldRule> m_fields;
    std::vector<const Json *> m_values;   // by field index; nullptr when absent
};

// Describes the JSON type of a value the way the reader's messages do.
std::string json_kind(const Json &value);
// "invalid type: <kind>, expected <expected>", then the place (" at line L column C") if given.
lib::Error json_type_error(const Json &value, const std::string &expected, const std::string &place = std::string());

} // namespace manifest
