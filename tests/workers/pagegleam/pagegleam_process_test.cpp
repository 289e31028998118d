#include "tests/platform/pdfium/pdf_test_support.h"
#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBatch = QStringLiteral("--invoice-text-batch");

QString Pagegleam()
{
    return BuiltProgramPath(QStringLiteral("pagegleam"));
}

QByteArray Request(const QString &requestId, const QString &path)
{
    QJsonObject request{{"schemaVersion", 1}, {"requestId", requestId}, {"path", path}};
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

QList<QJsonObject> Answers(const QByteArray &out)
{
    QList<QJsonObject> answers;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            answers.append(QJsonDocument::fromJson(line).object());
    }
    return answers;
}

QString Code(const QJsonObject &answer)
{
    return answer.value("error").toObject().value("code").toString();
}

QString Message(const QJsonObject &answer)
{
    return answer.value("error").toObject().value("message").toString();
}

// The peak resident memory of a running process, in KiB.
qint64 PeakMemoryKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Waits until out holds count answer lines.
bool WaitForAnswers(QProcess &process, QByteArray &out, int count)
{
    while (out.count('\n') < count) {
        if (!process.waitForReadyRead(-1))
            return false;
        out += process.readAllStandardOutput();
    }
    return true;
}

QProcessEnvironment WithoutPdfiumPath()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QRX_PDFIUM_PATH"));
    return environment;
}

} // namespace

class PagegleamProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Protocol_data();
    void Protocol();
    void FileChecks_data();
    void FileChecks();
    void LineOfExactlyTheLimitIsAccepted();
    void OverlongLineEndsTheBatch();
    void ServesAtMostHundredRequests();
    void UnwritableAnswerGivesExitCodeTwo_data();
    void UnwritableAnswerGivesExitCodeTwo();
    void RepeatedKeysKeepMemoryFlat();
    void ExtractsSegmentsWithTightBoxes();
    void PartsCoverTheirSegment();
    void CellsPrintedCloseKeepTheirBoxes_data();
    void CellsPrintedCloseKeepTheirBoxes();
    void GlyphsTheirClipCutsAreMarked_data();
    void GlyphsTheirClipCutsAreMarked();
    void SizeAndBoxesShareOneUnit_data();
    void SizeAndBoxesShareOneUnit();
    void AnswersAreCompactSortedLines();
    void FirstStopInPageOrderIsTheAnswer_data();
    void FirstStopInPageOrderIsTheAnswer();
    void PagesKeepTheirOrderAndBytes();
    void LibraryBesideTheProgramOrMissing();
    void IncompleteLibraryIsRetriedOnTheNextRequest();

