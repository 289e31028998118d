/*
 * Turns the income statement into chart scripts and the script lines for slides 18 to 31: the
 * overview, the revenue and cost items, and the profitability page. The chart functions register
 * Python scripts whose pictures the slide functions then place by the same file name.
 * WriteIncomeCompositionCharts also adds up the revenue and cost totals, so it must run before the
 * two item slide functions, which take their shares from them. The wording and layout change with
 * the presence of a comparison period.
 */
#include "reports/scripted/income_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

// Ties an income line's index to the name printed for it; the name is also the key for choosing
// its sign and its text.
struct SideLine {
    int index;
    const char *name;
};

// The order here is the order of bars, cards and table rows. The first entry is kept even when
// zero, so it has to be the side's main line. The two impairment names must match the strings in
// Counted, or their sign is lost.
const SideLine kRevenueSide[] = {{0, "营业收入"}, {12, "其他收益"}, {11, "投资收益"}, {13, "净敞口套期收益"},
                                 {14, "公允价值变动收益"}, {15, "信用减值损失"}, {16, "资产减值损失"},
                                 {17, "资产处置收益"}};
const SideLine kCostSide[] = {{1, "营业成本"}, {2, "税金及附加"}, {4, "销售费用"}, {5, "管理费用"}, {8, "财务费用"},
                              {7, "研发费用"}};

// Treats NaN as an amount that is there, so such a line stays visible instead of being dropped as
// zero.
bool NotZero(double value)
{
    return value != 0.0 || std::isnan(value);
}

// Reads the current column as it stands, while Reported leaves the choice of the period's amount
// to the figures.
double Current(const FinancialStatementSet &s, int line)
{
    return s.figures.lines[static_cast<size_t>(line)].current;
}

double Comparison(const FinancialStatementSet &s, int line)
{
    return s.figures.lines[static_cast<size_t>(line)].comparison;
}

// The reported period's amount, which the shares and margins take.
double Reported(const FinancialStatementSet &s, int line)
{
    return s.figures.Reported(static_cast<IncomeLine>(line));
}

// An amount of a side's line as the side counts it: an impairment line by its
// effect on the profit, a loss negative whatever the form prints.
double Counted(const FinancialStatementSet &s, const QString &name, double amount)
{
    // Only the two impairment lines are touched: with a ProfitSign of -1 an amount of 30 counts as
    // -30, and other lines keep their amount.
    if (name == QStringLiteral("信用减值损失"))
        return s.figures.ProfitSign(IncomeLine::CreditImpairmentLoss) * amount;
    if (name == QStringLiteral("资产减值损失"))
        return s.figures.ProfitSign(IncomeLine::AssetImpairmentLoss) * amount;
    return amount;
}

// X0 against X1: the rise or fall and, when X1 is not 0, the rate.
QString ChangeTail(double x0, double x1, const QString &unit)
{
    // The smaller value is always subtracted from the larger, so the word carries the direction
    // and the amount has no minus. From 200 to 250 gives a rise of 50 and a rate of 25%. Equal
    // values would read as a fall of 0, so IncomeOverviewTexts tests for equality first.
    const NarrativePhrases words;
    const bool up = x0 > x1;
    QString text = up ? words.IncreaseWord() + QStringLiteral("了") + ShownAmountText(x0 - x1, unit)
                      : words.DecreaseWord() + QStringLiteral("了") + ShownAmountText(x1 - x0, unit);
    text += QStringLiteral("万元");
    // The rate is taken against the size of X1, which keeps it positive after a loss: from -200 to
    // -150 is a rise of 25%.
    if (x1 != 0)
        text += QStringLiteral("，同比") + (up ? words.IncreaseWord() : words.DecreaseWord())
            + FormatRatioPercent(std::fabs(x0 - x1), std::fabs(x1));
    return text;
}

// True when no line of the side has a reported amount. It looks at single lines, not at their sum,
// so 50 and -50 do not count as empty.
template <size_t N>
bool SideIsZero(const FinancialStatementSet &s, const SideLine (&side)[N])
{
    for (const SideLine &line : side) {
        if (Reported(s, line.index) != 0.0)
            return false;
    }
    return true;
}

