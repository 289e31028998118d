#pragma once

#include "reports/native/charts/tax_burden_chart.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

// The tax-burden section, pages 1 to 13: the indicator page and the
// ratio-risk page with or without the VAT burden (the other of each pair
// deleted), the chart "sfl.png" and the conclusion (base page 5). Revenue 0
// drops all thirteen pages. The deck changes only when everything succeeded.
// taxpayerType 0 small-scale, 1 general; enterpriseSize 0 small and micro,
// 1 high-tech, 2 general; region 0 urban, 1 town, 2 other.
bool BuildTaxBurdenPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                         int enterpriseSize, int region, int style, const QStringList &colours,
                         NativeTemplateEdits &deck, QString &error);

// The indicators, the page texts and the conclusion, into edits.
bool BuildTaxBurdenIndicatorPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                  int enterpriseSize, int region, TaxBurdenIndicators &indicators,
                                  NativeTemplateEdits &edits, QString &error);
