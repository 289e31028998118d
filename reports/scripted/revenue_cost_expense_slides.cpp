/*
 * Generates the Python for the part of the tax deck that sets revenue, cost and expenses beside
 * two profit-risk findings. The work runs in two steps: WriteRevenueCostExpenseCharts picks the
 * codes, fills both tables and hands over two matplotlib scripts, then
 * WriteRevenueCostExpenseSlides turns the same codes and tables into python-pptx lines. The caller
 * carries codes and tables from one step to the other, and the second step tells the one-column
 * from the two-column layout by the number of header cells alone. The first code governs the
 * revenue-cost table, its chart and its text, the second code the expense side. In the one-column
 * layout the comparison fields hold the figures that are shown.
 */
#include "reports/scripted/revenue_cost_expense_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

// These numbers reach the generated script as indexes into prs.slides, so they count from 0. Of 32
// to 35 two slides are kept and two deleted; the risk pages start at 36.
constexpr int kFirstSlide = 32;
constexpr int kLastSlide = 44;
constexpr int kRiskSlide = 36;

// The name is a bare pointer to a UTF-8 string literal, which lives as long as the program; it
// goes through QString::fromUtf8 before use.
struct Line {
    IncomeLine line;
    const char *name;
};

const IncomeLineAmounts &Amounts(const FinancialStatementSet &s, IncomeLine line)
{
    return s.figures.Line(line);
}

double Reporting(const FinancialStatementSet &s, IncomeLine line)
{
    return s.figures.Reported(line);
}

// The line row 4 of the revenue-cost table and chart 1 add for a code of
// the first list; false for the others.
bool CodeALine(ProfitRiskCode code, Line &out)
{
    // The two codes in which revenue and profit move in opposite directions share one line,
    // operating profit. When no case matches, out is left as it was, so callers read it only after
    // a true result.
    switch (code) {
    case ProfitRisk::NetProfitDecline:
        out = {IncomeLine::NetProfit, "净利润"};
        return true;
    case ProfitRisk::RevenueDownProfitUp:
    case ProfitRisk::RevenueUpProfitDown:
        out = {IncomeLine::OperatingProfit, "营业利润"};
        return true;
    case ProfitRisk::NegativeIncomeTax:
        out = {IncomeLine::IncomeTaxExpense, "所得税费用"};
        return true;
    default:
        return false;
    }
}

// The one further expense line a code of the second list shows.
bool CodeBLine(ProfitRiskCode code, Line &out)
{
    // Three codes lead to the same entertainment line. The result is added after the four fixed
    // expense lines, so the expense table has at most five data rows.
    switch (code) {
    case ProfitRisk::AdminExceedsRevenueWithEntertainment:
    case ProfitRisk::SellingAdminExceedRevenueWithEntertainment:
    case ProfitRisk::EntertainmentTooHigh:
        out = {IncomeLine::EntertainmentExpenses, "业务招待费"};
        return true;
    case ProfitRisk::SurchargesPresent:
        out = {IncomeLine::TaxesAndSurcharges, "税金及附加"};
        return true;
    case ProfitRisk::NonOperatingExpensePresent:
        out = {IncomeLine::NonOperatingExpense, "营业外支出"};
        return true;
    case ProfitRisk::InterestIncomePresent:
        out = {IncomeLine::InterestIncome, "利息收入"};
        return true;
    default:
        return false;
    }
}

// A comparison amount of 0 has no rate of change, so the cell shows dashes instead of a division
// by zero.
QString ChangeCell(double current, double comparison)
{
    return comparison == 0 ? QStringLiteral("--") : FormatChangePercent(current, comparison);
}

// The full-width brackets written here are what RevenueHeaderCell and ExpenseHeaderCell later look
// for; a different ending here would pass through both of them unchanged.
QString MoneyHeader(const QString &label)
{
    return StripMeasureSuffix(label) + QStringLiteral("金额（万元）");
}

