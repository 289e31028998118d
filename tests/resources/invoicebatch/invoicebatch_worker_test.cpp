// The invoice batch worker as the job runner starts it: Debian's python3 on
// the staged scripts, the real text worker, invoice PDFs drawn by ReportLab.
#include "tests/support/limited_process.h"
#include "tests/support/outside_program.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_install_tree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
// initTestCase() copies exactly these files into the stage folder, and Python looks for imports
// beside the started script. A module the worker imports has to be listed here, or the staged
// worker cannot load it.
const QStringList kScripts {"invoicebatch_worker.py", "invoicebatch_model.py", "invoicebatch_export.py",
                            "invoicebatch_images.py", "invoicebatch_reimbursement.py", "invoicebatch_ofd.py"};

QString ScriptFolder()
{
    return QStringLiteral(QRX_TEST_SOURCE_DIR "/../../../resources/invoicebatch");
}

// Hashes the file as a stream, so the 50 MiB files of FileSizeLimits() are not loaded whole. A
// file that cannot be opened gives a null string, which Request() then sends as an empty digest.
QString Sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// The exit code stays -1 when the worker did not start or was killed for running too long, and
// Run() sets -2 for a malformed progress line. Neither equals the 0 or 1 the tests expect, so both
// show up as a failed comparison.
struct Answer {
    int exitCode = -1;
    QJsonObject json;
};

// The characters that pages of a PDF draw with glyph 0 (.notdef): the face
// that draws them has no glyph for them, so they show as empty boxes or
// nothing, whatever their text layer says.
QString NotdefGlyphs(const QString &pdf, const QString &pages)
{
    QProcess trace;
    trace.start(QStringLiteral("mutool"), {QStringLiteral("trace"), pdf, pages});
    // The failure is returned as text because callers compare the result with an empty string; an
    // empty return here would read as "no character is lacking".
    if (!WaitForOutsideProgram(trace) || trace.exitCode() != 0)
        return QStringLiteral("(mutool trace failed)");
    // The closing quote after the 0 keeps glyph numbers such as 01 or 012 from matching. A traced
    // element `<g unicode="票" glyph="0"` adds 票 to the result.
    static const QRegularExpression glyph(QStringLiteral("<g unicode=\"([^\"]*)\" glyph=\"0\""));
    QString missing;
    const QString text = QString::fromUtf8(trace.readAllStandardOutput());
    for (auto match = glyph.globalMatch(text); match.hasNext();)
        missing += match.next().captured(1);
    return missing;
}

// Each drawn glyph of a PDF's first page as mutool traces it: its text
// and its x and y in points.
struct TracedGlyph {
    QString text;
    double x = 0;
    double y = 0;
};

// Lists the glyphs in the order the page draws them, which lets a caller address them by index. A
// failed trace gives an empty list, so a caller has to check the size before it indexes.
QList<TracedGlyph> TracedGlyphs(const QString &pdf)
{
    QProcess trace;
    trace.start(QStringLiteral("mutool"), {QStringLiteral("trace"), pdf, QStringLiteral("1")});
    QList<TracedGlyph> out;
    if (!WaitForOutsideProgram(trace) || trace.exitCode() != 0)
        return out;
    // The pattern depends on mutool writing the attributes in the order unicode, glyph, x, y. An
    // element in another order is skipped silently and would shorten the list.
    static const QRegularExpression glyph(
        QStringLiteral("<g unicode=\"([^\"]*)\" glyph=\"[^\"]*\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\""));
    const QString text = QString::fromUtf8(trace.readAllStandardOutput());
    for (auto match = glyph.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        out.append({found.captured(1), found.captured(2).toDouble(), found.captured(3).toDouble()});
    }
    return out;
}

// The system's font folders a fontconfig set-up of the test is made of.
const QString kDroidFallback = QStringLiteral("/usr/share/fonts/truetype/droid");   // no digits, Latin, "¥"
// These folders come from system packages; AddFontRows() stops with the folder's name if one of
// them is not installed.
const QString kMicroHei = QStringLiteral("/usr/share/fonts/truetype/wqy");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");   // no Chinese

}   // namespace

// The fixtures, the staged scripts and the Java stub are made once in initTestCase() and shared by
// the tests. Most tests write to a temporary folder of their own, because the worker refuses to
// replace an output file. Two members steer the next run: m_fontConfig, which cleanup() resets,
// and m_pdfWorker, which a test that sets it must clear itself.
class InvoiceBatchWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest calls this after each data row, also after one that returned early on a failed check,
    // so a font set-up does not leak into the next row.
    void cleanup() { m_fontConfig.clear(); }
    void Refusals_data();
    void Refusals();
    void RequestSizeLimit();
    void FileSizeLimits();
    void RecognisesAMixedBatch();
    void Layouts_data();
    void Layouts();
    void OnePageNamesEachPartyOnce_data();
    void OnePageNamesEachPartyOnce();
    void RedLetterInvoices_data();
    void RedLetterInvoices();
    void TollAndTicketInvoices_data();
    void TollAndTicketInvoices();
    void SpecialBusinessInvoices_data();
    void SpecialBusinessInvoices();
    void PageLimit();
    void DetailWorkbook();
    void TraceSourceHeight_data();
    void TraceSourceHeight();
    void DetailWorkbookRefusals_data();
    void DetailWorkbookRefusals();
    void PageImages_data();
    void PageImages();
    void PageImageRefusals_data();
    void PageImageRefusals();
    void CropKeepsAMargin();
    void ReimbursementWorkbook();
    void ReimbursementPortrait();
    void ReimbursementSummaryNamesEveryItem();
    void ReimbursementWorkbookPages_data();
    void ReimbursementWorkbookPages();
    void ReimbursementRefusals_data();
    void ReimbursementRefusals();
    void ReimbursementPdf_data();
    void ReimbursementPdf();
    void ReimbursementPdfPages_data();
    void ReimbursementPdfPages();
    void ReimbursementPdfTexts_data();
    void ReimbursementPdfTexts();
    void ReimbursementAttachmentsRefused_data();
    void ReimbursementAttachmentsRefused();
    void ProgramsPastTheLimitTheSettingGives_data();
    void ProgramsPastTheLimitTheSettingGives();
    void OfdRefusedBeforeJava_data();
    void OfdRefusedBeforeJava();
    void OneBadOfdStopsTheBatchByName();
    void OfdConversion_data();
    void OfdConversion();
    void OfdGlyphPositionsAndFaces();
    void SealedOfdConversion();

private:
    // Only joins the path and does not look whether the file exists; Refusals() relies on that for
    // a file that is not there.
    QString Fixture(const QString &name) const { return m_fixtures.filePath(name); }
    // Builds the common request; tests then replace or add keys for the case they want.
    QJsonObject Request(const QString &operation, const QStringList &files) const;
    // A positive addressSpaceLimit caps the worker's address space (bytes).
    Answer Run(const QByteArray &request, qint64 addressSpaceLimit = 0) const;
    // Serialises the object and hands it to the byte version, which the tests of malformed and
    // oversized requests call directly.
    Answer Run(const QJsonObject &request, qint64 addressSpaceLimit = 0) const
    {
        return Run(QJsonDocument(request).toJson(QJsonDocument::Compact), addressSpaceLimit);
    }
    // FONTCONFIG_FILE for the worker and what it starts: fontconfig sees only
    // the given font folders. Empty folders: the machine's own set-up.
    QString FontConfig(const QStringList &folders);
    void AddFontRows();
    QJsonArray Recognised(const QStringList &files) const;
    // Gives an object with the sheet names and one entry for each sheet, in which a cell is the
    // triple of value, number format and comment text.
    QJsonObject ReadWorkbook(const QString &path) const;
    QJsonObject Reimbursement(const QStringList &files, const QStringList &totals, const QJsonObject &options,
                              const QString &folder,
                              const QStringList &items = {QStringLiteral("*办公用品*纸张")}) const;

    // Filled by the generator scripts in initTestCase() and then used as input. Refusals() also
    // passes the folder itself as an input path.
    QTemporaryDir m_fixtures;
    // Holds the generated fontconfig files and the font cache they share, so the cache is built in
    // a folder that goes away with the test.
    QTemporaryDir m_fonts;
    QString m_fontConfig;   // FONTCONFIG_FILE of the worker runs, when set
    QTemporaryDir m_stubRuntime;   // a java that only exits with 99
    QString m_pdfWorker;   // the invoice PDF worker of the requests, when set
    // Serves both as the folder the worker script is started from and as the default
    // runtimeDirectory of a request.
    QTemporaryDir m_stage;
    // The default output folder. Refusals() checks that no workbook appears in it, so a test that
    // succeeds in writing one should use another folder.
    QTemporaryDir m_out;
};

