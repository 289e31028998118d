#pragma once

#include <QString>
#include <QStringList>

// The texts of one rule run: per strength id its title and description, per
// weakness id its title, description, suggestion title and suggestion text,
// each list in id order, and the overall conclusion. After a successful run
// the pairs (strength titles, descriptions), (weakness titles, descriptions)
// and (suggestion titles, texts) have equal lengths; a failed run leaves all
// seven members empty. A plain value, copied whole.
struct FinancialRuleResults
{
    QStringList strengthTitles;
    QStringList weaknessTitles;
    QStringList suggestionTitles;
    QStringList strengthDescriptions;
    QStringList weaknessDescriptions;
    QStringList suggestionTexts;
    QString conclusion;
};
