#include "tests/support/outside_program.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The Python checks in pptx_module_check.py, run on the runtime the build lays into
// bin/ with -I, as the product runs its scripts.
class PptxModuleTest : public QObject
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
                                  QStringLiteral(QRX_TEST_SOURCE_DIR "/pptx_module_check.py")}
                         << QStringLiteral(QRX_BIN_DIR "/templates/ppt/cw_commercial.pptx") << work.path());
        QVERIFY(WaitForOutsideProgram(python));
        const QByteArray output = python.readAll();
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("\nOK"), output.constData());
    }
};

QTEST_GUILESS_MAIN(PptxModuleTest)

#include "pptx_module_test.moc"
