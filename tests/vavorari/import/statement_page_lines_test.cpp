// A print keeps every line its table has: names its cells wrapped on either
// side of a two-sided sheet, a heading wrapped in the heading row, a nil
// dash at its column's edge beside the next column's amount, the group's
// and the parent company's columns under or over the amount headings, and
// no signature taken into the last line's name.
#include "vavorari/import/statement_page_layout.h"
#include "tests/vavorari/import/text_box_fixture.h"

#include <QtTest>

#include <tuple>

Q_DECLARE_METATYPE(QList<TextBox>)

namespace {

// A two-sided balance sheet's heading row on the line 700..710, the claims'
// heading given.
QList<TextBox> Header(const QList<TextBox> &claimsHeading)
{
    return QList<TextBox> {Box("资产负债表", 240, 760, 300, 770), Box("资产", 20, 700, 40, 710),
                           Box("行次", 100, 700, 115, 710), Box("期末余额", 140, 700, 180, 710),
                           Box("年初余额", 200, 700, 240, 710)}
           + claimsHeading
           + QList<TextBox> {Box("行次", 380, 700, 395, 710), Box("期末余额", 420, 700, 460, 710),
                             Box("年初余额", 480, 700, 520, 710)};
}

QList<TextBox> Header()
{
    return Header({Box("负债和所有者权益", 280, 700, 360, 710)});
}

QList<TextBox> Assets(const QString &name, double bottom, const QString &closing, const QString &opening)
{
    return {Box(name, 20, bottom, 20 + 10 * name.size(), bottom + 10), Box(closing, 180 - 5 * closing.size(), bottom, 180, bottom + 10),
            Box(opening, 240 - 5 * opening.size(), bottom, 240, bottom + 10)};
}

QList<TextBox> Claims(const QString &name, double bottom, const QString &closing, const QString &opening)
{
    // A long name fills its cell up to the 行次 column.
    QList<TextBox> line {Box(name, 280, bottom, 280 + std::min(10.0 * name.size(), 95.0), bottom + 10)};
    if (!closing.isEmpty())
        line << Box(closing, 460 - 5 * closing.size(), bottom, 460, bottom + 10)
             << Box(opening, 520 - 5 * opening.size(), bottom, 520, bottom + 10);
    return line;
}

// The texts of the sheet's cells, and its numbers as "#n".
QStringList Cells(const WorkbookSheet &sheet)
{
    QStringList cells;
    for (const auto &position : sheet.CellPositions()) {
        cells << (sheet.CellType(position.first, position.second) == WorkbookCell::Number
                      ? QStringLiteral("#%1").arg(sheet.CellNumber(position.first, position.second))
                      : sheet.CellText(position.first, position.second));
    }
    return cells;
}

// The row holding text, -1 for none.
int RowOf(const WorkbookSheet &sheet, const QString &text)
{
    for (const auto &position : sheet.CellPositions()) {
        if (sheet.CellText(position.first, position.second) == text)
            return position.first;
    }
    return -1;
}

}   // namespace

class StatementPageLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void ANameWrappedBesideTheOtherSidesLine_data();
    void ANameWrappedBesideTheOtherSidesLine();
    void ANilDashAtItsColumnsEdge();
    void AWrappedLabelHeading_data();
    void AWrappedLabelHeading();
    void GroupAndParentColumns_data();
    void GroupAndParentColumns();
    void NoSignatureInTheLastLinesName_data();
    void NoSignatureInTheLastLinesName();
    void NotesPagesAreNoStatement_data();
    void NotesPagesAreNoStatement();
    void ANameRunningOnUnderTheNotesColumn_data();
    void ANameRunningOnUnderTheNotesColumn();
};

