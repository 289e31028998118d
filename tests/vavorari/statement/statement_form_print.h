#pragma once

// A form of the table printed with figures in cents that its own totals
// keep, for the tests and the benchmark of the statement check.

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_line_name.h"

#include <QList>
#include <QSet>
#include <QVector>

#include <array>
#include <cmath>
#include <random>

namespace statement_form_print {

using Lines = QList<StatementLine>;

inline bool IsImpairment(const QString &key)
{
    return key == QStringLiteral("资产减值损失") || key == QStringLiteral("信用减值损失");
}

inline bool InSomeList(const StatementForm &form, const QString &key)
{
    for (int f = 0; f < form.lines.size(); ++f) {
        QList<StatementFormTerm> named = form.lines.at(f).IsTotal() ? form.TermsOf(f) : QList<StatementFormTerm>();
        for (const QList<StatementFormTerm> &parts : form.lines.at(f).also)
            named += parts;
        for (const StatementFormTerm &term : named) {
            if (term.key == key)
                return true;
        }
    }
    return false;
}

// A part the form prints under a line that is no total: printed without its
// 其中 it may be an item.
inline bool PartOfAnItem(const StatementForm &form, int f)
{
    const StatementFormLine &line = form.lines.at(f);
    const int parent = form.Find(line.partOf);
    return line.role == StatementFormLine::Role::Part && parent >= 0 && !form.lines.at(parent).IsTotal()
           && InSomeList(form, line.partOf) && !InSomeList(form, line.key);
}

// A line of a sum that companies print with either sign, by the table.
inline bool EitherSign(const StatementForm &form, int f)
{
    const StatementFormLine &line = form.lines.at(f);
    return !line.IsTotal() && InSomeList(form, line.key)
           && (line.either == StatementFormLine::Either::Sign || line.either == StatementFormLine::Either::Magnitude);
}

// A line of a sum whose sign the form fixes: revenue, a cost, an expense,
// a tax, depreciation, an ordinary asset or liability.
inline bool FixedSign(const StatementForm &form, int f)
{
    const StatementFormLine &line = form.lines.at(f);
    return !line.IsTotal() && InSomeList(form, line.key) && line.either == StatementFormLine::Either::None;
}

// The form's first total that takes a line among its terms, or -1.
inline int TotalTaking(const StatementForm &form, int f)
{
    for (int t = 0; t < form.lines.size(); ++t) {
        QList<StatementFormTerm> named = form.lines.at(t).IsTotal() ? form.TermsOf(t) : QList<StatementFormTerm>();
        for (const QList<StatementFormTerm> &parts : form.lines.at(t).also)
            named += parts;
        for (const StatementFormTerm &term : named) {
            if (term.key == form.lines.at(f).key)
                return t;
        }
    }
    return -1;
}

// A form's lines with figures in cents that its totals keep.
class Figures
{
public:
    // step: the figures are whole numbers of it (a print in that unit adds
    // exactly what it prints).
    Figures(const StatementForm &form, unsigned seed, double step = 0.01)
        : m_form(form), m_value(form.lines.size()), m_item(form.lines.size(), false)
    {
        std::mt19937 random(seed);
        for (int f = 0; f < form.lines.size(); ++f) {
            for (int c = 0; c < 2; ++c) {
                const double cents = std::uniform_int_distribution<int>(10001, 99999999)(random) / 100.0 + 0.01 * (f % 7);
                m_value[f][c] = step == 0.01 ? cents : std::round(cents / step) * step;
            }
        }
        Settle();
    }

    // Lines of the form left 0, and parts that count as items of their section.
    void Zero(int f)
    {
        m_value[f] = {{0.0, 0.0}};
        Settle();
    }
    // A line's figure set, the totals made anew.
    void Set(int f, double first, double second)
    {
        m_value[f] = {{first, second}};
        Settle();
    }
    void CountAsItem(int f)
    {
        m_item[f] = true;
        Settle();
    }
    // A print's slip in its totals: the line added where the form takes it
    // off (or the other way), or left out of them.
    void AddInstead(int f)
    {
        m_slip = {f, -1};
        Settle();
    }
    void LeaveOut(int f)
    {
        m_slip = {f, 0};
        Settle();
    }

