/*
 * Runs the form matcher over the lines and, from the first match whose form has the given name,
 * marks the lines it knows.
 */
#include "vavorari/statement_import/statement_known_lines.h"

#include "vavorari/statement/statement_form_match.h"

QVector<bool> LinesTheFormKnows(const QList<StatementLine> &lines, const QString &statement, const QString &formName)
{
    QVector<bool> known(lines.size(), false);
    if (formName.isEmpty())
        return known;
    // The check chose its form among those the lines fit alike.
    for (const StatementFormMatch &match : MatchStatementForms(lines, statement)) {
        if (!match.form || match.form->name != formName)
            continue;
        // A line missing from formLine reads as -1, so it stays unknown.
        for (int i = 0; i < lines.size(); ++i)
            known[i] = match.formLine.value(i, -1) >= 0;
        break;
    }
    return known;
}
