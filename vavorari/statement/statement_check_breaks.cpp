#include "vavorari/statement/statement_check_breaks.h"

#include "vavorari/statement/statement_check_words.h"

#include <QSet>

#include <algorithm>

namespace {

using Role = StatementFormLine::Role;

// A break names at most this many lines its difference is exactly.
constexpr int kExactlyNamed = 3;

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

// What gives the expected figure, in words: a few lines by name.
QString From(const SumCheck &check, const StatementLinesRead &read, const StatementFormMatch &match,
             const StatementSums &sums, const QString &statement)
{
    const StatementForm &form = *match.form;
    const StatementSumList &list = sums.List(check.list);
    const StatementFormLine &line = form.lines.at(list.total);
    QStringList added;
    QStringList subtracted;
    for (const SumTerm &term : check.terms) {
        if (!read.FiguredEnters(term, check.column))
            continue;
        // The lines as read: a line of the form by the form's sign (its
        // figure already the one its totals prove), a company's own as it
        // enters.
        const bool known = read.Open().lines.at(term.line).known;
        const int sign =
            known ? term.sign : term.sign * read.Open().lines.at(term.line).options.at(read.Figured(term, check.column)).weight;
        (sign > 0 ? added : subtracted) << WithoutWord(read.Lines().at(term.line).name);
    }
    if (!added.isEmpty() && added.size() + subtracted.size() <= 3)
        return SumOfNames(added, subtracted);
    if (line.section || statement == QStringLiteral("资产负债表"))
        return QStringLiteral("其上所列各项目之和");
    // 利润总额 from 营业利润 and the lines below it.
    const int first = list.terms.isEmpty() ? -1 : match.LineOf(list.terms.first().key);
    if (first >= 0 && first < check.total && form.lines.at(match.formLine.at(first)).IsTotal())
        return Quoted(read.Lines().at(first).name) + QStringLiteral("与其下各项目按报表加减所得");
    return QStringLiteral("其上所列各项目按报表加减所得");
}

} // namespace

StatementIdentityBreak CheckBreak(const QVector<SumCheck> &checks, int index, const StatementLinesRead &read,
                                  const StatementFormMatch &match, const StatementSums &sums, const QString &statement,
                                  const QString &columnName)
{
    const SumCheck &check = checks.at(index);
    const StatementForm &form = *match.form;
    const StatementPrintUnits &units = read.Units();
    const QList<StatementLine> &lines = read.Lines();
    const int column = check.column;
    const qint64 figureRead = check.readTerms.isEmpty() ? units.Of(read.Amount(check.total, column))
                                                        : read.FiguredValue(check.readTerms, column);
    const qint64 expected = read.FiguredValue(check.terms, column);
    StatementIdentityBreak found;
    found.statement = statement;
    found.line = lines.at(check.total).name;
    found.column = columnName;
    found.read = check.readTerms.isEmpty() ? read.Amount(check.total, column) : units.Figure(figureRead);
    found.expected = units.Figure(expected);
    found.readMade = !check.readTerms.isEmpty();
    found.expectedMade = check.expectedMade;
    found.readBlank = check.readTerms.isEmpty() && lines.at(check.total).blank[column];
    found.from = check.list >= 0 ? From(check, read, match, sums, statement) : check.from;
    found.terms = read.FiguredEntering(check.terms, column);
    found.places = units.Places();
    found.difference = units.Figure(figureRead - expected);
    const qint64 difference = Magnitude(figureRead - expected);
    const qint64 tolerance = read.Tolerance(index);
    // A total may have a thousand lines no form knows: each named once.
    QSet<QString> unknown;
    QSet<QString> undecided;
    for (const QVector<SumTerm> *terms : {&check.terms, &check.readTerms}) {
        for (const SumTerm &term : *terms) {
            const qint64 figure = Magnitude(units.Of(read.Amount(term.line, column)));
            const QString &name = lines.at(term.line).name;
            if (figure == 0 || check.list < 0)
                continue;
            // A blank total's difference is all its lines make: no one line's.
            const bool exactly = !found.readBlank;
            if (exactly && Magnitude(difference - 2 * figure) <= tolerance && !found.twice.contains(name))
                found.twice << name;
            else if (exactly && Magnitude(difference - figure) <= tolerance && !found.once.contains(name))
                found.once << name;
            const LineReading &reading = read.Open().lines.at(term.line);
            if (!reading.known && reading.index >= 0 && !unknown.contains(name)) {
                found.unknown << name;
                unknown.insert(name);
            }
            // A line of the form printed either way whose reading nothing else
            // decides: read as the print has it.
            if (reading.known && reading.index >= 0 && read.Undecided(term.line) && !undecided.contains(name)) {
                found.undecided << name;
                undecided.insert(name);
            }
        }
    }
    // A part the print counts as an item of its line's total (利息费用
    // beside 财务费用): the difference is its figure.
    for (const SumTerm &term : check.terms) {
        const int f = match.formLine.at(term.line);
        if (f < 0 || check.list < 0)
            continue;
        for (int p = 0; p < lines.size(); ++p) {
            const int pf = match.formLine.at(p);
            const qint64 figure = Magnitude(units.Of(read.Amount(p, column)));
            if (pf < 0 || form.lines.at(pf).role != Role::Part || form.lines.at(pf).partOf != form.lines.at(f).key
                || figure == 0 || found.readBlank || found.once.contains(lines.at(p).name))
                continue;
            if (Magnitude(difference - figure) <= tolerance)
                found.once << lines.at(p).name;
        }
    }
    // The form's lines in it read blank, each named once.
    for (const SumTerm &term : check.terms) {
        const QString &name = lines.at(term.line).name;
        if (check.list >= 0 && lines.at(term.line).blank[column] && !read.Open().lines.at(term.line).optional
            && !found.blank.contains(name))
            found.blank << name;
    }
    if (found.twice.size() > kExactlyNamed)
        found.twice.clear();
    if (found.once.size() > kExactlyNamed)
        found.once.clear();
    found.unsearched = std::any_of(check.terms.cbegin(), check.terms.cend(),
                                   [&](const SumTerm &term) { return read.Unsearched(term.line); })
                       && !found.unknown.isEmpty();
    return found;
}
