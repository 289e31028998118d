#include "reports/scripted/legacy_ppt_runner.h"

#include "platform/process/job_process.h"
#include "reports/scripted/legacy_ppt_job_state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace {

constexpr int kStartMs = 5000;
constexpr int kPollMs = 100;
constexpr int kKillWaitMs = 5000;
constexpr qint64 kOutputCap = 1048576;
constexpr int kShownOutputBytes = 2048;

} // namespace

QByteArray LegacyPptRunScript()
{
    return QByteArrayLiteral(
        "import json\n"
        "import os\n"
        "import runpy\n"
        "import sys\n"
        "import traceback\n"
        "\n"
        "root = os.path.dirname(os.path.realpath(__file__))\n"
        "\n"
        "\n"
        "def failure(error):\n"
        "    frame = traceback.extract_tb(error.__traceback__)[-1]\n"
        "    return json.dumps({'error': type(error).__name__, 'file': os.path.basename(frame.filename),\n"
        "                       'line': frame.lineno})\n"
        "\n"
        "\n"
        "def job_path(entry):\n"
        "    path = os.path.realpath(entry)\n"
        "    if os.path.dirname(path) != root:\n"
        "        raise ValueError('invalid job path')\n"
        "    return path\n"
        "\n"
        "\n"
        "def exit_status(code):\n"
        "    if code is None:\n"
        "        return 0\n"
        "    if isinstance(code, int):\n"
        "        return code\n"
        "    sys.stderr.write('%s\\n' % code)\n"
        "    return 1\n"
        "\n"
        "\n"
        "def start_chart(path):\n"
        "    # A chart script runs in a forked worker that tells on a pipe how it\n"
        "    # ended: \"ok\", the failure line, or nothing when it called exit.\n"
        "    sys.stdout.flush()\n"
        "    sys.stderr.flush()\n"
        "    reader, writer = os.pipe()\n"
        "    pid = os.fork()\n"
        "    if pid == 0:\n"
        "        os.close(reader)\n"
        "        status = 1\n"
        "        verdict = b''\n"
        "        try:\n"
        "            runpy.run_path(path, run_name='__main__')\n"
        "            verdict, status = b'ok', 0\n"
        "        except SystemExit as end:\n"
        "            status = exit_status(end.code)\n"
        "        except Exception as error:\n"
        "            verdict = failure(error).encode('ascii')\n"
        "        except BaseException:\n"
        "            traceback.print_exc()\n"
        "        finally:\n"
        "            try:\n"
        "                sys.stdout.flush()\n"
        "                sys.stderr.flush()\n"
        "                os.write(writer, verdict)\n"
        "            finally:\n"
        "                os._exit(status)\n"
        "    os.close(writer)\n"
        "    return pid, reader\n"
        "\n"
        "\n"
        "def finish_chart(worker):\n"
        "    pid, reader = worker\n"
        "    verdict = b''\n"
        "    while True:\n"
        "        chunk = os.read(reader, 4096)\n"
        "        if not chunk:\n"
        "            break\n"
        "        verdict += chunk\n"
        "    os.close(reader)\n"
        "    status = os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])\n"
        "    if verdict == b'ok' and status == 0:\n"
        "        return None\n"
        "    if verdict:\n"
        "        return verdict.decode('ascii')\n"
        "    sys.exit(status if status >= 0 else 1)\n"
        "\n"
        "\n"
        "try:\n"
        "    import matplotlib\n"
        "    matplotlib.use('Agg')\n"
        "    # pyplot.savefig redraws the figure for a screen after saving it;\n"
        "    # nothing shows an Agg canvas, so that second drawing is dropped.\n"
        "    from matplotlib.backends import backend_agg\n"
        "    backend_agg.FigureCanvasAgg.draw_idle = lambda canvas, *args, **kwargs: None\n"
        "    import pptx, numpy, PIL, lxml\n"
        "    with open(os.path.join(root, 'scripts.json'), encoding='utf-8') as stream:\n"
        "        scripts = json.load(stream)\n"
        "    charts, main = scripts[:-1], scripts[-1:]\n"
        "    if len(charts) > 1 and hasattr(os, 'fork'):\n"
        "        # The chart scripts draw independent pictures: a few workers forked\n"
        "        # after pyplot is loaded draw them side by side. Verdicts are taken\n"
        "        # in script order, so the first failing script is the one reported.\n"
        "        import matplotlib.pyplot\n"
        "        limit = max(1, min(6, len(os.sched_getaffinity(0))))\n"
        "        running = []\n"
        "        message = None\n"
        "        try:\n"
        "            for entry in charts:\n"
        "                inside = os.path.dirname(os.path.realpath(entry)) == root\n"
        "                # An invalid entry is refused once the scripts before it have run.\n"
        "                while running and not message and (len(running) == limit or not inside):\n"
        "                    message = finish_chart(running.pop(0))\n"
        "                if message:\n"
        "                    break\n"
        "                running.append(start_chart(job_path(entry)))\n"
        "            while running and not message:\n"
        "                message = finish_chart(running.pop(0))\n"
        "        finally:\n"
        "            for pid, reader in running:\n"
        "                os.kill(pid, 9)\n"
        "                os.close(reader)\n"
        "                os.waitpid(pid, 0)\n"
        "        if message:\n"
        "            print(message)\n"
        "            sys.exit(1)\n"
        "    else:\n"
        "        main = scripts\n"
        "    for entry in main:\n"
        "        runpy.run_path(job_path(entry), run_name='__main__')\n"
        "except Exception as error:\n"
        "    print(failure(error))\n"
        "    sys.exit(1)\n"
        "print('LEGACY_PPT_OK')\n");
}

