// Where a statement's table stands on its page, and what a print sets
// around it: page numbers, a year, a seal and its number, the signatures'
// footer are no lines and no amounts of the statement; an amount inside
// the table that no line takes still refuses the page.
#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/statement_page_layout.h"
#include "vavorari/import/statement_table_extent.h"
#include "tests/vavorari/import/text_box_fixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<TextBox>)

namespace {

// A line: its name at left, its two amounts ending at the right edges given
// (about 6 units a glyph), all 8 high from bottom.
QList<TextBox> Line(const QString &name, double left, double bottom, const QString &closing, double closingRight,
                    const QString &opening, double openingRight)
{
    QList<TextBox> line {Box(name, left, bottom, left + 10 * name.size(), bottom + 8)};
    if (!closing.isEmpty())
        line << Box(closing, closingRight - 5 * closing.size(), bottom, closingRight, bottom + 8);
    if (!opening.isEmpty())
        line << Box(opening, openingRight - 5 * opening.size(), bottom, openingRight, bottom + 8);
    return line;
}

QList<TextBox> Assets(const QString &name, double bottom, const QString &closing, const QString &opening)
{
    return Line(name, 20, bottom, closing, 180, opening, 240);
}

QList<TextBox> Claims(const QString &name, double bottom, const QString &closing, const QString &opening)
{
    return Line(name, 280, bottom, closing, 460, opening, 520);
}

// A two-sided balance sheet that adds up: three lines of assets, four of
// claims, the claims' total a line lower than the assets'.
QList<TextBox> BalancePage()
{
    return QList<TextBox> {Box("资产负债表", 240, 760, 300, 772), Box("编制单位：甲乙有限公司", 20, 740, 140, 748),
                           Box("资产", 20, 700, 40, 708), Box("期末余额", 140, 700, 180, 708),
                           Box("年初余额", 200, 700, 240, 708), Box("负债和所有者权益", 280, 700, 360, 708),
                           Box("期末余额", 420, 700, 460, 708), Box("年初余额", 480, 700, 520, 708)}
           + Assets("货币资金", 680, "1,000.00", "800.00") + Claims("短期借款", 680, "700.00", "600.00")
           + Assets("存货", 665, "500.00", "400.00") + Claims("实收资本", 665, "300.00", "250.00")
           + Assets("资产总计", 650, "1,500.00", "1,200.00") + Claims("未分配利润", 650, "500.00", "350.00")
           + Claims("负债和所有者权益总计", 635, "1,500.00", "1,200.00");
}

// A page number between dashes as the worker gives it: a segment of three
// runs, the dashes and the number.
TextBox Dashed(const QString &dash)
{
    TextBox number = Box(dash + QStringLiteral(" 1 ") + dash, 258, 560, 282, 568);
    number.parts = {Box(dash, 258, 563, 266, 565), Box("1", 268, 560, 272, 568), Box(dash, 274, 563, 282, 565)};
    return number;
}

QList<double> Figures(const WorkbookSheet &sheet)
{
    QList<double> figures;
    for (const auto &position : sheet.CellPositions()) {
        if (sheet.CellType(position.first, position.second) == WorkbookCell::Number)
            figures << sheet.CellNumber(position.first, position.second);
    }
    std::sort(figures.begin(), figures.end());
    return figures;
}

// The sheet's texts, in reading order.
QStringList Texts(const WorkbookSheet &sheet)
{
    QStringList texts;
    for (const auto &position : sheet.CellPositions()) {
        if (sheet.CellType(position.first, position.second) == WorkbookCell::Text)
            texts << sheet.CellText(position.first, position.second);
    }
    return texts;
}

int RowOf(const QList<TextRow> &rows, const QString &text)
{
    for (int r = 0; r < rows.size(); ++r) {
        for (const TextBox &box : rows.at(r).boxes) {
            if (box.text == text)
                return r;
        }
    }
    return -1;
}

} // namespace

