#pragma once

#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_line.h"
#include "vavorari/statement/statement_sums.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// What a print leaves open of each of its lines, by the forms' table and
// the print's own words: the readings a line may take, the print's own
// first. A line of the form keeps the sign and role the form gives it,
// unless the table names it a line companies print either way (a gain or
// loss, 库存股, the other comprehensive income: either sign; 应收利息 beside
// 其他应收款: a part or an item of its own); a line printed as a 其中 line
// of another (其中：研发费用 under 管理费用) may be that part; a line the
// forms do not know is an item of the total around it (in an income
// statement by the role its name gives: 利润 or 收益 added, 费用 or 支出
// taken off; else by its own 加/减, else as the lines around it enter), or
// in no total. 库存股 is read one way in both columns. Pure.

struct LineOption
{
    // A line of the form: the factor of the form's sign it enters its sums
    // with (1 as the form has it, -1 with the other sign, 0 in no sum). A
    // line the forms do not know: its sign in the list it enters (0: none).
    int weight = 1;
    int list = -1;  // a line the forms do not know: the list it enters, or -1
    // A line whose figure is never negative, in no sum (利息收入 under 财务费用):
    // a negative print is the line shown as it takes; its weight is then
    // the first figure's sign.
    bool magnitude = false;
};

struct LineReading
{
    enum class Open { Fixed, Sign, Role, ItemAsPart, Unknown };

    Open open = Open::Fixed;
    bool known = true;
    // It may enter no sum: a line the forms do not know, a part that may
    // be an item; a total made of such lines alone is not checked.
    bool optional = false;
    // The factor that turns its printed figure into the form's convention
    // where it enters no sum (利息收入 printed negative: -1).
    int sign = 1;
    QVector<LineOption> options{LineOption()};
    int index = -1;   // the open choice that decides it (OpenLines::choices), or -1
    int member = -1;  // its place among that choice's lines
    // The kind of lines it shares one convention with, from the forms'
    // table (impairment, gains, oci, parts; interest for the parts printed
    // as items); empty: its own.
    QString kind;
    // Its first reading is its own words' (a sign remark, 加 or 减) in the
    // sums it enters.
    bool worded = false;
};

// One decision of a print's reading: one line's own reading, or one
// convention for all the lines of a kind (the impairment losses, the gains
// and losses, the other comprehensive income, the net profit's parts, the
// interest and dividends as parts or items), the same in both columns.
struct OpenChoice
{
    QVector<int> lines;             // the statement lines it decides
    QVector<QVector<int>> options;  // per option: per line of it, that line's option; the print's own first
    // Per option: the kinds and lines it reads otherwise than the print's
    // own reading of them (a kind weighs more than any number of lines).
    QVector<int> costs;
    QString kind;
    // Its options give the report other figures: a sign, a part or an item.
    bool reported = false;
    // A kind's: per option, the way its lines are read (the weight it gives them).
    QVector<int> ways;
    // Per option: it reads a line with a figure against its own words
    // (ReadingOption::wholly).
    QVector<bool> wholly;
};

struct OpenLines
{
    QVector<LineReading> lines;
    QVector<OpenChoice> choices;
    QVector<QVector<int>> partOpen;  // per line of the form: its parts that may be items
    QVector<QVector<int>> homed;     // per list: the lines the forms do not know that may enter it
    int open = 0;                    // choices.size()
    // A print of the form may show its impairment losses negative, losses
    // still (the 2019 forms', and the 2018 forms' printed later); on the
    // forms before, a negative one is a reversal.
    bool lossesShownNegative = false;
};

// What a kind read otherwise than the print's own reading costs, beside
// each line so read: more than any number of lines.
constexpr int kKindCost = 1 << 20;

// The way each kind's lines are read, by kind (OpenChoice::ways): a print is
// made one way, so the file's other statements may fix it for this one.
using KindWays = QHash<QString, int>;

// A company's own line (one the forms do not know) is read one way in
// every statement of a print too: its role, by its name, among the ways
// (CompanyLineKey), as CompanyLineRole gives it for an option of it.
QString CompanyLineKey(const QString &name);
int CompanyLineRole(const LineOption &option, const StatementSums &sums, const StatementForm &form);

// fixed: the ways the print's other statements read kinds and company
// lines by; a kind or a line so fixed is read only that way, where its
// lines can be.
OpenLines ReadOpenLines(const QList<StatementLine> &lines, const StatementFormMatch &match, const StatementSums &sums,
                        const KindWays &fixed = KindWays());