bool RunLegacyPptScripts(const LegacyPptConfig &config, const QString &mainScript, QString &error, int timeLimitMs)
{
    const QDir job(LegacyPptJobDirectory());
    QJsonArray scripts;
    for (const QString &script : LegacyPptJobScripts())
        scripts.append(script);
    scripts.append(mainScript);
    if (!SaveJobFile(job.filePath(QStringLiteral("scripts.json")), QJsonDocument(scripts).toJson())) {
        error = QStringLiteral("无法写入 PPT 任务清单");
        return false;
    }
    const QString runScript = job.filePath(QStringLiteral("run.py"));
    if (!SaveJobFile(runScript, LegacyPptRunScript())) {
        error = QStringLiteral("无法写入 PPT 执行任务");
        return false;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    environment.insert(QStringLiteral("MPLCONFIGDIR"), job.filePath(QStringLiteral("mpl-cache")));

    // The child leads its own process group, which dies with this thread's
    // process and is killed whole on a time-out.
    platform::JobProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(job.absolutePath());
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.Start(config.pythonPath,
                {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-X"), QStringLiteral("utf8"), runScript},
                QIODevice::ReadWrite);
    if (!child.waitForStarted(kStartMs)) {
        child.TerminateJob(kKillWaitMs);
        error = QStringLiteral("PPT 生成组件无法启动");
        return false;
    }
    child.Resume();

    QElapsedTimer timer;
    timer.start();
    qint64 outputBytes = 0;
    QByteArray output;
    for (;;) {
        if (child.state() == QProcess::NotRunning) {
            output += child.readAllStandardOutput();
            break;
        }
        child.waitForFinished(kPollMs);
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        outputBytes += out.size() + err.size();
        output += out;
        if (timer.elapsed() > timeLimitMs || outputBytes > kOutputCap) {
            child.TerminateJob(kKillWaitMs);
            error = QStringLiteral("PPT 生成超时或输出量超过限制");
            return false;
        }
    }
    // Helpers a script started must not outlive the job either.
    child.KillGroup();

    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains("LEGACY_PPT_OK"))
        return true;
    QByteArray shown = output.left(kShownOutputBytes);
    const int zero = shown.indexOf('\0');
    if (zero >= 0)
        shown.truncate(zero);
    error = QStringLiteral("PPT 生成失败：%1").arg(QString::fromUtf8(shown).trimmed());
    return false;
}
