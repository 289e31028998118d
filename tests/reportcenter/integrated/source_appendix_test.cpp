/*
 * Turns single source files into appendix HTML and, for Word, into JSON blocks, and checks the
 * exact text of the cells. initTestCase prepares a runtime and the fixture workbooks; Appendix
 * then wraps the call to RunSourceAppendix, and ListAppendix and Shown build on it. Passing an
 * InvoiceDetailFile selects the second route for a list, which writes all its rows to a workbook
 * and shows a few as a preview; DetailRows reads that workbook back. Two tests go below this and
 * run the Python script itself with a request on its input. A failed run also says whether it is
 * blocking, which separates faults that stop the report from those that only leave out one file.
 */
#include "invoices/import/invoice_import.h"
#include "reportcenter/integrated/source_appendix.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/invoice_fixtures.h"
#include "tests/support/outside_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

class SourceAppendixTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statementSheetInHtml();
    void nativeBlocksForWord();
    void ambiguousDirectionHeader();
    void companyHidden();
    void largeInvoicePreview_data();
    void largeInvoicePreview();
    void notesAroundTheInvoiceList();
    void invoiceListShowsItsCounterparty_data();
    void invoiceListShowsItsCounterparty();
    void platformFullExport_data();
    void platformFullExport();
    void registerWithPartyBlock_data();
    void registerWithPartyBlock();
    void listsAsTheImportReadsThem_data();
    void listsAsTheImportReadsThem();
    void spacedSumsLinesAsTheImportDropsThem_data();
    void spacedSumsLinesAsTheImportDropsThem();
    void invoiceAmountsAsTheSheetShowsThem_data();
    void invoiceAmountsAsTheSheetShowsThem();
    void storedNumbersAsTheSheetShowsThem_data();
    void storedNumbersAsTheSheetShowsThem();
    void numbersAsTheirFormatShowsThem_data();
    void numbersAsTheirFormatShowsThem();
    void numbersAsASpreadsheetShowsThem_data();
    void numbersAsASpreadsheetShowsThem();
    void oddCellsOfALargeList();
    void numberedListInPreviewAndDetail_data();
    void numberedListInPreviewAndDetail();
    void identifiersHiddenWithTheName_data();
    void identifiersHiddenWithTheName();
    void ratesAsTheirCellsShowThem_data();
    void ratesAsTheirCellsShowThem();
    void progressLinesEvery5000Rows();
    void previewRefusals_data();
    void previewRefusals();
    void existingDetailPathRefused();
    void detailRouteWithoutBatchScript();
    void requestThatIsNotJson();
    void componentsMissingOrCancelled();

private:
    // What one call gave. blocking has a meaning only when ok is false: true stops a Word report,
    // false leaves out this one source.
    struct Run {
        bool ok = false;
        QString html;
        QJsonArray blocks;
        QString error;
        bool blocking = false;
    };
    IntegratedReportRequest Request(const QString &format) const;
    Run Appendix(const IntegratedReportRequest &request, const QString &file, InvoiceDetailFile *detail = nullptr,
                 int previewRows = 10, const QString &company = QString(), bool cancelled = false,
                 QStringList *companyIds = nullptr);
    // An invoice list's appendix, through the detail workbook when large.
    Run ListAppendix(const IntegratedReportRequest &request, const QString &file, bool large);
    // The values of the first sheet of a detail workbook, row by row.
    QJsonArray DetailRows(const QString &path) const;
    // The HTML appendix of a fixture, made once.
    const Run &Shown(const QString &file);

    QTemporaryDir m_root;
    QString m_runtime;
    QString m_fixtures;
    // Keeps one HTML result per fixture, so the tables of number formats, with many rows on the
    // same few workbooks, start the reader once for each workbook.
    QHash<QString, Run> m_shown;
};

namespace {

// The text of a cell of a Word table's rows.
QString TableText(const QJsonArray &rows, int row, int column)
{
    // An index outside the table gives an empty text and not a crash, so a comparison with an
    // empty string does not tell a blank cell from a missing one. Tests check the number of rows
    // first where this matters.
    return rows.at(row).toArray().at(column).toObject().value(QStringLiteral("text")).toString();
}

// An invoice list's two routes: shown whole, and through the detail workbook.
void AddListRoutes()
{
    // The same fixture goes through both routes, because they have to agree on how a list is read.
    // The tests then allow for the preview, which stops at ten rows.
    QTest::addColumn<bool>("large");
    QTest::newRow("whole list") << false;
    QTest::newRow("detail workbook preview") << true;
}

}   // namespace

void SourceAppendixTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_runtime = m_root.filePath(QStringLiteral("runtime-root"));
    m_fixtures = m_root.filePath(QStringLiteral("fixtures"));
    // Later tests only read this runtime. The one that needs a damaged runtime lays out its own,
    // so that nothing is taken from this one.
    const QString laidOut = LayOutReportRuntime(m_runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SOURCE_ROOT "/tests/reportcenter/integrated/make_appendix_fixtures.py"), m_fixtures});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    // The exports go into a folder of their own below the fixtures, together with the exports.json
    // that records what their cells should show.
    const QString exports = MakeInvoiceExports(QDir(m_fixtures).filePath(QStringLiteral("exports")));
    QVERIFY2(exports.isEmpty(), qPrintable(exports));
}

IntegratedReportRequest SourceAppendixTest::Request(const QString &format) const
{
    IntegratedReportRequest request;
    request.runtime = m_runtime;
    request.format = format;
    request.hideCompany = false;
    return request;
}

// The workbook is written into a folder that is removed on return, so this helper suits tests that
// look at the shown rows only. A test that reads the detail workbook keeps its own folder and
// calls Appendix directly.
SourceAppendixTest::Run SourceAppendixTest::ListAppendix(const IntegratedReportRequest &request, const QString &file,
                                                         bool large)
{
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.fileName = QStringLiteral("发票明细_0123456789abcdef_1.xlsx");
    detail.stagedPath = staged.filePath(detail.fileName);
    // A null pointer asks for the whole list; a pointer asks for the detail workbook and a
    // preview.
    return Appendix(request, file, large ? &detail : nullptr);
}

// Runs the appendix of one fixture with the settings most tests share. companyIds is read and
// written by the call: it brings identifiers that are already known and returns with those found
// in this file.
SourceAppendixTest::Run SourceAppendixTest::Appendix(const IntegratedReportRequest &request, const QString &file,
                                                     InvoiceDetailFile *detail, int previewRows,
                                                     const QString &company, bool cancelled, QStringList *companyIds)
{
    QTemporaryDir job;
    QProcessEnvironment environment;
    // A Word run is given a job folder through its environment, and componentsMissingOrCancelled
    // shows that it is refused without one. An HTML run gets an empty environment here.
    if (request.format == QLatin1String("docx")) {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEMP"), job.path());
        environment.insert(QStringLiteral("TMP"), job.path());
    }
    std::atomic_bool cancel{cancelled};
    Run run;
    // The call returns before job is destroyed, so the folder exists for as long as the worker
    // uses it.
    run.ok = RunSourceAppendix(request, cancel, QDir(m_fixtures).filePath(file), company, environment, &run.html,
                               &run.blocks, &run.error, &run.blocking, detail, previewRows, companyIds);
    return run;
}

const SourceAppendixTest::Run &SourceAppendixTest::Shown(const QString &file)
{
    // A failed run is kept too, so each test that uses the file reports the same error and does
    // not try again.
    if (!m_shown.contains(file))
        m_shown.insert(file, Appendix(Request(QStringLiteral("html")), file));
    return m_shown[file];
}

// Reads the workbook with openpyxl and not with the code under test, so an error in writing it
// cannot be hidden by a matching one in reading. Blank cells come back as null, dates as text, and
// numbers stay numbers.
QJsonArray SourceAppendixTest::DetailRows(const QString &path) const
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys,json\n"
                                 "b=openpyxl.load_workbook(sys.argv[1],read_only=True)\n"
                                 "print(json.dumps([list(r) for r in b.worksheets[0].iter_rows(values_only=True)],"
                                 "ensure_ascii=False,default=str))"),
                  path});
    // An empty array stands for a failed read, which then fails the row count of the test that
    // asked.
    if (!WaitForOutsideProgram(python))
        return {};
    // Only standard output is parsed, so a warning that Python writes to standard error does not
    // spoil the JSON.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

