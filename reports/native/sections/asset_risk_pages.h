#pragma once

#include "reports/native/charts/asset_charts.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QStringList>

// The asset chapter, pages 61 to 74: the balance table of fifteen asset
// accounts with one chart per five accounts (61 and its copies), the risk
// details paginated by height (62..64 and copies of 64) and the conclusion
// (base page 65). No account with a value drops all fourteen pages. Numbers
// of nine or more characters switch to the wide layout: charts and table
// parts on pages of their own. The deck changes only when everything
// succeeded.
bool BuildAssetRiskPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                         int enterpriseSize, int style, int chartKind, const QStringList &colours,
                         NativeTemplateEdits &deck, QString &error);

bool BuildAssetRiskTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                          int enterpriseSize, AssetRiskChartData &chart, NativeTemplateEdits &edits, QString &error);
