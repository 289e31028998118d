#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Invoice numbers a list stored in number cells. A spreadsheet keeps about
// 15 significant digits of a number, so a number of 16 or more digits
// (a 20-digit digital invoice number) is read as the digits the cell holds,
// and two invoices whose numbers differ only in the digits lost read alike.

// A row read from such a cell: its index among the rows read and its place
// in the list (第5行, 第5条明细).
struct HeldNumberRow {
    int index = 0;
    QString place;
};

// One list's rows read from such cells.
struct HeldInvoiceNumbers {
    QString list;                 // the list as messages name it: file and sheet
    bool invoicePerRow = false;   // no goods column: each row is an invoice, its totals the invoice's
    QVector<HeldNumberRow> rows;
};

struct HeldInvoiceList {
    QVector<InvoiceDetailRow> *rows = nullptr;   // not owned
    HeldInvoiceNumbers held;
};

// Rows whose identity (InvoiceIdentityKey) is held digits name one invoice
// where their invoice fields agree: the issue day and both parties, and on
// lists of a row an invoice the totals too (only the fields every list of
// the digits fills are compared). Rows of other invoices under the same
// digits take the fields that tell them apart behind their number
// (24332000000018000000（2024-10-09）), so that each counts as its own
// invoice in every list alike. Returns one message per list set naming the
// rows kept apart; empty when no digits name two invoices.
QStringList SeparateHeldInvoices(const QVector<HeldInvoiceList> &lists);
