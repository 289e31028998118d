#include "vavorari/statement/statement_derived_figures.h"

#include <QHash>

QList<StatementDerivedFigure> DerivedFigures(const StatementLinesRead &read, const StatementChecks &checks,
                                             const StatementSums &sums, const StatementFormMatch &match,
                                             const QVector<int> &signs)
{
    const QList<StatementLine> &lines = read.Lines();
    const StatementPrintUnits &units = read.Units();
    QList<StatementDerivedFigure> derived;
    QHash<qint64, double> made;  // by line and column
    const auto key = [](int line, int column) { return qint64(line) * 2 + column; };
    for (int i = 0; i < lines.size(); ++i) {
        const int f = match.formLine.at(i);
        if (f < 0 || sums.TermsList(f) < 0)
            continue;
        for (int column = 0; column < 2; ++column) {
            QVector<SumTerm> terms;
            if (!lines.at(i).pending[column] || !checks.Expand(sums.TermsList(f), 1, column, &terms) || terms.isEmpty())
                continue;
            const double figure = units.Figure(read.Value(terms, column));
            derived.append({i, column, figure, read.Entering(terms), QString()});
            made.insert(key(i, column), figure);
        }
    }
    for (const StatementSumList &list : sums.Lists()) {
        const int whole = match.statementLine.at(list.total);
        if (!list.breakdown || whole < 0)
            continue;
        const StatementLine &wholeLine = lines.at(whole);
        for (int column = 0; column < 2; ++column) {
            const bool wholeMade = made.contains(key(whole, column));
            if (!wholeLine.held[column] && !wholeMade)
                continue;
            double rest = wholeMade ? made.value(key(whole, column)) : wholeLine.amounts[column];
            int pending = -1;
            int pendingSign = 1;
            bool readable = true;
            for (const StatementFormTerm &term : list.terms) {
                const int part = match.LineOf(term.key);
                if (part < 0)
                    continue;
                const StatementLine &partLine = lines.at(part);
                if (partLine.held[column]) {
                    rest -= term.sign * signs.value(part, 1) * partLine.amounts[column];
                } else if (partLine.pending[column] && pending < 0) {
                    pending = part;
                    pendingSign = term.sign * signs.value(part, 1);
                } else if (!partLine.blank[column]) {
                    readable = false;  // a second part left to a formula: nothing gives either
                }
            }
            if (!readable || pending < 0 || made.contains(key(pending, column)))
                continue;
            const double figure = units.Figure(units.Of(pendingSign * rest));
            derived.append({pending, column, figure, {}, wholeLine.name});
            made.insert(key(pending, column), figure);
        }
    }
    return derived;
}