void StatementPageLinesTest::ANameWrappedBesideTheOtherSidesLine_data()
{
    QTest::addColumn<QList<TextBox>>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("amounts");   // the name's row's claims figures
    // Filling its cell up to 行次, its amounts on its second line, beside
    // the assets' lines on each.
    // The table's rows 20 apart; the wrapped cell's lines 11 apart, the
    // asset's line of its row at its top, the claims' amounts at its foot.
    const QList<TextBox> rows = Assets("货币资金", 700 - 25, "1,000.00", "800.00") + Claims("短期借款", 675, "500.00", "400.00")
                                + Assets("应收账款", 615, "200.00", "190.00") + Claims("应付账款", 615, "100.00", "90.00");
    QTest::newRow("its amounts on the second line")
        << (rows + Assets("应收票据", 655, "100.00", "90.00") + Claims("一年内到期的非流动", 655, "", "")
            + Claims("负债", 644, "300.00", "200.00"))
        << "一年内到期的非流动负债" << QStringList {"#300", "#200"};
    QTest::newRow("its amounts on the second line, beside an asset's line")
        << (rows + Assets("应收票据", 655, "100.00", "90.00") + Claims("一年内到期的非流动", 655, "", "")
            + Assets("预付款项", 644, "50.00", "40.00") + Claims("负债", 644, "300.00", "200.00"))
        << "一年内到期的非流动负债" << QStringList {"#300", "#200"};
    QTest::newRow("its amounts on the second line, beside the asset's line of that line")
        << (rows + Claims("一年内到期的非流动", 655, "", "") + Assets("应收票据", 644, "100.00", "90.00")
            + Claims("负债", 644, "300.00", "200.00"))
        << "一年内到期的非流动负债" << QStringList {"#300", "#200"};
    // The cell's lines a row apart, on a side that prints its lines of
    // nothing (0.00): the first bare of figures is the name's first line.
    const QList<TextBox> nil = Claims("预收款项", 595, "0.00", "0.00");
    QTest::newRow("the cell's lines a row apart")
        << (rows + nil + Assets("应收票据", 655, "100.00", "90.00") + Claims("一年内到期的非流动", 655, "", "")
            + Assets("预付款项", 635, "50.00", "40.00") + Claims("负债", 635, "300.00", "200.00"))
        << "一年内到期的非流动负债" << QStringList {"#300", "#200"};
    // On a side that leaves its lines of nothing blank and numbers every
    // line it gives figures (行次), the first bare of both is the name's
    // first line; a line of nothing with its number is a line of its own.
    const auto numbered = [](QList<TextBox> line, const char *number) {
        const double bottom = line.first().bottom;
        line << Box(number, 385, bottom, 395, bottom + 10);
        return line;
    };
    const QList<TextBox> blankNumbered = numbered(Claims("短期借款", 675, "500.00", "400.00"), "31")
                                         + numbered(Claims("应付账款", 615, "100.00", "90.00"), "34");
    const QList<TextBox> assets = Assets("货币资金", 675, "1,000.00", "800.00") + Assets("应收账款", 615, "200.00", "190.00");
    QTest::newRow("the cell's lines a row apart, the side numbering its lines")
        << (assets + blankNumbered + Assets("应收票据", 655, "100.00", "90.00") + Claims("一年内到期的非流动", 655, "", "")
            + Assets("预付款项", 635, "50.00", "40.00") + numbered(Claims("负债", 635, "300.00", "200.00"), "33"))
        << "一年内到期的非流动负债" << QStringList {"#300", "#200"};
    QTest::newRow("a line of nothing filling its cell, with its number")
        << (assets + blankNumbered + Assets("应收票据", 655, "100.00", "90.00")
            + numbered(Claims("以公允价值计量且其变动计入当期损益的金融负债", 655, "", ""), "32")
            + Assets("预付款项", 635, "50.00", "40.00") + numbered(Claims("衍生金融负债", 635, "300.00", "200.00"), "33"))
        << "衍生金融负债" << QStringList {"#300", "#200"};
    // Numbers on some of its lines only: a bare line may be one of nothing.
    QTest::newRow("a line of nothing filling its cell, the side numbering some lines")
        << (assets + blankNumbered + Assets("应收票据", 655, "100.00", "90.00")
            + Claims("以公允价值计量且其变动计入当期损益的金融负债", 655, "", "") + Assets("预付款项", 635, "50.00", "40.00")
            + Claims("衍生金融负债", 635, "300.00", "200.00"))
        << "衍生金融负债" << QStringList {"#300", "#200"};
    // A heading's remark closed on the line of an asset with amounts.
    QTest::newRow("a heading's bracket closed on the next line")
        << (rows + Claims("所有者权益（或股东权益", 655, "", "") + Assets("无形资产", 644, "300.00", "200.00")
            + Claims("）：", 644, "", ""))
        << "所有者权益（或股东权益）：" << QStringList();
}

