/*
 * Builds the tax report section on seven income statement lines: a chart with a summary table or a
 * bar chart alone, a card per line, and a closing risk banner. EmitProfitItemsSection first passes
 * the seven lines through AddProfitItemRow, which fills one Summary and leaves out lines whose
 * reported value is zero. That Summary feeds either AppendBarChart or AppendChartCard, and its
 * count and the kept values then steer EmitProfitItemCard, whose calls share one CardState. Markup
 * is appended strictly in page order, and several tags are opened in one step and closed in a
 * later one, so the calls cannot be reordered. The two layout rotations live at file level and
 * carry over from one report to the next.
 */
#include "reports/templates/tax/tax_template_sections.h"

#include "common/chartjs_snippets.h"
#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/taxrisk/profit_gain_lines.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

using ProfitLine = ProfitGainLine;

// Guarded by the template route's lock.
int g_chartLayout = 0;
// Position 0 is itself a layout in both rotations, so a separate flag tells a rotation that has
// not begun from one standing at 0.
bool g_chartLayoutStarted = false;
// Kept apart from the chart position, so card design and chart layout move independently of each
// other.
int g_cardLayout = 0;
bool g_cardLayoutStarted = false;

// What the seven lines add up to for the chart and the table. The categories and the number texts
// run in parallel: a line adds one entry to each that applies, in the same order, so a value
// belongs to a name by position alone.
struct Summary
{
    QStringList categories;
    // Ready-joined number lists such as "12.00, 3.50", pasted between the brackets of a chart's
    // data array. The first holds the comparison figures, or the current ones when there is no
    // comparison period; the second holds the current figures and may stay empty.
    QString first;
    QString second;
    int count = 0;
    // Header row first, then one row per kept line, then the total; the section function adds the
    // first and last, so the order of its steps matters.
    TableRows rows;
    double firstSum = 0;
    double secondSum = 0;
};

// Returns the line's reporting value; 0 leaves everything as it was.
double AddProfitItemRow(const StatementFigures &figures, const QString &name, bool yuan, IncomeLine line,
                        Summary &summary)
{
    const double v2 = figures.Line(line).comparison;
    const double v1 = figures.Line(line).current;
    const double r = figures.Reported(line);
    // The test is on the reported value alone: a line that is zero there is dropped even if its
    // other column has an amount. The caller skips cards by the same zero, which keeps the count
    // equal to the number of cards.
    if (r == 0)
        return 0;
    summary.categories << name;
    ++summary.count;
    // The same condition picks the header and total row in the section function. If the two
    // differed, rows of two and three cells would be mixed in one table.
    if (figures.comparisonEmpty && !figures.comparisonCumulative) {
        // No comparison period: the reported column alone.
        summary.first += FormatWanTwoDecimals(v1, yuan) + QStringLiteral(", ");
        summary.rows << QStringList {EscapeTemplateText(name), FormatWanAmount(v1, yuan)};
        summary.firstSum += figures.ProfitSign(line) * v1;
        return r;
    }
    summary.first += FormatWanTwoDecimals(v2, yuan) + QStringLiteral(", ");
    // With a cumulative comparison the table still shows both columns, but the chart text gets the
    // comparison figures alone and the second list stays empty.
    if (!figures.comparisonCumulative)
        summary.second += FormatWanTwoDecimals(v1, yuan) + QStringLiteral(", ");
    summary.rows << QStringList {EscapeTemplateText(name), FormatWanAmount(v2, yuan), FormatWanAmount(v1, yuan)};
    // The total of what the lines add to the profit: an impairment loss
    // subtracts on every form.
    summary.firstSum += figures.ProfitSign(line) * v2;
    // The sums use the signed amounts while the rows print them as they stand. With a gain of 30
    // and a loss line of 20 whose sign is -1, the rows read 30 and 20 and the total 10.
    summary.secondSum += figures.ProfitSign(line) * v1;
    return r;
}

