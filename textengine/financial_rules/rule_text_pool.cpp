#include "textengine/financial_rules/rule_text_pool.h"

#include "common/number_format.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/phrase_pool.h"

#include <cmath>

namespace RuleTextPool {

QString Fill(const char *templ, const QStringList &figures)
{
    const QString source = QString::fromUtf8(templ);
    QString text;
    text.reserve(source.size() + 16 * figures.size());
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('%') && i + 1 < source.size()) {
            const int marker = source.at(i + 1).digitValue();
            if (marker >= 1 && marker <= figures.size()) {
                text += figures.at(marker - 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

QStringList FillAll(std::initializer_list<const char *> templates, const QStringList &figures)
{
    QStringList pool;
    pool.reserve(static_cast<int>(templates.size()));
    for (const char *templ : templates)
        pool.append(Fill(templ, figures));
    return pool;
}

QStringList Fixed(std::initializer_list<const char *> phrasings)
{
    return PhrasePool(phrasings);
}

QString Pick(const QStringList &pool)
{
    return PickPhrasing<FinancialTexts>(pool);
}

namespace {

// What a share or ratio over a zero base shows instead of "inf" or "nan".
const char kNoFigure[] = "--";

}   // namespace

QString Amount(const RuleTextFigures &figures, double amount)
{
    return FormatWanAmount(amount, figures.yuanUnit);
}

QString Share(double part, double whole)
{
    if (!std::isfinite(part / whole))
        return QString::fromLatin1(kNoFigure);
    return FormatRatioPercent(part, whole);
}

QString Percent(double fraction)
{
    return Share(fraction, 1.0);
}

QString Ratio(double value)
{
    if (!std::isfinite(value))
        return QString::fromLatin1(kNoFigure);
    return FormatTwoDecimals(value);
}

}   // namespace RuleTextPool
