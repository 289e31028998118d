#include "reports/orchestration/report_routes.h"

ReportRoutes &ReportRouteTable()
{
    static ReportRoutes routes;
    return routes;
}

bool LoadLegacyPptConfigThroughRoutes(LegacyPptConfig &config, bool &present, QString &error,
                                      const QString &financialTheme, const QString &taxTheme)
{
    const ReportRoutes &routes = ReportRouteTable();
    if (routes.LoadLegacyPptConfig)
        return routes.LoadLegacyPptConfig(config, present, error, financialTheme, taxTheme);
    present = false;
    if (financialTheme.isEmpty() && taxTheme.isEmpty())
        return true;
    error = QStringLiteral("当前程序未配置 PPTX 模板，请配置后重试");
    return false;
}
