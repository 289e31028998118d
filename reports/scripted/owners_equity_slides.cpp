/*
 * Turns the owners'-equity lines of the statements into Python script text: a chart script that
 * draws syzbh.png, and the deck lines that place this picture and fill the placeholders of the key
 * lines. Both operations start from the same selection, so the deck refers to the picture only
 * where the chart operation has something to draw. With an empty selection the chart is skipped as
 * a success and a note page takes its place. Slides that the section does not use are collected
 * for deletion.
 */
#include "reports/scripted/owners_equity_slides.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/scripted/deck_slide_support.h"
#include "reports/scripted/script_snippets.h"
#include "reports/templates/financial/owners_equity_items.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/financial_statement_set.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

// NaN counts as non-zero, so a line holding one stays in the selection instead of being taken for
// an empty line.
bool NotZero(double value)
{
    return value != 0.0 || std::isnan(value);
}

// The equity lines both operations show: a line whose name a later line
// extends is dropped, and so is a line that is 0 in both columns.
QList<StatementItem> SelectedEquityLines(const FinancialStatementSet &s)
{
    QList<StatementItem> lines;
    FindOwnersEquityItems(s, lines);
    QList<StatementItem> selected;
    for (const StatementItem &item : LatestNamedItems(lines)) {
        if (NotZero(item.opening) || NotZero(item.closing))
            selected << item;
    }
    return selected;
}

// Compares the whole name. 资本公积 and 盈余公积 are not in the list, because the item slides add them to
// the rows of 实收资本 and 未分配利润; alone they give no row.
bool KeyEquityName(const QString &name)
{
    static const QStringList names {QStringLiteral("实收资本"), QStringLiteral("实收资本(或股本)"),
                                    QStringLiteral("实收资本(或股本)净额"), QStringLiteral("未分配利润"),
                                    QStringLiteral("其他综合收益"), QStringLiteral("专项储备")};
    return names.contains(name);
}

// The elements of a Python list without its brackets. Each name is cut at the first half-width
// bracket, so 实收资本(或股本)净额 is shown as 实收资本.
QString Categories(const QList<StatementItem> &lines)
{
    QStringList names;
    for (const StatementItem &item : lines)
        names << Quoted(item.name.section(QLatin1Char('('), 0, 0));
    return names.join(QStringLiteral(", "));
}

} // namespace

// An empty selection returns true without a picture, which fits the note page of the item slides.
// Otherwise the figures go into the script as Python number lists, and the labels add 万 to them.
bool WriteOwnersEquityChart(const FinancialStatementSet &s, QString &error, int, int theme)
{
    const QList<StatementItem> lines = SelectedEquityLines(s);
    if (lines.isEmpty())
        return true;
    const QString unit = s.unit;
    QStringList opening, closing;
    QList<double> all;
    for (const StatementItem &item : lines) {
        opening << ShownNumberText(item.opening, unit);
        closing << ShownNumberText(item.closing, unit);
        all << item.opening << item.closing;
    }
    // Both columns share one y axis, so the spread that sizes the label offsets has to cover
    // opening and closing values together.
    const double spread = ValueSpread(all);
    const bool dark = theme == kDarkTheme;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, dark);
    ScriptLines chart;
    chart << QStringLiteral("    syz_categories = [%1]").arg(Categories(lines));
    chart << QStringLiteral("    syz_data_sq = [%1]").arg(opening.join(QStringLiteral(", ")));
    chart << QStringLiteral("    syz_data_bq = [%1]").arg(closing.join(QStringLiteral(", ")));
    // Opening labels stand above and left of their point, closing labels below and right, so the
    // texts stay apart where the two balances are close. DX counts in category steps: few lines
    // make a step wide in the fixed 12-inch figure, so 0.05 of it is used there and 0.2 from four
    // lines on.
    chart << FillPattern(
        QStringLiteral(
            "    fig, ax = plt.subplots(figsize=(12, 3))\n"
            "    x = np.arange(len(syz_categories))\n"
            "    ax.plot(x, syz_data_sq, color=\"@C1@\", linewidth=3.5, marker='o', markersize=8, label='@OPEN@')\n"
            "    ax.plot(x, syz_data_bq, color=\"@C2@\", linewidth=3.5, marker='o', markersize=8, label='@CLOSE@')\n"
            "    for i, v in enumerate(syz_data_sq):\n"
            "        ax.text(i-@DX@, v+@UP@, f'@OPEN@\\n{v}万', ha='center', fontsize=10, color=\"@C1@\")\n"
            "    for i, v in enumerate(syz_data_bq):\n"
            "        ax.text(i+@DX@, v-@DOWN@, f'@CLOSE@\\n{v}万', ha='center', fontsize=10, color=\"@C2@\")\n"
            "    ax.set_title('', pad=0, fontsize=14)\n"
            "    ax.set_ylabel('金额（万元）', fontsize=12)\n"
            "    ax.set_xticks(x)\n"
            "    ax.set_xticklabels(syz_categories)\n"
            "    ax.legend(loc='upper right', fontsize=10, bbox_to_anchor=(0.97, 0.95), bbox_transform=fig.transFigure)\n"
            "    ax.grid(axis='y', linestyle='--', alpha=0.7, zorder=0)\n"
            "    ax.spines['top'].set_visible(False)\n"
            "    ax.spines['right'].set_visible(False)"),
        {{QStringLiteral("C1"), c1}, {QStringLiteral("C2"), c2},
         {QStringLiteral("OPEN"), StripMeasureSuffix(s.openingLabel)},
         {QStringLiteral("CLOSE"), StripMeasureSuffix(s.closingLabel)},
         {QStringLiteral("DX"), lines.size() >= 4 ? QStringLiteral("0.2") : QStringLiteral("0.05")},
         {QStringLiteral("UP"), LabelOffsetText(spread, 30, unit)},
         {QStringLiteral("DOWN"), LabelOffsetText(spread, 15, unit)}});
    // The dark styling acts on ax, so it has to follow the plotting block.
    if (dark)
        chart << DarkAxesEntry(QStringLiteral("ax.set_ylabel('金额（万元）', color='white')"));
    chart << QStringLiteral("    plt.tight_layout()");
    return AddLegacyChartScript(chart, error, QStringLiteral("syzbh.png"), false);
}

