#pragma once

#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_open_lines.h"
#include "vavorari/statement/statement_print_rounding.h"
#include "vavorari/statement/statement_print_units.h"
#include "vavorari/statement/statement_reading.h"

#include <QList>
#include <QStringList>
#include <QVector>

// A statement's lines as one reading takes them: the option each open line
// takes (decided over the checks, DecideReading), what each term of a sum
// then adds to it, and which lines enter it. Pure.
class StatementLinesRead
{
public:
    StatementLinesRead(const QList<StatementLine> &lines, const OpenLines &open, const StatementPrintUnits &units);

    // The reading under which the checks hold, decided for the open lines of
    // all of them at once.
    // given: the print's rounding as its other statements show it; books:
    // a print in 元 with cents, exact whatever they show.
    // decided: the groups decided for other forms of the same print.
    void Decide(const QVector<SumCheck> &checks, StatementPrintRounding::Given given = StatementPrintRounding::Given::Unsaid,
                bool books = false, DecidedGroups *decided = nullptr);

    const QList<StatementLine> &Lines() const { return m_lines; }
    const OpenLines &Open() const { return m_open; }
    const StatementPrintUnits &Units() const { return m_units; }
    double Amount(int line, int column) const { return m_lines.at(line).amounts[column]; }
    // A figure the print shows, 0 among them: each is rounded to its last digit.
    bool Printed(int line, int column) const { return m_lines.at(line).held[column] && !m_lines.at(line).blank[column]; }
    // The option a line's reading takes, and that option.
    int Option(int line) const { return m_chosen.at(line); }
    const LineOption &Chosen(int line) const { return m_open.lines.at(line).options.at(m_chosen.at(line)); }
    // What a term adds to its sum, in half-units, under one of its line's options.
    qint64 Adds(const SumTerm &term, int option, int column) const;
    // What terms add up to under the reading, in half-units.
    qint64 Value(const QVector<SumTerm> &terms, int column) const;
    // Whether a term enters its sum under the reading, and the names of those that do.
    bool Enters(const SumTerm &term) const;
    QStringList Entering(const QVector<SumTerm> &terms) const;
    // The option a break figures a term's line by: the reading's, but for a
    // line the sums that hold leave undecided, as the sheet prints it (the
    // print's own reading; impairment losses all printed negative losses
    // where the form's prints show them so, never the 2018 forms' reversals
    // its sums do not prove); and what the
    // terms add up to, and enter, so.
    int Figured(const SumTerm &term, int column) const;
    qint64 FiguredValue(const QVector<SumTerm> &terms, int column) const;
    bool FiguredEnters(const SumTerm &term, int column) const;
    QStringList FiguredEntering(const QVector<SumTerm> &terms, int column) const;
    // Per check, whether it holds under the reading.
    const QVector<bool> &Holds() const { return m_holds; }
    // False where a group of lines was too large to try every reading of.
    bool Complete() const { return m_complete; }
    // The lines read otherwise than the print's own reading of them.
    int Away() const;
    // Per line: another reading of it keeps every sum that holds (the sums
    // that hold do not decide it); in a group too large to try every
    // reading of, none of those tried holding; another reading as cheap
    // holds every sum and reads it otherwise.
    bool Undecided(int line) const { return m_undecided.at(line); }
    bool Unsearched(int line) const { return m_unsearched.at(line); }
    bool Ambiguous(int line) const { return m_ambiguous.at(line); }
    // The lines each ambiguity reads otherwise, in the print's order.
    const QVector<QVector<int>> &Ambiguities() const { return m_ambiguities; }
    // What the statement's own sums show of the print's rounding, and the
    // rounding it is read by.
    const StatementPrintEvidence &Rounding() const { return m_rounding; }
    PrintRounding RoundingRead() const { return m_roundingRead; }
    // The difference a check may show, in half-units: the print's own
    // rounding (StatementPrintRounding).
    qint64 Tolerance(int check) const { return m_tolerances.at(check); }

private:

    const QList<StatementLine> &m_lines;
    const OpenLines &m_open;
    const StatementPrintUnits &m_units;
    QVector<int> m_chosen;  // per line
    QVector<bool> m_holds;  // per check
    QVector<qint64> m_tolerances;  // per check
    bool m_complete = true;
    StatementPrintEvidence m_rounding;
    PrintRounding m_roundingRead = PrintRounding::Undecided;
    QVector<bool> m_undecided;
    QVector<bool> m_unsearched;
    QVector<bool> m_ambiguous;
    QVector<QVector<int>> m_ambiguities;
};
