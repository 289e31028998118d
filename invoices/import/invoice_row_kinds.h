#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QString>
#include <QVector>

// Exports that write an invoice's row (its totals) and then its goods lines
// mark each row's kind in a column of its own (行类型: 发票 | 明细). Counted
// both, every amount would count twice.
enum class InvoiceRowKind { Unmarked, Invoice, Line };

// 发票, 发票行, 票头 … an invoice's row; 明细, 明细行, 商品行 … a goods line;
// anything else unmarked.
InvoiceRowKind ReadInvoiceRowKind(const QString &text);

// A kept row of a list whose rows mark their kind: its index among the rows
// and its place in the list (第5行).
struct KindedRow {
    int index = 0;
    InvoiceRowKind kind = InvoiceRowKind::Unmarked;
    QString place;
};

// An invoice's row followed by its goods lines, once settled.
struct SettledInvoice {
    int invoice = 0;        // the invoice's row, dropped
    QVector<int> lines;     // its goods lines, kept
};

// Of a list's rows and their marked kinds: each invoice's row followed by
// goods lines leaves the figures to its lines, which take from it the
// invoice's fields they leave empty (numbers, parties, the day, marks), and
// is dropped; an invoice's row without lines stays. Indices are the rows'
// before any is dropped; rows keep their order. *message, when lines were
// settled, says so for list and names each invoice whose lines do not sum
// to its row's 金额 or 税额.
QVector<SettledInvoice> SettleInvoiceRowKinds(QVector<InvoiceDetailRow> *rows, const QVector<KindedRow> &kinds,
                                              const QString &list, QString *message);
