/*
 * Runs small Python scripts through the legacy PPT runner on the runtime in bin/ and judges the
 * result by the returned flag, the error text and the files left in a temporary job folder.
 * BeginLegacyPptJob sets the folder that the later calls for chart scripts, script paths and the
 * script list work in without being given it, so it has to come before them. Chart scripts are
 * registered first, then the main script is written and passed to RunLegacyPptScripts. Scripts
 * prove that they ran by creating marker files through relative names. Two tests about fonts start
 * the interpreter directly, because they need its own error output.
 */
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/legacy_ppt_runner.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

QString RuntimePython()
{
    return QStringLiteral(QRX_BIN_DIR "/runtime/python/python");
}

// A short write counts as failure. The file is closed when the function returns, so a script
// started afterwards finds the whole content.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array; ProcessGone and the
// retry loop of the hang test rely on that.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True once no process with the id is left (a zombie counts as gone: it
// runs nothing). Waits as long as a loaded machine may need.
bool ProcessGone(qint64 pid)
{
    // 1200 rounds of 50 ms make about 60 seconds before the process is declared still alive.
    for (int i = 0; i < 1200; ++i) {
        const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
        // An empty read means the /proc entry is gone. The state letter follows the command name
        // in parentheses, as in "123 (sleep) Z 1", hence the search for ") Z ".
        if (stat.isEmpty() || stat.contains(") Z "))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// The time a job may take where the test is not about its time limit: the
// runtime's imports alone take many seconds on a machine whose cores are
// all busy.
constexpr int kRoomyLimitMs = 600000;

} // namespace

class LegacyPptRunnerTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot first and skips the tests if it fails, so a missing runtime is
    // reported once and not as a row of unrelated failures.
    void initTestCase();
    void runsChartScriptsThenTheMainScript();
    void reportsFailures_data();
    void reportsFailures();
    void refusesAPathOutsideTheJob();
    void severalChartScripts_data();
    void severalChartScripts();
    void killsAHangingScriptAndItsHelpers();
    void missingPackageFailsBeforeAnyScript();
    void interpreterThatCannotStart();
    void chartScriptsDrawChineseGlyphs();
    void aFreshCacheStartsFromTheRuntimesFontList();

private:
    // Only the interpreter path is set. The time limit is not taken from here: the tests pass it
    // to RunLegacyPptScripts as an argument.
    LegacyPptConfig Config() const
    {
        LegacyPptConfig config;
        config.pythonPath = RuntimePython();
        return config;
    }
};

void LegacyPptRunnerTest::initTestCase()
{
    QVERIFY2(QFileInfo(RuntimePython()).isExecutable(), "the build lays the runtime into bin/");
}

void LegacyPptRunnerTest::runsChartScriptsThenTheMainScript()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QString error;
    // With false as last argument the line is a fragment: it is indented and uses plt without
    // importing it, so the writer has to supply the code around it. Calls with true pass complete
    // top-level code.
    QVERIFY(WriteLegacyChartScript({QStringLiteral("    plt.bar(['资产', '负债'], [3, 4])")}, error,
                                   QStringLiteral("bars.png"), false));
    QVERIFY(QDir(job.path()).mkpath(QStringLiteral("report/pic")));
    const QString main = NextLegacyPptScriptPath(QStringLiteral("dc_cw_ppt"));
    // The assertion makes the order visible: if the main script started before the chart was
    // saved, it would raise and the run would fail. It looks beside __file__, so it also relies on
    // the script lying in the job folder.
    QVERIFY(WriteFile(main, "import os\n"
                            "assert os.path.exists(os.path.join(os.path.dirname(__file__), 'report/pic/bars.png'))\n"
                            "import pptx, matplotlib\n"
                            "print('main ran', matplotlib.get_backend())\n"));
    QVERIFY2(RunLegacyPptScripts(Config(), main, error, kRoomyLimitMs), qPrintable(error));

    // The list on disk holds full paths in running order, the chart script at 0 and the main
    // script at 1.
    const QJsonArray scripts = QJsonDocument::fromJson(ReadAll(QDir(job.path()).filePath("scripts.json"))).array();
    QCOMPARE(scripts.size(), 2);
    QCOMPARE(scripts.at(0).toString(), QDir(job.path()).filePath(QStringLiteral("chart-1.py")));
    QCOMPARE(scripts.at(1).toString(), main);
    QCOMPARE(ReadAll(QDir(job.path()).filePath("run.py")), LegacyPptRunScript());
    // The size bound rules out an empty or barely begun picture.
    QVERIFY(QFileInfo(QDir(job.path()).filePath("report/pic/bars.png")).size() > 1000);
}