void StatementPageLinesTest::ANameWrappedBesideTheOtherSidesLine()
{
    QFETCH(QList<TextBox>, lines);
    QFETCH(QString, name);
    QFETCH(QStringList, amounts);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), Header() + lines, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(Cells(sheet).join(QLatin1Char(' '))));
    QStringList figures;
    for (int c = 5; c < 8; ++c) {
        if (sheet.CellType(row, c) == WorkbookCell::Number && c != 5)
            figures << QStringLiteral("#%1").arg(sheet.CellNumber(row, c));
    }
    QCOMPARE(figures, amounts);
    // No piece of the name is a line of its own.
    const QStringList cells = Cells(sheet);
    for (const QString &piece : {QStringLiteral("负债"), QStringLiteral("一年内到期的非流动"), QStringLiteral("）："),
                                 QStringLiteral("所有者权益（或股东权益")})
        QVERIFY2(!cells.contains(piece), qPrintable(piece));
}

// A nil dash at the right edge of its column, the next column's amount
// (typed as text, at its cell's left) right after it: the dash is the
// nil of its own column, the amount no negative one.
void StatementPageLinesTest::ANilDashAtItsColumnsEdge()
{
    const QList<TextBox> page = Header() + Assets("货币资金", 680, "1,000.00", "800.00")
                                + QList<TextBox> {Box("交易性金融资产", 20, 665, 90, 675), Box("-", 176, 665, 180, 675),
                                                  Box("18,504.01", 182, 665, 224, 675)}
                                + Assets("资产总计", 650, "1,000.00", "18,504.01");
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, QStringLiteral("交易性金融资产"));
    QVERIFY(row >= 0);
    QCOMPARE(sheet.CellText(row, 2), QStringLiteral("-"));
    QCOMPARE(sheet.CellType(row, 3), int(WorkbookCell::Number));
    QCOMPARE(sheet.CellNumber(row, 3), 18504.01);
}

void StatementPageLinesTest::AWrappedLabelHeading_data()
{
    QTest::addColumn<QList<TextBox>>("heading");
    // Its cell aligned to its foot: the first line over the heading row.
    QTest::newRow("over the heading row")
        << QList<TextBox> {Box("负债和所有者权益（或", 280, 711, 370, 721), Box("股东权益）", 280, 700, 330, 710)};
    // Aligned to its top: the rest under it.
    QTest::newRow("under the heading row")
        << QList<TextBox> {Box("负债和所有者权益（或", 280, 700, 370, 710), Box("股东权益）", 280, 689, 330, 699)};
    // Centred in a taller cell: over and under it.
    QTest::newRow("centred over two lines")
        << QList<TextBox> {Box("负债和所有者权益（或", 280, 706, 370, 716), Box("股东权益）", 280, 694, 330, 704)};
}

// The claims' heading its cell wrapped heads the claims' names, whatever
// its lines' places against the heading row.
void StatementPageLinesTest::AWrappedLabelHeading()
{
    QFETCH(QList<TextBox>, heading);
    const QList<TextBox> page = Header(heading) + Assets("货币资金", 670, "1,000.00", "800.00")
                                + Claims("短期借款", 670, "500.00", "400.00");
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int header = RowOf(sheet, QStringLiteral("资产"));
    QVERIFY(header >= 0);
    QCOMPARE(sheet.CellText(header, 4), QStringLiteral("负债和所有者权益（或股东权益）"));
    const int line = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellText(line, 4), QStringLiteral("短期借款"));
    QCOMPARE(sheet.CellNumber(line, 6), 500.0);
    QVERIFY(!Cells(sheet).contains(QStringLiteral("股东权益）")));
}