// Writes one text map per key line, then the code that applies all maps to the single slide that
// is kept.
bool WriteOwnersEquityItemSlides(const FinancialStatementSet &s, ScriptLines &lines, SlidesToDelete &slides,
                                 QString &, int industryIndex, int theme)
{
    const QList<StatementItem> selected = SelectedEquityLines(s);
    if (selected.isEmpty()) {
        WriteEquityFallbackNote(s, lines, slides, theme);
        return true;
    }
    QList<StatementItem> rows;
    for (const StatementItem &item : selected) {
        if (KeyEquityName(item.name))
            rows << item;
    }
    // The note is for an empty selection only. With lines but no key line the whole section goes,
    // the slide for the chart included.
    if (rows.isEmpty()) {
        slides << 14 << 15 << 16 << 17;
        return true;
    }
    const QString unit = s.unit;
    // The flag of Amount selects the column: true for opening, false for closing.
    const double reserveO = s.Amount(QStringLiteral("资本公积"), true);
    const double reserveC = s.Amount(QStringLiteral("资本公积"), false);
    const double surplusO = s.Amount(QStringLiteral("盈余公积"), true);
    const double surplusC = s.Amount(QStringLiteral("盈余公积"), false);
    const FinancialTexts texts;
    // An empty opening column is no balance of 0.
    const bool opening = s.HasOpeningBalances();
    // More rows than the template has slides for: the first four are shown.
    const int k = std::min<int>(rows.size(), 4);
    for (int n = 1; n <= k; ++n) {
        const StatementItem &item = rows.at(n - 1);
        QString label = item.name;
        double partnerO = 0, partnerC = 0;
        bool combined = false;
        if (item.name.contains(QStringLiteral("实收资本"))) {
            label = QStringLiteral("实收资本");
            // One non-zero column is enough to join the reserve, so 0 at opening and 200 at
            // closing still shows both summands in both columns.
            if (reserveO != 0 || reserveC != 0) {
                label += QStringLiteral("+资本公积");
                partnerO = reserveO;
                partnerC = reserveC;
                combined = true;
            }
        } else if (item.name.startsWith(QStringLiteral("未分配利润"))) {
            label = QStringLiteral("未分配利润");
            if (surplusO != 0 || surplusC != 0) {
                label += QStringLiteral("+盈余公积");
                partnerO = surplusO;
                partnerC = surplusC;
                combined = true;
            }
        }
        QString openingText = ShownAmountText(item.opening, unit);
        QString closingText = ShownAmountText(item.closing, unit);
        // The summands are shown apart, while the change mark below uses their sums: 500+100 at
        // opening and 500+200 at closing are compared as 600 and 700.
        if (combined) {
            openingText += QLatin1Char('+') + ShownAmountText(partnerO, unit);
            closingText += QLatin1Char('+') + ShownAmountText(partnerC, unit);
        }
        // The row number is also the placeholder group: row 1 fills 1-1 to 1-8, row 3 fills 3-1 to
        // 3-8.
        const QString key = QString::number(n) + QLatin1Char('-');
        const QList<QPair<QString, QString>> map {
            {key + QLatin1Char('1'), label},
            {key + QLatin1Char('2'), s.openingLabel},
            {key + QLatin1Char('3'), opening ? openingText + QStringLiteral("万") : QStringLiteral("--")},
            {key + QLatin1Char('4'), s.closingLabel},
            {key + QLatin1Char('5'), closingText + QStringLiteral("万")},
            {key + QLatin1Char('6'), QStringLiteral("变动幅度")},
            {key + QLatin1Char('7'),
             opening ? ChangeMark(item.opening + partnerO, item.closing + partnerC, unit) : QStringLiteral("--")},
            {key + QLatin1Char('8'), texts.EquityItemTextByName(s, item, static_cast<IndustryIndex>(industryIndex))}};
        // The two-string form of arg fills both places in one pass; chained calls would also
        // expand a % followed by a digit inside the generated texts.
        lines << QStringLiteral("    replace_syzmap_%1 = %2").arg(QString::number(n), TextMap(map));
    }
    // There is one template slide per row count: one row uses slide 14, three use 16, four use 17.
    // The rest of the range is deleted.
    const int slide = 13 + k;
    DeleteRangeExcept(slides, 14, 17, slide);
    const QString slideVar = QStringLiteral("slide%1").arg(slide);
    lines << SlideLine(slide);
    lines << PicturePathLine(QStringLiteral("syzqybh_png_path"), QStringLiteral("syzbh.png"));
    lines << AddPictureSnippet(slideVar, QStringLiteral("syzqybh_png_path"), 66, 108, 295);
    for (int n = 1; n <= k; ++n)
        lines << ReplaceRunTextSnippet(slideVar, QStringLiteral("replace_syzmap_%1").arg(n));
    return true;
}

