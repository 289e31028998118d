#pragma once

#include "invoices/import/invoice_book_sheets.h"
#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_workbook_import.h"

#include <QString>
#include <QStringList>
#include <QVector>

class SpreadsheetWorkbook;

// What reading a book's sheets as one list did.
struct BookReading {
    QStringList read;    // the sheets that gave rows, in the order read
    QStringList notes;   // the sheets, or the invoices of a sheet, read already by an earlier sheet
};

// The rows of the sheets a list reads (BookSheetRole::Read), appended to
// rows, their faults into *found: the chosen sheet's first, then the others
// in sheet order. An invoice an earlier sheet read (by its number and day,
// however the sheet writes them: a 全年 sheet pasted as values, a
// cumulative 4-5月 sheet) is not read again; a row naming no invoice counts
// once by its whole content. A sheet of the chosen one's headings that gives
// nothing new is a copy; a sheet repeating some is read without them; both
// are said in the result's notes (a sheet of other headings listing the same
// invoices, the platform's sheet of a row an invoice, is not). A row repeated within one sheet stays (DescribeDuplicateRows warns
// of it). fileName names the book in the notes; rows are placed by their
// sheet where several are read.
BookReading ReadBookSheets(const SpreadsheetWorkbook &workbook, const QVector<BookSheet> &sheets, int chosenSheet,
                           const QString &fileName, QVector<InvoiceDetailRow> *rows, InvoiceListNotes *found);