private:
    QString Fixture(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void PagegleamProcessTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(MakePdfFixtures(m_dir.path(), &error), qPrintable(error));
    for (const char *count : {"200000", "200001"}) {
        const QString name = Fixture(QStringLiteral("segments-%1.pdf").arg(count));
        QVERIFY2(MakePdfFixture({"segments", name, count}, &error), qPrintable(error));
    }
    QVERIFY(QFile::copy(Fixture("statement.pdf"), Fixture("report.PDF")));
    QVERIFY(QFile::copy(Fixture("statement.pdf"), Fixture("report.pdf.bak")));
    QVERIFY(QFile::copy(Fixture("statement.pdf"), Fixture("report")));
    QVERIFY(QDir(m_dir.path()).mkdir("folder.pdf"));
    QFile empty(Fixture("empty.pdf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Sparse: the size check comes before any read.
    QFile big(Fixture("big.pdf"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(52428801));
    big.close();
    QFile exact(Fixture("exact.pdf"));
    QVERIFY(exact.open(QIODevice::WriteOnly) && exact.resize(52428800));
    exact.close();
    QVERIFY(::mkfifo(QFile::encodeName(Fixture("fifo.so")).constData(), 0600) == 0);
}

void PagegleamProcessTest::Protocol_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("codes"); // one per expected answer
    QTest::addColumn<QStringList>("requestIds");

    const QString missing = QStringLiteral("/nonexistent/file.pdf");
    QTest::newRow("empty input, single mode")
        << QStringList() << QByteArray() << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("empty input, line mode") << QStringList{kBatch} << QByteArray() << QStringList() << QStringList();
    QTest::newRow("empty line, then a request")
        << QStringList{kBatch} << QByteArray("\n") + Request("r2", missing) + "\n"
        << QStringList{"INVALID_REQUEST", "FILE_NOT_FOUND"} << QStringList{"", "r2"};
    QTest::newRow("last line without line feed")
        << QStringList{kBatch} << Request("a", missing) + "\n" + Request("b", missing)
        << QStringList{"FILE_NOT_FOUND", "FILE_NOT_FOUND"} << QStringList{"a", "b"};
    QTest::newRow("garbage line does not end the batch")
        << QStringList{kBatch} << QByteArray("{nope\n[1,2]\n") + Request("c", missing) + "\n"
        << QStringList{"INVALID_REQUEST", "INVALID_REQUEST", "FILE_NOT_FOUND"} << QStringList{"", "", "c"};
    QTest::newRow("schema 2 echoes the id")
        << QStringList() << QByteArray(R"({"schemaVersion":2,"requestId":"x","path":"a.pdf"})")
        << QStringList{"UNSUPPORTED_SCHEMA"} << QStringList{"x"};
    QTest::newRow("schema as text")
        << QStringList() << QByteArray(R"({"schemaVersion":"1","requestId":"x","path":"a.pdf"})")
        << QStringList{"UNSUPPORTED_SCHEMA"} << QStringList{"x"};
    QTest::newRow("schema 1.0 counts as 1")
        << QStringList() << QByteArray(R"({"schemaVersion":1.0,"requestId":"x","path":"/nonexistent.pdf"})")
        << QStringList{"FILE_NOT_FOUND"} << QStringList{"x"};
    QTest::newRow("request id of 129 characters")
        << QStringList() << Request(QString(129, 'r'), missing) << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("request id of 128 characters")
        << QStringList() << Request(QString(128, 'r'), missing) << QStringList{"FILE_NOT_FOUND"}
        << QStringList{QString(128, 'r')};
    QTest::newRow("request id not a string")
        << QStringList() << QByteArray(R"({"schemaVersion":1,"requestId":7,"path":"a.pdf"})")
        << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("path holding a NUL")
        << QStringList() << QByteArray(R"({"schemaVersion":1,"requestId":"n","path":"/tmp/a\u0000.pdf"})")
        << QStringList{"FILE_NOT_FOUND"} << QStringList{"n"};
    // JSON forbids raw control characters in strings; Qt's parser takes them.
    QTest::newRow("raw NUL in a string")
        << QStringList() << QByteArray(R"({"schemaVersion":1,"requestId":"n","path":"/tmp/a)") + QByteArray(1, '\0') + R"(.pdf"})"
        << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("raw tab in a string, line mode")
        << QStringList{kBatch} << QByteArray("{\"schemaVersion\":1,\"requestId\":\"t\t\",\"path\":\"a.pdf\"}\n") + Request("d", missing)
        << QStringList{"INVALID_REQUEST", "FILE_NOT_FOUND"} << QStringList{"", "d"};
    // Qt's parser would keep the value a repeated key replaces.
    QTest::newRow("repeated key")
        << QStringList() << QByteArray(R"({"schemaVersion":1,"requestId":"r","requestId":"r","path":"a.pdf"})")
        << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("repeated key in an ignored member")
        << QStringList() << QByteArray(R"({"schemaVersion":1,"requestId":"r","path":"a.pdf","x":[{"a":{},"a":1}]})")
        << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("json array")  << QStringList() << QByteArray("[]") << QStringList{"INVALID_REQUEST"} << QStringList{""};
    QTest::newRow("switch with a further argument is single mode")
        << QStringList{kBatch, "x"} << Request("a", missing) + "\n" + Request("b", missing)
        << QStringList{"INVALID_REQUEST"} << QStringList{""};
}

void PagegleamProcessTest::Protocol()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, requestIds);
    const WorkerRun run = RunWorker(Pagegleam(), arguments, input);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QJsonObject> answers = Answers(run.out);
    QCOMPARE(answers.size(), codes.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(Code(answers.at(i)), codes.at(i));
        QCOMPARE(answers.at(i).value("requestId").toString(), requestIds.at(i));
        QCOMPARE(answers.at(i).value("schemaVersion").toInt(), 1);
    }
}

void PagegleamProcessTest::FileChecks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("upper-case suffix") << "report.PDF" << "" << "";
    QTest::newRow("suffix .bak") << "report.pdf.bak" << "UNSUPPORTED_FORMAT" << "当前 PDF 解析器仅支持 PDF";
    QTest::newRow("no suffix") << "report" << "UNSUPPORTED_FORMAT" << "当前 PDF 解析器仅支持 PDF";
    QTest::newRow("folder named .pdf") << "folder.pdf" << "FILE_NOT_FOUND" << "找不到待解析的 PDF 文件";
    QTest::newRow("missing") << "missing.pdf" << "FILE_NOT_FOUND" << "找不到待解析的 PDF 文件";
    QTest::newRow("empty") << "empty.pdf" << "INVALID_PDF" << "PDF 文件内容为空";
    QTest::newRow("one byte over 50 MB") << "big.pdf" << "RESOURCE_LIMIT" << "PDF 超过 50 MB 首版解析上限";
    QTest::newRow("exactly 50 MB of zeros") << "exact.pdf" << "INVALID_PDF" << "无法识别或打开 PDF 文件";
    QTest::newRow("encrypted") << "encrypted.pdf" << "ENCRYPTED_PDF" << "检测到加密 PDF，请先取消打开密码";
    QTest::newRow("garbage") << "garbage.pdf" << "INVALID_PDF" << "无法识别或打开 PDF 文件";
    QTest::newRow("page tree that loops") << "page-cycle.pdf" << "INVALID_PDF" << "无法识别或打开 PDF 文件";
    QTest::newRow("cut before its catalog") << "truncated.pdf" << "INVALID_PDF" << "无法识别或打开 PDF 文件";
    QTest::newRow("no pages") << "no-pages.pdf" << "INVALID_PDF" << "PDF 不包含页面";
    QTest::newRow("201 pages") << "p201.pdf" << "RESOURCE_LIMIT" << "PDF 页数超过 200 页上限";
    QTest::newRow("200 pages") << "p200.pdf" << "" << "";
    QTest::newRow("image only") << "image-only.pdf" << "OCR_REQUIRED"
                                << "PDF 未包含可提取文字；首版不含 OCR，请从记账软件重新导出文本型 PDF";
    QTest::newRow("blank page") << "blank.pdf" << "OCR_REQUIRED" << "";
    QTest::newRow("rotated page") << "rot90.pdf" << "" << "";
    // Counted over the pages, the last page's segments tip it.
    QTest::newRow("200000 segments") << "segments-200000.pdf" << "" << "";
    QTest::newRow("200001 segments") << "segments-200001.pdf" << "RESOURCE_LIMIT" << "PDF 文本片段超过安全上限";
}

