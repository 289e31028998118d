#pragma once

#include "common/random_picker.h"
#include "tests/textengine/phrases/statement_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QMetaType>

#include <vector>

// One rule-text operation of FinancialTexts, as a test table column.
using RuleTextOperation = QString (FinancialTexts::*)(const FinancialStatementSet &, FinancialRuleId,
                                                      IndustryIndex) const;
Q_DECLARE_METATYPE(RuleTextOperation)

// The text of one call with the picker answering index (clamped to the
// pool), and the bounds of the draws the call made.
struct RuleTextDraw {
    QString text;
    std::vector<quint32> bounds;
};

inline RuleTextDraw DrawRuleText(RuleTextOperation operation, const FinancialStatementSet &statements,
                                 FinancialRuleId id, IndustryIndex industry, quint32 index)
{
    ScriptedPicker picker({index});
    const ScopedRandomPicker installed(picker);
    RuleTextDraw draw;
    draw.text = (FinancialTexts().*operation)(statements, id, industry);
    draw.bounds = picker.Bounds();
    return draw;
}

// The number of phrasings of the pool the call draws from: 0 without a draw.
inline int PoolSize(RuleTextOperation operation, const FinancialStatementSet &statements, FinancialRuleId id,
                    IndustryIndex industry = 0)
{
    const RuleTextDraw draw = DrawRuleText(operation, statements, id, industry, 0);
    return draw.bounds.empty() ? 0 : static_cast<int>(draw.bounds.front()) + 1;
}

// Every phrasing of the pool, in order.
inline QStringList PoolTexts(RuleTextOperation operation, const FinancialStatementSet &statements, FinancialRuleId id,
                             IndustryIndex industry = 0)
{
    QStringList texts;
    const int size = PoolSize(operation, statements, id, industry);
    for (int i = 0; i < size; ++i)
        texts.append(DrawRuleText(operation, statements, id, industry, static_cast<quint32>(i)).text);
    return texts;
}