QString CardBackgroundStyle(int theme)
{
    // The leading space matters: CardOpening puts this text directly after the closing quote of
    // the class attribute.
    if (theme == 1)
        return QStringLiteral(" style=\"background: %1;\"").arg(DarkCardGradient());
    return QString();
}

QString CardOpening(int theme, const QString &classesWithWhite)
{
    QString classes = classesWithWhite;
    // The class is removed together with its trailing space, so callers must put another class
    // after it; as the last class it would not be found and would stay. Both values then go in
    // through one arg call, so a percent marker inside either of them is not filled a second time.
    if (theme == 1 || theme == 3)
        classes.remove(QStringLiteral("bg-white "));
    return QStringLiteral("                <div class=\"%1\"%2>").arg(classes, CardBackgroundStyle(theme));
}

// Writes Python source line by line for a pyecharts bar chart. The four-space indent belongs to
// the generated code, which has to sit inside an indented block. Data and colour variables come
// first because the chart expression below refers to them by name.
void AppendBarChart(const Summary &summary, const StatementFigures &figures, int theme, QStringList &chart)
{
    // Each name leaves a trailing ", " that is not cut off here; Python accepts a trailing comma
    // in a list.
    QString categories = QStringLiteral("    lrcs_categories = [");
    for (const QString &name : summary.categories)
        categories += ChartString(name) + QStringLiteral(", ");
    const bool two = figures.HasComparisonPeriod();
    chart << categories + QLatin1Char(']') << QStringLiteral("    lrcs_sq_data = [") + summary.first + QLatin1Char(']');
    if (two)
        chart << QStringLiteral("    lrcs_bq_data = [") + summary.second + QLatin1Char(']');
    // The helper fills four colours at once; the first two are used, one per possible series.
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    chart << QStringLiteral("    lrcs_sq_COLOR = \"%1\"").arg(c1) << QStringLiteral("    lrcs_bq_COLOR = \"%1\"").arg(c2)
          << QStringLiteral("    lrcs_bar = (")
          << QStringLiteral("\t   Bar(init_opts=opts.InitOpts(theme=\"%1\", width=\"1100px\", height=\"500px\"))")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add_xaxis(lrcs_categories)");
    // Adds one series as three source lines. The bracket opened by add_yaxis is closed at the end
    // of the third line, after bar_max_width, so the lines must stay together. Data and colour are
    // passed as variable names, not values.
    const auto series = [&chart](const QString &label, const QString &data, const QString &color) {
        chart << QStringLiteral("        .add_yaxis(%1, %2, ").arg(ChartString(StripMeasureSuffix(label)), data)
              << QStringLiteral("            itemstyle_opts=opts.ItemStyleOpts(color=%1), label_opts=opts.LabelOpts(position='top', distance=2, font_size=13, font_weight=\"bold\",").arg(color)
              << QStringLiteral("            formatter=JsCode(\"\"\"function(params) {return params.value.toLocaleString() + '万元';}\"\"\")), bar_max_width=45)");
    };
    // The label has to match what AddProfitItemRow put in the first list: the comparison label
    // when that list holds comparison figures, the current label when there is just the reported
    // column.
    series(figures.comparisonCumulative || two ? figures.comparisonLabel : figures.currentLabel,
           QStringLiteral("lrcs_sq_data"), QStringLiteral("lrcs_sq_COLOR"));
    if (two)
        series(figures.currentLabel, QStringLiteral("lrcs_bq_data"), QStringLiteral("lrcs_bq_COLOR"));
    // The last bracket of the xaxis_opts line closes the one opened after "lrcs_bar =", so a
    // further series or option has to be added before it. The final line assigns lrcs_html, the
    // name used by the placeholder that the section function puts in the page.
    chart << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"相关指标汇总\", pos_left=\"45%\", pos_top=\"1%\"),")
          << QStringLiteral("            yaxis_opts=opts.AxisOpts(name=\"金额(万元)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),")
          << QStringLiteral("\t\t\tlegend_opts=opts.LegendOpts(pos_left=\"57%\", pos_top=\"1%\"),")
          << QStringLiteral("            xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts())))")
          << QStringLiteral("    lrcs_html = lrcs_bar.render_embed()") << QString();
}