    double Value(int f, int c) const { return m_value.at(f).at(c); }

private:
    // Totals made of their lines, each breakdown's first part what the others
    // leave, the grand total of the claims that of the assets (by 未分配利润).
    void Settle()
    {
        for (int round = 0; round < 2; ++round) {
            m_done.fill(false, m_form.lines.size());
            for (int f = 0; f < m_form.lines.size(); ++f)
                Total(f);
            for (int f = 0; f < m_form.lines.size(); ++f) {
                for (const QList<StatementFormTerm> &parts : m_form.lines.at(f).also) {
                    const int first = m_form.Find(parts.first().key);
                    if (m_value.at(first)[0] == 0.0 && m_value.at(first)[1] == 0.0)
                        continue;  // left out: another part takes the rest
                    for (int c = 0; c < 2; ++c) {
                        double rest = m_value.at(f)[c];
                        for (int p = 1; p < parts.size(); ++p)
                            rest -= m_value.at(m_form.Find(parts.at(p).key))[c];
                        m_value[first][c] = rest;
                    }
                }
                if (m_form.lines.at(f).equals.isEmpty() || round > 0)
                    continue;
                const int assets = m_form.Find(m_form.lines.at(f).equals);
                const int plug = m_form.Find(QStringLiteral("未分配利润"));
                for (int c = 0; c < 2; ++c)
                    m_value[plug][c] += m_value.at(assets)[c] - m_value.at(f)[c];
            }
        }
        // A breakdown whose first part was left out: its last takes the rest.
        for (int f = 0; f < m_form.lines.size(); ++f) {
            for (const QList<StatementFormTerm> &parts : m_form.lines.at(f).also) {
                const int first = m_form.Find(parts.first().key);
                if (m_value.at(first)[0] != 0.0 || m_value.at(first)[1] != 0.0)
                    continue;
                const int last = m_form.Find(parts.last().key);
                for (int c = 0; c < 2; ++c) {
                    double rest = m_value.at(f)[c];
                    for (int p = 0; p + 1 < parts.size(); ++p)
                        rest -= m_value.at(m_form.Find(parts.at(p).key))[c];
                    m_value[last][c] = rest;
                }
            }
        }
    }

    void Total(int f)
    {
        if (m_done.at(f) || !m_form.lines.at(f).IsTotal())
            return;
        m_done[f] = true;
        std::array<double, 2> sum{{0.0, 0.0}};
        for (const StatementFormTerm &term : m_form.TermsOf(f)) {
            const int t = m_form.Find(term.key);
            Total(t);
            const int sign = t == m_slip.first ? m_slip.second * term.sign : term.sign;
            for (int c = 0; c < 2; ++c)
                sum[c] += sign * m_value.at(t)[c];
            for (int p = 0; p < m_form.lines.size(); ++p) {
                if (m_item.at(p) && m_form.lines.at(p).partOf == term.key) {
                    for (int c = 0; c < 2; ++c)
                        sum[c] += term.sign * m_value.at(p)[c];
                }
            }
        }
        m_value[f] = sum;
    }

    const StatementForm &m_form;
    QVector<std::array<double, 2>> m_value;
    QVector<bool> m_item;
    QVector<bool> m_done;
    QPair<int, int> m_slip{-1, 1};  // a line the totals take otherwise, and how
};

// How a print shows its figures: in a unit of so many 元 to so many places,
// each rounded on its own (元 with cents: as they are).
struct PrintUnit
{
    double yuan = 1.0;
    int places = 2;
};

// The unit such a print states (元, 千元, 万元).
inline QString UnitStated(PrintUnit unit)
{
    return unit.yuan == 1000.0 ? QStringLiteral("千元") : unit.yuan == 10000.0 ? QStringLiteral("万元") : QStringLiteral("元");
}

// The lines as printed; formLine: per statement line, its line of the form, or -1.
inline Lines Print(const StatementForm &form, const Figures &figures, QVector<int> *formLine, const QSet<int> &leftOut = {},
                   PrintUnit unit = PrintUnit())
{
    Lines lines;
    formLine->clear();
    const double scale = std::pow(10.0, unit.places);
    const auto shown = [&](double value) { return std::round(value / unit.yuan * scale) / scale; };
    for (int f = 0; f < form.lines.size(); ++f) {
        if (leftOut.contains(f))
            continue;
        const StatementFormLine &line = form.lines.at(f);
        StatementLine printed{line.printed, {{shown(figures.Value(f, 0)), shown(figures.Value(f, 1))}}, {{true, true}}};
        if (line.role == StatementFormLine::Role::Heading) {
            printed.amounts = {{0.0, 0.0}};
            printed.blank = {{true, true}};
        }
        lines.append(printed);
        formLine->append(f);
    }
    return lines;
}

} // namespace statement_form_print