// Fills the Python code for one side's bar chart. The prefix names the label and value lists, so
// it must be the one WriteSideChart used when writing those two lists ahead of this code.
QString ChartBody(const QString &prefix, const QString &colour, const QString &label, const QString &annotation)
{
    return FillPattern(
        QStringLiteral(
            "    color_qc = \"@COLOUR@\"\n"
            "    fig, ax = plt.subplots(figsize=(6.8, 7.5))\n"
            "    x = np.arange(len(@P@_labels))\n"
            "    width = 0.25\n"
            "    rects1 = ax.bar(x, @P@_values, width, color=color_qc, label='@LABEL@')\n"
            "    ax.set_ylabel('金额（万元）')\n"
            "    ax.set_title('', pad=0, loc='left')\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(@P@_labels)\n"
            "    def autolabel(rects, label_prefix, x_offset=0):\n"
            "        for rect in rects:\n"
            "            height = rect.get_height()\n"
            "            ax.annotate(f'{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
            "                        xytext=(x_offset, 0.0), textcoords='offset points', ha='center', va='bottom',\n"
            "                        fontsize=10, color=\"@ANNOTATION@\")\n"
            "    autolabel(rects1, '@LABEL@')\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.legend(loc='upper right', fontsize=10, bbox_to_anchor=(0.97, 0.95), bbox_transform=fig.transFigure)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("COLOUR"), colour}, {QStringLiteral("P"), prefix}, {QStringLiteral("LABEL"), label},
         {QStringLiteral("ANNOTATION"), annotation}});
}

// Registers the bar chart of one side and adds its amounts to total. The total is added to and not
// reset, so the caller has to pass it in as 0.
template <size_t N>
bool WriteSideChart(const FinancialStatementSet &s, const SideLine (&side)[N], const QString &prefix,
                    const QString &colour, const QString &picture, double &total, QString &error, bool dark)
{
    const QString unit = s.figures.unit;
    QStringList labels, values;
    for (size_t i = 0; i < N; ++i) {
        // Bars and total use the counted amount, so an impairment loss lowers the revenue side:
        // 1000, 50 and a loss of 30 make 1020.
        const double value = Counted(s, QString::fromUtf8(side[i].name), Reported(s, side[i].index));
        // Zero lines are left out, except the first, so the chart has at least one bar.
        // WriteSideSlides picks its rows in the same way, which keeps picture and slide in step.
        if (i > 0 && !NotZero(value))
            continue;
        labels << Quoted(QString::fromUtf8(side[i].name));
        values << ShownNumberText(value, unit);
        total += value;
    }
    ScriptLines chart;
    chart << QStringLiteral("    %1_labels = [%2]").arg(prefix, labels.join(QStringLiteral(", ")));
    chart << QStringLiteral("    %1_values = [%2]").arg(prefix, values.join(QStringLiteral(", ")));
    chart << ChartBody(prefix, colour, StripMeasureSuffix(s.figures.ReportedLabel()),
                       dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940"));
    // Has to follow the chart body, because it changes the axes object that the body creates.
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, picture, false);
}

// What differs between the revenue and cost slides. Each side has six slides in a row starting at
// first, and its own Python variable names, since both sides are written into the same script.
struct SideSlides {
    int first;
    QString picture;
    QString pathVariable;
    QString mapPrefix;
    QString tableVariable;
    QString colourVariable;
    QString cellVariable;
};

