#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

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
// tax ids it names), not the one that scores best. *alike, when given, gets
// the tables of the chosen one's headings (its columns' keys) and side, the
// chosen one among them, in sheet order: a book of a sheet a month.
bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match,
                            QString *shortfall = nullptr, InvoiceListSide side = InvoiceListSide::Any,
                            QVector<InvoiceHeaderMatch> *alike = nullptr);

// The side a sheet's name gives: 进项/取得 a purchase list, 销项/开具 a sales
// list; Any when it names neither or both.
InvoiceListSide InvoiceSheetNameSide(const QString &sheetName);

// Whether a row's cells under the table's columns repeat a heading: three or
// more, and at least half of those filled, name a column (金额, 金额（元）,
// 金额（万元）), in whatever order. A list of months stacked in one sheet
// heads each month again.
bool RepeatsInvoiceHeading(const QStringList &cells);

// The columns a repeated heading row gives the rows below it (cells: its
// texts by column), whatever its order: each key the column it heads there,
// a key the row leaves out its column before where no other key took it.
QMap<QString, int> RepeatedHeadingColumns(const QMap<QString, int> &columns, const QMap<int, QString> &cells);

// Whether an import message holds the reason RecognizeInvoiceHeader gave: it
// names the columns found and what they lack, so it says what to fix.
bool NamesHeaderShortfall(const QString &message);