void InvoiceBatchWorkerTest::initTestCase()
{
    QVERIFY(m_fixtures.isValid() && m_stage.isValid());
    QProcess maker;
    // Lets the traceback of a failing generator appear in the test's own output; the exit code
    // alone would not say what went wrong.
    maker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    maker.start(kPython, {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_invoice_pdfs.py"), m_fixtures.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    // Staged like the runner does: a folder of their own, run from elsewhere.
    for (const QString &script : kScripts)
        QVERIFY(QFile::copy(ScriptFolder() + QLatin1Char('/') + script, m_stage.filePath(script)));
    QVERIFY(QFile::copy(QStringLiteral(":/invoicebatch/VlkOfdBatch.class"), m_stage.filePath("VlkOfdBatch.class")));
    // The same QProcess is started again, which Qt allows once the previous run has finished. The
    // wait above is therefore needed as well as the check of the exit code.
    maker.start(kPython, {QStringLiteral(QRX_TEST_SOURCE_DIR "/make_ofd_packages.py"), m_fixtures.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    // This script reads good-1.ofd and writes variants of its ZIP structure beside it, so the
    // package has to be in the fixture folder before it starts.
    maker.start(kPython, {QStringLiteral(QRX_SOURCE_ROOT "/tests/support/make_zip_shapes.py"), Fixture("good-1.ofd"),
                          m_fixtures.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    QDir stub(m_stubRuntime.path());
    // The folders follow the layout expected below runtimeDirectory: the interpreter at
    // invoicebatch-ofd/jre/bin/java and the jar two levels above its bin folder's parent.
    QVERIFY(stub.mkpath("invoicebatch-ofd/jre/bin"));
    QFile java(stub.filePath("invoicebatch-ofd/jre/bin/java"));
    QVERIFY(java.open(QIODevice::WriteOnly));
    // The stub reads nothing and fails at once. A package that gets this far ends in the general
    // conversion error, which tells it apart from one refused by the checks before Java.
    java.write("#!/bin/sh\nexit 99\n");
    java.close();
    // A newly written file is not executable, and the worker could not start it without the
    // owner's execute bit.
    QVERIFY(java.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // An empty jar is enough here, since the shell script that plays java does not open it.
    QFile jar(stub.filePath("invoicebatch-ofd/invoicebatch-ofd-1.0.0.jar"));
    QVERIFY(jar.open(QIODevice::WriteOnly));
    jar.close();
}

// Hashes each file at the moment of the call. A test that changes a file afterwards has to build
// the request again, or the digests no longer agree. The parser paths point to the programs of
// this build, except where m_pdfWorker names another.
QJsonObject InvoiceBatchWorkerTest::Request(const QString &operation, const QStringList &files) const
{
    QJsonArray inputs;
    // The source index starts at 10 so that it differs from the position in the array: the second
    // file has position 1 but index 11. A record that merely repeated its position would be
    // noticed.
    for (int i = 0; i < files.size(); ++i)
        inputs.append(QJsonObject {{"path", files.at(i)}, {"sha256", Sha256Of(files.at(i))}, {"sourceIndex", i + 10}});
    // The id 42 is also part of the progress prefix that Run() expects, so the two must change
    // together.
    return QJsonObject {{"schemaVersion", 1},
                        {"requestId", "42"},
                        {"operation", operation},
                        {"inputs", inputs},
                        {"outputDirectory", m_out.path()},
                        {"runtimeDirectory", m_stage.path()},
                        {"batchParser", BuiltProgramPath(QStringLiteral("pagegleam"))},
                        {"parser", BuiltProgramPath(QStringLiteral("pagegleam"))},
                        {"pdfWorker", m_pdfWorker.isEmpty() ? BuiltProgramPath(QStringLiteral("billsieve")) : m_pdfWorker}};
}

// Starts a fresh worker for each request, feeds it the whole request on standard input and
// collects the answer from standard output and the progress from standard error. A result with
// exit code -1 and no JSON means there was no complete run.
Answer InvoiceBatchWorkerTest::Run(const QByteArray &request, qint64 addressSpaceLimit) const
{
    LimitedProcess worker(addressSpaceLimit);
    // Running from the root folder shows that the worker finds its modules and files by the paths
    // it was given, not by the folder it happens to be started in.
    worker.setWorkingDirectory(QDir::rootPath());
    if (!m_fontConfig.isEmpty()) {
        // Setting a process environment replaces the inherited one completely, so the system's
        // variables are copied first; PATH would be lost otherwise. Without a font set-up the
        // child simply inherits this process's environment, including what a test has set there.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), m_fontConfig);
        worker.setProcessEnvironment(environment);
    }
    // With -B Python writes no bytecode files, which leaves the stage folder as it was copied.
    worker.start(kPython, {QStringLiteral("-B"), m_stage.filePath(QStringLiteral("invoicebatch_worker.py"))});
    Answer answer;
    if (!worker.waitForStarted(10000))
        return answer;
    worker.write(request);
    // Ends the worker's input. A worker reading to the end of its input would otherwise wait for
    // more while this side waits for it to exit.
    worker.closeWriteChannel();
    if (!WaitForOutsideProgram(worker)) {
        // The process is killed and then waited for, since a QProcess must not be destroyed while
        // its program still runs. The answer keeps its -1.
        worker.kill();
        worker.waitForFinished();
        return answer;
    }
    answer.exitCode = worker.exitCode();
    // Output that is not a JSON object becomes an empty object, so a test sees an absent key
    // rather than a parse error.
    answer.json = QJsonDocument::fromJson(worker.readAllStandardOutput()).object();
    // Every progress line is one ASCII JSON object with the keys in order.
    for (const QByteArray &line : worker.readAllStandardError().split('\n')) {
        if (line.isEmpty())
            continue;
        // Checked as bytes, which fixes the order of the keys and the spacing as well as the id. A
        // traceback or a stray warning on standard error also fails here, and turns even a
        // successful run into -2.
        if (!line.startsWith("{\"requestId\": \"42\", \"event\": \"progress\", \"completed\": "))
            answer.exitCode = -2;
    }
    return answer;
}

// An empty result has two causes: no folders were asked for, or the file could not be written.
// Callers tell them apart with `fonts.isEmpty() || !m_fontConfig.isEmpty()`.
QString InvoiceBatchWorkerTest::FontConfig(const QStringList &folders)
{
    if (folders.isEmpty())
        return QString();
    // The name is derived from the folder list, so different lists get different files and a
    // repeated list overwrites its own file with the same content.
    const QString name = m_fonts.filePath(QString::number(qHash(folders.join(QLatin1Char('|')))) + QStringLiteral(".conf"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QString config = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    for (const QString &folder : folders)
        config += QStringLiteral("  <dir>%1</dir>\n").arg(folder);
    // Without a cache folder of its own, a run could read or write the user's font cache.
    config += QStringLiteral("  <cachedir>%1</cachedir>\n</fontconfig>\n").arg(m_fonts.filePath(QStringLiteral("cache")));
    file.write(config.toUtf8());
    return name;
}

// Droid Sans Fallback (Ghostscript brings it) is the first Chinese TrueType
// face listed and lacks digits, Latin letters and "¥"; with DejaVu beside it
// no face has every character, so each is drawn by a face that has it.
void InvoiceBatchWorkerTest::AddFontRows()
{
    // Supplies the rows for both the reimbursement form and the OFD conversion, each of which then
    // runs once for every font set-up.
    QTest::addColumn<QStringList>("fonts");
    for (const QString &folder : {kDroidFallback, kMicroHei, kDejaVu})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder + " is missing (tools/packages/invoices.txt)"));
    // An empty list makes FontConfig() return nothing, so Run() leaves FONTCONFIG_FILE alone and
    // the machine's own set-up applies.
    QTest::newRow("this machine's faces") << QStringList();
    QTest::newRow("Droid fallback listed first") << QStringList {kDroidFallback, kMicroHei};
    QTest::newRow("one Chinese face") << QStringList {kMicroHei};
    QTest::newRow("no face has every character") << QStringList {kDroidFallback, kDejaVu};
}

// Takes fixture names, not paths, and returns the records in the order of the files. A failed run
// is only logged and usually gives an empty array, so callers compare the size before they look at
// a record.
QJsonArray InvoiceBatchWorkerTest::Recognised(const QStringList &files) const
{
    QStringList paths;
    for (const QString &file : files)
        paths << Fixture(file);
    const Answer answer = Run(Request(QStringLiteral("recognize"), paths));
    if (answer.exitCode != 0 || !answer.json.value("ok").toBool())
        qWarning() << answer.exitCode << answer.json;
    return answer.json.value("records").toArray();
}

void InvoiceBatchWorkerTest::Refusals_data()
{
    // The word in this column selects a branch in Refusals(). A word without a branch would send
    // the request unchanged, so a new row needs a new branch as well.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error");
    QTest::newRow("not JSON") << "notJson" << "票据处理失败，请检查文件或组件后重试";
    QTest::newRow("not an object") << "array" << "票据处理失败，请检查文件或组件后重试";
    QTest::newRow("schema 2") << "schema" << "票据请求格式无效";
    QTest::newRow("no request id") << "noId" << "票据请求格式无效";
    QTest::newRow("no inputs") << "noInputs" << "请选择1至100个文件";
    QTest::newRow("101 inputs, never opened") << "101" << "请选择1至100个文件";
    QTest::newRow("missing file") << "missing" << "来源文件不存在，请重新添加";
    QTest::newRow("a folder") << "folder" << "来源文件不存在，请重新添加";
    QTest::newRow("changed file") << "sha" << "来源文件已变化，请重新检查";
    QTest::newRow("path left out") << "noPath" << "票据处理失败，请检查文件或组件后重试";
    QTest::newRow("unknown operation") << "operation" << "不支持的票据操作";
    QTest::newRow("records fewer than inputs") << "fewRecords" << "票据核对记录与来源数量不符";
    QTest::newRow("records in another order") << "swapped" << "票据快照已变化";
    QTest::newRow("nothing included") << "excluded" << "请至少选择一条参与记录";
    QTest::newRow("no output folder") << "noOutput" << "暂存目录不存在";
}

void InvoiceBatchWorkerTest::Refusals()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    // Two files are the least that can show a wrong order or a wrong number of records; the valid
    // first one also shows that the second is checked.
    const QStringList files {Fixture("digital-special.pdf"), Fixture("traditional.pdf")};
    QJsonObject request = Request(QStringLiteral("excel"), files);
    QJsonArray records;
    // The records carry just what ties them to their input, path and digest, in the order of the
    // inputs. Each branch below spoils one aspect of a request that is otherwise complete.
    for (const QString &file : files)
        records.append(QJsonObject {{"path", file}, {"sha256", Sha256Of(file)}, {"kind", "digital"}});
    request.insert("records", records);
    // Stays empty unless the row sends text that no QJsonObject could express; the call further
    // down picks the overload of Run() by that.
    QByteArray raw;
    if (change == "notJson") {
        raw = "{\"schemaVersion\": 1,";
    } else if (change == "array") {
        raw = "[1]";
    } else if (change == "schema") {
        request.insert("schemaVersion", 2);
    } else if (change == "noId") {
        request.insert("requestId", "");
    } else if (change == "noInputs") {
        request.insert("inputs", QJsonArray());
    } else if (change == "101") {
        // The paths do not exist. If the worker opened files before counting them, the error would
        // be the one for an absent source, so the expected message also fixes the order of the two
        // checks.
        QJsonArray many;
        for (int i = 0; i < 101; ++i)
            many.append(QJsonObject {{"path", "/nonexistent/x.pdf"}, {"sha256", "0"}});
        request.insert("inputs", many);
    } else if (change == "missing" || change == "folder" || change == "sha" || change == "noPath") {
        // Only the second input is altered and the first stays valid, so a worker that checked
        // just the first would miss it. A JSON array holds values, so the changed object has to be
        // put back with replace().
        QJsonArray inputs = request.value("inputs").toArray();
        QJsonObject second = inputs.at(1).toObject();
        if (change == "missing")
            second.insert("path", Fixture("gone.pdf"));
        else if (change == "folder")
            second.insert("path", m_fixtures.path());
        else if (change == "sha")
            second.insert("sha256", QString(64, QLatin1Char('0')));
        else
            second.remove("path");
        inputs.replace(1, second);
        request.insert("inputs", inputs);
    } else if (change == "operation") {
        request.insert("operation", "print");
    } else if (change == "fewRecords") {
        // Two inputs are left with one record, which must be refused by the count before the
        // pairing is looked at.
        records.removeLast();
        request.insert("records", records);
    } else if (change == "swapped") {
        // Both records are still there and correct, only their order is reversed. The worker pairs
        // inputs and records by position, so this counts as a changed snapshot.
        request.insert("records", QJsonArray {records.at(1), records.at(0)});
    } else if (change == "excluded") {
        // The flag has to be set to false explicitly. A record without the key takes part, as the
        // requests built by Reimbursement() show, which leave it out and have every record
        // counted.
        for (int i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            record.insert("included", false);
            records.replace(i, record);
        }
        request.insert("records", records);
    } else if (change == "noOutput") {
        // Names a folder that was not created; the worker is expected to refuse it instead of
        // making it.
        request.insert("outputDirectory", m_out.filePath("nowhere"));
    }
    const Answer answer = raw.isEmpty() ? Run(request) : Run(raw);
    QCOMPARE(answer.exitCode, 1);
    QCOMPARE(answer.json.value("ok"), QJsonValue(false));
    QCOMPARE(answer.json.value("error").toString(), error);
    // The id comes back only if it could be read: the two raw requests have none that can be used,
    // and the "noId" row sends an empty one. In the other rows the caller can match the refusal to
    // its request.
    const QString id = (raw.isEmpty() && change != "noId") ? QStringLiteral("42") : QString();
    QCOMPARE(answer.json.value("requestId").toString(), id);
    QVERIFY(!QFile::exists(m_out.filePath("发票明细.xlsx")));
}

void InvoiceBatchWorkerTest::RequestSizeLimit()
{
    // The request has no inputs on purpose. At the size limit the complaint must be about the
    // inputs, which proves that the text was read and parsed in full.
    QJsonObject request = Request(QStringLiteral("recognize"), {});
    QByteArray exact = QJsonDocument(request).toJson(QJsonDocument::Compact);
    // Blanks after a JSON value are allowed, so padding changes the size and not the meaning. The
    // result is exactly 16 × 1024 × 1024 = 16777216 bytes.
    exact.append(QByteArray(16 * 1024 * 1024 - exact.size(), ' '));
    Answer answer = Run(exact);   // read whole: the input check speaks
    QCOMPARE(answer.json.value("error").toString(), QStringLiteral("请选择1至100个文件"));
    // One blank more makes 16777217 bytes, and the size must be refused before anything is said
    // about the inputs.
    answer = Run(exact + ' ');
    QCOMPARE(answer.json.value("error").toString(), QStringLiteral("请求过大，请缩小批次"));
    QCOMPARE(answer.exitCode, 1);
}

void InvoiceBatchWorkerTest::FileSizeLimits()
{
    QTemporaryDir big;
    QStringList files;
    for (const char *name : {"a.bin", "b.bin", "c.bin"}) {
        QFile file(big.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize() sets the length without writing content, so the large files are made quickly.
        // Two files of 52428800 bytes reach the batch limit of 100 MiB exactly, and the one byte
        // of c.bin takes it over.
        QVERIFY(file.resize(name == QLatin1String("c.bin") ? 1 : 50 * 1024 * 1024));
        files << file.fileName();
    }
    // Two files of exactly 50 MiB pass (the record check speaks next).
    QJsonObject request = Request(QStringLiteral("excel"), files.mid(0, 2));
    QCOMPARE(Run(request).json.value("error").toString(), QStringLiteral("票据核对记录与来源数量不符"));
    // Here each file keeps within the limit for one file; only the sum of all three is a byte too
    // large.
    request = Request(QStringLiteral("excel"), files);
    QCOMPARE(Run(request).json.value("error").toString(), QStringLiteral("超过单文件50MiB或整批100MiB上限"));
    // The first file grows to 52428801 bytes and is then sent alone, so the sum is far below the
    // batch limit and only the limit for one file can refuse it.
    QFile grown(files.at(0));
    QVERIFY(grown.open(QIODevice::ReadWrite));
    QVERIFY(grown.resize(50 * 1024 * 1024 + 1));
    grown.close();
    // Built again because the digest taken earlier belongs to the shorter file.
    request = Request(QStringLiteral("excel"), files.mid(0, 1));
    QCOMPARE(Run(request).json.value("error").toString(), QStringLiteral("超过单文件50MiB或整批100MiB上限"));
}

void InvoiceBatchWorkerTest::RecognisesAMixedBatch()
{
    // The encrypted file stands between two readable ones, so the test also shows that it neither
    // stops the batch nor shifts the records after it.
    const QJsonArray records = Recognised({"digital-special.pdf", "encrypted.pdf", "traditional.pdf"});
    QCOMPARE(records.size(), 3);

    const QJsonObject digital = records.at(0).toObject();
    QCOMPARE(digital.value("kind").toString(), QStringLiteral("digital"));
    QCOMPARE(digital.value("path").toString(), Fixture("digital-special.pdf"));
    QCOMPARE(digital.value("sha256").toString(), Sha256Of(Fixture("digital-special.pdf")));
    QCOMPARE(digital.value("sourceIndex").toInt(), 10);
    QCOMPARE(digital.value("included"), QJsonValue(true));
    QCOMPARE(digital.value("reviewed"), QJsonValue(false));
    QCOMPARE(digital.value("requiresSplit"), QJsonValue(false));
    const QJsonObject fields = digital.value("fields").toObject();
    // All 21 keys are present in a readable invoice; what the page does not print is an empty
    // string and not an absent key.
    QCOMPARE(fields.size(), 21);
    // The figures agree with each other, 984.96 + 128.04 = 1113.00, so no hint about the totals
    // may appear in the warnings.
    const QJsonObject expected {
        {"code", ""}, {"number", "24322000000012345678"}, {"date", "2024-01-05"}, {"check", ""}, {"machine", ""},
        {"buyer", "上海甲乙科技有限公司"}, {"buyerId", "91310000MA1K00001X"}, {"buyerAddress", ""}, {"buyerBank", ""},
        {"seller", "杭州丙丁软件有限公司"}, {"sellerId", "91330100MA2B00002Y"}, {"sellerAddress", ""},
        {"sellerBank", ""}, {"password", ""}, {"remarks", "项目：年度维护\n合同号：HT-2024-001"}, {"payee", ""},
        {"reviewer", ""}, {"issuer", "张三"}, {"amount", "984.96"}, {"tax", "128.04"}, {"total", "1113.00"}};
    QCOMPARE(fields, expected);
    // Both sets start out equal. Later corrections go into "fields" only, which is how
    // DetailWorkbook() can expect the first reading and the adopted value side by side.
    QCOMPARE(digital.value("originalFields").toObject(), expected);
    const QJsonArray items = digital.value("items").toArray();
    QCOMPARE(items.size(), 2);
    QJsonObject first = items.at(0).toObject();
    // The source carries positions on the page, so only its page number is checked; it is then
    // removed to let the rest of the item be compared as a whole.
    QCOMPARE(first.value("source").toObject().value("page").toInt(), 1);
    first.remove("source");
    // Amounts and quantities are texts as printed. The price keeps its nine decimals, which a
    // conversion to a money value would have cut.
    QCOMPARE(first, (QJsonObject {{"id", "p1-item1"}, {"name", "*信息技术服务*软件开发服务"}, {"spec", "V2"},
                                  {"unit", "项"}, {"quantity", "1"}, {"price", "884.955752212"},
                                  {"amount", "884.96"}, {"rate", "13%"}, {"tax", "115.04"}}));
    QCOMPARE(items.at(1).toObject().value("price").toString(), QStringLiteral("50"));
    QCOMPARE(digital.value("notes").toArray(), QJsonArray());
    QCOMPARE(digital.value("warnings").toArray(), QJsonArray());
    // For each field the evidence keeps the page and the printed text it was read from; the detail
    // workbook shows them later as a cell comment.
    const QJsonObject evidence = digital.value("evidence").toObject().value("total").toObject();
    QCOMPARE(evidence.value("page").toInt(), 1);
    QVERIFY(evidence.value("text").toString().contains(QStringLiteral("（小写）¥1113.00")));
    QVERIFY(digital.value("rawText").toString().contains(QStringLiteral("价税合计")));

    const QJsonObject encrypted = records.at(1).toObject();
    // An unreadable file has no field keys at all, unlike a readable one with empty values.
    QCOMPARE(encrypted.value("fields").toObject(), QJsonObject());
    QCOMPARE(encrypted.value("items").toArray(), QJsonArray());
    QCOMPARE(encrypted.value("notes").toArray(), QJsonArray {"检测到加密 PDF，请先取消打开密码"});
    // The cause comes first in the warnings, ahead of the hints about the individual fields that
    // could not be found.
    QCOMPARE(encrypted.value("warnings").toArray().first().toString(), QStringLiteral("检测到加密 PDF，请先取消打开密码"));
    QVERIFY(encrypted.value("warnings").toArray().contains(QStringLiteral("待核对：发票号码")));
    QCOMPARE(encrypted.value("sourceIndex").toInt(), 11);

    // Paper-style invoices do print the code, check code and machine number that are empty in the
    // digital record above.
    const QJsonObject traditional = records.at(2).toObject();
    QCOMPARE(traditional.value("kind").toString(), QStringLiteral("traditional"));
    const QJsonObject head = traditional.value("fields").toObject();
    QCOMPARE(head.value("code").toString(), QStringLiteral("044001900111"));
    QCOMPARE(head.value("number").toString(), QStringLiteral("12345678"));
    QCOMPARE(head.value("check").toString(), QStringLiteral("12345678901234567890"));
    QCOMPARE(head.value("machine").toString(), QStringLiteral("499098765432"));
    QCOMPARE(head.value("date").toString(), QStringLiteral("2023-12-28"));
    QCOMPARE(head.value("buyer").toString(), QStringLiteral("上海甲乙科技有限公司"));
    QCOMPARE(head.value("seller").toString(), QStringLiteral("广州戊己贸易有限公司"));
    QCOMPARE(head.value("buyerId").toString(), QStringLiteral("91310000MA1K00001X"));
    QCOMPARE(head.value("sellerId").toString(), QStringLiteral("91440100MA3C00003Z"));
    QCOMPARE(head.value("payee").toString(), QStringLiteral("李四"));
    QCOMPARE(head.value("reviewer").toString(), QStringLiteral("王五"));
    QCOMPARE(head.value("issuer").toString(), QStringLiteral("赵六"));
    QCOMPARE(head.value("total").toString(), QStringLiteral("113.00"));
    QCOMPARE(traditional.value("items").toArray().size(), 1);
    // One buyer throughout: the rejected file raises no inconsistency.
    QCOMPARE(traditional.value("warnings").toArray(), QJsonArray());
}

void InvoiceBatchWorkerTest::Layouts_data()
{
    // Each row lists all expected warnings in order, because the test compares the whole list; an
    // additional hint fails the row as much as an absent one.
    QTest::addColumn<QStringList>("files");   // the last one's record is checked
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("header split into glyphs") << QStringList {"glyph-split.pdf"} << QStringList {"*计算机配套产品*键盘"}
                                              << QStringList {"100.00"} << QStringList {};
    QTest::newRow("wrapped name") << QStringList {"wrapped-name.pdf"} << QStringList {"*计算机配套产品*无线键盘鼠标套装"}
                                  << QStringList {"100.00"} << QStringList {};
    QTest::newRow("discount line") << QStringList {"discount.pdf"}
                                   << QStringList {"*计算机配套产品*键盘", "*计算机配套产品*键盘"}
                                   << QStringList {"100.00", "-10.00"} << QStringList {};
    // No totals are taken from a file with two invoices, so the fields that would have to be
    // chosen between the pages are reported as still to check.
    QTest::newRow("two numbers") << QStringList {"two-numbers.pdf"} << QStringList {} << QStringList {}
                                 << QStringList {"第1页未识别商品表，需核对", "字段跨页冲突：number",
                                                 "第2页未识别商品表，需核对", "同一文件包含多个票号，请拆分后重新导入",
                                                 "待核对：购买方名称", "待核对：销售方名称", "待核对：合计金额",
                                                 "待核对：合计税额", "待核对：价税合计"};
    // The printed total is kept as read and the mismatch reported; a difference of one cent is
    // enough.
    QTest::newRow("total a cent off") << QStringList {"total-off.pdf"} << QStringList {"*计算机配套产品*键盘"}
                                      << QStringList {"100.00"} << QStringList {"金额加税额不等于价税合计"};
    // A ticket's fare is its total only where no 价税合计 is printed.
    QTest::newRow("a fare in the remarks")
        << QStringList {"fare-in-remarks.pdf"} << QStringList {"*计算机配套产品*键盘"} << QStringList {"100.00"}
        << QStringList {};
    // A page printed again is no second page of goods.
    QTest::newRow("one page printed three times")
        << QStringList {"three-pages.pdf"} << QStringList {"*计算机配套产品*键盘"} << QStringList {"100.00"}
        << QStringList {"第2页与第1页内容相同，未重复识别", "第3页与第1页内容相同，未重复识别"};
    // Code and number make the key; the first of the same pair is named.
    QTest::newRow("repeated number") << QStringList {"traditional-other-code.pdf", "traditional.pdf", "traditional.pdf",
                                                     "traditional.pdf"}
                                     << QStringList {"*计算机配套产品*键盘"} << QStringList {"100.00"}
                                     << QStringList {"与第2条票号重复，默认计入"};
}

void InvoiceBatchWorkerTest::Layouts()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, warnings);
    // In the "repeated number" row the fourth record is checked. Records 2, 3 and 4 are the same
    // invoice, and the hint names record 2, the first of them. Record 1 has another code and is
    // not counted as a repetition.
    const QJsonArray records = Recognised(files);
    QCOMPARE(records.size(), files.size());
    const QJsonObject record = records.last().toObject();
    const QString file = files.last();
    QStringList gotNames, gotAmounts;
    for (const QJsonValue &item : record.value("items").toArray()) {
        gotNames << item.toObject().value("name").toString();
        gotAmounts << item.toObject().value("amount").toString();
        // Says that a line with a quantity also has a unit. A discount line has neither and passes
        // by the second half.
        QVERIFY(!item.toObject().value("unit").toString().isEmpty() || item.toObject().value("quantity").toString().isEmpty());
        QCOMPARE(item.toObject().value("rate").toString(), QStringLiteral("13%"));
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotAmounts, amounts);
    // The conversion through QVariant turns the JSON array into a string list, which gives a
    // readable difference when the comparison fails.
    QCOMPARE(record.value("warnings").toVariant().toStringList(), warnings);
    if (file == QLatin1String("two-numbers.pdf")) {
        // The number of the first page stays as a handle for the user, but the total is left empty
        // because two invoices cannot share one.
        QCOMPARE(record.value("requiresSplit"), QJsonValue(true));
        QCOMPARE(record.value("fields").toObject().value("total").toString(), QString());
        QCOMPARE(record.value("fields").toObject().value("number").toString(), QStringLiteral("24322000000000000001"));
    }
    if (file == QLatin1String("discount.pdf")) {
        // The discount has its own negative tax, 13% of -10.00 = -1.30, and no quantity or price;
        // those must not be copied from the goods line above it.
        const QJsonObject discount = record.value("items").toArray().at(1).toObject();
        QCOMPARE(discount.value("quantity").toString(), QString());
        QCOMPARE(discount.value("price").toString(), QString());
        QCOMPARE(discount.value("tax").toString(), QStringLiteral("-1.30"));
    }
    if (file == QLatin1String("glyph-split.pdf")) {
        // The unit and quantity are checked because they depend on the columns found from a header
        // whose words arrive as single glyphs.
        const QJsonObject item = record.value("items").toArray().at(0).toObject();
        QCOMPARE(item.value("unit").toString(), QStringLiteral("个"));
        QCOMPARE(item.value("quantity").toString(), QStringLiteral("2"));
    }
}

void InvoiceBatchWorkerTest::OnePageNamesEachPartyOnce_data()
{
    // There is no column for the expected values: every file shows the same buyer and seller, and
    // the rows differ only in the other names printed around them.
    QTest::addColumn<QString>("file");
    QTest::newRow("an ordinary digital invoice") << "digital-ordinary.pdf";
    // 项目名称：… and 工程名称：… in 备注, on the buyer's side of the page.
    QTest::newRow("a remark naming a project") << "remark-names-a-project.pdf";
    // 施工单位名称：… and 收货单位名称：… in 备注: a unit's name, no party's.
    QTest::newRow("a remark naming the builder") << "remark-names-a-builder.pdf";
    QTest::newRow("a remark naming the consignee") << "remark-names-a-consignee.pdf";
    // 原购买方名称：… (and its code), 实际销售方名称：… in 备注: the deal's
    // other parties, a remark.
    QTest::newRow("a remark naming the original buyer") << "remark-names-the-original-buyer.pdf";
    QTest::newRow("a remark naming the actual seller") << "remark-names-the-actual-seller.pdf";
    // 名称：… 项目名称：… on the buyer's line: the label ends the name.
    QTest::newRow("the buyer's line naming a project") << "buyer-line-names-a-project.pdf";
    // Drawn on A4 landscape: the seller's block stands left of the page's middle.
    QTest::newRow("an invoice on a wider page") << "wide-page.pdf";
}

// One page names each party once: no other name label on it is a party's,
// and no field of it conflicts with itself.
void InvoiceBatchWorkerTest::OnePageNamesEachPartyOnce()
{
    QFETCH(QString, file);
    const QJsonArray records = Recognised({file});
    QCOMPARE(records.size(), 1);
    // A name taken wrongly from the remarks would either replace a party or raise a conflict, so
    // the four party fields and the empty warning list together cover both outcomes.
    const QJsonObject record = records.first().toObject();
    const QJsonObject fields = record.value("fields").toObject();
    QCOMPARE(fields.value("buyer").toString(), QStringLiteral("上海甲乙科技有限公司"));
    QCOMPARE(fields.value("seller").toString(), QStringLiteral("杭州丙丁软件有限公司"));
    QCOMPARE(fields.value("buyerId").toString(), QStringLiteral("91310000MA1K00001X"));
    QCOMPARE(fields.value("sellerId").toString(), QStringLiteral("91330100MA2B00002Y"));
    QCOMPARE(record.value("warnings").toVariant().toStringList(), QStringList());
}

// The "blue" column holds a number that the file contains but that must not end up as a field
// value of its own.
void InvoiceBatchWorkerTest::RedLetterInvoices_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("totals");   // amount, tax, total
    QTest::addColumn<QStringList>("itemAmounts");
    QTest::addColumn<QString>("blue");          // the reversed invoice's number, named in 备注
    // Shared by the three digital rows. The sums hold with their signs: -984.96 - 128.04 =
    // -1113.00, and the two item amounts, -884.96 and -100.00, add up to -984.96.
    const QStringList reversed {"-984.96", "-128.04", "-1113.00"};
    const QStringList items {"-884.96", "-100.00"};
    QTest::newRow("digital, one page") << "red-letter.pdf" << "digital" << "" << "24322000000099990001" << reversed
                                       << items << "24322000000012345678";
    QTest::newRow("digital, items over two pages") << "red-letter-two-pages.pdf" << "digital" << ""
                                                   << "24322000000099990002" << reversed << items
                                                   << "24322000000012345678";
    // The reversed invoice has an eight-digit number here, so its length cannot be what sets it
    // apart from the invoice's own number.
    QTest::newRow("digital, reversing a paper invoice") << "red-letter-of-paper.pdf" << "digital" << ""
                                                        << "24322000000099990003" << reversed << items << "12345678";
    QTest::newRow("paper-style") << "red-letter-paper.pdf" << "traditional" << "044001900333" << "12345999"
                                 << QStringList {"-100.00", "-13.00", "-113.00"} << QStringList {"-100.00"}
                                 << "12345678";
}

// A red-letter invoice names in its 备注 the blue invoice it reverses; that
// number and code are not its own. Recognised, listed and reimbursed with
// its negative amounts, as the panel's press runs the batch.
void InvoiceBatchWorkerTest::RedLetterInvoices()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, itemAmounts);
    QFETCH(QString, blue);
    // The first file carries the number that two of the rows reverse. Had the worker taken that
    // number for the second record, a hint about a repeated number would have joined the warnings.
    const QJsonArray records = Recognised({"digital-special.pdf", file});
    QCOMPARE(records.size(), 2);
    const QJsonObject record = records.at(1).toObject();
    const QJsonObject fields = record.value("fields").toObject();
    QCOMPARE(record.value("kind").toString(), kind);
    QCOMPARE(record.value("requiresSplit"), QJsonValue(false));
    QCOMPARE(fields.value("code").toString(), code);
    QCOMPARE(fields.value("number").toString(), number);
    QCOMPARE((QStringList {fields.value("amount").toString(), fields.value("tax").toString(),
                           fields.value("total").toString()}),
             totals);
    QCOMPARE(fields.value("sellerId").toString(), kind == QLatin1String("digital") ? QStringLiteral("91330100MA2B00002Y")
                                                                                   : QStringLiteral("91440100MA3C00003Z"));
    // The number must still be readable in the remarks. The check applies to the digital kind
    // only.
    if (kind == QLatin1String("digital"))
        QVERIFY2(fields.value("remarks").toString().contains(blue), qPrintable(fields.value("remarks").toString()));
    // Compares whole values, so remarks that merely contain the number pass, while a field
    // consisting of nothing else fails and is named by its key.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        QVERIFY2(it.value().toString() != blue, qPrintable(it.key()));
    QStringList gotItems;
    for (const QJsonValue &item : record.value("items").toArray())
        gotItems << item.toObject().value("amount").toString();
    QCOMPARE(gotItems, itemAmounts);
    QCOMPARE(record.value("notes").toArray(), QJsonArray());
    // The one hint says that this is a red-letter invoice. Negative amounts must not raise any
    // further hint about sums or line formats.
    QCOMPARE(record.value("warnings").toVariant().toStringList(), QStringList {"红字发票"});

    // The detail workbook lists it under its own number with its negative total.
    QTemporaryDir listed;
    const QStringList paths {Fixture("digital-special.pdf"), Fixture(file)};
    // The records go back just as recognition returned them. The paths have to be in the same
    // order, since inputs and records are paired by position.
    QJsonObject request = Request(QStringLiteral("excel"), paths);
    request.insert("outputDirectory", listed.path());
    request.insert("records", records);
    Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    const QJsonArray rows = ReadWorkbook(listed.filePath(QStringLiteral("发票明细.xlsx")))
                                .value("发票明细").toObject().value("rows").toArray();
    // One header row and one row for each record, so the red-letter invoice is row 2.
    QCOMPARE(rows.size(), 3);
    const QJsonArray row = rows.at(2).toArray();
    QCOMPARE(row.at(1).toArray().at(0).toString(), code);
    QCOMPARE(row.at(2).toArray().at(0).toString(), number);
    // Column 21 holds the total as a number, which a spreadsheet can add up; the code and number
    // in columns 1 and 2 are compared as text.
    QCOMPARE(row.at(21).toArray().at(0).toDouble(), totals.at(2).toDouble());

    // The reimbursement takes it: the blue invoice's 1113.00 less this one.
    QTemporaryDir claimed;
    // A second request with the same records but another folder and operation; both outputs start
    // from one recognition.
    request = Request(QStringLiteral("reimbursement"), paths);
    request.insert("outputDirectory", claimed.path());
    request.insert("records", records);
    request.insert("options", QJsonObject());
    answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    // For the digital rows 1113.00 - 1113.00 gives "0.00", and for the paper-style row 1113.00 -
    // 113.00 gives "1000.00". A total of zero is thus accepted too.
    QCOMPARE(answer.json.value("total").toString(),
             QString::number(1113.00 + totals.at(2).toDouble(), 'f', 2));
    const QJsonArray form = ReadWorkbook(claimed.filePath("费用报销单.xlsx")).value("报销单").toObject().value("rows").toArray();
    // Row 6 is the first row of invoice slots on the form. The second record takes its right half,
    // with the number in column 15 and the amount in column 18.
    QCOMPARE(form.at(6).toArray().at(15).toArray().at(0).toString(), number);
    QCOMPARE(form.at(6).toArray().at(18).toArray().at(0).toDouble(), totals.at(2).toDouble());
}

void InvoiceBatchWorkerTest::TollAndTicketInvoices_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("parties");   // buyer, buyerId, seller, sellerId
    // An item is written as one string joined by "|", in the order in which the test reads the
    // keys; an empty position means that the field must be empty.
    QTest::addColumn<QStringList>("items");     // name|plate|vehicleType|passFrom|passTo|amount|rate|tax
    QTest::addColumn<QString>("totals");   // amount|tax|total
    QTest::addColumn<QStringList>("warnings");
    // Used by both toll layouts, which have to give the same parties and passages although one is
    // digital and the other paper-style.
    const QStringList toll {"浙江云岫科技有限公司", "91330106MA2K8X7Q3D", "浙江甬金高速公路有限公司", "91330700MA29R4T61B"};
    const QStringList passages {"*经营租赁*通行费|浙B·7K2M9|货车|20240410|20240410|213.59|3%|6.41",
                                "*经营租赁*通行费|浙B·7K2M9|货车|20240411|20240412|97.09|3%|2.91"};
    // The sums of the two passages: 213.59 + 97.09 = 310.68, 6.41 + 2.91 = 9.32, and together
    // 320.00.
    const QString tolls = QStringLiteral("310.68|9.32|320.00");
    // The seller and its code are empty, so the buyer's code on the shared line must not be given
    // to the other party.
    const QStringList ticket {"浙江云岫科技有限公司", "91330106MA2K8X7Q3D", "", ""};
    const QStringList railwayBuyer {"杭州营销方略文化传媒有限公司", "91330102MA2J5C8W4E", "", ""};
    // A ticket prints no goods table, no seller's block and no amount net of
    // tax; a railway ticket no tax either.
    const QStringList fareOnly {"第1页未识别商品表，需核对", "待核对：销售方名称", "待核对：合计金额",
                                "待核对：合计税额"};
    // The plate, the vehicle type and the days of the passage are read as
    // what they are, not as the name and the amount.
    QTest::newRow("toll, digital") << "toll.pdf" << "digital" << toll << passages << tolls << QStringList {};
    QTest::newRow("toll, paper-style") << "toll-paper.pdf" << "traditional" << toll << passages << tolls << QStringList {};
    // A column headed by a word of no known column keeps its values to
    // itself, and says so; also where its heading is printed letter spaced.
    QTest::newRow("toll, a column of another heading")
        << "toll-other-heading.pdf" << "digital" << toll
        << QStringList {"*经营租赁*通行费|浙B·7K2M9||20240410|20240410|213.59|3%|6.41",
                        "*经营租赁*通行费|浙B·7K2M9||20240411|20240412|97.09|3%|2.91"}
        << tolls << QStringList {"第1页商品表“车型”列未能识别，需核对"};
    // Two columns are unknown here, and each gets its own hint; the dates and amounts to the right
    // must still land in their columns.
    QTest::newRow("toll, other headings letter spaced")
        << "toll-letter-spaced.pdf" << "digital" << toll
        << QStringList {"*经营租赁*通行费|||20240410|20240410|213.59|3%|6.41",
                        "*经营租赁*通行费|||20240411|20240412|97.09|3%|2.91"}
        << tolls << QStringList {"第1页商品表“车牌”列未能识别，需核对", "第1页商品表“车型”列未能识别，需核对"};
    // The amount contains the letter l in place of a digit. It is kept as read and reported
    // instead of being corrected by a guess, while the totals still come from their own place on
    // the page.
    QTest::newRow("an item amount with a letter")
        << "item-letters.pdf" << "digital" << toll
        << QStringList {"*经营租赁*通行费|浙B·7K2M9|货车|20240410|20240410|2l3.59|3%|6.41", passages.at(1)} << tolls
        << QStringList {"商品行格式异常：第1行金额"};
    // A line free of tax prints its 税额 as stars: no tax, and no fault of
    // the line, whether the stars stand above the line's row or on it.
    const QStringList notTaxed {passages.at(0), "*经营租赁*通行费|浙B·7K2M9|货车|20240411|20240412|100.00|不征税|***"};
    // The totals follow from one taxed and one untaxed line: 213.59 + 100.00 = 313.59, with only
    // the 6.41 of the first as tax, and 320.00 together. The stars stay in the item as text.
    QTest::newRow("toll, a line not taxed") << "toll-not-taxed.pdf" << "digital" << toll << notTaxed
                                            << "313.59|6.41|320.00" << QStringList {};
    // The expected result equals that of the row above, although the stars stand at a different
    // height from the rest of their line.
    QTest::newRow("toll, a line not taxed, small stars") << "toll-not-taxed-small-stars.pdf" << "digital" << toll
                                                         << notTaxed << "313.59|6.41|320.00" << QStringList {};
    // Tickets print the buyer's name and code on one line across the page
    // and no seller's block: the code is the buyer's, the seller is to check,
    // with or without the word 购买方 and whatever the code's label. The
    // railway ticket's fare is its total; the itinerary's fare table gives
    // the total, the VAT and the fare net of it (its airport fund outside).
    QTest::newRow("railway e-ticket") << "railway.pdf" << "digital" << railwayBuyer << QStringList {} << "||73.00"
                                      << fareOnly;
    QTest::newRow("railway, buyer as 名称") << "railway-name-only.pdf" << "digital" << railwayBuyer << QStringList {}
                                          << "||73.00" << fareOnly;
    QTest::newRow("railway, code as 购方税号") << "railway-buyer-tax-number.pdf" << "digital" << railwayBuyer
                                            << QStringList {} << "||73.00" << fareOnly;
    QTest::newRow("railway, 名称 and 税号") << "railway-name-only-tax-number.pdf" << "digital" << railwayBuyer
                                          << QStringList {} << "||73.00" << fareOnly;
    // The passenger's name glued before 购买方名称: the label begins the
    // buyer's field after any word of the line.
    QTest::newRow("railway, the passenger glued before the buyer's label")
        << "railway-passenger-glued.pdf" << "digital" << railwayBuyer << QStringList {} << "||73.00" << fareOnly;
    // 1137.61 + 102.39 = 1240.00, which is 50.00 below the total. That rest is the fund outside
    // the fare, so the usual hint that amount and tax do not add up must stay away.
    QTest::newRow("air itinerary") << "air-itinerary.pdf" << "digital" << ticket << QStringList {}
                                   << "1137.61|102.39|1290.00"
                                   << QStringList {"第1页未识别商品表，需核对", "待核对：销售方名称"};
    // One party's code is never the other's.
    QTest::newRow("the seller's block with the buyer's code")
        << "same-code.pdf" << "digital"
        << QStringList {"浙江云岫科技有限公司", "91330106MA2K8X7Q3D", "浙江甬金高速公路有限公司", ""} << passages << tolls
        << QStringList {"购买方与销售方的名称或税号相同，请按原票核对"};
}

void InvoiceBatchWorkerTest::TollAndTicketInvoices()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QStringList, parties);
    QFETCH(QStringList, items);
    QFETCH(QString, totals);
    QFETCH(QStringList, warnings);
    const QJsonArray records = Recognised({file});
    QCOMPARE(records.size(), 1);
    const QJsonObject record = records.at(0).toObject();
    QCOMPARE(record.value("kind").toString(), kind);
    const QJsonObject fields = record.value("fields").toObject();
    // The list is put in parentheses because the commas inside braces would otherwise split the
    // macro's arguments.
    QCOMPARE((QStringList {fields.value("buyer").toString(), fields.value("buyerId").toString(),
                           fields.value("seller").toString(), fields.value("sellerId").toString()}),
             parties);
    QCOMPARE((QStringList {fields.value("amount").toString(), fields.value("tax").toString(),
                           fields.value("total").toString()}).join(QLatin1Char('|')),
             totals);
    // The texts collected here must follow the order given at the data column; a key added to one
    // place has to be added to the other.
    QStringList read;
    for (const QJsonValue &value : record.value("items").toArray()) {
        const QJsonObject item = value.toObject();
        QStringList texts;
        for (const char *key : {"name", "plate", "vehicleType", "passFrom", "passTo", "amount", "rate", "tax"})
            texts << item.value(QLatin1String(key)).toString();
        read << texts.join(QLatin1Char('|'));
        // The columns a toll invoice leaves out stay empty.
        for (const char *key : {"spec", "unit", "quantity", "price"})
            QCOMPARE(item.value(QLatin1String(key)).toString(), QString());
    }
    QCOMPARE(read, items);
    QCOMPARE(record.value("warnings").toVariant().toStringList(), warnings);
}