void StatementPageLinesTest::GroupAndParentColumns_data()
{
    QTest::addColumn<QList<TextBox>>("headings");
    QTest::addColumn<QStringList>("heads");
    const QStringList four = {"合并期末余额", "母公司期末余额", "合并年初余额", "母公司年初余额"};
    // 期末余额 over 合并 | 母公司, printed at its merged cells' left.
    QTest::newRow("scopes under the headings")
        << QList<TextBox> {Box("资产", 20, 700, 40, 710),  Box("期末余额", 120, 700, 160, 710), Box("年初余额", 240, 700, 280, 710),
                           Box("合并", 140, 688, 160, 698), Box("母公司", 195, 688, 225, 698), Box("合并", 260, 688, 280, 698),
                           Box("母公司", 315, 688, 345, 698)}
        << four;
    QTest::newRow("scopes over the headings")
        << QList<TextBox> {Box("合并数", 140, 712, 170, 722), Box("母公司数", 260, 712, 300, 722),
                           Box("资产", 20, 700, 40, 710),    Box("期末余额", 130, 700, 170, 710),
                           Box("年初余额", 190, 700, 230, 710), Box("期末余额", 250, 700, 290, 710),
                           Box("年初余额", 310, 700, 350, 710)}
        << QStringList {"合并期末余额", "合并年初余额", "母公司期末余额", "母公司年初余额"};
}

// Each of the four amount columns is headed by whose amounts it holds; the
// scopes' line holds no line of the table.
void StatementPageLinesTest::GroupAndParentColumns()
{
    QFETCH(QList<TextBox>, headings);
    QFETCH(QStringList, heads);
    QList<TextBox> page = headings;
    page << Box("货币资金", 20, 670, 60, 680) << Box("100.00", 150, 670, 170, 680) << Box("60.00", 205, 670, 230, 680)
         << Box("90.00", 265, 670, 290, 680) << Box("50.00", 325, 670, 350, 680);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int header = RowOf(sheet, QStringLiteral("资产"));
    QStringList read;
    for (int c = 1; c <= 4; ++c)
        read << sheet.CellText(header, c);
    QCOMPARE(read, heads);
    const int line = RowOf(sheet, QStringLiteral("货币资金"));
    QCOMPARE(sheet.CellNumber(line, 1), 100.0);
    QCOMPARE(sheet.CellNumber(line, 4), 50.0);
    for (const QString &scope : {QStringLiteral("合并"), QStringLiteral("母公司"), QStringLiteral("合并数")})
        QVERIFY2(RowOf(sheet, scope) < 0, qPrintable(scope));
}

void StatementPageLinesTest::NoSignatureInTheLastLinesName_data()
{
    QTest::addColumn<QList<TextBox>>("last");   // the claims' last line and the signatures under it
    QTest::addColumn<QString>("name");
    QTest::newRow("under a wrapped name")
        << (Claims("负债和所有者权益（或股东权益）", 665, "1,000.00", "800.00")
            + QList<TextBox> {Box("总计", 280, 654, 300, 664), Box("单位负责人：张伟", 20, 642, 100, 652),
                              Box("制表人：王芳", 280, 642, 340, 652)})
        << "负债和所有者权益（或股东权益）总计";
    QTest::newRow("right under the last line")
        << (Claims("负债和所有者权益总计", 665, "1,000.00", "800.00")
            + QList<TextBox> {Box("单位负责人：张伟", 20, 655, 100, 665), Box("制表人：王芳", 280, 655, 340, 665)})
        << "负债和所有者权益总计";
    // Its cell's lines 11 apart, each filling the cell, the signatures a
    // line under them.
    QTest::newRow("under a name filling its lines")
        << QList<TextBox> {Box("负债和所有者权益（或", 280, 665, 376, 675), Box("1,000.00", 420, 654, 460, 664),
                           Box("800.00", 490, 654, 520, 664), Box("股东权益）总计", 280, 654, 376, 664),
                           Box("制表人：王芳", 280, 643, 340, 653)}
        << "负债和所有者权益（或股东权益）总计";
    QTest::newRow("under a wrapped name, right under its rest")
        << (Claims("负债和所有者权益（或股东权益）", 665, "1,000.00", "800.00")
            + QList<TextBox> {Box("总计", 280, 654, 300, 664), Box("单位负责人：张伟", 20, 644, 100, 654),
                              Box("制表人：王芳", 280, 644, 340, 654)})
        << "负债和所有者权益（或股东权益）总计";
}

