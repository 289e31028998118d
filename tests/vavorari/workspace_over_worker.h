#pragma once

#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/vavorari_workspace.h"

#include <QObject>
#include <QScrollArea>

// Points the scripted presentations at the runtime and templates the build
// lays into bin/, by a configuration of the tree's own.
inline void UseBuiltScriptedPresentations(TestInstallTree &tree)
{
    const QString ini = tree.AddFile(
        QStringLiteral("legacy/legacy-ppt.ini"),
        QStringLiteral("[runtime]\npythonPath=%1/runtime/python/python\ntemplateDirectory=%1/templates/ppt\n")
            .arg(QStringLiteral(QRX_BIN_DIR))
            .toUtf8());
    tree.Environment().Set("QRX_LEGACY_PPT_CONFIG", ini.toUtf8());
}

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

// A workspace in a scroll area, as the main window holds it, over the real
// analysis worker and adapter, which write their reports below reportRoot.
class WorkspaceOverWorker
{
public:
    ~WorkspaceOverWorker() { Close(); }

    void Open(const ModuleDescriptor &descriptor, const QString &reportRoot)
    {
        m_area = new QScrollArea;
        m_area->setWidgetResizable(true);
        m_page = new VavorariWorkspace(descriptor, m_area);
        m_area->setWidget(m_page);
        m_area->resize(1200, 800);
        m_area->show();
        m_controller = new BusinessVavorariController(new LegacyBusinessVavorariAdapter(reportRoot));
        LinkWorkspaceToWorker(m_page, m_controller->Worker());
    }

    void Close()
    {
        delete m_controller;   // waits for a running operation
        m_controller = nullptr;
        delete m_area;
        m_area = nullptr;
        m_page = nullptr;
    }

    QScrollArea *Area() const { return m_area; }
    VavorariWorkspace *Page() const { return m_page; }
    BusinessVavorariWorker *Worker() const { return m_controller->Worker(); }

private:
    QScrollArea *m_area = nullptr;
    VavorariWorkspace *m_page = nullptr;   // owned by m_area
    BusinessVavorariController *m_controller = nullptr;
};
