#pragma once

#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_workbook_import.h"

#include <QByteArray>
#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QVector>

class QProcess;

// The large-table route of the invoice import: the report centre's reader
// script under the embedded Python runtime streams one invoice table back as
// JSON lines (a header with the column keys, one string array per row, a
// completion count). Partial results are never kept.

struct InvoiceReaderState {
    bool complete = false;
    QString requestId;
    QString *error = nullptr;           // the caller's error text
    QMap<QString, int> columns;         // canonical key -> position in the data arrays
    int width = 0;                      // the header's columns: each data array's size
    qint64 lines = 0;                   // data lines accepted, kept or not
    bool invoiceAbove = false;          // the last row kept names an invoice (AppendInvoiceLine)
    bool otherTable = false;            // the rows are a table of sums under the list's (ReadInvoiceHeadingRow)
    QVector<InvoiceDetailRow> *rows = nullptr;
    InvoiceListNotes notes;             // the kept rows' faults, by their places in the list
};

// One line of the reader's output, with its line feed. True: go on reading.
bool ParseInvoiceReaderLine(InvoiceReaderState &state, const QByteArray &line);

// The array element at the key's position; empty when the key has no column.
QString ReaderColumnText(const QMap<QString, int> &columns, const QJsonArray &values, const QString &key);

// Kills a reader that still runs (waiting up to 5 s) and empties rows.
// Always false.
bool AbortInvoiceReader(QProcess *reader, QVector<InvoiceDetailRow> *rows);

// Runs the reader on the workbook with the Python runtime below
// applicationDirectory and appends the kept rows. False with the message.
// The side picks the list of a workbook that holds both (as the sheet route);
// *notes, when given, gets what the list's figures cannot show; *held, as
// ImportInvoiceWorkbook takes it.
bool ReadLargeInvoiceTable(const QString &path, const QString &applicationDirectory, QVector<InvoiceDetailRow> *rows,
                           QString *error, InvoiceListSide side = InvoiceListSide::Any, QStringList *notes = nullptr,
                           HeldInvoiceNumbers *held = nullptr);
