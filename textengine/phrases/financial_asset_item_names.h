#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QStringList>

// The eleven financial-asset line names, compared by exact equality; both
// spellings 债权/债券 are members.
const QStringList &FinancialAssetItemNames();

// The financial-asset names followed by the fixed-asset and intangible-asset
// names (17): the long-term, non-recurring assets whose sale or purchase can
// explain a move of cash, retained earnings or other equity.
const QStringList &NonRecurringAssetNames();

// Opening and closing sums of the balance-sheet asset lines whose name is
// one of NonRecurringAssetNames() exactly.
struct LongTermAssetSums
{
    double opening = 0.0;
    double closing = 0.0;
};
LongTermAssetSums SumLongTermAssets(const FinancialStatementSet &statements);
