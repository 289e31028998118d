#pragma once

#include <QStringList>

// The eleven financial-asset line names, compared by exact equality; both
// spellings 债权/债券 are members.
const QStringList &FinancialAssetItemNames();

// The financial-asset names followed by the fixed-asset and intangible-asset
// names (17): the long-term, non-recurring assets whose sale or purchase can
// explain a move of cash or retained earnings.
const QStringList &NonRecurringAssetNames();
