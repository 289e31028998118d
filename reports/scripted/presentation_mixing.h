#pragma once

#include "reports/orchestration/report_routes.h"

#include <QString>
#include <QStringList>

// Writes mix.py (the resource ":/legacy-ppt/mixpresentations.py") and
// mix.json into the current job directory and runs it: slide i of the
// output comes from source i mod 5, each slide with the whole look of its
// theme. Requires the job mutex and a job begun for the mixing folder.
bool MixLegacyPresentations(const LegacyPptConfig &config, const QStringList &sources, const QString &outputPath,
                            QString &error, int timeLimitMs);
