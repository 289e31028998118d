/*
 * Drives the worker and its adapter from generated statement workbooks through validation, review
 * and export, and compares the user-visible messages word for word. initTestCase has to succeed
 * first, because it registers the signal types and writes the workbooks that the other tests read.
 * Most tests call the worker or adapter directly, so results are there when the call returns;
 * AnswersInRequestOrder instead queues its calls and waits. Reviews yield an id that later exports
 * must present, and the tests check when that id stops being accepted.
 */
#include "tests/support/statement_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// The worker and the real adapter on statement workbooks written by openpyxl
// and read through the real spreadsheet worker.
class BusinessVavorariWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ValidationPreviewThenVerdict();
    void WordsReadAsZero_data();
    void WordsReadAsZero();
    void OtherProgramsFiles_data();
    void OtherProgramsFiles();
    void ValidationFailures_data();
    void ValidationFailures();
    void ReviewAndExport();
    void HiddenCompanyOnlyInThatExport();
    void ChangedFileNeedsANewImport();
    void AnswersInRequestOrder();

private:
    // Only builds the path, whether or not the file exists; the "missing file" row relies on that
    // for gone.xlsx.
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }
    static VavorariParameters Parameters();

    // QtTest runs all slots on one object, so the fixtures made once in initTestCase, and the
    // "out" folder, are shared between tests. A test that alters a workbook has to work on its own
    // copy.
    TestInstallTree m_tree;
};

// Fills all four choices, since validation refuses an incomplete set; ValidationFailures blanks
// the region of this set to prove it. ReviewAndExport expects the display names of exactly these
// keys, so a change here must be made there too.
VavorariParameters BusinessVavorariWorkerTest::Parameters()
{
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("software-internet");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    return parameters;
}

