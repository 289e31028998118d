#include "vavorari/statement/statement_form_run.h"

#include "vavorari/statement/statement_form.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// Lines of a form a table must hold to be a statement by them.
constexpr int kLinesOfAStatement = 2;

// Whether a total of the form, printed at index at of names, stands under
// a line of its own (one it is made of), or, where every line printed is
// the form's, under any line the form prints before it.
bool UnderItsLines(const StatementForm &form, int total, const QStringList &names, int at, bool onlyForms)
{
    QSet<int> own;
    for (const StatementFormTerm &term : form.TermsOf(total))
        own.insert(form.Find(term.key));
    for (int k = 0; k < at; ++k) {
        for (const int line : form.named.value(names.at(k))) {
            if (own.contains(line) || (onlyForms && line < total))
                return true;
        }
    }
    return false;
}

// Whether the names are a table's of the form's statement: every one its
// forms' line, or a run of them with a total.
bool OfTheStatement(const StatementForm &form, const QStringList &names)
{
    return std::all_of(names.begin(), names.end(), [&form](const QString &name) {
        return PrintedByAForm(form.statement, name);
    }) || HoldsFormRun(form.statement, names);
}

} // namespace

bool PrintedByAForm(const QString &statement, const QString &name)
{
    for (const StatementForm &form : StatementForms()) {
        if (form.statement == statement && form.named.contains(name))
            return true;
    }
    return false;
}

bool PrintedAsAClaim(const QString &name)
{
    bool printed = false;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != QStringLiteral("资产负债表") || !form.named.contains(name))
            continue;
        const int assets = form.Find(QStringLiteral("资产总计"));
        for (const int line : form.named.value(name)) {
            if (assets < 0 || line <= assets)
                return false;
        }
        printed = true;
    }
    return printed;
}

bool PrintedAsAFormHeading(const QString &name)
{
    for (const StatementForm &form : StatementForms()) {
        for (const int line : form.named.value(name)) {
            if (form.lines.at(line).role == StatementFormLine::Role::Heading)
                return true;
        }
    }
    return false;
}

bool HoldsFormRun(const QString &statement, const QStringList &names)
{
    QStringList lines;  // the names of the statement's form lines, in order
    bool onlyForms = true;
    for (const QString &name : names) {
        if (PrintedByAForm(statement, name))
            lines << name;
        else
            onlyForms = false;
    }
    if (lines.size() < kLinesOfAStatement)
        return false;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        for (int at = 0; at < lines.size(); ++at) {
            for (const int line : form.named.value(lines.at(at))) {
                if (form.lines.at(line).IsTotal() && UnderItsLines(form, line, lines, at, onlyForms))
                    return true;
            }
        }
    }
    return false;
}

bool GoesOnInFormOrder(const QList<QStringList> &before, const QList<QStringList> &after, const QString &statement)
{
    QStringList table;
    for (const QStringList &row : before)
        table << row;
    for (const StatementForm &form : StatementForms()) {
        if (!statement.isEmpty() && form.statement != statement)
            continue;
        auto printed = [&form](const QString &name) { return form.named.contains(name); };
        auto rowOf = [&printed](const QStringList &row) {
            QStringList names;
            std::copy_if(row.begin(), row.end(), std::back_inserter(names), printed);
            return names;
        };
        const auto stop = std::find_if(before.rbegin(), before.rend(),
                                       [&rowOf](const QStringList &row) { return !rowOf(row).isEmpty(); });
        // The page begins with the form's line, after a table of the form's statement.
        if (stop == before.rend() || after.isEmpty() || after.first().isEmpty() || !printed(after.first().first())
            || !OfTheStatement(form, table))
            continue;
        // Each name of the page's first rows (a two-sided page's of both
        // sides) stands below a line of a row above it in the form.
        QVector<int> above;
        for (const QString &name : rowOf(*stop))
            above += form.named.value(name);
        // A two-sided table whose one side ended rows before the other (a
        // form of fewer assets than claims) stopped on that side there too:
        // the rows from the last one printing every side on.
        int sides = 0;
        for (const QStringList &row : before)
            sides = std::max<int>(sides, rowOf(row).size());
        for (auto row = stop; row != before.rend() && rowOf(*row).size() < sides; ++row) {
            const auto next = std::next(row);
            if (next == before.rend())
                break;
            for (const QString &name : rowOf(*next))
                above += form.named.value(name);
        }
        bool goesOn = true;
        for (int r = 0; r < std::min<int>(after.size(), kLinesOfAStatement) && goesOn; ++r) {
            const int top = *std::min_element(above.begin(), above.end());
            QVector<int> reached;
            for (const QString &name : rowOf(after.at(r))) {
                QVector<int> lines;
                for (const int line : form.named.value(name)) {
                    if (line > top)
                        lines << line;
                }
                goesOn = goesOn && !lines.isEmpty();
                reached += lines;
            }
            above += reached;
        }
        if (goesOn)
            return true;
    }
    return false;
}

bool BeginsAForm(const QString &statement, const QList<QStringList> &rows)
{
    QStringList names;
    for (const QStringList &row : rows)
        names << row;
    if (names.isEmpty() || !HoldsFormRun(statement, names))
        return false;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        const auto total = std::find_if(form.lines.begin(), form.lines.end(),
                                        [](const StatementFormLine &line) { return line.IsTotal(); });
        const int firstTotal = int(std::distance(form.lines.begin(), total));
        for (const int line : form.named.value(names.first())) {
            if (line < firstTotal || line == 0)
                return true;
        }
    }
    return false;
}
