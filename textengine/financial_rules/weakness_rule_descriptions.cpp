#include "textengine/financial_rules/rule_text_pool.h"
#include "textengine/financial_rules/weakness_description_pools.h"
#include "textengine/phrases/financial_texts.h"

QString FinancialTexts::WeaknessRuleDescription(const FinancialStatementSet &statements, FinancialRuleId id,
                                                IndustryIndex industry) const
{
    if (static_cast<unsigned>(id) - 19u > 63u)
        return QString();
    const RuleTextFigures figures = DeriveRuleTextFigures(statements, industry);
    return RuleTextPool::Pick(id <= 50 ? WeaknessDescriptionPools::OperatingRisks(statements, id, figures)
                                       : WeaknessDescriptionPools::BalanceRisks(statements, id, figures));
}
