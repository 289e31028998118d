#include "textengine/taxrisk/equity_line_support.h"

#include "common/number_format.h"
#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/taxrisk/tax_risk_support.h"

#include <cmath>
#include <set>

namespace EquityLineSupport {

QString Shown(const FinancialStatementSet &statements, double amount)
{
    return TaxRiskSupport::WanText(TaxRiskSupport::IsYuan(statements.unit), amount);
}

QString RateWithout(double closing, double opening, QChar sign)
{
    QString rate = FormatChangePercent(closing, opening);
    rate.remove(sign);
    return rate;
}

QStringList Filled(QStringList templates, const QString &open, const QString &close, const QString &rate)
{
    for (QString &text : templates) {
        text.replace(QStringLiteral("{open}"), open);
        text.replace(QStringLiteral("{close}"), close);
        text.replace(QStringLiteral("{rate}"), rate);
        text.replace(QStringLiteral("{ratio}"), rate);
    }
    return templates;
}

double PaidInCapital(const FinancialStatementSet &statements, bool opening)
{
    for (const char *name : {"实收资本(或股本)净额", "实收资本(或股本)"}) {
        const double value = statements.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            return value;
    }
    return statements.Amount(QStringLiteral("实收资本"), opening);
}

QString ChangeRatio(double change, double opening)
{
    return FormatRatioPercent(change, std::fabs(opening));
}

bool RelatedAssetsShrank(const FinancialStatementSet &statements)
{
    const LongTermAssetSums sums = SumLongTermAssets(statements);
    return sums.opening > sums.closing;
}

bool SurplusReserveShortfall(const FinancialStatementSet &statements)
{
    const double opening = statements.Amount(QStringLiteral("盈余公积"), true);
    const double closing = statements.Amount(QStringLiteral("盈余公积"), false);
    return PaidInCapital(statements, false) * 0.5 > closing && opening >= closing;
}

double EquitySectionClosingTotal(const FinancialStatementSet &statements)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 2);
    std::set<QString> names;
    for (const StatementItem &item : items) {
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (item.name.startsWith(*it)) {
                names.erase(it);
                break;
            }
        }
        names.insert(item.name);
    }
    double total = 0.0;
    for (const StatementItem &item : items) {
        if (names.count(item.name) == 0 || (item.opening == 0.0 && item.closing == 0.0))
            continue;
        total += item.closing;
    }
    return total;
}

double NetProfit(const FinancialStatementSet &statements)
{
    return TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::NetProfit);
}

QStringList WriteCase(const QStringList &titles, const QStringList &descriptions, const QList<QStringList> &advicePools,
                      QString &title, QString &description)
{
    title = TaxRiskSupport::Draw(titles);
    description = TaxRiskSupport::Draw(descriptions);
    QStringList lines;
    for (const QStringList &pool : advicePools)
        TaxRiskSupport::AppendDrawn(lines, pool);
    TaxRiskSupport::TrimTo(lines, 3);
    return lines;
}

}   // namespace EquityLineSupport
