/*
 * Prepares the mixing of several decks as a Python job: the script and a JSON request naming
 * sources and output go into the job directory before the script is run.
 */
#include "reports/scripted/presentation_mixing.h"

#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/legacy_ppt_runner.h"
#include "reports/scripted/script_snippets.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool MixLegacyPresentations(const LegacyPptConfig &config, const QStringList &sources, const QString &outputPath,
                            QString &error, int timeLimitMs)
{
    const QDir job(LegacyPptJobDirectory());
    const QString script = job.filePath(QStringLiteral("mix.py"));
    bool opened = false;
    const QByteArray resource = ReadLegacyPptResource(QStringLiteral("mixpresentations.py"), &opened);
    QJsonObject request;
    request.insert(QStringLiteral("sources"), QJsonArray::fromStringList(sources));
    request.insert(QStringLiteral("output"), outputPath);
    // An unreadable resource stops the chain before a file is written, and the script runs only
    // after both saves succeed.
    if (!opened || !SaveJobFile(script, resource)
        || !SaveJobFile(job.filePath(QStringLiteral("mix.json")), QJsonDocument(request).toJson())) {
        error = QStringLiteral("无法准备彩色 PPT 混配任务");
        return false;
    }
    return RunLegacyPptScripts(config, script, error, timeLimitMs);
}
