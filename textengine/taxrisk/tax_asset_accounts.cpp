/*
 * Supplies the fixed list of asset account names and looks up an account's amount, trying
 * alternative line names for 固定资产 when the first gives 0.
 */
#include "textengine/taxrisk/tax_asset_accounts.h"

#include "vavorari/statement/financial_statement_set.h"

const QStringList &TaxAssetAccountNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList names {
        QStringLiteral("存货"),         QStringLiteral("固定资产"),
        QStringLiteral("无形资产"),     QStringLiteral("递延所得税资产"),
        QStringLiteral("长期股权投资"), QStringLiteral("交易性金融资产"),
        QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"),
        QStringLiteral("债权投资"),     QStringLiteral("其他债权投资"),
        QStringLiteral("其他权益工具投资"), QStringLiteral("衍生金融资产"),
        QStringLiteral("应收股利"),     QStringLiteral("应收利息"),
        QStringLiteral("其他非流动金融资产"), QStringLiteral("可供出售金融资产")};
    return names;
}

double TaxAssetAccountAmount(const FinancialStatementSet &statements, const QString &name, bool opening)
{
    double value = statements.Amount(name, opening);
    if (name == QStringLiteral("固定资产")) {
        for (const QString &other :
             {QStringLiteral("固定资产账面价值"), QStringLiteral("固定资产合计"), QStringLiteral("固定资产净额")}) {
            // Checked before each lookup, so the first non-zero amount wins: 0, 0, 120 returns 120
            // without reading 固定资产净额.
            if (value != 0)
                break;
            value = statements.Amount(other, opening);
        }
    }
    return value;
}
