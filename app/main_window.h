#pragma once

#include "vavorari/vavorari_types.h"
#include "widgets/module_descriptor.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class PayslipService;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class ReportCenterPage;
class SmartTaxWorkspace;
class VavorariWorkspace;

namespace AdaptiveWindow {
class PageStack;
}
namespace WindowReadability {
class Policy;
}

// The single top-level window: header with brand and scenario search, the
// module sidebar and one page per module, built on first use. It re-emits
// the analysis pages' requests and relays the worker's results to the page
// of their module.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Not owned; must outlive the window.
    void SetPayslipService(PayslipService *service);
    // The signed-in session object the payslip tab is bound to (not owned).
    void SetPayslipSession(QObject *session);

    void AddModule(const ModuleDescriptor &descriptor);
    QWidget *EnsureModulePage(const QString &moduleId);
    void ApplyReadabilityFactor(double factor);
    void UpdateSidebarResourceLinks(const QString &scenarioId);

    QListWidget *ModuleList() const { return m_moduleList; }
    QStackedWidget *PageStack() const;
    QWidget *ModulePage(const QString &moduleId) const { return m_modulePages.value(moduleId); }
    SmartTaxWorkspace *SmartTax() const { return m_smartTax; }
    QString CurrentScenarioId() const { return m_currentScenarioId; }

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
    void ActivateModule(int row);
    void ShowReportCenterPage();
    // Shows the module's page; an analysis page then focuses the control for
    // target ("tax", "turnover", ...), as the report centre asks.
    void OpenModuleTarget(const QString &moduleId, const QString &target);

    void SetInvoiceImportResult(quint64 requestId, bool passed, const QString &message,
                                const InvoicePreviewData &preview);
    void SetValidationResult(const QString &moduleId, quint64 requestId, bool passed,
                             const QString &message);
    void SetInvoicePreview(const QString &moduleId, quint64 requestId,
                           const InvoicePreviewData &preview);
    void SetFinancialPreview(const QString &moduleId, quint64 requestId,
                             const FinancialPreviewData &preview);
    void SetGenerating(const QString &moduleId, quint64 requestId, bool generating);
    void SetReportReady(const QString &moduleId, quint64 requestId, const QString &reportPath);
    void SetModuleError(const QString &moduleId, quint64 requestId, const QString &message);
    void SetVavorariReady(const QString &moduleId, quint64 requestId,
                          const VavorariSummary &summary);
    void SetExportReady(const QString &moduleId, quint64 requestId, const QString &exportedPath);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitToScreen();
    QWidget *BuildHeader(QWidget *parent);
    QWidget *BuildSidebar(QWidget *parent);
    QWidget *BuildSmartTaxPage();
    VavorariWorkspace *AnalysisPage(const QString &moduleId) const;

    QListWidget *m_moduleList = nullptr;
    AdaptiveWindow::PageStack *m_pageStack = nullptr;
    QWidget *m_sidebar = nullptr;
    QWidget *m_sidebarResources = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_reportCenterButton = nullptr;
    QString m_currentScenarioId;
    SmartTaxWorkspace *m_smartTax = nullptr;
    ReportCenterPage *m_reportCenter = nullptr;
    QHash<QString, QPointer<VavorariWorkspace>> m_analysisPages;
    QHash<QString, QPointer<QWidget>> m_modulePages;
    QHash<QString, ModuleDescriptor> m_descriptors;
    PayslipService *m_payslips = nullptr;   // not owned
    QPointer<QObject> m_payslipSession;
    WindowReadability::Policy *m_readability = nullptr;
};

// The factor a window stores in "windowReadabilityFactor", 1 when unset.
double WindowFactorProperty(const QWidget *window);
