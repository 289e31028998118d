// The report centre's invoice import over several lists of a side, read
// through the real spreadsheet worker from lists the fixture scripts write.
#include "reportcenter/integrated/invoice_source_merge.h"

#include "invoices/import/invoice_import.h"

#include "tests/support/invoice_fixtures.h"
#include "tests/support/test_install_tree.h"

#include <QtTest>

class InvoiceSourceMergeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void NumberCellExportsMerge();
    void NumberCellExportsKeepOtherInvoicesApart();
    void TextAndNumberCellExportsMerge_data();
    void TextAndNumberCellExportsMerge();
    void ASaleSplitAcrossTwoExports_data();
    void ASaleSplitAcrossTwoExports();
    void AlikeInvoicesCountedAtBothEnds();
    void RowKindsAsTheInvoicePageReadsThem();

private:
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }

    TestInstallTree m_tree;
};

void InvoiceSourceMergeTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakeInvoiceExports(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Exports of January to February and of February to March whose 20-digit
// numbers were typed into number cells: February's lines count once, as
// with the numbers as text.
void InvoiceSourceMergeTest::NumberCellExportsMerge()
{
    InvoiceDataSet data;
    QString error;
    InvoiceSideStats sales;
    QVERIFY2(ImportInvoiceSources({}, {File("numbers_sales_jan_feb.xlsx"), File("numbers_sales_feb_mar.xlsx")},
                                  QString(), [] { return true; }, &data, &error, nullptr, &sales),
             qPrintable(error));
    QCOMPARE(sales.rows, 15);
    QCOMPARE(sales.merged, 3);
    QCOMPARE(data.salesStats.rowCount, 12);
    QCOMPARE(data.salesStats.invoiceCount, 9);
    QCOMPARE(data.salesStats.amountTotal, 18069.0);
    QVERIFY(data.duplicateWarning.isEmpty());
}

// Two exports, one invoice each, whose numbers a number cell stored alike:
// other days and suppliers keep them two invoices, named with their lists,
// where one number of two parties would refuse the lists.
void InvoiceSourceMergeTest::NumberCellExportsKeepOtherInvoicesApart()
{
    InvoiceDataSet data;
    QString error;
    QVERIFY2(ImportInvoiceSources({File("numbers_purchase_march_a.xlsx"), File("numbers_purchase_march_b.xlsx")}, {},
                                  QString(), [] { return true; }, &data, &error),
             qPrintable(error));
    QCOMPARE(data.purchaseStats.invoiceCount, 2);
    QCOMPARE(data.purchaseStats.amountTotal, 1145.0);
    QVERIFY2(data.readNotes.contains(QStringLiteral(
                 "所选发票资料的发票号码存为数值，有 1 组号码存下的数字相同，但开票日期、购销方或金额不同，已按不同发票分开计："
                 "24332000000012500000 numbers_purchase_march_a.xlsx 工作表“进项发票” 第2行（2025-03-04，浙江华通电子有限公司）、"
                 "numbers_purchase_march_b.xlsx 工作表“进项发票” 第2行（2025-03-18，上海申城办公用品有限公司）。"
                 "请将号码列设为文本后重新导出核对。")),
             qPrintable(data.readNotes.join(QLatin1Char('\n'))));
}

void InvoiceSourceMergeTest::TextAndNumberCellExportsMerge_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("the text export first") << QStringList {"numbers_sales_jan_feb_text.xlsx", "numbers_sales_feb_mar.xlsx"};
    QTest::newRow("the number cells first") << QStringList {"numbers_sales_feb_mar.xlsx", "numbers_sales_jan_feb_text.xlsx"};
}

// January to February exported with the numbers as text, February to March
// with number cells: February's lines in the number cells are the ones the
// text writes in full, and count once.
void InvoiceSourceMergeTest::TextAndNumberCellExportsMerge()
{
    QFETCH(QStringList, files);
    InvoiceDataSet data;
    QString error;
    InvoiceSideStats sales;
    QVERIFY2(ImportInvoiceSources({}, {File(files.at(0)), File(files.at(1))}, QString(), [] { return true; }, &data,
                                  &error, nullptr, &sales),
             qPrintable(error));
    QCOMPARE(sales.rows, 15);
    QCOMPARE(sales.merged, 3);
    QCOMPARE(data.salesStats.rowCount, 12);
    QCOMPARE(data.salesStats.invoiceCount, 9);
    QCOMPARE(data.salesStats.amountTotal, 18069.0);
    QSet<QString> keys;
    for (const InvoiceDetailRow &row : data.salesRows)
        keys.insert(InvoiceIdentityKey(row));
    QVERIFY(keys.contains(QStringLiteral("24332000000090400004")));
    QVERIFY(keys.contains(QStringLiteral("24332000000090500005")));
    QVERIFY(data.duplicateWarning.isEmpty());
}

void InvoiceSourceMergeTest::ASaleSplitAcrossTwoExports_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("the number cell first") << QStringList {"numbers_split_first.xlsx", "numbers_split_second_text.xlsx"};
    QTest::newRow("the text first") << QStringList {"numbers_split_second_text.xlsx", "numbers_split_first.xlsx"};
}

