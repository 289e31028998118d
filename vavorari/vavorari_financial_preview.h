#pragma once

#include "vavorari/records/financial_vavorari_result.h"
#include "vavorari/vavorari_types.h"

struct FinancialStatementSet;

// The income summary of a statement set: company, period, unit and the
// overview figures (revenue, cost, taxes, period expenses, total profit and
// the three margins that can be computed).
FinancialPreviewData BuildFinancialPreview(const FinancialStatementSet &statements);
