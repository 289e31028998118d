#pragma once

// SmartTaxWorkspace's members live by page: smart_tax_workspace.cpp (the
// page frame), home_search.cpp (home, search, favourites), scenario_tabs.cpp
// (tabs, opening, kept inputs), scenario_form.cpp (form and fields),
// record_section.cpp (records, import), result_export.cpp (calculation,
// result, export, help), equity_board_page.cpp (equity board),
// scenario_state.cpp (the kept state's page extras); the other
// files of this folder are named in the comments below.

#include "library/contracts/contract_template_dialog.h"
#include "smarttax/engine/scenario_records.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QElapsedTimer>
#include <QVariantMap>
#include <QTextOption>
#include <QWidget>

#include <functional>
#include <memory>

class CategoryButton;
class HintLineEdit;
class LibraryCatalog;
class QComboBox;
class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabBar;
class QTableWidget;
class QTemporaryDir;
class QUrl;
class ScenarioHelpDialog;
namespace OriginalHelp {
class Footer;
}
class EquityBoardFrame;
class EquitySlotButton;
class EquityTargetButton;
class ShareholderPreview;
class QCheckBox;
class QTimer;
class QVariantAnimation;
class QToolButton;
class QVBoxLayout;
class ResultBrowser;
class SmartTaxCalculationThread;
class SmartTaxRecordImportThread;
struct SmartTaxPanelHosts;
struct SmartTaxBatchPage;
struct SmartTaxSalaryPanelHosts;
struct SmartTaxTransactionPanelHosts;
class QHBoxLayout;
namespace smarttax::workspace {
class PageLook;
struct RecordPager;
}

// What a business document captures when it opens, so that it can check
// later that it still belongs to the result shown.
struct BusinessDocumentContext {
    QString kind;
    QString scenarioId;
    quint64 resultGeneration = 0;
    bool needsResult = false;
};

// An action for the button in the menu: its text (or the text given),
// enabled as it is, a click.
void AddButtonAction(QMenu *menu, QPushButton *button, const QString &text = QString());

// The smart-tax workspace: the catalogue home with its 24 category tiles and
// the page of the open scenario, whose form is built from the scenario's
// fields, calculated off the GUI thread and shown in the result view.
class SmartTaxWorkspace : public QWidget
{
    Q_OBJECT
public:
    explicit SmartTaxWorkspace(QWidget *parent = nullptr);
    // Waits for a running calculation; no result handler runs afterwards.
    ~SmartTaxWorkspace() override;

    // Stores the factor clamped to 1..1.5 and sizes the category tiles to it.
    void ApplyScale(double factor);
    double Scale() const { return m_scale; }

    // Whether a material id can be opened: "original:<code>" asks the
    // original-help catalogue, any other id the library catalogue.
    bool HasMaterial(const QString &materialId) const;
    void OpenMaterial(const QString &materialId);
    // Business documents filled from the shown result (business_documents.cpp).
    void BindDocumentButton(QPushButton *button, const QString &kind);
    void RefreshDocumentButtons();
    void UpdateDocumentData(const smarttax::SmartTaxResult &result);
    void OpenBusinessDocument(const QString &kind);
    QPushButton *AddFooterLinks(const QString &text, const QString &materialId, QWidget *parent);
    // The materials of the current scenario from the library catalogue
    // (materials_section.cpp).
    void BuildMaterialsMenu();
    void ShowMaterialsMenuSlot();
    QMenu *MakeMaterialsMenu(QWidget *parent) const;
    void SaveContractTemplateSlot(const QString &entryId, QWidget *parent);
    QString LibraryRoot() const;
    BusinessDocumentContext CaptureDocumentContext(const QString &kind) const;
    bool IsDocumentContextValid(const BusinessDocumentContext &context) const;
    bool HaveDocumentValues() const;
    QVariantMap DocumentValues() const { return m_documentValues; }
    // Opens a scenario's page; false when no category holds the id.
    bool OpenScenario(const QString &scenarioId);
    // Shows the message on the status line and in the result view and marks
    // the field of the key (the key may be empty).
    void ShowInputError(const QString &message, const QString &fieldKey);
    void ClearInputErrors();

