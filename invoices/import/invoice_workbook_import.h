#pragma once

#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_header_policy.h"

#include <QMap>
#include <QString>
#include <QVector>

class WorkbookSheet;

// Appends the detail rows of one xls/xlsx invoice workbook, read by the
// spreadsheet worker, to rows (hand in an empty list). Blank and 合计 lines
// are skipped. Blocks while the worker runs; never on the GUI thread. False
// with the Chinese reason in error. *headingCompany, when given, is the
// company a 编制单位 line above the header names (empty when none does).
// The side is the direction the list is imported as: of a workbook holding
// a purchase and a sales list, the list of that side is read.
bool ImportInvoiceWorkbook(const QString &path, QVector<InvoiceDetailRow> *rows, QString *error,
                           QString *headingCompany = nullptr, InvoiceListSide side = InvoiceListSide::Any);

// The trimmed cell at the key's column; empty when the key has no column.
QString SheetColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key);

// A row from the texts of its columns (the table's keys to columns), by
// canonical key; the numbers are parsed from the amount, quantity, price and
// rate texts. A rate stored as a number reads as its percentage
// (InvoiceRateText), the issue date in one form (InvoiceDateText). A list
// with 金额 and 税额 but no 价税合计 column gives their sum as the total.
template<typename TextOf> InvoiceDetailRow BuildInvoiceRow(const QMap<QString, int> &columns, TextOf textOf);

// A fully digital invoice's 20 digits under 发票号码 with no 发票代码 and no
// 数电发票号码 beside them (a bookkeeping program's list) are its digital
// number: moved there, so that it is one invoice with the platform's.
void TakeDigitalNumber(InvoiceDetailRow *row);

// Whether a 作废标志 cell marks the invoice voided (是, Y, 1, 作废).
bool MarksVoided(const QString &voidFlag);

// Whether a built row is kept: not a blank line and not a line of sums (合计,
// also spaced or with a colon, 小计, 总计, 累计, 本页合计 ...).
bool KeepInvoiceRow(const InvoiceDetailRow &row);

// Appends a built row that KeepInvoiceRow keeps. Lists write an invoice of
// several goods lines with its number, parties and date on the first line
// only: a line that names no invoice, no party and no date right under an
// invoice's line is that invoice's goods line, and takes its number,
// parties, date and marks (kind, status, risk ...). *invoiceAbove tells
// whether the last row appended names an invoice; start with false. A line
// dropped that holds anything (a 合计 line) ends the invoice above.
void AppendInvoiceLine(QVector<InvoiceDetailRow> *rows, InvoiceDetailRow row, bool *invoiceAbove);

template<typename TextOf> InvoiceDetailRow BuildInvoiceRow(const QMap<QString, int> &columns, TextOf textOf)
{
    InvoiceDetailRow row;
    row.invoiceCode = textOf(QStringLiteral("invoiceCode"));
    row.invoiceNumber = textOf(QStringLiteral("invoiceNumber"));
    row.digitalNumber = textOf(QStringLiteral("digitalNumber"));
    TakeDigitalNumber(&row);
    row.sellerTaxId = textOf(QStringLiteral("sellerTaxId"));
    row.sellerName = textOf(QStringLiteral("sellerName"));
    row.buyerTaxId = textOf(QStringLiteral("buyerTaxId"));
    row.buyerName = textOf(QStringLiteral("buyerName"));
    row.issueDate = InvoiceDateText(textOf(QStringLiteral("issueDate")));
    row.taxClassCode = textOf(QStringLiteral("taxClassCode"));
    row.businessType = textOf(QStringLiteral("businessType"));
    row.productName = textOf(QStringLiteral("productName"));
    row.specification = textOf(QStringLiteral("specification"));
    row.unit = textOf(QStringLiteral("unit"));
    row.quantityText = textOf(QStringLiteral("quantity"));
    row.unitPriceText = textOf(QStringLiteral("unitPrice"));
    row.taxRateText = InvoiceRateText(textOf(QStringLiteral("taxRate")));
    row.source = textOf(QStringLiteral("source"));
    row.invoiceType = textOf(QStringLiteral("invoiceType"));
    row.status = textOf(QStringLiteral("status"));
    if (MarksVoided(textOf(QStringLiteral("voidFlag"))))
        row.status = QStringLiteral("作废");
    row.positive = textOf(QStringLiteral("positive"));
    row.riskLevel = textOf(QStringLiteral("riskLevel"));
    row.issuer = textOf(QStringLiteral("issuer"));
    row.remarks = textOf(QStringLiteral("remarks"));
    row.quantity = ParseInvoiceAmount(row.quantityText);
    row.unitPrice = ParseInvoiceAmount(row.unitPriceText);
    row.amount = ParseInvoiceAmount(textOf(QStringLiteral("amount")));
    row.taxRate = ParseInvoiceAmount(row.taxRateText);
    row.taxAmount = ParseInvoiceAmount(textOf(QStringLiteral("taxAmount")));
    const QString total = QStringLiteral("totalAmount");
    row.totalAmount = columns.contains(total) || !columns.contains(QStringLiteral("taxAmount"))
                          ? ParseInvoiceAmount(textOf(total))
                          : row.amount + row.taxAmount;
    return row;
}
