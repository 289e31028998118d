#include "reports/orchestration/vavorari_report_generation.h"

#include "common/chart_report_composer.h"
#include "reports/commentary/indicator_commentary.h"
#include "reports/generic/generic_report_html.h"
#include "reports/generic/report_chart_pictures.h"
#include "reports/orchestration/chart_template_report.h"
#include "reports/orchestration/report_routes.h"
#include "reports/pptx/pptx_report_writer.h"
#include "textengine/phrases/statement_check_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

QString OutputRoot(const QString &given)
{
    if (!given.isEmpty())
        return given;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Inserts the fallback notice right after the opening body tag.
QString WithFallbackNotice(const QString &page, const QString &reason)
{
    const int body = page.indexOf(QStringLiteral("<body"));
    const int end = body < 0 ? -1 : page.indexOf(QLatin1Char('>'), body);
    if (end < 0)
        return page;
    const QString notice = QStringLiteral("<p class=\"notice\" data-report-fallback=\"historical-tax\">"
                                          "所选税务报告版式生成失败，本报告使用通用版式。原因：%1</p>")
                               .arg(EscapeReportHtml(reason));
    return page.left(end + 1) + notice + page.mid(end + 1);
}

struct RunFolder {
    QDir dir;
    bool keep = false;
    ~RunFolder()
    {
        if (!keep)
            dir.removeRecursively();
    }
};

}   // namespace

bool GenerateVavorariReports(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                             const TaxRiskScore &taxScore, const QString &parameterSummary, QString &reportFolder,
                             QString &error, const QString &outputRoot, int industryIndex, int financialHtmlTheme,
                             int taxHtmlTheme, int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                             const QString &financialPptTheme, const QString &taxPptTheme,
                             const ReportSelection &selection)
{
    reportFolder.clear();
    if ((!selection.financial && !selection.tax) || (!selection.html && !selection.pptx)) {
        error = QStringLiteral("请选择报告类型和文件格式");
        return false;
    }

    const QString root = OutputRoot(outputRoot);
    QDir reports(root);
    const QString reportsName = QStringLiteral("财税分析报告");
    if (!reports.mkpath(reportsName) || !reports.cd(reportsName)) {
        error = QStringLiteral("无法创建报告目录：%1").arg(root);
        return false;
    }
    const QString timeName = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString runName = timeName;
    for (qint64 counter = 1; reports.exists(runName); ++counter)
        runName = timeName + QLatin1Char('_') + QString::number(counter);
    QDir runDir(reports);
    if (!reports.mkdir(runName) || !runDir.cd(runName)) {
        error = QStringLiteral("无法创建本次报告目录");
        return false;
    }
    RunFolder run {runDir};

    const FinancialVavorariResult result = BuildIndicatorCommentary(statements, rules, taxScore, parameterSummary);
    const QString breaks = StatementCheckTexts::BreaksSentence(statements);
    const QString financialPage = BuildFinancialReportHtml(result, breaks);
    const QString taxPage = BuildTaxReportHtml(result, breaks);
    const QString financialHtmlPath = runDir.filePath(QStringLiteral("财务状况分析报告.html"));
    const QString financialPptxPath = runDir.filePath(QStringLiteral("财务状况分析报告.pptx"));
    const QString taxHtmlPath = runDir.filePath(QStringLiteral("税务风险评估报告.html"));
    const QString taxPptxPath = runDir.filePath(QStringLiteral("税务风险评估报告.pptx"));
    LegacyPptConfig config;
    ReportChartMap charts;

    if (selection.html) {
        if (!CopyReportAssets(runDir.absolutePath(), &error))
            return false;
        if (selection.financial) {
            QString html;
            if (!BuildFinancialTemplateReport(statements, rules, industryIndex,
                                              static_cast<unsigned>(financialHtmlTheme), html, error)
                || !WriteReportHtml(financialHtmlPath, html, error))
                return false;
        }
        if (selection.tax) {
            if (static_cast<unsigned>(taxHtmlTheme) > 5) {
                error = QStringLiteral("税务 HTML 主题无效，请重新选择");
                return false;
            }
            QString html;
            QString reason;
            if (!BuildTaxTemplateReport(statements, taxScore, industryIndex, static_cast<unsigned>(taxHtmlTheme),
                                        taxpayerTypeIndex, enterpriseSizeIndex, regionIndex, html, reason)) {
                // The integrated report cuts the tax score out by its block
                // markers, which only the template report writes.
                if (ReportBlockMarkers()) {
                    error = reason;
                    return false;
                }
                if (!PaintReportCharts(result, runDir.absolutePath(), error, charts))
                    return false;
                html = WithFallbackNotice(taxPage, reason);
            }
            if (!WriteReportHtml(taxHtmlPath, html, error))
                return false;
        }
    }

    if (selection.pptx) {
        bool present = false;
        if (!LoadLegacyPptConfigThroughRoutes(config, present, error, QString(), QString()))
            return false;
        const QString financialTheme = selection.financial ? financialPptTheme : QString();
        const QString taxTheme = selection.tax ? taxPptTheme : QString();
        const ReportRoutes &routes = ReportRouteTable();
        bool written = false;
        const QString templateFolder =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/ppt"));
        if (present) {
            if (!LoadLegacyPptConfigThroughRoutes(config, present, error, financialTheme, taxTheme))
                return false;
            written = routes.RunLegacyPresentationJob
                && routes.RunLegacyPresentationJob(statements, rules, taxScore, industryIndex, taxpayerTypeIndex,
                                                   enterpriseSizeIndex, regionIndex, config,
                                                   selection.financial ? financialPptxPath : QString(),
                                                   selection.tax ? taxPptxPath : QString(), error);
            if (!routes.RunLegacyPresentationJob)
                error = QStringLiteral("PPT 生成组件配置无效");
        } else if (selection.tax && !selection.financial && !taxPptTheme.isEmpty()
                   && routes.GenerateNativeTaxPresentation && QDir(templateFolder).exists()) {
            static const QStringList styles {QStringLiteral("commercial"), QStringLiteral("dark"),
                                             QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("white")};
            const int k = styles.indexOf(taxPptTheme);
            if (k < 0) {
                error = QStringLiteral("原生 PPT 模板选择无效");
                return false;
            }
            NativePresentationOptions options;
            options.industryIndex = industryIndex;
            options.taxpayerTypeIndex = taxpayerTypeIndex;
            options.enterpriseSizeIndex = enterpriseSizeIndex;
            options.regionIndex = regionIndex;
            options.styleIndex = 6 + k;
            written =
                routes.GenerateNativeTaxPresentation(templateFolder, taxPptxPath, statements, taxScore, options, error);
        } else {
            if (!LoadLegacyPptConfigThroughRoutes(config, present, error, financialTheme, taxTheme))
                return false;
            if (!PaintReportCharts(result, runDir.absolutePath(), error, charts))
                return false;
            if (selection.financial && !WritePptxFromHtmlReport(financialPptxPath, financialPage, charts, error))
                return false;
            written = !selection.tax || WritePptxFromHtmlReport(taxPptxPath, taxPage, charts, error);
        }
        if (!written)
            return false;
    }

    run.keep = true;
    reportFolder = runDir.absolutePath();
    return true;
}
