/*
 * Connects the section builders to the table through which the native route calls them. Builders
 * whose signature fits their slot are stored by address; the others are wrapped in lambdas that
 * unpack the options into the builder's own argument list and fix the chart choices. Nothing is
 * built here: the work starts when a slot is called.
 */
#include "reports/native/sections/native_deck_install.h"

#include "reports/native/charts/tax_health_charts.h"
#include "reports/native/sections/asset_risk_pages.h"
#include "reports/native/sections/cover_tables.h"
#include "reports/native/sections/current_accounts_pages.h"
#include "reports/native/sections/owners_equity_pages.h"
#include "reports/native/sections/profit_gains_pages.h"
#include "reports/native/sections/revenue_cost_expense_pages.h"
#include "reports/native/sections/score_summary.h"
#include "reports/native/sections/tax_burden_pages.h"
#include "reports/native/sections/taxes_payable_pages.h"
#include "reports/orchestration/native_tax_presentation.h"

#include <QColor>

namespace {

// The tax-health gauge on the score summary and the radar on the dimension
// page the score uses, the radar colour drawn.
bool BuildTaxHealthPictures(const TaxRiskScore &score, int style, NativeTemplateEdits &deck, QString &error)
{
    // The chain stops at the first step that fails. Its order matters: both pictures are painted
    // from the model, and each image must be painted before it is placed.
    TaxHealthChartModel model;
    QByteArray gauge;
    QByteArray radar;
    return BuildTaxHealthChartModels(score, style, QString(), model, error) && PaintTaxGauge(model, gauge, error)
        && PlaceTaxGaugeImage(gauge, deck, error) && PaintTaxRadar(model, radar, error)
        && PlaceTaxRadarImage(radar, score.Dimension(TaxDimension::ProfitGains).evaluated, deck, error);
}

}   // namespace

void InstallNativeTaxDeckBuilders()
{
    using Options = NativePresentationOptions;
    // Bound as a reference so that the assignments reach the shared table and not a copy of it.
    NativeTaxDeckBuilders &table = NativeTaxDeckBuilderTable();
    table.BuildNativeScoreSummary = &BuildNativeScoreSummary;
    table.BuildNativeTitlePage = &BuildNativeTitlePage;
    // The one section here that is given the region. The empty list passes no colours of its own.
    table.BuildTaxBurdenPages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                   QString &error) {
        return BuildTaxBurdenPages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.enterpriseSizeIndex,
                                   o.regionIndex, o.styleIndex, QStringList(), deck, error);
    };
    // The options carry no chart selector or base colour for this section, so it gets 0 and a
    // default QColor, which Qt treats as invalid.
    table.BuildCurrentAccountsPages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                         QString &error) {
        return BuildCurrentAccountsPages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.styleIndex, 0,
                                         QColor(), deck, error);
    };
    // This builder takes no enterprise size; the style follows the taxpayer type directly. Both
    // are plain integers, so the compiler would not notice a swap.
    table.BuildRevenueCostExpensePages = [](const FinancialStatementSet &set, const Options &o,
                                            NativeTemplateEdits &deck, QString &error) {
        return BuildRevenueCostExpensePages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.styleIndex,
                                            QStringList(), deck, error);
    };
    // The 0 is the chart type, and it must stay between the style and the colours.
    table.BuildOwnersEquityPages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                      QString &error) {
        return BuildOwnersEquityPages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.styleIndex, 0,
                                      QStringList(), deck, error);
    };
    // Enterprise size comes before the style here, unlike in the owners'-equity call above.
    table.BuildAssetRiskPages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                   QString &error) {
        return BuildAssetRiskPages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.enterpriseSizeIndex,
                                   o.styleIndex, 0, QStringList(), deck, error);
    };
    // Takes the enterprise size but no chart number, so the colour list follows the style.
    table.BuildTaxesPayablePages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                      QString &error) {
        return BuildTaxesPayablePages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.enterpriseSizeIndex,
                                      o.styleIndex, QStringList(), deck, error);
    };
    // The order is taxpayer type, enterprise size, style, then 0 as the chart kind.
    table.BuildProfitGainsPages = [](const FinancialStatementSet &set, const Options &o, NativeTemplateEdits &deck,
                                     QString &error) {
        return BuildProfitGainsPages(set, IndustryIndex(o.industryIndex), o.taxpayerTypeIndex, o.enterpriseSizeIndex,
                                     o.styleIndex, 0, QStringList(), deck, error);
    };
    // The function is local to this source, so the table is the way for other code to reach it.
    table.BuildTaxHealthPictures = &BuildTaxHealthPictures;
    table.FillNativeSummaryTable = &FillNativeSummaryTable;
    table.FillNativeBalanceSheetTable = &FillNativeBalanceSheetTable;
}
