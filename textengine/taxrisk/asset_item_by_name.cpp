/*
 * Routes an asset account name to the function that writes its tax risk remarks, using a fixed
 * table searched from top to bottom, and hands that function's list back unchanged.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QStringList>

QStringList TaxRiskTexts::AssetItemTaxRiskByName(const FinancialStatementSet &statements, const QString &accountName,
                                                double openingAmount, double closingAmount, IndustryIndex industry,
                                                int taxpayerType, int enterpriseSize)
{
    using Generator = QStringList (*)(const FinancialStatementSet &, double, double, IndustryIndex, int, int);
    // The shared pointer type carries no object, so each generator must be a static member with
    // exactly this parameter list, even if it ignores some of the values.
    struct Entry
    {
        const char *name;
        Generator generator;
    };
    // Whole, case-sensitive names; 其他债权投资 never reaches 债权投资.
    static const Entry entries[] = {
        {"存货", &AssetItemTaxRiskInventory},
        {"固定资产", &AssetItemTaxRiskFixedAssets},
        {"无形资产", &AssetItemTaxRiskIntangibles},
        {"递延所得税资产", &AssetItemTaxRiskDeferredTaxAssets},
        {"长期股权投资", &AssetItemTaxRiskEquityInvestments},
        {"交易性金融资产", &AssetItemTaxRiskTradingAssets},
        {"以公允价值计量且其变动计入当期损益的金融资产", &AssetItemTaxRiskFairValueAssets},
        {"债权投资", &AssetItemTaxRiskDebtInvestments},
        {"其他债权投资", &AssetItemTaxRiskOtherDebtInvestments},
        {"其他权益工具投资", &AssetItemTaxRiskOtherEquityInstruments},
        {"衍生金融资产", &AssetItemTaxRiskDerivatives},
        {"应收股利", &AssetItemTaxRiskDividendsReceivable},
        {"应收利息", &AssetItemTaxRiskInterestReceivable},
        {"其他非流动金融资产", &AssetItemTaxRiskOtherNonCurrentFinancial},
        {"可供出售金融资产", &AssetItemTaxRiskAvailableForSale},
    };
    for (const Entry &entry : entries) {
        // The first match wins, so a repeated name further down would never be reached. The names
        // are decoded as UTF-8, so the literals must be compiled in that encoding.
        if (accountName == QString::fromUtf8(entry.name))
            return entry.generator(statements, openingAmount, closingAmount, industry, taxpayerType, enterpriseSize);
    }
    // An unlisted name is not an error and gives an empty list.
    return {};
}
