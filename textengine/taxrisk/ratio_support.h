#pragma once

#include "vavorari/statement/financial_statement_set.h"

// What the tax-burden ratio texts share.
namespace RatioSupport {

// The reporting period's revenue is above 30 万元 in the statement's unit.
bool LargeRevenue(const FinancialStatementSet &statements);

} // namespace RatioSupport
