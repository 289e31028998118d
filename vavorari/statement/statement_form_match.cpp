#include "vavorari/statement/statement_form_match.h"

#include <algorithm>

namespace {

// Fewer lines than this of a form are no reading of it.
constexpr int kFewestLines = 3;
// A statement has some hundred lines; a sheet of more (a ledger, a list)
// is matched by its first ones, so that its lines cost no more than these.
constexpr int kMostLines = 2000;

// The form's lines a name is of. A line of figures is never a heading of
// the form (a name cut short can read as one: 负债和所有者权益（或股东 of a
// wrapped grand total).
QVector<int> LinesNamed(const StatementForm &form, const QString &canon, bool figured)
{
    QVector<int> lines = canon.isEmpty() ? QVector<int>() : form.named.value(canon);
    if (figured)
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](int j) { return form.lines.at(j).role == StatementFormLine::Role::Heading; }),
                    lines.end());
    return lines;
}

// The form's lines with a name that begins with start and is longer.
QVector<int> LinesBegun(const StatementForm &form, const QString &start)
{
    QVector<int> lines;
    auto at = std::lower_bound(form.sortedNames.cbegin(), form.sortedNames.cend(), qMakePair(start, -1));
    for (; at != form.sortedNames.cend() && at->first.startsWith(start); ++at) {
        if (at->first.size() > start.size() && !lines.contains(at->second))
            lines.append(at->second);
    }
    return lines;
}

// The form's spelling of one of a line's names: as it prints it where the
// name is its key.
QString FormSpelling(const StatementForm &form, int line, const QString &canon)
{
    const StatementFormLine &named = form.lines.at(line);
    return canon == named.key && !named.printed.isEmpty() ? named.printed : canon;
}

// The names of two lines a print may have wrapped one into the other,
// read once for every form.
class JoinedNames
{
public:
    explicit JoinedNames(const QStringList &printed) : m_printed(printed), m_names(printed.size()), m_read(printed.size(), false) {}

    const StatementLineName &At(int i)
    {
        if (!m_read.at(i)) {
            m_names[i] = ReadStatementLineName(m_printed.at(i - 1) + m_printed.at(i));
            m_read[i] = true;
        }
        return m_names.at(i);
    }

private:
    const QStringList &m_printed;
    QVector<StatementLineName> m_names;
    QVector<bool> m_read;
};

