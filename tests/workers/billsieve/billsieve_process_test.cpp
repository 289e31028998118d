#include "platform/pdfium/pdfium_api.h"
#include "tests/platform/pdfium/pdf_test_support.h"
#include "tests/support/outside_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Billsieve()
{
    return QStringLiteral(QRX_BIN_DIR "/billsieve");
}

QJsonObject Parse(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

QString Sha256(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

QProcessEnvironment Environment(const char *pdfiumPath = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QRX_PDFIUM_PATH"));
    if (pdfiumPath)
        environment.insert(QStringLiteral("QRX_PDFIUM_PATH"), QString::fromUtf8(pdfiumPath));
    return environment;
}

// The merged file as qpdf reads it: its pages and every object.
struct QpdfView {
    QStringList pages;    // page objects, "12 0 R"
    QJsonObject objects;  // "obj:12 0 R" -> {"value": ...}
    QJsonObject Value(const QString &ref) const
    {
        return objects.value(QStringLiteral("obj:") + ref).toObject().value("value").toObject();
    }
};

// The words of each page of a PDF as poppler's pdftotext places them: text
// and box in points from the page's top left.
struct PlacedWord {
    QString text;
    QRectF box;
};
struct PlacedPage {
    QSizeF size;
    QList<PlacedWord> words;
};

QList<PlacedPage> WordsWithPdftotext(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    WaitForOutsideProgram(pdftotext);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QList<PlacedPage> pages;
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (const QString &part : html.split(QStringLiteral("<page "))) {
        const QRegularExpressionMatch head = page.match(QStringLiteral("<page ") + part);
        if (!head.hasMatch())
            continue;
        PlacedPage placed;
        placed.size = QSizeF(head.captured(1).toDouble(), head.captured(2).toDouble());
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            placed.words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.append(placed);
    }
    return pages;
}

QpdfView ReadWithQpdf(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {"--json=2", "--json-key=pages", "--json-key=qpdf", path});
    WaitForOutsideProgram(qpdf);
    const QJsonObject json = QJsonDocument::fromJson(qpdf.readAllStandardOutput()).object();
    QpdfView view;
    for (const QJsonValue &page : json.value("pages").toArray())
        view.pages.append(page.toObject().value("object").toString());
    view.objects = json.value("qpdf").toArray().at(1).toObject();
    return view;
}

} // namespace

class BillsieveProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void RejectsRequests_data();
    void RejectsRequests();
    void RequestOfExactlyTheLimitRuns();
    void Inspects_data();
    void Inspects();
    void LibraryMissingOrIncomplete_data();
    void LibraryMissingOrIncomplete();
    void UnwritableAnswerGivesExitCodeTwo_data();
    void UnwritableAnswerGivesExitCodeTwo();
    void InspectReportsFileRecords();
    void InspectBatchJudgesEachFile();
    void InspectBatchLimits_data();
    void InspectBatchLimits();
    void Merges_data();
    void Merges();
    void MergeOnePerSheetKeepsAnnotations();
    void MergeFailuresLeaveNothing_data();
    void MergeFailuresLeaveNothing();
    void FourUpPortraitTurnsLandscapePages_data();
    void FourUpPortraitTurnsLandscapePages();
    void SmartCropTrimsOrKeeps();
    void SmartCropMeasuresInOneUnit();
    void SmartCropSpendsOnePixelBudgetPerRequest_data();
    void SmartCropSpendsOnePixelBudgetPerRequest();
    void PagesSitInTheirCells_data();
    void PagesSitInTheirCells();
    void TurnedAndBoxedPagesLieWholeInTheirCells_data();
    void TurnedAndBoxedPagesLieWholeInTheirCells();

private:
    QString Fixture(const QString &name) const { return m_dir.filePath(name); }
    QJsonObject Run(QJsonObject request, int *exitCode = nullptr, QByteArray *err = nullptr,
                    const QProcessEnvironment &environment = Environment());
    QTemporaryDir m_dir;
    QTemporaryDir m_out;
};

QJsonObject BillsieveProcessTest::Run(QJsonObject request, int *exitCode, QByteArray *err,
                                      const QProcessEnvironment &environment)
{
    if (!request.contains("schemaVersion"))
        request.insert("schemaVersion", 1);
    const WorkerRun run =
        RunWorker(Billsieve(), {}, QJsonDocument(request).toJson(QJsonDocument::Compact), environment);
    if (exitCode)
        *exitCode = run.crashed ? -1 : run.exitCode;
    if (err)
        *err = run.err;
    return Parse(run.out);
}

