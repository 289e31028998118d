// Whatever the build writes into bin/ the development install carries: a
// build of the target dev_install alone (tools/run.sh) gives the bin/ of a
// full build. Read from the build graph CMake wrote for this folder: every
// step with an output in bin/ or a command that writes into it must be one
// dev_install depends on, but for the programs built beside the install.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kBuild = QStringLiteral(QRX_BUILD_DIR);

// What the build tool answers, or a failed test.
QByteArray Ask(const QStringList &arguments)
{
    QProcess ninja;
    ninja.start(QStringLiteral(QRX_NINJA), QStringList {QStringLiteral("-C"), kBuild} + arguments);
    if (!ninja.waitForFinished(120000) || ninja.exitStatus() != QProcess::NormalExit || ninja.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(arguments.join(QLatin1Char(' '))), ninja.readAllStandardError().constData());
        return QByteArray();
    }
    return ninja.readAllStandardOutput();
}

QString Absolute(const QString &path)
{
    return QDir::cleanPath(QDir(kBuild).absoluteFilePath(path));
}

bool InBin(const QString &absolute)
{
    return absolute.startsWith(kBuild + QStringLiteral("/bin/"));
}

}   // namespace

class DevInstallCarriesTest : public QObject
{
    Q_OBJECT
private slots:
    void EverythingWrittenIntoBinIsCarried();
};

void DevInstallCarriesTest::EverythingWrittenIntoBinIsCarried()
{
    // What a build of dev_install reaches.
    const QByteArray graph = Ask({QStringLiteral("-t"), QStringLiteral("graph"), QStringLiteral("dev_install")});
    QVERIFY(!graph.isEmpty());
    QSet<QString> reached;
    static const QRegularExpression label(QStringLiteral("\\[label=\"([^\"]*)\""));
    for (auto it = label.globalMatch(QString::fromUtf8(graph)); it.hasNext();)
        reached.insert(Absolute(it.next().captured(1)));

    // What writes into bin/: every output there, and every custom step whose
    // command names the folder (a runtime laid out by a script).
    QSet<QString> writers;
    const QByteArray targets = Ask({QStringLiteral("-t"), QStringLiteral("targets"), QStringLiteral("all")});
    QVERIFY(!targets.isEmpty());
    for (const QByteArray &line : targets.split('\n')) {
        const QString output = Absolute(QString::fromUtf8(line.left(line.lastIndexOf(": "))));
        if (InBin(output))
            writers.insert(output);
    }
    const QJsonArray steps =
        QJsonDocument::fromJson(Ask({QStringLiteral("-t"), QStringLiteral("compdb"), QStringLiteral("CUSTOM_COMMAND")}))
            .array();
    QVERIFY(!steps.isEmpty());
    const QRegularExpression namesBin(QRegularExpression::escape(kBuild + QStringLiteral("/bin"))
                                      + QStringLiteral("(?:[/\\s\"']|$)"));
    int scripts = 0;
    for (const QJsonValue &value : steps) {
        const QJsonObject step = value.toObject();
        const QString output = Absolute(step.value(QStringLiteral("output")).toString());
        if (step.value(QStringLiteral("command")).toString().contains(namesBin) && !InBin(output)) {
            writers.insert(output);
            ++scripts;
        }
    }
    QVERIFY(scripts > 0);   // the Python runtime's layout at least

    QSet<QString> beside;
    for (const QString &file : QStringLiteral(QRX_DEV_INSTALL_BESIDE).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        beside.insert(QDir::cleanPath(file));
    QStringList left;
    for (const QString &writer : qAsConst(writers)) {
        if (!reached.contains(writer) && !beside.contains(writer))
            left << QDir(kBuild).relativeFilePath(writer);
    }
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("steps that write into bin/ which a build of dev_install leaves "
                                                       "out (add their target to qrx_add_dev_install(CARRIES ...)): ")
                                        + left.join(QStringLiteral(", "))));
    QVERIFY(writers.contains(kBuild + QStringLiteral("/bin/deskora")));
}

QTEST_GUILESS_MAIN(DevInstallCarriesTest)
#include "dev_install_carries_test.moc"
