#include "reports/scripted/legacy_ppt_job_state.h"

#include "reports/scripted/script_text.h"

#include <QDir>
#include <QSaveFile>

namespace {

struct JobState
{
    QString directory;
    QStringList scripts;
    int counter = 0;
};

// Guarded by the job mutex of the presentation job.
JobState &State()
{
    static JobState state;
    return state;
}

} // namespace

void BeginLegacyPptJob(const QString &folder)
{
    JobState &state = State();
    state.directory = folder;
    state.scripts.clear();
    state.counter = 0;
}

QString LegacyPptJobDirectory()
{
    return State().directory;
}

QStringList LegacyPptJobScripts()
{
    return State().scripts;
}

QString NextLegacyPptScriptPath(const QString &stem)
{
    JobState &state = State();
    ++state.counter;
    return QDir(state.directory).filePath(stem + QString::number(state.counter) + QStringLiteral(".py"));
}

bool SaveJobFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteLegacyChartScript(const QStringList &lines, QString &error, const QString &pictureName, bool raw)
{
    QString text;
    if (!raw) {
        text += QStringLiteral("import matplotlib.pyplot as plt\n"
                               "import numpy as np\n"
                               "from matplotlib.ticker import FuncFormatter\n"
                               "def generate_png():\n"
                               "    plt.rcParams['font.family'] = ['Microsoft YaHei', 'SimHei']\n"
                               "    plt.rcParams['axes.unicode_minus'] = False\n");
    }
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    if (!raw) {
        const QString picture = QDir(LegacyPptJobDirectory()).filePath(QStringLiteral("report/pic/") + pictureName);
        text += QStringLiteral("    plt.savefig(%1, dpi=100, bbox_inches='tight', transparent=True)\n"
                               "    plt.close()\n"
                               "if __name__ == '__main__':\n"
                               "    generate_png()\n")
                    .arg(ScriptPathLiteral(picture));
    }
    const QString path = NextLegacyPptScriptPath(QStringLiteral("chart-"));
    if (!SaveJobFile(path, text.toUtf8())) {
        error = QStringLiteral("无法写入 PPT 图表任务");
        return false;
    }
    State().scripts << path;
    return true;
}
