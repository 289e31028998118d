#include "tests/support/fixture_script.h"

#include <QFileInfo>
#include <QProcess>

QString RunFixtureScript(const QString &script, const QStringList &arguments, int timeoutMs)
{
    const QString name = QFileInfo(script).fileName();
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList {script} + arguments);
    if (!python.waitForFinished(timeoutMs)) {
        python.kill();
        python.waitForFinished();
        return name + QStringLiteral(" did not finish");
    }
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        const QString output = QString::fromUtf8(python.readAll());
        return output.isEmpty() ? name + QStringLiteral(" failed") : output;
    }
    return QString();
}
