#include "reports/scripted/tax_deck_script.h"

bool BuildTaxPresentationScript(const FinancialStatementSet &, const TaxRiskScore &, bool, QString &, QString &,
                                QString &error, int, int, int, int, int)
{
    error = QStringLiteral("当前版本尚不能以脚本方式生成税务风险评估 PPT");
    return false;
}