    QString SearchText() const;
    QString LastInputError() const { return m_lastError; }
    // The scenario whose page was built last; an empty record when none.
    const smarttax::SmartTaxScenario &CurrentScenario() const;
    QString CurrentScenarioId() const { return m_currentId; }
    int CurrentUnit() const { return m_currentUnit; }
    quint64 ResultGeneration() const { return m_resultGeneration; }
    bool IsCalculating() const { return m_calculationThread != nullptr; }
    bool IsImporting() const { return m_importThread != nullptr; }
    // Fills the record table from a file on a thread; false when an import
    // runs already or the page has no record table.
    bool StartRecordImport(const QString &path);
    // Writes the CSV input template of the page's record table.
    bool SaveRecordTemplate(const QString &path);
    // Writes the batch page's workbook template; ".xlsx" is added when missing.
    bool SaveBatchTemplate(const QString &path);
    QString ResultHtml() const { return m_resultHtml; }
    const smarttax::SmartTaxResult &LastResult() const { return m_lastResult; }
    QList<int> VisibleTiles() const { return m_visibleTiles; }
    QStringList Favorites() const { return m_favorites; }
    QStringList RecentEntries() const { return m_recent; }
    int RecordPage() const { return m_recordPage; }
    // The shareholder table's row sitting on a seat, -1 when none.
    int ShareholderRowForSlot(int seat) const;
    void EditSlotShare(int seat);

    // The page's inputs as a map (field keys, "_unit", "_records").
    QVariantMap CaptureScenarioState(const QString &scenarioId) const;
    void ApplyScenarioState(const QString &scenarioId, bool invoiceTypePass);
    void RestoreRecords(const QString &scenarioId);
    void RememberRecentScenario(const QString &scenarioId);
    void OpenSearchResult(int categoryIndex);
    void OpenRecentScenarioSlot(const QString &scenarioId);
    void ShowCategoriesEntry() { ShowCategories(); }
    void CopyResult();
    void ClearResult();
    void PreviousRecordPage();
    void NextRecordPage();
    void RefreshRecordPage();
    // Copies the single person's social, fund and special inputs into the
    // first people row while the synchronisation is on.
    void SyncPeopleContributions();
    void ShowSyncedPeopleContributions();

    // Writes the sheet of the shown result: CSV for a ".csv" path, the batch
    // workbook for ".xlsx" on batch planning, else the HTML. Through a save
    // file, so a failed write leaves nothing behind.
    bool WriteExport(const QString &path, QString *error);
    // Replaces the save dialog and the desktop opener (tests use them).
    void SetSavePathChooser(std::function<QString(const QString &title, const QString &suggested, const QString &filter,
                                                  const QString &suffix)>
                                chooser);
    void SetUrlOpener(std::function<bool(const QUrl &)> opener);
    // Replaces the open-file dialog of the imports (tests use it).
    void SetOpenPathChooser(std::function<QString(const QString &title, const QString &filter)> chooser);
    void OpenScenarioHelpSlot();
    void OpenFieldHelpSlot(const QString &fieldKey);
    void OpenRecordHelpSlot();
    void OpenRecordHelpAtSlot(int section);
    void OpenScenarioHelp(const smarttax::SmartTaxScenario &scenario, const QString &anchor);
    void OpenTaxParameterDialogSlot();
    // The result view's menu of the result actions, and the same actions on
    // another result widget of the page.
    void ShowResultMenu(const QPoint &point);
    void InstallResultContextMenu(QWidget *widget);

