#pragma once

#include "invoices/reports/invoice_row_texts.h"

#include <QString>
#include <QStringList>

// The first section of the chart page, "整体分析": cards, the count and
// amount trends by month (by day when both sides fall into one month) and
// the statistics. Opens the section's div, which the caller closes. A side
// without rows leaves out its cards, series and table row. Always true.
bool BuildOverallInvoiceSection(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                                int industryIndex, QStringList &code, QStringList &page, QString &error);
