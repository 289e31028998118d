#pragma once

#include "reports/orchestration/report_routes.h"

#include <QString>

// The scripted presentation route: installed where legacy-ppt.ini lies
// beside the program or QRX_LEGACY_PPT_CONFIG names an INI file.

// "commercial" (6) … "white" (10) and "color" (11); any other code has the
// empty name, and a name that matches none of the six exactly gives -1.
QString LegacyPptThemeName(int code);
int LegacyPptThemeCode(const QString &name);

// A trimmed INI value as an absolute, cleaned path: relative values are read
// against the INI file's folder; an empty value stays empty.
QString ResolveLegacyPptConfigPath(const QString &value, const QString &iniPath);

// Fills config from the INI file and the requested theme names (empty: no
// request for that kind). configured tells whether the route exists here.
// False with error set means the export fails with that message; true with
// configured false means there is no scripted route and nothing was asked.
// config.timeLimitMs is never touched. Any thread; keeps no state.
bool LoadLegacyPptConfig(LegacyPptConfig &config, bool &configured, QString &error, const QString &financialTheme,
                         const QString &taxTheme);
