// The program docweave run for real: Debian's chromium renders report
// documents made by the fixture script, and the DOCX is read back with
// python-docx and through LibreOffice.
#include "docweave_run_support.h"
#include "tests/support/outside_program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using DocweaveRun::Reply;

namespace {

// Two captures are used by the tests: group 1 is the document's size in decimal, without a leading
// zero and at most 19 digits, and group 2 its digest as 64 lower-case hex digits. The \A and \z
// anchors refuse any byte before or after the one line, so a second line or a stray message fails
// the match.
const QRegularExpression kSuccess(QStringLiteral("\\ARP!([1-9][0-9]{0,18}):([0-9a-f]{64})\\r?\\n\\z"));

// The extents a picture of W × H pixels gets at the resolution.
QPair<qint64, qint64> Extents(int width, int height, double dpi)
{
    double w = width * 25.4 / dpi;
    double h;
    // The width limit comes first and the height follows from the pixel ratio: 2000 × 1000 at 216
    // dpi would be 235.2 mm wide and becomes 170 × 85.
    if (w > 170) {
        h = height * 170.0 / width;
        w = 170;
    } else {
        h = height * w / width;
    }
    // A picture that is still too high shrinks a second time. The width must be scaled before h is
    // overwritten, because the factor 215 / h needs the old height.
    if (h > 215) {
        w = w * 215 / h;
        h = 215;
    }
    return {static_cast<qint64>(std::floor(w * 36000 + 0.5)), static_cast<qint64>(std::floor(h * 36000 + 0.5))};
}

// Takes the body's own paragraph blocks in document order. Text inside tables is not among them,
// and a paragraph without text stays in the list as an empty string.
QStringList BodyTexts(const QJsonObject &docx)
{
    QStringList texts;
    for (const QJsonValue &value : docx.value(QLatin1String("body")).toArray()) {
        const QJsonObject block = value.toObject();
        if (block.value(QLatin1String("kind")).toString() == QLatin1String("paragraph"))
            texts.append(block.value(QLatin1String("text")).toString());
    }
    return texts;
}

// Gives the rows of each top-level table, in document order. An empty list means that the body has
// no table block, so callers check for that before they take the first one.
QList<QJsonArray> Tables(const QJsonObject &docx)
{
    QList<QJsonArray> tables;
    for (const QJsonValue &value : docx.value(QLatin1String("body")).toArray()) {
        const QJsonObject block = value.toObject();
        if (block.value(QLatin1String("kind")).toString() == QLatin1String("table"))
            tables.append(block.value(QLatin1String("rows")).toArray());
    }
    return tables;
}

// The non-empty cell texts of a table in reading order.
QStringList CellTexts(const QJsonArray &rows)
{
    QStringList texts;
    for (const QJsonValue &row : rows) {
        for (const QJsonValue &cell : row.toArray()) {
            // A text equal to the one just taken is dropped, across the end of a row too, so a
            // cell reported once for each column it spans counts once. Two separate neighbours
            // with the same text also fall together, which expected lists must allow for.
            if (!cell.toString().isEmpty() && (texts.isEmpty() || texts.last() != cell.toString()))
                texts.append(cell.toString());
        }
    }
    return texts;
}

// Each wanted text is found in a later paragraph than the one before.
bool InOrder(const QStringList &paragraphs, const QStringList &wanted, QString *missing)
{
    int at = 0;
    for (const QString &text : wanted) {
        while (at < paragraphs.size() && !paragraphs.at(at).contains(text))
            ++at;
        if (at == paragraphs.size()) {
            *missing = text;
            return false;
        }
        // Stepping past the match keeps one paragraph from serving two wanted texts, even where
        // one text contains the other.
        ++at;
    }
    return true;
}

// Returns the 32 raw bytes, which callers turn into hex. A file that can't be opened or read gives
// an empty array, whose hex never equals the 64 digits of a success line.
QByteArray Sha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// Reads a session's reply to one request: up to its final line.
QByteArray ReadReply(QProcess *process, int timeoutMs = 150000)
{
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (!reply.endsWith('\n') && timer.elapsed() < timeoutMs) {
        // A wait that fails may just mean that half a second went by, so the loop gives up only
        // once the process has ended as well. Bytes already buffered are checked first and are
        // still read after the process is gone.
        if (process->bytesAvailable() == 0 && !process->waitForReadyRead(500)
            && process->state() == QProcess::NotRunning)
            break;
        // One byte at a time, so nothing behind the line feed is taken. Surplus output stays in
        // the buffer, where the next reply or a final readAllStandardOutput() brings it to light.
        reply += process->read(1);
    }
    return reply;
}

// The pipe-session browser of the root: the process started with the pipe.
QList<qint64> SessionBrowsers(const QString &root)
{
    QList<qint64> browsers;
    for (const qint64 pid : DocweaveRun::ProcessesMentioning(root)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process may end between the listing and this read; its command line is then empty and
        // it is passed over.
        const QByteArray arguments = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
        if (arguments.contains("--remote-debugging-pipe") && !arguments.contains("--type="))
            browsers.append(pid);
    }
    return browsers;
}

// One request to the GUI program's worker mode (one --dump-dom run).
Reply RunDeskora(const QString &root, const QString &six)
{
    QProcessEnvironment environment = DocweaveRun::WorkerEnvironment(root);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return DocweaveRun::Run(QStringLiteral(QRX_BIN_DIR "/deskora"), {QStringLiteral("--docweave")},
                            "zembrak-export-" + six.toLatin1() + '\n', environment);
}

// Serves the jobs in one session over its own browser; the replies.
QList<QByteArray> ServeSession(const QString &root, const QStringList &sixes)
{
    QList<QByteArray> replies;
    QProcess session;
    session.setProcessEnvironment(DocweaveRun::WorkerEnvironment(root));
    session.start(DocweaveRun::Program(), {QStringLiteral("--word-export-session")});
    if (!session.waitForStarted(10000))
        return replies;
    for (const QString &six : sixes) {
        session.write("zembrak-export-" + six.toLatin1() + '\n');
        replies.append(ReadReply(&session));
    }
    // The end of input is the session's signal to finish. The wait makes sure that a following
    // session doesn't normally overlap with this one; its result is not passed on to the caller.
    session.closeWriteChannel();
    session.waitForFinished(30000);
    return replies;
}

// The tax line chart's picture: 600 × 320 at ratio 2, where the grid's 10 %
// margins and four category bands put the points at x 240, 480, 720, 960.
const int kPointColumns[] = {240, 480, 720, 960};

// The tolerance of 24 in each channel accepts pixels slightly blended with their surroundings.
// Red, wanted at 84, may lie from 60 to 108; white, with 255 in each channel, is far outside.
bool LineColour(QRgb pixel)
{
    auto near = [](int value, int wanted) { return qAbs(value - wanted) <= 24; };
    return near(qRed(pixel), 0x54) && near(qGreen(pixel), 0x70) && near(qBlue(pixel), 0xc6);
}

// Pixel columns from the first point to the last without the line's colour.
int ColumnsWithoutLine(const QImage &image)
{
    if (image.width() <= kPointColumns[3])
        return -1;
    int missing = 0;
    // Both end columns count, so 721 columns are looked at. One pixel of the colour at any height
    // is enough for a column.
    for (int x = kPointColumns[0]; x <= kPointColumns[3]; ++x) {
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            found = LineColour(image.pixel(x, y));
        missing += found ? 0 : 1;
    }
    return missing;
}

// Points whose symbol is not drawn: an empty circle shows white inside a
// ring of the line's colour, where the bare line shows only its colour.
int PointsWithoutSymbol(const QImage &image)
{
    if (image.width() <= kPointColumns[3])
        return -1;
    int missing = 0;
    for (const int x : kPointColumns) {
        bool found = false;
        // The margin of 8 rows at top and bottom keeps y - d and y + d, with d up to 7, inside the
        // image.
        for (int y = 8; y < image.height() - 8 && !found; ++y) {
            const QRgb pixel = image.pixel(x, y);
            // Only a nearly white pixel can be the inside of a circle, so others are skipped
            // before the costlier search around them.
            if (qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235)
                continue;
            bool above = false;
            bool below = false;
            for (int d = 1; d < 8; ++d) {
                above = above || LineColour(image.pixel(x, y - d));
                below = below || LineColour(image.pixel(x, y + d));
            }
            // The colour must lie within 7 pixels on both sides. White background next to a bare
            // line normally has it on one side only and so doesn't pass for a symbol.
            found = above && below;
        }
        missing += found ? 0 : 1;
    }
    return missing;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a slot from its _data
// partner where there is one. initTestCase() makes the two reports that the tests share and only
// read; each run of a test then takes a root directory of its own from NewRoot(), so jobs left by
// one can't be found by another.
class DocweaveProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLines_data();
    void commandLines();
    void badRequests_data();
    void badRequests();
    void browserRefused_data();
    void browserRefused();
    void goodJob();
    void readerGoneBeforeTheSuccessLine();
    void deskoraWorkerMode();
    void sessionOverOneBrowser();
    void sessionKeepsJobsApart();
    void chartsCapturedFinished();
    void chartsDrawnWithoutAnimation();
    void sessionEndsUnanswered_data();
    void sessionEndsUnanswered();

private:
    QString NewRoot();
    QString StandIn(const QString &name, const QByteArray &script);

    QTemporaryDir m_work;
    // The report's HTML text itself, not a path: WriteJob takes it in the same place where one
    // test passes literal HTML.
    QString m_plain;
    QString m_withAppendix;
    int m_roots = 0;
};

// A check that fails here keeps the tests from running at all, so they may rely on chromium, the
// work directory and both reports being there.
void DocweaveProgramTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(),
             "chromium is installed by tools/setup.sh");
    QVERIFY(m_work.isValid());
    QString error;
    m_plain = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("plain"), false, &error);
    QVERIFY2(!m_plain.isEmpty(), qPrintable(error));
    // The variant is the same as above; the third argument makes the difference. A job with
    // appendix tables needs this report, because the program refuses an appendix whose section the
    // report lacks.
    m_withAppendix = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("plain"), true, &error);
    QVERIFY2(!m_withAppendix.isEmpty(), qPrintable(error));
}

