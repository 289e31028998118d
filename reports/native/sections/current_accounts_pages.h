#pragma once

#include "reports/native/charts/current_accounts_chart.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QColor>

// The current-accounts section, pages 14 to 31: the summary page for the
// number of accounts that are not zero (14..20), the risk table (21, 22),
// the conclusion (base page 23) and the chart "wl.png". No account drops all
// eighteen pages. The deck changes only when everything succeeded.
bool BuildCurrentAccountsPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                               int style, int selector, const QColor &baseColour, NativeTemplateEdits &deck,
                               QString &error);

// The pages' texts, tables and conclusion, and what the chart needs.
bool BuildCurrentAccountsTexts(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                               CurrentAccountsChartData &chart, NativeTemplateEdits &edits, QString &error);
