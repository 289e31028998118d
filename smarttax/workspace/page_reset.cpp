// Reset of a scenario page: a page worked in its own panel resets in it;
// every other page is rebuilt from the catalogue defaults.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/panels/salaries/widgets/salary_measurement_panel.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/workspace/panel_hosts.h"

#include <QComboBox>
#include <QMessageBox>

using namespace smarttax;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

}   // namespace

void SmartTaxWorkspace::Reset()
{
    const QString id = m_currentId;
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (RetirementUi::IsRetirementScenario(id) && hosts.retirement) {
        ClearResult();   // the inputs stay
        return;
    }
    if (IsTaxCostScenario(id) && hosts.taxCost) {
        hosts.taxCost->InvalidateResult(Is(id, "income-cost") ? 1 : 0);
        return;
    }
    if (Is(id, "salary") && hosts.salary) {
        if (!hosts.salary->ResultDocumentHtml().isEmpty()
            && QMessageBox::question(this, Text("重置本页输入"), Text("清除本页输入和计算结果？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
        hosts.salary->Reset();
        m_savedStates.remove(id);
        m_currentUnit = 0;
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
        return;
    }
    if (Is(id, "monthly-payroll") && hosts.monthlyPayroll) {
        hosts.monthlyPayroll->ClearAll();
        return;
    }
    if (Is(id, "capital-reduction") && hosts.capitalReduction) {
        hosts.capitalReduction->ResetToInitialState();   // it asks its own question
        return;
    }
    if (!id.isEmpty()) {
        if (CaptureScenarioState(id) != m_defaultStates.value(id)
            && QMessageBox::question(this, Text("重置本页输入"),
                                     Text("恢复本场景的原始默认值？当前未保存的输入将清除。"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
        m_savedStates.remove(id);
        // The confirmed contributions and deductions go with the inputs; the
        // bonus, raise and comparison pages drop theirs while rebuilding.
        if (Is(id, "people-planning")) {
            hosts.peopleSocialChoice = SocialContributionChoice();
            hosts.peopleDeductionChoice = DeductionChoice();
        } else if (Is(id, "internet-labor")) {
            hosts.internetLaborSocialChoice = SocialContributionChoice();
            hosts.internetLaborDeductionChoice = DeductionChoice();
        } else if (Is(id, "annual-planning")) {
            hosts.annualSocialChoice = SocialContributionChoice();
            hosts.annualDeductionChoice = DeductionChoice();
        }
        m_resetting = true;
        m_currentUnit = 0;
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    m_builtId.clear();
    ChangeScenario();
    m_resetting = false;
    if (!m_fieldEditors.isEmpty())
        m_fieldEditors.first()->setFocus(Qt::OtherFocusReason);
}
