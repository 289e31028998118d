#pragma once

#include "textengine/rules/conclusion_figures.h"
#include "textengine/rules/conclusion_tags.h"

#include <QString>

// Appends the verdict clauses after "…”的特点，": the judgement of the
// condition and the main business, the warnings on non-recurring income and
// the closing recommendation with the improvement focus. dominantName is the
// non-recurring line that contributes most (empty when none is positive).
void AppendVerdictClauses(QString &paragraph, const FinancialStatementSet &statements, const ConclusionFigures &figures,
                          const ConclusionTags &tags, const QString &dominantName, IndustryIndex industry);
