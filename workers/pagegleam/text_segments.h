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
    // In a segment: a space the library generated stands before it, for a
    // gap the document left (such a space has no width; a space glyph has).
    bool afterGap = false;
    // It is a figure's glyph (CarriesFigure) the clip it is drawn in cuts,
    // partly or wholly: the print shows less of the figure.
    bool cut = false;
};

struct TextSegment {
    QString text;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    std::vector<CharRecord> chars; // the visible characters only
};

// A digit or a separator between them (, ， . ．): a sign or a bracket cut
// at a cell's edge, or a name's letter, leaves the figures whole.
bool CarriesFigure(char16_t c);

// Whether a character's box reaches out of its clip (left, right, bottom,
// top, page space) by more than rounding.
bool CutByClip(const CharRecord &c, double left, double right, double bottom, double top);

// Whether the clip cuts a character of chars[begin, end).
bool AnyCut(const std::vector<CharRecord> &chars, size_t begin, size_t end);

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
    bool cut = false;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// Whether chars[i] of a segment begins a part: the first character, one of
// the other class than the one before it, and one after a gap the document
// left, so that the words of two table cells printed close keep their boxes.
bool StartsPart(const std::vector<CharRecord> &chars, size_t i);

// The parts of a segment: runs of equal class (numeric are ASCII and other
// decimal digits and ",，.+-()（）"), cut also at gaps (StartsPart).
std::vector<SegmentPart> SplitSegmentParts(const TextSegment &segment);

// The segment's JSON object; with withParts, a segment of two parts or more
// also gets its parts. A box a character of which its clip cuts says so
// ("cut": true); others have no such key.
QJsonObject BuildSegmentObject(const TextSegment &segment, bool withParts);
