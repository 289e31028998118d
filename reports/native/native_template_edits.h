#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The edits of one native tax-risk deck, addressed by page tag: the 0-based
// index of a slide in the template's slide list as loaded. Lengths are EMU,
// font sizes hundredths of a point, colours six hex digits without "#".
// The applier checks every range given below; a builder that keeps to them
// produces edits that apply.

struct NativeReplacementText {
    QString text;
    int fontSize = 0;   // 0 keeps the template's size; 0 .. 400000
};

// Replaces whole run texts (trimmed) of the page's top-level shapes.
struct NativeTextReplacement {
    int page = 0;
    QMap<QString, NativeReplacementText> replacements;
    bool strict = false;   // every key must be found on the page
};

// Writes data rows over a template table from templateRow on; rows beyond the
// table's end are copies of the template row as it was before the fill.
struct NativeTableFill {
    int page = 0;
    int table = 0;   // among the page's graphic frames that hold a table
    int templateRow = 0;
    QVector<QStringList> rows;   // at most 10000, one text per grid column
    bool trimRows = false;   // drop the rows after the last one filled, refit the frame
    bool noHangingPunctuation = false;
    QVector<qint64> columnWidths;   // empty keeps the template's widths
};

struct NativeCellEdit {
    int page = 0;
    int table = 0;
    int row = 0;
    int column = 0;
    QString text;
    QString fallbackColour;   // used unless the cell's run has its own RGB colour
};

struct NativeRowHeight {
    int page = 0;
    int table = 0;
    qint64 rowHeight = 0;   // 1 .. 100000000, every row
};

struct NativePicture {
    int page = 0;
    QString name;
    QByteArray png;   // at most 32 MiB
    qint64 x = 0;
    qint64 y = 0;
    qint64 cx = 0;
    qint64 cy = 0;
};

struct NativeShapeWidth {
    int page = 0;
    quint32 shapeId = 0;
    qint64 width = 0;   // 0 .. 100000000
    QString presetGeometry;   // empty accepts any shape
};

struct NativeShapeEdit {
    int page = 0;
    quint32 shapeId = 0;
    bool remove = false;
    bool required = false;   // a missing shape is an error, else the edit is skipped
    qint64 x = -1;   // -1 keeps the left edge
    qint64 cx = -1;   // -1 keeps the width
};

// A text box laid over the page's shapes, with its own fill and colour: one
// paragraph per line of text, the first one bold.
struct NativeTextBox {
    int page = 0;
    QString text;   // at most 10000 code units
    qint64 x = 0;
    qint64 y = 0;
    qint64 cx = 0;
    qint64 cy = 0;
    int fontSize = 1200;   // 100 .. 400000
    QString colour;   // of the text
    QString fill;   // of the box
};

// A copy of a template page shown after an anchor page, with its own edits;
// the page members of the nested records are ignored.
struct NativeContinuationPage {
    int sourcePage = 0;
    int anchorPage = 0;
    QMap<QString, NativeReplacementText> replacements;   // applied strictly
    bool copyEditedSource = false;   // the source as edited so far, else as in the template
    QVector<NativeTableFill> tableFills;
    QVector<NativeCellEdit> cellEdits;
    QVector<NativeShapeEdit> shapeEdits;
    bool removePictures = false;
    QVector<NativePicture> pictures;
};

struct NativeTemplateEdits {
    QVector<NativeTextReplacement> texts;
    QVector<NativeTableFill> tableFills;
    QVector<NativeCellEdit> cellEdits;
    QVector<NativeRowHeight> rowHeights;
    QVector<NativePicture> pictures;
    QVector<NativeTextBox> textBoxes;
    QVector<NativeShapeWidth> shapeWidths;
    QVector<NativeShapeEdit> shapeEdits;
    QVector<int> deletedPages;
    QVector<NativeContinuationPage> continuations;

    // Appends every list of other to the matching list here.
    void Append(const NativeTemplateEdits &other);
};
