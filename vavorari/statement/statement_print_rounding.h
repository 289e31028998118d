#pragma once

#include "vavorari/statement/statement_print_evidence.h"
#include "vavorari/statement/statement_reading.h"

#include <QVector>

// How far a print's sums may be off its printed figures: the print's own
// rounding. A print in 元 with cents is exact by its books, unless its
// differences are more than one slip's (its figures were rounded). Any
// other adds exactly what it prints or rounds each figure on its own, read
// off the sums whose readings leave nothing open (no line a company added
// moves them, and one reading of their lines alone comes within their
// bound), weighed with its file's other statements (PrintRoundingOf): a
// print that rounds shows differences of a unit or two here and there; one
// whose sums tie (or are off by one figure's slip alone) where rounding
// would tie them so by a small chance is exact, tolerates no difference
// anywhere, and that figure is a slip. A rounded print tolerates in every
// sum, its open lines' included, what its rounding plausibly makes there
// (four and a half spreads of its figures' errors), at least the largest
// difference its decided sums show that rounding plausibly makes, never
// more than the sum's own figures can make (half a unit each). A print its
// sums leave undecided tolerates what its rounding likely makes (three
// spreads: a unit or two, which rounding could make as well as a slip),
// and each difference so tolerated is said. The print's other
// statements may tell its rounding instead (Given). Figures are half-units
// (StatementPrintUnits). Pure.
class StatementPrintRounding
{
public:
    // One sum as the check gives it to the search, and what it is made of.
    struct Sum
    {
        ReadingSum sum;        // its figure, and its bound: half a unit per printed figure
        int printed = 0;       // the printed figures in it, its total's included
        bool equality = false; // a total against the figure it equals (资产总计 and 负债和所有者权益总计)
        bool company = false;  // a line no form knows moves it
        // The figures printed in it, each by its line and column, with the
        // sign a change in it takes the sum's figure by.
        QVector<QPair<qint64, int>> figures;
        // The printed figures of its terms (not its total), in half-units.
        QVector<qint64> terms;
    };

    // What the print's other statements show of it: nothing (this
    // statement's own sums tell), that it adds exactly, that it rounds, or
    // that they leave it open.
    enum class Given { Unsaid, Exact, Rounded, Undecided };

    // books: a print in 元 with cents.
    StatementPrintRounding(const QVector<ReadingLine> &open, const QVector<Sum> &sums, Given given = Given::Unsaid,
                           bool books = false);

    // The difference the sum may show: none in an exact print.
    qint64 Tolerance(int sum) const;
    // The print's rounding as it is read.
    PrintRounding Rounding() const { return m_read; }
    // The largest difference a decided sum shows (0: none), in half-units.
    qint64 Largest() const { return m_rounding; }
    // What this statement's own sums show, for the print's other statements.
    const StatementPrintEvidence &Evidence() const { return m_shown; }

private:
    QVector<qint64> m_bounds;
    QVector<qint64> m_plausible;
    QVector<qint64> m_likely;
    qint64 m_rounding = 0;
    PrintRounding m_read = PrintRounding::Undecided;
    StatementPrintEvidence m_shown;
};
