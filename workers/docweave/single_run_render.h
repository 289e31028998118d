#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

// Renders source.html once with the browser's --dump-dom and reads the page
// result from its output. The browser runs in its own process group (a
// WordRenderJob), is polled every 100 ms and stopped after timeLimitMs since
// the job timer started (code 7) or on a bad output (code 4). keepScratch
// is set when the stop of the browser's processes failed.
bool RenderSingleRun(const QString &browserPath, const QString &sourcePath, const QString &scratchDirectory,
                     const QElapsedTimer &jobTimer, int *code, QString *error, QJsonObject *pageResult,
                     bool *keepScratch, qint64 timeLimitMs = 120000);
