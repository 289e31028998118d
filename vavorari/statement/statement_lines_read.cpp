#include "vavorari/statement/statement_lines_read.h"

#include "vavorari/statement/statement_reading.h"

#include <algorithm>

StatementLinesRead::StatementLinesRead(const QList<StatementLine> &lines, const OpenLines &open,
                                       const StatementPrintUnits &units)
    : m_lines(lines), m_open(open), m_units(units)
{
    m_chosen.fill(0, lines.size());
}

qint64 StatementLinesRead::Adds(const SumTerm &term, int option, int column) const
{
    const LineReading &reading = m_open.lines.at(term.line);
    const LineOption &chosen = reading.options.at(option);
    if (!reading.known && chosen.list != term.list)
        return 0;
    return term.sign * chosen.weight * m_units.Of(Amount(term.line, column));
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

int StatementLinesRead::Away() const
{
    return int(std::count_if(m_chosen.cbegin(), m_chosen.cend(), [](int x) { return x != 0; }));
}

// Every check as the search takes it: the figure read less its fixed lines,
// and what each option of an open line adds.
void StatementLinesRead::Decide(const QVector<SumCheck> &checks)
{
    QVector<ReadingLine> open(m_open.open);
    for (const LineReading &reading : m_open.lines) {
        if (reading.index >= 0)
            open[reading.index].options.resize(reading.options.size());
    }
    QVector<ReadingSum> sums;
    for (int s = 0; s < checks.size(); ++s) {
        const SumCheck &check = checks.at(s);
        const int column = check.column;
        ReadingSum sum;
        int printed = check.readTerms.isEmpty() ? 1 : 0;
        if (check.readTerms.isEmpty())
            sum.figure = m_units.Of(Amount(check.total, column));
        for (int side = 0; side < 2; ++side) {
            // The figure read less what gives the figure expected.
            const QVector<SumTerm> &terms = side == 0 ? check.terms : check.readTerms;
            const int direction = side == 0 ? -1 : 1;
            for (const SumTerm &term : terms) {
                const LineReading &reading = m_open.lines.at(term.line);
                if (Printed(term.line, column))
                    ++printed;
                if (reading.index < 0) {
                    sum.figure += direction * Adds(term, 0, column);
                    continue;
                }
                for (int x = 0; x < reading.options.size(); ++x) {
                    const qint64 adds = Adds(term, x, column);
                    if (adds != 0)
                        open[reading.index].options[x].adds.append({s, -direction * adds});
                }
            }
        }
        sum.tolerance = m_units.Tolerance(printed);
        sums.append(sum);
    }
    const StatementReading reading = DecideReading(open, sums);
    m_holds = reading.holds;
    m_complete = reading.complete;
    for (int i = 0; i < m_lines.size(); ++i) {
        const int index = m_open.lines.at(i).index;
        m_chosen[i] = index >= 0 ? reading.choice.at(index) : 0;
    }
}
