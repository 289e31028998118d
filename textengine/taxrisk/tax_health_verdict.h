#pragma once

#include "textengine/taxrisk/tax_risk_score.h"

// The texts of the tax-health record, written after its scores: the verdict,
// the summary naming the two weakest dimensions, and the reassuring and
// advice notes per dimension.
namespace TaxHealthVerdict {

// The owners'-equity lines that choose the wording of its advice note.
struct EquityMovement
{
    double paidInCapitalOpening = 0.0;
    double paidInCapitalClosing = 0.0;
    double retainedEarningsOpening = 0.0;
    double retainedEarningsClosing = 0.0;
};

// Needs overallScore and every dimension's evaluated flag and score; sets
// verdict and summary and appends to the two note lists.
void Write(TaxRiskScore &score, const EquityMovement &equity);

} // namespace TaxHealthVerdict