// The flag two decides the shape of everything built here: the revenue-cost table has 4 columns
// with it and 2 without, the expense table 5 or 3, and each chart has two series or one.
struct Columns {
    bool two = false;         // the comparison column is not cumulative
    bool yuan = false;
    QString comparisonLabel;  // without its measure word
    QString currentLabel;
};

// Expects figures already reduced by ReportedColumnOnly, since the layout follows from
// comparisonCumulative. The unit has to be exactly "元" for yuan to be set.
Columns ColumnsOf(const FinancialStatementSet &s)
{
    Columns c;
    c.two = !s.figures.comparisonCumulative;
    c.yuan = s.figures.unit == QStringLiteral("元");
    c.comparisonLabel = StripMeasureSuffix(s.figures.comparisonLabel);
    c.currentLabel = StripMeasureSuffix(s.figures.currentLabel);
    return c;
}

QString Shown(double value, bool yuan)
{
    return FormatWanAmount(value, yuan);
}

// Unlike Shown, whose text goes into table cells, this result is written unquoted into Python
// lists that matplotlib plots, so it has to stay a plain number literal.
QString ShownNumber(double value, bool yuan)
{
    return FormatWanTwoDecimals(value, yuan);
}

// The cell order has to match the headers built in RevenueCostTable and
// WriteRevenueCostExpenseCharts: name, comparison, then current and rate of change in the
// two-column layout.
QStringList AmountRow(const QString &name, const IncomeLineAmounts &a, const Columns &c)
{
    QStringList row {name, Shown(a.comparison, c.yuan)};
    if (c.two)
        row << Shown(a.current, c.yuan) << ChangeCell(a.current, a.comparison);
    return row;
}

// Yields the header, three fixed rows and, when the first code names a line, a fourth data row.
// The header has 4 or 2 cells, which the slide step later uses to choose between slides 32 and 33.
ScriptTable RevenueCostTable(const FinancialStatementSet &s, ProfitRiskCode codeA, const Columns &c)
{
    ScriptTable table;
    QStringList header {QStringLiteral("项目"), MoneyHeader(s.figures.comparisonLabel)};
    if (c.two)
        header << MoneyHeader(s.figures.currentLabel) << QStringLiteral("变动率");
    table << header;
    const IncomeLineAmounts &revenue = Amounts(s, IncomeLine::Revenue);
    const IncomeLineAmounts &cost = Amounts(s, IncomeLine::CostOfRevenue);
    table << AmountRow(QStringLiteral("营业收入"), revenue, c);
    table << AmountRow(QStringLiteral("营业成本"), cost, c);
    QStringList ratio {QStringLiteral("收入成本率")};
    // A period without revenue has no cost ratio and shows dashes; the other period still gets its
    // own.
    const auto ratioCell = [](double part, double whole) {
        return whole == 0 ? QStringLiteral("--") : FormatRatioPercent(part / whole, 1);
    };
    ratio << ratioCell(cost.comparison, revenue.comparison);
    if (c.two) {
        ratio << ratioCell(cost.current, revenue.current);
        // Both periods need revenue before their ratios can be compared; one zero is enough for
        // dashes.
        if (revenue.comparison == 0 || revenue.current == 0) {
            ratio << QStringLiteral("--");
        } else {
            // This cell holds the difference of the two ratios, not a relative change as in the
            // rows above. With cost 60 of 100 before and 70 of 100 now it formats 0.7 - 0.6 = 0.1
            // and puts a plus in front; an equal or lower ratio gets no added sign.
            const double now = cost.current / revenue.current;
            const double before = cost.comparison / revenue.comparison;
            ratio << (now > before ? QStringLiteral("+") : QString()) + FormatRatioPercent(now - before, 1);
        }
    }
    table << ratio;
    Line extra {};
    if (CodeALine(codeA, extra))
        table << AmountRow(QString::fromUtf8(extra.name), Amounts(s, extra.line), c);
    return table;
}

QString LabelColour(bool dark)
{
    return dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940");
}

