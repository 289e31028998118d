#pragma once

#include "reports/native/charts/native_chart.h"
#include "reports/native/native_template_edits.h"
#include "textengine/phrases/industry_index.h"

// The four tax-burden indicators of the statements' reporting column, as
// fractions of revenue (0.25 is 25 %); all 0 when not computed.
struct TaxBurdenIndicators {
    bool computed = false;
    bool vatComputed = false;   // the VAT burden was derived from the city construction tax
    double grossMargin = 0;
    double vatBurden = 0;
    double incomeTaxBurden = 0;
    double expenseRatio = 0;
};

// "财务指标对比": the company's indicators beside the industry band middles as
// bar pairs, 1200 x 420 px, for PaintComparisonChart. colours: empty (four
// drawn, bright ones for the dark style 7) or four colour names.
bool BuildTaxBurdenChartSpec(const TaxBurdenIndicators &indicators, IndustryIndex industry, int style,
                             const QStringList &colours, NativeChartSpec &spec, QString &error);
// "sfl.png" on the indicator page (2 with the VAT burden, else 1) at a fixed
// height, its width after the picture's aspect. Nothing when not computed.
bool PlaceTaxBurdenChartImage(const TaxBurdenIndicators &indicators, const QByteArray &png,
                              NativeTemplateEdits &edits, QString &error);

// "27.5%", "30.0%".
QString FormatPercentLabel(double value);
