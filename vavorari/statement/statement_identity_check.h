#pragma once

#include "vavorari/statement/statement_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// A figure of a statement that its other lines contradict.
struct StatementIdentityBreak
{
    QString statement;   // 资产负债表 or 利润表
    QString line;        // the line as the sheet names it
    QString column;      // the heading of the column
    double read = 0.0;   // the line's figure
    double expected = 0.0;
    QString from;        // what gives the expected figure: “负债和所有者权益总计”, 其上所列各项目之和 …
    QStringList terms;   // the lines the expected figure is made of, as the sheet names them
    // Lines among them the forms do not know, named as the sheet names them:
    // no reading of them (in the total, subtracted, or not in it) makes it hold.
    QStringList unknown;

    // What the line's figure is off the figure its terms give.
    double Difference() const { return read - expected; }

    // 资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益总计”为
    // 9,650,000.00，相差 50,000.00
    QString Text() const;
};

// A figure the file leaves without a value of its own (a formula whose
// result its writer did not save) that the statement's own lines give.
struct StatementDerivedFigure
{
    int line = -1;       // the statement line
    int column = 0;
    double figure = 0.0;
    QStringList terms;   // the lines it is made of, as the sheet names them
};

// What the check finds of one statement. Where the statement's words leave
// a line's sign or role open (a line printed without the 加/减 or the sign
// remark its form gives it, a part printed without 其中, a line the forms do
// not know), the reading under which its totals hold is the reading (of
// several, the one nearest the form's own); every reader of the statement
// takes it from here.
struct StatementCheck
{
    QString form;                          // the form its lines follow; empty: none
    QList<StatementIdentityBreak> breaks;  // the figures its lines contradict
    // The lines the form does not know that leave a total unchecked, where
    // no reading of them makes it hold.
    QStringList notes;
    // An income statement's: +1 where its form adds an impairment loss as
    // printed (shown negative), -1 where it subtracts it (shown positive).
    int impairmentSign = 1;
    // Per line: a part of another line (其中 lines, what builds a net
    // value), by the form and the reading of the statement that holds; a
    // line the forms do not know that enters no total is one too.
    QVector<bool> parts;
    // Per line: the factor that turns its printed figure into the figure
    // its form enters (+1; -1 where the totals prove it printed with the
    // other sign: 库存股 -50.00 that 所有者权益合计 adds, a loss printed
    // positive and subtracted on a form that prints it negative). A line the
    // forms do not know: +1 or -1 as it enters the total around it, 0 where
    // it enters none.
    QVector<int> signs;
    // The figures of lines pending in the file (StatementLine::pending) that
    // their terms give.
    QList<StatementDerivedFigure> derived;
};

// A statement's totals as its form builds them, in both of its columns,
// within the rounding of its amounts. The statement's lines are matched to
// the form they follow (StatementForms: the 2019 general forms, the 2018
// form and the one before it, the small-enterprise form, the 2001 form,
// the consolidated forms); each total is then computed from the lines that
// form makes it of: an item of its section, 加/减 as the form enters a line,
// a 其中 part in its own line and in nothing after it, 原价 − 累计折旧 as
// the net value it builds, and the parts a form adds up to their line
// (营业总收入, 归属于母公司… and 少数股东…). A line the form does not know
// may enter a total as an item, a subtracted item or a part: a total it
// could enter is a break only where no reading holds, and then said as a
// note, never as a break. A total left blank, or whose parts are all blank,
// is not checked; a total the statement lacks is made of its lines.
// Pure; safe from any thread.
class StatementIdentityCheck
{
public:
    // columns: the headings of the lines' two columns (empty: 期末余额/期初余额,
    // 本期金额/上期金额).
    explicit StatementIdentityCheck(QStringList columns = QStringList());

    StatementCheck CheckBalanceSheet(const QList<StatementLine> &lines) const;
    QList<StatementIdentityBreak> BalanceSheet(const QList<StatementLine> &lines) const;

    // keyLines: the figures a reader took for the statement's totals, by the
    // form's name of each (营业收入, 营业利润, 利润总额, 所得税费用, 净利润), each
    // against the line of that name; empty names are not compared.
    struct KeyLine
    {
        QString name;
        std::array<double, 2> amounts{};
    };
    StatementCheck CheckIncomeStatement(const QList<StatementLine> &lines, const QList<KeyLine> &keyLines = {}) const;
    QList<StatementIdentityBreak> IncomeStatement(const QList<StatementLine> &lines,
                                                  const QList<KeyLine> &keyLines = {}) const;

    // The balance sheet's lines that are parts of another line (StatementCheck::parts).
    static QVector<bool> PartsOfItems(const QList<StatementLine> &lines);

    // The texts of the breaks, one sentence, or empty for none.
    static QString Summary(const QList<StatementIdentityBreak> &breaks);

private:
    QString Column(int column, bool balance) const;

    QStringList m_columns;
};
