#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the values, member names and closing braces of a parsed JSON text
// stand in that text, so that a record reader can name the line and column
// of what it refuses. Built over the text the value was parsed from; the
// value must stay where it is while the table is used (values are told apart
// by address).

namespace manifest {

class JsonPositions
{
public:
    JsonPositions(std::string_view bytes, const nlohmann::json &root);

    // " at line L column C" for the first character of the value, the member
    // name, or the object's closing brace; empty when the place is unknown.
    std::string Value(const nlohmann::json &value) const;
    std::string Key(const nlohmann::json &object, const std::string &key) const;
    std::string End(const nlohmann::json &object) const;

    // The place of the index-th member name (from 0, in text order) of a text
    // that is valid JSON at least up to that name.
    static std::string NthKey(std::string_view bytes, std::size_t index);

    // " at line L column C" of a byte offset (lines and columns from 1, columns in bytes).
    static std::string At(std::string_view bytes, std::size_t offset);

    // The offset of the first bracket, outside strings, that opens a value
    // nested deeper than `depth` levels (the outermost value is level 1);
    // npos when the text nests no deeper.
    static std::size_t DeeperThan(std::string_view bytes, std::size_t depth);

private:
    void Scan(const nlohmann::json &root);
    void SkipSpace(std::size_t &at) const;
    std::size_t StringEnd(std::size_t at) const;
    std::string Place(std::size_t offset) const;

    std::string_view m_bytes;   // only while the constructor scans
    std::vector<std::size_t> m_lineStarts;
    std::map<const nlohmann::json *, std::size_t> m_starts;
    std::map<const nlohmann::json *, std::size_t> m_ends;
    std::map<std::pair<const nlohmann::json *, std::string>, std::size_t> m_keys;
};

} // namespace manifest
