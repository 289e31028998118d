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

// A line whose sign the form gives by its own 减 or a sign remark.
inline bool SignWorded(const StatementForm &form, int f)
{
    const StatementFormLine &line = form.lines.at(f);
    const StatementLineName name = ReadStatementLineName(line.printed);
    return !line.IsTotal() && InSomeList(form, line.key)
           && (name.prefix == StatementLineName::Prefix::Subtract || name.lossNegative || name.incomeNegative
               || IsImpairment(line.key));
}

// A form's lines with figures in cents that its totals keep.
class Figures
{
public:
    Figures(const StatementForm &form, unsigned seed) : m_form(form), m_value(form.lines.size()), m_item(form.lines.size(), false)
    {
        std::mt19937 random(seed);
        for (int f = 0; f < form.lines.size(); ++f) {
            for (int c = 0; c < 2; ++c)
                m_value[f][c] = std::uniform_int_distribution<int>(10001, 99999999)(random) / 100.0 + 0.01 * (f % 7);
        }
        Settle();
    }

    // Lines of the form left 0, and parts that count as items of their section.
    void Zero(int f)
    {
        m_value[f] = {{0.0, 0.0}};
        Settle();
    }
    void CountAsItem(int f)
    {
        m_item[f] = true;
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
            for (int c = 0; c < 2; ++c)
                sum[c] += term.sign * m_value.at(t)[c];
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
};

// The lines as printed; formLine: per statement line, its line of the form, or -1.
inline Lines Print(const StatementForm &form, const Figures &figures, QVector<int> *formLine, const QSet<int> &leftOut = {})
{
    Lines lines;
    formLine->clear();
    for (int f = 0; f < form.lines.size(); ++f) {
        if (leftOut.contains(f))
            continue;
        const StatementFormLine &line = form.lines.at(f);
        StatementLine printed{line.printed, {{figures.Value(f, 0), figures.Value(f, 1)}}, {{true, true}}};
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