// Each row gives the goods lines and the special block separately, so a block line read as goods
// would show in the first list and be absent from the second.
void InvoiceBatchWorkerTest::SpecialBusinessInvoices_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("items");      // name|amount|rate|tax
    QTest::addColumn<QString>("totals");         // amount|tax|total
    QTest::addColumn<QString>("business");       // the special business read, empty for none
    QTest::addColumn<QStringList>("businessLines");   // heading=value;… a line of its block
    QTest::addColumn<QStringList>("warnings");
    // The block a special business prints below its goods lines is its
    // own: no goods line, no fault of one.
    QTest::newRow("货物运输服务") << "freight.pdf" << QStringList {"*运输服务*国内道路货物运输服务|4587.16|9%|412.84"}
                             << "4587.16|412.84|5000.00" << "货物运输服务"
                             << QStringList {"运输工具种类=公路运输;运输工具牌号=苏E·8K2M1;起运地=江苏省苏州市;"
                                             "到达地=上海市浦东新区;运输货物名称=精密轴承座"}
                             << QStringList {};
    // One heading of the block has no value on the page. It is expected as "heading=" with nothing
    // after it, so an unfilled column neither disappears nor takes its neighbour's text.
    QTest::newRow("建筑服务") << "construction.pdf" << QStringList {"*建筑服务*工程服务|91743.12|9%|8256.88"}
                          << "91743.12|8256.88|100000.00" << "建筑服务"
                          << QStringList {"建筑服务发生地=上海市浦东新区;建筑项目名称=甲乙科技研发楼装修工程;土地增值税项目编号=;"
                                          "跨地(市)标志=是"}
                          << QStringList {};
    // Every line not taxed: the 合计 tax printed as stars is no tax, and no
    // fault of the totals.
    QTest::newRow("every line 不征税") << "not-taxed.pdf" << QStringList {"*预付卡销售*预付卡|5000.00|不征税|***"}
                                   << "5000.00|0|5000.00" << "" << QStringList {} << QStringList {};
}