    // Checks original-help ids ("original:<code>"); set by the shell, which
    // owns the catalogue.
    static void SetOriginalHelpCheck(std::function<bool(const QString &)> hasHelp,
                                     std::function<void(const QString &, QWidget *)> showHelp);

signals:
    void CalculatorDialogRequested(const QString &id);
    void BrowseMaterialsRequested(const QString &category);
    void ScenarioChanged(const QString &scenarioId);

public slots:
    void ChangeScenario();
    void ChangeUnit(int index);
    void Invalidate();
    void Calculate();
    void CalculationFinished();
    void Reset();
    void Export();
    void OpenReport();
    void AddRecord();
    void AddShareholder();
    void UpdateShareholderRoles();
    void RefreshEquityBoard();
    void UpdateConditionalFields();
    void ShowCategories();
    void FilterCategories();
    void ToggleFavorite(int index);
    void SetSearchTextSlot(const QString &text);
    // Company-closure: fills the eighteen balances from a statement file.
    void ImportClosureBalanceSlot();
    // Industry reference values of the VAT burden and invoice uplift pages.
    void OpenMarginDialogSlot();
    void OpenIndustryMarginSlot();
    void ChooseTaxBurdenIndustrySlot();
    void OpenTaxBurdenHelpSlot(bool abnormal);
    void ResetInvoiceVatIndustry();
    void ResetTaxBurdenIndustry();
    // Contributions and deductions confirmed in their dialogs and written
    // back into the salary pages (linked_contributions.cpp).
    void SetLinkedSocialSlot(bool checked);
    void SetLinkedBothSlot(bool checked);
    void ConfigureSocialSlot();
    void EditPlanningDeductions();
    void EditIncomeFormsSocial();
    void EditIncomeFormsDeductions();
    void EditIntermediarySocial();
    void EditIntermediaryDeductions();
    void EditInternetLaborSocial();
    void EditInternetLaborDeductions();
    // Fills the linked contributions of annual planning in the background.
    void StartAnnualPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildHome(QVBoxLayout *outer);
    // The home's side margins give way to a view narrower than the grid with them.
    void FitHomeMargins();
    void BuildDetailPage(QVBoxLayout *outer);
    void RebuildRecentLinks();
    void RebuildTabs(int category);
    // The scenario tab bar's look and visibility, and a click on a tab checked
    // once the click's own tab change has run.
    static QString TabBarStyle(int category, bool matched);
    void ShowTabBar(bool shown);
    // The retained salary methods ("bonus", "salary-bonus", "allocation").
    void ShowRetainedMethodsMenu(const QPoint &global);
    void OpenClickedTab(int index, const QString &tabId, int category, const QString &currentId);
    // Where the keyboard starts on an opened page.
    void FocusOpenedPage(const QString &id);
    void LeavePage();
    void BuildForm(const smarttax::SmartTaxScenario &scenario);
    // Takes the generic field sections out; their rows stay in the form for
    // a page's own arrangement.
    void DropGenericFieldSections();
    void BuildRecordSection(const smarttax::SmartTaxScenario &scenario);
    // The pager and the import button become the page's; the import button
    // stays off while an import runs.
    void TakeRecordPager(const smarttax::workspace::RecordPager &pager);
    // The template button and the page's import button ask for their files.
    void ConnectRecordFileButtons(QPushButton *templateButton);
    // Back into the result pane when the record header placed the view in the form.
    void ReturnRecordResultView();
    // The copy, export and report actions in a menu under the button.
    void ShowResultActionsMenuSlot(QPushButton *button);
    QWidget *MakeEditor(const smarttax::ScenarioField &field);
    void SetFieldVisible(const QString &key, bool visible);
    // The invoice-uplift reference button that fits the taxpayer kind.
    void ShowUpliftReferenceButtons();
    int ComboValue(const QString &key) const;
    void StoreSettingsList(const QString &key, const QStringList &list) const;
    void ResetScrollPositions();
    void RemoveRecord();
    bool ReadRecords(smarttax::SmartTaxRequest &request);
    bool ConvertRecordAmounts(int targetUnit, bool checkOnly);
    void BuildEquityBoard();
    // The action row, the result view with its report link and the reading
    // links under the board.
    void PlaceEquityResult();
    // "保存 HTML 报告" on the result view, where the report link stands.
    void PlaceEquityExportLink();
    void CheckShareholders();
    void RemoveShareholderAt(int seat);
    void ShowSeatMenu(int seat, const QPoint &position);
    // A focused editor of the shareholder table makes its cell current.
    bool FocusShareholderCell(QObject *watched, QEvent *event);
    bool ReadShareholders(smarttax::SmartTaxRequest &request);
    void RecordImportFinished();
    void LayoutCommonFields();
    // The kept state's page extras and the boxes that mirror a restored
    // choice (scenario_state.cpp).
    bool CaptureRetirementState(const QString &scenarioId, QVariantMap *state) const;
    void CaptureLeadingExtras(const QString &scenarioId, QVariantMap &state) const;
    void CaptureVatBurdenExtras(const QString &scenarioId, QVariantMap &state) const;
    void MirrorRestoredChoice(const QString &key, QComboBox *combo);
    void ApplyPageExtras(const QString &scenarioId, const QVariantMap &state, bool invoiceTypePass);

