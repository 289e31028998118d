#pragma once

#include "reports/native/native_template_edits.h"
#include "textengine/taxrisk/tax_risk_score.h"

#include <QString>

// Two decimals without trailing zeros or point, "-0" as "0": 7.50 -> "7.5".
QString FormatScoreNumber(double value);

// The score summary page (tag 101: score, verdict, comment, up to four risk
// and four strength items) and the dimension page of six (102) or seven
// (103) dimensions with its bar widths; the other dimension page is deleted.
// Checks come first, so a failure appends nothing.
bool BuildNativeScoreSummary(const TaxRiskScore &score, NativeTemplateEdits &deck, QString &error);
