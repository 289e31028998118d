#include "textengine/phrases/financial_texts.h"

#include "vavorari/statement/financial_statement_set.h"

QString FinancialTexts::EquityItemTextByName(const FinancialStatementSet &statements, const StatementItem &item,
                                             IndustryIndex industry) const
{
    const QString &name = item.name;
    if (name.startsWith(QStringLiteral("实收资本")))
        return EquityItemTextPaidInCapital(statements, item, industry);
    if (name.startsWith(QStringLiteral("未分配利润")))
        return EquityItemTextRetainedEarnings(statements, item, industry);
    if (name.startsWith(QStringLiteral("其他综合收益")))
        return EquityItemTextOtherComprehensiveIncome(statements, item, industry);
    if (name.startsWith(QStringLiteral("专项储备")))
        return EquityItemTextSpecialReserve(statements, item, industry);
    return QString();   // capital and surplus reserves are told with their partners
}