    // The company-closure balances by group (closure_form.cpp).
    void ArrangeClosureForm();
    void FinishClosureForm();

    // Both VAT-burden scenarios on one page (vat_burden_page.cpp).
    static bool IsVatDualPage(const QString &scenarioId);
    void ArrangeVatDualPage();
    void RunQuickCalculation(const smarttax::SmartTaxScenario &sibling);
    void ClearDualResult(const QString &status, const QString &description);
    void OpenHtmlInBrowserSlot();
    void ReturnVatDualWidgets();

    // Decoration frames, the salary category mark and the fitted action
    // buttons of the dual page (workspace_frame.cpp).
    void BuildPageDecorations();
    void HidePageDecorations();
    void ApplyPageDecorations(const QString &id, bool salaryCategory);
    void PlaceDecorationFrames();
    bool FilterFrameEvent(QObject *watched, QEvent *event);
    void ArrangeActionButtons(int width);
    void DeferViewportRepaint();
    QFrame *m_outerFrame = nullptr;
    QFrame *m_innerFrame = nullptr;
    QLabel *m_recordingCategory = nullptr;
    QPointer<QBoxLayout> m_dualActionRow;
    QPointer<QPushButton> m_dualCalculate;
    QPointer<QPushButton> m_dualClear;
    bool m_arrangingActions = false;
    bool m_viewportRepaintPending = false;
    QString m_dualResultHtml;

    // Pages comparing several ways of one income, a card per way (mode_card_pages.cpp).
    static bool IsModeCardPage(const QString &scenarioId);
    void ArrangeModeCardPage();
    void ArrangeIncomeFormsPage(QGridLayout *modeGrid);
    void ArrangeIntermediaryPage(QGridLayout *modeGrid);
    void ArrangeExtraSocialBox(QHBoxLayout *header);
    ResultBrowser *AddModeCard(int index, const QString &title, int headerSpacing, QHBoxLayout **header);
    void PlaceModeCardInput(QHBoxLayout *header, const QString &key, const QString &text, int labelWidth,
                            int editorWidth, int rowWidth);
    void ClearModeCardResults();
    void ShowModeCardError(const QString &message);
    void ShowModeCardResults(const smarttax::SmartTaxResult &result);
    void ReleaseModeCards();
    // Card results rendered at the largest font that fits, and the reading
    // links of the result actions (mode_card_fitting.cpp).
    void FitIntermediaryResult();
    void FitIncomeFormsText();
    void FitModeCardViews(bool intermediary);
    void FitModeCardResults();
    void ArrangeModeCardActions();
    void BuildMultiSourceFooter();
    void ReturnMultiSourceWidgets();
    QWidget *m_modeCards = nullptr;
    QList<ResultBrowser *> m_optionViews;
    QList<QPointer<QWidget>> m_modeCardExtras;

    // Page controls on the form lines: configuration buttons, the linked
    // contribution boxes, unit marks and the deduction reset (field_line_controls.cpp).
    void AddFieldLineControls(const smarttax::ScenarioField &field, QWidget *row, QHBoxLayout *line,
                              const QString &labelText);
    void AddUpliftChoiceButtons(const QString &key, QComboBox *combo, QWidget *row, QHBoxLayout *line);
    void ConnectFieldLineControls();
    void ArrangeSharedFieldSections();
    void TightenDenseForm();

