#pragma once

#include <QString>

// The user's text of a statement-import problem, codes 0 to 19; any other
// code gives an empty text. The import reports every problem it recognises
// through it and the analysis workspace shows the text unchanged.
QString StatementProblemMessage(quint32 code);

// The codes the import and the workspace name.
enum StatementProblem : quint32 {
    kProblemBalanceSheetMissing = 0,
    kProblemIncomeStatementMissing = 1,
    kProblemQuarterPageOnly = 2,
    kProblemNoStatement = 3,
    kProblemUnpaired = 4,
    kProblemNoCurrentAssets = 5,
    kProblemNoCurrentLiabilities = 6,
    kProblemNoClosingColumn = 7,
    kProblemNoOpeningColumn = 8,
    kProblemNoBalanceItems = 9,
    kProblemNoRevenueRow = 10,
    kProblemNoCostRow = 11,
    kProblemNoRevenueAndCostRows = 12,
    kProblemNoItemColumn = 13,
    kProblemNoCurrentColumn = 14,
    kProblemNoComparisonColumn = 15,
    kProblemNoIncomeAmounts = 16,
    kProblemBalancePeriod = 17,
    kProblemIncomePeriod = 18,
    kProblemCompanyMismatch = 19,
};