void BusinessVavorariWorkerTest::initTestCase()
{
    // QSignalSpy stores the summary and preview arguments as QVariant, and queued calls by name
    // copy their arguments through the meta-type system, so the types must be known before either
    // is used.
    RegisterVavorariMetaTypes();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    // The helper returns an empty string on success and otherwise the text to show. A failure here
    // makes QtTest skip the test functions, which would have nothing to read.
    const QString made = MakeStatementFixtures(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void BusinessVavorariWorkerTest::ValidationPreviewThenVerdict()
{
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    // Both signals write to one list, because two separate spies could count them but not tell
    // which came first.
    QList<QString> order;
    connect(
        &worker, &BusinessVavorariWorker::FinancialPreviewReady, this,
        [&order](const QString &, qulonglong id, const FinancialPreviewData &preview) {
            order << QStringLiteral("preview %1 %2 %3").arg(id).arg(preview.companyName).arg(preview.metrics.size());
        });
    connect(&worker, &BusinessVavorariWorker::ValidationFinished, this,
            [&order](const QString &, qulonglong id, bool passed, const QString &message) {
                order << QStringLiteral("finished %1 %2 %3").arg(id).arg(passed).arg(message);
            });
    // The worker lives in this thread, so both signals have been delivered when Validate returns.
    // The id 7 is arbitrary and must come back in each of them.
    worker.Validate(QStringLiteral("financial-statements"), 7, {File(QStringLiteral("statements.xlsx"))}, Parameters());
    QCOMPARE(order.size(), 2);
    // The entry ends with the number of metrics, which is left open here; only the id and the
    // company are fixed.
    QVERIFY2(order[0].startsWith(QStringLiteral("preview 7 甲乙科技有限公司")), qPrintable(order[0]));
    // The 1 after the id is the passed flag, which arg() prints as a number.
    QCOMPARE(order[1],
             QStringLiteral("finished 7 1 资产负债表、利润表及报告期间校验通过（PDF 仅解析文本型报表，不执行 OCR）"));
}

// Statements as other bookkeeping programs write them pass the check a
// user's 开始分析 runs, and the preview shows their figures and period.
// Words in a cell of statements that add up (见附注五, read as 0) are
// said as what they are, never as figures that disagree.
void BusinessVavorariWorkerTest::WordsReadAsZero_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("note");
    // The note has to name the sheet, the row, the column and the words found, so the user can
    // find the cell. It is compared literally, including the quotation marks.
    QTest::newRow("in the balance sheet") << "noted.xlsx" << "资产负债表“无形资产”一行的年初余额为“见附注五”，已按0读取";
    QTest::newRow("in the income statement") << "noted-income.xlsx"
                                             << "利润表“其中：利息费用”一行的本期金额为“见附注六”，已按0读取";
}

void BusinessVavorariWorkerTest::WordsReadAsZero()
{
    QFETCH(QString, file);
    QFETCH(QString, note);
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy finished(&worker, &BusinessVavorariWorker::ValidationFinished);
    const QStringList files{File(file)};
    worker.Validate(QStringLiteral("financial-statements"), 3, files, Parameters());
    QCOMPARE(finished.size(), 1);
    // Words read as 0 do not fail the validation; they only change the message that goes with the
    // pass.
    QVERIFY2(finished[0][2].toBool(), qPrintable(finished[0][3].toString()));
    const QString message = finished[0][3].toString();
    QVERIFY2(message.startsWith(QStringLiteral("报表已读取，请留意：") + note), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("数字不一致")), qPrintable(message));
    const FinancialPreviewData preview = previews[0][2].value<FinancialPreviewData>();
    // The two lists are kept apart: a cell read as 0 belongs in statementReadNotes, and
    // statementNotes must stay empty.
    QVERIFY2(preview.statementNotes.isEmpty(), qPrintable(preview.statementNotes.join(QLatin1Char('\n'))));
    // value(0) gives an empty string when the list is empty, so a lost note shows up as a failed
    // comparison and not as an index out of range.
    QCOMPARE(preview.statementReadNotes.value(0), note);
    QSignalSpy reviewed(&worker, &BusinessVavorariWorker::VavorariReady);
    // Reviews the same unchanged files on the same worker; the summary must repeat the read notes
    // the preview gave, not drop or reword them.
    worker.Review(QStringLiteral("financial-statements"), 4, files, Parameters());
    QCOMPARE(reviewed.size(), 1);
    const VavorariSummary summary = reviewed[0][2].value<VavorariSummary>();
    QVERIFY(summary.statementNotes.isEmpty());
    QCOMPARE(summary.statementReadNotes, preview.statementReadNotes);
}

