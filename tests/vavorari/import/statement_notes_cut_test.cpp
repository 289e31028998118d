// Where a page's lines stop being a statement's: lines of no balance sheet's
// or income statement's form (an untitled cash-flow statement under the
// income statement's heading words) are a table of their own, a statement's
// line with its mark (▲) is the statement's.
#include "vavorari/import/statement_notes_cut.h"

#include "text_box_fixture.h"

#include <QtTest>

namespace {

// One row a line for each name: its name, then its two figures.
QList<TextBox> Lines(const QStringList &names)
{
    QList<TextBox> boxes;
    double top = 700.0;
    for (const QString &name : names) {
        boxes << Box(name, 40.0, top - 8.0, 200.0, top) << Box(QStringLiteral("1,250.00"), 260.0, top - 8.0, 320.0, top)
              << Box(QStringLiteral("980.00"), 360.0, top - 8.0, 410.0, top);
        top -= 20.0;
    }
    return boxes;
}

// A page's lines from top, each a name (Chinese, English) with its two
// figures: printed as one line where the English is empty, else the
// Chinese on a line of its own over its translation, which holds the
// figures. A name 项目 is the heading row (项目 本期金额 上期金额).
QList<TextBox> Page(const QList<QPair<QString, QString>> &lines, double *top)
{
    QList<TextBox> boxes;
    for (const auto &line : lines) {
        if (line.first == QStringLiteral("项目")) {
            boxes << Box(line.first, 40.0, *top - 8.0, 70.0, *top)
                  << Box(QStringLiteral("本期金额"), 260.0, *top - 8.0, 320.0, *top)
                  << Box(QStringLiteral("上期金额"), 360.0, *top - 8.0, 410.0, *top);
            *top -= 20.0;
            continue;
        }
        if (!line.second.isEmpty()) {
            boxes << Box(line.first, 40.0, *top - 8.0, 200.0, *top);
            *top -= 12.0;
        }
        const QString name = line.second.isEmpty() ? line.first : line.second;
        boxes << Box(name, 40.0, *top - 8.0, 200.0, *top) << Box(QStringLiteral("1,250.00"), 260.0, *top - 8.0, 320.0, *top)
              << Box(QStringLiteral("980.00"), 360.0, *top - 8.0, 410.0, *top);
        *top -= 20.0;
    }
    return boxes;
}

using PrintedLines = QList<QPair<QString, QString>>;

// The income statement's last lines, bilingual or plain.
PrintedLines IncomeLines(bool bilingual)
{
    const PrintedLines lines{{QStringLiteral("信用减值损失"), QStringLiteral("Credit impairment losses")},
                       {QStringLiteral("二、营业利润"), QStringLiteral("II. Operating profit")},
                       {QStringLiteral("减：所得税费用"), QStringLiteral("Less: Income tax expenses")},
                       {QStringLiteral("四、净利润"), QStringLiteral("IV. Net profit")}};
    PrintedLines out;
    for (const auto &line : lines)
        out << qMakePair(line.first, bilingual ? line.second : QString());
    return out;
}

PrintedLines CashFlowLines(bool bilingual)
{
    const PrintedLines lines{{QStringLiteral("销售商品、提供劳务收到的现金"), QStringLiteral("Cash received from sales")},
                       {QStringLiteral("经营活动现金流入小计"), QStringLiteral("Subtotal of cash inflows")},
                       {QStringLiteral("经营活动产生的现金流量净额"), QStringLiteral("Net cash flows from operating")}};
    PrintedLines out;
    for (const auto &line : lines)
        out << qMakePair(line.first, bilingual ? line.second : QString());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(PrintedLines)

class StatementNotesCutTest : public QObject
{
    Q_OBJECT
private slots:
    void OtherLinesOnly_data();
    void OtherLinesOnly();
    void PageGoingOn_data();
    void PageGoingOn();
    void NumberedNames_data();
    void NumberedNames();
    void AReferenceCloseAfterTheName_data();
    void AReferenceCloseAfterTheName();
    void CentsRunIntoTheNextName_data();
    void CentsRunIntoTheNextName();
    void NameWrappedOverThePages_data();
    void NameWrappedOverThePages();
    void WholeFiguresRunIntoTheNextName_data();
    void WholeFiguresRunIntoTheNextName();
};

void StatementNotesCutTest::OtherLinesOnly_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("other");
    QTest::newRow("the income statement's last line") << QStringList{"六、综合收益总额"} << false;
    QTest::newRow("its last line marked ▲") << QStringList{"▲六、综合收益总额"} << false;
    QTest::newRow("marked ※ after") << QStringList{"六、综合收益总额※"} << false;
    QTest::newRow("a balance sheet's line marked") << QStringList{"★负债和所有者权益（或股东权益）总计"} << false;
    QTest::newRow("a cash-flow line") << QStringList{"经营活动产生的现金流量净额"} << true;
    QTest::newRow("two cash-flow lines")
        << QStringList{"销售商品、提供劳务收到的现金", "经营活动现金流入小计"} << true;
    QTest::newRow("a cash-flow line under a marked statement's line")
        << QStringList{"▲综合收益总额", "经营活动产生的现金流量净额"} << false;
}

void StatementNotesCutTest::OtherLinesOnly()
{
    QFETCH(QStringList, names);
    QFETCH(bool, other);
    QCOMPARE(HoldsOtherLinesOnly(Lines(names)), other);
}

// A page whose top lines go on with the statement before it, then another
// table under its own heading row: cut at that heading, the top the
// statement's; the heading again over more of the statement's lines cuts
// nothing.
void StatementNotesCutTest::PageGoingOn_data()
{
    QTest::addColumn<PrintedLines>("top");
    QTest::addColumn<PrintedLines>("below");
    QTest::addColumn<int>("parts");
    for (const bool bilingual : {false, true}) {
        const char *print = bilingual ? "bilingual" : "plain";
        QTest::newRow(QByteArray(print) + ": a cash-flow table under its heading")
            << IncomeLines(bilingual) << CashFlowLines(bilingual) << 2;
        QTest::newRow(QByteArray(print) + ": the heading again over the statement's lines")
            << IncomeLines(bilingual).mid(0, 2) << IncomeLines(bilingual).mid(2) << 1;
    }
}

void StatementNotesCutTest::PageGoingOn()
{
    QFETCH(PrintedLines, top);
    QFETCH(PrintedLines, below);
    QFETCH(int, parts);
    double y = 760.0;
    const QList<TextBox> above = Page(top, &y);
    const QList<TextBox> rest = Page(PrintedLines{{QStringLiteral("项目"), QString()}} + below, &y);
    const QList<QList<TextBox>> cut = CutNotesOff(above + rest);
    QCOMPARE(cut.size(), parts);
    if (parts == 2) {
        QCOMPARE(cut.first().size(), above.size());
        QCOMPARE(cut.last().size(), rest.size());
    }
}

// A line's number a print sets apart from its name ("1" then
// ".持续经营净利润") numbers the name; a row whose only figure is such a
// number (a note's heading, 1、货币资金) is no line with figures.
void StatementNotesCutTest::NumberedNames_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    // From the number's right to the name's left; negative: the name's
    // mark a glyph's ink of its own touching the number, its words a
    // glyph's advance past the mark's left.
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("figures");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("1 .持续经营净利润") << "1" << ".持续经营净利润（净亏损以“－”号填列）" << 0.0 << true
                                      << QStringList{"持续经营净利润"};
    QTest::newRow("2 .少数股东损益, a hair apart") << "2" << ".少数股东损益" << 1.5 << true
                                                 << QStringList{"少数股东损益"};
    QTest::newRow("12 、归属于母公司股东的净利润") << "12" << "、归属于母公司股东的净利润" << 0.0 << true
                                              << QStringList{"归属于母公司股东的净利润"};
    QTest::newRow("a 行次 touching the next name") << "24" << "实收资本（或股本）" << 0.0 << true
                                               << QStringList{"实收资本"};
    QTest::newRow("a note's heading 1 、货币资金") << "1" << "、货币资金" << 0.0 << false << QStringList();
    QTest::newRow("a note's heading, its mark a piece of its own") << "1" << "、货币资金" << -1.0 << false
                                                                 << QStringList();
    QTest::newRow("3 、营业收入和营业成本, its mark apart") << "3" << "、营业收入和营业成本" << -1.0 << false
                                                        << QStringList();
    QTest::newRow("1 、持续经营净利润, its mark apart") << "1" << "、持续经营净利润" << -1.0 << true
                                                    << QStringList{"持续经营净利润"};
}

