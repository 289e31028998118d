#pragma once

#include "vavorari/vavorari_types.h"
#include "widgets/module_descriptor.h"

#include <QStringList>
#include <QWidget>

class PayslipService;
class QLabel;

// The analysis page of one module, built from its descriptor. This build
// shows the module's title, description and file slots; picking files and
// running the analysis are not part of it yet. Result slots drop results
// whose request id is not the page's current one.
class VavorariWorkspace : public QWidget
{
    Q_OBJECT
public:
    VavorariWorkspace(const ModuleDescriptor &descriptor, QWidget *parent = nullptr);

    QString ModuleId() const { return m_descriptor.id; }
    quint64 CurrentRequestId() const { return m_requestId; }
    PayslipService *Payslips() const { return m_payslips; }
    QString LastMessage() const { return m_lastMessage; }

    void SetPayslipService(PayslipService *service);

signals:
    void InvoiceImportRequested(quint64 requestId, const QStringList &filePaths);
    void ValidationRequested(const QString &moduleId, quint64 requestId,
                             const QStringList &filePaths, const VavorariParameters &parameters);
    void GenerationRequested(const QString &moduleId, quint64 requestId,
                             const QStringList &filePaths, const VavorariParameters &parameters);
    void ReviewRequested(const QString &moduleId, quint64 requestId, const QStringList &filePaths,
                         const VavorariParameters &parameters);
    void ExportRequested(const QString &moduleId, quint64 requestId,
                         const VavorariExportRequest &request);

public slots:
    void SetInvoiceImportResult(quint64 requestId, bool passed, const QString &message,
                                const InvoicePreviewData &preview);
    void SetValidationResult(quint64 requestId, bool passed, const QString &message);
    void SetInvoicePreview(quint64 requestId, const InvoicePreviewData &preview);
    void SetFinancialPreview(quint64 requestId, const FinancialPreviewData &preview);
    void SetGenerating(quint64 requestId, bool generating);
    void SetReportReady(quint64 requestId, const QString &reportPath);
    void SetModuleError(quint64 requestId, const QString &message);
    void SetVavorariReady(quint64 requestId, const VavorariSummary &summary);
    void SetExportReady(quint64 requestId, const QString &exportedPath);

private:
    bool IsCurrent(quint64 requestId) const { return requestId != 0 && requestId == m_requestId; }
    void ShowMessage(const QString &message);

    const ModuleDescriptor m_descriptor;
    quint64 m_requestId = 0;
    PayslipService *m_payslips = nullptr;   // not owned
    QString m_lastMessage;
    QLabel *m_status = nullptr;
};
