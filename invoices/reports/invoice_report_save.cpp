#include "invoices/reports/invoice_report_save.h"

#include "invoices/reports/native_invoice_report.h"

bool SaveInvoiceVavorariReport(const InvoiceDataSet &dataSet, int industryIndex, QString &reportFolder, QString &error,
                               const QString &baseFolder)
{
    // The chart page of the invoice report would take the industry; until it
    // exists the folder keeps the native page.
    Q_UNUSED(industryIndex)
    reportFolder.clear();
    if (dataSet.purchaseRows.isEmpty() && dataSet.salesRows.isEmpty()) {
        error = QStringLiteral("没有可分析的发票记录");
        return false;
    }
    QString folder;
    if (!SaveNativeInvoiceReport(dataSet, folder, error, baseFolder))
        return false;
    reportFolder = folder;
    return true;
}
