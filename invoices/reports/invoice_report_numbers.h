#pragma once

#include "invoices/reports/invoice_row_texts.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Shared helpers of the invoice chart page. Reentrant.

// The digital number when it has no "-", else code + "-" + number: several
// detail rows of one invoice count once. A row with neither is an invoice of
// its own, keyed by its place in the list ("row:<index>").
QString InvoiceCountKey(const InvoiceRowTexts &row, int index);

// Adds each purchase row's creditable input VAT to its month (yyyy-MM).
void MonthlyInputVatCredit(const InvoiceRowTextList &purchaseRows, QMap<QString, double> &creditByMonth);

// 12.50 → 12.5, 3.00 → 3; a text without "." stays.
void TrimNumberZeros(QString &text);
// Two decimals trimmed, never "-0", no separators.
QString FormatChartNumber(double value);

using NameAmount = QPair<QString, double>;
// Largest amount first; equal amounts in no fixed order.
void SortByAmountDescending(QList<NameAmount> &pairs);

// Invoice texts are written into the chart code inside double quotes and into
// the page, which the page filler expands: quotes, backslashes, braces and
// markup of a goods or company name must come through as plain text.
QString ChartStringText(const QString &text);
QString PageCellText(const QString &text);
