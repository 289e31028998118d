#include "vavorari/statement/statement_open_lines.h"

#include <QHash>

#include <algorithm>

namespace {

using Either = StatementFormLine::Either;
using Open = LineReading::Open;
using Prefix = StatementLineName::Prefix;
using Role = StatementFormLine::Role;

// The first figure a line holds that is not 0, or 0.
double FirstFigure(const StatementLine &line)
{
    for (int c = 0; c < 2; ++c) {
        if (line.held[c] && line.amounts[c] != 0.0)
            return line.amounts[c];
    }
    return 0.0;
}

// How a line of the form that companies print with either sign is first
// read: as its own 加/减 or sign remark say; printed bare, as the form has
// it, but a negative figure of a line the form takes off its total is the
// line shown as it takes from its total (资产减值损失 -200.00 on a form that
// prints a loss positive).
int FirstSign(const StatementLineName &name, const StatementLine &printed, int home)
{
    if (home != 0 && (name.prefix == Prefix::Subtract || name.incomeNegative))
        return -home;
    if (home != 0 && (name.prefix == Prefix::Add || name.lossNegative))
        return home;
    if (FirstFigure(printed) < 0.0 && home < 0)
        return -1;
    return 1;
}

// The sign a line the forms do not know enters a list with: its own 加/减,
// else the lines around it: inside a run of lines the list takes off (a
// company's own expense among 税金及附加 … 财务费用, up to the print's 加：)
// it is taken off too.
int EnteringSign(const StatementSums &sums, const StatementFormMatch &match, const StatementLineName &name, int list,
                 int before, int after)
{
    if (name.prefix == Prefix::Subtract)
        return -1;
    if (name.prefix == Prefix::Add)
        return 1;
    const int m = match.statementLine.size();
    const int previous = before >= 0 ? sums.SignIn(list, before) : 0;
    const int next = after < m ? sums.SignIn(list, after) : 0;
    const int nextLine = after < m ? match.statementLine.at(after) : -1;
    const bool runEnds = nextLine >= 0 && match.names.at(nextLine).prefix == Prefix::Add;
    return previous < 0 && (next < 0 || (next > 0 && runEnds)) ? -1 : 1;
}

} // namespace

OpenLines ReadOpenLines(const QList<StatementLine> &lines, const StatementFormMatch &match, const StatementSums &sums)
{
    const StatementForm &form = *match.form;
    const int n = lines.size();
    const int m = form.lines.size();
    OpenLines out;
    out.lines.resize(n);
    out.partOpen.fill({}, m);
    out.homed.fill({}, sums.Lists().size());
    QVector<bool> saidPart(n, false);
    for (int i = 0; i < n; ++i) {
        const int f = match.formLine.at(i);
        const StatementLineName &name = match.names.at(i);
        LineReading &reading = out.lines[i];
        if (f < 0) {
            reading.known = false;
            reading.optional = true;
            reading.open = Open::Unknown;
            reading.options = {LineOption{0, -1}};
            saidPart[i] = name.prefix == Prefix::Within;
            continue;
        }
        const StatementFormLine &line = form.lines.at(f);
        const int previous = i > 0 ? match.formLine.at(i - 1) : -1;
        // A part printed under 其中, or after one in a run of parts of one line.
        saidPart[i] = name.prefix == Prefix::Within
                      || (i > 0 && saidPart.at(i - 1) && line.role == Role::Part
                          && (previous < 0
                              || (form.lines.at(previous).role == Role::Part
                                  && form.lines.at(previous).partOf == line.partOf)));
        const int parent = line.role == Role::Part ? form.Find(line.partOf) : -1;
        // A part companies also print as an item of its own, printed without
        // 其中: first its own item where its line is not printed.
        if (line.either == Either::Role && line.role == Role::Part && !saidPart.at(i) && parent >= 0
            && !form.lines.at(parent).IsTotal() && sums.PlaceSign(parent) != 0 && !sums.InSomeList(line.key)) {
            reading.open = Open::Role;
            reading.optional = true;
            reading.options = match.WholePrinted(f) ? QVector<LineOption>{{0, -1}, {1, -1}}
                                                           : QVector<LineOption>{{1, -1}, {0, -1}};
            out.partOpen[parent].append(i);
            continue;
        }
        // An item printed as a 其中 line of the line above it.
        if (line.role == Role::Item && name.prefix == Prefix::Within) {
            reading.open = Open::ItemAsPart;
            reading.options = {{1, -1}, {0, -1}};
            continue;
        }
        if (line.IsTotal() || (line.either != Either::Sign && line.either != Either::Magnitude))
            continue;
        const int place = sums.PlaceList(f);
        const int home = sums.PlaceSign(f) * (place >= 0 ? sums.PrintedSign(place) : 1);
        reading.open = Open::Sign;
        if (line.either == Either::Magnitude) {
            // Its figure is never negative: a negative print is the line shown
            // as it takes from its total, whatever its words; nothing else.
            reading.sign = FirstFigure(lines.at(i)) < 0.0 ? -1 : 1;
            reading.options = {{reading.sign, -1}};
            continue;
        }
        const int first = FirstSign(name, lines.at(i), home);
        reading.sign = first;
        reading.options = {{first, -1}, {-first, -1}};
    }

    // Where each line the forms do not know stands among the form's lines.
    QVector<int> previous(n, -1);
    QVector<int> next(n, m);
    for (int i = 1; i < n; ++i)
        previous[i] = match.formLine.at(i - 1) >= 0 ? match.formLine.at(i - 1) : previous.at(i - 1);
    for (int i = n - 2; i >= 0; --i)
        next[i] = match.formLine.at(i + 1) >= 0 ? match.formLine.at(i + 1) : next.at(i + 1);
    QHash<qint64, QVector<int>> homes;  // by the lines of the form around a line: a ledger has thousands
    for (int i = 0; i < n; ++i) {
        const StatementLineName &name = match.names.at(i);
        if (match.formLine.at(i) >= 0 || name.prefix == Prefix::Within || name.canon.isEmpty())
            continue;
        int before = previous.at(i);
        int after = next.at(i);
        if (before > after)
            std::swap(before, after);
        if (before < 0)
            continue;  // before its first line of the form: no total around it
        const qint64 around = qint64(before) * (m + 1) + after;
        auto known = homes.constFind(around);
        if (known == homes.cend())
            known = homes.insert(around, sums.HomesBetween(before, after));
        if (known.value().isEmpty())
            continue;
        LineReading &reading = out.lines[i];
        reading.options.clear();
        for (const int list : known.value()) {
            reading.options.append({EnteringSign(sums, match, name, list, before, after), list});
            out.homed[list].append(i);
        }
        reading.options.append({0, -1});
    }
    for (LineReading &reading : out.lines) {
        if (reading.options.size() > 1)
            reading.index = out.open++;
    }
    return out;
}