void PagegleamProcessTest::FileChecks()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("f", Fixture(file)));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> answers = Answers(run.out);
    QCOMPARE(answers.size(), 1);
    const QJsonObject answer = answers.first();
    QCOMPARE(answer.value("requestId").toString(), QStringLiteral("f"));
    if (code.isEmpty()) {
        QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
        QVERIFY(!answer.value("document").toObject().value("pages").toArray().isEmpty());
        return;
    }
    QCOMPARE(answer.value("status").toString(), QStringLiteral("error"));
    QCOMPARE(Code(answer), code);
    if (!message.isEmpty())
        QCOMPARE(Message(answer), message);
}

void PagegleamProcessTest::LineOfExactlyTheLimitIsAccepted()
{
    QByteArray line = Request("big", "/nonexistent.pdf");
    line.append(QByteArray(1048575 - line.size(), ' '));
    line.append('\n');
    QCOMPARE(line.size(), 1048576);
    const WorkerRun run = RunWorker(Pagegleam(), {kBatch}, line + Request("next", "/nonexistent.pdf") + "\n");
    const QList<QJsonObject> answers = Answers(run.out);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(Code(answers.at(0)), QStringLiteral("FILE_NOT_FOUND"));
    QCOMPARE(answers.at(1).value("requestId").toString(), QStringLiteral("next"));
}