void BusinessVavorariWorkerTest::OtherProgramsFiles_data()
{
    QTest::addColumn<QString>("files");  // one file, or several joined by "+"
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("period");
    // Amounts are expected in 万元, while the workbook of the first row is in 元: 186,000 + 312,000 -
    // 1,250.30 is 496,749.70, which reads as 49.67497.
    QTest::addColumn<double>("revenue");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("profit");
    const QString jiayi = QStringLiteral("甲乙科技有限公司");
    const QString year = QStringLiteral("2023年");
    // 财务费用 (1,250.30) lowers the period expenses: 186,000 + 312,000 - 1,250.30.
    QTest::newRow("text amounts, xls") << "textamounts.xls" << "丙丁商贸有限公司" << year << 186.0 << 49.67497
                                       << 5.24503;
    // Every row for this company expects 50, 12.2 and 8.35, so the rows differ only in layout,
    // dating and file format, and a failing one points to how its layout is read.
    QTest::newRow("periods in the headings") << "heading-periods.xlsx" << jiayi << year << 50.0 << 12.2 << 8.35;
    // With a date on the comparison column only, the period must still come out as 2023年 and not
    // as the year before.
    QTest::newRow("only the comparison dated") << "prior-dated.xlsx" << jiayi << year << 50.0 << 12.2 << 8.35;
    QTest::newRow("ledger periods, xls") << "ledger-periods.xls" << jiayi << year << 50.0 << 12.2 << 8.35;
    QTest::newRow("small-enterprise forms, xls") << "small-enterprise-annual.xls" << "宁波小溪五金有限公司" << year
                                                 << 98.0 << 18.81 << 8.54;
    // December's form: the year to date (本年累计金额), not the month beside it.
    QTest::newRow("small-enterprise December") << "small-enterprise.xlsx" << "宁波小溪五金有限公司" << year << 98.0
                                               << 18.81 << 8.54;
    // Headings dated by their columns: the opening column's date opens the year.
    QTest::newRow("dated headings, one file") << "dated-headings.xlsx" << jiayi << year << 50.0 << 12.2 << 8.35;
    // The balance sheet and the income statement come as two files here, balance sheet first; the
    // next row names the income statement first, so neither order may be required. The end of 2022
    // and the first day of 2023 are the same opening position, and both rows give 2023年.
    QTest::newRow("上年年末余额(2022年12月31日) with the annual statement")
        << "dated-headings-balance.xlsx+annual-income.xlsx" << jiayi << year << 50.0 << 12.2 << 8.35;
    QTest::newRow("年初余额(2023年1月1日) with the annual statement, xls")
        << "annual-income.xlsx+opening-dated-balance.xls" << jiayi << year << 50.0 << 12.2 << 8.35;
    // Six months are a half year, not its second quarter.
    QTest::newRow("mid-year with 2023年1-6月") << "midyear-balance.xlsx+midyear-income.xlsx" << jiayi
                                              << "2023年半年度" << 50.0 << 12.2 << 8.35;
}

void BusinessVavorariWorkerTest::OtherProgramsFiles()
{
    QFETCH(QString, files);
    QFETCH(QString, company);
    QFETCH(QString, period);
    QFETCH(double, revenue);
    QFETCH(double, expenses);
    QFETCH(double, profit);
    QStringList paths;
    // Without a "+" split() returns the whole name as one element, so single files and pairs take
    // the same path.
    for (const QString &file : files.split(QLatin1Char('+')))
        paths << File(file);
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy finished(&worker, &BusinessVavorariWorker::ValidationFinished);
    worker.Validate(QStringLiteral("financial-statements"), 5, paths, Parameters());
    QCOMPARE(finished.size(), 1);
    QVERIFY2(finished[0][2].toBool(), qPrintable(finished[0][3].toString()));
    QCOMPARE(previews.size(), 1);
    const FinancialPreviewData preview = previews[0][2].value<FinancialPreviewData>();
    QCOMPARE(preview.companyName, company);
    QCOMPARE(preview.periodLabel, period);
    QCOMPARE(preview.amountUnit, QStringLiteral("万元"));
    // Looks the figures up by label, so their order in the preview is free but the labels must
    // match exactly. A missing label reads as 0, which no row expects, so it fails the comparison.
    QMap<QString, double> metrics;
    for (const VavorariSummaryMetric &metric : preview.metrics)
        metrics.insert(metric.label, metric.value);
    // QCOMPARE allows a tiny relative difference between doubles, so a value such as 49.67497 need
    // not match to the last bit after the conversion of units.
    QCOMPARE(metrics.value(QStringLiteral("收入金额")), revenue);
    QCOMPARE(metrics.value(QStringLiteral("费用金额（期间费用）")), expenses);
    QCOMPARE(metrics.value(QStringLiteral("利润金额（利润总额）")), profit);
}

