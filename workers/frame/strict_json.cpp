/*
 * Validates JSON text by recursive descent without building a value. One position moves forward
 * through the text: each reader starts at the first byte of its construct and, on success, leaves
 * the position just past it, while the first failure ends the whole check. Beyond the grammar it
 * refuses duplicate keys, nesting past a limit and malformed UTF-8.
 */
#include "workers/frame/strict_json.h"

#include <string>
#include <unordered_set>

namespace workerframe {
namespace {

class StrictJsonReader
{
public:
    explicit StrictJsonReader(std::string_view text) : m_text(text) {}

    bool ReadDocument()
    {
        // A leading UTF-8 byte order mark is skipped; anywhere else outside a string it fails as
        // an unexpected byte.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
        SkipSpace();
        if (!ReadValue(0))
            return false;
        SkipSpace();
        // Only whitespace may follow the value, so {} {} is refused.
        return m_pos == m_text.size();
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    unsigned char Peek() const { return static_cast<unsigned char>(m_text[m_pos]); }

    void SkipSpace()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_pos;
    }

    bool Literal(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    // The depth counts enclosing containers: a top-level array is read at depth 1, an array inside
    // it at 2. Scalars add nothing.
    bool ReadValue(int depth)
    {
        if (AtEnd())
            return false;
        switch (Peek()) {
        case '{': return ReadObject(depth + 1);
        case '[': return ReadArray(depth + 1);
        // Null means the string is checked but not collected; only object keys are needed later.
        case '"': return ReadString(nullptr);
        case 't': return Literal("true");
        case 'f': return Literal("false");
        case 'n': return Literal("null");
        // Any other byte ends up here too and fails, since a number needs a digit.
        default: return ReadNumber();
        }
    }

    bool ReadObject(int depth)
    {
        if (depth > kMaxJsonDepth)
            return false;
        ++m_pos;
        SkipSpace();
        if (!AtEnd() && Peek() == '}') {
            ++m_pos;
            return true;
        }
        // Keys of this object only; the same key may occur again in a nested one.
        std::unordered_set<std::u16string> keys;
        for (;;) {
            std::u16string key;
            if (AtEnd() || Peek() != '"' || !ReadString(&key) || !keys.insert(std::move(key)).second)
                return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':')
                return false;
            ++m_pos;
            SkipSpace();
            if (!ReadValue(depth))
                return false;
            SkipSpace();
            if (AtEnd())
                return false;
            if (Peek() == '}') {
                ++m_pos;
                return true;
            }
            if (Peek() != ',')
                return false;
            // After a comma the loop demands another key, which is what refuses a trailing comma.
            ++m_pos;
            SkipSpace();
        }
    }

    bool ReadArray(int depth)
    {
        if (depth > kMaxJsonDepth)
            return false;
        ++m_pos;
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
            ++m_pos;
            return true;
        }
        for (;;) {
            // After a comma this meets the closing bracket of [1,] and fails, while the empty
            // array has already returned above.
            if (!ReadValue(depth))
                return false;
            SkipSpace();
            if (AtEnd())
                return false;
            if (Peek() == ']') {
                ++m_pos;
                return true;
            }
            if (Peek() != ',')
                return false;
            ++m_pos;
            SkipSpace();
        }
    }

    bool ReadDigits()
    {
        const size_t start = m_pos;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
            ++m_pos;
        return m_pos > start;
    }

    bool ReadNumber()
    {
        if (!AtEnd() && Peek() == '-')
            ++m_pos;
        if (AtEnd())
            return false;
        // A leading zero stands alone: for 01 the number ends after 0, and the caller then refuses
        // the 1 as neither separator nor end. The size of a number is not checked, so 1e999
        // passes.
        if (Peek() == '0')
            ++m_pos;
        else if (!ReadDigits())
            return false;
        if (!AtEnd() && Peek() == '.') {
            ++m_pos;
            if (!ReadDigits())
                return false;
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++m_pos;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
                ++m_pos;
            if (!ReadDigits())
                return false;
        }
        return true;
    }

    static int HexValue(unsigned char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool ReadEscape(std::u16string *out)
    {
        if (AtEnd())
            return false;
        const unsigned char c = Peek();
        ++m_pos;
        char16_t unit;
        switch (c) {
        case '"': unit = u'"'; break;
        case '\\': unit = u'\\'; break;
        case '/': unit = u'/'; break;
        case 'b': unit = u'\b'; break;
        case 'f': unit = u'\f'; break;
        case 'n': unit = u'\n'; break;
        case 'r': unit = u'\r'; break;
        case 't': unit = u'\t'; break;
        case 'u': {
            // Ensures four bytes are left, so the loop can call Peek without testing for the end.
            if (m_text.size() - m_pos < 4)
                return false;
            unsigned value = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexValue(Peek());
                if (digit < 0)
                    return false;
                value = value * 16 + static_cast<unsigned>(digit);
                ++m_pos;
            }
            unit = static_cast<char16_t>(value);
            break;
        }
        default: return false;
        }
        if (out)
            out->push_back(unit);
        return true;
    }

    // One UTF-8 sequence of two to four bytes whose lead byte is at m_pos:
    // no overlong form, no surrogate, nothing past U+10FFFF.
    bool ReadUtf8(std::u16string *out)
    {
        const unsigned char lead = Peek();
        size_t length;
        // The range for the second byte is narrowed after four leads: E0 and F0 would otherwise
        // allow overlong forms, ED surrogates, and F4 values past U+10FFFF.
        unsigned low = 0x80, high = 0xBF;
        char32_t code;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (m_text.size() - m_pos < length)
            return false;
        for (size_t i = 1; i < length; ++i) {
            const unsigned char next = static_cast<unsigned char>(m_text[m_pos + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
            // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        m_pos += length;
        if (out) {
            if (code >= 0x10000) {
                // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits
                // 0x3D give D83D and lower ten bits 0x200 give DE00.
                out->push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
                out->push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            } else {
                out->push_back(static_cast<char16_t>(code));
            }
        }
        return true;
    }

    // A string from its opening quote; out, when given, receives its UTF-16
    // code units (the form Qt compares keys in).
    bool ReadString(std::u16string *out)
    {
        ++m_pos;
        for (;;) {
            if (AtEnd())
                return false;
            const unsigned char c = Peek();
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Raw control characters are refused, line feeds and tabs included; they have to be
            // written as escapes.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                ++m_pos;
                if (!ReadEscape(out))
                    return false;
            } else if (c < 0x80) {
                if (out)
                    out->push_back(c);
                ++m_pos;
            } else if (!ReadUtf8(out)) {
                return false;
            }
        }
    }

    // A view, not a copy: the text must outlive the reader.
    std::string_view m_text;
    // Never passes the end of the text, so the remaining length can be computed by unsigned
    // subtraction.
    size_t m_pos = 0;
};

} // namespace

bool IsStrictJson(std::string_view text)
{
    return StrictJsonReader(text).ReadDocument();
}

} // namespace workerframe
