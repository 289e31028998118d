// The Word export client end to end. The test program is its own worker,
// as deskora is: started with "--docweave" it runs the real worker mode,
// or, when the test asks for it, a stand-in that answers with given bytes.
#include "reportcenter/docweave_command.h"
#include "reportcenter/integrated/integrated_report_generator.h"
#include "reportcenter/integrated_report_task.h"
#include "reportcenter/integrated_word_renderer.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"
#include "tests/support/outside_program.h"
#include "workers/docweave/job_spool.h"
#include "workers/docweave/read_single_request.h"

#include "platform/handles/directory_handle.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/workers/docweave/docweave_run_support.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path that stat cannot examine gives -1, which differs from every expected mode. The mask keeps
// the permission, set-id and sticky bits and drops the file type.
int ModeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The process's umask, read by setting it and setting it back (the test
// runs no other thread that creates files meanwhile).
int TestUmask()
{
    // The 022 given here is in force only until the next call; what matters is the old mask that
    // umask() returns.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return int(mask);
}

// The stand-in worker: reads the request line and answers with
// QRX_TEST_WORKER_REPLY, where "{size}" and "{sha}" stand for the
// ready.docx it writes from QRX_TEST_WORKER_DOCX.
int StandInWorker()
{
    char line[256] = {0};
    if (std::fgets(line, sizeof line, stdin) == nullptr)
        return 1;
    // The pid file has two uses: its existence tells a test that the worker has started, and its
    // content lets VerifyNothingLeft ask whether the process is gone. It is written before any
    // sleep or reply.
    const QString pidFile = qEnvironmentVariable("QRX_TEST_WORKER_PIDFILE");
    if (!pidFile.isEmpty()) {
        // Whole or not at all: the test reads it as soon as it exists.
        QSaveFile file(pidFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(::getpid()));
            file.commit();
        }
    }
    // The request holds only the job's name, so the place comes from the worker's own temporary
    // folder. If the client put the job elsewhere without passing that folder on, ready.docx could
    // not be written here. trimmed() takes off the line end.
    const QString job = QDir(QDir::tempPath()).filePath(QString::fromLatin1(line).trimmed());
    QByteArray reply = qgetenv("QRX_TEST_WORKER_REPLY");
    // The tests write line ends as a backslash and a letter, which become real bytes here. "E3\n"
    // written that way arrives as four characters and leaves as three bytes.
    reply.replace("\\n", "\n").replace("\\r", "\r");
    if (qEnvironmentVariableIsSet("QRX_TEST_WORKER_DOCX")) {
        const QByteArray docx = qgetenv("QRX_TEST_WORKER_DOCX");
        QFile file(QDir(job).filePath(QStringLiteral("ready.docx")));
        // A short write ends the worker before it can announce the size and digest of a package
        // that is not all there.
        if (!file.open(QIODevice::WriteOnly) || file.write(docx) != docx.size())
            return 1;
        // Closed first, so that all bytes are in the file before another program locks it or the
        // client reads it.
        file.close();
        // For the content "PK new" the reply becomes RP!6: followed by the 64 hex digits of its
        // SHA-256. A test that wants a wrong size or digest writes it in place of the placeholder.
        reply.replace("{size}", QByteArray::number(docx.size()));
        reply.replace("{sha}", QCryptographicHash::hash(docx, QCryptographicHash::Sha256).toHex());
        const QByteArray hold = qgetenv("QRX_TEST_WORKER_HOLD_S");
        const QString once = qEnvironmentVariable("QRX_TEST_WORKER_HOLD_ONCE");
        // mkdir succeeds only for the first worker that tries it, so with a "once" folder given a
        // later attempt finds its package free. Without one, every worker has its package held.
        if (!hold.isEmpty() && (once.isEmpty() || QDir().mkdir(once))) {
            // Another program (outside the worker's process group) keeps
            // ready.docx locked for a while after the reply.
            QProcess::startDetached(QStringLiteral("setsid"), {QStringLiteral("flock"), QStringLiteral("-x"),
                                                               file.fileName(), QStringLiteral("sleep"),
                                                               QString::fromLatin1(hold)});
            // flock starts on its own time, so the reply must wait until the lock is really held,
            // or the client could read the package first. At most 500 tries 10 ms apart are made,
            // about 5 seconds.
            for (int i = 0; i < 500; ++i) {
                const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC);
                // A shared lock that cannot be had at once means the other program holds its
                // exclusive one. If it is granted instead, closing the descriptor gives it back
                // before the next try.
                const bool held = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0;
                if (fd >= 0)
                    ::close(fd);
                if (held)
                    break;
                QThread::msleep(10);
            }
        }
    }
    const int sleepMs = qEnvironmentVariableIntValue("QRX_TEST_WORKER_SLEEP_MS");
    if (sleepMs > 0)
        QThread::msleep(static_cast<unsigned long>(sleepMs));
    // This file appears only after the sleep is over, so a test that finds it missing knows the
    // worker was ended while sleeping.
    const QString slept = qEnvironmentVariable("QRX_TEST_WORKER_SLEPT");
    if (!slept.isEmpty())
        QFile(slept).open(QIODevice::WriteOnly);
    // The whole reply is written by its length and flushed, because SIGKILL would otherwise throw
    // away what stdio still holds.
    std::fwrite(reply.constData(), 1, static_cast<size_t>(reply.size()), stdout);
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("QRX_TEST_WORKER_KILL"))
        ::raise(SIGKILL);
    // Unset gives 0, the exit status of a success. Tests of an error reply set the status to match
    // the code in the line, or to differ from it on purpose.
    return qEnvironmentVariableIntValue("QRX_TEST_WORKER_EXIT");
}

