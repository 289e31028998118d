#pragma once

#include "vavorari/business_vavorari_adapter.h"

#include <QObject>

#include <memory>

// Runs one adapter operation per queued request on the analysis thread and
// answers with exactly one final signal carrying the module and request ids;
// previews come before ValidationFinished.
class BusinessVavorariWorker : public QObject
{
    Q_OBJECT
public:
    // Takes over the adapter.
    explicit BusinessVavorariWorker(BusinessVavorariAdapter *adapter) : m_adapter(adapter) { }

public slots:
    void PreviewInvoices(qulonglong requestId, const QStringList &files);
    void Validate(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                  const VavorariParameters &parameters);
    void Generate(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                  const VavorariParameters &parameters);
    void Review(const QString &moduleId, qulonglong requestId, const QStringList &files,
                const VavorariParameters &parameters);
    void Export(const QString &moduleId, qulonglong requestId, const VavorariExportRequest &request);

signals:
    void InvoiceImportFinished(qulonglong requestId, bool passed, const QString &message,
                               const InvoicePreviewData &preview);
    void ValidationFinished(const QString &moduleId, qulonglong requestId, bool passed, const QString &message);
    void InvoicePreviewReady(const QString &moduleId, qulonglong requestId, const InvoicePreviewData &preview);
    void FinancialPreviewReady(const QString &moduleId, qulonglong requestId, const FinancialPreviewData &preview);
    void ReportReady(const QString &moduleId, qulonglong requestId, const QString &reportPath);
    void GenerationFailed(const QString &moduleId, qulonglong requestId, const QString &message);
    void VavorariReady(const QString &moduleId, qulonglong requestId, const VavorariSummary &summary);
    void ExportReady(const QString &moduleId, qulonglong requestId, const QString &path);

private:
    const std::unique_ptr<BusinessVavorariAdapter> m_adapter;
};
