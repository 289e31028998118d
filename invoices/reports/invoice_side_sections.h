#pragma once

#include "invoices/reports/invoice_row_texts.h"

#include <QString>
#include <QStringList>

// The sales ("销项分析") and purchase ("进项分析") sections of the chart
// page: heading, goods rankings, invoice mix. Nothing for a side without
// rows. Always true.
bool SalesVavorariSection(const InvoiceRowTextList &rows, int industryIndex, QStringList &code, QStringList &page,
                          QString &error);
bool PurchaseVavorariSection(const InvoiceRowTextList &rows, int industryIndex, QStringList &code, QStringList &page,
                             QString &error);

// Rankings by major category, minor category ("*major*minor" goods names)
// and partner (customer / supplier). Always true.
bool SalesGoodsRankings(const InvoiceRowTextList &rows, QStringList &code, QStringList &page);
bool PurchaseGoodsRankings(const InvoiceRowTextList &rows, QStringList &code, QStringList &page);

// The amount split by invoice kind and tax rate (and issuer on the sales
// side) over the periods. Always true.
bool SalesInvoiceMix(const InvoiceRowTextList &rows, QStringList &code, QStringList &page);
bool PurchaseInvoiceMix(const InvoiceRowTextList &rows, QStringList &code, QStringList &page);
