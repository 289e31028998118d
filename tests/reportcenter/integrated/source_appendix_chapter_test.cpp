/*
 * Builds the appendix chapter of a report from real source files and checks its HTML, Word blocks,
 * warnings and separate detail workbooks. initTestCase lays out a runtime and has Python scripts
 * make the fixtures; a test then describes its sources with Attachment, sets the format with
 * Request and hands both to Build, which returns the draft and the appendix chapter found in it.
 * The tests share the fixture folder and the process environment, so the set-up has to run first
 * and a test that changes a variable has to put it back. The expected texts are exact, so a change
 * of wording in the chapter shows up here.
 */
#include "reportcenter/integrated/source_appendix_chapter.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// The page's rows as the chapter's HTML shows them: each row's filled cells.
QList<QStringList> HtmlRows(const QString &content)
{
    QList<QStringList> rows;
    // Only rows that open with a numeric row heading match, which leaves out header rows. The dot
    // does not match a line break, so a row whose text holds one is not found.
    static const QRegularExpression row(QStringLiteral("<tr><th>\\d+</th>(.*?)</tr>"));
    // This matches cells without attributes only. Cells written as <td data-cell='B1'> give
    // nothing, so the helper serves the tables of PDFs and not those of worksheets.
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    for (auto found = row.globalMatch(content); found.hasNext();) {
        QStringList cells;
        const QString cellsText = found.next().captured(1);
        for (auto each = cell.globalMatch(cellsText); each.hasNext();) {
            const QString text = each.next().captured(1);
            // Blank cells are dropped so that an expected row can be written as its texts alone.
            // The position of a column is lost by this.
            if (!text.isEmpty())
                cells << text;
        }
        rows << cells;
    }
    return rows;
}

// The texts of every cell of the Word blocks' tables.
QStringList WordCellTexts(const QJsonArray &blocks)
{
    QStringList shown;
    // Headings and paragraphs have no "rows", which reads as an empty array, so they add nothing
    // and need no test of their kind.
    for (const QJsonValue &block : blocks)
        for (const QJsonValue &line : block.toObject().value(QStringLiteral("rows")).toArray())
            for (const QJsonValue &each : line.toArray())
                shown << each.toObject().value(QStringLiteral("text")).toString();
    return shown;
}

}   // namespace

class SourceAppendixChapterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sourceList();
    void invoiceBudgetInHtml();
    void invoiceBudgetInWord();
    void ninthDetailWithoutPreview();
    void hiddenCompanyTitlesAndPdfTable();
    void statementPdfAmountsAsPrinted_data();
    void statementPdfAmountsAsPrinted();
    void invoicePdfAmountsAsPrinted_data();
    void invoicePdfAmountsAsPrinted();
    void identifiersHiddenAcrossSources_data();
    void identifiersHiddenAcrossSources();
    void unshownSources();
    void damagedLargeListLeftOutOfTheWordReport();
    void wordFailsWhenTheReaderCannotStart();
    void noSourcesNoChapter();
    void cancelledBeforeTheFirstSource();

private:
    // What one build gave. chapter stays null when the draft has no appendix, so a test checks ok
    // or chapter before it looks inside, and code keeps -1 when the call sets none.
    struct Result {
        bool ok = false;
        QString error;
        int code = -1;
        IntegratedReportDraft draft;
        QSharedPointer<IntegratedReportChapter> chapter;
    };
    ReportAttachment Attachment(const QString &file, bool invoice, qint64 cells, const QString &copy = QString());
    IntegratedReportRequest Request(const QString &format) const;
    Result Build(const IntegratedReportRequest &request, const QMap<QString, QString> &unreadable = {},
                 bool cancelled = false);

    // The folder and all below it are removed with the test object; the two paths below point into
    // it and are empty until initTestCase has run.
    QTemporaryDir m_root;
    QString m_runtime;
    QString m_fixtures;
};

void SourceAppendixChapterTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    // A temporary folder of this user alone, so Word jobs are made there.
    const QString temp = m_root.filePath(QStringLiteral("temp"));
    QVERIFY(QDir().mkpath(temp));
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Qt and Python both look up the temporary folder in TMPDIR on Unix, and child processes
    // inherit it, so it is set before any process starts.
    qputenv("TMPDIR", temp.toLocal8Bit());
    m_runtime = m_root.filePath(QStringLiteral("runtime-root"));
    m_fixtures = m_root.filePath(QStringLiteral("fixtures"));
    // An empty string means that the runtime was laid out; otherwise the text is the reason, which
    // becomes the failure message.
    const QString laidOut = LayOutReportRuntime(m_runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    // Names the PDF reader of the laid-out runtime for every test that follows.
    // wordFailsWhenTheReaderCannotStart changes this variable for a while and restores it.
    qputenv("QRX_PAGEGLEAM_PATH", (m_runtime + QStringLiteral("/pagegleam")).toLocal8Bit());
    QProcess python;
    // With the channels merged, a Python traceback on standard error is part of the message when
    // the script fails.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SOURCE_ROOT "/tests/reportcenter/integrated/make_appendix_fixtures.py"), m_fixtures});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    // Invoice PDFs as the invoice batch's tests draw them (ReportLab).
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/invoicebatch/make_invoice_pdfs.py"),
                  QDir(m_fixtures).filePath(QStringLiteral("invoice-pdfs"))});
    // The same QProcess serves both scripts, which works because the first one has finished before
    // the second is started.
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
}

// Describes a fixture as a source. A name in copy gives the same content under another path, which
// a test needs to list one workbook twice, since sources with equal paths are merged into one.
ReportAttachment SourceAppendixChapterTest::Attachment(const QString &file, bool invoice, qint64 cells,
                                                       const QString &copy)
{
    ReportAttachment attachment;
    attachment.path = QDir(m_fixtures).filePath(file);
    if (!copy.isEmpty()) {
        attachment.path = QDir(m_fixtures).filePath(copy);
        // Copies stay in the shared fixture folder, so a later test that asks for the same name,
        // as both budget tests do with second.xlsx, uses the one already there.
        if (!QFile::exists(attachment.path))
            QFile::copy(QDir(m_fixtures).filePath(file), attachment.path);
    }
    attachment.name = QFileInfo(attachment.path).fileName();
    attachment.invoice = invoice;
    // The size is the caller's claim and is not measured here. Tests choose it to steer a list: a
    // small workbook declared as 1,000,000 cells is handled as a large one.
    attachment.invoiceAppendixCells = cells;
    return attachment;
}

IntegratedReportRequest SourceAppendixChapterTest::Request(const QString &format) const
{
    IntegratedReportRequest request;
    request.runtime = m_runtime;
    request.format = format;
    request.hideCompany = false;
    return request;
}

SourceAppendixChapterTest::Result SourceAppendixChapterTest::Build(const IntegratedReportRequest &request,
                                                                   const QMap<QString, QString> &unreadable,
                                                                   bool cancelled)
{
    // The flag has its final value before the call, so a cancelled build is one that was cancelled
    // before it began, not in the middle of a source.
    std::atomic_bool cancel{cancelled};
    Result result;
    // The company name goes into every build; whether it is hidden depends on hideCompany in the
    // request alone.
    result.ok = AddSourceAppendixChapter(request, cancel, unreadable, QStringLiteral("示例（北京）有限公司"),
                                         &result.draft, &result.error, &result.code);
    // The chapter is found by its key, so a draft without an appendix leaves the pointer null.
    for (const auto &chapter : result.draft.chapters)
        if (chapter->key == QLatin1String("appendix"))
            result.chapter = chapter;
    return result;
}

void SourceAppendixChapterTest::sourceList()
{
    IntegratedReportRequest request;
    // Without attachments the financial files come first and the invoice files after them. The
    // empty path is skipped, and /b.xlsx, which is in both lists, keeps its first place only.
    request.financialFiles = QStringList{QStringLiteral("/a.xlsx"), QString(), QStringLiteral("/b.xlsx")};
    request.invoiceFiles = QStringList{QStringLiteral("/b.xlsx"), QStringLiteral("/c.xlsx")};
    QCOMPARE(AppendixSourcePaths(request), (QStringList{"/a.xlsx", "/b.xlsx", "/c.xlsx"}));
    ReportAttachment first;
    first.path = QStringLiteral("/c.xlsx");
    ReportAttachment again = first;
    ReportAttachment empty;
    // As soon as there are attachments they replace both lists: /a.xlsx and /b.xlsx are gone from
    // the result. The empty path and the repeated one are dropped here too.
    request.attachments = {first, empty, again};
    QCOMPARE(AppendixSourcePaths(request), QStringList{"/c.xlsx"});
}

