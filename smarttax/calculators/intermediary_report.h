#pragma once

#include "smarttax/calculators/intermediary.h"

namespace smarttax {

// The report texts of an intermediary fee: markup pieces appended in order,
// recomputing the partial figures they show from the comparison's inputs.
void ExplainOriginalSituation(const IntermediaryComparison &c, QStringList &pieces, bool &bonusPictureShown);
void ExplainLabourInvoiceMode(const IntermediaryComparison &c, QStringList &pieces, bool &bonusPictureShown);
void ExplainEmployeeMode(const IntermediaryComparison &c, QStringList &pieces, bool &bonusPictureShown);
void ExplainAssessedBusinessMode(const IntermediaryComparison &c, QStringList &pieces);
void ExplainBooksBusinessMode(const IntermediaryComparison &c, QStringList &pieces);
void ExplainSoleProprietorshipMode(const IntermediaryComparison &c, QStringList &pieces);
void ExplainLimitedCompanyMode(const IntermediaryComparison &c, QStringList &pieces);

} // namespace smarttax
