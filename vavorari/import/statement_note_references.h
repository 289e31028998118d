#pragma once

#include "vavorari/import/text_box.h"

#include <QList>
#include <QSet>
#include <QVector>

// Whether a text is a note's reference as audited reports print one beside
// a name: a numbering word and its punctuation joined to the note's number
// (七、73, 附注五、1, 七（5）, (六)3, 七.4) or to a numbering word in brackets
// (五（一）), white space aside. Digits alone (6) are no such reference.
bool IsNoteReference(const QString &text);

// The boxes of each row (left to right) that print a note's reference in
// glyph runs ("七" "、" "73"), set apart from the name before them and each
// a glyph's advance after the one before, where such references run down
// the page (their left edges, middles or right edges shared by three lines
// or more): by row, the indexes of those boxes. A table
// whose 附注 column has no heading prints them so; their figures are no
// amounts.
QVector<QSet<int>> NoteReferencePieces(const QVector<QList<TextBox>> &rows, const QVector<double> &rowHeights);

// A name run into its note's reference in one piece (…税后净额七、 then 43,
// a long name printed to the reference column): the reference's start
// goes off the piece, its place shared out by the glyphs' widths, and is
// returned, where it with the next piece's text (or alone) reads as a
// reference; an empty box for none. Whether it is the reference or the
// name's is the column's run's to decide (NoteReferencePieces).
TextBox SplitReferenceOffName(TextBox *part, const QString &next);

// The boxes, each note reference a narrow column wrapped over two lines
// (七、 over 93, the cell centring its lines about the row's) joined into
// one box over both: its numeral (and mark) on a line with no number after
// it, the number on the line just below, under it. Only where the page's
// references run down that column: three at least, whole or wrapped, stand
// over the joined one's middle.
QList<TextBox> WrappedReferencesJoined(const QList<TextBox> &boxes);
