/*
 * Builds the profit-and-gains section of the tax deck as Python script text: the chart lrcs.png,
 * its table on slide 88, the detail slides 89 to 91 and the tax risk pages from 92. The chart
 * operation has to run first, because it fills the table and the reporting amounts that the slide
 * operation reads. The slide operation writes the table into the script, then empties it and
 * reuses it for the detail rows. An amount of 0 marks a line that is not shown, and a table with
 * no more than its header removes the whole section.
 */
#include "reports/scripted/profit_gains_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/chart_label_placement.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/profit_gain_lines.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

// Any other unit is treated as 万 already, so only 元 leads to a division by 10000 or to detail
// texts in 元.
bool IncomeInYuan(const FinancialStatementSet &s)
{
    return s.figures.unit == QStringLiteral("元");
}

// Three or more lines alternate between the line form and the bar form from
// deck to deck; fewer lines are always bars and restart the alternation.
bool NextGainsChartIsLine(int lineCount)
{
    // The start value is random, later calls follow from the one before: a line chart leaves 1
    // behind, the next call then returns bars and sets 0. The static is shared by the whole
    // process and changed without a lock of its own, so calls have to be serialised.
    static int toggle = RandomUpTo(1);
    const int c = toggle;
    toggle = c + 1;
    if (c == 0 && lineCount >= 3)
        return true;
    toggle = 0;
    return false;
}

// The input of both chart forms: c1 and c2 colour the bars, c3 and c4 the lines. spread is in 万
// like the plotted series, because the line form uses it as a distance on the y axis. Without
// twoColumns only the comparison series is drawn.
struct GainsChart {
    QString c1, c2, c3, c4;
    QString label;
    QString comparisonLabel;
    QString currentLabel;
    double spread = 0;
    bool twoColumns = true;
    bool dark = false;
};

QString LineForm(const GainsChart &g)
{
    QString body = QStringLiteral("    fig, ax = plt.subplots(figsize=(7, 6))\n"
                                  "    x = np.arange(len(lrcs_categories))\n"
                                  "    ax.plot(x, lrcs_data_sq, color=\"@C3@\", linewidth=1.5, marker='o', markersize=8)\n");
    // With one column lrcs_data_bq is an empty list, and plotting it against x would fail because
    // the lengths differ.
    if (g.twoColumns)
        body += QStringLiteral("    ax.plot(x, lrcs_data_bq, color=\"@C4@\", linewidth=1.5, marker='o', markersize=8)\n");
    body += QStringLiteral("    for i, v in enumerate(lrcs_data_sq):\n"
                           "        ax.text(i-0.2, v + @UP@, f'@L1@\\n{v}万', ha='center', fontsize=10, color=\"@C3@\")\n");
    if (g.twoColumns)
        body += QStringLiteral("    for i, v in enumerate(lrcs_data_bq):\n"
                               "        ax.text(i+0.2, v - @DOWN@, f'@L2@\\n{v}万', ha='center', fontsize=10, "
                               "color=\"@C4@\")\n");
    body += QStringLiteral("    ax.set_title('', pad=20, fontsize=14)\n"
                           "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
                           "    ax.set_xticks(x)\n"
                           "    ax.set_xticklabels(lrcs_categories)\n"
                           "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                           "    ax.spines['top'].set_visible(False)\n"
                           "    ax.spines['right'].set_visible(False)");
    return FillPattern(body, {{QStringLiteral("C3"), g.c3}, {QStringLiteral("C4"), g.c4},
                              {QStringLiteral("UP"), QString::asprintf("%.2f", g.spread / 30)},
                              {QStringLiteral("DOWN"), QString::asprintf("%.2f", g.spread / 15)},
                              {QStringLiteral("L1"), g.comparisonLabel}, {QStringLiteral("L2"), g.currentLabel}});
}

