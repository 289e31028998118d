#include "workers/sheetlynx/json_out.h"

#include <charconv>
#include <cmath>

namespace sheetlynx {

namespace {

constexpr size_t kInitialBytes = (size_t(1) << 20) + 65536;

// The shortest form of a value in [1, 1e10) (or its negative) that is
// exactly the double nearest some decimal of at most four places, as
// amounts are; null for any other value. The same text as std::to_chars
// gives (fixed is the shorter form from 1 up), without its slow path.
char *FewDecimals(char *out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1 && magnitude < 1e10))
        return nullptr;
    double scale = 1;
    for (int places = 1; places <= 4; ++places) {
        scale *= 10;
        // The product is off from the decimal's digits by far less than a
        // quarter, so other place counts are passed over at once; the nearest
        // whole number may still be one off. A division is exact enough to
        // tell, as 10^-4 is far above the spacing of doubles below 1e10.
        const double product = magnitude * scale;
        const double guess = std::nearbyint(product);
        if (std::fabs(product - guess) > 0.25)
            continue;
        for (const double whole : {guess, guess - 1, guess + 1}) {
            if (whole / scale != magnitude)
                continue;
            const long long digits = static_cast<long long>(whole);
            if (digits % 10 == 0)
                return nullptr;  // fewer places would have matched
            const long long unit = static_cast<long long>(scale);
            if (value < 0)
                *out++ = '-';
            out = std::to_chars(out, out + 24, digits / unit).ptr;
            *out++ = '.';
            long long fraction = digits % unit;
            for (int i = places - 1; i >= 0; --i) {
                out[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            return out + places;
        }
    }
    return nullptr;
}

} // namespace

JsonOut::JsonOut(std::FILE *stream) : m_stream(stream) {}

void JsonOut::Grow(size_t bytes)
{
    size_t capacity = m_capacity ? m_capacity : kInitialBytes;
    while (capacity - m_size < bytes)
        capacity *= 2;
    std::unique_ptr<char[]> data(new char[capacity]);
    if (m_size)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
}

bool JsonOut::Flush()
{
    if (!m_stream)
        return m_ok;
    if (m_ok && m_size) {
        if (std::fwrite(m_data.get(), 1, m_size, m_stream) != m_size)
            m_ok = false;
    }
    m_size = 0;
    return m_ok;
}

void JsonOut::String(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    // Every byte takes at most six, plus the quotes.
    char *out = Room(text.size() * 6 + 2);
    *out++ = '"';
    for (const char byte : text) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = byte;
            continue;
        }
        *out++ = '\\';
        switch (c) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\n': *out++ = 'n'; break;
        case '\r': *out++ = 'r'; break;
        case '\t': *out++ = 't'; break;
        case '\b': *out++ = 'b'; break;
        case '\f': *out++ = 'f'; break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 15];
        }
    }
    *out++ = '"';
    m_size = static_cast<size_t>(out - m_data.get());
    MaybeFlush();
}

void JsonOut::Key(std::string_view key)
{
    String(key);
    Raw(":");
}

void JsonOut::Number(double value)
{
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    constexpr size_t kMost = 64;
    char *out = Room(kMost);
    // A whole number not ending in 0 reads shortest as its digits; the
    // integer conversion gives them without the floating-point one's
    // detour through printf.
    const bool digits = value == std::trunc(value) && std::fabs(value) < 1e15
                        && static_cast<long long>(value) % 10 != 0;
    char *end = digits ? std::to_chars(out, out + kMost, static_cast<long long>(value)).ptr : FewDecimals(out, value);
    if (!end)
        end = std::to_chars(out, out + kMost, value).ptr;
    m_size = static_cast<size_t>(end - m_data.get());
    MaybeFlush();
}

} // namespace sheetlynx