void SourceAppendixChapterTest::invoiceBudgetInHtml()
{
    IntegratedReportRequest request = Request(QStringLiteral("html"));
    // Each list claims 150,000 cells. In HTML the first one fits and is shown whole, but the
    // 300,000 of both together do not, so the second one moves to a detail workbook.
    request.attachments = {Attachment(QStringLiteral("invoices.xlsx"), true, 150000),
                           Attachment(QStringLiteral("invoices.xlsx"), true, 150000, QStringLiteral("second.xlsx"))};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.chapter);
    QCOMPARE(result.chapter->status, QStringLiteral("ready"));
    QCOMPARE(result.chapter->title, QStringLiteral("附件：上传资料与数据表"));
    QCOMPARE(result.draft.invoiceDetailFiles.size(), 1);
    const InvoiceDetailFile &detail = result.draft.invoiceDetailFiles.first();
    // The number at the end is the place of the source among the attachments, not a count of
    // detail files: this is the first detail file, yet it ends in _2. The sixteen hex digits vary,
    // so only their form is checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^发票明细_[0-9a-f]{16}_2\\.xlsx$")).match(detail.fileName).hasMatch(),
             qPrintable(detail.fileName));
    QVERIFY(QFile::exists(detail.stagedPath));
    // 12,000 invoices under one heading row put the last of them in row 12001, the cell looked for
    // in the first list below.
    QCOMPARE(detail.rows, qint64(12000));
    const QString &content = result.chapter->content;
    QVERIFY(content.startsWith(QStringLiteral("<!doctype html><html lang='zh-CN'>")));
    QVERIFY(content.endsWith(QStringLiteral("</body></html>")));
    // The first list in full, the second as a preview beside its note.
    QVERIFY(content.contains(QStringLiteral("<td data-cell='B12001'>00012000</td>")));
    QVERIFY(content.contains(QStringLiteral("发票明细1，共 12000 行，预览 10 行")));
    QVERIFY(content.contains(QStringLiteral("本文件的发票明细共 12000 行。报告仅展示预览，全部明细按报告的 11 列另存到同目录的 ")
                             + detail.fileName));
    // Word blocks are made for a Word report only; an HTML report has its whole chapter in
    // content.
    QVERIFY(result.chapter->nativeBlocks.isEmpty());
    // A list moved to a detail workbook still counts as read in full, so the notice says 2 / 2 and
    // names the moved one separately.
    QCOMPARE(result.chapter->notice,
             QStringLiteral("完整读取 2 / 2 个文件；0 个文件未能展示，原因列于附件。其中 1 份发票明细另存为 Excel。"));
    QVERIFY(result.draft.warnings.first().startsWith(QStringLiteral("有 1 份发票明细较大。")));
    // For the same reason a preview is not an unshown source and does not raise this flag.
    QVERIFY(!result.draft.hasUnshownSources);
}

void SourceAppendixChapterTest::invoiceBudgetInWord()
{
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    // The same two lists as in the HTML test, with the same claimed sizes. For Word even the first
    // one is too large, so both are moved out.
    request.attachments = {Attachment(QStringLiteral("invoices.xlsx"), true, 150000),
                           Attachment(QStringLiteral("invoices.xlsx"), true, 150000, QStringLiteral("second.xlsx"))};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.draft.invoiceDetailFiles.size(), 2);
    QVERIFY(result.draft.invoiceDetailFiles.at(0).fileName.endsWith(QStringLiteral("_1.xlsx")));
    QVERIFY(result.draft.invoiceDetailFiles.at(1).fileName.endsWith(QStringLiteral("_2.xlsx")));
    const QJsonArray &blocks = result.chapter->nativeBlocks;
    // A file's heading has level 2; the headings of its sheets stand below it at level 3.
    QCOMPARE(blocks.at(0).toObject(),
             (QJsonObject{{"kind", "heading"}, {"level", 2}, {"text", "invoices.xlsx"}, {"anchor", ""}}));
    // The paragraph under the heading names the kind of source, which follows from the invoice
    // flag of the attachment.
    QCOMPARE(blocks.at(1).toObject(), (QJsonObject{{"kind", "paragraph"}, {"text", "发票资料"}}));
    int tables = 0;
    for (const QJsonValue &block : blocks)
        if (block.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("table")) {
            ++tables;
            QVERIFY(block.toObject().value(QStringLiteral("sourceAppendix")).toBool());
        }
    QCOMPARE(tables, 4);   // per file the preview and the small balance sheet
}

