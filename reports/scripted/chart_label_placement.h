#pragma once

#include <QString>

// The chart-script entry that moves every value label of a bar or line
// chart to a free place after the figure is drawn: inside its bounds, above
// the axes' bottom and below the figure's top, clear of the labels placed
// before it and, in the line form, of the markers and segments of the first
// two lines. A label that cannot be placed raises ValueError, so a picture
// never shows overlapping figures.
//
// categories: the Python list of category names; series: the value labels
// per category (ax.texts holds series × categories labels, series first).
// perCategory true: each label stays in its category's column and meets only
// its own category's first label and the markers at its category (the
// asset charts); false: each label may use the whole axes width and meets
// every label placed before it and every marker (the gains chart).
// subject: "asset" or "profit", the first word of the raised messages.
QString LabelPlacementEntry(const QString &categories, int series, bool perCategory, const QString &subject);
