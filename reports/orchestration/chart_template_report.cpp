#include "reports/orchestration/chart_template_report.h"

#include "common/chart_report_composer.h"
#include "reports/orchestration/report_routes.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The program builders keep shared state; each is run by one thread at a time.
QMutex &FinancialLock()
{
    static QMutex lock;
    return lock;
}

QMutex &TaxLock()
{
    static QMutex lock;
    return lock;
}

}   // namespace

bool BuildFinancialTemplateReport(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                                  int industryIndex, unsigned themeIndex, QString &html, QString &error)
{
    if (themeIndex > 5) {
        error = QStringLiteral("财务 HTML 主题无效，请重新选择");
        return false;
    }
    const auto builder = ReportRouteTable().BuildFinancialTemplateProgram;
    if (!builder) {
        error = QStringLiteral("财务状况报告模板组件未安装");
        return false;
    }
    const FinancialStatementSet statementsCopy = statements;
    const FinancialRuleResults rulesCopy = rules;
    QString program;
    QString page;
    bool built = false;
    {
        QMutexLocker locker(&FinancialLock());
        built = builder(statementsCopy, rulesCopy, false, program, page, error, industryIndex,
                        static_cast<int>(themeIndex));
    }
    return built && ComposeChartReport(program, page, static_cast<int>(themeIndex), &html, &error);
}

bool BuildTaxTemplateReport(const FinancialStatementSet &statements, const TaxRiskScore &score, int industryIndex,
                            unsigned themeIndex, int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                            QString &html, QString &error)
{
    if (themeIndex > 5) {
        error = QStringLiteral("税务 HTML 主题无效，请重新选择");
        return false;
    }
    const auto builder = ReportRouteTable().BuildTaxRiskTemplateProgram;
    if (!builder) {
        error = QStringLiteral("税务风险报告模板组件未安装");
        return false;
    }
    const FinancialStatementSet statementsCopy = statements;
    const TaxRiskScore scoreCopy = score;
    QString program;
    QString page;
    bool built = false;
    {
        QMutexLocker locker(&TaxLock());
        built = builder(statementsCopy, scoreCopy, false, program, page, error, industryIndex,
                        static_cast<int>(themeIndex), taxpayerTypeIndex, enterpriseSizeIndex, regionIndex);
    }
    return built && ComposeChartReport(program, page, static_cast<int>(themeIndex), &html, &error);
}
