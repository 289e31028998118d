#pragma once

#include "vavorari/vavorari_types.h"
#include "widgets/module_descriptor.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FileSlotWidget;
class FinancialMetricCard;
class InlinePreviewWidget;
class InvoiceTurnoverPanel;
class PayslipPanel;
class PayslipService;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class VavorariParametersWidget;
class VavorariResultWidget;

// The page of one analysis module. The statement workspace
// ("financial-statements") imports a balance sheet and an income statement,
// shows their overview, reviews them and exports reports from its result
// page; the invoice workspace ("purchase-sales-invoices") imports invoice
// lists and generates the invoice report. Requests leave as signals with ids
// from three channels (validation; review, generation and export; invoice
// import); a result whose id is not the awaited one is dropped.
class VavorariWorkspace : public QWidget
{
    Q_OBJECT
public:
    VavorariWorkspace(const ModuleDescriptor &definition, QWidget *parent = nullptr);

    QString ModuleId() const { return m_definition.id; }
    // The service the payslip page is bound to once it is placed here.
    PayslipService *Payslips() const { return m_payslips; }
    // The text of the last accepted result that carried one.
    QString LastMessage() const { return m_lastMessage; }

    void SetPayslipService(PayslipService *service);
    // The signed-in session object (compared by identity) for the payslip tab.
    void AttachSession(QObject *session);
    PayslipPanel *Payslip() const { return m_payslipPanel; }
    QScrollArea *EnclosingScrollArea() const;
    void FocusReportTarget(const QString &target);

signals:
    void InvoiceImportRequested(qulonglong requestId, const QStringList &files);
    void ValidationRequested(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                             const VavorariParameters &parameters);
    void GenerationRequested(const QString &moduleId, qulonglong requestId, const QStringList &filePaths,
                             const VavorariParameters &parameters);
    void ReviewRequested(const QString &moduleId, qulonglong requestId, const QStringList &files,
                         const VavorariParameters &parameters);
    void ExportRequested(const QString &moduleId, qulonglong requestId, const VavorariExportRequest &request);

public slots:
    void SetInvoiceImportResult(qulonglong requestId, bool passed, const QString &message,
                                const InvoicePreviewData &preview);
    void SetValidationResult(qulonglong requestId, bool passed, const QString &message);
    void SetGenerating(qulonglong requestId, bool generating);
    void SetReportReady(qulonglong requestId, const QString &reportPath);
    void SetModuleError(qulonglong requestId, const QString &message);
    void SetVavorariReady(qulonglong requestId, const VavorariSummary &summary);
    void SetExportReady(qulonglong requestId, const QString &path);
    void SetInvoicePreview(qulonglong requestId, const InvoicePreviewData &preview);
    void SetFinancialPreview(qulonglong requestId, const FinancialPreviewData &preview);
    void HandleFileChanged();
    void ApplyFinancialSelection(const QStringList &paths, bool supplement);
    void HandleParametersChanged();
    void HandleGenerateClicked();
    void HandleReportThemeChanged();
    void HandleExportClicked();
    void UpdateExportAppearance();
    void OpenGeneratedReport();

private:
    bool IsStatement() const { return m_definition.id == QLatin1String("financial-statements"); }
    bool IsInvoice() const { return m_definition.id == QLatin1String("purchase-sales-invoices"); }
    // The parameters a statement workspace starts from after every file choice.
    static VavorariParameters StatementPreset();

    // Construction (vavorari_workspace.cpp).
    void BuildFinancialOverview();
    void BuildStatusBanner();
    void BuildGenerateButton();
    void BuildThemeSettings();
    void AssembleStatementPage();
    void AssembleInvoicePage();
    void ApplyPageRule(int index);
    void GoBack();

    // Requests and results (vavorari_workspace_requests.cpp).
    QStringList SelectedFiles() const;
    QStringList SlotPaths() const;
    bool RequiredFilesPresent() const;
    bool ParametersReady() const;
    VavorariParameters CurrentRequestParameters() const;
    void ShowStatus(const QString &state, const QString &title, const QString &detail);
    void UpdateGenerateButton();
    void RequestValidation();
    void RequestInvoiceImport();
    void RequestExport();
    void ClearResults();
    void ShowInvoicePreview(const InvoicePreviewData &preview);
    void NoteMessage(const QString &message) { m_lastMessage = message; }

    // Inputs and the overview (vavorari_workspace_inputs.cpp).
    void BrowseStatements();
    void BrowseSupplement();
    void HandleHideCompanyToggled(bool checked);
    void UpdateFinancialOverview(const VavorariSummary *summary = nullptr);
    void UpdateOverviewHeader();
    void UpdateImportedFilesLabel();

    const ModuleDescriptor m_definition;
    QList<FileSlotWidget *> m_fileSlots;
    VavorariParametersWidget *m_parametersPanel = nullptr;
    QFrame *m_statusBanner = nullptr;
    QLabel *m_statusIcon = nullptr;
    QLabel *m_statusTitle = nullptr;
    QLabel *m_statusDetail = nullptr;
    QPushButton *m_generateButton = nullptr;
    QComboBox *m_financialThemeCombo = nullptr;
    QComboBox *m_taxThemeCombo = nullptr;
    QComboBox *m_pptThemeCombo = nullptr;
    QPropertyAnimation *m_bannerFade = nullptr;
    QPropertyAnimation *m_generateFade = nullptr;
    bool m_filesValidated = false;
    bool m_busy = false;
    bool m_vavorariReady = false;
    bool m_resultReady = false;
    QStringList m_validatedFiles;
    VavorariParameters m_validatedParameters;
    quint64 m_lastValidationId = 0;
    quint64 m_validationRequestId = 0;
    quint64 m_lastGenerationId = 0;
    quint64 m_generationRequestId = 0;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_importPage = nullptr;
    QWidget *m_themeSettings = nullptr;
    VavorariResultWidget *m_resultPage = nullptr;
    InlinePreviewWidget *m_inlinePreview = nullptr;
    InvoicePreviewData m_shownInvoicePreview;
    QTabWidget *m_invoiceTabs = nullptr;
    QWidget *m_invoiceAnalysisTab = nullptr;
    InvoiceTurnoverPanel *m_turnoverPanel = nullptr;   // child of the analysis tab
    quint64 m_lastInvoiceImportId = 0;
    quint64 m_invoiceImportRequestId = 0;
    QStringList m_invoiceFiles;
    InvoicePreviewData m_invoicePreview;
    QLabel *m_invoiceImportStatus = nullptr;
    QFrame *m_financialOverview = nullptr;
    QLabel *m_overviewCompany = nullptr;
    QLabel *m_overviewPeriod = nullptr;
    QList<FinancialMetricCard *> m_metricCards;
    FinancialPreviewData m_financialPreview;
    QCheckBox *m_hideCompanyCheck = nullptr;
    QLabel *m_importedFilesLabel = nullptr;
    QPushButton *m_supplementButton = nullptr;
    QString m_missingStatement;
    QString m_invoiceReviewNotes;
    QString m_vavorariId;
    QString m_reportPath;
    QString m_exportFormat;
    bool m_exporting = false;
    int m_savedScrollValue = 0;
    PayslipService *m_payslips = nullptr;   // not owned
    PayslipPanel *m_payslipPanel = nullptr;   // the tab "发放工资条" (invoice page only)
    QPointer<QObject> m_payslipSession;
    bool m_sessionAttached = false;
    QString m_lastMessage;
};