void StatementNotesCutTest::NumberedNames()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(double, gap);
    QFETCH(bool, figures);
    QFETCH(QStringList, names);
    QList<TextBox> row{Box(number, 40.0, 692.0, 46.0, 700.0)};
    if (gap < 0)
        row << Box(name.left(1), 47.0, 692.0, 49.5, 700.0) << Box(name.mid(1), 56.5, 692.0, 200.0, 700.0);
    else
        row << Box(name, 46.0 + gap, 692.0, 200.0, 700.0);
    if (figures)
        row << Box(QStringLiteral("1,250.00"), 260.0, 692.0, 320.0, 700.0) << Box(QStringLiteral("980.00"), 360.0, 692.0, 410.0, 700.0);
    const QList<QStringList> lines = LineNamesByRow(row);
    QCOMPARE(lines, names.isEmpty() ? QList<QStringList>() : QList<QStringList>{names});
}

// A narrow table sets a line's note reference (七、96) as near its name as
// the name's pieces stand, in one piece or its numeral, mark and number
// apart: none of the name, which stays its form's line.
void StatementNotesCutTest::AReferenceCloseAfterTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<bool>("other");
    const QString total = QStringLiteral("负债和所有者权益（或股东权益）总计");
    QTest::newRow("in one piece") << total << QStringList{"七、96"} << false;
    QTest::newRow("its numeral and mark, then its number") << total << QStringList{"七 、", "96"} << false;
    QTest::newRow("numeral, mark and number apart") << total << QStringList{"七", "、", "96"} << false;
    QTest::newRow("a number of three digits") << QStringLiteral("所有者权益（或股东权益）合计") << QStringList{"七、100"}
                                              << false;
    QTest::newRow("none") << total << QStringList() << false;
    QTest::newRow("a cash-flow line's") << QStringLiteral("经营活动产生的现金流量净额") << QStringList{"七 、", "79"} << true;
}

