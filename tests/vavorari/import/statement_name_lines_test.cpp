#include "tests/vavorari/import/text_box_fixture.h"
#include "vavorari/import/statement_name_lines.h"
#include "vavorari/import/statement_page_layout.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<TextBox>)

namespace {

int RowOf(const WorkbookSheet &sheet, const QString &text)
{
    for (int r = 0; r < sheet.LastRow(); ++r) {
        for (int c = 0; c < sheet.LastColumn(); ++c) {
            if (sheet.CellText(r, c) == text)
                return r;
        }
    }
    return -1;
}

// A line of an income statement as a Word table prints it: the name at its
// cell's left (90.4), 8-point glyphs 7.5 high, the line number at the left
// of its cell, the amounts at their cells' right.
QList<TextBox> WordLine(const QString &name, double nameRight, double bottom, const QString &number,
                        const QString &amount, const QString &prior)
{
    return {Box(name, 90.4, bottom, nameRight, bottom + 7.5), Box(number, 243.6, bottom + 0.6, 252.8, bottom + 6.6),
            Box(amount, 498.2, bottom + 0.6, 537.8, bottom + 6.6),
            Box(prior, 651.1, bottom + 0.6, 690.7, bottom + 6.6)};
}

// How the second line's name and the line under it are printed.
struct TaxesPrint {
    QString name = QStringLiteral("城镇土地使用税、房产税、车船税、印");
    QString rest = QStringLiteral("花税");
    double nameRight = 225.5;
    double indent = 0;   // of the name and the line under it
    double restLowered = 0;   // the line under it, further down
    double nextRaised = 0;   // the lines after it
};

// Its heading row and four lines, the second a name its cell wraps: the
// rest (花税) a cell's line (9.3) under it, the next line (9.8) further.
// The longest names end at the cell's right edge, 225.7.
QList<TextBox> WrappedTaxesPage(const TaxesPrint &print = TaxesPrint())
{
    QList<TextBox> page = {Box("利润表", 372.4, 523.5, 419.7, 538.6), Box("项目", 150, 500, 166, 507.4),
                           Box("行次", 240, 500, 256, 507.4), Box("本期金额", 490, 500, 526, 507.4),
                           Box("上期金额", 640, 500, 676, 507.4)};
    QList<TextBox> wrapped = WordLine(print.name, print.nameRight, 389.5, "9", "31,137.78", "25,130.11");
    wrapped[0].left += print.indent;
    page << WordLine("土地增值税", 129.8, 399.3, "8", "7,369.86", "6,643.80") << wrapped
         << Box(print.rest, 90.3 + print.indent, 380.2 - print.restLowered, 105.8 + print.indent,
                387.7 - print.restLowered);
    for (TextBox box : WordLine("教育费附加、矿产资源补偿费、排污费", 225.7, 370.4, "10", "28,178.41", "22,229.51")
             + WordLine("销售费用", 121.2, 360.6, "11", "547,761.86", "465,508.94")) {
        box.bottom += print.nextRaised;
        box.top += print.nextRaised;
        page << box;
    }
    return page;
}

// The claims' side of a two-sided balance sheet's last page in a Word
// table: two names their cells wrap, their line numbers at the left of the
// 行次 cells a little past them, the second name over three lines.
QList<TextBox> WrappedTotalsPage()
{
    return {Box("负债和所有者权益", 397.4, 477.7, 460.6, 485.1),
            Box("行次", 497.7, 477.7, 513.2, 485.1),
            Box("年初数", 570.4, 477.7, 593.8, 485.2),
            Box("期末数", 646.8, 477.7, 670.3, 485.1),
            Box("所有者权益（或股", 396.3, 461.4, 459.8, 469.0),
            Box("63", 473.1, 462.1, 482.2, 468.1),
            Box("13,931,912.29", 557.3, 462.1, 614.2, 468.1),
            Box("17,068,754.79", 633.8, 462.1, 690.7, 468.1),
            Box("东权益）合计", 396.7, 452.1, 443.8, 459.7),
            Box("负债和所有者权益", 396.5, 442.4, 459.7, 449.8),
            Box("64", 473.1, 443.0, 482.4, 449.0),
            Box("27,639,243.24", 556.8, 443.1, 614.3, 449.0),
            Box("33,451,533.97", 633.4, 443.0, 690.7, 449.0),
            Box("（或股东权益）总", 401.7, 433.0, 459.8, 440.6),
            Box("计", 396.5, 423.9, 403.8, 431.2)};
}

// One cell of a spreadsheet's name column and the line's amounts, as
// LibreOffice prints a sheet whose long names wrap in their cells.
struct SheetCell {
    QStringList lines;   // the name as the cell wraps it
    bool amounts = true;
};

enum class CellAlign { Top, Middle, Bottom };

// The cells one under the other below the heading row (项目 | 期末余额 |
// 上年年末余额): each line of a cell linePitch under the one before, the
// rows rowPitch apart plus the lines a cell adds, glyphs 4.1 high and 4.1
// wide (the longest lines, 16 glyphs, fill the cell), the amounts where the
// cell's alignment sets them. Each line's closing amount is its index + 1.
QList<TextBox> SpreadsheetCells(const QList<SheetCell> &cells, CellAlign align, double rowPitch = 7.0,
                                double linePitch = 6.3)
{
    QList<TextBox> page = {Box("资产负债表", 80, 730, 120, 738), Box("项目", 40, 712, 50, 717),
                           Box("期末余额", 150, 712, 178, 717), Box("上年年末余额", 200, 712, 242, 717)};
    double top = 710;
    for (int i = 0; i < cells.size(); ++i) {
        const SheetCell &cell = cells.at(i);
        const double height = rowPitch + linePitch * (cell.lines.size() - 1);
        const double first = align == CellAlign::Top ? top - rowPitch / 2
                             : align == CellAlign::Bottom ? top - height + rowPitch / 2 + linePitch * (cell.lines.size() - 1)
                                                          : top - height / 2 + linePitch * (cell.lines.size() - 1) / 2;
        for (int j = 0; j < cell.lines.size(); ++j) {
            const double y = first - j * linePitch;
            const QString &text = cell.lines.at(j);
            // A closing bracket's glyph box stands a little left of the
            // cell's other lines.
            const double left = text.startsWith(QChar(0xFF09)) ? 19.8 : 20;
            TextBox line = Box(text, left, y - 2.05, left + 4.1 * text.size(), y + 2.05);
            // The worker gives a line's runs of figures and of words apart:
            // an item number (1.), a closing bracket before a name's word.
            const int split = text.size() > 1 && text.at(0).isDigit() && text.at(1) == QLatin1Char('.') ? 2
                              : text.startsWith(QChar(0xFF09))                                       ? 1
                                                                                                     : 0;
            if (split > 0 && split < text.size())
                line.parts = {Box(text.left(split), left, y - 2.05, left + 4.1 * split, y + 2.05),
                              Box(text.mid(split), left + 4.1 * split, y - 2.05, line.right, y + 2.05)};
            page << line;
        }
        if (cell.amounts) {
            const double y = align == CellAlign::Top ? first
                             : align == CellAlign::Bottom ? first - linePitch * (cell.lines.size() - 1)
                                                          : top - height / 2;
            const QString closing = QStringLiteral("%1.00").arg(i + 1);
            page << Box(closing, 178 - 2.2 * closing.size(), y - 1.85, 178, y + 1.85)
                 << Box(QStringLiteral("9.00"), 233.2, y - 1.85, 242, y + 1.85);
        }
        top -= height;
    }
    return page;
}

// A row as GroupTextBoxRows gives it: its boxes by left, its centre theirs.
TextRow RowOf(const QList<TextBox> &boxes)
{
    TextRow row;
    row.boxes = boxes;
    for (const TextBox &box : boxes) {
        row.centre += box.CentreY() / boxes.size();
        row.height = std::max({row.height, box.Height(), 1.0});
    }
    return row;
}

QStringList RowTexts(const QList<TextRow> &rows)
{
    QStringList texts;
    for (const TextRow &row : rows) {
        QStringList words;
        for (const TextBox &box : row.boxes)
            words << box.text;
        texts << words.join(QLatin1Char('|'));
    }
    return texts;
}

}   // namespace

class StatementNameLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void NamesTheirCellsWrap_data();
    void NamesTheirCellsWrap();
    void NamesTheirSpreadsheetCellsWrap_data();
    void NamesTheirSpreadsheetCellsWrap();
    void AClaimsNameWrapsBesideTheAssets();
    void RestOfANameOnThePageAfter_data();
    void RestOfANameOnThePageAfter();
    void ANameAfterATranslationOnThePageAfter();
    void ACellOfLinesAtopThePageAfter_data();
    void ACellOfLinesAtopThePageAfter();
    void FixedRowsCutTheirNames_data();
    void FixedRowsCutTheirNames();
    void MarksOfANameOnARowOfTheirOwn();
    void NamesTheFormsTell_data();
    void NamesTheFormsTell();
    void ARemarkEndsItsName_data();
    void ARemarkEndsItsName();
    void ATotalEndsItsName();
    void ANumberedLinesAmountsBetweenItsNamesLines();
    void NilLinesStandWhole_data();
    void NilLinesStandWhole();
    void ClosingRestsBesideTheNextName_data();
    void ClosingRestsBesideTheNextName();
};