const char *const kWorkerVariables[] = {"QRX_TEST_WORKER_REPLY", "QRX_TEST_WORKER_DOCX", "QRX_TEST_WORKER_EXIT",
                                        "QRX_TEST_WORKER_SLEEP_MS", "QRX_TEST_WORKER_KILL",
                                        "QRX_TEST_WORKER_PIDFILE", "QRX_TEST_WORKER_HOLD_S",
                                        "QRX_TEST_WORKER_HOLD_ONCE", "QRX_TEST_WORKER_SLEPT"};

// Hidden entries count, since the names the exporter leaves here can start with a dot. The list is
// in QDir's default name order, and a missing folder gives an empty one.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Serves as either callback of the exporter: true means carry on, or go ahead and publish.
bool Always()
{
    return true;
}

} // namespace

// Each test checks an export from three sides: the value returned, the stages in the diagnostics
// log, and what is left on disk. init() gives every test and every data row new folders, so log
// lines and leftovers can come from one run only.
class IntegratedWordRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void emptyHtmlStartsNoWorker();
    void cancelWhileWritingInput();
    void cancelWhileTheWorkerRuns();
    void cancelWhileTheBrowserRenders();
    void existingDestinationIsKept();
    void heldPackageIsWaitedFor();
    void packageHeldTooLongRunsTheExportAgain();
    void privateRootIsTheWorkersTemporaryFolder();
    void realExport();
    void integratedReportToWord();
    void invoiceSourceToWord();
    void recoverySweep();

private:
    QStringList LogLines() const;
    // A failing check in here returns only from this helper. The test is marked as failed, but its
    // own code after the call still runs.
    void VerifyNothingLeft() const;

    // Holds the folders of all rounds and the shared report, and is removed together with the test
    // object.
    QTemporaryDir m_work;
    // The temporary folder that the leftover checks look at; a test that moves TMPDIR elsewhere
    // for its whole run must change this too.
    QString m_temp;
    QString m_local;
    QString m_out;
    // Made once in initTestCase and only read after that, so all tests can export the same report.
    QString m_plain;
    QString m_pidFile;
    int m_round = 0;
};

void IntegratedWordRendererTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QString error;
    m_plain = DocweaveRun::MakeReport(m_work.path(), QStringLiteral("plain"), true, &error);
    QVERIFY2(!m_plain.isEmpty(), qPrintable(error));
}

// The settings go into the test's own environment, from which the workers it starts inherit them.
// Round 3, for example, uses 3/tmp, 3/local, 3/out and 3/home below m_work. The log folder follows
// too, so LogLines starts out empty.
void IntegratedWordRendererTest::init()
{
    const QString base = m_work.filePath(QString::number(++m_round));
    m_temp = base + QStringLiteral("/tmp");
    m_local = base + QStringLiteral("/local");
    m_out = base + QStringLiteral("/out");
    for (const QString &path : {m_temp, m_local, m_out, base + QStringLiteral("/home")})
        QVERIFY(QDir().mkpath(path));
    qputenv("TMPDIR", m_temp.toLocal8Bit());
    qputenv("LOCALAPPDATA", m_local.toLocal8Bit());
    qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
    // The file lies beside the temporary folder and not in it, so it is not taken for something
    // the export left behind.
    m_pidFile = base + QStringLiteral("/worker.pid");
    qputenv("QRX_TEST_WORKER_PIDFILE", m_pidFile.toLocal8Bit());
}

void IntegratedWordRendererTest::cleanup()
{
    // Qt Test calls this after a failed test as well, so a failure does not pass its settings on.
    for (const char *name : kWorkerVariables)
        qunsetenv(name);
}