    // Pane sizes by page family and result fitting (page_layout.cpp).
    void LayoutScenarioPage();
    void RefitAfterResize();
    void ApplyActionRow();
    void ApplyPageTitle();
    void ApplyPageFamily();
    void UpdateMinimumHeights();
    void FitResultViewHeight();
    // The internet-labour panel's form fills the page; its own views hold the result.
    void ArrangeInternetLaborResult();
    void ArrangeBossIncomeResult();
    void ShowSeveranceDetail();
    QWidget *BottomFiller();
    bool m_pageLayoutOwned = false;
    int m_lastFittedWidth = 0;

    // The selected shareholder's editors on the equity board (equity_editors.cpp).
    void BuildSelectedShareholderEditors();
    void SyncSelectedShareholderEditors();
    QVariantMap m_documentValues;
    QString m_documentScenarioId;
    quint64 m_documentGeneration = 0;

    // The document library (materials_section.cpp).
    void InstallLibraryServices();
    QWidget *MakeMaterialLinks(QWidget *parent);
    QPushButton *MakeMaterialsMenuButton(QWidget *parent);
    bool IsLibraryMaterialAvailable(const QString &entryId) const;
    // False when it did not open; refused is then the file the desktop
    // would not open, if it came that far.
    bool OpenLibraryMaterial(const QString &entryId, QString *refused);
    bool OpenLocalFile(const QString &path);
    QString MaterialTemplateKind(const QString &filePath) const;
    void OpenContractTemplate(const QString &templatePath);
    std::shared_ptr<LibraryCatalog> m_library;
    ContractDialogRegistry m_templateDialogs;
    QWidget *m_materialLinks = nullptr;
    QPushButton *m_materialsMenu = nullptr;

    // Scenario panel hosts (panel_hosts.cpp): pages shown by a panel of
    // their own, and the overlay of the capital-assessment form.
    bool ShowHostedPage(const QString &scenarioId);
    void LeaveHostedPages(const QString &leftId);
    // The retirement panel drops its result and stops a running data update.
    void StopRetirementActivity();
    // What the catalogue home ends of the page it replaces (home_search.cpp).
    void QuiescePagePanels();
    // The pages whose panel owns the shown result drop it there
    // (result_clearing.cpp); true when the page was one of them.
    bool InvalidateOwnedPanel();
    bool ClearOwnedPanelResult();
    // The retirement and capital-assessment panels show an input error themselves.
    bool ShowPanelInputError(const QString &message, const QString &fieldKey);
    // The texts of the page's choice editors, for the calculation sheet.
    QHash<QString, QHash<double, QString>> PageChoiceTexts() const;
    // The panel of the page writes its own result (panel_exports.cpp); false
    // when the page has no such panel.
    bool WritePanelExport(const QString &path, QString *error, bool *written);
    bool ClearSalaryRaiseResult();
    void ClearPageExtrasResult(bool hadResult);
    void FinishPageResultClearing(bool hadResult);
    bool CalculateInPanel();
    bool ChangeUnitInPanel(int index);
    bool OpenPanelReport();
    bool FillPanelRequest(smarttax::SmartTaxRequest &request, bool *filled);
    void StartedPanelCalculation();
    bool FinishPanelCalculation(const smarttax::SmartTaxResult &result, bool dropped);
    void ReleasePanelHosts();
    void ShowMonthlyPayrollPanel();
    void ShowVehicleTradePanel();
    void ShowCapitalReductionPanel();
    void ShowProcurementPanel();
    void ShowInvoiceTaxPanel();
    void ShowRetirementPanel();
    void ShowTaxCostPanel();
    void ShowLoanInterestPanel();
    void EnsureSalaryPanel();
    void ShowSalaryPanel();
    void ShowCapitalAssessmentPanel();
    void ShowBusinessEntityPanel();
    void ShowAffiliationPanel();
    void ShowPersonalInvoicePanel();
    void EnsureIndividualPanel();
    void ShowIndividualPage();
    void BuildIndividualCompanyPanel();
    bool ValidateIndividualCompanyReference(QString *message, QString *failingKey) const;
    bool ShowIndividualCompanyResult(const smarttax::SmartTaxResult &result);
    bool ClearIndividualCompanyResult();
    bool LayoutIndividualCompanyPage();
    void FitIndividualCompanyPane();
    void FilterIndividualCompanyEvent(QObject *watched, QEvent *event);
    void LeaveIndividualCompanyPage();
    void BuildBossIncomePanel();
    void PlaceBossIncomeRow(const QMap<QString, QString> &labels, const QString &key);
    void WriteFieldValue(const QString &key, double yuan, bool amount);
    int LinkedMode() const;
    void SetLinkedMode(int mode);
    bool ConfirmAnnualSocialSettings(int mode);
    void UpdateAnnualPlanningHints();
    void ApplyLinkedContributions(const smarttax::SmartTaxResult &result);
    void ClearLinkedContributionInputs();
    bool CollectAnnualPlanningRequest(smarttax::SmartTaxRequest &request, QString *message, QString *failingKey);
    bool EditSocialChoice(smarttax::SocialContributionChoice &stored, bool sameGeneration, bool verify);
    bool EditDeductionChoice(smarttax::DeductionChoice &stored, bool sameGeneration, bool verify);
    void EditPeopleSocial();
    void EditPeopleDeductions();
    bool CheckPageChoices(QString *message, QString *failingKey) const;
    void ScheduleAnnualPreview();
    void StopAnnualPreview();
    void FinishAnnualPreview();
    void ReplayAnnualPreview();
    void ReleaseAnnualPreview();
    void RemoveScenarioPanel();
    void SetCapitalAssessmentBusyLook();
    void BeginHostedPage(const QMargins &margins, int spacing, const QString &styleSheet);
    void HidePageWidgets(const QStringList &names);
    QWidget *PageWidget(const QString &name) const;
    void ConnectPageChoices();
    QString PanelSheet(const smarttax::SmartTaxResult &result, const QString &scenarioId) const;

