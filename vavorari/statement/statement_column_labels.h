#pragma once

#include "vavorari/statement/financial_statement_set.h"

// The set with every unnamed value column named by its place (empty, or only
// a measure word such as "金额"): 期初余额 and 期末余额 on the balance sheet,
// 本期金额 and 上期金额 (本年累计金额 beside a cumulative column) on the
// income statement, so no report sentence reads "相比于的" or "注意是“值”".
FinancialStatementSet WithColumnLabels(const FinancialStatementSet &statements);
