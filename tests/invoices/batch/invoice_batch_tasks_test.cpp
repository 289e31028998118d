/*
 * Runs InvoiceBatchTasks against a throwaway install tree whose Python runtime is a small script,
 * so each request can dictate what its worker writes, answers or does wrong. A test builds a
 * request around one source file and its digest, starts it, and waits until one of two callbacks
 * has filled an Outcome. It then looks at the destination folder, because a job that fails must
 * leave neither published files nor its hidden staging folder. Jobs that are replaced, timed out
 * or stale must also take their child processes with them. The last test swaps the script for the
 * system's python3 and runs recognition and workbook export for real.
 */
#include "invoices/batch/invoice_batch_tasks.h"

#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Stands in for the runtime: ignores the staged worker and does what the
// request's options.standIn asks.
const char kStandIn[] = R"(#!/usr/bin/python3
import json, os, subprocess, sys, time
request = json.loads(sys.stdin.buffer.read().decode("utf-8"))
behaviour = request.get("options", {}).get("standIn", {})
out = request["outputDirectory"]
if behaviour.get("child"):
    child = subprocess.Popen(["sleep", "300"])
    with open(behaviour["child"], "w") as handle:
        handle.write("%d %d" % (os.getpid(), child.pid))
if behaviour.get("hang"):
    time.sleep(300)
for name, content in behaviour.get("files", {}).items():
    if content == "@link":
        os.symlink("/etc/hostname", os.path.join(out, name))
    elif content == "@request":
        with open(os.path.join(out, name), "w") as handle:
            json.dump(request, handle)
    else:
        with open(os.path.join(out, name), "w") as handle:
            handle.write(content)
if behaviour.get("touch"):
    with open(request["inputs"][0]["path"], "a") as handle:
        handle.write(" ")
answer = dict(behaviour.get("answer", {}))
answer.setdefault("ok", True)
answer.setdefault("requestId", request["requestId"])
sys.stdout.write(json.dumps(answer, ensure_ascii=False))
sys.exit(behaviour.get("exit", 0))
)";