void LegacyPptRunnerTest::reportsFailures_data()
{
    // The message column holds only the start of the expected error, so a row can stop before a
    // part that may vary.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");

    QTest::newRow("raising script")
        << QByteArray("import sys\nsys.stderr.write('hidden detail')\n1 / 0\n")
        << "PPT 生成失败：{\"error\": \"ZeroDivisionError\", \"file\": \"main1.py\", \"line\": 3}";
    // The innermost frame is in json's decoder.py, not in main1.py. The expected text ends before
    // the line number, which depends on the Python release.
    QTest::newRow("raised in a library names the library frame")
        << QByteArray("import json\njson.loads('{')\n") << "PPT 生成失败：{\"error\": \"JSONDecodeError\", \"file\": \"decoder.py\"";
    // The success line alone is not enough: the exit status must be 0 as well. The printed output
    // then becomes the detail of the message.
    QTest::newRow("success line but exit status 1")
        << QByteArray("print('LEGACY_PPT_OK')\nimport sys\nsys.exit(1)\n") << "PPT 生成失败：LEGACY_PPT_OK";
    // os._exit ends the process at once, without flushing, so the print needs flush=True to be
    // seen at all. The message shows the output without its leading spaces.
    QTest::newRow("exit 0 without the success line")
        << QByteArray("import os\nprint('  partial  ', flush=True)\nos._exit(0)\n") << "PPT 生成失败：partial";
    // 40 writes of 32768 bytes are 1310720 bytes, above the 1048576 of 1 MiB. The 60 second sleep
    // stays far below the 600 second limit, so the stop can only come from the amount of output.
    QTest::newRow("more than 1 MiB on standard error")
        << QByteArray("import sys\nfor i in range(40):\n    sys.stderr.write('x' * 32768)\n    sys.stderr.flush()\n"
                      "import time\ntime.sleep(60)\n")
        << "PPT 生成超时或输出量超过限制";
    // Each channel gets 20 times 32768, that is 655360 bytes, and stays below 1 MiB; only the sum
    // of 1310720 exceeds it. Counting the channels separately would let this row pass as a
    // success.
    QTest::newRow("more than 1 MiB over both channels")
        << QByteArray("import sys\nfor i in range(20):\n    sys.stderr.write('x' * 32768)\n    sys.stderr.flush()\n"
                      "    sys.stdout.write('y' * 32768)\n    sys.stdout.flush()\nimport time\ntime.sleep(60)\n")
        << "PPT 生成超时或输出量超过限制";
}

void LegacyPptRunnerTest::reportsFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    // The name "main" comes back as main1.py, the file name the raising row expects.
    const QString main = NextLegacyPptScriptPath(QStringLiteral("main"));
    QVERIFY(WriteFile(main, script));
    QString error;
    QVERIFY(!RunLegacyPptScripts(Config(), main, error, kRoomyLimitMs));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QVERIFY(!error.contains(QLatin1String("hidden")));
}

void LegacyPptRunnerTest::refusesAPathOutsideTheJob()
{
    QTemporaryDir job;
    QTemporaryDir elsewhere;
    BeginLegacyPptJob(job.path());
    QString error;
    // This valid chart script stands before the refused entry; its marker shows later how far the
    // job got.
    QVERIFY(WriteLegacyChartScript({QStringLiteral("open('ran-first', 'w').close()")}, error, QString(), true));
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("main.py"));
    // The marker name is relative, so had this script run in the job, the file would appear in the
    // job folder and not beside the script.
    QVERIFY(WriteFile(outside, "open('outside-ran', 'w').close()\n"));
    QVERIFY(!RunLegacyPptScripts(Config(), outside, error, kRoomyLimitMs));
    // The error is raised by run.py itself, not by the script it was given. Its line number is
    // left open, so run.py can change without breaking the test.
    QVERIFY2(error.startsWith(QStringLiteral("PPT 生成失败：{\"error\": \"ValueError\", \"file\": \"run.py\", \"line\": ")),
             qPrintable(error));
    // The path is refused when its turn comes, not before the job starts: the chart script ahead
    // of it has already run.
    QVERIFY(QFileInfo::exists(QDir(job.path()).filePath(QStringLiteral("ran-first"))));
    QVERIFY(!QFileInfo::exists(QDir(job.path()).filePath(QStringLiteral("outside-ran"))));
}

