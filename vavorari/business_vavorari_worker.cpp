#include "vavorari/business_vavorari_worker.h"

void BusinessVavorariWorker::PreviewInvoices(qulonglong requestId, const QStringList &files)
{
    const InvoicePreviewOutcome outcome = m_adapter->PreviewInvoices(files);
    emit InvoiceImportFinished(requestId, outcome.passed, outcome.message, outcome.preview);
}

void BusinessVavorariWorker::Validate(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                                      const VavorariParameters &parameters)
{
    const ValidationOutcome outcome = m_adapter->Validate(moduleId, filePaths, parameters);
    if (outcome.passed && moduleId == QLatin1String("purchase-sales-invoices"))
        emit InvoicePreviewReady(moduleId, requestId, outcome.invoicePreview);
    if (outcome.passed && moduleId == QLatin1String("financial-statements"))
        emit FinancialPreviewReady(moduleId, requestId, outcome.financialPreview);
    emit ValidationFinished(moduleId, requestId, outcome.passed, outcome.message);
}

void BusinessVavorariWorker::Generate(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                                      const VavorariParameters &parameters)
{
    const ReportOutcome outcome = m_adapter->Generate(moduleId, filePaths, parameters);
    if (outcome.ok)
        emit ReportReady(moduleId, requestId, outcome.path);
    else
        emit GenerationFailed(moduleId, requestId, outcome.message);
}

void BusinessVavorariWorker::Review(const QString &moduleId, qulonglong requestId, const QStringList &files,
                                    const VavorariParameters &parameters)
{
    const ReviewOutcome outcome = m_adapter->Review(moduleId, files, parameters);
    if (outcome.ok)
        emit VavorariReady(moduleId, requestId, outcome.summary);
    else
        emit GenerationFailed(moduleId, requestId, outcome.message);
}

void BusinessVavorariWorker::Export(const QString &moduleId, qulonglong requestId, const VavorariExportRequest &request)
{
    const ReportOutcome outcome = m_adapter->Export(moduleId, request);
    if (outcome.ok)
        emit ExportReady(moduleId, requestId, outcome.path);
    else
        emit GenerationFailed(moduleId, requestId, outcome.message);
}