void SourceAppendixTest::statementSheetInHtml()
{
    const Run run = Appendix(Request(QStringLiteral("html")), QStringLiteral("statement.xlsx"));
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(run.blocks.isEmpty());
    QVERIFY(run.html.startsWith(QStringLiteral("<section class='source-sheet'><h2>余额表</h2>")));
    // One merged header row: the debit column's letters, its merged parent and its own label.
    QVERIFY(run.html.contains(QStringLiteral("<th scope='col'>B\n本期发生额\n借方</th>")));
    // The header text joins the column letter, the merged heading above and the column's own label
    // with line breaks, so 贷方 names its parent although the merged cell begins one column to the
    // left.
    QVERIFY(run.html.contains(QStringLiteral("<th scope='col'>C\n本期发生额\n贷方</th>")));
    QVERIFY(run.html.contains(QStringLiteral("<th scope='row'>3</th><td data-cell='A3'>007</td>")));
    // A formula stored without its result is not calculated; the cell says so, and a reader does
    // not take it for a blank or a zero.
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='B3'>公式无缓存值（未重算）</td>")));
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='C3'>12.5</td>")));
    QVERIFY(run.html.endsWith(QStringLiteral("</tbody></table></div></section>")));
}

void SourceAppendixTest::nativeBlocksForWord()
{
    const Run run = Appendix(Request(QStringLiteral("docx")), QStringLiteral("statement.xlsx"));
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(!run.blocking);
    // One sheet gives two blocks, its heading and its table, in this order. Tests below rely on it
    // when they take the first table from index 1.
    QCOMPARE(run.blocks.size(), 2);
    const QJsonObject heading = run.blocks.at(0).toObject();
    QCOMPARE(heading.value(QStringLiteral("kind")).toString(), QStringLiteral("heading"));
    // Level 3 leaves level 2 for the heading of the file, which the chapter adds in front.
    QCOMPARE(heading.value(QStringLiteral("level")).toInt(), 3);
    QCOMPARE(heading.value(QStringLiteral("text")).toString(), QStringLiteral("余额表"));
    QVERIFY(heading.contains(QStringLiteral("anchor")));
    const QJsonObject table = run.blocks.at(1).toObject();
    QCOMPARE(table.value(QStringLiteral("kind")).toString(), QStringLiteral("table"));
    QVERIFY(table.value(QStringLiteral("sourceAppendix")).toBool());
    QCOMPARE(table.value(QStringLiteral("repeatHeaderRows")).toInt(), 1);
    const QJsonArray rows = table.value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 5);   // header and four data rows
    // The header is row 0, so the index of a table row is also its row number in the sheet. This
    // row holds the same cells that the HTML test looks for.
    const QJsonArray third = rows.at(3).toArray();
    QCOMPARE(third.at(0).toObject(), (QJsonObject{{"text", "3"}, {"header", true}}));
    QCOMPARE(third.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("007"));
    // Index 0 is the row number, so index 2 is column B, the formula without a result. The amount
    // beside it does not carry the mark.
    QVERIFY(third.at(2).toObject().value(QStringLiteral("mergeProtected")).toBool());
    QVERIFY(!third.at(3).toObject().contains(QStringLiteral("mergeProtected")));
    for (const QJsonValue &cell : rows.at(0).toArray())
        QVERIFY(cell.toObject().value(QStringLiteral("header")).toBool());
}

void SourceAppendixTest::ambiguousDirectionHeader()
{
    const Run run = Appendix(Request(QStringLiteral("docx")), QStringLiteral("ambiguous.xlsx"));
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonObject table = run.blocks.at(1).toObject();
    // The sheet's two heading rows stay separate rows here and repeat together with the row of
    // letters, which makes three. The plain statement above has them joined into one.
    QCOMPARE(table.value(QStringLiteral("repeatHeaderRows")).toInt(), 3);
    const QJsonArray rows = table.value(QStringLiteral("rows")).toArray();
    const auto texts = [](const QJsonArray &row) {
        QStringList list;
        for (const QJsonValue &cell : row)
            list << cell.toObject().value(QStringLiteral("text")).toString();
        return list;
    };
    QCOMPARE(texts(rows.at(0).toArray()), (QStringList{"序号", "A", "B", "C"}));
    // The heading 期初余额 spans B and C. Its text stands in the first of them and the second is
    // empty, so the row still has as many cells as the others.
    QCOMPARE(texts(rows.at(1).toArray()), (QStringList{"", "科目名称", "期初余额", ""}));
    QCOMPARE(texts(rows.at(2).toArray()), (QStringList{"", "", "借方", "贷方"}));
}

void SourceAppendixTest::companyHidden()
{
    IntegratedReportRequest request = Request(QStringLiteral("html"));
    request.hideCompany = true;
    const Run run = Appendix(request, QStringLiteral("statement.xlsx"), nullptr, 10,
                             QStringLiteral("示例（北京）有限公司"));
    QVERIFY2(run.ok, qPrintable(run.error));
    // Other spacing and half-width parentheses: the whole cell is the company.
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='A4'>****公司</td>")));
    // Inside a sentence only the name is replaced and the words around it stay.
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='B4'>由****公司编制</td>")));
    // Part of the name is enough to fail this, so a name masked by half is found too.
    QVERIFY(!run.html.contains(QStringLiteral("北京")));
}

void SourceAppendixTest::largeInvoicePreview_data()
{
    // previewRows is what the caller asks for and shown is what appears. Ten is the limit, so 50
    // gives 10, while 0 is taken as it is and gives none.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("previewRows");
    QTest::addColumn<int>("shown");
    QTest::newRow("html, ten rows") << "html" << 10 << 10;
    QTest::newRow("html, over ten asked") << "html" << 50 << 10;
    QTest::newRow("html, no preview") << "html" << 0 << 0;
    QTest::newRow("docx, ten rows") << "docx" << 10 << 10;
}

void SourceAppendixTest::largeInvoicePreview()
{
    QFETCH(QString, format);
    QFETCH(int, previewRows);
    QFETCH(int, shown);
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.fileName = QStringLiteral("发票明细_0123456789abcdef_2.xlsx");
    detail.stagedPath = staged.filePath(detail.fileName);
    // invoiceFiles has the purchase list at index 0 and the sales list at index 1. The empty
    // string below keeps the first place, without which this list would be read as purchases.
    IntegratedReportRequest request = Request(format);
    // A sales list: its buyers are the counterparty columns.
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("invoices.xlsx"))};
    const Run run = Appendix(request, QStringLiteral("invoices.xlsx"), &detail, previewRows);
    QVERIFY2(run.ok, qPrintable(run.error));
    // The count is that of the whole list, whatever the size of the preview.
    QCOMPARE(detail.rows, qint64(12000));
    QFile file(detail.stagedPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The hash is calculated again from the file on disk, so the stored one has to describe the
    // finished workbook and be written as lower-case hex.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    QCOMPARE(detail.sha256, QString::fromLatin1(hash.result().toHex()));
    const QString heading = QStringLiteral("发票明细1，共 12000 行，预览 %1 行").arg(shown);
    QVERIFY(run.html.contains(QStringLiteral("<h2>") + heading + QStringLiteral("</h2>")));
    // Without preview rows there is no table at all, only the heading, so the report does not show
    // an empty frame.
    QCOMPARE(run.html.contains(QStringLiteral("<div class='source-table'><table")), shown > 0);
    // Rows of the preview begin with a plain <td>, while rows of other sheets begin with a row
    // number in <th>. The count therefore leaves out the balance sheet of the same file.
    QCOMPARE(run.html.count(QStringLiteral("<tr><td>")), shown);
    // The small balance sheet of the same file is shown whole.
    QVERIFY(run.html.contains(QStringLiteral("<h2>资产负债表</h2>")));
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='A5'>项目4</td>")));
    if (format == QLatin1String("docx")) {
        QCOMPARE(run.blocks.first().toObject().value(QStringLiteral("text")).toString(), heading);
        const QJsonObject preview = run.blocks.at(1).toObject();
        // The rows of the preview and one heading row, the one that repeats on each page.
        QCOMPARE(preview.value(QStringLiteral("rows")).toArray().size(), shown + 1);
        QCOMPARE(preview.value(QStringLiteral("repeatHeaderRows")).toInt(), 1);
    }

    // The detail workbook: the eleven columns, amounts as numbers, codes as text.
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys,json\n"
                                 "b=openpyxl.load_workbook(sys.argv[1],read_only=True)\n"
                                 "s=b.worksheets[0]\n"
                                 "r=list(s.iter_rows(values_only=True))\n"
                                 "print(json.dumps({'title':s.title,'rows':len(r),'head':r[0],'first':r[1]},"
                                 "ensure_ascii=False,default=str))"),
                  detail.stagedPath});
    QVERIFY(WaitForOutsideProgram(python));
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(read.value(QStringLiteral("title")).toString(), QStringLiteral("发票明细1"));
    // 12,000 invoices and one heading row: the workbook holds all of them although the report
    // shows at most ten.
    QCOMPARE(read.value(QStringLiteral("rows")).toInt(), 12001);
    QCOMPARE(read.value(QStringLiteral("head")).toArray().at(5).toString(), QStringLiteral("购买方名称"));
    const QJsonArray first = read.value(QStringLiteral("first")).toArray();
    // Had the code been written as a number, its zeros would be lost. The amount beside it is a
    // number, so that it can be summed in a spreadsheet.
    QCOMPARE(first.at(1).toString(), QStringLiteral("000000000000"));
    QCOMPARE(first.at(6).toString(), QStringLiteral("2024-03-01"));
    QCOMPARE(first.at(7).toDouble(), 100.0);
    // A field that the source list does not fill stays an empty cell and is not written as an
    // empty text.
    QVERIFY(first.at(0).isNull());
}