class StatementTableExtentTest : public QObject
{
    Q_OBJECT
private slots:
    void EachSideEndsAtItsLastLine_data();
    void EachSideEndsAtItsLastLine();
    void NothingAroundTheTableIsRead_data();
    void NothingAroundTheTableIsRead();
    void AnAmountInsideTheTableOnNoLineIsRefused_data();
    void AnAmountInsideTheTableOnNoLineIsRefused();
    void AHeadingUnderTheLastLineStays();
    void ATranslatedHeadingUnderTheLastLineStays_data();
    void ATranslatedHeadingUnderTheLastLineStays();
    void TheLastLineKeepsItsFigures_data();
    void TheLastLineKeepsItsFigures();
    void ACentredTotalKeepsItsFigures_data();
    void ACentredTotalKeepsItsFigures();
    void ASidesOnlyLineOnAPageKeepsItsFigures();
    void ACentredFirstLineOnAPageKeepsItsFigures_data();
    void ACentredFirstLineOnAPageKeepsItsFigures();
    void ACentredFirstLineInFullWidthDigitsKeepsThem();
    void ACentredFigureIsWrittenAsItsColumnsAre();
};

void StatementTableExtentTest::EachSideEndsAtItsLastLine_data()
{
    QTest::addColumn<QList<TextBox>>("marks");
    QTest::newRow("nothing around it") << QList<TextBox>();
    // Centred on the page, under the assets' last amount column: its right
    // edge that column's.
    QTest::newRow("a page number lined up with an amount column") << QList<TextBox> {Box("1", 236, 560, 240, 568)};
    QTest::newRow("a year and a page number lined up with each other")
        << QList<TextBox> {Box("2023", 262, 600, 278, 608), Box("1", 268, 560, 272, 568)};
    QTest::newRow("a seal's number under the assets, beside the claims' last line")
        << QList<TextBox> {Box("3201060012345", 175, 636, 240, 642)};
    // Written as the table's amounts, in an amount column, a row under the
    // side's last line: still not of the side's lines.
    QTest::newRow("an amount a row under the side's last line")
        << QList<TextBox> {Box("1,000.00", 145, 636, 180, 644)};
}

// Each side of the table ends at its own last line, whatever a print sets
// under it lines up with.
void StatementTableExtentTest::EachSideEndsAtItsLastLine()
{
    QFETCH(QList<TextBox>, marks);
    const QList<TextBox> page = BalancePage() + marks;
    const StatementHeader header = FindStatementHeader(page, page);
    QVERIFY(header.Found());
    const QList<TextRow> rows = GroupTextBoxRows(page, true);
    const StatementTableExtent extent = FindStatementTableExtent(rows, header);
    QCOMPARE(extent.sides.size(), 2);
    QCOMPARE(extent.sides.at(0).firstRow, RowOf(rows, QStringLiteral("货币资金")));
    QCOMPARE(extent.sides.at(0).lastRow, RowOf(rows, QStringLiteral("资产总计")));
    QCOMPARE(extent.sides.at(1).lastRow, RowOf(rows, QStringLiteral("负债和所有者权益总计")));
    QCOMPARE(extent.LastRow(), RowOf(rows, QStringLiteral("负债和所有者权益总计")));
    QVERIFY(extent.right >= 520 && extent.right < 560);
}