void PagegleamProcessTest::OverlongLineEndsTheBatch()
{
    QByteArray line = Request("big", "/nonexistent.pdf");
    line.append(QByteArray(1048576 - line.size(), ' '));
    line.append('\n');
    const WorkerRun run = RunWorker(Pagegleam(), {kBatch}, line + Request("next", "/nonexistent.pdf") + "\n");
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> answers = Answers(run.out);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(Code(answers.at(0)), QStringLiteral("INVALID_REQUEST"));
    QCOMPARE(Message(answers.at(0)), QStringLiteral("解析请求过大"));
    QCOMPARE(answers.at(0).value("requestId").toString(), QString());

    const WorkerRun single = RunWorker(Pagegleam(), {}, line);
    QCOMPARE(Message(Answers(single.out).value(0)), QStringLiteral("解析请求过大"));
}

void PagegleamProcessTest::ServesAtMostHundredRequests()
{
    QByteArray input;
    for (int i = 0; i < 101; ++i)
        input += Request(QString::number(i), "/nonexistent.pdf") + "\n";
    const WorkerRun run = RunWorker(Pagegleam(), {kBatch}, input);
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> answers = Answers(run.out);
    QCOMPARE(answers.size(), 100);
    QCOMPARE(answers.last().value("requestId").toString(), QStringLiteral("99"));
}

void PagegleamProcessTest::UnwritableAnswerGivesExitCodeTwo_data()
{
    QTest::addColumn<QString>("redirect"); // of standard output, for the shell; %1 a pipe's write end
    QTest::newRow("standard output closed") << ">&-";
    QTest::newRow("device full") << ">/dev/full";
    QTest::newRow("pipe without a reader") << ">&%1";
}

void PagegleamProcessTest::UnwritableAnswerGivesExitCodeTwo()
{
    QFETCH(QString, redirect);
    // The pipe's read end is closed before the worker starts.
    int pipe[2];
    QVERIFY(::pipe(pipe) == 0);
    ::close(pipe[0]);
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + redirect.arg(pipe[1]), Pagegleam()});
    const bool started = shell.waitForStarted(-1);
    ::close(pipe[1]);
    QVERIFY(started);
    shell.write(Request("x", "/nonexistent.pdf"));
    shell.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(shell));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 2);
}

void PagegleamProcessTest::RepeatedKeysKeepMemoryFlat()
{
    // Lines of 1 MiB whose key repeats after an array value: Qt's parser
    // would leak each first value, several MiB a line.
    QByteArray line = R"({"schemaVersion":1,"requestId":"m","path":"a.pdf","pad":[)";
    while (line.size() < 1048560)
        line += "0,";
    line += R"(0],"pad":0})" "\n";
    QVERIFY(line.size() <= 1048576);

    QProcess process;
    process.start(Pagegleam(), {kBatch});
    QVERIFY(process.waitForStarted(-1));
    QByteArray out;
    for (int i = 0; i < 3; ++i)
        process.write(line);
    QVERIFY(WaitForAnswers(process, out, 3));
    const qint64 early = PeakMemoryKib(process.processId());
    for (int i = 3; i < 40; ++i)
        process.write(line);
    QVERIFY(WaitForAnswers(process, out, 40));
    const qint64 late = PeakMemoryKib(process.processId());
    process.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(process));
    QVERIFY(early > 0);
    QVERIFY2(late - early < 16 * 1024, qPrintable(QStringLiteral("%1 KiB after 3 lines, %2 KiB after 40").arg(early).arg(late)));
    QCOMPARE(Code(Answers(out).last()), QStringLiteral("INVALID_REQUEST"));
}