// The text starts with a comma because it is put behind the last argument of a set_title call; for
// the light theme the marker simply disappears.
QString TitleColour(bool dark)
{
    return dark ? QStringLiteral(", color='white'") : QString();
}

// Sets the y label a second time, in white, so it has to be added after the plain set_ylabel call,
// which would otherwise win.
QString DarkEntry()
{
    return DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
}

// The revenue-cost bars: revenue, cost and the line of the first code.
ScriptLines RevenueCostChart(const FinancialStatementSet &s, ProfitRiskCode codeA, const Columns &c,
                             const QString &colour1, const QString &colour2, bool dark, ScriptLines &dataLines)
{
    // The categories and the list of lines grow together, so that name and amount at one position
    // belong to the same line. The trailing commas left in the strings are legal inside a Python
    // list.
    QString categories = QStringLiteral("\"营业收入\", \"营业成本\"");
    QList<IncomeLine> lines {IncomeLine::Revenue, IncomeLine::CostOfRevenue};
    Line extra {};
    if (CodeALine(codeA, extra)) {
        categories += QStringLiteral(", ") + Quoted(QString::fromUtf8(extra.name)) + QStringLiteral(", ");
        lines << extra.line;
    }
    QString comparison, current;
    for (const IncomeLine line : qAsConst(lines)) {
        comparison += ShownNumber(Amounts(s, line).comparison, c.yuan) + QStringLiteral(", ");
        current += ShownNumber(Amounts(s, line).current, c.yuan) + QStringLiteral(", ");
    }
    // dataLines is appended to, so it has to arrive empty. The caller passes it on to
    // ExpenseChart, which puts the same definitions at the head of the second script.
    dataLines << QStringLiteral("    srcbfx_categories = [%1]").arg(categories);
    dataLines << QStringLiteral("    srcbfx_data_sq = [%1]").arg(comparison);
    if (c.two)
        dataLines << QStringLiteral("    srcbfx_data_bq = [%1]").arg(current);

    ScriptLines chart = dataLines;
    chart << QStringLiteral("    color_sq = %1").arg(Quoted(colour1));
    chart << QStringLiteral("    color_bq = %1").arg(Quoted(colour2));
    chart << QStringLiteral("    fig, ax = plt.subplots(figsize=(6, 3.7))\n"
                            "    x = np.arange(len(srcbfx_categories))\n"
                            "    width = 0.25");
    // With two series each bar moves half a width from the tick, comparison to the left and
    // current to the right, so the pair touches at the centre. A single series sits on the tick
    // itself. rects2 exists only in the first case, hence the matching condition on its autolabel
    // call.
    if (c.two)
        chart << QStringLiteral("    rects1 = ax.bar(x - width/2, srcbfx_data_sq, width, color=color_sq)\n"
                                "    rects2 = ax.bar(x + width/2, srcbfx_data_bq, width, color=color_bq)");
    else
        chart << QStringLiteral("    rects1 = ax.bar(x, srcbfx_data_sq, width, color=color_sq)");
    chart << FillPattern(
        QStringLiteral("    ax.set_ylabel('金额（万元）')\n"
                       "    ax.set_title('收入成本相关数据', pad=20, loc='left'@TITLE@)\n"
                       "    ax.set_xticks(x)\n"
                       "    ax.set_xticklabels(srcbfx_categories)\n"
                       "    def autolabel(rects, label_prefix):\n"
                       "        for rect in rects:\n"
                       "            height = rect.get_height()\n"
                       "            ax.annotate(f'{label_prefix}\\n{shown_figure(height)}万',\n"
                       "                        xy=(rect.get_x() + rect.get_width() / 2, height),\n"
                       "                        xytext=(0, 0.0), textcoords='offset points', ha='center', "
                       "va='bottom', fontsize=8, color=\"@LABEL@\")"),
        {{QStringLiteral("TITLE"), TitleColour(dark)}, {QStringLiteral("LABEL"), LabelColour(dark)}});
    chart << QStringLiteral("    autolabel(rects1, '%1')").arg(c.comparisonLabel);
    if (c.two)
        chart << QStringLiteral("    autolabel(rects2, '%1')").arg(c.currentLabel);
    chart << QStringLiteral("    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                            "    ax.spines['top'].set_visible(False)\n"
                            "    ax.spines['right'].set_visible(False)");
    if (dark)
        chart << DarkEntry();
    chart << QStringLiteral("    plt.tight_layout()");
    return chart;
}

