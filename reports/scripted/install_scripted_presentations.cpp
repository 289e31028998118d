/*
 * Hooks the legacy configuration loader and presentation job into the shared route table, so
 * report code reaches both through it.
 */
#include "reports/scripted/install_scripted_presentations.h"

#include "reports/orchestration/report_routes.h"
#include "reports/scripted/legacy_ppt_config.h"
#include "reports/scripted/legacy_presentation_job.h"

void InstallScriptedPresentations()
{
    ReportRoutes &routes = ReportRouteTable();
    routes.LoadLegacyPptConfig = ::LoadLegacyPptConfig;
    routes.RunLegacyPresentationJob = ::RunLegacyPresentationJob;
}
