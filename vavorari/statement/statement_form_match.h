#pragma once

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_line_name.h"

#include <QList>
#include <QString>
#include <QVector>

// A statement's lines matched to the form they follow: a form of its
// kind whose lines, in their printed order, the statement's lines are most
// of (a line printed out of the form's order is still its line where its
// name is the form's only one of that name), and which line of that form
// each statement line is. Pure; safe from any thread.
struct StatementFormMatch
{
    const StatementForm *form = nullptr;  // none: too few of the lines are a form's
    QVector<StatementLineName> names;     // per statement line
    QVector<int> formLine;                // per statement line: its line of the form, or -1
    QVector<int> statementLine;           // per line of the form: the statement line, or -1
    // Per statement line: the form's whole name of a line whose print cut
    // its name at the cell's edge or wrapped it onto a line of its own
    // (以公允价值计量且其变动计 of …计入当期损益的金融资产); else empty.
    QVector<QString> whole;

    // The statement line of the form's line of that key, or -1.
    int LineOf(const QString &key) const;
    // The form's lines (not its headings) the statement does not print.
    int LeftOut() const;
    // Whether a part of the form has the line it is a part of, or the line
    // that one is a part of, on the statement.
    bool WholePrinted(int formLine) const;
};

// statement: 资产负债表 or 利润表. The forms the lines fit best, alike, in
// the table's order; empty where none fits.
QList<StatementFormMatch> MatchStatementForms(const QList<StatementLine> &lines, const QString &statement);
// Of those, the one that leaves fewest of its own lines out (the first of
// equals); no form where none fits.
StatementFormMatch MatchStatementForm(const QList<StatementLine> &lines, const QString &statement);
