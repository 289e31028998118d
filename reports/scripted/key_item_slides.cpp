/*
 * Turns the key asset and liability items of a balance sheet into two bar charts and their detail
 * slides, by emitting lines of a Python script. For each side the chart function runs first: it
 * filters the section by a fixed name list, appends the matches to the caller's item list and
 * writes the chart. The slide function then takes that list, keeps one of five layouts according
 * to the item count and marks the others for deletion. Both sides share one slide writer, steered
 * by a Family record. An empty item list is valid and drops all five slides of that side.
 */
#include "reports/scripted/key_item_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

namespace {

// Names are matched whole, so each wording a statement may use for an item needs its own entry.
// Several entries can match in one statement, and each match becomes an item of its own.
const char *const kKeyAssetNames[] = {
    "货币资金", "应收账款", "存货", "其他应收款", "固定资产", "固定资产合计", "固定资产总计", "固定资产账面价值",
    "固定资产净额", "无形资产", "长期待摊费用", "交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产",
    "衍生金融资产", "长期股权投资", "债权投资", "债券投资", "其他债权投资", "其他债券投资", "其他权益工具投资",
    "投资性房地产", "其他非流动金融资产"};
const char *const kKeyLiabilityNames[] = {
    "应付账款", "应付款项", "合同负债", "应付职工薪酬", "应付工资", "递延所得税负债", "应交税金", "应交税费", "应交税款",
    "应付税金", "应付税费", "应付税款", "其他应付款", "其他应交款", "预收账款", "预收款项", "短期借款"};

// The array is taken by reference so that its length N is deduced, which lets one function serve
// both name lists. The comparison is exact: a name with extra spaces or a suffix doesn't match.
template <size_t N>
bool Listed(const QString &name, const char *const (&names)[N])
{
    for (const char *candidate : names) {
        if (name == QString::fromUtf8(candidate))
            return true;
    }
    return false;
}

// Each value is followed by a comma, the last one too, which Python accepts inside the list
// brackets the callers add. The numbers go through the unit conversion here, so the chart code
// labels them as 万 without scaling.
QString NumberList(const QList<double> &values, const QString &unit)
{
    QString text;
    for (const double value : values)
        text += ShownNumberText(value, unit) + QStringLiteral(", ");
    return text;
}

QString NameList(const QList<StatementItem> &items)
{
    QString text;
    for (const StatementItem &item : items)
        text += Quoted(item.name) + QStringLiteral(", ");
    return text;
}

// What sets the asset side apart from the liability side: the slide range, the picture and the
// Python variable names. The range is five slides long, and the flag picks commentary, table shape
// and row heights.
struct Family {
    int first;            // the slide for one item; +4 for five or more
    QString picture;
    QString pathVariable;
    QString mapVariable;
    QString tableVariable;
    bool assets;
};

// Slides 2 to 6. The picture name must equal the one the asset chart function saves under, or the
// slide would point at a different picture.
const Family &AssetFamily()
{
    static const Family family {2, QStringLiteral("zcgjxm.png"), QStringLiteral("zzcbh_gjxm_png_path"),
                                QStringLiteral("replace_map_zzcbh_gjxm"), QStringLiteral("zzcbh_gjxm_table_data"), true};
    return family;
}

// Slides 9 to 13, tied in the same way to the picture of the liability chart function.
const Family &LiabilityFamily()
{
    static const Family family {9, QStringLiteral("fzgjxm.png"), QStringLiteral("zfzbh_gjxm_png_path"),
                                QStringLiteral("replace_map_zfzbh_gjxm"), QStringLiteral("zfzbh_gjxm_table_data"), false};
    return family;
}

QString Commentary(const FinancialStatementSet &s, const StatementItem &item, const Family &family, int industry)
{
    const FinancialTexts texts;
    return family.assets ? texts.AssetItemTextByName(s, item, static_cast<IndustryIndex>(industry))
                         : texts.LiabilityItemTextByName(s, item, static_cast<IndustryIndex>(industry));
}

// Builds the table sentence of one item, used from five items on. The cases are tested in order:
// no opening column, equal balances, a closing balance of zero, then an ordinary change. Each
// later case relies on the earlier ones having returned.
QString RowText(const FinancialStatementSet &s, const StatementItem &item, const Family &family, int industry)
{
    const NarrativePhrases words;
    const double o = item.opening;
    const double c = item.closing;
    const QString unit = s.unit;
    if (!s.HasOpeningBalances())   // nothing to compare the closing balance with
        return QStringLiteral("期末余额") + ShownAmountText(c, unit) + QStringLiteral("万元，")
               + Commentary(s, item, family, industry);
    // Equal balances leave no change to describe, so the commentary stands alone, and the fixed
    // unchanged phrase steps in only when there is no commentary.
    if (AmountsEqual(o, c)) {
        const QString q = Commentary(s, item, family, industry);
        return q.isEmpty() ? QStringLiteral("期初与期末的值") + words.UnchangedWord() : q;
    }
    const QString w = c > o ? words.IncreaseWord() : words.DecreaseWord();
    QString text = QStringLiteral("从") + ShownAmountText(o, unit) + QStringLiteral("万元") + w + QStringLiteral("到")
        + ShownAmountText(c, unit) + QStringLiteral("万元") + QStringLiteral("，");
    // "To 0" already tells the whole change, so the amount and percentage are left out. Assets get
    // a phrase for a cleared item, liabilities their usual commentary.
    if (c == 0) {
        text += family.assets ? words.AssetItemClearedMeaning(item.name) : Commentary(s, item, family, industry);
        return text;
    }
    const QString again = c > o ? words.IncreaseWord() : words.DecreaseWord();
    // The direction word carries the sign, so the minus is stripped from the amount: an opening of
    // 100 and a closing of 80 give -20, which reads as a decrease of 20.
    text += again + QStringLiteral("了") + ShownAmountText(c - o, unit).remove(QLatin1Char('-')) + QStringLiteral("万元");
    // A change from zero has no percentage, so the bracket is replaced by a plain comma.
    text += o != 0 ? QStringLiteral("（") + FormatChangePercent(c, o) + QStringLiteral("），") : QStringLiteral("，");
    return text + Commentary(s, item, family, industry);
}

// Writes the single slide that suits the item count. One to four items fill text placeholders on a
// slide made for that count; five or more share the table slide at the end of the range.
void WriteSlides(const FinancialStatementSet &s, const QList<StatementItem> &items, const Family &family,
                 ScriptLines &lines, SlidesToDelete &slides, int industry)
{
    const int n = items.size();
    // With nothing to show, the whole range goes, for assets slides 2 to 6, and no script line is
    // written.
    if (n == 0) {
        for (int k = 0; k < 5; ++k)
            slides << family.first + k;
        return;
    }
    // Three assets give 2 + 3 - 1 = 4, so slide 4 stays and 2, 3, 5 and 6 go. Counts above five
    // are capped at five, which keeps slide 6.
    const int kept = family.first + std::min(n, 5) - 1;
    DeleteRangeExcept(slides, family.first, family.first + 4, kept);
    const QString slide = QStringLiteral("slide%1").arg(kept);
    lines << SlideLine(kept);
    lines << PicturePathLine(family.pathVariable, family.picture);
    // The asset picture's placement follows the kept slide: slides 3 and 4, for two and three
    // items, use 53, the others 21. Liability slides share one placement.
    if (family.assets)
        lines << AddPictureSnippet(slide, family.pathVariable, n == 2 || n == 3 ? 53 : 21, 103, 636);
    else
        lines << AddPictureSnippet(slide, family.pathVariable, 66, 108, 295);
    const QString unit = s.unit;
    // An empty opening column is no balance of 0.
    const bool opening = s.HasOpeningBalances();
    if (n <= 4) {
        // Placeholder keys are item number and field number, counted from 1: the closing amount of
        // the second item replaces "2-5". Fields 3 and 7 show "--" without an opening column, so
        // that a missing balance isn't read as zero or as a change.
        for (int k = 1; k <= n; ++k) {
            const StatementItem &item = items.at(k - 1);
            const QString key = QString::number(k) + QLatin1Char('-');
            const QList<QPair<QString, QString>> map {
                {key + QLatin1Char('1'), item.name},
                {key + QLatin1Char('2'), s.openingLabel},
                {key + QLatin1Char('3'), opening ? ShownAmountText(item.opening, unit) + QStringLiteral("万")
                                                 : QStringLiteral("--")},
                {key + QLatin1Char('4'), s.closingLabel},
                {key + QLatin1Char('5'), ShownAmountText(item.closing, unit) + QStringLiteral("万")},
                {key + QLatin1Char('6'), QStringLiteral("变动幅度")},
                {key + QLatin1Char('7'), opening ? ChangeMark(item.opening, item.closing, unit) : QStringLiteral("--")},
                {key + QLatin1Char('8'), Commentary(s, item, family, industry)}};
            lines << TextMapLines(family.mapVariable, map, slide);
        }
        return;
    }
    QList<QStringList> rows;
    // Assets take one table row per item with two cells, name and sentence.
    if (family.assets) {
        for (const StatementItem &item : items)
            rows << QStringList {item.name, RowText(s, item, family, industry)};
    } else {
        // Liabilities go two to a row, four cells wide. An odd last item is padded with two empty
        // cells to keep the row width: five items make three rows, the third half empty.
        for (int i = 0; i < n; i += 2) {
            QStringList row {items.at(i).name, RowText(s, items.at(i), family, industry)};
            if (i + 1 < n)
                row << items.at(i + 1).name << RowText(s, items.at(i + 1), family, industry);
            else
                row << QString() << QString();
            rows << row;
        }
    }
    lines << QStringLiteral("    %1 = %2").arg(family.tableVariable, TextRows(rows));
    // This equals the kept slide, since this point is reached only with five or more items.
    const int table = family.first + 4;
    // Ten or more assets go to the paging helper, which is handed insert_table_data as a function
    // to call. Liabilities use the direct insert at any count, as pairing halves their rows.
    if (family.assets && n >= 10)
        lines << QStringLiteral("    queue_financial_detail_pages(prs, %1, %2, insert_table_data)")
                     .arg(QString::number(table), family.tableVariable);
    else
        lines << QStringLiteral("    insert_table_data(prs, %1, %2)").arg(QString::number(table), family.tableVariable);
    // Row height shrinks as the table grows. Assets count one row per item, liabilities one per
    // two, hence the different thresholds. An empty string means no adjustment is written, which
    // is the case for seven or eight liabilities, that is four rows.
    QString height;
    if (family.assets)
        height = n == 5 ? QStringLiteral("1.058") : n == 6 ? QStringLiteral("0.908") : n == 7 ? QStringLiteral("0.799")
            : n == 8 ? QStringLiteral("0.705") : QStringLiteral("0.605");
    else
        height = n <= 6 ? QStringLiteral("0.795") : n <= 8 ? QString() : QStringLiteral("0.55");
    if (!height.isEmpty())
        lines << QStringLiteral("    adjust_table_row_heights(prs=prs, page_index=%1, new_height_inches=%2)")
                     .arg(QString::number(table), height);
}

// Appends the listed items of one section in statement order. A section without any items is an
// error; a section with items but no listed one succeeds and leaves the list as it was, so callers
// must compare sizes to notice it.
bool CollectKeyItems(const FinancialStatementSet &s, int section, bool assets, QList<StatementItem> &items,
                     QString &error)
{
    QList<StatementItem> side;
    s.SectionItems(side, section);
    if (side.isEmpty()) {
        error = assets ? QStringLiteral("资产负债表中未解析到任何资产项目")
                       : QStringLiteral("资产负债表中未解析到任何负债项目");
        return false;
    }
    for (const StatementItem &item : qAsConst(side)) {
        if (assets ? Listed(item.name, kKeyAssetNames) : Listed(item.name, kKeyLiabilityNames))
            items << item;
    }
    return true;
}

} // namespace