    // Pages whose panels are built into the standard page: the hooks the
    // page cycle calls (salary_panel_hosts.cpp) and the pages themselves
    // (salary_panel_hosts.cpp, transaction_panel_hosts.cpp).
    void BuildPagePanels(const QString &scenarioId);
    void LeavePagePanels();
    bool CalculateInPagePanel();
    bool FinishPagePanelCalculation(const smarttax::SmartTaxResult &result, bool dropped);
    // The multi-source panel's reference data still that of the run; else its
    // message at its field and false.
    bool MultiSourceReferenceStillCurrent();
    bool ChangeUnitInPagePanel(int index);
    bool UpdatePagePanelFields();
    bool ClearPagePanelResult();
    void CapturePagePanelState(const QString &scenarioId, QVariantMap &state) const;
    void ReleasePagePanels();
    void BuildBonusPlanningPanel();
    void RemoveBonusPlanningPanel();
    void BuildSalaryRaisePanel();
    void ArrangeMultiSourceFields();
    bool IsMultiSourceScenario() const;
    void BuildSeverancePanel();
    void BuildTransactionPanels(const QString &scenarioId);
    void LeaveTransactionPanels();
    // shownText receives the text a page stores in place of the calculation
    // sheet (the property-rental page's).
    bool FinishTransactionPanelCalculation(const smarttax::SmartTaxResult &result, QString *status,
                                           QString *shownText);
    bool UpdateTransactionPanelFields();
    void ClearTransactionPanelResult();
    void CaptureTransactionPanelState(const QString &scenarioId, QVariantMap &state) const;
    void ReleaseTransactionPanels();
    void ArrangeInternetLaborFields();
    void BuildVehicleRentalPanel();
    void BuildPropertyRentalPanel();
    std::shared_ptr<SmartTaxSalaryPanelHosts> m_salaryPanels;
    std::shared_ptr<SmartTaxTransactionPanelHosts> m_transactionPanels;

