/*
 * Compares gross margin, VAT burden, income tax burden and expense ratio with industry reference
 * values, first as a chart and then as slide texts. WriteTaxBurdenChart computes the ratios and
 * hands them back through its reference parameters, and WriteTaxBurdenSlides takes them as input,
 * so the chart has to come first. Whether VAT is shown decides the number of indicators and which
 * slide of each template pair is kept. With zero revenue no ratio exists: the chart step does
 * nothing and the slide step deletes slides 1 to 13.
 */
#include "reports/scripted/tax_burden_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"

namespace {

double Reporting(const FinancialStatementSet &s, IncomeLine line)
{
    return TaxRiskSupport::ReportingValue(s.figures, line);
}

// The VAT amount is not read from the statement but worked back from the city maintenance tax, so
// it can only be shown when that line is present, and only for taxpayer type 1.
bool VatShown(const FinancialStatementSet &s, int taxpayerType)
{
    return s.figures.hasCityTaxLine && taxpayerType == 1;
}

// Region codes outside 0 to 2 cannot come from the validated settings; they
// read as "other" rather than index past the table.
int RegionRow(int region)
{
    return region == 0 || region == 1 ? region : 2;
}

// The city-maintenance tax rate VAT is derived from; halved for small-micro.
double CityTaxRate(int region, int enterpriseAttribute)
{
    // RateText lists its formulas in the same order; a change to a rate or its position has to be
    // made in both.
    static const double kRates[] = {0.07, 0.05, 0.01};
    const double rate = kRates[RegionRow(region)];
    // Region 1 with attribute 0 gives 0.05 / 2 = 0.025, so a city tax of 250 stands for a VAT of
    // 10,000.
    return enterpriseAttribute == 0 ? rate / 2 : rate;
}

QString RateText(int region, int enterpriseAttribute)
{
    // Spells out the division CityTaxRate performs: region 0 with attribute 0 reads
    // "城市维护建设税÷7%÷0.5".
    static const char *const kTexts[] = {"城市维护建设税÷7%", "城市维护建设税÷5%", "城市维护建设税÷1%"};
    return QString::fromUtf8(kTexts[RegionRow(region)])
        + (enterpriseAttribute == 0 ? QStringLiteral("÷0.5") : QString());
}

using BandFunction = double (*)(double &, double &, double &, int, IndustryIndex);

// Only the return value is used; the three references are there because the signature asks for
// them. The value must already be in percent, as it is drawn beside company ratios that were
// multiplied by 100.
QString BandMiddle(BandFunction band, IndustryIndex industry)
{
    double low = 0, high = 0, middle = 0;
    return FormatTwoDecimals(band(low, high, middle, 1, industry));
}

// The chart calls this twice with the same colours, opaque for the company bars and at 0.4 for the
// averages, so each pair of bars shares a hue.
QString ColourList(const QStringList &colours, double alpha)
{
    QStringList tuples;
    for (const QString &colour : colours)
        tuples << ColorTupleText(colour, alpha);
    return tuples.join(QStringLiteral(", "));
}

// One indicator of the section in chart order.
struct Indicator {
    // Belongs to the indicator, not to its place in the list: without VAT the numbers are 1, 3 and
    // 4. It also selects the risk text in WriteTaxBurdenSlides.
    int number;        // the key's first digit
    QString mapSuffix; // replace_map_sflzb_<suffix> / replace_map_sflms_<suffix>
    // A fraction, 0.25 for 25%; it is converted to percent only when written.
    double ratio;
    QString reference;
    QString method;
    QString note;
};

// Returns four indicators, or three when VAT is not shown. The VAT note quotes the formula behind
// the ratio, so region and enterpriseAttribute must be the values the chart step used.
QList<Indicator> Indicators(const FinancialStatementSet &s, bool vatShown, double grossMargin, double vatBurden,
                            double incomeTaxBurden, double expenseRatio, IndustryIndex industry,
                            int enterpriseAttribute, int region)
{
    const QString word = TaxRiskSupport::PeriodLabel(s.figures);
    const QString columnNote = QStringLiteral("注意是“") + word + QStringLiteral("值”");
    const QString reference = QStringLiteral("行业参考范围: ");
    QList<Indicator> list;
    list << Indicator {1, QStringLiteral("mll"), grossMargin,
                       reference + TaxRiskTexts::BurdenReferenceTextGrossMargin(industry),
                       QStringLiteral("计算方法：(营业收入-营业成本)÷营业收入"), columnNote};
    if (vatShown)
        list << Indicator {2, QStringLiteral("zzssfl"), vatBurden,
                           reference + TaxRiskTexts::BurdenReferenceTextVatBurden(industry),
                           QStringLiteral("计算方法：应交增值税÷营业收入"),
                           QStringLiteral("应交增值税=") + word + RateText(region, enterpriseAttribute)};
    list << Indicator {3, QStringLiteral("sdssfl"), incomeTaxBurden,
                       reference + TaxRiskTexts::BurdenReferenceTextIncomeTaxBurden(industry),
                       QStringLiteral("计算方法：所得税费用÷营业收入"), columnNote};
    list << Indicator {4, QStringLiteral("fyl"), expenseRatio,
                       reference + TaxRiskTexts::BurdenReferenceTextExpenseRatio(industry),
                       QStringLiteral("计算方法：期间费用÷营业收入"), QStringLiteral("期间费用为“销管财”3类费用之和")};
    return list;
}

QString Key(int number, int box)
{
    return QStringLiteral("%1-%2").arg(number).arg(box);
}

} // namespace