void SourceAppendixChapterTest::ninthDetailWithoutPreview()
{
    // Nine lists of 30 rows are each declared as 1,000,000 cells, which forces them all into
    // detail workbooks. Only the first eight get a preview.
    IntegratedReportRequest request = Request(QStringLiteral("html"));
    for (int i = 1; i <= 9; ++i)
        request.attachments << Attachment(QStringLiteral("small_invoices.xlsx"), true, 1000000,
                                          QStringLiteral("small-%1.xlsx").arg(i));
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.draft.invoiceDetailFiles.size(), 9);
    const QString &content = result.chapter->content;
    // The sheet number starts again at 1 in every file, so the heading is the same text in all of
    // them and can be counted.
    QCOMPARE(content.count(QStringLiteral("发票明细1，共 30 行，预览 10 行")), 8);
    QCOMPARE(content.count(QStringLiteral("发票明细1，共 30 行，预览 0 行")), 1);
    // The list without preview rows has to come after the last one that has them, which ties the
    // limit to the order of the sources.
    QVERIFY(content.lastIndexOf(QStringLiteral("预览 0 行")) > content.lastIndexOf(QStringLiteral("预览 10 行")));
}

void SourceAppendixChapterTest::hiddenCompanyTitlesAndPdfTable()
{
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.hideCompany = true;
    request.attachments = {Attachment(QStringLiteral("statement.pdf"), false, 0),
                           Attachment(QStringLiteral("small_invoices.xlsx"), true, 10)};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.chapter->status, QStringLiteral("ready"));
    const QString &content = result.chapter->content;
    // With the company hidden, a title is made of the kind and the place of the source in place of
    // the file name. The place counts over all sources: the invoice list is 2 although it is the
    // first of its kind.
    QVERIFY(content.contains(QStringLiteral("<h1>财务资料1</h1><p>财务资料</p>")));
    QVERIFY(content.contains(QStringLiteral("<h1>发票资料2</h1><p>发票资料</p>")));
    QVERIFY(!content.contains(QStringLiteral("statement.pdf")));
    QVERIFY(!content.contains(QStringLiteral("small_invoices")));
    // 北京 is only a part of the company name, so this also finds a name that was masked
    // incompletely. The message shows the text around the find.
    const int at = content.indexOf(QStringLiteral("北京"));
    QVERIFY2(at < 0, qPrintable(content.mid(at - 80, 160)));
    // Masking must leave the figures of the statement as they are.
    QVERIFY(content.contains(QStringLiteral("1200.5")));
    // The PDF table: its header rows in front, repeated on every page.
    QJsonObject pdfTable;
    // The PDF is the first attachment, so the first table among the blocks is its table.
    for (const QJsonValue &block : result.chapter->nativeBlocks)
        if (block.toObject().value(QStringLiteral("kind")).toString() == QLatin1String("table")) {
            pdfTable = block.toObject();
            break;
        }
    QVERIFY(!pdfTable.isEmpty());
    const int repeat = pdfTable.value(QStringLiteral("repeatHeaderRows")).toInt();
    QVERIFY(repeat >= 1);
    const QJsonArray header = pdfTable.value(QStringLiteral("rows")).toArray().at(0).toArray();
    // The table of a PDF gets a column of row numbers in front, headed 序号, and its cells in the
    // header rows are marked as headers.
    QCOMPARE(header.at(0).toObject(), (QJsonObject{{"text", "序号"}, {"header", true}}));
    QVERIFY(content.contains(QStringLiteral("<table data-business-header='true'><thead><tr><th>序号</th>")));
}

void SourceAppendixChapterTest::statementPdfAmountsAsPrinted_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("Word") << "docx";
    QTest::newRow("HTML") << "html";
}

