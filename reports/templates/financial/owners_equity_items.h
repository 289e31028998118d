#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QList>

// The owners'-equity line items of the balance sheet, as copies in statement
// order: the equity section, else the lines under every top-level item whose
// name holds 股东权益 and not 负债. Appends to items. Reentrant.
void FindOwnersEquityItems(const FinancialStatementSet &statements, QList<StatementItem> &items);
