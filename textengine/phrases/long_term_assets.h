#pragma once

#include "vavorari/statement/financial_statement_set.h"

// The balance-sheet lines counted as long-term assets when a rise of
// retained earnings or other equity may come from disposing of them: the
// financial investments, investment property, fixed and intangible assets.
struct LongTermAssetSums
{
    double opening = 0.0;
    double closing = 0.0;
};

// Sums the asset lines whose name equals one of those names exactly.
LongTermAssetSums SumLongTermAssets(const FinancialStatementSet &statements);