// Labels that leave the plot are pulled back in, those of one category
// together while they fit side by side.
QString ExpenseLabelFitting()
{
    // Text extents are known only after a draw, hence the canvas draw first. The slices rely on
    // ax.texts holding one full series after the other and nothing else. The shift is in pixels:
    // in a plot from 0 to 300, labels spanning 280 to 310 get max(3 - 280, min(0, 297 - 310)) =
    // -13 and end at 297, while labels spanning -10 to 30 get 13. Dividing by the dpi turns pixels
    // into the inches that ScaledTranslation expects. A label wider than the plot raises an error
    // and stops the script.
    return QStringLiteral(
        "    from matplotlib.transforms import ScaledTranslation\n"
        "    fig.canvas.draw()\n"
        "    renderer = fig.canvas.get_renderer()\n"
        "    plot_box = ax.get_window_extent(renderer=renderer)\n"
        "    room = plot_box.width - 6\n"
        "    count = len(srcbfx_fy_categories)\n"
        "    series_texts = [ax.texts[k * count:(k + 1) * count] for k in range(len(ax.texts) // count)]\n"
        "    for i in range(count):\n"
        "        labels = [texts[i] for texts in series_texts]\n"
        "        boxes = [label.get_window_extent(renderer=renderer) for label in labels]\n"
        "        left = min(box.x0 for box in boxes)\n"
        "        right = max(box.x1 for box in boxes)\n"
        "        if right - left <= room:\n"
        "            groups = [(labels, left, right)]\n"
        "        else:\n"
        "            groups = [([label], box.x0, box.x1) for label, box in zip(labels, boxes)]\n"
        "        for group, group_left, group_right in groups:\n"
        "            if group_right - group_left > room:\n"
        "                raise ValueError('expense label exceeds plot width')\n"
        "            shift = max(plot_box.x0 + 3 - group_left, min(0, plot_box.x1 - 3 - group_right))\n"
        "            for label in group:\n"
        "                label.set_transform(label.get_transform()\n"
        "                                    + ScaledTranslation(shift / fig.dpi, 0, fig.dpi_scale_trans))");
}

// One entry per expense line that is shown. The two strings are comma-terminated number lists
// ready for Python, while values keeps the raw amounts of both columns and serves only to work out
// the label offsets.
struct ExpenseSeries {
    QStringList categories;
    QString reporting;
    QString comparison;
    QList<double> values;
};

