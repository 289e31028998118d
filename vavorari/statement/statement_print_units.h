#pragma once

#include "vavorari/statement/statement_line.h"

#include <QList>
#include <QVector>

// The unit of a statement's last printed digit, read off its figures (元
// with cents, whole 元, 千元 or 万元 to four places), and its figures as
// whole numbers of half that unit, so that sums of them are exact and a
// figure rounded for print is off its exact value by one at most. Pure.
class StatementPrintUnits
{
public:
    // counted: per line, whether its figures tell the print's places (not a
    // memo line such as 每股收益, printed to the fen whatever the unit);
    // empty: every line.
    explicit StatementPrintUnits(const QList<StatementLine> &lines, const QVector<bool> &counted = {});

    // A figure in half-units.
    qint64 Of(double figure) const;
    // Half-units as a figure.
    double Figure(qint64 halves) const;
    // The most a sum of this many printed figures (its terms and its total)
    // can be off by their rounding: half a unit each, whatever their size.
    qint64 Tolerance(int printedFigures) const { return printedFigures; }
    // Half a unit, as a figure.
    double HalfUnit() const;
    // The places of the print's last digit (0: whole units of the sheet).
    int Places() const { return m_places; }

private:
    double m_scale = 2.0;  // half-units per unit of the sheet
    int m_places = 0;
};
