#include "tests/support/invoice_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "tests/vavorari/workspace_over_worker.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The invoice page of the analysis workspace over the real analysis worker,
// adapter and spreadsheet worker, wired as the main window wires them: the
// lists as the tax platform and accountants' software export them are
// chosen in the file dialog of each side, previewed and reported on.
class VavorariInvoiceRunTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ExportedListsToReport();
    void FullExportToReport_data();
    void FullExportToReport();
    void RefusedListSaysWhy();

private:
    static constexpr int kWorkMs = 120000;
    QString Fixture(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    template<typename T> T *Find(const QString &name) const { return m_workspace->findChild<T *>(name); }
    QString ImportStatus() const { return Find<QLabel>(QStringLiteral("invoiceImportStatus"))->text(); }
    void ChooseInDialog(const QString &button, const QString &name);
    // Generates the report of the lists chosen; its page, markup only
    // between the tags.
    QString GenerateReport();

    TestInstallTree m_tree;
    QString m_opened;
    WorkspaceOverWorker m_run;
    VavorariWorkspace *m_workspace = nullptr;
};

void VavorariInvoiceRunTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("qrx-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vavorari-invoice-run"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tree.Path(QStringLiteral("settings")));
    // The finished report goes to a recording xdg-open instead of a browser.
    m_opened = m_tree.Path(QStringLiteral("opened.txt"));
    m_tree.AddFile(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + m_opened.toUtf8() + "'\n");
    QFile::setPermissions(m_tree.Path(QStringLiteral("bin/xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_tree.Environment().Set("PATH", m_tree.Path(QStringLiteral("bin")).toUtf8() + ":" + qgetenv("PATH"));
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakeInvoiceExports(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void VavorariInvoiceRunTest::init()
{
    QSettings().clear();
    QFile::remove(m_opened);
    ModuleDescriptor descriptor;
    descriptor.id = QStringLiteral("purchase-sales-invoices");
    const QStringList suffixes {QStringLiteral("xlsx"), QStringLiteral("xls")};
    descriptor.fileRequirements << FileRequirement {QStringLiteral("purchase-invoices"), QStringLiteral("进项发票"),
                                                    QString(), suffixes, true}
                                << FileRequirement {QStringLiteral("sales-invoices"), QStringLiteral("销项发票"),
                                                    QString(), suffixes, true};
    m_run.Open(descriptor, m_tree.Path(QStringLiteral("out")));
    m_workspace = m_run.Page();
}

void VavorariInvoiceRunTest::cleanup()
{
    m_run.Close();
    m_workspace = nullptr;
}

void VavorariInvoiceRunTest::ChooseInDialog(const QString &button, const QString &name)
{
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        dialog->setDirectory(m_tree.Path(QStringLiteral("fixtures")));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();   // as the dialog's open button does
        answered = true;
    });
    Find<QPushButton>(button)->click();
    QVERIFY(answered);
}

void VavorariInvoiceRunTest::ExportedListsToReport()
{
    ChooseInDialog(QStringLiteral("invoiceImportPurchase"), QStringLiteral("platform_purchase.xls"));
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(),
                              QStringLiteral("共 20 条记录"), kWorkMs);
    ChooseInDialog(QStringLiteral("invoiceImportSales"), QStringLiteral("platform_sales.xlsx"));
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 41 条记录"),
                              kWorkMs);
    // The voided invoices stay listed with their status.
    QCOMPARE(Find<QTableWidget>(QStringLiteral("invoiceSalesDetailsTable"))->item(12, 10)->text(),
             QStringLiteral("已作废"));

    auto *industry = Find<QComboBox>(QStringLiteral("invoiceIndustrySelect"));
    industry->setCurrentIndex(industry->findData(QStringLiteral("software-internet")));
    auto *generate = Find<QPushButton>(QStringLiteral("primaryButton"));
    QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), kWorkMs);
    generate->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_opened), kWorkMs);
    QFile record(m_opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QString report = QUrl::fromEncoded(record.readAll().trimmed()).toLocalFile();
    QCOMPARE(QFileInfo(report).fileName(), QStringLiteral("发票分析报告.html"));
    QVERIFY(QFileInfo::exists(QFileInfo(report).dir().filePath(QStringLiteral("发票分析报告.pptx"))));
    QFile page(report);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // 41 lines of 40 invoices, three of them voided.
    QVERIFY(html.contains(QStringLiteral(">37 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 38 条明细")));
    QVERIFY(html.contains(QStringLiteral("￥2,966,086.97元")));
    QVERIFY(html.contains(QStringLiteral("不含税金额：￥2,683,556.11元")));
    QVERIFY(html.contains(QStringLiteral(">19 张</p>")));
    QVERIFY(html.contains(QStringLiteral("不含税金额：￥255,084.55元")));
}

