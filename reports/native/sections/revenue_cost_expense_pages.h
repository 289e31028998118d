#pragma once

#include "reports/native/charts/revenue_cost_expense_charts.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QStringList>

// The revenue, cost and expense section, pages 32 to 44: the revenue-and-cost
// table (32, or 33 for a cumulative second column), the expense table (34 or
// 35), both with the texts of the profit rules drawn, their charts, and the
// conclusion (base page 36). Without an expense-side rule the thirteen pages
// go. The deck changes only when everything succeeded.
bool BuildRevenueCostExpensePages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                  int style, const QStringList &colours, NativeTemplateEdits &deck, QString &error);

bool BuildRevenueCostExpenseTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                   RevenueCostExpenseChartData &chart, NativeTemplateEdits &edits, QString &error);
