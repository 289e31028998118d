/*
 * Starts the embedded interpreter on a check script, handing it the module under test, the built
 * template folder and a scratch folder, and turns the outcome into one Qt test.
 */
#include "tests/support/outside_program.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The Python checks in riskcontinuations_check.py, run on the runtime the build lays into
// bin/ with -I, as the product runs its scripts.
class RiskContinuationsTest : public QObject
{
    Q_OBJECT
private slots:
    void checksPass()
    {
        QTemporaryDir work;
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start(QStringLiteral(QRX_BIN_DIR "/runtime/python/python"),
                     QStringList {QStringLiteral("-I"), QStringLiteral("-B"),
                                  QStringLiteral(QRX_TEST_SOURCE_DIR "/riskcontinuations_check.py")}
                         << QStringLiteral(QRX_SOURCE_ROOT "/resources/legacy-ppt/riskcontinuations.py") << QStringLiteral(QRX_BIN_DIR "/templates/ppt") << work.path());
        QVERIFY(WaitForOutsideProgram(python));
        // readAll empties the process buffer, so the output is kept for both checks below.
        const QByteArray output = python.readAll();
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, output.constData());
        // A zero exit code is not enough: a line after the first must begin with OK.
        QVERIFY2(output.contains("\nOK"), output.constData());
    }
};

QTEST_GUILESS_MAIN(RiskContinuationsTest)

#include "riskcontinuations_test.moc"