// The order of the written lines matters: the slide is cleared, the box added and its text set
// before the paragraphs are styled, since setting the text creates them.
void WriteEquityFallbackNote(const FinancialStatementSet &s, ScriptLines &lines, SlidesToDelete &slides, int theme)
{
    slides << 15 << 16 << 17;
    lines << QStringLiteral("    equity_slide = prs.slides[14]");
    // The script loops over a copy of the shapes, because removing elements while walking the live
    // tree would skip some. Shapes that start above 0.9 inches stay.
    lines << QStringLiteral("    for shape in list(equity_slide.shapes):\n"
                            "        if shape.top >= Inches(0.9):\n"
                            "            shape._element.getparent().remove(shape._element)");
    lines << QStringLiteral("    equity_note = equity_slide.shapes.add_textbox(Inches(1.1), Inches(1.8), "
                            "prs.slide_width-Inches(2.2), Inches(3.5))");
    lines << QStringLiteral("    equity_note.text_frame.word_wrap = True");
    QString figures;
    for (const StatementItem &item : s.items) {
        // The name must start with the equity word, which keeps out 负债和所有者权益总计 although it ends in
        // 计 too. The first match is used.
        if ((item.name.startsWith(QStringLiteral("所有者权益")) || item.name.startsWith(QStringLiteral("股东权益")))
            && item.name.endsWith(QStringLiteral("计"))) {
            figures = QStringLiteral("\\n已识别的权益合计（万元）：期初 %1，期末 %2。")
                          .arg(ShownAmountText(item.opening, s.unit), ShownAmountText(item.closing, s.unit));
            break;
        }
    }
    // The doubled backslash reaches the script as an escape inside a Python literal, where it
    // splits the text into paragraphs. Without a recognised total, figures is empty and its place
    // disappears.
    lines << QStringLiteral("    equity_note.text_frame.text = '权益明细说明\\n本次未取得可分析的所有者权益明细，"
                            "权益构成及明细变动分析暂不展示。请结合原始资产负债表核对。%1'")
                 .arg(figures);
    lines << QStringLiteral("    for paragraph in equity_note.text_frame.paragraphs:\n"
                            "        paragraph.font.name = 'Microsoft YaHei'\n"
                            "        paragraph.font.size = Pt(22)\n"
                            "        paragraph.space_after = Pt(18)");
    // Eight spaces keep this line in the body of the paragraph loop written just before, so no
    // line with less indent may come between them.
    lines << (theme == kDarkTheme ? QStringLiteral("        paragraph.font.color.rgb = RGBColor(255, 255, 255)")
                                  : QStringLiteral("        paragraph.font.color.rgb = RGBColor(51, 51, 51)"));
    // Paragraph 0 is the heading 权益明细说明, because the text breaks right after it.
    lines << QStringLiteral("    equity_note.text_frame.paragraphs[0].font.bold = True");
}
