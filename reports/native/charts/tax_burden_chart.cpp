/*
 * Turns tax-burden ratios into a bar-pair chart model and later places the PNG handed back for it
 * on a slide. The builder keeps three lists in step (names, company values, industry middles) and
 * folds them into two series of equal length. The VAT flag decides both the number of categories
 * and the target page, so both functions need the same indicators.
 */
#include "reports/native/charts/tax_burden_chart.h"

#include "common/report_palette.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <cmath>

namespace {

using Band = double (*)(double &, double &, double &, int, IndustryIndex);

// Only the band function's return value is used; the three variables exist because it takes
// references.
double BandMiddle(Band band, IndustryIndex industry)
{
    double low = 0;
    double high = 0;
    double middle = 0;
    return band(low, high, middle, 1, industry);
}

}   // namespace


QString FormatPercentLabel(double value)
{
    return FormatChartNumber(value, false) + QStringLiteral("%");
}

bool BuildTaxBurdenChartSpec(const TaxBurdenIndicators &indicators, IndustryIndex industry, int style,
                             const QStringList &colours, NativeChartSpec &spec, QString &error)
{
    error.clear();
    // An error here, while the placing function treats the same state as success with nothing to
    // add.
    if (!indicators.computed) {
        error = QStringLiteral("税负率章节没有可绘制指标");
        return false;
    }
    if (industry > 9) {
        error = QStringLiteral("税负率行业无效");
        return false;
    }
    const QStringList palette = ChartColoursOrDrawn(colours, style == 7);
    // Four colours are required even without the VAT category. They go by position, so in that
    // case income tax takes the second, expenses the third and the fourth stays unused.
    if (palette.size() != 4) {
        error = QStringLiteral("税负率图表需要四个颜色");
        return false;
    }
    for (const QString &name : palette) {
        if (!QColor(name).isValid()) {
            error = QStringLiteral("税负率图表配色无效");
            return false;
        }
    }

    QStringList categories {QStringLiteral("毛利率")};
    QVector<double> company {indicators.grossMargin};
    QVector<double> average {BandMiddle(&TaxRiskTexts::BurdenReferenceBandGrossMargin, industry)};
    if (indicators.vatComputed) {
        categories << QStringLiteral("增值税税负率");
        company << indicators.vatBurden;
        average << BandMiddle(&TaxRiskTexts::BurdenReferenceBandVatBurden, industry);
    }
    categories << QStringLiteral("所得税税负率") << QStringLiteral("费用率");
    company << indicators.incomeTaxBurden << indicators.expenseRatio;
    average << BandMiddle(&TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden, industry)
            << BandMiddle(&TaxRiskTexts::BurdenReferenceBandExpenseRatio, industry);

    NativeChartSeries own;
    NativeChartSeries industryAverage;
    for (int i = 0; i < categories.size(); ++i) {
        // The product is tested too, since a finite fraction can overflow when scaled: 1e307 * 100
        // is infinite.
        if (!std::isfinite(company.at(i)) || !std::isfinite(company.at(i) * 100) || !std::isfinite(average.at(i))) {
            error = QStringLiteral("税负率图表数值无效");
            return false;
        }
        // The company's figures are fractions and are scaled here, 0.2754 becoming 27.54; the band
        // middles are taken as percentages already.
        const double value = RoundToTwoDecimals(company.at(i) * 100);
        const double middle = RoundToTwoDecimals(average.at(i));
        const QColor colour(palette.at(i));
        QColor faded = colour;
        faded.setAlphaF(0.4);
        own.values << value;
        own.colors << colour;
        own.labels << FormatPercentLabel(value);
        industryAverage.values << middle;
        industryAverage.colors << faded;
        industryAverage.labels << QStringLiteral("平均值\n") + FormatPercentLabel(middle);
    }

    NativeChartSpec out;
    out.lineChart = false;
    out.darkTheme = style == 7;
    out.width = 1200;
    out.height = 420;
    out.title = QStringLiteral("财务指标对比");
    out.axisTitle = QStringLiteral("百分比（%）");
    out.titleFontPt = 14;
    out.categoryFontPt = 11;
    out.valueFontPt = 11;
    out.axisTitleFontPt = 12;
    out.plotTop = 529.0 / 9.0;
    out.categories = categories;
    out.series = {own, industryAverage};
    out.barLabelShiftPt = 0;
    out.seriesLabelOffsets = {0, 0};
    // Assigned only now, so a failed build leaves the caller's spec as it was.
    spec = out;
    return true;
}

bool PlaceTaxBurdenChartImage(const TaxBurdenIndicators &indicators, const QByteArray &png,
                              NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    if (!indicators.computed)
        return true;
    const QImage image = QImage::fromData(png, "PNG");
    if (image.isNull()) {
        error = QStringLiteral("税负率图表 PNG 无效");
        return false;
    }
    NativePicture picture;
    picture.page = indicators.vatComputed ? 2 : 1;
    picture.name = QStringLiteral("sfl.png");
    picture.png = png;
    picture.x = 716400;
    picture.y = 2822400;
    picture.cy = 3664800;
    // The width follows the picture's aspect: 1200 x 420 px gives 3664800 * 1200 / 420 = 10470857.
    picture.cx = qRound64(double(image.width()) * 3664800.0 / image.height());
    edits.pictures << picture;
    return true;
}
