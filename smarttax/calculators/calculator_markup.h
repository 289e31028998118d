#pragma once

#include <QString>
#include <QStringList>

namespace smarttax {

// The line markup of the calculators: "<pbegin>", "<p>", "<title>",
// "<title#rrggbb>", "<strong#rrggbb>" and "<img>" at the start of a line.
// Every text is HTML-escaped, so a line cannot carry raw HTML.

// The standalone intermediary report. Pictures are PNG files named by the
// last part of their name, read from QRX_INTERMEDIARY_ASSET_PATH or else from
// "intermediary-assets" beside the program. Stops at the first bad line with
// an empty text and the error set.
QString RenderCalculatorMarkup(const QStringList &lines, QString *error);

// The business-entity explanation: pictures are resources under
// ":/smart-tax/"; a missing one is left out and an unknown line is shown as
// text. Never fails.
QString RenderBusinessEntityExplanation(const QStringList &lines);

QString RenderCalculatorTable(const QStringList &header, const QList<QStringList> &rows);
// The header cells go in as they are; the cells are escaped.
QString RenderShareholderTable(const QStringList &header, const QList<QStringList> &rows);
// Rows carry the seven invoice columns in cells 2 to 8; best is 2 to 8, or 0.
QString RenderProcurementTable(const QStringList &columns, const QStringList &rowNames,
                               const QList<QStringList> &rows, int best);

} // namespace smarttax
