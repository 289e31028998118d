// The browser the report tests read pages with: it waits for what a page
// records, however late, reads the whole page, gives up on one that never
// settles with the reason, and never outlives the test that started it.
#include "common/chart_report_composer.h"
#include "platform/process_list/process_list.h"
#include "tests/support/report_browser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

QString WritePage(const QTemporaryDir &dir, const QString &name, const QString &script)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p id=\"first\">起</p>"
                              "<script>%1</script></body></html>")
                   .arg(script)
                   .toUtf8());
    return path;
}

struct RunningProcess
{
    pid_t pid = 0;
    pid_t parent = 0;
    qint64 started = 0;   // in clock ticks since boot: a reused pid starts later
    QString arguments;
};

// Every process that has not ended, from /proc.
QList<RunningProcess> RunningProcesses()
{
    QList<RunningProcess> running;
    platform::ForEachProcess([&running](pid_t pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        // "pid (name) state ppid ...", the start time 20th after the name
        // (which may hold spaces and parentheses).
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 1).simplified().split(' ');
        if (fields.size() < 20 || fields.at(0) == "Z" || fields.at(0) == "X")
            return true;
        RunningProcess process;
        process.pid = pid;
        process.parent = pid_t(fields.at(1).toInt());
        process.started = fields.at(19).toLongLong();
        QStringList arguments;
        for (const std::string &argument : platform::ProcessArguments(pid))
            arguments << QString::fromStdString(argument);
        process.arguments = arguments.join(QLatin1Char(' '));
        running.append(process);
        return true;
    });
    return running;
}

// The processes that descend from root.
QList<RunningProcess> Descendants(pid_t root)
{
    const QList<RunningProcess> running = RunningProcesses();
    QSet<pid_t> family{root};
    QList<RunningProcess> found;
    for (bool grown = true; grown;) {
        grown = false;
        for (const RunningProcess &process : running) {
            if (!family.contains(process.pid) && family.contains(process.parent)) {
                family.insert(process.pid);
                found.append(process);
                grown = true;
            }
        }
    }
    return found;
}

// Of the processes seen before, those still running, and any other whose
// arguments name the folder (a browser's profile lies in it): "pid arguments".
QStringList StillRunning(const QList<RunningProcess> &seen, const QString &folder)
{
    QStringList left;
    for (const RunningProcess &process : RunningProcesses()) {
        const bool same = std::any_of(seen.begin(), seen.end(), [&process](const RunningProcess &before) {
            return before.pid == process.pid && before.started == process.started;
        });
        if (same || process.arguments.contains(folder))
            left << QString::number(process.pid) + QLatin1Char(' ') + process.arguments.left(160);
    }
    return left;
}

// Whatever a failed check left running goes with the check.
struct LeftoverCleanup
{
    const QList<RunningProcess> &seen;
    const QString folder;
    ~LeftoverCleanup()
    {
        for (const QString &process : StillRunning(seen, folder))
            ::kill(process.section(QLatin1Char(' '), 0, 0).toInt(), SIGKILL);
    }
};

} // namespace

class ReportBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void ReadsALatePageWhole_data();
    void ReadsALatePageWhole();
    void GivesUpOnAPageThatNeverSettles_data();
    void GivesUpOnAPageThatNeverSettles();
    void WaitEndsBeforeTheWatchdog();
    void InkIsCountedAtRest();
    void BrowserEndsWithTheTest_data();
    void BrowserEndsWithTheTest();
};

void ReportBrowserTest::ReadsALatePageWhole_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("a flag set late") << QStringLiteral("data-late");
    QTest::newRow("a flag that reads loading first") << QStringLiteral("data-state=true");
}

// Two seconds after its load the page grows by more than the browser hands
// over in one piece, then sets its flags.
void ReportBrowserTest::ReadsALatePageWhole()
{
    QFETCH(QString, record);
    QTemporaryDir dir;
    const int units = 80000;
    const QString unit = QStringLiteral("金额1,234.56元|");
    const QString path = WritePage(
        dir, QStringLiteral("late.html"),
        QStringLiteral("window.addEventListener('load',function(){var root=document.documentElement;"
                       "root.setAttribute('data-state','loading');setTimeout(function(){"
                       "var block=document.createElement('pre');block.hidden=true;block.textContent=('%1'+'%2').repeat(%3);"
                       "document.body.appendChild(block);var end=document.createElement('p');end.id='end';"
                       "end.textContent='止';document.body.appendChild(end);"
                       "root.setAttribute('data-state','true');root.setAttribute('data-late','');},2000);});")
            .arg(unit.left(4), unit.mid(4))   // the script itself holds no whole unit
            .arg(units));
    QVERIFY(!path.isEmpty());
    QString error;
    const QString dom = DumpRenderedDom(path, {record}, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QVERIFY2(dom.contains(QLatin1String("data-state=\"true\"")), qPrintable(dom.left(300)));
    QVERIFY(dom.size() > 3 * 262144);
    QCOMPARE(dom.count(unit), units);
    QVERIFY2(dom.startsWith(QLatin1String("<html")), qPrintable(dom.left(100)));
    QVERIFY2(dom.endsWith(QStringLiteral("</pre><p id=\"end\">止</p></body></html>")), qPrintable(dom.right(100)));
}

void ReportBrowserTest::GivesUpOnAPageThatNeverSettles_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("flag stays loading")
        << QStringLiteral("window.addEventListener('load',function(){var root=document.documentElement;"
                          "root.setAttribute('data-state','loading');root.setAttribute('data-script-error','boom');});")
        << QStringList{QStringLiteral("data-state is \"loading\""), QStringLiteral("data-script-error=\"boom\"")};
    QTest::newRow("flag never set")
        << QString() << QStringList{QStringLiteral("document complete"), QStringLiteral("data-state (not set)")};
    // The renderer spins at 100 % of a core and answers nothing more.
    QTest::newRow("page busy for good")
        << QStringLiteral("window.addEventListener('load',function(){for(;;){}});") << QStringList{QStringLiteral("never.html")};
}

