// Dropping a shown result on the pages whose panel owns it: the panel
// clears its own views, the page only forgets the sheet it kept.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"
#include "smarttax/panels/transactions/invoice_tax_panel.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"
#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/salary_panel_hosts.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBrowser>
#include <QPushButton>
#include <QSplitter>

using namespace smarttax;

namespace {

const QColor kIdle(QStringLiteral("#315A80"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

bool SmartTaxWorkspace::InvalidateOwnedPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    const QString &id = m_currentId;
    if (IsIndividualTaxScenario(id) && hosts.individual) {
        for (int method = 0; method < 4; ++method)
            hosts.individual->InvalidateMethodResult(method);
        return true;
    }
    if (id == QLatin1String("monthly-payroll") && hosts.monthlyPayroll) {
        hosts.monthlyPayroll->InvalidateResults(QString());
        hosts.monthlyPayroll->RefreshTable();
        return true;
    }
    if (id == QLatin1String("capital-reduction") && hosts.capitalReduction) {
        hosts.capitalReduction->ClearResult();
        return true;
    }
    return false;
}

bool SmartTaxWorkspace::ClearOwnedPanelResult()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    const QString &id = m_currentId;
    const auto forgetSheet = [this](bool withClear) {
        ++m_resultGeneration;
        m_resultHtml.clear();
        m_exportButton->setEnabled(false);
        m_copyButton->setEnabled(false);
        m_reportButton->setEnabled(false);
        if (withClear)
            m_clearResultButton->setEnabled(false);
    };
    if (IsIndividualTaxScenario(id) && hosts.individual) {
        for (int method = 0; method < 4; ++method)
            hosts.individual->InvalidateMethodResult(method);
        return true;
    }
    if ((id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small")) && hosts.invoiceTax) {
        hosts.invoiceTax->InvalidateResult();
        return true;
    }
    if (RetirementUi::IsRetirementScenario(id) && hosts.retirement) {
        forgetSheet(false);
        hosts.retirement->InvalidateResult();
        return true;
    }
    if (id == QLatin1String("capital-assessment") && hosts.overlay) {
        forgetSheet(true);
        m_resultBrowser->clear();
        ClearInputErrors();
        hosts.overlay->InvalidateResult();
        return true;
    }
    if (IsTaxCostScenario(id) && hosts.taxCost) {
        hosts.taxCost->InvalidateResult(0);
        hosts.taxCost->InvalidateResult(1);
        return true;
    }
    if (id == QLatin1String("salary") && hosts.salary) {
        hosts.salary->ClearResults();
        ++m_resultGeneration;
        return true;
    }
    if (id == QLatin1String("capital-reduction") && hosts.capitalReduction) {
        hosts.capitalReduction->ClearResult();
        return true;
    }
    return false;
}

bool SmartTaxWorkspace::ClearSalaryRaiseResult()
{
    SalaryRaisePanel *panel = m_salaryPanels ? m_salaryPanels->raise.data() : nullptr;
    if (m_currentId != QLatin1String("salary-raise") || !panel)
        return false;
    const bool hadResult = !m_resultHtml.isEmpty();
    m_resultBrowser->FinishReveal();
    ClearInputErrors();
    ++m_resultGeneration;
    m_resultHtml.clear();
    m_exportButton->setEnabled(false);
    m_copyButton->setEnabled(false);
    m_reportButton->setEnabled(false);
    if (auto monthly = findChild<QWidget *>(QStringLiteral("smartTaxAnnualMonthly")))
        monthly->hide();
    m_clearResultButton->setEnabled(false);
    StyleResultBrowser(m_resultBrowser, 0);
    m_resultBrowser->clear();
    m_resultBrowser->SetStatus(QString(), kIdle);
    m_resultBrowser->setAccessibleDescription(hadResult ? Text("参数已变更，请重新测算。") : Text("尚未测算。"));
    panel->FitResultHeight();
    return true;
}

void SmartTaxWorkspace::ClearPageExtrasResult(bool hadResult)
{
    // The time of the dropped calculation goes with it.
    if (m_currentId == QLatin1String("boss-income") || m_currentId == QLatin1String("intermediary")) {
        if (auto elapsed = m_detail->findChild<QLabel *>(QStringLiteral("bossIncomeElapsed")))
            elapsed->clear();
    }
    // The second result of the VAT-burden page belongs to the same inputs.
    m_dualResultHtml.clear();
    if (auto dualReport = findChild<QPushButton *>(QStringLiteral("smartTaxDualOpenReport")))
        dualReport->setEnabled(false);
    const bool intermediary = m_currentId == QLatin1String("intermediary");
    for (ResultBrowser *view : qAsConst(m_optionViews)) {
        view->SetStatus(hadResult ? Text("参数已变更，请重新计算") : Text("尚未测算"), kIdle);
        if (intermediary)
            view->setProperty("intermediaryOriginalHtml", QVariant());
    }
    if (intermediary) {
        // A report of the old result is not left open beside the new inputs.
        for (QDialog *dialog : findChildren<QDialog *>(QStringLiteral("intermediaryReportDialog")))
            dialog->close();
    }
}

void SmartTaxWorkspace::FinishPageResultClearing(bool hadResult)
{
    if (m_currentId == QLatin1String("annual-planning")) {
        m_lastFittedWidth = 0;
        m_resultBrowser->setMinimumHeight(130);
        m_resultBrowser->setMaximumHeight(130);
        if (m_bodySplitter->count() > 1)
            m_bodySplitter->widget(1)->setMinimumHeight(155);
        m_detail->setMinimumHeight(0);
        setMinimumHeight(0);
    } else if (m_currentId == QLatin1String("boss-income")) {
        m_resultBrowser->SetStatus(QString(), kIdle);
        m_resultBrowser->setAccessibleDescription(hadResult ? Text("参数已变更，请重新测算") : Text("尚未测算"));
    }
}

bool SmartTaxWorkspace::ShowPanelInputError(const QString &message, const QString &fieldKey)
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (RetirementUi::IsRetirementScenario(m_currentId) && hosts.retirement) {
        hosts.retirement->ShowInputError(message, fieldKey);
        return true;
    }
    CapitalAssessmentPanel *panel = hosts.overlay;
    if (m_currentId != QLatin1String("capital-assessment") || !panel)
        return false;
    panel->InvalidateResult();
    panel->ResultView()->setHtml(QStringLiteral("<p style='color:#B4233F'>%1</p>").arg(message.toHtmlEscaped()));
    if (fieldKey == QLatin1String("capitalValue")) {
        QLineEdit *value = panel->ValueInput();
        value->setProperty("inputError", true);
        value->style()->unpolish(value);
        value->style()->polish(value);
        value->setFocus(Qt::OtherFocusReason);
    }
    return true;
}
