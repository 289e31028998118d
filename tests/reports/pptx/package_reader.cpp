/*
 * Reads zip packages and converted decks by running outside programs and hands back bytes or
 * strings. EntryNames, Entry and the last step of ImpressPageTexts give a short inline script to
 * RunPython, with paths passed through sys.argv so they need no quoting inside the script. A
 * failure returns false or an empty value and fills *error, which stays untouched on success.
 */
#include "package_reader.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace PackageReader {

QString Python()
{
    return QStringLiteral("/usr/bin/python3");
}

bool RunPython(const QString &script, const QStringList &arguments, QByteArray *output, QString *error, int timeoutMs)
{
    QProcess process;
    process.start(Python(), QStringList {QStringLiteral("-c"), script} + arguments);
    // Starting and finishing have separate limits, 10 seconds and timeoutMs. After a kill the
    // process is waited for, so it can be reaped before the QProcess goes away.
    if (!process.waitForStarted(10000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        *error = QStringLiteral("python3 did not run: ") + process.errorString();
        return false;
    }
    *output = process.readAllStandardOutput();
    // An uncaught Python exception or failed assert exits with 1, and its traceback on stderr
    // becomes the error text.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

QStringList EntryNames(const QString &archive, QString *error)
{
    QByteArray out;
    // testzip() reads each entry and checks its CRC, so one damaged entry fails the whole call.
    const QString script =
        QStringLiteral("import sys,zipfile\n"
                       "z=zipfile.ZipFile(sys.argv[1])\n"
                       "bad=z.testzip()\n"
                       "assert bad is None, bad\n"
                       "sys.stdout.buffer.write('\\n'.join(i.filename for i in z.infolist()).encode('utf-8'))\n");
    if (!RunPython(script, {archive}, &out, error))
        return {};
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A zero-length entry and a failure both return empty bytes; *error tells them apart.
QByteArray Entry(const QString &archive, const QString &name, QString *error)
{
    QByteArray out;
    const QString script = QStringLiteral("import sys,zipfile\n"
                                          "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))\n");
    if (!RunPython(script, {archive, name}, &out, error))
        return {};
    return out;
}

bool ImpressPageTexts(const QString &deck, const QString &workDir, QStringList *pages, QString *error)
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
        return false;
    }
    QByteArray out;
    // completeBaseName() drops just the last suffix, so a.b.pptx is looked for as a.b.pdf.
    const QString pdf = QDir(outDir).filePath(QFileInfo(deck).completeBaseName() + QStringLiteral(".pdf"));
    // Form feeds separate the pages, and the split below keeps empty parts, so a page without text
    // still counts.
    if (!RunPython(QStringLiteral("import sys,pypdf\n"
                                  "r=pypdf.PdfReader(sys.argv[1])\n"
                                  "sys.stdout.buffer.write('\\f'.join(p.extract_text() for p in r.pages).encode())\n"),
                   {pdf}, &out, error, 120000))
        return false;
    *pages = QString::fromUtf8(out).split(QLatin1Char('\f'));
    return true;
}

}   // namespace PackageReader
