#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads archives back through Python's zipfile, so the tests check what an
// independent reader sees rather than the writer's own view.
namespace PackageReader {

QString Python();
// Runs python3 with the script and arguments; false with the error on a
// failed start or a non-zero exit.
bool RunPython(const QString &script, const QStringList &arguments, QByteArray *output, QString *error,
               int timeoutMs = 60000);
// The entry names in archive order, or empty with the error set.
QStringList EntryNames(const QString &archive, QString *error);
QByteArray Entry(const QString &archive, const QString &name, QString *error);
// Converts a deck to PDF with LibreOffice Impress in a private profile under
// workDir and gives each page's text (pypdf), or false with the error.
bool ImpressPageTexts(const QString &deck, const QString &workDir, QStringList *pages, QString *error);

}   // namespace PackageReader
