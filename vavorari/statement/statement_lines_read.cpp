#include "vavorari/statement/statement_lines_read.h"

#include "vavorari/statement/statement_reading.h"

#include <QSet>

#include <algorithm>

namespace {

// A figure of the print: its line and column.
qint64 FigureKey(int line, int column)
{
    return qint64(line) * 2 + column;
}

} // namespace

StatementLinesRead::StatementLinesRead(const QList<StatementLine> &lines, const OpenLines &open,
                                       const StatementPrintUnits &units)
    : m_lines(lines), m_open(open), m_units(units)
{
    m_chosen.fill(0, lines.size());
    m_undecided.fill(false, lines.size());
    m_unsearched.fill(false, lines.size());
    m_ambiguous.fill(false, lines.size());
}

qint64 StatementLinesRead::Adds(const SumTerm &term, int option, int column) const
{
    const LineReading &reading = m_open.lines.at(term.line);
    const LineOption &chosen = reading.options.at(option);
    if (!reading.known && chosen.list != term.list)
        return 0;
    const qint64 figure = m_units.Of(Amount(term.line, column));
    if (chosen.magnitude)
        return term.sign * std::abs(chosen.weight) * (figure < 0 ? -figure : figure);
    return term.sign * chosen.weight * figure;
}

qint64 StatementLinesRead::Value(const QVector<SumTerm> &terms, int column) const
{
    qint64 value = 0;
    for (const SumTerm &term : terms)
        value += Adds(term, m_chosen.at(term.line), column);
    return value;
}

bool StatementLinesRead::Enters(const SumTerm &term) const
{
    const LineOption &chosen = Chosen(term.line);
    return chosen.weight != 0 && (m_open.lines.at(term.line).known || chosen.list == term.list);
}

QStringList StatementLinesRead::Entering(const QVector<SumTerm> &terms) const
{
    QStringList names;
    for (const SumTerm &term : terms) {
        if (Enters(term))
            names << m_lines.at(term.line).name;
    }
    return names;
}

int StatementLinesRead::Figured(const SumTerm &term, int column) const
{
    const int line = term.line;
    if (!m_undecided.at(line))
        return m_chosen.at(line);
    const LineReading &reading = m_open.lines.at(line);
    // Losses all printed negative are losses where the form's prints show
    // them so (on the forms before 2018 such a figure is a reversal, as
    // printed): the kind read one way, in both columns.
    bool losses = m_open.lossesShownNegative && reading.kind == QLatin1String("impairment") && reading.index >= 0;
    for (const int other : losses ? m_open.choices.at(reading.index).lines : QVector<int>()) {
        for (int c = 0; c < 2; ++c)
            losses = losses && (!m_lines.at(other).held[c] || Amount(other, c) <= 0.0);
    }
    if (losses && Amount(line, column) < 0.0) {
        for (int x = 0; x < reading.options.size(); ++x) {
            if (term.sign * reading.options.at(x).weight > 0)
                return x;
        }
    }
    return 0;
}

qint64 StatementLinesRead::FiguredValue(const QVector<SumTerm> &terms, int column) const
{
    qint64 value = 0;
    for (const SumTerm &term : terms)
        value += Adds(term, Figured(term, column), column);
    return value;
}

bool StatementLinesRead::FiguredEnters(const SumTerm &term, int column) const
{
    const LineOption &option = m_open.lines.at(term.line).options.at(Figured(term, column));
    return option.weight != 0 && (m_open.lines.at(term.line).known || option.list == term.list);
}

QStringList StatementLinesRead::FiguredEntering(const QVector<SumTerm> &terms, int column) const
{
    QStringList names;
    for (const SumTerm &term : terms) {
        if (FiguredEnters(term, column))
            names << m_lines.at(term.line).name;
    }
    return names;
}

int StatementLinesRead::Away() const
{
    return int(std::count_if(m_chosen.cbegin(), m_chosen.cend(), [](int x) { return x != 0; }));
}