    // The property sale, invoice uplift and batch planning pages
    // (property_sale_host.cpp, invoice_uplift_host.cpp, batch_planning_host.cpp).
    void BuildRemainingPanels(const QString &scenarioId);
    void LeaveRemainingPanels();
    bool FinishRemainingPanelCalculation(const smarttax::SmartTaxResult &result, bool dropped);
    void BuildPropertySalePanel();
    void LeavePropertySalePanel();
    bool FinishPropertySaleCalculation(const smarttax::SmartTaxResult &result);
    // A hosted page's finished result in the shared view, the actions enabled.
    void ShowHostedPageResult(const smarttax::SmartTaxResult &result, int emphasis, const QString &html,
                              QTextOption::WrapMode wrap);
    QPointer<QWidget> m_propertySalePanel;
    QPointer<QWidget> m_propertySaleExtras;
    QPointer<QPushButton> m_propertySaleExtrasButton;
    void BuildInvoiceUpliftPanel();
    void LeaveInvoiceUpliftPanel();
    bool FinishInvoiceUpliftCalculation(const smarttax::SmartTaxResult &result);
    QPointer<QWidget> m_invoiceUpliftFields;
    QList<QPointer<QPushButton>> m_invoiceUpliftLinks;
    Qt::ScrollBarPolicy m_invoiceUpliftVertical = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy m_invoiceUpliftHorizontal = Qt::ScrollBarAsNeeded;
    void BuildBatchPanel();
    void ArrangeBatchActions();
    void LeaveBatchPanel();
    bool IsBatchPage() const;
    bool AddBatchRecord();
    void RemoveBatchRow(int row);
    bool RefreshBatchPage();
    bool RestoreBatchRecords(const QString &scenarioId);
    bool ClearBatchResult();
    void ClearBatchPlanning();
    bool IsBatchCalculationBlocked() const;
    // The batch page's calculate button: off while a record import runs or no row is there.
    void FollowBatchImport();
    bool FinishBatchCalculation(const smarttax::SmartTaxResult &result, bool dropped);
    bool ShowBatchInputError(const QString &message);
    bool FinishBatchImport(SmartTaxRecordImportThread *thread);
    void SaveBatchTemplateSlot();
    std::shared_ptr<SmartTaxBatchPage> m_batchPage;

    // The people table of people-planning (people_planning_records.cpp).
    bool IsPeoplePage() const;
    void BuildPeopleRecordSection(const smarttax::SmartTaxScenario &scenario);
    void AddPeopleRecord();
    void RenumberPeople();
    void TogglePeopleSyncSlot(bool checked);
    void RemovePeopleSlot();
    void ShowRecordMenuSlot(const QPoint &position);
    void UpdatePeopleUnitDecimals();
    void ShowPeopleResults(const smarttax::SmartTaxResult &result);
    void ClearPeopleResults();
    void CapturePeopleState(const QString &scenarioId, QVariantMap &state) const;
    void ApplyPeopleSyncState(const QVariantMap &state);
    void FinishPeopleRestore();
    void KeepImportedPeople();
    QPointer<QCheckBox> m_peopleSync;
    void PlacePeopleResultView();
    void FitPeoplePlanningResult();
    void ArrangePeoplePlanningPage();
    void FilterPeopleResultEvent(QObject *watched, QEvent *event);

    // The result area and every shared widget of the page as the workspace
    // made them: taken before the first page is built, written back when a
    // page is left (smart_tax_workspace.cpp).
    void RestoreResultLayout();
    std::unique_ptr<smarttax::workspace::PageLook> m_pageLook;

    // Scenario data
    QList<smarttax::SmartTaxScenario> m_catalogue;
    QHash<QString, int> m_idIndex;
    QString m_currentId;
    QString m_builtId;
    int m_currentCategory = -1;
    QMap<QString, QVariantMap> m_savedStates;
    QMap<QString, QVariantMap> m_defaultStates;
    bool m_resetting = false;
    bool m_constructed = false;

    // Home
    double m_scale = 1.0;
    QWidget *m_home = nullptr;
    HintLineEdit *m_search = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_grid = nullptr;
    QWidget *m_recentRow = nullptr;
    QLabel *m_recentEmpty = nullptr;
    QList<CategoryButton *> m_tiles;
    QList<QLabel *> m_groupTitles;
    QList<int> m_visibleTiles;
    int m_filterIndex = -1;
    QStringList m_favorites;
    QStringList m_recent;
    int m_homeScroll = 0;

