// The report centre's invoice import over several lists of a side, read
// through the real spreadsheet worker from lists the fixture scripts write.
#include "reportcenter/integrated/invoice_source_merge.h"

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

QTEST_GUILESS_MAIN(InvoiceSourceMergeTest)
#include "invoice_source_merge_test.moc"
