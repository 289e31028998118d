/*
 * Turns the rows under a sheet's recognized heading into invoice lines. ReadSheetRows goes down
 * the sheet once and sorts each row by a fixed order of tests: repeated heading, row inside a
 * table of sums, labelled row, start of such a table, wrapped goods name, and last an ordinary
 * line. Flags carried from row to row make the outcome depend on what stood above. Ordinary lines
 * are built from cell texts, with dates and invoice numbers read from number cells directly and
 * the figures of several tax rates added together.
 */
#include "invoices/import/invoice_sheet_rows.h"

#include "common/total_row_label.h"
#include "invoices/import/invoice_row_kinds.h"
#include "vavorari/import/workbook_sheet.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace {

// A date typed as a date reaches the sheet as its serial number in the 1900
// date system; the lists' own texts read 2025-01-05 or 2025-01-05 09:30:00.
QString IssueDateText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns)
{
    const auto it = columns.constFind(QStringLiteral("issueDate"));
    if (it == columns.cend() || sheet.CellType(row, it.value()) != WorkbookCell::Number)
        return SheetColumnText(sheet, row, columns, QStringLiteral("issueDate"));
    const double serial = sheet.CellNumber(row, it.value());
    // Written as a negated range so that NaN fails it too; such a cell is read by its text.
    if (!(serial >= 1 && serial < 2958466))
        return SheetColumnText(sheet, row, columns, QStringLiteral("issueDate"));
    qint64 days = qint64(std::floor(serial));
    // Rounded because a time is a binary fraction of a day: 45662.395833 leaves 34199.97 seconds,
    // taken as 34200, and reads 2025-01-05 09:30:00.
    int seconds = int(std::lround((serial - double(days)) * 86400));
    // A fraction just short of midnight rounds to a full day. Without the carry the time would
    // wrap to 00:00:00 on the day before.
    if (seconds == 86400) {
        ++days;
        seconds = 0;
    }
    // Serials up to 60 count from 1899-12-31: 60 is the 1900-02-29 that never was.
    const QString date = QDate(1899, 12, days < 61 ? 31 : 30).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    // A time of exactly midnight is left out, as a plain date has the same serial.
    return seconds == 0 ? date
                        : date + QLatin1Char(' ') + QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

bool IsNumberKey(const QString &key)
{
    return key == QLatin1String("invoiceNumber") || key == QLatin1String("digitalNumber")
           || key == QLatin1String("invoiceCode");
}

// A number cell under a number column with every digit it holds.
QString NumberColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key)
{
    const auto it = columns.constFind(key);
    if (it == columns.cend() || sheet.CellType(row, it.value()) != WorkbookCell::Number)
        return SheetColumnText(sheet, row, columns, key);
    return InvoiceNumberCellText(sheet.CellNumber(row, it.value()));
}

// Blank cells are kept, so an index in the result is the sheet's column.
QStringList RowCells(const WorkbookSheet &sheet, int row)
{
    QStringList cells;
    for (int column = 0; column < sheet.LastColumn(); ++column)
        cells << sheet.CellText(row, column);
    return cells;
}

// The text of a row that holds nothing but one cell under the goods column;
// empty for any other row.
QString GoodsNameAlone(const QStringList &cells, const QMap<QString, int> &columns)
{
    // Without a goods column this is -1, which matches no cell, so any filled cell makes the
    // result empty.
    const int goods = columns.value(QStringLiteral("productName"), -1);
    QString alone;
    for (int column = 0; column < cells.size(); ++column) {
        if (cells.at(column).trimmed().isEmpty())
            continue;
        if (column != goods)
            return QString();
        alone = cells.at(column).trimmed();
    }
    return alone;
}

// The rate pairs of a row that hold a figure, in their order.
QVector<InvoiceRatePair> HoldingPairs(const WorkbookSheet &sheet, int row, const QVector<InvoiceRatePair> &pairs)
{
    // One filled cell of the two is enough, and a printed 0 counts as filled.
    QVector<InvoiceRatePair> holding;
    for (const InvoiceRatePair &pair : pairs)
        if (!sheet.CellText(row, pair.amount).trimmed().isEmpty() || !sheet.CellText(row, pair.tax).trimmed().isEmpty())
            holding << pair;
    return holding;
}

// The figures of a row of a register of rates: the first holding pair's read
// by its columns (BuildInvoiceRow), each other's added to them.
void AddRatePairs(const WorkbookSheet &sheet, int r, const QMap<QString, int> &columns,
                  const QVector<InvoiceRatePair> &holding, InvoiceDetailRow *row, InvoiceRowFaults *faults)
{
    // Starts at the second pair, as the first is already in the row. 100 and 13 under one rate and
    // 200 and 12 under another give amount 300 and tax 25.
    for (int i = 1; i < holding.size(); ++i) {
        const QString amount = sheet.CellText(r, holding.at(i).amount).trimmed();
        const QString tax = sheet.CellText(r, holding.at(i).tax).trimmed();
        row->amount += ReadRowAmount(amount, "金额", false, faults);
        row->taxAmount += ReadRowAmount(tax, "税额", true, faults);
        // A figure counts as printed if any of the pairs printed it.
        faults->printed[kFigureAmount] = faults->printed[kFigureAmount] || !amount.isEmpty();
        faults->printed[kFigureTax] = faults->printed[kFigureTax] || !tax.isEmpty();
    }
    // Made only after all pairs are added, 300 + 25 = 325 in that example; a total column of the
    // list's own keeps its value.
    if (!columns.contains(QStringLiteral("totalAmount")))
        row->totalAmount = InvoiceFigureOf(kFigureTotal, row->amount, row->taxAmount, row->totalAmount);
    // A row with figures under several rates has no single rate, so its rate is left as it was
    // read.
    if (!columns.contains(QStringLiteral("taxRate")) && holding.size() == 1) {
        row->taxRateText = holding.first().rate;
        row->taxRate = ParseInvoiceAmount(row->taxRateText);
    }
}

}   // namespace