// The reporting series is the main line; the comparison series is drawn only in the two-column
// layout. All patterns share one table of marker values, so a marker added to a pattern needs an
// entry there.
ScriptLines ExpenseChart(const ExpenseSeries &series, const Columns &c, const QString &unit, const QString &colour3,
                         const QString &colour4, bool dark, const ScriptLines &dataLines)
{
    const double spread = ValueSpread(series.values);
    QStringList names;
    for (const QString &name : series.categories)
        names << Quoted(name) + QStringLiteral(", ");
    ScriptLines chart = dataLines;
    chart << QStringLiteral("    srcbfx_fy_categories = [%1]").arg(names.join(QString()));
    chart << QStringLiteral("    srcbfx_fy_data = [%1]").arg(series.reporting);
    if (c.two)
        chart << QStringLiteral("    srcbfx_fy_data_sq = [%1]").arg(series.comparison);
    // D moves the labels sideways in units of one category, the reporting label left and the
    // comparison label right. UP is added to a reporting point's value and DOWN subtracted from a
    // comparison point's. With a single column the reporting line carries the comparison label,
    // because that is the column shown.
    const QHash<QString, QString> values {
        {QStringLiteral("C3"), colour3},
        {QStringLiteral("C4"), colour4},
        {QStringLiteral("D"), series.categories.size() >= 4 ? QStringLiteral("0.2") : QStringLiteral("0.05")},
        {QStringLiteral("UP"), LabelOffsetText(spread, 30, unit)},
        {QStringLiteral("DOWN"), LabelOffsetText(spread, 15, unit)},
        {QStringLiteral("REPORTING"), c.two ? c.currentLabel : c.comparisonLabel},
        {QStringLiteral("COMPARISON"), c.comparisonLabel},
        {QStringLiteral("TITLE"), TitleColour(dark)},
        {QStringLiteral("LABEL"), LabelColour(dark)}};
    chart << FillPattern(
        QStringLiteral("    fig, ax = plt.subplots(figsize=(6, 3.7))\n"
                       "    x = np.arange(len(srcbfx_fy_categories))\n"
                       "    ax.plot(x, srcbfx_fy_data, color=\"@C3@\", linewidth=1.5, marker='o', markersize=8)"),
        values);
    if (c.two)
        chart << FillPattern(QStringLiteral("    ax.plot(x, srcbfx_fy_data_sq, color=\"@C4@\", linewidth=1.5, "
                                            "marker='o', markersize=8)"),
                             values);
    // The reporting labels have to be added in full before the comparison labels:
    // ExpenseLabelFitting cuts ax.texts into runs of one label per category and pairs them by
    // position.
    chart << FillPattern(QStringLiteral("    for i, v in enumerate(srcbfx_fy_data):\n"
                                        "        ax.text(i - @D@, v + @UP@, f'@REPORTING@\\n{v}万', ha='center', "
                                        "fontsize=8, color=\"@C3@\")"),
                         values);
    if (c.two)
        chart << FillPattern(QStringLiteral("    for i, v in enumerate(srcbfx_fy_data_sq):\n"
                                            "        ax.text(i + @D@, v - @DOWN@, f'@COMPARISON@\\n{v}万', "
                                            "ha='center', fontsize=8, color=\"@C4@\")"),
                             values);
    chart << FillPattern(QStringLiteral("    ax.set_title('相关费用支出汇总', pad=20, fontsize=14@TITLE@)\n"
                                        "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
                                        "    ax.set_xticks(x)\n"
                                        "    ax.set_xticklabels(srcbfx_fy_categories)\n"
                                        "    ax.grid(axis='y', linestyle='--', alpha=1.0, zorder=0)\n"
                                        "    ax.spines['top'].set_visible(False)\n"
                                        "    ax.spines['right'].set_visible(False)"),
                         values);
    if (dark)
        chart << DarkEntry();
    chart << QStringLiteral("    plt.tight_layout()");
    // Without categories there is nothing to fit, and the fitting code would divide by a count of
    // 0, so the chart shows a notice in place of its axes. Fitting comes after tight_layout
    // because that call moves the plot edges the labels are measured against.
    if (series.categories.isEmpty())
        chart << FillPattern(QStringLiteral("    ax.axis('off')\n"
                                            "    ax.text(0.5, 0.5, '当前展示条件下无费用明细', transform=ax.transAxes, "
                                            "ha='center', va='center', color=\"@LABEL@\")"),
                             values);
    else
        chart << ExpenseLabelFitting();
    return chart;
}

