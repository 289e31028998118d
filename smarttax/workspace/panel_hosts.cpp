// The pages the workspace shows through a scenario panel of its own: the
// panel is made once on the first visit, laid into smartTaxDetail, wired to
// the workspace by callbacks, and the standard page is given back exactly
// when the page is left.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/panels/entities/widgets/affiliation_panel.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"
#include "smarttax/panels/salaries/pension_data_transport.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"
#include "smarttax/panels/transactions/intermediary_report_dialog.h"
#include "smarttax/panels/transactions/invoice_tax_panel.h"
#include "smarttax/panels/transactions/loan_interest_panel.h"
#include "smarttax/panels/transactions/procurement_panel.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"
#include "smarttax/panels/transactions/vehicle_trade_panel.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "smarttax/dialogs/calculator_controller.h"
#include "smarttax/workspace/materials_section.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/smart_tax_calculation_thread.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const QColor kIdle(QStringLiteral("#315A80"));

const QString &PayrollTabStyle()
{
    static const QString style = QStringLiteral(
        "QTabBar#smartTaxScenario{font-size:14px;}QTabBar#smartTaxScenario::tab{background:#EDF4FB;color:#164B82;"
        "border:1px solid #C7D9EE;min-height:28px;padding:0 6px;margin-right:3px;font-size:14px;}"
        "QTabBar#smartTaxScenario::tab:selected{background:#1768B3;color:white;border-bottom:2px solid #8EC9FF;}");
    return style;
}

bool IsLoanScenario(const QString &id)
{
    return id == QLatin1String("loan-personal") || id == QLatin1String("loan-corporate");
}

bool IsVehicleTradeScenario(const QString &id)
{
    return id == QLatin1String("vehicle-purchase") || id == QLatin1String("vehicle-sale");
}

bool IsInvoiceTaxScenario(const QString &id)
{
    return id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small");
}

}   // namespace

// --- Page bookkeeping -----------------------------------------------------

QWidget *SmartTaxWorkspace::PageWidget(const QString &name) const
{
    if (name == QLatin1String("_unitLabel")) {
        for (QLabel *label : m_detail->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == m_unitCombo)
                return label;
        }
        return nullptr;
    }
    if (name == QLatin1String("_helpRow")) {
        auto help = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxSourceHelp"));
        return help ? help->parentWidget() : nullptr;
    }
    if (name == QLatin1String("smartTaxBack"))
        return findChild<QWidget *>(name);
    return m_detail->findChild<QWidget *>(name);
}

void SmartTaxWorkspace::BeginHostedPage(const QMargins &margins, int spacing, const QString &styleSheet)
{
    auto layout = qobject_cast<QVBoxLayout *>(m_detail->layout());
    if (!m_hosts->pageSaved) {
        m_hosts->pageSaved = true;
        m_hosts->margins = layout->contentsMargins();
        m_hosts->spacing = layout->spacing();
        m_hosts->detailStyle = m_detail->styleSheet();
        m_hosts->tabStyle = m_tabBar->styleSheet();
        m_hosts->layoutMode = m_detail->property("layoutMode");
        m_hosts->descriptionStyle = m_pageDescription->styleSheet();
        m_hosts->descriptionAlignment = m_pageDescription->alignment();
        m_hosts->formContentsSpacing = m_formScroll->widget()->layout()->spacing();
    }
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    // The panel, not the hidden body, takes the height.
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->layout() == m_bodyRow)
            layout->setStretch(i, 0);
    }
    SetStyleSheetIfChanged(m_detail, styleSheet);
}

void SmartTaxWorkspace::HidePageWidgets(const QStringList &names)
{
    for (const QString &name : names) {
        QWidget *widget = PageWidget(name);
        if (!widget)
            continue;
        bool known = false;
        for (const auto &entry : qAsConst(m_hosts->hidden))
            known = known || entry.first == widget;
        if (!known)
            m_hosts->hidden.append({widget, widget->isHidden()});
        widget->hide();
    }
}

// Puts the panel into the page layout once, with stretch 1.
template <typename PanelType> static void AppendToPage(QWidget *detail, PanelType *panel)
{
    static_cast<QVBoxLayout *>(detail->layout())->addWidget(panel, 1);
}

QString SmartTaxWorkspace::PanelSheet(const SmartTaxResult &result, const QString &scenarioId) const
{
    const auto found = m_idIndex.constFind(scenarioId);
    const SmartTaxScenario scenario = found == m_idIndex.constEnd() ? SmartTaxScenario() : m_catalogue.at(found.value());
    return ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime());
}

// --- Dispatch ---------------------------------------------------------------