// Two bars of width 0.25 are centred 0.125 left and right of the tick, so they touch without
// overlapping; a single series is centred on the tick itself.
QString BarForm(const GainsChart &g)
{
    QString body = QStringLiteral("    color_sq = \"@C1@\"\n"
                                  "    color_bq = \"@C2@\"\n"
                                  "    fig, ax = plt.subplots(figsize=(7, 6))\n"
                                  "    x = np.arange(len(lrcs_categories))\n"
                                  "    width = 0.25\n");
    if (g.twoColumns)
        body += QStringLiteral("    rects1 = ax.bar(x - width/2, lrcs_data_sq, width, color=color_sq)\n"
                               "    rects2 = ax.bar(x + width/2, lrcs_data_bq, width, color=color_bq)\n");
    else
        body += QStringLiteral("    rects1 = ax.bar(x, lrcs_data_sq, width, color=color_sq)\n");
    // autolabel reads the figure back from the bar height and formats it with shown_figure, so
    // that Python function has to exist before this block runs. Its x_offset is in points, not in
    // axis units, and the minus sign before OFFSET moves the first series to the left.
    body += QStringLiteral(
        "    ax.set_ylabel('金额（万元）')\n"
        "    ax.set_title('', pad=20, loc='left')\n"
        "    ax.set_xticks(x)\n"
        "    ax.set_xticklabels(lrcs_categories)\n"
        "    def autolabel(rects, label_prefix, x_offset=0):\n"
        "        for rect in rects:\n"
        "            height = rect.get_height()\n"
        "            ax.annotate(f'{label_prefix}\\n{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
        "                        xytext=(x_offset, 0.0), textcoords='offset points', ha='center', va='bottom',\n"
        "                        fontsize=10, color=\"@LABEL@\")\n"
        "    autolabel(rects1, '@L1@', -@OFFSET@)\n");
    if (g.twoColumns)
        body += QStringLiteral("    autolabel(rects2, '@L2@', @OFFSET@)\n");
    body += QStringLiteral("    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                           "    ax.spines['top'].set_visible(False)\n"
                           "    ax.spines['right'].set_visible(False)");
    // From a spread of 100 万 on, the labels move 15 points to their side, below that 1.5 points.
    return FillPattern(body, {{QStringLiteral("C1"), g.c1}, {QStringLiteral("C2"), g.c2},
                              {QStringLiteral("LABEL"), g.label}, {QStringLiteral("L1"), g.comparisonLabel},
                              {QStringLiteral("L2"), g.currentLabel},
                              {QStringLiteral("OFFSET"), g.spread >= 100 ? QStringLiteral("15") : QStringLiteral("1.5")}});
}

// Both texts of a detail row in one unit: 元 when 万 would hide a small
// amount or a small difference, else 万.
void DetailAmountTexts(const StatementFigures &figures, IncomeLine line, bool yuan, bool twoColumns, double first,
                       double second, QString &firstText, QString &secondText)
{
    // Only a sheet in 元 can switch. 85 元 would be 0.0085 万, and 120050 against 120000 differs by
    // 0.005 万, so either case puts both texts in 元. An amount of 0 is not small, and equal amounts
    // are no small difference, so neither forces the switch.
    bool inYuan = false;
    if (yuan) {
        const auto small = [](double v) { return v != 0 && std::fabs(v) < 100; };
        inYuan = small(first) || small(second)
            || (twoColumns && std::fabs(first - second) < 100 && !AmountsEqual(first, second));
    }
    // The remark is worked out from the finished text with its unit, so the unit has to be settled
    // before this runs.
    const auto text = [&](double v) {
        const QString t =
            inYuan ? FormatAmount(v) + QStringLiteral("元") : FormatWanAmount(v, yuan) + QStringLiteral("万");
        return t + GainAmountRemark(figures, line, t);
    };
    firstText = text(first);
    secondText = text(second);
}

// number keeps the Python names of the detail pages apart. first and second become the headings of
// columns 1 and 2. The written lines use defaultcolor_lrcszb, which the lines for slide 88 assign,
// so those must come earlier in the script.
void DetailSlide(ScriptLines &lines, int slide, int number, const QList<QStringList> &rows, const QString &first,
                 const QString &second)
{
    const QString table = QStringLiteral("lrcs_table%1_data").arg(number);
    // Both places are filled in one call, so a % followed by a digit in the row texts is not taken
    // for a place marker.
    lines << QStringLiteral("    %1 = %2").arg(table, TextRows(rows));
    lines << QStringLiteral("    insert_table_data(prs, %1, %2, contain_punctuation=True)").arg(slide).arg(table);
    const QString cell1 = QStringLiteral("table%1_cell_lrcsfx1").arg(number);
    const QString cell2 = QStringLiteral("table%1_cell_lrcsfx2").arg(number);
    lines << QStringLiteral("    %1 = %2").arg(cell1, Quoted(first));
    lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, 1, %2, defaultcolor_lrcszb)").arg(slide).arg(cell1);
    lines << QStringLiteral("    %1 = %2").arg(cell2, Quoted(second));
    lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, 2, %2, defaultcolor_lrcszb)").arg(slide).arg(cell2);
}

} // namespace

