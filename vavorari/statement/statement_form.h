#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The statement forms companies file (statement_forms.json): each form's
// lines in the order it prints them, with the role of each (an item of its
// section, a part of another line, a heading, a line no total takes), how
// an item enters (减 subtracts it), the lines a total is made of, and the
// names a line is printed under. Read once; safe from any thread.

struct StatementFormTerm
{
    QString key;
    int sign = 1;
};

struct StatementFormLine
{
    enum class Role { Item, Part, Heading, Memo };
    // How companies and their programs print a line otherwise than the form:
    // never (its sign and role are the form's: revenue, costs, expenses,
    // taxes, depreciation, ordinary assets and liabilities); with either
    // sign (a gain or loss, the other comprehensive income), as its totals
    // prove; with either sign where its figure is never negative, so that a
    // negative print is the line shown as it takes from its total and
    // nothing else, one way in both columns (库存股, 利息收入 under 财务费用);
    // as a part or an item of its own (应收利息 beside 其他应收款).
    enum class Either { None, Sign, Magnitude, Role };

    QString key;          // the line's name as the form knows it (StatementLineName::canon)
    QString printed;      // as the form prints it
    QStringList names;    // every canonical name it is printed under, key first
    Role role = Role::Item;
    QString partOf;       // a part: the line it is a part of
    int sign = 1;         // an item: how it enters its section's total
    bool section = false; // a total of the items of its section
    QList<StatementFormTerm> terms;         // a total of these lines
    QList<QList<StatementFormTerm>> also;   // other lines it is the sum of (its parts)
    QString equals;       // a line whose figure it is too
    QString loss;         // "negative" or "positive": how the line prints a loss
    bool worded = false;  // the form signs it by its own 减 or a sign remark
    Either either = Either::None;
    // A line printed with either sign: the kind whose lines a print shows
    // by one convention (impairment, gains, oci, parts).
    QString kind;
    // A consolidated subtotal a parent company's own columns leave blank
    // (no minority interest: the total above it is its figure).
    bool leftBlank = false;

    bool IsTotal() const { return section || !terms.isEmpty(); }
};

struct StatementForm
{
    QString name;
    QString statement;    // 资产负债表 or 利润表
    QString scope;        // 合并, or empty
    QString lossPrinted;  // "negative", "positive" or empty: how the form prints an impairment loss
    // How prints of it made under the later forms also show such a loss
    // ("negative": the 2018 forms' order with the 2019 forms' signs), or empty.
    QString lossLater;
    QVector<StatementFormLine> lines;
    // Every name a line is printed under, with its line: looked up, and in
    // order, to find the lines a name begins.
    QHash<QString, QVector<int>> named;
    QVector<QPair<QString, int>> sortedNames;

    // The line of that key, or -1.
    int Find(const QString &key) const;
    // What a total is made of: its terms, or the items of its section (the
    // lines since the section's heading or the total before it).
    QList<StatementFormTerm> TermsOf(int line) const;
};

// The forms of the table, in its order; empty when the table cannot be read.
const QVector<StatementForm> &StatementForms();

// A profit's line by the words of its name (the table's lineRoles): 1 for a
// gain's words alone (利润, 收益, 收入, 利得), -1 for a cost's alone (费用,
// 支出, 成本, 税金; 损失 too, but on a form that prints a loss negative and
// adds it), 0 for neither or both.
int ProfitRoleOfName(const QString &canon, const StatementForm &form);
