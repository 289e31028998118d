/*
 * Assembles the whole equity report from sections written elsewhere. The head and title come
 * first, then the current structure, then either the company diagnosis or the partnership roles,
 * then the holder identities and the closing tags. One script list and one HTML list travel
 * through all calls, so call order is page order.
 */
#include "reports/special/equity_design_report.h"

#include "reports/special/equity_sections.h"

#include "common/report_styles.h"

bool BuildEquityDesignReportHtml(QList<EquityShareholder> holders, QList<int> seats, bool companyMode,
                                 QString *chartScript, QString *reportTemplate)
{
    // Working lists local to the call; an early return drops them and leaves the caller's strings
    // as they were.
    QStringList script;
    QStringList html;
    html << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html lang=\"zh-CN\">") << QString()
         << QStringLiteral("<head>") << QStringLiteral("    <meta charset=\"UTF-8\">")
         << QStringLiteral("    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">")
         << ReportBaseStyle() << QStringLiteral("    <title>股权设计分析报告</title>");
    html << QStringLiteral("</head>") << QString() << QStringLiteral("<body>")
         << QStringLiteral("    <div class=\"report-container\">")
         << QStringLiteral("        <div class=\"report-header\">")
         << QStringLiteral("            <h1>股权设计分析报告</h1>")
         << QStringLiteral(
                "            <p class=\"text-muted\">分析现有股权结构问题 · 提供优化解决方案 · 推荐合理股权比例</p>")
         << QStringLiteral("        </div>") << QString();

    // Must come before the diagnosis, whose feature card removes the last HTML entry and continues
    // the block written here.
    if (!equity::AppendCurrentStructureOverview(holders, seats, script, html))
        return false;
    // The two modes exclude each other: a partnership never goes through the structure
    // classification.
    if (companyMode) {
        if (!equity::DiagnoseEquityStructure(holders, seats, script, html))
            return false;
    } else if (!equity::AppendPartnershipRoles(holders, seats, script, html)) {
        return false;
    }
    if (!equity::AppendHolderIdentityVavorari(holders, seats, script, html))
        return false;
    html << QStringLiteral("    </div>") << QStringLiteral("</body>") << QStringLiteral("</html>");

    *chartScript = script.join(QLatin1Char('\n'));
    *reportTemplate = html.join(QLatin1Char('\n'));
    return true;
}
