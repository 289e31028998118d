#include "vavorari/statement/balance_sections.h"

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"

#include <QSet>

namespace {

struct ClosingTotals
{
    QSet<QString> assets;
    QSet<QString> liabilities;
    QSet<QString> all;  // the sections' totals' and the grand totals' names
};

void AddNames(QSet<QString> *to, const StatementForm &form, const QString &key)
{
    const int line = form.Find(key);
    if (line >= 0)
        to->unite(QSet<QString>(form.lines.at(line).names.begin(), form.lines.at(line).names.end()));
}

const ClosingTotals &Totals()
{
    static const ClosingTotals totals = [] {
        ClosingTotals out;
        for (const StatementForm &form : StatementForms()) {
            for (const StatementFormLine &line : form.lines) {
                if (line.section)
                    out.all.unite(QSet<QString>(line.names.begin(), line.names.end()));
                if (line.equals.isEmpty() || line.terms.isEmpty())
                    continue;
                AddNames(&out.assets, form, line.equals);
                AddNames(&out.liabilities, form, line.terms.first().key);
                out.all.unite(QSet<QString>(line.names.begin(), line.names.end()));
                AddNames(&out.all, form, line.equals);
                for (const StatementFormTerm &term : line.terms)
                    AddNames(&out.all, form, term.key);
            }
        }
        return out;
    }();
    return totals;
}

// The line past the first of the totals from begin on (*pastTotal set),
// else the first holding the word; the count for neither.
int PartStart(const QStringList &names, int begin, const QSet<QString> &totals, const QString &word,
              bool *pastTotal = nullptr)
{
    for (int i = begin; i + 1 < names.size(); ++i) {
        if (!totals.contains(ReadStatementLineName(names.at(i)).canon))
            continue;
        if (pastTotal)
            *pastTotal = true;
        return i + 1;
    }
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).contains(word))
            return i;
    }
    return names.size();
}

} // namespace

BalanceSections ReadBalanceSections(const QStringList &names)
{
    BalanceSections sections;
    sections.claims = PartStart(names, 0, Totals().assets, QStringLiteral("负债"), &sections.claimsPastTotal);
    sections.equity = PartStart(names, sections.claims, Totals().liabilities, QStringLiteral("所有者"));
    return sections;
}

bool IsBalanceTotalName(const QString &name)
{
    return Totals().all.contains(ReadStatementLineName(name).canon);
}
