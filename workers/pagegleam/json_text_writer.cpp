#include "workers/pagegleam/json_text_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Writes code as UTF-8 at p; returns the end.
char *PutUtf8(char *p, uint code)
{
    if (code < 0x80) {
        *p++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *p++ = static_cast<char>(0xC0 | (code >> 6));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (code >> 12));
        *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (code >> 18));
        *p++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return p;
}

char *PutEscape(char *p, char letter)
{
    *p++ = '\\';
    *p++ = letter;
    return p;
}

// The text of numbers met before, per thread: boxes repeat their
// coordinates from row to row and from page to page.
struct NumberTexts {
    static constexpr int kBits = 12;
    struct Entry {
        quint64 bits;
        unsigned char length;
        char text[31];
        static_assert(sizeof(text) >= 24 && kMaxJsonNumberBytes >= 24, "room for the longest number");
    };
    NumberTexts()
    {
        // A NaN: no finite number is kept under it.
        for (Entry &entry : entries)
            entry.bits = 0x7FF8000000000001ull;
    }
    Entry entries[1 << kBits];
};

NumberTexts &ThreadNumberTexts()
{
    thread_local const std::unique_ptr<NumberTexts> texts = std::make_unique<NumberTexts>();
    return *texts;
}

// The shortest text that reads back to value; integral values without a
// fraction.
int FormatNumber(double value, char *buffer, char *end)
{
    std::to_chars_result result;
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        result = std::to_chars(buffer, end, value, std::chars_format::fixed);
    else
        result = std::to_chars(buffer, end, value);
    return static_cast<int>(result.ptr - buffer);
}

} // namespace

char *AppendRoom(QByteArray &out, int bytes)
{
    const int size = out.size();
    if (out.capacity() < size + bytes)
        out.reserve(std::max(size + bytes, size + size / 2));
    out.resize(size + bytes);
    return out.data() + size;
}

void AppendJsonString(QByteArray &out, const QString &text)
{
    AppendJsonString(out, text.constData(), text.size());
}

void AppendTrimmedJsonString(QByteArray &out, const QString &text)
{
    char *const begin = AppendRoom(out, 6 * text.size() + 2);
    char *const end = PutTrimmedJsonString(begin, text.constData(), text.size());
    out.resize(out.size() - (6 * text.size() + 2) + static_cast<int>(end - begin));
}

void AppendJsonString(QByteArray &out, const QChar *text, int size)
{
    // At most six bytes a code unit (an escape), and the quotes.
    char *const begin = AppendRoom(out, 6 * size + 2);
    char *const end = PutJsonString(begin, text, size);
    out.resize(out.size() - (6 * size + 2) + static_cast<int>(end - begin));
}

char *PutTrimmedJsonString(char *p, const QChar *text, int size)
{
    // The white space QString::trimmed takes off either end.
    const QChar *begin = text;
    const QChar *end = begin + size;
    while (begin < end && begin->isSpace())
        ++begin;
    while (end > begin && end[-1].isSpace())
        --end;
    return PutJsonString(p, begin, static_cast<int>(end - begin));
}

char *PutJsonString(char *p, const QChar *text, int size)
{
    static const char kHex[] = "0123456789abcdef";
    const char16_t *units = reinterpret_cast<const char16_t *>(text);
    *p++ = '"';
    for (int i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *p++ = static_cast<char>(c);
            continue;
        }
        switch (c) {
        case u'"': p = PutEscape(p, '"'); continue;
        case u'\\': p = PutEscape(p, '\\'); continue;
        case u'\b': p = PutEscape(p, 'b'); continue;
        case u'\f': p = PutEscape(p, 'f'); continue;
        case u'\n': p = PutEscape(p, 'n'); continue;
        case u'\r': p = PutEscape(p, 'r'); continue;
        case u'\t': p = PutEscape(p, 't'); continue;
        default: break;
        }
        if (c < 0x20) {
            const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            std::memcpy(p, escape, 6);
            p += 6;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            p = PutUtf8(p, QChar::surrogateToUcs4(c, units[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            p = PutUtf8(p, 0xFFFD); // a lone half of a pair is no character
        } else {
            p = PutUtf8(p, c);
        }
    }
    *p++ = '"';
    return p;
}

void AppendJsonNumber(QByteArray &out, double value)
{
    char buffer[kMaxJsonNumberBytes];
    out.append(buffer, static_cast<int>(PutJsonNumber(buffer, value) - buffer));
}

char *PutJsonNumber(char *p, double value)
{
    if (!std::isfinite(value)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    NumberTexts::Entry &entry =
        ThreadNumberTexts().entries[(bits * 0x9E3779B97F4A7C15ull) >> (64 - NumberTexts::kBits)];
    if (entry.bits != bits) {
        char buffer[64];
        const int length = FormatNumber(value, buffer, buffer + sizeof buffer);
        // At most 24 characters (the shortest form of a double, or an
        // integral value below 2^53), so it always fits an entry.
        std::memcpy(entry.text, buffer, static_cast<size_t>(length));
        entry.bits = bits;
        entry.length = static_cast<unsigned char>(length);
    }
    std::memcpy(p, entry.text, entry.length);
    return p + entry.length;
}
