/*
 * Turns the owners'-equity balances into a chart script, a table and risk texts for one section of
 * the tax deck. WriteTaxEquityChartScript runs first: it decides whether the section appears and
 * collects the table rows. WriteTaxEquitySlides then takes those rows, where an empty list means
 * that the whole section is deleted, and reads the balances again for the risk texts. Both use the
 * same Changed test, so they agree on which items count. The chart style is the one piece of state
 * kept between decks, and it moves on only when a chart is drawn.
 */
#include "reports/scripted/tax_equity_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_equity_items.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

constexpr int kFirstSlide = 45;
constexpr int kLastSlide = 60;
// Slides 46 to 51 hold the layouts for one to six changed items, so the risk block starts right
// after them, at 45 + 6 + 1.
constexpr int kRiskSlide = 52;

constexpr int kItemCount = kTaxEquityItemCount;

struct Figures {
    double opening[kItemCount] {};
    double closing[kItemCount] {};
};

Figures FiguresOf(const FinancialStatementSet &s)
{
    Figures f;
    for (int i = 0; i < kItemCount; ++i) {
        f.opening[i] = TaxEquityItemAmount(s, i, true);
        f.closing[i] = TaxEquityItemAmount(s, i, false);
    }
    return f;
}

// An item counts as changed when its two amounts differ. Retained earnings also count when the
// closing balance is large but steady: from 100000 in 元, or from 10 in any other unit, which is
// the same sum when the unit is 万元. An unchanged closing balance of 100000 元 therefore counts, and
// one of 99999 元 does not.
bool Changed(const FinancialStatementSet &s, const Figures &f, int item)
{
    if (!AmountsEqual(f.opening[item], f.closing[item]))
        return true;
    const double threshold = s.unit == QStringLiteral("元") ? 100000 : 10;
    return item == kTaxEquityRetainedEarnings && f.closing[item] >= threshold;
}

// Returned by reference so that NextTaxEquityChartStyle can store its choice for the next deck in
// the same process; the random draw happens only on the first call.
int &ChartStyle()
{
    static int style = RandomUpTo(1);   // one thread-safe first draw
    return style;
}

// The joined texts end in a comma and a blank, which Python accepts before a closing bracket. The
// two data lists are wrapped here as well as the names.
QString Categories(const QString &text)
{
    return QLatin1Char('[') + text + QLatin1Char(']');
}

// Texts of items whose two amounts are 0 would sit on one another at the
// axis: the closing one is lifted above the opening one.
QString ZeroPairCorrection(int style)
{
    // Bar labels are annotations whose y is already an offset in points, so set_y is enough. Line
    // labels sit in data coordinates, so they are put at 0 and shifted by a transform that works
    // in inches, hence the division by 72. Offsets of 8 and 36 points leave 28 points between the
    // two labels.
    const QString move = style == 0
        ? QStringLiteral("                text.set_y(offset)")
        : QStringLiteral("                text.set_y(0)\n"
                         "                text.set_transform(ax.transData + ScaledTranslation(0, offset / 72, "
                         "fig.dpi_scale_trans))\n"
                         "                text.set_va('bottom')");
    // The index into ax.texts relies on the drawing code adding every opening label before the
    // first closing one. With four categories, the closing label of item 1 is text 4 + 1 = 5.
    // Items with two raw zeros are not charted, so a pair found here became 0 through formatting.
    return QStringLiteral("    from matplotlib.transforms import ScaledTranslation\n"
                          "    for period, offset in ((0, 8), (1, 36)):\n"
                          "        for i in range(len(syz_categories)):\n"
                          "            if syz_data_sq[i] == 0 and syz_data_bq[i] == 0:\n"
                          "                text = ax.texts[period * len(syz_categories) + i]\n")
        + move;
}

} // namespace

int TaxEquityChartStyle()
{
    return ChartStyle();
}

