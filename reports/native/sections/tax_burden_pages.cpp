/*
 * Derives four ratios from the reported income figures, writes them with reference ranges and risk
 * sentences into template pages, and adds a conclusion and a chart. BuildTaxBurdenPages runs the
 * indicator builder first because the chart is drawn from the indicators it returns, and their
 * computed flag decides whether a chart is made. Whether a VAT burden can be derived selects the
 * page layout throughout. Each function collects its results locally and copies them to the
 * caller's edits once its last step has succeeded.
 */
#include "reports/native/sections/tax_burden_pages.h"

#include "common/number_format.h"
#include "reports/native/charts/comparison_chart.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/score_summary.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

double Column(const StatementFigures &figures, IncomeLine line)
{
    // Every ratio reads its amounts through here, so numerator and denominator come from the same
    // reported column.
    return figures.Reported(line);
}

QString IndicatorValue(double fraction)
{
    // Two decimals at most: 0.125 becomes "12.5%".
    return FormatScoreNumber(fraction * 100) + QStringLiteral("%");
}

}   // namespace

bool BuildTaxBurdenIndicatorPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                                  int enterpriseSize, int region, TaxBurdenIndicators &indicators,
                                  NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    const StatementFigures &figures = statements.figures;
    const double revenue = Column(figures, IncomeLine::Revenue);
    // This must come before the zero test, because NaN is not equal to 0 and would go on into the
    // ratios.
    if (!std::isfinite(revenue)) {
        error = QStringLiteral("税负率收入无效");
        return false;
    }
    // Every ratio divides by revenue, so zero ends the work here as a success with default
    // indicators. The region is not checked on this path.
    if (revenue == 0) {
        for (int page = 1; page <= 13; ++page)
            edits.deletedPages << page;
        indicators = TaxBurdenIndicators();
        return true;
    }
    // The region indexes both arrays below, so it must be 0, 1 or 2; the cast makes a negative
    // value fail as well.
    if (static_cast<unsigned>(region) > 2) {
        error = QStringLiteral("税负率地区无效");
        return false;
    }

    TaxBurdenIndicators out;
    out.computed = true;
    // VAT is worked back from the city construction tax, so it needs that line in the statement as
    // well as taxpayer type 1.
    out.vatComputed = figures.hasCityTaxLine && taxpayerType == 1;
    static const double cityTaxRates[] = {0.07, 0.05, 0.01};
    static const char *const rateTexts[] = {"城市维护建设税÷7%", "城市维护建设税÷5%", "城市维护建设税÷1%"};
    // Size 0 halves the rate. In region 0 it is 0.07 × 0.5 = 0.035, so a city tax of 700 implies
    // VAT of 20000, a burden of 0.02 on revenue of 1000000. The order of cityTaxRates and
    // rateTexts must stay the same, as the printed formula uses the same index.
    const double rate = cityTaxRates[region] * (enterpriseSize == 0 ? 0.5 : 1.0);
    out.grossMargin = (revenue - Column(figures, IncomeLine::CostOfRevenue)) / revenue;
    out.vatBurden = out.vatComputed ? (Column(figures, IncomeLine::CityConstructionTax) / rate) / revenue : 0.0;
    out.incomeTaxBurden = Column(figures, IncomeLine::IncomeTaxExpense) / revenue;
    out.expenseRatio = (Column(figures, IncomeLine::SellingExpenses) + Column(figures, IncomeLine::AdministrativeExpenses)
                        + Column(figures, IncomeLine::FinanceExpenses))
        / revenue;
    // A finite revenue does not guarantee finite ratios, since another line may be NaN or infinite
    // or a division may overflow. An uncomputed VAT burden is 0.0 and passes.
    for (const double value : {out.grossMargin, out.vatBurden, out.incomeTaxBurden, out.expenseRatio}) {
        if (!std::isfinite(value)) {
            error = QStringLiteral("税负率指标无法计算");
            return false;
        }
    }

    const bool vat = out.vatComputed;
    const QString label =
        StripMeasureSuffix(figures.ReportedLabel());
    const QString columnNote = QStringLiteral("注意是“") + label + QStringLiteral("值”");
    const QString expenseNote = QStringLiteral("期间费用为“销管财”3类费用之和");
    const QString reference = QStringLiteral("行业参考范围: ");
    NativeTemplateEdits local;

    NativeTextReplacement indicatorPage;
    // Page 2 has the VAT row and page 1 does not; the unused one is deleted below.
    indicatorPage.page = vat ? 2 : 1;
    indicatorPage.strict = true;
    auto set = [](NativeTextReplacement &page, const QString &key, const QString &text) {
        page.replacements.insert(key, {text, 0});
    };
    // The two layouts carry notes differently. With VAT the note is joined to the formula in the
    // "-2" key; without it the formula stands alone and the note goes into a separate "-3" key
    // further down.
    auto method = [vat](const QString &formula, const QString &note) {
        return vat ? formula + QStringLiteral("，") + note : formula;
    };
    set(indicatorPage, QStringLiteral("1-1"), reference + TaxRiskTexts::BurdenReferenceTextGrossMargin(industry));
    set(indicatorPage, QStringLiteral("1-2"),
        method(QStringLiteral("计算方法：(营业收入-营业成本)÷营业收入"), columnNote));
    set(indicatorPage, QStringLiteral("1-4"), IndicatorValue(out.grossMargin));
    set(indicatorPage, QStringLiteral("3-1"), reference + TaxRiskTexts::BurdenReferenceTextIncomeTaxBurden(industry));
    set(indicatorPage, QStringLiteral("3-2"), method(QStringLiteral("计算方法：所得税费用÷营业收入"), columnNote));
    set(indicatorPage, QStringLiteral("3-4"), IndicatorValue(out.incomeTaxBurden));
    set(indicatorPage, QStringLiteral("4-1"), reference + TaxRiskTexts::BurdenReferenceTextExpenseRatio(industry));
    set(indicatorPage, QStringLiteral("4-2"), method(QStringLiteral("计算方法：期间费用÷营业收入"), expenseNote));
    set(indicatorPage, QStringLiteral("4-4"), IndicatorValue(out.expenseRatio));
    // Row 2 exists only in this layout. The formula text gains "÷0.5" under the same condition
    // that halved the rate, so the printed method agrees with the computed figure.
    if (vat) {
        set(indicatorPage, QStringLiteral("2-1"), reference + TaxRiskTexts::BurdenReferenceTextVatBurden(industry));
        set(indicatorPage, QStringLiteral("2-2"),
            QStringLiteral("计算方法：应交增值税÷营业收入，应交增值税=") + label + QString::fromUtf8(rateTexts[region])
                + (enterpriseSize == 0 ? QStringLiteral("÷0.5") : QString()));
        set(indicatorPage, QStringLiteral("2-4"), IndicatorValue(out.vatBurden));
    } else {
        set(indicatorPage, QStringLiteral("1-3"), columnNote);
        set(indicatorPage, QStringLiteral("3-3"), columnNote);
        set(indicatorPage, QStringLiteral("4-3"), expenseNote);
    }
    local.texts << indicatorPage;
    local.deletedPages << (vat ? 1 : 2);

    NativeTextReplacement riskPage;
    riskPage.page = vat ? 4 : 3;
    riskPage.strict = true;
    // One variable is passed to all the text calls below. The conclusion block uses the value it
    // holds after RatioTaxRiskConclusion, so that call has to stay ahead of the block.
    int level = 0;
    const QString stop = QStringLiteral("。");
    set(riskPage, QStringLiteral("1-1"), FormatRatioPercent(out.grossMargin, 1));
    set(riskPage, QStringLiteral("1-2"),
        TaxRiskTexts::RatioTaxRiskGrossMargin(statements, out.grossMargin, level, industry) + stop);
    if (vat) {
        set(riskPage, QStringLiteral("2-1"), FormatRatioPercent(out.vatBurden, 1));
        set(riskPage, QStringLiteral("2-2"),
            TaxRiskTexts::RatioTaxRiskVatBurden(statements, out.vatBurden, level, industry) + stop);
    }
    set(riskPage, QStringLiteral("3-1"), FormatRatioPercent(out.incomeTaxBurden, 1));
    set(riskPage, QStringLiteral("3-2"),
        TaxRiskTexts::RatioTaxRiskIncomeTaxBurden(statements, out.incomeTaxBurden, level, industry) + stop);
    set(riskPage, QStringLiteral("4-1"), FormatRatioPercent(out.expenseRatio, 1));
    set(riskPage, QStringLiteral("4-2"),
        TaxRiskTexts::RatioTaxRiskExpenseRatio(statements, out.expenseRatio, level, industry) + stop);
    local.texts << riskPage;
    local.deletedPages << (vat ? 3 : 4);

    const QString conclusion =
        TaxRiskTexts::RatioTaxRiskConclusion(statements, out.grossMargin, out.vatBurden, out.incomeTaxBurden,
                                             out.expenseRatio, vat ? 1 : 0, level, industry, taxpayerType,
                                             enterpriseSize);
    // The block works on local too, so its failure returns before the caller's edits are changed.
    // Base 5 covers pages 5 to 13.
    if (!BuildRiskConclusionBlock(conclusion, level, 5, local, error))
        return false;
    // Only the lists filled above are copied. Another kind of edit put into local would be lost
    // unless it is added here.
    edits.texts += local.texts;
    edits.deletedPages += local.deletedPages;
    edits.continuations += local.continuations;
    indicators = out;
    return true;
}

bool BuildTaxBurdenPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                         int enterpriseSize, int region, int style, const QStringList &colours,
                         NativeTemplateEdits &deck, QString &error)
{
    NativeTemplateEdits section;
    TaxBurdenIndicators indicators;
    if (!BuildTaxBurdenIndicatorPages(statements, industry, taxpayerType, enterpriseSize, region, indicators,
                                      section, error))
        return false;
    // The steps depend on each other: the spec is painted to PNG bytes, which are then placed on a
    // page. The chain stops at the first failure and returns that step's error.
    if (indicators.computed) {
        NativeChartSpec spec;
        QByteArray png;
        if (!BuildTaxBurdenChartSpec(indicators, industry, style, colours, spec, error)
            || !PaintComparisonChart(spec, png, error) || !PlaceTaxBurdenChartImage(indicators, png, section, error))
            return false;
    }
    // Unlike the indicator builder, this also copies pictures, which is where the chart is
    // expected.
    deck.texts += section.texts;
    deck.deletedPages += section.deletedPages;
    deck.pictures += section.pictures;
    deck.continuations += section.continuations;
    return true;
}