void BusinessVavorariWorkerTest::ValidationFailures_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("message");
    const QString xlsx = File(QStringLiteral("statements.xlsx"));
    // Repeats a file that exists, so the row cannot fail for a missing file; one or two files are
    // accepted, three are not.
    QTest::newRow("three files") << "financial-statements" << QStringList {xlsx, xlsx, xlsx} << "urban"
                                 << "请选择一份财务报表文件，或两份同期间的补充文件";
    QTest::newRow("empty region") << "financial-statements" << QStringList {xlsx} << ""
                                  << "请先完整选择行业、纳税人类型、企业规模和地区";
    // The first file is present and the second is not; the message gives the bare file name,
    // without its folder.
    QTest::newRow("missing file") << "financial-statements" << QStringList {xlsx, File(QStringLiteral("gone.xlsx"))}
                                  << "urban"
                                  << "找不到文件：gone.xlsx";
    // File and parameters are valid, so the module name alone decides this row.
    QTest::newRow("unknown module") << "payroll" << QStringList {xlsx} << "urban"
                                    << "不支持的分析模块";
    // Such bodies make no income statement: what the file is, not a request for one.
    QTest::newRow("a 民间非营利组织's statements")
        << "financial-statements" << QStringList {File(QStringLiteral("nonprofit.xlsx"))} << "urban"
        << "所选文件是民间非营利组织的财务报表（会民非01表），不是企业的财务报表：工作表“资产负债表”的净资产不归属于"
           "股东或出资人，这类单位不编制利润表，不适用企业财务分析，未导入。请选择企业的资产负债表和利润表（XLS、XLSX 或 PDF）。";
}

void BusinessVavorariWorkerTest::ValidationFailures()
{
    QFETCH(QString, module);
    QFETCH(QStringList, files);
    QFETCH(QString, region);
    QFETCH(QString, message);
    // No output folder is passed, since these cases end at validation and never export.
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter);
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    QSignalSpy finished(&worker, &BusinessVavorariWorker::ValidationFinished);
    VavorariParameters parameters = Parameters();
    parameters.region = region;
    worker.Validate(module, 3, files, parameters);
    // A refusal shows no preview but still answers exactly once, so whoever sent the request is
    // not left waiting.
    QCOMPARE(previews.size(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][2].toBool(), false);
    QCOMPARE(finished[0][3].toString(), message);
}