// A statement PDF's amounts as it prints them, with their separators, two
// places and brackets: never a number's shortest form (1.2e+07 for
// 12,000,000.00).
void SourceAppendixChapterTest::statementPdfAmountsAsPrinted()
{
    QFETCH(QString, format);
    IntegratedReportRequest request = Request(format);
    request.attachments = {Attachment(QStringLiteral("statement_millions.pdf"), false, 0)};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The chapter's HTML is filled for a Word report as well, so both formats go through the same
    // checks.
    const QList<QStringList> rows = HtmlRows(result.chapter->content);
    // The rows joined as text serve only as the failure message, to show what was read in place of
    // the expected row.
    QStringList read;
    for (const QStringList &cells : qAsConst(rows))
        read << cells.join(QLatin1Char('|'));
    QVERIFY2(rows.contains(QStringList({"一年内到期的非流动负债", "12,000,000.00", "10,000,000.00"})),
             qPrintable(read.join(QLatin1Char('\n'))));
    QVERIFY(rows.contains(QStringList({"货币资金", "3,562,480.25", "2,800,000.00"})));
    // This amount is printed without separators and stays so: none are added. The dash of the next
    // row is likewise kept and not turned into a zero.
    QVERIFY(rows.contains(QStringList({"长期借款", "100000000.00", "0.50"})));
    QVERIFY2(rows.contains(QStringList({"递延收益", "(1,234.50)", "-"})), qPrintable(read.join(QLatin1Char('\n'))));
    QVERIFY(!result.chapter->content.contains(QStringLiteral("e+")));
    // Only a Word report has blocks, so the check that the same texts reached them is made for
    // that format.
    if (format == QLatin1String("docx")) {
        const QStringList shown = WordCellTexts(result.chapter->nativeBlocks);
        QVERIFY(shown.contains(QStringLiteral("12,000,000.00")));
        QVERIFY(shown.contains(QStringLiteral("10,000,000.00")));
    }
}

void SourceAppendixChapterTest::invoicePdfAmountsAsPrinted_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("Word") << "docx";
    QTest::newRow("HTML") << "html";
}

// An invoice PDF's amounts as it prints them: 合计's amount and tax after
// their currency sign, a line's amounts with their places.
void SourceAppendixChapterTest::invoicePdfAmountsAsPrinted()
{
    QFETCH(QString, format);
    IntegratedReportRequest request = Request(format);
    request.attachments = {Attachment(QStringLiteral("invoice-pdfs/digital-special.pdf"), false, 0)};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    const QList<QStringList> rows = HtmlRows(result.chapter->content);
    // Gives the first row whose leading filled cells equal start. When there is none the list is
    // empty, so the comparison fails and prints the missing row.
    const auto rowStarting = [&rows](const QStringList &start) {
        for (const QStringList &cells : qAsConst(rows))
            if (cells.mid(0, start.size()) == start)
                return cells;
        return QStringList();
    };
    // 合 and 计 stand apart on the printed invoice and are read as two cells, so the row is looked
    // up by both.
    QCOMPARE(rowStarting({"合", "计"}), (QStringList {"合", "计", "¥984.96", "¥128.04"}));
    QCOMPARE(rowStarting({"*计算机配套产品*键盘"}),
             (QStringList {"*计算机配套产品*键盘", "K-100", "个", "2", "50", "100.00", "13%", "13.00"}));
    if (format == QLatin1String("docx")) {
        const QStringList shown = WordCellTexts(result.chapter->nativeBlocks);
        QVERIFY(shown.contains(QStringLiteral("¥984.96")));
        QVERIFY(shown.contains(QStringLiteral("¥128.04")));
    }
}

void SourceAppendixChapterTest::identifiersHiddenAcrossSources_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("hide");
    // pdfAlone leaves out both workbooks, so the identifier can be learned from the PDF's own
    // label only.
    QTest::addColumn<bool>("pdfAlone");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("identifier");
    const QString pdf = QStringLiteral("own_statement.pdf");
    const QString own = QStringLiteral("91110108MA01ABCD2X");
    QTest::newRow("Word, hidden") << "docx" << true << false << pdf << own;
    QTest::newRow("HTML, hidden") << "html" << true << false << pdf << own;
    QTest::newRow("Word, shown") << "docx" << false << false << pdf << own;
    QTest::newRow("a text PDF alone") << "docx" << true << true << pdf << own;
    QTest::newRow("a text PDF alone, a 20-character identifier")
        << "docx" << true << true << "long_id_statement.pdf" << "11010519491231002X01";
    // Without the PDF, the list alone names the identifier the notes show.
    QTest::newRow("workbooks alone") << "docx" << true << false << QString() << own;
}

