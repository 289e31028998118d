#pragma once

#include <QString>

// Parses a colour as the report styles write it: "#rgb", "#rrggbb",
// "#aarrggbb" (alpha ignored), "#rrrgggbbb", "#rrrrggggbbbb" or an SVG colour
// keyword (case and spaces ignored). Returns false for anything else.
// Plain Qt Core, so the headless report code needs no GUI library.
bool ParseColorName(const QString &name, int *red, int *green, int *blue);