void StatementNameLinesTest::NamesTheirCellsWrap_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QStringList>("names");   // of the lines with amounts, top first
    QTest::addColumn<QList<double>>("numbers");   // their line numbers
    QTest::addColumn<QString>("alone");   // a line without amounts that stays one, or empty
    const QStringList taxes = {"土地增值税", "城镇土地使用税、房产税、车船税、印花税",
                               "教育费附加、矿产资源补偿费、排污费", "销售费用"};
    QTest::newRow("the rest under a name filling its cell")
        << WrappedTaxesPage() << taxes << QList<double> {8, 9, 10, 11} << QString();
    const QStringList unwrapped = {"土地增值税", "城镇土地使用税、房产税、车船税、印",
                                   "教育费附加、矿产资源补偿费、排污费", "销售费用"};
    // Where the words make no line of a form together, the print decides.
    TaxesPrint print;
    print.rest = QStringLiteral("花税等");
    // The same pitch above and below: a line of its own, as a
    // spreadsheet's rows all stand apart.
    print.nextRaised = 0.55;
    QTest::newRow("as near the next line")
        << WrappedTaxesPage(print) << unwrapped << QList<double> {8, 9, 10, 11} << QStringLiteral("花税等");
    // Together a form's line: the rest of the name, however the print sets it.
    print.rest = QStringLiteral("花税");
    QTest::newRow("as near the next line, a form's line together")
        << WrappedTaxesPage(print) << taxes << QList<double> {8, 9, 10, 11} << QString();
    print = TaxesPrint();
    print.name = QStringLiteral("城镇土地使用税");
    print.nameRight = 150;
    QTest::newRow("under a name short of its cell")
        << WrappedTaxesPage(print)
        << QStringList {"土地增值税", "城镇土地使用税", "教育费附加、矿产资源补偿费、排污费", "销售费用"}
        << QList<double> {8, 9, 10, 11} << QStringLiteral("花税");
    // No other name starts where it does: nothing tells its cell's edge.
    print = TaxesPrint();
    print.rest = QStringLiteral("花税等");
    print.indent = 9;
    QTest::newRow("under a name alone at its indent")
        << WrappedTaxesPage(print) << unwrapped << QList<double> {8, 9, 10, 11} << QStringLiteral("花税等");
    // Further below it than a cell's lines stand, as rows of a print do.
    print = TaxesPrint();
    print.rest = QStringLiteral("花税等");
    print.restLowered = 2.5;
    print.nextRaised = -5;
    QTest::newRow("further than a cell's line")
        << WrappedTaxesPage(print) << unwrapped << QList<double> {8, 9, 10, 11} << QStringLiteral("花税等");
    print.rest = QStringLiteral("花税");
    QTest::newRow("further than a cell's line, a form's line together")
        << WrappedTaxesPage(print) << taxes << QList<double> {8, 9, 10, 11} << QString();
    // The line numbers stand between a name's lines, no part of it.
    QTest::newRow("line numbers between a name's lines")
        << WrappedTotalsPage() << QStringList {"所有者权益（或股东权益）合计", "负债和所有者权益（或股东权益）总计"}
        << QList<double> {63, 64} << QString();
}

// A Word table's cell wraps a name too long for it at the cell's edge, the
// rest a cell's line under it: the rest is the name's, and a line's
// number is never part of its name.
void StatementNameLinesTest::NamesTheirCellsWrap()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, numbers);
    QFETCH(QString, alone);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int previous = -1;
    for (int i = 0; i < names.size(); ++i) {
        const int row = RowOf(sheet, names.at(i));
        QVERIFY2(row > previous, qPrintable(names.at(i)));
        QCOMPARE(sheet.CellType(row, 1), int(WorkbookCell::Number));
        QCOMPARE(sheet.CellNumber(row, 1), numbers.at(i));
        QCOMPARE(sheet.CellType(row, 2), int(WorkbookCell::Number));
        QCOMPARE(sheet.CellType(row, 3), int(WorkbookCell::Number));
        previous = row;
    }
    if (!alone.isEmpty())
        QCOMPARE(RowOf(sheet, alone), RowOf(sheet, names.at(1)) + 1);
}

void StatementNameLinesTest::NamesTheirSpreadsheetCellsWrap_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QStringList>("names");   // of the lines with amounts, top first
    QTest::addColumn<QString>("alone");   // a line without amounts that stays one
    const QList<SheetCell> cells = {{{"未分配利润"}},
                                    {{"归属于母公司所有者权益（或股东权", "益）合计"}},
                                    {{"少数股东权益"}},
                                    {{"其他权益工具投资公允价值变动损益"}},
                                    {{"持有待售负债"}, false},
                                    {{"负债和所有者权益（或股东权益）总", "计"}}};
    const QStringList names = {"未分配利润", "归属于母公司所有者权益（或股东权益）合计", "少数股东权益",
                               "其他权益工具投资公允价值变动损益", "负债和所有者权益（或股东权益）总计"};
    // The amounts on the cell's first line, the rest nearer the next row
    // than a row's pitch; on its last, the first line as near the row above.
    QTest::newRow("cells aligned at their top") << SpreadsheetCells(cells, CellAlign::Top) << names << "持有待售负债";
    QTest::newRow("at their foot") << SpreadsheetCells(cells, CellAlign::Bottom) << names << "持有待售负债";
    QTest::newRow("in their middle") << SpreadsheetCells(cells, CellAlign::Middle) << names << "持有待售负债";
    // A cell's lines as far apart as the table's rows: the name tells.
    const QList<SheetCell> bracket = cells.mid(0, 5);
    QTest::newRow("lines as far apart as rows, the rest closing the bracket")
        << SpreadsheetCells(bracket, CellAlign::Top, 7.0, 7.0) << QStringList(names.mid(0, 4)) << "持有待售负债";
    QTest::newRow("at their foot, lines as far apart as rows")
        << SpreadsheetCells(bracket, CellAlign::Bottom, 7.0, 7.0) << QStringList(names.mid(0, 4)) << "持有待售负债";
    const QList<SheetCell> total = {{{"未分配利润"}},
                                    {{"所有者权益（或股东权益）合计"}},
                                    {{"负债和所有者权益（或股东权益）", "总计"}}};
    // The first line holds no amount but its item number; the rest begins
    // with the bracket it closes.
    const QList<SheetCell> numbered = {{{"（一）持续经营净利润"}},
                                       {{"1.归属于母公司股东的净利润（净", "亏损以“－”号填列）"}},
                                       {{"2.少数股东损益（净亏损以“－”", "号填列）"}},
                                       {{"四、净利润（净亏损以“－”号填列", "）"}},
                                       {{"五、其他综合收益的税后净额（损失", "）合计"}},
                                       {{"六、综合收益总额"}}};
    QTest::newRow("item numbers and closing brackets, at their foot")
        << SpreadsheetCells(numbered, CellAlign::Bottom)
        << QStringList {"（一）持续经营净利润", "1.归属于母公司股东的净利润（净亏损以“－”号填列）",
                        "2.少数股东损益（净亏损以“－”号填列）", "四、净利润（净亏损以“－”号填列）",
                        "五、其他综合收益的税后净额（损失）合计", "六、综合收益总额"}
        << QString();
    const QList<SheetCell> brackets = {{{"（一）持续经营净利润"}}, {{"四、净利润（净亏损以“－”号填列", "）"}},
                                       {{"五、其他综合收益的税后净额（损失", "）合计"}}, {{"六、综合收益总额"}}};
    QTest::newRow("closing brackets, at their top")
        << SpreadsheetCells(brackets, CellAlign::Top)
        << QStringList {"（一）持续经营净利润", "四、净利润（净亏损以“－”号填列）", "五、其他综合收益的税后净额（损失）合计",
                        "六、综合收益总额"}
        << QString();
    // A name short of its cell did not wrap: the line under it is its own.
    const QList<SheetCell> shortName = {{{"未分配利润"}}, {{"少数股东权益", "合计"}}, {{"其他权益工具投资公允价值变动损益"}}};
    QTest::newRow("under a name short of its cell")
        << SpreadsheetCells(shortName, CellAlign::Top)
        << QStringList {"未分配利润", "少数股东权益", "其他权益工具投资公允价值变动损益"} << "合计";
    QTest::newRow("a bare 总计 under its name, lines as far apart as rows")
        << SpreadsheetCells(total, CellAlign::Top, 7.0, 7.0)
        << QStringList {"未分配利润", "所有者权益（或股东权益）合计", "负债和所有者权益（或股东权益）总计"} << QString();
}

// A spreadsheet printed with its long names wrapped in their cells: the
// lines of a cell are one name, whichever line holds the amounts; a line
// under a name filling its cell a row's pitch below is a line of its own.
void StatementNameLinesTest::NamesTheirSpreadsheetCellsWrap()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QStringList, names);
    QFETCH(QString, alone);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int previous = -1;
    for (const QString &name : qAsConst(names)) {
        const int row = RowOf(sheet, name);
        QVERIFY2(row > previous, qPrintable(name));
        QCOMPARE(sheet.CellType(row, 1), int(WorkbookCell::Number));
        QCOMPARE(sheet.CellNumber(row, 2), 9.0);
        previous = row;
    }
    if (!alone.isEmpty()) {
        const int row = RowOf(sheet, alone);
        QVERIFY2(row > 0, qPrintable(alone));
        QCOMPARE(sheet.CellType(row, 1), 0);
    }
}

// A two-sided balance sheet printed so: the claims' name column wraps a
// name whose rest begins with the bracket it closes (）合计, the worker's
// runs of a bracket and a word), the amounts on the rest's line; the assets
// beside it are one line each.
void StatementNameLinesTest::AClaimsNameWrapsBesideTheAssets()
{
    QList<TextBox> page = {Box("资产负债表", 200, 730, 240, 738), Box("资产", 40, 712, 50, 717),
                           Box("期末余额", 110, 712, 138, 717), Box("负债和所有者权益", 160, 712, 200, 717),
                           Box("期末余额", 250, 712, 278, 717)};
    const auto asset = [&page](const QString &name, double y, const QString &amount) {
        page << Box(name, 20, y - 2.05, 20 + 4.1 * name.size(), y + 2.05)
             << Box(amount, 138 - 2.2 * amount.size(), y - 1.85, 138, y + 1.85);
    };
    const auto claim = [&page](const QString &name, double y) {
        page << Box(name, 150, y - 2.05, 150 + 4.1 * name.size(), y + 2.05);
    };
    const auto amount = [&page](const QString &figure, double y) {
        page << Box(figure, 278 - 2.2 * figure.size(), y - 1.85, 278, y + 1.85);
    };
    asset("货币资金", 706.5, "1.00");
    claim("未分配利润", 706.5);
    amount("2.00", 706.5);
    // The claims' cell of two lines; the assets' line beside it at its foot.
    claim("归属于母公司所有者权益（或股东权益", 699.5);
    TextBox rest = Box("）合计", 150, 693.2 - 2.05, 150 + 4.1 * 3, 693.2 + 2.05);
    rest.parts = {Box("）", 150, rest.bottom, 154.1, rest.top), Box("合计", 154.1, rest.bottom, rest.right, rest.top)};
    page << rest;
    amount("3.00", 693.2);
    asset("存货", 693.2, "4.00");
    asset("资产总计", 686.2, "5.00");
    claim("负债和所有者权益总计", 686.2);
    amount("5.00", 686.2);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, QStringLiteral("归属于母公司所有者权益（或股东权益）合计"));
    QVERIFY(total > 0);
    QCOMPARE(sheet.CellNumber(total, 3), 3.0);
    QCOMPARE(sheet.CellText(total, 0), QStringLiteral("存货"));
    QCOMPARE(sheet.CellNumber(total, 1), 4.0);
}