// One item is drawn as bars, since a line needs two points. From two items on the style flips, so
// a chart of one item stores 0 and the next chart of several items uses lines. A call changes the
// stored style, so it is made once per chart.
int NextTaxEquityChartStyle(int shownItems)
{
    int &style = ChartStyle();
    style = shownItems < 2 ? 0 : (style == 0 ? 1 : 0);
    return style;
}

// The table row and the data texts are formatted amounts, while values keeps the raw ones, so the
// label offsets worked out from their spread do not depend on rounding.
void AddTaxEquityChartItem(const QString &name, bool yuan, double opening, double closing, QString &categories,
                           QString &openingData, QString &closingData, QList<double> &values, EquityRows &rows)
{
    rows << QStringList {name, FormatWanAmount(opening, yuan), FormatWanAmount(closing, yuan)};
    categories += Quoted(name) + QStringLiteral(", ");
    openingData += FormatWanTwoDecimals(opening, yuan) + QStringLiteral(", ");
    closingData += FormatWanTwoDecimals(closing, yuan) + QStringLiteral(", ");
    values << opening << closing;
}

bool WriteTaxEquityChartScript(const FinancialStatementSet &s, EquityRows &rows, QString &error, int, int theme, int,
                               int, int)
{
    const Figures f = FiguresOf(s);
    bool anyChanged = false;
    for (int i = 0; i < kItemCount; ++i)
        anyChanged = anyChanged || Changed(s, f, i);
    // Returning true with rows still empty is the signal on which WriteTaxEquitySlides deletes
    // slides 45 to 60. The chart style is not advanced either.
    if (!anyChanged)
        return true;

    const bool yuan = s.unit == QStringLiteral("元");
    rows << QStringList {QStringLiteral("科目名称"), s.openingLabel, s.closingLabel};
    QString categories, openingData, closingData;
    QList<double> values;
    int shown = 0;
    for (int i = 0; i < kItemCount; ++i) {
        // The test for showing an item is not Changed: an unchanged item with a balance still gets
        // a row and a place in the chart, and only one with two zeros is left out.
        if (f.opening[i] == 0 && f.closing[i] == 0)
            continue;
        AddTaxEquityChartItem(QString::fromUtf8(TaxEquityItemAt(i).name), yuan, f.opening[i], f.closing[i], categories,
                              openingData, closingData, values, rows);
        // Only the table cell is replaced. The data text for the chart was added before and keeps
        // its number.
        if (!s.HasOpeningBalances())
            rows.last()[1] = QStringLiteral("--");   // an empty opening column is no balance of 0
        ++shown;
    }
    // The totals come from OwnersEquityTotal and not from adding up the rows, so they do not
    // depend on which items are shown.
    const double totalOpening = OwnersEquityTotal(s, true);
    const double totalClosing = OwnersEquityTotal(s, false);
    rows << QStringList {QStringLiteral("所有者权益合计"),
                         s.HasOpeningBalances() ? ShownAmountText(totalOpening, s.unit) : QStringLiteral("--"),
                         ShownAmountText(totalClosing, s.unit)};

    const int style = NextTaxEquityChartStyle(shown);
    const double spread = ShownAmount(ValueSpread(values), s.unit);
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    // FillPattern puts these in for the @KEY@ marks. OFFSET is written without a sign because the
    // bar script uses it both ways: -15 moves the opening label left and 15 moves the closing one
    // right. DX does the same for the line labels, as a distance along the category axis.
    const QHash<QString, QString> fill {
        {QStringLiteral("C1"), c1},
        {QStringLiteral("C2"), c2},
        {QStringLiteral("OPEN"), StripMeasureSuffix(s.openingLabel)},
        {QStringLiteral("CLOSE"), StripMeasureSuffix(s.closingLabel)},
        {QStringLiteral("OFFSET"), spread >= 100 ? QStringLiteral("15") : QStringLiteral("1.5")},
        {QStringLiteral("UP"), LabelOffsetText(ValueSpread(values), 30, s.unit)},
        {QStringLiteral("DOWN"), LabelOffsetText(ValueSpread(values), 15, s.unit)},
        {QStringLiteral("DX"), shown > 3 ? QStringLiteral("0.2") : QStringLiteral("0.05")},
        {QStringLiteral("ANNOTATION"), dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")}};

    // The lines are indented by four spaces and use plt, np and, for bars, shown_figure without
    // defining them, so they only work inside a function whose surroundings supply those names.
    ScriptLines chart;
    chart << QStringLiteral("    syz_categories = %1").arg(Categories(categories));
    chart << QStringLiteral("    syz_data_sq = %1").arg(Categories(openingData));
    chart << QStringLiteral("    syz_data_bq = %1").arg(Categories(closingData));
    if (style == 0) {
        chart << FillPattern(
            QStringLiteral(
                "    color_sq = \"@C1@\"\n"
                "    color_bq = \"@C2@\"\n"
                "    fig, ax = plt.subplots(figsize=(7, 6))\n"
                "    x = np.arange(len(syz_categories))\n"
                "    width = 0.25\n"
                "    rects1 = ax.bar(x - width/2, syz_data_sq, width, color=color_sq)\n"
                "    rects2 = ax.bar(x + width/2, syz_data_bq, width, color=color_bq)\n"
                "    ax.set_ylabel('金额（万元）')\n"
                "    ax.set_title('', pad=0, loc='left')\n"
                "    ax.set_xticks(x)\n"
                "    ax.set_xticklabels(syz_categories)\n"
                "    def autolabel(rects, label_prefix, x_offset=0):\n"
                "        for rect in rects:\n"
                "            height = rect.get_height()\n"
                "            ax.annotate(f'{label_prefix}\\n{shown_figure(height)}万',\n"
                "                        xy=(rect.get_x() + rect.get_width() / 2, height),\n"
                "                        xytext=(x_offset, 0.0), textcoords='offset points', ha='center', "
                "va='bottom',\n"
                "                        fontsize=10, color=\"@ANNOTATION@\")\n"
                "    autolabel(rects1, '@OPEN@', -@OFFSET@)\n"
                "    autolabel(rects2, '@CLOSE@', @OFFSET@)\n"
                "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                "    ax.spines['top'].set_visible(False)\n"
                "    ax.spines['right'].set_visible(False)"),
            fill);
    } else {
        chart << FillPattern(
            QStringLiteral(
                "    fig, ax = plt.subplots(figsize=(7, 6))\n"
                "    x = np.arange(len(syz_categories))\n"
                "    ax.plot(x, syz_data_sq, color=\"@C1@\", linewidth=3.5, marker='o', markersize=8)\n"
                "    ax.plot(x, syz_data_bq, color=\"@C2@\", linewidth=3.5, marker='o', markersize=8)\n"
                "    for i, v in enumerate(syz_data_sq):\n"
                "        ax.text(i - @DX@, v + @UP@, f'@OPEN@\\n{v}万', ha='center', fontsize=10, color=\"@C1@\")\n"
                "    for i, v in enumerate(syz_data_bq):\n"
                "        ax.text(i + @DX@, v - @DOWN@, f'@CLOSE@\\n{v}万', ha='center', fontsize=10, "
                "color=\"@C2@\")\n"
                "    ax.set_title('', pad=0, fontsize=14)\n"
                "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
                "    ax.set_xticks(x)\n"
                "    ax.set_xticklabels(syz_categories)\n"
                "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
                "    ax.spines['top'].set_visible(False)\n"
                "    ax.spines['right'].set_visible(False)"),
            fill);
    }
    // Has to follow the drawing code, because ax exists only from there on; the second set_ylabel
    // call replaces the label set before with a white one.
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    // Looks labels up by their position in ax.texts, so it comes after the code that adds them.
    chart << ZeroPairCorrection(style);
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("syz.png"), false);
}

bool WriteTaxEquitySlides(const FinancialStatementSet &s, const EquityRows &rows, ScriptLines &lines,
                          SlidesToDelete &deletions, QString &error, int industryIndex, int, int taxpayerType,
                          int enterpriseType, int)
{
    if (rows.isEmpty()) {
        DeleteRangeExcept(deletions, kFirstSlide, kLastSlide, -1);
        return true;
    }
    const QStringList &header = rows.first();
    if (header.size() != 3) {
        error = QStringLiteral("所有者权益分析数据错误1");
        return false;
    }
    lines << SlideLine(kFirstSlide);
    lines << PicturePathLine(QStringLiteral("syz_png_path"), QStringLiteral("syz.png"));
    lines << AddPictureSnippet(QStringLiteral("slide45"), QStringLiteral("syz_png_path"), 47, 178, 520);
    // Row 0 is left out because its two column headers are written cell by cell below; the first
    // column's header is not written at all.
    lines << QStringLiteral("    syz_table_zb_data = %1").arg(TextRows(rows.mid(1)));
    lines << QStringLiteral("    insert_table_data(prs, 45, syz_table_zb_data)");
    lines << QStringLiteral("    defaultcolor_syzzb = RGBColor(255, 255, 255)");
    for (int column = 1; column <= 2; ++column) {
        lines << QStringLiteral("    table_cell_syzzb%1 = %2").arg(QString::number(column), Quoted(header.at(column)));
        lines << QStringLiteral("    replace_table_cell_text(prs, 45, 0, 0, %1, table_cell_syzzb%1, defaultcolor_syzzb)")
                     .arg(column);
    }
    // Eight rows are the header, six items and the total; seven rows have one item less. At 0.6
    // and 0.7 inches a row that makes about 4.8 and 4.9 inches in all. Shorter tables keep the
    // template's heights.
    if (rows.size() == 8 || rows.size() == 7)
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=45, new_height_inches=%1)")
                     .arg(rows.size() == 8 ? QStringLiteral("0.6") : QStringLiteral("0.7"));

    const Figures f = FiguresOf(s);
    QList<QPair<QString, QString>> map;
    int k = 0;
    for (int i = 0; i < kItemCount; ++i) {
        if (!Changed(s, f, i))
            continue;
        // Keys are numbered by changed item and not by item index, to match the layouts. If only
        // items 0 and 3 changed, they fill 1-1 to 1-3 and 2-1 to 2-3.
        ++k;
        QString title, status;
        const QStringList points = TaxEquityItemAt(i).risks(s, f.opening[i], f.closing[i], title, status, industryIndex,
                                                   taxpayerType);
        const QString key = QString::number(k) + QLatin1Char('-');
        map << qMakePair(key + QLatin1Char('1'), title) << qMakePair(key + QLatin1Char('2'), status + QStringLiteral("："))
            << qMakePair(key + QLatin1Char('3'), NumberedScriptItems(points, QStringLiteral("\\n")));
    }
    // k is 1 to 6 whenever there are rows; without a changed item no risk
    // slide is kept.
    const int kept = k > 0 ? kFirstSlide + k : -1;
    // With two changed items slide 47 stays, and 46 and 48 to 51 are deleted.
    DeleteRangeExcept(deletions, kFirstSlide + 1, kFirstSlide + kItemCount, kept);
    if (kept > 0) {
        lines << SlideLine(kept);
        lines << TextMapLines(QStringLiteral("replace_map_syzfx"), map, QStringLiteral("slide%1").arg(kept));
    }

    int level = 0;
    const QString summary = TaxRiskTexts::EquityTaxRiskSummary(s, &level, industryIndex, taxpayerType, enterpriseType);
    // The summary call has to come first, since it also sets level, which picks the layout.
    // Passing false for two gives a nine-slide block, 52 to 60, which ends exactly at kLastSlide.
    WriteTaxRiskPages(QStringLiteral("replace_map_syz_zhfx"), summary, level, kRiskSlide, lines, deletions, false);
    return true;
}
