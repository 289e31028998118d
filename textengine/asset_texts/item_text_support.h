#pragma once

#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/phrase_pool.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Small pieces shared by the balance-sheet and income-statement item texts:
// pool building and drawing, the 万元 display, fuzzy equality and the usual
// statement look-ups. Pure functions; Pick draws from the FinancialTexts
// engine, which serialises its draws, so every function is safe from any thread.
namespace ItemTextSupport {

// A pool of fixed phrasings, written as UTF-8 literals in their fixed order.
inline QStringList Phrases(std::initializer_list<const char *> texts)
{
    return PhrasePool(texts);
}

// The phrasing at FinancialTexts::PickIndex(size - 1); an empty pool gives
// the empty text and draws nothing.
inline QString Pick(const QStringList &pool)
{
    return PickPhrasing<FinancialTexts>(pool);
}

// The template with "{1}", "{2}" and "{3}" replaced by the pieces, and a
// pool of such templates filled alike.
QString Filled(const char *templ, const QString &first, const QString &second = QString(),
               const QString &third = QString());
QStringList FilledPool(std::initializer_list<const char *> templates, const QString &first,
                       const QString &second = QString(), const QString &third = QString());

// Phrasings in pairs: each plain text followed by its twin, a template whose
// "{1}" takes the figure.
QStringList FigurePairs(std::initializer_list<const char *> withoutFigure,
                        std::initializer_list<const char *> withFigure, const QString &figure);

// The operating cost text's phrasings of a negative 营业成本, which also tell
// why a gross margin lies above 100 %.
QStringList NegativeOperatingCost();

// Draws one of count cases (count > 0) and returns its position.
int PickPosition(int count);

// |a - b| * 10^12 <= min(|a|, |b|): 0 equals only 0, a NaN equals nothing.
bool FuzzyEqual(double a, double b);

bool IsYuan(const QString &unit);

// An amount shown in 万元 (FormatWanAmount): converted under the unit "元".
QString WanAmount(double value, bool yuan);

// "%.2f" shortened by TrimTrailingZeros (20 prints as 20, 2.50 as 2.5).
QString TrimmedNumber(double value);

// The generic commentary of an item that rose: NarrativePhrases'
// ItemIncreaseComment, or its ItemFormedComment where the balance sheet has
// no opening balances (nothing it rose from).
QString IncreaseComment(const FinancialStatementSet &statements, const QString &name, double closing,
                        double opening);

// The phrasings of an item formed in the period (its opening 0); where the
// balance sheet has no opening balances, those that name no opening (期初为0,
// 由0变为正数, 转为负数): the sheet gives none to name. The pool whole if all do.
QStringList FormedPool(const FinancialStatementSet &statements, const QStringList &pool);

// The text of an item with a nil or (negative) closing balance on a
// balance sheet without opening balances, where nothing rose or fell: "X期末
// 无余额", "X期末为负数（-1.00万元）…"; empty for any other item, and for a
// negative balance where negatives is false (a line that may be negative).
QString ClosingWithoutOpeningText(const FinancialStatementSet &statements, const StatementItem &item,
                                  bool negatives = true);

// "非流动资产合计" of one period; exactly 0 becomes 资产合计 − 流动资产合计.
double NonCurrentAssets(const FinancialStatementSet &statements, bool opening);

// Walks the lines with a name set ordered by UTF-16 code units: the first
// name of the set that begins the line's name gives way to the line's name.
// Keeps the lines whose names survive, in their order.
QList<StatementItem> PrefixFiltered(const QList<StatementItem> &lines);

// Opening and closing sums of the section's lines whose name is one of names.
struct PeriodSums
{
    double opening = 0.0;
    double closing = 0.0;
};
PeriodSums SumNamedLines(const FinancialStatementSet &statements, int section,
                         const QStringList &names);

} // namespace ItemTextSupport
