#include "tests/support/statement_fixtures.h"

#include <QProcess>

QString MakeStatementFixtures(const QString &folder)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QRX_SUPPORT_SOURCE_ROOT "/tests/vavorari/statement_import/scripts/make_statement_fixtures.py"),
                  folder});
    if (!python.waitForFinished(180000)) {
        python.kill();
        python.waitForFinished();
        return QStringLiteral("make_statement_fixtures.py did not finish");
    }
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        const QString output = QString::fromUtf8(python.readAll());
        return output.isEmpty() ? QStringLiteral("make_statement_fixtures.py failed") : output;
    }
    return QString();
}
