/*
 * Puts the preview, validation and report generation of LegacyBusinessVavorariAdapter to work on
 * real workbooks and compares counts, rows and the exact messages. The workbooks are made once and
 * shared, so the test that changes one works on a copy. A file list has fixed places, purchases
 * first and sales second, with an empty string for a side that was not chosen. Two of the last
 * tests disable the spreadsheet worker after a first import, so that success or failure tells
 * whether the adapter reused its result or imported again.
 */
#include "tests/support/invoice_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

// The adapter's invoice operations on invoice workbooks written by openpyxl
// and read through the real spreadsheet worker.
class BusinessVavorariAdapterTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void PreviewNeedsTwoEntries();
    void PreviewOfNothing();
    void PreviewRows();
    void PreviewRates_data();
    void PreviewRates();
    void PreviewBrokenPurchase();
    void PreviewOtherCompany();
    void Validation_data();
    void Validation();
    void ValidationOfSalesOnly();
    void GenerateReusesTheValidation();
    void ChangedParametersValidateAgain();
    void FileSavedAgain();

private:
    // Only builds the path and does not look for the file, which the "missing file" row makes use
    // of.
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    // A spreadsheet worker that cannot start, so any import fails.
    void BreakSpreadsheetWorker() { m_tree.Environment().Set("QRX_SHEETLYNX_PATH", m_tree.Path("none").toUtf8()); }
    // The industry is part of what a validation is remembered by: equal parameters allow reuse,
    // and "medical" in place of the default forces a new import.
    static VavorariParameters Parameters(const QString &industry = QStringLiteral("software-internet"));

    // One tree for the whole run. Files and environment values left by one test are still there in
    // the next, apart from what init sets again.
    TestInstallTree m_tree;
};

VavorariParameters BusinessVavorariAdapterTest::Parameters(const QString &industry)
{
    VavorariParameters parameters;
    parameters.industry = industry;
    return parameters;
}

void BusinessVavorariAdapterTest::initTestCase()
{
    // The helper returns an error text, empty on success. A failure here stops the whole run,
    // since no test works without the workbooks.
    const QString failure = MakeInvoiceExports(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void BusinessVavorariAdapterTest::init()
{
    // Set again before every test, because BreakSpreadsheetWorker leaves the variable pointing at
    // a program that does not exist.
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
}

// The file itself is good, but with a single entry its side is unknown, so the preview refuses it
// without counting anything.
void BusinessVavorariAdapterTest::PreviewNeedsTwoEntries()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const InvoicePreviewOutcome outcome = adapter.PreviewInvoices({File("sales.xlsx")});
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.message, QStringLiteral("发票预览需要固定的进项、销项文件位置"));
    QCOMPARE(outcome.preview.salesCount, 0);
}

// Two empty places are a valid, empty preview. Validate refuses the same choice with
// "请至少选择一份进项或销项发票文件".
void BusinessVavorariAdapterTest::PreviewOfNothing()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const InvoicePreviewOutcome outcome = adapter.PreviewInvoices({QString(), QString()});
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.preview.purchaseCount, 0);
    QCOMPARE(outcome.preview.salesCount, 0);
    QVERIFY(outcome.preview.purchaseRows.isEmpty());
    QVERIFY(outcome.preview.salesRows.isEmpty());
}

void BusinessVavorariAdapterTest::PreviewRows()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const InvoicePreviewOutcome outcome = adapter.PreviewInvoices({File("purchase.xlsx"), File("sales.xlsx")});
    QVERIFY2(outcome.passed, qPrintable(outcome.message));
    QCOMPARE(outcome.preview.purchaseCount, 3);
    QCOMPARE(outcome.preview.salesCount, 2);
    QCOMPARE(outcome.preview.summary, QString());
    // Cells are texts in a fixed order: position 1 is the invoice number, which keeps its leading
    // zeros, 5 the amount, 6 the rate, 7 the tax and 8 the total. Here 1000.00 at 13 gives 130.00
    // and 1130.00.
    QCOMPARE(outcome.preview.purchaseRows.first(),
             (QStringList {"1", "00012345", "上海供货有限公司", "2024-01-05", "服务器", "1000.00", "13", "130.00",
                           "1130.00", "增值税专用发票", "正常", "张三"}));
    // The third purchase has a negative amount, and the sign has to survive into the preview.
    QCOMPARE(outcome.preview.purchaseRows.at(2).at(5), QStringLiteral("-200.00"));
    // The 20-digit number has to stay text all the way, since a double would lose its last digits.
    // The company shown is the customer, where a purchase row shows the supplier.
    QCOMPARE(outcome.preview.salesRows.at(1),
             (QStringList {"2", "24312000000000000002", "深圳客户有限公司", "2024-02-25", "技术咨询", "1000.00", "6",
                           "60.00", "1060.00", "数电发票（普通发票）", "正常", "王五"}));
}

