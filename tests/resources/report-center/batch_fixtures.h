#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// What the report centre's script tests share: a runtime root laid out by the
// development install (the Python runtime, payslip-deps and the built
// workers), the source material written by make_batch_fixtures.py, and one
// run of the batch script as the report centre starts it.

// Lays out the runtime root in folder; empty on success, else the reason.
QString LayOutReportRuntime(const QString &folder);
// Writes the fixtures into folder (with "large", the lists past the
// spreadsheet worker's cell limit too; with "exports", the invoice import's
// export set in its folder "exports").
QString MakeBatchFixtures(const QString &folder, bool large, bool exports = false);
// Both below folder: the runtime root "runtime-root" and the fixtures
// "fixtures", whose paths are returned; empty on success, else the reason.
QString PrepareBatchTestTree(const QString &folder, bool large, QString *runtime, QString *fixtures,
                             bool exports = false);
// A runtime root whose "runtime/python/python" is the given program text
// (a script with its own "#!" line); false when it cannot be written.
bool WriteStandInInterpreter(const QString &root, const QByteArray &program);

struct BatchScriptRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QList<QByteArray> lines;   // standard output split at "\n", last empty piece dropped
    QJsonObject answer;        // the last line, when it is a JSON object
};

// Runs "runtime/python/python -I -B -S script" below runtimeRoot with the
// request line (a "\n" is added when missing); a positive addressSpaceLimit
// caps the interpreter's address space (bytes), so that a run which needs
// more memory fails instead of passing.
BatchScriptRun RunBatchScript(const QString &runtimeRoot, const QString &script, QByteArray request,
                              qint64 addressSpaceLimit = 0);
// The request object as one compact line, with the invoice header policy.
QByteArray BatchRequestLine(QJsonObject request);
// Imports sources as the report centre's import does (its four roles, the
// choices kept), staged in a fresh folder below folder.
BatchScriptRun ImportBatchSources(const QString &runtimeRoot, const QString &script, const QString &folder,
                                  const QJsonArray &sources);
// Runs a Python program with the runtime's interpreter as the report centre
// starts it (-I -B -S -c program arguments…); its standard output, or empty
// with what it printed on its error output in *error.
QByteArray RunInRuntime(const QString &runtimeRoot, const QString &program, const QStringList &arguments,
                        QString *error);
// The start of such a program that loads the batch script named by its first
// argument as the module "batch".
extern const char kLoadBatchScript[];
// Copies the script out of the resources into folder, as the task does.
QString ExtractBatchScript(const QString &folder, const QString &name);