// The company's identifier that one source shows bare (a note sheet, read
// first) is known from another (the invoice list on which the company is
// the buyer, read later) and hidden in both, and in a text PDF under its
// label.
void SourceAppendixChapterTest::identifiersHiddenAcrossSources()
{
    QFETCH(QString, format);
    QFETCH(bool, hide);
    QFETCH(bool, pdfAlone);
    QFETCH(QString, pdf);
    QFETCH(QString, identifier);
    IntegratedReportRequest request = Request(format);
    request.hideCompany = hide;
    // The order is part of the test. The notes come first and the purchase list last, so when the
    // notes are read the identifier is not yet known, and what they showed has to be masked
    // afterwards.
    if (pdfAlone)
        request.attachments = {Attachment(pdf, false, 0)};
    else if (pdf.isEmpty())
        request.attachments = {Attachment(QStringLiteral("own_notes.xlsx"), false, 0),
                               Attachment(QStringLiteral("own_purchases.xlsx"), true, 400)};
    else
        request.attachments = {Attachment(QStringLiteral("own_notes.xlsx"), false, 0), Attachment(pdf, false, 0),
                               Attachment(QStringLiteral("own_purchases.xlsx"), true, 400)};
    const int shown = pdf.isEmpty() ? 41 : 42;   // the notes' one, the list's 40, the PDF's one
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.chapter->status, QStringLiteral("ready"));
    const QString &content = result.chapter->content;
    // The blocks are searched as one JSON text, which finds the identifier in whatever field it
    // may stand.
    const QString blocks =
        QString::fromUtf8(QJsonDocument(result.chapter->nativeBlocks).toJson(QJsonDocument::Compact));
    // Without hiding, all the places must show the identifier: 1 + 40 + 1 = 42 with the PDF and 41
    // without it. This also proves that the counts of the hidden cases look at real places.
    if (!hide) {
        QCOMPARE(content.count(identifier), shown);
        QVERIFY(!content.contains(QStringLiteral("********")));
        return;
    }
    QVERIFY2(!content.contains(identifier), qPrintable(content.mid(content.indexOf(identifier) - 120, 240)));
    QVERIFY(!blocks.contains(identifier));
    if (!pdf.isEmpty())
        QVERIFY(content.contains(QStringLiteral("<td>纳税人识别号：********</td>")));   // as the PDF draws it
    // The checks below need the notes sheet and the purchase list, which this case does not have.
    if (pdfAlone)
        return;
    QVERIFY(content.contains(QStringLiteral("<td data-cell='B1'>********</td>")));
    // The number of masks equals the number of identifiers in the shown case, so nothing else was
    // masked by mistake.
    QCOMPARE(content.count(QStringLiteral("********")), shown);
    // An HTML report has no blocks and therefore no masks in them.
    QCOMPARE(blocks.count(QStringLiteral("********")), format == QLatin1String("docx") ? shown : 0);
    QVERIFY(content.contains(QStringLiteral("开户银行")));
}

void SourceAppendixChapterTest::unshownSources()
{
    IntegratedReportRequest request = Request(QStringLiteral("html"));
    request.attachments = {Attachment(QStringLiteral("statement.xlsx"), false, 0),
                           Attachment(QStringLiteral("broken.pdf"), false, 0),
                           Attachment(QStringLiteral("ambiguous.xlsx"), false, 0)};
    QMap<QString, QString> unreadable;
    // The key has to be the path exactly as the attachment holds it. The workbook itself is there
    // and readable, so this entry alone is what keeps it out of the chapter.
    unreadable.insert(request.attachments.at(2).path, QStringLiteral("资料已被移动或删除。"));
    const Result result = Build(request, unreadable);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.chapter->status, QStringLiteral("partial"));
    QCOMPARE(result.chapter->notice, QStringLiteral("完整读取 1 / 3 个文件；2 个文件未能展示，原因列于附件。"));
    const QString &content = result.chapter->content;
    QVERIFY(content.contains(QStringLiteral("<p class='source-error'>资料已被移动或删除。</p>")));
    // One error is the reason handed in with the map, the other is what reading broken.pdf gave.
    QCOMPARE(content.count(QStringLiteral("<p class='source-error'>")), 2);
    QVERIFY(result.draft.hasUnshownSources);
    QVERIFY(result.draft.warnings.contains(
        QStringLiteral("有 2 份附件无法完整展示。继续将只保留可用部分，如需完整资料，请取消并检查原文件。")));

    // Nothing shown at all: the chapter is an error.
    request.attachments = {Attachment(QStringLiteral("broken.pdf"), false, 0)};
    // One source shown makes the chapter "partial", none at all makes it "error"; in both cases
    // the build itself succeeds.
    QCOMPARE(Build(request).chapter->status, QStringLiteral("error"));
}