void StatementNameLinesTest::RestOfANameOnThePageAfter_data()
{
    QTest::addColumn<double>("lastNameRight");   // the last line's name on the first page
    QTest::addColumn<QString>("top");   // the first line on the page after
    QTest::addColumn<QString>("rest");   // what goes on the name
    QTest::addColumn<QString>("last");   // that line's name
    const QString cut = QStringLiteral("无形资产及其他资");
    QTest::newRow("a name filling its cell") << 153.7 << "产合计"
                                             << "产合计" << cut;
    QTest::newRow("a name short of its cell") << 137.5 << "产合计"
                                              << "" << cut;
    QTest::newRow("a section's heading") << 153.7 << "递延税项："
                                         << "" << cut;
    QTest::newRow("under a section's heading filling its cell") << 153.7 << "实收资本"
                                                                << "" << "所有者权益（或股东权益）：";
    QTest::newRow("under its English filling its cell") << 153.7 << "Paid-in capital"
                                                        << "" << "Owners' equity:";
    // A total is whole: the claims' first heading begins atop the page
    // after, wrapped as in a web print's narrow cell (流动负 over 债：).
    QTest::newRow("under a total filling its cell") << 153.7 << "流动负"
                                                   << "" << "资产总计";
    QTest::newRow("under a remark filling its cell") << 153.7 << "资产处置"
                                                    << "" << "资产减值损失（损失以“－”号填列）";
}

// A Word table breaks a row over two pages: the first line atop the page
// after, without amounts and under a name that fills its cell, is the rest
// of that name, for the reader to append to it; the page's lines go on.
void StatementNameLinesTest::RestOfANameOnThePageAfter()
{
    QFETCH(double, lastNameRight);
    QFETCH(QString, top);
    QFETCH(QString, rest);
    QFETCH(QString, last);
    const auto line = [](const QString &name, double right, double bottom, const QString &number,
                         const QString &amount) {
        return QList<TextBox> {Box(name, 90.4, bottom, right, bottom + 7.4),
                               Box(number, 167.6, bottom + 0.6, 176.0, bottom + 6.6),
                               Box(amount, 264.1, bottom + 0.6, 308.1, bottom + 6.6),
                               Box(amount, 340.6, bottom + 0.6, 384.9, bottom + 6.6)};
    };
    const QList<TextBox> first =
        QList<TextBox> {Box("资产负债表", 356.6, 523.3, 435.7, 538.6), Box("资产", 115.4, 477.7, 130.4, 485.1),
                        Box("行次", 191.7, 477.7, 207.2, 485.1), Box("年初数", 264.4, 477.7, 287.8, 485.2),
                        Box("期末数", 340.8, 477.7, 364.3, 485.1)}
        + line("一年内到期的长期", 153.5, 458.6, "12", "137,731.32")
        + line("其他长期资产", 137.5, 84.4, "29", "93,487.67")
        + line(last, lastNameRight, 74.6, "30", "1,977,773.83");
    const QList<TextBox> next = QList<TextBox> {Box(top, 90.4, 531.3, 90.4 + 7.6 * top.size(), 538.7)}
        + line("递延税款借项", 137.8, 502.4, "31", "115,070.32");
    StatementHeader carried;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), first, nullptr, &carried);
    bool continued = false;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    QCOMPARE(carried.restOfNames.value(0), rest);
    QCOMPARE(RowOf(sheet, top) >= 0, rest.isEmpty());
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("递延税款借项")), 1), 31.0);
}

// A bilingual sheet's print: each cell's Chinese name over its translation,
// the amounts on the translation's line. The translation filling its cell
// ends the page; the Chinese atop the page after is the next cell's name,
// which its translation and amounts below it go with.
void StatementNameLinesTest::ANameAfterATranslationOnThePageAfter()
{
    const auto cell = [](const QString &name, const QString &english, double bottom, const QString &number,
                         const QString &amount) {
        return QList<TextBox> {Box(name, 90.4, bottom + 8.6, 90.4 + 7.6 * name.size(), bottom + 16.0),
                               Box(english, 90.4, bottom, 153.7, bottom + 7.4),
                               Box(number, 167.6, bottom + 0.6, 176.0, bottom + 6.6),
                               Box(amount, 264.1, bottom + 0.6, 308.1, bottom + 6.6),
                               Box(amount, 340.6, bottom + 0.6, 384.9, bottom + 6.6)};
    };
    const QList<TextBox> first =
        QList<TextBox> {Box("利润表", 356.6, 523.3, 435.7, 538.6), Box("项目", 115.4, 477.7, 130.4, 485.1),
                        Box("行次", 191.7, 477.7, 207.2, 485.1), Box("本期金额", 264.4, 477.7, 295.0, 485.2),
                        Box("上期金额", 340.8, 477.7, 371.4, 485.1)}
        + cell("加：其他收益", "Add: Other income items", 450.0, "10", "52,000.00")
        + cell("投资收益", "Investment income (losses)", 74.6, "11", "35,000.00");
    const QList<TextBox> next = cell("信用减值损失", "Credit impairment losses", 522.7, "12", "(48,200.00)")
                                + cell("资产减值损失", "Asset impairment losses", 493.8, "13", "1,500.00");
    StatementHeader carried;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), first, nullptr, &carried);
    bool continued = false;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    QCOMPARE(carried.restOfNames.value(0), QString());
    const auto amountOf = [&sheet](const QString &name) {
        for (int r = 0; r < sheet.LastRow(); ++r) {
            if (sheet.CellText(r, 0).startsWith(name))
                return sheet.CellNumber(r, 2);
        }
        return 0.0;
    };
    QCOMPARE(amountOf(QStringLiteral("信用减值损失")), -48200.0);
    QCOMPARE(amountOf(QStringLiteral("资产减值损失")), 1500.0);
}

void StatementNameLinesTest::ACellOfLinesAtopThePageAfter_data()
{
    QTest::addColumn<QString>("cut");   // the cell's lines atop the page after, |-separated
    QTest::addColumn<int>("figured");   // the line its amounts stand beside; -1: between the first two;
                                        // -2: none, 短期借款 under it
    QTest::newRow("centred, the amounts between its two lines") << "其他权益工具|投资" << -1;
    QTest::newRow("centred, a name the forms print alone first") << "一年内到期的|非流动资产" << -1;
    QTest::newRow("at its foot, five lines") << "一年内|到期|的非|流动|资产" << 4;
    QTest::newRow("at its foot, four lines") << "一年内|到期的|非流动|资产" << 3;
    QTest::newRow("a heading's lines, the amounts on the next line") << "流动|负债：" << -2;
}

// A Word table breaks its rows between pages where the page's last name
// fills its cell: the page after begins with a cell of its own, its lines
// about its amounts (set at its middle, or its foot), which is no rest of
// that name.
void StatementNameLinesTest::ACellOfLinesAtopThePageAfter()
{
    QFETCH(QString, cut);
    QFETCH(int, figured);
    const auto line = [](const QString &name, double bottom, const QString &number, const QString &amount,
                         double right = 0.0) {
        QList<TextBox> boxes;
        if (!name.isEmpty())
            boxes << Box(name, 90.4, bottom, right > 0.0 ? right : 90.4 + 7.6 * name.size(), bottom + 7.4);
        if (!amount.isEmpty())
            boxes << Box(number, 167.6, bottom + 0.6, 176.0, bottom + 6.6)
                  << Box(amount, 264.1, bottom + 0.6, 308.1, bottom + 6.6)
                  << Box(amount, 340.6, bottom + 0.6, 384.9, bottom + 6.6);
        return boxes;
    };
    const QList<TextBox> first =
        QList<TextBox> {Box("资产负债表", 356.6, 523.3, 435.7, 538.6), Box("资产", 115.4, 477.7, 130.4, 485.1),
                        Box("行次", 191.7, 477.7, 207.2, 485.1), Box("年初数", 264.4, 477.7, 287.8, 485.2),
                        Box("期末数", 340.8, 477.7, 364.3, 485.1)}
        + line("一年内到期的长期", 458.6, "12", "137,731.32", 153.5) + line("其他长期资产", 84.4, "29", "93,487.67")
        + line("无形资产及其他资", 74.6, "30", "1,977,773.83", 153.7);
    const QStringList lines = cut.split(QLatin1Char('|'));
    QList<TextBox> next;
    double bottom = 531.3;
    for (int k = 0; k < lines.size(); ++k) {
        if (figured < 0 && k == 1) {
            next << line(QString(), bottom + 4.7, "31", "115,070.32");
        }
        next << line(lines.at(k), bottom, "31", k == figured ? QStringLiteral("115,070.32") : QString());
        bottom -= 9.4;
    }
    const QString named = figured == -2 ? QStringLiteral("短期借款") : lines.join(QString());
    if (figured == -2)
        next << line(named, bottom - 3.0, "31", "115,070.32");
    next << line("递延税款借项", bottom - 15.0, "32", "15,070.32");
    StatementHeader carried;
    RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), first, nullptr, &carried);
    bool continued = false;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QString(), next, nullptr, &carried, &continued);
    QVERIFY(continued);
    QCOMPARE(carried.restOfNames.value(0), QString());
    QVERIFY2(RowOf(sheet, lines.join(QString())) >= 0, qPrintable(lines.join(QString())));
    const int row = RowOf(sheet, named);
    QVERIFY2(row >= 0, qPrintable(named));
    QCOMPARE(sheet.CellNumber(row, 1), 31.0);
    QCOMPARE(sheet.CellNumber(RowOf(sheet, QStringLiteral("递延税款借项")), 1), 32.0);
}

