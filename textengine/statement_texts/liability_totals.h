#pragma once

struct FinancialStatementSet;

// Total liabilities at the closing date: the printed 负债合计 or 负债总计, else the current plus the
// non-current liabilities (非流动负债合计, else 长期负债合计).
double ClosingTotalLiabilities(const FinancialStatementSet &statements);