void InvoiceBatchWorkerTest::SpecialBusinessInvoices()
{
    QFETCH(QString, file);
    QFETCH(QStringList, items);
    QFETCH(QString, totals);
    QFETCH(QString, business);
    QFETCH(QStringList, businessLines);
    QFETCH(QStringList, warnings);
    const QJsonArray records = Recognised({file});
    QCOMPARE(records.size(), 1);
    const QJsonObject record = records.at(0).toObject();
    const QJsonObject fields = record.value("fields").toObject();
    QCOMPARE((QStringList {fields.value("amount").toString(), fields.value("tax").toString(),
                           fields.value("total").toString()}).join(QLatin1Char('|')),
             totals);
    QStringList read;
    for (const QJsonValue &value : record.value("items").toArray()) {
        const QJsonObject item = value.toObject();
        read << QStringList {item.value("name").toString(), item.value("amount").toString(),
                             item.value("rate").toString(), item.value("tax").toString()}
                    .join(QLatin1Char('|'));
    }
    QCOMPARE(read, items);
    // A record without such a block gives an empty object here, and with it an empty name and no
    // lines, which is what the untaxed row expects.
    const QJsonObject special = record.value("specialBusiness").toObject();
    QCOMPARE(special.value("business").toString(), business);
    QStringList lines;
    for (const QJsonValue &value : special.value("lines").toArray()) {
        QStringList pairs;
        const QJsonObject line = value.toObject();
        // The headings are listed by hand, in the order of the expected text, because QJsonObject
        // sorts its keys. Without a block the loop has no line and the choice has no effect.
        const QStringList headings = business == QStringLiteral("建筑服务")
                                         ? QStringList {"建筑服务发生地", "建筑项目名称", "土地增值税项目编号", "跨地(市)标志"}
                                         : QStringList {"运输工具种类", "运输工具牌号", "起运地", "到达地", "运输货物名称"};
        // An absent heading also reads as an empty string, so it looks the same as one without a
        // value.
        for (const QString &heading : headings)
            pairs << heading + QLatin1Char('=') + line.value(heading).toString();
        lines << pairs.join(QLatin1Char(';'));
    }
    QCOMPARE(lines, businessLines);
    QCOMPARE(record.value("warnings").toVariant().toStringList(), warnings);
}

void InvoiceBatchWorkerTest::PageLimit()
{
    // The files have 100 and 101 pages, 201 together, so it is the sum over the batch that passes
    // the limit of 200.
    const Answer answer = Run(Request(QStringLiteral("recognize"), {Fixture("pages-100.pdf"), Fixture("pages-101.pdf")}));
    QCOMPARE(answer.json.value("ok"), QJsonValue(false));
    QCOMPARE(answer.json.value("error").toString(), QStringLiteral("超过200页上限"));
    // The first file alone would be acceptable, but a refused batch must return no partial result.
    QVERIFY(!answer.json.contains("records"));
}

QJsonObject InvoiceBatchWorkerTest::ReadWorkbook(const QString &path) const
{
    // openpyxl reads back what the worker wrote.
    const QString script = QStringLiteral(R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames}
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        rows.append([[c.value, c.number_format, c.comment.text if c.comment else None] for c in row])
    out[sheet.title] = {"rows": rows, "freeze": sheet.freeze_panes, "filter": sheet.auto_filter.ref,
                        "widths": {k: v.width for k, v in sheet.column_dimensions.items()},
                        "landscape": sheet.page_setup.orientation, "paper": sheet.page_setup.paperSize,
                        "heights": [0 if sheet.row_dimensions[r].hidden else sheet.row_dimensions[r].height
                                    for r in range(1, sheet.max_row + 1)]}
print(json.dumps(out, ensure_ascii=False, default=str))
)");
    // If openpyxl cannot open the file there is no output, and the caller gets an empty object
    // whose row count fails its first check. Hidden rows are reported with height 0, which lets
    // the page tests add up what is visible.
    QProcess python;
    python.start(kPython, {QStringLiteral("-c"), script, path});
    WaitForOutsideProgram(python);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void InvoiceBatchWorkerTest::TraceSourceHeight_data()
{
    // The values are passed as text on the command line, so the number is made by Python and not
    // rounded on its way through C++.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "238.0" << "238";
    QTest::newRow("fraction") << "12.5" << "12.5";
    QTest::newRow("small, written out") << "0.00001" << "0.00001";
    // Python's own shortest form would be 1e-07, and 1e+16 for the row below; both have to be
    // written out in full digits.
    QTest::newRow("smaller still") << "1e-7" << "0.0000001";
    QTest::newRow("large, written out") << "1e16" << "10000000000000000";
    // The nearest binary number to 0.1 has a long decimal expansion. The text must stop at the
    // shortest form that gives the same number again.
    QTest::newRow("shortest that reads back") << "0.1" << "0.1";
    QTest::newRow("none") << "None" << "";
}

void InvoiceBatchWorkerTest::TraceSourceHeight()
{
    // The item trace sheet gives an item's source height as its shortest
    // decimal text, never in exponent form.
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QProcess python;
    // With -c Python searches the current folder for modules, which is how the staged
    // invoicebatch_export is found.
    python.setWorkingDirectory(m_stage.path());
    python.start(kPython, {QStringLiteral("-c"),
                           QStringLiteral("import sys, invoicebatch_export as e; "
                                          "sys.stdout.write(e._shortest(None if sys.argv[1] == 'None' else float(sys.argv[1])))"),
                           value});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    // The script writes without a line end, so the text can be compared as it is; the "None" row
    // expects no output at all.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()), shown);
}

