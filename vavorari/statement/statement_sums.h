#pragma once

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_match.h"

#include <QList>
#include <QVector>

// The sums a statement form builds, as one print of it holds them: each
// total with the lines it is made of (its terms, or the items of its
// section), each breakdown of a line into its parts (净利润 into 持续经营… and
// 终止经营…), and the stretch of the form each spans; where a line of the
// form first enters one, and with which sign; and the sign a sum's lines
// take in the printed total they are checked in (营业成本 inside a group's
// 营业总成本 that the print leaves out). Pure.
struct StatementSumList
{
    int total = -1;        // the form's line
    bool breakdown = false;
    QList<StatementFormTerm> terms;
    int low = 0;           // the first and last lines of the form it spans
    int high = 0;
    bool above = false;    // printed above the lines it is made of
};

class StatementSums
{
public:
    StatementSums(const StatementForm &form, const StatementFormMatch &match);

    const QVector<StatementSumList> &Lists() const { return m_lists; }
    const StatementSumList &List(int list) const { return m_lists.at(list); }
    // Per line of the form: its list of terms, or -1.
    int TermsList(int formLine) const { return m_termsList.at(formLine); }
    // Per line of the form: its sign in the first list it is in (0: none),
    // and that list (-1).
    int PlaceSign(int formLine) const { return m_placeSign.at(formLine); }
    int PlaceList(int formLine) const { return m_placeList.at(formLine); }
    // The sign a list's lines take in the printed total they are checked in.
    int PrintedSign(int list) const;
    // Whether some total or breakdown names the line among its terms.
    bool InSomeList(const QString &key) const;
    // The sign a line of the form enters a list with, itself or as a part
    // of one of its terms; 0 where it is in none.
    int SignIn(int list, int formLine) const;
    // The lists a line the forms do not know, printed between two lines of
    // the form (before, after), may be an item of: the innermost list that
    // spans both, then the innermost printed above its lines whose last
    // line it follows (5.其他 after the last line of an other comprehensive
    // income's group, a group's 其他业务收入 after 营业总收入's); none where
    // neither is.
    QVector<int> HomesBetween(int before, int after) const;

private:
    int Low(const StatementSumList &list, int depth) const;
    int High(const StatementSumList &list, int depth) const;

    const StatementForm &m_form;
    const StatementFormMatch &m_match;
    QVector<StatementSumList> m_lists;
    QVector<int> m_termsList;
    QVector<int> m_placeSign;
    QVector<int> m_placeList;
};
