#include "workers/docweave/edge_browser.h"

#include "platform/process/job_process.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int kMinimumMajor = 120;
constexpr int kVersionWaitMs = 10000;
constexpr qint64 kVersionOutputLimit = 65536;

const QString &NotFoundText()
{
    static const QString text = QStringLiteral("Word导出需要本机Microsoft Edge，当前未找到可用组件；可以继续生成HTML报告。");
    return text;
}

// The first line of "--version", or empty when the program did not answer.
QString VersionLine(const QString &path, bool *answered)
{
    *answered = false;
    platform::JobProcess process;
    process.setProcessEnvironment(BrowserEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.Start(path, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!process.waitForStarted(kVersionWaitMs))
        return QString();
    if (!process.waitForFinished(kVersionWaitMs)) {
        process.TerminateJob();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QByteArray output = process.read(kVersionOutputLimit);
    *answered = !output.trimmed().isEmpty();
    return QString::fromUtf8(output).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

QProcessEnvironment BrowserEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("__COMPAT_LAYER")).trimmed().compare(QLatin1String("DetectorsAppHealth"),
                                                                              Qt::CaseInsensitive)
        == 0)
        environment.remove(QStringLiteral("__COMPAT_LAYER"));
    return environment;
}

QStringList BrowserPlatformArguments()
{
    QStringList arguments{QStringLiteral("--disable-gpu")};
    if (::geteuid() == 0)
        arguments.append(QStringLiteral("--no-sandbox"));
    return arguments;
}

bool VerifyEdgeIdentity(const QString &path, QString *error)
{
    bool answered = false;
    const QString line = VersionLine(path, &answered);
    if (!answered) {
        *error = QStringLiteral("无法核验Word渲染组件身份。");
        return false;
    }
    static const QRegularExpression anyVersion(QStringLiteral("\\b\\d+\\.\\d+"));
    if (!anyVersion.match(line).hasMatch()) {
        *error = QStringLiteral("Word渲染组件版本不可识别。");
        return false;
    }
    static const QRegularExpression chromium(QStringLiteral("^Chromium (\\d+)\\."));
    const QRegularExpressionMatch match = chromium.match(line);
    if (!match.hasMatch() || match.captured(1).toInt() < kMinimumMajor) {
        *error = QStringLiteral("Word渲染组件不是受支持的Microsoft Edge版本；可以生成HTML报告。");
        return false;
    }
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || !file.atEnd()) {
        *error = QStringLiteral("无法读取Word渲染组件身份。");
        return false;
    }
    return true;
}

bool ChooseEdgeCandidate(const QStringList &candidates, QString *browserPath, QString *error)
{
    browserPath->clear();
    *error = NotFoundText();
    QSet<QString> tried;
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        if (!info.isFile())
            continue;
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || tried.contains(canonical))
            continue;
        tried.insert(canonical);
        QString why;
        if (VerifyEdgeIdentity(canonical, &why)) {
            *browserPath = canonical;
            error->clear();
            return true;
        }
        *error = why;
    }
    return false;
}

bool LocateEdgeBrowser(QString *browserPath, QString *error)
{
    const QString configured = qEnvironmentVariable("QRX_WORD_BROWSER_PATH");
    QStringList candidates;
    if (!configured.isEmpty())
        candidates.append(configured);
    else
        candidates.append(QStandardPaths::findExecutable(QStringLiteral("chromium")));
    return ChooseEdgeCandidate(candidates, browserPath, error);
}