// Does the same job as the bar chart but in the page itself: a canvas two columns wide beside a
// table one column wide on large screens, with a drawing script added to context.scripts. The
// script finds its canvas by the id LRCS_bar, so the two must be renamed together.
void AppendChartCard(const Summary &summary, const StatementFigures &figures, TaxSectionContext &context)
{
    const int theme = context.theme;
    const bool two = figures.HasComparisonPeriod();
    QStringList names {StripMeasureSuffix(figures.comparisonCumulative || two ? figures.comparisonLabel
                                                                              : figures.currentLabel)};
    // One value list per name, in the same order; the second pair is added together or not at all.
    QStringList values {summary.first};
    if (two) {
        names << StripMeasureSuffix(figures.currentLabel);
        values << summary.second;
    }
    QStringList labels;
    for (const QString &name : summary.categories)
        labels << PageScriptText(name);
    // Escaping for the script comes after the measure suffix is stripped, so the stripping works
    // on the plain label.
    for (QString &name : names)
        name = PageScriptText(name);
    context.scripts << MixedChartScript(QStringLiteral("LRCS_bar"), labels, names, values,
                                        static_cast<ReportStyleIndex>(theme));
    const QString shade = theme == 1 ? QStringLiteral("300") : QStringLiteral("800");
    QStringList &page = context.page;
    page << QStringLiteral("            <div class=\"grid grid-cols-1 lg:grid-cols-3 gap-6\">")
         << CardOpening(theme, QStringLiteral("lg:col-span-2 bg-white rounded-xl p-5 card-shadow"))
         << QStringLiteral("                    <h2 class=\"text-lg font-semibold text-gray-%1 mb-4 flex items-center\">\n"
                           "                        <i class=\"fa fa-line-chart text-primary mr-2\"></i>相关指标（单位：万元）\n"
                           "                    </h2>\n"
                           "                    <div class=\"h-80\">\n"
                           "                        <canvas id=\"LRCS_bar\"></canvas>\n"
                           "                    </div>\n"
                           "                </div>")
                .arg(shade)
         << CardOpening(theme, QStringLiteral("bg-white rounded-xl p-5 card-shadow"))
         << QStringLiteral("                    <h2 class=\"text-lg font-semibold text-gray-%1 mb-4 flex items-center\">\n"
                           "                        <i class=\"fa fa-table text-primary mr-2\"></i>详细数据（单位：万元）\n"
                           "                    </h2>")
                .arg(shade)
         << IndicatorTableHtml(QString(), summary.rows, static_cast<ReportStyleIndex>(theme))
         << QStringLiteral("                </div>\n            </div>");
}

// The amount in the card's unit: 元 for small amounts or a small difference
// between two large ones, 万 otherwise; other units print as stored with 万.
struct CardUnit
{
    bool yuanStatement = false;
    bool inYuan = false;

    QString Text(double value) const
    {
        // Yuan output needs both flags. For a statement kept in another unit inYuan has no effect,
        // because the stored figure is not in yuan.
        return yuanStatement && inYuan ? FormatAmount(value) + QStringLiteral("元")
                                       : FormatWanAmount(value, yuanStatement) + QStringLiteral("万");
    }
};

