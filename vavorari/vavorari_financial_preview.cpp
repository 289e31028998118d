#include "vavorari/vavorari_financial_preview.h"

#include "reports/commentary/indicator_commentary.h"

namespace {

const StatementTrendRow *FindRow(const FinancialVavorariResult &result, const QString &name)
{
    for (const QList<StatementTrendRow> *rows : {&result.incomeItems, &result.expenseItems})
        for (const StatementTrendRow &row : *rows)
            if (row.name == name)
                return &row;
    return nullptr;
}

}   // namespace

FinancialPreviewData BuildFinancialPreview(const FinancialStatementSet &statements)
{
    const FinancialVavorariResult result =
        BuildIndicatorCommentary(statements, FinancialRuleResults(), TaxRiskScore(), QString());
    FinancialPreviewData preview;
    preview.companyName = result.companyName;
    preview.periodLabel = result.periodLabel;
    preview.amountUnit = result.amountUnit;
    const auto addRow = [&](const QString &label, const QString &rowName) {
        if (const StatementTrendRow *row = FindRow(result, rowName))
            preview.metrics << VavorariSummaryMetric {label, row->closing, false};
    };
    addRow(QStringLiteral("收入金额"), QStringLiteral("营业收入"));
    addRow(QStringLiteral("成本金额"), QStringLiteral("营业成本"));
    addRow(QStringLiteral("税金金额"), QStringLiteral("税金及附加"));
    double expenses = 0;
    for (const StatementTrendRow &row : result.expenseItems)
        if (row.name != QStringLiteral("税金及附加"))
            expenses += row.closing;
    preview.metrics << VavorariSummaryMetric {QStringLiteral("费用金额（期间费用）"), expenses, false};
    addRow(QStringLiteral("利润金额（利润总额）"), QStringLiteral("利润总额"));
    for (const QString &name : {QStringLiteral("营业利润率"), QStringLiteral("毛利率"), QStringLiteral("净利率")})
        for (const RatioIndicator &ratio : result.ratios)
            if (ratio.name == name && ratio.available)
                preview.metrics << VavorariSummaryMetric {name, ratio.value, true};
    return preview;
}
