#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Exports that write an invoice's row (its totals) and its goods lines mark
// each row's kind in a column of its own (行类型: 发票 | 明细). Counted both,
// every amount would count twice; counted by the lines alone, a figure only
// the invoice's row prints would count nowhere.
enum class InvoiceRowKind { Unmarked, Invoice, Line };

// 发票, 发票行, 票头, 发票汇总 … an invoice's row; 明细, 明细行, 商品行 … a goods
// line; anything else unmarked.
InvoiceRowKind ReadInvoiceRowKind(const QString &text);

// The figures of a row, as the list prints them or leaves them out.
enum InvoiceFigure { kFigureAmount, kFigureTax, kFigureTotal, kFigureCount };

// The figure made of the other two, to the cent: 价税合计 = 金额 + 税额,
// 税额 = 价税合计 − 金额, 金额 = 价税合计 − 税额 (the figure's own value aside).
double InvoiceFigureOf(InvoiceFigure figure, double amount, double tax, double total);

// The figures a list of these columns (canonical keys) can neither read nor
// make of the others (税额, 价税合计); empty where it has two of the three.
QStringList UnprintedInvoiceFigures(const QStringList &columns);

// What the page says of such figures: "税额和价税合计清单未列出，…已按 0 计入，请核对。"
QString UnprintedFiguresText(const QStringList &figures);

// A kept row of a list whose rows mark their kind: its index among the rows,
// its place in the list (第5行) and which of its figures its cells print
// (a cell left empty, or a column the list has not, prints none).
struct KindedRow {
    int index = 0;
    InvoiceRowKind kind = InvoiceRowKind::Unmarked;
    QString place;
    bool printed[kFigureCount] = {false, false, false};
};

// An invoice's row and its goods lines, once settled.
struct SettledInvoice {
    int invoice = 0;        // the invoice's row, dropped
    QVector<int> lines;     // its goods lines, kept
};

// Of a list's rows and their marked kinds: the goods lines of each invoice's
// row are the run of lines beside it — after it where the list begins with
// an invoice's row, before it where it begins with a goods line (发票汇总
// closing its lines) — that name no other invoice. The lines take from the
// invoice's row the invoice's fields they leave empty (numbers, parties, the
// day, marks); each figure is the lines' where they print it, a 价税合计 they
// leave out their 金额 and 税额 where they print both, else the invoice row's
// where it prints it, counted on its first line; a figure neither prints is
// made of the other two (each line's where the lines give both, else the
// invoice's on its first line), and one that cannot be made counts 0 and is
// said. The invoice's row is then dropped. An invoice's row without lines
// stays. Indices are the rows' before any is dropped; rows
// keep their order. *message, when lines were settled, says so for list,
// where each figure was taken from, and names each invoice whose lines do
// not sum to what its row prints.
QVector<SettledInvoice> SettleInvoiceRowKinds(QVector<InvoiceDetailRow> *rows, const QVector<KindedRow> &kinds,
                                              const QString &list, QString *message);
