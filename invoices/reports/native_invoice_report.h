#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Writes "发票分析报告.html" and "发票分析报告.pptx" into a new time-named
// folder under "<baseFolder>/财税分析报告" (baseFolder empty: the documents
// folder, else home). On success folder is the new folder's absolute path;
// on failure error is set and the new folder is gone. Needs a
// QGuiApplication (the presentation measures text).
bool SaveNativeInvoiceReport(const InvoiceDataSet &dataSet, QString &folder, QString &error, const QString &baseFolder);

// The whole self-contained report page.
QString BuildInvoiceReportHtml(const InvoiceDataSet &dataSet);

// 1234567.891 → "1,234,567.89".
QString FormatReportAmount(double value);
// value / base as "12.34%"; "—" when |base| < 1e-6.
QString FormatReportShare(double value, double base);
// One card per text; texts are escaped.
QString ReportCardsHtml(const QStringList &texts, const QString &cardClass);
// The ten largest entries by absolute amount, with their share of total.
QString TopTenTableHtml(const QString &caption, const QMap<QString, double> &amounts, double total);