bool SmartTaxWorkspace::ShowHostedPage(const QString &id)
{
    if (id == QLatin1String("business-entity"))
        ShowBusinessEntityPanel();
    else if (id == QLatin1String("affiliation"))
        ShowAffiliationPanel();
    else if (IsPersonalInvoiceScenario(id))
        ShowPersonalInvoicePanel();
    else if (IsIndividualTaxScenario(id))
        ShowIndividualPage();
    else if (id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small"))
        ShowInvoiceTaxPanel();
    else if (id == QLatin1String("procurement"))
        ShowProcurementPanel();
    else if (IsLoanScenario(id))
        ShowLoanInterestPanel();
    else if (IsTaxCostScenario(id))
        ShowTaxCostPanel();
    else if (id == QLatin1String("monthly-payroll"))
        ShowMonthlyPayrollPanel();
    else if (IsVehicleTradeScenario(id))
        ShowVehicleTradePanel();
    else if (id == QLatin1String("capital-reduction"))
        ShowCapitalReductionPanel();
    else if (id == QLatin1String("salary"))
        ShowSalaryPanel();
    else if (RetirementUi::IsRetirementScenario(id))
        ShowRetirementPanel();
    else
        return false;
    return true;
}

void SmartTaxWorkspace::StopRetirementActivity()
{
    RetirementUi::Panel *panel = m_hosts->retirement;
    if (!panel)
        return;
    // Replies of requests made before are not written into the page.
    ++panel->inputGeneration;
    panel->SetBusy(false);
    panel->InvalidateResult();
    if (panel->transport && panel->transport->isRunning()) {
        panel->transport->Abort();
        if (auto status = panel->findChild<QLabel *>(QStringLiteral("retirementDataStatus")))
            status->setText(Text("本次更新已取消，保留原地区数据。"));
    }
}

void SmartTaxWorkspace::LeaveHostedPages(const QString &leftId)
{
    LeavePagePanels();
    StopAnnualPreview();
    LeaveIndividualCompanyPage();
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.individual) {
        hosts.individual->SetPageActive(false);
        hosts.individual->hide();
    }
    if (hosts.invoiceTax) {
        hosts.invoiceTax->MarkInactiveInputs(false);
        hosts.invoiceTax->hide();
    }
    if (hosts.retirement) {
        StopRetirementActivity();
        hosts.retirement->active = false;
        hosts.retirement->hide();
    }
    RemoveScenarioPanel();
    // A panel shared by several pages takes none of its messages or marks to
    // the next of them; its results and inputs stay.
    if (hosts.personalInvoice) {
        PersonalInvoicePanel *panel = hosts.personalInvoice;
        panel->SetPageActive(false);
        panel->DropMessages();
        panel->hide();
        for (auto it = panel->hiddenWorkspaceWidgets.cbegin(); it != panel->hiddenWorkspaceWidgets.cend(); ++it)
            it.key()->setVisible(!it.value());
        panel->hiddenWorkspaceWidgets.clear();
    }
    if (hosts.affiliation) {
        hosts.affiliation->SetPageActive(false);
        hosts.affiliation->hide();
    }
    if (hosts.businessEntity) {
        hosts.businessEntity->Deactivate();
        hosts.businessEntity->hide();
        hosts.businessEntity->RestoreHostLayout();
    }
    if (hosts.loanInterest) {
        hosts.loanInterest->SetPageActive(false);
        hosts.loanInterest->DropMessages();
        hosts.loanInterest->hide();
    }
    if (hosts.taxCost) {
        hosts.taxCost->active = false;
        hosts.taxCost->DropMessages();
        hosts.taxCost->hide();   // its hide rejects an open dialog and stops the reveal
    }
    if (hosts.monthlyPayroll) {
        hosts.monthlyPayroll->SetPageActive(false);
        hosts.monthlyPayroll->hide();
    }
    if (hosts.procurement)
        hosts.procurement->hide();
    if (hosts.vehicleTrade) {
        hosts.vehicleTrade->Deactivate();
        hosts.vehicleTrade->DropMessages();
        hosts.vehicleTrade->hide();
    }
    if (hosts.capitalReduction) {
        hosts.capitalReduction->SetPageActive(false);
        hosts.capitalReduction->hide();
    }
    if (hosts.salary) {
        if (leftId == QLatin1String("salary"))
            hosts.salary->ClearResults();
        hosts.salary->hide();
    }

    for (const QPointer<QWidget> &link : qAsConst(hosts.pageLinks))
        delete link.data();
    hosts.pageLinks.clear();

    // Give the standard page back what the hosted page changed.
    if (auto gutter = PageWidget(QStringLiteral("smartTaxBodySplitter")))
        gutter->show();
    for (const char *name : {"leftGutter", "rightGutter"}) {
        if (QWidget *gutter = PageWidget(QLatin1String(name)))
            gutter->show();
    }
    for (const auto &entry : qAsConst(hosts.hidden)) {
        if (entry.first)
            entry.first->setVisible(!entry.second);
    }
    hosts.hidden.clear();
    if (hosts.pageSaved) {
        auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
        layout->setContentsMargins(hosts.margins);
        layout->setSpacing(hosts.spacing);
        SetStyleSheetIfChanged(m_detail, hosts.detailStyle);
        SetStyleSheetIfChanged(m_tabBar, hosts.tabStyle);
        m_detail->setProperty("layoutMode", hosts.layoutMode);
        SetStyleSheetIfChanged(m_pageDescription, hosts.descriptionStyle);
        m_pageDescription->setAlignment(hosts.descriptionAlignment);
        m_formScroll->widget()->layout()->setSpacing(hosts.formContentsSpacing);
        hosts.pageSaved = false;
    }
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->layout() == m_bodyRow)
            layout->setStretch(i, 1);
    }
    m_unitCombo->setEnabled(true);
    m_calculateButton->setEnabled(!m_calculationThread);
}

// --- Full-page hosts ----------------------------------------------------------