// Writes the one slide that fits the number of items and lists the other five of the side for
// deletion. Up to four items appear as cards on a slide made for that count; more go into a table.
// The total must be the one WriteSideChart added up for the same side.
template <size_t N>
void WriteSideSlides(const FinancialStatementSet &s, const SideLine (&side)[N], const SideSlides &group, double total,
                     ScriptLines &lines, SlidesToDelete &slides, int industry)
{
    // An empty side has nothing to show, so all six of its slides go: 19 to 24 for revenue, 25 to
    // 30 for cost.
    if (SideIsZero(s, side)) {
        for (int k = 0; k < 6; ++k)
            slides << group.first + k;
        return;
    }
    const bool cumulative = !s.figures.HasComparisonPeriod();
    const bool yuan = s.figures.unit == QStringLiteral("元");
    QList<IncomeItemRow> rows;
    // Reused for each item; AppendIncomeItemRow clears it after copying it into rows.
    IncomeItemRow row;
    for (size_t i = 0; i < N; ++i) {
        // The plain reported amount is passed on; the sign for the share is applied inside
        // AppendIncomeItemRow. Applying it here too would turn it twice.
        const double current = Reported(s, side[i].index);
        if (i > 0 && !NotZero(current))
            continue;
        AppendIncomeItemRow(s, QString::fromUtf8(side[i].name), cumulative, yuan, current,
                            Comparison(s, side[i].index), total, row, rows, industry);
    }
    const int k = rows.size();
    // One to four items use the first four slides, so three revenue items land on 19 + 3 - 1 = 21.
    // From five on the fifth slide has the table without a comparison and the sixth the one with
    // it: 23 or 24. The first line is always kept, so k is at least 1.
    const int chosen = k <= 4 ? group.first + k - 1 : group.first + (cumulative ? 4 : 5);
    DeleteRangeExcept(slides, group.first, group.first + 5, chosen);
    const QString slideVar = QStringLiteral("slide%1").arg(chosen);
    lines << SlideLine(chosen);
    lines << PicturePathLine(group.pathVariable, group.picture);
    lines << AddPictureSnippet(slideVar, group.pathVariable, k <= 3 ? 68 : 25, 110, 620);
    if (k <= 4) {
        for (int n = 1; n <= k; ++n) {
            const IncomeItemRow &r = rows.at(n - 1);
            // The cards' placeholders are numbered card-field, so the share of the second card is
            // 2-5.
            const QString key = QString::number(n) + QLatin1Char('-');
            // The text is fetched with last() because its position moves from 3 to 4 when a
            // comparison amount is in the row.
            const QList<QPair<QString, QString>> map {{key + QLatin1Char('1'), r.at(0)},
                                                      {key + QLatin1Char('2'), s.figures.ReportedLabel()},
                                                      {key + QLatin1Char('3'), r.at(1) + QStringLiteral("万")},
                                                      {key + QLatin1Char('4'), QStringLiteral("占比")},
                                                      {key + QLatin1Char('5'), r.at(2)},
                                                      {key + QLatin1Char('6'), r.last()}};
            lines << TextMapLines(group.mapPrefix + QString::number(n), map, slideVar);
        }
        return;
    }
    QList<QStringList> table;
    // Puts the row's texts into column order. With a comparison a row holds name, current, share,
    // comparison, text, while the table shows name, comparison, current, share, text. Without one
    // the order is already right.
    for (const IncomeItemRow &r : qAsConst(rows)) {
        if (cumulative)
            table << QStringList {r.at(0), r.at(1), r.at(2), r.at(3)};
        else
            table << QStringList {r.at(0), r.at(3), r.at(1), r.at(2), r.at(4)};
    }
    const QString slideNumber = QString::number(chosen);
    lines << QStringLiteral("    %1 = %2").arg(group.tableVariable, TextRows(table));
    lines << QStringLiteral("    insert_table_data(prs, %1, %2)").arg(slideNumber, group.tableVariable);
    lines << QStringLiteral("    %1 = RGBColor(255, 255, 255)").arg(group.colourVariable);
    // Sets one heading cell. The same Python variable is assigned anew for each heading, so the
    // replacement line has to follow its assignment directly.
    const auto header = [&](const QString &label, int column) {
        lines << QStringLiteral("    %1 = %2").arg(group.cellVariable, Quoted(StripMeasureSuffix(label)));
        lines << QStringLiteral("    replace_table_cell_text(prs, %1, 0, 0, %2, %3, %4)")
                     .arg(slideNumber, QString::number(column), group.cellVariable, group.colourVariable);
    };
    // The heading columns must match the cell order chosen above: the comparison amount in column
    // 1 and the current one in column 2.
    if (cumulative) {
        header(s.figures.ReportedLabel(), 1);
    } else {
        header(s.figures.comparisonLabel, 1);
        header(s.figures.currentLabel, 2);
    }
    // Row heights for five to eight items, lower as the table grows; six items read index 1, which
    // is 0.908. The revenue side has at most eight lines and the cost side six.
    static const char *const kHeights[] = {"1.058", "0.908", "0.799", "0.705"};
    if (k >= 5 && k <= 8)
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=%1, new_height_inches=%2)")
                     .arg(slideNumber, QLatin1String(kHeights[k - 5]));
}

} // namespace

