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

// The import's flat set of a balance sheet heading its claims side
// 负债和所有者权益 above its lines (a heading sharing the stem of 负债总计),
// its printed 负债合计 total against its parts current + nonCurrent, at
// both dates; fixed assets 30 and current assets 50 of total assets 100.
inline FinancialStatementSet ClaimsBelowTheirHeading(double current, double nonCurrent, double total)
{
    FinancialStatementSet set;
    set.unit = QStringLiteral("万元");
    set.figures.unit = set.unit;
    const QList<QPair<QString, double>> lines = {
        {QStringLiteral("固定资产"), 30},
        {QStringLiteral("流动资产合计"), 50},
        {QStringLiteral("资产总计"), 100},
        {QStringLiteral("负债和所有者权益(或股东权益)"), 0},
        {QStringLiteral("流动负债"), 0},
        {QStringLiteral("流动负债合计"), current},
        {QStringLiteral("非流动负债合计"), nonCurrent},
        {QStringLiteral("负债合计"), total},
        {QStringLiteral("负债和所有者权益(或股东权益)总计"), 100},
    };
    for (const auto &line : lines) {
        StatementItem item;
        item.name = line.first;
        item.opening = item.closing = line.second;
        item.openingGiven = item.closingGiven = line.second != 0.0;
        set.items.append(item);
    }
    return set;
}
