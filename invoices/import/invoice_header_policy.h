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
// of each recognised key. A header may take two rows (block headings such as
// 销售方 above 名称 and 纳税人识别号); its data starts below lastHeaderRow.
struct InvoiceHeaderMatch {
    int sheetIndex = -1;
    int headerRow = -1;
    int lastHeaderRow = -1;
    QMap<QString, int> columns;
};

// The direction a list is imported as. A purchase list names the company as
// the buyer, a sales list as the seller.
enum class InvoiceListSide { Any, Purchase, Sales };

// The best-scoring header row among the first 30 rows of each sheet; false
// when none scores 8 (summary sheets get 3 more). Then *shortfall, when
// given, is the reason to put behind the file name: the columns the closest
// row names and what it lacks; empty when no row names three columns.
// With a side, a workbook holding both a purchase and a sales list gives the
// list of that side (by its sheet's name, InvoiceSheetNameSide, else by the
// tax ids it names), not the one that scores best.
bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match,
                            QString *shortfall = nullptr, InvoiceListSide side = InvoiceListSide::Any);

// The side a sheet's name gives: 进项/取得 a purchase list, 销项/开具 a sales
// list; Any when it names neither or both.
InvoiceListSide InvoiceSheetNameSide(const QString &sheetName);

// Whether an import message holds the reason RecognizeInvoiceHeader gave: it
// names the columns found and what they lack, so it says what to fix.
bool NamesHeaderShortfall(const QString &message);