void BillsieveProcessTest::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_out.isValid());
    QString error;
    QVERIFY2(MakePdfFixtures(m_dir.path(), &error), qPrintable(error));
    QVERIFY(QFile::copy(Fixture("p5.pdf"), Fixture("copy-of-p5.pdf")));
    QVERIFY(QFile::copy(Fixture("invoice.pdf"), Fixture("INVOICE.PDF")));
    QVERIFY(QFile::copy(Fixture("invoice.pdf"), Fixture("invoice.ofd")));
    QFile empty(Fixture("empty.pdf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile big(Fixture("big.pdf"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(52428801));
    big.close();
    QFile exact(Fixture("exact.pdf"));
    QVERIFY(exact.open(QIODevice::WriteOnly) && exact.resize(52428800));
    exact.close();
    QVERIFY(::mkfifo(QFile::encodeName(Fixture("fifo.so")).constData(), 0600) == 0);
}

void BillsieveProcessTest::RejectsRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("requestId");
    const QByteArray file = QJsonDocument(QJsonArray{QStringLiteral("x.pdf")}).toJson(QJsonDocument::Compact);
    QTest::newRow("not json") << QByteArray("{") << "票据处理请求格式无效" << "";
    QTest::newRow("json array") << QByteArray("[]") << "票据处理请求格式无效" << "";
    QTest::newRow("empty input") << QByteArray() << "票据处理请求格式无效" << "";
    QTest::newRow("over 1 MiB") << QByteArray(R"({"requestId":"r","pad":")") + QByteArray(1048576, 'x') + "\"}"
                                << "票据处理请求格式无效" << "";
    QTest::newRow("schema absent") << QByteArray(R"({"requestId":"r","operation":"inspect"})") << "不支持的票据处理请求" << "r";
    QTest::newRow("schema as text") << QByteArray(R"({"schemaVersion":"1","requestId":"r","operation":"inspect"})")
                                    << "不支持的票据处理请求" << "r";
    QTest::newRow("schema with a fraction")
        << QByteArray(R"({"schemaVersion":1.5,"requestId":"r","operation":"inspect"})") << "不支持的票据处理请求" << "r";
    QTest::newRow("operation in other case") << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"Merge"})")
                                             << "不支持的票据处理请求" << "r";
    QTest::newRow("no inputs") << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[]})")
                               << "请选择 1–100 个 PDF 文件" << "r";
    QJsonArray many;
    for (int i = 0; i < 101; ++i)
        many.append(QStringLiteral("/nonexistent/%1.pdf").arg(i));
    QTest::newRow("101 inputs")
        << QJsonDocument(QJsonObject{{"schemaVersion", 1}, {"requestId", "r"}, {"operation", "inspect"}, {"inputs", many}})
               .toJson(QJsonDocument::Compact)
        << "请选择 1–100 个 PDF 文件" << "r";
    QTest::newRow("three pages a sheet, even for inspect")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","pagesPerSheet":3,"inputs":)") + file + "}"
        << "每页仅支持 1、2 或 4 页票据" << "r";
    // JSON forbids raw control characters in strings; Qt's parser takes them.
    QTest::newRow("raw NUL in a string")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[],"x":"a)") + QByteArray(1, '\0') + R"("})"
        << "票据处理请求格式无效" << "";
    QTest::newRow("raw line feed in a string")
        << QByteArray("{\"schemaVersion\":1,\"requestId\":\"r\n\",\"operation\":\"inspect\",\"inputs\":[]}")
        << "票据处理请求格式无效" << "";
    QTest::newRow("raw unit separator in a string")
        << QByteArray("{\"schemaVersion\":1,\"requestId\":\"r\x1f\",\"operation\":\"inspect\",\"inputs\":[]}")
        << "票据处理请求格式无效" << "";
    // Qt's parser would keep the value a repeated key replaces.
    QTest::newRow("repeated key")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[],"inputs":[]})")
        << "票据处理请求格式无效" << "";
    QTest::newRow("repeated key in an ignored object")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[],"x":{"a":[1],"a":0}})")
        << "票据处理请求格式无效" << "";
    QTest::newRow("repeated key written with an escape")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[],"input\u0073":[]})")
        << "票据处理请求格式无效" << "";
    QTest::newRow("escaped control characters are fine")
        << QByteArray(R"({"schemaVersion":1,"requestId":"r","operation":"inspect","inputs":[],"x":"\u0000\n\u001f"})")
        << "请选择 1–100 个 PDF 文件" << "r";
    QTest::newRow("request id as number")
        << QByteArray(R"({"schemaVersion":1,"requestId":5,"operation":"inspect","inputs":[]})")
        << "请选择 1–100 个 PDF 文件" << "";
}

void BillsieveProcessTest::RejectsRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, error);
    QFETCH(QString, requestId);
    // The checks come before the library is bound: a missing one is not noticed.
    const WorkerRun run = RunWorker(Billsieve(), {}, request, Environment("/nonexistent/libpdfium.so"));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.out.endsWith('\n'));
    const QJsonObject answer = Parse(run.out);
    QCOMPARE(answer.value("ok").toBool(true), false);
    QCOMPARE(answer.value("error").toString(), error);
    QCOMPARE(answer.value("requestId").toString("missing"), requestId);
    QCOMPARE(answer.value("schemaVersion").toInt(), 1);
    QCOMPARE(answer.size(), 4);
}

void BillsieveProcessTest::RequestOfExactlyTheLimitRuns()
{
    QByteArray request = QJsonDocument(QJsonObject{{"schemaVersion", 1},
                                                   {"requestId", "r"},
                                                   {"operation", "inspect"},
                                                   {"inputs", QJsonArray{Fixture("invoice.pdf")}}})
                             .toJson(QJsonDocument::Compact);
    request.append(QByteArray(1048576 - request.size(), ' '));
    const WorkerRun run = RunWorker(Billsieve(), {}, request, Environment());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Parse(run.out).value("ok").toBool(), true);
    const WorkerRun over = RunWorker(Billsieve(), {}, request + " ", Environment());
    QCOMPARE(Parse(over.out).value("error").toString(), QStringLiteral("票据处理请求格式无效"));
}

