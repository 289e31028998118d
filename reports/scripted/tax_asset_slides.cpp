/*
 * Builds the asset section of the tax deck in two steps that share the overview table.
 * BuildAssetOverviewData collects the accounts with an amount, fills the table and writes a
 * matplotlib script for each group of five rows. WriteAssetSlides then takes that table, emits the
 * lines that place pictures, table rows and detail pages, and queues the template slides that are
 * not needed for deletion. It must run second, because a table without account rows is its signal
 * to drop the whole section. Amounts stay in the statement's unit until they are formatted, and
 * the yuan flag decides whether they are scaled to 万元.
 */
#include "reports/scripted/tax_asset_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/pptx/asset_detail_pagination.h"
#include "reports/scripted/chart_label_placement.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "textengine/taxrisk/tax_asset_accounts.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

// The script line in WriteAssetSlides that lists the chart paths repeats this 5 in its own
// arithmetic, so both have to change together.
constexpr int kGroupRows = 5;
constexpr int kFirstSlide = 61;
constexpr int kLastSlide = 74;

bool IsYuan(const FinancialStatementSet &s)
{
    return s.unit == QStringLiteral("元");
}

// Flipped once per deck with accounts: the first deck of a process gets a
// random form, later decks alternate.
int NextAssetChartForm()
{
    // The starting value is flipped before its first use, and the static keeps the state between
    // decks.
    static int toggle = RandomUpTo(1);
    toggle = toggle == 0 ? 1 : 0;
    return toggle;
}

// Every value is followed by ", ", the last one too; Python accepts a trailing comma in a list,
// and an empty input gives an empty list.
QString NumberList(const QList<double> &values, bool yuan)
{
    QString text;
    for (const double value : values)
        text += FormatWanTwoDecimals(value, yuan) + QStringLiteral(", ");
    return text;
}

// c1 colours the opening series and c2 the closing one. annotation is the label colour of the bar
// form only; in the line form each label takes the colour of its line.
struct ChartColours {
    QString c1, c2, c3, c4;
    QString annotation;
    bool dark = false;
};

// Grouped bars with the opening bar on the left. spread is in 万元, the unit of the plotted values,
// and only picks how far the two labels are pushed apart: 250 gives 15 points to each side, 40
// gives 1.5.
QString BarForm(const ChartColours &colours, const QString &opening, const QString &closing, double spread)
{
    const QString offset = spread >= 100 ? QStringLiteral("15") : QStringLiteral("1.5");
    return FillPattern(
        QStringLiteral(
            "    color_sq = \"@C1@\"\n"
            "    color_bq = \"@C2@\"\n"
            "    fig, ax = plt.subplots(figsize=(7, 6))\n"
            "    x = np.arange(len(zcfx_categories))\n"
            "    width = 0.25\n"
            "    rects1 = ax.bar(x - width/2, zcfx_qcdata, width, color=color_sq)\n"
            "    rects2 = ax.bar(x + width/2, zcfx_qmdata, width, color=color_bq)\n"
            "    ax.set_ylabel('金额（万元）')\n"
            "    ax.set_title('', pad=0, loc='left')\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(zcfx_categories)\n"
            "    def autolabel(rects, label_prefix, x_offset=0):\n"
            "        for rect in rects:\n"
            "            height = rect.get_height()\n"
            "            ax.annotate(f'{label_prefix}\\n{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
            "                        xytext=(x_offset, 0.0), textcoords='offset points', ha='center', va='bottom',\n"
            "                        fontsize=10, color=\"@ANNOTATION@\")\n"
            "    autolabel(rects1, '@OPEN@', -@OFFSET@)\n"
            "    autolabel(rects2, '@CLOSE@', @OFFSET@)\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("C1"), colours.c1}, {QStringLiteral("C2"), colours.c2},
         {QStringLiteral("ANNOTATION"), colours.annotation}, {QStringLiteral("OPEN"), opening},
         {QStringLiteral("CLOSE"), closing}, {QStringLiteral("OFFSET"), offset}});
}

