#include "reports/templates/install_template_reports.h"

#include "reports/orchestration/report_routes.h"
#include "reports/templates/financial/financial_template_program.h"
#include "reports/templates/tax/tax_template_program.h"

void InstallTemplateReports()
{
    ReportRoutes &routes = ReportRouteTable();
    routes.BuildFinancialTemplateProgram = BuildFinancialTemplateProgram;
    routes.BuildTaxRiskTemplateProgram = BuildTaxRiskTemplateProgram;
}