// Follows one batch from recognition through a manual correction to the workbook. The changes to
// the first record are chosen so that each appears in a particular cell checked below, and the
// second record stays untouched for comparison.
void InvoiceBatchWorkerTest::DetailWorkbook()
{
    QTemporaryDir out;
    QJsonArray records = Recognised({"digital-special.pdf", "traditional.pdf"});
    QCOMPARE(records.size(), 2);
    // The review changed the first record: one item deleted, one added.
    QJsonObject first = records.at(0).toObject();
    QJsonArray items = first.value("items").toArray();
    // Deletes the second item, whose id p1-item2 is still known from the first reading; the trace
    // sheet must list it although "items" no longer has it.
    items.removeAt(1);
    // An added item has its own id and no source. Its amount in parentheses is the accounting way
    // to write a negative number, and its tax is unreadable on purpose.
    items.append(QJsonObject {{"id", "manual-1"}, {"name", "运费"}, {"amount", "(12.50)"}, {"tax", "x"}});
    first.insert("items", items);
    first.insert("reviewed", true);
    QJsonObject fields = first.value("fields").toObject();
    // Only the adopted value changes. The first reading, 张三, remains in originalFields and must be
    // shown beside the new one.
    fields.insert("issuer", "张三丰");
    first.insert("fields", fields);
    records.replace(0, first);
    QJsonObject request = Request(QStringLiteral("excel"), {Fixture("digital-special.pdf"), Fixture("traditional.pdf")});
    request.insert("outputDirectory", out.path());
    request.insert("records", records);
    // Neither custom column gives a width. The two-character name and the 30-character name
    // therefore show the narrow and the wide end of the automatic width.
    request.insert("options", QJsonObject {{"custom", QJsonArray {QJsonObject {{"name", "部门"}, {"value", "财务部"}},
                                                                  QJsonObject {{"name", QString(30, QChar(0x5b57))},
                                                                               {"value", "x"}}}}});
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.json.value("outputs").toArray(), QJsonArray {"发票明细.xlsx"});
    // Names the one output that the caller may open for the user; the image and OFD operations
    // leave this empty.
    QCOMPARE(answer.json.value("open").toString(), QStringLiteral("发票明细.xlsx"));
    QCOMPARE(answer.json.value("records").toInt(), 2);

    const QJsonObject book = ReadWorkbook(out.filePath(QStringLiteral("发票明细.xlsx")));
    QCOMPARE(book.value("sheets").toArray(), (QJsonArray {"发票明细", "商品修改追溯"}));
    const QJsonObject detail = book.value("发票明细").toObject();
    const QJsonArray rows = detail.value("rows").toArray();
    QCOMPARE(rows.size(), 3);
    QStringList headers;
    for (const QJsonValue &cell : rows.at(0).toArray())
        headers << cell.toArray().at(0).toString();
    // 序号, 21 head fields, two item groups of 8, two custom columns, 3 closing.
    QCOMPARE(headers.size(), 1 + 21 + 16 + 2 + 3);
    // The positions follow from the layout: one number column and 21 fields put the first item
    // group at 22, the second at 22 + 8 = 30 and the custom columns at 38.
    QCOMPARE(headers.mid(0, 3), (QStringList {"序号", "发票代码", "发票号码"}));
    QCOMPARE(headers.at(22), QStringLiteral("项目名称_1"));
    QCOMPARE(headers.at(30), QStringLiteral("项目名称_2"));
    QCOMPARE(headers.mid(38), (QStringList {"部门", QString(30, QChar(0x5b57)), "来源文件", "核对提示", "人工核对"}));
    // Freezing at B2 keeps the header row and the first column in view while scrolling.
    QCOMPARE(detail.value("freeze").toString(), QStringLiteral("B2"));
    // Column AQ is the 43rd, the same count as the headers above, and row 3 is the last record;
    // the filter must cover the whole table.
    QCOMPARE(detail.value("filter").toString(), QStringLiteral("A1:AQ3"));
    QCOMPARE(detail.value("paper").toVariant().toInt(), 9);
    QCOMPARE(detail.value("landscape").toString(), QStringLiteral("landscape"));
    // Columns AM and AN are the 39th and 40th, the two custom ones at index 38 and 39.
    const QJsonObject widths = detail.value("widths").toObject();
    QCOMPARE(qRound(widths.value("AM").toDouble()), 12 + 1);   // stored with the column padding
    QCOMPARE(qRound(widths.value("AN").toDouble()), 50 + 1);

    const QJsonArray digital = rows.at(1).toArray();
    // Returns the triple of value, number format and comment, so the second index in the checks
    // below selects among these three.
    auto cell = [](const QJsonArray &row, int column) { return row.at(column).toArray(); };
    QCOMPARE(cell(digital, 0).at(0).toInt(), 1);
    QCOMPARE(cell(digital, 1).at(0).toString(), QString());   // 发票代码: not a digital field
    QCOMPARE(cell(digital, 2).at(0).toString(), QStringLiteral("24322000000012345678"));
    // The text format is what preserves the number: a spreadsheet number holds about 15 digits,
    // and this one has 20.
    QCOMPARE(cell(digital, 2).at(1).toString(), QStringLiteral("@"));
    QCOMPARE(cell(digital, 21).at(0).toDouble(), 1113.0);
    QCOMPARE(cell(digital, 21).at(1).toString(), QStringLiteral("0.00"));
    QCOMPARE(cell(digital, 18).at(0).toString(), QStringLiteral("张三丰"));
    // The comment has three lines. The first gives page and printed text, and the section after
    // the first line break holds the first reading and the adopted value.
    QCOMPARE(cell(digital, 18).at(2).toString().section(QLatin1Char('\n'), 1),
             QStringLiteral("初始识别：张三\n本次采用：张三丰"));
    QVERIFY(cell(digital, 18).at(2).toString().startsWith(QStringLiteral("来源第1页；原文：开票人：张三")));
    QCOMPARE(cell(digital, 25).at(0).toDouble(), 1.0);   // 数量_1
    // Shows up to twelve decimals without padding, so a quantity of 1 is not shown with zeros and
    // a unit price is not cut to cents.
    QCOMPARE(cell(digital, 25).at(1).toString(), QStringLiteral("0.############"));
    QCOMPARE(cell(digital, 26).at(0).toDouble(), 884.955752212);
    QCOMPARE(cell(digital, 30).at(0).toString(), QStringLiteral("运费"));
    QCOMPARE(cell(digital, 35).at(0).toDouble(), -12.5);   // (12.50) as money
    QCOMPARE(cell(digital, 37).at(0).toString(), QStringLiteral("x"));   // unreadable tax stays text
    QCOMPARE(cell(digital, 38).at(0).toString(), QStringLiteral("财务部"));
    QCOMPARE(cell(digital, 40).at(0).toString(), QStringLiteral("digital-special.pdf"));
    // The hints are taken again over the reviewed items: the added item's
    // tax cannot be read.
    QCOMPARE(cell(digital, 41).at(0).toString(), QStringLiteral("商品行格式异常：第2行税额；商品金额合计与票头金额不一致"));
    QCOMPARE(cell(digital, 42).at(0).toString(), QStringLiteral("已人工核对"));
    const QJsonArray traditional = rows.at(2).toArray();
    QCOMPARE(cell(traditional, 1).at(0).toString(), QStringLiteral("044001900111"));
    QCOMPARE(cell(traditional, 30).at(0).toString(), QString());   // no second item
    QCOMPARE(cell(traditional, 42).at(0).toString(), QStringLiteral("未人工核对"));

    const QJsonArray trace = book.value("商品修改追溯").toObject().value("rows").toArray();
    // An item takes eight rows, one for each of its fields. With the header that makes 1 + 24 + 8
    // = 33.
    QCOMPARE(trace.size(), 1 + 3 * 8 + 8);   // record 1: kept, deleted, added; record 2: kept
    QStringList states;
    // Starts after the header and steps from block to block, reading the item's id and its state
    // from the first row of each.
    for (int row = 1; row < trace.size(); row += 8)
        states << cell(trace.at(row).toArray(), 2).at(0).toString() + QLatin1Char(':')
                      + cell(trace.at(row).toArray(), 3).at(0).toString();
    QCOMPARE(states, (QStringList {"p1-item1:保留", "p1-item2:删除", "manual-1:新增", "p1-item1:保留"}));
    // The deleted item is the second block and begins at row 1 + 8 = 9; its amount is the sixth
    // field, hence offset 5.
    const QJsonArray deleted = trace.at(9 + 5).toArray();   // its 金额 row
    QCOMPARE(cell(deleted, 6).at(0).toString(), QStringLiteral("金额"));
    // Column 7 holds the first reading and column 8 the adopted value. A deleted item has the
    // former only, an added one the latter only.
    QCOMPARE(cell(deleted, 7).at(0).toString(), QStringLiteral("100.00"));
    QCOMPARE(cell(deleted, 8).at(0).toString(), QString());
    QCOMPARE(cell(deleted, 4).at(0).toString(), QStringLiteral("1"));
    // The height on the page is measured and depends on fonts and layout, so it is compared with a
    // tolerance of half a point.
    QVERIFY(qAbs(cell(deleted, 5).at(0).toString().toDouble() - 238) < 0.5);
    // The third block begins at 1 + 2 × 8 = 17. The item was typed in, so it has no source page.
    const QJsonArray added = trace.at(17).toArray();
    QCOMPARE(cell(added, 4).at(0).toString(), QString());
    QCOMPARE(cell(added, 8).at(0).toString(), QStringLiteral("运费"));

    // The same folder again: the workbook is never replaced.
    const Answer again = Run(request);
    QCOMPARE(again.json.value("error").toString(), QStringLiteral("输出文件已存在"));
}

void InvoiceBatchWorkerTest::DetailWorkbookRefusals_data()
{
    QTest::addColumn<QJsonObject>("options");
    QTest::addColumn<QString>("error");
    // Gives the value as an empty string, so a refusal can only concern the name or the width. The
    // width is text because it may be left blank or be unreadable.
    const auto column = [](const QString &name, const QString &width) {
        return QJsonObject {{"name", name}, {"width", width}, {"value", ""}};
    };
    QTest::newRow("unknown key") << QJsonObject {{"digital", QJsonArray {"number", "colour"}}} << "导出字段设置无效";
    QJsonArray six;
    for (int i = 0; i < 6; ++i)
        six.append(column(QString::number(i), QString()));
    QTest::newRow("six custom columns") << QJsonObject {{"custom", six}} << "自定义列最多5个";
    QTest::newRow("blank name") << QJsonObject {{"custom", QJsonArray {column(" ", QString())}}}
                                << "自定义列名不能为空或重复";
    // The second name differs only by a leading blank, so names have to be trimmed before they are
    // compared.
    QTest::newRow("repeated name") << QJsonObject {{"custom", QJsonArray {column("部门", QString()), column(" 部门", QString())}}}
                                   << "自定义列名不能为空或重复";
    // One above the largest width. It is a number in text form, so this row tests the range and
    // the next one the reading.
    QTest::newRow("width 81") << QJsonObject {{"custom", QJsonArray {column("部门", "81")}}} << "列宽须为2至80或留空";
    QTest::newRow("width text") << QJsonObject {{"custom", QJsonArray {column("部门", "宽")}}} << "列宽须为2至80或留空";
}

void InvoiceBatchWorkerTest::DetailWorkbookRefusals()
{
    QFETCH(QJsonObject, options);
    QFETCH(QString, error);
    QTemporaryDir out;
    const QString file = Fixture("digital-ordinary.pdf");
    QJsonObject request = Request(QStringLiteral("excel"), {file});
    request.insert("outputDirectory", out.path());
    // A record with no fields is enough, since the options are expected to be refused whatever the
    // invoice contains.
    request.insert("records", QJsonArray {QJsonObject {{"path", file}, {"sha256", Sha256Of(file)}, {"kind", "digital"},
                                                       {"fields", QJsonObject()}}});
    request.insert("options", options);
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), error);
}

void InvoiceBatchWorkerTest::PageImages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QJsonObject>("options");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("size");   // of the first image
    // Cropping is not switched off in this row, but a blank page has no content to cut to and must
    // come out whole.
    QTest::newRow("blank A4, large: not cropped") << QStringList {"a4-blank.pdf"} << QJsonObject()
                                                  << QStringList {"001_a4-blank_第001页.png"} << "2382x3371";
    // Half the large size: 2382 / 2 = 1191, and 3371 / 2 = 1685.5, which becomes 1686.
    QTest::newRow("blank A4, small") << QStringList {"a4-blank.pdf"} << QJsonObject {{"large", false}}
                                     << QStringList {"001_a4-blank_第001页.png"} << "1191x1686";
    QTest::newRow("not cropped, JPEG") << QStringList {"a4-box.pdf"}
                                       << QJsonObject {{"crop", false}, {"format", "JPEG"}}
                                       << QStringList {"001_a4-box_第001页.jpg", "001_a4-box_第002页.jpg"}
                                       << "2382x3371";
    // The number in front is the position in the batch. Without it the second file would overwrite
    // the first, as both have the same name and page.
    QTest::newRow("same names, two positions") << QStringList {"a4-blank.pdf", "a4-blank.pdf"} << QJsonObject {{"large", false}}
                                               << QStringList {"001_a4-blank_第001页.png", "002_a4-blank_第001页.png"}
                                               << "1191x1686";
}

void InvoiceBatchWorkerTest::PageImages()
{
    QFETCH(QStringList, files);
    QFETCH(QJsonObject, options);
    QFETCH(QStringList, names);
    QFETCH(QString, size);
    QTemporaryDir out;
    QStringList paths;
    for (const QString &file : files)
        paths << Fixture(file);
    QJsonObject request = Request(QStringLiteral("images"), paths);
    request.insert("outputDirectory", out.path());
    request.insert("options", options);
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.json.value("outputs").toVariant().toStringList(), names);
    // With several images there is no single file to open, so the field stays empty even for one
    // page.
    QCOMPARE(answer.json.value("open").toString(), QString());
    // Every page gives one image, so the number of names is also the number of pages.
    QCOMPARE(answer.json.value("pageCount").toInt(), names.size());
    QProcess python;
    // Pillow recognises the format from the content, so a JPEG saved under a .png name would be
    // noticed.
    python.start(kPython, {QStringLiteral("-c"), QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                                                             "print('%dx%d %s' % (im.width, im.height, im.format))"),
                           out.filePath(names.first())});
    QVERIFY(WaitForOutsideProgram(python));
    const QString info = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    QCOMPARE(info.section(QLatin1Char(' '), 0, 0), size);
    QCOMPARE(info.section(QLatin1Char(' '), 1), names.first().endsWith(".png") ? QStringLiteral("PNG") : QStringLiteral("JPEG"));
}

void InvoiceBatchWorkerTest::PageImageRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("format") << "a4-blank.pdf" << QJsonObject {{"format", "GIF"}} << "图片格式无效";
    QTest::newRow("encrypted") << "encrypted.pdf" << QJsonObject() << "PDF无法打开或已加密，未发布图片";
    QTest::newRow("too tall") << "tall.pdf" << QJsonObject() << "图片转换超过单页16M/整批512M像素限制，请缩小尺寸或批次";
    // The row names one file only; the test puts the 100-page file in front of it.
    QTest::newRow("101 pages") << "pages-101.pdf" << QJsonObject() << "图片转换超过200页或PDF为空";
}

void InvoiceBatchWorkerTest::PageImageRefusals()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, options);
    QFETCH(QString, error);
    QTemporaryDir out;
    QStringList files {Fixture(file)};
    // Makes the batch 100 + 101 = 201 pages, one more than allowed.
    if (file == QLatin1String("pages-101.pdf"))
        files.prepend(Fixture("pages-100.pdf"));
    QJsonObject request = Request(QStringLiteral("images"), files);
    request.insert("outputDirectory", out.path());
    request.insert("options", options);
    // An A4 page has about 2.0 million pixels in the small size and 8.0 million in the large one.
    // Two hundred such pages keep below the 512M limit of the batch only when small, and these
    // options leave the page count as the limit to be met.
    if (file == QLatin1String("pages-101.pdf"))
        request.insert("options", QJsonObject {{"large", false}, {"crop", false}});
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), error);
    QCOMPARE(answer.exitCode, 1);
}