// Adds one income line to the series, the table and the sums. A line with a reporting amount of 0
// changes nothing, not even reportingAmount, so the caller has to pass that in as 0.
void AppendGainLossChartLine(const FinancialStatementSet &statements, const QString &name, bool yuan,
                             double comparison, double current, QList<double> &values, QStringList &categories,
                             QString &comparisonSeries, QString &currentSeries, int &lineCount, GainsTable &table,
                             double &comparisonSum, double &currentSum, double &reportingAmount)
{
    const bool cumulative = statements.figures.comparisonCumulative;
    // On a cumulative form the reported figure stands in the comparison column. The current amount
    // then stays out of the series and the spread, but still gets its cell in the table.
    const double reporting = cumulative ? comparison : current;
    if (reporting == 0)
        return;
    categories << name;
    comparisonSeries += FormatWanTwoDecimals(comparison, yuan) + QStringLiteral(", ");
    if (!cumulative)
        currentSeries += FormatWanTwoDecimals(current, yuan) + QStringLiteral(", ");
    ++lineCount;
    table << QStringList {name, FormatWanAmount(comparison, yuan), FormatWanAmount(current, yuan)};
    // The total of what the lines add to the profit: an impairment loss
    // subtracts on every form.
    int sign = 1;
    // A name that matches no line keeps the sign +1.
    for (const ProfitGainLine &line : ProfitGainLines()) {
        if (name == QString::fromUtf8(line.name))
            sign = statements.figures.ProfitSign(line.line);
    }
    // Series and table rows keep the amounts as stated; only the sums take the sign. A gain of 50
    // and a loss of 20 with sign -1 add up to 30.
    comparisonSum += sign * comparison;
    currentSum += sign * current;
    reportingAmount = reporting;
    values << comparison;
    if (!cumulative)
        values << current;
}

