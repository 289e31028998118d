#pragma once

#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The fifteen key asset accounts of the tax-risk asset pages, in the order
// their tables and charts show them.
const QStringList &TaxAssetAccountNames();

// The account's opening or closing amount in the statement's unit; for
// 固定资产 a missing (0) amount falls back to 固定资产账面价值, 固定资产合计
// and 固定资产净额 in turn, separately for each period.
double TaxAssetAccountAmount(const FinancialStatementSet &statements, const QString &name, bool opening);
