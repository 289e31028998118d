// The sheet of a page whose panel keeps its own result: the panel writes it.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/capital_reduction_panel.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"
#include "smarttax/panels/transactions/invoice_tax_panel.h"
#include "smarttax/panels/transactions/loan_interest_panel.h"
#include "smarttax/panels/transactions/tax_cost_panel.h"
#include "smarttax/panels/transactions/vehicle_trade_panel.h"
#include "smarttax/payroll/monthly_payroll_panel.h"
#include "smarttax/workspace/panel_hosts.h"

using namespace smarttax;

bool SmartTaxWorkspace::WritePanelExport(const QString &path, QString *error, bool *written)
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    const QString &id = m_currentId;
    if (id == QLatin1String("business-entity") && hosts.businessEntity)
        *written = hosts.businessEntity->SaveSheet(path, error);
    else if (IsIndividualTaxScenario(id) && hosts.individual)
        *written = hosts.individual->ExportResult(path, error, -1);   // every method's section
    else if ((id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small")) && hosts.invoiceTax)
        *written = hosts.invoiceTax->SaveResult(path, error);
    else if (IsPersonalInvoiceScenario(id) && hosts.personalInvoice)
        *written = hosts.personalInvoice->SaveSheet(hosts.personalInvoice->activeSection, path, error);
    else if ((id == QLatin1String("loan-personal") || id == QLatin1String("loan-corporate")) && hosts.loanInterest)
        *written = hosts.loanInterest->SaveResultHtml(path, error);
    else if (IsTaxCostScenario(id) && hosts.taxCost)
        *written = hosts.taxCost->SaveResult(path, error);
    else if ((id == QLatin1String("vehicle-purchase") || id == QLatin1String("vehicle-sale")) && hosts.vehicleTrade)
        *written = hosts.vehicleTrade->SaveResultHtml(path, error);
    else if (id == QLatin1String("monthly-payroll") && hosts.monthlyPayroll)
        *written = hosts.monthlyPayroll->ExportResult(path, error);
    else if (id == QLatin1String("capital-reduction") && hosts.capitalReduction)
        *written = hosts.capitalReduction->ExportResult(path, error);
    else
        return false;
    return true;
}
