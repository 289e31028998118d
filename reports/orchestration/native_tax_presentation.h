#pragma once

#include "reports/native/native_template_edits.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

#include <functional>

struct NativePresentationOptions {
    int industryIndex = 0;
    int taxpayerTypeIndex = 0;
    int enterpriseSizeIndex = 0;
    int regionIndex = 0;
    int styleIndex = 6;   // 6 commercial, 7 dark, 8 red, 9 green, 10 white
    bool hideCompanyName = false;   // the cover shows the company's region only
};

// The section builders of the native tax-risk deck, in the order the deck is
// built. They live in their own report family, which sets them when it is
// linked into the program; the fixed arguments a builder takes besides these
// (the chart form 0, an unset base colour, a colour list whose result is
// dropped) are that family's to add. Each appends to the deck and returns
// false with the error set; a member left empty means the family is absent.
struct NativeTaxDeckBuilders {
    using Section = std::function<bool(const FinancialStatementSet &statements, const NativePresentationOptions &,
                                       NativeTemplateEdits &deck, QString &error)>;
    std::function<bool(const TaxRiskScore &, NativeTemplateEdits &deck, QString &error)> BuildNativeScoreSummary;
    std::function<void(const FinancialStatementSet &, bool taxReport, bool hideCompanyName, NativeTemplateEdits &deck)>
        BuildNativeTitlePage;
    Section BuildTaxBurdenPages;
    Section BuildCurrentAccountsPages;
    Section BuildRevenueCostExpensePages;
    Section BuildOwnersEquityPages;
    Section BuildAssetRiskPages;
    Section BuildTaxesPayablePages;
    Section BuildProfitGainsPages;
    // The tax-health chart models, the painted gauge and radar, and their
    // placing (the radar with the score's seventh-dimension flag).
    std::function<bool(const TaxRiskScore &, int styleIndex, NativeTemplateEdits &deck, QString &error)>
        BuildTaxHealthPictures;
    std::function<void(const FinancialStatementSet &, int page, int styleIndex, NativeTemplateEdits &deck)>
        FillNativeSummaryTable;
    std::function<void(const FinancialStatementSet &, int page, int styleIndex, NativeTemplateEdits &deck)>
        FillNativeBalanceSheetTable;
};

// The process-wide table; set it at start-up, before any deck is built.
NativeTaxDeckBuilders &NativeTaxDeckBuilderTable();

// "sw_" (tax) or "cw_" (financial) + the style word + ".pptx"; empty for a
// style index outside 6 .. 10.
QString NativeTemplateFileName(bool forTaxReport, int styleIndex);

// Gathers every edit of the tax deck from a private copy of the statements,
// under one process-wide lock. On failure edits are left as they were.
bool BuildNativeTaxDeck(const FinancialStatementSet &statements, const TaxRiskScore &score,
                        const NativePresentationOptions &options, NativeTemplateEdits &edits, QString &error);

// Stages the style's template as "resources/<name>" beside outputPath (an
// identical copy already there is reused) and applies the edits to that copy.
bool WriteNativePresentation(const QString &templateFolder, const QString &outputPath, bool forTaxReport,
                             int styleIndex, const NativeTemplateEdits &edits, QString &error);

// The tax-risk presentation on one of the five native templates in
// templateFolder ("resources/ppt" beside the program).
bool GenerateNativeTaxPresentation(const QString &templateFolder, const QString &outputPath,
                                   const FinancialStatementSet &statements, const TaxRiskScore &score,
                                   const NativePresentationOptions &options, QString &error);
