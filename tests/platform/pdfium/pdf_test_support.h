#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Writes the PDF fixture set (make_pdf_fixtures.py "set") into folder with
// Debian's python3 and ReportLab; false with the tool's output on failure.
bool MakePdfFixtures(const QString &folder, QString *error);
// One fixture of the script: its kind, output and options ("segments",
// path, "200001").
bool MakePdfFixture(const QStringList &arguments, QString *error);

struct WorkerRun {
    int exitCode = -1;
    bool crashed = false;   // or never started
    QByteArray out;
    QByteArray err;
};

// Runs a built program with the given input on standard input (closed
// afterwards) until it ends, with no limit of its own (WaitForOutsideProgram):
// a worker that hangs is stopped by Qt Test's watchdog and CTest.
WorkerRun RunWorker(const QString &program, const QStringList &arguments, const QByteArray &input,
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The path of a test-only PDF library variant built beside the tests.
QString StubPdfiumPath(const QString &variant);
