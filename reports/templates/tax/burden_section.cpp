/*
 * Turns the selected income statement column into ratios against revenue and writes them as HTML:
 * a row of cards, a chart slot, a detail block in one of three layouts, and a verdict.
 * EmitTaxBurdenSection computes the ratios once into TaxBurdenFractions, and cards, risk texts,
 * charts and conclusion work from those values. A list of Shown entries carries the indicators
 * along: one loop assigns numbers, a later one risk texts, and the detail block prints both. The
 * conclusion has to come after the risk texts because one level variable runs through them. The
 * layout counter at file scope outlives the call.
 */
#include "reports/templates/tax/burden_charts.h"
#include "reports/templates/tax/tax_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

// Guarded by the template route's lock.
int g_detailLayout = 0;
// False until the rotation has been started. It travels with g_detailLayout into AdvanceRotation,
// and both last as long as the process, so the layout of one section depends on the sections
// emitted before it.
bool g_detailLayoutStarted = false;

// Indexed with number - 1, so the ten entries must keep matching the pool of 1 to 10 in
// EmitTaxBurdenSection: number 3 gives entry 2, "cny". A larger pool without a longer array would
// read past the end.
const char *const kIcons[] = {"credit-card", "credit-card-alt", "cny", "dollar", "cc-jcb",
                              "money", "paypal", "cc-discover", "cc-mastercard", "google-wallet"};

using BandOperation = double (*)(double &, double &, double &, int, IndustryIndex);
using ReferenceText = QString (*)(IndustryIndex);

// One indicator on its way through the page. Entries are filled by position, so the field order
// must match the braced lists in EmitTaxBurdenSection. There number starts at 0 and riskText
// empty, and neither may be printed before its loop has set it.
struct Shown
{
    QString name;
    // A share of revenue, not a percentage: 0.3 becomes 30 only when the card multiplies it by
    // 100.
    double fraction = 0;
    // This pointer and the next have no default value and are called without a null check, so each
    // entry has to name both functions.
    ReferenceText reference;
    BandOperation band;
    QString formula;
    // From 1 to 10 once drawn. It selects the icon and the tt colour class of the card, and the
    // detail block reuses it, so an indicator keeps its colour in both places.
    int number = 0;
    QString riskText;
};

// Only theme 1 takes the dark shade; the remaining themes share the other one. The text is read as
// Latin-1, so pass plain ASCII shade numbers.
QString Shade(int theme, const char *dark, const char *other)
{
    return QLatin1String(theme == 1 ? dark : other);
}


} // namespace