// Uses one adapter and one request that is changed a field at a time, so each step inherits the
// fields set before it. Several expected messages depend on such leftovers, and reordering the
// steps changes which check answers first.
void BusinessVavorariWorkerTest::ReviewAndExport()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path(QStringLiteral("out")));
    const QStringList files {File(QStringLiteral("statements.xlsx"))};
    // Review works on a fresh adapter without a preceding Validate.
    const ReviewOutcome review = adapter.Review(QStringLiteral("financial-statements"), files, Parameters());
    QVERIFY2(review.ok, qPrintable(review.message));
    QVERIFY(!review.summary.vavorariId.isEmpty());
    QCOMPARE(review.summary.companyName, QStringLiteral("甲乙科技有限公司"));
    // The summary shows display names in a fixed order, not the keys passed in:
    // "software-internet" appears as 软件与互联网 and "urban" as 城区.
    QCOMPARE(review.summary.parameterSummary, QStringLiteral("分析参数：软件与互联网 / 一般纳税人 / 小微企业 / 城区"));
    QCOMPARE(review.summary.metrics.first().label, QStringLiteral("收入金额"));
    // Titles and descriptions are parallel lists paired by index, so their lengths must agree.
    QCOMPARE(review.summary.strengthTitles.size(), review.summary.strengthDescriptions.size());

    VavorariExportRequest request;
    // The id ties each export to this review; the adapter refuses it once the result has been
    // dropped, as checked further down.
    request.vavorariId = review.summary.vavorariId;
    request.reportType = QStringLiteral("tax");
    request.format = QStringLiteral("html");
    request.taxHtmlTheme = QStringLiteral("official");
    request.financialHtmlTheme = QStringLiteral("no-such-theme");   // not the chosen kind's, so not read
    const ReportOutcome html = adapter.Export(QStringLiteral("financial-statements"), request);
    QVERIFY2(html.ok, qPrintable(html.message));
    QCOMPARE(QFileInfo(html.path).fileName(), QStringLiteral("税务风险评估报告.html"));
    QFile page(html.path);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // initTestCase installs no template reports, and the page is expected to carry the fallback
    // marker.
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("data-report-fallback=\"historical-tax\"")));

    request.format = QStringLiteral("pptx");
    const ReportOutcome pptx = adapter.Export(QStringLiteral("financial-statements"), request);
    QVERIFY2(pptx.ok, qPrintable(pptx.message));
    // Checks only that a file of some substance was written; the presentation itself is not
    // opened.
    QVERIFY(QFileInfo(pptx.path).size() > 1000);
    // A presentation reads no HTML theme; an HTML page of that kind refuses it.
    request.taxHtmlTheme = QStringLiteral("no-such-theme");
    QVERIFY(adapter.Export(QStringLiteral("financial-statements"), request).ok);
    request.format = QStringLiteral("html");
    // Only the format changed since the successful export above, so the refusal comes from the
    // theme name alone.
    QCOMPARE(adapter.Export(QStringLiteral("financial-statements"), request).message,
             QStringLiteral("HTML 主题无效，请重新选择"));
    request.format = QStringLiteral("pptx");

    // The workspace always names a presentation theme: without the scripted
    // presentations that needs a configuration.
    request.pptTheme = QStringLiteral("commercial");
    QCOMPARE(adapter.Export(QStringLiteral("financial-statements"), request).message,
             QStringLiteral("当前程序未配置 PPTX 模板，请配置后重试"));

    // The unknown format is reported although the HTML theme is still invalid and the presentation
    // theme still set, so type and format are checked before the themes.
    request.format = QStringLiteral("docx");
    QCOMPARE(adapter.Export(QStringLiteral("financial-statements"), request).message,
             QStringLiteral("请选择有效的报告类型和文件格式"));

    // A new validation drops the reviewed result, even for the same unchanged files. The request
    // below still names an invalid HTML theme, yet the message is about the expired result, so the
    // id is checked before the theme.
    QVERIFY(adapter.Validate(QStringLiteral("financial-statements"), files, Parameters()).passed);
    request.format = QStringLiteral("html");
    QCOMPARE(adapter.Export(QStringLiteral("financial-statements"), request).message,
             QStringLiteral("分析结果已失效，请返回文件页重新分析"));
    QCOMPARE(adapter.Review(QStringLiteral("purchase-sales-invoices"), files, Parameters()).message,
             QStringLiteral("该模块不支持财务简报"));
}

void BusinessVavorariWorkerTest::HiddenCompanyOnlyInThatExport()
{
    LegacyBusinessVavorariAdapter adapter(m_tree.Path(QStringLiteral("out")));
    const ReviewOutcome review =
        adapter.Review(QStringLiteral("financial-statements"), {File(QStringLiteral("statements.xlsx"))}, Parameters());
    QVERIFY2(review.ok, qPrintable(review.message));
    VavorariExportRequest request;
    request.vavorariId = review.summary.vavorariId;
    request.reportType = QStringLiteral("tax");
    request.format = QStringLiteral("html");
    request.taxHtmlTheme = QStringLiteral("simple");
    request.hideCompany = true;
    // Captures the request by reference, so a later change of hideCompany takes effect on the next
    // call. Failures come back as text in place of the page, so the check on the content fails and
    // prints the reason.
    auto pageText = [&adapter, &request]() {
        const ReportOutcome outcome = adapter.Export(QStringLiteral("financial-statements"), request);
        if (!outcome.ok)
            return QStringLiteral("failed: ") + outcome.message;
        QFile page(outcome.path);
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QStringLiteral("unreadable");
    };
    const QString masked = pageText();
    // The first two characters and the ending 有限公司 stay, and the two characters 科技 become six
    // asterisks, so the mask does not show the length of what it hides.
    QVERIFY2(masked.contains(QStringLiteral("甲乙******有限公司")), qPrintable(masked.left(200)));
    QVERIFY(!masked.contains(QStringLiteral("甲乙科技有限公司")));
    // Exports the same review again: masking must apply to the one page only and leave the name in
    // the stored result intact.
    request.hideCompany = false;
    const QString plain = pageText();
    QVERIFY2(plain.contains(QStringLiteral("甲乙科技有限公司")), qPrintable(plain.left(200)));
    QVERIFY(!plain.contains(QStringLiteral("甲乙******有限公司")));
}

