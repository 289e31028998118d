#include "vavorari/statement/statement_checks.h"

#include <algorithm>

namespace {

using Role = StatementFormLine::Role;

constexpr int kDeepest = 16;

QString Quoted(const QString &name)
{
    return QStringLiteral("“") + name + QStringLiteral("”");
}

} // namespace

StatementChecks::StatementChecks(const QList<StatementLine> &lines, const StatementFormMatch &match,
                                 const StatementSums &sums, const OpenLines &open)
    : m_lines(lines), m_match(match), m_form(*match.form), m_sums(sums), m_open(open)
{
    for (int column = 0; column < 2; ++column)
        CheckColumn(column);
}

bool StatementChecks::Given(int line, int column) const
{
    return m_lines.at(line).held[column] && !m_lines.at(line).blank[column];
}

bool StatementChecks::Pending(int line, int column) const
{
    const int f = m_match.formLine.at(line);
    return m_lines.at(line).pending[column] && f >= 0 && m_sums.TermsList(f) >= 0;
}

bool StatementChecks::Expand(int list, int sign, int column, QVector<SumTerm> *out, int depth) const
{
    for (const StatementFormTerm &term : m_sums.List(list).terms) {
        if (!Contribute(term.key, sign * term.sign, column, out, depth))
            return false;
    }
    for (const int line : m_open.homed.at(list)) {
        if (m_lines.at(line).held[column])
            out->append({line, sign, list});
        else if (!m_lines.at(line).blank[column])
            return false;
    }
    return true;
}

bool StatementChecks::Contribute(const QString &key, int sign, int column, QVector<SumTerm> *out, int depth) const
{
    const int f = m_form.Find(key);
    if (f < 0 || depth > kDeepest)
        return true;
    const int line = m_match.statementLine.at(f);
    // A subtotal left blank gives no figure: its lines stand for it, as for
    // one the statement lacks (its own check says where they make one); a
    // blank item is 0.
    const bool blankTotal = line >= 0 && m_lines.at(line).blank[column] && m_sums.TermsList(f) >= 0;
    if (line >= 0 && m_lines.at(line).held[column] && !blankTotal) {
        out->append({line, sign, -1});
    } else if (line >= 0 && !blankTotal && !Pending(line, column)) {
        return false;
    } else if (m_sums.TermsList(f) >= 0 && !Expand(m_sums.TermsList(f), sign, column, out, depth + 1)) {
        return false;
    }
    for (const int part : m_open.partOpen.at(f)) {
        if (m_lines.at(part).held[column])
            out->append({part, sign, -1});
    }
    return true;
}

bool StatementChecks::LeftToTotal(int formLine, int column) const
{
    // A parent's own columns: no minority interest beside it either, the
    // total above it printing its figure.
    const int list = m_sums.PlaceList(formLine);
    if (!m_form.lines.at(formLine).leftBlank || list < 0)
        return false;
    const int line = m_match.statementLine.at(formLine);
    return std::all_of(m_sums.List(list).terms.cbegin(), m_sums.List(list).terms.cend(), [&](const StatementFormTerm &term) {
        const int other = m_match.LineOf(term.key);
        return other < 0 || other == line || m_lines.at(other).blank[column];
    });
}

void StatementChecks::Add(int total, int column, int list, const QString &from)
{
    SumCheck check;
    check.total = total;
    check.column = column;
    check.list = from.isEmpty() ? list : -1;
    check.from = from;
    check.expectedMade = !from.isEmpty();
    if (!Expand(list, 1, column, &check.terms))
        return;
    const bool direct = !from.isEmpty()
                        || std::any_of(m_sums.List(list).terms.cbegin(), m_sums.List(list).terms.cend(),
                                       [&](const StatementFormTerm &term) { return m_match.LineOf(term.key) >= 0; });
    bool required = false;
    bool figured = false;
    bool itemBlank = false;
    for (const SumTerm &term : check.terms) {
        if (m_open.lines.at(term.line).optional)
            continue;
        required = true;
        figured = figured || !m_lines.at(term.line).blank[column];
        const int f = m_match.formLine.at(term.line);
        itemBlank = itemBlank || (m_lines.at(term.line).blank[column] && f >= 0 && m_form.lines.at(f).role != Role::Part);
    }
    // A total printed above its lines with none of its form's lines under
    // it but a company's own (a group's 营业总收入 over 主营业务收入 alone):
    // those lines are what it is made of, and checked so.
    const bool ownLinesOnly = !direct && m_sums.List(list).above && !check.terms.isEmpty()
                              && std::all_of(check.terms.cbegin(), check.terms.cend(), [&](const SumTerm &term) {
                                     return term.list == list && !m_lines.at(term.line).blank[column];
                                 });
    // A total printed with a figure over its lines all read blank, one of
    // them a line of its own (no part of another's): their figures lost, or
    // the total wrong; either way it does not hold. Parts left blank (原价
    // and 累计折旧 under 账面价值, a breakdown's) only leave it unbroken down.
    const bool overBlanks = direct && itemBlank && !figured && from.isEmpty() && !m_sums.List(list).breakdown
                            && Given(total, column) && m_lines.at(total).amounts[column] != 0.0;
    if (ownLinesOnly) {
        required = true;
        figured = true;
    } else if (!overBlanks && (!direct || !required || !figured)) {
        return;
    }
    if (Pending(total, column)) {
        // Two formulas without results, each made of its own lines: the one
        // against the other.
        const int f = m_match.formLine.at(total);
        if (!Expand(m_sums.TermsList(f), 1, column, &check.readTerms) || check.readTerms.isEmpty())
            return;
    }
    m_checks.append(check);
}

void StatementChecks::CheckColumn(int column)
{
    for (int f = 0; f < m_form.lines.size(); ++f) {
        const StatementFormLine &line = m_form.lines.at(f);
        const int total = m_match.statementLine.at(f);
        if (total < 0)
            continue;
        const int other = line.equals.isEmpty() ? -1 : m_match.LineOf(line.equals);
        if (!Given(total, column)) {
            // A total left to a formula still gives the figure it equals,
            // printed or itself a formula's.
            if (other >= 0 && Pending(total, column) && (Given(other, column) || Pending(other, column)))
                Add(other, column, m_sums.TermsList(f), Quoted(m_lines.at(total).name));
            // A total read blank over lines with figures: its own figure lost
            // (a wrapped name, a row split) unless its lines make 0, or the
            // forms leave it blank.
            else if (line.IsTotal() && !LeftToTotal(f, column) && m_lines.at(total).held[column]
                     && m_lines.at(total).blank[column])
                Add(total, column, m_sums.TermsList(f));
            continue;
        }
        if (line.IsTotal())
            Add(total, column, m_sums.TermsList(f));
        for (int l = 0; l < m_sums.Lists().size(); ++l) {
            if (m_sums.List(l).total == f && m_sums.List(l).breakdown)
                Add(total, column, l);
        }
        if (other < 0)
            continue;
        if (Given(other, column)) {
            SumCheck check;
            check.total = other;
            check.column = column;
            check.from = Quoted(m_lines.at(total).name);
            check.terms = {{total, 1, -1}};
            m_checks.append(check);
        } else if (Pending(other, column)) {
            Add(total, column, m_sums.TermsList(m_match.formLine.at(other)), Quoted(m_lines.at(other).name));
        }
    }
}
