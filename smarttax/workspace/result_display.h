#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QString>

class QFontMetrics;

namespace smarttax::workspace {

// The result card of a page without record rows: the title, the "tax" row
// first, then other rows, the summary or the first clauses of the
// explanation, at most three lines, each elided to the view's width.
QString ResultCardHtml(const SmartTaxResult &result, const QFontMetrics &metrics, int viewWidth);
// The two lines of a record page: the headline row (or the title) and the
// summary.
QString RecordSummaryHtml(const SmartTaxResult &result, const QFontMetrics &metrics, int viewWidth);
// The annual-planning explanation as the dark result view shows it: the
// first paragraphs boxed, the plan table narrowed, its headers renamed.
QString AnnualPlanningResultHtml(const QString &html);
// The boss-income explanation in the dark view, paragraphs closer together.
QString BossIncomeResultHtml(const QString &html);
// The people-planning explanation above its table, in the dark view.
QString PeoplePlanningResultHtml(const QString &html);

}   // namespace smarttax::workspace