void SmartTaxWorkspace::ShowMonthlyPayrollPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.monthlyPayroll) {
        hosts.monthlyPayroll = new MonthlyPayrollPanel(0, m_detail);
        connect(hosts.monthlyPayroll, &MonthlyPayrollPanel::ResultChanged, this, [this] {
            if (m_currentId != QLatin1String("monthly-payroll") || !m_hosts->monthlyPayroll)
                return;
            ++m_resultGeneration;
            m_resultHtml = m_hosts->monthlyPayroll->ResultTableHtml();
        });
        AppendToPage(m_detail, hosts.monthlyPayroll.data());
    }
    BeginHostedPage(QMargins(12, 37, 12, 14), 6,
                    QStringLiteral("QWidget#smartTaxDetail{background:#FFFFFF;color:#163A5F;}") + PayrollTabStyle());
    SetStyleSheetIfChanged(m_tabBar, PayrollTabStyle());
    HidePageWidgets(HostedPageWidgets());
    if (QWidget *category = PageWidget(QStringLiteral("smartTaxRecordingCategory"))) {
        category->move(20, 13);
        category->show();
        category->raise();
    }
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    hosts.monthlyPayroll->show();
    hosts.monthlyPayroll->SetPageActive(true);
    ++m_resultGeneration;
    m_resultHtml = hosts.monthlyPayroll->Result().ok ? hosts.monthlyPayroll->ResultTableHtml() : QString();
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowVehicleTradePanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.vehicleTrade) {
        hosts.vehicleTrade = new VehicleTradePanel(m_detail);
        AppendToPage(m_detail, hosts.vehicleTrade.data());
    }
    BeginHostedPage(QMargins(8, 4, 8, 4), 0, QStringLiteral("QWidget#smartTaxDetail{background:#EDF4FB;color:#163A5F;}"));
    HidePageWidgets(HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario"}));
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    hosts.vehicleTrade->show();
    hosts.vehicleTrade->pageActive = true;
    ++m_resultGeneration;
    m_resultHtml = hosts.vehicleTrade->ResultHtml();
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowCapitalReductionPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.capitalReduction) {
        hosts.capitalReduction = new CapitalReductionPanel(m_detail);
        const auto found = m_idIndex.constFind(QStringLiteral("capital-reduction"));
        const SmartTaxScenario scenario =
            found == m_idIndex.constEnd() ? SmartTaxScenario() : m_catalogue.at(found.value());
        hosts.capitalReduction->SetSheetComposer([scenario](const SmartTaxResult &result) {
            return ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime());
        });
        connect(hosts.capitalReduction, &CapitalReductionPanel::ResultChanged, this, [this] {
            if (m_currentId != QLatin1String("capital-reduction") || !m_hosts->capitalReduction)
                return;
            ++m_resultGeneration;
            m_resultHtml = m_hosts->capitalReduction->ResultHtml();
        });
        AppendToPage(m_detail, hosts.capitalReduction.data());
    }
    BeginHostedPage(QMargins(10, 14, 10, 12), 6, QStringLiteral("QWidget#smartTaxDetail{background:#FFFFFF;color:#163A5F;}"));
    HidePageWidgets(HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario", "smartTaxMoreScenarios", "_helpRow",
                                  "smartTaxSourceHelp"}));
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    hosts.capitalReduction->show();
    hosts.capitalReduction->SetPageActive(true);
    ++m_resultGeneration;
    m_resultHtml = hosts.capitalReduction->ResultHtml();
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowProcurementPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.procurement) {
        hosts.procurement = new ProcurementUi::Panel(m_detail);
        hosts.procurement->ResultChangedHandler = [this] {
            if (m_currentId != QLatin1String("procurement") || !m_hosts->procurement)
                return;
            ++m_resultGeneration;
            m_resultHtml = m_hosts->procurement->SheetHtml();
        };
        AppendToPage(m_detail, hosts.procurement.data());
    }
    BeginHostedPage(QMargins(12, 8, 12, 8), 5, QStringLiteral("QWidget#smartTaxDetail{background:#FFFFFF;color:#163A5F;}"));
    HidePageWidgets(HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario"}));
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    hosts.procurement->show();
    ++m_resultGeneration;
    m_resultHtml = hosts.procurement->SheetHtml();
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowTaxCostPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    SetStyleSheetIfChanged(m_detail, QString());
    if (!hosts.taxCost) {
        hosts.taxCost = new TaxCost::Panel(m_detail);
        hosts.taxCost->SetHintIcon(HintIcon());
        hosts.taxCost->ResultChangedHandler = [this] {
            if (!IsTaxCostScenario(m_currentId) || !m_hosts->taxCost)
                return;
            ++m_resultGeneration;
            // Both sections stand on either page: the last one calculated is the result.
            m_resultHtml = m_hosts->taxCost->fullHtml[m_hosts->taxCost->lastIndex];
        };
        AppendToPage(m_detail, hosts.taxCost.data());
    }
    BeginHostedPage(QMargins(12, 12, 12, 12), 0, QString());
    HidePageWidgets(HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario"}));
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    hosts.taxCost->show();
    hosts.taxCost->active = true;
    hosts.taxCost->setFocus(Qt::OtherFocusReason);
    ++m_resultGeneration;
    m_resultHtml = hosts.taxCost->fullHtml[hosts.taxCost->lastIndex];
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowInvoiceTaxPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.invoiceTax) {
        InvoiceTaxPanel *panel = new InvoiceTaxPanel(m_detail);
        hosts.invoiceTax = panel;
        panel->openScenario = [this](const QString &id) {
            // Deferred: the radio button that asked is still in its handler.
            QTimer::singleShot(0, this, [this, id] { OpenScenario(id); });
        };
        panel->openMaterial = [this](const QString &linkText) { OpenInvoiceTaxEntry(this, linkText); };
        panel->buildReportHtml = [this](const SmartTaxResult &result) {
            SmartTaxResult copy = result;
            copy.html = QStringLiteral("<div style='background-color:#050f28;color:#F0F0F0;padding:18px;line-height:1.8'>")
                + result.html + QStringLiteral("</div>");
            // The panel works on the page's own inputs, so its sheet lists them.
            return ComposeCalculationSheetHtml(copy, CurrentScenario(), QDateTime::currentDateTime());
        };
        panel->ResultChangedHandler = [this] {
            InvoiceTaxPanel *invoice = m_hosts->invoiceTax;
            if (!invoice || !IsInvoiceTaxScenario(m_currentId))
                return;
            ++m_resultGeneration;
            m_resultHtml = invoice->reportHtml;
            m_resultBrowser->setHtml(m_resultHtml);
            const bool has = !m_resultHtml.isEmpty();
            m_exportButton->setEnabled(has);
            m_copyButton->setEnabled(has);
            m_reportButton->setEnabled(has);
        };
        connect(panel->controller, &CalculatorController::BusyChanged, this, [this](bool busy) {
            if (IsInvoiceTaxScenario(m_currentId))
                m_calculateButton->setEnabled(!busy);
        });
        m_bodyRow->addWidget(panel, 1);
    }
    InvoiceTaxPanel *panel = hosts.invoiceTax;
    const bool small = m_currentId == QLatin1String("invoice-small");
    panel->small = small;
    {
        const QSignalBlocker general(panel->generalRadio);
        const QSignalBlocker smallBlocker(panel->smallRadio);
        panel->generalRadio->setChecked(!small);
        panel->smallRadio->setChecked(small);
    }
    if (QWidget *output = panel->inputs.value(QStringLiteral("outputRate")))
        output->setVisible(!small);
    if (QWidget *invoiceType = panel->inputs.value(QStringLiteral("invoiceType")))
        invoiceType->setVisible(small);
    panel->MarkInactiveInputs(true);   // active, editors named smartTaxInput_<key>
    panel->InvalidateResult();
    m_fieldEditors = panel->ActiveInputs();
    panel->unit = 0;
    for (QLabel *label : qAsConst(panel->unitLabels))
        label->setText(Text("元"));
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    BeginHostedPage(QMargins(10, 4, 10, 6), 3, QString());
    // The panel sits in the body row, which keeps the height.
    for (int i = 0; i < m_detail->layout()->count(); ++i) {
        if (m_detail->layout()->itemAt(i)->layout() == m_bodyRow)
            static_cast<QVBoxLayout *>(m_detail->layout())->setStretch(i, 1);
    }
    m_detail->setProperty("layoutMode", QStringLiteral("invoice-tax"));
    QStringList names = HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario", "smartTaxMoreScenarios", "_helpRow"});
    names.removeAll(QStringLiteral("smartTaxIntermediaryPayment"));
    names.removeAll(QStringLiteral("smartTaxMaterialsMenu"));
    names.removeAll(QStringLiteral("pageTitle"));
    HidePageWidgets(names);
    m_pageTitle->clear();
    m_pageTitle->show();
    m_unitCombo->setEnabled(true);
    m_calculateButton->setEnabled(!panel->controller->IsBusy());
    panel->show();
    m_resultHtml.clear();
}