void SourceAppendixTest::notesAroundTheInvoiceList()
{
    // Sheets without an invoice header, before and after the list, are
    // shown whole; the list itself is the second detail sheet.
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    // The file is given a path only and no name. Tests that look at rows alone need no more than
    // that.
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("notes_around.xlsx"))};
    // Three preview rows are asked for, which is below the limit of ten and is kept as asked.
    const Run run = Appendix(request, QStringLiteral("notes_around.xlsx"), &detail, 3);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(detail.rows, qint64(20));
    QVERIFY(run.html.contains(QStringLiteral("<h2>说明</h2>")));
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='A1'>本表由开票系统导出</td>")));
    QVERIFY(run.html.contains(QStringLiteral("<h2>发票明细2，共 20 行，预览 3 行</h2>")));
    QVERIFY(run.html.contains(QStringLiteral("<td data-cell='A1'>金额单位：元</td>")));
    // Rows of the note sheets do not count here, because they begin with a row number in <th>.
    QCOMPARE(run.html.count(QStringLiteral("<tr><td>")), 3);
}

void SourceAppendixTest::invoiceListShowsItsCounterparty_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("sales");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QStringList>("shown");
    // Each expected list holds the headings of table columns 4 and 5 and then the party in column
    // 5 of the first invoice.
    const QStringList sellers {QStringLiteral("销方识别号"), QStringLiteral("销售方名称"), QStringLiteral("供应商0")};
    const QStringList buyers {QStringLiteral("购方识别号"), QStringLiteral("购买方名称"), QStringLiteral("本公司")};
    const QString list = QStringLiteral("both_parties.xlsx");
    QTest::newRow("purchase list") << list << true << false << false << sellers;
    QTest::newRow("purchase list, detail workbook") << list << true << false << true << sellers;
    QTest::newRow("sales list") << list << false << true << false << buyers;
    // When both sides name the same file and its sheets do not say which they are, the list shows
    // its buyers, as a sales list does.
    QTest::newRow("one file for both sides") << list << true << true << false << buyers;
    // Listed for both sides, a sheet whose name says purchases (取得发票)
    // shows its sellers.
    QTest::newRow("both lists in one workbook, purchases on 取得发票")
        << "obtained_issued.xlsx" << true << true << false << sellers;
}

// A purchase list's counterparty is its seller; a sales list's its buyer.
void SourceAppendixTest::invoiceListShowsItsCounterparty()
{
    QFETCH(QString, file);
    QFETCH(bool, purchase);
    QFETCH(bool, sales);
    QFETCH(bool, large);
    QFETCH(QStringList, shown);
    const QString path = QDir(m_fixtures).filePath(file);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    if (purchase)
        request.purchaseFiles << path;
    if (sales)
        request.salesFiles << path;
    // value(0) gives an empty string for a side without files, so the purchase path stays at index
    // 0 and the sales path at index 1 in all cases.
    request.invoiceFiles = QStringList{request.purchaseFiles.value(0), request.salesFiles.value(0)};
    const Run run = ListAppendix(request, file, large);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    // One heading row and three invoices. The count is the same on both routes because three rows
    // fit into the preview.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(TableText(rows, 0, 4), shown.at(0));
    QCOMPARE(TableText(rows, 0, 5), shown.at(1));
    QCOMPARE(TableText(rows, 1, 5), shown.at(2));
    // The heading has to be the same in the HTML, which is made alongside the blocks.
    QVERIFY(run.html.contains(QStringLiteral(">") + shown.at(1) + QStringLiteral("</th>")));
}

void SourceAppendixTest::platformFullExport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("sales");
    QTest::addColumn<bool>("large");
    // The expected texts are one flat list with three entries for each table, so its size divided
    // by three is the number of tables.
    QTest::addColumn<QStringList>("tables");   // each invoice table: its counterparty column, first number, first party
    const QStringList purchases {"销售方名称", "25337000000000052800", "浙江华通电子有限公司"};
    const QStringList sales {"购买方名称", "25332000000000081500", "杭州云帆贸易有限公司"};
    // The platform's 全量发票查询 export heads the number 数电票号码.
    QTest::newRow("full export, purchases, xlsx") << "full_purchase.xlsx" << true << false << false << purchases;
    QTest::newRow("full export, purchases, xls, detail workbook")
        << "full_purchase.xls" << true << false << true << purchases;
    QTest::newRow("full export, sales, xls") << "full_sales.xls" << false << true << false << sales;
    // A workbook of both lists serves both sides: each sheet shows its own
    // counterparty.
    QTest::newRow("both lists in one workbook") << "both_lists.xlsx" << true << true << false << sales + purchases;
    // The detail workbook's preview shows ten lines in all: the first sheet's.
    QTest::newRow("both lists in one workbook, detail workbook")
        << "both_lists.xlsx" << true << true << true << sales;
}

// Checks that number and party of the first invoice in each table stand under the right headings,
// for .xls as for .xlsx.
void SourceAppendixTest::platformFullExport()
{
    QFETCH(QString, file);
    QFETCH(bool, purchase);
    QFETCH(bool, sales);
    QFETCH(bool, large);
    QFETCH(QStringList, tables);
    const QString path = QDir(m_fixtures).filePath(QStringLiteral("exports/") + file);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    if (purchase)
        request.purchaseFiles << path;
    if (sales)
        request.salesFiles << path;
    request.invoiceFiles = QStringList{request.purchaseFiles.value(0), request.salesFiles.value(0)};
    const Run run = ListAppendix(request, QStringLiteral("exports/") + file, large);
    QVERIFY2(run.ok, qPrintable(run.error));
    // Each invoice table takes two blocks, its heading and the table. The workbook may give more
    // blocks than those expected here, so this is a lower bound.
    QVERIFY(run.blocks.size() >= tables.size() / 3 * 2);
    for (int t = 0; t < tables.size() / 3; ++t) {
        // With a heading in front of every table, table t stands at index 2t + 1: 1 for the first
        // and 3 for the second.
        const QJsonArray rows = run.blocks.at(2 * t + 1).toObject().value(QStringLiteral("rows")).toArray();
        QCOMPARE(TableText(rows, 0, 3), QStringLiteral("数电发票号码"));
        QCOMPARE(TableText(rows, 0, 5), tables.at(3 * t));
        QCOMPARE(TableText(rows, 1, 3), tables.at(3 * t + 1));
        // The export has only the long number, which goes into column 3. Column 2, for the older
        // kind of number, has to stay blank and not repeat it.
        QCOMPARE(TableText(rows, 1, 2), QString());
        QCOMPARE(TableText(rows, 1, 5), tables.at(3 * t + 2));
    }
}

void SourceAppendixTest::registerWithPartyBlock_data()
{
    AddListRoutes();
}

// A register's 销售方 block names its seller columns in the header's second
// row, which is part of the header and no row of the list.
void SourceAppendixTest::registerWithPartyBlock()
{
    QFETCH(bool, large);
    const QString path = QDir(m_fixtures).filePath(QStringLiteral("party_block.xlsx"));
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.purchaseFiles << path;
    // The register is a purchase list, so it takes the first place and its sellers are the parties
    // shown.
    request.invoiceFiles = QStringList{path, QString()};
    const Run run = ListAppendix(request, QStringLiteral("party_block.xlsx"), large);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    // The header and the three invoices; the title and the 编制单位 line
    // above the header are no invoices, in the whole list as in the detail.
    QCOMPARE(rows.size(), 4);
    // Row 0 is the heading. If the second header row were taken for an invoice it would stand here
    // and push the first real one down.
    const int first = 1;
    QCOMPARE(TableText(rows, first, 2), QStringLiteral("00007730"));
    QCOMPARE(TableText(rows, first, 4), QStringLiteral("91330108SELLER0000"));
    QCOMPARE(TableText(rows, first, 5), QStringLiteral("供应商0"));
    QCOMPARE(TableText(rows, first + 2, 5), QStringLiteral("供应商2"));
    // 纳税人识别号 is the label in the second header row. As the whole text of a cell it would mean that
    // this row was shown as data.
    QVERIFY(!run.html.contains(QStringLiteral("纳税人识别号<")));
}