// Counts up before use, so the first root is root1, and m_roots still holds the current root's
// number after the call.
QString DocweaveProgramTest::NewRoot()
{
    const QString root = m_work.filePath(QStringLiteral("root%1").arg(++m_roots));
    QDir().mkpath(root);
    return root;
}

// Writes an executable script that takes the place of a browser. The file is closed when the
// function returns, which matters because Linux refuses to execute a file that is still open for
// writing. A failed write gives an empty path.
QString DocweaveProgramTest::StandIn(const QString &name, const QByteArray &script)
{
    const QString path = m_work.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return QString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void DocweaveProgramTest::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("unknown") << QStringList{QStringLiteral("--convert")};
    // The option has to match as a whole; beginning with a known one is not enough.
    QTest::newRow("prefix") << QStringList{QStringLiteral("--docweave=1")};
    QTest::newRow("extra after one-request") << QStringList{QStringLiteral("--docweave"), QStringLiteral("x")};
    QTest::newRow("extra after session") << QStringList{QStringLiteral("--word-export-session"), QStringLiteral("x")};
}

void DocweaveProgramTest::commandLines()
{
    QFETCH(QStringList, arguments);
    // The request on standard input is well formed, so a refusal can only come from the arguments.
    // It is a silent one: exit code 1 as for a bad request, but without the E1 line.
    const Reply reply = DocweaveRun::Run(DocweaveRun::Program(), arguments, QByteArray("zembrak-export-abc123\n"),
                                         DocweaveRun::WorkerEnvironment(NewRoot()), 30000);
    QVERIFY(reply.finished);
    QCOMPARE(reply.exitCode, 1);
    QCOMPARE(reply.output, QByteArray());
}

