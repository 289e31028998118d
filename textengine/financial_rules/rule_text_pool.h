#pragma once

#include "textengine/financial_rules/rule_text_figures.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace RuleTextPool {

// The template with %1 to %9 replaced in one pass by the figure texts, so a
// "%" inside a figure text is never read as a marker; a "%" before any other
// character stays as written.
QString Fill(const char *templ, const QStringList &figures);

// A pool of templates that share the figure texts, filled in order.
QStringList FillAll(std::initializer_list<const char *> templates, const QStringList &figures);

// A pool of fixed phrasings, in order.
QStringList Fixed(std::initializer_list<const char *> phrasings);

// The phrasing at the index FinancialTexts draws; empty without a draw for
// an empty pool.
QString Pick(const QStringList &pool);

// Number texts of the rule sentences: an amount in 万元 without its unit,
// a share as a percentage, a figure with two decimals. The evaluation
// reaches some ids with a zero base (new short-term loans without current
// liabilities, for one); a share or ratio that is not finite shows "--".
QString Amount(const RuleTextFigures &figures, double amount);
QString Share(double part, double whole);
QString Percent(double fraction);
QString Ratio(double value);

}   // namespace RuleTextPool
