/*
 * Checks the request and answer protocol of the sheetlynx worker: one JSON request goes in, one
 * line of JSON comes out. initTestCase fills a folder with one real workbook and a set of awkward
 * files; Qt Test runs it first, so the data functions may already use those paths. The table of
 * requests, the exact bytes of an answer and the size limit are tested through RunWorkerRequest.
 * The last two tests start the built program as a process, because closed input, exit codes and a
 * failing output only show there.
 */
#include "tests/support/test_install_tree.h"
#include "tests/support/outside_program.h"
#include "tests/workers/sheetlynx/worker_answer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Pastes the path and the id in without escaping, so a quote or backslash in either would change
// the JSON itself. The tests rely on the exact spelling: they edit the result by replacing texts
// such as "schemaVersion":1 or "abc", and a space after a colon would make those replacements find
// nothing.
QByteArray Request(const QString &path, const QByteArray &requestId = "abc")
{
    return "{\"schemaVersion\":1,\"requestId\":\"" + requestId + "\",\"path\":\"" + path.toUtf8() + "\"}";
}

} // namespace

class SheetlynxProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Answers_data();
    void Answers();
    void AnswerShape();
    void RequestSizeLimit();
    void BuiltProgram_data();
    void BuiltProgram();
    void ClosedOutputExitsWithTwo();

private:
    // Filled once in initTestCase and only read by the tests after it.
    TestInstallTree m_tree;
    // Path of the one readable workbook. Every row that expects an answer without an error points
    // here.
    QString m_xlsx;
};

