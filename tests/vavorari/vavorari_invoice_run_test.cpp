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
#include <QMessageBox>
#include <QLocale>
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
// The work waited for runs outside programs, so its waits are long. A failed
// QTRY_* check waits twice as long again before it reports, past the test
// function's watchdog, which then ends the whole run with a fatal error in
// place of the failure; these wait once and then check.
#define WAIT_COMPARE(actual, expected)                                                                                 \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, kWorkMs));                           \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
#define WAIT_VERIFY(condition)                                                                                         \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, kWorkMs));                                  \
        QVERIFY(condition);                                                                                            \
    } while (false)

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
    void NumericRatesToReport_data();
    void NumericRatesToReport();
    void GoodsLinesToReport_data();
    void GoodsLinesToReport();
    void RefusedListSaysWhy();

private:
    static constexpr int kWorkMs = 120000;
    QString Fixture(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    template<typename T> T *Find(const QString &name) const { return m_workspace->findChild<T *>(name); }
    QString ImportStatus() const { return Find<QLabel>(QStringLiteral("invoiceImportStatus"))->text(); }
    void ChooseInDialog(const QString &button, const QString &name);
    // Generates the report of the lists chosen; *html, its page with markup
    // only between the tags, and *report, when asked for, the page's path.
    // A failure fails the test.
    void GenerateReport(QString *html, QString *report = nullptr);
    // Each side's cards and its ranking of suppliers or customers (name,
    // invoices, 价税合计) as exports.json records them for the file.
    void CheckSides(const QString &html, const QString &purchases, const QString &sales);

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
        if (!QTest::qWaitFor(
                [&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); })) {
            // Another modal window would hold the click, and the test, until
            // the watchdog ends the run: close it and let the check fail.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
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
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(), QStringLiteral("共 20 条记录"));
    ChooseInDialog(QStringLiteral("invoiceImportSales"), QStringLiteral("platform_sales.xlsx"));
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 41 条记录"));
    // The voided invoices stay listed with their status.
    QCOMPARE(Find<QTableWidget>(QStringLiteral("invoiceSalesDetailsTable"))->item(12, 10)->text(),
             QStringLiteral("已作废"));

    QString html;
    QString report;
    GenerateReport(&html, &report);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QFileInfo(report).fileName(), QStringLiteral("发票分析报告.html"));
    QVERIFY(QFileInfo::exists(QFileInfo(report).dir().filePath(QStringLiteral("发票分析报告.pptx"))));
    // 41 lines of 40 invoices, three of them voided.
    QVERIFY(html.contains(QStringLiteral(">37 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 38 条明细")));
    QVERIFY(html.contains(QStringLiteral("￥2,966,086.97元")));
    QVERIFY(html.contains(QStringLiteral("不含税金额：￥2,683,556.11元")));
    QVERIFY(html.contains(QStringLiteral(">19 张</p>")));
    QVERIFY(html.contains(QStringLiteral("不含税金额：￥255,084.55元")));
}

void VavorariInvoiceRunTest::GenerateReport(QString *html, QString *report)
{
    auto *industry = Find<QComboBox>(QStringLiteral("invoiceIndustrySelect"));
    industry->setCurrentIndex(industry->findData(QStringLiteral("software-internet")));
    auto *generate = Find<QPushButton>(QStringLiteral("primaryButton"));
    WAIT_VERIFY(generate->isEnabled());
    // A question the click raises (a note to check the lists) would hold it
    // until the watchdog ends the run: answer it 返回核对 and fail naming it.
    QString asked;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->close();
        }
    });
    watch.start(50);
    generate->click();
    watch.stop();
    QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("生成前弹出提示：") + asked));
    WAIT_VERIFY(QFileInfo::exists(m_opened));
    QFile record(m_opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QString path = QUrl::fromEncoded(record.readAll().trimmed()).toLocalFile();
    if (report)
        *report = path;
    QFile page(path);
    QVERIFY(page.open(QIODevice::ReadOnly));
    *html =
        QString::fromUtf8(page.readAll()).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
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
    // The same lists without their 价税合计 column.
    QTest::newRow("no 价税合计, xls and xlsx") << "no_total_purchase.xls" << "no_total_sales.xlsx";
    QTest::newRow("no 价税合计, xlsx and xls") << "no_total_purchase.xlsx" << "no_total_sales.xls";
    // The sales as another program writes them: amounts as ¥ texts, 0.13
    // for the rate, 2025年01月03日, a 合 计 line at the bottom.
    QTest::newRow("sales amounts as ¥ texts") << "full_purchase.xlsx" << "text_amount_sales.xls";
}