void SmartTaxWorkspace::ShowLoanInterestPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.loanInterest) {
        hosts.loanInterest = new LoanInterestPanel(m_detail);
        AppendToPage(m_detail, hosts.loanInterest.data());
        hosts.loanInterest->ResultChangedHandler = [this] {
            LoanInterestPanel *loan = m_hosts->loanInterest;
            if (!loan || !IsLoanScenario(m_currentId))
                return;
            ++m_resultGeneration;
            m_resultHtml = loan->documents[loan->currentSection == 1 ? 1 : 0];
        };
        hosts.loanInterest->OpenContractHandler = [this] {
            LoanInterestPanel *loan = m_hosts->loanInterest;
            if (loan && IsLoanScenario(m_currentId))
                OpenBusinessDocument(loan->currentSection == 1 ? QStringLiteral("jkht-company")
                                                               : QStringLiteral("jkht-person"));
        };
    }
    BeginHostedPage(QMargins(20, 12, 20, 12), 0, QStringLiteral("QWidget#smartTaxDetail{background:#FFFFFF;color:#164B82;}"));
    HidePageWidgets(HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario", "smartTaxMoreScenarios"}));
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    m_currentUnit = 0;
    LoanInterestPanel *loan = hosts.loanInterest;
    loan->currentSection = m_currentId == QLatin1String("loan-personal") ? 0 : 1;
    loan->show();
    loan->SetPageActive(true);
    ++m_resultGeneration;
    m_resultHtml = loan->documents[loan->currentSection];
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

// --- Salary and retirement ----------------------------------------------------

void SmartTaxWorkspace::EnsureSalaryPanel()
{
    if (m_hosts->salary)
        return;
    auto panel = new SalaryMeasurementPanel(m_detail);
    m_hosts->salary = panel;
    panel->ResultChangedCallback = [this](const QString &html) {
        if (m_currentId != QLatin1String("salary"))
            return;
        m_resultHtml = html;
        m_resultBrowser->setHtml(html);
        const bool has = !html.isEmpty();
        m_exportButton->setEnabled(has);
        m_copyButton->setEnabled(has);
        m_reportButton->setEnabled(has);
    };
    panel->SocialContributionEditor = [this](SocialContributionChoice &choice) {
        SocialContributionDialog dialog(choice, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choice = dialog.Choice();
        return true;
    };
    panel->DeductionItemsEditor = [this](DeductionChoice &choice) {
        DeductionItemsDialog dialog(choice, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choice = dialog.Choice();
        return true;
    };
    m_bodyRow->addWidget(panel, 1);
    panel->hide();
}

void SmartTaxWorkspace::ShowSalaryPanel()
{
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    EnsureSalaryPanel();
    SalaryMeasurementPanel *panel = m_hosts->salary;
    BeginHostedPage(static_cast<QVBoxLayout *>(m_detail->layout())->contentsMargins(),
                    m_detail->layout()->spacing(), m_detail->styleSheet());
    HidePageWidgets({QStringLiteral("pageDescription"), QStringLiteral("_helpRow"), QStringLiteral("smartTaxStatus"),
                     QStringLiteral("smartTaxBodySplitter"), QStringLiteral("leftGutter"),
                     QStringLiteral("rightGutter")});
    // The body row keeps its stretch: the panel sits in it.
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->layout() == m_bodyRow)
            layout->setStretch(i, 1);
    }
    QString error;
    if (!panel->ChangeUnit(m_currentUnit == 1, &error)) {
        m_currentUnit = 0;
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    m_fieldEditors = panel->Inputs();
    for (auto it = panel->Articles().cbegin(); it != panel->Articles().cend(); ++it)
        it.key()->setEnabled(HasMaterial(it.value().startsWith(QLatin1String("original:"))
                                             ? it.value()
                                             : QStringLiteral("original:") + it.value()));
    panel->show();
    m_detail->setProperty("layoutMode", QStringLiteral("salary-measurement"));
    ++m_resultGeneration;
    m_resultHtml = panel->ResultDocumentHtml();
    m_resultBrowser->setHtml(m_resultHtml);
    const bool has = !m_resultHtml.isEmpty();
    m_exportButton->setEnabled(has);
    m_copyButton->setEnabled(has);
    m_reportButton->setEnabled(has);
}

void SmartTaxWorkspace::ShowRetirementPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.retirement) {
        auto panel = new RetirementUi::Panel(m_detail);
        hosts.retirement = panel;
        panel->CalculateHandler = [this] { Calculate(); };
        panel->InputsChangedHandler = [this] {
            if (!RetirementUi::IsRetirementScenario(m_currentId) || !m_hosts->retirement)
                return;
            ClearResult();
            m_hosts->retirement->InvalidateResult();
        };
        panel->UnitChangeHandler = [this](int index) {
            RetirementUi::Panel *retirement = m_hosts->retirement;
            if (!retirement)
                return;
            // The panel converts its own amounts; the workspace follows.
            retirement->ChangeUnit(index);
            if (RetirementUi::IsRetirementScenario(m_currentId)) {
                m_currentUnit = retirement->unit;
                ClearResult();
            }
        };
        panel->SaveHandler = [this] {
            if (RetirementUi::IsRetirementScenario(m_currentId))
                Export();
        };
        panel->ActionGuard = [this] {
            return RetirementUi::IsRetirementScenario(m_currentId) && m_detail->isVisible();
        };
        panel->SocialContributionEditor = [this](SocialContributionChoice &choice) {
            SocialContributionDialog dialog(choice, this);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            choice = dialog.Choice();
            return true;
        };
        AppendToPage(m_detail, panel);
    }
    RetirementUi::Panel *panel = hosts.retirement;
    BeginHostedPage(QMargins(20, 16, 20, 14), 6, m_detail->styleSheet());
    m_fieldEditors = panel->inputs;
    HidePageWidgets({QStringLiteral("smartTaxScenario"), QStringLiteral("pageTitle"), QStringLiteral("pageDescription"),
                     QStringLiteral("_unitLabel"), QStringLiteral("smartTaxUnit"), QStringLiteral("_helpRow"),
                     QStringLiteral("headerSpacer"), QStringLiteral("smartTaxMaterialLinks"),
                     QStringLiteral("smartTaxMaterialsMenu"), QStringLiteral("smartTaxBodySplitter"),
                     QStringLiteral("leftGutter"), QStringLiteral("rightGutter"), QStringLiteral("smartTaxBack")});
    m_currentUnit = panel->unit;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_currentUnit);
    }
    panel->scenarioId = m_currentId;
    panel->active = true;
    panel->show();
    panel->SetBusy(m_calculationThread != nullptr);
    ClearResult();
    LayoutScenarioPage();
}

