/*
 * Builds the fragments that tax-risk sentences are assembled from. Random choices go through
 * TaxRiskTexts::PickIndex, whose upper bound is inclusive, hence size - 1 for lists. For amounts,
 * UsesYuanForm picks the unit and InWan converts before FormatAmount writes the figure.
 */
#include "textengine/taxrisk/tax_risk_support.h"

#include "common/number_format.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <algorithm>
#include <cmath>

namespace TaxRiskSupport {

QString Draw(const QStringList &pool)
{
    return pool.at(TaxRiskTexts::PickIndex(pool.size() - 1));
}

void AppendDrawn(QStringList &list, const QStringList &pool)
{
    list.append(Draw(pool));
}

bool CoinIsOne()
{
    return TaxRiskTexts::PickIndex(1) == 1;
}

bool IsYuan(const QString &unit)
{
    return unit == QStringLiteral("元");
}

double ReportingValue(const StatementFigures &figures, IncomeLine line)
{
    return figures.Reported(line);
}

QString ReportingLabel(const StatementFigures &figures)
{
    return figures.ReportedLabel();
}

QString PeriodLabel(const StatementFigures &figures)
{
    return StripMeasureSuffix(ReportingLabel(figures));
}

bool UsesYuanForm(bool yuan, double value)
{
    // 100 元 is 0.01 万, the smallest step two decimals can show; smaller amounts would lose their
    // digits in 万.
    return yuan && std::fabs(value) < 100.0;
}

double InWan(bool yuan, double value)
{
    return WanYuanFigure(value, yuan);
}

QString FormAmount(bool yuan, double value)
{
    return FormatAmount(UsesYuanForm(yuan, value) ? value : InWan(yuan, value));
}

QString Unsigned(const QString &amountText)
{
    QString text = amountText;
    text.remove(QLatin1Char('-'));
    return text;
}

QString YuanEnding(const QString &wanEnding)
{
    QString text = wanEnding;
    const int at = text.indexOf(QStringLiteral("万"));
    if (at < 0)
        return text;
    const bool wanYuan = text.midRef(at, 2) == QStringLiteral("万元");
    // Only the first 万 is handled. Replacing both characters of 万元 keeps the result from reading
    // 元元.
    return text.replace(at, wanYuan ? 2 : 1, QStringLiteral("元"));
}

double SizeLimit(bool yuan)
{
    return yuan ? 300000.0 : 30.0;
}

bool FuzzyEqual(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, so zero equals only zero.
    return std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

void TrimTo(QStringList &list, int keep)
{
    // The bound shrinks with the list: cutting five entries to three draws from 0 to 4, then 0 to
    // 3.
    while (list.size() > keep)
        list.removeAt(TaxRiskTexts::PickIndex(list.size() - 1));
}

QString WanText(bool yuan, double value)
{
    return FormatAmount(InWan(yuan, value));
}

QString ParagraphSeparator()
{
    return QStringLiteral("；") + ParagraphBreak();
}

QString ParagraphBreak()
{
    return QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
}

} // namespace TaxRiskSupport