// Two lines with the opening labels above their points and the closing labels below. The distances
// are in data units and so scale with spread: a spread of 300 lifts the opening label by 10.00 and
// lowers the closing label by 20.00. Sideways one category is 1 unit wide; up to three categories
// shift the labels by 0.05, four or more by 0.2.
QString LineForm(const ChartColours &colours, const QString &opening, const QString &closing, double spread, int rows)
{
    return FillPattern(
        QStringLiteral(
            "    fig, ax = plt.subplots(figsize=(7, 6))\n"
            "    x = np.arange(len(zcfx_categories))\n"
            "    ax.plot(x, zcfx_qcdata, color=\"@C1@\", linewidth=3.5, marker='o', markersize=8)\n"
            "    ax.plot(x, zcfx_qmdata, color=\"@C2@\", linewidth=3.5, marker='o', markersize=8)\n"
            "    for i, v in enumerate(zcfx_qcdata):\n"
            "        ax.text(i-@SHIFT@, v + @UP@, f'@OPEN@\\n{v}万', ha='center', fontsize=10, color=\"@C1@\")\n"
            "    for i, v in enumerate(zcfx_qmdata):\n"
            "        ax.text(i+@SHIFT@, v - @DOWN@, f'@CLOSE@\\n{v}万', ha='center', fontsize=10, color=\"@C2@\")\n"
            "    ax.set_title('', pad=0, fontsize=14)\n"
            "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(zcfx_categories)\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("C1"), colours.c1}, {QStringLiteral("C2"), colours.c2},
         {QStringLiteral("SHIFT"), rows < 4 ? QStringLiteral("0.05") : QStringLiteral("0.2")},
         {QStringLiteral("UP"), QString::asprintf("%.2f", spread / 30)},
         {QStringLiteral("DOWN"), QString::asprintf("%.2f", spread / 15)}, {QStringLiteral("OPEN"), opening},
         {QStringLiteral("CLOSE"), closing}});
}

// Labels of a category whose two values are 0 sit on the axis; lift them
// clear of it, the closing label above the opening one.
QString ZeroLabelEntry(bool lineForm)
{
    // The line form places its labels in data coordinates, so the label is put at y 0 and moved up
    // by a translation in inches, 36 points being 0.5 inch. The bar form's annotations are already
    // positioned in offset points, so there it is enough to set y to the offset.
    const QString move = lineForm
        ? QStringLiteral("                text.set_position((text.get_position()[0], 0))\n"
                         "                text.set_transform(ax.transData + ScaledTranslation(0, offset / 72, "
                         "fig.dpi_scale_trans))\n"
                         "                text.set_va('bottom')")
        : QStringLiteral("                text.set_position((text.get_position()[0], offset))");
    // Finds a label by its index in ax.texts, which works because both forms add all opening
    // labels before the closing ones. With 5 categories the closing label of index 2 is text 1 * 5
    // + 2 = 7. Any text added to the axes ahead of those labels would shift the indexes.
    return QStringLiteral("    from matplotlib.transforms import ScaledTranslation\n"
                          "    zero_count = len(zcfx_categories)\n"
                          "    for period in (0, 1):\n"
                          "        offset = 36 if period == 1 else 8\n"
                          "        for i in range(zero_count):\n"
                          "            if zcfx_qcdata[i] == 0 and zcfx_qmdata[i] == 0:\n"
                          "                text = ax.texts[period * zero_count + i]\n")
        + move;
}