// --- Capital-assessment overlay -----------------------------------------------

void SmartTaxWorkspace::SetCapitalAssessmentBusyLook()
{
    CapitalAssessmentPanel *panel = m_hosts->overlay;
    if (!panel)
        return;
    QPushButton *button = panel->CalculateButton();
    QWidget *row = button->parentWidget();
    if (m_calculationThread) {
        const bool focused = button->hasFocus();
        button->setEnabled(false);
        if (focused && row) {
            row->setFocusPolicy(Qt::StrongFocus);
            row->setFocus(Qt::OtherFocusReason);
        }
    } else {
        button->setEnabled(true);
        if (row && row->hasFocus())
            button->setFocus(Qt::OtherFocusReason);
    }
}

void SmartTaxWorkspace::ShowCapitalAssessmentPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    RemoveScenarioPanel();
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    hosts.overlayMargins = layout->contentsMargins();
    hosts.overlaySpacing = layout->spacing();
    hosts.overlayStretches.clear();
    for (int i = 0; i < layout->count(); ++i) {
        hosts.overlayStretches << layout->stretch(i);
        layout->setStretch(i, 0);
    }
    hosts.overlayHidden.clear();
    for (QWidget *child : m_detail->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!child->isHidden())
            hosts.overlayHidden << child;
        child->hide();
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto panel = new CapitalAssessmentPanel(m_detail);
    hosts.overlay = panel;
    layout->addWidget(panel, 1);

    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("capitalKind")));
    auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("capitalValue")));
    QLineEdit *value = panel->ValueInput();
    if (combo) {
        if (QAbstractButton *kind = panel->KindGroup()->button(combo->currentData().toInt()))
            kind->setChecked(true);
    }
    if (line) {
        value->setText(line->text());
        value->setValidator(line->validator());
    }
    SetCapitalAssessmentBusyLook();

    if (combo) {
        connect(panel->KindGroup(), QOverload<QAbstractButton *, bool>::of(&QButtonGroup::buttonToggled), panel,
                [combo](QAbstractButton *button, bool checked) {
                    if (!checked)
                        return;
                    const int id = button->objectName().section(QLatin1Char('_'), -1).toInt();
                    const int index = combo->findData(id);
                    if (index >= 0 && index != combo->currentIndex())
                        combo->setCurrentIndex(index);
                });
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), panel, [panel, combo] {
            QAbstractButton *kind = panel->KindGroup()->button(combo->currentData().toInt());
            if (kind && !kind->isChecked())
                kind->setChecked(true);
        });
    }
    if (line) {
        connect(value, &QLineEdit::textChanged, line, [line](const QString &text) {
            if (line->text() != text)
                line->setText(text);
        });
        connect(line, &QLineEdit::textChanged, value, [value](const QString &text) {
            if (value->text() != text)
                value->setText(text);
        });
    }
    connect(panel->CalculateButton(), &QPushButton::clicked, this, [this] {
        Calculate();
        SetCapitalAssessmentBusyLook();
    });
    connect(value, &QLineEdit::returnPressed, panel->CalculateButton(), &QPushButton::click);
    connect(panel->ClearButton(), &QPushButton::clicked, this, [this] { ClearResult(); });
    if (auto material = panel->findChild<QPushButton *>(QStringLiteral("capitalAssessmentMaterial"))) {
        const QString id = QStringLiteral("article-4-1");
        material->setEnabled(HasMaterial(id));
        connect(material, &QPushButton::clicked, this, [this, id] { OpenMaterial(id); });
    }
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    panel->show();
}