void StatementNameLinesTest::FixedRowsCutTheirNames_data()
{
    QTest::addColumn<double>("rowPitch");   // the rows' amounts, one under the other
    QTest::addColumn<double>("restBelow");   // a wrapped cell's second line under its first
    QTest::addColumn<bool>("fixed");   // the rows stand no further apart for a second line
    QTest::addColumn<bool>("centred");   // a cell's lines about its amounts, which stand between them
    QTest::newRow("rows of a fixed height, the second line past the cell's foot") << 25.4 << 14.8 << true << false;
    QTest::newRow("rows of a fixed height, another font") << 22.0 << 13.6 << true << false;
    QTest::newRow("rows opening for the second line") << 25.4 << 14.8 << false << false;
    QTest::newRow("rows high enough for two lines, centred") << 34.0 << 14.8 << true << true;
}

// A Word table of rows of an exact height cuts a name wrapped past it: the
// cell's second line, set past its foot, stands nearer the next row's line
// than its own first line. It is its own cell's (the rows' amounts a row
// apart, no further for it), never the first line of the next.
void StatementNameLinesTest::FixedRowsCutTheirNames()
{
    QFETCH(double, rowPitch);
    QFETCH(double, restBelow);
    QFETCH(bool, fixed);
    QFETCH(bool, centred);
    const QList<QStringList> cells = {{"加：其他收益"}, {"投资收益（损失", "以“－”号填"}, {"信用减值损失", "（损失"},
                                      {"资产减值损失", "（损失"}, {"加：营业外收入"}, {"减：营业外支出"}};
    QList<TextBox> page = {Box("利润表", 262.8, 729.7, 310.0, 747.9), Box("项目", 150, 700, 168, 708.1),
                           Box("本期金额", 300, 700, 336, 708.1), Box("上期金额", 400, 700, 436, 708.1)};
    double top = 680.0;
    for (int i = 0; i < cells.size(); ++i) {
        const QStringList &lines = cells.at(i);
        for (int k = 0; k < lines.size(); ++k) {
            const double bottom = top - restBelow * k + (centred ? restBelow * (lines.size() - 1) / 2 : 0.0);
            page << Box(lines.at(k), 138.8, bottom, 138.8 + 9.0 * lines.at(k).size(), bottom + 8.1);
        }
        const QString amount = QStringLiteral("%1,000.00").arg(i + 1);
        page << Box(amount, 360 - 4.9 * amount.size(), top + 0.3, 360, top + 6.8)
             << Box(amount, 460 - 4.9 * amount.size(), top + 0.3, 460, top + 6.8);
        top -= rowPitch + (fixed ? 0.0 : restBelow * (lines.size() - 1));
    }
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(4, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (int i = 0; i < cells.size(); ++i) {
        const int row = RowOf(sheet, cells.at(i).join(QString()));
        QVERIFY2(row >= 0, qPrintable(cells.at(i).join(QString())));
        QCOMPARE(sheet.CellNumber(row, 1), (i + 1) * 1000.0);
    }
}

// A scan's word layer sets the 、 of 七、每股收益： so low that it makes a row
// of its own, the heading's row and the next line's each a little more
// than its reach away: it goes inside the heading.
void StatementNameLinesTest::MarksOfANameOnARowOfTheirOwn()
{
    const QList<TextBox> page = {Box("利润表", 398.5, 553.8, 443.9, 568.5),
                                 Box("项目", 175, 500, 191, 508),
                                 Box("本期金额", 560, 500, 596, 508),
                                 Box("上期金额", 760, 500, 796, 508),
                                 Box("六、综合收益总额", 32.9, 70.4, 92.8, 77.0),
                                 Box("13,413,987.86", 559.6, 70.6, 606.9, 76.3),
                                 Box("10,181,961.07", 760.7, 71.1, 807.5, 76.7),
                                 Box("七", 32.8, 59.4, 38.8, 65.9),
                                 Box("、", 40.2, 58.4, 42.0, 60.4),
                                 Box("每股收益：", 48.2, 59.3, 81.0, 66.3),
                                 Box("（一）基本每股收益", 35.2, 47.4, 100.0, 55.5),
                                 Box("0.42", 592.7, 48.8, 606.5, 54.5),
                                 Box("0.32", 793.7, 48.5, 807.0, 54.1)};
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(2, QStringLiteral("利润表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int heading = RowOf(sheet, QStringLiteral("七、每股收益："));
    QVERIFY(heading > 0);
    QCOMPARE(RowOf(sheet, QStringLiteral("六、综合收益总额")), heading - 1);
    QCOMPARE(RowOf(sheet, QStringLiteral("（一）基本每股收益")), heading + 1);
    QCOMPARE(RowOf(sheet, QStringLiteral("、")), -1);
}

namespace {

// A line of a balance sheet printed one-sided: its name's lines (the
// first at its indent, the rest from the cell's margin, 4 units left) a
// cell's line (10.5) apart, the amounts on the line given, the next line
// after below its last.
struct PrintedLine {
    QStringList lines;
    int amountsOn = 0;
    double after = 16;
};

QList<TextBox> OneSidedPage(const QList<PrintedLine> &lines)
{
    QList<TextBox> page = {Box("资产负债表", 380, 760, 440, 772), Box("项目", 120, 730, 136, 738),
                           Box("期末余额", 400, 730, 436, 738), Box("上年年末余额", 520, 730, 574, 738)};
    double top = 712;
    int number = 1;
    for (const PrintedLine &line : lines) {
        for (int j = 0; j < line.lines.size(); ++j) {
            const double y = top - 10.5 * j;
            const double left = j == 0 ? 60 : 56;
            page << Box(line.lines.at(j), left, y, left + 8.2 * line.lines.at(j).size(), y + 8);
            if (j == line.amountsOn) {
                const QString amount = QStringLiteral("%1,000.00").arg(number++);
                page << Box(amount, 436 - 4.5 * amount.size(), y + 0.5, 436, y + 7.5)
                     << Box(amount, 574 - 4.5 * amount.size(), y + 0.5, 574, y + 7.5);
            }
        }
        top -= 10.5 * (line.lines.size() - 1) + line.after;
    }
    return page;
}

}   // namespace

namespace {

// A piece the worker gave with the runs it split it into.
TextBox Parted(TextBox box, const QList<TextBox> &parts)
{
    box.parts = parts;
    return box;
}

// An income statement printed from a web page by Chromium, its name column
// 2 cm wide: each remark's name over four lines, its amounts centred
// between the second and the third, the next name's first line as near
// the remark's last as its own lines stand (the worker's boxes, the
// heading row of the statement's page set over them).
QList<TextBox> WebRemarksPage(bool serif)
{
    if (!serif)
        return {
        Box(QStringLiteral("项目"), 43.7, 306.9, 65.7, 317.7),
        Box(QStringLiteral("本期金额"), 107.2, 306.8, 154.7, 318.3),
        Box(QStringLiteral("上期金额"), 456.4, 306.8, 503.6, 318.3)
,
        Box(QStringLiteral("公允价值"), 44.1, 282.7, 91.0, 293.9),
        Box(QStringLiteral("变动收益"), 44.1, 264.7, 91.0, 275.9),
        Parted(Box(QStringLiteral("（损失以"), 51.8, 246.6, 91.1, 258.0), {Box(QStringLiteral("（"), 51.8, 246.6, 54.9, 258.0), Box(QStringLiteral("损失以"), 55.8, 246.7, 91.1, 257.8)}),
        Box(QStringLiteral("336"), 389.5, 247.6, 408.6, 256.4),
        Box(QStringLiteral("614"), 413.1, 247.6, 432.1, 256.4),
        Box(QStringLiteral("01"), 436.4, 247.6, 448.3, 256.4),
        Box(QStringLiteral("311"), 738.4, 247.6, 757.2, 256.4),
        Box(QStringLiteral("508"), 761.7, 247.6, 780.8, 256.4),
        Box(QStringLiteral("77"), 785.3, 247.7, 797.4, 256.3),
        Box(QStringLiteral(","), 409.7, 245.4, 411.8, 249.2),
        Box(QStringLiteral("."), 433.3, 247.6, 434.9, 249.2),
        Box(QStringLiteral(","), 758.7, 245.4, 760.7, 249.2),
        Box(QStringLiteral("."), 782.2, 247.6, 783.8, 249.2),
        Box(QStringLiteral("“"), 51.0, 236.5, 55.1, 239.9),
        Box(QStringLiteral("”"), 67.9, 236.4, 72.0, 239.8),
        Box(QStringLiteral("号"), 80.3, 228.8, 90.7, 239.3),
        Box(QStringLiteral("－"), 57.1, 233.8, 65.9, 234.6),
        Parted(Box(QStringLiteral("填列）"), 43.9, 210.6, 71.2, 222.0), {Box(QStringLiteral("填列"), 43.9, 210.7, 66.6, 221.8), Box(QStringLiteral("）"), 68.1, 210.6, 71.2, 222.0)}),
        Box(QStringLiteral("信用减值"), 43.9, 188.9, 91.0, 200.0),
        Parted(Box(QStringLiteral("损失（损"), 43.8, 170.8, 91.1, 182.2), {Box(QStringLiteral("损失"), 43.8, 171.0, 67.2, 182.0), Box(QStringLiteral("（"), 75.8, 170.8, 78.9, 182.2), Box(QStringLiteral("损"), 79.8, 171.0, 91.1, 182.0)}),
        Box(QStringLiteral("(478,831.63)"), 382.1, 160.6, 448.0, 172.8),
        Box(QStringLiteral("(425,879.89)"), 731.0, 160.6, 796.9, 172.8),
        Box(QStringLiteral("失以"), 44.0, 152.9, 67.1, 164.0),
        Box(QStringLiteral("“"), 75.0, 160.7, 79.1, 164.1),
        Box(QStringLiteral("”"), 91.9, 160.7, 96.0, 164.1),
        Box(QStringLiteral("－"), 81.1, 158.1, 89.9, 158.9),
        Parted(Box(QStringLiteral("号填列）"), 44.3, 134.8, 83.2, 146.2), {Box(QStringLiteral("号填列"), 44.3, 134.9, 78.6, 146.0), Box(QStringLiteral("）"), 80.1, 134.8, 83.2, 146.2)}),
        Box(QStringLiteral("资产减值"), 44.1, 113.2, 91.0, 124.3),
        Parted(Box(QStringLiteral("损失（损"), 43.8, 95.1, 91.1, 106.5), {Box(QStringLiteral("损失"), 43.8, 95.2, 67.2, 106.3), Box(QStringLiteral("（"), 75.8, 95.1, 78.9, 106.5), Box(QStringLiteral("损"), 79.8, 95.2, 91.1, 106.3)}),
        Box(QStringLiteral("(288,533.29)"), 382.1, 84.9, 448.0, 97.0),
        Box(QStringLiteral("(260,402.66)"), 731.0, 84.9, 796.9, 97.0),
        Box(QStringLiteral("失以"), 44.0, 77.2, 67.1, 88.3),
        Box(QStringLiteral("“"), 75.0, 85.0, 79.1, 88.4),
        Box(QStringLiteral("”"), 91.9, 84.9, 96.0, 88.3),
        Box(QStringLiteral("－"), 81.1, 82.3, 89.9, 83.1),
        Parted(Box(QStringLiteral("号填列）"), 44.3, 59.1, 83.2, 70.5), {Box(QStringLiteral("号填列"), 44.3, 59.2, 78.6, 70.3), Box(QStringLiteral("）"), 80.1, 59.1, 83.2, 70.5)})
};
    return {
        Box(QStringLiteral("项目"), 43.1, 312.6, 65.3, 324.4),
        Box(QStringLiteral("本期金额"), 105.7, 312.5, 154.0, 324.5),
        Box(QStringLiteral("上期金额"), 455.4, 312.5, 503.6, 324.5)
,
        Box(QStringLiteral("公允价值"), 43.1, 295.8, 90.4, 307.3),
        Box(QStringLiteral("变动收益"), 43.1, 278.9, 90.3, 290.1),
        Parted(Box(QStringLiteral("（损失以"), 50.6, 261.2, 91.2, 272.9), {Box(QStringLiteral("（"), 50.6, 261.7, 54.0, 272.9), Box(QStringLiteral("损失以"), 55.2, 261.2, 91.2, 272.7)}),
        Box(QStringLiteral("336"), 389.1, 262.5, 407.7, 271.3),
        Box(QStringLiteral("614"), 412.8, 262.5, 431.7, 271.3),
        Box(QStringLiteral("01"), 436.5, 262.5, 448.3, 271.3),
        Box(QStringLiteral("311"), 738.8, 262.5, 757.1, 271.3),
        Box(QStringLiteral("508"), 762.4, 262.5, 781.0, 271.3),
        Box(QStringLiteral("77"), 786.2, 262.7, 798.0, 271.1),
        Box(QStringLiteral(","), 409.1, 260.6, 411.0, 264.0),
        Box(QStringLiteral("."), 433.2, 262.5, 434.7, 264.0),
        Box(QStringLiteral(","), 758.7, 260.6, 760.6, 264.0),
        Box(QStringLiteral("."), 782.9, 262.5, 784.3, 264.0),
        Box(QStringLiteral("“"), 49.6, 252.3, 53.8, 255.7),
        Box(QStringLiteral("”"), 67.7, 252.3, 71.9, 255.7),
        Box(QStringLiteral("号"), 79.3, 244.5, 90.2, 255.4),
        Box(QStringLiteral("－"), 56.2, 249.6, 65.3, 250.1),
        Parted(Box(QStringLiteral("填列）"), 43.2, 226.7, 70.9, 238.4), {Box(QStringLiteral("填列"), 43.2, 226.7, 66.0, 238.3), Box(QStringLiteral("）"), 67.5, 227.2, 70.9, 238.4)}),
        Box(QStringLiteral("信用减值"), 43.1, 206.8, 90.4, 218.1),
        Parted(Box(QStringLiteral("损失（损"), 43.2, 189.5, 90.8, 200.9), {Box(QStringLiteral("损失"), 43.2, 189.5, 66.4, 200.7), Box(QStringLiteral("（"), 74.6, 189.7, 78.0, 200.9), Box(QStringLiteral("损"), 79.2, 189.5, 90.8, 200.7)}),
        Box(QStringLiteral("(478,831.63)"), 380.9, 179.1, 448.0, 191.5),
        Box(QStringLiteral("(425,879.89)"), 730.6, 179.1, 797.7, 191.5),
        Box(QStringLiteral("“"), 73.6, 180.3, 77.8, 183.7),
        Box(QStringLiteral("”"), 91.7, 180.3, 95.9, 183.7),
        Box(QStringLiteral("失以"), 43.2, 171.9, 67.2, 183.5),
        Box(QStringLiteral("－"), 80.2, 177.6, 89.3, 178.1),
        Parted(Box(QStringLiteral("号填列）"), 43.3, 154.7, 82.9, 166.4), {Box(QStringLiteral("号填列"), 43.3, 154.7, 78.0, 166.3), Box(QStringLiteral("）"), 79.5, 155.2, 82.9, 166.4)}),
        Box(QStringLiteral("资产减值"), 43.5, 134.6, 90.4, 146.2),
        Parted(Box(QStringLiteral("损失（损"), 43.2, 117.5, 90.8, 128.9), {Box(QStringLiteral("损失"), 43.2, 117.5, 66.4, 128.7), Box(QStringLiteral("（"), 74.6, 117.7, 78.0, 128.9), Box(QStringLiteral("损"), 79.2, 117.5, 90.8, 128.7)}),
        Box(QStringLiteral("(288,533.29)"), 380.9, 107.1, 448.0, 119.5),
        Box(QStringLiteral("(260,402.66)"), 730.6, 107.1, 797.7, 119.5),
        Box(QStringLiteral("“"), 73.6, 108.3, 77.8, 111.7),
        Box(QStringLiteral("”"), 91.7, 108.3, 95.9, 111.7),
        Box(QStringLiteral("失以"), 43.2, 99.9, 67.2, 111.5),
        Box(QStringLiteral("－"), 80.2, 105.6, 89.3, 106.1),
        Parted(Box(QStringLiteral("号填列）"), 43.3, 82.7, 82.9, 94.4), {Box(QStringLiteral("号填列"), 43.3, 82.7, 78.0, 94.3), Box(QStringLiteral("）"), 79.5, 83.2, 82.9, 94.4)})
};
}

}   // namespace

void StatementNameLinesTest::NamesTheFormsTell_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QStringList>("names");  // of the lines with amounts, top first
    // The rest nearer the next line than its own, from the cell's margin:
    // together a form's line.
    QTest::newRow("the rest under the amounts")
        << OneSidedPage({{{"未分配利润"}, 0}, {{"归属于母公司所有者权益", "（或股东权益）合计"}, 0, 9}, {{"少数股东权益"}, 0}})
        << QStringList{"未分配利润", "归属于母公司所有者权益（或股东权益）合计", "少数股东权益"};
    QTest::newRow("a remark under the amounts")
        << OneSidedPage({{{"信用减值损失", "（损失以“-”号填列）"}, 0, 9}, {{"资产减值损失"}, 0}})
        << QStringList{"信用减值损失（损失以“-”号填列）", "资产减值损失"};
    QTest::newRow("a bracket the name leaves open")
        << OneSidedPage({{{"所有者权益（或股东权", "益）合计"}, 0, 9}, {{"负债和所有者权益（或股东权益）总计"}, 0}})
        << QStringList{"所有者权益（或股东权益）合计", "负债和所有者权益（或股东权益）总计"};
    // A company's own line, no form's: its brackets tell.
    QTest::newRow("a company's line leaving its bracket open")
        << OneSidedPage({{{"技术服务收入（损失以“－”", "号填列）"}, 0, 9}, {{"营业外收入"}, 0}})
        << QStringList{"技术服务收入（损失以“－”号填列）", "营业外收入"};
    // The first line short of its cell nearer the line above, the amounts
    // on the last.
    QTest::newRow("the first line above the amounts")
        << OneSidedPage({{{"其他应付款"}, 0, 9}, {{"一年内到期的非流动", "负债"}, 1}, {{"其他流动负债"}, 0}})
        << QStringList{"其他应付款", "一年内到期的非流动负债", "其他流动负债"};
    // A Word table's narrow cells, set at their foot or their top, its rows
    // as close as a cell's lines: a name over three lines or four, its
    // amounts beside its last or its first.
    QTest::newRow("three lines, the amounts on the last")
        << OneSidedPage({{{"其他应付款"}, 0, 11}, {{"应付", "职工", "薪酬"}, 2, 11}, {{"应交税费"}, 0, 11}})
        << QStringList{"其他应付款", "应付职工薪酬", "应交税费"};
    QTest::newRow("three lines, the amounts on the first")
        << OneSidedPage({{{"其他应付款"}, 0, 11}, {{"应付", "职工", "薪酬"}, 0, 11}, {{"应交税费"}, 0, 11}})
        << QStringList{"其他应付款", "应付职工薪酬", "应交税费"};
    QTest::newRow("a remark over three lines, the amounts on the last")
        << OneSidedPage({{{"公允价值变动收益"}, 0, 11},
                         {{"信用减值损失", "（损失", "以“－”号填", "列）"}, 3, 11},
                         {{"资产减值损失"}, 0, 11}})
        << QStringList{"公允价值变动收益", "信用减值损失（损失以“－”号填列）", "资产减值损失"};
    QTest::newRow("six lines, the amounts on the last")
        << OneSidedPage({{{"其中：对联营企业和合营企业的投资收益"}, 0, 11},
                         {{"以摊余成本计", "量的金融资产", "终止确认收益", "（损失", "以“－”号填", "列）"}, 5, 11},
                         {{"净敞口套期收益"}, 0, 11}})
        << QStringList{"其中：对联营企业和合营企业的投资收益", "以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）",
                       "净敞口套期收益"};
    QTest::newRow("four lines, the amounts on the second")
        << OneSidedPage({{{"其他应付款"}, 0, 11}, {{"一年内", "到期的", "非流动", "负债"}, 1, 11}, {{"其他流动负债"}, 0, 11}})
        << QStringList{"其他应付款", "一年内到期的非流动负债", "其他流动负债"};
}

// A name over two lines goes with the line holding its amounts where the
// forms' names say so, whatever the print's spacing says.
void StatementNameLinesTest::NamesTheFormsTell()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QStringList, names);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int previous = -1;
    for (const QString &name : names) {
        const int row = RowOf(sheet, name);
        QVERIFY2(row > previous, qPrintable(name));
        QCOMPARE(sheet.CellType(row, 1), int(WorkbookCell::Number));
        previous = row;
    }
}