void StatementNotesCutTest::AReferenceCloseAfterTheName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, reference);
    QFETCH(bool, other);
    const double top = 700.0;
    QList<TextBox> boxes{Box(name, 40.0, top - 8.0, 190.0, top)};
    double left = 200.0;
    for (const QString &piece : reference) {
        const double width = 4.0 * piece.size();
        boxes << Box(piece, left, top - 8.0, left + width, top);
        left += width + 1.0;
    }
    boxes << Box(QStringLiteral("692,265,247.11"), 260.0, top - 8.0, 320.0, top)
          << Box(QStringLiteral("586,547,697.60"), 360.0, top - 8.0, 420.0, top);
    QCOMPARE(HoldsOtherLinesOnly(boxes), other);
}

// A page printed small, its figures in pieces (873 , 923 . 23): the worker
// runs a figure's last digits and the next line's name into one piece
// ("07 短期借款", the piece's parts apart); the name is the line's, the
// digits its figure's. A piece beginning with digits after no figure's
// point (a date, a form's number) is read as printed.
void StatementNotesCutTest::CentsRunIntoTheNextName_data()
{
    // The row's pieces, left first, a hair apart; "a|b" a piece of two
    // parts, "_" a column's gap.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("the cents and the claim's name")
        << QStringList{"货币资金", "_", "873", ",", "923", ".", "23", "_", "790", ",", "766", ".", "07|短期借款", "_", "31",
                       "_", "657", ",", "484", ".", "74"}
        << QStringList{"货币资金", "短期借款"};
    QTest::newRow("the cents and a heading of the claims")
        << QStringList{"库存商品", "_", "524", ",", "980", ".", "71", "_", "370", ",", "346", ".", "19|非流动负债："}
        << QStringList{"库存商品", "非流动负债"};
    QTest::newRow("a date after the company")
        << QStringList{"编制单位：甲公司", "_", "2023|年|12|月|31|日", "_", "单位：元"} << QStringList();
    QTest::newRow("a form's number") << QStringList{"会小企|01|表", "_", "2023|年度"} << QStringList();
}