void VavorariInvoiceRunTest::FullExportToReport()
{
    QFETCH(QString, purchases);
    QFETCH(QString, sales);
    ChooseInDialog(QStringLiteral("invoiceImportPurchase"), purchases);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(), QStringLiteral("共 25 条记录"));
    ChooseInDialog(QStringLiteral("invoiceImportSales"), sales);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 20 条记录"));
    QVERIFY2(!ImportStatus().contains(QStringLiteral("不一致")), qPrintable(ImportStatus()));
    QString html;
    GenerateReport(&html);
    if (QTest::currentTestFailed())
        return;

    // 22 purchase invoices on 25 lines and 18 sales invoices on 20, one
    // voided on each side.
    QVERIFY(html.contains(QStringLiteral(">21 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 24 条明细")));
    QVERIFY(html.contains(QStringLiteral(">17 张</p>")));
    QVERIFY(html.contains(QStringLiteral("其中包含 19 条明细")));
    QVERIFY(html.contains(QStringLiteral("增值税税负率分析")));
    // Each supplier and customer with its own invoices, and each side's
    // 含税总金额, the same from the lists without 价税合计.
    CheckSides(html, QStringLiteral("full_purchase.xlsx"), QStringLiteral("full_sales.xlsx"));
}

void VavorariInvoiceRunTest::NumericRatesToReport_data()
{
    QTest::addColumn<QString>("purchases");
    QTest::addColumn<QString>("sales");
    // Sales whose 税率 cells are numbers: 0.13, 0.09, 0.06, 0.03 and 0.01
    // under 0%, 0.015 under 0.0%, 0 on the 免税 lines.
    QTest::newRow("fractions under a percent format") << "full_purchase.xlsx" << "rate_sales.xlsx";
    // 13, 9, 6 and 0 as plain numbers.
    QTest::newRow("plain numbers, xls") << "full_purchase.xls" << "plain_rate_sales.xls";
    // A food processor's lists, rates under 0% on both sides: its special
    // invoices for farm produce at 0.03 credit 9% of their amount.
    QTest::newRow("a processor's farm produce at 3%") << "food_purchase.xlsx" << "food_sales.xlsx";
}

