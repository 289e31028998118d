#include "workers/pagegleam/text_codes.h"

namespace {

constexpr qint64 kFewestStrays = 20;
// The glyphs one of a document's fonts did map (a subset of them, a title
// drawn apart) leave the rest of its text unread all the same.
constexpr qint64 kStraysPerIdeograph = 2;
constexpr int kShownStrays = 4;

bool IsIdeograph(char16_t code)
{
    return (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

// The upper half of Windows-1252 as a text layer gives it, the control
// codes a font numbering its glyphs from 1 gives, and the replacement
// character of a code no map names. The quotes, dashes, ellipsis, middle
// dot and times sign Chinese text prints itself are left out.
bool IsStray(char16_t code)
{
    if ((code >= 0x01 && code < 0x20 && (code < 0x09 || code > 0x0D)) || code == 0xFFFD)
        return true;
    if (code >= 0x80 && code <= 0xFF)
        return code != 0xA0 && code != 0xB7 && code != 0xD7;
    switch (code) {
    case 0x0152: case 0x0153: case 0x0160: case 0x0161: case 0x0178: case 0x017D: case 0x017E:
    case 0x0192: case 0x02C6: case 0x02DC: case 0x201A: case 0x201E: case 0x2020: case 0x2021:
    case 0x2022: case 0x2030: case 0x2039: case 0x203A: case 0x20AC: case 0x2122:
        return true;
    default:
        return false;
    }
}

} // namespace

void TextCodes::Add(const QString &text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (IsIdeograph(code)) {
            ++m_ideographs;
        } else if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
            ++m_letters;
        } else if (IsStray(code)) {
            ++m_strays;
            // Control codes and the replacement character show nothing.
            if (code >= 0xA1 && code != 0xFFFD && m_shown.size() < kShownStrays && !m_shown.contains(c))
                m_shown.append(c);
        }
    }
}

void TextCodes::Add(const TextCodes &other)
{
    m_ideographs += other.m_ideographs;
    m_letters += other.m_letters;
    m_strays += other.m_strays;
    for (const QChar c : other.m_shown) {
        if (m_shown.size() < kShownStrays && !m_shown.contains(c))
            m_shown.append(c);
    }
}

bool TextCodes::Unmapped() const
{
    return m_strays >= kFewestStrays && m_strays > m_letters && m_strays > kStraysPerIdeograph * m_ideographs;
}
