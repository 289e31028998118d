#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

class SpreadsheetWorkbook;

// Canonical column key (the InvoiceDetailRow field name) → its header
// aliases, ordered by key; built once, read from any thread.
const QMap<QString, QStringList> &InvoiceHeaderAliases();

// The policy as the large-table reader takes it: schema, version, aliases
// and the scoring constants.
QJsonObject BuildInvoiceHeaderPolicy();

// Trimmed, lower case, without whitespace, colons, parentheses, "_" and "-".
QString NormalizeInvoiceHeaderText(const QString &text);

// The detail table a workbook holds: its sheet, header row and the column
// of each recognised key.
struct InvoiceHeaderMatch {
    int sheetIndex = -1;
    int headerRow = -1;
    QMap<QString, int> columns;
};

// The best-scoring header row among the first 30 rows of each sheet; false
// when none scores 8 (summary sheets get 3 more).
bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match);