QString VavorariInvoiceRunTest::GenerateReport()
{
    auto *industry = Find<QComboBox>(QStringLiteral("invoiceIndustrySelect"));
    industry->setCurrentIndex(industry->findData(QStringLiteral("software-internet")));
    auto *generate = Find<QPushButton>(QStringLiteral("primaryButton"));
    [&] { QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), kWorkMs); }();
    generate->click();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_opened), kWorkMs); }();
    QFile record(m_opened);
    if (!record.open(QIODevice::ReadOnly))
        return QString();
    QFile page(QUrl::fromEncoded(record.readAll().trimmed()).toLocalFile());
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll()).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
}

void VavorariInvoiceRunTest::FullExportToReport_data()
{
    QTest::addColumn<QString>("purchases");
    QTest::addColumn<QString>("sales");
    // The platform's 全量发票查询 export: 数电票号码 beside empty 发票代码 and
    // 发票号码, rates as text, one invoice voided on each side.
    QTest::newRow("full exports, xls and xlsx") << "full_purchase.xls" << "full_sales.xlsx";
    QTest::newRow("full exports, xlsx and xls") << "full_purchase.xlsx" << "full_sales.xls";
    // Both lists in one workbook, 销项发票 its first sheet.
    QTest::newRow("one workbook of both lists") << "both_lists.xlsx" << "both_lists.xlsx";
}

void VavorariInvoiceRunTest::FullExportToReport()
{
    QFETCH(QString, purchases);
    QFETCH(QString, sales);
    ChooseInDialog(QStringLiteral("invoiceImportPurchase"), purchases);
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(),
                              QStringLiteral("共 25 条记录"), kWorkMs);
    ChooseInDialog(QStringLiteral("invoiceImportSales"), sales);
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 20 条记录"),
                              kWorkMs);
    QVERIFY2(!ImportStatus().contains(QStringLiteral("不一致")), qPrintable(ImportStatus()));
    const QString html = GenerateReport();
    QVERIFY(!html.isEmpty());

    QFile record(Fixture(QStringLiteral("exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject exports = QJsonDocument::fromJson(record.readAll()).object();
    // 22 purchase invoices on 25 lines and 18 sales invoices on 20, one
    // voided on each side.
    QVERIFY(html.contains(QStringLiteral(">21 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 24 条明细")));
    QVERIFY(html.contains(QStringLiteral(">17 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 19 条明细")));
    QVERIFY(html.contains(QStringLiteral("增值税税负率分析")));
    // Each supplier and customer with its own invoices.
    for (const QString &file : {QStringLiteral("full_purchase.xlsx"), QStringLiteral("full_sales.xlsx")}) {
        const QJsonArray rankings = exports.value(file).toObject().value(QStringLiteral("rankings")).toArray();
        QVERIFY(rankings.size() >= 4);
        for (const QJsonValue &entry : rankings) {
            const QJsonArray figures = entry.toArray();
            const QString row = QStringLiteral("<td>%1</td><td>%2</td><td class=\"highlight\">%3</td>")
                                    .arg(figures.at(0).toString())
                                    .arg(figures.at(1).toInt())
                                    .arg(QLocale(QLocale::English).toString(figures.at(2).toString().toDouble(), 'f', 2));
            QVERIFY2(html.contains(row), qPrintable(row));
        }
    }
}

void VavorariInvoiceRunTest::RefusedListSaysWhy()
{
    ChooseInDialog(QStringLiteral("invoiceImportSales"), QStringLiteral("sales_no_rate.xlsx"));
    const QString reason = QStringLiteral(
        "销项：sales_no_rate.xlsx 的表头（工作表“销项发票”第 1 行）只识别出 7 列：发票号码、开票日期、购方名称、"
        "销方名称、金额、税额、价税合计；发票明细表至少需要 8 列可识别的表头，表中没有税率、销方识别号、购方识别号等列。");
    QTRY_COMPARE_WITH_TIMEOUT(ImportStatus(), reason, kWorkMs);
    QCOMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 0 条记录"));
    // The notice tells the same, not the general hint to include number, date and amount.
    QLabel *notice = nullptr;
    QTRY_VERIFY((notice = m_run.Area()->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))));
    QCOMPARE(notice->text(), reason);
}

QTEST_MAIN(VavorariInvoiceRunTest)
#include "vavorari_invoice_run_test.moc"
