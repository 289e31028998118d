#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QSet>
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
// invoice in every list alike. First, a row of held digits whose line
// another list of the side writes with its number as text takes that number
// where it is the only number of that line the digits can be (HeldDigitsOf)
// and the two lists share two invoices or more: the same invoices exported
// twice are one. Such rows leave the lists' held rows. A row whose digits
// can be several such numbers, or whose line is the only one the two lists
// share, keeps its digits (it may as well be the next number's invoice, one
// sale split under the invoicing limit, which no list writes) and is said.
// Returns the messages naming the rows kept apart; empty when no digits
// name two invoices.
QStringList SeparateHeldInvoices(QVector<HeldInvoiceList> &lists);

// Whether held, the digits a number cell kept of a number of 16 or more
// digits (the rest 0), can be the number full writes: the same count of
// digits, and full within what the cell's digits allow — cut or rounded at
// the 15th digit, as a spreadsheet keeps it, or, a cell of more digits (a
// program writing the number as a double), within half its last digit and
// the double's spacing there (about 4,096 among 20-digit numbers).
bool HeldDigitsOf(const QString &held, const QString &full);

// Rows under one identity that count as one invoice though their fields
// cannot tell whether they are one: each row read from a held number cell
// may be an invoice of its own.
struct UncertainInvoice {
    QString key;          // the identity they count under
    QVector<int> rows;    // the rows read from held cells, two or more
};

// Of a side's rows (its lists merged), the place of each row read from a
// held number cell (empty for any other row): the invoices counted once
// that may be several. Voided invoices count in no figure and are left out.
QVector<UncertainInvoice> UncertainHeldInvoices(const QVector<InvoiceDetailRow> &rows, const QStringList &places);

// The message that says both ends of the side's count: each such invoice
// "… 按 1 张计，最多可能为 3 张", the side's invoices counted and the most
// they may be; where names the lists. Empty for none.
QString UncertainInvoicesMessage(const QString &where, const QVector<InvoiceDetailRow> &rows,
                                 const QStringList &places, const QVector<UncertainInvoice> &uncertain);

// The place of each row of a list that was read from a held number cell,
// behind prefix (the list's name where a side has several, named once
// before its rows in UncertainInvoicesMessage); empty for the other rows.
QStringList HeldRowPlaces(const HeldInvoiceList &list, const QString &prefix = QString());

// A side of one list, read whole: its held numbers told apart
// (SeparateHeldInvoices) and the invoices they leave uncertain said; the
// messages are appended to *notes.
void FinishHeldList(QVector<InvoiceDetailRow> *rows, const HeldInvoiceNumbers &numbers, QStringList *notes);
