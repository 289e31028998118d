#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QList>
#include <QString>

// The 26 column texts of one detail row as the chart page reads them. The
// three amounts are written with 17 significant digits, so reading them back
// with toDouble gives the stored double.
struct InvoiceRowTexts {
    QString invoiceCode;
    QString invoiceNumber;
    QString digitalNumber;
    QString sellerTaxId;
    QString sellerName;
    QString buyerTaxId;
    QString buyerName;
    QString issueDate;
    QString taxClassCode;
    QString businessType;
    QString productName;
    QString specification;
    QString unit;
    QString quantity;
    QString unitPrice;
    QString amount;
    QString taxRate;
    QString taxAmount;
    QString totalAmount;
    QString source;
    QString invoiceType;
    QString status;
    QString positive;
    QString riskLevel;
    QString issuer;
    QString remarks;
};

using InvoiceRowTextList = QList<InvoiceRowTexts>;

InvoiceRowTextList MakeInvoiceRowTexts(const QVector<InvoiceDetailRow> &rows);

// A number text read back; text that is not a number reads as 0.
double RowNumber(const QString &text);