void PagegleamProcessTest::ExtractsSegmentsWithTightBoxes()
{
    const WorkerRun run = RunWorker(Pagegleam(), {kBatch}, Request("s", Fixture("statement.pdf")) + "\n");
    const QJsonObject answer = Answers(run.out).value(0);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    const QJsonArray pages = answer.value("document").toObject().value("pages").toArray();
    QCOMPARE(pages.size(), 1);
    const QJsonObject page = pages.at(0).toObject();
    QCOMPARE(page.value("number").toInt(), 1);
    QCOMPARE(page.value("width").toDouble(), double(595.2756f));
    QCOMPARE(page.value("height").toDouble(), double(841.8898f));
    QVERIFY(page.value("text").toString().contains(QStringLiteral("资产负债表")));

    QMap<QString, QJsonObject> byText;
    for (const QJsonValue &value : page.value("segments").toArray())
        byText.insert(value.toObject().value("text").toString(), value.toObject());
    QVERIFY2(byText.contains(QStringLiteral("资产负债表")), qPrintable(QStringList(byText.keys()).join('|')));
    const QJsonObject heading = byText.value(QStringLiteral("资产负债表"));
    const double height = heading.value("top").toDouble() - heading.value("bottom").toDouble();
    QVERIFY(height > 10 && height < 18); // the glyphs of an 18-point heading
    QVERIFY(qAbs(heading.value("left").toDouble() - 200) < 2);
    QVERIFY(!heading.contains("parts"));
    for (const QString &label : {QStringLiteral("项目"), QStringLiteral("期末余额"), QStringLiteral("货币资金")})
        QVERIFY2(byText.contains(label), qPrintable(label));
    // Row labels and amounts stay apart: they are far from each other.
    const QJsonObject label = byText.value(QStringLiteral("货币资金"));
    QVERIFY(label.value("right").toDouble() < 101);
    QVERIFY(qAbs(label.value("bottom").toDouble() - byText.value(QStringLiteral("项目")).value("bottom").toDouble() + 20) < 1.5);
}

// The parts of a mixed segment divide its characters, so together their
// boxes reach exactly as far as the segment's: in "Total 1,234.56" the
// highest character is the l of the letters, above the x-height of o and a.
void PagegleamProcessTest::PartsCoverTheirSegment()
{
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("p", Fixture("user-unit.pdf")));
    const QJsonObject answer = Answers(run.out).value(0);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    const QJsonArray segments =
        answer.value("document").toObject().value("pages").toArray().at(0).toObject().value("segments").toArray();
    int mixed = 0;
    for (const QJsonValue &value : segments) {
        const QJsonObject segment = value.toObject();
        const QJsonArray parts = segment.value("parts").toArray();
        if (parts.isEmpty())
            continue;
        ++mixed;
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const QJsonValue &part : parts) {
            left = qMin(left, part.toObject().value("left").toDouble());
            right = qMax(right, part.toObject().value("right").toDouble());
            bottom = qMin(bottom, part.toObject().value("bottom").toDouble());
            top = qMax(top, part.toObject().value("top").toDouble());
        }
        const QByteArray text = segment.value("text").toString().toUtf8();
        QVERIFY2(left == segment.value("left").toDouble(), text);
        QVERIFY2(right == segment.value("right").toDouble(), text);
        QVERIFY2(bottom == segment.value("bottom").toDouble(), text);
        QVERIFY2(top == segment.value("top").toDouble(), text);
    }
    QCOMPARE(mixed, 1);
}

void PagegleamProcessTest::CellsPrintedCloseKeepTheirBoxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("ReportLab, 6 units apart") << QStringLiteral("cells");
    QTest::newRow("LibreOffice Calc, a cell's padding apart") << QStringLiteral("calc-cells");
}

// A heading at its column's right edge beside the next column's heading at
// its left, and a line number beside an amount typed as text: each keeps a
// box of its own, as a segment or as a part of one, and the line number's 1
// never runs into the amount (112,500,050.00 for 12,500,050.00).
void PagegleamProcessTest::CellsPrintedCloseKeepTheirBoxes()
{
    QFETCH(QString, kind);
    const QString file = Fixture(kind + QStringLiteral("-cells.pdf"));
    QString error;
    QVERIFY2(MakePdfFixture({kind, file}, &error), qPrintable(error));
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("c", file));
    const QJsonObject answer = Answers(run.out).value(0);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    QStringList words;
    QMap<QString, QJsonObject> segments;
    for (const QJsonValue &value :
         answer.value("document").toObject().value("pages").toArray().at(0).toObject().value("segments").toArray()) {
        const QJsonObject segment = value.toObject();
        segments.insert(segment.value("text").toString(), segment);
        const QJsonArray parts = segment.value("parts").toArray();
        if (parts.isEmpty())
            words << segment.value("text").toString();
        for (const QJsonValue &part : parts)
            words << part.toObject().value("text").toString();
    }
    const QString all = words.join(QLatin1Char('|'));
    QVERIFY2(words.contains(QStringLiteral("年初余额")), qPrintable(all));
    QVERIFY2(words.contains(QStringLiteral("负债和所有者权益")), qPrintable(all));
    QVERIFY2(segments.contains(QStringLiteral("1")) && segments.contains(QStringLiteral("12")), qPrintable(all));
    QVERIFY(segments.value(QStringLiteral("1")).value("right").toDouble()
            < segments.value(QStringLiteral("12")).value("left").toDouble());
}