// Several chart scripts are drawn side by side; their verdicts are taken in
// script order, the main script runs only after all of them succeeded.
void LegacyPptRunnerTest::severalChartScripts_data()
{
    // The ran column lists markers that must exist. Chart markers missing from it are not checked,
    // since scripts drawn side by side may or may not have finished; only "main" is checked both
    // ways.
    QTest::addColumn<QByteArrayList>("charts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("ran");

    const QByteArray plain("import time\ntime.sleep(0.2)\n");
    QTest::newRow("all succeed") << QByteArrayList{plain, plain, plain, plain, plain, plain} << QString()
                                 << QStringList{"1", "2", "3", "4", "5", "6", "main"};
    // The third script fails at once with a KeyError, the second only after half a second. The
    // second is still the one reported, so the verdict follows script order and not the time of
    // failure.
    QTest::newRow("the first failure in order is reported")
        << QByteArrayList{plain, "import time\ntime.sleep(0.5)\n1 / 0\n", "{}['x']\n", plain, plain}
        << "PPT 生成失败：{\"error\": \"ZeroDivisionError\", \"file\": \"chart-2.py\", \"line\": 3}"
        << QStringList{"1"};
    // sys.exit(0) would look like success by exit status alone. The test body also checks that the
    // message does not contain the success line.
    QTest::newRow("exit in a chart script ends the job without the success line")
        << QByteArrayList{plain, plain, "import sys\nsys.exit(0)\n", plain} << QStringLiteral("PPT 生成失败：")
        << QStringList{"1", "2"};
    QTest::newRow("an entry leading outside the job is refused after the ones before it")
        << QByteArrayList{plain, plain, "outside", plain}
        << "PPT 生成失败：{\"error\": \"ValueError\", \"file\": \"run.py\", \"line\": " << QStringList{"1", "2"};
}

void LegacyPptRunnerTest::severalChartScripts()
{
    QFETCH(QByteArrayList, charts);
    QFETCH(QString, message);
    QFETCH(QStringList, ran);
    QTemporaryDir job;
    QTemporaryDir elsewhere;
    BeginLegacyPptJob(job.path());
    QString error;
    for (int i = 0; i < charts.size(); ++i) {
        // The marker is the last line of the script, so one that raises or exits earlier leaves
        // none. Numbers start at 1 to match chart-1.py and its followers.
        const QString marker = QStringLiteral("open('ran-%1', 'w').close()").arg(i + 1);
        QVERIFY(WriteLegacyChartScript({QString::fromUtf8(charts.at(i)), marker}, error, QString(), true));
        // The word "outside" is never run as Python: the file just registered is replaced by a
        // link of the same name to a script in another folder. Its listed path still looks like
        // one inside the job, so only resolving the link reveals the target. The file has to be
        // removed first, as QFile::link does not overwrite.
        if (charts.at(i) == "outside") {
            const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("chart.py"));
            QVERIFY(WriteFile(outside, marker.toUtf8() + '\n'));
            const QString inside = LegacyPptJobScripts().last();
            QVERIFY(QFile::remove(inside));
            QVERIFY(QFile::link(outside, inside));
        }
    }
    const QString main = NextLegacyPptScriptPath(QStringLiteral("main"));
    QVERIFY(WriteFile(main, "open('ran-main', 'w').close()\n"));
    const bool written = RunLegacyPptScripts(Config(), main, error, kRoomyLimitMs);
    // An empty message stands for a row that must succeed.
    QCOMPARE(written, message.isEmpty());
    if (!written) {
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY2(!error.contains(QLatin1String("LEGACY_PPT_OK")), qPrintable(error));
    }
    for (const QString &name : ran)
        QVERIFY2(QFileInfo::exists(QDir(job.path()).filePath(QStringLiteral("ran-") + name)), qPrintable(name));
    // Comparing both ways also catches a main script that ran although a chart script had failed.
    QCOMPARE(QFileInfo::exists(QDir(job.path()).filePath(QStringLiteral("ran-main"))), ran.contains("main"));
}

