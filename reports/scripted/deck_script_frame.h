#pragma once

#include "reports/scripted/script_text.h"

#include <QDateTime>
#include <QString>

// The frame both deck scripts share: the head of definitions, the body the
// slide groups filled, the deletions from the highest slide down and the
// save through the continuation module.

// prefix + "%02d%02d%02d%02d%02d%d.pptx" of month, day, hour, minute,
// second and milliseconds.
QString DeckOutputFileName(const QString &prefix, const QDateTime &now);

// The continuation module, the imports, the four table and shape functions,
// and the opening of generate_webpage() with the template copy under
// report/tempt/ and the output under report/ of the current job.
ScriptLines DeckScriptHead(const QString &continuationModule, const QString &templateFile,
                           const QString &outputFile);

// Appends the body, one deletion per distinct index from the highest down
// (a repeated index would delete the neighbour), the save and the main
// guard, and writes the script as "<stem><n>.py" of the job. False with
// "无法创建报告文件" when it cannot be written.
bool WriteDeckScript(ScriptLines head, const ScriptLines &body, SlidesToDelete deletions, const QString &stem,
                     QString &scriptPath, QString &error);