// Assembles the script of one picture. raw must hold exactly the opening and closing amounts of
// these rows, in row order: row k reads raw[2k] and raw[2k+1]. The entries run in sequence in
// Python, so the data lists come before the form that plots them, and the form that creates ax
// comes before everything that adjusts it.
ScriptLines GroupChart(const QList<QStringList> &rows, const QList<double> &raw, bool yuan, const ChartColours &colours,
                       bool lineForm, bool wide, const QString &opening, const QString &closing)
{
    // NumberList scales the plotted values itself, but the spread is taken from the unscaled
    // amounts and has to be divided here: 4,000,000 元 become 400.
    const double divisor = yuan ? 10000.0 : 1.0;
    QString names;
    QList<double> openings, closings;
    for (int k = 0; k < rows.size(); ++k) {
        names += Quoted(rows.at(k).first()) + QStringLiteral(", ");
        openings << raw.at(2 * k);
        closings << raw.at(2 * k + 1);
    }
    const double spread = ValueSpread(raw) / divisor;
    ScriptLines chart;
    chart << QStringLiteral("    zcfx_categories = [%1]").arg(names);
    chart << QStringLiteral("    zcfx_qcdata = [%1]").arg(NumberList(openings, yuan));
    chart << QStringLiteral("    zcfx_qmdata = [%1]").arg(NumberList(closings, yuan));
    chart << QStringLiteral("    zcfxqc_COLOR = ") + Quoted(colours.c1);
    chart << QStringLiteral("    zcfxqm_COLOR = ") + Quoted(colours.c3);
    chart << (lineForm ? LineForm(colours, opening, closing, spread, rows.size())
                       : BarForm(colours, opening, closing, spread));
    if (colours.dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << ZeroLabelEntry(lineForm);
    chart << QStringLiteral("    plt.tight_layout()");
    chart << LabelPlacementEntry(QStringLiteral("zcfx_categories"), 2, true, QStringLiteral("asset"));
    // Adjusts the finished text of either form in one place. The search strings must match the
    // literals in BarForm and LineForm character for character; if one is edited there, the
    // replacement silently does nothing.
    for (QString &entry : chart) {
        if (wide)
            entry.replace(QStringLiteral("figsize=(7, 6)"), QStringLiteral("figsize=(12, 6)"));
        // Breaks long account names into lines of eight characters, so a name of 20 characters is
        // drawn as lines of 8, 8 and 4.
        entry.replace(QStringLiteral("ax.set_xticklabels(zcfx_categories)"),
                      QStringLiteral("ax.set_xticklabels(['\\n'.join(name[i:i+8] for i in range(0,len(name),8)) "
                                     "for name in zcfx_categories])"));
    }
    return chart;
}

// Accepts full-width and ASCII parentheses and removes at most one suffix: "期末余额(万元)" becomes
// "期末余额". A header without the suffix comes back unchanged.
QString WithoutUnitSuffix(QString header)
{
    for (const QString &suffix : {QStringLiteral("（万元）"), QStringLiteral("(万元)")}) {
        if (header.endsWith(suffix)) {
            header.chop(suffix.size());
            break;
        }
    }
    return header;
}

// Nests three levels, pages holding rows holding texts, so two pages with two rows and one row
// read [[row,row],[row]]. The result is pasted into a Python call as an argument and must
// therefore be a valid Python literal as well.
QString PageListJson(const QList<AssetDetailPage> &pages)
{
    QStringList written;
    for (const AssetDetailPage &page : pages) {
        QStringList rows;
        for (const QStringList &row : page)
            rows << ScriptJsonTexts(row);
        written << QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QLatin1Char('[') + written.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

void AppendAssetOverviewRow(const QString &name, bool yuan, double opening, double closing, QList<double> &raw,
                            AssetOverviewTable &table)
{
    // Only a rise gets an explicit plus sign; an unchanged balance gets none.
    const QString change = (closing > opening ? QStringLiteral("+") : QString()) + FormatWanAmount(closing - opening, yuan);
    // An opening of 0 gives no base to divide by. The detail row of the same account shows +100%
    // or -100% in that case, so the two tables differ on purpose of their own rules.
    const QString rate = opening == 0 ? QStringLiteral("--") : FormatChangePercent(closing, opening);
    table << QStringList {name, FormatWanAmount(opening, yuan), FormatWanAmount(closing, yuan), change, rate};
    // raw grows by two values for each table row, and the chart slices depend on that pairing.
    raw << opening << closing;
}

// Reads all amounts before touching the table, so that a statement without asset amounts returns
// true with the table as it was. On false the table is already filled, because the charts are
// written last.
bool BuildAssetOverviewData(const FinancialStatementSet &statements, AssetOverviewTable &table, QString &error, int,
                            int theme, int, int, int)
{
    QList<double> openings, closings;
    bool any = false;
    for (const QString &name : TaxAssetAccountNames()) {
        openings << TaxAssetAccountAmount(statements, name, true);
        closings << TaxAssetAccountAmount(statements, name, false);
        any = any || openings.last() != 0 || closings.last() != 0;
    }
    if (!any)
        return true;
    const bool yuan = IsYuan(statements);
    const QString opening = StripMeasureSuffix(statements.openingLabel);
    const QString closing = StripMeasureSuffix(statements.closingLabel);
    // Index of the header row. Account rows start at first + 1, while raw starts at 0 with the
    // first of them.
    const int first = table.size();
    table << QStringList {QStringLiteral("资产项目"), opening + QStringLiteral("余额(万元)"),
                          closing + QStringLiteral("余额(万元)"), QStringLiteral("变动金额(万元)"),
                          QStringLiteral("变动幅度")};
    QList<double> raw;
    for (int k = 0; k < TaxAssetAccountNames().size(); ++k) {
        if (openings.at(k) != 0 || closings.at(k) != 0)
            AppendAssetOverviewRow(TaxAssetAccountNames().at(k), yuan, openings.at(k), closings.at(k), raw, table);
    }
    // The rate column is not touched here, since AppendAssetOverviewRow has already written "--"
    // for an opening of 0. raw keeps its values too, so the charts still plot the opening series.
    if (!statements.HasOpeningBalances()) {
        // An empty opening column is no balance of 0: nothing to compare.
        for (int row = first + 1; row < table.size(); ++row)
            table[row][1] = table[row][3] = QStringLiteral("--");
    }
    ChartColours colours;
    colours.dark = theme == kDarkTheme;
    // The dark flag has to be set before this call, which takes it as input.
    PickFourColors(colours.c1, colours.c2, colours.c3, colours.c4, colours.dark);
    colours.annotation = colours.dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940");
    // Drawn once ahead of the group loop, so that all pictures of a deck share one form and the
    // next deck gets the other.
    const bool lineForm = NextAssetChartForm() == 1;
    const QList<QStringList> rows = table.mid(first + 1);
    // One figure of nine characters or more, such as "123456.78", widens the charts of all groups
    // from 7 to 12 inches, not just the chart it belongs to.
    bool wide = false;
    for (const QStringList &row : rows) {
        for (int c = 1; c < 5; ++c)
            wide = wide || row.at(c).size() >= 9;
    }
    // Twelve accounts make groups of 5, 5 and 2. Their raw slices start at 0, 10 and 20 and hold
    // 10, 10 and 4 values, and the pictures are zc.png, zc-2.png and zc-3.png.
    for (int start = 0, group = 1; start < rows.size(); start += kGroupRows, ++group) {
        const QList<QStringList> part = rows.mid(start, kGroupRows);
        const ScriptLines chart =
            GroupChart(part, raw.mid(2 * start, 2 * part.size()), yuan, colours, lineForm, wide, opening, closing);
        const QString picture = group == 1 ? QStringLiteral("zc.png") : QStringLiteral("zc-%1.png").arg(group);
        if (!AddLegacyChartScript(chart, error, picture, false))
            return false;
    }
    return true;
}

// Appends five texts to row, so the caller passes an empty one. The risk lookup gets the amounts
// unscaled, as they stand in the statement; only the displayed texts are converted.
void BuildAssetDetailRow(const FinancialStatementSet &statements, const QString &name, bool yuan, double opening,
                         double closing, QStringList &row, int, int industryIndex, int taxpayerType,
                         int enterpriseType)
{
    const QStringList risks = TaxRiskTexts::AssetItemTaxRiskByName(
        statements, name, opening, closing, static_cast<IndustryIndex>(industryIndex), taxpayerType, enterpriseType);
    // A first year's empty opening column is nothing to compare with.
    const bool withOpening = statements.HasOpeningBalances();
    QString rate;
    if (!withOpening)
        rate = QStringLiteral("--");
    else if (opening != 0)
        rate = FormatChangePercent(closing, opening);
    else
        rate = closing > 0 ? QStringLiteral("+100%") : QStringLiteral("-100%");
    row << name << (withOpening ? FormatWanAmount(opening, yuan) : QStringLiteral("--"))
        << FormatWanAmount(closing, yuan) << rate
        << NumberedScriptItems(risks, QStringLiteral("\n"));
}

// Writes the section in template order: the overview on slide 61, the detail pages from 62, the
// risk pages from 65. Each part appends to lines and to the slides to delete as it goes.
bool WriteAssetSlides(const FinancialStatementSet &statements, AssetOverviewTable &table, ScriptLines &lines,
                      SlidesToDelete &slides, QString &error, int industryIndex, int theme, int taxpayerType,
                      int enterpriseType, int)
{
    // The header alone counts as empty: it takes a second row for there to be an account.
    if (table.size() < 2) {
        DeleteRangeExcept(slides, kFirstSlide, kLastSlide, -1);
        return true;
    }
    const QStringList header = table.first();
    // Checked before anything is appended, so this failure leaves lines and slides untouched.
    if (header.size() != 5) {
        error = QStringLiteral("资产分析数据错误1");
        return false;
    }
    lines << SlideLine(kFirstSlide);
    lines << PicturePathLine(QStringLiteral("zc_png_path"), QStringLiteral("zc.png"));
    lines << AddPictureSnippet(QStringLiteral("slide61"), QStringLiteral("zc_png_path"), 47, 178, 520);
    lines << QStringLiteral("    zc_table_zb_data = ") + TextRows(table.mid(1));
    lines << QStringLiteral("    defaultcolor_zczb = RGBColor(255, 255, 255)");
    lines << QStringLiteral("    table_cell_zczb1 = ") + Quoted(WithoutUnitSuffix(header.at(1)));
    lines << QStringLiteral("    replace_table_cell_text(prs, 61, 0, 0, 1, table_cell_zczb1, defaultcolor_zczb)");
    lines << QStringLiteral("    table_cell_zczb2 = ") + Quoted(WithoutUnitSuffix(header.at(2)));
    lines << QStringLiteral("    replace_table_cell_text(prs, 61, 0, 0, 2, table_cell_zczb2, defaultcolor_zczb)");
    // Rebuilds in Python the picture names BuildAssetOverviewData gave out. For 12 rows (12+4)//5
    // is 3, so i runs over 1 and 2 and adds zc-2.png and zc-3.png after zc.png.
    lines << QStringLiteral("    zc_chart_paths = [zc_png_path] + [os.path.join(os.path.dirname(zc_png_path), "
                            "'zc-%d.png' % (i+1)) for i in range(1, (len(zc_table_zb_data)+4)//5)]");
    // Whether zc.png exists is tested when the script runs; without it the pages are queued with
    // None in place of the chart list.
    lines << QStringLiteral("    queue_tax_asset_pages(prs, zc_table_zb_data, insert_table_data, "
                            "zc_chart_paths if os.path.exists(zc_png_path) else None)");

    const bool yuan = IsYuan(statements);
    // The amounts are read again from the statement, because the overview table holds only
    // formatted texts.
    QList<QStringList> rows;
    for (const QString &name : TaxAssetAccountNames()) {
        const double opening = TaxAssetAccountAmount(statements, name, true);
        const double closing = TaxAssetAccountAmount(statements, name, false);
        if (opening == 0 && closing == 0)
            continue;
        QStringList row;
        BuildAssetDetailRow(statements, name, yuan, opening, closing, row, theme, industryIndex, taxpayerType,
                            enterpriseType);
        rows << row;
    }
    QList<AssetDetailPage> pages;
    // The lines of slide 61 are already appended here and stay in lines when this returns false.
    if (!PaginateAssetDetailRows(rows, pages, error))
        return false;
    lines << QStringLiteral("    queue_tax_asset_detail_pages(prs, %1, insert_table_data)").arg(PageListJson(pages));
    // The template has three detail slides, 62 to 64. One page deletes 63 and 64, two pages delete
    // 64, and with three the range would start at 65, past its end.
    DeleteRangeExcept(slides, 62 + pages.size(), 64, -1);

    int level = 0;
    // Kept as a statement of its own ahead of WriteTaxRiskPages, as the same level variable goes
    // through both calls.
    const QString summary =
        TaxRiskTexts::AssetTaxRiskSummary(statements, level, static_cast<IndustryIndex>(industryIndex));
    WriteTaxRiskPages(QStringLiteral("replace_map_zc_zhfx"), summary, level, 65, lines, slides, true);
    return true;
}
