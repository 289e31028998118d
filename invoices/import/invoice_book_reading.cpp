#include "invoices/import/invoice_book_reading.h"

#include "invoices/import/invoice_sheet_rows.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace {

// An invoice as two sheets of a book are compared: its number and its day
// (a copy pasted as values writes 2025/04/03 for 2025-04-03 10:26:05); a row
// naming none, by its whole content.
QByteArray InvoiceOfRow(const InvoiceDetailRow &row)
{
    const QString key = InvoiceIdentityKey(row);
    if (key.isEmpty())
        return InvoiceRowDigest(row);
    const QDate day = InvoiceIssueDay(row.issueDate);
    return (key + QLatin1Char('|') + (day.isNull() ? row.issueDate.trimmed() : day.toString(Qt::ISODate))).toUtf8();
}

// One sheet's notes behind those of the sheets read before it: of its rows
// kept (at[i] the place in the list of its row i, -1 for a row not kept).
void AppendKeptNotes(const InvoiceListNotes &own, const QVector<int> &at, InvoiceListNotes *found)
{
    found->unreadAmounts << own.unreadAmounts;
    for (const QString &column : own.heldColumns)
        if (!found->heldColumns.contains(column))
            found->heldColumns << column;
    for (HeldNumberRow held : own.held)
        if ((held.index = at.value(held.index, -1)) >= 0)
            found->held << held;
    for (KindedRow kinded : own.kinds)
        if ((kinded.index = at.value(kinded.index, -1)) >= 0)
            found->kinds << kinded;
    found->summaries << own.summaries;
}

QString Sheets(const QStringList &names)
{
    return QStringLiteral("“%1”").arg(names.join(QStringLiteral("”“")));
}

}   // namespace

BookReading ReadBookSheets(const SpreadsheetWorkbook &workbook, const QVector<BookSheet> &sheets, int chosenSheet,
                           const QString &fileName, QVector<InvoiceDetailRow> *rows, InvoiceListNotes *found)
{
    QVector<const BookSheet *> order;
    for (const BookSheet &book : sheets)
        if (book.role == BookSheetRole::Read && book.table.sheetIndex == chosenSheet)
            order << &book;
    for (const BookSheet &book : sheets)
        if (book.role == BookSheetRole::Read && book.table.sheetIndex != chosenSheet)
            order << &book;
    const bool several = order.size() > 1;
    BookReading reading;
    QHash<QByteArray, QString> readIn;   // invoice → the sheet that read it
    for (const BookSheet *book : qAsConst(order)) {
        const WorkbookSheet &sheet = *workbook.SheetAt(book->table.sheetIndex);
        QVector<InvoiceDetailRow> own;
        InvoiceListNotes notes;
        ReadSheetRows(sheet, book->table, several ? QStringLiteral("工作表“%1”").arg(sheet.Name()) : QString(), &own,
                      &notes);
        QVector<int> at(own.size(), -1);
        QSet<QByteArray> repeated;
        QStringList earlier;
        QHash<QByteArray, QString> mine;
        for (int i = 0; i < own.size(); ++i) {
            const QByteArray invoice = InvoiceOfRow(own.at(i));
            const auto before = readIn.constFind(invoice);
            if (before != readIn.cend()) {
                repeated.insert(invoice);
                if (!earlier.contains(before.value()))
                    earlier << before.value();
                continue;
            }
            mine.insert(invoice, sheet.Name());
            at[i] = rows->size();
            rows->append(own.at(i));
        }
        AppendKeptNotes(notes, at, found);
        for (auto it = mine.cbegin(); it != mine.cend(); ++it)
            readIn.insert(it.key(), it.value());
        if (!mine.isEmpty())
            reading.read << sheet.Name();
        // The platform's sheet of a row an invoice beside the sheet of their
        // goods lines lists the same invoices otherwise: nothing to say.
        const QString goods = QStringLiteral("productName");
        const bool otherView =
            mine.isEmpty() && book->table.columns.contains(goods) != order.first()->table.columns.contains(goods);
        if (repeated.isEmpty() || otherView)
            continue;
        if (mine.isEmpty())
            reading.notes << QStringLiteral("%1的工作表“%2”所列发票均已在工作表%3中读取，未重复计入。")
                                 .arg(fileName, sheet.Name(), Sheets(earlier));
        else
            reading.notes << QStringLiteral("%1的工作表“%2”中有 %3 张发票已在工作表%4中读取，未重复计入。")
                                 .arg(fileName, sheet.Name(), QString::number(repeated.size()), Sheets(earlier));
    }
    return reading;
}