// A sales list whose rates are numbers reads as one whose rates are text:
// the VAT-burden section is there, and the rate mix names the percentages.
void VavorariInvoiceRunTest::NumericRatesToReport()
{
    QFETCH(QString, purchases);
    QFETCH(QString, sales);
    QFile record(Fixture(QStringLiteral("exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject exports = QJsonDocument::fromJson(record.readAll()).object();
    const QJsonObject expected = exports.value(sales).toObject();
    QVERIFY(expected.value(QStringLiteral("rates")).toArray().contains(QStringLiteral("13%")));

    ChooseInDialog(QStringLiteral("invoiceImportPurchase"), purchases);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(),
                 QStringLiteral("共 %1 条记录").arg(exports.value(purchases).toObject().value(QStringLiteral("lines")).toInt()));
    ChooseInDialog(QStringLiteral("invoiceImportSales"), sales);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(),
                 QStringLiteral("共 %1 条记录").arg(expected.value(QStringLiteral("lines")).toInt()));
    QString html;
    GenerateReport(&html);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(html.contains(QStringLiteral("增值税税负率分析")));
    QVERIFY(html.contains(QStringLiteral("其中包含 %1 条明细").arg(expected.value(QStringLiteral("countedLines")).toInt())));
    // The rate mix of each side: each rate with the 价税合计 of its lines.
    for (const QString &file : {purchases, sales}) {
        const QJsonArray totals = exports.value(file).toObject().value(QStringLiteral("rateTotals")).toArray();
        for (const QJsonValue &entry : totals) {
            const QString slice = QStringLiteral("{\"name\":\"%1累计\",\"value\":%2}")
                                      .arg(entry.toArray().at(0).toString(), entry.toArray().at(1).toString());
            QVERIFY2(html.contains(slice), qPrintable(slice));
        }
    }
    // The burden rate itself, where the rates decide the input credit.
    const QString ratio = expected.value(QStringLiteral("burdenRatio")).toString();
    if (!ratio.isEmpty())
        QVERIFY2(html.contains(QStringLiteral("\"data\":[%1]").arg(ratio)), qPrintable(ratio));
}

void VavorariInvoiceRunTest::CheckSides(const QString &html, const QString &purchases, const QString &sales)
{
    QFile record(Fixture(QStringLiteral("exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject exports = QJsonDocument::fromJson(record.readAll()).object();
    const QLocale english(QLocale::English);
    for (const QString &file : {purchases, sales}) {
        const QJsonObject expected = exports.value(file).toObject();
        const QString side = file == purchases ? QStringLiteral("进项") : QStringLiteral("销项");
        // A card: its heading, its figure (the paragraph's style fits the
        // figure) and its note.
        const auto card = [&html](const QString &heading, const QString &figure, const QString &note) {
            const QRegularExpression shown(QRegularExpression::escape(heading + QStringLiteral("</h3></div><p "))
                                           + QStringLiteral("[^>]*>")
                                           + QRegularExpression::escape(figure + QStringLiteral("</p><p class=\"text-sm "
                                                                                                "text-gray-600\">")
                                                                        + note + QStringLiteral("</p>")));
            return html.contains(shown);
        };
        const QString invoices = QStringLiteral("%1 张").arg(expected.value(QStringLiteral("countedInvoices")).toInt());
        const QString lines =
            QStringLiteral("其中包含 %1 条明细").arg(expected.value(QStringLiteral("countedLines")).toInt());
        QVERIFY2(card(side + QStringLiteral("发票数量"), invoices, lines), qPrintable(side + invoices + lines));
        const QString total = QStringLiteral("￥%1元").arg(
            english.toString(expected.value(QStringLiteral("total")).toString().toDouble(), 'f', 2));
        const QString amount = QStringLiteral("不含税金额：￥%1元").arg(
            english.toString(expected.value(QStringLiteral("amount")).toString().toDouble(), 'f', 2));
        QVERIFY2(card(side + QStringLiteral("含税总金额"), total, amount), qPrintable(side + total + amount));
        const QJsonArray rankings = expected.value(QStringLiteral("rankings")).toArray();
        QVERIFY(rankings.size() >= 4);
        for (const QJsonValue &entry : rankings) {
            const QJsonArray figures = entry.toArray();
            const QString row = QStringLiteral("<td>%1</td><td>%2</td><td class=\"highlight\">%3</td>")
                                    .arg(figures.at(0).toString())
                                    .arg(figures.at(1).toInt())
                                    .arg(english.toString(figures.at(2).toString().toDouble(), 'f', 2));
            QVERIFY2(html.contains(row), qPrintable(row));
        }
    }
}

void VavorariInvoiceRunTest::GoodsLinesToReport_data()
{
    QTest::addColumn<QString>("purchases");
    QTest::addColumn<QString>("sales");
    // An invoice's number, parties and date on its first goods line only:
    // paper invoices of a code and a number (one voided, two lines naming a
    // supplier but no number) and fully digital ones (one red-letter).
    QTest::newRow("codes and numbers, digital numbers, xlsx") << "goods_purchase.xlsx" << "goods_sales.xlsx";
    QTest::newRow("codes and numbers, digital numbers, xls") << "goods_purchase.xls" << "goods_sales.xls";
    // The sales numbered under 发票号码 alone.
    QTest::newRow("numbers alone") << "goods_purchase.xlsx" << "goods_numbered_sales.xlsx";
}

// Each goods line counts with its invoice: one invoice a number, and the
// supplier's or customer's total holds every goods line.
void VavorariInvoiceRunTest::GoodsLinesToReport()
{
    QFETCH(QString, purchases);
    QFETCH(QString, sales);
    ChooseInDialog(QStringLiteral("invoiceImportPurchase"), purchases);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoicePurchaseCount"))->text(), QStringLiteral("共 12 条记录"));
    ChooseInDialog(QStringLiteral("invoiceImportSales"), sales);
    WAIT_COMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 11 条记录"));
    QVERIFY2(!ImportStatus().contains(QStringLiteral("不一致")), qPrintable(ImportStatus()));
    QString html;
    GenerateReport(&html);
    if (QTest::currentTestFailed())
        return;
    CheckSides(html, purchases, sales);
}

void VavorariInvoiceRunTest::RefusedListSaysWhy()
{
    ChooseInDialog(QStringLiteral("invoiceImportSales"), QStringLiteral("sales_no_rate.xlsx"));
    const QString reason = QStringLiteral(
        "销项：sales_no_rate.xlsx 的表头（工作表“销项发票”第 1 行）只识别出 7 列：发票号码、开票日期、购方名称、"
        "销方名称、金额、税额、价税合计；发票明细表至少需要 8 列可识别的表头，表中没有税率、销方识别号、购方识别号等列。");
    WAIT_COMPARE(ImportStatus(), reason);
    QCOMPARE(Find<QLabel>(QStringLiteral("invoiceSalesCount"))->text(), QStringLiteral("共 0 条记录"));
    // The notice tells the same, not the general hint to include number, date and amount.
    QLabel *notice = nullptr;
    QTRY_VERIFY((notice = m_run.Area()->findChild<QLabel *>(QStringLiteral("inputFeedbackText"))));
    QCOMPARE(notice->text(), reason);
}

QTEST_MAIN(VavorariInvoiceRunTest)
#include "vavorari_invoice_run_test.moc"
