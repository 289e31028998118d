#pragma once

#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_print_evidence.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <limits>

// A figure of a statement that its other lines contradict.
struct StatementIdentityBreak
{
    QString statement;   // 资产负债表 or 利润表
    QString line;        // the line as the sheet names it
    QString column;      // the heading of the column
    double read = 0.0;   // the line's figure
    double expected = 0.0;
    QString from;        // what gives the expected figure: “负债和所有者权益总计”, 其上所列各项目之和 …
    QStringList terms;   // the lines the expected figure is made of, by the reading, as the sheet names them
    // Lines beside them the forms do not know, named as the sheet names them:
    // no reading of them (in the total, subtracted, or not in it) makes it hold.
    QStringList unknown;
    // Too many such lines to try every reading of them.
    bool unsearched = false;
    // Lines of the form printed either way beside it whose reading the other
    // sums do not decide: read as the print has them.
    QStringList undecided;
    // Lines whose figure the difference is, twice (a line printed with the
    // other sign, or added where it is taken off) or once (left out of it).
    QStringList twice;
    QStringList once;
    // Lines of the form it is made of read blank: a figure the reader may
    // not have found.
    QStringList blank;
    // The figure read, or the one expected, is a formula's without its
    // saved result, made of its own lines.
    bool readMade = false;
    bool expectedMade = false;
    // The total is read blank: no figure found on its line.
    bool readBlank = false;
    // The statement's columns in which none of its lines has an amount,
    // its lines found (line: the first of them; listed: how many).
    QStringList blankColumns;
    int listed = 0;
    // Of those, the lines printing 0 in the first column.
    QStringList zeroLines;

    // Places the print's figures are written to (2 at least).
    int places = 2;
    // The figure read less the one expected, worked out in whole units of
    // the print (none: read − expected).
    double difference = std::numeric_limits<double>::quiet_NaN();
    // Two readings of the print hold every sum alike and give the report
    // other figures: the lines they read otherwise and the totals they hold
    // (line and column are then empty).
    QStringList ambiguous;
    QStringList holding;
    // Lines of a kind printed either way that the file's statements hold
    // only read two ways, no way being the print's own before the other: no
    // reading of the file (line and column are then empty).
    QStringList twoWays;

    // What the line's figure is off the figure its terms give.
    double Difference() const { return std::isnan(difference) ? read - expected : difference; }

    // 资产负债表“资产总计”（期末余额）为 9,700,000.00，而“负债和所有者权益总计”为
    // 9,650,000.00，相差 50,000.00, what the difference is exactly
    // （恰为“所得税费用”的两倍）, and where lines beside them are unknown
    // （其中“…”不在所识别的报表格式中，计入与否均不相符）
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
    QString whole;       // a part: the line it is the rest of, its other parts taken off; else empty
};

// How a statement reads each kind of lines printed either way (the
// impairment losses, the gains or losses, the other comprehensive income …),
// by kind, in the print's terms: a print is made one way, so a file's
// statements are read alike.
struct StatementWays
{
    QHash<QString, int> read;   // the way its reading takes
    QHash<QString, int> own;    // the print's own way of its lines
    QHash<QString, QStringList> names;  // its lines with a figure, as the sheet names them
    // Kinds its own sums leave undecided (either way holds them alike): no
    // evidence of the file's way.
    QSet<QString> undecided;
    // Given before reading (StatementIdentityCheck's ways): the way the
    // file's other statements prove, which it is then read by; under
    // PrintRoundingWay, the print's rounding (PrintRounding).
    QHash<QString, int> fixed;
    // What its own sums show of the print's rounding, for the file's.
    StatementPrintEvidence rounding;
};

// The key of StatementWays::fixed that gives the print's rounding.
inline QString PrintRoundingWay()
{
    return QStringLiteral("print:rounding");
}

