#include "invoices/import/invoice_import.h"
#include "invoices/reports/invoice_report_save.h"
#include "tests/support/report_browser.h"
#include "tests/support/invoice_fixtures.h"
#include "tests/support/test_install_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The template invoice report of lists as accountants export them, read
// through the real import and spreadsheet worker and saved as the analysis
// saves it, shown in headless Chromium at the widths the product shows it:
// the browser on a 1248 px screen (less its 17 px scroll bar), the report
// centre's chapter frame (1050 px, also what its Word export lays out), the
// narrowest pages of the four- and the two-column card grid (1024 and
// 768 px) and an A4 page's text width (170 mm). Every amount must show whole.
class TemplateInvoiceReportFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void AmountsShowWhole_data();
    void AmountsShowWhole();

private:
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }

    TestInstallTree m_tree;
};

namespace {

const QList<int> kWidths {1231, 1050, 1024, 768, 643};

InvoiceDetailRow Line(const QString &number, double amount, double tax)
{
    InvoiceDetailRow row;
    row.digitalNumber = number;
    row.issueDate = QStringLiteral("2025-06-18");
    row.amount = amount;
    row.taxAmount = tax;
    row.totalAmount = amount + tax;
    row.taxRateText = QStringLiteral("13%");
    row.invoiceType = QStringLiteral("数电发票（增值税专用发票）");
    row.productName = QStringLiteral("*电子元件*电阻");
    row.sellerName = QStringLiteral("浙江华通电子有限公司");
    row.buyerName = QStringLiteral("杭州云帆贸易有限公司");
    return row;
}

} // namespace

void TemplateInvoiceReportFitTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakeInvoiceExports(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TemplateInvoiceReportFitTest::AmountsShowWhole_data()
{
    // Without files: a sale of one cent beside purchases of a hundred
    // billion, the widest amount the cards are made for.
    QTest::addColumn<QString>("purchases");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("a quarter's registers") << "ledger_purchase.xlsx" << "ledger_sales.xls"
                                           << QStringList {"￥171,902.33元", "￥72,539.73元"};
    QTest::newRow("the platform's lists") << "platform_purchase.xls" << "platform_sales.xlsx"
                                          << QStringList {"￥2,966,086.97元", "￥271,323.79元"};
    QTest::newRow("a year's registers") << "year_purchase.xlsx" << "year_sales.xlsx"
                                        << QStringList {"￥12,345,678.90元", "￥10,987,654.32元"};
    QTest::newRow("a cent and a hundred billion") << QString() << QString()
                                                  << QStringList {"￥0.01元", "￥99,999,999,999.99元"};
}

void TemplateInvoiceReportFitTest::AmountsShowWhole()
{
    QFETCH(QString, purchases);
    QFETCH(QString, sales);
    QFETCH(QStringList, cards);
    InvoiceDataSet dataSet;
    QString error;
    if (purchases.isEmpty()) {
        dataSet.companyName = QStringLiteral("杭州青禾科技有限公司");
        dataSet.salesRows << Line(QStringLiteral("25332000000000000001"), 0.01, 0);
        dataSet.purchaseRows << Line(QStringLiteral("25337000000000000001"), 88495575221.23, 11504424778.76);
    } else {
        QVERIFY2(PrepareInvoiceVavorari(File(purchases), File(sales), QString(), dataSet, error), qPrintable(error));
    }
    QTemporaryDir base;
    QString folder;
    QVERIFY2(SaveInvoiceVavorariReport(dataSet, 4, folder, error, base.path()), qPrintable(error));
    const QDir dir(folder);
    QFile file(dir.filePath(QStringLiteral("发票分析报告.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    file.close();
    for (const QString &card : cards)
        QVERIFY2(page.contains(QStringLiteral(">") + card + QStringLiteral("</p>")), qPrintable(card));
    QList<FitCheck> checks;
    QVERIFY2(CheckFitAtWidths(folder, page, kWidths, &checks, &error), qPrintable(error));
    for (const FitCheck &check : qAsConst(checks)) {
        for (const QString &card : cards)
            QVERIFY2(check.checked.contains(card), qPrintable(card));
        const QStringList cut = CutOffAmounts(check);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TemplateInvoiceReportFitTest)   // the presentation lays out text
#include "template_invoice_report_fit_test.moc"
