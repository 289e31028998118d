#pragma once

#include "reports/scripted/script_text.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;
struct StatementItem;

// What the slide groups of both deck scripts share: amounts shown in
// 万元, the relative equality of two amounts and the change mark.

// value / 10000 when unit is exactly "元", else value.
double ShownAmount(double value, const QString &unit);
// The amount as the slides show it in 万元 (FormatWanAmount), with its
// thousands separators and without.
QString ShownAmountText(double value, const QString &unit);
QString ShownNumberText(double value, const QString &unit);
// |a − b| × 10^12 ≤ min(|a|, |b|): two zeros are equal, zero never equals a
// non-zero amount.
bool AmountsEqual(double a, double b);
// "--" for equal amounts; from an opening 0 "↑"/"↓" with the shown closing
// amount and "万"; else the change rate with its sign as an arrow.
QString ChangeMark(double opening, double closing, const QString &unit);
// FormatChangePercent with "+"/"-" in front turned into "↑"/"↓".
QString ArrowChangePercent(double current, double base);
// "%.2f" of a label offset: spread / divisor, in 万元 when the unit is 元.
QString LabelOffsetText(double spread, double divisor, const QString &unit);

constexpr int kDarkTheme = 7;

// The white axes block of the dark theme's bar and line charts.
QString DarkAxesEntry(const QString &xLabelCall);

// Items numbered "1）", "2）", … joined by separator (a real line feed or a
// Python escape such as "\n"); empty for no item.
QString NumberedScriptItems(const QStringList &items, const QString &separator);

// "    slide<n> = prs.slides[<n>]".
QString SlideLine(int index);
// Appends first … last (ascending) except keep.
void DeleteRangeExcept(SlidesToDelete &slides, int first, int last, int keep);

// The pattern with every "@NAME@" replaced by values[NAME] in one pass, so
// a value (a user's text) is never scanned again; other "@" stay.
QString FillPattern(const QString &pattern, const QHash<QString, QString> &values);

// The items whose names no later item's name extends (of "未分配利润" and a
// later "未分配利润(调整后)" only the second), in their order.
QList<StatementItem> LatestNamedItems(const QList<StatementItem> &items);
// "所有者权益(或股东权益)合计" of the column; when it reads 0, the sum of
// the equity section's latest-named lines.
double OwnersEquityTotal(const FinancialStatementSet &statements, bool opening);
