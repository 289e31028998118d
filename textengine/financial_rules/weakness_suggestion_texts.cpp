#include "textengine/financial_rules/rule_text_pool.h"
#include "textengine/financial_rules/weakness_suggestion_pools.h"
#include "textengine/phrases/financial_texts.h"

QString FinancialTexts::WeaknessSuggestionText(const FinancialStatementSet &statements, FinancialRuleId id,
                                               IndustryIndex industry) const
{
    if (static_cast<unsigned>(id) - 19u > 63u)
        return QString();
    const RuleTextFigures figures = DeriveRuleTextFigures(statements, industry);
    const QStringList candidates = id <= 50 ? WeaknessSuggestionPools::OperatingAdvice(statements, id, figures)
                                            : WeaknessSuggestionPools::BalanceAdvice(id, figures);
    return RuleTextPool::Pick(candidates);
}
