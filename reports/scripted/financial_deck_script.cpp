/*
 * Assembles the script that builds the financial deck. The build stores the rule texts, fixes the
 * output name, loads the continuation script and then runs the writers in one chain, which append
 * to a shared body and a shared list of slides to delete. Some chart writers also fill totals,
 * ratios or item lists that a later slide writer reads, so the chain is ordered by data as well as
 * by slide. WriteDeckScript joins head, body and deletions once the whole chain has returned true.
 */
#include "reports/scripted/financial_deck_script.h"

#include "reports/scripted/balance_total_slides.h"
#include "reports/scripted/deck_cover_slide.h"
#include "reports/scripted/deck_script_frame.h"
#include "reports/scripted/financial_indicator_slides.h"
#include "reports/scripted/income_slides.h"
#include "reports/scripted/key_item_slides.h"
#include "reports/scripted/legacy_ppt_config.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/owners_equity_slides.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/solvency_slides.h"
#include "reports/scripted/statement_table_slides.h"
#include "reports/scripted/strengths_weaknesses_slide.h"
#include "vavorari/statement/financial_statement_set.h"

QString FinancialTemplateFileName(int theme)
{
    // Codes 7 to 11 take the name LegacyPptThemeName gives them; 6 or 12, for example, gives
    // cw_commercial.pptx.
    const QString name = theme >= 7 && theme <= 11 ? LegacyPptThemeName(theme) : QStringLiteral("commercial");
    return QStringLiteral("cw_") + name + QStringLiteral(".pptx");
}

bool BuildFinancialPresentationScript(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                                      bool maskCompany, QString &scriptPath, QString &deckPath, QString &error,
                                      int industryIndex, int theme)
{
    // The rules are not passed to the writers below, so their texts have to be in the store before
    // the chain starts.
    SetFinancialRuleTextStore(rules);
    // The clock is read once and the name kept, so that deckPath and the script head agree on the
    // same output name.
    const QString output = DeckOutputFileName(QStringLiteral("财务报告_"), QDateTime::currentDateTime());
    deckPath = LegacyPptJobDirectory() + QStringLiteral("/report/") + output;
    const QString continuation = LoadRiskContinuationsScript();
    if (continuation.isEmpty()) {
        error = QStringLiteral("财务明细续页资源缺失");
        return false;
    }
    const ScriptLines head = DeckScriptHead(continuation, FinancialTemplateFileName(theme), output);

    const FinancialStatementSet &s = statements;
    const int in = industryIndex;
    ScriptLines body;
    SlidesToDelete slides;
    // These start empty or at zero and carry results from a chart writer to a later slide writer,
    // as keyAssets does for the key asset slides.
    QList<StatementItem> keyAssets;
    QList<StatementItem> keyLiabilities;
    SolvencyRatios solvency;
    double revenueTotal = 0;
    double costTotal = 0;
    QList<IndicatorRow> indicators;
    // The chain runs left to right and stops at the first false. Moving a line can hand a writer
    // an unfilled value: ahead of WriteIncomeCompositionCharts, WriteRevenueItemSlides would take
    // its shares of a revenueTotal of 0.
    const bool built =
        BuildFinancialCoverSlide(s, maskCompany, body, error)
        && WriteAssetTotalsChartScript(s, error, in, theme)
        && WriteTotalAssetsSlide(s, body, slides, error, in, theme)
        && WriteKeyAssetItemsChartScript(s, keyAssets, error, in, theme)
        && WriteKeyAssetItemSlides(s, keyAssets, body, slides, error, in, theme)
        && WriteLiabilityTotalsChartScript(s, error, in, theme)
        && WriteTotalLiabilitiesSlide(s, body, slides, error, in, theme)
        && WriteSolvencyRadarChart(s, solvency, error, in, theme)
        && WriteDebtIndicatorSlide(s, solvency, body, slides, error, in, theme)
        && WriteKeyLiabilityItemsChartScript(s, keyLiabilities, error, in, theme)
        && WriteKeyLiabilityItemSlides(s, keyLiabilities, body, slides, error, in, theme)
        && WriteOwnersEquityChart(s, error, in, theme)
        && WriteOwnersEquityItemSlides(s, body, slides, error, in, theme)
        && WriteIncomeOverviewChart(s, error, in, theme)
        && WriteIncomeOverviewSlide(s, body, slides, error, in, theme)
        && WriteIncomeCompositionCharts(s, revenueTotal, costTotal, error, in, theme)
        && WriteRevenueItemSlides(s, revenueTotal, body, slides, error, in, theme)
        && WriteCostItemSlides(s, costTotal, body, slides, error, in, theme)
        && WriteProfitabilitySlide(s, body, slides, error, in, theme)
        && BuildFinancialIndicatorData(s, indicators, error, in, theme)
        && WriteFinancialIndicatorSlides(s, indicators, body, slides, error, in, theme)
        && WriteStrengthsWeaknessesSlide(s, body, slides, error, in, theme)
        && WriteIncomeStatementTableSlide(s, QStringLiteral("37"), body, error, theme)
        && WriteBalanceSheetTableSlide(s, QStringLiteral("38"), body, error, theme);
    if (!built)
        return false;
    return WriteDeckScript(head, body, slides, QStringLiteral("dc_cw_ppt"), scriptPath, error);
}
