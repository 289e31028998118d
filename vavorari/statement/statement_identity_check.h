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

    // What the line's figure is off the figure its terms give.
    double Difference() const { return read - expected; }

    // 资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益总计”为
    // 9,650,000.00
    QString Text() const;
};

// The identities every statement form keeps, in both of its columns, over
// the lines the statement has, within the rounding of its amounts:
// 资产总计 = 负债和所有者权益总计 = 流动资产合计 + 非流动资产合计; 负债和所有者
// 权益总计 = 负债合计 + 所有者权益合计; 负债合计 = 流动负债合计 + 非流动负债
// 合计; 所有者权益合计 = 归属于母公司所有者权益合计 + 少数股东权益; each
// section's total = its items; and 营业利润 from its lines, 利润总额 =
// 营业利润 + 营业外收入 − 营业外支出, 净利润 = 利润总额 − 所得税费用 (and its
// parts: 归属于母公司…, 少数股东损益; 持续经营…, 终止经营…). The form in
// hand builds each total: 加/减 set the sign, 其中 lines are parts of an item,
// 原价 − 累计折旧 build a net value; where the words leave the reading open
// (a 其中 run's end, the sign of an impairment loss in the 2018 and 2019
// forms), any reading of the form that keeps the identity holds. Totals the
// statement lacks are not checked. Pure; safe from any thread.
class StatementIdentityCheck
{
public:
    // columns: the headings of the lines' two columns (empty: 期末余额/期初余额,
    // 本期金额/上期金额).
    explicit StatementIdentityCheck(QStringList columns = QStringList());

    QList<StatementIdentityBreak> BalanceSheet(const QList<StatementLine> &lines) const;

    // keyLines: the figures a reader took for the statement's totals, by the
    // form's name of each (营业收入, 营业利润, 利润总额, 所得税费用, 净利润), each
    // against the line of that name; empty names are not compared.
    struct KeyLine
    {
        QString name;
        std::array<double, 2> amounts{};
    };
    QList<StatementIdentityBreak> IncomeStatement(const QList<StatementLine> &lines,
                                                  const QList<KeyLine> &keyLines = {}) const;

    // The balance sheet's lines that are parts of another line, by the
    // reading of its form that keeps each section's total: 其中 lines and
    // what builds a net value (固定资产原价, 减：累计折旧). A line list of a
    // section's items leaves them out.
    static QVector<bool> PartsOfItems(const QList<StatementLine> &lines);

    // The texts of the breaks, one sentence, or empty for none.
    static QString Summary(const QList<StatementIdentityBreak> &breaks);

private:
    QString Column(int column, bool balance) const;

    QStringList m_columns;
};