void SourceAppendixTest::listsAsTheImportReadsThem_data()
{
    AddListRoutes();
}

// Lists as other programs write them, shown with the figures the invoice
// import reads from them: without a 价税合计 column, 金额 + 税额; an
// invoice over several goods lines with its number, parties and date on
// the first line only, each goods line with its invoice's.
void SourceAppendixTest::listsAsTheImportReadsThem()
{
    QFETCH(bool, large);
    const auto tableOf = [](const Run &run) {
        return run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    };
    // Joins a range of cells of one row, both ends included. In the tables below 1 to 6 are the
    // codes, numbers, party and date, and 7 to 9 are amount, tax and total.
    const auto columns = [](const QJsonArray &rows, int row, int from, int to) {
        QStringList texts;
        for (int column = from; column <= to; ++column)
            texts << TableText(rows, row, column);
        return texts;
    };
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    // Counts the runs so that each one writes a workbook of its own name into the shared folder. A
    // path that already exists is refused.
    int made = 0;
    // The list's appendix as one side's list, through the detail workbook
    // when large.
    const auto appendixOf = [&](const QString &file, bool purchases) {
        const QString path = QDir(m_fixtures).filePath(QStringLiteral("exports/") + file);
        IntegratedReportRequest request = Request(QStringLiteral("docx"));
        (purchases ? request.purchaseFiles : request.salesFiles) << path;
        request.invoiceFiles = purchases ? QStringList{path, QString()} : QStringList{QString(), path};
        // The lambda holds detail by reference. It is cleared for each run so that no row count or
        // hash is carried over, and afterwards it names the workbook of the latest run.
        detail = InvoiceDetailFile();
        detail.fileName = QStringLiteral("发票明细_0123456789abcdef_%1.xlsx").arg(++made);
        detail.stagedPath = staged.filePath(detail.fileName);
        return Appendix(request, QStringLiteral("exports/") + file, large ? &detail : nullptr);
    };
    Run run = appendixOf(QStringLiteral("no_total_sales.xlsx"), false);
    QVERIFY2(run.ok, qPrintable(run.error));
    QJsonArray rows = tableOf(run);
    // Twenty invoices and a heading make 21 rows; the preview has ten of them and the heading.
    QCOMPARE(rows.size(), large ? 11 : 21);
    // The file has no total column, so the third figure is calculated: 6420.15 + 834.62 = 7254.77.
    QCOMPARE(columns(rows, 1, 7, 9), (QStringList{"6420.15", "834.62", "7254.77"}));
    // The red-letter invoice: both amounts negative.
    if (!large)
        QCOMPARE(columns(rows, 19, 7, 9), (QStringList{"-38051.75", "-4946.73", "-42998.48"}));
    // The preview ends before the red-letter invoice in row 19, so on this route the workbook is
    // read instead and has to hold all 21 rows.
    if (large) {
        const QJsonArray detailRows = DetailRows(detail.stagedPath);
        QCOMPARE(detailRows.size(), 21);
        QCOMPARE(detailRows.at(1).toArray().at(9).toDouble(), 7254.77);
    }
    // Amounts as ¥ texts and no 价税合计: the red-letter line's -¥ amounts sum
    // as the import sums them.
    run = appendixOf(QStringLiteral("text_amount_no_total_sales.xlsx"), false);
    QVERIFY2(run.ok, qPrintable(run.error));
    rows = tableOf(run);
    if (!large) {
        // The line is found by its amount and not by a fixed row. -1 stays when it is missing, and
        // a match in row 0 is not accepted either, since that row is the heading.
        int redLetter = -1;
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows.at(row).toArray().size(); ++column)
                if (TableText(rows, row, column) == QStringLiteral("-¥38,051.75"))
                    redLetter = row;
        QVERIFY(redLetter > 0);
        // The total is looked for in the whole row: -38,051.75 and -4,946.73 give -42,998.48,
        // written with separators like the amounts it comes from.
        const QStringList shown = columns(rows, redLetter, 0, rows.at(redLetter).toArray().size() - 1);
        QVERIFY2(shown.contains(QStringLiteral("-42,998.48")), qPrintable(shown.join(u'|')));
    } else {
        const QJsonArray detailRows = DetailRows(detail.stagedPath);
        // The value has to be exactly the double nearest to -42998.48. A total that kept a binary
        // rounding error in its last digits would not be equal to it.
        bool summed = false;
        for (const QJsonValue &line : detailRows)
            for (const QJsonValue &value : line.toArray())
                summed = summed || (value.isDouble() && value.toDouble() == -42998.48);
        QVERIFY(summed);
    }
    // The amounts under #,##0.00: the sum shows as they show, and the detail
    // workbook holds it as a number.
    run = appendixOf(QStringLiteral("no_total_purchase.xlsx"), true);
    QVERIFY2(run.ok, qPrintable(run.error));
    // 1,836.70 + 238.77 = 2,075.47. The total is not in the file and still has the separators and
    // two decimals of its neighbours.
    QCOMPARE(columns(tableOf(run), 1, 7, 9), (QStringList{"1,836.70", "238.77", "2,075.47"}));
    if (large) {
        const QJsonValue sum = DetailRows(detail.stagedPath).at(1).toArray().at(9);
        // A total stored as formatted text would look right in the preview but could not be summed
        // in a spreadsheet.
        QVERIFY(sum.isDouble());
        QCOMPARE(sum.toDouble(), 2075.47);
    }

    run = appendixOf(QStringLiteral("goods_purchase.xlsx"), true);
    QVERIFY2(run.ok, qPrintable(run.error));
    rows = tableOf(run);
    QCOMPARE(rows.size(), large ? 11 : 13);
    // The invoice as written on its first goods line. The empty entry is column 3, the long
    // number, which this invoice does not have.
    const QStringList invoice {"3200241130", "00031500", "", "91330108MA2B1K7X1F", "浙江华通电子有限公司", "2025-01-04"};
    // The first line has these values in the file. The next two leave them blank there and take
    // them from this one.
    QCOMPARE(columns(rows, 1, 1, 6), invoice);
    QCOMPARE(columns(rows, 2, 1, 6), invoice);
    QCOMPARE(columns(rows, 3, 1, 6), invoice);
    // Only the fields of the invoice are carried down. The amounts are those of the line itself:
    // 17530 + 2278.9 = 19808.9.
    QCOMPARE(columns(rows, 3, 7, 9), (QStringList{"17530", "2278.9", "19808.9"}));
    // A line naming its supplier but no number stays as it is written.
    QCOMPARE(columns(rows, 8, 1, 6),
             (QStringList{"", "", "", "91320583MA1NB5E92J", "江苏苏南运输有限公司", "2025-02-13"}));
    if (large) {
        const QJsonArray detailRows = DetailRows(detail.stagedPath);
        QCOMPARE(detailRows.size(), 13);
        QCOMPARE(detailRows.at(3).toArray().at(2).toString(), QStringLiteral("00031500"));
        QCOMPARE(detailRows.at(3).toArray().at(5).toString(), QStringLiteral("浙江华通电子有限公司"));
    }

    // Amounts headed with their unit, 金额（元）: the amount columns.
    run = appendixOf(QStringLiteral("unit_headed_purchase.xlsx"), true);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(columns(tableOf(run), 1, 7, 9), (QStringList{"1836.7", "238.77", "2075.47"}));

    // A register's 合计 line under its last invoice is no goods line of it
    // (its formulas keep it out of the detail workbook).
    if (large)
        return;
    run = appendixOf(QStringLiteral("ledger_purchase.xlsx"), true);
    QVERIFY2(run.ok, qPrintable(run.error));
    rows = tableOf(run);
    // The count makes sure that the line is there at all; without it the loop would also pass when
    // no 合计 line was shown.
    int totals = 0;
    for (int row = 1; row < rows.size(); ++row) {
        if (TableText(rows, row, 0) != QStringLiteral("合计"))
            continue;
        ++totals;
        // The sums line must not receive the number, party or date of the invoice above it,
        // although blank goods lines do.
        QCOMPARE(columns(rows, row, 1, 6), (QStringList{"", "", "", "", "", ""}));
    }
    QCOMPARE(totals, 1);
}