void SmartTaxWorkspace::RemoveScenarioPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.overlay)
        return;
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    CapitalAssessmentPanel *panel = hosts.overlay;
    layout->removeWidget(panel);
    // Out of the tree at once; deleted once the signal that got here returned.
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
    hosts.overlay = nullptr;
    layout->setContentsMargins(hosts.overlayMargins);
    layout->setSpacing(hosts.overlaySpacing);
    for (int i = 0; i < hosts.overlayStretches.size() && i < layout->count(); ++i)
        layout->setStretch(i, hosts.overlayStretches.at(i));
    hosts.overlayStretches.clear();
    for (const QPointer<QWidget> &widget : qAsConst(hosts.overlayHidden)) {
        if (widget)
            widget->show();
    }
    hosts.overlayHidden.clear();
}

// --- Calculation ----------------------------------------------------------------

bool SmartTaxWorkspace::CalculateInPanel()
{
    if (CalculateInPagePanel())
        return true;
    const SmartTaxPanelHosts &hosts = *m_hosts;
    const QString &id = m_currentId;
    if (IsIndividualTaxScenario(id) && hosts.individual) {
        int method = 3;
        for (int i = 0; i < 3; ++i) {
            if (IndividualTaxMethodScenarioId(i) == id)
                method = i;
        }
        hosts.individual->Calculate(method);
    } else if (IsInvoiceTaxScenario(id) && hosts.invoiceTax)
        hosts.invoiceTax->Calculate();
    else if (IsTaxCostScenario(id) && hosts.taxCost)
        hosts.taxCost->Calculate(id == QLatin1String("income-cost") ? 1 : 0);
    else if (id == QLatin1String("salary") && hosts.salary)
        hosts.salary->Calculate();
    else if (id == QLatin1String("monthly-payroll") && hosts.monthlyPayroll)
        hosts.monthlyPayroll->Calculate();
    else if (id == QLatin1String("procurement") && hosts.procurement) {
        hosts.procurement->Calculate(0);
        hosts.procurement->Calculate(1);
    } else if (id == QLatin1String("capital-reduction") && hosts.capitalReduction)
        hosts.capitalReduction->StartCalculation();
    else
        return false;
    return true;
}