// A header cell for the table slide: its brackets as ASCII, or, for the
// expense table, without its "（万元）" ending.
QString RevenueHeaderCell(QString text)
{
    // Turns "X金额（万元）" into "X金额(万元)"; ExpenseHeaderCell makes "X金额" of the same text.
    return text.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

QString ExpenseHeaderCell(QString text)
{
    const QString ending = QStringLiteral("（万元）");
    if (text.endsWith(ending))
        text.chop(ending.size());
    return text;
}

// The keys "1", "2" and "3" are the placeholder texts on the slide: the finding's title, its
// narrative and its numbered items. A text run is replaced only if it consists of just that key,
// apart from surrounding blanks.
QString FindingMap(const FinancialStatementSet &s, ProfitRiskCode code, int industryIndex, int taxpayerType)
{
    const QStringList items = TaxRiskTexts::ProfitRiskItemTexts(s, code, taxpayerType);
    return TextMap({{QStringLiteral("1"), TaxRiskTexts::ProfitRiskTitle(code)},
                    {QStringLiteral("2"),
                     TaxRiskTexts::ProfitRiskNarrative(s, code, static_cast<IndustryIndex>(industryIndex))},
                    {QStringLiteral("3"), NumberedScriptItems(items, QStringLiteral("\\n"))}});
}

// The index is part of the picture file name and of the Python variable names, so the two slides
// must not share one, and index 1 has to go with srcbfy1.png.
struct TableSlide {
    int slide;
    int index;                 // 1 or 2: picture, table and map names
    ScriptTable table;
    QStringList headerLines;   // the header cells and the row heights
    QString map;
};

// The order of the lines matters: the slide and path variables come before their use, and the data
// rows go in before headerLines, so that a row height set there also reaches rows the insertion
// has added.
void WriteTableSlide(const TableSlide &t, ScriptLines &lines)
{
    const QString slideVar = QStringLiteral("slide%1").arg(t.slide);
    const QString number = QString::number(t.index);
    const QString picture = QStringLiteral("srcbfy%1_png_path").arg(number);
    const QString data = QStringLiteral("srcbfy_table%1_data").arg(number);
    lines << SlideLine(t.slide);
    lines << PicturePathLine(picture, QStringLiteral("srcbfy%1.png").arg(number));
    lines << AddPictureSnippet(slideVar, picture, 60, 128, 400);
    // The header row is left out because insert_table_data fills from the template's second row
    // on. Both values go through a single arg call, so a "%1" or "%2" inside a cell text is not
    // taken for a place marker.
    lines << QStringLiteral("    %1 = %2").arg(data, TextRows(t.table.mid(1)));
    lines << QStringLiteral("    insert_table_data(prs, %1, %2)").arg(t.slide).arg(data);
    lines << t.headerLines;
    const QString map = QStringLiteral("replace_map_srcbfy%1").arg(number);
    lines << QStringLiteral("    %1 = %2").arg(map, t.map);
    lines << ReplaceRunTextSnippet(slideVar, map);
}

// Replaces one cell in row 0 of the slide's first table. Only the amount columns are treated this
// way; the other header cells keep the template's text. The script must have set
// defaultcolor_srcbfy beforehand.
QStringList HeaderCellLines(int slide, const QString &variable, int column, const QString &text)
{
    return {QStringLiteral("    %1 = %2").arg(variable, Quoted(text)),
            QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, %2, %3, defaultcolor_srcbfy)")
                .arg(slide)
                .arg(column)
                .arg(variable)};
}

} // namespace

void AppendExpenseLineRow(const QString &name, bool yuan, bool cumulative, double reportingRevenue,
                          double reportingAmount, double comparisonAmount, double currentAmount,
                          QStringList &categories, QString &reportingSeries, QString &comparisonSeries,
                          QList<double> &values, QStringList &row, ScriptTable &expenseTable)
{
    // The row has to come in empty, since the cells are appended to it; it is cleared at the end
    // for the next line. The amount plotted is the reporting amount, while the table shows the
    // comparison and current amounts.
    categories << name;
    reportingSeries += ShownNumber(reportingAmount, yuan) + QStringLiteral(", ");
    values << comparisonAmount;
    row << name << Shown(comparisonAmount, yuan);
    if (!cumulative) {
        comparisonSeries += ShownNumber(comparisonAmount, yuan) + QStringLiteral(", ");
        row << Shown(currentAmount, yuan) << ChangeCell(currentAmount, comparisonAmount);
        values << currentAmount;
    }
    // The share refers to the reporting revenue, so it is the reporting amount that is divided,
    // whichever columns are shown. Zero revenue gives a text instead of a division.
    row << (reportingRevenue == 0 ? QStringLiteral("收入为0") : FormatRatioPercent(reportingAmount, reportingRevenue));
    expenseTable << row;
    row.clear();
}

