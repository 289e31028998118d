#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>

struct FinancialStatementSet;
struct StatementItem;

// The key balance-sheet items of the financial deck: the charts zcgjxm.png
// and fzgjxm.png with the items they select, and the slides that show them
// (template slides 2 to 6 and 9 to 13, one kept by the item count).

// Append the key items in statement order and write the chart; false with
// "资产负债表中未解析到任何资产项目" (…负债项目) when the side has no line.
bool WriteKeyAssetItemsChartScript(const FinancialStatementSet &statements, QList<StatementItem> &items,
                                   QString &error, int industryIndex, int theme);
bool WriteKeyLiabilityItemsChartScript(const FinancialStatementSet &statements, QList<StatementItem> &items,
                                       QString &error, int industryIndex, int theme);

bool WriteKeyAssetItemSlides(const FinancialStatementSet &statements, const QList<StatementItem> &items,
                             ScriptLines &lines, SlidesToDelete &slides, QString &error, int industryIndex,
                             int theme);
bool WriteKeyLiabilityItemSlides(const FinancialStatementSet &statements, const QList<StatementItem> &items,
                                 ScriptLines &lines, SlidesToDelete &slides, QString &error, int industryIndex,
                                 int theme);
