#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the scripted-presentation tests share: the runtime the build lays
// into bin/, Python helpers run on it, and LibreOffice Impress with a
// private profile as the independent reader of a written deck.
namespace ScriptedTest {

QString RuntimePython();
QString TemplateFolder();
// Runs the runtime with -I on a script of this folder (or inline code when
// script holds a line break); false with the error and output on failure.
// It is waited for until it ends unless timeoutMs is given.
bool RunRuntime(const QString &script, const QStringList &arguments, QByteArray *output, QString *error,
                int timeoutMs = -1);
// Converts the deck to PDF in workDir with Impress and returns the page
// texts (empty with error set on failure).
QStringList ImpressPages(const QString &deck, const QString &workDir, QString *error);

}   // namespace ScriptedTest