// The signatures under a table, its last name wrapped by its cell or not,
// are no part of that name.
void StatementPageLinesTest::NoSignatureInTheLastLinesName()
{
    QFETCH(QList<TextBox>, last);
    QFETCH(QString, name);
    const QList<TextBox> page = Header() + Assets("货币资金", 695, "1,000.00", "800.00")
                                + Claims("短期借款", 695, "500.00", "400.00") + Assets("存货", 680, "0.00", "0.00")
                                + Claims("实收资本", 680, "500.00", "400.00")
                                + Assets("资产总计", 665, "1,000.00", "800.00") + last;
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList cells = Cells(sheet);
    QVERIFY2(cells.contains(name), qPrintable(cells.join(QLatin1Char(' '))));
    for (const QString &cell : cells)
        QVERIFY2(!cell.contains(QStringLiteral("负责人")) || cell == QStringLiteral("单位负责人：张伟"), qPrintable(cell));
    for (const QString &cell : cells)
        QVERIFY2(!cell.contains(QStringLiteral("制表人")) || cell == QStringLiteral("制表人：王芳"), qPrintable(cell));
}

void StatementPageLinesTest::NotesPagesAreNoStatement_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<bool>("notes");
    QTest::newRow("headed 财务报表附注")
        << QList<TextBox> {Box("甲乙有限公司2023年度财务报表附注", 100, 760, 300, 770), Box("1、货币资金", 20, 740, 80, 750)}
        << true;
    QTest::newRow("numbered notes on the statements' items")
        << QList<TextBox> {Box("五、合并财务报表项目注释", 20, 760, 200, 770), Box("项目", 20, 740, 40, 750)} << true;
    QTest::newRow("a statement's 附注 column") << QList<TextBox> {Box("资产负债表", 200, 760, 260, 770), Box("附注", 100, 740, 120, 750)}
                                              << false;
    QTest::newRow("a reference") << QList<TextBox> {Box("附注五、1", 100, 740, 140, 750)} << false;
    // Atop a statement's later page, under the report's running header.
    QTest::newRow("a statement's heading row repeated")
        << QList<TextBox> {Box("甲乙股份有限公司 2024年年度报告", 300, 800, 460, 810), Box("项目", 60, 760, 80, 770),
                           Box("附注", 250, 760, 270, 770), Box("2024年12月31日", 320, 760, 390, 770),
                           Box("2023年12月31日", 420, 760, 490, 770), Box("应付票据", 20, 740, 60, 750),
                           Box("七、35", 250, 740, 275, 750), Box("24,815,062.38", 330, 740, 390, 750)}
        << false;
    TextBox heading = Box("项目 附注 本期金额 上期金额", 20, 760, 300, 770);
    heading.parts = {Box("项目", 20, 760, 40, 770), Box("附注", 120, 760, 140, 770), Box("本期金额", 180, 760, 220, 770),
                     Box("上期金额", 260, 760, 300, 770)};
    QTest::newRow("a statement's heading row in one piece") << QList<TextBox> {heading} << false;
    QTest::newRow("a sentence naming them")
        << QList<TextBox> {Box("后附财务报表附注为本财务报表的组成部分。", 20, 740, 300, 750)} << false;
    // An audit opinion's line, its marks each a box of their own.
    QTest::newRow("a sentence's piece naming them")
        << QList<TextBox> {Box("2024年度的合并及母公司利润表", 56, 724, 169, 733), Box("、", 170, 724, 172, 733),
                           Box("合并及母公司所有者权益变动表以及相关财务报表附注", 274, 724, 465, 733),
                           Box("。", 466, 724, 468, 733)}
        << false;
}

void StatementPageLinesTest::NotesPagesAreNoStatement()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(bool, notes);
    QCOMPARE(HoldsNotesHeading(page), notes);
}

