#include "workers/sheetlynx/formula_results.h"
#include "workers/sheetlynx/shared_formula.h"

#include <QtTest>

namespace {

// "A1:B3", "资产负债表!A1", "D1:D1048576" (a whole column).
QString RangeText(const sheetlynx::CellRange &range)
{
    const auto cell = [](uint32_t row, uint32_t column) {
        return QString::fromStdString(sheetlynx::ColumnLetters(column)) + QString::number(row + 1);
    };
    QString text = range.ownSheet ? QString() : QString::fromStdString(range.sheet) + QLatin1Char('!');
    text += cell(range.firstRow, range.firstColumn);
    if (range.lastRow != range.firstRow || range.lastColumn != range.firstColumn)
        text += QLatin1Char(':') + cell(range.lastRow, range.lastColumn);
    return text;
}

} // namespace

class SheetlynxFormulaResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void References_data();
    void References();
};

void SheetlynxFormulaResultsTest::References_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("ranges");
    QTest::newRow("a sum") << "SUM(B2:B3)" << true << QStringList{"B2:B3"};
    QTest::newRow("anchored") << "$A$1+B$2-$C3" << true << QStringList{"A1", "B2", "C3"};
    QTest::newRow("a range written backwards") << "SUM(C5:A1)" << true << QStringList{"A1:C5"};
    QTest::newRow("a function named like a cell") << "LOG10(A1)" << true << QStringList{"A1"};
    QTest::newRow("a prefixed function") << "_xlfn.IFERROR(A1/B1,0)" << true << QStringList{"A1", "B1"};
    QTest::newRow("a number with its exponent") << "A1*1E+5+2.5%" << true << QStringList{"A1"};
    QTest::newRow("a reference inside a text") << "\"B5\"&A1" << true << QStringList{"A1"};
    QTest::newRow("a quoted sheet with a quote") << "'O''Neil 表'!A1" << true << QStringList{"O'Neil 表!A1"};
    QTest::newRow("a sheet unquoted") << "资产负债表!B1:B3*2" << true << QStringList{"资产负债表!B1:B3"};
    QTest::newRow("whole columns") << "SUM(D:E)" << true << QStringList{"D1:E1048576"};
    QTest::newRow("whole rows") << "SUM($3:4)" << true << QStringList{"A3:XFD4"};
    QTest::newRow("booleans and an array") << "IF(TRUE,{1,\"}\";2,3},A1)" << true << QStringList{"A1"};
    QTest::newRow("no reference") << "1000*12" << true << QStringList{};
    QTest::newRow("a defined name") << "税率*A1" << false << QStringList{};
    QTest::newRow("another file") << "[1]Sheet1!A1" << false << QStringList{};
    QTest::newRow("a table's column") << "SUM(Table1[金额])" << false << QStringList{};
    QTest::newRow("an error literal") << "#REF!+1" << false << QStringList{};
    QTest::newRow("a column past the sheet") << "XFE1" << false << QStringList{};
}

// The cells a formula refers to decide whether its saved 0 may be its
// result; what cannot be told refuses the formula's inputs.
void SheetlynxFormulaResultsTest::References()
{
    QFETCH(QString, formula);
    QFETCH(bool, readable);
    QFETCH(QStringList, ranges);
    std::vector<sheetlynx::CellRange> read;
    QCOMPARE(sheetlynx::ReadReferences(formula.toStdString(), read), readable);
    if (!readable)
        return;
    QStringList texts;
    for (const sheetlynx::CellRange &range : read)
        texts << RangeText(range);
    QCOMPARE(texts, ranges);
}

QTEST_GUILESS_MAIN(SheetlynxFormulaResultsTest)
#include "sheetlynx_formula_results_test.moc"
