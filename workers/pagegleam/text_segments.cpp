#include "workers/pagegleam/text_segments.h"

#include <QChar>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

bool IsWhiteSpace(char16_t c)
{
    if (c == 9 || c == 11 || c == 12 || c == 32 || c == 0x85 || c == 0xA0)
        return true;
    if (c <= 0x7F)
        return false;
    const QChar::Category category = QChar(c).category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

bool IsBlankText(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool IsNumericChar(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return true;
    if (c > 0x7F && QChar(c).category() == QChar::Number_DecimalDigit)
        return true;
    return c == u',' || c == u'，' || c == u'.' || c == u'+' || c == u'-' || c == u'(' || c == u')' ||
           c == u'（' || c == u'）';
}

namespace {

bool IsNumeric(char16_t c)
{
    return IsNumericChar(c);
}

constexpr int kSegmentRoom = 16;

bool Continues(const TextSegment &segment, const CharRecord &c)
{
    const double h = std::max(c.top - c.bottom, segment.top - segment.bottom);
    const double gap = c.left - segment.right;
    const double centreDistance = std::fabs((c.top + c.bottom) / 2 - (segment.top + segment.bottom) / 2);
    return centreDistance <= std::max(0.35 * h, 2.0) && gap >= -std::max(0.2 * h, 1.0) &&
           gap <= std::max(0.9 * h, 4.0);
}

// An amount or a line number ends in a digit or a closing bracket, a nil
// mark is a dash; one starts with a digit, an opening bracket or a sign.
bool EndsAmount(char16_t c)
{
    return IsNumericChar(c) && c != u'(' && c != u'（' && c != u',' && c != u'，';
}

bool StartsAmount(char16_t c)
{
    return IsNumericChar(c) && c != u')' && c != u'）' && c != u',' && c != u'，';
}

// After white space, a character begins a segment of its own when the white
// space stands between two numbers (a line number and the amount beside it),
// or when the character stands well apart from where the white space ends:
// a space glyph spans its own advance and a generated one sits where the
// previous glyph's advance ended, so what is left is a jump the document
// made, as from one table cell to the next.
bool PlacedApart(const TextSegment &segment, double spaceEnd, const CharRecord &c)
{
    if (EndsAmount(segment.chars.back().code) && StartsAmount(c.code))
        return true;
    const double h = std::max(c.top - c.bottom, segment.top - segment.bottom);
    return c.left - std::max(segment.right, spaceEnd) > 0.5 * h;
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// An ideographic space (U+3000) some prints set between an amount's groups
// of thousands, as a workbook's text amount holds it (300　501.60): a full
// em wide, so the next group stands farther than a glyph's gap. The open
// segment ends in a group of one to three digits and records[i] begins the
// next of three, on the same line within the space's advance.
bool GoesOnIdeographicGroups(const TextSegment &segment, const std::vector<CharRecord> &records, size_t i)
{
    constexpr double kSpacedGroupsPerHeight = 2.0;
    const QString &text = segment.text;
    int at = text.size() - 1;
    if (at < 0 || text.at(at) != QLatin1Char(' '))
        return false;
    int digits = 0;
    while (at - 1 - digits >= 0 && IsAsciiDigit(text.at(at - 1 - digits).unicode()))
        ++digits;
    const int before = at - 1 - digits;
    if (digits < 1 || digits > 3 || (before >= 0 && !QStringLiteral(" (（+-").contains(text.at(before))))
        return false;
    for (size_t k = i; k < i + 3; ++k) {
        if (k >= records.size() || !IsAsciiDigit(records[k].code))
            return false;
    }
    // A comma after them groups otherwise: the space parted two numbers.
    if (i + 3 < records.size()) {
        const char16_t after = records[i + 3].code;
        if (IsAsciiDigit(after) || after == u',' || after == u'，')
            return false;
    }
    const CharRecord &c = records[i];
    const double h = std::max(c.top - c.bottom, segment.top - segment.bottom);
    const double centreDistance = std::fabs((c.top + c.bottom) / 2 - (segment.top + segment.bottom) / 2);
    const double gap = c.left - segment.right;
    return gap >= 0 && gap <= kSpacedGroupsPerHeight * h && centreDistance <= std::max(0.35 * h, 2.0);
}

// Whether records[i], the first glyph after white space, is the next piece
// of the amount the open segment ends in, as its digits group it: a group
// then its comma ("5" ",") or a comma then its group of three ("," "034").
// A print setting an amount's glyph runs a little apart makes the PDF put
// a space between them, which is no space of the amount. (A stop and its
// cents stand apart as any two numbers do.)
bool GoesOnAcrossComma(const TextSegment &segment, const std::vector<CharRecord> &records, size_t i)
{
    const QString &text = segment.text;
    if (text.size() < 2 || text.back() != QLatin1Char(' '))
        return false;
    const char16_t before = text.at(text.size() - 2).unicode();
    const char16_t c = records[i].code;
    if (IsAsciiDigit(before) && c == u',') {
        size_t k = i + 1;
        while (k < records.size() && IsWhiteSpace(records[k].code))
            ++k;
        return k < records.size() && IsAsciiDigit(records[k].code);
    }
    if (before != u',' || (text.size() > 2 && !IsAsciiDigit(text.at(text.size() - 3).unicode())))
        return false;
    for (size_t k = i; k < i + 3; ++k) {
        if (k >= records.size() || !IsAsciiDigit(records[k].code))
            return false;
    }
    return i + 3 >= records.size() || !IsAsciiDigit(records[i + 3].code);
}

void CloseSegment(TextSegment &open, bool &isOpen, std::vector<TextSegment> &out)
{
    if (!isOpen)
        return;
    isOpen = false;
    if (!IsBlankText(open.text))
        out.push_back(std::move(open));
    open = TextSegment();
}

QJsonObject BoxObject(const QString &text, double left, double right, double bottom, double top, bool cut)
{
    QJsonObject object;
    object.insert(QStringLiteral("bottom"), bottom);
    if (cut)
        object.insert(QStringLiteral("cut"), true);
    object.insert(QStringLiteral("left"), left);
    object.insert(QStringLiteral("right"), right);
    object.insert(QStringLiteral("text"), text.trimmed());
    object.insert(QStringLiteral("top"), top);
    return object;
}

} // namespace

std::vector<TextSegment> GroupTextSegments(const std::vector<CharRecord> &records)
{
    std::vector<TextSegment> segments;
    TextSegment open;
    bool isOpen = false;
    bool afterSpace = false;
    bool afterGap = false;  // some of that white space was generated for a gap
    double spaceEnd = 0;    // the right end of the white space since the last visible character
    bool ideographicSpace = false;  // that white space is one ideographic space
    for (size_t i = 0; i < records.size(); ++i) {
        const CharRecord &c = records[i];
        if (c.code == 10 || c.code == 13) {
            CloseSegment(open, isOpen, segments);
            continue;
        }
        if (IsWhiteSpace(c.code)) {
            if (!isOpen)
                continue;
            if (!open.text.endsWith(QLatin1Char(' ')))
                open.text.append(QLatin1Char(' '));
            ideographicSpace = !afterSpace && c.code == 0x3000;
            spaceEnd = afterSpace ? std::max(spaceEnd, c.right) : c.right;
            afterGap = (afterSpace && afterGap) || c.right <= c.left;
            afterSpace = true;
            continue;
        }
        const bool groups = afterSpace && ideographicSpace && isOpen && GoesOnIdeographicGroups(open, records, i);
        const bool apart = afterSpace && isOpen && PlacedApart(open, spaceEnd, c);
        const bool gap = afterSpace && afterGap;
        const bool spaced = afterSpace;
        afterSpace = afterGap = false;
        if (isOpen && (groups || (!apart && Continues(open, c)))) {
            if (spaced && GoesOnAcrossComma(open, records, i))
                open.text.chop(1);
            open.text.append(QChar(c.code));
            open.left = std::min(open.left, c.left);
            open.bottom = std::min(open.bottom, c.bottom);
            open.right = std::max(open.right, c.right);
            open.top = std::max(open.top, c.top);
            open.chars.push_back(c);
            // Groups an ideographic space parts are parts of the run: the
            // reader parts a line number off its amount by their columns.
            open.chars.back().afterGap = gap || groups;
            continue;
        }
        CloseSegment(open, isOpen, segments);
        // Room for a word or an amount at once, instead of growing to it.
        open.text.reserve(kSegmentRoom);
        open.text.append(QChar(c.code));
        open.chars.reserve(kSegmentRoom);
        open.left = c.left;
        open.right = c.right;
        open.bottom = c.bottom;
        open.top = c.top;
        open.chars.push_back(c);
        open.chars.back().afterGap = false;
        isOpen = true;
    }
    CloseSegment(open, isOpen, segments);
    return segments;
}

// A closing bracket touching an opening one ends one amount where the next
// column's begins ((45,836,970.85)(22,000,000.00) in full-width brackets,
// whose blank halves meet).
bool StartsPart(const std::vector<CharRecord> &chars, size_t i)
{
    const auto closing = [](char16_t c) { return c == u')' || c == u'）'; };
    const auto opening = [](char16_t c) { return c == u'(' || c == u'（'; };
    return i == 0 || chars[i].afterGap || IsNumeric(chars[i].code) != IsNumeric(chars[i - 1].code)
           || (opening(chars[i].code) && closing(chars[i - 1].code));
}

bool CarriesFigure(char16_t c)
{
    return QChar(c).isDigit() || c == u',' || c == u'，' || c == u'.' || c == u'．';
}

bool CutByClip(const CharRecord &c, double left, double right, double bottom, double top)
{
    // Boxes come as floats through the library: a glyph at its clip's
    // very edge is inside.
    constexpr double kRounding = 0.01;
    return c.left < left - kRounding || c.right > right + kRounding || c.bottom < bottom - kRounding
           || c.top > top + kRounding;
}

bool AnyCut(const std::vector<CharRecord> &chars, size_t begin, size_t end)
{
    return std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(begin),
                       chars.begin() + static_cast<std::ptrdiff_t>(end), [](const CharRecord &c) { return c.cut; });
}

std::vector<SegmentPart> SplitSegmentParts(const TextSegment &segment)
{
    std::vector<SegmentPart> parts;
    for (size_t i = 0; i < segment.chars.size(); ++i) {
        const CharRecord &c = segment.chars[i];
        if (StartsPart(segment.chars, i)) {
            parts.push_back(SegmentPart{QString(), c.cut, c.left, c.right, c.bottom, c.top});
        } else {
            SegmentPart &part = parts.back();
            part.left = std::min(part.left, c.left);
            part.right = std::max(part.right, c.right);
            part.bottom = std::min(part.bottom, c.bottom);
            part.top = std::max(part.top, c.top);
            part.cut = part.cut || c.cut;
        }
        parts.back().text.append(QChar(c.code));
    }
    return parts;
}

QJsonObject BuildSegmentObject(const TextSegment &segment, bool withParts)
{
    QJsonObject object = BoxObject(segment.text, segment.left, segment.right, segment.bottom, segment.top,
                                   AnyCut(segment.chars, 0, segment.chars.size()));
    if (!withParts)
        return object;
    const std::vector<SegmentPart> parts = SplitSegmentParts(segment);
    if (parts.size() < 2)
        return object;
    QJsonArray array;
    for (const SegmentPart &part : parts)
        array.append(BoxObject(part.text, part.left, part.right, part.bottom, part.top, part.cut));
    object.insert(QStringLiteral("parts"), array);
    return object;
}