namespace {

// A two-sided balance sheet converted from a PDF to a workbook and printed:
// every line of a cell on a row of its own, the rows 13.5 apart, glyphs
// 9.9 wide and 9.2 high, the amounts at their columns' right edges, their
// ink (7 high) lower than the names': a row of names alone stands nearer
// the row above than a row's pitch. A line is each side's name and its two
// amounts ("" for none).
struct ConvertedLine {
    QString name;
    QString closing;
    QString opening;
    QString claim;
    QString claimClosing;
    QString claimOpening;
};

QList<TextBox> ConvertedSheetPage(const QList<ConvertedLine> &lines)
{
    QList<TextBox> page = {Box("资产负债表", 85.9, 510.2, 135.4, 523.0), Box("资产", 54.9, 469.6, 74.7, 482.5),
                           Box("期末余额", 168.3, 469.6, 207.9, 482.5), Box("上年年末余额", 291.8, 469.6, 351.2, 482.5),
                           Box("负债和所有者权益", 415.2, 469.6, 494.4, 482.5),
                           Box("期末余额", 600.0, 469.6, 639.6, 482.5), Box("上年年末余额", 700.0, 469.6, 759.4, 482.5)};
    double top = 468.0;
    const auto name = [&page](const QString &text, double left, double y) {
        if (!text.isEmpty())
            page << Box(text, left, y - 3.8, left + 9.9 * text.size(), y + 5.4);
    };
    const auto amount = [&page](const QString &text, double right, double y) {
        if (!text.isEmpty())
            page << Box(text, right - (text.size() == 1 ? 3.6 : 5.7 * text.size()), y - 4.6, right, y + 2.4);
    };
    for (const ConvertedLine &line : lines) {
        const double y = top - 4.6;
        name(line.name, 54.9, y);
        amount(line.closing, 289.9, y);
        amount(line.opening, 413.4, y);
        name(line.claim, 415.2, y);
        amount(line.claimClosing, 662.9, y);
        amount(line.claimOpening, 786.4, y);
        top -= 13.5;
    }
    return page;
}

}   // namespace

