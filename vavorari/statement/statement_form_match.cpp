#include "vavorari/statement/statement_form_match.h"

#include <algorithm>

namespace {

// Fewer lines than this of a form are no reading of it.
constexpr int kFewestLines = 3;
// A statement has some hundred lines; a sheet of more (a ledger, a list)
// is matched by its first ones, so that its lines cost no more than these.
constexpr int kMostLines = 2000;

// A line of figures is never a heading of the form (a name cut short can
// read as one: 负债和所有者权益（或股东 of a wrapped grand total).
bool Names(const StatementFormLine &line, const QString &canon, bool figured)
{
    return !canon.isEmpty() && line.names.contains(canon)
           && !(figured && line.role == StatementFormLine::Role::Heading);
}

// The longest run of the statement's lines, in their order, that are lines
// of the form in its order; then each line left over whose name is the
// form's only line of that name, and that line is left over too.
StatementFormMatch Align(const QVector<StatementLineName> &names, const QStringList &printed,
                         const QVector<bool> &figured, const StatementForm &form, int *inOrder)
{
    const int n = std::min(int(names.size()), kMostLines);
    const int m = form.lines.size();
    QVector<int> best((n + 1) * (m + 1), 0);
    const auto at = [m](int i, int j) { return i * (m + 1) + j; };
    for (int i = n - 1; i >= 0; --i) {
        for (int j = m - 1; j >= 0; --j) {
            int value = std::max(best[at(i + 1, j)], best[at(i, j + 1)]);
            if (Names(form.lines.at(j), names.at(i).canon, figured.at(i)))
                value = std::max(value, best[at(i + 1, j + 1)] + 1);
            best[at(i, j)] = value;
        }
    }
    *inOrder = best[at(0, 0)];
    StatementFormMatch match;
    match.names = names;
    match.formLine.fill(-1, names.size());
    match.statementLine.fill(-1, m);
    for (int i = 0, j = 0; i < n && j < m;) {
        if (Names(form.lines.at(j), names.at(i).canon, figured.at(i)) && best[at(i, j)] == best[at(i + 1, j + 1)] + 1) {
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
    // The form's only line left over that fits, or -1.
    const auto only = [&](const auto &fits) {
        int found = -1;
        for (int j = 0; j < m; ++j) {
            if (!fits(form.lines.at(j)))
                continue;
            if (found >= 0 || match.statementLine.at(j) >= 0)
                return -1;
            found = j;
        }
        return found;
    };
    const auto take = [&](int i, int j) {
        match.formLine[i] = j;
        match.statementLine[j] = i;
    };
    for (int i = 0; i < n; ++i) {
        if (match.formLine.at(i) >= 0)
            continue;
        const int j = only([&](const StatementFormLine &line) { return Names(line, names.at(i).canon, figured.at(i)); });
        if (j >= 0)
            take(i, j);
    }
    // A name a print wrapped onto the next line (城镇土地使用税、房产税、车船税、印
    // over 花税): the two are one line, of the part that holds its figures.
    for (int i = 1; i < n; ++i) {
        if (match.formLine.at(i - 1) >= 0 || match.formLine.at(i) >= 0)
            continue;
        const StatementLineName joined = ReadStatementLineName(printed.at(i - 1) + printed.at(i));
        const bool either = figured.at(i - 1) || figured.at(i);
        const int j = only([&](const StatementFormLine &line) { return Names(line, joined.canon, either); });
        if (j < 0)
            continue;
        const int line = !figured.at(i - 1) && figured.at(i) ? i : i - 1;
        match.names[line] = joined;
        match.names[line == i ? i - 1 : i].canon.clear();  // nothing of its own
        take(line, j);
    }
    // A name a print cut at its cell's edge (…其他综合收益的税后净): the form's
    // only line it begins.
    constexpr int kShortestCut = 6;
    for (int i = 0; i < n; ++i) {
        const QString &canon = match.names.at(i).canon;
        if (match.formLine.at(i) >= 0 || canon.size() < kShortestCut)
            continue;
        const int j = only([&](const StatementFormLine &line) {
            return std::any_of(line.names.cbegin(), line.names.cend(),
                               [&](const QString &name) { return name.size() > canon.size() && name.startsWith(canon); });
        });
        if (j >= 0)
            take(i, j);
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

QList<StatementFormMatch> MatchStatementForms(const QList<StatementLine> &lines, const QString &statement)
{
    QVector<StatementLineName> names;
    QStringList printed;
    QVector<bool> figured;
    names.reserve(lines.size());
    for (const StatementLine &line : lines) {
        names.append(ReadStatementLineName(line.name));
        printed.append(line.name);
        figured.append(line.amounts[0] != 0.0 || line.amounts[1] != 0.0);
    }
    // The forms whose lines the statement prints most of in the form's own
    // order, in the table's.
    QList<StatementFormMatch> chosen;
    int chosenLines = kFewestLines - 1;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        int inOrder = 0;
        StatementFormMatch match = Align(names, printed, figured, form, &inOrder);
        if (inOrder < chosenLines)
            continue;
        if (inOrder > chosenLines)
            chosen.clear();
        match.form = &form;
        chosen.append(match);
        chosenLines = inOrder;
    }
    return chosen;
}

int StatementFormMatch::LeftOut() const
{
    int count = 0;
    for (int j = 0; form && j < form->lines.size(); ++j) {
        const StatementFormLine::Role role = form->lines.at(j).role;
        if (statementLine.at(j) < 0 && role != StatementFormLine::Role::Heading && role != StatementFormLine::Role::Memo)
            ++count;
    }
    return count;
}

StatementFormMatch MatchStatementForm(const QList<StatementLine> &lines, const QString &statement)
{
    const QList<StatementFormMatch> candidates = MatchStatementForms(lines, statement);
    if (candidates.isEmpty()) {
        StatementFormMatch none;
        for (const StatementLine &line : lines)
            none.names.append(ReadStatementLineName(line.name));
        none.formLine.fill(-1, lines.size());
        return none;
    }
    // Of forms the lines fit alike, the one that leaves fewest of its own
    // lines out: the general form, not the group's that holds it and more.
    const StatementFormMatch *best = &candidates.first();
    for (const StatementFormMatch &match : candidates) {
        if (match.LeftOut() < best->LeftOut())
            best = &match;
    }
    return *best;
}
