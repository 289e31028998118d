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

// A register that heads its amounts by rate prints 金额 | 税额 under each
// rate (税率13% over one pair, 税率6% over another): the rate and the
// columns of its pair (-1 where it has none of one).
struct InvoiceRatePair {
    QString rate;   // 13%
    int amount = -1;
    int tax = -1;
};

// The detail table a workbook holds: its sheet, header row and the column
// of each recognised key. A header may take two rows (block headings such as
// 销售方 above 名称 and 纳税人识别号, or 销售方信息); its data starts below
// lastHeaderRow. columns maps 金额 and 税额 to the first rate pair's, where
// the header puts pairs under rates (ratePairs; empty for any other).
struct InvoiceHeaderMatch {
    int sheetIndex = -1;
    int headerRow = -1;
    int lastHeaderRow = -1;
    QMap<QString, int> columns;
    QVector<InvoiceRatePair> ratePairs;
};

// The direction a list is imported as. A purchase list names the company as
// the buyer, a sales list as the seller.
enum class InvoiceListSide { Any, Purchase, Sales };

struct BookSheet;

// The best-scoring header row among the first 30 rows of each sheet; false
// when none scores 8 (summary sheets get 3 more). Then *shortfall, when
// given, is the reason to put behind the file name: the columns the closest
// row names and what it lacks (empty when no row names three columns), or
// that the lists are on hidden sheets only. A workbook of several lists
// gives the list of the side (ChooseBookSheets): of lists of both sides the
// side's, never a hidden sheet's. *books, when given, gets what each
// sheet's table is to that list, in sheet order: the sheets read with it (a
// book of a sheet a month) and those left out.
bool RecognizeInvoiceHeader(const SpreadsheetWorkbook &workbook, InvoiceHeaderMatch *match,
                            QString *shortfall = nullptr, InvoiceListSide side = InvoiceListSide::Any,
                            QVector<BookSheet> *books = nullptr);

// What a row below a table's header is by its texts (cells: those under the
// table's columns; row: all of the row's). Repeated: the table's heading
// again, as a list of months stacked in one sheet heads each month — three
// or more, and at least half of those filled, name a column (金额,
// 金额（元）, 金额（万元）) in whatever order, the invoice's number or day
// among them. OtherTable: the heading of a table of sums under the list —
// columns named without the invoices' number or day (购买方名称 | 金额 |
// 税额), a count among its titles (份数, 张数), or its title alone in the row
// (按购买方汇总). None for any other row.
enum class InvoiceHeadingRow { None, Repeated, OtherTable };
InvoiceHeadingRow ReadInvoiceHeadingRow(const QStringList &cells, const QStringList &row);

// The columns a repeated heading row gives the rows below it (cells: its
// texts by column), whatever its order: each key the column it heads there,
// a key the row leaves out its column before where no other key took it.
QMap<QString, int> RepeatedHeadingColumns(const QMap<QString, int> &columns, const QMap<int, QString> &cells);

// Whether an import message holds the reason RecognizeInvoiceHeader gave: it
// names the columns found and what they lack, so it says what to fix.
bool NamesHeaderShortfall(const QString &message);
