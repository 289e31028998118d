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
        "    for entry in scripts:\n"
        "        path = os.path.realpath(entry)\n"
        "        if os.path.dirname(path) != root:\n"
        "            raise ValueError('invalid job path')\n"
        "        runpy.run_path(path, run_name='__main__')\n"
        "except Exception as error:\n"
        "    frame = traceback.extract_tb(error.__traceback__)[-1]\n"
        "    print(json.dumps({'error': type(error).__name__, 'file': os.path.basename(frame.filename),\n"
        "                      'line': frame.lineno}))\n"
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
