/*
 * Joins a ratio sentence from left to right: given a comparison, a change clause and a connector,
 * then one drawn phrasing; otherwise the phrasing alone, with comparisonValue unread.
 */
#include "textengine/phrases/ratio_interpretation_scheme.h"

#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/phrase_pool.h"

QString InterpretRatio(const QString &changeName, double value, bool hasComparison, double comparisonValue,
                       const RatioCase &ratioCase)
{
    QString result;
    QString still;
    if (hasComparison) {
        const QString clause = FinancialTexts().ChangeDegreePhrase(changeName, value, comparisonValue);
        // An empty clause drops just its comma; the connector still follows.
        if (!clause.isEmpty())
            result = clause + QStringLiteral("，");
        // Equal values give "但" under DidNotRise alone.
        bool but = false;
        switch (ratioCase.butWhen) {
        case ButWhen::Rose:
            but = value > comparisonValue;
            break;
        case ButWhen::Fell:
            but = comparisonValue > value;
            break;
        case ButWhen::DidNotRise:
            but = !(value > comparisonValue);
            break;
        }
        result += but ? QStringLiteral("但") : QStringLiteral("同时");
        if (but && ratioCase.stillWithBut)
            still = QStringLiteral("依旧");
    }
    // Built after the connector is settled, because the still-word goes inside the phrasings.
    QStringList pool;
    for (const RatioPhrasing &phrasing : ratioCase.phrasings) {
        pool.append(QString::fromUtf8(phrasing.start) + (phrasing.still ? still : QString())
                    + QString::fromUtf8(phrasing.ending));
    }
    return result + PickPhrasing<FinancialTexts>(pool);
}
