#include "vavorari/statement/statement_lines_read.h"

#include "vavorari/statement/statement_reading.h"

#include <algorithm>
#include <cmath>

namespace {

// A print whose sums tie so that rounding would have tied them by less than
// this chance adds the figures it prints.
constexpr double kTiedByChance = 0.01;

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
// and what each option of an open choice adds; each sum within its
// rounding, or exactly where the print adds the figures it prints.
void StatementLinesRead::Decide(const QVector<SumCheck> &checks, DecidedGroups *decided)
{
    QVector<ReadingLine> open(m_open.open);
    for (int c = 0; c < m_open.choices.size(); ++c) {
        const OpenChoice &choice = m_open.choices.at(c);
        open[c].options.resize(choice.options.size());
        open[c].reported = choice.reported;
        for (int o = 0; o < choice.options.size(); ++o)
            open[c].options[o].cost = choice.costs.at(o);
    }
    QVector<ReadingSum> sums;
    QVector<int> figures;  // per sum: the figures printed in it
    QVector<bool> fixed;   // per sum: no open line moves it
    for (int s = 0; s < checks.size(); ++s) {
        const SumCheck &check = checks.at(s);
        const int column = check.column;
        ReadingSum sum;
        int printed = check.readTerms.isEmpty() ? 1 : 0;
        bool moved = false;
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
                const OpenChoice &choice = m_open.choices.at(reading.index);
                const qint64 first = Adds(term, choice.options.at(0).at(reading.member), column);
                for (int o = 0; o < choice.options.size(); ++o) {
                    const qint64 adds = Adds(term, choice.options.at(o).at(reading.member), column);
                    moved = moved || adds != first;
                    if (adds != 0)
                        open[reading.index].options[o].adds.append({s, -direction * adds});
                }
            }
        }
        sum.tolerance = m_units.Tolerance(printed);
        sums.append(sum);
        figures.append(printed);
        fixed.append(!moved && check.list >= 0);
    }
    m_exact = AddsAsPrinted(sums, figures, fixed);
    if (m_exact) {
        for (ReadingSum &sum : sums)
            sum.tolerance = 0;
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

// Whether the sums no open line moves show the print adds the figures it
// prints: each of them that holds within its rounding holds exactly, and
// so many figures tie that a print rounding each figure on its own would
// hardly have tied them all (each sum of k rounded figures ties with about
// the chance that their k errors of up to half a unit cancel).
bool StatementLinesRead::AddsAsPrinted(const QVector<ReadingSum> &sums, const QVector<int> &figures,
                                       const QVector<bool> &fixed) const
{
    double chance = 1.0;
    for (int s = 0; s < sums.size(); ++s) {
        if (!fixed.at(s) || figures.at(s) < 2)
            continue;
        const qint64 off = sums.at(s).figure < 0 ? -sums.at(s).figure : sums.at(s).figure;
        if (off > sums.at(s).tolerance)
            continue;  // a break, no rounding
        if (off != 0)
            return false;
        // The errors' spread, in units: k figures each uniform within half a unit.
        const double spread = std::sqrt(figures.at(s) / 12.0);
        chance *= std::min(1.0, std::erf(0.5 / (spread * std::sqrt(2.0))));
    }
    return chance < kTiedByChance;
}
