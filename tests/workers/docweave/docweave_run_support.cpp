/*
 * Runs outside programs for the tests and hands back what they produced. RunTool serves the
 * preparing and checking steps, where anything but a normal exit with code 0 is a failure with a
 * message, while Run leaves exit code and timeout in a Reply for the caller to judge. The steps
 * can be chained: MakeReport gives the HTML, WriteJob puts it into a job directory under a root,
 * Run starts the worker with WorkerEnvironment of that root, and ReadDocx or LibreOfficeText reads
 * a DOCX back. The functions share no variables, just the directories the caller names.
 */
#include "docweave_run_support.h"

#include "reportcenter/wordexport/word_job_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace DocweaveRun {
namespace {

// Blocks until the program has ended. On success output holds its standard output and error is
// left as it was, so a caller has to go by the return value and not by the text in error.
bool RunTool(const QString &program, const QStringList &arguments, QByteArray *output, QString *error,
             int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, arguments);
    // Ten seconds are allowed for starting and timeoutMs for the run itself. The kill is followed
    // by a second wait so that the process has been reaped before the QProcess goes out of scope.
    if (!process.waitForStarted(10000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        *error = program + QStringLiteral(" did not run to its end");
        return false;
    }
    *output = process.readAllStandardOutput();
    // A crash can't be told from the exit code alone, so the exit status is tested as well.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(": ") + QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    return true;
}

// The macro is a string literal that the build defines, joined to "/scripts/" by the preprocessor;
// name has to be Latin-1.
QString Script(const char *name)
{
    return QStringLiteral(QRX_TEST_SOURCE_DIR "/scripts/") + QLatin1String(name);
}

} // namespace

QString Program()
{
    return QStringLiteral(QRX_BIN_DIR "/docweave");
}

QString Python()
{
    return QStringLiteral("/usr/bin/python3");
}

QString MakeReport(const QString &workDir, const QString &variant, bool appendix, QString *error)
{
    // The file name keeps the runs apart within one workDir: variant "wide" gives "wide.html", and
    // "wide-appendix.html" with the appendix.
    const QString out = QDir(workDir).filePath(variant + (appendix ? QStringLiteral("-appendix") : QString())
                                               + QStringLiteral(".html"));
    QStringList arguments{Script("make_report.py"), QStringLiteral(QRX_HISTORICAL_DIR), out,
                          QStringLiteral("--variant"), variant};
    if (appendix)
        arguments.append(QStringLiteral("--appendix"));
    QByteArray ignored;
    if (!RunTool(Python(), arguments, &ignored, error))
        return QString();
    // The script's standard output is dropped; the report is what it wrote to the path passed as
    // its third argument.
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no report written");
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QJsonArray AppendixTables()
{
    // The "header" key is left out of ordinary cells instead of being set to false.
    auto cell = [](const QString &text, bool header = false) {
        QJsonObject object{{QStringLiteral("text"), text}};
        if (header)
            object.insert(QStringLiteral("header"), true);
        return object;
    };
    // The rows differ on purpose of coverage: headers, amounts with two decimals, and a last row
    // with plain text and an empty cell.
    QJsonArray rows{QJsonArray{cell(QStringLiteral("项目"), true), cell(QStringLiteral("期初余额"), true),
                               cell(QStringLiteral("期末余额"), true)},
                    QJsonArray{cell(QStringLiteral("货币资金")), cell(QStringLiteral("100.00")),
                               cell(QStringLiteral("130.00"))},
                    QJsonArray{cell(QStringLiteral("备注")), cell(QStringLiteral("原表数据")), cell(QString())}};
    return QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("table")},
                                  {QStringLiteral("title"), QStringLiteral("资产负债表.xlsx")},
                                  {QStringLiteral("rows"), rows}}};
}

QString WriteJob(const QString &root, const QString &six, const QString &html, const QJsonArray *appendix)
{
    // With six "abc123" the directory is root/zembrak-export-abc123. mkpath also succeeds when it
    // exists already, so a repeated six reuses the same directory.
    const QString name = QStringLiteral("zembrak-export-") + six;
    if (!QDir(root).mkpath(name))
        return QString();
    const QString dir = QDir(root).filePath(name);
    // The appendix pointer is passed on as it came, and the callback answers true each time it is
    // asked.
    if (!WriteJobInput(dir, html, appendix, [] { return true; }))
        return QString();
    return dir;
}

QProcessEnvironment WorkerEnvironment(const QString &root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Everything else is inherited from the test's own environment; insert replaces a value that
    // is already set.
    for (const char *name : {"TMPDIR", "TEMP", "TMP"})
        environment.insert(QLatin1String(name), root);
    return environment;
}

Reply Run(const QString &program, const QStringList &arguments, const QByteArray &input,
          const QProcessEnvironment &environment, int timeoutMs)
{
    // A program that doesn't start returns the defaults: no output, exitCode -1 and finished
    // false.
    Reply reply;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return reply;
    process.write(input);
    // Closing takes effect once the buffered input has been written, which happens during the wait
    // below. A program that reads its input to the end would otherwise wait until the timeout.
    process.closeWriteChannel();
    reply.finished = process.waitForFinished(timeoutMs);
    if (!reply.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Output written before a timeout is still returned. Standard error has its own channel and is
    // not part of the Reply.
    reply.output = process.readAllStandardOutput();
    // After a crash or the kill above the exit code means nothing, so -1 stands in for it.
    reply.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return reply;
}

QJsonObject ReadDocx(const QString &docx, QString *error, const QString &pictureDir)
{
    QByteArray output;
    QStringList arguments{Script("read_docx.py"), docx};
    if (!pictureDir.isEmpty())
        arguments.append(pictureDir);
    if (!RunTool(Python(), arguments, &output, error))
        return QJsonObject();
    // Output that doesn't parse to a JSON object also yields an empty object, this time with error
    // untouched.
    return QJsonDocument::fromJson(output).object();
}

QString LibreOfficeText(const QString &docx, const QString &workDir, QString *error)
{
    const QString outDir = QDir(workDir).filePath(QStringLiteral("pdf"));
    const QString profile = QDir(workDir).filePath(QStringLiteral("lo-profile"));
    QByteArray ignored;
    if (!RunTool(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, docx},
                 &ignored, error, 180000))
        return QString();
    // The converter names its result after the source: "ready.docx" becomes "pdf/ready.pdf".
    const QString pdf = QDir(outDir).filePath(QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf"));
    QByteArray text;
    // Page texts are joined with a newline and written as UTF-8 bytes, which keeps the result
    // independent of Python's locale encoding.
    if (!RunTool(Python(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,pypdf\nr=pypdf.PdfReader(sys.argv[1])\n"
                                 "sys.stdout.buffer.write('\\n'.join(p.extract_text() for p in r.pages)"
                                 ".encode('utf-8'))"),
                  pdf},
                 &text, error))
        return QString();
    return QString::fromUtf8(text);
}

QList<qint64> ProcessesMentioning(const QString &text)
{
    QList<qint64> found;
    // Arguments in /proc/<pid>/cmdline are separated by zero bytes, not spaces, so the text must
    // lie within a single argument to be found.
    const QByteArray needle = text.toLocal8Bit();
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Entries such as "meminfo" or "sys" are no process numbers and are skipped.
        if (!number || entry == self)
            continue;
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        // A process may end between the listing and this open; the open then fails and the entry
        // is passed over.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle))
            found.append(pid);
    }
    return found;
}

} // namespace DocweaveRun