void InvoiceBatchWorkerTest::CropKeepsAMargin()
{
    // A box on A4: cut to the box with 48 px around it at 2382 px, then
    // scaled back to 2382 px wide, so the margin grows by the same factor.
    QTemporaryDir out;
    QJsonObject request = Request(QStringLiteral("images"), {Fixture("a4-box.pdf")});
    request.insert("outputDirectory", out.path());
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("pageCount").toInt(), 2);
    QProcess python;
    // The difference from a white image of the same size is non-zero only where something is
    // drawn, so its bounding box gives the edges of the content. Printed are the image width and
    // the left, right and top margins.
    python.start(kPython, {QStringLiteral("-c"), QStringLiteral(
        "import sys; from PIL import Image, ImageChops; im = Image.open(sys.argv[1]).convert('RGB'); "
        "box = ImageChops.difference(im, Image.new('RGB', im.size, (255, 255, 255))).getbbox(); "
        "print(im.width, box[0], im.width - box[2], box[1])"), out.filePath(QStringLiteral("001_a4-box_第001页.png"))});
    QVERIFY(WaitForOutsideProgram(python));
    const QStringList values = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char(' '));
    QCOMPARE(values.size(), 4);
    QCOMPARE(values.at(0).toInt(), 2382);
    // The box is 395 of 595 points wide, which is 1581.3 px. With 48 px on either side the cut is
    // 1677.3 px wide, and scaling it to 2382 px turns the 48 into 48 × 2382 / 1677.3 = 68.2 px.
    const double expected = 48.0 * 2382 / (395.0 * 2382 / 595 + 96);
    // Index 0 is the width, already checked. The values are trimmed because the last one still
    // carries the line break of print.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(qAbs(values.at(i).trimmed().toDouble() - expected) < 5, qPrintable(values.join(QLatin1Char(','))));   // resampling blurs the edge
}

// Makes the records by hand instead of recognising the files, so a test controls totals and item
// names while the PDFs serve as attachments. Only the JSON is returned; callers judge success by
// an empty "error".
QJsonObject InvoiceBatchWorkerTest::Reimbursement(const QStringList &files, const QStringList &totals,
                                                  const QJsonObject &options, const QString &folder,
                                                  const QStringList &items) const
{
    QStringList paths;
    QJsonArray records;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = Fixture(files.at(i));
        paths << path;
        // The number ends in the record's position, so record 3 becomes 24322000000000000003. The
        // same file can thus be used many times without counting as a repeated invoice. Shorter
        // lists of totals and items are cycled.
        records.append(QJsonObject {
            {"path", path}, {"sha256", Sha256Of(path)}, {"kind", "digital"},
            {"fields", QJsonObject {{"number", QStringLiteral("2432200000000000%1").arg(i, 4, 10, QLatin1Char('0'))},
                                    {"total", totals.at(i % totals.size())}}},
            {"items", QJsonArray {QJsonObject {{"id", "p1-item1"}, {"name", items.at(i % items.size())}}}}});
    }
    QJsonObject request = Request(QStringLiteral("reimbursement"), paths);
    request.insert("outputDirectory", folder);
    request.insert("records", records);
    request.insert("options", options);
    return Run(request).json;
}

void InvoiceBatchWorkerTest::ReimbursementWorkbook()
{
    QTemporaryDir out;
    QStringList files;
    // Even positions use one file and the total 100.5, odd ones the other file and 200.00. Eleven
    // records are one more than a form page holds.
    for (int i = 0; i < 11; ++i)
        files << (i % 2 ? "digital-special.pdf" : "traditional.pdf");
    const QJsonObject answer = Reimbursement(files, {"100.5", "200.00"},
                                             QJsonObject {{"company", "上海甲乙科技有限公司"}, {"person", "张三"},
                                                          {"approved", "88"}, {"date", "2024-03-01"}},
                                             out.path());
    QCOMPARE(answer.value("error").toString(), QString());
    QCOMPARE(answer.value("outputs").toArray(), QJsonArray {"费用报销单.xlsx"});
    QCOMPARE(answer.value("open").toString(), QStringLiteral("费用报销单.xlsx"));
    QCOMPARE(answer.value("total").toString(), QStringLiteral("1603.00"));   // 6 × 100.50 + 5 × 200.00
    QCOMPARE(answer.value("recordCount").toInt(), 11);
    const QJsonObject sheet = ReadWorkbook(out.filePath("费用报销单.xlsx")).value("报销单").toObject();
    const QJsonArray rows = sheet.value("rows").toArray();
    // Each page repeats the complete form, so a cell of the second page is found by adding 15 to
    // its row on the first.
    QCOMPARE(rows.size(), 30);   // two form pages of 15 rows
    // Both helpers take zero-based rows and columns, so row 6, column 8 is cell I7 of the sheet.
    auto value = [&](int row, int column) { return rows.at(row).toArray().at(column).toArray().at(0); };
    auto format = [&](int row, int column) { return rows.at(row).toArray().at(column).toArray().at(1).toString(); };
    QCOMPARE(value(0, 1).toString(), QStringLiteral("上海甲乙科技有限公司"));
    QCOMPARE(value(1, 5).toString(), QStringLiteral("费 用 报 销 单"));
    // The grand total stands at the head of the form as a number; its unit comes from the number
    // format and is not part of the value.
    QCOMPARE(value(2, 15).toDouble(), 1603.0);
    QCOMPARE(format(2, 15), QStringLiteral("0.00\"元\""));
    QCOMPARE(value(2, 18).toDouble(), 88.0);
    QCOMPARE(format(2, 18), QStringLiteral("0.00"));
    QCOMPARE(value(6, 8).toDouble(), 100.5);   // 100.5 shown as 100.50
    QCOMPARE(format(6, 8), QStringLiteral("0.00"));
    QCOMPARE(value(6, 18).toDouble(), 200.0);
    QCOMPARE(value(6, 1).toString(), QStringLiteral("*办公用品*纸张"));
    // A comment on the amount names the source file, which lets a reader trace each line of the
    // form to its PDF.
    QVERIFY(rows.at(6).toArray().at(8).toArray().at(2).toString().startsWith(QStringLiteral("来源：traditional.pdf\n")));
    // The sum at the foot belongs to the page: 5 × 100.50 + 5 × 200.00 = 1502.50. The remaining
    // 100.50 appears on page two.
    QCOMPARE(value(11, 15).toDouble(), 1502.5);   // five of each on page one
    // Page two: record 11 in the left slot of its first row, the page sum its total.
    QCOMPARE(value(15 + 6, 8).toDouble(), 100.5);
    // The unused right slot has to be empty; a zero there would look like an invoice without an
    // amount.
    QVERIFY(value(15 + 6, 18).toString().isEmpty());
    QCOMPARE(value(15 + 11, 15).toDouble(), 100.5);
    QCOMPARE(value(15 + 13, 1).toString(), QStringLiteral("审 批 项"));
    QCOMPARE(sheet.value("landscape").toString(), QStringLiteral("landscape"));
}

void InvoiceBatchWorkerTest::ReimbursementPortrait()
{
    QTemporaryDir out;
    // The reason has 200 full-width characters, which need several lines. Its row has to grow, and
    // the form must give up unused slots to stay on one page.
    const QJsonObject answer =
        Reimbursement({"digital-special.pdf", "traditional.pdf"}, {"10.00"},
                      QJsonObject {{"landscape", false}, {"reason", QString(200, QChar(0x5dee))}}, out.path());
    QCOMPARE(answer.value("error").toString(), QString());
    const QString script = QStringLiteral(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])["报销单"]
print(" ".join(str(sheet.row_dimensions[r].height) for r in range(1, 24)))
)");
    QProcess python;
    python.start(kPython, {QStringLiteral("-c"), script, out.filePath("费用报销单.xlsx")});
    QVERIFY(WaitForOutsideProgram(python));
    // The list index is the row number less one: index 5 is row 6 with the reason, and index 8 is
    // row 9, the first invoice slot.
    const QStringList heights = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    QCOMPARE(heights.size(), 23);
    QVERIFY(heights.at(5).toDouble() > 100);   // the long reason's row grew
    double page = 0;
    // Adds up all 23 rows of the form; the sum must keep within the 800 points that a portrait
    // page offers.
    for (const QString &height : heights)
        page += height.toDouble();
    QVERIFY2(page <= 800, qPrintable(heights.join(',')));
    QCOMPARE(heights.at(8).toDouble(), 33.0);
    // The last of the ten slots is given no height, since only two are used. The first slot above
    // keeps its normal 33 points.
    QCOMPARE(heights.at(17).toDouble(), 0.0);   // empty slots that no longer fit
}

// The summary is the name of every item in order, an item without a name
// included, so that the line shows how many items the invoice has.
void InvoiceBatchWorkerTest::ReimbursementSummaryNamesEveryItem()
{
    QTemporaryDir out;
    const QString path = Fixture("digital-special.pdf");
    QJsonObject request = Request(QStringLiteral("reimbursement"), {path});
    request.insert("outputDirectory", out.path());
    // The middle item has an empty name, which the helper Reimbursement() cannot express because
    // it gives each record one item.
    request.insert("records", QJsonArray {QJsonObject {
        {"path", path}, {"sha256", Sha256Of(path)}, {"kind", "digital"},
        {"fields", QJsonObject {{"number", "24322000000000000001"}, {"total", "10.00"}}},
        {"items", QJsonArray {QJsonObject {{"id", "p1-item1"}, {"name", "*办公用品*纸张"}},
                              QJsonObject {{"id", "p1-item2"}, {"name", ""}},
                              QJsonObject {{"id", "p1-item3"}, {"name", "*餐饮服务*餐费"}}}}}});
    request.insert("options", QJsonObject {});
    const QJsonObject answer = Run(request).json;
    QCOMPARE(answer.value("error").toString(), QString());
    const QJsonArray rows = ReadWorkbook(out.filePath("费用报销单.xlsx")).value("报销单").toObject().value("rows").toArray();
    // The names are joined by "、", so the nameless item shows as two of these marks in a row.
    QCOMPARE(rows.at(6).toArray().at(1).toArray().at(0).toString(), QStringLiteral("*办公用品*纸张、、*餐饮服务*餐费"));
}

void InvoiceBatchWorkerTest::ReimbursementWorkbookPages_data()
{
    QTest::addColumn<bool>("landscape");
    // Longer names need more lines and make their row taller. In landscape two records share a
    // row, so the taller of the pair sets its height.
    QTest::addColumn<QList<int>>("summaryLengths");   // characters of each record's summary
    QTest::addColumn<QList<int>>("pages");            // records on each form page
    const QList<int> six {7, 7, 7, 7, 7, 7};         // one line each: rows stay 33 points
    QTest::newRow("six, landscape") << true << six << QList<int> {6};
    QTest::newRow("six, portrait") << false << six << QList<int> {6};
    // Rows of 79 and 49 points: 479 + 46 + 16 passes the 540 of a page by one point.
    QTest::newRow("six, tall first row, landscape") << true << QList<int> {32, 7, 18, 7, 7, 7} << QList<int> {2, 4};
    // A row of 94 points fills the page to 540 exactly; one of 34 points after it no longer fits.
    QTest::newRow("six, page full to the point, landscape")
        << true << QList<int> {40, 7, 7, 7, 10, 7} << QList<int> {4, 2};
    // 457 fixed + 5 × 34 + 79 + 94 = 800.
    QTest::newRow("eight, page full to the point, portrait")
        << false << QList<int> {10, 10, 10, 10, 10, 40, 49, 1} << QList<int> {7, 1};
    // The round brackets matter: QVector<int>(11, 1) is eleven entries of 1, whereas braces would
    // make a list of the two numbers 11 and 1. The names are short, so the limit of ten records
    // closes the page and not its height.
    QTest::newRow("eleven, portrait") << false << QVector<int>(11, 1).toList() << QList<int> {10, 1};
}

// Records fill the form pages in order; a page closes at ten records or
// when the next row would take it past its height.
void InvoiceBatchWorkerTest::ReimbursementWorkbookPages()
{
    QFETCH(bool, landscape);
    QFETCH(QList<int>, summaryLengths);
    QFETCH(QList<int>, pages);
    QStringList files;
    QStringList items;
    // Builds an item name of exactly the wanted length from a full-width character, so the line
    // count does not depend on differing letter widths.
    for (int length : summaryLengths) {
        files << QStringLiteral("digital-special.pdf");
        items << QString(length, QChar(0x7968));   // 票: two units wide
    }
    QTemporaryDir out;
    const QJsonObject answer = Reimbursement(files, {"10.00"}, QJsonObject {{"landscape", landscape}}, out.path(), items);
    QCOMPARE(answer.value("error").toString(), QString());
    const QJsonObject sheet = ReadWorkbook(out.filePath("费用报销单.xlsx")).value("报销单").toObject();
    const QJsonArray rows = sheet.value("rows").toArray();
    const QJsonArray heights = sheet.value("heights").toArray();
    const int formRows = landscape ? 15 : 23;
    // Also proves the number of pages: one page too many or too few changes the row count by a
    // whole form.
    QCOMPARE(rows.size(), int(pages.size()) * formRows);
    auto value = [&](int row, int column) { return rows.at(row).toArray().at(column).toArray().at(0); };
    int record = 0;
    for (int page = 0; page < pages.size(); ++page) {
        const int top = page * formRows;
        QStringList shown;
        QStringList expected;
        for (int slot = 0; slot < 10; ++slot) {
            // In landscape the slots run left to right in pairs: slot 3 is row 6 + 1, column 15.
            // In portrait each has a row of its own: slot 3 is row 8 + 3, column 5.
            const QString number = landscape ? value(top + 6 + slot / 2, slot % 2 ? 15 : 5).toString()
                                             : value(top + 8 + slot, 5).toString();
            if (!number.isEmpty())
                shown << number;
        }
        // The record counter runs on across the pages, so the comparison covers both the order and
        // the absence of gaps or repeats at a page break.
        for (int i = 0; i < pages.at(page); ++i, ++record)
            expected << QStringLiteral("2432200000000000%1").arg(record, 4, 10, QLatin1Char('0'));
        QCOMPARE(shown, expected);
        // Each record is worth 10.00, so the page sum follows directly from the number of records
        // on the page.
        QCOMPARE(value(top + (landscape ? 11 : 18), landscape ? 15 : 8).toDouble(), 10.0 * pages.at(page));
        double height = 0;
        // Hidden slots count as 0, so this is the height that is printed.
        for (int row = top; row < top + formRows; ++row)
            height += heights.at(row).toDouble();
        QVERIFY2(height <= (landscape ? 540 : 800), qPrintable(QString::number(height)));
    }
}

void InvoiceBatchWorkerTest::ReimbursementRefusals_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QJsonObject>("options");
    QTest::addColumn<QString>("error");
    // A third decimal is refused and not rounded. The message names the position and the file, so
    // the user knows which invoice to correct.
    QTest::newRow("three decimals") << "100.505" << QJsonObject()
                                    << "第1项（digital-special.pdf）缺少有效的两位小数价税合计，请在“修正识别信息”中填写该金额后重新生成。";
    QTest::newRow("no total") << "" << QJsonObject()
                              << "第1项（digital-special.pdf）缺少有效的两位小数价税合计，请在“修正识别信息”中填写该金额后重新生成。";
    QTest::newRow("too large") << "1000000000000.00" << QJsonObject() << "报销金额超过本次导出范围";
    QTest::newRow("approved") << "1.00" << QJsonObject {{"approved", "1.234"}} << "核定金额须为两位小数金额或留空";
    // One character above the limit of 500; the company below is likewise one above its 32.
    QTest::newRow("long reason") << "1.00" << QJsonObject {{"reason", QString(501, QLatin1Char('x'))}}
                                 << "报销信息过长，请限制每项500字以内";
    QTest::newRow("long company") << "1.00" << QJsonObject {{"company", QString(33, QChar(0x516c))}}
                                  << "公司名称超过32字，请使用可显示的公司简称";
    QTest::newRow("format") << "1.00" << QJsonObject {{"format", "docx"}} << "报销单格式无效";
    // Exactly 500 characters pass the length check, but as full-width characters they need more
    // height than the page has. This is a second, separate limit.
    QTest::newRow("header too tall") << "1.00" << QJsonObject {{"reason", QString(500, QChar(0x5dee))}}
                                     << "报销信息超出版面，请缩短报销事由、部门或银行名称后重新生成。";
}