// What the check finds of one statement. A line is read by its form: its
// sign and role are the form's, but for the lines companies print either
// way (the forms' table says which: a gain or loss, the other
// comprehensive income with either sign; 库存股, a deduction printed
// positive or shown negative, one way in both columns; 应收利息 beside
// 其他应收款 as a part or an item of its own), an item printed as a 其中 line,
// and a line the forms do not know (an item of the total around it, with
// the role its name gives in an income statement, or in none). Of the
// readings under which the totals hold exactly (within the print's
// rounding), the form's own, then the one with the fewest lines read
// otherwise, one for both columns; a reading other than the print's own
// breaks no sum the print's own holds, and one against a line's own words
// holds every sum it moves. Every reading other than the form's own is said
// in the notes, and every reader of the statement takes it from here. A
// total that holds only with a line of fixed sign flipped, or left out, is
// a break that names it. An income statement printing every expense
// negative, its totals the plain sums of its lines, is read by that
// convention where it holds them all.
struct StatementCheck
{
    QString form;                          // the form its lines follow; empty: none
    QList<StatementIdentityBreak> breaks;  // the figures its lines contradict
    // Each line read otherwise than its form's letter, and how; never in
    // place of a break.
    QStringList notes;
    // An income statement's: the matched form's convention for impairment
    // figures normalised by signs: +1 where it prints a loss negative and
    // adds it, -1 where it prints it positive and subtracts it.
    int impairmentSign = 1;
    // Per line: a part of another line (其中 lines, what builds a net
    // value), not an item of its section, by the form and the reading; a
    // line the forms do not know that enters no total is one too.
    QVector<bool> parts;
    // Per line: the factor that turns its printed figure into the figure in
    // its form's convention (+1; -1 for a line printed either way whose
    // words or totals prove it printed with the other sign: 库存股 -50.00
    // that 所有者权益合计 takes off, a loss printed positive and subtracted on
    // a form that prints it negative). A line the forms do not know: -1
    // where it is taken off the total around it, else +1.
    QVector<int> signs;
    // Per line: whether it is a line of the matched form.
    QVector<bool> known;
    // Per line: the form's whole name of a line its print cut short or
    // wrapped (StatementFormMatch::whole); else empty.
    QVector<QString> whole;
    // The figures of lines pending in the file (StatementLine::pending) that
    // their terms give, by the reading.
    QList<StatementDerivedFigure> derived;
    // By kind of the lines printed either way with a figure: how the
    // reading takes them, for the print's other statements.
    StatementWays ways;
};

// A statement's totals as its form builds them, in both of its columns,
// within the rounding of its printed figures (half a unit of the last
// printed digit each). The statement's lines are matched to the form they
// follow (StatementForms; of forms they fit alike, the one under which most
// of its totals hold, then the one reading fewest lines otherwise, then the
// one leaving fewest of its lines out); each total is then computed from
// the lines that form makes it of: an item of its section, 加/减 as the
// form enters a line, a 其中 part in its own line and in nothing after it,
// 原价 − 累计折旧 as the net value it builds, and the parts a form adds up to
// their line (营业总收入, 归属于母公司… and 少数股东…, a part left out being
// 0). A line the form does not know may enter the innermost total around
// it, as the lines around it do, or stay out of it. Where no reading holds
// a total, it is a break, figured under the reading that holds the others.
// A total left blank, or 0 over parts all blank, is not checked; a typed
// 0 is a figure; a total the statement lacks is made of its lines, and one
// left to a formula without its result is made of them and checked as a
// printed one is. Pure; safe from any thread.
class StatementIdentityCheck
{
public:
    // columns: the headings of the lines' two columns (empty: 期末余额/期初余额,
    // 本期金额/上期金额).
    // ways: the way each kind of lines printed either way is read
    // (StatementCheck::ways) by the print's other statements: a print is
    // made one way, so a kind so given is read that way alone.
    // unit: the unit the statement states its figures in (empty: none), so
    // that a print in 元 with cents is taken as exact by its books.
    explicit StatementIdentityCheck(QStringList columns = QStringList(), QHash<QString, int> ways = {},
                                    QString unit = QStringLiteral("元"));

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

    // The refusal of a statement whose figures were not read on its lines
    // (a break's blankColumns), from a PDF or a sheet alike, or empty for
    // none: where (PDF第1页, 工作表“资产负债表”) it was read, and what is
    // not done (未导入, 未回填).
    static QString UnreadRefusal(const QList<StatementIdentityBreak> &breaks, const QString &where, bool pdf,
                                 const QString &undone);

private:
    QString Column(int column, bool balance) const;

    QStringList m_columns;
    QHash<QString, int> m_ways;
    QString m_unit;
};
