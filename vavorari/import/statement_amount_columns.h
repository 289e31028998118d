#pragma once

#include "vavorari/import/text_box_rows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The header row of a statement page: box i heads column i.
struct StatementHeader
{
    QList<TextBox> boxes;  // sorted by left
    double line = 0.0;     // the header row's centre
    QList<bool> labelColumn;
    QList<bool> referenceColumn;  // 附注, 科目编码: its references (五、1, 1001) are neither names nor amounts
    QString statement;       // the statement the page names (资产负债表, 利润表), as its sheet is named
    int amountColumns = 0;   // its amount headings
    int page = 0;            // the page it heads
    // By column: the last line of each name on the table's last line that
    // fills its cell (NamesFillingTheirCells), for a page that goes on with
    // the table; and the rest of them that page set atop it, for the
    // caller to append to the names.
    QList<TextBox> lastNames;
    QStringList restOfNames;
    // The words stating the unit atop that page (单位：万元 over the claims'
    // side printed on a page of its own), for the caller to keep in the
    // table's head.
    QStringList unitWords;
    // The names of the lines with figures of the page it heads or its
    // table's latest page, by row (LineNamesByRow): where the table stopped.
    QList<QStringList> lineNames;
    // The boxes of the headings printed on a row of their own beside the
    // header's (合并 | 母公司 under 期末余额), taken into its boxes: no data.
    QList<TextBox> headingPieces;
    // Where the page it heads set its lines: by column the middle and the
    // right edge of its figures (amounts, line numbers; NaN where none),
    // and the left and right of its lines. A later page printed at a scale
    // of its own (fit to its width) is matched to the columns by them.
    QList<double> figureCentres;
    QList<double> figureRights;
    double linesLeft = 0.0;
    double linesRight = 0.0;
    // Its amounts' thousands spaced apart (3 562 480.25), as the table's
    // first page shows them (SpacesThousandsApart): its later pages so too.
    bool spacedThousands = false;
    // By column: where a label column following another begins down the
    // page (NoteWhereNamesRun); empty, or NaN, where its heading decides.
    QList<double> namesStart;

    bool Found() const { return !boxes.isEmpty(); }
};

// Whether x stands within value column c's reach on the page: halfway to
// its neighbours' headings.
bool WithinValueColumn(double x, const StatementHeader &header, int c);

// The label column a name's box stands under: column 0 unless a later
// label column's heading claims it.
int LabelColumnOf(const TextBox &box, const StatementHeader &header);

// Notes where each label column right after another (项目 | 项目 over a
// name's Chinese and its English) begins: the left edge the most of the
// page's rows below the heading start a text at, past the label heading
// before it. A print aligns a column's names at its cell's left; the rest
// of a long name of the column before, set apart at a bracket, starts
// anywhere, and stays that column's.
void NoteWhereNamesRun(StatementHeader *header, const QList<TextBox> &boxes);

// Whether a box stands nearer a heading of numbers (行次, 附注) than any
// amount column's heading.
bool StandsUnderNumbersHeading(const TextBox &box, const StatementHeader &header);

// The boxes of a row (left to right) with the pieces of each amount joined
// into one box: the PDF worker gives some prints' amounts in glyph pieces
// ("12" "," "580" "," "000" "." "00"). spacedPage: the table spaces its
// thousands apart (3 562 480.25), its groups one amount too.
QList<TextBox> JoinedAmountPieces(QList<TextBox> boxes, double rowHeight, bool spacedPage = false);

// Whether a page's rows space their amounts' thousands apart: lines whose
// figures are followed by a group of three a digit's width on, and no
// thousands parted by a comma.
bool SpacesThousandsApart(const QList<TextRow> &rows);

// The boxes of each data row, bucketed by the header column they stand
// under (one list per column, in row order). An amount the PDF worker gave
// in pieces ("12" "," "580" "," "000" "." "00") is joined first, and the
// whole amount goes to a column that can hold it: one whose neighbours'
// headings it does not reach into. Where that leaves two columns, the other
// amounts of its row (in their order) and the amounts of the page that line
// up with it (a column's amounts share their right or left edge) decide.
// A reference column's references go to it whole, text and digits alike.
// *problem names the first amount no rule decides, or two amounts under one
// column; it stays empty otherwise.
QVector<QVector<QList<TextBox>>> PlaceStatementRows(const QList<TextRow> &rows, const StatementHeader &header,
                                                    QString *problem);

// Digits after an amount's stop that run on into the next cell's amount, one
// glyph run (a whole amount filling its cell, the next touching it:
// "1,512,000." "001" "," "491"), parted into its cents and the next amount's
// first group where the page tells the cut: the page's places alone leave a
// group, or of the cuts that do, that one alone starts where the page's
// amounts start. Left whole otherwise (a cut, refused as run on).
void PartCentsRunOn(QList<TextRow> &rows);

// The words a refusal says of an amount a print cut off: the line, and the
// amount as printed; runOn: the next cell's amount printed on after it.
QString AmountPrintedCutOff(const QString &line, const QString &printed, bool runOn = true);

// The first amount of the rows a print cut off at its cell's edge, the next
// cell's amount run on after it: a narrow column's amount typed as text
// (36,648,71 of 36,648,713.50, then 38,570,887.20 printed as
// 36,648,7138,570,887.20), said by AmountPrintedCutOff; empty for none.
QString AmountPrintedCutOffProblem(const QList<TextRow> &rows);

// The first amount of the placed rows a print cut off at its cell's edge
// with nothing run on after it (38,570,88, 38,570,887. or, at its column's
// stop, 38,570,887.2 of 38,570,887.20; the next cell empty or its amount
// printed right at the edge), on a page whose amounts print cents; said by
// AmountPrintedCutOff; empty for none.
QString AmountCutAtItsEdgeProblem(const QList<TextRow> &rows, const QVector<QVector<QList<TextBox>>> &placed,
                                  const StatementHeader &header);
