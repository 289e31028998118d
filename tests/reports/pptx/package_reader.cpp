#include "package_reader.h"

#include <QProcess>

namespace PackageReader {

QString Python()
{
    return QStringLiteral("/usr/bin/python3");
}

bool RunPython(const QString &script, const QStringList &arguments, QByteArray *output, QString *error, int timeoutMs)
{
    QProcess process;
    process.start(Python(), QStringList {QStringLiteral("-c"), script} + arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        *error = QStringLiteral("python3 did not run: ") + process.errorString();
        return false;
    }
    *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

QStringList EntryNames(const QString &archive, QString *error)
{
    QByteArray out;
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

QByteArray Entry(const QString &archive, const QString &name, QString *error)
{
    QByteArray out;
    const QString script = QStringLiteral("import sys,zipfile\n"
                                          "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))\n");
    if (!RunPython(script, {archive, name}, &out, error))
        return {};
    return out;
}

}   // namespace PackageReader
