#include "textengine/phrases/financial_asset_item_names.h"

const QStringList &FinancialAssetItemNames()
{
    static const QStringList names = {
        QStringLiteral("交易性金融资产"),
        QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"),
        QStringLiteral("衍生金融资产"),
        QStringLiteral("长期股权投资"),
        QStringLiteral("债权投资"),
        QStringLiteral("债券投资"),
        QStringLiteral("其他债权投资"),
        QStringLiteral("其他债券投资"),
        QStringLiteral("其他权益工具投资"),
        QStringLiteral("投资性房地产"),
        QStringLiteral("其他非流动金融资产"),
    };
    return names;
}

const QStringList &NonRecurringAssetNames()
{
    static const QStringList names = FinancialAssetItemNames() + QStringList{
        QStringLiteral("固定资产"),
        QStringLiteral("固定资产合计"),
        QStringLiteral("固定资产总计"),
        QStringLiteral("固定资产账面价值"),
        QStringLiteral("固定资产净额"),
        QStringLiteral("无形资产"),
    };
    return names;
}

LongTermAssetSums SumLongTermAssets(const FinancialStatementSet &statements)
{
    QList<StatementItem> assets;
    statements.SectionItems(assets, 0);
    LongTermAssetSums sums;
    for (const StatementItem &line : assets) {
        if (NonRecurringAssetNames().contains(line.name)) {
            sums.opening += line.opening;
            sums.closing += line.closing;
        }
    }
    return sums;
}