// The longest run of the statement's lines, in their order, that are lines
// of the form in its order; then each line left over whose name is the
// form's only line of that name, and that line is left over too.
StatementFormMatch Align(const QVector<StatementLineName> &names, JoinedNames &joinedNames, const QVector<bool> &figured,
                         const StatementForm &form, int *inOrder)
{
    const int n = std::min(int(names.size()), kMostLines);
    const int m = form.lines.size();
    QVector<QVector<int>> hits(n);
    for (int i = 0; i < n; ++i)
        hits[i] = LinesNamed(form, names.at(i).canon, figured.at(i));
    // Lines of no name of the form are passed over, so the run is sought
    // among the others only.
    QVector<int> rows;
    for (int i = 0; i < n; ++i) {
        if (!hits.at(i).isEmpty())
            rows.append(i);
    }
    const int r = rows.size();
    QVector<int> best((r + 1) * (m + 1), 0);
    const auto at = [m](int i, int j) { return i * (m + 1) + j; };
    QVector<char> named(m, 0);
    for (int k = r - 1; k >= 0; --k) {
        const QVector<int> &row = hits.at(rows.at(k));
        for (const int j : row)
            named[j] = 1;
        for (int j = m - 1; j >= 0; --j) {
            int value = std::max(best[at(k + 1, j)], best[at(k, j + 1)]);
            if (named.at(j))
                value = std::max(value, best[at(k + 1, j + 1)] + 1);
            best[at(k, j)] = value;
        }
        for (const int j : row)
            named[j] = 0;
    }
    *inOrder = best[at(0, 0)];
    StatementFormMatch match;
    match.names = names;
    match.formLine.fill(-1, names.size());
    match.statementLine.fill(-1, m);
    match.whole.fill(QString(), names.size());
    for (int k = 0, j = 0; k < r && j < m;) {
        const int i = rows.at(k);
        if (hits.at(i).contains(j) && best[at(k, j)] == best[at(k + 1, j + 1)] + 1) {
            match.formLine[i] = j;
            match.statementLine[j] = i;
            ++k;
            ++j;
        } else if (best[at(k + 1, j)] >= best[at(k, j + 1)]) {
            ++k;
        } else {
            ++j;
        }
    }
    // The form's only line of those that fits, if it is left over; else -1.
    const auto only = [&](const QVector<int> &fitting) {
        return fitting.size() == 1 && match.statementLine.at(fitting.first()) < 0 ? fitting.first() : -1;
    };
    const auto take = [&](int i, int j) {
        match.formLine[i] = j;
        match.statementLine[j] = i;
    };
    for (int i = 0; i < n; ++i) {
        if (match.formLine.at(i) >= 0)
            continue;
        const int j = only(hits.at(i));
        if (j >= 0)
            take(i, j);
    }
    // A name a print wrapped onto the next line (城镇土地使用税、房产税、车船税、印
    // over 花税): the two are one line, of the part that holds its figures.
    for (int i = 1; i < n; ++i) {
        if (match.formLine.at(i - 1) >= 0 || match.formLine.at(i) >= 0)
            continue;
        // Only a name some line of the form begins with can be its start.
        const QString &start = names.at(i - 1).canon;
        if (!start.isEmpty() && form.named.value(start).isEmpty() && LinesBegun(form, start).isEmpty())
            continue;
        const StatementLineName &joined = joinedNames.At(i);
        const int j = only(LinesNamed(form, joined.canon, figured.at(i - 1) || figured.at(i)));
        if (j < 0)
            continue;
        const int line = !figured.at(i - 1) && figured.at(i) ? i : i - 1;
        match.names[line] = joined;
        match.names[line == i ? i - 1 : i].canon.clear();  // nothing of its own
        match.whole[line] = FormSpelling(form, j, joined.canon);
        take(line, j);
    }
    // A name a print cut at its cell's edge (…其他综合收益的税后净): the form's
    // only line it begins that no other line is (…损益的金 of 金融资产 where
    // 金融负债 is printed whole), else the only one between the lines matched
    // around it (…损益的金融 above 应收票据 is 金融资产, not the claims' 金融负债).
    constexpr int kShortestCut = 6;
    for (int i = 0; i < n; ++i) {
        const QString &canon = match.names.at(i).canon;
        if (match.formLine.at(i) >= 0 || canon.size() < kShortestCut)
            continue;
        int after = -1;
        for (int k = i - 1; k >= 0 && after < 0; --k)
            after = match.formLine.at(k);
        int before = m;
        for (int k = i + 1; k < n && before == m; ++k)
            before = match.formLine.at(k) >= 0 ? match.formLine.at(k) : m;
        QVector<int> begun = LinesBegun(form, canon);
        begun.erase(std::remove_if(begun.begin(), begun.end(), [&](int j) { return match.statementLine.at(j) >= 0; }),
                    begun.end());
        if (begun.size() > 1)
            begun.erase(std::remove_if(begun.begin(), begun.end(), [&](int j) { return j <= after || j >= before; }),
                        begun.end());
        const int j = only(begun);
        if (j < 0)
            continue;
        const QStringList &spelled = form.lines.at(j).names;
        const auto full = std::find_if(spelled.cbegin(), spelled.cend(),
                                       [&](const QString &name) { return name.startsWith(canon) && name != canon; });
        if (full != spelled.cend())
            match.whole[i] = FormSpelling(form, j, *full);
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
    JoinedNames joined(printed);
    // The forms whose lines the statement prints most of in the form's own
    // order, in the table's.
    QList<StatementFormMatch> chosen;
    int chosenLines = kFewestLines - 1;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        int inOrder = 0;
        StatementFormMatch match = Align(names, joined, figured, form, &inOrder);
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

bool StatementFormMatch::WholePrinted(int f) const
{
    for (int depth = 0; form && depth < 8 && f >= 0 && form->lines.at(f).role == StatementFormLine::Role::Part; ++depth) {
        f = form->Find(form->lines.at(f).partOf);
        if (f >= 0 && statementLine.at(f) >= 0)
            return true;
    }
    return false;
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