// When no line has an amount, this returns true without a picture and leaves only the header in
// the table, which makes the slide operation delete the section.
bool WriteProfitAndGainsChart(const FinancialStatementSet &original, GainsTable &table, GainLossAmounts &amounts,
                              QString &error, int, int theme)
{
    // Without a comparison period the chart shows the one column, and the
    // table leaves the sheet's empty column empty.
    FinancialStatementSet shown = original;
    shown.figures = ReportedColumnOnly(original.figures);
    const FinancialStatementSet &statements = shown;
    // Read from the original, because shown has already been reduced to the reported column.
    const bool emptyComparison = !original.figures.comparisonCumulative && original.figures.comparisonEmpty;
    const StatementFigures &figures = statements.figures;
    const bool yuan = IncomeInYuan(statements);
    table << QStringList {QStringLiteral("科目名称"), figures.comparisonLabel, figures.currentLabel};
    QList<double> values;
    QStringList categories;
    QString comparisonSeries, currentSeries;
    int count = 0;
    double comparisonSum = 0, currentSum = 0;
    // Index k means the same line in amounts and in ProfitGainLines, here and in the slide
    // operation, so both must keep one order.
    for (size_t k = 0; k < amounts.size(); ++k) {
        const IncomeLineAmounts &line = figures.Line(ProfitGainLines()[k].line);
        AppendGainLossChartLine(statements, QString::fromUtf8(ProfitGainLines()[k].name), yuan, line.comparison,
                                line.current, values, categories, comparisonSeries, currentSeries, count, table,
                                comparisonSum, currentSum, amounts[k]);
    }
    if (count == 0)
        return true;
    // Each entry was added with a comma and a space behind it. At least one comparison entry
    // exists here, while the current series is empty on a cumulative form, hence the test.
    comparisonSeries.chop(2);
    if (currentSeries.endsWith(QStringLiteral(", ")))
        currentSeries.chop(2);
    const double divisor = yuan ? 10000.0 : 1.0;
    table << QStringList {QStringLiteral("合计"), FormatWanAmount(comparisonSum, yuan),
                          FormatWanAmount(currentSum, yuan)};
    // Runs after the total row is added, so that row shows -- as well. The heading of the empty
    // column gets the sheet's own label back.
    if (emptyComparison) {
        table.first()[1] = original.figures.comparisonLabel;
        for (int row = 1; row < table.size(); ++row)
            table[row][1] = QStringLiteral("--");
    }

    GainsChart g;
    g.dark = theme == kDarkTheme;
    g.twoColumns = !figures.comparisonCumulative;
    PickFourColors(g.c1, g.c2, g.c3, g.c4, g.dark);
    g.label = g.dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940");
    g.comparisonLabel = StripMeasureSuffix(figures.comparisonLabel);
    g.currentLabel = StripMeasureSuffix(figures.currentLabel);
    // values keeps the unit of the sheet while the series are in 万, so 3000000 元 has to become a
    // spread of 300.
    g.spread = ValueSpread(values) / divisor;
    QString names;
    // The separator after the last name stays, as Python accepts a trailing comma in a list.
    for (const QString &name : qAsConst(categories))
        names += Quoted(name) + QStringLiteral(", ");
    ScriptLines chart;
    chart << QStringLiteral("    lrcs_categories = [%1]").arg(names);
    chart << QStringLiteral("    lrcs_data_sq = [%1]").arg(comparisonSeries);
    chart << QStringLiteral("    lrcs_data_bq = [%1]").arg(currentSeries);
    // Each call moves the alternation on, so it is made once per chart.
    chart << (NextGainsChartIsLine(count) ? LineForm(g) : BarForm(g));
    if (g.dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    chart << LabelPlacementEntry(QStringLiteral("lrcs_categories"), g.twoColumns ? 2 : 1, false,
                                 QStringLiteral("profit"));
    // Breaks the axis names after every five characters: a name of eight becomes lines of five and
    // three. The searched text must equal the line in LineForm and BarForm exactly, otherwise the
    // names stay on one line without an error.
    for (QString &entry : chart)
        entry.replace(QStringLiteral("ax.set_xticklabels(lrcs_categories)"),
                      QStringLiteral("ax.set_xticklabels(['\\n'.join(name[i:i+5] for i in range(0,len(name),5)) "
                                     "for name in lrcs_categories])"));
    return AddLegacyChartScript(chart, error, QStringLiteral("lrcs.png"), false);
}

// Takes current before comparison, the reverse of AppendGainLossChartLine. Both are double, so
// swapped arguments would still compile.
void AppendGainLossDetailRow(const FinancialStatementSet &statements, const QString &name, bool yuan, double current,
                             double comparison, QList<QStringList> &rows, int industryIndex, int taxpayerType,
                             int enterpriseType)
{
    const bool twoColumns = !statements.figures.comparisonCumulative;
    // The reported amount comes first: current on a two-column form, comparison on a cumulative
    // one. The headings of the detail slides have to follow the same order.
    const double first = twoColumns ? current : comparison;
    const double second = twoColumns ? comparison : current;
    IncomeLine which = IncomeLine::OtherIncome;
    for (const ProfitGainLine &line : ProfitGainLines()) {
        if (name == QString::fromUtf8(line.name))
            which = line.line;
    }
    QString firstText, secondText;
    DetailAmountTexts(statements.figures, which, yuan, twoColumns, first, second, firstText, secondText);
    if (twoColumns && statements.figures.comparisonEmpty)
        secondText = QStringLiteral("--");   // the sheet's empty comparison column
    QStringList titles, texts;
    for (const ProfitGainLine &line : ProfitGainLines()) {
        if (name == QString::fromUtf8(line.name))
            line.texts(statements, titles, texts, static_cast<IndustryIndex>(industryIndex), taxpayerType,
                       enterpriseType);
    }
    // A backslash and an n, not a real line feed, which would end the line inside the Python
    // string literal.
    const QString lineBreak = QStringLiteral("\\n");
    rows << QStringList {name, firstText, secondText, NumberedScriptItems(titles, lineBreak),
                         NumberedScriptItems(texts, lineBreak)};
}

// table comes in as the chart's table and goes out holding the detail rows, so the caller cannot
// use it as the chart's table afterwards.
bool WriteProfitAndGainsSlides(const FinancialStatementSet &statements, GainsTable &table,
                               const GainLossAmounts &amounts, ScriptLines &lines, SlidesToDelete &slides,
                               QString &error, int industryIndex, int, int taxpayerType, int enterpriseType)
{
    // No line was shown. With -1 as the slide to keep, 88 to 100 all go, the tax risk pages
    // included.
    if (table.size() < 2) {
        DeleteRangeExcept(slides, 88, 100, -1);
        return true;
    }
    const QStringList header = table.first();
    // Guards the accesses to columns 1 and 2 below, and comes before the first write, so a failure
    // leaves lines and slides as they were.
    if (header.size() != 3) {
        error = QStringLiteral("利润收益指标分析数据错误1");
        return false;
    }
    lines << SlideLine(88);
    lines << PicturePathLine(QStringLiteral("lrcs_png_path"), QStringLiteral("lrcs.png"));
    lines << AddPictureSnippet(QStringLiteral("slide88"), QStringLiteral("lrcs_png_path"), 47, 178, 520);
    lines << QStringLiteral("    lrcs_table_zb_data = ") + TextRows(table.mid(1));
    lines << QStringLiteral("    insert_table_data(prs, 88, lrcs_table_zb_data, contain_punctuation=True)");
    lines << QStringLiteral("    defaultcolor_lrcszb = RGBColor(255, 255, 255)");
    lines << QStringLiteral("    table_cell_lrcszb1 = ") + Quoted(header.at(1));
    lines << QStringLiteral("    replace_table_cell_text(prs, 88, 0, 0, 1, table_cell_lrcszb1, defaultcolor_lrcszb)");
    lines << QStringLiteral("    table_cell_lrcszb2 = ") + Quoted(header.at(2));
    lines << QStringLiteral("    replace_table_cell_text(prs, 88, 0, 0, 2, table_cell_lrcszb2, defaultcolor_lrcszb)");
    const int rowCount = table.size();
    // The count includes the header and the total: five lines give 7 rows of 0.7 inches, seven
    // lines give 9 rows of 0.5. The range test also keeps the index inside kHeights; for other
    // counts no height is written.
    if (rowCount >= 7 && rowCount <= 9) {
        static const char *const kHeights[] = {"0.7", "0.6", "0.5"};
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=88, new_height_inches=%1)")
                     .arg(QLatin1String(kHeights[rowCount - 7]));
    }

    const StatementFigures &figures = statements.figures;
    const bool yuan = IncomeInYuan(statements);
    // The header was copied and the rows are already script text, so the list can be emptied and
    // filled again.
    table.clear();
    for (size_t k = 0; k < amounts.size(); ++k) {
        // The amounts come from the chart operation, so the detail rows cover the same lines as
        // the chart.
        if (amounts[k] == 0)
            continue;
        const IncomeLineAmounts &line = figures.Line(ProfitGainLines()[k].line);
        AppendGainLossDetailRow(statements, QString::fromUtf8(ProfitGainLines()[k].name), yuan, line.current,
                                line.comparison, table, industryIndex, taxpayerType, enterpriseType);
    }
    const QString first = figures.ReportedLabel();
    const QString second = figures.BesideLabel();
    // Three rows fit on a page. Four rows put three on slide 89 and one on 90, and slide 91 is
    // deleted. Page 0 is written in every case.
    for (int page = 0; page < 3; ++page) {
        if (page > 0 && table.size() <= 3 * page)
            slides << 89 + page;
        else
            DetailSlide(lines, 89 + page, page + 1, table.mid(3 * page, 3), first, second);
    }

    // level is filled by the overview call and then passed on with the text, so the pages can only
    // be written after it.
    int level = 0;
    const QString overview = TaxRiskTexts::ProfitItemsTaxRiskOverview(
        statements, &level, static_cast<IndustryIndex>(industryIndex), taxpayerType, enterpriseType);
    WriteTaxRiskPages(QStringLiteral("replace_map_lrcs_zhfx"), overview, level, 92, lines, slides, false);
    return true;
}