void BillsieveProcessTest::Inspects_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("error"); // empty: ok
    QTest::addColumn<int>("fileIndex");
    QTest::addColumn<int>("pages");

    const QString notPdf = QStringLiteral("不是可读取的 PDF；OFD 需要原转换组件");
    const QString size = QStringLiteral("单文件不超过 50 MB，一批总计不超过 100 MB");
    const QString damaged = QStringLiteral("PDF 损坏或需要打开密码");
    const QString pageLimit = QStringLiteral("一批最多处理 200 页，且文件须包含可读取页面");
    QTest::newRow("two files") << QStringList{"p5.pdf", "invoice.pdf"} << QJsonObject() << "" << -1 << 6;
    QTest::newRow("same file twice") << QStringList{"p5.pdf", "p5.pdf"} << QJsonObject() << "重复选择，请移除重复文件" << 1 << 0;
    QTest::newRow("same file twice, allowed")
        << QStringList{"p5.pdf", "p5.pdf"} << QJsonObject{{"allowDuplicates", true}} << "" << -1 << 10;
    QTest::newRow("same content, two names") << QStringList{"p5.pdf", "copy-of-p5.pdf"} << QJsonObject() << "" << -1 << 10;
    QTest::newRow("upper-case suffix") << QStringList{"INVOICE.PDF"} << QJsonObject() << "" << -1 << 1;
    QTest::newRow("ofd file") << QStringList{"invoice.pdf", "invoice.ofd"} << QJsonObject() << notPdf << 1 << 0;
    QTest::newRow("missing file") << QStringList{"missing.pdf"} << QJsonObject() << notPdf << 0 << 0;
    QTest::newRow("empty file") << QStringList{"empty.pdf"} << QJsonObject() << size << 0 << 0;
    QTest::newRow("one byte over 50 MB") << QStringList{"big.pdf"} << QJsonObject() << size << 0 << 0;
    QTest::newRow("exactly 50 MB passes the size checks") << QStringList{"exact.pdf"} << QJsonObject() << damaged << 0 << 0;
    QTest::newRow("encrypted") << QStringList{"encrypted.pdf"} << QJsonObject() << damaged << 0 << 0;
    QTest::newRow("garbage") << QStringList{"garbage.pdf"} << QJsonObject() << damaged << 0 << 0;
    QTest::newRow("page tree that loops") << QStringList{"p5.pdf", "page-cycle.pdf"} << QJsonObject() << damaged << 1 << 0;
    QTest::newRow("cut before its catalog") << QStringList{"truncated.pdf"} << QJsonObject() << damaged << 0 << 0;
    QTest::newRow("cut before its cross-references") << QStringList{"no-xref.pdf"} << QJsonObject() << "" << -1 << 1;
    QTest::newRow("no pages") << QStringList{"no-pages.pdf"} << QJsonObject() << pageLimit << 0 << 0;
    QTest::newRow("201 pages") << QStringList{"p201.pdf"} << QJsonObject() << pageLimit << 0 << 0;
    QTest::newRow("200 and 5 pages") << QStringList{"p200.pdf", "p5.pdf"} << QJsonObject() << pageLimit << 1 << 0;
    QTest::newRow("hash list too short")
        << QStringList{"p5.pdf", "invoice.pdf"} << QJsonObject{{"expectedHashes", QJsonArray{"x"}}}
        << "文件检查凭证不完整，请重新检查。" << -1 << 0;
    QTest::newRow("hash list of another type")
        << QStringList{"p5.pdf"} << QJsonObject{{"expectedHashes", "x"}} << "文件检查凭证不完整，请重新检查。" << -1 << 0;
}

void BillsieveProcessTest::Inspects()
{
    QFETCH(QStringList, inputs);
    QFETCH(QJsonObject, extra);
    QFETCH(QString, error);
    QFETCH(int, fileIndex);
    QFETCH(int, pages);
    QJsonObject request = extra;
    request.insert("requestId", "i");
    request.insert("operation", "inspect");
    QJsonArray paths;
    for (const QString &name : inputs)
        paths.append(Fixture(name));
    request.insert("inputs", paths);
    int exitCode = -1;
    const QJsonObject answer = Run(request, &exitCode);
    QCOMPARE(answer.value("requestId").toString(), QStringLiteral("i"));
    if (error.isEmpty()) {
        QCOMPARE(exitCode, 0);
        QCOMPARE(answer.value("ok").toBool(), true);
        QCOMPARE(answer.value("pages").toInt(), pages);
        QCOMPARE(answer.value("files").toArray().size(), inputs.size());
        return;
    }
    QCOMPARE(exitCode, 1);
    QCOMPARE(answer.value("error").toString(), error);
    QCOMPARE(answer.contains("fileIndex"), fileIndex >= 0);
    if (fileIndex >= 0)
        QCOMPARE(answer.value("fileIndex").toInt(), fileIndex);
    QVERIFY(!answer.contains("page"));
}

void BillsieveProcessTest::LibraryMissingOrIncomplete_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("error");
    // A configured path names the library itself: no fall-back beside the program.
    QTest::newRow("missing file") << "/nonexistent/libpdfium.so" << "PDF 处理组件缺失或版本不匹配";
    QTest::newRow("a folder") << QDir::tempPath() << "PDF 处理组件缺失或版本不匹配";
    // Opening a FIFO would wait for a writer.
    QTest::newRow("a FIFO") << Fixture("fifo.so") << "PDF 处理组件缺失或版本不匹配";
    QTest::newRow("without FPDF_DeviceToPage") << StubPdfiumPath("no_device_to_page") << "PDF 处理组件缺失或版本不匹配";
    QTest::newRow("empty means unset") << "" << "";
}

void BillsieveProcessTest::LibraryMissingOrIncomplete()
{
    QFETCH(QString, library);
    QFETCH(QString, error);
    const QByteArray path = library.toUtf8();
    const QByteArray request = QJsonDocument(QJsonObject{{"schemaVersion", 1},
                                                         {"requestId", "l"},
                                                         {"operation", "inspect"},
                                                         {"inputs", QJsonArray{Fixture("p5.pdf")}}})
                                   .toJson(QJsonDocument::Compact);
    const WorkerRun run = RunWorker(Billsieve(), {}, request, Environment(path.constData()));
    QVERIFY(!run.crashed);
    const QJsonObject answer = Parse(run.out);
    QCOMPARE(answer.value("error").toString(), error);
    QCOMPARE(run.exitCode, error.isEmpty() ? 0 : 1);
    QVERIFY(!answer.contains("fileIndex"));
}

void BillsieveProcessTest::UnwritableAnswerGivesExitCodeTwo_data()
{
    QTest::addColumn<QString>("redirect"); // of standard output, for the shell; %1 a pipe's write end
    QTest::newRow("standard output closed") << ">&-";
    QTest::newRow("device full") << ">/dev/full";
    QTest::newRow("pipe without a reader") << ">&%1";
}