void StatementTableExtentTest::NothingAroundTheTableIsRead_data()
{
    QTest::addColumn<QList<TextBox>>("marks");
    QTest::newRow("a lone page number centred under it") << QList<TextBox> {Box("1", 268, 560, 272, 568)};
    QTest::newRow("a page number lined up with an amount column") << QList<TextBox> {Box("1", 236, 560, 240, 568)};
    QTest::newRow("– 1 –") << QList<TextBox> {Dashed(QStringLiteral("–"))};
    QTest::newRow("— 1 —") << QList<TextBox> {Dashed(QStringLiteral("—"))};
    QTest::newRow("第 1 页 共 2 页") << QList<TextBox> {Box("第 1 页 共 2 页", 240, 560, 300, 568)};
    QTest::newRow("Page 1/2") << QList<TextBox> {Box("Page 1/2", 250, 560, 290, 568)};
    QTest::newRow("a year") << QList<TextBox> {Box("2023", 225, 600, 240, 608)};
    QTest::newRow("a year and a page number lined up with each other")
        << QList<TextBox> {Box("2023", 262, 600, 278, 608), Box("1", 268, 560, 272, 568)};
    QTest::newRow("the signatures and a seal over them")
        << QList<TextBox> {Box("单位负责人：张伟", 20, 590, 100, 598), Box("会计机构负责人：李娜", 160, 590, 260, 598),
                           Box("制表人：王芳", 420, 590, 480, 598), Box("公", 228, 620, 236, 628),
                           Box("江", 190, 606, 198, 616),
                           Box("苏", 204, 612, 212, 622), Box("有", 218, 606, 226, 616), Box("★", 200, 594, 210, 602),
                           Box("财务专用章", 185, 582, 230, 590), Box("3201060012345", 188, 574, 228, 580)};
    QTest::newRow("a seal's number under the assets, beside the claims' last line")
        << QList<TextBox> {Box("3201060012345", 175, 636, 240, 642)};
    QTest::newRow("a page number in the margin beside a line") << QList<TextBox> {Box("1", 566, 665, 570, 673)};
}

// The page reads with the table's figures alone.
void StatementTableExtentTest::NothingAroundTheTableIsRead()
{
    QFETCH(QList<TextBox>, marks);
    QString problem;
    const WorkbookSheet sheet =
        RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage() + marks, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const WorkbookSheet plain = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage());
    QCOMPARE(Figures(sheet), Figures(plain));
    QCOMPARE(Texts(sheet), Texts(plain));
}

void StatementTableExtentTest::AnAmountInsideTheTableOnNoLineIsRefused_data()
{
    QTest::addColumn<QList<TextBox>>("stray");
    QTest::addColumn<QString>("amount");
    // Halfway between two lines that have amounts where it stands.
    QTest::newRow("between two lines") << QList<TextBox> {Box("12,345.00", 135, 657.5, 180, 665.5)} << "12,345.00";
    // Written as the table's amounts, in an amount column, a row under the
    // side's last line.
    QTest::newRow("under the assets' last line") << QList<TextBox> {Box("1,000.00", 145, 636, 180, 644)}
                                                 << "1,000.00";
    // Under the claims' columns, beside an asset's name and none of its own.
    QTest::newRow("beside the other side's name")
        << (Assets("固定资产", 620, "0.00", "0.00") + QList<TextBox> {Box("99.00", 435, 620, 460, 628)}) << "99.00";
}

void StatementTableExtentTest::AnAmountInsideTheTableOnNoLineIsRefused()
{
    QFETCH(QList<TextBox>, stray);
    QFETCH(QString, amount);
    QString problem;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage() + stray, &problem);
    QVERIFY2(problem.contains(QStringLiteral("PDF第1页的金额 %1 不在任何项目的行上").arg(amount)), qPrintable(problem));
}

// A one-sided statement's first page ends with the claims' heading, whose
// lines go on on the page after: under the last line, it stays.
void StatementTableExtentTest::AHeadingUnderTheLastLineStays()
{
    const QList<TextBox> page = {Box("资产负债表", 200, 780, 260, 790), Box("项目", 20, 700, 40, 710),
                                 Box("期末余额", 260, 700, 300, 710),  Box("年初余额", 340, 700, 380, 710),
                                 Box("货币资金", 20, 680, 60, 690),    Box("1,000.00", 270, 680, 300, 690),
                                 Box("800.00", 355, 680, 380, 690),    Box("资产总计", 20, 665, 60, 675),
                                 Box("1,000.00", 270, 665, 300, 675),  Box("800.00", 355, 665, 380, 675),
                                 Box("流动负债：", 20, 650, 70, 660),  Box("1", 198, 560, 202, 568)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(Texts(sheet).contains(QStringLiteral("流动负债：")));
    QVERIFY(!Figures(sheet).contains(1.0));
}

// A bilingual print's translations stand in a column of their own: a
// heading's translation there, at a page's foot, starts no name of its own,
// and the heading stays with it; English words alone there are no line.
void StatementTableExtentTest::ATranslatedHeadingUnderTheLastLineStays_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a translated heading") << "流动负债：" << "流动负债：Current liabilities:";
    QTest::newRow("a translation alone") << QString() << QString();
}