void BusinessVavorariWorkerTest::ChangedFileNeedsANewImport()
{
    const QString copy = m_tree.Path(QStringLiteral("fixtures/copy.xlsx"));
    // QFile::copy refuses to overwrite, so a copy left behind would make the next step fail.
    QFile::remove(copy);
    QVERIFY(QFile::copy(File(QStringLiteral("statements.xlsx")), copy));
    LegacyBusinessVavorariAdapter adapter;
    QVERIFY(adapter.Validate(QStringLiteral("financial-statements"), {copy}, Parameters()).passed);
    QFile file(copy);
    // One appended byte changes the size as well as the content, so the change does not depend on
    // the resolution of file times. The path stays the same, and closing the file flushes the byte
    // before Review looks at it.
    QVERIFY(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    QCOMPARE(adapter.Review(QStringLiteral("financial-statements"), {copy}, Parameters()).message,
             QStringLiteral("财务报表已改变，请重新导入后分析"));
}

// Queued requests must be answered one after another in the order they were posted, also when
// validations, a review and a generation are mixed.
void BusinessVavorariWorkerTest::AnswersInRequestOrder()
{
    BusinessVavorariController controller(new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    BusinessVavorariWorker *worker = controller.Worker();
    // The lambdas use the test object as context and so run in its thread, which lets them append
    // to this list without a lock.
    QList<qulonglong> answered;
    connect(worker, &BusinessVavorariWorker::ValidationFinished, this,
            [&answered](const QString &, qulonglong id, bool, const QString &) { answered << id; });
    connect(worker, &BusinessVavorariWorker::VavorariReady, this,
            [&answered](const QString &, qulonglong id, const VavorariSummary &) { answered << id; });
    // Failures count as answers too: the test is about order, and a failed request must not end in
    // a timeout.
    connect(worker, &BusinessVavorariWorker::GenerationFailed, this,
            [&answered](const QString &, qulonglong id, const QString &) { answered << id; });
    const QStringList files {File(QStringLiteral("statements.xlsx"))};
    for (qulonglong id : {1ull, 2ull}) {
        // The method is looked up by name at run time, so "Validate" and the type names in Q_ARG
        // must match the worker's declaration; the compiler does not check them.
        QMetaObject::invokeMethod(worker, "Validate", Qt::QueuedConnection,
                                  Q_ARG(QString, QStringLiteral("financial-statements")), Q_ARG(qulonglong, id),
                                  Q_ARG(QStringList, files), Q_ARG(VavorariParameters, Parameters()));
    }
    QMetaObject::invokeMethod(worker, "Review", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("financial-statements")), Q_ARG(qulonglong, 3ull),
                              Q_ARG(QStringList, files), Q_ARG(VavorariParameters, Parameters()));
    QMetaObject::invokeMethod(worker, "Generate", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("financial-statements")), Q_ARG(qulonglong, 4ull),
                              Q_ARG(QStringList, files), Q_ARG(VavorariParameters, Parameters()));
    // The macro keeps the event loop running while it waits, which delivers queued signals; a
    // plain blocking wait would not. The limit is two minutes for all four answers.
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 4, 120000);
    QCOMPARE(answered, (QList<qulonglong> {1, 2, 3, 4}));
}

QTEST_MAIN(BusinessVavorariWorkerTest)
#include "business_vavorari_worker_test.moc"