// Turns each log line into "stage:code", so a line with stage render, any elapsed time and code ok
// becomes render:ok. The time is dropped because it differs from run to run. A day without a log
// file gives an empty list.
QStringList IntegratedWordRendererTest::LogLines() const
{
    QFile file(QDir(WordExportDiagnostics::LogFolder())
                   .filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log")));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // The pattern is anchored at both ends, so a line with one more field, such as a path or a
    // message, does not match. It is then kept as a "bad line" entry and fails the comparison.
    static const QRegularExpression line(
        QStringLiteral("^\\{\"stage\":\"(\\w+)\",\"elapsed_ms\":\\d+,\"error_code\":\"(\\w+)\"\\}$"));
    for (const QByteArray &text : file.readAll().split('\n')) {
        // Splitting after the last line feed gives one empty piece, which is no log line.
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        lines.append(match.hasMatch() ? match.captured(1) + QLatin1Char(':') + match.captured(2)
                                      : QStringLiteral("bad line: ") + QString::fromLatin1(text));
    }
    return lines;
}

// The job, its registration, the staging folder and the worker are gone.
void IntegratedWordRendererTest::VerifyNothingLeft() const
{
    // The area for finished jobs may stay in the temporary folder, but it must be empty, as the
    // check below it shows.
    QStringList left = Entries(m_temp);
    left.removeAll(QStringLiteral(".vlk-word-finished-v1"));
    QCOMPARE(left, QStringList());
    QCOMPARE(Entries(QDir(m_temp).filePath(QStringLiteral(".vlk-word-finished-v1"))), QStringList());
    for (const QString &name : Entries(m_out))
        QVERIFY2(!name.startsWith(QLatin1String(".word-publish-")), qPrintable(name));
    QFile pid(m_pidFile);
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still counts as existing, so this also proves that the client collected its
    // worker.
    if (pid.open(QIODevice::ReadOnly))
        QVERIFY(::kill(pid.readAll().toInt(), 0) != 0);
}

// The letters of a reply move the stage: R ends prepare, P ends render and ! ends package, so a
// later failure is logged under the stage then reached. After ! come size and digest, after E an
// error code that the exit status must repeat.
void IntegratedWordRendererTest::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writesDocx");
    QTest::addColumn<QStringList>("log");
    // The log of every reply that gets through R, P and !. The rows add how publishing ended, and
    // the lambda below splits the text at its commas.
    const QString head = QStringLiteral("prepare:ok,render:ok,package:ok,");
    auto lines = [](const QString &text) { return text.split(QLatin1Char(',')); };
    QTest::newRow("success") << QByteArray("RP!{size}:{sha}\\n") << 0 << true << lines(head + "publish:ok");
    QTest::newRow("success with CR LF") << QByteArray("RP!{size}:{sha}\\r\\n") << 0 << true
                                        << lines(head + "publish:ok");
    QTest::newRow("error line") << QByteArray("RE4\\n") << 4 << false << lines("prepare:ok,render:conversion");
    QTest::newRow("browser before R") << QByteArray("E3\\n") << 3 << false << lines("prepare:browser");
    // The same code 3 counts as a browser error only while the stage is still prepare. After R it
    // does not fit, and the run is logged as an unexpected worker exit.
    QTest::newRow("browser after R") << QByteArray("RE3\\n") << 3 << false << lines("prepare:ok,render:worker_exit");
    QTest::newRow("code 5 after both letters")
        << QByteArray("RPE5\\n") << 5 << false << lines("prepare:ok,render:ok,package:worker_start");
    // The line says 6 and the process says 5, so neither code is believed.
    QTest::newRow("line and exit differ")
        << QByteArray("RPE6\\n") << 5 << false << lines("prepare:ok,render:ok,package:worker_exit");
    // Line and exit status agree here, but 12 is not a code the client takes from a worker.
    QTest::newRow("client-only code") << QByteArray("E12\\n") << 12 << false << lines("prepare:worker_exit");
    // The error form has no P without R, but the letter still moves the stage.
    QTest::newRow("P without R") << QByteArray("PE4\\n") << 4 << false << lines("prepare:ok,package:worker_exit");
    QTest::newRow("exit code without a line") << QByteArray() << 4 << false << lines("prepare:worker_exit");
    // Refused before any of it is looked at.
    QTest::newRow("101 bytes") << QByteArray(101, 'R') << 0 << false << lines("prepare:invalid_package");
    // An exit status of 0 closes the current stage as ok. The missing line is then put down to
    // publishing, and with no letters sent there are no render or package lines.
    QTest::newRow("exit 0 without a line") << QByteArray() << 0 << false << lines("prepare:ok,publish:invalid_package");
    QTest::newRow("size 0") << QByteArray("RP!0:" + QByteArray(64, '0') + "\\n") << 0 << false
                            << lines(head + "publish:invalid_package");
    // The package, size and digest are all right here; the single byte after the line feed is
    // enough to refuse the reply.
    QTest::newRow("byte after the line feed") << QByteArray("RP!{size}:{sha}\\nx") << 0 << true
                                              << lines(head + "publish:invalid_package");
    // The package has 21 or 22 bytes, so 999 is wrong while the digest is right. The size is
    // therefore checked in its own right.
    QTest::newRow("size differs") << QByteArray("RP!999:{sha}\\n") << 0 << true
                                  << lines(head + "publish:invalid_package");
    QTest::newRow("digest differs") << QByteArray("RP!{size}:" + QByteArray(64, 'a') + "\\n") << 0 << true
                                    << lines(head + "publish:invalid_package");
    // Nineteen nines are more than 9223372036854775807, the largest signed 64-bit number. Such a
    // size must be refused and not wrap round to another value.
    QTest::newRow("size beyond 64 bits") << QByteArray("RP!9999999999999999999:{sha}\\n") << 0 << true
                                         << lines(head + "publish:invalid_package");
    // The reply is well formed but there is no ready.docx to open, which is logged as a storage
    // error and not as an invalid package.
    QTest::newRow("announced but not written") << QByteArray("RP!5:" + QByteArray(64, 'b') + "\\n") << 0 << false
                                               << lines(head + "publish:storage");
}

void IntegratedWordRendererTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, exitCode);
    QFETCH(bool, writesDocx);
    QFETCH(QStringList, log);
    // The round number makes the bytes differ from row to row, so a package from another row could
    // not pass the comparison below.
    const QByteArray docx = "PK stand-in package " + QByteArray::number(m_round);
    qputenv("QRX_TEST_WORKER_REPLY", reply);
    qputenv("QRX_TEST_WORKER_EXIT", QByteArray::number(exitCode));
    if (writesDocx)
        qputenv("QRX_TEST_WORKER_DOCX", docx);
    const QString destination = QDir(m_out).filePath(QStringLiteral("报告.docx"));
    // Makes a single attempt, so the log holds the stages of one run. The first callback is asked
    // whether to carry on, the second whether the result may still be published.
    const bool published = IntegratedWordRenderer::RenderDocumentOnce(m_plain, nullptr, destination, Always, Always,
                                                                      nullptr);
    QCOMPARE(LogLines(), log);
    // The value returned and the last log line must tell the same story.
    QCOMPARE(published, log.last() == QLatin1String("publish:ok"));
    if (published) {
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), docx);
    } else {
        QVERIFY(!QFileInfo::exists(destination));
    }
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::emptyHtmlStartsNoWorker()
{
    qputenv("QRX_TEST_WORKER_REPLY", "E1\\n");
    QVERIFY(!IntegratedWordRenderer::RenderDocumentOnce(QString(), nullptr, QDir(m_out).filePath(QStringLiteral("a.docx")),
                                                        Always, Always, nullptr));
    QCOMPARE(LogLines(), QStringList{QStringLiteral("prepare:storage")});
    QVERIFY(!QFileInfo::exists(m_pidFile));
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::cancelWhileWritingInput()
{
    qputenv("QRX_TEST_WORKER_REPLY", "E1\\n");
    // The callback agrees on its first two calls and stops the run on the third. That falls while
    // the input is being written, so no worker has started and no pid file exists.
    int calls = 0;
    QVERIFY(!IntegratedWordRenderer::RenderDocumentOnce(m_plain, nullptr, QDir(m_out).filePath(QStringLiteral("a.docx")),
                                                        [&] { return ++calls < 3; }, Always, nullptr));
    QCOMPARE(LogLines(), QStringList{QStringLiteral("prepare:cancelled")});
    QVERIFY(!QFileInfo::exists(m_pidFile));
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::cancelWhileTheWorkerRuns()
{
    qputenv("QRX_TEST_WORKER_REPLY", "RE4\\n");
    qputenv("QRX_TEST_WORKER_EXIT", "4");
    // A minute is far longer than the cancel should take, so the worker can only be gone in time
    // if the client ended it.
    qputenv("QRX_TEST_WORKER_SLEEP_MS", "60000");
    // Placed beside the pid file and outside the temporary folder, so that it would not count as a
    // leftover.
    const QString slept = QFileInfo(m_pidFile).dir().filePath(QStringLiteral("worker.slept"));
    qputenv("QRX_TEST_WORKER_SLEPT", slept.toLocal8Bit());
    // Cancelled once the worker has started its long sleep.
    QVERIFY(!IntegratedWordRenderer::RenderDocumentOnce(
        m_plain, nullptr, QDir(m_out).filePath(QStringLiteral("a.docx")),
        [&] { return !QFileInfo::exists(m_pidFile); }, Always, nullptr));
    QCOMPARE(LogLines(), QStringList{QStringLiteral("prepare:cancelled")});
    // Started, gone, and never past its sleep: ended by the cancel.
    QVERIFY(QFileInfo::exists(m_pidFile));
    QVERIFY(!QFileInfo::exists(slept));
    VerifyNothingLeft();
}

// No reply variable is set, so the program runs the real worker mode and a real browser with it.
void IntegratedWordRendererTest::cancelWhileTheBrowserRenders()
{
    // A temporary folder short enough for the browser's own folder, so
    // everything of the run lies below it.
    QTemporaryDir shortTemp(QStringLiteral("/tmp/qrx-XXXXXX"));
    QVERIFY(shortTemp.isValid());
    // The member moves along with TMPDIR, so that VerifyNothingLeft looks at the folder this run
    // used.
    m_temp = shortTemp.path();
    qputenv("TMPDIR", m_temp.toLocal8Bit());
    // Cancelled as soon as the real browser runs for the job.
    bool browserSeen = false;
    // The callback records and answers in one step. While no process mentions the folder,
    // browserSeen is false and the run goes on; with the first one it turns true and the answer is
    // to stop.
    QVERIFY(!IntegratedWordRenderer::RenderDocumentOnce(
        m_plain, nullptr, QDir(m_out).filePath(QStringLiteral("a.docx")),
        [&] { return !(browserSeen = !DocweaveRun::ProcessesMentioning(m_temp).isEmpty()); }, Always, nullptr));
    QVERIFY(browserSeen);
    QCOMPARE(LogLines().last(), QStringLiteral("render:cancelled"));
    // The browser and its helpers ended before the job went, so nothing of
    // the run is written again.
    QCOMPARE(DocweaveRun::ProcessesMentioning(m_temp), QList<qint64>());
    // Entries() sees one level only, so this walk goes through the subfolders as well. Taking the
    // finished area's own name off the list leaves anything inside it, whose path is longer, to be
    // reported.
    QStringList left;
    for (QDirIterator it(m_temp, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        left << it.next().mid(m_temp.size() + 1);
    left.removeAll(QStringLiteral(".vlk-word-finished-v1"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::existingDestinationIsKept()
{
    qputenv("QRX_TEST_WORKER_REPLY", "RP!{size}:{sha}\\n");
    qputenv("QRX_TEST_WORKER_DOCX", "PK new");
    const QString destination = QDir(m_out).filePath(QStringLiteral("a.docx"));
    QFile old(destination);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the user's own file");
    old.close();
    // The worker succeeds and its package is good, so the refusal comes from the publishing step
    // alone, which must not replace a file that is already there.
    QVERIFY(!IntegratedWordRenderer::RenderDocumentOnce(m_plain, nullptr, destination, Always, Always, nullptr));
    QCOMPARE(LogLines().last(), QStringLiteral("publish:storage"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the user's own file"));
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::heldPackageIsWaitedFor()
{
    qputenv("QRX_TEST_WORKER_REPLY", "RP!{size}:{sha}\\n");
    qputenv("QRX_TEST_WORKER_DOCX", "PK held for a second");
    // One second is within the time the client waits for a locked package, so a single attempt has
    // to be enough.
    qputenv("QRX_TEST_WORKER_HOLD_S", "1");
    const QString destination = QDir(m_out).filePath(QStringLiteral("a.docx"));
    QVERIFY(IntegratedWordRenderer::RenderDocumentOnce(m_plain, nullptr, destination, Always, Always, nullptr));
    // The lock leaves one sharing line in the log, and the publish then succeeds without a second
    // prepare.
    QCOMPARE(LogLines(), (QStringList{QStringLiteral("prepare:ok"), QStringLiteral("render:ok"),
                                      QStringLiteral("package:ok"), QStringLiteral("publish:win32_sharing_32"),
                                      QStringLiteral("publish:ok")}));
    QVERIFY(QFileInfo::exists(destination));
    VerifyNothingLeft();
}

void IntegratedWordRendererTest::packageHeldTooLongRunsTheExportAgain()
{
    // Held past the 8 s wait in the first attempt only.
    qputenv("QRX_TEST_WORKER_REPLY", "RP!{size}:{sha}\\n");
    qputenv("QRX_TEST_WORKER_DOCX", "PK held too long");
    // Ten seconds outlast the wait. The second worker cannot make the "once" folder again, so its
    // package is free and the repeated export goes through.
    qputenv("QRX_TEST_WORKER_HOLD_S", "10");
    qputenv("QRX_TEST_WORKER_HOLD_ONCE", QDir(m_out).filePath(QStringLiteral("../held-once")).toLocal8Bit());
    const QString destination = QDir(m_out).filePath(QStringLiteral("a.docx"));
    int publishChecks = 0;
    // RenderDocument may run the export again, which RenderDocumentOnce does not do. The second
    // callback counts how often it is asked.
    QVERIFY(IntegratedWordRenderer::RenderDocument(m_plain, nullptr, destination, Always, [&] {
        ++publishChecks;
        return true;
    }));
    // A lock that goes in time leaves one sharing line, as in the test above; one that outlasts
    // the wait leaves two. The next prepare:ok begins the second attempt, with a new worker.
    QCOMPARE(LogLines(), (QStringList{QStringLiteral("prepare:ok"), QStringLiteral("render:ok"),
                                      QStringLiteral("package:ok"), QStringLiteral("publish:win32_sharing_32"),
                                      QStringLiteral("publish:win32_sharing_32"), QStringLiteral("prepare:ok"),
                                      QStringLiteral("render:ok"), QStringLiteral("package:ok"),
                                      QStringLiteral("publish:ok")}));
    QVERIFY(publishChecks >= 2);   // before granting the retry, and at the rename
    QFile file(destination);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("PK held too long"));
}

void IntegratedWordRendererTest::privateRootIsTheWorkersTemporaryFolder()
{
    QString temp = m_temp;
    // Each step adds 7 characters, so a path of 60 grows by 14 steps to 158. With a temporary
    // folder this long the exporter turns to its folder below LOCALAPPDATA.
    while (temp.size() < 153)
        temp += QStringLiteral("/deeper");
    QVERIFY(QDir().mkpath(temp));
    qputenv("TMPDIR", temp.toLocal8Bit());
    // The stand-in finds the job in its own temporary folder only when that
    // is the private root.
    qputenv("QRX_TEST_WORKER_REPLY", "RP!{size}:{sha}\\n");
    qputenv("QRX_TEST_WORKER_DOCX", "PK private");
    const QString destination = QDir(m_out).filePath(QStringLiteral("a.docx"));
    QVERIFY(IntegratedWordRenderer::RenderDocumentOnce(m_plain, nullptr, destination, Always, Always, nullptr));
    // The private folder itself stays after the export, with at most the area for finished jobs in
    // it; the job is gone.
    const QString root = QDir(m_local).filePath(QStringLiteral("Tarvic2.0-WordTemp"));
    QVERIFY(QFileInfo(root).isDir());
    QStringList left = Entries(root);
    left.removeAll(QStringLiteral(".vlk-word-finished-v1"));
    QCOMPARE(left, QStringList());
}

// Runs the real worker, since no reply variable is set, and reads the document back to see what
// arrived in it.
void IntegratedWordRendererTest::realExport()
{
    const QJsonArray tables = DocweaveRun::AppendixTables();
    const QString destination = QDir(m_out).filePath(QStringLiteral("企业综合分析报告.docx"));
    QVERIFY(IntegratedWordRenderer::RenderDocument(m_plain, &tables, destination, Always, Always));
    QCOMPARE(LogLines(), (QStringList{QStringLiteral("prepare:ok"), QStringLiteral("render:ok"),
                                      QStringLiteral("package:ok"), QStringLiteral("publish:ok")}));
    QString error;
    const QJsonObject read = DocweaveRun::ReadDocx(destination, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    int pictures = 0;
    bool appendix = false;
    for (const QJsonValue &value : read.value(QLatin1String("body")).toArray()) {
        const QJsonObject block = value.toObject();
        pictures += block.value(QLatin1String("pictures")).toArray().size();
        if (block.value(QLatin1String("kind")).toString() == QLatin1String("table")) {
            const QJsonArray rows = block.value(QLatin1String("rows")).toArray();
            // The appendix table is known by its three rows and the first cell of the last one.
            // The row count is tested first, so at(2) is within the array.
            appendix = appendix || (rows.size() == 3 && rows.at(2).toArray().first().toString() == QStringLiteral("备注"));
        }
    }
    QCOMPARE(pictures, 4);
    QVERIFY(appendix);
    // Read like any other output, not owner-only as its temporary name was.
    QCOMPARE(ModeOf(destination), 0666 & ~TestUmask());
    VerifyNothingLeft();
    QCOMPARE(DocweaveRun::ProcessesMentioning(m_temp), QList<qint64>());
}

void IntegratedWordRendererTest::integratedReportToWord()
{
    // The integrated report's own document through publishing: an
    // equity-only report, which needs no source appendix.
    IntegratedReportRequest request;
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    // The format sends publishing through the Word exporter; the request is otherwise like the
    // HTML one.
    request.format = QStringLiteral("docx");
    request.owners = {EquityOwnerRow{0, 60, false, -1}, EquityOwnerRow{1, 40, false, -1}};
    auto cancel = std::make_shared<std::atomic_bool>(false);
    const IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    const QString destination = QDir(m_out).filePath(QStringLiteral("企业综合分析报告_股权.docx"));
    QString error;
    QVERIFY2(PublishIntegratedReport(request, draft, destination, cancel, &error, false), qPrintable(error));
    const QJsonObject read = DocweaveRun::ReadDocx(destination, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    // The whole document is searched as one piece of JSON, so it does not matter which block holds
    // a phrase. QJsonDocument writes Chinese text as UTF-8, which is why the phrases are converted
    // before the search.
    const QByteArray text = QJsonDocument(read).toJson(QJsonDocument::Compact);
    QVERIFY2(text.contains(QStringLiteral("股权结构评估报告").toUtf8()), text.left(2000).constData());
    QVERIFY(text.contains(QStringLiteral("客户日常交流").toUtf8()));
    QVERIFY(text.contains(QStringLiteral("企业综合").toUtf8()));
    VerifyNothingLeft();
    // LibreOffice opens it too.
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    // LibreOffice gets a profile of its own below m_work, so a copy already running under the
    // user's profile cannot take over the conversion.
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + m_work.filePath(QStringLiteral("office-profile")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), m_work.filePath(QStringLiteral("office-pdf")), destination});
    QVERIFY(office.waitForStarted(20000));
    if (!WaitForOutsideProgram(office)) {
        // Ended and waited for here, because QFAIL returns and the QProcess would otherwise be
        // destroyed while its program still runs.
        office.kill();
        office.waitForFinished(5000);
        QFAIL("soffice did not finish");
    }
    // soffice names its result after the input without the last suffix, so the document ending in
    // _股权.docx gives a file ending in _股权.pdf.
    QFile pdf(m_work.filePath(QStringLiteral("office-pdf/") + QFileInfo(destination).completeBaseName()
                              + QStringLiteral(".pdf")));
    // The first four bytes show that a PDF was really written. If not, the message carries what
    // soffice printed.
    QVERIFY2(pdf.open(QIODevice::ReadOnly) && pdf.read(4) == "%PDF", office.readAll().constData());

    // With a source but no appendix chapter a Word report is refused.
    IntegratedReportRequest withSource = request;
    withSource.financialFiles = QStringList{QStringLiteral("/nowhere/statements.xlsx")};
    IntegratedReportDraft stale = draft;
    stale.snapshot = QString();
    QVERIFY(!PublishIntegratedReport(withSource, stale, QDir(m_out).filePath(QStringLiteral("x.docx")), cancel, &error,
                                     false));
    QVERIFY(!QFileInfo::exists(QDir(m_out).filePath(QStringLiteral("x.docx"))));
}

void IntegratedWordRendererTest::invoiceSourceToWord()
{
    // An invoice list as the report's source: the appendix shows a preview
    // read through the appendix script and the spreadsheet worker, the whole
    // detail goes to a workbook beside the document.
    const QString runtime = m_work.filePath(QStringLiteral("runtime-root"));
    // An empty string means the runtime is complete; otherwise the text says what went wrong.
    const QString laidOut = LayOutReportRuntime(runtime);
    QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
    const QString list = m_work.filePath(QStringLiteral("进项发票.xlsx"));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    // Writes a title row and 30 invoices. For i = 1 the row has the number 00000002, the buyer
    // 购方1, the amount 101.00, the tax 13.00 and the total 114.00.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "book = openpyxl.Workbook(); sheet = book.active; sheet.title = '发票'\n"
                                 "sheet.append(['发票代码', '发票号码', '购买方名称', '发票日期', '金额', '税额', '价税合计'])\n"
                                 "for i in range(30):\n"
                                 "    sheet.append(['0%011d' % i, '%08d' % (i + 1), '购方%d' % (i % 3), '2024-03-01',\n"
                                 "                  '%.2f' % (100 + i), '13.00', '%.2f' % (113 + i)])\n"
                                 "book.save(sys.argv[1])\n"),
                  list});
    QVERIFY(WaitForOutsideProgram(python));
    QVERIFY2(python.exitCode() == 0, python.readAll().constData());
    QFile listFile(list);
    QVERIFY(listFile.open(QIODevice::ReadOnly));

    IntegratedReportRequest request;
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    request.format = QStringLiteral("docx");
    request.runtime = runtime;
    request.hideCompany = false;
    request.owners = {EquityOwnerRow{0, 100, false, -1}};
    ReportAttachment attachment;
    attachment.path = list;
    attachment.name = QFileInfo(list).fileName();
    attachment.invoice = true;
    attachment.invoiceAppendixCells = 60000;   // over the Word budget: a detail workbook
    // The digest is taken from the list as it lies on disk, after Python has finished with it, and
    // describes the source the build is about to read.
    attachment.snapshotHash =
        QString::fromLatin1(QCryptographicHash::hash(listFile.readAll(), QCryptographicHash::Sha256).toHex());
    request.attachments = {attachment};
    auto cancel = std::make_shared<std::atomic_bool>(false);
    int code = WordExportDiagnostics::Input;
    const IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {}, &code);
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    QCOMPARE(draft.invoiceDetailFiles.size(), 1);
    const QString detailName = draft.invoiceDetailFiles.first().fileName;
    const QString destination = QDir(m_out).filePath(QStringLiteral("企业综合分析报告_发票.docx"));
    QString error;
    // The last argument confirms any warnings of the draft, as a draft with warnings is refused
    // without it.
    QVERIFY2(PublishIntegratedReport(request, draft, destination, cancel, &error, true), qPrintable(error));
    QCOMPARE(Entries(m_out), (QStringList{QFileInfo(destination).fileName(), detailName}));
    QFile detail(QDir(m_out).filePath(detailName));
    QVERIFY(detail.open(QIODevice::ReadOnly));
    // A workbook is a ZIP archive, and those begin with PK.
    QCOMPARE(detail.read(2), QByteArray("PK"));

    // python-docx reads the appendix's preview table: the invoice titles as
    // its first row, then the list's rows.
    const QJsonObject read = DocweaveRun::ReadDocx(destination, &error);
    QVERIFY2(!read.isEmpty(), qPrintable(error));
    bool preview = false;
    QJsonArray tables;
    // Looks for one table whose first row holds the title 发票号码 and whose rows hold a number and a
    // buyer from the list. The tables are collected only to be shown if none of them fits.
    for (const QJsonValue &value : read.value(QLatin1String("body")).toArray()) {
        const QJsonObject block = value.toObject();
        if (block.value(QLatin1String("kind")).toString() != QLatin1String("table"))
            continue;
        tables << block;
        const QJsonArray rows = block.value(QLatin1String("rows")).toArray();
        const QByteArray head = QJsonDocument(rows.first().toArray()).toJson(QJsonDocument::Compact);
        const QByteArray body = QJsonDocument(rows).toJson(QJsonDocument::Compact);
        if (head.contains(QStringLiteral("发票号码").toUtf8()) && body.contains("00000001")
            && body.contains(QStringLiteral("购方1").toUtf8()))
            preview = true;
    }
    QVERIFY2(preview, QJsonDocument(tables).toJson(QJsonDocument::Compact).left(4000).constData());
    const QByteArray text = QJsonDocument(read).toJson(QJsonDocument::Compact);
    QVERIFY(text.contains(QStringLiteral("附件：上传资料与数据表").toUtf8()));
    // The document has to name its workbook, or a reader would not know where the full detail is.
    QVERIFY(text.contains(detailName.toUtf8()));

    // Published again beside the first: the workbook's name is taken, so
    // neither the document nor a second workbook is saved.
    const QString again = QDir(m_out).filePath(QStringLiteral("again.docx"));
    QVERIFY(!PublishIntegratedReport(request, draft, again, cancel, &error, true));
    // For a Word report a taken name gives only the general text that asks to try again.
    QCOMPARE(error, QStringLiteral("请重新尝试"));
    QCOMPARE(Entries(m_out), (QStringList{QFileInfo(destination).fileName(), detailName}));
    // Only the draft's own detail folder stays in the temporary folder (it
    // goes with the draft); no job and no worker is left.
    QStringList left = Entries(m_temp);
    left.removeAll(QStringLiteral(".vlk-word-finished-v1"));
    // The draft is still alive here and so is its folder. This is why the leftovers are checked
    // one by one and not through VerifyNothingLeft, which expects nothing but the finished area.
    QCOMPARE(left, QStringList{QFileInfo(draft.invoiceDetailDirectory->path()).fileName()});
    QCOMPARE(Entries(QDir(m_temp).filePath(QStringLiteral(".vlk-word-finished-v1"))), QStringList());
    QCOMPARE(DocweaveRun::ProcessesMentioning(m_temp), QList<qint64>());

    // The appendix's reader cannot run: the build fails, and the task logs
    // the appendix's error code.
    IntegratedReportTask failing;
    // publishPhase is left alone, so this task runs the build phase. Only the runtime differs from
    // the request that worked above.
    failing.request = request;
    failing.request.runtime = m_work.filePath(QStringLiteral("no-runtime"));
    failing.start();
    QVERIFY(failing.wait(120000));
    QCOMPARE(failing.draft.error, QStringLiteral("请重新尝试"));
    QCOMPARE(LogLines().last(), QStringLiteral("prepare:conversion"));
}

// Lays out by hand what a dead run leaves in each of the two roots: a job folder with its marker
// and input, and a registration in the finished area. The sweep has to clear both roots.
void IntegratedWordRendererTest::recoverySweep()
{
    // Jobs of a run that died: one in the temporary folder, one in the
    // private folder of an earlier fallback.
    const QString privateRoot = QDir(m_local).filePath(QStringLiteral("Tarvic2.0-WordTemp"));
    // Made with mkdir() so that the folder is open to its owner alone from the start.
    QCOMPARE(::mkdir(QFile::encodeName(privateRoot).constData(), 0700), 0);
    QStringList jobs;
    for (const QString &root : {m_temp, privateRoot}) {
        // The Id128 form is 32 hex digits without braces or dashes, so the two jobs get different
        // names of the same shape.
        const QString name = QStringLiteral("zembrak-export-") + QUuid::createUuid().toString(QUuid::Id128)
            + QStringLiteral("-Ab12Cd");
        QVERIFY(QDir(root).mkdir(name));
        const QString dir = QDir(root).filePath(name);
        QFile marker(QDir(dir).filePath(QStringLiteral(".vlk-word-owner")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(name.toLatin1());
        marker.close();
        QFile input(QDir(dir).filePath(QStringLiteral("input.u16")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        // The length is given because the literal holds a zero byte. The two bytes are the letter
        // h in little-endian UTF-16.
        input.write(QByteArray("h\0", 2));
        input.close();
        QFile registration(QDir(JobSpool::FinishedArea(root, true)).filePath(name + QStringLiteral(".job")));
        QVERIFY(registration.open(QIODevice::WriteOnly));
        // The token is made from the job folder's own stat data and its name, so the folder must
        // exist by now and must not be made anew afterwards.
        registration.write(JobSpool::JobToken(platform::StatPath(dir), name));
        registration.close();
        jobs.append(dir);
    }
    // The sweep has done its work when this returns, so the checks can follow at once.
    IntegratedWordRenderer::RecoverExportsNow();
    for (const QString &dir : jobs)
        QVERIFY2(!QFileInfo::exists(dir), qPrintable(dir));
    QCOMPARE(Entries(QDir(m_temp).filePath(QStringLiteral(".vlk-word-finished-v1"))), QStringList());
    QCOMPARE(Entries(QDir(privateRoot).filePath(QStringLiteral(".vlk-word-finished-v1"))), QStringList());
}

int main(int argc, char **argv)
{
    // Tested before anything else, so that a copy started as a worker never runs the tests and
    // starts workers in turn.
    if (IsDocweaveCommand(argc, argv)) {
        // The variable comes from the test that started this process. Tests that leave it unset
        // get the real worker mode, which is given a QCoreApplication first.
        if (qEnvironmentVariableIsSet("QRX_TEST_WORKER_REPLY"))
            return StandInWorker();
        QCoreApplication app(argc, argv);
        return ReadSingleRequest();
    }
    QCoreApplication app(argc, argv);
    // The tests are started by hand because a Qt Test main macro would leave no room for the
    // worker branch above.
    IntegratedWordRendererTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "integrated_word_renderer_test.moc"