void BillsieveProcessTest::UnwritableAnswerGivesExitCodeTwo()
{
    QFETCH(QString, redirect);
    // The pipe's read end is closed before the worker starts; the shell
    // inherits the write end.
    int pipe[2];
    QVERIFY(::pipe(pipe) == 0);
    ::close(pipe[0]);
    QProcess shell;
    shell.setProcessEnvironment(Environment());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + redirect.arg(pipe[1]), Billsieve()});
    const bool started = shell.waitForStarted();
    ::close(pipe[1]);
    QVERIFY(started);
    shell.write(QJsonDocument(QJsonObject{{"schemaVersion", 1},
                                          {"requestId", "w"},
                                          {"operation", "inspect"},
                                          {"inputs", QJsonArray{Fixture("p5.pdf")}}})
                    .toJson(QJsonDocument::Compact));
    shell.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(shell));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 2);
}

void BillsieveProcessTest::InspectReportsFileRecords()
{
    int exitCode = -1;
    QByteArray err;
    const QString digest = Sha256(Fixture("p5.pdf"));
    const QJsonObject answer = Run({{"requestId", 9},
                                    {"operation", "inspect"},
                                    {"progress", true},
                                    {"inputs", QJsonArray{Fixture("p5.pdf"), Fixture("invoice.pdf")}},
                                    {"expectedHashes", QJsonArray{digest, Sha256(Fixture("invoice.pdf"))}}},
                                   &exitCode, &err);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("requestId").toString("x"), QString());
    const QJsonObject first = answer.value("files").toArray().at(0).toObject();
    QCOMPARE(first.value("index").toInt(), 0);
    QCOMPARE(first.value("pages").toInt(), 5);
    QCOMPARE(first.value("sha256").toString(), digest);
    QCOMPARE(first.value("bytes").toInt(), int(QFileInfo(Fixture("p5.pdf")).size()));
    // Progress lines copy the request id as it was (here a number).
    const QList<QByteArray> lines = err.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1), QByteArray(R"({"completed":2,"event":"progress","requestId":9,"total":2})"));

    const QJsonObject changed = Run({{"requestId", "h"},
                                     {"operation", "inspect"},
                                     {"inputs", QJsonArray{Fixture("p5.pdf")}},
                                     {"expectedHashes", QJsonArray{digest.toUpper()}}});
    QCOMPARE(changed.value("error").toString(), QStringLiteral("文件检查后已变化，请重新检查。"));
    QCOMPARE(changed.value("fileIndex").toInt(), 0);
}

void BillsieveProcessTest::InspectBatchJudgesEachFile()
{
    int exitCode = -1;
    QByteArray err;
    const QJsonObject answer =
        Run({{"requestId", "b"},
             {"operation", "inspectBatch"},
             {"expectedHashes", QJsonArray{"ignored"}},
             {"inputs", QJsonArray{Fixture("p5.pdf"), Fixture("encrypted.pdf"), Fixture("invoice.pdf"), Fixture("copy-of-p5.pdf")}}},
            &exitCode, &err);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("ok").toBool(), true);
    QCOMPARE(answer.value("batchError").toString(), QString());
    QCOMPARE(answer.value("pages").toInt(), 11);
    const QJsonArray files = answer.value("files").toArray();
    QCOMPARE(files.size(), 4);
    QCOMPARE(files.at(1).toObject().value("ok").toBool(), false);
    QCOMPARE(files.at(1).toObject().value("pages").toInt(), 0);
    QCOMPARE(files.at(1).toObject().value("error").toString(), QStringLiteral("PDF 损坏或需要打开密码"));
    QVERIFY(!files.at(1).toObject().contains("sha256"));
    QCOMPARE(files.at(3).toObject().value("duplicateOf").toInt(), 0);
    QVERIFY(!files.at(0).toObject().contains("duplicateOf"));
    QCOMPARE(answer.value("bytes").toInt(),
             int(2 * QFileInfo(Fixture("p5.pdf")).size() + QFileInfo(Fixture("invoice.pdf")).size()));
    QCOMPARE(err.count('\n'), 4);
}

void BillsieveProcessTest::InspectBatchLimits_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<QString>("batchError");
    QTest::addColumn<QString>("firstError");
    QTest::newRow("201 usable pages") << QStringList{"p200.pdf", "p5.pdf"} << 1
                                      << "所选可用文件超过200页，请移除部分文件后重新检查。" << "";
    QTest::newRow("file over 50 MB") << QStringList{"big.pdf", "p5.pdf"} << 1
                                     << "所选文件超过大小检查上限，请移除部分文件后重新检查。"
                                     << "超过单文件 50 MB 或整批 100 MB 检查上限，请移除或缩小批次后重试。";
    QTest::newRow("three pages a sheet") << QStringList{"p5.pdf", "invoice.pdf"} << 3 << "" << "每页仅支持 1、2 或 4 页票据";
}

void BillsieveProcessTest::InspectBatchLimits()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, pagesPerSheet);
    QFETCH(QString, batchError);
    QFETCH(QString, firstError);
    QJsonArray paths;
    for (const QString &name : inputs)
        paths.append(Fixture(name));
    int exitCode = -1;
    const QJsonObject answer =
        Run({{"requestId", "b"}, {"operation", "inspectBatch"}, {"pagesPerSheet", pagesPerSheet}, {"inputs", paths}}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("ok").toBool(), true);
    QCOMPARE(answer.value("batchError").toString(), batchError);
    QCOMPARE(answer.value("files").toArray().at(0).toObject().value("error").toString(), firstError);
}

void BillsieveProcessTest::Merges_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<double>("sheetWidth");
    QTest::newRow("one a sheet") << QStringList{"p5.pdf"} << 1 << false << "one.pdf" << 5 << 595.2756;
    QTest::newRow("landscape changes nothing at one a sheet") << QStringList{"p5.pdf"} << 1 << true << "one-l.pdf" << 5 << 595.2756;
    QTest::newRow("two a sheet") << QStringList{"p5.pdf"} << 2 << false << "two.pdf" << 3 << 595.0;
    QTest::newRow("two a sheet, landscape") << QStringList{"p5.pdf"} << 2 << true << "two-l.pdf" << 3 << 842.0;
    QTest::newRow("four a sheet") << QStringList{"p5.pdf"} << 4 << false << "four.pdf" << 2 << 595.0;
    QTest::newRow("upper-case output suffix") << QStringList{"invoice.pdf", "p5.pdf"} << 4 << true << "FOUR.PDF" << 2 << 842.0;
    QTest::newRow("annotated page at one a sheet") << QStringList{"annotated.pdf"} << 1 << false << "annot.pdf" << 1 << 595.2756;
    QTest::newRow("200 pages") << QStringList{"p200.pdf"} << 4 << false << "p200.pdf" << 50 << 595.0;
}

