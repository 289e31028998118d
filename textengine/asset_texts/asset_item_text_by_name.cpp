#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"

QString FinancialTexts::AssetItemTextByName(const FinancialStatementSet &statements,
                                            const StatementItem &item, IndustryIndex industry) const
{
    const QString &name = item.name;  // as stored: no trimming
    // Without opening balances a nil or a negative closing balance is said as such.
    const QString closingAlone = ItemTextSupport::ClosingWithoutOpeningText(statements, item);
    if (!closingAlone.isEmpty())
        return closingAlone;
    if (name == QStringLiteral("货币资金"))
        return AssetItemTextCash(statements, item, industry);
    if (name == QStringLiteral("应收账款") || name == QStringLiteral("应收款项"))
        return AssetItemTextAccountsReceivable(statements, item, industry);
    if (name == QStringLiteral("存货"))
        return AssetItemTextInventory(statements, item, industry);
    if (name == QStringLiteral("其他应收款"))
        return AssetItemTextOtherReceivables(statements, item, industry);
    if (name.contains(QStringLiteral("固定资产")))
        return AssetItemTextFixedAssets(statements, item, industry);
    if (name == QStringLiteral("无形资产"))
        return AssetItemTextIntangibles(statements, item, industry);
    if (name == QStringLiteral("长期待摊费用"))
        return AssetItemTextLongTermPrepaid(statements, item, industry);
    if (FinancialAssetItemNames().contains(name))
        return AssetItemTextFinancialAssets(statements, item, industry);

    if (item.closing > item.opening)
        return ItemTextSupport::IncreaseComment(statements, name, item.closing, item.opening);
    if (item.closing < item.opening)
        return NarrativePhrases().ItemDecreaseComment(name, item.closing, item.opening);
    return QString();  // unchanged, or not a number
}