    // Scenario page
    QWidget *m_detail = nullptr;
    QLabel *m_pageTitle = nullptr;
    QLabel *m_pageDescription = nullptr;
    QLabel *m_basisLabel = nullptr;
    QLabel *m_inputTitle = nullptr;
    QLabel *m_resultTitle = nullptr;
    QTabBar *m_tabBar = nullptr;
    QToolButton *m_moreButton = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QSplitter *m_bodySplitter = nullptr;
    QScrollArea *m_formScroll = nullptr;
    QWidget *m_inputForm = nullptr;
    QVBoxLayout *m_formLayout = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearResultButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    // The run time of the boss-income and intermediary calculations.
    QLabel *m_elapsedLabel = nullptr;
    static bool IsTimedScenario(const QString &scenarioId);
    void ShowCalculationTime();

    // The finished result on the page by family, the annual placeholder
    // that folds away under a plan (result_display.cpp).
    bool ReferenceChoicesStillCurrent(const smarttax::SmartTaxResult &result);
    void ShowPageResult(const smarttax::SmartTaxResult &result);
    void CollapseAnnualPlaceholder();
    void SetAnnualPreviewHeight(const QVariant &height);
    void FitAnnualPlanningResult();
    void StopAnnualPlaceholder();
    QWidget *m_headerSpacer = nullptr;
    QPointer<QVariantAnimation> m_placeholderAnimation;
    QPushButton *m_annualMonthly = nullptr;
    QWidget *m_annualLinks = nullptr;
    QWidget *MakeAnnualLinks(QWidget *resultPane);
    QElapsedTimer m_calculationClock;
    ResultBrowser *m_resultBrowser = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_reportButton = nullptr;
    bool m_tabsUpdating = false;
    bool m_pageHosted = false;   // the page built last is shown by a panel of its own

    // Field registry of the page shown
    QMap<QString, QWidget *> m_fieldRows;
    QMap<QString, QLabel *> m_fieldLabels;
    QMap<QString, QWidget *> m_fieldEditors;
    QMap<QString, QLabel *> m_inlineErrors;
    QTableWidget *m_recordTable = nullptr;
    QList<QPair<QGridLayout *, QList<QWidget *>>> m_fieldGrids;
    QLabel *m_recordPageLabel = nullptr;
    QPushButton *m_recordPrevious = nullptr;
    QPushButton *m_recordNext = nullptr;
    int m_recordPage = 0;
    QTableWidget *m_shareholderTable = nullptr;
    QList<EquitySlotButton *> m_seats;
    EquityBoardFrame *m_equityFrame = nullptr;
    EquityTargetButton *m_targetButton = nullptr;
    QLabel *m_shareSummary = nullptr;
    ShareholderPreview *m_preview = nullptr;
    QCheckBox *m_confirmBox = nullptr;

    // Calculation
    int m_currentUnit = 0;
    bool m_unitConverting = false;
    quint64 m_resultGeneration = 0;
    quint64 m_calculationGeneration = 0;
    QString m_calculationScenario;
    SmartTaxCalculationThread *m_calculationThread = nullptr;
    SmartTaxRecordImportThread *m_importThread = nullptr;
    quint64 m_importGeneration = 0;
    QString m_importScenario;
    QPushButton *m_importButton = nullptr;
    QString m_resultHtml;
    smarttax::SmartTaxResult m_lastResult;
    QString m_lastError;

    // Export, report and help
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> m_savePathChooser;
    std::function<bool(const QUrl &)> m_urlOpener;
    std::function<QString(const QString &, const QString &)> m_openPathChooser;
    std::unique_ptr<QTemporaryDir> m_reportFolder;
    QMap<QString, ScenarioHelpDialog *> m_helpDialogs;

    // The teaching-animation links under the scenario page.
    OriginalHelp::Footer *m_helpFooter = nullptr;

    // Panel hosts
    QHBoxLayout *m_bodyRow = nullptr;
    std::unique_ptr<SmartTaxPanelHosts> m_hosts;
};