void PagegleamProcessTest::GlyphsTheirClipCutsAreMarked_data()
{
    // A run of boxes in the answer's order (an amount comes as its groups
    // and separators) and those of its boxes marked cut.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");
    // make_pdf_fixtures.py CLIPPED.
    QTest::newRow("cut at its left") << "clipped" << "21,234,567.89" << "21";
    QTest::newRow("wholly inside its clip") << "clipped" << "1,000.00" << "";
    QTest::newRow("unclipped") << "clipped" << "3,000.00" << "";
    QTest::newRow("a glyph partly cut at its right") << "clipped" << "4,500.00" << "00";
    QTest::newRow("by the inner of two clips") << "clipped" << "8,800.00" << "8";
    // A bracket cut leaves the figure whole.
    QTest::newRow("its closing bracket cut") << "clipped" << "(6,000.00)" << "";
    // Calc keeps the glyph its cell's edge cuts (the 2 of 21,234,567.89)
    // and drops those wholly outside.
    QTest::newRow("Calc, cut at its cell's left") << "calc-clipped" << "234,567.89" << "234";
    QTest::newRow("Calc, the next cell") << "calc-clipped" << "1,234.00" << "";
    QTest::newRow("Calc, the name") << "calc-clipped" << "货币资金" << "";
}

// A box a glyph of which its clip cuts says so; a box wholly inside its
// clip, or unclipped, has no such key.
void PagegleamProcessTest::GlyphsTheirClipCutsAreMarked()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, cut);
    const QString file = Fixture(kind + QStringLiteral(".pdf"));
    QString error;
    if (!QFile::exists(file))
        QVERIFY2(MakePdfFixture({kind, file}, &error), qPrintable(error));
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("c", file));
    const QJsonObject answer = Answers(run.out).value(0);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    QList<QJsonObject> boxes;
    for (const QJsonValue &value :
         answer.value("document").toObject().value("pages").toArray().at(0).toObject().value("segments").toArray()) {
        const QJsonArray parts = value.toObject().value("parts").toArray();
        if (parts.isEmpty())
            boxes << value.toObject();
        for (const QJsonValue &part : parts)
            boxes << part.toObject();
    }
    QStringList all;
    for (int i = 0; i < boxes.size(); ++i) {
        all << boxes.at(i).value("text").toString();
        QString run;
        QStringList marked;
        for (int j = i; j < boxes.size() && run.size() < text.size(); ++j) {
            run += boxes.at(j).value("text").toString();
            if (boxes.at(j).contains("cut")) {
                QCOMPARE(boxes.at(j).value("cut"), QJsonValue(true));
                marked << boxes.at(j).value("text").toString();
            }
        }
        if (run == text) {
            QCOMPARE(marked.join(QLatin1Char('|')), cut);
            return;
        }
    }
    QFAIL(qPrintable(all.join(QLatin1Char('|'))));
}

void PagegleamProcessTest::SizeAndBoxesShareOneUnit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("user unit 2") << "user-unit.pdf" << 612.0 << 792.0;
    QTest::newRow("user unit 0.5") << "user-unit-half.pdf" << 612.0 << 792.0;
    QTest::newRow("user unit 2, turned") << "user-unit-rot90.pdf" << 792.0 << 612.0;
    // Units no page can have count as 1.
    QTest::newRow("user unit 0") << "user-unit-zero.pdf" << 612.0 << 792.0;
    QTest::newRow("user unit past a float") << "user-unit-overflow.pdf" << 612.0 << 792.0;
}

