#include "tests/platform/pdfium/pdf_test_support.h"
#include "tests/support/outside_program.h"

#include <QProcess>

bool MakePdfFixtures(const QString &folder, QString *error)
{
    return MakePdfFixture({QStringLiteral("set"), folder}, error);
}

bool MakePdfFixture(const QStringList &arguments, QString *error)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(QRX_PDF_FIXTURE_SCRIPT)} + arguments);
    if (!WaitForOutsideProgram(python) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(python.readAll()) + python.errorString();
        return false;
    }
    return true;
}

WorkerRun RunWorker(const QString &program, const QStringList &arguments, const QByteArray &input,
                    const QProcessEnvironment &environment)
{
    WorkerRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        run.crashed = true;
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    WaitForOutsideProgram(process);
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString StubPdfiumPath(const QString &variant)
{
    return QStringLiteral(QRX_PDF_STUB_DIR "/libpdfium_") + variant + QStringLiteral(".so");
}
