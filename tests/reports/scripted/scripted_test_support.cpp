#include "scripted_test_support.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ScriptedTest {

QString RuntimePython()
{
    return QStringLiteral(QRX_BIN_DIR "/runtime/python/python");
}

QString TemplateFolder()
{
    return QStringLiteral(QRX_BIN_DIR "/templates/ppt");
}

bool RunRuntime(const QString &script, const QStringList &arguments, QByteArray *output, QString *error,
                int timeoutMs)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    QStringList all {QStringLiteral("-I"), QStringLiteral("-B")};
    if (script.contains(QLatin1Char('\n')))
        all << QStringLiteral("-c") << script;
    else
        all << QDir(QStringLiteral(QRX_TEST_SOURCE_DIR)).filePath(script);
    python.start(RuntimePython(), all + arguments);
    if (!python.waitForStarted(20000) || !python.waitForFinished(timeoutMs)) {
        python.kill();
        python.waitForFinished(5000);
        *error = QStringLiteral("the runtime did not finish");
        return false;
    }
    *output = python.readAll();
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = QStringLiteral("the runtime failed: ") + QString::fromUtf8(*output);
        return false;
    }
    return true;
}

QStringList ImpressPages(const QString &deck, const QString &workDir, QString *error)
{
    QProcess office;
    const QString outDir = QDir(workDir).filePath(QStringLiteral("pdf"));
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=")
                      + QUrl::fromLocalFile(QDir(workDir).filePath(QStringLiteral("profile"))).toString(QUrl::FullyEncoded),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), outDir, deck});
    if (!office.waitForStarted(20000) || !WaitForOutsideProgram(office)) {
        office.kill();
        office.waitForFinished(5000);
        *error = QStringLiteral("soffice did not finish");
        return {};
    }
    const QString pdf = QDir(outDir).filePath(QFileInfo(deck).completeBaseName() + QStringLiteral(".pdf"));
    if (!QFileInfo::exists(pdf)) {
        *error = QStringLiteral("soffice wrote no PDF: ") + QString::fromUtf8(office.readAllStandardError());
        return {};
    }
    QByteArray out;
    if (!RunRuntime(QStringLiteral("import sys, pypdf\n"
                                   "for page in pypdf.PdfReader(sys.argv[1]).pages:\n"
                                   "    sys.stdout.buffer.write(page.extract_text().encode() + b'\\x0c')\n"),
                    {pdf}, &out, error))
        return {};
    QStringList pages = QString::fromUtf8(out).split(QChar(0x0c));
    pages.removeLast();
    return pages;
}

}   // namespace ScriptedTest