// Chooses one unit for the whole card, so that both amounts and their difference can be compared
// directly. For 1,000,050 and 1,000,000 the difference of 50 would nearly vanish in 万, so yuan is
// used; for 500,000 and 200,000 the card stays in 万.
CardUnit UnitOf(const StatementFigures &figures, double v1, double v2)
{
    CardUnit unit;
    unit.yuanStatement = figures.unit == QStringLiteral("元");
    const double a = std::fabs(v1);
    const double b = std::fabs(v2);
    // A zero does not count as a small amount: 0 against 5,000 stays in 万, while 50 against 5,000
    // goes to yuan. In the second branch the lower bound, relative to the smaller amount, keeps
    // equal figures and floating-point noise from counting as a small difference.
    if ((v1 != 0 && a < 100) || (v2 != 0 && b < 100))
        unit.inYuan = true;
    else if (a >= 100 && b >= 100 && std::fabs(v1 - v2) < 100 && std::fabs(v1 - v2) > 1e-12 * std::min(a, b))
        unit.inYuan = true;
    return unit;
}

// Works on the formatted text, so the unit may already be attached. Zero gets a plus as well,
// since anything without a leading minus does.
QString Signed(const QString &text)
{
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

// The colour of a change: a rise of what adds to the profit is good news;
// profitSign -1 for a line the form subtracts (an impairment loss printed
// positive) turns it round.
QString FigureTone(const QString &figure, int profitSign = 1)
{
    // The tone is read from the first character of the text, so the figure must carry its sign
    // there. With profitSign -1, "+5" compares true with false and turns out as danger, while "-5"
    // compares false with false and turns out as success.
    const bool up = figure.startsWith(QLatin1Char('+'));
    const bool down = figure.startsWith(QLatin1Char('-'));
    if (up || down)
        return (up == (profitSign > 0)) ? QStringLiteral("text-success") : QStringLiteral("text-danger");
    // Text with neither sign lands here, such as a share printed without a plus.
    return QStringLiteral("text-warning");
}

// Opens the list but does not close it; each caller writes the closing ul tag itself at the start
// of its next block. A Chinese full stop is added to every item, so the texts should come without
// one.
void AppendList(QStringList &page, const QStringList &items, const QString &indent, int theme)
{
    page << indent + QStringLiteral("<ul class=\"list-disc list-inside text-gray-%1 leading-relaxed pl-2 text-sm space-y-1\">")
                         .arg(theme == 1 ? QStringLiteral("400") : QStringLiteral("600"));
    for (const QString &item : items)
        page << indent + QStringLiteral("    <li>") + item + QStringLiteral("。</li>");
}

// Carried through all cards of one section. The counter gives the heading number and finds the
// last card, which works because count is the number of lines that passed the same zero test.
// Icons and colours are pools that the cards draw from.
struct CardState
{
    int counter = 0;
    int count = 0;
    QStringList icons;
    QList<int> colors;
    int design = 0;
};

// Here v1 is the current amount and v2 the comparison amount. All figures and texts are worked out
// first, and the two designs below print the same content in different markup.
void EmitProfitItemCard(TaxSectionContext &context, const ProfitLine &line, double v1, double v2, CardState &state)
{
    const FinancialStatementSet &statements = context.statements;
    const StatementFigures &figures = statements.figures;
    const int theme = context.theme;
    QStringList &page = context.page;
    const QString n = QString::asprintf("%d", state.counter + 1);
    const QString name = QString::fromUtf8(line.name);
    const bool cumulative = figures.comparisonCumulative;
    // No comparison period: the reported amount and its share, nothing beside.
    const bool single = !cumulative && figures.comparisonEmpty;
    const double revenue = figures.Reported(IncomeLine::Revenue);
    const double profit = figures.Reported(IncomeLine::TotalProfit);
    // Number of grid columns, which also says whether there is a third figure. Two periods give 3,
    // a cumulative comparison 3 or 2, a single period 2 or 1; the lower number applies when
    // neither profit nor revenue is positive and no share can be formed. The cell tests in both
    // designs rely on this.
    const int cells = ((cumulative || single) && revenue <= 0 && profit <= 0 ? 2 : 3) - (single ? 1 : 0);

    const CardUnit unit = UnitOf(figures, v1, v2);
    const auto amountText = [&](double value) {
        const QString text = unit.Text(value);
        return text + GainAmountRemark(figures, line.line, text);
    };
    const double reporting = figures.Reported(line.line);
    const double other = figures.Beside(line.line);
    const QString firstLabel = EscapeTemplateText(StripMeasureSuffix(figures.ReportedLabel()));
    const QString secondLabel = EscapeTemplateText(StripMeasureSuffix(figures.BesideLabel()));
    // The printed amounts come from the figures' own reported and beside values, while v1 and v2
    // serve the unit and the change. The second amount is worked out even for a single period but
    // then not printed.
    const QString firstAmount = amountText(reporting);
    const QString secondAmount = amountText(other);

    QString thirdLabel;
    QString figure;
    // A share is of what the line adds to the profit (a loss negative); a
    // change is of the printed figures, whose rise is bad news where the
    // form subtracts the line.
    const int sign = figures.ProfitSign(line.line);
    // Stays 1 for a share, because the sign is already multiplied into that figure and turning the
    // colour as well would cancel it. A change is printed unsigned by the form's rule, so there
    // the line's sign goes to the colour.
    int toneSign = 1;
    if (cumulative || single) {
        // Profit is preferred as the base and revenue is the fallback; a base of zero or less
        // would give a meaningless share. A loss line of 20 with sign -1 against a profit of 200
        // gives a share of minus 10 percent.
        if (profit > 0) {
            thirdLabel = QStringLiteral("在利润总额中占比");
            figure = FormatRatioPercent(sign * reporting, profit);
        } else if (revenue > 0) {
            thirdLabel = QStringLiteral("在营业收入中占比");
            figure = FormatRatioPercent(sign * reporting, revenue);
        }
    } else {
        toneSign = sign;
        thirdLabel = QStringLiteral("同比变动");
        // The percentage is taken of the absolute comparison amount, so it has the same sign as
        // the change: from -50 to 30 is +80, or plus 160 percent. With a comparison of zero the
        // percentage is left out and just the amount remains.
        figure = Signed(unit.Text(v1 - v2));
        if (v2 != 0)
            figure += QStringLiteral("（") + Signed(FormatRatioPercent(v1 - v2, std::fabs(v2))) + QStringLiteral("）");
    }

    QStringList risks;
    QStringList advice;
    // The line's own text function fills both lists, using the statements together with the
    // industry, taxpayer type and enterprise size.
    line.texts(statements, risks, advice, TaxIndustry(context.industry), context.taxpayerType,
                   context.enterpriseSize);
    const QString icon = TakeFromPool(state.icons);
    const QString listShade = theme == 1 ? QStringLiteral("300") : QStringLiteral("800");

    // Design 0 sets the lines one under another in the shared box; any other value gives each line
    // its own coloured frame.
    if (state.design == 0) {
        page << QStringLiteral("                <div class=\"flex flex-col md:flex-row md:items-center justify-between gap-3 mb-2\">\n"
                               "                    <h4 class=\"text-lg font-semibold text-secondary flex items-center\">\n"
                               "                        <i class=\"fa fa-%1 mr-2\"></i>%2. %3\n"
                               "                    </h4>\n"
                               "                </div>\n"
                               "                <div class=\"grid grid-cols-1 md:grid-cols-%4 gap-5 mb-3\">")
                    .arg(icon, n, name, QString::number(cells));
        QString cellOpening = QStringLiteral("                    <div class=\"bg-light rounded-lg p-3 text-center\">");
        if (theme == 1)
            cellOpening = QStringLiteral("                    <div class=\"rounded-lg p-3 text-center\" style=\"background: linear-gradient(to right, #1d3f6a, #063a7a);\">");
        else if (theme == 3)
            cellOpening = QStringLiteral("                    <div class=\"rounded-lg p-3 text-center\" style=\"background: linear-gradient(to right, #EDE8CB, #dcd4a6);\">");
        const auto amountCell = [&](const QString &label, const QString &amount) {
            page << cellOpening
                 << QStringLiteral("                        <p class=\"text-normal text-sm mb-1\">%1金额</p>\n"
                                   "                        <p class=\"text-lg font-bold text-dark\">%2</p>\n"
                                   "                    </div>")
                        .arg(label, amount);
        };
        amountCell(firstLabel, firstAmount);
        if (!single)
            amountCell(secondLabel, secondAmount);
        // True exactly when a share or change was formed: the third cell in a grid of three, or
        // the second when there is no comparison amount.
        if (cells == (single ? 2 : 3)) {
            page << cellOpening
                 << QStringLiteral("                        <p class=\"text-normal text-sm mb-1\">") + thirdLabel
                    + QStringLiteral("</p>")
                 << QStringLiteral("                        <p class=\"text-lg font-bold %1\">%2</p>")
                        .arg(FigureTone(figure, toneSign), figure)
                 << QStringLiteral("                    </div>");
        }
        page << QStringLiteral("                </div>\n"
                               "                <div class=\"mb-3\">\n"
                               "                    <h5 class=\"font-semibold mb-2 text-gray-%1\"><i class=\"fa fa-search text-success mr-2\"></i>风险分析：</h5>")
                    .arg(listShade);
        AppendList(page, risks, QStringLiteral("                    "), theme);
        page << QStringLiteral("                    </ul>\n"
                               "                </div>\n"
                               "                <div class=\"mb-3\">\n"
                               "                    <h5 class=\"font-semibold mb-2 text-gray-%1\"><i class=\"fa fa-lightbulb-o text-secondary mr-2\"></i>应对建议：</h5>")
                    .arg(listShade);
        AppendList(page, advice, QStringLiteral("                    "), theme);
        page << QStringLiteral("                    </ul>\n                </div>");
        // A divider goes between cards but not after the last: with three cards, counters 0 and 1
        // get one and 2 does not.
        if (state.counter != state.count - 1)
            page << QStringLiteral("                <div class=\"mt-3 mb-6 relative\">\n"
                                   "                    <div class=\"absolute inset-0 flex items-center\">\n"
                                   "                        <div class=\"w-full border-t border-gray-200\"></div>\n"
                                   "                    </div>\n"
                                   "                </div>");
    } else {
        // The pool holds 0 to 6 and a card uses three neighbouring shades, so a draw of 6 gives 7,
        // 8 and 9. The style sheet therefore needs the tt classes from 1 to 9.
        const int p = TakeFromPool(state.colors);
        const QString a = QString::number(p + 1);
        const QString b = QString::number(p + 2);
        const QString c = QString::number(p + 3);
        // In "tt%1/10" the slash ends the marker; written as "%10" it would be read as marker ten.
        page << QStringLiteral("                <div class=\"rounded-lg p-6 mb-6 card-bor%1 border-l-4 border-tt%1\">\n"
                               "                    <div class=\"flex items-center mb-4\">\n"
                               "                        <div class=\"w-10 h-10 rounded-full bg-tt%1/10 flex items-center justify-center mr-3\">\n"
                               "                            <i class=\"fa fa-%2 text-tt%1\"></i>\n"
                               "                        </div>\n"
                               "                        <h4 class=\"text-lg font-bold text-tt%1\">%3. %4</h4>\n"
                               "                    </div>\n"
                               "                    <div class=\"grid grid-cols-1 md:grid-cols-%5 gap-4 mb-5\">")
                    .arg(a, icon, n, name, QString::number(cells));
        const auto amountCell = [&](const QString &color, const QString &label, const QString &amount) {
            page << QStringLiteral("                        <div class=\"bg-tt%1/5 rounded-lg p-4 border border-tt%1/10\">\n"
                                   "                            <p class=\"text-sm mb-1\">%2金额</p>\n"
                                   "                            <p class=\"text-xl font-bold text-dark\">%3</p>\n"
                                   "                        </div>")
                        .arg(color, label, amount);
        };
        amountCell(a, firstLabel, firstAmount);
        if (!single)
            amountCell(b, secondLabel, secondAmount);
        // The third shade stays with this cell even when the second amount is skipped.
        if (cells == (single ? 2 : 3)) {
            page << QStringLiteral(
                        "                        <div class=\"bg-tt%1/5 rounded-lg p-4 border border-tt%1/10\">\n"
                        "                            <p class=\"text-sm mb-1\">%2</p>")
                        .arg(c, thirdLabel)
                 << QStringLiteral("                            <p class=\"text-xl font-bold %1\">%2</p>")
                        .arg(FigureTone(figure, toneSign), figure)
                 << QStringLiteral("                        </div>");
        }
        page << QStringLiteral("                    </div>\n"
                               "                    <div class=\"mb-4\">\n"
                               "                        <h5 class=\"font-semibold mb-2 text-gray-%1 flex items-center\"><i class=\"fa fa-search text-red-600 mr-2\"></i>风险分析：</h5>")
                    .arg(listShade);
        AppendList(page, risks, QStringLiteral("                        "), theme);
        page << QStringLiteral("                        </ul>\n"
                               "                    </div>\n"
                               "                    <div class=\"mb-4\">\n"
                               "                        <h5 class=\"font-semibold mb-2 text-gray-%1 flex items-center\"><i class=\"fa fa-lightbulb-o text-blue-600 mr-2\"></i>应对建议：</h5>")
                    .arg(listShade);
        AppendList(page, advice, QStringLiteral("                        "), theme);
        page << QStringLiteral("                        </ul>\n                    </div>\n                </div>");
    }
    // Advanced last, because the heading number and the divider test both read the old value.
    ++state.counter;
}

} // namespace

