#include "invoices/import/invoice_import.h"
#include "invoices/import/invoice_workbook_import.h"
#include "tests/support/test_install_tree.h"

#include <QProcess>
#include <QtTest>

// Invoice workbooks written by openpyxl and read through the real
// spreadsheet worker.
class InvoiceImportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void PurchaseBelowTitle();
    void SalesWithOtherHeaderNames();
    void ReadFailures_data();
    void ReadFailures();
    void OnlySales();
    void FailingPurchaseStopsTheImport();
    void NoFile();
    void OtherCompanyRefused();
    void DuplicatesWarned();
    void IdeographicSpaces();

private:
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }

    TestInstallTree m_tree;
};

void InvoiceImportTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/make_invoice_fixtures.py"),
                  m_tree.Path(QStringLiteral("fixtures"))});
    QVERIFY(python.waitForFinished(120000));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
}

void InvoiceImportTest::PurchaseBelowTitle()
{
    QVector<InvoiceDetailRow> rows {InvoiceDetailRow()};
    QString error = QStringLiteral("old");
    QVERIFY2(ReadInvoiceWorkbookInto(File("purchase.xlsx"), rows, error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(rows.size(), 3);   // the blank and the 合计 lines are skipped
    const InvoiceDetailRow &first = rows.first();
    QCOMPARE(first.invoiceCode, QStringLiteral("3100231130"));
    QCOMPARE(first.invoiceNumber, QStringLiteral("00012345"));
    QCOMPARE(first.sellerName, QStringLiteral("上海供货有限公司"));
    QCOMPARE(first.buyerTaxId, QStringLiteral("91310000MA1FL0001X"));
    QCOMPARE(first.issueDate, QStringLiteral("2024-01-05"));
    QCOMPARE(first.amount, 1000.0);
    QCOMPARE(first.taxRateText, QStringLiteral("13%"));
    QCOMPARE(first.taxRate, 13.0);
    QCOMPARE(first.totalAmount, 1130.0);
    QCOMPARE(first.issuer, QStringLiteral("张三"));
    QVERIFY(first.remarks.isNull());
    QCOMPARE(rows.at(2).amount, -200.0);
    QCOMPARE(rows.at(2).status, QStringLiteral("红冲"));
}

void InvoiceImportTest::SalesWithOtherHeaderNames()
{
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(File("sales.xlsx"), rows, error), qPrintable(error));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().digitalNumber, QStringLiteral("24312000000000000001"));
    QCOMPARE(rows.first().sellerName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(rows.first().issueDate, QStringLiteral("2024-01-20"));
    QCOMPARE(rows.first().productName, QStringLiteral("软件开发服务"));
    QCOMPARE(rows.first().amount, 3000.0);
    QCOMPARE(rows.at(1).riskLevel, QStringLiteral("中风险"));
}

void InvoiceImportTest::ReadFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no header") << "no_header.xlsx"
                               << "no_header.xlsx 未找到包含发票号码、开票日期和金额的明细表";
    QTest::newRow("only a total line") << "only_total.xlsx"
                                       << "only_total.xlsx 未读取到有效发票明细";
}

void InvoiceImportTest::ReadFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QVector<InvoiceDetailRow> rows {InvoiceDetailRow()};
    QString error;
    QVERIFY(!ReadInvoiceWorkbookInto(File(file), rows, error));
    QCOMPARE(error, message);
    QVERIFY(rows.isEmpty());
}

void InvoiceImportTest::OnlySales()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("sales.xlsx"), QStringLiteral("分析参数：软件"), dataSet, error),
             qPrintable(error));
    QVERIFY(dataSet.purchaseRows.isEmpty());
    QCOMPARE(dataSet.salesRows.size(), 2);
    QCOMPARE(dataSet.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(dataSet.parameterSummary, QStringLiteral("分析参数：软件"));
    QCOMPARE(dataSet.salesStats.amountTotal, 4000.0);
    QCOMPARE(dataSet.salesStats.riskRows, 1);
    QCOMPARE(dataSet.findings.last(),
             QStringLiteral("按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"));
}

void InvoiceImportTest::FailingPurchaseStopsTheImport()
{
    InvoiceDataSet dataSet;
    dataSet.companyName = QStringLiteral("旧");
    QString error;
    // The sales path names no file: had it been opened, its message would show.
    QVERIFY(!PrepareInvoiceVavorari(File("no_header.xlsx"), File("missing.xlsx"), QString(), dataSet, error));
    QCOMPARE(error, QStringLiteral("no_header.xlsx 未找到包含发票号码、开票日期和金额的明细表"));
    QVERIFY(dataSet.companyName.isEmpty());
    QVERIFY(dataSet.purchaseRows.isEmpty());
}

void InvoiceImportTest::NoFile()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(!PrepareInvoiceVavorari(QString(), QString(), QString(), dataSet, error));
    QCOMPARE(error, QStringLiteral("请至少选择一份进项或销项发票文件"));
}

void InvoiceImportTest::OtherCompanyRefused()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales.xlsx"), QString(), dataSet, error));
    QCOMPARE(dataSet.purchaseStats.invoiceCount, 3);
    QCOMPARE(dataSet.purchaseStats.flaggedRows, 1);
    QVERIFY(
        !PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales_other_company.xlsx"), QString(), dataSet, error));
    QCOMPARE(error,
             QStringLiteral("所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的销售方，"
                            "每次只导入一家企业的资料。"));
    QVERIFY(dataSet.purchaseRows.isEmpty());
}

void InvoiceImportTest::DuplicatesWarned()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(PrepareInvoiceVavorari(File("purchase_duplicates.xlsx"), QString(), QString(), dataSet, error));
    QCOMPARE(dataSet.purchaseStats.rowCount, 12);
    QCOMPARE(dataSet.purchaseStats.invoiceCount, 10);
    QCOMPARE(dataSet.duplicateWarning,
             QStringLiteral("进项有 2 行发票明细疑似重复。继续生成会按原表逐行计入金额。"
                            "请核对是否为同一张发票的多条明细。"));
}

void InvoiceImportTest::IdeographicSpaces()
{
    // "开票　日期" is the issue date column, and "甲乙科技　有限公司" without a
    // tax id is the buyer named with the tax id on the purchase side.
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales_spaced.xlsx"), QString(), dataSet, error),
             qPrintable(error));
    QCOMPARE(dataSet.salesRows.size(), 2);
    QCOMPARE(dataSet.salesRows.first().issueDate, QStringLiteral("2024-01-20"));
}

QTEST_GUILESS_MAIN(InvoiceImportTest)
#include "invoice_import_test.moc"
