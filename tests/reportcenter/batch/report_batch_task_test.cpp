#include "reportcenter/batch/report_batch_task.h"

#include "invoices/import/invoice_header_policy.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

// Stands in for the interpreter: reads the request, records its size, and
// behaves as the file "mode" beside the runtime folder says.
const char kStandIn[] = R"(#!/usr/bin/python3
import hashlib, json, os, sys, time
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
mode = open(os.path.join(root, "mode")).read().strip()
data = sys.stdin.buffer.read()
with open(os.path.join(root, "received"), "w") as stream:
    stream.write(str(len(data)))
request = json.loads(data)
rid = request["requestId"]
parent = request["stagingParent"]

def answer(value, code=0):
    sys.stdout.write(json.dumps(value, ensure_ascii=False) + "\n")
    sys.stdout.flush()
    sys.exit(code)

def snapshot(count, inside=True):
    directory = os.path.join(parent if inside else os.path.dirname(parent), "report-import-" + rid[:8])
    os.makedirs(directory)
    files = []
    for n in range(count):
        path = os.path.join(directory, "%04d.xlsx" % (n + 1))
        with open(path, "wb") as stream:
            stream.write(b"x%d" % n)
        files.append({"path": path, "sha256": hashlib.sha256(b"x%d" % n).hexdigest()})
    return directory, files

if mode == "hang":
    with open(os.path.join(root, "pid.part"), "w") as stream:
        stream.write(str(os.getpid()))
    os.rename(os.path.join(root, "pid.part"), os.path.join(root, "pid"))
    time.sleep(600)
elif mode == "flood":
    sys.stdout.buffer.write(b"x" * (5 * 1024 * 1024))
    sys.stdout.flush()
    time.sleep(600)
elif mode == "ok":
    directory, files = snapshot(2)
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "outside":
    directory, files = snapshot(1, inside=False)
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "link":
    directory, files = snapshot(1)
    outside = os.path.join(os.path.dirname(parent), "outside-" + rid[:8] + ".xlsx")
    with open(outside, "wb") as stream:
        stream.write(b"x0")
    os.remove(files[0]["path"])
    os.symlink(outside, files[0]["path"])
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "digest":
    directory, files = snapshot(1)
    files[0]["sha256"] = files[0]["sha256"].upper()
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "many":
    directory, files = snapshot(201)
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "none":
    directory, files = snapshot(0)
    answer({"status": "ok", "requestId": rid, "directory": directory, "files": files})
elif mode == "foreign":
    answer({"status": "ok", "requestId": "someone-else"})
elif mode == "fail":
    answer({"status": "error", "requestId": rid, "message": "资料展开后超过512MB，请缩小导入范围。"}, 1)
elif mode == "fail-silent":
    answer({"status": "error", "requestId": rid}, 1)
elif mode == "exit-code":
    answer({"status": "ok", "requestId": rid}, 3)
elif mode == "select":
    answer({"status": "ok", "requestId": rid, "selection": {"ready": True}})
)";

const QString kStopped = QStringLiteral("资料导入已取消、超时或超过容量，请缩小导入范围。");

struct TaskRun {
    bool result = false;
    QString message;
    QJsonObject answer;
    QString status;
};

TaskRun RunTask(const QJsonObject &request, const QString &root, const std::shared_ptr<QTemporaryDir> &dir,
                const ReportBatchLimits &limits = ReportBatchLimits())
{
    ReportBatchTask task(request, root, dir);
    task.SetLimits(limits);
    task.start();
    task.wait();
    return TaskRun{task.Result(), task.Message(), task.Answer(), task.StatusText()};
}

bool ProcessRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text.at(close + 2) != 'Z' && text.at(close + 2) != 'X';
}

}   // namespace

class ReportBatchTaskTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ImportAndSelectThroughTheRuntime();
    void AnswerChecks_data();
    void AnswerChecks();
    void LimitsStopTheGroup_data();
    void LimitsStopTheGroup();
    void RunTimeAsTheSettingSays_data();
    void RunTimeAsTheSettingSays();
    void CancelStopsTheRun();
    void RequestSize();
    void UnusableSetup();
    void ProgressTexts();