// Fills the summary before writing any markup, since the layout, the card numbering and the
// decision to print at all depend on how many lines are kept. Both exits return true, so a
// statement with nothing to show is not reported as a failure.
bool EmitProfitItemsSection(TaxSectionContext &context)
{
    const StatementFigures &figures = context.statements.figures;
    const int theme = context.theme;
    const bool yuan = figures.unit == QStringLiteral("元");
    Summary summary;
    const bool single = figures.comparisonEmpty && !figures.comparisonCumulative;
    summary.rows << (single ? QStringList {QStringLiteral("科目名称"), EscapeTemplateText(figures.currentLabel)}
                            : QStringList {QStringLiteral("科目名称"), EscapeTemplateText(figures.comparisonLabel),
                                           EscapeTemplateText(figures.currentLabel)});
    // Indexed in step with ProfitGainLines, whose table must have at least seven entries. Another
    // line needs the size here, both loop bounds and the colour pool to grow together.
    double reporting[7] = {};
    for (int i = 0; i < 7; ++i)
        reporting[i] = AddProfitItemRow(figures, QString::fromUtf8(ProfitGainLines()[i].name), yuan,
                                        ProfitGainLines()[i].line, summary);
    // Cuts the separator left by the last line: "1.00, 2.00, " becomes "1.00, 2.00". An empty list
    // does not match and is left alone.
    if (summary.first.endsWith(QLatin1String(", ")))
        summary.first.chop(2);
    if (summary.second.endsWith(QLatin1String(", ")))
        summary.second.chop(2);
    summary.rows << (single ? QStringList {QStringLiteral("合计"), FormatWanAmount(summary.firstSum, yuan)}
                            : QStringList {QStringLiteral("合计"), FormatWanAmount(summary.firstSum, yuan),
                                           FormatWanAmount(summary.secondSum, yuan)});
    // Leaving here comes before the first page line and before either rotation is advanced, so an
    // empty section adds no markup and uses up no layout turn.
    if (summary.count == 0)
        return true;

    QStringList &page = context.page;
    page << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-%1 mb-2 flex items-center\">")
                .arg(theme == 1 ? QStringLiteral("100") : QStringLiteral("800"))
         << QStringLiteral("                <i class=\"fa fa-magnet text-primary mr-3\"></i>利润表相关收益指标税务风险分析")
         << QStringLiteral("            </h1>");

    int before = 0;
    AdvanceRotation(g_chartLayout, g_chartLayoutStarted, 2, &before);
    // The bar chart needs both its turn and at least three lines; with one or two lines the card
    // with its table is used. The rotation has been called by then, so such a report still takes
    // its turn.
    if (before == 0 && summary.count > 2) {
        AppendBarChart(summary, figures, theme, context.chart);
        page << QStringLiteral("            {lrcs_html}");
    } else {
        AppendChartCard(summary, figures, context);
    }

    page << QStringLiteral("            <h3 class=\"text-xl font-bold text-gray-%1 mb-3 mt-4 flex items-center\">\n"
                           "                <i class=\"fa fa-list-alt mr-2 text-primary\"></i>重点科目税务风险分析\n"
                           "            </h3>")
                .arg(theme == 1 ? QStringLiteral("200") : QStringLiteral("800"));
    // One box around all the cards, closed after the card loop. The dark theme drops the white
    // class, while theme 3 keeps it and lays its gradient over it.
    if (theme == 1)
        page << QStringLiteral("            <div class=\"rounded-xl p-5 mb-3 card-shadow hover-lift transition-all duration-300\" style=\"background: %1;\">").arg(DarkCardGradient());
    else if (theme == 3)
        page << QStringLiteral("            <div class=\"bg-white rounded-xl p-5 mb-3 card-shadow hover-lift transition-all duration-300\" style=\"background: %1;\">").arg(BeigeCardGradient());
    else
        page << QStringLiteral("            <div class=\"bg-white rounded-xl p-5 mb-3 card-shadow hover-lift transition-all duration-300\">");

    CardState state;
    state.count = summary.count;
    state.icons = QStringList{QStringLiteral("credit-card"), QStringLiteral("credit-card-alt"), QStringLiteral("cny"),
                   QStringLiteral("dollar"), QStringLiteral("cc-jcb"), QStringLiteral("money"),
                   QStringLiteral("paypal"), QStringLiteral("cc-discover"), QStringLiteral("cc-mastercard"),
                   QStringLiteral("google-wallet")};
    // Seven colours and ten icons are enough for the largest possible number of cards, seven, even
    // if every draw removes its entry.
    state.colors = {0, 1, 2, 3, 4, 5, 6};
    state.design = AdvanceRotation(g_cardLayout, g_cardLayoutStarted, 2);
    // Cards follow the order of the table rows, because both loops walk the same seven entries and
    // skip the same zeros.
    for (int i = 0; i < 7; ++i) {
        if (reporting[i] == 0)
            continue;
        const IncomeLineAmounts &amounts = figures.Line(ProfitGainLines()[i].line);
        EmitProfitItemCard(context, ProfitGainLines()[i], amounts.current, amounts.comparison, state);
    }
    page << QStringLiteral("            </div>");

    int level = 0;
    // Must run before the banner is written, since it sets the level that the banner takes as well
    // as returning the text.
    const QString overview = TaxRiskTexts::ProfitItemsTaxRiskOverview(context.statements, &level,
                                                                      TaxIndustry(context.industry),
                                                                      context.taxpayerType, context.enterpriseSize);
    AppendRiskBanner(page, level, 20);
    // Two divs close here, the outer one being the section itself, so AppendRiskBanner has to
    // leave one open for the overview text.
    page << QStringLiteral("                <p class=\"text-gray-600 text-lg\">") + overview + QStringLiteral("。</p>")
         << QStringLiteral("            </div>") << QStringLiteral("        </div>") << QString();
    return true;
}
