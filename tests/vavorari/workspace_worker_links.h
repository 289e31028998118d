#pragma once

#include "vavorari/business_vavorari_worker.h"
#include "vavorari/vavorari_workspace.h"

#include <QObject>

// Links a workspace to the analysis worker as the main window does: requests
// queued to the worker's thread, answers back to the page, the module id of
// an answer dropped (it picks the page).
inline void LinkWorkspaceToWorker(VavorariWorkspace *page, BusinessVavorariWorker *worker)
{
    QObject::connect(page, &VavorariWorkspace::InvoiceImportRequested, worker, &BusinessVavorariWorker::PreviewInvoices,
                     Qt::QueuedConnection);
    QObject::connect(page, &VavorariWorkspace::ValidationRequested, worker, &BusinessVavorariWorker::Validate,
                     Qt::QueuedConnection);
    QObject::connect(page, &VavorariWorkspace::GenerationRequested, worker, &BusinessVavorariWorker::Generate,
                     Qt::QueuedConnection);
    QObject::connect(page, &VavorariWorkspace::ReviewRequested, worker, &BusinessVavorariWorker::Review,
                     Qt::QueuedConnection);
    QObject::connect(page, &VavorariWorkspace::ExportRequested, worker, &BusinessVavorariWorker::Export,
                     Qt::QueuedConnection);
    QObject::connect(worker, &BusinessVavorariWorker::InvoiceImportFinished, page,
                     &VavorariWorkspace::SetInvoiceImportResult);
    QObject::connect(worker, &BusinessVavorariWorker::InvoicePreviewReady, page,
                     [page](const QString &, qulonglong id, const InvoicePreviewData &preview) {
                         page->SetInvoicePreview(id, preview);
                     });
    QObject::connect(worker, &BusinessVavorariWorker::FinancialPreviewReady, page,
                     [page](const QString &, qulonglong id, const FinancialPreviewData &preview) {
                         page->SetFinancialPreview(id, preview);
                     });
    QObject::connect(worker, &BusinessVavorariWorker::ValidationFinished, page,
                     [page](const QString &, qulonglong id, bool passed, const QString &message) {
                         page->SetValidationResult(id, passed, message);
                     });
    QObject::connect(worker, &BusinessVavorariWorker::ReportReady, page,
                     [page](const QString &, qulonglong id, const QString &path) { page->SetReportReady(id, path); });
    QObject::connect(worker, &BusinessVavorariWorker::VavorariReady, page,
                     [page](const QString &, qulonglong id, const VavorariSummary &summary) {
                         page->SetVavorariReady(id, summary);
                     });
    QObject::connect(worker, &BusinessVavorariWorker::ExportReady, page,
                     [page](const QString &, qulonglong id, const QString &path) { page->SetExportReady(id, path); });
    QObject::connect(
        worker, &BusinessVavorariWorker::GenerationFailed, page,
        [page](const QString &, qulonglong id, const QString &message) { page->SetModuleError(id, message); });
}
