#include "workers/sheetlynx/json_out.h"

#include <charconv>
#include <cmath>

namespace sheetlynx {

namespace {

// "00" to "99".
struct DigitPairs
{
    char text[200];
    constexpr DigitPairs() : text()
    {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = char('0' + i / 10);
            text[2 * i + 1] = char('0' + i % 10);
        }
    }
};
constexpr DigitPairs kPairs;

constexpr size_t kInitialBytes = (size_t(1) << 18) + 65536;

// The shortest form of a value in [1, 1e10) (or its negative) that is
// exactly the double nearest some decimal of at most four places, as
// amounts are; null for any other value. The same text as std::to_chars
// gives (fixed is the shorter form from 1 up), without its slow path.
char *FewDecimals(char *out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1 && magnitude < 1e10))
        return nullptr;
    // Below 1e10 doubles lie far closer than 10^-4, so at most one decimal
    // of four places is nearest to the value; the product is off from its
    // digits by far less than a quarter, and the nearest whole number may
    // still be one off. A decimal of fewer places is the same number with
    // zeros appended, and its division gives the same double (each is the
    // correctly rounded quotient of one rational).
    constexpr double kScale = 10000;
    const double product = magnitude * kScale;
    // The nearest whole number (below 1e14, so the conversion is exact); a
    // tie is a quarter away either way. nearbyint is a library call.
    const double guess = static_cast<double>(static_cast<long long>(product + 0.5));
    if (std::fabs(product - guess) > 0.25)
        return nullptr;
    for (const double whole : {guess, guess - 1, guess + 1}) {
        if (whole / kScale != magnitude)
            continue;
        const uint64_t digits = static_cast<uint64_t>(whole);
        const uint64_t fraction = digits % 10000;
        if (fraction == 0)
            return nullptr;  // a whole number: the general form decides
        // The whole part is the value's: a decimal with places lies at
        // least 10^-4 from a whole number, the double far closer to it.
        if (value < 0)
            *out++ = '-';
        out = JsonOut::PutUnsigned(out, digits / 10000);
        *out++ = '.';
        // All four places, then the trailing zeros dropped.
        std::memcpy(out, kPairs.text + 2 * (fraction / 100), 2);
        std::memcpy(out + 2, kPairs.text + 2 * (fraction % 100), 2);
        const int places = fraction % 10 ? 4 : fraction % 100 ? 3 : fraction % 1000 ? 2 : 1;
        return out + places;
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

namespace {

// Whether any of eight bytes is below 0x20, '"' or '\\' (exact as a whole,
// not byte by byte).
bool NeedsEscape(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const auto hasZero = [](uint64_t v) { return ((v - kOnes) & ~v & kHigh) != 0; };
    const bool control = ((word - kOnes * 0x20) & ~word & kHigh) != 0;
    return control || hasZero(word ^ (kOnes * '"')) || hasZero(word ^ (kOnes * '\\'));
}

} // namespace

char *JsonOut::PutString(char *out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    *out++ = '"';
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        // Long texts are mostly runs with nothing to escape: eight bytes at
        // a time, then byte by byte where a word holds something.
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (NeedsEscape(word))
                break;
            std::memcpy(out, p, sizeof word);
            out += sizeof word;
            p += sizeof word;
        }
        const char *const stop = end - p > 8 ? p + 8 : end;
        for (; p < stop; ++p) {
            const char byte = *p;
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
    }
    *out++ = '"';
    return out;
}

void JsonOut::Key(std::string_view key)
{
    String(key);
    Raw(":");
}

char *JsonOut::PutUnsigned(char *out, uint64_t value)
{
    if (value < 10) {
        *out = char('0' + value);
        return out + 1;
    }
    if (value < 100) {
        std::memcpy(out, kPairs.text + 2 * value, 2);
        return out + 2;
    }
    // The length by compares: rows, columns and amounts are short.
    int length = 3;
    for (uint64_t bound = 1000; length < 20 && value >= bound; bound *= 10)
        ++length;
    char *end = out + length;
    char *p = end;
    while (value >= 100) {
        p -= 2;
        std::memcpy(p, kPairs.text + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        p -= 2;
        std::memcpy(p, kPairs.text + 2 * value, 2);
    } else {
        *--p = char('0' + value);
    }
    return end;
}

char *JsonOut::PutNumber(char *out, double value)
{
    if (!std::isfinite(value))
        return PutRaw(out, "null");
    // A whole number not ending in 0 reads shortest as its digits; the
    // integer conversion gives them without the floating-point one's
    // detour through printf.
    const bool digits = value == std::trunc(value) && std::fabs(value) < 1e15
                        && static_cast<long long>(value) % 10 != 0;
    char *end;
    if (digits) {
        const long long whole = static_cast<long long>(value);
        if (whole < 0)
            *out++ = '-';
        end = PutUnsigned(out, static_cast<uint64_t>(whole < 0 ? -whole : whole));
    } else {
        end = FewDecimals(out, value);
    }
    if (!end)
        end = std::to_chars(out, out + kNumberRoom, value).ptr;
    return end;
}

} // namespace sheetlynx
