#include "launcher/release/json_positions.h"

#include <algorithm>

namespace manifest {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The offset after the closing quote of the string that opens at `at`.
std::size_t StringEndIn(std::string_view bytes, std::size_t at)
{
    std::size_t i = at + 1;
    while (i < bytes.size() && bytes[i] != '"') {
        if (bytes[i] == '\\')
            ++i;
        ++i;
    }
    return std::min(i + 1, bytes.size());
}

// Lines are counted at line feeds, as the JSON reader counts them.
std::vector<std::size_t> LineStartsOf(std::string_view bytes)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

std::string PlaceIn(const std::vector<std::size_t> &lineStarts, std::size_t offset)
{
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - lineStarts.begin());
    const std::size_t column = offset - lineStarts[line - 1] + 1;
    return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// An object or array the scan is inside.
struct Open {
    const nlohmann::json *node;   // its value, when that has the same shape
    bool object;
    std::size_t index;            // of its next element (arrays)
};

} // namespace

JsonPositions::JsonPositions(std::string_view bytes, const nlohmann::json &root)
    : m_bytes(bytes), m_lineStarts(LineStartsOf(bytes))
{
    Scan(root);
    m_bytes = std::string_view();
}

std::string JsonPositions::Value(const nlohmann::json &value) const
{
    const auto found = m_starts.find(&value);
    return found == m_starts.end() ? std::string() : Place(found->second);
}

std::string JsonPositions::Key(const nlohmann::json &object, const std::string &key) const
{
    const auto found = m_keys.find({&object, key});
    return found == m_keys.end() ? std::string() : Place(found->second);
}

std::string JsonPositions::End(const nlohmann::json &object) const
{
    const auto found = m_ends.find(&object);
    return found == m_ends.end() ? std::string() : Place(found->second);
}

std::string JsonPositions::NthKey(std::string_view bytes, std::size_t index)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] != '"') {
            ++i;
            continue;
        }
        const std::size_t end = StringEndIn(bytes, i);
        std::size_t next = end;
        while (next < bytes.size() && IsSpace(bytes[next]))
            ++next;
        if (next < bytes.size() && bytes[next] == ':') {
            if (count == index)
                return At(bytes, i);
            ++count;
        }
        i = end;
    }
    return std::string();
}

std::string JsonPositions::At(std::string_view bytes, std::size_t offset)
{
    return PlaceIn(LineStartsOf(bytes.substr(0, std::min(offset, bytes.size()))), offset);
}

std::size_t JsonPositions::DeeperThan(std::string_view bytes, std::size_t depth)
{
    std::size_t level = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == '"') {
            i = StringEndIn(bytes, i);
            continue;
        }
        if (c == '[' || c == '{') {
            if (++level > depth)
                return i;
        } else if ((c == ']' || c == '}') && level > 0) {
            --level;
        }
        ++i;
    }
    return std::string_view::npos;
}

std::string JsonPositions::Place(std::size_t offset) const
{
    return PlaceIn(m_lineStarts, offset);
}

void JsonPositions::SkipSpace(std::size_t &at) const
{
    while (at < m_bytes.size() && IsSpace(m_bytes[at]))
        ++at;
}

std::size_t JsonPositions::StringEnd(std::size_t at) const
{
    return StringEndIn(m_bytes, at);
}

// Walks the text and the parsed value side by side, with a stack of its own:
// however deep the text nests, the scan takes no deeper calls. The text
// parsed, so it is well formed; where a member named twice was allowed, the
// earlier text maps onto the value that won, and a part whose shape differs
// is walked unrecorded.
void JsonPositions::Scan(const nlohmann::json &root)
{
    std::vector<Open> open;   // innermost last
    const nlohmann::json *node = &root;   // the value that starts next, when known
    std::size_t at = 0;
    for (;;) {
        SkipSpace(at);
        if (at >= m_bytes.size())
            return;
        if (node)
            m_starts[node] = at;
        const char c = m_bytes[at];
        bool opened = false;
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            const bool sameShape = node && (object ? node->is_object() : node->is_array());
            open.push_back({sameShape ? node : nullptr, object, 0});
            opened = true;
            ++at;
        } else if (c == '"') {
            at = StringEnd(at);
        } else {
            const std::size_t start = at;
            while (at < m_bytes.size() && !IsSpace(m_bytes[at]) && m_bytes[at] != ',' && m_bytes[at] != ']'
                   && m_bytes[at] != '}')
                ++at;
            if (at == start)
                ++at;
        }
        // Close what ends here, up to where the next member or element starts.
        for (;; opened = false) {
            if (open.empty())
                return;
            const Open &inner = open.back();
            SkipSpace(at);
            if (at < m_bytes.size() && m_bytes[at] == (inner.object ? '}' : ']')) {
                if (inner.object && inner.node)
                    m_ends[inner.node] = at;
                ++at;
                open.pop_back();
                continue;
            }
            if (!opened) {
                if (at >= m_bytes.size() || m_bytes[at] != ',')
                    return;
                ++at;
                SkipSpace(at);
            }
            break;
        }
        Open &inner = open.back();
        node = nullptr;
        if (!inner.object) {
            if (inner.node && inner.index < inner.node->size())
                node = &(*inner.node)[inner.index];
            ++inner.index;
            continue;
        }
        if (at >= m_bytes.size() || m_bytes[at] != '"')
            return;
        const std::size_t keyStart = at;
        at = StringEnd(at);
        std::string key;
        try {
            key = nlohmann::json::parse(m_bytes.substr(keyStart, at - keyStart)).get<std::string>();
        } catch (const nlohmann::json::exception &) {
            return;
        }
        SkipSpace(at);
        if (at < m_bytes.size() && m_bytes[at] == ':')
            ++at;
        if (inner.node) {
            m_keys[{inner.node, key}] = keyStart;
            const auto found = inner.node->find(key);
            if (found != inner.node->end())
                node = &*found;
        }
    }
}

} // namespace manifest
