#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

// One character of a page with its box (PDF page space, y upwards).
struct CharRecord {
    char16_t code = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

struct TextSegment {
    QString text;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    std::vector<CharRecord> chars; // the visible characters only
};

// True when text.trimmed() would be empty (found without making it).
bool IsBlankText(const QString &text);

// A numeric character of the part rule: ASCII and other decimal digits and
// ",，.+-()（）".
bool IsNumericChar(char16_t c);

// Groups a page's character records, in their order, into segments: a line
// break closes the open segment, white space adds one space, and a visible
// character joins the open segment when it sits on its line close enough.
std::vector<TextSegment> GroupTextSegments(const std::vector<CharRecord> &records);

// A run of characters of one class (numeric or not) within a segment.
struct SegmentPart {
    QString text;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// The maximal runs of equal class; numeric are ASCII and other decimal
// digits and ",，.+-()（）".
std::vector<SegmentPart> SplitSegmentParts(const TextSegment &segment);

// The segment's JSON object; with withParts, a segment that mixes numeric
// and other characters also gets its runs as parts.
QJsonObject BuildSegmentObject(const TextSegment &segment, bool withParts);