bool SmartTaxWorkspace::OpenPanelReport()
{
    // The intermediary result opens in the program's own viewer, never in the
    // browser; a shown result (the sheet not empty) makes its report available.
    if (m_currentId != QLatin1String("intermediary"))
        return false;
    if (m_resultHtml.isEmpty())
        return true;
    // One viewer at a time, with the sheet of the result shown.
    for (QDialog *open : findChildren<QDialog *>(QStringLiteral("intermediaryReportDialog")))
        open->close();
    auto dialog = new IntermediaryUi::ReportDialog(m_resultHtml, this);
    dialog->setObjectName(QStringLiteral("intermediaryReportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
    return true;
}

bool SmartTaxWorkspace::ChangeUnitInPanel(int index)
{
    if (ChangeUnitInPagePanel(index))
        return true;
    if (m_currentId != QLatin1String("salary") || !m_hosts->salary)
        return false;
    // The salary panel converts its own amounts, exact to the cent or not at all.
    QString error;
    const int unit = index != 0 ? 1 : 0;
    if (!m_hosts->salary->ChangeUnit(unit == 1, &error)) {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_currentUnit);
        m_statusLabel->setText(error);
        m_hosts->salary->ShowError(error, QString());   // the page's own line: the status is hidden here
        return true;
    }
    m_currentUnit = unit;
    return true;
}

bool SmartTaxWorkspace::FillPanelRequest(SmartTaxRequest &request, bool *filled)
{
    *filled = false;
    if (m_currentId == QLatin1String("individual-company") && m_hosts->individualCompany) {
        QString message;
        QString key;
        if (!ValidateIndividualCompanyReference(&message, &key)) {
            ShowInputError(message, key);
            return false;
        }
    }
    QString message;
    QString key;
    if (!CheckPageChoices(&message, &key)) {
        ShowInputError(message, key);
        return false;
    }
    if (m_currentId == QLatin1String("annual-planning")) {
        if (!CollectAnnualPlanningRequest(request, &message, &key)) {
            ShowInputError(message, key);
            return false;
        }
        *filled = true;
        return true;
    }
    RetirementUi::Panel *panel = m_hosts->retirement;
    if (!RetirementUi::IsRetirementScenario(m_currentId) || !panel)
        return true;
    if (!panel->FillRequest(request, &message, &key)) {
        ShowInputError(message, key);   // shown by the panel
        return false;
    }
    *filled = true;
    return true;
}

void SmartTaxWorkspace::StartedPanelCalculation()
{
    if (RetirementUi::IsRetirementScenario(m_currentId) && m_hosts->retirement)
        m_hosts->retirement->SetBusy(true);
}

bool SmartTaxWorkspace::FinishPanelCalculation(const SmartTaxResult &result, bool dropped)
{
    if (FinishRemainingPanelCalculation(result, dropped))
        return true;
    if (FinishPagePanelCalculation(result, dropped))
        return true;
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.retirement)
        hosts.retirement->SetBusy(false);
    if (m_currentId == QLatin1String("capital-assessment"))
        SetCapitalAssessmentBusyLook();

    RetirementUi::Panel *retirement = hosts.retirement;
    if (retirement && RetirementUi::IsRetirementScenario(m_calculationScenario)) {
        // The panel may have calculated the other retirement id of its page.
        if (m_resultGeneration != m_calculationGeneration || !RetirementUi::IsRetirementScenario(m_currentId)
            || retirement->scenarioId != m_calculationScenario) {
            m_statusLabel->setText(Text("参数或场景已更改，请重新计算。"));
            return true;
        }
        if (!result.ok) {
            ShowInputError(result.message, result.failingKey);   // shown by the panel
            return true;
        }
        SmartTaxResult copy = result;
        copy.html = retirement->ResultHtml(result);
        if (m_calculationScenario == QLatin1String("pension")) {
            const QString note = retirement->BasisSourceNote();   // empty without a base
            if (!note.isEmpty())
                copy.notes << note;
        }
        m_lastResult = copy;
        if (!result.reportHtml.isEmpty())
            m_resultHtml = result.reportHtml;
        else if (m_idIndex.contains(m_calculationScenario))
            m_resultHtml = PanelSheet(copy, m_calculationScenario);
        retirement->ShowResult(result);
        m_copyButton->setEnabled(true);
        m_exportButton->setEnabled(true);
        return true;
    }

    if (!dropped && result.ok && ShowIndividualCompanyResult(result))
        return true;
    if (!dropped && result.ok && m_currentId == QLatin1String("annual-planning")) {
        ApplyLinkedContributions(result);
        // The marks follow once the result is shown.
        QTimer::singleShot(0, this, [this] { UpdateAnnualPlanningHints(); });
    }

    CapitalAssessmentPanel *overlay = hosts.overlay;
    if (overlay && m_currentId == QLatin1String("capital-assessment") && !dropped && result.ok) {
        m_resultHtml = PanelSheet(result, m_currentId);
        m_lastResult = result;
        overlay->ShowResult(DarkenResultHtml(result.html));
        m_resultBrowser->SetStatus(QString(), kIdle);
        m_copyButton->setEnabled(true);
        m_exportButton->setEnabled(true);
        m_reportButton->setEnabled(true);
        m_clearResultButton->setEnabled(true);
        return true;
    }
    return false;
}

