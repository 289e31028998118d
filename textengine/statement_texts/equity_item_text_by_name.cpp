#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"
#include "vavorari/statement/financial_statement_set.h"

QString FinancialTexts::EquityItemTextByName(const FinancialStatementSet &statements, const StatementItem &item,
                                             IndustryIndex industry) const
{
    const QString &name = item.name;
    const bool told = name.startsWith(QStringLiteral("实收资本")) || name.startsWith(QStringLiteral("未分配利润"))
                      || name.startsWith(QStringLiteral("其他综合收益")) || name.startsWith(QStringLiteral("专项储备"));
    // Without opening balances a nil closing balance is said as such; equity
    // lines may be negative (未分配利润, 其他综合收益), their own texts say so.
    const QString closingAlone =
        told ? ItemTextSupport::ClosingWithoutOpeningText(statements, item, false) : QString();
    if (!closingAlone.isEmpty())
        return closingAlone;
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