void SheetlynxProtocolTest::initTestCase()
{
    // A tiny but valid package is enough for the request checks.
    QProcess python;
    m_xlsx = m_tree.Path(QStringLiteral("book.xlsx"));
    // With -c, Python puts the next argument in sys.argv[1], so the path reaches the script
    // without being quoted into its source. The interpreter needs openpyxl installed.
    python.start(PythonProgram(), {QStringLiteral("-c"),
                                   QStringLiteral("import openpyxl,sys\nwb=openpyxl.Workbook()\nwb.active['A1']='x'\nwb.save(sys.argv[1])"),
                                   m_xlsx});
    // A failure in initTestCase makes Qt Test skip the remaining test functions, so none of them
    // runs against a half-filled folder.
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    m_tree.AddFolder(QStringLiteral("folder.xlsx"));
    m_tree.AddFile(QStringLiteral("empty.txt"));
    m_tree.AddFile(QStringLiteral("note.txt"), "text");
    // The explicit length 6 keeps the NUL and the byte after it; built from the literal alone, the
    // array would end after "junk".
    m_tree.AddFile(QStringLiteral("a.b.Xls"), QByteArray("junk\0\x01", 6));  // binary junk, not a text table
    m_tree.AddFile(QStringLiteral("UPPER.XLSX"), "junk");
    m_tree.AddFile(QStringLiteral(".xlsx"), "junk");
    m_tree.AddFile(QStringLiteral("dot."), "junk");
    m_tree.AddFile(QStringLiteral("noext"), "junk");
    // The target is never created, so the link itself exists but leads nowhere.
    m_tree.AddLink(QStringLiteral("dangling.xlsx"), m_tree.Path(QStringLiteral("missing")));
    QFile big(m_tree.Path(QStringLiteral("big.xlsx")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 50 * 1024 * 1024 is 52428800, so this is one byte over the limit. resize sets the length
    // without the test having to write the content.
    QVERIFY(big.resize(52428801));
    big.close();
    // Exactly at the limit, and named .txt on purpose: the answer must then complain about the
    // format, which shows that the size was accepted.
    QFile exact(m_tree.Path(QStringLiteral("exact.txt")));
    QVERIFY(exact.open(QIODevice::WriteOnly));
    QVERIFY(exact.resize(52428800));
}

// Each row is a request with the id, error code and message expected back. An empty code stands
// for success, and Answers then looks for a workbook instead of an error.
void SheetlynxProtocolTest::Answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("requestId");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const QString dir = m_tree.Root() + QLatin1Char('/');
    const QByteArray ok = Request(m_xlsx);
    QTest::newRow("valid") << ok << "abc" << QString() << QString();
    // EF BB BF is the byte-order mark in UTF-8. Both marks and the line end must be dropped before
    // the JSON is read.
    QTest::newRow("two byte-order marks and a line break") << ("\xEF\xBB\xBF\xEF\xBB\xBF" + ok + "\r\n") << "abc" << QString() << QString();
    // U+3000 in front and U+00A0 behind are not white space to JSON, so they have to be trimmed
    // before parsing.
    QTest::newRow("unicode white space") << ("\xE3\x80\x80 " + ok + "\xC2\xA0") << "abc" << QString() << QString();
    // The copy is needed because replace changes its array in place. Keys repeated inside an
    // unknown value do no harm, while the "duplicate key" row shows that a repeated path is
    // refused.
    QTest::newRow("unknown key") << QByteArray(ok).replace("{", "{\"extra\":[1,{\"a\":1,\"a\":2}],") << "abc" << QString() << QString();
    QTest::newRow("not utf-8") << QByteArray("{\"schemaVersion\":1,\"requestId\":\"\xFF\"}") << "" << "INVALID_REQUEST" << "解析请求过大或无法读取";
    // The request does carry the id abc, yet the answer has an empty one: when the contract is
    // broken, no id is echoed.
    QTest::newRow("missing path") << QByteArray("{\"schemaVersion\":1,\"requestId\":\"abc\"}") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("not an object") << QByteArray("[1]") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("empty") << QByteArray() << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("trailing value") << (ok + " {}") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    // JSON forbids raw control characters in strings, as the other workers hold too.
    QTest::newRow("raw NUL in a string") << QByteArray(ok).replace("\"abc\"", QByteArray("\"ab\0c\"", 6)) << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("raw tab in a string") << QByteArray(ok).replace("\"abc\"", "\"ab\tc\"") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("duplicate key") << QByteArray(ok).replace("{", "{\"path\":\"x\",") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("null boolean") << QByteArray(ok).replace("}", ",\"includePresentation\":null}") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("string version") << QByteArray(ok).replace("\"schemaVersion\":1", "\"schemaVersion\":\"1\"") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("fractional version") << QByteArray(ok).replace("\"schemaVersion\":1", "\"schemaVersion\":1.5") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    QTest::newRow("negative version") << QByteArray(ok).replace("\"schemaVersion\":1", "\"schemaVersion\":-1") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    // 4294967296 is 2^32, one more than 32 unsigned bits hold, so it breaks the contract. The
    // largest version below still parses and gets as far as the version check, which then echoes
    // the id.
    QTest::newRow("version too large") << QByteArray(ok).replace("\"schemaVersion\":1", "\"schemaVersion\":4294967296") << "" << "INVALID_REQUEST" << "解析请求不符合 JSON 契约";
    // Both the version and the id are wrong here; the expected code shows that the version is
    // judged first.
    QTest::newRow("version 2 before empty id") << QByteArray("{\"schemaVersion\":2,\"requestId\":\"\",\"path\":\"x\"}") << "" << "UNSUPPORTED_SCHEMA" << "不支持的解析契约版本：2";
    QTest::newRow("largest version") << QByteArray(ok).replace("\"schemaVersion\":1", "\"schemaVersion\":4294967295") << "abc" << "UNSUPPORTED_SCHEMA" << "不支持的解析契约版本：4294967295";
    QTest::newRow("empty id") << Request(m_xlsx, "") << "" << "INVALID_REQUEST" << "requestId 不合法";
    QTest::newRow("id of 128 bytes") << Request(m_xlsx, QByteArray(128, 'i')) << QString(128, QLatin1Char('i')) << QString() << QString();
    // One byte over the limit. Unlike a broken contract, a refused id is still echoed in the
    // answer.
    QTest::newRow("id of 129 bytes") << Request(m_xlsx, QByteArray(129, 'i')) << QString(129, QLatin1Char('i')) << "INVALID_REQUEST" << "requestId 不合法";
    // U+4E2D takes three bytes in UTF-8, so 43 of them make 129 bytes. The limit of 128 counts
    // bytes, not characters.
    const QString chinese43 = QString(43, QChar(0x4E2D));
    QTest::newRow("id of 43 chinese characters") << Request(m_xlsx, chinese43.toUtf8()) << chinese43 << "INVALID_REQUEST" << "requestId 不合法";
    QTest::newRow("no such file") << Request(dir + "missing.xlsx") << "abc" << "FILE_NOT_FOUND" << "找不到待解析的文件";
    QTest::newRow("empty path") << Request(QString()) << "abc" << "FILE_NOT_FOUND" << "找不到待解析的文件";
    // The escape is valid JSON, and the text before it is the path of the real workbook. A reader
    // that cut the path at the NUL would open that file and answer ok.
    QTest::newRow("nul in path") << QByteArray("{\"schemaVersion\":1,\"requestId\":\"abc\",\"path\":\"" + m_xlsx.toUtf8() + "\\u0000x\"}") << "abc" << "FILE_NOT_FOUND" << "找不到待解析的文件";
    QTest::newRow("dangling link") << Request(dir + "dangling.xlsx") << "abc" << "FILE_NOT_FOUND" << "找不到待解析的文件";
    // Same code as a missing file but another message, so the message column is what tells the two
    // apart.
    QTest::newRow("directory named xlsx") << Request(dir + "folder.xlsx") << "abc" << "FILE_NOT_FOUND" << "待解析路径不是文件";
    // The name ends in .txt, yet the complaint is about the empty content: emptiness is reported
    // ahead of the extension.
    QTest::newRow("empty txt") << Request(dir + "empty.txt") << "abc" << "INVALID_WORKBOOK" << "工作簿内容为空";
    QTest::newRow("oversized") << Request(dir + "big.xlsx") << "abc" << "RESOURCE_LIMIT" << "工作簿超过 50 MB 首版解析上限";
    QTest::newRow("exactly 50 MiB txt") << Request(dir + "exact.txt") << "abc" << "UNSUPPORTED_FORMAT" << "当前 Excel 解析器仅支持 XLS/XLSX";
    QTest::newRow("txt") << Request(dir + "note.txt") << "abc" << "UNSUPPORTED_FORMAT" << "当前 Excel 解析器仅支持 XLS/XLSX";
    // A name that is nothing but .xlsx counts as having no extension.
    QTest::newRow("only a dot and xlsx") << Request(dir + ".xlsx") << "abc" << "UNSUPPORTED_FORMAT" << "当前 Excel 解析器仅支持 XLS/XLSX";
    QTest::newRow("ends in a dot") << Request(dir + "dot.") << "abc" << "UNSUPPORTED_FORMAT" << "当前 Excel 解析器仅支持 XLS/XLSX";
    QTest::newRow("no extension") << Request(dir + "noext") << "abc" << "UNSUPPORTED_FORMAT" << "当前 Excel 解析器仅支持 XLS/XLSX";
    // Mixed case passes the extension check; the junk content fails later.
    QTest::newRow("mixed case after dots") << Request(dir + "a.b.Xls") << "abc" << "INVALID_WORKBOOK" << "无法识别或打开 Excel 工作簿";
    // The message speaks of the package, unlike the row above for .Xls, so the two extensions lead
    // to different checks of the content.
    QTest::newRow("capitals") << Request(dir + "UPPER.XLSX") << "abc" << "INVALID_WORKBOOK" << "XLSX 压缩包结构无效";
}

// Refused requests also end with exit code 0; the error is carried by the answer alone. An answer
// holds either a workbook or an error, never both.
void SheetlynxProtocolTest::Answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, requestId);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // Starts at a value no row expects, so an exit code that was never filled in fails the
    // comparison below.
    int exitCode = -1;
    const QByteArray line = RunWorkerRequest(request, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(line.endsWith('\n'));
    // Together with the check above, this allows the line break only as the last byte.
    QCOMPARE(line.count('\n'), 1);
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    // The answer keeps version 1 even where the request asked for 2 or 4294967295.
    QCOMPARE(answer.value(QStringLiteral("schemaVersion")).toVariant(), QVariant(1.0));
    QCOMPARE(answer.value(QStringLiteral("requestId")).toString(), requestId);
    if (code.isEmpty()) {
        QCOMPARE(answer.value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
        QVERIFY(answer.contains(QStringLiteral("workbook")));
        QVERIFY(!answer.contains(QStringLiteral("error")));
    } else {
        QCOMPARE(answer.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
        QVERIFY(!answer.contains(QStringLiteral("workbook")));
        const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
        QCOMPARE(error.value(QStringLiteral("code")).toString(), code);
        QCOMPARE(error.value(QStringLiteral("message")).toString(), message);
    }
}

// Compares raw bytes, because the parsed QJsonObject used in Answers no longer shows the order of
// keys, the spacing or the escapes.
void SheetlynxProtocolTest::AnswerShape()
{
    // Keys in their fixed order, compact, UTF-8 rather than escapes.
    const QByteArray line = RunWorkerRequest(Request(m_tree.Root() + "/note.txt", "编号"));
    QCOMPARE(line, QByteArray("{\"schemaVersion\":1,\"requestId\":\"编号\",\"status\":\"error\",\"error\":{\"code\":"
                              "\"UNSUPPORTED_FORMAT\",\"message\":\"当前 Excel 解析器仅支持 XLS/XLSX\"}}\n"));
    const QByteArray ok = RunWorkerRequest(Request(m_xlsx));
    // Only the beginning is compared; the rest depends on the content of the workbook.
    QVERIFY(ok.startsWith("{\"schemaVersion\":1,\"requestId\":\"abc\",\"status\":\"ok\",\"workbook\":{\"sheets\":[{\"name\":"));
}

// Pads a valid request with trailing spaces, which JSON ignores, so that the length alone decides
// between the two answers.
void SheetlynxProtocolTest::RequestSizeLimit()
{
    QByteArray request = Request(m_xlsx);
    // The length of the path differs from run to run, so the padding is worked out to land on
    // exactly 1048576 bytes, which is 1 MiB.
    request.append(QByteArray(1048576 - request.size(), ' '));
    QCOMPARE(request.size(), 1048576);
    QVERIFY(QJsonDocument::fromJson(RunWorkerRequest(request)).object().value("status").toString() == "ok");
    // One byte more is refused, and the answer has no id since the request was not parsed.
    request.append(' ');
    const QJsonObject answer = QJsonDocument::fromJson(RunWorkerRequest(request)).object();
    QCOMPARE(answer.value("error").toObject().value("message").toString(), QStringLiteral("解析请求过大或无法读取"));
    QCOMPARE(answer.value("requestId").toString(), QString());
}

void SheetlynxProtocolTest::BuiltProgram_data()
{
    QTest::addColumn<QByteArray>("padding");
    QTest::addColumn<QString>("status");
    QTest::newRow("small request") << QByteArray() << "ok";
    // The worker stops reading after one byte past the limit.
    QTest::newRow("four MiB request") << QByteArray(4 << 20, ' ') << "error";
}

// In the large row the worker may finish while the test still has bytes to send. It must
// nevertheless exit normally with code 0, write nothing to standard error and leave a complete
// answer.
void SheetlynxProtocolTest::BuiltProgram()
{
    QFETCH(QByteArray, padding);
    QFETCH(QString, status);
    QProcess worker;
    worker.start(BuiltProgramPath(QStringLiteral("sheetlynx")), QStringList());
    QVERIFY(worker.waitForStarted(5000));
    worker.write(Request(m_xlsx) + padding);
    // The worker sees the end of its input only when this channel closes; QProcess first sends
    // what is still waiting to be written.
    worker.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(worker));
    // exitCode means something only after a normal exit, so the status is checked first.
    QCOMPARE(worker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(worker.exitCode(), 0);
    QVERIFY(worker.readAllStandardError().isEmpty());
    const QByteArray out = worker.readAllStandardOutput();
    QCOMPARE(QJsonDocument::fromJson(out).object().value("status").toString(), status);
}

// On Linux each write to /dev/full fails for lack of space. The worker cannot deliver its answer
// and must report that through exit code 2.
void SheetlynxProtocolTest::ClosedOutputExitsWithTwo()
{
    QProcess worker;
    // The redirection has to be set before start to take effect.
    worker.setStandardOutputFile(QStringLiteral("/dev/full"));
    worker.start(BuiltProgramPath(QStringLiteral("sheetlynx")), QStringList());
    QVERIFY(worker.waitForStarted(5000));
    worker.write(Request(m_xlsx));
    worker.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(worker));
    QCOMPARE(worker.exitCode(), 2);
}

QTEST_GUILESS_MAIN(SheetlynxProtocolTest)
#include "sheetlynx_protocol_test.moc"
