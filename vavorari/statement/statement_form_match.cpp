#include "vavorari/statement/statement_form_match.h"

#include <algorithm>

namespace {

// Fewer lines than this of a form are no reading of it.
constexpr int kFewestLines = 3;

bool Names(const StatementFormLine &line, const QString &canon)
{
    return !canon.isEmpty() && line.names.contains(canon);
}

// The longest run of the statement's lines, in their order, that are lines
// of the form in its order; then each line left over whose name is the
// form's only line of that name, and that line is left over too.
StatementFormMatch Align(const QVector<StatementLineName> &names, const StatementForm &form, int *inOrder)
{
    const int n = names.size();
    const int m = form.lines.size();
    QVector<int> best((n + 1) * (m + 1), 0);
    const auto at = [m](int i, int j) { return i * (m + 1) + j; };
    for (int i = n - 1; i >= 0; --i) {
        for (int j = m - 1; j >= 0; --j) {
            int value = std::max(best[at(i + 1, j)], best[at(i, j + 1)]);
            if (Names(form.lines.at(j), names.at(i).canon))
                value = std::max(value, best[at(i + 1, j + 1)] + 1);
            best[at(i, j)] = value;
        }
    }
    *inOrder = best[at(0, 0)];
    StatementFormMatch match;
    match.names = names;
    match.formLine.fill(-1, n);
    match.statementLine.fill(-1, m);
    for (int i = 0, j = 0; i < n && j < m;) {
        if (Names(form.lines.at(j), names.at(i).canon) && best[at(i, j)] == best[at(i + 1, j + 1)] + 1) {
            match.formLine[i] = j;
            match.statementLine[j] = i;
            ++i;
            ++j;
        } else if (best[at(i + 1, j)] >= best[at(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (match.formLine.at(i) >= 0)
            continue;
        int only = -1;
        int count = 0;
        for (int j = 0; j < m; ++j) {
            if (Names(form.lines.at(j), names.at(i).canon)) {
                only = j;
                ++count;
            }
        }
        if (count == 1 && match.statementLine.at(only) < 0) {
            match.formLine[i] = only;
            match.statementLine[only] = i;
        }
    }
    return match;
}

} // namespace

int StatementFormMatch::LineOf(const QString &key) const
{
    if (!form)
        return -1;
    const int line = form->Find(key);
    return line < 0 ? -1 : statementLine.at(line);
}

StatementFormMatch MatchStatementForm(const QList<StatementLine> &lines, const QString &statement)
{
    QVector<StatementLineName> names;
    names.reserve(lines.size());
    for (const StatementLine &line : lines)
        names.append(ReadStatementLineName(line.name));
    StatementFormMatch chosen;
    chosen.names = names;
    chosen.formLine.fill(-1, names.size());
    // The form whose lines the statement prints most of in the form's own
    // order; of equals, the first of the table (the 2019 general forms
    // before the group's, which holds all of their lines and more).
    int chosenLines = kFewestLines - 1;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        int inOrder = 0;
        StatementFormMatch match = Align(names, form, &inOrder);
        if (inOrder > chosenLines) {
            match.form = &form;
            chosen = match;
            chosenLines = inOrder;
        }
    }
    return chosen;
}