bool WriteRevenueCostExpenseCharts(const FinancialStatementSet &statements, std::vector<ProfitRiskCode> &codes,
                                   ScriptTable &revenueCostTable, ScriptTable &expenseTable, QString &error,
                                   int industryIndex, int theme)
{
    // No finding is not an error: the function returns true with both tables untouched, and the
    // slide step then removes the section because it does not get two codes.
    if (!TaxRiskTexts::EvaluateProfitRiskRules(statements, codes, static_cast<IndustryIndex>(industryIndex)))
        return true;
    if (codes.size() < 2)
        return true;
    // Without a comparison period the tables and charts show the one column.
    FinancialStatementSet shown = statements;
    // Only the tables and charts read this reduced copy. The rules above and the finding texts in
    // the slide step work on the full statements.
    shown.figures = ReportedColumnOnly(statements.figures);
    const FinancialStatementSet &s = shown;
    const ProfitRiskCode codeA = codes.at(0);
    const ProfitRiskCode codeB = codes.at(1);
    const Columns c = ColumnsOf(s);
    revenueCostTable = RevenueCostTable(s, codeA, c);

    QStringList header {QStringLiteral("项目"), MoneyHeader(s.figures.comparisonLabel)};
    if (c.two)
        header << MoneyHeader(s.figures.currentLabel) << QStringLiteral("变动率");
    header << QStringLiteral("占收入比");
    // The header is appended, so expenseTable must arrive empty; revenueCostTable, in contrast, is
    // assigned as a whole.
    expenseTable << header;
    QList<Line> expenseLines {{IncomeLine::SellingExpenses, "销售费用"},
                              {IncomeLine::AdministrativeExpenses, "管理费用"},
                              {IncomeLine::FinanceExpenses, "财务费用"},
                              {IncomeLine::ResearchExpenses, "研发费用"}};
    Line extra {};
    if (CodeBLine(codeB, extra))
        expenseLines << extra;
    const double revenue = Reporting(s, IncomeLine::Revenue);
    ExpenseSeries series;
    QStringList row;
    for (const Line &line : qAsConst(expenseLines)) {
        // The test looks at the reporting amount alone: a line where it is 0 is left out even if
        // another column has a value.
        const double reporting = Reporting(s, line.line);
        if (reporting == 0 || s.figures.PartOfAnotherLine(line.line))   // 研究费用 within 管理费用: once
            continue;
        const IncomeLineAmounts &a = Amounts(s, line.line);
        AppendExpenseLineRow(QString::fromUtf8(line.name), c.yuan, !c.two, revenue, reporting, a.comparison,
                             a.current, series.categories, series.reporting, series.comparison, series.values, row,
                             expenseTable);
    }
    // The placeholder row gives the table its second row, without which the slide step would stop
    // with an error. Its dashes fill the header's width, so five columns get the text and four
    // dashes. The series stays empty, which makes ExpenseChart draw its notice.
    if (expenseTable.size() == 1) {
        QStringList empty {QStringLiteral("无可展示明细")};
        while (empty.size() < header.size())
            empty << QStringLiteral("--");
        expenseTable << empty;
    }

    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    ScriptLines dataLines;
    // This call also fills dataLines, so it has to run before ExpenseChart.
    const ScriptLines chart1 = RevenueCostChart(s, codeA, c, c1, c2, dark, dataLines);
    if (!AddLegacyChartScript(chart1, error, QStringLiteral("srcbfy1.png"), false))
        return false;
    const ScriptLines chart2 = ExpenseChart(series, c, s.figures.unit, c3, c4, dark, dataLines);
    return AddLegacyChartScript(chart2, error, QStringLiteral("srcbfy2.png"), false);
}