void StatementNotesCutTest::CentsRunIntoTheNextName()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, names);
    // Each piece set right after the one before, a glyph 8 wide.
    QList<TextBox> row;
    double left = 40.0;
    for (const QString &piece : pieces) {
        if (piece == QStringLiteral("_")) {
            left += 40.0;
            continue;
        }
        const double start = left;
        TextBox box = Box(piece, start, 692.0, start, 700.0);
        for (const QString &part : piece.split(QLatin1Char('|'))) {
            box.parts << Box(part, left, 692.0, left + 6.0 * part.size(), 700.0);
            left += 6.0 * part.size() + 1.0;
        }
        box.text = piece.split(QLatin1Char('|')).join(QLatin1Char(' '));
        box.right = left - 1.0;
        if (box.parts.size() < 2)
            box.parts.clear();
        row << box;
        left += 1.2;
    }
    QStringList read;
    for (const QStringList &line : LineNamesByRow(row))
        read << line;
    QCOMPARE(read, names);
}

QTEST_APPLESS_MAIN(StatementNotesCutTest)

// A page going on with a table whose page before ended in a name's first
// line, no figures (负债和所有者权益): its first line's name, the rest of it,
// is named whole where the two read as one line; a later line, or a name
// of its own, is not.
void StatementNotesCutTest::NameWrappedOverThePages_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("lines");
    const QString total = QStringLiteral("负债和所有者权益总计");
    QTest::newRow("its remark and total") << QStringList{"负债和所有者权益"} << QStringList{"（或股东权益）总计"}
                                          << QList<QStringList>{{total}};
    QTest::newRow("cut inside the remark") << QStringList{"负债和所有者权益（或股东权"} << QStringList{"益）总计"}
                                           << QList<QStringList>{{total}};
    QTest::newRow("cut before 总计") << QStringList{"负债和所有者权益（或股东权益）"} << QStringList{"总计"}
                                   << QList<QStringList>{{total}};
    QTest::newRow("the assets' side before it") << QStringList{"负债和所有者权益"}
                                                << QStringList{"资产总计", "（或股东权益）总计"}
                                                << QList<QStringList>{{"资产总计", total}};
    QTest::newRow("nothing before") << QStringList() << QStringList{"（或股东权益）总计"}
                                    << QList<QStringList>{{"总计"}};
    QTest::newRow("a line of its own") << QStringList{"负债和所有者权益"} << QStringList{"实收资本（或股本）"}
                                       << QList<QStringList>{{"实收资本"}};
}

void StatementNotesCutTest::NameWrappedOverThePages()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, lines);
    QList<TextBox> row;
    double left = 40.0;
    for (const QString &name : names) {
        row << Box(name, left, 692.0, left + 150.0, 700.0) << Box(QStringLiteral("1,250.00"), left + 160.0, 692.0, left + 220.0, 700.0)
            << Box(QStringLiteral("980.00"), left + 260.0, 692.0, left + 310.0, 700.0);
        left += 330.0;
    }
    // The row after it goes on under its own name.
    row << Box(QStringLiteral("（或股东权益）总计"), 40.0, 672.0, 190.0, 680.0)
        << Box(QStringLiteral("1,250.00"), 200.0, 672.0, 260.0, 680.0);
    QList<QStringList> expected = lines;
    expected << QStringList{QStringLiteral("总计")};
    QCOMPARE(LineNamesByRow(row, before), expected);
}