private:
    void SetMode(const char *mode);
    QString Received() const;

    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_standIn;
    QString m_fixtures;
};

void ReportBatchTaskTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString failed = PrepareBatchTestTree(m_dir.path(), false, &m_runtime, &m_fixtures);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_standIn = m_dir.filePath(QStringLiteral("stand-in"));
    QVERIFY(WriteStandInInterpreter(m_standIn, kStandIn));
}

void ReportBatchTaskTest::SetMode(const char *mode)
{
    QFile::remove(m_standIn + QStringLiteral("/received"));
    QFile::remove(m_standIn + QStringLiteral("/pid"));
    QFile file(m_standIn + QStringLiteral("/mode"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(mode);
}

QString ReportBatchTaskTest::Received() const
{
    QFile file(m_standIn + QStringLiteral("/received"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void ReportBatchTaskTest::ImportAndSelectThroughTheRuntime()
{
    auto dir = std::make_shared<QTemporaryDir>();
    const QJsonObject request{
        {QStringLiteral("sources"), QJsonArray{m_fixtures + QStringLiteral("/balance-a.xlsx"),
                                               m_fixtures + QStringLiteral("/profit-a.xls"),
                                               m_fixtures + QStringLiteral("/two-tables.xlsx")}},
        {QStringLiteral("preserveChoices"), true},
        {QStringLiteral("vavorariRoles"), QJsonArray{"balance", "profit", "purchase", "sales"}}};
    const TaskRun imported = RunTask(request, m_runtime, dir);
    QVERIFY2(imported.result, qPrintable(imported.message));
    QVERIFY(imported.message.isEmpty());
    QCOMPARE(imported.answer.value(QStringLiteral("files")).toArray().size(), 3);
    QVERIFY(imported.answer.value(QStringLiteral("directory")).toString().startsWith(dir->path() + QLatin1Char('/')));
    QCOMPARE(imported.status, QStringLiteral("正在准备分析资料和报告附件…"));
    QVERIFY(imported.answer.value(QStringLiteral("selection")).toObject().value(QStringLiteral("ready")).toBool());

    const QJsonObject select{
        {QStringLiteral("action"), QStringLiteral("select")},
        {QStringLiteral("files"), imported.answer.value(QStringLiteral("files"))},
        {QStringLiteral("choices"), QJsonObject{{QStringLiteral("excluded"), QJsonArray{2}}}},
        {QStringLiteral("vavorariRoles"), QJsonArray{"balance", "profit", "purchase", "sales"}},
        {QStringLiteral("sourceFingerprints"), imported.answer.value(QStringLiteral("sourceFingerprints"))}};
    const TaskRun selected = RunTask(select, m_runtime, dir);
    QVERIFY2(selected.result, qPrintable(selected.message));
    QCOMPARE(selected.answer.value(QStringLiteral("selection")).toObject().value(QStringLiteral("excluded")).toArray(),
             QJsonArray{2});
    // A script failure passes its own text on.
    const TaskRun refused = RunTask(QJsonObject{{QStringLiteral("sources"), QJsonArray{}}}, m_runtime, dir);
    QVERIFY(!refused.result);
    QCOMPARE(refused.message, QStringLiteral("请先选择文件夹、ZIP或资料文件。"));
    QVERIFY(refused.answer.isEmpty());
}

void ReportBatchTaskTest::AnswerChecks_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("message");
    QTest::newRow("accepted") << QByteArray("ok") << false << QString();
    QTest::newRow("select needs no snapshot") << QByteArray("select") << true << QString();
    QTest::newRow("directory outside") << QByteArray("outside") << false << QStringLiteral("资料快照位置无效。");
    QTest::newRow("file through a link") << QByteArray("link") << false << QStringLiteral("资料快照清单不完整。");
    QTest::newRow("digest not lower hex") << QByteArray("digest") << false << QStringLiteral("资料快照清单不完整。");
    QTest::newRow("201 files") << QByteArray("many") << false << QStringLiteral("资料清单无效。");
    QTest::newRow("no files") << QByteArray("none") << false << QStringLiteral("资料清单无效。");
    QTest::newRow("foreign id") << QByteArray("foreign") << false << QStringLiteral("资料导入未返回完整结果。");
    QTest::newRow("script message") << QByteArray("fail") << false << QStringLiteral("资料展开后超过512MB，请缩小导入范围。");
    QTest::newRow("no message") << QByteArray("fail-silent") << false << QStringLiteral("资料导入失败，请重新选择。");
    QTest::newRow("exit code") << QByteArray("exit-code") << false << QStringLiteral("资料导入失败，请重新选择。");
}

void ReportBatchTaskTest::AnswerChecks()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, select);
    QFETCH(QString, message);
    SetMode(mode.constData());
    auto dir = std::make_shared<QTemporaryDir>();
    QJsonObject request{{QStringLiteral("sources"), QJsonArray{QStringLiteral("/nowhere")}}};
    if (select)
        request.insert(QStringLiteral("action"), QStringLiteral("select"));
    const TaskRun run = RunTask(request, m_standIn, dir);
    QCOMPARE(run.message, message);
    QCOMPARE(run.result, message.isEmpty());
    QCOMPARE(run.answer.isEmpty(), !message.isEmpty());
}

void ReportBatchTaskTest::LimitsStopTheGroup_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("runMs");
    // The run's time limit, shortened for the test; the output limit as shipped.
    QTest::newRow("time") << QByteArray("hang") << 400;
    QTest::newRow("output over 4 MiB") << QByteArray("flood") << 180000;
}

void ReportBatchTaskTest::LimitsStopTheGroup()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, runMs);
    SetMode(mode.constData());
    auto dir = std::make_shared<QTemporaryDir>();
    ReportBatchLimits limits;
    limits.runMs = runMs;
    const TaskRun run = RunTask(QJsonObject(), m_standIn, dir, limits);
    QVERIFY(!run.result);
    QCOMPARE(run.message, kStopped);
    QVERIFY(dir->autoRemove());   // the stop proved the group gone
    QFile pid(m_standIn + QStringLiteral("/pid"));
    if (pid.open(QIODevice::ReadOnly))
        QVERIFY(!ProcessRunning(pid.readAll().toLongLong()));
}