namespace {

// A one-sided statement's heading row on the line 720..730, 项目 at its
// cell's left, a 附注 column between the names and the amounts.
QList<TextBox> NotedHeader()
{
    return {Box("资产负债表", 240, 760, 300, 770), Box("项目", 20, 720, 40, 730), Box("附注", 300, 720, 320, 730),
            Box("期末余额", 380, 720, 420, 730), Box("上年年末余额", 460, 720, 520, 730)};
}

// A line at bottom: its name as the worker's runs of one segment, each
// (text, left, right), its reference and its amounts (either may be empty).
QList<TextBox> NotedLine(const QList<std::tuple<QString, double, double>> &runs, double bottom,
                         const QString &reference, const QString &closing, const QString &opening)
{
    TextBox name = Box(QString(), std::get<1>(runs.first()), bottom, std::get<2>(runs.last()), bottom + 10);
    for (const auto &[text, left, right] : runs) {
        name.text += text;
        if (runs.size() > 1)
            name.parts << Box(text, left, bottom, right, bottom + 10);
    }
    QList<TextBox> line {name};
    if (!reference.isEmpty())
        line << Box(reference, 300, bottom, 300 + 6 * reference.size(), bottom + 10);
    if (!closing.isEmpty())
        line << Box(closing, 420 - 5 * closing.size(), bottom, 420, bottom + 10)
             << Box(opening, 520 - 5 * opening.size(), bottom, 520, bottom + 10);
    return line;
}

}   // namespace

void StatementPageLinesTest::ANameRunningOnUnderTheNotesColumn_data()
{
    QTest::addColumn<QList<TextBox>>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("closing");
    // Lines 12 apart, the longest name ending past the one under test;
    // 实收资本 with its reference, the line under test after them.
    const QList<TextBox> lines = NotedLine({{"实收资本（或股本）", 20, 110}}, 692, "七、53", "420.00", "420.00")
                                 + NotedLine({{"资本公积", 20, 60}}, 680, "七、55", "118.00", "118.00")
                                 + NotedLine({{"以公允价值计量且其变动计入当期损益的金融负债", 20, 250}}, 668, "", "16.84",
                                             "14.06");
    // The closing bracket and 合计 of a long name stand nearer the 附注
    // heading than the names': still the name's.
    QTest::newRow("a total's bracket and word")
        << (lines + NotedLine({{"归属于母公司所有者权益", 20, 130}, {"（", 136, 139}, {"或股东权益", 140, 190},
                               {"）", 191, 194}, {"合计", 201, 221}},
                              656, "", "427.68", "385.12"))
        << "归属于母公司所有者权益（或股东权益）合计" << 427.68;
    QTest::newRow("a sign inside the name")
        << (lines + NotedLine({{"以摊余成本计量的金融资产终止确认收益（损失以“", 20, 262}, {"－", 263, 270},
                               {"”号填列）", 271, 310}},
                              656, "", "3.83", "3.29"))
        << "以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）" << 3.83;
    // Typed over two lines in its cell, 总计 under the name, as far apart
    // as the table's rows, its amounts on its own line.
    QTest::newRow("a grand total typed over two lines")
        << (lines + NotedLine({{"负债和所有者权益（或股东权益）", 20, 170}}, 656, "", "", "")
            + NotedLine({{"总计", 20, 40}}, 644, "", "725.64", "666.49")
            + NotedLine({{"法定代表人：", 20, 80}}, 620, "", "", ""))
        << "负债和所有者权益（或股东权益）总计" << 725.64;
}

// A long name that runs on under the 附注 column, or typed over two lines
// in its cell, stays one name; the references stay in their column.
void StatementPageLinesTest::ANameRunningOnUnderTheNotesColumn()
{
    QFETCH(QList<TextBox>, lines);
    QFETCH(QString, name);
    QFETCH(double, closing);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), NotedHeader() + lines, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int row = RowOf(sheet, name);
    QVERIFY2(row >= 0, qPrintable(Cells(sheet).join(QLatin1Char(' '))));
    QCOMPARE(sheet.CellText(row, 1), QString());
    QCOMPARE(sheet.CellNumber(row, 2), closing);
    QCOMPARE(sheet.CellText(RowOf(sheet, QStringLiteral("实收资本（或股本）")), 1), QStringLiteral("七、53"));
    QCOMPARE(sheet.CellText(RowOf(sheet, QStringLiteral("资本公积")), 1), QStringLiteral("七、55"));
}

QTEST_GUILESS_MAIN(StatementPageLinesTest)
#include "statement_page_lines_test.moc"