void InvoiceBatchWorkerTest::ReimbursementRefusals()
{
    QFETCH(QString, total);
    QFETCH(QJsonObject, options);
    QFETCH(QString, error);
    QTemporaryDir out;
    QCOMPARE(Reimbursement({"digital-special.pdf"}, {total}, options, out.path()).value("error").toString(), error);
}

void InvoiceBatchWorkerTest::ReimbursementPdf_data()
{
    AddFontRows();
}

// Builds the complete PDF form and reads it back with four independent tools, once for each font
// set-up.
void InvoiceBatchWorkerTest::ReimbursementPdf()
{
    // 5 invoices in landscape: 2 covers; 3 + 2 + 2 + 1 + 1 source pages four to a sheet.
    QFETCH(QStringList, fonts);
    m_fontConfig = FontConfig(fonts);
    // Tells a row that wants the machine's fonts from one whose configuration could not be
    // written; the latter would otherwise silently test the wrong fonts.
    QVERIFY(fonts.isEmpty() || !m_fontConfig.isEmpty());
    QTemporaryDir out;
    const QJsonObject answer =
        Reimbursement({"three-pages.pdf", "a4-box.pdf", "two-numbers.pdf", "digital-special.pdf", "traditional.pdf"},
                      {"10.00"}, QJsonObject {{"format", "pdf"}, {"landscape", true}, {"company", "上海甲乙科技有限公司"},
                                              {"excelCover", true}},
                      out.path());
    QCOMPARE(answer.value("error").toString(), QString());
    QCOMPARE(answer.value("outputs").toArray(), (QJsonArray {"费用报销单.pdf", "报销封面.xlsx"}));
    QCOMPARE(answer.value("open").toString(), QStringLiteral("费用报销单.pdf"));
    // The nine source pages need three sheets at four to a sheet. With the two covers that gives
    // the five pages expected from pdfinfo below.
    QCOMPARE(answer.value("attachmentPages").toInt(), 9);
    QCOMPARE(answer.value("uniqueInvoices").toInt(), 5);
    QCOMPARE(answer.value("total").toString(), QStringLiteral("50.00"));
    const QString pdf = out.filePath("费用报销单.pdf");
    // The covers and the attachments are made as separate files first; neither may be left beside
    // the result.
    QVERIFY(!QFile::exists(out.filePath("cover.tmp.pdf")));
    QVERIFY(!QFile::exists(out.filePath("attachments.tmp.pdf")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(WaitForOutsideProgram(info));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))), qPrintable(infoText));
    QProcess text;
    // Limited to the two cover pages, so a match cannot come from the text of an attached invoice.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("2"), pdf, QStringLiteral("-")});
    QVERIFY(WaitForOutsideProgram(text));
    const QString cover = QString::fromUtf8(text.readAllStandardOutput());
    // The title is set with gaps between its characters, and the text extraction may return them
    // as blanks, hence the optional spaces.
    QVERIFY2(cover.contains(QRegularExpression(QStringLiteral("费\\s*用\\s*报\\s*销\\s*单"))), qPrintable(cover));
    QVERIFY(cover.contains(QStringLiteral("上海甲乙科技有限公司")));
    QVERIFY2(cover.contains(QRegularExpression(QStringLiteral("原始附票\\s*9\\s*页；封面\\s*2/2"))), qPrintable(cover));
    QVERIFY(cover.contains(QStringLiteral("50.00 元")));
    // Only the covers are drawn with the fonts chosen by the worker. The sheets behind them show
    // the source pages with the fonts of those files.
    QCOMPARE(NotdefGlyphs(pdf, QStringLiteral("1-2")), QString());
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY(WaitForOutsideProgram(check));
    // qpdf returns 0 only if it finds neither errors nor warnings, so a merely repairable file
    // fails too.
    QCOMPARE(check.exitCode(), 0);
    QVERIFY(QFileInfo(out.filePath("报销封面.xlsx")).size() > 0);
}

void InvoiceBatchWorkerTest::ReimbursementPdfPages_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("records");
    // The figures must add up to the number of records, since the test takes its running number
    // from them.
    QTest::addColumn<QList<int>>("covers");   // invoices on each cover page
    QTest::newRow("six, landscape") << true << 6 << QList<int> {4, 2};
    QTest::newRow("six, portrait") << false << 6 << QList<int> {6};
    QTest::newRow("four, landscape") << true << 4 << QList<int> {4};
    QTest::newRow("eleven, portrait") << false << 11 << QList<int> {10, 1};
}

// A cover page lists four invoices in landscape and ten in portrait, in
// order; the one-page invoices follow four to a sheet.
void InvoiceBatchWorkerTest::ReimbursementPdfPages()
{
    QFETCH(bool, landscape);
    QFETCH(int, records);
    QFETCH(QList<int>, covers);
    QStringList files;
    for (int i = 0; i < records; ++i)
        files << QStringLiteral("digital-special.pdf");
    QTemporaryDir out;
    const QJsonObject answer = Reimbursement(files, {"10.00"},
                                             QJsonObject {{"format", "pdf"}, {"landscape", landscape}}, out.path());
    QCOMPARE(answer.value("error").toString(), QString());
    const QString pdf = out.filePath("费用报销单.pdf");
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(WaitForOutsideProgram(info));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // Adding 3 before the integer division rounds up: six invoices need (6 + 3) / 4 = 2 sheets, so
    // the landscape row has 2 + 2 = 4 pages.
    const int pageCount = int(covers.size()) + (records + 3) / 4;
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pageCount))), qPrintable(infoText));
    // Matches the common beginning of the numbers made by Reimbursement() and captures the four
    // digits that hold the record's position.
    static const QRegularExpression number(QStringLiteral("2432200000000000(\\d{4})"));
    int record = 0;
    for (int page = 0; page < covers.size(); ++page) {
        // Each cover is extracted on its own, which ties the numbers found to their page.
        QProcess text;
        const QString at = QString::number(page + 1);
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), at, QStringLiteral("-l"), at, pdf,
                                                 QStringLiteral("-")});
        QVERIFY(WaitForOutsideProgram(text));
        const QString cover = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(cover.contains(QRegularExpression(QStringLiteral("封面\\s*%1/%2").arg(page + 1).arg(covers.size()))),
                 qPrintable(cover));
        QList<int> listed;
        for (auto match = number.globalMatch(cover); match.hasNext();)
            listed << match.next().captured(1).toInt();
        QList<int> expected;
        // The counter is raised as it is stored and is not reset between covers, so the second
        // landscape cover expects 4 and 5.
        for (int i = 0; i < covers.at(page); ++i)
            expected << record++;
        QCOMPARE(listed, expected);
    }
}

void InvoiceBatchWorkerTest::ReimbursementPdfTexts_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("item");
    // Contains bare markup characters and also a finished entity. If the text were not escaped,
    // "&lt;" would be drawn as "<", and the comparison would show it.
    QTest::newRow("purpose") << "差旅&会务 <北京> a&lt;b" << "*办公用品*纸张";
    QTest::newRow("project") << "办公" << "*办公用品*纸&笔<套>&amp;";
}

// The cover draws the purpose and the project as typed: markup characters
// are text, not the cover's own markup.
void InvoiceBatchWorkerTest::ReimbursementPdfTexts()
{
    QFETCH(QString, reason);
    QFETCH(QString, item);
    QTemporaryDir out;
    const QJsonObject answer = Reimbursement({"digital-special.pdf"}, {"10.00"},
                                             QJsonObject {{"format", "pdf"}, {"reason", reason}}, out.path(), {item});
    QCOMPARE(answer.value("error").toString(), QString());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), out.filePath("费用报销单.pdf"),
                                             QStringLiteral("-")});
    QVERIFY(WaitForOutsideProgram(text));
    // Line breaks on the cover depend on the width of the text, so all white space is removed here
    // and the blanks of the typed text below.
    const QString cover = QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString &typed : {reason, item})
        QVERIFY2(cover.contains(QString(typed).remove(QLatin1Char(' '))), qPrintable(cover));
}

void InvoiceBatchWorkerTest::ReimbursementAttachmentsRefused_data()
{
    QTest::addColumn<QByteArray>("script");
    // Each script first reads its input to the end; if it exited at once, the worker could fail on
    // a broken pipe instead of on the answer. The three rows cover a bad exit code without and
    // with a good answer, and a good code with a bad answer.
    QTest::newRow("exit 3, nothing said") << QByteArray("cat >/dev/null\nexit 3\n");
    QTest::newRow("exit 3, ok true") << QByteArray("cat >/dev/null\necho '{\"ok\": true}'\nexit 3\n");
    QTest::newRow("exit 0, ok false") << QByteArray("cat >/dev/null\necho '{\"ok\": false}'\n");
}

// A layout run that fails, whatever it answers, publishes no form.
void InvoiceBatchWorkerTest::ReimbursementAttachmentsRefused()
{
    QFETCH(QByteArray, script);
    QTemporaryDir tools;
    QFile worker(tools.filePath(QStringLiteral("billsieve")));
    QVERIFY(worker.open(QIODevice::WriteOnly));
    worker.write("#!/bin/sh\n" + script);
    worker.close();
    // The script replaces the PDF program and has to be executable to be started by its path.
    QVERIFY(worker.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Request() uses this path in place of the built program for the next run only. cleanup() does
    // not reset it, so it is cleared right after the run and before the first check that could
    // leave the function.
    m_pdfWorker = worker.fileName();
    QTemporaryDir out;
    const QJsonObject answer =
        Reimbursement({"digital-special.pdf"}, {"10.00"}, QJsonObject {{"format", "pdf"}}, out.path());
    m_pdfWorker.clear();
    QCOMPARE(answer.value("error").toString(), QStringLiteral("附票合成失败，未发布报销单"));
    // The cover could already be made when the attachments fail, so the test also makes sure that
    // no form without them is left behind.
    QVERIFY(!QFile::exists(out.filePath("费用报销单.pdf")));
}

void InvoiceBatchWorkerTest::ProgramsPastTheLimitTheSettingGives_data()
{
    // The program the batch starts, made to answer after the 1.5 s a run
    // sets, and what the batch then says.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("error");
    QTest::newRow("the OFD conversion") << "java" << "OFD转换超时，请缩小批次后重试";
    // A layout that times out is the generic failure; one that answers, a failed layout.
    QTest::newRow("the attachments' layout") << "billsieve" << "票据处理失败，请检查文件或组件后重试";
    // fontconfig cut short lists no face.
    QTest::newRow("fontconfig") << "fc-list" << "缺少宋体字体，无法生成完整中文报销单";
}

// A run that must not be cut by a busy machine sets its own limit
// (QRX_WORKER_TIME_LIMIT_MS); a program that answers after it is not waited
// for, however long the program's own limit.
void InvoiceBatchWorkerTest::ProgramsPastTheLimitTheSettingGives()
{
    QFETCH(QString, program);
    QFETCH(QString, error);
    QTemporaryDir tools;
    QDir(tools.path()).mkpath(QStringLiteral("invoicebatch-ofd/jre/bin"));
    // Java is looked for in the runtime folder and needs the full layout; the other two programs
    // lie directly in the temporary folder.
    const QString path = program == QLatin1String("java") ? tools.filePath("invoicebatch-ofd/jre/bin/java")
                                                          : tools.filePath(program);
    QFile slow(path);
    QVERIFY(slow.open(QIODevice::WriteOnly));
    // After its sleep this script runs the real fc-list and gives a proper list. A worker that
    // waited for it would succeed, so the expected error proves that the limit was applied.
    if (program == QLatin1String("fc-list"))
        slow.write("#!/bin/sh\nsleep 6\nexec /usr/bin/fc-list \"$@\"\n");
    else
        slow.write("#!/bin/sh\ncat >/dev/null\nsleep 6\necho '{\"ok\": false}'\nexit 99\n");
    slow.close();
    QVERIFY(slow.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ScopedEnvironment environment;
    environment.Set("QRX_WORKER_TIME_LIMIT_MS", "1500");
    // The folder is put in front, so a program looked up by name is found there first, while the
    // rest of PATH stays usable.
    environment.Set("PATH", tools.path().toUtf8() + ':' + qgetenv("PATH"));
    QTemporaryDir out;
    QJsonObject answer;
    if (program == QLatin1String("java")) {
        // The jar is present but empty, which leaves the slow interpreter as the reason for the
        // failure.
        QFile jar(tools.filePath("invoicebatch-ofd/invoicebatch-ofd-1.0.0.jar"));
        QVERIFY(jar.open(QIODevice::WriteOnly));
        jar.close();
        QJsonObject request = Request(QStringLiteral("ofd"), {Fixture("good-1.ofd")});
        request.insert("outputDirectory", out.path());
        request.insert("runtimeDirectory", tools.path());
        answer = Run(request).json;
    } else {
        if (program == QLatin1String("billsieve"))
            m_pdfWorker = path;
        // For fc-list nothing in the request changes, since PATH alone leads to the slow script;
        // m_pdfWorker is then empty and clearing it does no harm.
        answer = Reimbursement({"digital-special.pdf"}, {"10.00"}, QJsonObject {{"format", "pdf"}}, out.path());
        m_pdfWorker.clear();
    }
    QCOMPARE(answer.value("error").toString(), error);
}

void InvoiceBatchWorkerTest::OfdRefusedBeforeJava_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    // The refusal names the file that stopped the batch.
    const auto Named = [](const char *file, const char *error) {
        // Every row has one file, hence position 1; OneBadOfdStopsTheBatchByName() covers a later
        // position.
        return QStringLiteral("第1个OFD（%1）：%2").arg(QString::fromUtf8(file), QString::fromUtf8(error));
    };
    QTest::newRow("not an OFD name") << "good-1.zip" << Named("good-1.zip", "请选择OFD文件");
    QTest::newRow("not a ZIP") << "bad-not-zip.ofd" << Named("bad-not-zip.ofd", "OFD容器或XML损坏");
    QTest::newRow("broken XML") << "bad-xml.ofd" << Named("bad-xml.ofd", "OFD容器或XML损坏");
    // One entry above the limit. The row below has so many that building a list of them all would
    // already exceed the memory allowed to the run.
    QTest::newRow("5001 entries") << "bad-entries.ofd" << Named("bad-entries.ofd", "OFD内部文件数量超限");
    QTest::newRow("800,000 entries") << "bad-many-entries.ofd" << Named("bad-many-entries.ofd", "OFD内部文件数量超限");
    QTest::newRow("dot-dot entry") << "bad-dotdot.ofd" << Named("bad-dotdot.ofd", "OFD内部路径不安全或重名");
    // Names with a colon are refused like those leading upwards, because the check must hold for
    // every form of path.
    QTest::newRow("colon entry") << "bad-colon.ofd" << Named("bad-colon.ofd", "OFD内部路径不安全或重名");
    QTest::newRow("same name twice") << "bad-twice.ofd" << Named("bad-twice.ofd", "OFD内部路径不安全或重名");
    QTest::newRow("link entry") << "bad-link.ofd" << Named("bad-link.ofd", "OFD内部路径不安全或重名");
    QTest::newRow("encryptions.xml") << "bad-encrypted.ofd" << Named("bad-encrypted.ofd", "暂不支持加密OFD");
    QTest::newRow("compression ratio") << "bad-ratio.ofd" << Named("bad-ratio.ofd", "OFD加密或解压资源超过限制");
    QTest::newRow("XML over 8 MiB") << "bad-big-xml.ofd" << Named("bad-big-xml.ofd", "OFD单个XML超过8MiB");
    // The declaration is encoded in UTF-16, so a search for the plain bytes of "<!DOCTYPE" would
    // not find it.
    QTest::newRow("DOCTYPE in UTF-16") << "bad-doctype-utf16.ofd" << Named("bad-doctype-utf16.ofd", "OFD含不支持的外部实体声明");
    QTest::newRow("script") << "bad-script.ofd" << Named("bad-script.ofd", "OFD包含不支持的脚本或SVG内容");
    QTest::newRow("event attribute") << "bad-event.ofd" << Named("bad-event.ofd", "OFD包含不支持的脚本或SVG内容");
    QTest::newRow("webp image") << "bad-webp.ofd" << Named("bad-webp.ofd", "OFD包含暂不支持的图像格式");
    // Without Format an image is what its bytes are; the refusal says which
    // attribute is missing.
    const char *noFormat = "OFD图像资源缺少Format属性，其内容也不是支持的图像格式（PNG、JPEG、BMP、GIF、TIFF、JBIG2）";
    QTest::newRow("webp seal without Format") << "bad-webp-unnamed.ofd" << Named("bad-webp-unnamed.ofd", noFormat);
    QTest::newRow("seal of no image, without Format")
        << "bad-seal-not-an-image.ofd" << Named("bad-seal-not-an-image.ofd", noFormat);
    // A path from the package root is the package's; a host, a share or a
    // walk above the root is not.
    QTest::newRow("signature on a host")
        << "bad-signature-on-a-host.ofd" << Named("bad-signature-on-a-host.ofd", "OFD引用外部或绝对路径，未进行联网读取");
    QTest::newRow("signature on a share")
        << "bad-signature-on-a-share.ofd"
        << Named("bad-signature-on-a-share.ofd", "OFD引用外部或绝对路径，未进行联网读取");
    QTest::newRow("signature above the root")
        << "bad-signature-above-the-root.ofd" << Named("bad-signature-above-the-root.ofd", "OFD资源引用越出文件包");
    QTest::newRow("signed value missing from the root")
        << "bad-signed-value-missing.ofd"
        << Named("bad-signed-value-missing.ofd", "OFD引用的页面、字体或图像资源缺失");
    QTest::newRow("web address") << "bad-web-media.ofd" << Named("bad-web-media.ofd", "OFD引用外部或绝对路径，未进行联网读取");
    QTest::newRow("page above the package") << "bad-outside.ofd" << Named("bad-outside.ofd", "OFD资源引用越出文件包");
    QTest::newRow("no pages") << "bad-no-pages.ofd" << Named("bad-no-pages.ofd", "OFD缺少入口、无页面或超过200页");
    QTest::newRow("image missing") << "bad-missing-media.ofd" << Named("bad-missing-media.ofd", "OFD引用的页面、字体或图像资源缺失");
    // A sound package reaches the stub, which fails the conversion; so does
    // each shape of it that zipfile reads as it reads the package.
    QTest::newRow("sound package") << "good-1.ofd" << "OFD转换没有正常完成，请检查文件后重试";
    QTest::newRow("sealed package") << "good-sealed.ofd" << "OFD转换没有正常完成，请检查文件后重试";
    // A JBIG2 image carries no signature: Format="JB2" or "JBIG2" tells it.
    QTest::newRow("JB2 image") << "good-jb2.ofd" << "OFD转换没有正常完成，请检查文件后重试";
    QTest::newRow("JBIG2 image") << "good-jbig2.ofd" << "OFD转换没有正常完成，请检查文件后重试";
    // These are variants of good-1.ofd with unusual ZIP structures. They have to pass the checks
    // before Java as the plain package does, and therefore end in the stub's error.
    for (const char *shape : {"member-comments", "archive-comment", "zip64", "claims-65535", "claims-2e63",
                              "trailing-65536"})
        QTest::newRow(shape) << QStringLiteral("good-1-%1.ofd").arg(QLatin1String(shape))
                             << QStringLiteral("OFD转换没有正常完成，请检查文件后重试");
}

void InvoiceBatchWorkerTest::OfdRefusedBeforeJava()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QTemporaryDir out;
    QJsonObject request = Request(QStringLiteral("ofd"), {Fixture(file)});
    request.insert("outputDirectory", out.path());
    // Points to the folder with the java stub, so a row that passes the checks ends at once and no
    // real conversion is started.
    request.insert("runtimeDirectory", m_stubRuntime.path());
    // Far below the 400 MB that 800,000 directory entries cost once built.
    const Answer answer = Run(request, 256 * 1024 * 1024);
    QCOMPARE(answer.json.value("error").toString(), error);
    QCOMPARE(answer.exitCode, 1);
    // The note belongs to a finished conversion; a refused or failed one must not leave it in the
    // output folder.
    QVERIFY(!QFile::exists(out.filePath("转换说明.txt")));
}

