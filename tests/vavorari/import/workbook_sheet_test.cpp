#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/import/workbook_sheet.h"

#include <QtTest>

Q_DECLARE_METATYPE(WorkbookCell)

namespace {

WorkbookCell Cell(qint32 type, const QString &text, double number = 0, bool boolean = false)
{
    WorkbookCell cell;
    cell.type = type;
    cell.text = text;
    cell.number = number;
    cell.boolean = boolean;
    return cell;
}

} // namespace

class WorkbookSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void Accessors_data();
    void Accessors();
    void Bounds_data();
    void Bounds();
    void EmptySheetStoresNothing();
    void SecondSetWins();
    void CellKeyLayout();
    void RowsAppendedBelow();
    void WorkbookSheets();
};

void WorkbookSheetTest::Accessors_data()
{
    QTest::addColumn<WorkbookCell>("cell");
    QTest::addColumn<qint32>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("text") << Cell(1, QStringLiteral("货币资金"), 5) << 1 << QStringLiteral("货币资金") << 0.0;
    QTest::newRow("numeric-looking text") << Cell(1, QStringLiteral("12.5")) << 1 << QStringLiteral("12.5") << 0.0;
    QTest::newRow("number fraction") << Cell(2, QStringLiteral("ignored"), 1234.5) << 2 << QStringLiteral("1234.5") << 1234.5;
    QTest::newRow("number whole") << Cell(2, QString(), 100) << 2 << QStringLiteral("100") << 100.0;
    QTest::newRow("number sum") << Cell(2, QString(), 0.1 + 0.2) << 2 << QStringLiteral("0.3") << 0.1 + 0.2;
    // Shown as a spreadsheet shows it: fifteen significant digits.
    QTest::newRow("number with float noise") << Cell(2, QString(), 75845.50999999999) << 2
                                             << QStringLiteral("75845.51") << 75845.50999999999;
    QTest::newRow("number huge") << Cell(2, QString(), 1e20) << 2 << QStringLiteral("1e+20") << 1e20;
    QTest::newRow("boolean true") << Cell(3, QStringLiteral("x"), 7, true) << 3 << QStringLiteral("TRUE") << 0.0;
    QTest::newRow("boolean false") << Cell(3, QString(), 0, false) << 3 << QStringLiteral("FALSE") << 0.0;
    QTest::newRow("error") << Cell(4, QStringLiteral("#DIV/0!"), 3) << 4 << QStringLiteral("#DIV/0!") << 0.0;
    QTest::newRow("unknown type") << Cell(9, QStringLiteral("x"), 3) << 9 << QString() << 0.0;
}

void WorkbookSheetTest::Accessors()
{
    QFETCH(WorkbookCell, cell);
    QFETCH(qint32, type);
    QFETCH(QString, text);
    QFETCH(double, number);
    WorkbookSheet sheet(QStringLiteral("表"), 3, 3);
    sheet.SetCell(1, 2, cell);
    QCOMPARE(sheet.CellType(1, 2), type);
    QCOMPARE(sheet.CellText(1, 2), text);
    QCOMPARE(sheet.CellNumber(1, 2), number);
    QCOMPARE(sheet.CellType(0, 0), 0);
    QCOMPARE(sheet.CellText(0, 0), QString());
    QCOMPARE(sheet.CellNumber(0, 0), 0.0);
}

void WorkbookSheetTest::Bounds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("stored");
    QTest::newRow("inside") << 4 << 2 << true;
    QTest::newRow("negative row") << -1 << 0 << false;
    QTest::newRow("negative column") << 0 << -1 << false;
    QTest::newRow("row at lastRow") << 5 << 0 << false;
    QTest::newRow("column at lastColumn") << 0 << 3 << false;
}

void WorkbookSheetTest::Bounds()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, stored);
    WorkbookSheet sheet(QStringLiteral("s"), 5, 3);
    sheet.SetCell(row, column, Cell(1, QStringLiteral("x")));
    QCOMPARE(sheet.CellType(row, column), stored ? 1 : 0);
    QCOMPARE(sheet.CellCount(), stored ? 1 : 0);
}