// The page's size is read in the units of its boxes (the media box is
// 612 x 792, the text starts at 120, 150), not scaled by /UserUnit.
void PagegleamProcessTest::SizeAndBoxesShareOneUnit()
{
    QFETCH(QString, file);
    QFETCH(double, width);
    QFETCH(double, height);
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("u", Fixture(file)));
    const QJsonObject answer = Answers(run.out).value(0);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
    const QJsonObject page = answer.value("document").toObject().value("pages").toArray().at(0).toObject();
    QCOMPARE(page.value("width").toDouble(), width);
    QCOMPARE(page.value("height").toDouble(), height);
    QCOMPARE(page.value("text").toString(), QStringLiteral("Total 1,234.56"));
    const QJsonArray segments = page.value("segments").toArray();
    QVERIFY(!segments.isEmpty());
    const QJsonObject first = segments.at(0).toObject();
    QVERIFY(first.value("text").toString().startsWith(QStringLiteral("Total")));
    QVERIFY(qAbs(first.value("left").toDouble() - 120) < 1);
    QVERIFY(qAbs(first.value("bottom").toDouble() - 150) < 2);
    QVERIFY(segments.last().toObject().value("right").toDouble() < 200);
}

void PagegleamProcessTest::AnswersAreCompactSortedLines()
{
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("s", Fixture("chars.pdf")));
    QVERIFY(run.out.endsWith("\n"));
    QCOMPARE(run.out.count('\n'), 1);
    QVERIFY(run.out.startsWith(R"({"document":{"pages":[{"height":841.8897705078125,"number":1,"segments":[{"bottom":)"));
    QVERIFY(run.out.endsWith(R"("requestId":"s","schemaVersion":1,"status":"ok"})" "\n"));
    QVERIFY(run.out.contains(R"("text":"12 3\r\n45 6")"));
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(QJsonDocument(answer).toJson(QJsonDocument::Compact) + "\n", run.out);
}

// Pages are read several at a time; whatever finishes first, the answer is
// the one a page-by-page loop gives: the first page that stops the document
// decides, and the character limit runs over the pages in their order.
// Counts are of digits; each row of 120 adds a generated line break.
void PagegleamProcessTest::FirstStopInPageOrderIsTheAnswer_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    const QString load = QStringLiteral("PDF 页面加载失败");
    const QString chars = QStringLiteral("PDF 文本内容超过安全上限");
    QTest::newRow("third of four fails to load, the fourth loads") << "10,20,missing,30" << "INVALID_PDF" << load;
    QTest::newRow("a failing page before the character limit")
        << "600000,600000,missing,600000,600000" << "INVALID_PDF" << load;
    QTest::newRow("the character limit before a failing page")
        << "600000,600000,600000,600000,missing" << "RESOURCE_LIMIT" << chars;
    QTest::newRow("fourth page tips the character limit") << "600000,600000,600000,600000,10" << "RESOURCE_LIMIT"
                                                           << chars;
    QTest::newRow("one page alone over the limit, then small ones") << "10,2100000,10,10" << "RESOURCE_LIMIT"
                                                                     << chars;
    QTest::newRow("just within the limit over five pages") << "10,600000,600000,600000,10" << "" << "";
}

void PagegleamProcessTest::FirstStopInPageOrderIsTheAnswer()
{
    QFETCH(QString, pages);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const QString file = Fixture(QStringLiteral("counted-%1.pdf").arg(QString::number(qHash(pages))));
    QString error;
    QVERIFY2(MakePdfFixture({"counted-pages", file, pages}, &error), qPrintable(error));
    const WorkerRun run = RunWorker(Pagegleam(), {}, Request("c", file));
    QVERIFY(!run.crashed);
    const QJsonObject answer = Answers(run.out).value(0);
    if (code.isEmpty()) {
        QCOMPARE(answer.value("status").toString(), QStringLiteral("ok"));
        const QJsonArray read = answer.value("document").toObject().value("pages").toArray();
        const QStringList counts = pages.split(',');
        QCOMPARE(read.size(), counts.size());
        for (int i = 0; i < read.size(); ++i) {
            const QString text = read.at(i).toObject().value("text").toString();
            QCOMPARE(read.at(i).toObject().value("number").toInt(), i + 1);
            QCOMPARE(text.size() - 2 * text.count(QLatin1Char('\n')), counts.at(i).toInt());
        }
        return;
    }
    QCOMPARE(Code(answer), code);
    QCOMPARE(Message(answer), message);
}

