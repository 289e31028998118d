/*
 * Collects the lists of a form's totals and breakdowns, then works out the stretch of lines each
 * spans and the first list each line enters. The spans are what places an unknown line by its
 * printed neighbours, while the signs are followed upward, from a part to its line or from an
 * unprinted total to the list holding it. Totals can be terms of other totals, so these walks are
 * capped in depth and end even if a form refers to itself.
 */
#include "vavorari/statement/statement_sums.h"

#include <algorithm>

namespace {

using Role = StatementFormLine::Role;

// Totals made of totals the statement lacks reach no deeper than this.
constexpr int kDeepest = 16;

} // namespace

// Both arguments are kept by reference and must outlive this object.
StatementSums::StatementSums(const StatementForm &form, const StatementFormMatch &match) : m_form(form), m_match(match)
{
    const int m = m_form.lines.size();
    m_termsList.fill(-1, m);
    for (int f = 0; f < m; ++f) {
        const StatementFormLine &line = m_form.lines.at(f);
        if (line.IsTotal()) {
            m_termsList[f] = m_lists.size();
            m_lists.append({f, false, m_form.TermsOf(f)});
        }
        for (const QList<StatementFormTerm> &parts : line.also)
            m_lists.append({f, true, parts});
    }
    m_placeSign.fill(0, m);
    m_placeList.fill(-1, m);
    // Runs only once every list exists, since finding a span follows terms into the lists of other
    // totals.
    for (int l = 0; l < m_lists.size(); ++l) {
        StatementSumList &list = m_lists[l];
        list.low = Low(list, 0);
        list.high = High(list, 0);
        list.above = list.low == list.total && list.high > list.total;
        for (const StatementFormTerm &term : list.terms) {
            const int t = m_form.Find(term.key);
            // The first list naming a line wins; a total's own list comes before its breakdowns.
            if (t >= 0 && m_placeSign.at(t) == 0) {
                m_placeSign[t] = term.sign;
                m_placeList[t] = l;
            }
        }
    }
}

int StatementSums::PrintedSign(int list) const
{
    int sign = 1;
    int total = m_lists.at(list).total;
    // Climbs until a printed total or one in no list. Signs multiply: -1 inside a total that
    // itself enters with -1 gives +1.
    for (int depth = 0; m_match.statementLine.at(total) < 0 && m_placeList.at(total) >= 0 && depth < kDeepest; ++depth) {
        sign *= m_placeSign.at(total);
        total = m_lists.at(m_placeList.at(total)).total;
    }
    return sign;
}

int StatementSums::Low(const StatementSumList &list, int depth) const
{
    if (list.breakdown)
        return list.total;
    const StatementFormLine &line = m_form.lines.at(list.total);
    if (line.section) {
        // Back over the section's items, then its headings, to the total before it.
        int first = list.total;
        // With a total at 0, a heading at 1, items at 2 and 3 and the section's total at 4, this
        // stops at 2 and the next loop steps over the heading to 0. The span thus takes in the
        // earlier total, so a line printed right after it still falls inside.
        while (first > 0 && m_form.lines.at(first - 1).role != Role::Heading && !m_form.lines.at(first - 1).section)
            --first;
        int low = first - 1;
        while (low > 0 && m_form.lines.at(low).role == Role::Heading)
            --low;
        return std::max(0, low);
    }
    int low = list.total;
    for (const StatementFormTerm &term : list.terms) {
        const int t = m_form.Find(term.key);
        if (t < 0)
            continue;
        low = std::min(low, t);
        // A term that is itself a total widens the span to its own lines, which may start earlier.
        if (t != list.total && m_termsList.at(t) >= 0 && depth < kDeepest)
            low = std::min(low, Low(m_lists.at(m_termsList.at(t)), depth + 1));
    }
    return low;
}

// The last line of a list: its total, or below it the last of its terms
// and of their parts.
int StatementSums::High(const StatementSumList &list, int depth) const
{
    int high = list.total;
    for (const StatementFormTerm &term : list.terms) {
        const int t = m_form.Find(term.key);
        if (t < 0 || t < list.total)
            continue;
        high = std::max(high, t);
        if (t != list.total && m_termsList.at(t) >= 0 && depth < kDeepest)
            high = std::max(high, High(m_lists.at(m_termsList.at(t)), depth + 1));
        // Parts are not terms, yet those printed below their line belong to the stretch too.
        for (int p = t + 1; p < m_form.lines.size(); ++p) {
            if (m_form.lines.at(p).role == Role::Part && m_form.lines.at(p).partOf == term.key)
                high = std::max(high, p);
        }
    }
    return high;
}

bool StatementSums::InSomeList(const QString &key) const
{
    for (const StatementSumList &list : m_lists) {
        for (const StatementFormTerm &term : list.terms) {
            if (term.key == key)
                return true;
        }
    }
    return false;
}

int StatementSums::SignIn(int list, int formLine) const
{
    for (int depth = 0; formLine >= 0 && depth < kDeepest; ++depth) {
        const QString &key = m_form.lines.at(formLine).key;
        for (const StatementFormTerm &term : m_lists.at(list).terms) {
            if (term.key == key)
                return term.sign;
        }
        // A part takes the sign of the nearest line above it that is a term: under a term of -1 it
        // gives -1.
        formLine = m_form.lines.at(formLine).role == Role::Part ? m_form.Find(m_form.lines.at(formLine).partOf) : -1;
    }
    return 0;
}

QVector<int> StatementSums::HomesBetween(int before, int after) const
{
    int inner = -1;
    int follows = -1;
    const auto span = [this](int l) { return m_lists.at(l).high - m_lists.at(l).low; };
    for (int l = 0; l < m_lists.size(); ++l) {
        const StatementSumList &list = m_lists.at(l);
        if (list.low <= before && after <= list.high) {
            // The list has ended before the next known line: one over 4 to 7 with its total on top
            // can take a line printed between 7 and 8.
            if (inner < 0 || span(l) < span(inner))
                inner = l;
        } else if (list.above && list.low <= before && before <= list.high && list.high < after) {
            if (follows < 0 || span(l) < span(follows))
                follows = l;
        }
    }
    QVector<int> homes;
    if (inner >= 0)
        homes.append(inner);
    if (follows >= 0 && follows != inner)
        homes.append(follows);
    return homes;
}
