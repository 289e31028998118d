#include "vavorari/import/browser_print_margins.h"

#include "text_box_fixture.h"

#include <QtTest>

class PrintMarginsTest : public QObject
{
    Q_OBJECT
private slots:
    void PrintedFileNames_data();
    void PrintedFileNames();
    void AFileNamesRowLeavesThePage();
};

void PrintMarginsTest::PrintedFileNames_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("name");
    QTest::newRow("a stock's code and year") << "600519-2024.xls" << true;
    QTest::newRow("a statement's name in it") << "资产负债表-2024-600519.xlsx" << true;
    QTest::newRow("dots in the name") << "a.b.2024.xls" << true;
    QTest::newRow("a page's number after it") << "财务报表.xls第1页" << true;
    QTest::newRow("a page's number before it") << "1/3财务报表.et" << true;
    QTest::newRow("a suffix in capitals") << "REPORT.XLS" << true;
    QTest::newRow("a document") << "报表(2024).docx" << true;
    // What a statement prints is none.
    QTest::newRow("a line's name") << "货币资金" << false;
    QTest::newRow("an amount") << "600,519.24" << false;
    QTest::newRow("a month as an amount prints it") << "2024.12" << false;
    QTest::newRow("a note's reference") << "五.1" << false;
    QTest::newRow("a title") << "资产负债表" << false;
    QTest::newRow("a suffix alone") << ".xls" << false;
    QTest::newRow("a suffix inside the text") << "a.xlsb表" << false;
    QTest::newRow("a path's folder") << "C:/报表/600519.xls" << false;
}

// A file's name printed in a spreadsheet's header or footer (xlwt's &F),
// never a statement's text.
void PrintMarginsTest::PrintedFileNames()
{
    QFETCH(QString, line);
    QFETCH(bool, name);
    QCOMPARE(IsPrintedFileName(line), name);
}

// The footer's row goes as the worker gives it, in pieces of their own
// scripts and heights; the rows of the table stay, one ending as a name
// does (财务报表) among them.
void PrintMarginsTest::AFileNamesRowLeavesThePage()
{
    const QList<TextBox> page = {
        Box("货币资金(万元)", 40, 700, 120, 710),   Box("12406.15", 300, 700, 340, 710),
        Box("财务报表", 40, 680, 80, 690),          Box("two", 220, 7.3, 236.6, 14.3),
        Box("__", 237.3, 6.0, 248.2, 6.6),          Box("资产负债表-2024-600519.xls", 248.9, 6.5, 375.5, 15.8),
    };
    QStringList kept;
    for (const TextBox &box : WithoutPrintedFileNames(page))
        kept << box.text;
    kept.sort();
    QCOMPARE(kept, (QStringList{"12406.15", "财务报表", "货币资金(万元)"}));
    QCOMPARE(WithoutPrintedFileNames(QStringLiteral("货币资金 12406.15\n  600519-2024.xls  \n净利润 6199.11")),
             QStringLiteral("货币资金 12406.15\n净利润 6199.11"));
}

QTEST_APPLESS_MAIN(PrintMarginsTest)
#include "print_margins_test.moc"