// A large invoice list whose worksheet is damaged is the file's fault: the
// Word report leaves it out with the reason, as it does any unreadable file.
void SourceAppendixChapterTest::damagedLargeListLeftOutOfTheWordReport()
{
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    request.attachments = {Attachment(QStringLiteral("statement.xlsx"), false, 0),
                           Attachment(QStringLiteral("damaged_invoices.xlsx"), true, 1000000)};
    const Result result = Build(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.chapter->status, QStringLiteral("partial"));
    const QString reason = QStringLiteral("发票文件已损坏，无法完整读取，本文件未展示；请用Excel/WPS打开核对并另存后重新上传。");
    QVERIFY(result.chapter->content.contains(QStringLiteral("<p class='source-error'>") + reason));
    QVERIFY(result.chapter->nativeBlocks.contains(QJsonObject{{"kind", "paragraph"}, {"text", reason}}));
    // A list that failed half way leaves no detail file in the draft, so the report does not refer
    // to a workbook that is incomplete.
    QVERIFY(result.draft.invoiceDetailFiles.isEmpty());
    QVERIFY(result.draft.hasUnshownSources);
}

void SourceAppendixChapterTest::wordFailsWhenTheReaderCannotStart()
{
    IntegratedReportRequest request = Request(QStringLiteral("docx"));
    // A runtime folder that does not exist stands for a broken installation. Unlike a damaged
    // source, it has to fail the whole Word report.
    request.runtime = m_root.filePath(QStringLiteral("nowhere"));
    request.attachments = {Attachment(QStringLiteral("statement.xlsx"), false, 0)};
    Result result = Build(request);
    QVERIFY(!result.ok);
    // The Word report gives the user a general text and a code, while the HTML report below puts
    // the detailed reason into the chapter.
    QCOMPARE(result.error, QStringLiteral("请重新尝试"));
    QCOMPARE(result.code, int(WordExportDiagnostics::Conversion));

    // The same in an HTML report only leaves the source unshown.
    request.format = QStringLiteral("html");
    result = Build(request);
    QVERIFY(result.ok);
    QCOMPARE(result.chapter->status, QStringLiteral("error"));
    QVERIFY(result.chapter->content.contains(QStringLiteral("附件运行组件不完整，请使用配套业务包。")));

    // A PDF reader that cannot start: the Word report fails, the HTML report shows the source as not shown.
    const QByteArray pagegleam = qgetenv("QRX_PAGEGLEAM_PATH");
    qputenv("QRX_PAGEGLEAM_PATH", m_root.filePath(QStringLiteral("nowhere/pagegleam")).toLocal8Bit());
    request.runtime = m_runtime;
    request.attachments = {Attachment(QStringLiteral("statement.pdf"), false, 0)};
    // Both builds run before the variable is restored, and the checks come after that. A failing
    // QVERIFY returns at once, so a check placed here could leave the wrong path set for the tests
    // that follow.
    const Result html = Build(request);
    request.format = QStringLiteral("docx");
    const Result docx = Build(request);
    qputenv("QRX_PAGEGLEAM_PATH", pagegleam);
    QVERIFY(html.ok);
    QCOMPARE(html.chapter->status, QStringLiteral("error"));
    QVERIFY(!docx.ok);
    QCOMPARE(docx.error, QStringLiteral("请重新尝试"));
    QCOMPARE(docx.code, int(WordExportDiagnostics::Conversion));
}

void SourceAppendixChapterTest::noSourcesNoChapter()
{
    // A request without sources is a success that adds nothing, not an error.
    const Result result = Build(Request(QStringLiteral("html")));
    QVERIFY(result.ok);
    QVERIFY(result.draft.chapters.isEmpty());
}

void SourceAppendixChapterTest::cancelledBeforeTheFirstSource()
{
    IntegratedReportRequest request = Request(QStringLiteral("html"));
    request.attachments = {Attachment(QStringLiteral("statement.xlsx"), false, 0)};
    const Result result = Build(request, {}, true);
    // Cancelling counts as a failure with a message, and no half-made chapter is left in the
    // draft.
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!result.chapter);
}

QTEST_GUILESS_MAIN(SourceAppendixChapterTest)
#include "source_appendix_chapter_test.moc"