void BusinessVavorariAdapterTest::PreviewRates_data()
{
    QTest::addColumn<QString>("file");
    // Index into the three purchase rows. In purchase_rate_texts.xlsx they are, in order, a blank
    // rate, an exempt one and a rate of zero, which must stay three different texts.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rate");
    QTest::newRow("13%") << "purchase.xlsx" << 0 << "13";
    // A rate the workbook does not give is no rate of 0.
    QTest::newRow("no rate column") << "purchase_no_rate.xlsx" << 0 << "";
    QTest::newRow("blank rate") << "purchase_rate_texts.xlsx" << 0 << "";
    QTest::newRow("exempt") << "purchase_rate_texts.xlsx" << 1 << QStringLiteral("免税");
    QTest::newRow("zero rate") << "purchase_rate_texts.xlsx" << 2 << "0";
}

void BusinessVavorariAdapterTest::PreviewRates()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(QString, rate);
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const InvoicePreviewOutcome outcome = adapter.PreviewInvoices({File(file), QString()});
    QVERIFY2(outcome.passed, qPrintable(outcome.message));
    // Checked before the next line uses at(row), which must not be called with an index outside
    // the list.
    QCOMPARE(outcome.preview.purchaseRows.size(), 3);
    QCOMPARE(outcome.preview.purchaseRows.at(row).at(6), rate);
}

void BusinessVavorariAdapterTest::PreviewBrokenPurchase()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    // The sales side names another company; the company check is not run
    // once a side has failed.
    const InvoicePreviewOutcome outcome =
        adapter.PreviewInvoices({File("no_header.xlsx"), File("sales_other_company.xlsx")});
    QVERIFY(!outcome.passed);
    // The message starts with the side that failed, here the purchases, and gives the bare file
    // name without its directory.
    QCOMPARE(outcome.message, QStringLiteral("进项：no_header.xlsx 未找到包含发票号码、开票日期和金额的明细表"));
    QCOMPARE(outcome.preview.purchaseCount, 0);
    // One broken side does not throw away the other: both sales rows are still delivered with the
    // failed outcome.
    QCOMPARE(outcome.preview.salesCount, 2);
    QCOMPARE(outcome.preview.salesRows.size(), 2);
}

void BusinessVavorariAdapterTest::PreviewOtherCompany()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const InvoicePreviewOutcome outcome =
        adapter.PreviewInvoices({File("purchase.xlsx"), File("sales_other_company.xlsx")});
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.message,
             QStringLiteral("所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的"
                            "销售方，每次只导入一家企业的资料。"));
    // Both workbooks were read before the companies were compared, so the counts remain although
    // the preview failed. Validate reports 0 purchases for the same pair.
    QCOMPARE(outcome.preview.purchaseCount, 3);
    QCOMPARE(outcome.preview.salesCount, 2);
}

void BusinessVavorariAdapterTest::Validation_data()
{
    QTest::addColumn<QString>("industry");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown industry") << "mining" << QStringList {"purchase.xlsx", "sales.xlsx"} << "请选择行业";
    // The third entry is empty and still counts: the list has to have exactly two places.
    QTest::newRow("three entries") << "medical" << QStringList {"purchase.xlsx", "sales.xlsx", ""}
                                   << "请分别选择一份进项发票和一份销项发票文件";
    QTest::newRow("missing file") << "medical" << QStringList {"purchase.xlsx", "missing.xlsx"}
                                  << "找不到文件：missing.xlsx";
    QTest::newRow("csv") << "medical" << QStringList {"purchase.csv", ""} << "发票导入首版支持 XLS/XLSX 文件";
    QTest::newRow("nothing chosen") << "medical" << QStringList {"", ""} << "请至少选择一份进项或销项发票文件";
    QTest::newRow("two companies") << "medical" << QStringList {"purchase.xlsx", "sales_other_company.xlsx"}
                                   << "所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的销售方，"
                                      "每次只导入一家企业的资料。";
    QTest::newRow("both sides") << "medical" << QStringList {"purchase.xlsx", "sales.xlsx"}
                                << "进项、销项发票字段、企业身份及金额数据校验通过";
    // The message lists the seven headers it recognised, one short of the eight it asks for. A
    // missing rate alone is no obstacle to a preview, as purchase_no_rate.xlsx shows in
    // PreviewRates.
    QTest::newRow("sales without a rate column")
        << "medical" << QStringList {"", "sales_no_rate.xlsx"}
        << "sales_no_rate.xlsx 的表头（工作表“销项发票”第 1 行）只识别出 7 列：发票号码、开票日期、购方名称、销方名称、"
           "金额、税额、价税合计；发票明细表至少需要 8 列可识别的表头，表中没有税率、销方识别号、购方识别号等列。";
}

void BusinessVavorariAdapterTest::Validation()
{
    QFETCH(QString, industry);
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QStringList paths;
    // An empty name has to stay empty. File() would turn it into the path of the fixtures
    // directory, which no longer means "not chosen".
    for (const QString &file : files)
        paths << (file.isEmpty() ? QString() : File(file));
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const ValidationOutcome outcome =
        adapter.Validate(QStringLiteral("purchase-sales-invoices"), paths, Parameters(industry));
    QCOMPARE(outcome.message, message);
    // Of the expected messages only the success text starts with these words. A new row for a
    // failure must not begin with them, or it would be taken for a pass.
    QCOMPARE(outcome.passed, message.startsWith(QStringLiteral("进项、销项")));
    // Each row that passes uses purchase.xlsx with its three invoices; a failed validation gives
    // 0.
    QCOMPARE(outcome.invoicePreview.purchaseCount, outcome.passed ? 3 : 0);
    QVERIFY(outcome.financialPreview.metrics.isEmpty());
}