// Returns true on both paths, with or without revenue. Text goes to context.page and the chart
// program to context.chart; the page only holds a named slot for the chart, so the two lists can
// be filled at different moments.
bool EmitTaxBurdenSection(TaxSectionContext &context)
{
    const FinancialStatementSet &statements = context.statements;
    const StatementFigures &figures = statements.figures;
    const int theme = context.theme;
    QStringList &page = context.page;
    const auto value = [&](IncomeLine line) { return figures.Reported(line); };
    // Escaped because the page is template text in which a name in braces, such as
    // {grid_sflzbfx_html}, marks a slot. The same word is reused in the formulas below, which
    // therefore need no escaping of their own.
    const QString columnWord = EscapeTemplateText(StripMeasureSuffix(figures.ReportedLabel()));
    const QString h1 = QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
                           .arg(Shade(theme, "100", "800"));
    const QString title = QStringLiteral("                <i class=\"fa fa-line-chart text-primary mr-3\"></i>税负率相关指标分析");
    const double revenue = value(IncomeLine::Revenue);
    // Every ratio below divides by revenue, and AppendTaxBurdenCharts demands a nonzero one too.
    // This branch writes a complete, closed section with a notice, adds no chart slot and leaves
    // the layout rotation where it was.
    if (revenue == 0) {
        page << QStringLiteral("        <div class=\"section\">") << h1 << title << QStringLiteral("            </h1>")
             << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">%2的营业收入为0，暂无法进行税务风险关键指标分析</p>")
                    .arg(Shade(theme, "200", "600"), columnWord)
             << QStringLiteral("        </div>") << QString();
        return true;
    }

    TaxBurdenFractions fractions;
    // With revenue 500 and cost 350 this gives (500 - 350) / 500 = 0.3. Cost above revenue gives a
    // negative margin, which is passed on unchanged.
    fractions.grossMargin = (revenue - value(IncomeLine::CostOfRevenue)) / revenue;
    // VAT is not read from the statement but worked back from the city construction tax, so the
    // indicator needs that line as well as taxpayer type 1. This flag also decides the card count,
    // the grid widths and what the charts and conclusion are told.
    const bool vatShown = context.taxpayerType == 1 && figures.hasCityTaxLine;
    // Region 0 uses 7%, region 1 uses 5% and any other value 1%. The label chosen through regionAt
    // below follows the same split, so a change to one must be made in the other.
    double rate = context.region == 0 ? 0.07 : context.region == 1 ? 0.05 : 0.01;
    // Size 0 pays the tax at half rate, so the divisor is halved too. In region 0 the rate becomes
    // 0.035: a tax of 3,500 then stands for VAT of 100,000, and with revenue of 2,000,000 the
    // burden is 0.05.
    if (context.enterpriseSize == 0)
        rate /= 2;
    // When the indicator is hidden the value is a plain 0, which readers must not take for a real
    // burden; vatShown goes along with it for that reason.
    fractions.vatBurden = vatShown ? value(IncomeLine::CityConstructionTax) / rate / revenue : 0;
    fractions.incomeTaxBurden = value(IncomeLine::IncomeTaxExpense) / revenue;
    fractions.expenseRatio = (value(IncomeLine::SellingExpenses) + value(IncomeLine::AdministrativeExpenses)
                              + value(IncomeLine::FinanceExpenses))
                             / revenue;
    static const char *const rateTexts[] = {"城市维护建设税÷7%", "城市维护建设税÷5%", "城市维护建设税÷1%"};
    // Values outside 0 to 2 are mapped to 2, which keeps the array access in range and matches the
    // 1% that the rate falls back to.
    const int regionAt = context.region < 0 || context.region > 2 ? 2 : context.region;
    QString vatFormula = QStringLiteral("计算方法：应交增值税÷营业收入，应交增值税=") + columnWord
                         + QString::fromUtf8(rateTexts[regionAt]);
    // Mirrors the halved rate: dividing by 7% and then by 0.5 is the same as dividing by 0.035.
    if (context.enterpriseSize == 0)
        vatFormula += QStringLiteral("÷0.5");

    // The order here is the order of the cards, of the detail entries and of the risk text calls.
    // It holds four entries with VAT and three without.
    QList<Shown> shown;
    shown << Shown {QStringLiteral("毛利率"), fractions.grossMargin, TaxRiskTexts::BurdenReferenceTextGrossMargin,
                    TaxRiskTexts::BurdenReferenceBandGrossMargin,
                    QStringLiteral("计算方法：(营业收入-营业成本)÷营业收入，注意是“") + columnWord + QStringLiteral("值”"), 0, QString()};
    if (vatShown)
        shown << Shown {QStringLiteral("增值税税负率"), fractions.vatBurden, TaxRiskTexts::BurdenReferenceTextVatBurden,
                        TaxRiskTexts::BurdenReferenceBandVatBurden, vatFormula, 0, QString()};
    shown << Shown {QStringLiteral("所得税税负率"), fractions.incomeTaxBurden,
                    TaxRiskTexts::BurdenReferenceTextIncomeTaxBurden, TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden,
                    QStringLiteral("计算方法：所得税费用÷营业收入，注意是“") + columnWord + QStringLiteral("值”"), 0, QString()};
    shown << Shown {QStringLiteral("费用率"), fractions.expenseRatio, TaxRiskTexts::BurdenReferenceTextExpenseRatio,
                    TaxRiskTexts::BurdenReferenceBandExpenseRatio,
                    QStringLiteral("计算方法：期间费用÷营业收入，期间费用为“销管财”3类费用之和"), 0, QString()};
    const IndustryIndex industry = TaxIndustry(context.industry);

    // Opens the section element, which stays open until the last lines of the function. The
    // large-screen grid has as many columns as there are cards, four or three, so they fill one
    // row.
    page << QStringLiteral("        <div class=\"section\">") << h1 << title << QStringLiteral("            </h1>")
         << QStringLiteral("            <p class=\"text-gray-%1 text-lg\">关键财务比率与绩效指标分析</p>").arg(Shade(theme, "200", "600"))
         << (vatShown ? QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-4 gap-6 mb-10\">")
                      : QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-3 gap-6 mb-10\">"));
    // A fresh pool for this call. At most four of the ten numbers are drawn, so it cannot run
    // empty here.
    QList<int> pool {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Iterates by non-const reference because the number drawn has to stay in the list for the
    // detail block.
    for (Shown &indicator : shown) {
        indicator.number = TakeFromPool(pool);
        const QString n = QString::number(indicator.number);
        if (theme == 1)
            page << QStringLiteral("                <div class=\"rounded-xl p-6 card-shadow hover-lift border-l-4 border-tt%1\" style=\"background: linear-gradient(to right, #0f1d2d, #07203d);\">").arg(n);
        else if (theme == 3)
            page << QStringLiteral("                <div class=\"rounded-xl p-6 card-shadow hover-lift border-l-4 border-tt%1\" style=\"background: linear-gradient(180deg, #efebe6 30%, #e6ddce 100%);\">").arg(n);
        else
            page << QStringLiteral("                <div class=\"bg-white rounded-xl p-6 card-shadow hover-lift border-l-4 border-tt%1\">").arg(n);
        // The call fills three references, but only middle is printed, as the width of the bar.
        // The bar therefore shows the industry band, while the company's own figure is the large
        // number above it.
        double low = 0, high = 0, middle = 0;
        indicator.band(low, high, middle, 1, industry);
        // All eight values go in through one arg call, which replaces the markers in a single
        // pass; a percent sign followed by a digit inside an inserted text is then not mistaken
        // for a marker. Literal percent signs, as in "%7%", survive because no digit follows them.
        page << QStringLiteral("                    <div class=\"flex justify-between items-start mb-4\">\n"
                               "                        <div>\n"
                               "                            <h3 class=\"text-gray-%1 font-medium\">%2</h3>\n"
                               "                            <p class=\"text-3xl font-bold text-tt%3 mt-1\">%4<span class=\"text-xl\">%</span></p>\n"
                               "                        </div>\n"
                               "                        <div class=\"w-12 h-12 rounded-full bg-tt%3/10 flex items-center justify-center\">\n"
                               "                            <i class=\"fa fa-%5 text-tt%3 text-xl\"></i>\n"
                               "                        </div>\n"
                               "                    </div>\n"
                               "                    <div class=\"mt-4\">\n"
                               "                        <div class=\"w-full bg-gray-%6 rounded-full h-2.5\">\n"
                               "                            <div class=\"bg-tt%3 h-2.5 rounded-full\" style=\"width: %7%\"></div>\n"
                               "                        </div>\n"
                               "                        <div class=\"flex justify-between text-xs text-gray-%1 mt-1\">\n"
                               "                            <span>0%</span>\n"
                               "                            <span>行业范围: %8</span>\n"
                               "                            <span>100%</span>\n"
                               "                        </div>\n"
                               "                    </div>\n"
                               "                </div>")
                    .arg(Shade(theme, "200", "500"), indicator.name, n, FormatTwoDecimals(indicator.fraction * 100),
                         QLatin1String(kIcons[indicator.number - 1]), Shade(theme, "400", "200"),
                         FormatTwoDecimals(middle), indicator.reference(industry))
             << QString();
    }
    // The first entry closes the card grid, the second leaves the slot for the chart that
    // AppendTaxBurdenCharts writes further down.
    page << QStringLiteral("            </div>") << QStringLiteral("            {grid_sflzbfx_html}");

    // Advanced once per section with revenue. Values 0 and 1 select grids below, and whatever
    // remains selects the table.
    const int layout = AdvanceRotation(g_detailLayout, g_detailLayoutStarted, 3);
    QString container;
    // The container div is only opened here; each layout branch has to close it. Theme 3 gets a
    // flat background under the table, since both ends of that gradient are the same colour.
    if (theme == 1)
        container = QStringLiteral("            <div class=\"rounded-xl p-6 card-shadow mb-6\" style=\"margin-top: 30px;background: linear-gradient(to right, #0f1d2d, #07203d);\">");
    else if (theme == 3 && layout == 2)
        container = QStringLiteral("            <div class=\"rounded-xl p-6 card-shadow mb-6\" style=\"margin-top: 30px;background: linear-gradient(180deg, #F0E8CD 100%, #F0E8CD 100%);\">");
    else if (theme == 3)
        container = QStringLiteral("            <div class=\"rounded-xl p-6 card-shadow mb-6\" style=\"margin-top: 30px;background: linear-gradient(180deg, #f9f6ef 100%, #f0e9d7 100%);\">");
    else
        container = QStringLiteral("            <div class=\"bg-white rounded-xl p-6 card-shadow mb-6\" style=\"margin-top: 30px;\">");
    page << container;
    // The tag is left open, and each layout adds the body and the closing tag itself.
    const QString h3 = QStringLiteral("                <h3 class=\"text-lg text-gray-%1 font-semibold %2 flex items-center\">")
                           .arg(Shade(theme, "200", "500"), layout == 0 ? QStringLiteral("mb-6") : QStringLiteral("mb-2"));
    const QString h3Body = QStringLiteral("                    <i class=\"fa fa-info-circle text-primary mr-2\"></i>指标详细说明");
    // One variable for all risk calls, the conclusion and the banner. Resetting it between them
    // would lose what earlier calls left in it.
    int level = 0;
    // Asked for in card order: the risk level the conclusion receives follows.
    for (Shown &indicator : shown) {
        // The text function is chosen by the displayed name, so these literals must equal the
        // names given when the list was filled. A renamed indicator would drop silently into the
        // final branch and get the expense ratio text.
        if (indicator.name == QStringLiteral("毛利率"))
            indicator.riskText = TaxRiskTexts::RatioTaxRiskGrossMargin(statements, indicator.fraction, level, industry);
        else if (indicator.name == QStringLiteral("增值税税负率"))
            indicator.riskText = TaxRiskTexts::RatioTaxRiskVatBurden(statements, indicator.fraction, level, industry);
        else if (indicator.name == QStringLiteral("所得税税负率"))
            indicator.riskText = TaxRiskTexts::RatioTaxRiskIncomeTaxBurden(statements, indicator.fraction, level, industry);
        else
            indicator.riskText = TaxRiskTexts::RatioTaxRiskExpenseRatio(statements, indicator.fraction, level, industry);
    }
    // Four entries stand two by two, three stand in a single row.
    const QString detailGrid = vatShown ? QStringLiteral("                <div class=\"grid grid-cols-1 md:grid-cols-2 gap-6\">")
                                        : QStringLiteral("                <div class=\"grid grid-cols-1 md:grid-cols-3 gap-6\">");
    const QString e = theme == 1 ? QStringLiteral("300") : QStringLiteral("600");
    const QString f = theme == 1 ? QStringLiteral("400") : QStringLiteral("500");
    if (layout == 0) {
        // This layout adds the heading as separate list entries, where the other two join it into
        // one entry with line feeds.
        page << h3 << h3Body << QStringLiteral("                </h3>") << detailGrid;
        // qAsConst keeps the loop from detaching the shared Qt list; nothing is modified from here
        // on.
        for (const Shown &indicator : qAsConst(shown)) {
            const QString p = FormatRatioPercent(indicator.fraction, 1);
            // The formula is appended after the arg call instead of being passed to it, so percent
            // signs such as those in "÷7%" never meet the marker replacement.
            page << (theme == 3 ? QStringLiteral("                    <div class=\"p-4 rounded-lg\" style=\"background-color: #f5efd9;\">")
                                : QStringLiteral("                    <div class=\"p-4 bg-gray-%1 rounded-lg\">").arg(Shade(theme, "800", "50")))
                 << QStringLiteral("                        <h4 class=\"font-medium text-tt%1 mb-2\">%2 (%3)</h4>\n"
                                   "                        <p class=\"text-gray-%4 text-sm mb-3\">%5。</p>\n"
                                   "                        <div class=\"flex items-center text-xs text-gray-%6\">")
                        .arg(QString::number(indicator.number), indicator.name, p, e, indicator.riskText, f)
                 << QStringLiteral("                            <i class=\"fa fa-calculator text-success mr-1\"></i>") + indicator.formula
                 << QStringLiteral("                        </div>\n                    </div>");
        }
        page << QStringLiteral("                </div>") << QStringLiteral("            </div>");
    } else if (layout == 1) {
        const QString g = theme == 1 ? QStringLiteral("600") : QStringLiteral("100");
        page << h3 + QLatin1Char('\n') + h3Body + QStringLiteral("\n                </h3>") << detailGrid;
        for (const Shown &indicator : qAsConst(shown)) {
            const QString p = FormatRatioPercent(indicator.fraction, 1);
            const QString n = QString::number(indicator.number);
            page << QStringLiteral("                    <div class=\"rounded-xl overflow-hidden shadow-lg transition-all duration-300 hover:shadow-xl border border-gray-%1\">\n"
                                   "                        <div class=\"bg-gradient-to-r from-tt%2/90 to-tt%2 p-3\">\n"
                                   "                            <h4 class=\"font-medium text-white\">%3 (%4)</h4>\n"
                                   "                        </div>\n"
                                   "                        <div class=\"p-4\">\n"
                                   "                            <p class=\"text-gray-%5 text-sm mb-3\">%6</p>\n"
                                   "                            <div class=\"flex items-center text-xs text-gray-%7 mt-2 pt-2 border-t border-gray-%1\">")
                        .arg(g, n, indicator.name, p, e, indicator.riskText, f)
                 << QStringLiteral("                                <i class=\"fa fa-calculator text-success mr-1\"></i>") + indicator.formula
                 << QStringLiteral("                            </div>\n                        </div>\n                    </div>");
        }
        page << QStringLiteral("                </div>\n            </div>");
    } else {
        const QString hShade = theme == 1 || theme == 3 ? QStringLiteral("500") : QStringLiteral("300");
        // Opens the table and its body; the rows follow one by one, and the entry after the loop
        // closes body, table, table wrapper and the container opened earlier.
        page << h3 + QLatin1Char('\n') + h3Body + QStringLiteral("\n                </h3>\n")
                    + QStringLiteral("                <div class=\"table-container\">\n"
                                     "                    <table class=\"w-full border-collapse\">\n"
                                     "                        <thead>\n"
                                     "                            <tr class=\"bg-light\">\n"
                                     "                                <th class=\"py-3 px-4 text-left rounded-tl-lg font-bold\">指标名称</th>\n"
                                     "                                <th class=\"py-3 px-4 text-left font-bold\">值</th>\n"
                                     "                                <th class=\"py-3 px-4 text-left font-bold\">说明</th>\n"
                                     "                                <th class=\"py-3 px-4 text-left rounded-tr-lg font-bold\">计算方法</th>\n"
                                     "                            </tr>\n"
                                     "                        </thead>\n"
                                     "                        <tbody>");
        for (const Shown &indicator : qAsConst(shown)) {
            const QString p = FormatRatioPercent(indicator.fraction, 1);
            const QString n = QString::number(indicator.number);
            page << QStringLiteral("                            <tr style=\"font-size: 0.9rem;\" class=\"hover:bg-tt%1/5\">\n"
                                   "                                <td class=\"py-4 px-4 border-b border-gray-%2 font-medium\">%3</td>\n"
                                   "                                <td class=\"py-4 px-4 border-b border-gray-%2\"><span class=\"inline-block px-2 py-1 bg-tt%1/10 text-tt%1 rounded-full font-bold\">%4</span></td>\n"
                                   "                                <td class=\"py-4 px-4 border-b border-gray-%2\">%5</td>\n"
                                   "                                <td class=\"py-4 px-4 border-b border-gray-%2\">")
                        .arg(n, hShade, indicator.name, p, indicator.riskText)
                 << QStringLiteral("                                    ") + indicator.formula
                 << QStringLiteral("                                </td>\n                            </tr>");
        }
        page << QStringLiteral("                        </tbody>\n                    </table>\n                </div>\n            </div>");
    }

    // Receives the industry as stored in the context, whereas the text functions get the index
    // converted by TaxIndustry. Swapping the two would hand over the wrong kind of value.
    AppendTaxBurdenCharts(statements, fractions, vatShown, context.industry, theme, context.chart);

    // level arrives with what the risk calls left in it, so this has to stay behind that loop.
    // vatShown is passed as 1 or 0 beside the ratio, which distinguishes a hidden VAT burden from
    // one that is really 0.
    const QString conclusion = TaxRiskTexts::RatioTaxRiskConclusion(
        statements, fractions.grossMargin, fractions.vatBurden, fractions.incomeTaxBurden, fractions.expenseRatio,
        vatShown ? 1 : 0, level, industry, context.taxpayerType, context.enterpriseSize);
    AppendRiskBanner(page, level, 0);
    // Of the two closing tags, the first ends the div that the banner leaves open and the second
    // ends the section.
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + conclusion + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();
    return true;
}
