#pragma once

#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/statement_column_labels.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <random>
#include <utility>

// Small pieces both chart-template reports share: texts made safe for the
// page template and the chart script, the equality test of amounts, the
// display unit and the arrow form of a change. Reentrant.

// HTML-escaped, then every backslash and brace doubled, so the template
// filler gives the text back literally.
QString EscapeTemplateText(const QString &text);
// Two decimals, trailing zeros dropped, never "-0": 85.5, 60, 0.
QString FormatPlainNumber(double value);
// A double-quoted string literal of the chart script holding the text.
QString ChartString(const QString &text);
// The texts as double-quoted literals joined by ", ".
QString ChartStringList(const QStringList &texts);
// A text for a single-quoted JavaScript string inside a chart script's
// triple-quoted formatter.
QString ChartJsText(const QString &text);

// A text for a single-quoted JavaScript string inside a script block of the
// page template: ChartJsText with its braces doubled.
QString PageScriptText(const QString &text);

// The period of a report title: the span the statement set's figures cover
// (StatementPeriodLabel); empty without a valid date.
QString ReportPeriodText(const FinancialStatementSet &statements);
// "%04d-%02d-%02d" of the period end, else of the single date, else empty.
QString ReportDateText(const FinancialStatementSet &statements);
// The page's opening lines up to the closed header block: document head with
// the theme's styles and "<date><title>", then the header with the company
// ("****公司" when unknown, its middle masked when hidden), "<period><title>"
// and the subtitle.
QStringList ReportHeadLines(const QString &styles, const FinancialStatementSet &statements, bool hideCompany,
                            const QString &title, const QString &subtitle);
// Where the statements' own figures do not add up, the notice that says so,
// right under the header, before any figure: the import's heading and the
// breaks; no lines when they add up.
QStringList StatementCheckLines(const FinancialStatementSet &statements);
// The lines, each followed by a line feed.
QString JoinedLines(const QStringList &lines);

// |a - b| * 10^12 <= min(|a|, |b|): two zeros are equal, zero and a
// non-zero value never are.
bool SameAmount(double a, double b);
// The amount as the reports show it in 万元 (WanYuanFigure): converted when
// the statement's unit is 元, rounded to two decimals with an exact half
// away from zero (1,596,650.00 元 is 159.67).
double ShownAmount(double value, bool yuan);
// An amount given in 元 expressed in the statement's own unit (元 or 万元),
// so a threshold means the same money whatever the sheet's unit.
inline double YuanInUnit(double yuanAmount, bool yuan)
{
    return yuan ? yuanAmount : yuanAmount / 10000.0;
}

// "--" when unchanged; the change rate with its sign as an arrow; against a
// zero opening the arrow and the closing amount in 万元.
QString ArrowChangeText(double opening, double closing, bool yuan);
// ceil(largest / 100) * 100 as a whole number.
QString HundredsCeiling(double largest);

// Fisher-Yates with a Mersenne Twister seeded from the clock for this call.
template <typename T>
void ShuffleWithClock(QList<T> &items)
{
    std::mt19937 engine(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    for (int i = items.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<int> draw(0, i);
        items.swapItemsAt(i, draw(engine));
    }
}