bool WriteRevenueCostExpenseSlides(const FinancialStatementSet &s, const std::vector<ProfitRiskCode> &codes,
                                   const ScriptTable &revenueCostTable, const ScriptTable &expenseTable,
                                   ScriptLines &lines, SlidesToDelete &deletions, QString &error, int industryIndex,
                                   int, int taxpayerType)
{
    // The whole section from 32 to 44 goes; -1 matches no slide, so none is spared.
    if (codes.size() != 2) {
        DeleteRangeExcept(deletions, kFirstSlide, kLastSlide, -1);
        return true;
    }
    // Both tables are checked before a line or deletion is added, so a failure leaves the outputs
    // as they were. The charts step builds at least two rows for each table once it has two codes,
    // so these errors point to tables that did not come from it.
    if (revenueCostTable.size() < 2) {
        error = QStringLiteral("成本费用列支分析数据错误1");
        return false;
    }
    if (expenseTable.size() < 2) {
        error = QStringLiteral("成本费用列支分析数据错误2");
        return false;
    }

    const QStringList &costHeader = revenueCostTable.first();
    TableSlide revenueSlide;
    // Four header cells mean the layout with comparison, current and rate of change on slide 32;
    // any other count selects slide 33. The twin not used is deleted below.
    revenueSlide.slide = costHeader.size() == 4 ? 32 : 33;
    revenueSlide.index = 1;
    revenueSlide.table = revenueCostTable;
    // The expense slide uses this Python variable too without setting it, so the revenue slide has
    // to be written first.
    revenueSlide.headerLines << QStringLiteral("    defaultcolor_srcbfy = RGBColor(255, 255, 255)");
    revenueSlide.headerLines << HeaderCellLines(revenueSlide.slide, QStringLiteral("table_cell_srcbfy1"), 1,
                                                RevenueHeaderCell(costHeader.value(1)));
    if (costHeader.size() == 4)
        revenueSlide.headerLines << HeaderCellLines(revenueSlide.slide, QStringLiteral("table_cell_srcbfy2"), 2,
                                                    RevenueHeaderCell(costHeader.value(2)));
    revenueSlide.map = FindingMap(s, codes.at(0), industryIndex, taxpayerType);
    deletions << (revenueSlide.slide == 32 ? 33 : 32);
    WriteTableSlide(revenueSlide, lines);

    const QStringList &expenseHeader = expenseTable.first();
    TableSlide expenseSlide;
    // The expense header has one cell more than the revenue header, the share of revenue, hence 5
    // here where the other table has 4.
    expenseSlide.slide = expenseHeader.size() == 5 ? 34 : 35;
    expenseSlide.index = 2;
    expenseSlide.table = expenseTable;
    expenseSlide.headerLines << HeaderCellLines(expenseSlide.slide, QStringLiteral("table_cell_srcbfy3"), 1,
                                                ExpenseHeaderCell(expenseHeader.value(1)));
    if (expenseHeader.size() == 5)
        expenseSlide.headerLines << HeaderCellLines(expenseSlide.slide, QStringLiteral("table_cell_srcbfy4"), 2,
                                                    ExpenseHeaderCell(expenseHeader.value(2)));
    // Six rows are the header and five expense lines: the four fixed ones and the one from the
    // second code. Only this fullest table gets a set row height, applied to all its rows.
    if (expenseTable.size() == 6)
        expenseSlide.headerLines
            << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=%1, new_height_inches=0.6)")
                   .arg(expenseSlide.slide);
    expenseSlide.map = FindingMap(s, codes.at(1), industryIndex, taxpayerType);
    deletions << (expenseSlide.slide == 34 ? 35 : 34);
    WriteTableSlide(expenseSlide, lines);

    int level = 0;
    const QString overview =
        TaxRiskTexts::ZeroRevenueCostRisk(s, &level, static_cast<IndustryIndex>(industryIndex), taxpayerType);
    WriteTaxRiskPages(QStringLiteral("replace_map_srcbfy_zhfx"), overview, level, kRiskSlide, lines, deletions, false);
    return true;
}