void WorkbookSheetTest::EmptySheetStoresNothing()
{
    WorkbookSheet rows(QStringLiteral("a"), 0, 5);
    rows.SetCell(0, 0, Cell(1, QStringLiteral("x")));
    QCOMPARE(rows.CellType(0, 0), 0);
    WorkbookSheet negative(QStringLiteral("b"), -3, -4);
    QCOMPARE(negative.LastRow(), -3);
    QCOMPARE(negative.LastColumn(), -4);
    negative.SetCell(0, 0, Cell(1, QStringLiteral("x")));
    QCOMPARE(negative.CellCount(), 0);
    const WorkbookSheet blank;
    QVERIFY(blank.Name().isEmpty());
    QCOMPARE(blank.LastRow(), 0);
}

void WorkbookSheetTest::SecondSetWins()
{
    WorkbookSheet sheet(QStringLiteral("s"), 2, 2);
    sheet.SetCell(1, 1, Cell(1, QStringLiteral("first")));
    sheet.SetCell(1, 1, Cell(2, QString(), 8));
    QCOMPARE(sheet.CellType(1, 1), 2);
    QCOMPARE(sheet.CellNumber(1, 1), 8.0);
    QCOMPARE(sheet.CellCount(), 1);
}

void WorkbookSheetTest::CellKeyLayout()
{
    QCOMPARE(WorkbookSheet::CellKey(1, 2), (quint64(1) << 32) | 2u);
    QCOMPARE(WorkbookSheet::CellKey(-1, 0), quint64(0xFFFFFFFFu) << 32);
}

// A table continued on the next page: its rows go under the sheet's own.
void WorkbookSheetTest::RowsAppendedBelow()
{
    WorkbookSheet top(QStringLiteral("资产负债表-PDF-1"), 3, 2);
    top.SetCell(0, 0, Cell(1, QStringLiteral("项目")));
    top.SetCell(2, 1, Cell(2, QString(), 5));
    WorkbookSheet below(QStringLiteral("PDF第2页"), 2, 4);
    below.SetCell(0, 0, Cell(1, QStringLiteral("流动负债")));
    below.SetCell(1, 3, Cell(2, QString(), 7));
    top.AppendRows(below);
    QCOMPARE(top.Name(), QStringLiteral("资产负债表-PDF-1"));
    QCOMPARE(top.LastRow(), 5);
    QCOMPARE(top.LastColumn(), 4);
    QCOMPARE(top.CellCount(), 4);
    QCOMPARE(top.CellText(0, 0), QStringLiteral("项目"));
    QCOMPARE(top.CellNumber(2, 1), 5.0);
    QCOMPARE(top.CellText(3, 0), QStringLiteral("流动负债"));
    QCOMPARE(top.CellNumber(4, 3), 7.0);
    // A sheet without rows takes the rows as they are.
    WorkbookSheet empty(QStringLiteral("e"), -2, 1);
    empty.AppendRows(below);
    QCOMPARE(empty.LastRow(), 2);
    QCOMPARE(empty.CellText(0, 0), QStringLiteral("流动负债"));
}

void WorkbookSheetTest::WorkbookSheets()
{
    SpreadsheetWorkbook workbook;
    QCOMPARE(workbook.SheetCount(), 0);
    QVERIFY(!workbook.SheetAt(0));
    WorkbookSheet sheet(QStringLiteral("资产负债表"), 1, 1);
    sheet.SetCell(0, 0, Cell(1, QStringLiteral("x")));
    workbook.AppendSheet(sheet);
    sheet.SetCell(0, 0, Cell(1, QStringLiteral("changed later")));
    workbook.AppendSheet(WorkbookSheet(QStringLiteral("利润表"), 0, 0));
    QCOMPARE(workbook.SheetCount(), 2);
    QVERIFY(!workbook.SheetAt(-1));
    QVERIFY(!workbook.SheetAt(2));
    QCOMPARE(workbook.SheetAt(0)->CellText(0, 0), QStringLiteral("x"));
    QCOMPARE(workbook.SheetAt(1)->Name(), QStringLiteral("利润表"));
    workbook.ReplaceSheet(1, WorkbookSheet(QStringLiteral("现金流量表"), 0, 0));
    workbook.ReplaceSheet(2, WorkbookSheet(QStringLiteral("out of range"), 0, 0));
    QCOMPARE(workbook.SheetCount(), 2);
    QCOMPARE(workbook.SheetAt(1)->Name(), QStringLiteral("现金流量表"));
    const SpreadsheetWorkbook copy = workbook;
    workbook = SpreadsheetWorkbook();
    QCOMPARE(workbook.SheetCount(), 0);
    QCOMPARE(copy.SheetCount(), 2);
}

QTEST_GUILESS_MAIN(WorkbookSheetTest)
#include "workbook_sheet_test.moc"