void StatementTableExtentTest::ATranslatedHeadingUnderTheLastLineStays()
{
    QFETCH(QString, heading);
    QFETCH(QString, kept);
    QList<TextBox> page = {Box("资产负债表", 200, 780, 260, 790),    Box("项目", 20, 700, 40, 710),
                           Box("Items", 150, 700, 175, 710),         Box("期末余额", 260, 700, 300, 710),
                           Box("年初余额", 340, 700, 380, 710),      Box("货币资金", 20, 680, 60, 690),
                           Box("Cash and", 150, 680, 190, 690),      Box("1,000.00", 270, 680, 300, 690),
                           Box("800.00", 355, 680, 380, 690),        Box("资产总计", 20, 665, 60, 675),
                           Box("Total assets", 150, 665, 210, 675),  Box("1,000.00", 270, 665, 300, 675),
                           Box("800.00", 355, 665, 380, 675),        Box("Current liabilities:", 151, 650, 240, 660)};
    if (!heading.isEmpty())
        page << Box(heading, 20, 650, 70, 660);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList texts = Texts(sheet);
    QVERIFY2(texts.contains(kept) == !kept.isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(!texts.contains(QStringLiteral("Current liabilities:")), qPrintable(texts.join(QLatin1Char('|'))));
}

void StatementTableExtentTest::TheLastLineKeepsItsFigures_data()
{
    QTest::addColumn<QStringList>("names");   // the lines, the last a total
    QTest::addColumn<double>("indent");       // of every line but the last, in glyphs
    QTest::newRow("names indented two glyphs, the total at the cell's left")
        << QStringList {"营业收入", "营业成本", "税金及附加", "营业利润"} << 2.0;
    QTest::newRow("names numbered, the total without a number")
        << QStringList {"（1）营业收入", "（2）营业成本", "（3）税金及附加", "营业利润"} << 0.0;
}

// The lowest line of a table whose names mostly start further right (an
// indent, item numbers) is still a line of it: its figures stay.
void StatementTableExtentTest::TheLastLineKeepsItsFigures()
{
    QFETCH(QStringList, names);
    QFETCH(double, indent);
    QList<TextBox> page = {Box("利润表", 200, 760, 240, 770), Box("项目", 60, 700, 80, 708), Box("行次", 200, 700, 220, 708),
                           Box("本期金额", 260, 700, 300, 708), Box("上期金额", 340, 700, 380, 708)};
    for (int i = 0; i < names.size(); ++i) {
        const double bottom = 680 - 15 * i;
        const double left = 20 + (i + 1 < names.size() ? indent * 8 : 0);
        const QString &name = names.at(i);
        // A number in brackets before the name is a run of its own.
        const int number = name.startsWith(QChar(0xFF08)) ? 3 : 0;
        if (number > 0)
            page << Box(name.left(number), left, bottom, left + 8 * number, bottom + 8);
        page << Box(name.mid(number), left + 8 * number, bottom, left + 8 * name.size(), bottom + 8)
             << Box(QString::number(i + 1), 207, bottom, 213, bottom + 8)
             << Box("1,000.00", 270, bottom, 300, bottom + 8) << Box("900.00", 357, bottom, 380, bottom + 8);
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QList<double> figures;
    for (int r = 0; r < sheet.LastRow(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (sheet.CellType(r, c) == WorkbookCell::Number)
                figures << sheet.CellNumber(r, c);
        }
    }
    QCOMPARE(figures, (QList<double> {1, 1000, 900, 2, 1000, 900, 3, 1000, 900, 4, 1000, 900}));
}

void StatementTableExtentTest::ACentredTotalKeepsItsFigures_data()
{
    QTest::addColumn<double>("closing");
    QTest::newRow("it adds up") << 1500.0;
    // Unbalanced, the check must see it to refuse the page.
    QTest::newRow("it does not add up") << 1400.0;
}

// A one-sided statement's last line, its name centred in its cell and its
// figures centred in Excel's General format (7500 among the cents): a line
// of the table, however it stands, its figures read.
void StatementTableExtentTest::ACentredTotalKeepsItsFigures()
{
    QFETCH(double, closing);
    QList<TextBox> page = {Box("资产负债表", 200, 780, 260, 790), Box("项目", 20, 700, 40, 710),
                           Box("期末余额", 260, 700, 300, 710), Box("年初余额", 340, 700, 380, 710)};
    const QStringList names = {"货币资金", "存货", "资产总计", "短期借款", "实收资本"};
    for (int i = 0; i < names.size(); ++i)
        page << Box(names.at(i), 20, 680 - 15 * i, 20 + 10 * names.at(i).size(), 688 - 15 * i)
             << Box("1,000.00", 270, 680 - 15 * i, 300, 688 - 15 * i) << Box("800.00", 350, 680 - 15 * i, 380, 688 - 15 * i);
    const QString figure = QString::number(closing);
    page << Box("负债和所有者权益总计", 60, 605, 160, 613) << Box(figure, 272, 605, 288, 613)
         << Box("1200", 352, 605, 368, 613);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QList<double> figures = Figures(sheet);
    QVERIFY2(figures.contains(closing) && figures.contains(1200.0), qPrintable(Texts(sheet).join(QLatin1Char(' '))));
    QVERIFY(Texts(sheet).contains(QStringLiteral("负债和所有者权益总计")));
}

// A two-sided statement going on onto a page where the claims' side holds
// only its last line, its opening amount short: no other line of its side
// to line up with, its figures are the line's all the same.
void StatementTableExtentTest::ASidesOnlyLineOnAPageKeepsItsFigures()
{
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage(), nullptr, &carried, &continued);
    const QList<TextBox> next = Assets("固定资产", 780, "2,000.00", "1,900.00") + Assets("无形资产", 765, "300.00", "250.00")
                                + Assets("资产总计", 750, "3,800.00", "3,350.00")
                                + Claims("负债和所有者权益总计", 750, "3,800.00", "5.00");
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, &problem, &carried, &continued);
    QVERIFY(continued);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(Figures(sheet), (QList<double> {5, 250, 300, 1900, 2000, 3350, 3800, 3800}));
}

