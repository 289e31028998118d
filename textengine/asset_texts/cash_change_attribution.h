#pragma once

#include <QString>

// The figures of the cash text that explain a move of cash, in the
// statement's own unit.
struct CashFigures
{
    double closing = 0.0;               // cash, closing
    double opening = 0.0;               // cash, opening
    double nonRecurringOpening = 0.0;   // non-recurring assets
    double nonRecurringClosing = 0.0;
    double financingOpening = 0.0;      // financing liabilities
    double financingClosing = 0.0;
    double contributedOpening = 0.0;    // paid-in capital plus capital reserve
    double contributedClosing = 0.0;
    double netProfit = 0.0;             // reporting-period column
    double undistributedOpening = 0.0;
    double undistributedClosing = 0.0;
    double netProfitFirstColumn = 0.0;
    double netProfitSecondColumn = 0.0;
};

// Where a jump of cash came from (closing well above opening).
QString CashJumpSource(const CashFigures &figures);

// Why cash moved markedly; strong for a move above 50 %, else moderate.
// Requires closing != opening.
QString CashChangeSource(const CashFigures &figures, bool strong);
