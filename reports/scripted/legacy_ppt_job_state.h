#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The process-wide state of the scripted-presentation job being built: its
// folder, the chart scripts registered so far and the script counter. Only
// used while the job mutex of RunLegacyPresentationJob is held.

// Makes folder the current job directory with no scripts and the counter 0.
void BeginLegacyPptJob(const QString &folder);
QString LegacyPptJobDirectory();
// The chart scripts of the job, in registration order.
QStringList LegacyPptJobScripts();
// The job directory joined with stem + the next number + ".py"; chart and
// deck scripts share one counter, the first path of a job ends in "1.py".
QString NextLegacyPptScriptPath(const QString &stem);

// Writes the bytes through QSaveFile; true only when all of them were
// written and committed (an existing file is replaced only then).
bool SaveJobFile(const QString &path, const QByteArray &bytes);

// The Python definition of shown_figure(value, grouped=True), which every
// wrapped chart script has: a figure's label to two decimals, an exact half
// of its decimal text away from zero, with thousands separators or without.
QString ChartFigureFunction();

// Writes a numbered "chart-<n>.py" and registers it. Wrapped form (raw
// false): the matplotlib preamble, shown_figure, the lines as the body of generate_png()
// and the save of report/pic/<pictureName> at 100 dpi; raw: the lines alone.
// False with "无法写入 PPT 图表任务" when the file cannot be saved; the
// number is used up either way.
bool WriteLegacyChartScript(const QStringList &lines, QString &error, const QString &pictureName, bool raw);
