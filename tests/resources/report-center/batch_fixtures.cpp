/*
 * Prepares and drives the batch script for tests: a runtime root and fixtures are laid out by
 * Python tools, the script is copied out of the Qt resources, and the runtime's interpreter then
 * runs it. The runtime root and the script copy must exist before a run. ImportBatchSources builds
 * a request, BatchRequestLine turns it into one line, and RunBatchScript feeds that to the script
 * and parses what comes back. The set-up helpers report failure as text, with an empty string
 * meaning success.
 */
#include "tests/resources/report-center/batch_fixtures.h"

#include "common/total_row_label.h"
#include "invoices/import/invoice_header_policy.h"
#include "tests/support/limited_process.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QUuid>

namespace {

// Uses the system interpreter, not the laid-out one, since it also runs the tool that creates the
// runtime root. On failure the script's merged output becomes the error text.
QString RunPython(const QStringList &arguments)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!WaitForOutsideProgram(python))
        return QStringLiteral("python3 did not start: ") + arguments.join(QLatin1Char(' '));
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString::fromUtf8(python.readAll());
    return QString();
}

}   // namespace

QString LayOutReportRuntime(const QString &folder)
{
    // absolutePath drops the last path component, so a bin folder /b/bin gives the build folder
    // /b.
    const QString build = QFileInfo(QStringLiteral(QRX_BIN_DIR)).absolutePath();
    return RunPython({QStringLiteral(QRX_SOURCE_ROOT "/tools/dev_install.py"), QStringLiteral("runtime-root"), build,
                      folder});
}

QString MakeBatchFixtures(const QString &folder, bool large, bool exports)
{
    QStringList arguments{QStringLiteral(QRX_SOURCE_ROOT "/tests/resources/report-center/make_batch_fixtures.py"),
                          folder};
    if (large)
        arguments << QStringLiteral("large");
    if (exports)
        arguments << QStringLiteral("exports");
    return RunPython(arguments);
}

QString PrepareBatchTestTree(const QString &folder, bool large, QString *runtime, QString *fixtures, bool exports)
{
    *runtime = QDir(folder).filePath(QStringLiteral("runtime-root"));
    *fixtures = QDir(folder).filePath(QStringLiteral("fixtures"));
    // Both output paths are already set, so the caller has them even on failure. Fixtures are made
    // only once the runtime is laid out.
    const QString failed = LayOutReportRuntime(*runtime);
    return failed.isEmpty() ? MakeBatchFixtures(*fixtures, large, exports) : failed;
}

bool WriteStandInInterpreter(const QString &root, const QByteArray &program)
{
    if (!QDir().mkpath(root + QStringLiteral("/runtime/python")))
        return false;
    QFile file(root + QStringLiteral("/runtime/python/python"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(program) != program.size())
        return false;
    // Closing flushes the buffered bytes, and Linux refuses to execute a file still open for
    // writing.
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

BatchScriptRun RunBatchScript(const QString &runtimeRoot, const QString &script, QByteArray request,
                              qint64 addressSpaceLimit)
{
    if (!request.endsWith('\n'))
        request.append('\n');
    LimitedProcess process(addressSpaceLimit);
    process.start(runtimeRoot + QStringLiteral("/runtime/python/python"),
                  {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), script});
    // Returned as it stands, this means a run that never finished: finished is false and exitCode
    // is -1.
    BatchScriptRun run;
    if (!process.waitForStarted())
        return run;
    process.write(request);
    // Closing the channel after the request gives the script an end of input, so reading to the
    // end does not block.
    process.closeWriteChannel();
    run.finished = WaitForOutsideProgram(process);
    if (!run.finished) {
        // Killing and then waiting reaps the child before the QProcess is destroyed. Output is not
        // collected on this path.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash is reported as -1, so it cannot be mistaken for an ordinary exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.lines = run.out.split('\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped. Empty output leaves no
    // lines at all.
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    // If the last line is not a JSON object, answer stays empty.
    if (!run.lines.isEmpty())
        run.answer = QJsonDocument::fromJson(run.lines.last()).object();
    return run;
}

QByteArray BatchRequestLine(QJsonObject request)
{
    // A policy already in the request is kept, so a test can pass its own.
    if (!request.contains(QStringLiteral("invoicePolicy")))
        request.insert(QStringLiteral("invoicePolicy"), BuildInvoiceHeaderPolicy());
    return QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
}

BatchScriptRun ImportBatchSources(const QString &runtimeRoot, const QString &script, const QString &folder,
                                  const QJsonArray &sources)
{
    // One fresh id names the staging folder, the request and the progress file, so runs sharing a
    // folder stay apart: id "x" gives run-x/progress-x.json.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString staging = QDir(folder).filePath(QStringLiteral("run-") + id);
    QDir().mkpath(staging);
    const QJsonObject request{
        {QStringLiteral("sources"), sources},
        {QStringLiteral("preserveChoices"), true},
        {QStringLiteral("vavorariRoles"), QJsonArray::fromStringList({"balance", "profit", "purchase", "sales"})},
        {QStringLiteral("requestId"), id},
        {QStringLiteral("stagingParent"), staging},
        {QStringLiteral("progressPath"), staging + QStringLiteral("/progress-") + id + QStringLiteral(".json")},
        {QStringLiteral("runtimeRoot"), runtimeRoot},
    };
    return RunBatchScript(runtimeRoot, script, BatchRequestLine(request));
}

// With -c, sys.argv[1] is the first argument after the program text. The script loads under the
// name batch, not __main__, and the closing newline lets further statements follow directly.
const char kLoadBatchScript[] =
    "import importlib.util, json, sys\n"
    "spec = importlib.util.spec_from_file_location('batch', sys.argv[1])\n"
    "batch = importlib.util.module_from_spec(spec)\n"
    "spec.loader.exec_module(batch)\n";

QByteArray RunInRuntime(const QString &runtimeRoot, const QString &program, const QStringList &arguments,
                        QString *error)
{
    QProcess python;
    python.start(runtimeRoot + QStringLiteral("/runtime/python/python"),
                 QStringList{QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), QStringLiteral("-c"), program}
                     + arguments);
    // The two streams stay separate here, so the returned output holds no error text. error must
    // not be null, as both paths write to it.
    if (!WaitForOutsideProgram(python) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError());
        return QByteArray();
    }
    error->clear();
    return python.readAllStandardOutput();
}

QString ExtractBatchScript(const QString &folder, const QString &name)
{
    const QString target = QDir(folder).filePath(name);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    // The script reads the row labels' table beside itself.
    if (!QFile::copy(QStringLiteral(":/report-center/batch.py"), target) || !WriteTotalRowLabels(folder))
        return QString();
    // A file copied out of Qt resources is read-only; this makes the copy writable for its owner.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}
