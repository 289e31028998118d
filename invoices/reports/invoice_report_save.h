#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QString>

// The invoice report of the analysis workspace: a new report folder with
// "发票分析报告.html" and "发票分析报告.pptx". reportFolder is cleared first
// and set to the folder on success; on failure error says why and no new
// folder remains. baseFolder empty: the documents folder.
bool SaveInvoiceVavorariReport(const InvoiceDataSet &dataSet, int industryIndex, QString &reportFolder, QString &error,
                               const QString &baseFolder);
