#pragma once

#include "invoices/import/held_invoice_numbers.h"
#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_header_policy.h"

#include <QSet>
#include <QString>
#include <QVector>

// Reads one invoice workbook into rows, all or nothing: rows and error are
// emptied first, and rows again on failure. *headingCompany, when given, is
// the company the list's heading names (ImportInvoiceWorkbook); side, the
// direction the list is imported as; *notes, what its figures cannot show;
// *held, the rows whose numbers number cells held, for the caller to tell
// apart over all its lists (SeparateHeldInvoices; without it they are told
// apart over this list); otherSideChosen, the same file is the other side's
// list too (ImportInvoiceWorkbook).
bool ReadInvoiceWorkbookInto(const QString &path, QVector<InvoiceDetailRow> &rows, QString &error,
                             QString *headingCompany = nullptr, InvoiceListSide side = InvoiceListSide::Any,
                             QStringList *notes = nullptr, HeldInvoiceNumbers *held = nullptr,
                             bool otherSideChosen = false);

// Reads the purchase file, then the sales file (an empty path: that side is
// not given) and builds the analysed data set, the lists' notes in its
// readNotes (FinishHeldList's among them). On failure the data set is empty and error holds the reason.
bool PrepareInvoiceVavorari(const QString &purchasePath, const QString &salesPath, const QString &parameterSummary,
                            InvoiceDataSet &dataSet, QString &error);

// Whether two paths name one file (a workbook of both lists chosen for both
// sides).
bool SameFile(const QString &a, const QString &b);

// Empty when the purchase buyers and the sales sellers are one company, else
// the message for the user.
QString CheckSingleCompany(const QVector<InvoiceDetailRow> &purchaseRows, const QVector<InvoiceDetailRow> &salesRows);

// The most frequent buyer (purchase side) or seller name, as last written;
// a tie goes to the comparison form that sorts first.
QString DominantCompanyName(const QVector<InvoiceDetailRow> &rows, bool purchaseSide);

// "<side>有 N 行发票明细疑似重复。" when numbered rows repeat exactly, as read
// (a row exported twice with its number in a number cell as with text);
// empty when each row is its own invoice or nothing repeats.
QString DescribeDuplicateRows(const QVector<InvoiceDetailRow> &rows, int invoiceCount, const QString &sideLabel);
