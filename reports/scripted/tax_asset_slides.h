#pragma once

#include "reports/scripted/script_text.h"
#include "textengine/taxrisk/tax_asset_accounts.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The asset section of the tax deck (template slides 61 to 74): the
// overview table of the fifteen key asset accounts with one chart per five
// accounts ("zc.png", "zc-2.png", "zc-3.png"), the detail pages measured by
// the height of their risk texts and the section's risk pages.

// Header row and one row per account with an amount: name, opening and
// closing in 万元, change amount and change rate.
using AssetOverviewTable = QList<QStringList>;

// Appends the row of one account (amounts divided by 10000 first when yuan)
// and its unscaled opening and closing amounts to raw.
void AppendAssetOverviewRow(const QString &name, bool yuan, double opening, double closing, QList<double> &raw,
                            AssetOverviewTable &table);

// Fills the table and writes one chart script per group of five rows; the
// table stays empty when no account has an amount. False only when a chart
// script cannot be written.
bool BuildAssetOverviewData(const FinancialStatementSet &statements, AssetOverviewTable &table, QString &error,
                            int industryIndex, int theme, int taxpayerType, int enterpriseType, int region);

// The five detail texts of one account: name, amounts in 万元, change rate
// and its numbered risk texts one a line.
void BuildAssetDetailRow(const FinancialStatementSet &statements, const QString &name, bool yuan, double opening,
                         double closing, QStringList &row, int theme, int industryIndex, int taxpayerType,
                         int enterpriseType);

// Slides 61 to 74 from the table BuildAssetOverviewData filled; all fourteen
// deleted when it holds no account. False with "资产分析数据错误1" for a bad
// header or the pagination's message when the detail rows do not fit.
bool WriteAssetSlides(const FinancialStatementSet &statements, AssetOverviewTable &table, ScriptLines &lines,
                      SlidesToDelete &slides, QString &error, int industryIndex, int theme, int taxpayerType,
                      int enterpriseType, int region);