void LegacyPptRunnerTest::killsAHangingScriptAndItsHelpers()
{
    // The limit runs from the start, before the runtime's imports: a loaded
    // machine may not reach the hang within it, so the job is tried again
    // with twice the limit until the script had hung when it was stopped.
    QTemporaryDir job;
    QByteArray written;
    // The limits go 3, 6, 12 seconds and so on up to 192, seven tries at most. The folder is
    // reused, but an ids file cannot be left from an earlier try, since the loop ends as soon as
    // one is found.
    for (int limitMs = 3000; written.isEmpty(); limitMs *= 2) {
        QVERIFY2(limitMs <= 3000 * 64, "the script never got as far as its hang");
        BeginLegacyPptJob(job.path());
        const QString main = NextLegacyPptScriptPath(QStringLiteral("main"));
        // The helper starts before the ids are written, so once the file exists both processes
        // were running. The rename puts it in place complete: a kill during the write leaves only
        // pids.part, which counts as not having reached the hang.
        QVERIFY(WriteFile(main, "import os, subprocess, time\n"
                                "helper = subprocess.Popen(['sleep', '600'])\n"
                                "with open('pids.part', 'w') as f:\n"
                                "    f.write('%d %d' % (os.getpid(), helper.pid))\n"
                                "os.rename('pids.part', 'pids')\n"
                                "while True:\n"
                                "    time.sleep(0.05)\n"));
        QString error;
        QVERIFY(!RunLegacyPptScripts(Config(), main, error, limitMs));
        QCOMPARE(error, QStringLiteral("PPT 生成超时或输出量超过限制"));
        written = ReadAll(QDir(job.path()).filePath(QStringLiteral("pids")));
    }
    const QList<QByteArray> pids = written.split(' ');
    QCOMPARE(pids.size(), 2);
    QVERIFY(ProcessGone(pids.at(0).toLongLong()));
    // The helper sleeps 600 seconds and ProcessGone waits about 60, so it cannot pass by the
    // helper ending on its own. Killing only the interpreter would leave it running and fail here.
    QVERIFY(ProcessGone(pids.at(1).toLongLong()));
}

// A real interpreter whose runtime lacks Debian's packages.
void LegacyPptRunnerTest::missingPackageFailsBeforeAnyScript()
{
    QTemporaryDir bare;
    QVERIFY(QDir(bare.path()).mkpath(QStringLiteral("python")));
    const QString python = QDir(bare.path()).filePath(QStringLiteral("python/python"));
    QVERIFY(QFile::copy(QFileInfo(RuntimePython()).canonicalFilePath(), python));
    QVERIFY(QFile::setPermissions(python, QFile::ReadOwner | QFile::ExeOwner));
    // With pyvenv.cfg beside it, the copied interpreter acts as a virtual environment: it takes
    // the standard library from the system Python but leaves out the system's site packages.
    QVERIFY(WriteFile(QDir(bare.path()).filePath(QStringLiteral("python/pyvenv.cfg")),
                      "home = /usr/bin\ninclude-system-site-packages = false\n"));

    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const QString main = NextLegacyPptScriptPath(QStringLiteral("main"));
    QVERIFY(WriteFile(main, "open('main-ran', 'w').close()\n"));
    LegacyPptConfig config;
    config.pythonPath = python;
    QString error;
    QVERIFY(!RunLegacyPptScripts(config, main, error, kRoomyLimitMs));
    QVERIFY2(error.startsWith(QStringLiteral("PPT 生成失败：{\"error\": \"ModuleNotFoundError\"")), qPrintable(error));
    // The main script imports nothing, so the error cannot come from it; the absent marker shows
    // that the imports fail before it is reached.
    QVERIFY(!QFileInfo::exists(QDir(job.path()).filePath(QStringLiteral("main-ran"))));
}

void LegacyPptRunnerTest::interpreterThatCannotStart()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    // The file exists but has no execute permission, so the process itself fails to start. That
    // gives a different message from a Python error.
    const QString notExecutable = QDir(job.path()).filePath(QStringLiteral("python"));
    QVERIFY(WriteFile(notExecutable, "not a program"));
    LegacyPptConfig config;
    config.pythonPath = notExecutable;
    QString error;
    QVERIFY(!RunLegacyPptScripts(config, QDir(job.path()).filePath(QStringLiteral("main1.py")), error, kRoomyLimitMs));
    QCOMPARE(error, QStringLiteral("PPT 生成组件无法启动"));

    // The job's files cannot be written: the list comes first.
    BeginLegacyPptJob(QDir(job.path()).filePath(QStringLiteral("missing")));
    // The folder "missing" was never created, so the script list has nowhere to go. The
    // interpreter is the working one here, which leaves the list as the only cause.
    QVERIFY(!RunLegacyPptScripts(Config(), QStringLiteral("x.py"), error, kRoomyLimitMs));
    QCOMPARE(error, QStringLiteral("无法写入 PPT 任务清单"));
}

