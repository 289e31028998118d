#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The two reusable blocks of the goods and mix sections of the chart page.
// Both append chart statements to code and markup to page, with one
// placeholder line for their chart; variable names must be unique within
// the page. Maps are in QString order. Both always return true.

using AmountByName = QMap<QString, double>;
using InvoiceKeysByName = QMap<QString, QSet<QString>>;
using AmountByPeriod = QMap<QString, AmountByName>;

// The ten largest names as a bar chart, then their ranking table.
bool RankingChartScript(const AmountByName &amounts, const InvoiceKeysByName &keys, double total,
                        const QString &categoriesVariable, const QString &dataVariable, const QString &chartVariable,
                        const QString &title, const QString &nameColumn, QStringList &code, QStringList &page);

// A bar series per category (the first ten) over the periods, the shares
// as a pie beside it, then a table of every category. Nothing without
// periods.
bool ShareTrendChartScript(const AmountByName &amounts, const AmountByPeriod &periods, const InvoiceKeysByName &keys,
                           double total, const QString &periodVariable, const QString &chartVariable,
                           const QString &trendTitle, const QString &shareTitle, const QString &categoryColumn,
                           QStringList &code, QStringList &page);