// Gives the digest as lower-case hex text, reading the file through to its end. Request() calls it
// while building the request, so the value describes the source as it was before the worker could
// touch it.
QString Sha256Of(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// Counts answers instead of setting a flag, so a test can tell one answer from two and a silent
// job from a failed one. The callbacks hold it by reference: it has to stay alive for as long as
// its job may still answer.
struct Outcome {
    int successes = 0;
    int failures = 0;
    QJsonObject answer;
    QString openPath;
    QString message;
    bool Done() const { return successes + failures > 0; }
};

// Until a job of the real worker has its outcome, with no limit of the
// test's own: the jobs' own time limit (the worker's time the machine's
// setting gives) ends one that hangs.
void WaitForOutcome(const Outcome &outcome)
{
    // WaitForMoreEvents sleeps until something arrives, so the loop does not spin. An outcome
    // already filled in returns at once.
    while (!outcome.Done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Asks Linux's /proc whether a process still runs. The tests call it for the worker's pid and for
// the pid of the child the worker started.
bool ProcessGone(qint64 pid)
{
    // A zombie counts as gone: nothing of it runs any more.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // With no status file to open, the process has ended and has been reaped.
    if (!status.open(QIODevice::ReadOnly))
        return true;
    // The kernel writes this line as "State:", a tab and a letter, Z being a zombie. A killed
    // process keeps its entry until its parent collects it, so the entry alone does not mean that
    // it runs.
    return status.readAll().contains("State:\tZ");
}

}   // namespace

// Every test and every data row gets its own install tree and destination from init(), but
// m_sources is shared by the whole run. That is why the pid files are named first, late and stale:
// a test that waits for its file to have content would be misled by one left from an earlier test.
class InvoiceBatchTasksTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void NativeDirectory();
    void RequestKeys_data();
    void RequestKeys();
    void PublishChecks_data();
    void PublishChecks();
    void SourceChangedAfterTheWorker();
    void TwoStarts();
    void TimeOut();
    void NoLongerCurrent();
    void PreparationFailures();
    void SystemTemporaryFolderLeftClean_data();
    void SystemTemporaryFolderLeftClean();
    void RealRecognitionAndWorkbook();

private:
    // The default predicate calls the job current for good; only tests about staleness pass their
    // own.
    void Start(InvoiceBatchTasks &tasks, const QJsonObject &request, Outcome &outcome,
               std::function<bool()> current = [] { return true; });
    QJsonObject Request(const QString &operation, const QJsonObject &standIn) const;
    QStringList DestinationEntries() const
    {
        // Hidden matters here: the staging folder's name begins with a dot, and without the flag a
        // leftover one would go unnoticed.
        return QDir(m_destination->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    // Held by pointer so that init() can replace it before each test.
    std::unique_ptr<TestInstallTree> m_tree;
    std::unique_ptr<QTemporaryDir> m_destination;   // a fresh one per test
    // Lives as long as the test object, so files put here by one test are still there for the
    // next.
    QTemporaryDir m_sources;
    // The file Request() names and hashes. The last test points it at a generated PDF; init() sets
    // it back.
    QString m_source;
};

void InvoiceBatchTasksTest::init()
{
    // Qt Test calls this before each data row too, so a folder added or a program removed by one
    // row does not reach the next.
    m_tree = std::make_unique<TestInstallTree>();
    m_tree->AddFile(QStringLiteral("runtime/python/python"), kStandIn);
    QFile::setPermissions(m_tree->Path("runtime/python/python"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m_destination = std::make_unique<QTemporaryDir>();
    m_source = m_sources.filePath(QStringLiteral("invoice.pdf"));
    QFile source(m_source);
    QVERIFY(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
    source.write("%PDF-1.4 a test source");
}

void InvoiceBatchTasksTest::Start(InvoiceBatchTasks &tasks, const QJsonObject &request, Outcome &outcome,
                                  std::function<bool()> current)
{
    tasks.Start(
        request, std::move(current),
        [&outcome](const QJsonObject &answer, const QString &openPath) {
            // Increments, so that a second call for the same job would show up as 2.
            ++outcome.successes;
            outcome.answer = answer;
            outcome.openPath = openPath;
        },
        [&outcome](const QString &message) {
            ++outcome.failures;
            outcome.message = message;
        });
}

QJsonObject InvoiceBatchTasksTest::Request(const QString &operation, const QJsonObject &standIn) const
{
    return QJsonObject {{"operation", operation},
                        {"inputs", QJsonArray {QJsonObject {{"path", m_source}, {"sha256", Sha256Of(m_source)},
                                                            {"sourceIndex", 0}}}},
                        {"destinationDirectory", m_destination->path()},
                        {"options", QJsonObject {{"standIn", standIn}}},
                        {"requestId", "caller's"}};
}

void InvoiceBatchTasksTest::NativeDirectory()
{
    // Without runtime/native64 the answer is the root itself. The same root is asked again once
    // the folder exists, so the answer has to follow the disk and not an earlier call.
    QCOMPARE(NativeWorkerDirectory(m_tree->Root()), m_tree->Root());
    m_tree->AddFolder(QStringLiteral("runtime/native64"));
    QCOMPARE(NativeWorkerDirectory(m_tree->Root()), QDir(m_tree->Root()).filePath("runtime/native64"));
}

void InvoiceBatchTasksTest::RequestKeys_data()
{
    QTest::addColumn<bool>("native");
    QTest::newRow("with runtime/native64") << true;
    QTest::newRow("without") << false;
}

void InvoiceBatchTasksTest::RequestKeys()
{
    QFETCH(bool, native);
    if (native)
        m_tree->AddFolder(QStringLiteral("runtime/native64"));
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    Outcome outcome;
    Start(tasks, Request("images", QJsonObject {{"files", QJsonObject {{"request.json", "@request"}}},
                                                {"answer", QJsonObject {{"outputs", QJsonArray {"request.json"}},
                                                                        {"open", "request.json"}}}}),
          outcome);
    // The process exists as soon as Start returns, before any event has been handled; after the
    // outcome it must be gone again.
    QVERIFY(tasks.Process());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    // Compared first so that a failed job shows its own message in the test log.
    QCOMPARE(outcome.message, QString());
    QVERIFY(!tasks.Process());
    // A name that fits is 票据处理_20240403_101500_0a1b2c3d: eight digits, six digits, then eight
    // lower-case hex digits.
    const QRegularExpression name(QStringLiteral("^票据处理_\\d{8}_\\d{6}_[0-9a-f]{8}$"));
    // Also guards the calls of first() below, which need a list that is not empty.
    QCOMPARE(DestinationEntries().size(), 1);
    QVERIFY2(name.match(DestinationEntries().first()).hasMatch(), qPrintable(DestinationEntries().first()));
    const QString published = QDir(m_destination->path()).filePath(DestinationEntries().first());
    QCOMPARE(outcome.openPath, QDir(published).filePath("request.json"));
    QFile file(outcome.openPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject sent = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(sent.value("schemaVersion").toInt(), 1);
    QCOMPARE(sent.value("requestId").toString(), QStringLiteral("1"));   // the first job's generation
    // The worker writes into an output folder inside a hidden staging folder, and that staging
    // folder lies within the chosen destination.
    QVERIFY(sent.value("outputDirectory").toString().contains(QStringLiteral("/.invoicebatch-")));
    QVERIFY(sent.value("outputDirectory").toString().endsWith(QStringLiteral("/output")));
    QVERIFY(sent.value("outputDirectory").toString().startsWith(m_destination->path()));
    QCOMPARE(sent.value("runtimeDirectory").toString(), m_tree->Root());
    const QString workers = native ? QDir(m_tree->Root()).filePath("runtime/native64") : m_tree->Root();
    QCOMPARE(sent.value("parser").toString(), QDir(workers).filePath("pagegleam"));
    QCOMPARE(sent.value("pdfWorker").toString(), QDir(workers).filePath("billsieve"));
    // With native64 the batch parser is the same program as the parser. Without it the running
    // program itself is named, which here is the test executable.
    QCOMPARE(sent.value("batchParser").toString(),
             native ? QDir(workers).filePath("pagegleam") : QCoreApplication::applicationFilePath());
}

void InvoiceBatchTasksTest::PublishChecks_data()
{
    QTest::addColumn<QJsonObject>("standIn");
    QTest::addColumn<QString>("message");
    const auto answer = [](const QJsonArray &outputs, const QString &open = QString()) {
        return QJsonObject {{"outputs", outputs}, {"open", open}};
    };
    // The same three files serve most rows: one good, one of zero bytes and one symbolic link.
    // What differs is mainly what the answer claims about them.
    const QJsonObject files {{"a.xlsx", "data"}, {"empty.xlsx", ""}, {"link.xlsx", "@link"}};
    QTest::newRow("no outputs") << QJsonObject {{"answer", answer({})}} << "没有生成有效输出。";
    // The good file listed first does not save the batch: one bad name fails all of it.
    QTest::newRow("dot-dot") << QJsonObject {{"files", files}, {"answer", answer({"a.xlsx", ".."})}} << "输出文件检查失败。";
    // The reverse order, where the bad name comes first and a good file, also the one to open,
    // follows it. The failure must not be forgotten when the later name passes.
    QTest::newRow("bad name before the opened one")
        << QJsonObject {{"files", files}, {"answer", answer({"..", "a.xlsx"}, "a.xlsx")}} << "输出文件检查失败。";
    QTest::newRow("separator") << QJsonObject {{"files", files}, {"answer", answer({"sub/a.xlsx"})}} << "输出文件检查失败。";
    // In C++ source this is the name ..\a.xlsx. On Linux a backslash is an ordinary character in a
    // file name, so a check for "/" alone would not notice it.
    QTest::newRow("backslash") << QJsonObject {{"files", files}, {"answer", answer({"..\\a.xlsx"})}} << "输出文件检查失败。";
    QTest::newRow("empty name") << QJsonObject {{"files", files}, {"answer", answer({""})}} << "输出文件检查失败。";
    QTest::newRow("zero bytes") << QJsonObject {{"files", files}, {"answer", answer({"empty.xlsx"})}} << "输出文件检查失败。";
    // The link's target lies outside the output folder.
    QTest::newRow("link") << QJsonObject {{"files", files}, {"answer", answer({"link.xlsx"})}} << "输出文件检查失败。";
    QTest::newRow("missing") << QJsonObject {{"files", files}, {"answer", answer({"b.xlsx"})}} << "输出文件检查失败。";
    // empty.xlsx does exist in the output folder, but the file to open has to be one of the listed
    // outputs.
    QTest::newRow("open unlisted") << QJsonObject {{"files", files}, {"answer", answer({"a.xlsx"}, "empty.xlsx")}}
                                   << "结果查看入口无效。";
    // Two checks fail here, the changed source and the unlisted file to open. The message about
    // the file to open is the one that must remain.
    QTest::newRow("the last failing check speaks") << QJsonObject {{"files", files}, {"touch", true},
                                                                   {"answer", answer({"a.xlsx"}, "b.xlsx")}}
                                                   << "结果查看入口无效。";
    // When the worker itself reports ok as false, its error text reaches the caller unchanged.
    QTest::newRow("worker's own error") << QJsonObject {{"answer", QJsonObject {{"ok", false}, {"error", "票据请求格式无效"}}},
                                                        {"exit", 1}}
                                        << "票据请求格式无效";
    // Each row has a new runner, whose first job carries the id "1"; an answer bearing "7" belongs
    // to some other job and is refused.
    QTest::newRow("another request id") << QJsonObject {{"files", files}, {"answer", QJsonObject {{"requestId", "7"},
                                                                                                  {"outputs", QJsonArray {"a.xlsx"}}}}}
                                        << "票据处理失败或结果无效。";
    // The answer says ok and its output is good, yet the exit code overrules both.
    QTest::newRow("exit 1 with ok") << QJsonObject {{"files", files}, {"answer", answer({"a.xlsx"})}, {"exit", 1}}
                                    << "票据处理失败或结果无效。";
}

void InvoiceBatchTasksTest::PublishChecks()
{
    QFETCH(QJsonObject, standIn);
    QFETCH(QString, message);
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    Outcome outcome;
    Start(tasks, Request("excel", standIn), outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    // Exactly one failure and no success: a refused job answers once.
    QCOMPARE(outcome.successes, 0);
    QCOMPARE(outcome.failures, 1);
    QCOMPARE(outcome.message, message);
    QCOMPARE(DestinationEntries(), QStringList());   // nothing published, the staging folder gone
}

void InvoiceBatchTasksTest::SourceChangedAfterTheWorker()
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    Outcome outcome;
    Start(tasks,
          Request("excel", QJsonObject {{"files", QJsonObject {{"a.xlsx", "data"}}}, {"touch", true},
                                        {"answer", QJsonObject {{"outputs", QJsonArray {"a.xlsx"}}, {"open", "a.xlsx"}}}}),
          outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    QCOMPARE(outcome.message, QStringLiteral("来源文件已变化，未发布输出。"));
    QCOMPARE(DestinationEntries(), QStringList());
}

void InvoiceBatchTasksTest::TwoStarts()
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    const QString pids = m_sources.filePath(QStringLiteral("first.pids"));
    Outcome first, second;
    Start(tasks, Request("images", QJsonObject {{"child", pids}, {"hang", true}}), first);
    // The second start has to meet a first job in full swing. The script writes both pids in one
    // short piece that is flushed on closing, so a file with content holds them both.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pids).size() > 0, 30000);
    Start(tasks,
          Request("images", QJsonObject {{"files", QJsonObject {{"p.png", "png"}}},
                                         {"answer", QJsonObject {{"outputs", QJsonArray {"p.png"}}}}}),
          second);
    // The first job and the child it started are gone at once, silently.
    QFile file(pids);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file reads "worker child", two pids with a space between. No events are handled between
    // the second Start and this loop, so Start itself must have ended both processes before
    // returning.
    for (const QByteArray &pid : file.readAll().split(' '))
        QVERIFY2(ProcessGone(pid.toLongLong()), pid.constData());
    QTRY_VERIFY_WITH_TIMEOUT(second.Done(), 30000);
    // A job replaced by a newer one calls neither callback, even after the event loop has run for
    // the second job.
    QCOMPARE(first.successes + first.failures, 0);
    QCOMPARE(second.successes, 1);
    // The id counts the jobs of one runner, so the replaced job has used up "1".
    QCOMPARE(second.answer.value("requestId").toString(), QStringLiteral("2"));
    // This answer names no file to open, so the published folder itself is handed back. value(0)
    // gives an empty string for an empty list, where first() would not be allowed.
    QCOMPARE(second.openPath, QDir(m_destination->path()).filePath(DestinationEntries().value(0)));
    QCOMPARE(DestinationEntries().size(), 1);
}

void InvoiceBatchTasksTest::TimeOut()
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    // Has to be long enough for the script to write its pids, since the file is opened below. The
    // script sleeps 300 seconds, so an outcome within the 30-second wait cannot come from the
    // script finishing by itself.
    tasks.SetJobTimeLimit(1500);
    const QString pids = m_sources.filePath(QStringLiteral("late.pids"));
    Outcome outcome;
    Start(tasks, Request("images", QJsonObject {{"child", pids}, {"hang", true}}), outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    QCOMPARE(outcome.message, QStringLiteral("处理超时，未发布输出。"));
    QFile file(pids);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Ending the worker alone would not do: its sleeping child is checked too.
    for (const QByteArray &pid : file.readAll().split(' '))
        QVERIFY2(ProcessGone(pid.toLongLong()), pid.constData());
    QCOMPARE(DestinationEntries(), QStringList());
    QVERIFY(!tasks.Process());
}

void InvoiceBatchTasksTest::NoLongerCurrent()
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    const QString pids = m_sources.filePath(QStringLiteral("stale.pids"));
    bool current = true;
    Outcome outcome;
    Start(tasks, Request("images", QJsonObject {{"child", pids}, {"hang", true}}), outcome, [&] { return current; });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pids).size() > 0, 30000);
    // Only the flag changes and no method of the runner is called, so the runner has to ask the
    // predicate again while the job runs.
    current = false;
    QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    QCOMPARE(outcome.failures, 1);
    // Only that there is some text is checked, not its wording.
    QVERIFY(!outcome.message.isEmpty());
    QFile file(pids);
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QByteArray &pid : file.readAll().split(' '))
        QVERIFY2(ProcessGone(pid.toLongLong()), pid.constData());
    QCOMPARE(DestinationEntries(), QStringList());

    // Already stale at the start: no job, still one answer.
    Outcome never;
    Start(tasks, Request("images", QJsonObject()), never, [] { return false; });
    // Checked with no wait in between: for a job stale from the outset, the failure callback runs
    // before Start returns.
    QCOMPARE(never.failures, 1);
    QVERIFY(!tasks.Process());
}

void InvoiceBatchTasksTest::PreparationFailures()
{
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    Outcome outcome;
    QJsonObject request = Request("excel", QJsonObject());
    // No folder can be created beneath a regular file, so the job fails at its staging folder,
    // before any worker starts.
    request.insert("destinationDirectory", m_source);   // a file, not a folder
    Start(tasks, request, outcome);
    // Read straight after Start, so failures of preparation must be reported before Start returns.
    QCOMPARE(outcome.message, QStringLiteral("无法创建临时目录，请选择可写文件夹。"));
    QVERIFY(!tasks.Process());

    m_tree->Remove(QStringLiteral("runtime/python/python"));
    Outcome missing;
    Start(tasks, Request("excel", QJsonObject()), missing);
    QCOMPARE(missing.message, QStringLiteral("票据运行组件缺失，请使用完整安装包。"));
    // The missing runtime must not leave a staging folder in the destination, which was itself
    // writable this time.
    QCOMPARE(DestinationEntries(), QStringList());
}

void InvoiceBatchTasksTest::SystemTemporaryFolderLeftClean_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("scripts missing") << "scripts";
    QTest::newRow("worker fails") << "fails";
    QTest::newRow("worker answers") << "answers";
    QTest::newRow("time-out") << "timeout";
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("no longer current") << "stale";
    QTest::newRow("runner destroyed while running") << "destroyed";
}

// Without a destination the job stages in the system's temporary folder;
// nothing of it is left there, however the job ends.
void InvoiceBatchTasksTest::SystemTemporaryFolderLeftClean()
{
    QFETCH(QString, ending);
    QTemporaryDir temporary;
    const QByteArray before = qgetenv("TMPDIR");
    // Qt takes its temporary path from TMPDIR on Unix. Pointing it at a new, empty folder means
    // that whatever turns up there was put there during this test.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // A guard, because a failed check returns from the function early. Both the variable and the
    // embedded scripts are shared by the whole process, and later tests need them back.
    const auto restore = qScopeGuard([&] {
        qputenv("TMPDIR", before);
        Q_INIT_RESOURCE(invoicebatch);
    });
    // Were the variable ignored, the folder looked at below would be empty for the wrong reason.
    QCOMPARE(QDir::tempPath(), temporary.path());
    QJsonObject standIn;
    if (ending == QLatin1String("fails"))
        standIn = QJsonObject {{"answer", QJsonObject {{"ok", false}, {"error", "票据请求格式无效"}}}, {"exit", 1}};
    else if (ending != QLatin1String("answers"))
        standIn = QJsonObject {{"hang", true}};
    QJsonObject request = Request("recognize", standIn);
    request.remove("destinationDirectory");
    // Takes the embedded scripts out of Qt's resource system, so there is no worker script to
    // stage.
    if (ending == QLatin1String("scripts"))
        Q_CLEANUP_RESOURCE(invoicebatch);
    // The flag and the outcome are declared outside the block below, so they outlive the runner
    // whose callbacks refer to them.
    bool current = true;
    Outcome outcome;
    {
        InvoiceBatchTasks tasks;
        tasks.SetApplicationDirectory(m_tree->Root());
        // Only "timeout" gets a short limit; the others get one sixty times as long, so that it is
        // not what ends them.
        tasks.SetJobTimeLimit(ending == QLatin1String("timeout") ? 1000 : 60000);
        Start(tasks, request, outcome, [&] { return current; });
        // Listed before any events are handled, while even a quick worker's job still counts as
        // running.
        const QStringList staged = QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        if (ending == QLatin1String("scripts")) {
            QCOMPARE(outcome.message, QStringLiteral("票据处理脚本缺失。"));
        } else {
            QVERIFY(tasks.Process());
            QCOMPARE(staged.size(), 1);   // the staging folder, while the job runs
        }
        if (ending == QLatin1String("cancel"))
            tasks.Cancel();
        else if (ending == QLatin1String("stale"))
            current = false;
        // "scripts" has already answered. For "cancel" and "destroyed" no events are handled any
        // more, so the cleaning has to be done by Cancel or by the runner's destructor at the end
        // of this block.
        if (ending != QLatin1String("scripts") && ending != QLatin1String("cancel") && ending != QLatin1String("destroyed"))
            QTRY_VERIFY_WITH_TIMEOUT(outcome.Done(), 30000);
    }
    // Looked at only after the runner is destroyed, which is the last moment at which it could
    // tidy up.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

void InvoiceBatchTasksTest::RealRecognitionAndWorkbook()
{
    // Debian's python3 as the runtime on the real worker, the text worker in
    // runtime/native64.
    m_tree->Remove(QStringLiteral("runtime/python/python"));
    m_tree->AddLink(QStringLiteral("runtime/python/python"), QStringLiteral("/usr/bin/python3"));
    // Also brings runtime/native64 into being, so the runner looks for its programs there and not
    // in the root.
    m_tree->AddLink(QStringLiteral("runtime/native64/pagegleam"), BuiltProgramPath(QStringLiteral("pagegleam")));
    QProcess maker;
    maker.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/invoicebatch/make_invoice_pdfs.py"), m_sources.path()});
    QVERIFY(WaitForOutsideProgram(maker));
    QCOMPARE(maker.exitCode(), 0);
    // Set before Request() is called, which names and hashes whatever m_source points at.
    m_source = m_sources.filePath(QStringLiteral("digital-ordinary.pdf"));
    InvoiceBatchTasks tasks;
    tasks.SetApplicationDirectory(m_tree->Root());
    Outcome recognised;
    Start(tasks, Request("recognize", QJsonObject()), recognised);
    WaitForOutcome(recognised);
    QCOMPARE(recognised.message, QString());
    // Recognition yields data and no files: the records come back in the answer, and there is
    // nothing to open.
    QCOMPARE(recognised.openPath, QString());
    QCOMPARE(DestinationEntries(), QStringList());   // nothing published, staging removed
    const QJsonArray records = recognised.answer.value("records").toArray();
    QCOMPARE(records.size(), 1);
    // The total is text, two decimals included. toString() gives an empty string for a JSON
    // number, so a numeric total would fail here.
    QCOMPARE(records.at(0).toObject().value("fields").toObject().value("total").toString(), QStringLiteral("113.00"));

    QJsonObject request = Request("excel", QJsonObject());
    // The records go into the second job just as the first returned them, so this also checks that
    // the export accepts what recognition produces.
    request.insert("records", records);
    // Replaces the options Request() filled in, so the real worker does not see the standIn key.
    request.insert("options", QJsonObject());
    Outcome workbook;
    Start(tasks, request, workbook);
    WaitForOutcome(workbook);
    QCOMPARE(workbook.message, QString());
    QCOMPARE(DestinationEntries().size(), 1);
    // The file to open lies directly in the one published folder, under the name the real worker
    // gave it.
    QCOMPARE(workbook.openPath,
             QDir(QDir(m_destination->path()).filePath(DestinationEntries().first())).filePath("发票明细.xlsx"));
    QVERIFY(QFileInfo(workbook.openPath).size() > 0);
}

// Creates a QCoreApplication, whose event loop the processes and waits above depend on, but needs
// no display.
QTEST_GUILESS_MAIN(InvoiceBatchTasksTest)
#include "invoice_batch_tasks_test.moc"
