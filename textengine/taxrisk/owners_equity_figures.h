#pragma once

// Owners' equity lines that some asset texts set against their account, in
// the statement's own unit.
struct OwnersEquityFigures
{
    double paidInCapitalOpening = 0.0;
    double paidInCapitalClosing = 0.0;
    double otherComprehensiveIncomeOpening = 0.0;
    double otherComprehensiveIncomeClosing = 0.0;
};