// An office suite prints a whole yuan to its cell's right edge, the next
// column's name from the next cell's left: the worker runs the two into
// one piece (356000 短期借款). Where the figure ends where the column's
// figures end and the name starts where the column's names start, they
// are a figure and the next line's name; a date's year in a heading row,
// ending elsewhere, is no figure.
void StatementNotesCutTest::WholeFiguresRunIntoTheNextName_data()
{
    // Each row: the assets' name, its closing amount, then its opening
    // amount run into the claims' name ("figure|name") or apart ("figure",
    // "name"), then the claims' amount.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QStringList>>("names");
    QTest::newRow("every row run in")
        << QList<QStringList>{{"货币资金", "412300.55", "356000|短期借款", "100000"},
                              {"应收账款", "288000", "250000|应付账款", "198200.3"},
                              {"存货", "310500", "295000|应交税费", "22100.25"}}
        << QList<QStringList>{{"货币资金", "短期借款"}, {"应收账款", "应付账款"}, {"存货", "应交税费"}};
    QTest::newRow("one row run in, the others apart")
        << QList<QStringList>{{"货币资金", "412300.55", "356000", "短期借款", "100000"},
                              {"应收账款", "288000", "250000|应付账款", "198200.3"},
                              {"存货", "310500", "295000", "应交税费", "22100.25"}}
        << QList<QStringList>{{"货币资金", "短期借款"}, {"应收账款", "应付账款"}, {"存货", "应交税费"}};
    QTest::newRow("a date over the table")
        << QList<QStringList>{{"编制单位：甲公司", "2023|年度"},
                              {"货币资金", "412300.55", "356000|短期借款", "100000"},
                              {"应收账款", "288000", "250000|应付账款", "198200.3"}}
        << QList<QStringList>{{"货币资金", "短期借款"}, {"应收账款", "应付账款"}};
}

void StatementNotesCutTest::WholeFiguresRunIntoTheNextName()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QStringList>, names);
    // Columns: names from 40, closing amounts ending at 200, opening at
    // 280, claims' names from 282, their amounts ending at 440; a glyph 6
    // wide, 8 high; a figure run in after no amount where it stands.
    const auto figure = [](const QString &text, double right, double bottom) {
        return Box(text, right - 6.0 * text.size(), bottom, right, bottom + 8.0);
    };
    QList<TextBox> boxes;
    double bottom = 700.0;
    for (const QStringList &row : rows) {
        int amounts = 0;
        for (const QString &piece : row) {
            const QStringList parts = piece.split(QLatin1Char('|'));
            if (parts.size() == 2) {
                // After no amount (a heading row's date): right after the name before it.
                const double right = amounts > 0 ? 280.0 : boxes.last().right + 20.0 + 6.0 * parts.first().size();
                TextBox box = figure(parts.first(), right, bottom);
                const TextBox name =
                    Box(parts.last(), right + 2.0, bottom, right + 2.0 + 6.0 * parts.last().size(), bottom + 8.0);
                box.parts = {box, name};
                box.text = parts.join(QLatin1Char(' '));
                box.right = name.right;
                boxes << box;
                ++amounts;
            } else if (piece.at(0).isDigit()) {
                boxes << figure(piece, amounts == 0 ? 200.0 : amounts == 1 ? 280.0 : 440.0, bottom);
                ++amounts;
            } else {
                const double left = amounts == 0 ? 40.0 : 282.0;
                boxes << Box(piece, left, bottom, left + 6.0 * piece.size(), bottom + 8.0);
            }
        }
        bottom -= 16.0;
    }
    QCOMPARE(LineNamesByRow(boxes), names);
}

#include "statement_notes_cut_test.moc"