bool WriteKeyAssetItemsChartScript(const FinancialStatementSet &statements, QList<StatementItem> &items,
                                   QString &error, int, int theme)
{
    // The list may already hold items, so the size beforehand marks where this call's matches
    // begin. Only those are drawn.
    const int before = items.size();
    if (!CollectKeyItems(statements, 0, true, items, error))
        return false;
    // No key item means no chart, and that isn't a failure.
    if (items.size() == before)
        return true;
    // A horizontal bar chart puts index 0 at the bottom, hence the reversal. It works on a copy,
    // so the slides still get the items in statement order.
    QList<StatementItem> shown = items.mid(before);
    std::reverse(shown.begin(), shown.end());   // the first statement item on top
    QList<double> opening, closing;
    // Names, opening and closing values are matched by index in the script, so all three lists
    // must come from the same reversed sequence.
    for (const StatementItem &item : qAsConst(shown)) {
        opening << item.opening;
        closing << item.closing;
    }
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    const QString unit = statements.unit;
    ScriptLines chart;
    chart << QStringLiteral("    categories = [%1]").arg(NameList(shown));
    chart << QStringLiteral("    data_qc = [%1]").arg(NumberList(opening, unit));
    chart << QStringLiteral("    data_qm = [%1]").arg(NumberList(closing, unit));
    // The @NAME@ marks are filled from the map below, which leaves the braces of the Python
    // f-string untouched. The opening bar sits half a bar width above the item's position and the
    // closing bar half below, so the pair touches.
    chart << FillPattern(
        QStringLiteral(
            "    fig, ax = plt.subplots(figsize=(6.5, 6.5))\n"
            "    fig.patch.set_alpha(0)\n"
            "    ax.patch.set_alpha(0)\n"
            "    bar_width = 0.35\n"
            "    y_pos = np.arange(len(categories))\n"
            "    bars1 = ax.barh(y_pos + bar_width/2, data_qc, height=bar_width, label='@OPEN@', color='@C1@', zorder=3)\n"
            "    bars2 = ax.barh(y_pos - bar_width/2, data_qm, height=bar_width, label='@CLOSE@', color='@C2@', zorder=3)\n"
            "    for bar in list(bars1) + list(bars2):\n"
            "        width = bar.get_width()\n"
            "        ax.text(width, bar.get_y() + bar.get_height() / 2, f'{shown_figure(width, False)}万', va='center', zorder=4,\n"
            "                fontsize=10, color='@ANNOTATION@')\n"
            "    ax.set_yticks(y_pos)\n"
            "    ax.set_yticklabels(categories)\n"
            "    ax.set_xlabel('金额（万元）')\n"
            "    ax.set_title('资产重点项目@OPEN@和期末对比情况', fontsize=12@TITLECOLOR@)\n"
            "    legend = ax.legend(loc='upper left', fontsize=10, bbox_to_anchor=(0.03, 0.95), bbox_transform=fig.transFigure)\n"
            "    legend.set_in_layout(False)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)\n"
            "    ax.grid(axis='x', linestyle='--', alpha=0.7, zorder=0)"),
        {{QStringLiteral("OPEN"), StripMeasureSuffix(statements.openingLabel)},
         {QStringLiteral("CLOSE"), StripMeasureSuffix(statements.closingLabel)},
         {QStringLiteral("C1"), c1}, {QStringLiteral("C2"), c2},
         {QStringLiteral("ANNOTATION"), dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")},
         {QStringLiteral("TITLECOLOR"), dark ? QStringLiteral(", color='white'") : QString()}});
    // Must follow the pattern, since it uses the ax created there; it sets the axis label again in
    // white.
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_xlabel('金额（万元）', color='white')"));
    // The legend stands in the figure's top left corner, where the first
    // item's name rises to once there are a dozen items or more: the chart
    // and its title are laid out below the legend's band, and the saved
    // picture's bounds take the legend in again.
    chart << QStringLiteral("    plt.tight_layout(rect=(0, 0, 1, 0.88))")
          << QStringLiteral("    legend.set_in_layout(True)");
    return AddLegacyChartScript(chart, error, QStringLiteral("zcgjxm.png"), false);
}

bool WriteKeyLiabilityItemsChartScript(const FinancialStatementSet &statements, QList<StatementItem> &items,
                                       QString &error, int, int theme)
{
    const int before = items.size();
    if (!CollectKeyItems(statements, 1, false, items, error))
        return false;
    if (items.size() == before)
        return true;
    // Vertical bars run left to right, so statement order is kept here without reversing.
    const QList<StatementItem> shown = items.mid(before);
    QList<double> opening, closing, all;
    for (const StatementItem &item : shown) {
        opening << item.opening;
        closing << item.closing;
    }
    // Both columns are pooled so that one label offset fits opening and closing bars alike.
    all << opening << closing;
    const QString unit = statements.unit;
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    // Labels of neighbouring bars are pushed apart, opening to the left and closing to the right.
    // A shown spread of 100 or more moves each by 15 points, a smaller one by 1.5.
    const QString offset = ShownAmount(ValueSpread(all), unit) >= 100 ? QStringLiteral("15") : QStringLiteral("1.5");
    ScriptLines chart;
    chart << QStringLiteral("    categories = [%1]").arg(NameList(shown));
    chart << QStringLiteral("    data_qc = [%1]").arg(NumberList(opening, unit));
    chart << QStringLiteral("    data_qm = [%1]").arg(NumberList(closing, unit));
    chart << FillPattern(
        QStringLiteral(
            "    color_qc = '@C1@'\n"
            "    color_qm = '@C2@'\n"
            "    fig, ax = plt.subplots(figsize=(12, 3))\n"
            "    x = np.arange(len(categories))\n"
            "    width = 0.25\n"
            "    rects1 = ax.bar(x - width/2, data_qc, width, color=color_qc, label='@OPEN@')\n"
            "    rects2 = ax.bar(x + width/2, data_qm, width, color=color_qm, label='@CLOSE@')\n"
            "    ax.set_ylabel('金额（万元）')\n"
            "    ax.set_title('', pad=0, loc='left')\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(categories)\n"
            "    def autolabel(rects, label_prefix, x_offset=0):\n"
            "        for rect in rects:\n"
            "            height = rect.get_height()\n"
            "            ax.annotate(f'{shown_figure(height)}万', xy=(rect.get_x() + rect.get_width() / 2, height),\n"
            "                        xytext=(x_offset, 0.0), textcoords='offset points', ha='center', va='bottom',\n"
            "                        fontsize=10, color='@ANNOTATION@')\n"
            "    autolabel(rects1, '@OPEN@', -@OFFSET@)\n"
            "    autolabel(rects2, '@CLOSE@', @OFFSET@)\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.legend(loc='upper right', fontsize=10, bbox_to_anchor=(0.97, 0.95), bbox_transform=fig.transFigure)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("OPEN"), StripMeasureSuffix(statements.openingLabel)},
         {QStringLiteral("CLOSE"), StripMeasureSuffix(statements.closingLabel)},
         {QStringLiteral("C1"), c1}, {QStringLiteral("C2"), c2}, {QStringLiteral("OFFSET"), offset},
         {QStringLiteral("ANNOTATION"), dark ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")}});
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("fzgjxm.png"), false);
}

// Expects the list filled by the asset chart function. It always succeeds and leaves the error
// text alone; an empty list only marks the slides for deletion.
bool WriteKeyAssetItemSlides(const FinancialStatementSet &statements, const QList<StatementItem> &items,
                             ScriptLines &lines, SlidesToDelete &slides, QString &, int industryIndex, int)
{
    WriteSlides(statements, items, AssetFamily(), lines, slides, industryIndex);
    return true;
}

// The liability counterpart, with the same contract for slides 9 to 13.
bool WriteKeyLiabilityItemSlides(const FinancialStatementSet &statements, const QList<StatementItem> &items,
                                 ScriptLines &lines, SlidesToDelete &slides, QString &, int industryIndex, int)
{
    WriteSlides(statements, items, LiabilityFamily(), lines, slides, industryIndex);
    return true;
}