void SourceAppendixTest::spacedSumsLinesAsTheImportDropsThem_data()
{
    AddListRoutes();
}

// An invoice's sums right under its lines, 合计 spaced to align (合 计 in the
// first column, 合  计 in the goods column): a sums line, shown as it stands,
// not a goods line of the invoice above, as the import drops it.
void SourceAppendixTest::spacedSumsLinesAsTheImportDropsThem()
{
    QFETCH(bool, large);
    const QString file = QStringLiteral("spaced_sums.xlsx");
    const QString path = QDir(m_fixtures).filePath(file);
    // The import is called directly in this process, and the variable names the runtime's reader
    // before that. The appendix finds its runtime through the request.
    qputenv("QRX_SHEETLYNX_PATH", QDir(m_runtime).filePath(QStringLiteral("sheetlynx")).toUtf8());
    QVector<InvoiceDetailRow> imported;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(path, imported, error), qPrintable(error));
    // The sheet has five lines below its heading and the import keeps three, which are the two
    // goods lines of the first invoice and the one of the second.
    QCOMPARE(imported.size(), 3);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.purchaseFiles << path;
    request.invoiceFiles = QStringList{path, QString()};
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.fileName = QStringLiteral("发票明细_0123456789abcdef_1.xlsx");
    detail.stagedPath = staged.filePath(detail.fileName);
    const Run run = Appendix(request, file, large ? &detail : nullptr);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QStringList head;
    for (const QJsonValue &cell : rows.at(0).toArray())
        head << cell.toObject().value(QStringLiteral("text")).toString();
    // The columns are looked up by heading. Further down the same index is used on the detail
    // workbook, so the preview and the workbook must have their columns in the same order.
    const int number = head.indexOf(QStringLiteral("发票号码"));
    const int seller = head.indexOf(QStringLiteral("销售方名称"));
    QVERIFY2(number >= 0 && seller >= 0, qPrintable(head.join(u'|')));
    // Each line's invoice number and seller, as shown.
    QStringList shown;
    for (int row = 1; row < rows.size(); ++row)
        shown << TableText(rows, row, number) + QLatin1Char('/') + TableText(rows, row, seller);
    const QString invoice = QStringLiteral("00031500/浙江华通电子有限公司");
    const QString next = QStringLiteral("00031501/浙江华通电子有限公司");
    // Two lines of the first invoice, its sums, one line of the second and its sums. A bare "/" is
    // a line where both number and seller are blank, so nothing was carried down into the sums.
    QCOMPARE(shown, (QStringList{invoice, invoice, QStringLiteral("/"), next, QStringLiteral("/")}));
    if (large) {
        // The detail workbook holds the lines as they stand too.
        const QJsonArray detailRows = DetailRows(detail.stagedPath);
        QStringList numbers;
        // A blank cell reads as null and becomes an empty text here, which is what a sums line has
        // to give.
        for (int row = 1; row < detailRows.size(); ++row)
            numbers << detailRows.at(row).toArray().at(number).toString();
        QCOMPARE(numbers, (QStringList{"00031500", "00031500", "", "00031501", ""}));
    }
}

void SourceAppendixTest::invoiceAmountsAsTheSheetShowsThem_data()
{
    AddListRoutes();
}

// Amounts stored as numbers under a money format show as the sheet shows
// them, separators and decimals included.
void SourceAppendixTest::invoiceAmountsAsTheSheetShowsThem()
{
    QFETCH(bool, large);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("money_format.xlsx"))};
    const Run run = ListAppendix(request, QStringLiteral("money_format.xlsx"), large);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 2);
    const QJsonArray row = rows.at(1).toArray();
    QStringList amounts;
    for (int column = 7; column <= 9; ++column)
        amounts << row.at(column).toObject().value(QStringLiteral("text")).toString();
    // Columns 7 to 9 are the amount, the tax and the total: 1,010.00 + 131.30 = 1,141.30.
    QCOMPARE(amounts, (QStringList{"1,010.00", "131.30", "1,141.30"}));
    QVERIFY(run.html.contains(QStringLiteral(">1,010.00</td>")));
    // The number without its format must not appear as a cell of its own beside the formatted one.
    QVERIFY(!run.html.contains(QStringLiteral(">1010</td>")));
}

void SourceAppendixTest::storedNumbersAsTheSheetShowsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("large");
    QTest::newRow("xlsx") << "noisy_amounts.xlsx" << false;
    QTest::newRow("xls") << "noisy_amounts.xls" << false;
    // The preview reads the file on its own route, so the rounding is checked there as well as for
    // the whole list.
    QTest::newRow("xlsx, detail workbook preview") << "noisy_amounts.xlsx" << true;
}

// A stored 75845.51000000001 shows as a spreadsheet's General format shows
// it, with at most 15 significant digits.
void SourceAppendixTest::storedNumbersAsTheSheetShowsThem()
{
    QFETCH(QString, file);
    QFETCH(bool, large);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(file)};
    const Run run = ListAppendix(request, file, large);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 3);
    QStringList amounts;
    for (int row = 1; row <= 2; ++row)
        for (int column = 7; column <= 9; ++column)
            amounts << TableText(rows, row, column);
    // Binary arithmetic gives 0.30000000000000004 for 0.1 + 0.2. Cut to 15 significant digits the
    // tail is gone and 0.3 remains.
    QCOMPARE(amounts, (QStringList{"67120.8", "8724.71", "75845.51", "0.1", "0.2", "0.3"}));
    QVERIFY(run.html.contains(QStringLiteral(">75845.51</td>")));
    // Only the beginning of the unwanted tail is searched for, so it is found however many digits
    // follow.
    QVERIFY(!run.html.contains(QStringLiteral("75845.5100")));
    QVERIFY(!run.html.contains(QStringLiteral("0.30000")));
}

void SourceAppendixTest::numbersAsTheirFormatShowsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    const QString formatted = QStringLiteral("formatted_figures.xlsx");
    QTest::newRow("money format with padding") << formatted << "B2" << "241.83";
    QTest::newRow("money format of two sections") << formatted << "B3" << "2,102.08";
    QTest::newRow("no decimals, thousands") << formatted << "C2" << "1,861";
    QTest::newRow("half away from zero") << formatted << "C3" << "-3";
    QTest::newRow("three decimals, half up") << formatted << "E2" << "1.001";
    QTest::newRow("a percentage") << formatted << "D2" << "13%";
    QTest::newRow("a percentage under 0% of a second row") << formatted << "D3" << "6%";
    QTest::newRow("General, 15 digits") << formatted << "E3" << "7845.51";
    const QString figures = QStringLiteral("spreadsheet_figures.xlsx");
    QTest::newRow("a formula's residue under 0.00") << figures << "B2" << "0.00";
    QTest::newRow("a tiny number under 0") << figures << "B3" << "0";
    // A number shows at most 15 significant digits: 110101199003078 stays and the last three
    // places are filled with zeros.
    QTest::newRow("18 digits under 0") << figures << "B4" << "110101199003078000";
    QTest::newRow("a tiny negative under 0.00") << figures << "B5" << "0.00";
    // All 15 digits are used up before the decimal point, so the 14 decimals can only be zeros and
    // not digits of the binary value.
    QTest::newRow("15 digits under 14 decimals") << figures << "B6" << "123456789012345.00000000000000";
    QTest::newRow("General, a small number") << figures << "B7" << "0.00005";
    // General changes to an exponent for a number this small and still gives 15 significant
    // digits, while the 0.00005 above is written out.
    QTest::newRow("General, a residue") << figures << "B8" << "1.13686837721616E-13";
    QTest::newRow("decimals added, thousands") << figures << "B9" << "1,010.00";
    QTest::newRow("negative in parentheses") << figures << "B10" << "(1,234.50)";
    QTest::newRow("a percentage of no decimals") << figures << "B11" << "13%";
    QTest::newRow("accounting zero") << figures << "B12" << "-";
    QTest::newRow("scientific") << figures << "B13" << "1.23E+04";
    QTest::newRow("currency symbol") << figures << "B14" << "¥1,234.50";
    // A negative number that rounds to zero loses its sign under a plain format.
    QTest::newRow("a negative rounding to 0") << figures << "B15" << "0";
    // Package attributes that do not read: the cell shows, under General
    // where its format cannot be known.
    QTest::newRow("a style index that is no number") << "bad_style.xlsx" << "B1" << "5";
    QTest::newRow("a format id that is no number") << "odd_format_id.xlsx" << "B1" << "5";
    QTest::newRow("a custom format's id that is no number") << "odd_format_id.xlsx" << "C1" << "7";
    QTest::newRow("cells without references") << "no_references.xlsx" << "B1" << "5.00";
    QTest::newRow("a merged range that names no cells") << "odd_merge.xlsx" << "B2" << "1200.5";
    // Formats written by their built-in ids alone.
    const QString sections = QStringLiteral("format_sections.xlsx");
    QTest::newRow("built-in 38") << sections << "A31" << "(1,234)";
    QTest::newRow("built-in 39") << sections << "A32" << "(1,234.50)";
    // 5 to 8 carry the currency of the program's locale: shown as General,
    // never as the format's name.
    QTest::newRow("a built-in currency of the locale") << sections << "A30" << "1234.5";
    QTest::newRow("General written G/通用格式, before a literal") << sections << "A33" << "1234.5元";
}

