// The readings diff's quick run, as every commit's CI runs it: every file of
// the shared corpus, every layout of the generators of tests/support/layouts
// and a sample of their variants of the statements, invoice lists and
// payroll books (every kind by every writer, source and path, and every
// label of a kind), read by this build's dumper and held to their truth.
// An input read wrong passes only where tests/tools/readings_known.txt
// lists it; one listed that reads right is printed for the list to shrink.
#include <QFile>
#include <QProcess>
#include <QtTest>

class ReadingsQuickTest : public QObject
{
    Q_OBJECT

private slots:
    void SampleHeldToTruth();
};

void ReadingsQuickTest::SampleHeldToTruth()
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                           : QStringLiteral("python3");
    run.start(python, {QStringLiteral(QRX_SOURCE_ROOT "/tools/readings_diff.py"), QStringLiteral("--quick"),
                       QStringLiteral("--no-base"), QStringLiteral("--no-build"), QStringLiteral("--build-dir"),
                       QStringLiteral(QRX_READINGS_BUILD), QStringLiteral("--jobs"), QStringLiteral("6")});
    QVERIFY(run.waitForStarted(60000));
    QVERIFY2(run.waitForFinished(-1), "the quick run did not end");
    const QString out = QString::fromUtf8(run.readAll());
    if (out.contains(QStringLiteral("the shared corpus is not in")) && qgetenv("QRX_REQUIRE_SHARED_CORPUS") != "1")
        QSKIP("the shared corpus is not here");
    qInfo("%s", qPrintable(out.section(QLatin1Char('\n'), -40)));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(out));
}

QTEST_GUILESS_MAIN(ReadingsQuickTest)
#include "readings_quick_test.moc"
