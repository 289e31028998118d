#include "tests/support/fixture_script.h"

#include "tests/support/outside_program.h"

#include <QFileInfo>
#include <QProcess>

QString RunFixtureScript(const QString &script, const QStringList &arguments)
{
    const QString name = QFileInfo(script).fileName();
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList {script} + arguments);
    if (!WaitForOutsideProgram(python))
        return name + QStringLiteral(" did not start");
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        const QString output = QString::fromUtf8(python.readAll());
        return output.isEmpty() ? name + QStringLiteral(" failed") : output;
    }
    return QString();
}
