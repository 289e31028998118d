#pragma once

#include "common/random_picker.h"
#include "tests/textengine/phrases/statement_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QList>

#include <vector>

// One evaluation with the picker answering the given indices in turn: the
// ids it appended and the bounds of its draws.
struct RuleEvaluation {
    QList<int> ids;
    std::vector<quint32> bounds;
};

using Evaluator = void (FinancialTexts::*)(const FinancialStatementSet &, std::vector<FinancialRuleId> &,
                                           IndustryIndex) const;

inline RuleEvaluation Evaluate(Evaluator evaluator, const FinancialStatementSet &statements, IndustryIndex industry = 0,
                               std::vector<quint32> picks = {}, std::vector<FinancialRuleId> ids = {})
{
    ScriptedPicker picker(std::move(picks));
    const ScopedRandomPicker installed(picker);
    (FinancialTexts().*evaluator)(statements, ids, industry);
    RuleEvaluation evaluation;
    evaluation.ids = QList<int>(ids.begin(), ids.end());
    evaluation.bounds = picker.Bounds();
    return evaluation;
}