void StatementTableExtentTest::ACentredFirstLineOnAPageKeepsItsFigures_data()
{
    // The headings' centres: 期末余额 160, 年初余额 220; the later lines'
    // figures end at 180 and 240, none centred at 160 or 220.
    QTest::addColumn<QList<TextBox>>("first");
    QTest::addColumn<QList<double>>("figures");
    QTest::newRow("its name and figures centred in their cells")
        << QList<TextBox> {Box("固定资产", 75, 780, 115, 788), Box("12,000.00", 137.5, 780, 182.5, 788),
                           Box("11,900.00", 197.5, 780, 242.5, 788), Box("非流动负债：", 300, 780, 360, 788)}
        << QList<double> {250, 300, 11900, 12000, 12150, 12300};
    // Half a glyph off its heading's middle, as a page at a scale of its
    // own sets its headings where its figures' fit puts them.
    QTest::newRow("its figures a little off their headings' centres")
        << QList<TextBox> {Box("固定资产", 75, 780, 115, 788), Box("12,000.00", 140.5, 780, 185.5, 788),
                           Box("11,900.00", 200.5, 780, 245.5, 788), Box("非流动负债：", 300, 780, 360, 788)}
        << QList<double> {250, 300, 11900, 12000, 12150, 12300};
    // A figure of the table's places centred under no heading is none of
    // it, nor one on a row that names no item of its side.
    QTest::newRow("a figure off its heading's centre")
        << QList<TextBox> {Box("固定资产", 75, 780, 115, 788), Box("12,000.00", 130, 780, 175, 788),
                           Box("非流动负债：", 300, 780, 360, 788)}
        << QList<double> {250, 300, 12150, 12300};
    QTest::newRow("a figure under its heading, no name of its side")
        << QList<TextBox> {Box("12,000.00", 137.5, 780, 182.5, 788), Box("非流动负债：", 300, 780, 360, 788)}
        << QList<double> {250, 300, 12150, 12300};
}

