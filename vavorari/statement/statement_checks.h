#pragma once

#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_open_lines.h"
#include "vavorari/statement/statement_sums.h"

#include <QList>
#include <QString>
#include <QVector>

// A statement line in a sum, with the sign the form gives it there; a line
// the forms do not know enters it only where it is read as an item of list.
struct SumTerm
{
    int line = -1;
    int sign = 1;
    int list = -1;
};

// One figure checked, in one column, against the lines it is made of: a
// total's printed figure, or where it is a formula without its result, the
// figure its own lines give.
struct SumCheck
{
    int total = -1;             // the statement line whose figure is read
    int column = 0;
    int list = -1;              // its list, or -1: a figure the total equals
    QString from;               // for a figure it equals: whose
    QVector<SumTerm> terms;     // what gives the figure expected
    QVector<SumTerm> readTerms; // what gives the figure read, where the file holds none
    bool expectedMade = false;  // the figure expected is a pending total's, made of its lines
};

// The checks a statement's lines make by their form: every total the print
// gives (or leaves to a formula) against the lines its list is made of, a
// breakdown's line against its parts, a total against the figure it equals
// (负债和所有者权益总计 and 资产总计), also where both are formulas without
// their results. A total is checked where one of the lines it is made of
// is printed itself, not all of them left blank (unless the total has a
// figure other than 0: a breakdown's excepted), and where each of them
// has a figure; a total read blank is checked as 0 against them. Pure.
class StatementChecks
{
public:
    StatementChecks(const QList<StatementLine> &lines, const StatementFormMatch &match, const StatementSums &sums,
                    const OpenLines &open);

    const QVector<SumCheck> &Checks() const { return m_checks; }

    // The statement lines a list is made of, with the signs the form gives
    // them: a term's own line, else the lines of a total the statement
    // lacks or leaves to a formula, the lines the forms do not know that
    // may enter it, and parts that may be items; false where a line's
    // figure is not held.
    bool Expand(int list, int sign, int column, QVector<SumTerm> *out, int depth = 0) const;

private:
    bool Contribute(const QString &key, int sign, int column, QVector<SumTerm> *out, int depth) const;
    bool Given(int line, int column) const;
    bool Pending(int line, int column) const;
    bool LeftToTotal(int formLine, int column) const;
    void Add(int total, int column, int list, const QString &from = QString());
    void CheckColumn(int column);

    const QList<StatementLine> &m_lines;
    const StatementFormMatch &m_match;
    const StatementForm &m_form;
    const StatementSums &m_sums;
    const OpenLines &m_open;
    QVector<SumCheck> m_checks;
};