// Many pages read at once come back in their order, byte for byte the same
// on every run.
void PagegleamProcessTest::PagesKeepTheirOrderAndBytes()
{
    const QString file = Fixture(QStringLiteral("invoices-40.pdf"));
    QString error;
    QVERIFY2(MakePdfFixture({"invoices", file, "40"}, &error), qPrintable(error));
    QByteArray first;
    for (int run = 0; run < 4; ++run) {
        const WorkerRun worker = RunWorker(Pagegleam(), {}, Request("o", file));
        QVERIFY(!worker.crashed);
        if (run == 0) {
            first = worker.out;
            continue;
        }
        QVERIFY2(worker.out == first, "answers differ between runs");
    }
    const QJsonArray pages = Answers(first).value(0).value("document").toObject().value("pages").toArray();
    QCOMPARE(pages.size(), 40);
    for (int i = 0; i < pages.size(); ++i) {
        const QJsonObject page = pages.at(i).toObject();
        QCOMPARE(page.value("number").toInt(), i + 1);
        QVERIFY2(page.value("text").toString().contains(QStringLiteral("第 %1 张").arg(i + 1)), qPrintable(QString::number(i)));
    }
}

void PagegleamProcessTest::LibraryBesideTheProgramOrMissing()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QRX_PDFIUM_PATH", m_dir.filePath("no-such-library.so"));
    const WorkerRun fallback = RunWorker(Pagegleam(), {}, Request("a", Fixture("chars.pdf")), environment);
    QCOMPARE(Answers(fallback.out).value(0).value("status").toString(), QStringLiteral("ok"));
    QVERIFY(fallback.err.isEmpty());
    // Only a regular file is opened: a FIFO there would wait for a writer.
    environment.insert("QRX_PDFIUM_PATH", Fixture("fifo.so"));
    const WorkerRun fifo = RunWorker(Pagegleam(), {}, Request("f", Fixture("chars.pdf")), environment);
    QCOMPARE(Answers(fifo.out).value(0).value("status").toString(), QStringLiteral("ok"));

    TestInstallTree tree;
    const QString copy = tree.AddBuiltProgram("bin/pagegleam", "pagegleam");
    const WorkerRun missing = RunWorker(copy, {}, Request("b", Fixture("chars.pdf")), WithoutPdfiumPath());
    const QJsonObject answer = Answers(missing.out).value(0);
    QCOMPARE(Code(answer), QStringLiteral("PDFIUM_NOT_FOUND"));
    QCOMPARE(Message(answer), QStringLiteral("缺少或无法加载 pdfium.dll"));
    QCOMPARE(answer.value("requestId").toString(), QStringLiteral("b"));
}

void PagegleamProcessTest::IncompleteLibraryIsRetriedOnTheNextRequest()
{
    // The configured library is a link; it points at an incomplete build
    // for the first request and at the real one for the second.
    const QString link = m_dir.filePath("libpdfium-link.so");
    QFile::remove(link);
    QVERIFY(QFile::link(StubPdfiumPath("no_charbox"), link));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QRX_PDFIUM_PATH", link);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Pagegleam(), {kBatch});
    QVERIFY(process.waitForStarted(-1));
    process.write(Request("first", Fixture("chars.pdf")) + "\n");
    QVERIFY(process.waitForReadyRead(-1));
    QByteArray first = process.readLine();
    while (!first.endsWith('\n') && process.waitForReadyRead(-1))
        first += process.readLine();
    QCOMPARE(Message(QJsonDocument::fromJson(first).object()), QStringLiteral("pdfium.dll 缺少必需的文本提取接口"));

    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(BuiltProgramPath("libpdfium.so"), link));
    process.write(Request("second", Fixture("chars.pdf")) + "\n");
    process.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(process));
    const QJsonObject second = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
    QCOMPARE(second.value("status").toString(), QStringLiteral("ok"));
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(PagegleamProcessTest)
#include "pagegleam_process_test.moc"
