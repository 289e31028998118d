#pragma once

#include "reports/native/charts/owners_equity_chart.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QStringList>

// The owners'-equity section, pages 45 to 60: the table of the six items
// with the chart "syz.png" (45), the text page for the number of items
// commented (46..51) and the conclusion (base page 52). Nothing changed and
// little retained earnings drop all sixteen pages. The deck changes only
// when everything succeeded.
bool BuildOwnersEquityPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int style, int chartType, const QStringList &colours, NativeTemplateEdits &deck,
                            QString &error);

bool BuildOwnersEquityTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                             OwnersEquityChartData &chart, NativeTemplateEdits &edits, QString &error);