// One side is enough: the empty purchase place gives a count of 0 and no error.
void BusinessVavorariAdapterTest::ValidationOfSalesOnly()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const ValidationOutcome outcome =
        adapter.Validate(QStringLiteral("purchase-sales-invoices"), {QString(), File("sales.xlsx")}, Parameters());
    QVERIFY2(outcome.passed, qPrintable(outcome.message));
    QCOMPARE(outcome.invoicePreview.purchaseCount, 0);
    QCOMPARE(outcome.invoicePreview.salesCount, 2);
}

void BusinessVavorariAdapterTest::GenerateReusesTheValidation()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const QStringList files {File("purchase.xlsx"), File("sales.xlsx")};
    const QString module = QStringLiteral("purchase-sales-invoices");
    // No Validate call comes first, so Generate has to import and validate by itself, and its
    // result is what the second run reuses.
    const ReportOutcome first = adapter.Generate(module, files, Parameters());
    QVERIFY2(first.ok, qPrintable(first.message));
    QCOMPARE(first.message, QStringLiteral("发票分析报告.html 和 发票分析报告.pptx 已生成"));
    // The size of a missing file is 0, so this checks both that the report exists and that it has
    // content.
    QVERIFY(QFileInfo(QDir(first.path).filePath("发票分析报告.html")).size() > 0);
    QVERIFY(QFileInfo(QDir(first.path).filePath("发票分析报告.pptx")).size() > 0);
    // Every report gets a directory of its own inside this common one, so a later report leaves
    // the earlier one in place.
    QCOMPARE(QFileInfo(first.path).absolutePath(), QDir(m_tree.Path("out")).filePath("财税分析报告"));
    QFile page(QDir(first.path).filePath("发票分析报告.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The chart page over the native one, with its chart assets.
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("<title>进销项发票分析报告</title>")));
    QVERIFY(QDir(first.path).exists(QStringLiteral("assets/historical")));

    // Without a spreadsheet worker, only a run that imports nothing succeeds.
    BreakSpreadsheetWorker();
    // Module, files and parameters are the same as before, which is the condition for reuse.
    const ReportOutcome second = adapter.Generate(module, files, Parameters());
    QVERIFY2(second.ok, qPrintable(second.message));
    QVERIFY(second.path != first.path);
}

void BusinessVavorariAdapterTest::ChangedParametersValidateAgain()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("out"));
    const QStringList files {File("purchase.xlsx"), File("sales.xlsx")};
    const QString module = QStringLiteral("purchase-sales-invoices");
    QVERIFY(adapter.Validate(module, files, Parameters()).passed);
    BreakSpreadsheetWorker();
    // The files are unchanged and only the industry differs, yet the earlier validation must not
    // be used. The new import then meets the disabled worker.
    const ReportOutcome outcome = adapter.Generate(module, files, Parameters(QStringLiteral("medical")));
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.path.isEmpty());
    // The worker's name in the message shows that the run failed at the import and not at some
    // earlier check.
    QVERIFY2(outcome.message.contains(QStringLiteral("sheetlynx")), qPrintable(outcome.message));
}

void BusinessVavorariAdapterTest::FileSavedAgain()
{
    const QString copy = m_tree.Path(QStringLiteral("fixtures/sales_copy.xlsx"));
    // QFile::copy does not overwrite, so a copy that is already there has to go first.
    QFile::remove(copy);
    QVERIFY(QFile::copy(File("sales.xlsx"), copy));
    // A separate output directory, because other tests write reports into "out" and would spoil
    // the last check, that no report directory was made.
    LegacyBusinessVavorariAdapter adapter(m_tree.Path("resaved"));
    const QStringList files {QString(), copy};
    const QString module = QStringLiteral("purchase-sales-invoices");
    QVERIFY(adapter.Validate(module, files, Parameters()).passed);
    {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        // Only the time stamp moves and the content stays the same, so the time alone must be
        // enough to count as a change. Ten seconds make the difference clear however fast the test
        // runs.
        QVERIFY(file.setFileTime(modified.addSecs(10), QFileDevice::FileModificationTime));
    }
    const ReportOutcome outcome = adapter.Generate(module, files, Parameters());
    QVERIFY(!outcome.ok);
    // A changed file is not read again silently, as happens with changed parameters: the user is
    // told to import it anew. The worker is intact here, so the refusal does not come from a
    // failed import.
    QCOMPARE(outcome.message, QStringLiteral("发票文件已变化，请重新导入后生成报告"));
    QVERIFY(!QDir(m_tree.Path("resaved")).exists(QStringLiteral("财税分析报告")));
}

QTEST_MAIN(BusinessVavorariAdapterTest)
#include "business_vavorari_adapter_test.moc"