void BillsieveProcessTest::Merges()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, pagesPerSheet);
    QFETCH(bool, landscape);
    QFETCH(QString, outputName);
    QFETCH(int, sheets);
    QFETCH(double, sheetWidth);
    QJsonArray paths, hashes;
    for (const QString &name : inputs) {
        paths.append(Fixture(name));
        hashes.append(Sha256(Fixture(name)));
    }
    const QString output = m_out.filePath(outputName);
    int exitCode = -1;
    const QJsonObject answer = Run({{"requestId", "m"},
                                    {"operation", "merge"},
                                    {"inputs", paths},
                                    {"expectedHashes", hashes},
                                    {"pagesPerSheet", pagesPerSheet},
                                    {"landscape", landscape},
                                    {"output", output}},
                                   &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("pages").toInt(), sheets);
    QCOMPARE(answer.value("output").toString(), output);
    QCOMPARE(answer.value("cropResults").toArray().size(), 0);
    QVERIFY(answer.value("cropResults").isArray());
    QCOMPARE(QDir(m_out.path()).entryList({outputName + ".*"}, QDir::Files).size(), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Not left owner-only as temporary files are.
    QCOMPARE(bool(QFileInfo(output).permissions() & QFileDevice::ReadGroup), !(mask & S_IRGRP));

    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    QVERIFY(document);
    QCOMPARE(FPDF_GetPageCount(document), sheets);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    QVERIFY(qAbs(FPDF_GetPageWidth(page) - sheetWidth) < 0.01);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
}

void BillsieveProcessTest::MergeOnePerSheetKeepsAnnotations()
{
    const QString output = m_out.filePath("annotations.pdf");
    int exitCode = -1;
    const QJsonObject answer =
        Run({{"requestId", "a"},
             {"operation", "merge"},
             {"inputs", QJsonArray{Fixture("p5.pdf"), Fixture("annotated-second.pdf")}},
             {"output", output}},
            &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("pages").toInt(), 7);

    const QpdfView merged = ReadWithQpdf(output);
    QCOMPARE(merged.pages.size(), 7);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!merged.Value(merged.pages.at(i)).contains("/Annots"));
    // Page 2 of the second file: its note and its link, both on their new page.
    const QString last = merged.pages.at(6);
    const QJsonArray annots = merged.Value(last).value("/Annots").toArray();
    QCOMPARE(annots.size(), 2);
    const QJsonObject note = merged.Value(annots.at(0).toString());
    QCOMPARE(note.value("/Subtype").toString(), QStringLiteral("/Text"));
    QCOMPARE(note.value("/Contents").toString(), QStringLiteral("u:请核对金额"));
    QCOMPARE(note.value("/P").toString(), last);
    const QJsonObject link = merged.Value(annots.at(1).toString());
    QCOMPARE(link.value("/Subtype").toString(), QStringLiteral("/Link"));
    QCOMPARE(link.value("/P").toString(), last);
    // Its destination page is not copied along: the file holds its 7 pages only.
    int pageObjects = 0;
    for (const QJsonValue &object : merged.objects) {
        const QJsonObject value = object.toObject().value("value").toObject();
        pageObjects += value.value("/Type").toString() == QLatin1String("/Page");
    }
    QCOMPARE(pageObjects, 7);
}

void BillsieveProcessTest::MergeFailuresLeaveNothing_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("fileIndex");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("smartCrop");
    const QString existing = QStringLiteral("请选择尚不存在的 PDF 输出文件，原文件不会覆盖");
    QTest::newRow("annotated page, two a sheet")
        << QStringList{"p5.pdf", "annotated.pdf"} << 2 << "a.pdf"
        << "含批注、印章或表单，当前拼版无法保证外观完整；请选择保留原页模式。" << 1 << 1 << false;
    QTest::newRow("output exists") << QStringList{"missing.pdf"} << 1 << "@existing" << existing << -1 << 0 << false;
    QTest::newRow("output empty") << QStringList{"p5.pdf"} << 1 << "" << existing << -1 << 0 << false;
    QTest::newRow("output not pdf") << QStringList{"p5.pdf"} << 1 << "out.txt" << existing << -1 << 0 << false;
    QTest::newRow("output folder missing") << QStringList{"p5.pdf"} << 1 << "no-folder/out.pdf" << "输出目录不可写" << -1 << 0 << false;
    QTest::newRow("page tree that loops") << QStringList{"p5.pdf", "page-cycle.pdf"} << 1 << "c.pdf"
                                          << "PDF 损坏或需要打开密码" << 1 << 0 << false;
    QTest::newRow("201 pages in all") << QStringList{"p200.pdf", "invoice.pdf"} << 1 << "b.pdf"
                                      << "一批最多处理 200 页，且文件须包含可读取页面" << 1 << 0 << false;
    // Earlier inputs are still being cropped when a later one fails.
    QTest::newRow("later input fails during smart crop")
        << QStringList{"invoice.pdf", "p5.pdf", "page-cycle.pdf"} << 4 << "d.pdf" << "PDF 损坏或需要打开密码" << 2 << 0
        << true;
}