void ReportBrowserTest::GivesUpOnAPageThatNeverSettles()
{
    QFETCH(QString, script);
    QFETCH(QStringList, reasons);
    QTemporaryDir dir;
    const QString path = WritePage(dir, QStringLiteral("never.html"), script);
    QString error;
    QVERIFY(DumpRenderedDom(path, {QStringLiteral("data-state=true")}, &error, 4000).isEmpty());
    QVERIFY2(error.contains(QLatin1String("did not settle within 4 s")), qPrintable(error));
    for (const QString &reason : reasons)
        QVERIFY2(error.contains(reason), qPrintable(error));
    // The next page is read as if nothing had happened.
    const QString ready = WritePage(dir, QStringLiteral("ready.html"),
                                    QStringLiteral("document.documentElement.setAttribute('data-state','true');"));
    const QString dom = DumpRenderedDom(ready, {QStringLiteral("data-state=true")}, &error);
    QVERIFY2(dom.contains(QStringLiteral("<p id=\"first\">起</p>")), qPrintable(error + dom.left(400)));
}

void ReportBrowserTest::WaitEndsBeforeTheWatchdog()
{
    bool set = false;
    const int watchdog = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    QVERIFY2(set && watchdog > 0, "CTest gives every test its watchdog");
    QVERIFY(RenderedPageWaitMs() > 0);
    QVERIFY2(RenderedPageWaitMs() < watchdog, qPrintable(QString::number(RenderedPageWaitMs())));
}

// Each chart is drawn twice, once with an entry animation far longer than
// any test and once without: at rest both show the same ink.
void ReportBrowserTest::InkIsCountedAtRest()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY2(CopyReportAssets(dir.path(), &error), qPrintable(error));
    const QString page =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">") + PageErrorMarker() + ChartsAtRestScript()
        + QStringLiteral(
            "<script src=\"assets/historical/echarts.min.js\"></script>"
            "<script src=\"assets/historical/chart.umd.js\"></script></head><body>"
            "<div id=\"pieMoving\" style=\"width:300px;height:300px\"></div>"
            "<div id=\"pieStill\" style=\"width:300px;height:300px\"></div>"
            "<canvas id=\"ringMoving\"></canvas><canvas id=\"ringStill\"></canvas><script>"
            "function pie(id,animation){echarts.init(document.getElementById(id)).setOption({animation:animation,"
            "animationDuration:600000,series:[{type:'pie',label:{show:false},data:[{value:1},{value:2}]}]});}"
            "function ring(id,animation){new Chart(document.getElementById(id),{type:'doughnut',"
            "data:{datasets:[{data:[1,2]}]},options:{animation:animation?{duration:600000}:false,responsive:false,"
            "plugins:{legend:{display:false}}}});}"
            "pie('pieMoving',true);pie('pieStill',false);ring('ringMoving',true);ring('ringStill',false);</script>")
        + InkCheckScript() + QStringLiteral("</body></html>");
    const QString path = dir.filePath(QStringLiteral("charts.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    const QString dom = DumpRenderedDom(path, {QStringLiteral("data-ink-check")}, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    PageInk ink;
    QString why;
    QVERIFY2(ReadPageInk(dom, &ink, &why), qPrintable(why));
    QVERIFY2(ink.pageError.isEmpty(), qPrintable(ink.pageError));
    QVERIFY(ink.echarts.value(QStringLiteral("pieStill")) > 0);
    QCOMPARE(ink.echarts.value(QStringLiteral("pieMoving")), ink.echarts.value(QStringLiteral("pieStill")));
    QVERIFY(ink.canvases.value(QStringLiteral("ringStill")) > 0);
    QCOMPARE(ink.canvases.value(QStringLiteral("ringMoving")), ink.canvases.value(QStringLiteral("ringStill")));
}

void ReportBrowserTest::BrowserEndsWithTheTest_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("ended by its watchdog") << int(SIGABRT);   // qFatal aborts
    QTest::newRow("ended normally") << 0;
}

void ReportBrowserTest::BrowserEndsWithTheTest()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    // A page left open busy (as a test killed mid-page leaves it), or one
    // read at once.
    const QString path = WritePage(dir, QStringLiteral("held.html"),
                                   signal != 0 ? QStringLiteral("window.addEventListener('load',function(){for(;;){}});")
                                               : QStringLiteral("document.documentElement.setAttribute('data-held','');"));
    QList<RunningProcess> seen;
    const LeftoverCleanup cleanup{seen, dir.path()};
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), dir.path());   // the browser's profile goes there
    holder.setProcessEnvironment(environment);
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(QRX_HOLDER), {path, QStringLiteral("data-held")});
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    if (signal != 0) {
        const auto renderer = [&] {
            seen = Descendants(pid_t(holder.processId()));
            return std::any_of(seen.begin(), seen.end(), [](const RunningProcess &process) {
                return process.arguments.contains(QLatin1String("--type=renderer"));
            });
        };
        QTRY_VERIFY(renderer());
        ::kill(pid_t(holder.processId()), signal);
    }
    QVERIFY(holder.waitForFinished(-1));
    if (signal != 0)
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
    else
        QCOMPARE(holder.exitCode(), 0);
    QTRY_VERIFY2(StillRunning(seen, dir.path()).isEmpty(), qPrintable(StillRunning(seen, dir.path()).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(ReportBrowserTest)
#include "report_browser_test.moc"