namespace {

// A two-sided balance sheet printed from a web page by Chromium, its name
// columns 2 cm wide: 负债合计 beside 使用权资产 (wrapped over two lines),
// the equity's heading over three lines under it, as near as a cell's lines
// (the worker's boxes of 油气资产 to 实收资本 under the heading row of the
// statement's first page).
QList<TextBox> WebTotalOverHeadingPage()
{
    return {
        Box(QStringLiteral("负债和所"), 424.6, 567.4, 471.8, 579.0),
        Box(QStringLiteral("有者权益"), 424.4, 550.4, 472.0, 561.7),
        Box(QStringLiteral("资产"), 44.0, 540.7, 67.1, 552.7),
        Box(QStringLiteral("行次"), 107.1, 541.4, 130.8, 552.7),
        Box(QStringLiteral("期末余额"), 153.1, 540.8, 201.4, 552.7),
        Box(QStringLiteral("上年年末余额"), 288.8, 540.8, 361.0, 552.8),
        Box(QStringLiteral("行次"), 487.7, 541.4, 511.4, 552.7),
        Box(QStringLiteral("期末余额"), 533.7, 540.8, 582.0, 552.7),
        Box(QStringLiteral("上年年末余额"), 669.4, 540.8, 741.6, 552.8),
        Parted(Box(QStringLiteral("（或股东"), 431.8, 532.9, 472.7, 544.5), {Box(QStringLiteral("（"), 431.8, 533.1, 435.4, 544.4), Box(QStringLiteral("或股东"), 436.5, 532.9, 472.7, 544.5)}),
        Parted(Box(QStringLiteral("权益）"), 424.4, 515.8, 452.4, 527.2), {Box(QStringLiteral("权益"), 424.4, 515.9, 448.0, 527.2), Box(QStringLiteral("）"), 448.8, 515.8, 452.4, 527.2)}),
        Box(QStringLiteral("油气资产"), 44.0, 497.6, 91.0, 509.2),
        Box(QStringLiteral("25"), 107.6, 498.8, 119.5, 507.6),
        Box(QStringLiteral("351"), 221.7, 498.8, 240.1, 507.6),
        Box(QStringLiteral("101"), 245.8, 498.8, 263.8, 507.6),
        Box(QStringLiteral("05"), 269.1, 498.8, 281.1, 507.6),
        Box(QStringLiteral("296"), 357.4, 498.7, 376.0, 507.6),
        Box(QStringLiteral("766"), 381.1, 498.8, 399.7, 507.6),
        Box(QStringLiteral("14"), 405.2, 499.0, 417.1, 507.5),
        Box(QStringLiteral("59"), 488.0, 498.7, 500.1, 507.6),
        Box(QStringLiteral("37"), 585.2, 498.8, 597.1, 507.6),
        Box(QStringLiteral("732"), 602.4, 498.8, 620.9, 507.6),
        Box(QStringLiteral("929"), 625.9, 498.7, 644.5, 507.6),
        Box(QStringLiteral("22"), 649.7, 499.0, 661.7, 507.6),
        Box(QStringLiteral("30"), 720.9, 498.8, 732.9, 507.6),
        Box(QStringLiteral("607"), 738.0, 498.8, 756.5, 507.6),
        Box(QStringLiteral("241"), 761.8, 499.0, 780.1, 507.6),
        Box(QStringLiteral("68"), 785.4, 498.8, 797.4, 507.6),
        Box(QStringLiteral(","), 241.7, 496.8, 243.6, 500.2),
        Box(QStringLiteral("."), 265.8, 498.8, 267.3, 500.3),
        Box(QStringLiteral(","), 377.3, 496.8, 379.2, 500.2),
        Box(QStringLiteral("."), 401.5, 498.8, 402.9, 500.3),
        Box(QStringLiteral("债合计"), 424.4, 488.8, 459.7, 500.1),
        Box(QStringLiteral(","), 598.6, 496.8, 600.5, 500.2),
        Box(QStringLiteral(","), 622.3, 496.8, 624.2, 500.2),
        Box(QStringLiteral("."), 646.4, 498.8, 647.9, 500.3),
        Box(QStringLiteral(","), 734.3, 496.8, 736.2, 500.2),
        Box(QStringLiteral(","), 758.0, 496.8, 759.9, 500.2),
        Box(QStringLiteral("."), 782.1, 498.8, 783.6, 500.3),
        Box(QStringLiteral("使用权资"), 43.9, 467.6, 91.7, 479.1),
        Box(QStringLiteral("负债合计"), 424.7, 459.5, 471.7, 470.9),
        Box(QStringLiteral("26"), 107.6, 460.5, 119.5, 469.3),
        Box(QStringLiteral("3"), 211.2, 460.5, 216.5, 469.3),
        Box(QStringLiteral("173"), 222.2, 460.5, 240.2, 469.3),
        Box(QStringLiteral("145"), 245.8, 460.5, 264.0, 469.3),
        Box(QStringLiteral("10"), 269.5, 460.5, 281.1, 469.3),
        Box(QStringLiteral("2"), 346.9, 460.7, 352.3, 469.3),
        Box(QStringLiteral("620"), 357.4, 460.5, 376.0, 469.3),
        Box(QStringLiteral("867"), 381.1, 460.5, 399.5, 469.3),
        Box(QStringLiteral("28"), 404.8, 460.5, 416.7, 469.3),
        Box(QStringLiteral("60"), 488.1, 460.5, 500.1, 469.3),
        Box(QStringLiteral("108"), 579.1, 460.5, 597.2, 469.3),
        Box(QStringLiteral("966"), 602.2, 460.5, 620.9, 469.3),
        Box(QStringLiteral("394"), 626.0, 460.5, 645.0, 469.3),
        Box(QStringLiteral("91"), 649.6, 460.5, 661.5, 469.3),
        Box(QStringLiteral("89"), 721.0, 460.5, 732.9, 469.3),
        Box(QStringLiteral("703"), 738.1, 460.5, 756.5, 469.3),
        Box(QStringLiteral("302"), 761.7, 460.5, 780.3, 469.3),
        Box(QStringLiteral("73"), 785.5, 460.5, 797.3, 469.3),
        Box(QStringLiteral("产"), 43.9, 450.7, 55.0, 461.9),
        Box(QStringLiteral(","), 218.0, 458.6, 219.9, 462.0),
        Box(QStringLiteral(","), 241.7, 458.6, 243.6, 462.0),
        Box(QStringLiteral("."), 265.8, 460.5, 267.3, 462.0),
        Box(QStringLiteral(","), 353.6, 458.6, 355.6, 462.0),
        Box(QStringLiteral(","), 377.3, 458.6, 379.2, 462.0),
        Box(QStringLiteral("."), 401.5, 460.5, 402.9, 462.0),
        Box(QStringLiteral(","), 598.6, 458.6, 600.5, 462.0),
        Box(QStringLiteral(","), 622.3, 458.6, 624.2, 462.0),
        Box(QStringLiteral("."), 646.4, 460.5, 647.9, 462.0),
        Box(QStringLiteral(","), 734.3, 458.6, 736.2, 462.0),
        Box(QStringLiteral(","), 758.0, 458.6, 759.9, 462.0),
        Box(QStringLiteral("."), 782.1, 460.5, 783.6, 462.0),
        Box(QStringLiteral("所有者权"), 424.5, 429.7, 471.9, 440.8),
        Box(QStringLiteral("无形资产"), 43.9, 412.1, 91.0, 423.7),
        Parted(Box(QStringLiteral("益（或股"), 424.6, 412.3, 471.8, 423.6), {Box(QStringLiteral("益"), 424.6, 413.0, 435.7, 423.5), Box(QStringLiteral("（"), 443.9, 412.4, 447.3, 423.6), Box(QStringLiteral("或股"), 448.6, 412.3, 471.8, 423.5)}),
        Box(QStringLiteral("27"), 107.6, 413.5, 119.4, 422.1),
        Box(QStringLiteral("11"), 205.1, 413.5, 216.4, 422.0),
        Box(QStringLiteral("000"), 221.7, 413.3, 240.3, 422.1),
        Box(QStringLiteral("045"), 245.4, 413.3, 264.0, 422.1),
        Box(QStringLiteral("19"), 269.5, 413.2, 281.0, 422.1),
        Box(QStringLiteral("9"), 346.8, 413.2, 352.2, 422.1),
        Box(QStringLiteral("172"), 357.8, 413.5, 376.0, 422.1),
        Box(QStringLiteral("695"), 381.1, 413.2, 399.6, 422.1),
        Box(QStringLiteral("14"), 405.2, 413.5, 417.1, 422.0),
        Box(QStringLiteral(","), 218.0, 411.3, 219.9, 414.7),
        Box(QStringLiteral(","), 241.7, 411.3, 243.6, 414.7),
        Box(QStringLiteral("."), 265.8, 413.3, 267.3, 414.8),
        Box(QStringLiteral(","), 353.6, 411.3, 355.6, 414.7),
        Box(QStringLiteral(","), 377.3, 411.3, 379.2, 414.7),
        Box(QStringLiteral("."), 401.5, 413.3, 402.9, 414.8),
        Parted(Box(QStringLiteral("东权益）："), 424.5, 395.2, 469.6, 406.4), {Box(QStringLiteral("东权益"), 424.5, 395.3, 459.7, 406.3), Box(QStringLiteral("）"), 460.9, 395.2, 464.3, 406.4), Box(QStringLiteral("："), 468.1, 396.6, 469.6, 402.9)}),
        Box(QStringLiteral("实收资本"), 424.6, 373.8, 471.6, 385.4),
        Box(QStringLiteral("开发支出"), 44.0, 366.0, 90.5, 377.1),
        Box(QStringLiteral("28"), 107.6, 366.8, 119.5, 375.6),
        Box(QStringLiteral("1"), 211.6, 367.0, 216.4, 375.5),
        Box(QStringLiteral("485"), 221.5, 366.8, 240.3, 375.6),
        Box(QStringLiteral("280"), 245.4, 366.8, 264.0, 375.6),
        Box(QStringLiteral("95"), 269.0, 366.7, 281.1, 375.6),
        Box(QStringLiteral("1"), 347.3, 367.0, 352.1, 375.5),
        Box(QStringLiteral("204"), 357.4, 366.8, 376.3, 375.6),
        Box(QStringLiteral("797"), 381.1, 366.7, 399.5, 375.6),
        Box(QStringLiteral("67"), 404.7, 366.8, 416.6, 375.6),
        Box(QStringLiteral("61"), 488.1, 366.8, 499.9, 375.6),
        Box(QStringLiteral("23"), 585.3, 366.8, 597.2, 375.6),
        Box(QStringLiteral("004"), 602.3, 366.8, 621.3, 375.6),
        Box(QStringLiteral("473"), 625.8, 366.8, 644.5, 375.6),
        Box(QStringLiteral("05"), 649.7, 366.8, 661.7, 375.6),
        Box(QStringLiteral("18"), 721.4, 366.8, 732.9, 375.6),
        Box(QStringLiteral("886"), 738.1, 366.8, 756.6, 375.6),
        Box(QStringLiteral("761"), 761.8, 366.8, 780.1, 375.6),
        Box(QStringLiteral("33"), 785.4, 366.8, 797.3, 375.6),
        Box(QStringLiteral(","), 218.0, 364.8, 219.9, 368.2),
        Box(QStringLiteral(","), 241.7, 364.8, 243.6, 368.2),
        Box(QStringLiteral("."), 265.8, 366.8, 267.3, 368.3),
        Box(QStringLiteral(","), 353.6, 364.8, 355.6, 368.2),
        Box(QStringLiteral(","), 377.3, 364.8, 379.2, 368.2),
        Box(QStringLiteral("."), 401.5, 366.8, 402.9, 368.3),
        Parted(Box(QStringLiteral("（或股本）"), 431.9, 356.8, 476.3, 368.1), {Box(QStringLiteral("（"), 431.9, 356.9, 435.3, 368.1), Box(QStringLiteral("或股本"), 436.6, 356.8, 471.6, 368.0), Box(QStringLiteral("）"), 472.9, 356.9, 476.3, 368.1)}),
        Box(QStringLiteral(","), 598.6, 364.8, 600.5, 368.2),
        Box(QStringLiteral(","), 622.3, 364.8, 624.2, 368.2),
        Box(QStringLiteral("."), 646.4, 366.8, 647.9, 368.3),
        Box(QStringLiteral(","), 734.3, 364.8, 736.2, 368.2),
        Box(QStringLiteral(","), 758.0, 364.8, 759.9, 368.2),
        Box(QStringLiteral("."), 782.1, 366.8, 783.6, 368.3)
};
}

}   // namespace