// The first filled cell alone decides; a label further right does not make an invoice's row a
// total.
bool LabelsTheRow(const QStringList &cells)
{
    for (const QString &cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        return IsSumLabel(cell) || IsCountLabel(cell) || IsSignatureLabel(cell);
    }
    return false;
}

void ReadSheetRows(const WorkbookSheet &sheet, const InvoiceHeaderMatch &table, const QString &prefix,
                   QVector<InvoiceDetailRow> *rows, InvoiceListNotes *found)
{
    bool invoiceAbove = false;
    bool lineAbove = false;   // the sheet row above gave a goods line
    bool summary = false;     // the rows are a table of sums under the list
    QString summaryPlace;
    int summaryRows = 0;
    // A copy, because a repeated heading may move the columns for the rows below it.
    QMap<QString, int> columns = table.columns;
    for (int r = table.lastHeaderRow + 1; r < sheet.LastRow(); ++r) {
        // Rows are counted from 0 here and from 1 in the messages: r = 4 is 第5行.
        const QString place = prefix + QStringLiteral("第%1行").arg(r + 1);
        const QStringList all = RowCells(sheet, r);
        QStringList cells;
        // Follows the order of the map's keys, not of the sheet; a column beyond the row's end
        // gives an empty text.
        for (const int column : qAsConst(columns))
            cells << all.value(column);
        // Saved and reset at once, so a row that leaves the loop early without giving a line also
        // ends a wrapped name.
        const bool above = lineAbove;
        lineAbove = false;
        const InvoiceHeadingRow heading = ReadInvoiceHeadingRow(cells, all);
        if (heading == InvoiceHeadingRow::Repeated) {
            // The next month's heading, its columns those of the rows below it.
            QMap<int, QString> titles;
            for (int column = 0; column < all.size(); ++column)
                titles.insert(column, all.at(column));
            columns = RepeatedHeadingColumns(columns, titles);
            invoiceAbove = false;
            // A table of sums is reported only if rows followed its heading.
            if (summary && summaryRows > 0)
                found->summaries << summaryPlace;
            summary = false;
            continue;
        }
        // Tested before the labels, so a total row inside the table of sums counts as one of its
        // rows; blank rows do not.
        if (summary) {
            summaryRows += heading == InvoiceHeadingRow::None && !all.join(QString()).trimmed().isEmpty();
            continue;
        }
        if (LabelsTheRow(all)) {
            invoiceAbove = false;
            continue;
        }
        if (heading == InvoiceHeadingRow::OtherTable) {
            QStringList texts;
            for (const QString &text : all)
                if (!text.trimmed().isEmpty())
                    texts << text.trimmed();
            summary = true;
            summaryRows = 0;
            summaryPlace = QStringLiteral("%1起的“%2”").arg(place, texts.join(QStringLiteral(" | ")));
            invoiceAbove = false;
            continue;
        }
        const QString goods = GoodsNameAlone(all, columns);
        // The text is joined only to a line directly above that already has a goods name;
        // otherwise the row is read as a line of its own.
        if (above && !goods.isEmpty() && !rows->isEmpty() && !rows->last().productName.isEmpty()) {
            rows->last().productName += goods;   // a long name wrapped onto a row of its own
            // Lets a name wrapped over three or more rows go on growing.
            lineAbove = true;
            continue;
        }
        const QVector<InvoiceRatePair> holding = HoldingPairs(sheet, r, table.ratePairs);
        // Points amount and tax at the first pair this row fills. The change stays in the copy, as
        // the next row may fill another pair.
        QMap<QString, int> own = columns;
        if (!holding.isEmpty()) {
            own.insert(QStringLiteral("amount"), holding.first().amount);
            own.insert(QStringLiteral("taxAmount"), holding.first().tax);
        }
        InvoiceRowFaults faults;
        InvoiceDetailRow row = BuildInvoiceRow(
            own,
            [&](const QString &key) {
                if (key == QLatin1String("issueDate"))
                    return IssueDateText(sheet, r, own);
                return IsNumberKey(key) ? NumberColumnText(sheet, r, own, key) : SheetColumnText(sheet, r, own, key);
            },
            &faults);
        // Must follow BuildInvoiceRow, which sets the first pair's figures that the others are
        // added to.
        if (!holding.isEmpty())
            AddRatePairs(sheet, r, columns, holding, &row, &faults);
        // Taken before the append, since only the list's growth shows whether the row was kept;
        // the wrapped-name test and the fault notes both depend on it.
        const int count = rows->size();
        AppendInvoiceLine(rows, std::move(row), &invoiceAbove, faults.kind);
        lineAbove = rows->size() > count;
        NoteRowFaults(faults, place, rows->size() > count, *rows, found);
    }
    // Reports a table of sums that runs to the sheet's end, where no further heading closes it.
    if (summary && summaryRows > 0)
        found->summaries << summaryPlace;
}
