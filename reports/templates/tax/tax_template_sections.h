#pragma once

#include "textengine/phrases/industry_index.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// The section builders of the tax-risk template and what they share. Each
// appends to the chart-script lines, the page lines and the script lines
// placed after the footer, and returns true. Run under the template route's
// lock only: the build state and the layout counters are process-wide.

struct TaxSectionContext
{
    const FinancialStatementSet &statements;
    QStringList &chart;
    QStringList &page;
    QStringList &scripts;
    QString &error;
    int industry;
    int theme;
    int taxpayerType;    // 0 small-scale, 1 general
    int enterpriseSize;  // 0 small and micro, 1 high-tech, 2 general
    int region;          // 0 urban, 1 town, 2 other
};

bool EmitTaxBurdenSection(TaxSectionContext &context);
bool EmitCurrentAccountsSection(TaxSectionContext &context);
bool EmitRevenueCostExpenseSection(TaxSectionContext &context);
bool EmitEquityTaxRiskSection(TaxSectionContext &context);
bool EmitAssetTaxRiskSection(TaxSectionContext &context);
bool EmitTaxesPayableSection(TaxSectionContext &context);
bool EmitProfitItemsSection(TaxSectionContext &context);
void EmitTaxScoreSection(TaxSectionContext &context);

// The state of the current build: the score copy and the section order
// (section ids 0 to 5 as they appear in the report).
const TaxRiskScore &CurrentTaxScore();
const QList<int> &TaxSectionOrder();

// The risk banner's four lines; the outer block stays open. marginTop is the
// outer block's top margin in pixels, 0 for none.
void AppendRiskBanner(QStringList &page, int level, int marginTop);

// A rotation counter: on first use it starts at RandomUpTo(count - 1); every
// use steps it by one, wrapping after count - 1, and returns the new value
// (the value before the step in *before, when given).
int AdvanceRotation(int &counter, bool &started, int count, int *before = nullptr);

// Draws and removes one entry of the pool (RandomUpTo over its size).
template <typename T>
T TakeFromPool(QList<T> &pool);

inline IndustryIndex TaxIndustry(int industry)
{
    return static_cast<IndustryIndex>(industry);
}

// The dark card background of theme 1 and the beige one of theme 3.
inline QString DarkCardGradient()
{
    return QStringLiteral("linear-gradient(to right, #0f1d2d, #07203d)");
}
inline QString BeigeCardGradient()
{
    return QStringLiteral("linear-gradient(180deg, #f9f6ef 100%, #f0e9d7 100%)");
}

int RandomPoolIndex(int size);

// The sections' fifteen inline colours by position 0 to 14 (the card
// numbers 1 to 15 less one): one list for the dark theme 1, one for the
// others, theme 3 differing at position 11.
QString SectionPaletteColor(int theme, int position);

template <typename T>
T TakeFromPool(QList<T> &pool)
{
    return pool.takeAt(RandomPoolIndex(pool.size()));
}

// The Font Awesome name of a score dimension 0 to 6; empty otherwise.
QString DimensionIconName(int dimension);
// One score bar: row is incremented, the colour number drawn from colors is
// removed from it.
void EmitDimensionScoreRow(int &row, const QString &name, double score, double weight, QList<int> &colors,
                           QStringList &page, int theme);
