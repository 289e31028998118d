#pragma once

#include <QList>
#include <QString>

#include <array>

// The seven tax dimensions of the tax-health record, in the order the radar
// chart draws its axes.
enum class TaxDimension : int {
    TaxBurden = 0,     // gross margin, VAT, income-tax and expense burdens
    CurrentAccounts,   // receivables, payables and advances
    CostsAndExpenses,  // cost of sales and period expenses
    OwnersEquity,      // movements of the owners'-equity lines
    AssetAccounts,     // inventory, fixed, intangible, financial, deferred-tax assets
    TaxesPayable,      // taxes payable, taxes and surcharges, income tax
    ProfitGains,       // the seven gain and loss lines
};

constexpr int kTaxDimensionCount = 7;

struct TaxDimensionScore
{
    int id = 0;              // the TaxDimension value of the entry
    bool evaluated = false;  // the dimension had data to judge
    double score = 1.0;      // 0 to 1, lowered by deductions
    double weight = 0.0;     // share of the overall score in tens of points
};

struct TaxDimensionNote
{
    int id = 0;  // the TaxDimension value
    QString label;
    QString text;
};

// The tax-health record of one company. The caller makes a fresh one, hands
// it to TaxRiskTexts::EvaluateTaxHealth and owns it afterwards; readers rely
// on overallScore lying in 0..100 and every score in [0, 1].
struct TaxRiskScore
{
    int overallScore = 0;
    std::array<TaxDimensionScore, kTaxDimensionCount> dimensions;
    QString verdict;
    QString summary;
    QList<TaxDimensionNote> normalNotes;    // dimensions in order, reassuring texts
    QList<TaxDimensionNote> abnormalNotes;  // dimensions at risk, advice texts

    TaxRiskScore()
    {
        for (int i = 0; i < kTaxDimensionCount; ++i)
            dimensions[static_cast<size_t>(i)].id = i;
    }

    TaxDimensionScore &Dimension(TaxDimension dimension) { return dimensions[static_cast<size_t>(dimension)]; }
    const TaxDimensionScore &Dimension(TaxDimension dimension) const
    {
        return dimensions[static_cast<size_t>(dimension)];
    }
};