// A page going on with a two-sided table without its heading row, its first
// line set in the middle of its cells as the heading row is: its figures
// line up with no other line's, and are the line's all the same.
void StatementTableExtentTest::ACentredFirstLineOnAPageKeepsItsFigures()
{
    QFETCH(QList<TextBox>, first);
    QFETCH(QList<double>, figures);
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage(), nullptr, &carried, &continued);
    const QList<TextBox> next = first + Assets("无形资产", 765, "300.00", "250.00")
                                + Assets("资产总计", 750, "12,300.00", "12,150.00");
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    QCOMPARE(Figures(sheet), figures);
}

// The same first line with its amounts in full-width digits, as a text
// amount prints them: written with the table's two places all the same.
void StatementTableExtentTest::ACentredFirstLineInFullWidthDigitsKeepsThem()
{
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), BalancePage(), nullptr, &carried, &continued);
    const QList<TextBox> next = QList<TextBox> {Box("固定资产", 75, 780, 115, 788),
                                                Box("１２，０００．００", 137.5, 780, 182.5, 788),
                                                Box("１１，９００．００", 197.5, 780, 242.5, 788),
                                                Box("非流动负债：", 300, 780, 360, 788)}
                                + Assets("无形资产", 765, "300.00", "250.00")
                                + Assets("资产总计", 750, "12,300.00", "12,150.00");
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    const QStringList texts = Texts(sheet);
    QVERIFY2(texts.contains(QStringLiteral("１２，０００．００")), qPrintable(texts.join(QLatin1Char(' '))));
    QVERIFY2(texts.contains(QStringLiteral("１１，９００．００")), qPrintable(texts.join(QLatin1Char(' '))));
}

// An income statement whose current column is empty, its 行次 column's
// line numbers more than its amounts: a page going on with it starts with
// a line centred in its cells, its figure written as its column's amounts
// are (two places), not as most of the page's figures (the line numbers).
void StatementTableExtentTest::ACentredFigureIsWrittenAsItsColumnsAre()
{
    const auto line = [](const QString &name, double bottom, const QString &number, const QString &previous) {
        return QList<TextBox> {Box(name, 20, bottom, 20 + 10 * name.size(), bottom + 8),
                               Box(number, 207.5, bottom, 212.5, bottom + 8),
                               Box(previous, 380 - 5 * previous.size(), bottom, 380, bottom + 8)};
    };
    const QList<TextBox> first = QList<TextBox> {Box("利润表", 200, 760, 240, 770), Box("项目", 20, 700, 40, 708),
                                                 Box("行次", 200, 700, 220, 708), Box("本期金额", 260, 700, 300, 708),
                                                 Box("上期金额", 340, 700, 380, 708)}
                                 + line("营业收入", 680, "1", "9,000.00") + line("营业成本", 665, "2", "7,000.00")
                                 + line("四、净利润", 650, "3", "1,140.00");
    StatementHeader carried;
    bool continued = false;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), first, nullptr, &carried, &continued);
    const QList<TextBox> next = QList<TextBox> {Box("（一）持续经营净利润", 60, 780, 160, 788), Box("4", 207.5, 780, 212.5, 788),
                                                Box("11,140.00", 337.5, 780, 382.5, 788)}
                                + line("（二）终止经营净利润", 765, "5", "0.00") + line("五、其他综合收益的税后净额", 750, "6", "0.00")
                                + line("（一）不能重分类进损益的其他综合收益", 735, "7", "0.00")
                                + line("（二）将重分类进损益的其他综合收益", 720, "8", "－");
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    QVERIFY2(Figures(sheet).contains(11140.0), qPrintable(Texts(sheet).join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(StatementTableExtentTest)
#include "statement_table_extent_test.moc"
