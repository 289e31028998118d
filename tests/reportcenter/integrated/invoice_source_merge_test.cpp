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

// Five one-line invoices of one day and customer whose numbers a number
// cell stored alike, two of them alike service invoices: counted as the
// digits allow, both ends said, no duplicate suspected, and every amount
// counted; on the invoice page and in the report centre alike.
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
        QCOMPARE(data->duplicateWarning, QString());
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
