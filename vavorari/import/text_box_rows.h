#pragma once

#include "vavorari/import/text_box.h"
#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QVector>

// One line of a page: boxes left to right once the row is finished.
struct TextRow
{
    double centre = 0.0;  // running mean of the boxes' vertical centres
    double height = 0.0;  // largest box height seen, each at least 1
    QList<TextBox> boxes;
};

// The middle of the values, the upper one of an even count; NaN for none.
// Positions and sizes on a page, read past a few boxes set otherwise.
double Median(QVector<double> values);

// Groups boxes into rows, highest first, comparing each box with the last
// four rows only. With mergeNumericFragments, pieces of one amount cut by
// tight glyph boxes ("1" "," "234" "." "56", "¥984" "." "96") are joined
// into one box.
QList<TextRow> GroupTextBoxRows(QList<TextBox> boxes, bool mergeNumericFragments);
// The first of rows holding a label box (IsLabelBox), -1 for none;
// labelRight is set to the right edge of its leftmost-ending label box.
int FirstLabelRow(const QList<TextRow> &rows, double *labelRight);

// The page as a sheet whose columns are clusters of box anchors; an empty
// sheet (no name, no rows) for no rows, more than 200,000 rows or more than
// 512 clusters. Row r of the sheet is row r of GroupTextBoxRows(boxes, true).
// A number cell keeps the text it was printed as beside its number.
WorkbookSheet GenericPdfLayout(const QList<TextBox> &boxes, const QString &pageText, int pageNumber);
