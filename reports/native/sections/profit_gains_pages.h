#pragma once

#include "reports/native/charts/profit_gains_chart.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QStringList>

// The profit-and-gains section, pages 88 to 100: the table of the seven gain
// and loss lines whose reporting amount is not 0, with a total and the chart
// "lrcs.png" (88), three detail lines a page (89..91) and the conclusion
// (base page 92). No such line drops all thirteen pages. The deck changes
// only when everything succeeded.
bool BuildProfitGainsPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                           int enterpriseSize, int style, int chartKind, const QStringList &colours,
                           NativeTemplateEdits &deck, QString &error);

bool BuildProfitGainsTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, ProfitGainsChartData &chart, NativeTemplateEdits &edits,
                            QString &error);