void InvoiceBatchWorkerTest::OneBadOfdStopsTheBatchByName()
{
    // Five chosen, the fourth encrypted: nothing is converted, and the
    // answer says which file it was.
    QTemporaryDir out;
    // Some files appear twice, which is allowed. The message must count positions in the request,
    // so the encrypted package is number 4 and not the third distinct file.
    QJsonObject request = Request(QStringLiteral("ofd"), {Fixture("good-1.ofd"), Fixture("good-3.ofd"), Fixture("good-1.ofd"),
                                                          Fixture("bad-encrypted.ofd"), Fixture("good-3.ofd")});
    request.insert("outputDirectory", out.path());
    // Uses the real runtime here. With the stub an empty folder would prove nothing, as no file
    // could be converted anyway.
    request.insert("runtimeDirectory", QFileInfo(QStringLiteral(QRX_BIN_DIR)).absoluteFilePath());
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QStringLiteral("第4个OFD（bad-encrypted.ofd）：暂不支持加密OFD"));
    QCOMPARE(answer.exitCode, 1);
    // The three packages before the bad one must not have been converted either.
    QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void InvoiceBatchWorkerTest::OfdConversion_data()
{
    AddFontRows();
}

void InvoiceBatchWorkerTest::OfdConversion()
{
    QFETCH(QStringList, fonts);
    m_fontConfig = FontConfig(fonts);
    QVERIFY(fonts.isEmpty() || !m_fontConfig.isEmpty());
    // The output lies in a parent folder of its own, so anything the worker leaves beside it
    // becomes visible there.
    QTemporaryDir parent;
    QDir(parent.path()).mkdir("output");
    const QString out = QDir(parent.path()).filePath("output");
    QJsonObject request = Request(QStringLiteral("ofd"), {Fixture("good-1.ofd"), Fixture("good-3.ofd")});
    request.insert("outputDirectory", out);
    request.insert("runtimeDirectory", QFileInfo(QStringLiteral(QRX_BIN_DIR)).absoluteFilePath());
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    QCOMPARE(answer.exitCode, 0);
    // The number in front is the position in the batch, and the note is listed after the PDFs.
    QCOMPARE(answer.json.value("outputs").toArray(), (QJsonArray {"001_good-1.pdf", "002_good-3.pdf", "转换说明.txt"}));
    QCOMPARE(answer.json.value("open").toString(), QString());
    // One page of the first package and three of the second.
    QCOMPARE(answer.json.value("pageCount").toInt(), 4);
    // The private folder beside the output is gone.
    QCOMPARE(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"output"});
    QFile note(QDir(out).filePath("转换说明.txt"));
    QVERIFY(note.open(QIODevice::ReadOnly));
    // The note begins with the UTF-8 byte order mark EF BB BF, by which plain text editors
    // recognise the encoding. It is compared byte by byte, so its wording and line ends are fixed
    // as well.
    QCOMPARE(note.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("此目录为OFD转换PDF副本。请核对字体、印章及版式；原OFD未修改。"
                                                                   "PDF副本不保留原OFD数字签名的验证效力。\n").toUtf8());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QDir(out).filePath("002_good-3.pdf"), QStringLiteral("-")});
    QVERIFY(WaitForOutsideProgram(text));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(read.contains(QStringLiteral("电子发票第3")), qPrintable(read));
    // The title stands once on each of the three pages, so a lost or doubled page changes the
    // count.
    QCOMPARE(read.count(QStringLiteral("电子发票")), 3);
    QVERIFY2(QString(read).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("价税合计113.00")),
             qPrintable(read));   // glyph by glyph: wide gaps read as spaces
    QCOMPARE(NotdefGlyphs(QDir(out).filePath("002_good-3.pdf"), QStringLiteral("1-N")), QString());
    // Run again into the same folder: the PDFs are never replaced.
    QFile::remove(QDir(out).filePath("转换说明.txt"));
    QCOMPARE(Run(request).json.value("error").toString(), QStringLiteral("目标PDF已存在，未覆盖"));
}

void InvoiceBatchWorkerTest::OfdGlyphPositionsAndFaces()
{
    QTemporaryDir out;
    QJsonObject request = Request(QStringLiteral("ofd"), {Fixture("good-positions.ofd"), Fixture("good-embedded-font.ofd")});
    request.insert("outputDirectory", out.path());
    request.insert("runtimeDirectory", QFileInfo(QStringLiteral(QRX_BIN_DIR)).absoluteFilePath());
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    // Returns the text of all pages, or an empty string if pdftotext fails, which the comparisons
    // below report.
    const auto read = [](const QString &pdf) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        WaitForOutsideProgram(text);
        return QString::fromUtf8(text.readAllStandardOutput());
    };

    // Without DeltaX each glyph follows the one before by its own advance,
    // so the figures read as one word.
    const QString positions = out.filePath("001_good-positions.pdf");
    QVERIFY2(read(positions).contains(QStringLiteral("价税合计¥2431200.00")), qPrintable(read(positions)));
    const QList<TracedGlyph> glyphs = TracedGlyphs(positions);
    // The first text has 4 + 1 + 10 = 15 glyphs and the second is the four letters, together 19.
    // The fixed indices below depend on this count.
    QCOMPARE(glyphs.size(), 19);
    // The font size of 4 mm in points: 4 × 72 / 25.4 = 11.34.
    const double em = 4 * 72 / 25.4;
    // Indices 5 to 14 are the figures after the currency sign. Each step must be below 0.7 em,
    // about 7.9 points, since a step of a whole em would tear the number apart; equal y values
    // keep them on one line.
    for (int i = 5; i < 14; ++i) {
        QVERIFY2(glyphs.at(i + 1).x - glyphs.at(i).x < 0.7 * em, qPrintable(glyphs.at(i).text));
        QCOMPARE(glyphs.at(i + 1).y, glyphs.at(i).y);
    }
    // DeltaX "1 2 g 1 3" and DeltaY "g 3 4" (mm) place A, B, C and D.
    const double mm = 72 / 25.4;
    // In these lists "g 1 3" means one step of 3, so DeltaX gives 1, 2 and 3 mm, and "g 3 4" gives
    // DeltaY three steps of 4 mm.
    const QList<double> right{1, 2, 3};
    for (int i = 15; i < 18; ++i) {
        // Confirms that indices 15 to 18 really are A, B, C and D before their distances are
        // measured.
        QCOMPARE(glyphs.at(i).text + glyphs.at(i + 1).text,
                 QString(QStringLiteral("ABCD").at(i - 15)) + QStringLiteral("ABCD").at(i - 14));
        // From A to B the expected step is 1 mm = 2.83 points, then twice and three times that.
        QVERIFY2(qAbs(glyphs.at(i + 1).x - glyphs.at(i).x - right.at(i - 15) * mm) < 0.05,
                 qPrintable(QString::number(glyphs.at(i + 1).x - glyphs.at(i).x)));
        // Only the size of the step is compared, because OFD and the trace may count the height in
        // opposite directions.
        QVERIFY2(qAbs(qAbs(glyphs.at(i + 1).y - glyphs.at(i).y) - 4 * mm) < 0.05,
                 qPrintable(QString::number(glyphs.at(i + 1).y - glyphs.at(i).y)));
    }

    // The embedded font has no Chinese: those two glyphs come from a system face.
    const QString embedded = out.filePath("002_good-embedded-font.pdf");
    QCOMPARE(read(embedded).remove(QRegularExpression(QStringLiteral("\\s"))), QStringLiteral("Total发票"));
    // Confirms that the two characters outside the embedded font got real glyphs; the text alone
    // would look right even if empty boxes were drawn.
    QCOMPARE(NotdefGlyphs(embedded, QStringLiteral("1")), QString());
}

// E-invoices as the tax platform signs them: the signature names what it
// covers from the package root (/Doc_0/...), and the seal is a page image
// whose MultiMedia has no Format, or a Format its bytes belie. Each is
// converted by the Java job, the seal drawn where the page puts it.
void InvoiceBatchWorkerTest::SealedOfdConversion()
{
    QTemporaryDir out;
    // One seal has no format given and the other a wrong one. Both conversions must end alike, so
    // the loop below applies the same checks to each PDF.
    QJsonObject request = Request(QStringLiteral("ofd"), {Fixture("good-sealed.ofd"), Fixture("good-sealed-named-jpeg.ofd")});
    request.insert("outputDirectory", out.path());
    request.insert("runtimeDirectory", QFileInfo(QStringLiteral(QRX_BIN_DIR)).absoluteFilePath());
    const Answer answer = Run(request);
    QCOMPARE(answer.json.value("error").toString(), QString());
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.json.value("outputs").toArray(),
             (QJsonArray {"001_good-sealed.pdf", "002_good-sealed-named-jpeg.pdf", "转换说明.txt"}));
    QCOMPARE(answer.json.value("pageCount").toInt(), 2);
    for (const QString &pdf : {out.filePath("001_good-sealed.pdf"), out.filePath("002_good-sealed-named-jpeg.pdf")}) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(WaitForOutsideProgram(text));
        // White space is removed since the page places the text glyph by glyph, and gaps can be
        // read as blanks.
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QStringLiteral("价税合计113.00")));
        // The stamp of the public resources and the 120-pixel seal.
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(WaitForOutsideProgram(images));
        QStringList sizes;
        // The first two lines of the list are the column titles and a rule, so reading starts at
        // the third.
        for (const QString &line : QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n')).mid(2)) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            // Column 2 is the type and columns 3 and 4 are width and height. Soft masks are listed
            // as separate rows of another type and are left out, so transparency does not add to
            // the count.
            if (fields.size() > 4 && fields.at(2) == QLatin1String("image"))
                sizes << fields.at(3) + QLatin1Char('x') + fields.at(4);
        }
        // The exact list shows that both pictures were drawn, in page order and at their own
        // resolution, and that neither appears twice.
        QCOMPARE(sizes, (QStringList {"8x8", "120x120"}));
    }
}

// Runs the tests on a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in a .cpp file, which is why its generated moc code is included after it.
QTEST_GUILESS_MAIN(InvoiceBatchWorkerTest)
#include "invoicebatch_worker_test.moc"