// Every check as the search takes it: the figure read less its fixed lines,
// and what each option of an open choice adds; each sum within the print's
// own rounding (StatementPrintRounding).
void StatementLinesRead::Decide(const QVector<SumCheck> &checks, StatementPrintRounding::Given given, bool books,
                                DecidedGroups *decided)
{
    QVector<ReadingLine> open(m_open.open);
    for (int c = 0; c < m_open.choices.size(); ++c) {
        const OpenChoice &choice = m_open.choices.at(c);
        open[c].options.resize(choice.options.size());
        open[c].reported = choice.reported;
        for (int o = 0; o < choice.options.size(); ++o) {
            open[c].options[o].cost = choice.costs.at(o);
            open[c].options[o].wholly = choice.wholly.value(o);
        }
    }
    QVector<StatementPrintRounding::Sum> rounding;
    for (int s = 0; s < checks.size(); ++s) {
        const SumCheck &check = checks.at(s);
        const int column = check.column;
        StatementPrintRounding::Sum made;
        made.equality = check.list < 0;
        ReadingSum &sum = made.sum;
        // A line the forms do not know may stand in a sum twice (an item of
        // it, or of a subtotal the print lacks): its figure is rounded once.
        QSet<qint64> counted;
        if (check.readTerms.isEmpty()) {
            sum.figure = m_units.Of(Amount(check.total, column));
            made.figures.append({FigureKey(check.total, column), 1});
            ++made.printed;
        }
        for (int side = 0; side < 2; ++side) {
            // The figure read less what gives the figure expected.
            const QVector<SumTerm> &terms = side == 0 ? check.terms : check.readTerms;
            const int direction = side == 0 ? -1 : 1;
            for (const SumTerm &term : terms) {
                const LineReading &reading = m_open.lines.at(term.line);
                if (Printed(term.line, column) && !counted.contains(FigureKey(term.line, column))) {
                    counted.insert(FigureKey(term.line, column));
                    ++made.printed;
                    made.figures.append({FigureKey(term.line, column), direction * term.sign});
                    made.terms.append(m_units.Of(Amount(term.line, column)));
                }
                if (reading.index < 0) {
                    sum.figure += direction * Adds(term, 0, column);
                    continue;
                }
                const OpenChoice &choice = m_open.choices.at(reading.index);
                const qint64 first = Adds(term, choice.options.at(0).at(reading.member), column);
                for (int o = 0; o < choice.options.size(); ++o) {
                    const qint64 adds = Adds(term, choice.options.at(o).at(reading.member), column);
                    made.company = made.company || (adds != first && !reading.known);
                    if (adds != 0)
                        open[reading.index].options[o].adds.append({s, -direction * adds});
                }
            }
        }
        sum.tolerance = m_units.Tolerance(made.printed);
        rounding.append(made);
    }
    const StatementPrintRounding print(open, rounding, given, books);
    m_rounding = print.Evidence();
    m_roundingRead = print.Rounding();
    QVector<ReadingSum> sums;
    m_tolerances.clear();
    for (int s = 0; s < rounding.size(); ++s) {
        ReadingSum sum = rounding.at(s).sum;
        sum.tolerance = print.Tolerance(s);
        m_tolerances.append(sum.tolerance);
        sums.append(sum);
    }
    const StatementReading reading = DecideReading(open, sums, decided);
    m_holds = reading.holds;
    m_complete = reading.complete;
    m_ambiguities.clear();
    for (int i = 0; i < m_lines.size(); ++i) {
        const LineReading &line = m_open.lines.at(i);
        if (line.index < 0)
            continue;
        const OpenChoice &choice = m_open.choices.at(line.index);
        m_chosen[i] = choice.options.at(reading.choice.at(line.index)).at(line.member);
        m_undecided[i] = reading.undecided.at(line.index);
        m_unsearched[i] = reading.unsearched.at(line.index);
        m_ambiguous[i] = reading.ambiguous.at(line.index);
    }
    for (const QVector<int> &choices : reading.ambiguities) {
        QVector<int> named;
        for (const int c : choices)
            named += m_open.choices.at(c).lines;
        std::sort(named.begin(), named.end());
        m_ambiguities.append(named);
    }
}