void BillsieveProcessTest::MergeFailuresLeaveNothing()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, pagesPerSheet);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(int, fileIndex);
    QFETCH(int, page);
    QFETCH(bool, smartCrop);
    QTemporaryDir folder;
    QString outputPath = output.isEmpty() ? QString() : folder.filePath(output);
    if (output == QLatin1String("@existing")) {
        outputPath = folder.filePath("existing.pdf");
        QFile file(outputPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
    }
    QJsonArray paths;
    for (const QString &name : inputs)
        paths.append(Fixture(name));
    int exitCode = -1;
    const QJsonObject answer = Run(
        {{"requestId", "f"},
         {"operation", "merge"},
         {"inputs", paths},
         {"pagesPerSheet", pagesPerSheet},
         {"smartCrop", smartCrop},
         {"output", outputPath}},
        &exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(answer.value("error").toString(), error);
    QCOMPARE(answer.value("fileIndex").toInt(-1), fileIndex);
    QCOMPARE(answer.value("page").toInt(0), page);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(left, output == QLatin1String("@existing") ? QStringList{"existing.pdf"} : QStringList());
}

void BillsieveProcessTest::FourUpPortraitTurnsLandscapePages_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("turned");
    QTest::newRow("portrait sheets turn it") << false << true;
    QTest::newRow("landscape sheets keep it") << true << false;
}

void BillsieveProcessTest::FourUpPortraitTurnsLandscapePages()
{
    QFETCH(bool, landscape);
    QFETCH(bool, turned);
    const QString output = m_out.filePath(QStringLiteral("turn-%1.pdf").arg(landscape));
    int exitCode = -1;
    Run({{"requestId", "t"},
         {"operation", "merge"},
         {"inputs", QJsonArray{Fixture("landscape.pdf")}},
         {"pagesPerSheet", 4},
         {"landscape", landscape},
         {"output", output}},
        &exitCode);
    QCOMPARE(exitCode, 0);
    // The two first characters of "横向页面" run across or down the sheet.
    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
    QVERIFY(text && FPDFText_CountChars(text) >= 2);
    double l0, r0, b0, t0, l1, r1, b1, t1;
    FPDFText_GetCharBox(text, 0, &l0, &r0, &b0, &t0);
    FPDFText_GetCharBox(text, 1, &l1, &r1, &b1, &t1);
    const bool runsDown = qAbs(b1 - b0) > qAbs(l1 - l0);
    FPDFText_ClosePage(text);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
    QCOMPARE(runsDown, turned);
}

void BillsieveProcessTest::SmartCropTrimsOrKeeps()
{
    const QString output = m_out.filePath("cropped.pdf");
    int exitCode = -1;
    const QJsonObject answer =
        Run({{"requestId", "c"},
             {"operation", "merge"},
             {"smartCrop", true},
             {"inputs", QJsonArray{Fixture("invoice.pdf"), Fixture("blank.pdf"), Fixture("annotated.pdf"), Fixture("rot90.pdf"),
                                   Fixture("p5.pdf")}},
             {"output", output}},
            &exitCode);
    QCOMPARE(exitCode, 0);
    const QJsonArray results = answer.value("cropResults").toArray();
    QCOMPARE(results.size(), 9);
    const auto message = [&](int i) { return results.at(i).toObject().value("message").toString(); };
    QCOMPARE(message(0), QStringLiteral("已裁去外围空白，已核对可见内容与文字边界"));
    QCOMPARE(message(1), QStringLiteral("无法可靠确定内容边界，保留原页"));
    QCOMPARE(message(2), QStringLiteral("含旋转或批注，保留原页"));
    QCOMPARE(message(3), QStringLiteral("含旋转或批注，保留原页"));
    QCOMPARE(results.at(8).toObject().value("fileIndex").toInt(), 4);
    QCOMPARE(results.at(8).toObject().value("page").toInt(), 5);

    // The invoice frame (100..400 x 500..700, 1 point lines) plus 12 points.
    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    QCOMPARE(FPDF_GetPageCount(document), 9);
    FPDF_PAGE page = FPDF_LoadPage(document, 0);
    float l = 0, b = 0, r = 0, t = 0;
    QVERIFY(FPDFPage_GetMediaBox(page, &l, &b, &r, &t));
    QVERIFY2(l >= 86 && l <= 88 && b >= 486 && b <= 488 && r >= 412 && r <= 414 && t >= 712 && t <= 714,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(l).arg(b).arg(r).arg(t)));
    FPDF_ClosePage(page);
    page = FPDF_LoadPage(document, 1);
    QVERIFY(qAbs(FPDF_GetPageWidth(page) - 595.2756) < 0.01);
    FPDF_ClosePage(page);
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
}

// A 1,100-unit square page with /UserUnit 2: its side is 1,100 in the units
// of its boxes, within the rendering limit, and its frame (100..300 x
// 100..200) is found and kept with 12 units around it.
void BillsieveProcessTest::SmartCropMeasuresInOneUnit()
{
    const QString output = m_out.filePath("user-unit.pdf");
    int exitCode = -1;
    const QJsonObject answer = Run({{"requestId", "u"},
                                    {"operation", "merge"},
                                    {"smartCrop", true},
                                    {"inputs", QJsonArray{Fixture("user-unit-large.pdf"), Fixture("user-unit.pdf")}},
                                    {"output", output}},
                                   &exitCode);
    QCOMPARE(exitCode, 0);
    const QJsonArray results = answer.value("cropResults").toArray();
    QCOMPARE(results.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(results.at(i).toObject().value("message").toString(),
                 QStringLiteral("已裁去外围空白，已核对可见内容与文字边界"));
    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    QCOMPARE(FPDF_GetPageCount(document), 2);
    for (int i = 0; i < 2; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(document, i);
        float l = 0, b = 0, r = 0, t = 0;
        QVERIFY(FPDFPage_GetMediaBox(page, &l, &b, &r, &t));
        QVERIFY2(l >= 86 && l <= 88 && b >= 86 && b <= 88 && r >= 312 && r <= 314 && t >= 212 && t <= 214,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(l).arg(b).arg(r).arg(t)));
        FPDF_ClosePage(page);
    }
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
}

void BillsieveProcessTest::SmartCropSpendsOnePixelBudgetPerRequest_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("lastFile");
    QTest::addColumn<int>("lastPage");
    QTest::newRow("one input") << QStringList{"crop-budget.pdf"} << 0 << 66;
    // Inputs are cropped at the same time; the two short ones must not take
    // what the long first one needs.
    QTest::newRow("three inputs cropped at once")
        << QStringList{"budget-squares.pdf", "budget-small.pdf", "budget-square.pdf"} << 2 << 1;
}

