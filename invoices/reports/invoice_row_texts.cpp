#include "invoices/reports/invoice_row_texts.h"

namespace {

QString NumberText(double value)
{
    return QString::number(value, 'g', 17);
}

}   // namespace

InvoiceRowTextList MakeInvoiceRowTexts(const QVector<InvoiceDetailRow> &rows)
{
    InvoiceRowTextList texts;
    texts.reserve(rows.size());
    for (const InvoiceDetailRow &row : rows) {
        InvoiceRowTexts t;
        t.invoiceCode = row.invoiceCode;
        t.invoiceNumber = row.invoiceNumber;
        t.digitalNumber = row.digitalNumber;
        t.sellerTaxId = row.sellerTaxId;
        t.sellerName = row.sellerName;
        t.buyerTaxId = row.buyerTaxId;
        t.buyerName = row.buyerName;
        t.issueDate = row.issueDate;
        t.taxClassCode = row.taxClassCode;
        t.businessType = row.businessType;
        t.productName = row.productName;
        t.specification = row.specification;
        t.unit = row.unit;
        t.quantity = row.quantityText;
        t.unitPrice = row.unitPriceText;
        t.amount = NumberText(row.amount);
        t.taxRate = row.taxRateText;
        t.taxAmount = NumberText(row.taxAmount);
        t.totalAmount = NumberText(row.totalAmount);
        t.source = row.source;
        t.invoiceType = row.invoiceType;
        t.status = row.status;
        t.positive = row.positive;
        t.riskLevel = row.riskLevel;
        t.issuer = row.issuer;
        t.remarks = row.remarks;
        texts.append(t);
    }
    return texts;
}

double RowNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}
