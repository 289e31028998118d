#include "textengine/financial_rules/financial_rule_runner.h"

#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/financial_statement_set.h"

#include <vector>

namespace {

void Clear(FinancialRuleResults &results)
{
    results = FinancialRuleResults();
}

}   // namespace

QString NormaliseAmountUnit(const QString &unit)
{
    if (unit.contains(QStringLiteral("万")))
        return QStringLiteral("万元");
    if (unit.isEmpty() || unit.contains(QStringLiteral("元")))
        return QStringLiteral("元");
    return unit;
}

bool RunHistoricalRules(const FinancialStatementSet &statements, IndustryIndex industry, FinancialRuleResults &results,
                       QString &error)
{
    Clear(results);
    FinancialStatementSet copy = statements;
    copy.unit = NormaliseAmountUnit(copy.unit);
    copy.figures.unit = NormaliseAmountUnit(copy.figures.unit);

    const FinancialTexts texts;
    std::vector<FinancialRuleId> strengths;
    // Not for a loss, a zero or a NaN profit.
    if (copy.figures.Reported(IncomeLine::NetProfit) > 0.0)
        texts.EvaluateStrengthRules(copy, strengths, industry);
    std::vector<FinancialRuleId> weaknesses;
    texts.EvaluateWeaknessRules(copy, weaknesses, industry);

    for (FinancialRuleId id : strengths) {
        results.strengthTitles.append(texts.StrengthRuleTitle(copy, id, industry));
        results.strengthDescriptions.append(texts.StrengthRuleDescription(copy, id, industry));
    }
    for (FinancialRuleId id : weaknesses) {
        results.weaknessTitles.append(texts.WeaknessRuleTitle(copy, id, industry));
        results.weaknessDescriptions.append(texts.WeaknessRuleDescription(copy, id, industry));
        results.suggestionTitles.append(texts.WeaknessSuggestionTitle(copy, id, industry));
        results.suggestionTexts.append(texts.WeaknessSuggestionText(copy, id, industry));
    }
    results.conclusion = texts.OverallConclusion(copy, industry);

    if (results.strengthTitles.size() != results.strengthDescriptions.size()
        || results.weaknessTitles.size() != results.weaknessDescriptions.size()
        || results.suggestionTitles.size() != results.suggestionTexts.size()) {
        error = QStringLiteral("历史财务规则返回了不完整的标题与说明");
        Clear(results);
        return false;
    }
    return true;
}