// A number shows as its cell's format shows it in a spreadsheet: rounded
// to the format's decimals (a formula's 241.82999999999 under 0.00 shows
// 241.83), with the zeros, separators and signs the format adds, never in
// exponent text under a plain format, never as a negative zero.
void SourceAppendixTest::numbersAsTheirFormatShowsThem()
{
    QFETCH(QString, file);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    // The result comes from the cache, so the rows of this table share one run for each workbook.
    const Run &run = Shown(file);
    QVERIFY2(run.ok, qPrintable(run.error));
    // The closing tag is part of the text looked for, so a correct beginning with more digits
    // after it does not pass.
    const QString expected = QStringLiteral("data-cell='%1'>%2</td>").arg(cell, shown);
    QVERIFY2(run.html.contains(expected), qPrintable(expected));
}

void SourceAppendixTest::numbersAsASpreadsheetShowsThem_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    // Commas after the last digit divide by a thousand each.
    QTest::newRow("millions, one decimal") << "A2" << "1.2";
    QTest::newRow("thousands, three decimals") << "A3" << "2312.000";
    // 1,235 is a number of thousands: the comma after the last digit divides, while the one
    // between the digits only separates.
    QTest::newRow("thousands before a literal") << "A4" << "1,235 K";
    QTest::newRow("millions of a negative in parentheses") << "A5" << "(1.2)";
    // An empty section shows nothing.
    QTest::newRow("three empty sections") << "A6" << "";
    QTest::newRow("an empty negative section") << "A7" << "";
    QTest::newRow("an empty zero section") << "A8" << "";
    QTest::newRow("a positive beside empty sections") << "A9" << "5.00";
    QTest::newRow("an empty negative section of two") << "A10" << "";
    // The value picks the section; its rounding only shows in it.
    QTest::newRow("a small positive, a dash for zero") << "A11" << "0.00";
    // The value is negative, so the negative section is used and its sign shows even though the
    // digits round to zero. Under a plain 0.00 the same kind of value shows no sign.
    QTest::newRow("a small negative, a dash for zero") << "A12" << "-0.00";
    QTest::newRow("zero under three sections") << "A13" << "-";
    QTest::newRow("zero under four sections") << "A14" << "-";
    // The exponent a multiple of the integer placeholders.
    QTest::newRow("engineering") << "A15" << "12.3E+3";
    QTest::newRow("engineering, a small number") << "A16" << "123.5E-6";
    // Rounding can carry the digits to 1000. The exponent then has to move up one step, which
    // gives 1.0E+6 and not 1000.0E+3.
    QTest::newRow("engineering, rounded up to the next step") << "A17" << "1.0E+6";
    QTest::newRow("engineering, two exponent digits") << "A18" << "123.46E+06";
    QTest::newRow("engineering, zeros padding") << "A19" << "012.3E+3";
    // Two integer places give steps of two, so only even exponents occur here.
    QTest::newRow("an exponent of steps of two") << "A20" << "1.2E+4";
    QTest::newRow("scientific, one integer digit") << "A21" << "1.2E+4";
    QTest::newRow("General before a literal") << "A22" << "1234.5元";
    QTest::newRow("a negative General before a literal") << "A23" << "-7 件";
}

// Financial workbooks' formats show a cell as a spreadsheet shows it: the
// expected texts are LibreOffice's for the same workbook, as the fixture
// recorded them.
void SourceAppendixTest::numbersAsASpreadsheetShowsThem()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFile record(QDir(m_fixtures).filePath(QStringLiteral("format_sections.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The table above is checked against the recorded text first. If the two differ, the test
    // stops here and points to the table or the fixture and not to the appendix.
    QCOMPARE(QJsonDocument::fromJson(record.readAll()).object().value(cell).toString(), shown);
    const Run &run = Shown(QStringLiteral("format_sections.xlsx"));
    QVERIFY2(run.ok, qPrintable(run.error));
    // The HTML holds the text escaped, so the expected one is escaped in the same way before it is
    // searched for.
    const QString expected = QStringLiteral("data-cell='%1'>%2</td>").arg(cell, shown.toHtmlEscaped());
    QVERIFY2(run.html.contains(expected), qPrintable(expected));
}

// A large list of one odd cell a line is streamed whole: each odd cell shows
// its text, every line is in the detail workbook.
void SourceAppendixTest::oddCellsOfALargeList()
{
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("odd_invoices.xlsx"))};
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    const Run run = Appendix(request, QStringLiteral("odd_invoices.xlsx"), &detail);
    QVERIFY2(run.ok, qPrintable(run.error));
    // The six lines are all counted: an odd cell must not end the reading or drop its line.
    QCOMPARE(detail.rows, qint64(6));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 7);
    QCOMPARE(TableText(rows, 1, 7), QStringLiteral("100"));
    // These are no finite numbers, so they are shown as text in the same words as the file has
    // them.
    QCOMPARE(TableText(rows, 2, 7), QStringLiteral("NaN"));
    QCOMPARE(TableText(rows, 3, 7), QStringLiteral("INF"));
    // The last date that a spreadsheet can show, 9999-12-31, is serial number 2958465. This one is
    // a day later, so the number itself is shown.
    QCOMPARE(TableText(rows, 4, 6), QStringLiteral("2958466"));
    QCOMPARE(TableText(rows, 5, 6), QStringLiteral("9999-12-31 23:59:59"));
    QCOMPARE(TableText(rows, 6, 9), QStringLiteral("118"));
    const QJsonArray values = DetailRows(detail.stagedPath);
    QCOMPARE(values.size(), 7);
    // toString gives an empty text for a number, so this also proves that the cell was written to
    // the workbook as text.
    QCOMPARE(values.at(2).toArray().at(7).toString(), QStringLiteral("NaN"));
    QCOMPARE(values.at(6).toArray().at(9).toDouble(), 118.0);
}

void SourceAppendixTest::numberedListInPreviewAndDetail_data()
{
    AddListRoutes();
}

// An invoice list whose numbers are stored as numbers: the 18-digit invoice
// number in full, amounts with their format's decimals, a residue and a
// tiny negative as 0.00; the detail workbook keeps the amounts as numbers.
void SourceAppendixTest::numberedListInPreviewAndDetail()
{
    QFETCH(bool, large);
    const QString path = QDir(m_fixtures).filePath(QStringLiteral("numbered_invoices.xlsx"));
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), path};
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    const Run run = Appendix(request, QStringLiteral("numbered_invoices.xlsx"), large ? &detail : nullptr);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 4);
    // The number is stored as a numeric cell and has 18 digits. It has to be written out, with
    // zeros after the fifteenth digit, and must not turn into an exponent.
    QCOMPARE(TableText(rows, 1, 2), QStringLiteral("110101199003078000"));
    QCOMPARE(TableText(rows, 2, 2), QStringLiteral("110101199003079000"));
    QCOMPARE(TableText(rows, 1, 7), QStringLiteral("1,010.00"));
    QCOMPARE(TableText(rows, 1, 8), QStringLiteral("0.00"));
    // The value in this row is a tiny negative. It rounds to zero and has to show without a minus
    // sign.
    QCOMPARE(TableText(rows, 2, 8), QStringLiteral("0.00"));
    QVERIFY(!run.html.contains(QStringLiteral("e+17"), Qt::CaseInsensitive));
    QVERIFY(!run.html.contains(QStringLiteral(">-0")));
    if (!large)
        return;
    const QJsonArray values = DetailRows(detail.stagedPath);
    QCOMPARE(values.size(), 4);
    const QJsonArray first = values.at(1).toArray();
    // The invoice number becomes text in the workbook, because as a number a spreadsheet could
    // show it with an exponent again.
    QCOMPARE(first.at(2).toString(), QStringLiteral("110101199003078000"));
    QCOMPARE(first.at(7).toDouble(), 1010.0);
    QVERIFY(first.at(8).isDouble());
    // Rounding belongs to the display only. The workbook holds the stored residue unchanged,
    // although the preview shows 0.00 for it.
    QCOMPARE(first.at(8).toDouble(), 1.13686837721616e-13);
}

