#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The counts, sums and per-name amounts of one side; the counterparty is
// the seller on the purchase side and the buyer on the sales side. Voided
// invoices are counted among the marked rows only.
InvoiceDirectionStats ComputeInvoiceDirectionStats(const QVector<InvoiceDetailRow> &rows, bool purchaseSide);

// Fills dataSet from the two sides: company name, statistics, duplicate
// warning, findings and the review recommendations. False, with the data set
// empty, when both sides are empty or the rows name more than one company.
// When no row names the company, the one the lists' headings agree on
// (headingCompanies, empty entries ignored) names it before 未知企业.
bool BuildInvoiceFindings(QVector<InvoiceDetailRow> purchaseRows, QVector<InvoiceDetailRow> salesRows,
                          const QString &parameterSummary, InvoiceDataSet &dataSet, QString &error,
                          const QStringList &headingCompanies = {});