void DocweaveProgramTest::badRequests_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("prepare");   // what the job directory holds
    const QByteArray hex = "0123456789abcdef0123456789abcdef";
    QTest::newRow("empty input") << QByteArray() << QString();
    // The valid name takes 21 bytes and the 179 added ones make it 200 before the line feed. The
    // job abc123 does exist, so a program that cut the line short would find it and the row would
    // fail.
    QTest::newRow("200 bytes") << QByteArray("zembrak-export-abc123") + QByteArray(179, 'x') + '\n'
                               << QStringLiteral("good");
    // The job directory is made under this very upper-case name. The refusal therefore rests on
    // the spelling of the name and not on a directory that isn't there.
    QTest::newRow("upper-case hex") << "zembrak-export-" + hex.toUpper() + "-abc123\n" << QStringLiteral("good-long");
    QTest::newRow("seven characters") << QByteArray("zembrak-export-abc1234\n") << QString();
    QTest::newRow("missing directory") << QByteArray("zembrak-export-zzz999\n") << QString();
    QTest::newRow("link to a job") << QByteArray("zembrak-export-lnk123\n") << QStringLiteral("link");
    QTest::newRow("file, not a directory") << QByteArray("zembrak-export-fil123\n") << QStringLiteral("file");
    QTest::newRow("no input.u16") << QByteArray("zembrak-export-abc123\n") << QStringLiteral("empty");
    QTest::newRow("odd input.u16") << QByteArray("zembrak-export-abc123\n") << QStringLiteral("odd");
    QTest::newRow("appendix past its end") << QByteArray("zembrak-export-abc123\n") << QStringLiteral("bad-appendix");
    QTest::newRow("not an integrated report") << QByteArray("zembrak-export-abc123\n") << QStringLiteral("not-report");
    QTest::newRow("appendix without its section") << QByteArray("zembrak-export-abc123\n")
                                                  << QStringLiteral("appendix-no-section");
}

// Puts into a fresh root just what the row names, runs one request and expects the same answer
// each time, E1 with exit code 1, whatever made the request or its job unusable.
void DocweaveProgramTest::badRequests()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, prepare);
    const QString root = NewRoot();
    const QString job = QDir(root).filePath(QStringLiteral("zembrak-export-abc123"));
    if (prepare == QLatin1String("good")) {
        QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"), m_plain, nullptr).isEmpty());
    } else if (prepare == QLatin1String("good-long")) {
        QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("0123456789ABCDEF0123456789ABCDEF-abc123"), m_plain,
                                       nullptr)
                     .isEmpty());
    } else if (prepare == QLatin1String("link")) {
        // The link's target is a complete job outside the root, so the request would succeed if
        // the link were followed.
        QVERIFY(!DocweaveRun::WriteJob(m_work.path(), QStringLiteral("tgt123"), m_plain, nullptr).isEmpty());
        QVERIFY(QFile::link(m_work.filePath(QStringLiteral("zembrak-export-tgt123")),
                            QDir(root).filePath(QStringLiteral("zembrak-export-lnk123"))));
    } else if (prepare == QLatin1String("file")) {
        QFile file(QDir(root).filePath(QStringLiteral("zembrak-export-fil123")));
        // Opening for writing is enough to create the entry: an empty plain file under a valid job
        // name.
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (prepare == QLatin1String("empty")) {
        QVERIFY(QDir(root).mkdir(QStringLiteral("zembrak-export-abc123")));
    } else if (prepare == QLatin1String("odd")) {
        QVERIFY(QDir(root).mkdir(QStringLiteral("zembrak-export-abc123")));
        QFile file(QDir(job).filePath(QStringLiteral("input.u16")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three bytes can't be divided into two-byte units.
        QCOMPARE(file.write("abc"), qint64(3));
    } else if (prepare == QLatin1String("bad-appendix")) {
        // The report does have the appendix section, so the damaged data file is what gets the job
        // refused.
        QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"), m_withAppendix, nullptr).isEmpty());
        QFile file(QDir(job).filePath(QStringLiteral("appendix.dat")));
        // Opening for writing empties any file already there, so the ten bytes below are its whole
        // content.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the data begins with a zero byte; without it the array would
        // end there and be empty.
        QCOMPARE(file.write(QByteArray("\0\0\0\3\0\0\0\0\0\0", 10)), qint64(10));   // T = 3 in 10 bytes
    } else if (prepare == QLatin1String("not-report")) {
        QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"),
                                       QStringLiteral("<!doctype html><html><body><p>你好</p></body></html>"), nullptr)
                     .isEmpty());
    } else if (prepare == QLatin1String("appendix-no-section")) {
        // The tables are sound but the report was made without the section they belong to.
        const QJsonArray tables = DocweaveRun::AppendixTables();
        QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"), m_plain, &tables).isEmpty());
    }
    const Reply reply = DocweaveRun::Run(DocweaveRun::Program(), {QStringLiteral("--docweave")}, line,
                                         DocweaveRun::WorkerEnvironment(root), 60000);
    QVERIFY(reply.finished);
    QCOMPARE(reply.output, QByteArray("E1\n"));
    QCOMPARE(reply.exitCode, 1);
    if (prepare == QLatin1String("not-report") || prepare == QLatin1String("appendix-no-section")) {
        // Loaded, so the input is gone even though the job failed.
        QVERIFY(!QFileInfo::exists(QDir(job).filePath(QStringLiteral("input.u16"))));
        QVERIFY(!QFileInfo::exists(QDir(job).filePath(QStringLiteral("appendix.dat"))));
    }
}

