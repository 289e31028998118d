#include "invoices/reports/invoice_report_save.h"

#include "common/chart_report_composer.h"
#include "invoices/reports/native_invoice_report.h"
#include "invoices/reports/template_invoice_report.h"

#include <QDir>
#include <QSaveFile>

bool SaveInvoiceVavorariReport(const InvoiceDataSet &dataSet, int industryIndex, QString &reportFolder, QString &error,
                               const QString &baseFolder)
{
    reportFolder.clear();
    QString html;
    if (!RenderInvoiceTemplateReport(dataSet, industryIndex, html, error))
        return false;
    QString folder;
    if (!SaveNativeInvoiceReport(dataSet, folder, error, baseFolder))
        return false;
    if (!CopyReportAssets(folder, &error)) {
        QDir(folder).removeRecursively();
        return false;
    }
    QSaveFile file(QDir(folder).filePath(QStringLiteral("发票分析报告.html")));
    const QByteArray bytes = html.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        QDir(folder).removeRecursively();
        error = QStringLiteral("无法保存进销项报告");
        return false;
    }
    reportFolder = folder;
    return true;
}