void BillsieveProcessTest::SmartCropSpendsOnePixelBudgetPerRequest()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, lastFile);
    QFETCH(int, lastPage);
    const QString output = m_out.filePath(QStringLiteral("budget-%1.pdf").arg(inputs.size()));
    QJsonArray paths;
    for (const QString &name : inputs)
        paths.append(Fixture(name));
    int exitCode = -1;
    QByteArray err;
    const QJsonObject answer = Run({{"requestId", "b"},
                                    {"operation", "merge"},
                                    {"smartCrop", true},
                                    {"progress", true},
                                    {"inputs", paths},
                                    {"output", output}},
                                   &exitCode, &err);
    QCOMPARE(exitCode, 0);
    const QJsonArray results = answer.value("cropResults").toArray();
    QCOMPARE(results.size(), 66);
    const QString cropped = QStringLiteral("已裁去外围空白，已核对可见内容与文字边界");
    // 64 squares of 2896 x 2896 pixels, then the small page of 256 x 448
    // takes the rest exactly; the last square finds none left.
    for (int i = 0; i < 65; ++i)
        QCOMPARE(results.at(i).toObject().value("message").toString(), cropped);
    QCOMPARE(results.at(65).toObject().value("message").toString(), QStringLiteral("达到裁剪像素上限，保留原页"));
    QCOMPARE(results.at(65).toObject().value("fileIndex").toInt(), lastFile);
    QCOMPARE(results.at(65).toObject().value("page").toInt(), lastPage);
    // Progress in input order, one line per input.
    const QList<QByteArray> lines = err.trimmed().split('\n');
    QCOMPARE(lines.size(), inputs.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(QJsonDocument::fromJson(lines.at(i)).object().value("completed").toInt(), i + 1);

    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    QCOMPARE(FPDF_GetPageCount(document), 66);
    const auto width = [&](int index) {
        FPDF_PAGE page = FPDF_LoadPage(document, index);
        const double value = FPDF_GetPageWidth(page);
        FPDF_ClosePage(page);
        return value;
    };
    QVERIFY2(width(63) < 240, qPrintable(QString::number(width(63))));
    QVERIFY2(width(64) < 80, qPrintable(QString::number(width(64))));
    QCOMPARE(width(65), 1448.0);
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
}

void BillsieveProcessTest::PagesSitInTheirCells_data()
{
    // Cells as "column,row" from the top left, for pages 1 to 5 of p5.pdf;
    // each page's text "第 k 页" stands in its upper left.
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("two a sheet, stacked") << 2 << false << QStringList{"0,0", "0,1", "0,0", "0,1", "0,0"};
    QTest::newRow("two a sheet, side by side") << 2 << true << QStringList{"0,0", "1,0", "0,0", "1,0", "0,0"};
    QTest::newRow("four a sheet") << 4 << false << QStringList{"0,0", "1,0", "0,1", "1,1", "0,0"};
    QTest::newRow("four a sheet, landscape") << 4 << true << QStringList{"0,0", "1,0", "0,1", "1,1", "0,0"};
}

void BillsieveProcessTest::PagesSitInTheirCells()
{
    QFETCH(int, pagesPerSheet);
    QFETCH(bool, landscape);
    QFETCH(QStringList, cells);
    const QString output = m_out.filePath(QStringLiteral("cells-%1-%2.pdf").arg(pagesPerSheet).arg(landscape));
    int exitCode = -1;
    Run({{"requestId", "p"},
         {"operation", "merge"},
         {"inputs", QJsonArray{Fixture("p5.pdf")}},
         {"pagesPerSheet", pagesPerSheet},
         {"landscape", landscape},
         {"output", output}},
        &exitCode);
    QCOMPARE(exitCode, 0);
    const int columns = pagesPerSheet == 2 && !landscape ? 1 : 2;
    const int rows = pagesPerSheet / columns;
    FPDF_InitLibrary();
    FPDF_DOCUMENT document = FPDF_LoadDocument(QFile::encodeName(output).constData(), nullptr);
    QVERIFY(document);
    for (int number = 1; number <= 5; ++number) {
        const int sheet = (number - 1) / pagesPerSheet;
        FPDF_PAGE page = FPDF_LoadPage(document, sheet);
        const double width = FPDF_GetPageWidth(page), height = FPDF_GetPageHeight(page);
        QCOMPARE(width, landscape ? 842.0 : 595.0);
        FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
        QString found;
        for (int i = 0; i < FPDFText_CountChars(text); ++i) {
            if (FPDFText_GetUnicode(text, i) != unsigned('0' + number))
                continue;
            double left, right, bottom, top;
            FPDFText_GetCharBox(text, i, &left, &right, &bottom, &top);
            const int column = int((left + right) / 2 / (width / columns));
            const int row = int((height - (bottom + top) / 2) / (height / rows));
            found = QStringLiteral("%1,%2").arg(column).arg(row);
        }
        FPDFText_ClosePage(text);
        FPDF_ClosePage(page);
        QCOMPARE(found, cells.at(number - 1));
    }
    FPDF_CloseDocument(document);
    FPDF_DestroyLibrary();
}

// The /Rotate of each page of turned-invoices.pdf, page 4's inherited.
const QList<int> kTurnedRotations {90, 180, 270, 90, 0, 0, 90, 270};

void BillsieveProcessTest::TurnedAndBoxedPagesLieWholeInTheirCells_data()
{
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("separateFiles");
    QTest::newRow("two a sheet, stacked") << 2 << false << false;
    QTest::newRow("two a sheet, side by side") << 2 << true << false;
    QTest::newRow("four a sheet") << 4 << false << false;
    QTest::newRow("four a sheet, landscape") << 4 << true << false;
    QTest::newRow("four a sheet, one file a page") << 4 << false << true;
}

