#pragma once

#include <QStringList>

// Where a balance sheet's lines, in the order a set holds them (the assets
// first), turn from the assets to the liabilities and from those to the
// owners' equity, as the forms' totals close each: the claims begin past the
// assets' grand total (资产总计, the line the claims' grand total equals),
// the equity past the liabilities' total (负债合计, that grand total's first
// term). A sheet printing no group rows leaves these totals the only marks.
// Where a total is not read, or nothing follows it, the first name holding
// 负债 (所有者) begins the part. Pure; safe from any thread.
struct BalanceSections
{
    int claims = 0;  // the first line of the liabilities, or the count
    int equity = 0;  // the first line of the owners' equity, or the count
    bool claimsPastTotal = false;  // the claims begin past the assets' total
};

BalanceSections ReadBalanceSections(const QStringList &names);

// Whether a name is one a balance form prints a section's or a grand total
// under (负债总额 as well as 负债合计).
bool IsBalanceTotalName(const QString &name);