namespace {

// The last two lines of a one-sided balance sheet printed from a web page
// by Chromium, its name column 2 cm wide: each name over four or five
// lines, its line number and amounts centred between the second and the
// third, the number at its cell's left, short of 行次 centred over it (the
// worker's boxes of the statement's last page under the heading row of
// its first).
QList<TextBox> WebCentredNumberedLinesPage()
{
    return {
        Box(QStringLiteral("行次"), 140.9, 557.5, 164.5, 568.9),
        Box(QStringLiteral("期末余额"), 329.0, 557.6, 376.5, 569.0),
        Box(QStringLiteral("上年年末余额"), 616.6, 557.6, 687.9, 569.0),
        Box(QStringLiteral("项目"), 59.3, 557.6, 81.3, 568.4),
        Box(QStringLiteral("所有者权"), 43.1, 543.7, 90.4, 554.8),
        Parted(Box(QStringLiteral("益（或股"), 43.3, 525.6, 90.3, 537.0), {Box(QStringLiteral("益"), 43.3, 526.1, 54.2, 536.8), Box(QStringLiteral("（"), 63.1, 525.6, 66.2, 537.0), Box(QStringLiteral("或股"), 67.5, 525.7, 90.3, 536.8)}),
        Box(QStringLiteral("71"), 106.0, 517.7, 118.0, 526.3),
        Box(QStringLiteral("75"), 423.4, 517.6, 435.5, 526.3),
        Box(QStringLiteral("196"), 440.5, 517.6, 458.9, 526.4),
        Box(QStringLiteral("493"), 463.0, 517.6, 482.1, 526.4),
        Box(QStringLiteral("67"), 486.7, 517.6, 498.8, 526.4),
        Box(QStringLiteral("63"), 722.8, 517.6, 734.8, 526.4),
        Box(QStringLiteral("212"), 739.3, 517.7, 758.2, 526.4),
        Box(QStringLiteral("818"), 762.7, 517.6, 781.5, 526.4),
        Box(QStringLiteral("73"), 786.0, 517.6, 798.1, 526.4),
        Parted(Box(QStringLiteral("东权益）"), 43.6, 507.6, 82.4, 519.0), {Box(QStringLiteral("东权益"), 43.6, 507.7, 78.2, 518.9), Box(QStringLiteral("）"), 79.3, 507.6, 82.4, 519.0)}),
        Box(QStringLiteral(","), 436.7, 515.4, 438.7, 519.2),
        Box(QStringLiteral(","), 460.0, 515.4, 462.1, 519.2),
        Box(QStringLiteral("."), 483.6, 517.6, 485.2, 519.2),
        Box(QStringLiteral(","), 736.1, 515.4, 738.1, 519.2),
        Box(QStringLiteral(","), 759.4, 515.4, 761.4, 519.2),
        Box(QStringLiteral("."), 783.0, 517.6, 784.5, 519.2),
        Box(QStringLiteral("合计"), 43.2, 489.7, 66.3, 500.8),
        Box(QStringLiteral("负债和所"), 43.4, 468.0, 90.2, 479.0),
        Box(QStringLiteral("有者权益"), 43.2, 449.9, 90.2, 461.0),
        Parted(Box(QStringLiteral("（或股东"), 51.1, 431.8, 90.0, 443.2), {Box(QStringLiteral("（"), 51.1, 431.8, 54.2, 443.2), Box(QStringLiteral("或股东"), 55.5, 432.0, 90.0, 443.1)}),
        Box(QStringLiteral("72"), 106.0, 433.0, 118.2, 441.7),
        Box(QStringLiteral("184"), 417.2, 432.8, 435.7, 441.7),
        Box(QStringLiteral("162"), 440.5, 432.8, 458.8, 441.7),
        Box(QStringLiteral("888"), 463.3, 432.8, 482.2, 441.7),
        Box(QStringLiteral("58"), 486.4, 432.8, 498.8, 441.7),
        Box(QStringLiteral("152"), 716.5, 432.8, 734.9, 441.7),
        Box(QStringLiteral("916"), 739.3, 432.8, 758.2, 441.7),
        Box(QStringLiteral("121"), 763.2, 433.0, 781.3, 441.7),
        Box(QStringLiteral("46"), 785.7, 432.8, 798.2, 441.7),
        Box(QStringLiteral(","), 436.7, 430.7, 438.8, 434.5),
        Box(QStringLiteral(","), 460.1, 430.7, 462.1, 434.5),
        Box(QStringLiteral("."), 483.6, 432.8, 485.2, 434.5),
        Box(QStringLiteral(","), 736.1, 430.7, 738.1, 434.5),
        Box(QStringLiteral(","), 759.4, 430.7, 761.4, 434.5),
        Box(QStringLiteral("."), 783.0, 432.8, 784.5, 434.5),
        Parted(Box(QStringLiteral("权益）总"), 43.0, 413.8, 90.2, 425.2), {Box(QStringLiteral("权益"), 43.0, 413.9, 66.2, 425.0), Box(QStringLiteral("）"), 67.3, 413.8, 70.4, 425.2), Box(QStringLiteral("总"), 79.3, 414.1, 90.2, 425.0)}),
        Box(QStringLiteral("计"), 43.3, 396.0, 54.3, 407.0)
};
}

}   // namespace

