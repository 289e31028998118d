#pragma once

#include "reports/orchestration/report_routes.h"

#include <QString>

// Runs the current job's chart scripts and then mainScript in one child of
// the embedded runtime (config.pythonPath): writes scripts.json and run.py
// into the job directory, starts "-I -B -X utf8 run.py" and reads the
// verdict. The child is killed when it runs longer than timeLimitMs or
// prints more than 1 MiB. True when it exited with 0 and printed
// LEGACY_PPT_OK; otherwise false with the user's message in error.
// Blocks the calling thread; the caller holds the job mutex.
bool RunLegacyPptScripts(const LegacyPptConfig &config, const QString &mainScript, QString &error, int timeLimitMs);

// The fixed driver script written as run.py.
QByteArray LegacyPptRunScript();
