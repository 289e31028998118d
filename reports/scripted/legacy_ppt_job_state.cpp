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

QString ChartFigureFunction()
{
    // Python's own two-decimal formats round the binary value, which puts
    // 21.465 (21.464999…) down: the label rounds the figure's decimal text.
    return QStringLiteral("import math\n"
                          "from decimal import Decimal, ROUND_HALF_UP\n"
                          "def shown_figure(value, grouped=True):\n"
                          "    value = float(value)\n"
                          "    if not math.isfinite(value):\n"
                          "        return format(value, ',.2f' if grouped else '.2f')\n"
                          "    figure = Decimal(repr(value)).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)\n"
                          "    return format(figure, ',' if grouped else '')\n");
}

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
                               "from matplotlib.ticker import FuncFormatter\n") + ChartFigureFunction()
            + QStringLiteral("def generate_png():\n"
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