// Registers the line chart that compares both columns over five income lines. The picture name has
// to stay the one WriteIncomeOverviewSlide places.
bool WriteIncomeOverviewChart(const FinancialStatementSet &s, QString &error, int, int theme)
{
    // Revenue, cost, operating profit, total profit and net profit. The order must match the label
    // list written into the script below.
    static const int kLines[] = {0, 1, 18, 21, 23};
    const QString unit = s.figures.unit;
    QStringList initial, final;
    QList<double> all;
    for (const int line : kLines) {
        initial << ShownNumberText(Comparison(s, line), unit);
        final << ShownNumberText(Current(s, line), unit);
        all << Comparison(s, line) << Current(s, line);
    }
    // Sets the distance of the figures from their points in relation to the values, so that it
    // suits small and large amounts. The comparison labels go above the line and the current ones
    // below, to keep the two apart.
    const double spread = ValueSpread(all);
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    ScriptLines chart;
    chart << QStringLiteral("    lrb_labels = [\"营业收入\", \"营业成本\", \"营业利润\", \"利润总额\", \"净利润\"]");
    chart << QStringLiteral("    lrb_initial_values = [%1]").arg(initial.join(QStringLiteral(", ")));
    chart << QStringLiteral("    lrb_final_values = [%1]").arg(final.join(QStringLiteral(", ")));
    chart << FillPattern(
        QStringLiteral(
            "    fig, ax = plt.subplots(figsize=(8, 6.2))\n"
            "    x = np.arange(len(lrb_labels))\n"
            "    ax.plot(x, lrb_initial_values, color=\"@C1@\", linewidth=3.5, marker='o', markersize=8, label='@L1@')\n"
            "    ax.plot(x, lrb_final_values, color=\"@C2@\", linewidth=3.5, marker='o', markersize=8, label='@L2@')\n"
            "    for i, v in enumerate(lrb_initial_values):\n"
            "        ax.text(i-0.2, v+@UP@, f'@L1@\\n{v}万', ha='center', fontsize=10, color=\"@C1@\")\n"
            "    for i, v in enumerate(lrb_final_values):\n"
            "        ax.text(i+0.2, v-@DOWN@, f'@L2@\\n{v}万', ha='center', fontsize=10, color=\"@C2@\")\n"
            "    ax.set_title('', pad=0, fontsize=14)\n"
            "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(lrb_labels)\n"
            "    ax.legend(loc='upper right', fontsize=10, bbox_to_anchor=(0.97, 0.95), bbox_transform=fig.transFigure)\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("C1"), c1}, {QStringLiteral("C2"), c2},
         {QStringLiteral("L1"), StripMeasureSuffix(s.figures.comparisonLabel)},
         {QStringLiteral("L2"), StripMeasureSuffix(s.figures.currentLabel)},
         {QStringLiteral("UP"), LabelOffsetText(spread, 30, unit)},
         {QStringLiteral("DOWN"), LabelOffsetText(spread, 15, unit)}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("lrbwhole.png"), false);
}

// Returns four texts in the order revenue, cost, operating profit, then total and net profit
// together. Both return statements must keep that count and order, since WriteIncomeOverviewSlide
// reads them by position.
QStringList IncomeOverviewTexts(const FinancialStatementSet &s)
{
    const NarrativePhrases words;
    const QString unit = s.figures.unit;
    const auto A = [&](double v) { return ShownAmountText(v, unit) + QStringLiteral("万元"); };
    const QString s0 = StripMeasureSuffix(s.figures.currentLabel);
    const QString s1 = StripMeasureSuffix(s.figures.comparisonLabel);
    const double r0 = Current(s, 0), r1 = Comparison(s, 0);
    const double k0 = Current(s, 1), k1 = Comparison(s, 1);
    const double p0 = Current(s, 18), p1 = Comparison(s, 18);
    const double t0 = Current(s, 21);
    const double e0 = Current(s, 23), e1 = Comparison(s, 23);
    QString revenue, cost, operating, profit;
    // Without a comparison period the figures are only stated, never called a rise or fall. The
    // other column is mentioned just where it has an amount.
    if (!s.figures.HasComparisonPeriod()) {
        revenue = QStringLiteral("营业收入为") + A(r0);
        if (r1 != 0)
            revenue += QStringLiteral("；同时") + s1 + QStringLiteral("为") + A(r1);
        cost = s0 + QStringLiteral("营业成本为") + A(k0);
        if (k1 != 0)
            cost += QStringLiteral("；同时") + s1 + QStringLiteral("为") + A(k1);
        operating = s0 + QStringLiteral("营业利润为") + A(p0);
        if (p1 != 0)
            operating += QStringLiteral("；") + s1 + QStringLiteral("为") + A(p1);
        // These two tests let equal profits be said once. With operating and total profit of 100
        // and net profit of 75 only pt holds, so the text calls the first two equal and gives the
        // net profit by itself.
        const bool pt = AmountsEqual(p0, t0);
        const bool pe = AmountsEqual(p0, e0);
        if (pt && pe) {
            profit = s0 + QStringLiteral("利润总额与净利润，和营业利润一致");
        } else {
            if (pt)
                profit = s0 + QStringLiteral("利润总额与营业利润一致；净利润为") + A(e0);
            else if (pe)
                profit = s0 + QStringLiteral("利润总额为") + A(t0) + QStringLiteral("；净利润与营业利润一致");
            else
                profit = s0 + QStringLiteral("利润总额为") + A(t0) + QStringLiteral("；净利润为") + A(e0);
            if (e1 != 0)
                profit += QStringLiteral("，同时") + s1 + QStringLiteral("净利润为") + A(e1);
        }
        return {revenue, cost, operating, profit};
    }
    // Builds one sentence of the comparison: either unchanged with a single amount, or both
    // amounts followed by the change. The lead is the period label for the first sentence and
    // empty for the later ones.
    const auto compared = [&](const QString &lead, const QString &same, const QString &as, double x0, double x1) {
        // Equality is settled here by AmountsEqual, so that ChangeTail is used just for amounts
        // that differ.
        if (AmountsEqual(x0, x1))
            return lead + same + s1 + words.UnchangedWord() + QStringLiteral("，为") + A(x0) + QStringLiteral("；");
        return lead + as + A(x0) + QStringLiteral("，相比于") + s1 + QStringLiteral("的") + A(x1) + QStringLiteral("，")
            + ChangeTail(x0, x1, unit);
    };
    revenue = compared(s0, QStringLiteral("营业收入与"), QStringLiteral("营业收入为"), r0, r1);
    cost = compared(QString(), QStringLiteral("营业成本与"), QStringLiteral("营业成本为"), k0, k1);
    operating = compared(QString(), QStringLiteral("营业利润与"), QStringLiteral("营业利润为"), p0, p1);
    const bool pt = AmountsEqual(p0, t0);
    const bool pe = AmountsEqual(p0, e0);
    // Tells whether the net profit itself moved, independently of pt and pe, which compare the
    // profits within the current period. Each of the four cases below therefore has a version for
    // unchanged and one for changed.
    const bool same = AmountsEqual(e1, e0);
    const QString netChange = QStringLiteral("相比于") + s1 + QStringLiteral("的") + A(e1) + QStringLiteral("，")
        + ChangeTail(e0, e1, unit);
    // Total and net profit both equal the operating profit, whose amount the third text already
    // gives, so none is repeated for them.
    if (pt && pe) {
        profit = QStringLiteral("利润总额、净利润与营业利润一致")
            + (same ? QStringLiteral("，其中净利润与") + s1 + QStringLiteral("也") + words.UnchangedWord()
                    : QStringLiteral("，其中净利润") + netChange);
    } else if (pt) {
        profit = QStringLiteral("利润总额与营业利润保持一致；")
            + (same ? QStringLiteral("净利润与") + s1 + words.UnchangedWord() + QStringLiteral("，为") + A(e0)
                    : QStringLiteral("净利润") + A(e0) + netChange);
    } else if (pe) {
        profit = QStringLiteral("利润总额") + s0 + QStringLiteral("为") + A(t0) + QStringLiteral("；") + QStringLiteral("净利润")
            + s0 + QStringLiteral("与营业利润保持一致，")
            + (same ? QStringLiteral("并且净利润与") + s1 + QStringLiteral("也") + words.UnchangedWord() : netChange);
    } else {
        profit = QStringLiteral("利润总额") + s0 + QStringLiteral("为") + A(t0) + QStringLiteral("；") + QStringLiteral("净利润为")
            + A(e0) + QStringLiteral("，") + (same ? QStringLiteral("与") + s1 + words.UnchangedWord() : netChange);
    }
    return {revenue, cost, operating, profit};
}

// Writes slide 18 from the overview picture and the four texts. It adds no slide to the deletion
// list and always succeeds.
bool WriteIncomeOverviewSlide(const FinancialStatementSet &s, ScriptLines &lines, SlidesToDelete &, QString &, int,
                              int)
{
    const QStringList texts = IncomeOverviewTexts(s);
    lines << SlideLine(18);
    lines << PicturePathLine(QStringLiteral("lrbwhole_png_path"), QStringLiteral("lrbwhole.png"));
    lines << AddPictureSnippet(QStringLiteral("slide18"), QStringLiteral("lrbwhole_png_path"), 50, 130, 600);
    static const char *const kMaps[] = {"replace_map_lrb_yysr", "replace_map_lrb_yycb", "replace_map_lrb_yylr",
                                        "replace_map_lrb_lrzejlr"};
    // The texts are put between the quotes as they are, so labels in them must already be escaped
    // for a script literal. The three arguments are filled in one call, which keeps a percent sign
    // followed by a digit in a text from being taken for a placeholder.
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("    %1 = {\"%2\": \"%3\"}").arg(QLatin1String(kMaps[i]), QString::number(i + 1), texts.at(i));
    // Runs after all four maps are written, because the replacement code refers to them by name.
    for (const char *map : kMaps)
        lines << ReplaceRunTextSnippet(QStringLiteral("slide18"), QLatin1String(map));
    return true;
}

// Registers the revenue and cost charts and hands their totals back. The caller must pass both
// totals as 0 and keep them for the item slides.
bool WriteIncomeCompositionCharts(const FinancialStatementSet &s, double &revenueTotal, double &costTotal,
                                  QString &error, int, int theme)
{
    // With both sides empty no chart is needed and the totals stay 0; WriteSideSlides then drops
    // the slides of both. If just one side is empty, both charts are still registered.
    if (SideIsZero(s, kRevenueSide) && SideIsZero(s, kCostSide))
        return true;
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    // The four colours are picked together, and the first goes to revenue and the second to cost
    // so that the charts can be told apart.
    PickFourColors(c1, c2, c3, c4, dark);
    if (!WriteSideChart(s, kRevenueSide, QStringLiteral("srcb_sr"), c1, QStringLiteral("lrb_sr.png"), revenueTotal,
                        error, dark))
        return false;
    return WriteSideChart(s, kCostSide, QStringLiteral("srcb_cb"), c2, QStringLiteral("lrb_cb.png"), costTotal, error,
                          dark);
}

// Adds one item to rows as name, current amount, share, the comparison amount if there is one, and
// the text. The caller passes an empty row, since the cells are appended and readers take them by
// position.
void AppendIncomeItemRow(const FinancialStatementSet &s, const QString &name, bool cumulative, bool yuan,
                         double current, double comparison, double sideTotal, IncomeItemRow &row,
                         QList<IncomeItemRow> &rows, int industryIndex)
{
    // The flag tells the formatter whether the statement is in 元, as the slides show the amounts
    // in 万.
    const auto shown = [yuan](double value) { return FormatWanAmount(value, yuan); };
    // The share uses the counted amount because the total was built from counted amounts: a loss
    // of 30 in a total of 1020 is -30 / 1020, about -2.9%. The amount shown beside it keeps the
    // sign the statement prints.
    row << name << shown(current) << FormatRatioPercent(Counted(s, name, current), sideTotal);
    if (!cumulative)
        row << shown(comparison);
    row << FinancialTexts().IncomeItemTextByName(s, name, current, comparison, sideTotal,
                                                 static_cast<IndustryIndex>(industryIndex));
    rows << row;
    // Emptied for the next item; otherwise its cells would be appended behind these.
    row.clear();
}

// Fills the revenue group, slides 19 to 24. The picture name is the one
// WriteIncomeCompositionCharts gave the revenue chart.
bool WriteRevenueItemSlides(const FinancialStatementSet &s, double revenueTotal, ScriptLines &lines,
                            SlidesToDelete &slides, QString &, int industryIndex, int)
{
    WriteSideSlides(s, kRevenueSide,
                    {19, QStringLiteral("lrb_sr.png"), QStringLiteral("lrb_sr_png_path"),
                     QStringLiteral("replace_map_lrb_sr_"), QStringLiteral("lrb_sr_table_data"),
                     QStringLiteral("defaultcolor_lrb_srfx"), QStringLiteral("table_cell_lrb_srfx")},
                    revenueTotal, lines, slides, industryIndex);
    return true;
}

// The same for the cost group, slides 25 to 30, with the total of the cost side.
bool WriteCostItemSlides(const FinancialStatementSet &s, double costTotal, ScriptLines &lines, SlidesToDelete &slides,
                         QString &, int industryIndex, int)
{
    WriteSideSlides(s, kCostSide,
                    {25, QStringLiteral("lrb_cb.png"), QStringLiteral("lrb_cb_png_path"),
                     QStringLiteral("replace_map_lrb_cb_"), QStringLiteral("lrb_cb_table_data"),
                     QStringLiteral("defaultcolor_lrb_cbfx"), QStringLiteral("table_cell_lrb_cbfx")},
                    costTotal, lines, slides, industryIndex);
    return true;
}

namespace {

// Three margins of one period in percentage points, 0 until calculated.
struct Margins {
    double gross = 0;
    double operating = 0;
    double net = 0;
};

// Revenue of 200, cost of 150, operating profit of 30 and net profit of 20 give 25, 15 and 10.
Margins MarginsOf(double revenue, double cost, double operatingProfit, double netProfit)
{
    Margins m;
    // Avoids the division and returns zeros, which look the same as real margins of 0. A caller
    // that has to tell them apart must test the revenue itself, as MarginMove is told to through
    // its two flags.
    if (revenue == 0)
        return m;
    m.gross = (revenue - cost) / revenue * 100;
    m.operating = operatingProfit / revenue * 100;
    m.net = netProfit / revenue * 100;
    return m;
}

QString Percent(double value)
{
    return FormatRatioPercent(value, 100);
}

QString PercentOrZero(double value)
{
    // Zero is written out directly and bypasses the formatter; this includes a negative zero,
    // which also compares equal to 0.
    return value == 0 ? QStringLiteral("0.00%") : Percent(value);
}

// "↑5%" / "从20%升至25%" for a margin in percentage points.
QPair<QString, QString> MarginMove(double now, double before, bool revenueNow, bool revenueBefore)
{
    // A margin of no revenue is no margin of 0%.
    if (!revenueNow)
        return {QStringLiteral("--"), QStringLiteral("本期营业收入为0，无此比率")};
    if (!revenueBefore)
        return {Percent(now), QStringLiteral("上期营业收入为0，无可比比率")};
    // The arrow shows the difference in percentage points, not a rate of change.
    if (before < now)
        return {QStringLiteral("↑") + Percent(now - before),
                QStringLiteral("从") + Percent(before) + QStringLiteral("升至") + Percent(now)};
    if (now < before)
        return {QStringLiteral("↓") + Percent(before - now),
                QStringLiteral("从") + Percent(before) + QStringLiteral("降至") + Percent(now)};
    return {QStringLiteral("0.00%"), QStringLiteral("保持") + Percent(before) + QStringLiteral("不变")};
}

} // namespace

// Writes slide 31: four small cards for net profit and the three margins, then four paragraphs.
// The cards come in three forms, for no comparison, a cumulative comparison column and a real
// comparison period. The paragraph on net profit chooses its wording by HasComparisonPeriod alone.
bool WriteProfitabilitySlide(const FinancialStatementSet &s, ScriptLines &lines, SlidesToDelete &, QString &,
                             int industryIndex, int)
{
    const auto industry = static_cast<IndustryIndex>(industryIndex);
    const NarrativePhrases words;
    const FinancialTexts texts;
    const QString unit = s.figures.unit;
    // The reported period's margins beside those of the other column.
    const QString s1 = StripMeasureSuffix(s.figures.BesideLabel());
    // A makes amounts for running text and F the figures for the card that describes the move.
    const auto A = [&](double v) { return ShownAmountText(v, unit); };
    const auto F = [&](double v) { return ShownNumberText(v, unit); };
    const auto beside = [&s](int line) { return s.figures.Beside(static_cast<IncomeLine>(line)); };
    const double e0 = Reported(s, 23), e1 = beside(23);
    const Margins m0 = MarginsOf(Reported(s, 0), Reported(s, 1), Reported(s, 18), e0);
    // Built from the column beside the reported one, in the same way as m0, so that the two sets
    // can be set against each other.
    const Margins m1 = MarginsOf(beside(0), beside(1), beside(18), e1);
    QList<QPair<QString, QString>> net, gross, operating, netMargin;
    if (!s.figures.HasComparisonPeriod() && !s.figures.comparisonCumulative) {
        // No comparison period: the period's own figures.
        const QString none = words.NoComparisonPeriodShort();
        net = {{QStringLiteral("1-1"), (e0 == 0 ? QStringLiteral("0.00") : A(e0)) + QStringLiteral("万元")},
               {QStringLiteral("1-2"), none}};
        // Without revenue the margins are 0 merely because MarginsOf does not divide, so the cards
        // show -- instead.
        const bool revenue = Reported(s, 0) != 0;
        const auto margin = [revenue](double value) { return revenue ? PercentOrZero(value) : QStringLiteral("--"); };
        gross = {{QStringLiteral("2-1"), margin(m0.gross)}, {QStringLiteral("2-2"), none}};
        operating = {{QStringLiteral("3-1"), margin(m0.operating)}, {QStringLiteral("3-2"), none}};
        netMargin = {{QStringLiteral("4-1"), margin(m0.net)}, {QStringLiteral("4-2"), none}};
    } else if (s.figures.comparisonCumulative) {
        // A cumulative column covers another span of time, so its figures are placed beside the
        // reported ones with their label and no rise or fall is stated.
        net = {{QStringLiteral("1-1"), (e0 == 0 ? QStringLiteral("0.00") : A(e0)) + QStringLiteral("万元")},
               {QStringLiteral("1-2"), s1 + QStringLiteral("净利润：") + A(e1) + QStringLiteral("万元")}};
        gross = {{QStringLiteral("2-1"), PercentOrZero(m0.gross)},
                 {QStringLiteral("2-2"), s1 + QStringLiteral("毛利率：") + Percent(m1.gross)}};
        operating = {{QStringLiteral("3-1"), PercentOrZero(m0.operating)},
                     {QStringLiteral("3-2"), s1 + QStringLiteral("利润率：") + Percent(m1.operating)}};
        netMargin = {{QStringLiteral("4-1"), PercentOrZero(m0.net)},
                     {QStringLiteral("4-2"), s1 + QStringLiteral("净利率：") + Percent(m1.net)}};
    } else {
        QString rate;
        // The rate is taken against the size of the earlier profit, so the arrow follows the real
        // direction after a loss: from -100 to 50 shows ↑150%. From 0 there is no rate to
        // calculate, and 100% with the sign of the new profit is shown instead.
        if (e1 != 0)
            rate = e1 < e0 ? QStringLiteral("↑") + FormatRatioPercent(e0 - e1, std::fabs(e1))
                           : QStringLiteral("↓") + FormatRatioPercent(e1 - e0, std::fabs(e1));
        else
            rate = e0 > 0 ? QStringLiteral("↑100.00%") : e0 < 0 ? QStringLiteral("↓100.00%") : QStringLiteral("0.00%");
        // States the two amounts behind the rate, the earlier one first.
        const QString move = e0 > e1 ? QStringLiteral("从") + F(e1) + QStringLiteral("万元升至") + F(e0) + QStringLiteral("万元")
            : e0 < e1 ? QStringLiteral("从") + F(e1) + QStringLiteral("万元降至") + F(e0) + QStringLiteral("万元")
                      : QStringLiteral("保持") + F(e1) + QStringLiteral("万元");
        net = {{QStringLiteral("1-1"), rate}, {QStringLiteral("1-2"), move}};
        // Revenue is tested separately for each period and passed along, because a margin of 0
        // does not reveal whether there was any revenue.
        const bool r0 = Reported(s, 0) != 0, r1 = beside(0) != 0;
        const auto g = MarginMove(m0.gross, m1.gross, r0, r1);
        const auto o = MarginMove(m0.operating, m1.operating, r0, r1);
        const auto n = MarginMove(m0.net, m1.net, r0, r1);
        gross = {{QStringLiteral("2-1"), g.first}, {QStringLiteral("2-2"), g.second}};
        operating = {{QStringLiteral("3-1"), o.first}, {QStringLiteral("3-2"), o.second}};
        netMargin = {{QStringLiteral("4-1"), n.first}, {QStringLiteral("4-2"), n.second}};
    }
    QString netText;
    if (!s.figures.HasComparisonPeriod()) {
        netText = QStringLiteral("本期净利润 ") + A(e0) + QStringLiteral(" 万元");
    } else {
        netText = QStringLiteral("净利润 ") + A(e0) + QStringLiteral(" 万元，");
        // Tested before the direction, so amounts that AmountsEqual treats as the same are called
        // unchanged rather than a tiny rise or fall.
        if (AmountsEqual(e0, e1)) {
            netText += QStringLiteral("与上期") + words.UnchangedWord();
        } else {
            // The word gives the direction and the difference is shown without a sign: from 120 to
            // 100 reads as a fall of 20.
            netText += QStringLiteral("较上期（") + A(e1) + QStringLiteral(" 万元）")
                + (e1 > e0 ? words.DecreaseWord() : words.IncreaseWord()) + QStringLiteral("了")
                + A(std::fabs(e0 - e1)) + QStringLiteral(" 万元");
            // With an earlier profit of 0 there is no base for a percentage, so the bracket is
            // left out.
            if (e1 != 0)
                netText += QStringLiteral("（") + FormatChangePercent(e0, e1) + QStringLiteral("）");
        }
    }
    // The cause is joined with a comma only if there is one, which avoids a dangling comma at the
    // end of the sentence.
    const QString cause = texts.NetProfitChangeCause(s, industry);
    if (!cause.isEmpty())
        netText += QStringLiteral("，") + cause;

    const QString slide = QStringLiteral("slide31");
    // The slide line comes first, since the text maps that follow refer to slide31 by that name.
    lines << SlideLine(31);
    lines << TextMapLines(QStringLiteral("replace_map_jlr"), net, slide);
    lines << TextMapLines(QStringLiteral("replace_map_mll"), gross, slide);
    lines << TextMapLines(QStringLiteral("replace_map_lrl"), operating, slide);
    lines << TextMapLines(QStringLiteral("replace_map_jll"), netMargin, slide);
    lines << TextMapLines(QStringLiteral("replace_map_lrb_zbfx"),
                          {{QStringLiteral("1"), netText},
                           {QStringLiteral("2"), QStringLiteral("毛利率：") + texts.GrossMarginVavorari(s, industry)},
                           {QStringLiteral("3"), QStringLiteral("利润率：") + texts.ProfitMarginVavorari(s, industry)},
                           {QStringLiteral("4"), QStringLiteral("净利率：") + texts.NetMarginVavorari(s, industry)}},
                          slide);
    return true;
}
