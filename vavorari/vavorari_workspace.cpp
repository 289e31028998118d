#include "vavorari/vavorari_workspace.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

VavorariWorkspace::VavorariWorkspace(const ModuleDescriptor &descriptor, QWidget *parent)
    : QWidget(parent), m_descriptor(descriptor)
{
    setObjectName(QStringLiteral("vavorariWorkspace"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(14);
    auto title = new QLabel(descriptor.title, this);
    title->setObjectName(QStringLiteral("pageTitle"));
    auto description = new QLabel(descriptor.description, this);
    description->setObjectName(QStringLiteral("pageDescription"));
    description->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(description);
    for (const FileRequirement &requirement : descriptor.fileRequirements) {
        auto slotFrame = new QFrame(this);
        slotFrame->setObjectName(QStringLiteral("fileSlot"));
        slotFrame->setProperty("slotId", requirement.id);
        auto slotBox = new QVBoxLayout(slotFrame);
        slotBox->setContentsMargins(18, 14, 18, 14);
        auto slotCaption = new QLabel(requirement.title, slotFrame);
        slotCaption->setObjectName(QStringLiteral("fileSlotTitle"));
        auto hint = new QLabel(requirement.hint, slotFrame);
        hint->setObjectName(QStringLiteral("fileSlotHint"));
        hint->setWordWrap(true);
        auto suffixes = new QLabel(QStringLiteral("支持格式：")
                                       + requirement.acceptedSuffixes.join(QStringLiteral("、")),
                                   slotFrame);
        suffixes->setObjectName(QStringLiteral("fileState"));
        slotBox->addWidget(slotCaption);
        slotBox->addWidget(hint);
        slotBox->addWidget(suffixes);
        layout->addWidget(slotFrame);
    }
    m_status = new QLabel(QStringLiteral("分析引擎尚未安装，暂不能导入文件。"), this);
    m_status->setObjectName(QStringLiteral("statusDetail"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addStretch(1);
}

void VavorariWorkspace::SetPayslipService(PayslipService *service)
{
    m_payslips = service;
}

void VavorariWorkspace::ShowMessage(const QString &message)
{
    m_lastMessage = message;
    m_status->setText(message);
}

void VavorariWorkspace::SetInvoiceImportResult(quint64 requestId, bool, const QString &message,
                                               const InvoicePreviewData &)
{
    if (IsCurrent(requestId))
        ShowMessage(message);
}

void VavorariWorkspace::SetValidationResult(quint64 requestId, bool, const QString &message)
{
    if (IsCurrent(requestId))
        ShowMessage(message);
}

void VavorariWorkspace::SetInvoicePreview(quint64 requestId, const InvoicePreviewData &preview)
{
    if (IsCurrent(requestId))
        ShowMessage(preview.summary);
}

void VavorariWorkspace::SetFinancialPreview(quint64 requestId, const FinancialPreviewData &preview)
{
    if (IsCurrent(requestId))
        ShowMessage(preview.companyName);
}

void VavorariWorkspace::SetGenerating(quint64, bool)
{
}

void VavorariWorkspace::SetReportReady(quint64 requestId, const QString &reportPath)
{
    if (IsCurrent(requestId))
        ShowMessage(reportPath);
}

void VavorariWorkspace::SetModuleError(quint64 requestId, const QString &message)
{
    if (IsCurrent(requestId))
        ShowMessage(message);
}

void VavorariWorkspace::SetVavorariReady(quint64, const VavorariSummary &)
{
}

void VavorariWorkspace::SetExportReady(quint64 requestId, const QString &exportedPath)
{
    if (IsCurrent(requestId))
        ShowMessage(exportedPath);
}