void SmartTaxWorkspace::ReleasePanelHosts()
{
    if (!m_hosts)
        return;
    ReleasePagePanels();
    ReleaseAnnualPreview();   // first of the threads, before the calculation
    // The panels' callbacks hold the workspace: cut them before the members go.
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.monthlyPayroll)
        disconnect(hosts.monthlyPayroll, nullptr, this, nullptr);
    if (hosts.capitalReduction) {
        disconnect(hosts.capitalReduction, nullptr, this, nullptr);
        hosts.capitalReduction->SetSheetComposer({});
    }
    if (hosts.procurement)
        hosts.procurement->ResultChangedHandler = nullptr;
    if (hosts.taxCost)
        hosts.taxCost->ResultChangedHandler = nullptr;
    if (hosts.invoiceTax) {
        hosts.invoiceTax->ResultChangedHandler = nullptr;
        hosts.invoiceTax->openScenario = nullptr;
        disconnect(hosts.invoiceTax->controller, nullptr, this, nullptr);
    }
    if (hosts.loanInterest) {
        hosts.loanInterest->ResultChangedHandler = nullptr;
        hosts.loanInterest->OpenContractHandler = nullptr;
    }
    if (hosts.salary) {
        hosts.salary->ResultChangedCallback = nullptr;
        hosts.salary->SocialContributionEditor = nullptr;
        hosts.salary->DeductionItemsEditor = nullptr;
    }
    if (hosts.retirement) {
        RetirementUi::Panel *panel = hosts.retirement;
        panel->CalculateHandler = nullptr;
        panel->InputsChangedHandler = nullptr;
        panel->UnitChangeHandler = nullptr;
        panel->SaveHandler = nullptr;
        panel->ActionGuard = [] { return false; };
        panel->SocialContributionEditor = nullptr;
    }
    if (hosts.businessEntity) {
        hosts.businessEntity->SheetChangedHandler = nullptr;
        hosts.businessEntity->SheetComposer = nullptr;
    }
    if (hosts.affiliation) {
        hosts.affiliation->SheetChangedHandler = nullptr;
        hosts.affiliation->SheetComposer = nullptr;
    }
    if (hosts.personalInvoice) {
        hosts.personalInvoice->SheetChangedHandler = nullptr;
        hosts.personalInvoice->SheetComposer = nullptr;
        hosts.personalInvoice->ShownHandler = nullptr;
        hosts.personalInvoice->hiddenWorkspaceWidgets.clear();
    }
    if (hosts.individual) {
        IndividualTaxPanel *panel = hosts.individual;
        panel->ArticleAvailable = nullptr;
        panel->ArticleOpener = nullptr;
        panel->BusinessIncomeOpener = nullptr;
        panel->SheetComposer = nullptr;
        panel->ResultsChangedHandler = nullptr;
    }
    if (hosts.individualCompany) {
        IndividualCompanyPanel *panel = hosts.individualCompany;
        panel->onChanged = nullptr;
        panel->generation = nullptr;
        panel->canEdit = nullptr;
        panel->showInputError = nullptr;
    }
    delete hosts.overlay.data();
    for (QWidget *panel : std::initializer_list<QWidget *> {
             hosts.monthlyPayroll.data(), hosts.vehicleTrade.data(), hosts.capitalReduction.data(),
             hosts.procurement.data(), hosts.invoiceTax.data(), hosts.retirement.data(), hosts.taxCost.data(),
             hosts.loanInterest.data(), hosts.salary.data(), hosts.businessEntity.data(), hosts.affiliation.data(),
             hosts.personalInvoice.data(), hosts.individual.data()})
        delete panel;
}

const QStringList &HostedPageWidgets()
{
    static const QStringList names {
        QStringLiteral("annualFrameOuter"),      QStringLiteral("annualFrameInner"),
        QStringLiteral("smartTaxAnnualLinks"),   QStringLiteral("smartTaxBreadcrumb"),
        QStringLiteral("pageTitle"),             QStringLiteral("smartTaxIntermediaryPayment"),
        QStringLiteral("smartTaxBack"),          QStringLiteral("_unitLabel"),
        QStringLiteral("smartTaxUnit"),          QStringLiteral("headerSpacer"),
        QStringLiteral("pageDescription"),       QStringLiteral("smartTaxMaterialLinks"),
        QStringLiteral("smartTaxMaterialsMenu"), QStringLiteral("smartTaxBasis"),
        QStringLiteral("smartTaxBodySplitter"),  QStringLiteral("leftGutter"),
        QStringLiteral("rightGutter")};
    return names;
}

QStringList HostedPageWidgetsAnd(std::initializer_list<const char *> more)
{
    QStringList names = HostedPageWidgets();
    for (const char *name : more)
        names << QLatin1String(name);
    return names;
}
