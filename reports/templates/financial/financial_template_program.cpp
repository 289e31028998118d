#include "reports/templates/financial/financial_template_program.h"

#include "common/chart_report_composer.h"
#include "common/company_city.h"
#include "common/report_palette.h"
#include "common/report_styles.h"
#include "reports/templates/financial/financial_template_sections.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/narrative_phrases.h"

namespace {

// Guarded by the template route's lock.
int g_sectionLayoutVariant = 0;
FinancialRuleResults &StoredRuleTexts()
{
    static FinancialRuleResults texts;
    return texts;
}

double TotalLiabilities(const FinancialStatementSet &statements, bool opening)
{
    const double total = statements.Amount(QStringLiteral("负债总计"), opening);
    if (total != 0)
        return total;
    const double current = statements.Amount(QStringLiteral("流动负债合计"), opening);
    double nonCurrent = statements.Amount(QStringLiteral("非流动负债合计"), opening);
    if (nonCurrent == 0)
        nonCurrent = statements.Amount(QStringLiteral("长期负债合计"), opening);
    return current != 0 || nonCurrent != 0 ? current + nonCurrent : 0.0;
}

void CloseGroup(QStringList &page)
{
    page << QStringLiteral("        </div>") << QString();
}

void AppendFooter(QStringList &page, int theme, const QString &year)
{
    const QString note = QStringLiteral("<p class=\"text-gray-400 text-sm mt-4\">财务状况分析报告 &copy; ") + year
                         + QStringLiteral("</p>");
    const QString bar = QStringLiteral(
        "<div class=\"w-full h-1 bg-gradient-to-r from-success via-primary to-danger rounded-full\"></div>");
    if (theme == 2 || theme == 5) {
        page << QStringLiteral("    </div>") << QStringLiteral("    <div class=\"mt-12 text-center\">")
             << QStringLiteral("        ") + bar << QStringLiteral("        ") + note << QStringLiteral("    </div>");
    } else {
        page << QStringLiteral("        <div class=\"mt-12 text-center\">") << QStringLiteral("            ") + bar
             << QStringLiteral("            ") + note << QStringLiteral("        </div>") << QStringLiteral("    </div>");
    }
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
}

} // namespace

int SectionLayoutVariant()
{
    return g_sectionLayoutVariant;
}

const FinancialRuleResults &RuleTexts()
{
    return StoredRuleTexts();
}

bool BuildFinancialTemplateProgram(const FinancialStatementSet &input, const FinancialRuleResults &rules,
                                   bool hideCompany, QString &program, QString &page, QString &error,
                                   int industryIndex, int themeIndex)
{
    g_sectionLayoutVariant = RandomUpTo(5);
    StoredRuleTexts() = rules;
    const FinancialStatementSet statements = WithColumnLabels(input);

    const double assetsOpening = statements.Amount(QStringLiteral("资产合计"), true);
    const double assetsClosing = statements.Amount(QStringLiteral("资产合计"), false);
    if (assetsOpening == 0 && assetsClosing == 0) {
        error = QStringLiteral("该报表中企业的资产合计期初、期末均为0\n属于 未开展经营 或 已注销 的企业\n无需生成财务报告");
        return false;
    }
    const double liabilitiesOpening = TotalLiabilities(statements, true);
    const double liabilitiesClosing = TotalLiabilities(statements, false);

    const QString period = ReportPeriodText(statements);

    QStringList chart;
    QStringList lines = ReportHeadLines(ReportCardStyles(static_cast<ReportStyleIndex>(themeIndex)), statements,
                                        hideCompany, QStringLiteral("财务状况分析报告"),
                                        NarrativePhrases().FinancialReportSubtitle());
    lines << StatementCheckLines(statements);

    using Builder = bool (*)(const FinancialStatementSet &, QStringList &, QStringList &, QString &, int, int);
    const auto run = [&](Builder builder) {
        return builder(statements, chart, lines, error, industryIndex, themeIndex);
    };
    if (!run(EmitAssetsSection))
        return false;
    if ((assetsOpening != 0 || assetsClosing != 0) && !run(EmitAssetItemDetails))
        return false;
    CloseGroup(lines);
    if (!run(EmitLiabilitiesSection))
        return false;
    bool solvencyShown = false;
    if (!EmitSolvencySection(statements, chart, lines, error, solvencyShown, industryIndex, themeIndex))
        return false;
    if ((liabilitiesOpening != 0 || liabilitiesClosing != 0)
        && !EmitLiabilityItemDetails(statements, chart, lines, solvencyShown, error, industryIndex, themeIndex))
        return false;
    CloseGroup(lines);
    if (!run(EmitOwnersEquitySection))
        return false;
    if ((assetsOpening - liabilitiesOpening != 0 || assetsClosing - liabilitiesClosing != 0)
        && !run(EmitEquityItemDetails))
        return false;
    CloseGroup(lines);
    for (Builder builder : {EmitIncomeStatementSection, EmitCostRevenueStructure, EmitMarginGauges, EmitProfitSummary}) {
        if (!run(builder))
            return false;
    }
    CloseGroup(lines);
    if (!run(EmitKeyIndicatorsSection))
        return false;
    CloseGroup(lines);
    const bool markers = ReportBlockMarkers();
    if (markers)
        lines << QStringLiteral("<!--report-block:financial-summary:begin-->");
    if (!run(EmitSummarySection) || !run(EmitOverallVavorari))
        return false;
    if (markers)
        lines << QStringLiteral("<!--report-block:financial-summary:end-->");
    AppendFooter(lines, themeIndex, period.left(4));

    program = JoinedLines(chart);
    page = JoinedLines(lines);
    return true;
}
