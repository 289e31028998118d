#pragma once

#include "invoices/reports/invoice_row_texts.h"

#include <QString>
#include <QStringList>

// The VAT burden rate of the chart page: the whole period in a gauge, each
// month against the industry's range (0 to 9; above 9 no range), then the
// method and verdict cards. Writes nothing when the rows allow no rate.
// Always true.
bool BuildVatBurdenSection(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                           int industryIndex, QStringList &code, QStringList &page, QString &error);