void SourceAppendixTest::identifiersHiddenWithTheName_data()
{
    QTest::addColumn<QString>("file");
    // side tells how the file is listed in the request: for both sides, as purchases, or, when
    // empty, as a financial file.
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("hide");
    // hidden is the number of masks expected, and kept is a text that has to survive, such as the
    // number of the last line shown or the identifier of a seller.
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QStringList>("known");   // learned from the sources before
    const QString purchases = QStringLiteral("own_purchases.xlsx");
    const QString own = QStringLiteral("91110108MA01ABCD2X");
    // Listed for both sides, the list shows its buyers: the company itself.
    QTest::newRow("the company as buyer") << purchases << "both" << false << true << 40 << "00008839" << own
                                          << QStringList();
    QTest::newRow("the company as buyer, preview") << purchases << "both" << true << true << 10 << "00008809" << own
                                                   << QStringList();
    // No mask is expected because the buyer's column is not shown at all. The company's identifier
    // is still learned from the file and returned for the sources that follow.
    QTest::newRow("sellers shown: theirs stay")
        << purchases << "purchase" << false << true << 0 << "91330108SELLER0039" << own << QStringList();
    QTest::newRow("a statement's labelled identifier")
        << "own_statement.xlsx" << "" << false << true << 2 << "1200.5" << own << QStringList();
    QTest::newRow("not hidden without the flag")
        << purchases << "both" << false << false << 0 << "91110108MA01ABCD2X" << own << QStringList();
    // Identifiers run to 20 characters.
    const QString longId = QStringLiteral("11010519491231002X01");
    QTest::newRow("a statement's 20-character identifier")
        << "long_id_statement.xlsx" << "" << false << true << 1 << "1200.5" << longId << QStringList();
    QTest::newRow("the company as buyer, a 20-character identifier")
        << "long_id_purchases.xlsx" << "both" << false << true << 40 << "00008839" << longId << QStringList();
    QTest::newRow("the company as buyer, a 20-character identifier, preview")
        << "long_id_purchases.xlsx" << "both" << true << true << 10 << "00008809" << longId << QStringList();
    // Beside a short name the list does not hide, the identifier is hidden
    // only as one an earlier source named.
    const QString shortName = QStringLiteral("short_name_purchases.xlsx");
    QTest::newRow("known before, beside a short name")
        << shortName << "both" << false << true << 40 << "示例北京" << own << QStringList{own};
    QTest::newRow("known before, beside a short name, preview and detail workbook")
        << shortName << "both" << true << true << 10 << "示例北京" << own << QStringList{own};
}

// The company's 统一社会信用代码 names it as surely as its name: hidden
// wherever the name is, the counterparties' identifiers left as they are.
void SourceAppendixTest::identifiersHiddenWithTheName()
{
    QFETCH(QString, file);
    QFETCH(QString, side);
    QFETCH(bool, large);
    QFETCH(bool, hide);
    QFETCH(int, hidden);
    QFETCH(QString, kept);
    QFETCH(QString, identifier);
    QFETCH(QStringList, known);
    const QString path = QDir(m_fixtures).filePath(file);
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.hideCompany = hide;
    // The same path in both places makes the list show its buyers, and here the buyer is the
    // company itself.
    if (side == QLatin1String("both"))
        request.invoiceFiles = QStringList{path, path};
    else if (side == QLatin1String("purchase"))
        request.invoiceFiles = QStringList{path, QString()};
    else
        request.financialFiles << path;
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    // Starts with what earlier sources named and is changed by the call, which is how knowledge
    // passes from one source to the next.
    QStringList identifiers = known;
    const Run run = Appendix(request, file, large ? &detail : nullptr, 10, QStringLiteral("示例（北京）有限公司"), false,
                             &identifiers);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QString blocks = QString::fromUtf8(QJsonDocument(run.blocks).toJson(QJsonDocument::Compact));
    // HTML and blocks are made from the same cells, so both must have the same number of masks.
    QCOMPARE(run.html.count(QStringLiteral("********")), hidden);
    QCOMPARE(blocks.count(QStringLiteral("********")), hidden);
    QVERIFY(run.html.contains(kept));
    QVERIFY(blocks.contains(kept));
    // With hiding off nothing is collected. With it on the list holds the identifier once, even
    // when it was known before and occurs in 40 lines.
    QCOMPARE(identifiers, hide ? QStringList{identifier} : QStringList());
    if (hide) {
        QVERIFY(!run.html.contains(identifier));
        QVERIFY(!blocks.contains(identifier));
    }
    // The workbook has all the lines and not just the ten of the preview, so masking must reach
    // the lines that the report does not show.
    if (large)
        QVERIFY(!QJsonDocument(DetailRows(detail.stagedPath)).toJson().contains(identifier.toUtf8()));
}

void SourceAppendixTest::ratesAsTheirCellsShowThem_data()
{
    QTest::addColumn<QString>("file");
    // 0.13 under 0% shows 13%, 0.015 under 0.0% 1.5%.
    QTest::newRow("fractions under percent formats") << "rate_sales.xlsx";
    // 13 in General format shows 13.
    QTest::newRow("plain numbers, xlsx") << "plain_rate_sales.xlsx";
    QTest::newRow("plain numbers, xls") << "plain_rate_sales.xls";
}

// An invoice list shown whole, for Word: each 税率 cell as the sheet shows it.
void SourceAppendixTest::ratesAsTheirCellsShowThem()
{
    QFETCH(QString, file);
    QFile record(QDir(m_fixtures).filePath(QStringLiteral("exports/exports.json")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The record has, for each export, the number of its lines and the different rate texts in the
    // order in which they first occur.
    const QJsonObject expected = QJsonDocument::fromJson(record.readAll()).object().value(file).toObject();
    QStringList shown;
    for (const QJsonValue &text : expected.value(QStringLiteral("shownRates")).toArray())
        shown << text.toString();
    // An absent entry would give an empty list, and the test could then compare nothing with
    // nothing.
    QVERIFY(!shown.isEmpty());
    // The request does not name the file as an invoice list, so the sheet appears with its own
    // columns and letters and not in the eleven columns of a list.
    const Run run = Appendix(Request(QStringLiteral("docx")), QStringLiteral("exports/") + file);
    QVERIFY2(run.ok, qPrintable(run.error));
    const QJsonArray rows = run.blocks.at(1).toObject().value(QStringLiteral("rows")).toArray();
    const int lines = expected.value(QStringLiteral("lines")).toInt();
    // The letters, then every row of the sheet, its heading row first.
    QCOMPARE(rows.size(), lines + 2);
    // Index 0 is the row number, so index 18 is the eighteenth column, R, the same cells that the
    // HTML check reads by their address.
    const auto rate = [&rows](int row) { return TableText(rows, row, 18); };
    QCOMPARE(rate(1), QStringLiteral("税率"));
    QStringList native;
    QStringList html;
    // Row 0 has the letters and row 1 the sheet's heading, so the invoices are rows 2 to lines +
    // 1, and the index is also the row number in the sheet.
    for (int row = 2; row <= lines + 1; ++row) {
        if (!native.contains(rate(row)))
            native << rate(row);
        const QRegularExpression cell(QStringLiteral("data-cell='R%1'>([^<]*)</td>").arg(row));
        // When the cell is not found the capture is an empty text, which is then one entry too
        // many in the list and fails the comparison.
        const QString inHtml = cell.match(run.html).captured(1);
        if (!html.contains(inHtml))
            html << inHtml;
    }
    QCOMPARE(native, shown);
    QCOMPARE(html, shown);
}

void SourceAppendixTest::progressLinesEvery5000Rows()
{
    QTemporaryDir work;
    const QString script = work.filePath(QStringLiteral("appendix.py"));
    // The script is built into the program as a Qt resource. Python cannot open such a path, so
    // the script is first copied to a real file.
    QVERIFY(QFile::copy(QStringLiteral(":/report-center/appendix.py"), script));
    const QString detail = work.filePath(QStringLiteral("detail.xlsx"));
    // This is the request as the script itself reads it. Asking for progress is a part of it,
    // which is why the test does not go through RunSourceAppendix.
    const QJsonObject request{{"requestId", "{run}"},
                              {"parser", m_runtime + QStringLiteral("/sheetlynx")},
                              {"path", QDir(m_fixtures).filePath(QStringLiteral("invoices.xlsx"))},
                              {"invoiceProjection", true},
                              {"largeInvoice", true},
                              {"detailPath", detail},
                              {"previewRows", 10},
                              {"progress", true},
                              {"company", ""},
                              {"hideCompany", false},
                              {"includeNative", false}};
    const BatchScriptRun run =
        RunBatchScript(m_runtime, script, QJsonDocument(request).toJson(QJsonDocument::Compact));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // 12,000 rows pass 5,000 and 10,000, which gives two progress lines; the third line is the
    // answer.
    QCOMPARE(run.lines.size(), 3);
    // Progress lines carry the request's id like the answer, so a reader can tell to which request
    // a line belongs.
    QCOMPARE(QJsonDocument::fromJson(run.lines.at(0)).object(), (QJsonObject{{"progress", 5000}, {"requestId", "{run}"}}));
    QCOMPARE(QJsonDocument::fromJson(run.lines.at(1)).object().value(QStringLiteral("progress")).toInt(), 10000);
    QCOMPARE(run.answer.value(QStringLiteral("detailRows")).toInt(), 12000);
    QCOMPARE(run.answer.value(QStringLiteral("requestId")).toString(), QStringLiteral("{run}"));
}

void SourceAppendixTest::previewRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // These files are refused with a reason, not shortened: the detail workbook is either complete
    // or not made.
    QTest::newRow("other sheets over 30000 cells")
        << "crowded.xlsx" << "同一文件中的其他工作表过大，请将发票与财务资料分别导出后再添加。";
    QTest::newRow("cell over 32767 characters") << "long_cell.xlsx" << "发票单元格内容过长，请核对后再生成。";
    // This workbook can be shown as plain sheets, as another test does. It fails here because a
    // detail workbook needs an invoice header.
    QTest::newRow("no invoice header") << "ambiguous.xlsx" << "未找到可展示的发票明细，请核对表头和内容。";
    // Damage is the file's, as the whole-list route says too.
    QTest::newRow("worksheet broken off")
        << "damaged_invoices.xlsx" << "发票文件已损坏，无法完整读取，本文件未展示；请用Excel/WPS打开核对并另存后重新上传。";
}

void SourceAppendixTest::previewRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(file)};
    const Run run = Appendix(request, file, &detail);
    QVERIFY(!run.ok);
    QCOMPARE(run.error, message);
    QVERIFY(!run.blocking);   // the file, not the components
    // Nothing may be left at the path after a refusal, neither a partial workbook nor an empty
    // one.
    QVERIFY(!QFile::exists(detail.stagedPath));
}