void ReportBatchTaskTest::RunTimeAsTheSettingSays_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("runMs");
    QTest::newRow("unset") << QByteArray() << 180000;
    QTest::newRow("ten minutes") << QByteArray("600000") << 600000;
    QTest::newRow("shorter than the program's") << QByteArray("5000") << 5000;
    QTest::newRow("a unit") << QByteArray("600s") << 180000;
    QTest::newRow("zero") << QByteArray("0") << 180000;
    QTest::newRow("past a whole number") << QByteArray("99999999999") << INT_MAX;
}

// A run's time is the program's unless a run of many reads sets its own.
void ReportBatchTaskTest::RunTimeAsTheSettingSays()
{
    QFETCH(QByteArray, setting);
    QFETCH(int, runMs);
    ScopedEnvironment environment;
    if (setting.isEmpty())
        environment.Unset("QRX_WORKER_TIME_LIMIT_MS");
    else
        environment.Set("QRX_WORKER_TIME_LIMIT_MS", setting);
    QCOMPARE(ReportBatchLimits().runMs, runMs);
}

void ReportBatchTaskTest::CancelStopsTheRun()
{
    SetMode("hang");
    auto dir = std::make_shared<QTemporaryDir>();
    ReportBatchTask task(QJsonObject(), m_standIn, dir);
    QSignalSpy finished(&task, &QThread::finished);
    task.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_standIn + QStringLiteral("/pid")), 60000);
    QFile pid(m_standIn + QStringLiteral("/pid"));
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const qint64 child = pid.readAll().toLongLong();
    QVERIFY(ProcessRunning(child));
    task.Cancel();
    QVERIFY(task.CancelRequested());
    QVERIFY(task.wait(60000));
    QVERIFY(!task.Result());
    QCOMPARE(task.Message(), kStopped);
    QVERIFY(task.Answer().isEmpty());
    QVERIFY(!ProcessRunning(child));
}

