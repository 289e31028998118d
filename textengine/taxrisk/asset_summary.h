#pragma once

#include <QStringList>

// The phrase pools of the asset summary's fifteen accounts, one function per
// account and case (rise or fall above the line, change within, balance
// above or within; fixed assets tell rise and fall within apart).
namespace AssetSummary {

struct AccountPools
{
    QStringList (*riseAbove)();
    QStringList (*fallAbove)();
    QStringList (*riseWithin)();  // the change within the line when no fall pool of its own
    QStringList (*fallWithin)();
    QStringList (*balanceAbove)();
    QStringList (*balanceWithin)();
};

// In the summary's order: 存货, 固定资产, 无形资产, 递延所得税资产,
// 长期股权投资, 交易性金融资产, 以公允价值计量…的金融资产, 债权投资,
// 其他债权投资, 其他权益工具投资, 衍生金融资产, 应收股利, 应收利息,
// 其他非流动金融资产, 可供出售金融资产.
const AccountPools &PoolsOf(int account);

} // namespace AssetSummary