// Landscape invoices turned by /Rotate 90, 180 and 270 (one inheriting it
// from the page tree), with media boxes off the origin, inherited or cut by
// a smaller crop box (turned-invoices.pdf), merged as the invoice panel asks:
// every page's corner marks and its 发票号码, 税率 and 税额 stand inside the
// page's own cell of its sheet, and the page fills most of its cell's width
// or height. Read back with poppler, not with the library that wrote it.
void BillsieveProcessTest::TurnedAndBoxedPagesLieWholeInTheirCells()
{
    QFETCH(int, pagesPerSheet);
    QFETCH(bool, landscape);
    QFETCH(bool, separateFiles);
    const int count = 8;
    QJsonArray inputs;
    QJsonArray hashes;
    if (separateFiles) {
        for (int k = 1; k <= count; ++k) {
            const QString page = m_out.filePath(QStringLiteral("turned-page-%1.pdf").arg(k));
            if (!QFileInfo::exists(page)) {
                QProcess qpdf;
                qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--empty"), QStringLiteral("--pages"),
                                                    Fixture("turned-invoices.pdf"), QString::number(k),
                                                    QStringLiteral("--"), page});
                QVERIFY(WaitForOutsideProgram(qpdf) && qpdf.exitCode() == 0);
            }
            inputs.append(page);
        }
    } else {
        inputs.append(Fixture("turned-invoices.pdf"));
    }
    for (const QJsonValue &input : qAsConst(inputs))
        hashes.append(Sha256(input.toString()));
    const QString output = m_out.filePath(
        QStringLiteral("turned-%1-%2-%3.pdf").arg(pagesPerSheet).arg(landscape).arg(separateFiles));
    int exitCode = -1;
    const QJsonObject answer = Run({{"requestId", "turned"},
                                    {"operation", "merge"},
                                    {"inputs", inputs},
                                    {"output", output},
                                    {"pagesPerSheet", pagesPerSheet},
                                    {"landscape", landscape},
                                    {"progress", false},
                                    {"expectedHashes", hashes},
                                    {"allowDuplicates", true},
                                    {"smartCrop", false}},
                                   &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answer.value("pages").toInt(), count / pagesPerSheet);
    const int columns = pagesPerSheet == 2 && !landscape ? 1 : 2;
    const int rows = pagesPerSheet / columns;
    const QList<PlacedPage> sheets = WordsWithPdftotext(output);
    QCOMPARE(sheets.size(), count / pagesPerSheet);
    QList<QRectF> pageMarks;
    for (int k = 1; k <= count; ++k) {
        const PlacedPage &sheet = sheets.at((k - 1) / pagesPerSheet);
        const int slot = (k - 1) % pagesPerSheet;
        const QSizeF cellSize(sheet.size.width() / columns, sheet.size.height() / rows);
        const QRectF cell(QPointF((slot % columns) * cellSize.width(), (slot / columns) * cellSize.height()), cellSize);
        const QRectF allowed = cell.adjusted(-0.5, -0.5, 0.5, 0.5);
        QRectF marks;
        QStringList missing {QStringLiteral("TL%1").arg(k), QStringLiteral("TR%1").arg(k), QStringLiteral("BL%1").arg(k),
                             QStringLiteral("BR%1").arg(k)};
        for (const PlacedWord &word : sheet.words) {
            if (!missing.contains(word.text))
                continue;
            missing.removeAll(word.text);
            marks = marks.united(word.box);
            QVERIFY2(allowed.contains(word.box),
                     qPrintable(QStringLiteral("%1 at %2,%3-%4,%5 outside its cell %6,%7-%8,%9")
                                    .arg(word.text).arg(word.box.left()).arg(word.box.top()).arg(word.box.right())
                                    .arg(word.box.bottom()).arg(cell.left()).arg(cell.top()).arg(cell.right())
                                    .arg(cell.bottom())));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        // Scaled to fit, not shrunk to a corner: the corner marks span most
        // of the cell one way.
        QVERIFY2(marks.width() > 0.9 * cellSize.width() || marks.height() > 0.9 * cellSize.height(),
                 qPrintable(QStringLiteral("page %1 spans %2 x %3").arg(k).arg(marks.width()).arg(marks.height())));
        pageMarks.append(marks);
        // Turned as a viewer turns it: /Rotate clockwise, and a page shown
        // landscape a quarter back on portrait sheets of four.
        int turn = kTurnedRotations.at(k - 1);
        if (pagesPerSheet == 4 && !landscape && turn % 180 == 0)
            turn += 270;
        const QPointF expected = QList<QPointF>{marks.topLeft(), marks.topRight(), marks.bottomRight(),
                                                marks.bottomLeft()}.at((turn / 90) % 4);
        for (const PlacedWord &word : sheet.words)
            if (word.text == QStringLiteral("TL%1").arg(k))
                QVERIFY2(qAbs(word.box.center().x() - expected.x()) < 20 && qAbs(word.box.center().y() - expected.y()) < 20,
                         qPrintable(QStringLiteral("TL%1 not in the corner a turn of %2 puts it").arg(k).arg(turn % 360)));
    }
    // The invoice's own fields stand between their page's corner marks, so
    // inside its cell: one of each on every page.
    for (const QString &field : {QStringLiteral("发票号码"), QStringLiteral("税率"), QStringLiteral("税额")}) {
        QList<int> seen;
        for (int s = 0; s < sheets.size(); ++s) {
            for (const PlacedWord &word : sheets.at(s).words) {
                if (word.text != field)
                    continue;
                int owner = 0;
                for (int k = s * pagesPerSheet + 1; k <= (s + 1) * pagesPerSheet; ++k)
                    if (pageMarks.at(k - 1).adjusted(-1, -1, 1, 1).contains(word.box))
                        owner = k;
                QVERIFY2(owner > 0, qPrintable(QStringLiteral("%1 on sheet %2 lies in no page").arg(field).arg(s + 1)));
                seen.append(owner);
            }
        }
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

QTEST_GUILESS_MAIN(BillsieveProcessTest)
#include "billsieve_process_test.moc"