void SourceAppendixTest::existingDetailPathRefused()
{
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    QFile existing(detail.stagedPath);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // These bytes are the proof: the file must still have them after both runs.
    existing.write("kept");
    existing.close();
    for (const QString &format : {QStringLiteral("html"), QStringLiteral("docx")}) {
        IntegratedReportRequest request = Request(format);
        // A sales list: its buyers are the counterparty columns.
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("invoices.xlsx"))};
        const Run run = Appendix(request, QStringLiteral("invoices.xlsx"), &detail);
        QVERIFY(!run.ok);
        QCOMPARE(run.error, QStringLiteral("明细保存位置不可用，请重新生成。"));
        // The fault lies in the place for the output and not in the source, so it stops a Word
        // report. In HTML the same error is not blocking.
        QCOMPARE(run.blocking, format == QLatin1String("docx"));
    }
    // The file is opened again only after both formats have run, so a single read covers both of
    // them.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));
}

// A runtime without the batch script cannot write the detail workbook: an
// installation fault, which fails the Word report.
void SourceAppendixTest::detailRouteWithoutBatchScript()
{
    const QString runtime = m_root.filePath(QStringLiteral("runtime-without-batch"));
    // A second runtime is laid out because a script is removed from it; the shared one has to stay
    // complete for the other tests.
    const QString laidOut = LayOutReportRuntime(runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    QVERIFY(QFile::remove(QDir(runtime).filePath(QStringLiteral("report-center-batch.py"))));
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.runtime = runtime;
    request.invoiceFiles = QStringList{QString(), QDir(m_fixtures).filePath(QStringLiteral("invoices.xlsx"))};
    QTemporaryDir staged;
    InvoiceDetailFile detail;
    detail.stagedPath = staged.filePath(QStringLiteral("detail.xlsx"));
    const Run run = Appendix(request, QStringLiteral("invoices.xlsx"), &detail);
    QVERIFY(!run.ok);
    // The message speaks of the material and the disk space, so the text alone does not show that
    // the installation is at fault. blocking does.
    QCOMPARE(run.error, QStringLiteral("发票明细生成失败，请检查资料和可用磁盘空间。"));
    QVERIFY(run.blocking);
    QVERIFY(!QFile::exists(detail.stagedPath));
}

void SourceAppendixTest::requestThatIsNotJson()
{
    QTemporaryDir work;
    const QString script = work.filePath(QStringLiteral("appendix.py"));
    QVERIFY(QFile::copy(QStringLiteral(":/report-center/appendix.py"), script));
    // Even input that cannot be parsed has to end in a JSON answer, so the caller can read a
    // reason and does not depend on the exit code alone.
    const BatchScriptRun run = RunBatchScript(m_runtime, script, QByteArray("not json"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.answer.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
    QCOMPARE(run.answer.value(QStringLiteral("failureKind")).toString(), QStringLiteral("source"));
    // The key is checked apart from its value: the id could not be read from the input, so it is
    // there but empty.
    QVERIFY(run.answer.contains(QStringLiteral("requestId")));
    QCOMPARE(run.answer.value(QStringLiteral("requestId")).toString(), QString());
}

void SourceAppendixTest::componentsMissingOrCancelled()
{
    IntegratedReportRequest missing = Request(QStringLiteral("docx"));
    missing.runtime = m_root.filePath(QStringLiteral("nowhere"));
    // The source itself is a good one, so the error can only come from the runtime folder, which
    // does not exist.
    Run run = Appendix(missing, QStringLiteral("statement.xlsx"));
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QStringLiteral("附件运行组件不完整，请使用配套业务包。"));
    QVERIFY(run.blocking);

    // The flag is set before the run begins. Cancelling shares its text with running out of time
    // and too much output, and it does not block.
    run = Appendix(Request(QStringLiteral("html")), QStringLiteral("statement.xlsx"), nullptr, 10, QString(), true);
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QStringLiteral("附件已取消、超时或输出超过上限。"));
    QVERIFY(!run.blocking);

    // Word output needs its job folder.
    IntegratedReportRequest word = Request(QStringLiteral("docx"));
    std::atomic_bool cancel{false};
    QString html;
    QJsonArray blocks;
    QString error;
    bool blocking = false;
    // Called directly, because Appendix would add the job folder that has to be absent here. The
    // worker's result does not matter: the default environment alone is refused.
    QVERIFY(!RunSourceAppendix(word, cancel, QDir(m_fixtures).filePath(QStringLiteral("statement.xlsx")), QString(),
                               QProcessEnvironment(), &html, &blocks, &error, &blocking, nullptr, 10));
    QCOMPARE(error, QStringLiteral("综合报告附件组件缺失。"));
    QVERIFY(blocking);

    // A source the worker refuses is the file's problem, not the report's.
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("broken.xlsx")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The name ends in .xlsx but the content is no package, so the failure appears only once the
    // worker opens the file.
    broken.write("this is no workbook");
    broken.close();
    // The environment is made in place with folder as the job folder. The call ends before folder
    // goes out of scope, so the folder is there throughout the run.
    QVERIFY(!RunSourceAppendix(word, cancel, broken.fileName(), QString(),
                               [&folder]() {
                                   QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                                   environment.insert(QStringLiteral("TEMP"), folder.path());
                                   return environment;
                               }(),
                               &html, &blocks, &error, &blocking, nullptr, 10));
    // The wording is left open here. What counts is that there is a reason and that it does not
    // block the report.
    QVERIFY(!error.isEmpty());
    QVERIFY(!blocking);

    // So is a package whose sheet the appendix does not take, though the
    // worker read its cells.
    run = Appendix(word, QStringLiteral("outside_part.xlsx"));
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QStringLiteral("工作表路径无效"));
    // The complaint is about a path inside the package, so it is a fault of this file; the Word
    // report goes on without it.
    QVERIFY(!run.blocking);
    // And one of its parts that is no XML.
    run = Appendix(word, QStringLiteral("junk_relations.xlsx"));
    QVERIFY(!run.ok);
    QCOMPARE(run.error, QStringLiteral("附件无法完整读取，请检查文件或组件"));
    // A part that cannot be parsed gives the general message, and again leaves out only this
    // source.
    QVERIFY(!run.blocking);
}

QTEST_GUILESS_MAIN(SourceAppendixTest)
#include "source_appendix_test.moc"
