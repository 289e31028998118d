#pragma once

#include "vavorari/statement/financial_statement_set.h"

StatementItem DeckStatementItem(const QString &name, double opening, double closing);

// A half-year statement in 元 in which every section of the native deck has
// something to show: current accounts, owners' equity, assets, taxes payable
// and gain lines; the company name holds "<", "&" and quotes.
FinancialStatementSet DeckStatements();