void ReportBatchTaskTest::RequestSize()
{
    // The completed line is the request plus the run keys; pad it to the
    // limit exactly and to one byte more.
    auto dir = std::make_shared<QTemporaryDir>();
    const QString id(36, QLatin1Char('0'));
    const auto line = [&](int padding) {
        QJsonObject full{{QStringLiteral("padding"), QString(padding, QLatin1Char('p'))}};
        full.insert(QStringLiteral("invoicePolicy"), BuildInvoiceHeaderPolicy());
        full.insert(QStringLiteral("requestId"), id);
        full.insert(QStringLiteral("stagingParent"), dir->path());
        full.insert(QStringLiteral("runtimeRoot"), m_standIn);
        full.insert(QStringLiteral("progressPath"), dir->filePath(QStringLiteral("progress-") + id + QStringLiteral(".json")));
        return QJsonDocument(full).toJson(QJsonDocument::Compact).size() + 1;
    };
    const int padding = 1048576 - line(0);
    QCOMPARE(line(padding), 1048576);

    SetMode("record");
    TaskRun run = RunTask(QJsonObject{{QStringLiteral("padding"), QString(padding, QLatin1Char('p'))}}, m_standIn, dir);
    QCOMPARE(Received(), QStringLiteral("1048576"));
    QCOMPARE(run.message, QStringLiteral("资料导入未返回完整结果。"));

    SetMode("record");
    run = RunTask(QJsonObject{{QStringLiteral("padding"), QString(padding + 1, QLatin1Char('p'))}}, m_standIn, dir);
    QCOMPARE(run.message, QStringLiteral("资料选择超过支持范围。"));
    QCOMPARE(Received(), QString());   // the interpreter never started
}

void ReportBatchTaskTest::UnusableSetup()
{
    auto dir = std::make_shared<QTemporaryDir>();
    QJsonObject answer{{QStringLiteral("stale"), true}};
    QString message = QStringLiteral("stale");
    const auto wanted = [] { return true; };
    QVERIFY(!RunReportBatchScript(QJsonObject(), m_dir.filePath(QStringLiteral("empty-root")), dir, wanted, &answer,
                                  &message, nullptr));
    QCOMPARE(message, QStringLiteral("资料导入组件缺失，请使用配套完整测试包。"));
    QVERIFY(answer.isEmpty());
    QVERIFY(!RunReportBatchScript(QJsonObject(), m_standIn, nullptr, wanted, &answer, &message, nullptr));
    QCOMPARE(message, QStringLiteral("资料导入已取消或临时目录不可用。"));
    QVERIFY(!RunReportBatchScript(QJsonObject(), m_standIn, dir, [] { return false; }, &answer, &message, nullptr));
    QCOMPARE(message, QStringLiteral("资料导入已取消或临时目录不可用。"));
}

void ReportBatchTaskTest::ProgressTexts()
{
    const auto text = [](const char *phase, int completed, int total) {
        return ReportBatchProgressText(QJsonObject{{QStringLiteral("phase"), QString::fromUtf8(phase)},
                                                   {QStringLiteral("completed"), completed},
                                                   {QStringLiteral("total"), total}});
    };
    QCOMPARE(text("staging", 0, 0), QStringLiteral("正在读取并核验原文件…"));
    QCOMPARE(text("recognize", 2, 7), QStringLiteral("正在识别 3/7"));
    QCOMPARE(text("identity", 7, 7), QStringLiteral("已读取全部文件，正在核对企业与资料期间…"));
    QCOMPARE(text("prepare", 7, 7), QStringLiteral("正在准备分析资料和报告附件…"));
    QCOMPARE(text("other", 1, 1), QString());
}

QTEST_GUILESS_MAIN(ReportBatchTaskTest)
#include "report_batch_task_test.moc"