// The wrapped chart script asks for the families the runtime maps to the
// CJK fonts: its Chinese labels draw without a missing-glyph warning.
void LegacyPptRunnerTest::chartScriptsDrawChineseGlyphs()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    QVERIFY(QDir(job.path()).mkpath(QStringLiteral("report/pic")));
    QString error;
    QVERIFY(WriteLegacyChartScript({QStringLiteral("    fig, ax = plt.subplots(figsize=(4, 3))"),
                                    QStringLiteral("    ax.bar(['货币资金', '应收账款'], [1.5, -2])"),
                                    QStringLiteral("    ax.set_title('资产负债表（万元）')")},
                                   error, QStringLiteral("glyphs.png"), false));
    // The script is started without the runner, so that its standard error can be read even when
    // it succeeds.
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MPLCONFIGDIR"), QDir(job.path()).filePath(QStringLiteral("mpl-cache")));
    python.setProcessEnvironment(environment);
    python.setWorkingDirectory(job.path());
    // -I ignores PYTHON variables and the user's site packages but leaves MPLCONFIGDIR in effect,
    // -B writes no bytecode files, and "-W always" keeps Python from suppressing repeated
    // warnings.
    python.start(RuntimePython(), {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-W"),
                                   QStringLiteral("always"), LegacyPptJobScripts().first()});
    QVERIFY(WaitForOutsideProgram(python));
    const QByteArray err = python.readAllStandardError();
    QVERIFY2(python.exitCode() == 0, err.constData());
    // matplotlib reports a glyph the font lacks with "missing from" and an unknown family with
    // "findfont". Neither changes the exit status, so the text has to be searched.
    QVERIFY2(!err.contains("missing from") && !err.contains("findfont"), err.constData());
    QVERIFY(ReadAll(QDir(job.path()).filePath(QStringLiteral("report/pic/glyphs.png"))).startsWith("\x89PNG"));
}

// A job's empty mpl-cache gets the font list the build made: matplotlib
// reads it instead of scanning every system font, and the CJK families are
// still there.
void LegacyPptRunnerTest::aFreshCacheStartsFromTheRuntimesFontList()
{
    QTemporaryDir job;
    const QString cache = QDir(job.path()).filePath(QStringLiteral("mpl-cache"));
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MPLCONFIGDIR"), cache);
    python.setProcessEnvironment(environment);
    // matplotlib logs the building of a font list at INFO level; without this logging setup the
    // check for that line would pass even if a scan took place. With fallback_to_default=False an
    // unknown family raises, so the exit status shows whether SimHei is found.
    python.start(RuntimePython(),
                 {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-c"),
                  QStringLiteral("import logging; logging.basicConfig(level=logging.INFO)\n"
                                 "from matplotlib import font_manager\n"
                                 "print(font_manager.findfont('SimHei', fallback_to_default=False))")});
    QVERIFY(WaitForOutsideProgram(python));
    const QByteArray err = python.readAllStandardError();
    QVERIFY2(python.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("generated new fontManager"), err.constData());
    QVERIFY(python.readAllStandardOutput().contains("/usr/share/fonts/"));
    // The file name carries matplotlib's list version, hence the pattern. The name found is then
    // used to look up the build's copy.
    const QStringList lists = QDir(cache).entryList({QStringLiteral("fontlist-*.json")}, QDir::Files);
    QCOMPARE(lists.size(), 1);
    // Equal bytes show that the list was taken over from the runtime and not made anew in the
    // job's cache.
    QCOMPARE(ReadAll(QDir(cache).filePath(lists.first())),
             ReadAll(QStringLiteral(QRX_BIN_DIR "/runtime/lib/python3/dist-packages/runtime_fonts_cache/")
                     + lists.first()));
}

// The guiless main creates a QCoreApplication, so the test needs no display; the drawing happens
// in the Python processes.
QTEST_GUILESS_MAIN(LegacyPptRunnerTest)

#include "legacy_ppt_runner_test.moc"
