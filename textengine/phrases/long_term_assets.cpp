#include "textengine/phrases/long_term_assets.h"

#include <QStringList>

namespace {

const int kAssetSection = 0;

const QStringList &LongTermAssetNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : {"交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产", "衍生金融资产",
                                 "长期股权投资", "债权投资", "债券投资", "其他债权投资", "其他债券投资",
                                 "其他权益工具投资", "投资性房地产", "其他非流动金融资产", "固定资产", "固定资产合计",
                                 "固定资产总计", "固定资产账面价值", "固定资产净额", "无形资产"})
            list << QString::fromUtf8(name);
        return list;
    }();
    return names;
}

} // namespace

LongTermAssetSums SumLongTermAssets(const FinancialStatementSet &statements)
{
    QList<StatementItem> assets;
    statements.SectionItems(assets, kAssetSection);
    LongTermAssetSums sums;
    for (const StatementItem &line : assets) {
        if (LongTermAssetNames().contains(line.name)) {
            sums.opening += line.opening;
            sums.closing += line.closing;
        }
    }
    return sums;
}
