#pragma once

#include "invoices/import/invoice_detail_row.h"
#include "invoices/reports/invoice_row_texts.h"

#include <QString>

// The chart page of the invoice analysis as one finished HTML document, for
// the data set's purchase and sales rows and the industry (0 to 9; above 9
// no industry range). False with error set: "没有可分析的发票记录" when
// both sides are empty, else the chart composer's message. Any thread.
bool RenderInvoiceTemplateReport(const InvoiceDataSet &dataSet, int industryIndex, QString &html, QString &error);

// The chart code and the page text of the sections, in page order.
bool AssembleInvoiceReportPage(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                               int industryIndex, QString &code, QString &page, QString &error);

// The rewrite alone: the limit lists repeated once per month of
// sfl_categories, "grid_sfl.add(" made an assignment.
bool EditInvoiceChartCode(QString &code, QString &error);

// Rewrites the two constructs of the VAT burden chart that the chart
// compiler does not take, then composes the page with theme 0.
bool ComposeInvoiceTemplateReport(const QString &code, const QString &page, QString &html, QString &error);
