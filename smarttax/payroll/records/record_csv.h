#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace smarttax {

struct SmartTaxScenario;

// A table read from a file: rows in file order, each a list of cell texts.
// Rows may differ in length; a missing cell reads as empty text.
using TextTable = QList<QStringList>;

// One CSV cell as written: always quoted, inner quotes doubled, and a text
// that a spreadsheet would take for a formula ("=", "+", "@", "-", a tab or
// a full-width "＝" first, other than a plain number) kept as text by a
// leading apostrophe.
QString EscapeCsvCell(const QString &text);

// The header text without white space, parentheses of both widths, the
// words 必填 and 选填 and the character 元, so "投资金额（元）" compares as
// "投资金额".
QString NormalizeHeaderText(const QString &text);

// Splits CSV text (comma only, RFC 4180 quoting, CR, LF or CR LF line ends)
// into rows and cells. False with a Chinese message on bad quoting.
bool ParseCsvText(const QString &text, TextTable *table, QString *message);

// The bytes of the scenario's CSV input template: a header line and one
// example line, UTF-8 with byte order mark, every cell quoted, CR LF.
QByteArray BuildRecordTemplateCsv(const SmartTaxScenario &scenario);

// The tables of an HTML text as CSV bytes, an empty line after each table.
// Needs a rich-text document, so only on the GUI thread.
QByteArray HtmlTablesToCsv(const QString &html);

}   // namespace smarttax