void DocweaveProgramTest::browserRefused_data()
{
    QTest::addColumn<QByteArray>("script");   // empty: a path where nothing is
    QTest::newRow("nothing there") << QByteArray();
    QTest::newRow("too old") << QByteArray("#!/bin/sh\necho 'Chromium 100.0.4896.127 built on Debian'\n");
    QTest::newRow("other browser") << QByteArray("#!/bin/sh\necho 'Mozilla Firefox 128.3.0'\n");
    // This one ends successfully but prints nothing, so a good exit status alone must not be taken
    // for a usable browser.
    QTest::newRow("no version") << QByteArray("#!/bin/sh\nexit 0\n");
    // The script's status 3 is its own; the rows whose script ends with 0 must lead to exit code 3
    // as well.
    QTest::newRow("fails") << QByteArray("#!/bin/sh\nexit 3\n");
}

// The job itself is good and would succeed with the real browser, so E3 and exit code 3 come from
// the browser alone.
void DocweaveProgramTest::browserRefused()
{
    QFETCH(QByteArray, script);
    const QString root = NewRoot();
    QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"), m_plain, nullptr).isEmpty());
    QProcessEnvironment environment = DocweaveRun::WorkerEnvironment(root);
    // NewRoot() has just raised m_roots, so each row writes its script to a file of its own.
    const QString browser = script.isEmpty() ? m_work.filePath(QStringLiteral("no-such-browser"))
                                             : StandIn(QStringLiteral("browser-%1").arg(m_roots), script);
    // Replaces the browser for this one run; the environment is a copy, and other tests are not
    // affected.
    environment.insert(QStringLiteral("QRX_WORD_BROWSER_PATH"), browser);
    const Reply reply = DocweaveRun::Run(DocweaveRun::Program(), {QStringLiteral("--docweave")},
                                         QByteArray("zembrak-export-abc123\n"), environment, 60000);
    QVERIFY(reply.finished);
    QCOMPARE(reply.output, QByteArray("E3\n"));
    QCOMPARE(reply.exitCode, 3);
}

void DocweaveProgramTest::goodJob()
{
    const QString root = NewRoot();
    const QString job = DocweaveRun::WriteJob(root, QStringLiteral("Good01"), m_plain, nullptr);
    QVERIFY(!job.isEmpty());
    // A carriage return before the line feed is trimmed with the rest.
    const Reply reply = DocweaveRun::Run(DocweaveRun::Program(), {QStringLiteral("--docweave")},
                                         QByteArray("zembrak-export-Good01\r\n"), DocweaveRun::WorkerEnvironment(root));
    QVERIFY(reply.finished);
    QCOMPARE(reply.exitCode, 0);
    const QRegularExpressionMatch match = kSuccess.match(QString::fromLatin1(reply.output));
    QVERIFY2(match.hasMatch(), reply.output.constData());
    const QString docx = QDir(job).filePath(QStringLiteral("ready.docx"));
    // Compared as text, so the size in the reply must be written exactly as QString::number()
    // writes it.
    QCOMPARE(QString::number(QFileInfo(docx).size()), match.captured(1));
    QCOMPARE(Sha256(docx).toHex(), match.captured(2).toLatin1());

    // Only ready.docx is left of the job, and nothing of the browser.
    QCOMPARE(QDir(job).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ready.docx")});
    QCOMPARE(DocweaveRun::ProcessesMentioning(root), QList<qint64>());
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral(".vlk-word-finished-v1"), QStringLiteral("zembrak-export-Good01")}));
    QCOMPARE(QDir(QDir(root).filePath(QStringLiteral(".vlk-word-finished-v1")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());

    QString error;
    const QJsonObject read = DocweaveRun::ReadDocx(docx, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    QVERIFY(read.value(QLatin1String("crcOk")).toBool());

    // The archive: pictures first and stored, then the body and the fixed
    // parts by name; one date of 1980 and no data descriptors.
    const QJsonArray entries = read.value(QLatin1String("entries")).toArray();
    QStringList names;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QLatin1String("name")).toString();
        names.append(name);
        // In a ZIP archive method 0 is stored and 8 is deflate. PNG data is compressed already.
        QCOMPARE(entry.value(QLatin1String("method")).toInt(), name.endsWith(QLatin1String(".png")) ? 0 : 8);
        QCOMPARE(entry.value(QLatin1String("date")).toArray(), (QJsonArray{1980, 1, 1, 0, 0, 0}));
        // Bit 3 of the flags marks an entry whose sizes and checksum follow its data in a
        // descriptor.
        QCOMPARE(entry.value(QLatin1String("flags")).toInt() & 0x08, 0);
    }
    // The order counts as well as the names. After the body the parts stand in byte order, in
    // which '[' comes before '_' and '_' before the small letters; a new part has to be put in its
    // place here.
    QCOMPARE(names, (QStringList{QStringLiteral("word/media/image1.png"), QStringLiteral("word/media/image2.png"),
                                 QStringLiteral("word/media/image3.png"), QStringLiteral("word/media/image4.png"),
                                 QStringLiteral("word/document.xml"), QStringLiteral("[Content_Types].xml"),
                                 QStringLiteral("_rels/.rels"), QStringLiteral("word/_rels/document.xml.rels"),
                                 QStringLiteral("word/footer1.xml"), QStringLiteral("word/numbering.xml"),
                                 QStringLiteral("word/settings.xml"), QStringLiteral("word/styles.xml")}));

    // Texts in the report's order, the table of contents among them.
    const QStringList texts = BodyTexts(read);
    QString missing;
    // Chapter names are wanted twice, first with their number in the table of contents and later
    // bare. As InOrder() moves forward only, the bare 财务分析 has to be found after 二、税务分析 and can't
    // be met by the contents entry 一、财务分析.
    QVERIFY2(InOrder(texts,
                     {QStringLiteral("测试科技有限公司"), QStringLiteral("目录"), QStringLiteral("一、财务分析"),
                      QStringLiteral("（一）资产结构"), QStringLiteral("二、税务分析"), QStringLiteral("财务分析"),
                      QStringLiteral("资产结构"), QStringLiteral("本期资产总额为1,234.56万元，较上期增长12.5%。"),
                      QStringLiteral("资产负债率：58.2%"), QStringLiteral("资产构成柱状图"),
                      QStringLiteral("负债明细"), QStringLiteral("税务分析"), QStringLiteral("税负概况"),
                      QStringLiteral("税种构成"), QStringLiteral("增值税按期申报。"),
                      QStringLiteral("企业所得税季度预缴。"), QStringLiteral("进销项分析"),
                      QStringLiteral("仅提供了销项发票。"), QStringLiteral("销项发票金额高于进项发票金额。"),
                      QStringLiteral("科目建议"), QStringLiteral("缺少期末余额表。"), QStringLiteral("客户日常交流"),
                      QStringLiteral("交流内容留存"), QStringLiteral("客户意见建议"),
                      QStringLiteral("本报告按所提供资料分别生成各章节。")},
                     &missing),
             qPrintable(missing));
    const QList<QJsonArray> tables = Tables(read);
    QVERIFY(!tables.isEmpty());
    QCOMPARE(tables.first().size(), 4);
    // The four rows come down to nine texts, since CellTexts() leaves out empty cells and
    // immediate repeats.
    QCOMPARE(CellTexts(tables.first()),
             (QStringList{QStringLiteral("项目"), QStringLiteral("金额（万元）"), QStringLiteral("期初"),
                          QStringLiteral("期末"), QStringLiteral("短期借款"), QStringLiteral("120.00"),
                          QStringLiteral("150.00"), QStringLiteral("应付账款"), QStringLiteral("合计 300.00")}));

    // Every chart a picture at twice its CSS size: three ECharts of
    // 600 × 320 in the financial and tax chapters (216 dpi), one Chart.js of
    // 500 × 260 in the invoice chapter (300 dpi).
    QList<QJsonObject> pictures;
    for (const QJsonValue &value : read.value(QLatin1String("body")).toArray()) {
        for (const QJsonValue &picture : value.toObject().value(QLatin1String("pictures")).toArray())
            pictures.append(picture.toObject());
    }
    // Checked before the loop, which reads four entries by index.
    QCOMPARE(pictures.size(), 4);
    // The last one shows that the resolution matters and not just the pixels: 1000 × 520 at 300
    // dpi is 84.67 × 44.03 mm, or 3048000 × 1584960 units.
    const struct { int width; int height; double dpi; } wanted[] = {
        {1200, 640, 216}, {1200, 640, 216}, {1200, 640, 216}, {1000, 520, 300}};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject picture = pictures.at(i);
        QCOMPARE(picture.value(QLatin1String("pixels")).toArray(), (QJsonArray{wanted[i].width, wanted[i].height}));
        const QPair<qint64, qint64> extents = Extents(wanted[i].width, wanted[i].height, wanted[i].dpi);
        QCOMPARE(static_cast<qint64>(picture.value(QLatin1String("cx")).toDouble()), extents.first);
        QCOMPARE(static_cast<qint64>(picture.value(QLatin1String("cy")).toDouble()), extents.second);
    }

    // LibreOffice opens it too, and the text reads back from its PDF.
    const QString text = DocweaveRun::LibreOfficeText(docx, m_work.filePath(QStringLiteral("lo")), &error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    for (const QString &part : {QStringLiteral("测试科技有限公司"), QStringLiteral("资产结构"),
                                QStringLiteral("短期借款"), QStringLiteral("增值税按期申报"),
                                QStringLiteral("客户意见建议")})
        QVERIFY2(text.contains(part), qPrintable(part));
}