void StatementNameLinesTest::ARemarkEndsItsName_data()
{
    QTest::addColumn<bool>("serif");
    QTest::newRow("sans 9 pt") << false;
    QTest::newRow("serif 11 pt, no rules") << true;
}

// A name ends with its remark (（损失以“－”号填列）) or a total's word: the
// line under it, though it stands as near, begins the next name.
void StatementNameLinesTest::ARemarkEndsItsName()
{
    QFETCH(bool, serif);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("利润表"), WebRemarksPage(serif), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // (Its quotes, set above the line, may come in another order.)
    const auto named = [&sheet](const QString &name) {
        static const QRegularExpression marks(QStringLiteral("[“”－]"));
        for (int r = 0; r < sheet.LastRow(); ++r) {
            if (QString(sheet.CellText(r, 0)).remove(marks) == name)
                return r;
        }
        return -1;
    };
    const QStringList names{QStringLiteral("公允价值变动收益（损失以号填列）"), QStringLiteral("信用减值损失（损失以号填列）"),
                            QStringLiteral("资产减值损失（损失以号填列）")};
    const QList<double> figures{336614.01, -478831.63, -288533.29};
    int previous = -1;
    for (int k = 0; k < names.size(); ++k) {
        const int row = named(names.at(k));
        QVERIFY2(row > previous, qPrintable(names.at(k)));
        QCOMPARE(sheet.CellNumber(row, 1), figures.at(k));
        previous = row;
    }
}

void StatementNameLinesTest::ATotalEndsItsName()
{
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), WebTotalOverHeadingPage(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int total = RowOf(sheet, QStringLiteral("负债合计"));
    QVERIFY(total >= 0);
    QCOMPARE(sheet.CellNumber(total, 6), 108966394.91);
    const int capital = RowOf(sheet, QStringLiteral("实收资本（或股本）"));
    QVERIFY(capital > total);
    QCOMPARE(sheet.CellNumber(capital, 6), 23004473.05);
}

// A cell's amounts between its name's lines go with the name, its line
// number beside them no word of a name.
void StatementNameLinesTest::ANumberedLinesAmountsBetweenItsNamesLines()
{
    QString problem;
    const WorkbookSheet sheet =
        RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), WebCentredNumberedLinesPage(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int equity = RowOf(sheet, QStringLiteral("所有者权益（或股东权益）合计"));
    QVERIFY(equity >= 0);
    QCOMPARE(sheet.CellText(equity, 1), QStringLiteral("71"));
    QCOMPARE(sheet.CellNumber(equity, 2), 75196493.67);
    const int total = RowOf(sheet, QStringLiteral("负债和所有者权益（或股东权益）总计"));
    QVERIFY(total > equity);
    QCOMPARE(sheet.CellNumber(total, 2), 184162888.58);
}

void StatementNameLinesTest::NilLinesStandWhole_data()
{
    QTest::addColumn<QList<TextBox>>("page");
    QTest::addColumn<QString>("nil");   // how the nil line prints its amounts
    const QStringList nils = {"-", "－", "—", "--", "0.00", "0"};
    const QStringList negatives = {"(186,420.92)", "186,420.92-", "△186,420.92", "（186,420.92）"};
    for (const QString &nil : nils) {
        for (const QString &negative : negatives) {
            const QList<ConvertedLine> lines = {
                {"货币资金", "9,418,206.53", "7,862,415.08", "短期借款", "4,500,000.00", "5,200,000.00"},
                {"应收账款", "12,684,309.72", "10,846,215.37", "应付账款", "7,864,215.36", "6,925,408.17"},
                {"合同资产", "2,184,600.00", "1,648,200.00", "其他应付款", "412,806.40", "468,215.00"},
                {"持有待售资产", nil, nil, "持有待售负债", nil, nil},
                {"一年内到期的非流", "", "", "一年内到期的非流", "", ""},
                {"动资产", "360,000.00", nil, "动负债", "880,000.00", "820,000.00"},
                {"其他流动资产", "214,806.37", negative, "其他流动负债", "214,266.78", "237,433.95"},
                {"流动资产合计", "36,225,958.10", "30,683,978.53", "流动负债合计", "18,774,318.51", "18,184,093.76"}};
            QTest::addRow("%s, negatives %s", qPrintable(nil), qPrintable(negative)) << ConvertedSheetPage(lines) << nil;
        }
    }
}

// A line printing nil in its amount cells (持有待售资产 - -) holds its
// amounts as one printing figures does: the first line of the next name,
// wrapped onto a row of its own without amounts, goes with the rest below
// it holding that name's amounts, never onto the nil line.
void StatementNameLinesTest::NilLinesStandWhole()
{
    QFETCH(QList<TextBox>, page);
    QFETCH(QString, nil);
    QString problem;
    const WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(1, QStringLiteral("资产负债表"), page, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int held = RowOf(sheet, QStringLiteral("持有待售资产"));
    QVERIFY(held > 0);
    QCOMPARE(RowOf(sheet, QStringLiteral("持有待售负债")), held);
    const int wrapped = RowOf(sheet, QStringLiteral("一年内到期的非流动资产"));
    QVERIFY(wrapped > held);
    QCOMPARE(sheet.CellNumber(wrapped, 1), 360000.0);
    QCOMPARE(RowOf(sheet, QStringLiteral("一年内到期的非流动负债")), wrapped);
    QCOMPARE(sheet.CellNumber(wrapped, 4), 880000.0);
    QCOMPARE(sheet.CellNumber(wrapped, 5), 820000.0);
    QCOMPARE(RowOf(sheet, QStringLiteral("其他流动资产")), wrapped + 1);
    QCOMPARE(sheet.CellNumber(wrapped + 1, 2), -186420.92);
    if (nil.startsWith(QLatin1Char('0')))
        QCOMPARE(sheet.CellNumber(held, 1), 0.0);
}

void StatementNameLinesTest::ClosingRestsBesideTheNextName_data()
{
    QTest::addColumn<QString>("above");   // the first line of the name two rows up
    QTest::addColumn<double>("aboveLeft");
    QTest::addColumn<int>("between");   // rows of amounts between it and the bracket's row
    QTest::addColumn<QString>("before");   // words on the bracket's row before it
    QTest::addColumn<QString>("next");   // the name beside the bracket
    QTest::addColumn<double>("gap");   // between the bracket and that name
    QTest::addColumn<QStringList>("rows");   // the rows after, top first
    const QString open = QStringLiteral("（一）持续经营净利润（净亏损以“－”号填列");
    const QString next = QStringLiteral("（二）终止经营净利润（净亏损以“－”号填列");
    const QString amounts = QStringLiteral("12,541,799.14");
    QTest::newRow("closing the name above its amounts")
        << open << 59.5 << 1 << QString() << next << 2.7 << QStringList {open, amounts, "）", next};
    QTest::newRow("a line between") << open << 59.5 << 2 << QString() << next << 2.7
                                    << QStringList {open, amounts, amounts, "）", next};
    QTest::newRow("beside 五、") << open << 59.5 << 1 << QString() << QStringLiteral("五、其他综合收益的税后净额")
                                 << 0.5 << QStringList {open, amounts, "）", "五、其他综合收益的税后净额"};
    // Otherwise the row stays as printed.
    const QString closed = QStringLiteral("（一）持续经营净利润（净亏损以“－”号填列）");
    QTest::newRow("the name above closed")
        << closed << 59.5 << 1 << QString() << next << 2.7 << QStringList {closed, amounts, "）|" + next};
    QTest::newRow("beside the rest of a name")
        << open << 59.5 << 1 << QString() << QStringLiteral("净额") << 2.7 << QStringList {open, amounts, "）|净额"};
    QTest::newRow("a glyph and more from the next name")
        << open << 59.5 << 1 << QString() << next << 7.5 << QStringList {open, amounts, "）|" + next};
    QTest::newRow("the name above three lines up")
        << open << 59.5 << 3 << QString() << next << 2.7 << QStringList {open, amounts, amounts, amounts, "）|" + next};
    QTest::newRow("the name above starting further right")
        << open << 80.0 << 1 << QString() << next << 2.7 << QStringList {open, amounts, "）|" + next};
    // A translation's remark closing on the row: (losses are listed with "-") 三、…
    QTest::newRow("after the words it closes")
        << open << 59.5 << 1 << QStringLiteral("“－”") << next << 2.7 << QStringList {open, amounts, "“－”|）|" + next};
}

// A row one line high (LibreOffice's, the cell centred) sets the last line
// of its wrapped name, its closing bracket, beside the next row's first.
void StatementNameLinesTest::ClosingRestsBesideTheNextName()
{
    QFETCH(QString, above);
    QFETCH(double, aboveLeft);
    QFETCH(int, between);
    QFETCH(QString, before);
    QFETCH(QString, next);
    QFETCH(double, gap);
    QFETCH(QStringList, rows);
    const double pitch = 9.6;
    double bottom = 300;
    QList<TextRow> printed = {RowOf({Box(above, aboveLeft, bottom, 201.9, bottom + 6.7)})};
    for (int k = 0; k < between; ++k) {
        bottom -= pitch / 2;
        printed << RowOf({Box(QStringLiteral("12,541,799.14"), 235.5, bottom, 285.8, bottom + 5.2)});
    }
    bottom -= pitch / 2 + 0.6;
    QList<TextBox> row;
    if (!before.isEmpty())
        row << Box(before, 44.0, bottom, 54.4, bottom + 6.7);
    row << Box(QStringLiteral("）"), 54.9, bottom, 56.7, bottom + 6.7)
        << Box(next, 56.7 + gap, bottom + 0.6, 201.9, bottom + 7.3);
    printed << RowOf(row);
    SplitOffClosingRests(printed, 480);
    QCOMPARE(RowTexts(printed), rows);
}

QTEST_GUILESS_MAIN(StatementNameLinesTest)
#include "statement_name_lines_test.moc"