// Sets the reference parameters only when there is revenue, and vatBurden only when VAT is shown.
// The caller has to initialise them, since WriteTaxBurdenSlides receives all of them in either
// case.
bool WriteTaxBurdenChart(const FinancialStatementSet &statements, bool &vatShown, double &grossMargin,
                         double &vatBurden, double &incomeTaxBurden, double &expenseRatio, QString &error,
                         int industryIndex, int theme, int taxpayerType, int enterpriseAttribute, int region)
{
    const FinancialStatementSet &s = statements;
    const double revenue = Reporting(s, IncomeLine::Revenue);
    // Every ratio divides by revenue. This counts as success, with no chart script written and the
    // outputs left as they were.
    if (revenue == 0.0)
        return true;
    vatShown = VatShown(s, taxpayerType);
    grossMargin = (revenue - Reporting(s, IncomeLine::CostOfRevenue)) / revenue;
    // For region 0 without halving, a city tax of 7 gives a VAT of 7 / 0.07 = 100; on a revenue of
    // 5000 that is 0.02, drawn as 2%.
    if (vatShown)
        vatBurden = Reporting(s, IncomeLine::CityConstructionTax) / CityTaxRate(region, enterpriseAttribute) / revenue;
    incomeTaxBurden = Reporting(s, IncomeLine::IncomeTaxExpense) / revenue;
    expenseRatio = (Reporting(s, IncomeLine::SellingExpenses) + Reporting(s, IncomeLine::AdministrativeExpenses)
                    + Reporting(s, IncomeLine::FinanceExpenses))
        / revenue;

    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    const IndustryIndex industry = static_cast<IndustryIndex>(industryIndex);
    // names, company and average are parallel lists. Each indicator must be added to all three at
    // the same position, or bars and labels no longer belong together.
    QStringList names {Quoted(QStringLiteral("毛利率"))};
    QStringList company {FormatTwoDecimals(grossMargin * 100)};
    QStringList average {BandMiddle(&TaxRiskTexts::BurdenReferenceBandGrossMargin, industry)};
    if (vatShown) {
        names << Quoted(QStringLiteral("增值税税负率"));
        company << FormatTwoDecimals(vatBurden * 100);
        average << BandMiddle(&TaxRiskTexts::BurdenReferenceBandVatBurden, industry);
    }
    names << Quoted(QStringLiteral("所得税税负率")) << Quoted(QStringLiteral("费用率"));
    company << FormatTwoDecimals(incomeTaxBurden * 100) << FormatTwoDecimals(expenseRatio * 100);
    average << BandMiddle(&TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden, industry)
            << BandMiddle(&TaxRiskTexts::BurdenReferenceBandExpenseRatio, industry);
    // Colours go by position, one for each indicator, so without VAT the income tax burden takes
    // the second colour.
    const QStringList colours = vatShown ? QStringList {c1, c2, c3, c4} : QStringList {c1, c2, c3};
    const QString label = Quoted(dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940"));
    // Ends the ax.text call that the two label entries below leave open, including its closing
    // parenthesis.
    const QString labelTail = QStringLiteral(", ha='center', va='bottom', fontsize=11, color=") + label
        + QLatin1Char(')');

    ScriptLines chart;
    chart << QStringLiteral("    labels = [%1]").arg(names.join(QStringLiteral(", ")));
    chart << QStringLiteral("    data1 = [%1]").arg(company.join(QStringLiteral(", ")));
    chart << QStringLiteral("    data2 = [%1]").arg(average.join(QStringLiteral(", ")));
    chart << QStringLiteral("    x = np.arange(len(labels))");
    chart << QStringLiteral("    width = 0.35");
    chart << QStringLiteral("    fig, ax = plt.subplots(figsize=(12, 4.2))");
    chart << QStringLiteral("    colors1 = [%1]\n    colors2 = [%2]").arg(ColourList(colours, 1), ColourList(colours, 0.4));
    chart << QStringLiteral("    bars1 = ax.bar(x - width/2, data1, width, color=colors1, edgecolor='none')\n"
                            "    bars2 = ax.bar(x + width/2, data2, width, color=colors2, edgecolor='none')\n"
                            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                            "    for bar in bars1:\n"
                            "        height = bar.get_height()");
    chart << QStringLiteral("        ax.text(bar.get_x() + bar.get_width()/2., height + 0.0, f'{height}%'") + labelTail;
    chart << QStringLiteral("    for bar in bars2:\n"
                            "        height = bar.get_height()");
    chart << QStringLiteral("        ax.text(bar.get_x() + bar.get_width()/2., height + 0.0, f'平均值\\n{height}%'")
            + labelTail;
    // Only %1 is a placeholder; the percent sign in the axis label has no digit after it and is
    // left alone by arg().
    chart << QStringLiteral("    ax.set_title(\"财务指标对比\", fontsize=14, pad=20%1)\n"
                            "    ax.set_ylabel('百分比（%）', fontsize=12)\n"
                            "    ax.set_xticks(x)\n"
                            "    ax.set_xticklabels(labels, fontsize=11)\n"
                            "    ax.spines['top'].set_visible(False)\n"
                            "    ax.spines['right'].set_visible(False)")
                 .arg(dark ? QStringLiteral(", color='white'") : QString());
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('百分比（%）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("sfl.png"), false);
}

// vatShown and the ratios must come from WriteTaxBurdenChart for the same statement. vatShown is
// not worked out again here, yet it picks the slides and the boxes.
bool WriteTaxBurdenSlides(const FinancialStatementSet &statements, bool vatShown, double grossMargin,
                          double vatBurden, double incomeTaxBurden, double expenseRatio, ScriptLines &lines,
                          SlidesToDelete &deletions, QString &error, int industryIndex, int theme, int taxpayerType,
                          int enterpriseAttribute, int region)
{
    Q_UNUSED(error);
    Q_UNUSED(theme);
    const FinancialStatementSet &s = statements;
    // The same test as in the chart step, which in this case has left the ratios unset and written
    // no sfl.png script.
    if (Reporting(s, IncomeLine::Revenue) == 0.0) {
        DeleteRangeExcept(deletions, 1, 13, -1);
        return true;
    }
    const IndustryIndex industry = static_cast<IndustryIndex>(industryIndex);
    const QList<Indicator> indicators = Indicators(s, vatShown, grossMargin, vatBurden, incomeTaxBurden,
                                                   expenseRatio, industry, enterpriseAttribute, region);

    lines << PicturePathLine(QStringLiteral("sfl_png_path"), QStringLiteral("sfl.png"));
    // Slides 1 and 2 are alternatives, as are 3 and 4 further down. With VAT the even slide of
    // each pair is kept, without it the odd one, and the other goes to the deletions.
    const int overview = vatShown ? 2 : 1;
    lines << SlideLine(overview);
    deletions << (vatShown ? 1 : 2);
    const QString overviewSlide = QStringLiteral("slide%1").arg(overview);
    lines << AddPictureSnippet(overviewSlide, QStringLiteral("sfl_png_path"), 80, 315, 409);
    for (const Indicator &indicator : indicators) {
        const int n = indicator.number;
        const QString value = FormatScriptNumber(indicator.ratio * 100) + QStringLiteral("%");
        QList<QPair<QString, QString>> pairs;
        // With VAT, method and note are joined in box 2 and no key for box 3 is written. Without
        // VAT the note has box 3 to itself. The value is in box 4 either way.
        if (vatShown) {
            pairs = {{Key(n, 1), indicator.reference},
                     {Key(n, 2), indicator.method + QStringLiteral("，") + indicator.note},
                     {Key(n, 4), value}};
        } else {
            pairs = {{Key(n, 1), indicator.reference},
                     {Key(n, 2), indicator.method},
                     {Key(n, 3), indicator.note},
                     {Key(n, 4), value}};
        }
        lines << TextMapLines(QStringLiteral("replace_map_sflzb_") + indicator.mapSuffix, pairs, overviewSlide);
    }
    lines << QString();

    const int description = vatShown ? 4 : 3;
    lines << SlideLine(description);
    deletions << (vatShown ? 3 : 4);
    const QString descriptionSlide = QStringLiteral("slide%1").arg(description);
    // One level variable runs through the risk call of each indicator, then the conclusion, then
    // the risk pages, without being reset in between.
    int level = 0;
    for (const Indicator &indicator : indicators) {
        QString risk;
        switch (indicator.number) {
        case 1: risk = TaxRiskTexts::RatioTaxRiskGrossMargin(s, indicator.ratio, level, industry); break;
        case 2: risk = TaxRiskTexts::RatioTaxRiskVatBurden(s, indicator.ratio, level, industry); break;
        case 3: risk = TaxRiskTexts::RatioTaxRiskIncomeTaxBurden(s, indicator.ratio, level, industry); break;
        // Number 4 is handled by the default branch, so a new indicator needs its own case or it
        // would get the expense ratio's text.
        default: risk = TaxRiskTexts::RatioTaxRiskExpenseRatio(s, indicator.ratio, level, industry); break;
        }
        // FormatRatioPercent is given the fraction itself, unlike the overview above, which
        // multiplies by 100 before formatting.
        lines << TextMapLines(QStringLiteral("replace_map_sflms_") + indicator.mapSuffix,
                              {{Key(indicator.number, 1), FormatRatioPercent(indicator.ratio, 1)},
                               {Key(indicator.number, 2), risk + QStringLiteral("。")}},
                              descriptionSlide);
    }
    // Covers all ratios together and therefore follows the loop. vatBurden is passed even when VAT
    // is not shown, with the 1 or 0 after the ratios telling the two cases apart.
    const QString conclusion =
        TaxRiskTexts::RatioTaxRiskConclusion(s, grossMargin, vatBurden, incomeTaxBurden, expenseRatio,
                                             vatShown ? 1 : 0, level, industry, taxpayerType, enterpriseAttribute);
    // The conclusion pages start at slide 5, right after the two pairs handled above.
    WriteTaxRiskPages(QStringLiteral("replace_map_sfl_zhfx"), conclusion, level, 5, lines, deletions, false);
    return true;
}