// One day's exports of one invoice each, the first's number in a number
// cell, the second's the next number as text, of the same day, customer,
// goods and amount (a sale split under the invoicing limit): the lists share
// no other invoice, so the number cell's row is not taken for the text's
// invoice. Two invoices, both ends said.
void InvoiceSourceMergeTest::ASaleSplitAcrossTwoExports()
{
    QFETCH(QStringList, files);
    InvoiceDataSet data;
    QString error;
    InvoiceSideStats sales;
    QVERIFY2(ImportInvoiceSources({}, {File(files.at(0)), File(files.at(1))}, QString(), [] { return true; }, &data,
                                  &error, nullptr, &sales),
             qPrintable(error));
    QCOMPARE(sales.merged, 0);
    QCOMPARE(data.salesStats.rowCount, 2);
    QCOMPARE(data.salesStats.invoiceCount, 2);
    QCOMPARE(data.salesStats.amountTotal, 18000.0);
    QVERIFY(data.duplicateWarning.isEmpty());
    const QString said = QStringLiteral(
        "所选发票资料的发票号码存为数值，有 1 张发票存下的数字与另一份资料的发票号码前 15 位相同，开票日期、购销方、商品和金额"
        "也相同，但两份资料没有其他相同的发票，无法确定是同一张发票导出了两次，还是号码相邻的两张发票（如一笔销售分开开具）："
        "numbers_split_first.xlsx 工作表“销项发票” 第2行（存下的数字 24332000000095100000）与 "
        "numbers_split_second_text.xlsx 工作表“销项发票” 的 24332000000095100002。已按不同发票计；如为同一张发票，"
        "发票张数应少 1 张。请将号码列设为文本后重新导出核对。");
    QVERIFY2(data.readNotes.contains(said), qPrintable(data.readNotes.join(QLatin1Char('\n'))));
}

// Five one-line invoices of one day and customer whose numbers a number
// cell stored alike, two of them alike service invoices: counted as the
// digits allow, both ends said, and every amount counted; the two alike
// rows suspected as a row exported twice would be (as read, nothing tells
// them apart); on the invoice page and in the report centre alike.
void InvoiceSourceMergeTest::AlikeInvoicesCountedAtBothEnds()
{
    InvoiceDataSet page;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("numbers_alike.xlsx"), QString(), page, error), qPrintable(error));
    InvoiceDataSet centre;
    QVERIFY2(ImportInvoiceSources({}, {File("numbers_alike.xlsx")}, QString(), [] { return true; }, &centre, &error),
             qPrintable(error));
    const QString said = QStringLiteral(
        "numbers_alike.xlsx 工作表“销项发票”的发票号码存为数值，有 2 张发票的多行存下的号码相同，开票日期和购销方等也相同，"
        "无法区分是一张发票的多行还是多张发票：24332000000087600000（第2行、第3行、第4行）按 1 张计，最多可能为 3 张；"
        "24332000000087700000（第5行、第6行）按 1 张计，最多可能为 2 张。发票张数按 2 张计，最多可能为 5 张，依张数的数字"
        "以此为准；各行金额均已全额计入。请将号码列设为文本后重新导出核对。");
    for (const InvoiceDataSet *data : {&page, &centre}) {
        QCOMPARE(data->salesStats.invoiceCount, 2);
        QCOMPARE(data->salesStats.rowCount, 5);
        QCOMPARE(data->salesStats.amountTotal, 6350.0);
        QCOMPARE(data->duplicateWarning, QStringLiteral("销项有 1 行发票明细疑似重复。继续生成会按原表逐行计入金额。"
                                                        "请核对是否为同一张发票的多条明细。"));
        QVERIFY2(data->readNotes.contains(said), qPrintable(data->readNotes.join(QLatin1Char('\n'))));
    }
    QCOMPARE(page.readNotes, centre.readNotes);
    InvoiceDataSet text;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("numbers_alike_text.xlsx"), QString(), text, error),
             qPrintable(error));
    QCOMPARE(text.salesStats.invoiceCount, 5);
    QCOMPARE(text.duplicateWarning, QString());
}

// An export of invoices' rows (发票) and their goods lines (明细): the report
// centre counts the lines, as the invoice page does, and says so alike.
void InvoiceSourceMergeTest::RowKindsAsTheInvoicePageReadsThem()
{
    InvoiceDataSet page;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("kinds_sales.xlsx"), QString(), page, error), qPrintable(error));
    InvoiceDataSet centre;
    QVERIFY2(ImportInvoiceSources({}, {File("kinds_sales.xlsx")}, QString(), [] { return true; }, &centre, &error),
             qPrintable(error));
    QCOMPARE(centre.salesStats.rowCount, 6);
    QCOMPARE(centre.salesStats.invoiceCount, 4);
    QCOMPARE(centre.salesStats.amountTotal, 5400.0);
    QCOMPARE(centre.salesStats.taxTotal, 380.0);
    QCOMPARE(centre.readNotes, page.readNotes);
    QCOMPARE(centre.readNotes.size(), 1);
}

QTEST_GUILESS_MAIN(InvoiceSourceMergeTest)
#include "invoice_source_merge_test.moc"
