#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Helpers of the tests that run the Word export worker for real: report
// documents made by the fixture script from the bundled chart libraries,
// job directories, one-request runs, and reading a DOCX back with
// python-docx and through LibreOffice.
namespace DocweaveRun {

QString Program();   // build/bin/docweave
QString Python();    // Debian's python3, which has python-docx

// A report document shaped as the integrated report (scripts/make_report.py),
// in the given variant; empty with the script's complaint in error.
QString MakeReport(const QString &workDir, const QString &variant, bool appendix, QString *error);
// Native appendix tables: one table of three rows under a header row.
QJsonArray AppendixTables();

// A short-form job "zembrak-export-<six>" in root with its input written by
// the client's own writer; the job directory, or empty.
QString WriteJob(const QString &root, const QString &six, const QString &html, const QJsonArray *appendix);

struct Reply
{
    QByteArray output;
    int exitCode = -1;
    bool finished = false;
};

// The environment of a worker whose temporary folder is root.
QProcessEnvironment WorkerEnvironment(const QString &root);
// Runs the program once with the input on standard input, then closed.
Reply Run(const QString &program, const QStringList &arguments, const QByteArray &input,
          const QProcessEnvironment &environment, int timeoutMs = 180000);

// What read_docx.py reports: "body", "entries", "crcOk"; with a picture
// directory the pictures are also written there as 1.png, 2.png, ...
QJsonObject ReadDocx(const QString &docx, QString *error, const QString &pictureDir = QString());
// The text of the PDF LibreOffice makes of the DOCX.
QString LibreOfficeText(const QString &docx, const QString &workDir, QString *error);

// Processes whose command line mentions the text, this test's own excepted.
QList<qint64> ProcessesMentioning(const QString &text);

} // namespace DocweaveRun