void DocweaveProgramTest::readerGoneBeforeTheSuccessLine()
{
    const QString root = NewRoot();
    QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("Gone01"), m_plain, nullptr).isEmpty());
    const QString request = QDir(root).filePath(QStringLiteral("request.txt"));
    QFile file(request);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("zembrak-export-Gone01\n");
    // Closing writes out the buffered line before the shell opens the file as the program's input.
    file.close();
    // The reader of standard output ends at once; the job still runs and
    // its success line cannot be written.
    const Reply reply = DocweaveRun::Run(
        QStringLiteral("/bin/bash"),
        {QStringLiteral("-c"), QStringLiteral("\"$0\" --docweave < \"$1\" | true; exit ${PIPESTATUS[0]}"),
         DocweaveRun::Program(), request},
        QByteArray(), DocweaveRun::WorkerEnvironment(root));
    QVERIFY(reply.finished);
    // The program has to end by itself with 6. Had SIGPIPE killed it, bash would report 128 + 13 =
    // 141. The finished document stays in place even though nobody was told of it.
    QCOMPARE(reply.exitCode, 6);
    QVERIFY(QFileInfo::exists(QDir(root).filePath(QStringLiteral("zembrak-export-Gone01/ready.docx"))));
}

void DocweaveProgramTest::deskoraWorkerMode()
{
    // The GUI program's worker mode: one request, one --dump-dom run.
    const QString root = NewRoot();
    const QJsonArray tables = DocweaveRun::AppendixTables();
    // Both halves of an appendix job go together here: the report with the section and the tables
    // to fill it.
    const QString job = DocweaveRun::WriteJob(root, QStringLiteral("Desk01"), m_withAppendix, &tables);
    QVERIFY(!job.isEmpty());
    const Reply reply = RunDeskora(root, QStringLiteral("Desk01"));
    QVERIFY(reply.finished);
    QCOMPARE(reply.exitCode, 0);
    const QRegularExpressionMatch match = kSuccess.match(QString::fromLatin1(reply.output));
    QVERIFY2(match.hasMatch(), reply.output.constData());
    const QString docx = QDir(job).filePath(QStringLiteral("ready.docx"));
    QCOMPARE(Sha256(docx).toHex(), match.captured(2).toLatin1());
    QString error;
    const QJsonObject read = DocweaveRun::ReadDocx(docx, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    int pictures = 0;
    for (const QJsonValue &value : read.value(QLatin1String("body")).toArray())
        pictures += value.toObject().value(QLatin1String("pictures")).toArray().size();
    QCOMPARE(pictures, 4);
    // The native table is known by a cell text, not by its position, so tables added to the report
    // before it do no harm.
    bool appendix = false;
    for (const QJsonArray &table : Tables(read))
        appendix = appendix || CellTexts(table).contains(QStringLiteral("原表数据"));
    QVERIFY(appendix);
    QCOMPARE(DocweaveRun::ProcessesMentioning(root), QList<qint64>());
}

void DocweaveProgramTest::sessionOverOneBrowser()
{
    const QString root = NewRoot();
    const QJsonArray tables = DocweaveRun::AppendixTables();
    // A native appendix table past the cell limit fails only when packaged.
    QJsonArray bigRows;
    // Rows of 10 cells, 100010 cells in total.
    for (int r = 0; r < 10001; ++r) {
        QJsonArray row;
        for (int c = 0; c < 10; ++c)
            row.append(QJsonObject{{QStringLiteral("text"), QString::number(c)}});
        bigRows.append(row);
    }
    const QJsonArray big{QJsonObject{{QStringLiteral("kind"), QStringLiteral("table")}, {QStringLiteral("rows"), bigRows}}};
    // Describes one request and the reply it must get. The appendix pointer refers to the arrays
    // above, which outlive the list; nullptr means a job without appendix tables.
    struct Job
    {
        QString six;
        QString variant;
        const QJsonArray *appendix;
        QByteArray reply;   // empty: a success line
    };
    // The failures stand between two good jobs, so the last one shows that the session still works
    // after them. The replies differ in how they begin: RP for the job that fails in packaging, as
    // in a success line, R for four failing variants, and neither letter for the E1 one.
    const QList<Job> jobs{{QStringLiteral("App001"), QStringLiteral("plain"), &tables, QByteArray()},
                          {QStringLiteral("Big001"), QStringLiteral("plain"), &big, "RPE8\n"},
                          {QStringLiteral("Ext001"), QStringLiteral("external-image"), nullptr, "RE4\n"},
                          {QStringLiteral("Nst001"), QStringLiteral("nested-table"), nullptr, "RE4\n"},
                          {QStringLiteral("Cnv001"), QStringLiteral("unknown-canvas"), nullptr, "RE4\n"},
                          {QStringLiteral("Str001"), QStringLiteral("stray-text"), nullptr, "RE4\n"},
                          {QStringLiteral("Src001"), QStringLiteral("src-frame"), nullptr, "E1\n"},
                          {QStringLiteral("Pln001"), QStringLiteral("plain"), nullptr, QByteArray()}};
    for (const Job &job : jobs) {
        QString error;
        // The plain jobs use the reports made in initTestCase(), the one with the section exactly
        // when tables are given. The other variants are made here.
        const QString html = job.variant == QLatin1String("plain")
            ? (job.appendix != nullptr ? m_withAppendix : m_plain)
            : DocweaveRun::MakeReport(m_work.path(), job.variant, false, &error);
        QVERIFY2(!html.isEmpty(), qPrintable(error));
        QVERIFY(!DocweaveRun::WriteJob(root, job.six, html, job.appendix).isEmpty());
    }

    QProcess session;
    session.setProcessEnvironment(DocweaveRun::WorkerEnvironment(root));
    session.start(DocweaveRun::Program(), {QStringLiteral("--word-export-session")});
    QVERIFY(session.waitForStarted(10000));
    qint64 browser = 0;
    for (const Job &job : jobs) {
        session.write("zembrak-export-" + job.six.toLatin1() + '\n');
        const QByteArray reply = ReadReply(&session);
        if (job.reply.isEmpty())
            QVERIFY2(kSuccess.match(QString::fromLatin1(reply)).hasMatch(), reply.constData());
        else
            QCOMPARE(reply, job.reply);
        // One browser serves every job, the failed ones included.
        const QList<qint64> browsers = SessionBrowsers(root);
        QCOMPARE(browsers.size(), 1);
        // The first job's process id is kept for comparison. The count alone would not show a
        // browser that had been ended and replaced between two jobs.
        if (browser == 0)
            browser = browsers.first();
        QCOMPARE(browsers.first(), browser);
    }

    // The appendix job's native table is in its document.
    QString error;
    const QJsonObject read = DocweaveRun::ReadDocx(
        QDir(root).filePath(QStringLiteral("zembrak-export-App001/ready.docx")), &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    bool found = false;
    for (const QJsonArray &table : Tables(read)) {
        if (CellTexts(table).contains(QStringLiteral("原表数据")))
            found = CellTexts(table).startsWith(QStringLiteral("项目"));
    }
    QVERIFY(found);

    // Closing the pipe ends the session, its browser and the browser's
    // profile job with it.
    session.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(session));
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);
    // ReadReply() stops at each line feed, so anything the session wrote beyond its replies would
    // still be in the buffer here.
    QCOMPARE(session.readAllStandardOutput(), QByteArray());
    QCOMPARE(DocweaveRun::ProcessesMentioning(root), QList<qint64>());
    QStringList left = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // This directory belongs to the program and not to a job; it may stay, but must be empty, as
    // checked below.
    left.removeAll(QStringLiteral(".vlk-word-finished-v1"));
    // One directory remains for each job, failed ones included. A directory the browser had used
    // would make the count too high.
    QCOMPARE(left.size(), jobs.size());
    for (const QString &name : left)
        QVERIFY2(name.startsWith(QLatin1String("zembrak-export-")) && name.size() == 21, qPrintable(name));
    QCOMPARE(QDir(QDir(root).filePath(QStringLiteral(".vlk-word-finished-v1")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void DocweaveProgramTest::sessionKeepsJobsApart()
{
    // Each job's context is made while the job before it renders: after
    // several jobs every chart is still drawn into its own frame, and no
    // page finds what an earlier job's page left in storage or the window.
    const QString root = NewRoot();
    QString error;
    const QString probe = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("storage-probe"), false, &error);
    QVERIFY2(!probe.isEmpty(), qPrintable(error));
    // A probe runs first, then one after a plain job, then one straight after another probe, and a
    // plain job ends the row.
    const QStringList sixes{QStringLiteral("Prb001"), QStringLiteral("Pln001"), QStringLiteral("Prb002"),
                            QStringLiteral("Prb003"), QStringLiteral("Pln002")};
    for (const QString &six : sixes)
        QVERIFY(!DocweaveRun::WriteJob(root, six, six.startsWith(QLatin1String("Prb")) ? probe : m_plain, nullptr)
                     .isEmpty());
    QProcess session;
    session.setProcessEnvironment(DocweaveRun::WorkerEnvironment(root));
    session.start(DocweaveRun::Program(), {QStringLiteral("--word-export-session")});
    QVERIFY(session.waitForStarted(10000));
    for (const QString &six : sixes) {
        session.write("zembrak-export-" + six.toLatin1() + '\n');
        const QByteArray reply = ReadReply(&session);
        QVERIFY2(kSuccess.match(QString::fromLatin1(reply)).hasMatch(), reply.constData());
        QCOMPARE(SessionBrowsers(root).size(), 1);
    }
    session.closeWriteChannel();
    QVERIFY(WaitForOutsideProgram(session));
    QCOMPARE(session.exitCode(), 0);
    QCOMPARE(DocweaveRun::ProcessesMentioning(root), QList<qint64>());

    // The documents are read after the session has ended, so later jobs had their chance to
    // disturb the earlier ones' results.
    for (const QString &six : sixes) {
        const QJsonObject read = DocweaveRun::ReadDocx(
            QDir(root).filePath(QStringLiteral("zembrak-export-%1/ready.docx").arg(six)), &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        QList<QJsonArray> pixels;
        for (const QJsonValue &value : read.value(QLatin1String("body")).toArray()) {
            for (const QJsonValue &picture : value.toObject().value(QLatin1String("pictures")).toArray())
                pixels.append(picture.toObject().value(QLatin1String("pixels")).toArray());
        }
        // The sizes in document order show a chart that is missing, repeated or drawn into the
        // frame of another with a different size.
        QCOMPARE(pixels, (QList<QJsonArray>{QJsonArray{1200, 640}, QJsonArray{1200, 640}, QJsonArray{1200, 640},
                                             QJsonArray{1000, 520}}));
        const QStringList texts = BodyTexts(read);
        QString missing;
        QVERIFY2(InOrder(texts, {QStringLiteral("资产构成柱状图"), QStringLiteral("税种构成"),
                                 QStringLiteral("销项发票金额高于进项发票金额。")}, &missing),
                 qPrintable(six + QLatin1Char(' ') + missing));
        // A probe's paragraph reports three lookups, each with nothing found (无), and a write that
        // worked (成功). The write matters: without it the next probe would find nothing even if
        // pages shared their storage. Plain reports must have no such paragraph.
        const QStringList probes = texts.filter(QStringLiteral("探针"));
        if (six.startsWith(QLatin1String("Prb")))
            QCOMPARE(probes, QStringList{QStringLiteral("探针：无/无/无；写入：成功")});
        else
            QVERIFY(probes.isEmpty());
    }
}

void DocweaveProgramTest::chartsDrawnWithoutAnimation()
{
    // A chapter's charts start with animation off, so no opening animation
    // runs while the chapters load, in the session and in deskora's run.
    const QString root = NewRoot();
    QString error;
    const QString probe = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("motion-probe"), false, &error);
    QVERIFY2(!probe.isEmpty(), qPrintable(error));
    for (const QString &six : {QStringLiteral("Mot001"), QStringLiteral("Dsk002")})
        QVERIFY(!DocweaveRun::WriteJob(root, six, probe, nullptr).isEmpty());
    // The same probe report goes through both ways of rendering, first the session and then the
    // GUI program.
    const QList<QByteArray> replies = ServeSession(root, {QStringLiteral("Mot001")});
    QCOMPARE(replies.size(), 1);
    QVERIFY2(kSuccess.match(QString::fromLatin1(replies.first())).hasMatch(), replies.first().constData());
    const Reply desk = RunDeskora(root, QStringLiteral("Dsk002"));
    QVERIFY(desk.finished);
    QCOMPARE(desk.exitCode, 0);
    for (const QString &six : {QStringLiteral("Mot001"), QStringLiteral("Dsk002")}) {
        const QJsonObject read = DocweaveRun::ReadDocx(
            QDir(root).filePath(QStringLiteral("zembrak-export-%1/ready.docx").arg(six)), &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        // Comparing the filtered list with a list of one also fails when the probe's paragraph is
        // missing, which a search for a wrong number would let pass. The wanted count of moving
        // elements is 0.
        QCOMPARE(BodyTexts(read).filter(QStringLiteral("动画中的图形元素")),
                 QStringList{QStringLiteral("动画中的图形元素：0")});
    }
}

void DocweaveProgramTest::chartsCapturedFinished()
{
    // Charts are captured at once, while their opening animations still
    // run; every picture must be the finished chart: the same as in a report
    // made ready seconds after its charts, whichever session or program
    // renders it and however often.
    const QString root = NewRoot();
    QString error;
    const QString settled = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("settled"), false, &error);
    QVERIFY2(!settled.isEmpty(), qPrintable(error));
    // Two sessions of two jobs each. The reference Set001 is the second job of the second session,
    // and Dsk001 goes to the GUI program.
    const QStringList first{QStringLiteral("Fin001"), QStringLiteral("Fin002")};
    const QStringList second{QStringLiteral("Fin003"), QStringLiteral("Set001")};
    for (const QString &six : first + second + QStringList{QStringLiteral("Dsk001")}) {
        QVERIFY(!DocweaveRun::WriteJob(root, six, six.startsWith(QLatin1String("Set")) ? settled : m_plain, nullptr)
                     .isEmpty());
    }
    for (const QStringList &sixes : {first, second}) {
        const QList<QByteArray> replies = ServeSession(root, sixes);
        QCOMPARE(replies.size(), sixes.size());
        for (const QByteArray &reply : replies)
            QVERIFY2(kSuccess.match(QString::fromLatin1(reply)).hasMatch(), reply.constData());
    }
    const Reply desk = RunDeskora(root, QStringLiteral("Dsk001"));
    QVERIFY(desk.finished);
    QCOMPARE(desk.exitCode, 0);

    // Both lists have one entry for each picture in document order, so the same index means the
    // same chart.
    struct Pictures
    {
        QStringList hashes;
        QList<QImage> images;
    };
    // The checks in here leave only the lambda when they fail, not the test. Each call must
    // therefore be followed by a look at currentTestFailed() before the lists are used by index.
    auto pictures = [&](const QString &six, Pictures *out) {
        const QString dir = QDir(root).filePath(QStringLiteral("pictures-") + six);
        QVERIFY(QDir().mkpath(dir));
        const QJsonObject read = DocweaveRun::ReadDocx(
            QDir(root).filePath(QStringLiteral("zembrak-export-%1/ready.docx").arg(six)), &error, dir);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        for (const QJsonValue &value : read.value(QLatin1String("body")).toArray()) {
            for (const QJsonValue &picture : value.toObject().value(QLatin1String("pictures")).toArray()) {
                out->hashes.append(picture.toObject().value(QLatin1String("sha256")).toString());
                // The extracted files are numbered from 1. The hash was added just before, so the
                // size of the list is already this picture's number.
                QImage image(QDir(dir).filePath(QStringLiteral("%1.png").arg(out->hashes.size())));
                QVERIFY(!image.isNull());
                // One common format lets the comparison of images depend on their pixels and not
                // on how each PNG happened to be encoded.
                out->images.append(image.convertToFormat(QImage::Format_ARGB32));
            }
        }
        QCOMPARE(out->hashes.size(), 4);
    };
    Pictures reference;
    pictures(QStringLiteral("Set001"), &reference);
    if (QTest::currentTestFailed())
        return;
    // The finished chart: the line runs through all four points, each
    // with its symbol.
    QCOMPARE(ColumnsWithoutLine(reference.images.at(2)), 0);
    QCOMPARE(PointsWithoutSymbol(reference.images.at(2)), 0);
    for (const QString &six : first + second + QStringList{QStringLiteral("Dsk001")}) {
        if (six == QLatin1String("Set001"))
            continue;
        Pictures got;
        pictures(six, &got);
        if (QTest::currentTestFailed())
            return;
        // Looked at before the comparison with the reference, so that an unfinished animation is
        // reported as missing columns or points and not merely as a picture that differs.
        const int columns = ColumnsWithoutLine(got.images.at(2));
        QVERIFY2(columns == 0, qPrintable(six + QStringLiteral(": %1 columns without the line").arg(columns)));
        const int points = PointsWithoutSymbol(got.images.at(2));
        QVERIFY2(points == 0, qPrintable(six + QStringLiteral(": %1 points without their symbol").arg(points)));
        for (int i = 0; i < 4; ++i) {
            // The session's container carries the canvas's own PNG bytes;
            // deskora's text result decodes to the same pixels.
            const QString which = six + QStringLiteral(" picture %1").arg(i + 1);
            if (six.startsWith(QLatin1String("Dsk")))
                QVERIFY2(got.images.at(i) == reference.images.at(i), qPrintable(which));
            else
                QVERIFY2(got.hashes.at(i) == reference.hashes.at(i), qPrintable(which));
        }
    }
}

// Inputs at which a session ends without a reply. In some of them the line itself is valid: what
// follows it in the same write, or the file it comes from, is what rules it out.
void DocweaveProgramTest::sessionEndsUnanswered_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("two lines in one write") << QByteArray("zembrak-export-abc123\nzembrak-export-abc123\n") << false;
    QTest::newRow("bytes after the line feed") << QByteArray("zembrak-export-abc123\nx") << false;
    // The length matters here and not the content: no line feed comes within the first 128 bytes.
    QTest::newRow("128 bytes without a line feed") << QByteArray(128, 'z') << false;
    QTest::newRow("end of input") << QByteArray() << false;
    QTest::newRow("input from a file") << QByteArray("zembrak-export-abc123\n") << true;
}

// A session that stops this way ends normally, with exit code 0 and no output, unlike the
// one-request mode, which answers bad input with E1 and exit code 1.
void DocweaveProgramTest::sessionEndsUnanswered()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, fromFile);
    const QString root = NewRoot();
    QVERIFY(!DocweaveRun::WriteJob(root, QStringLiteral("abc123"), m_plain, nullptr).isEmpty());
    QProcess session;
    session.setProcessEnvironment(DocweaveRun::WorkerEnvironment(root));
    if (fromFile) {
        const QString path = QDir(root).filePath(QStringLiteral("request.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();
        // The redirection has to be set before start(), as QProcess applies it when it launches
        // the program.
        session.setStandardInputFile(path);
    }
    session.start(DocweaveRun::Program(), {QStringLiteral("--word-export-session")});
    QVERIFY(session.waitForStarted(10000));
    if (!fromFile) {
        session.write(input);
        // Also makes the row without any bytes work: there the end of input is the first thing the
        // session sees.
        session.closeWriteChannel();
    }
    QVERIFY(WaitForOutsideProgram(session));
    QCOMPARE(session.exitCode(), 0);
    QCOMPARE(session.readAllStandardOutput(), QByteArray());
    // Loading a job removes its input, so a file that is still there shows that the job was not
    // begun, even where its name had been sent in full.
    QVERIFY(QFileInfo::exists(QDir(root).filePath(QStringLiteral("zembrak-export-abc123/input.u16"))));
}

// The test has no windows, so a main() without a GUI application is enough; QImage reads and
// compares the pictures without one. The .moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(DocweaveProgramTest)
#include "docweave_program_test.moc"
