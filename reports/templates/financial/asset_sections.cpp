/*
 * Writes the asset part of the balance sheet analysis: first the development of the totals, then
 * the key items. Each of the two public functions fills two outputs, HTML lines for the page and
 * Python lines for the charts, joined only by placeholders such as {bar_zcfzb_zzcbh_html} that
 * name a script variable. Amounts stay in the statement's own unit for comparisons and pass
 * through ShownAmount just before they are printed. Statements without opening balances take a
 * separate path throughout, showing closing figures alone.
 */
#include "reports/templates/financial/financial_template_sections.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <algorithm>
#include <cmath>

namespace {

using AssetTotals = StatementTotals;

// Column 0 is the opening balance and column 1 the closing one; all code below relies on this
// order.
AssetTotals ReadTotals(const FinancialStatementSet &statements)
{
    AssetTotals totals;
    for (int column = 0; column < 2; ++column) {
        const bool opening = column == 0;
        totals.total[column] = statements.Amount(QStringLiteral("资产总计"), opening);
        totals.current[column] = statements.Amount(QStringLiteral("流动资产合计"), opening);
        totals.nonCurrent[column] = statements.Amount(QStringLiteral("非流动资产合计"), opening);
        // A non-current total of 0 is taken as not supplied and derived instead: total 500 and
        // current 300 give 200. If it really is 0 and the statement balances, the difference is 0
        // as well.
        if (totals.nonCurrent[column] == 0)
            totals.nonCurrent[column] = totals.total[column] - totals.current[column];
    }
    return totals;
}

// The order of the tests decides the wording. Equality comes first, so 0 to 0 reads as unchanged
// and not as liquidated. A tiny closing total is caught before the opening is looked at, so growth
// from nothing to a few yuan counts as near zero, not as formation.
QString Headline(const FinancialStatementSet &statements, const AssetTotals &totals, bool yuan)
{
    const NarrativePhrases phrases;
    const double opening = totals.total[0];
    const double closing = totals.total[1];
    if (SameAmount(opening, closing))
        return phrases.AssetsUnchangedPhrase();
    if (closing == 0)
        return phrases.AssetsLiquidatedPhrase();
    if (closing < YuanInUnit(10000, yuan))
        return phrases.AssetsNearZeroPhrase();
    // Must precede the change tests below, which compare against the opening total and so never
    // see an opening of 0 here.
    if (opening == 0)
        return phrases.AssetFormationText(statements);
    if (opening > closing) {
        // The stronger test goes first, so that a change meeting both gets the stronger wording.
        if (IsMajorChange(closing, opening))
            return phrases.AssetsSharpDropPhrase();
        if (IsNotableChange(closing, opening))
            return phrases.AssetsMarkedDeclinePhrase();
        return phrases.AssetsModerateDeclinePhrase();
    }
    if (IsMajorChange(closing, opening))
        return phrases.AssetsLargeGrowthPhrase();
    if (IsNotableChange(closing, opening))
        return phrases.AssetsMarkedGrowthPhrase();
    return phrases.AssetsSlightGrowthPhrase();
}

// Callers pass opening > closing, so equal amounts take the increase word.
QString Direction(bool down)
{
    const NarrativePhrases phrases;
    return down ? phrases.DecreaseWord() : phrases.IncreaseWord();
}

// "从<label>的X万元<word>到期末的Y万元，<word>了Z万元" of one part total.
QString MovementClause(const QString &label, double opening, double closing, bool yuan)
{
    const bool down = opening > closing;
    // The difference is printed without a sign because the direction word already carries it.
    return QStringLiteral("从") + label + QStringLiteral("的") + FormatAmount(ShownAmount(opening, yuan))
           + QStringLiteral("万元") + Direction(down) + QStringLiteral("到期末的")
           + FormatAmount(ShownAmount(closing, yuan)) + QStringLiteral("万元，") + Direction(down)
           + QStringLiteral("了") + FormatAmount(ShownAmount(std::fabs(opening - closing), yuan))
           + QStringLiteral("万元");
}

// Builds the sentence about the totals in one of two forms. If the total is unchanged, it tells
// whether the parts moved beneath it. Otherwise it gives the movement, names the part that caused
// it and adds both part movements in parentheses. The label must arrive escaped, since it goes
// into the page as it is.
QString Paragraph(const AssetTotals &t, const QString &label, bool yuan)
{
    const NarrativePhrases phrases;
    const bool currentSame = SameAmount(t.current[0], t.current[1]);
    const bool nonCurrentSame = SameAmount(t.nonCurrent[0], t.nonCurrent[1]);
    QString text;
    if (SameAmount(t.total[0], t.total[1])) {
        text = QStringLiteral("            <p>总资产相比于") + label + phrases.UnchangedWord() + QStringLiteral("，");
        if (currentSame && nonCurrentSame) {
            text += QStringLiteral("且其中的流动资产、非流动资产均") + phrases.UnchangedWord();
        } else {
            // An unchanged total can hide a shift between the parts, such as current assets 300 to
            // 250 and non-current 200 to 250, so both movements are spelled out.
            text += QStringLiteral("但其中的流动资产，") + MovementClause(label, t.current[0], t.current[1], yuan)
                    + QStringLiteral("；非流动资产，")
                    + MovementClause(label, t.nonCurrent[0], t.nonCurrent[1], yuan);
        }
        return text + QStringLiteral("。</p>");
    }
    const bool down = t.total[0] > t.total[1];
    text = QStringLiteral("            <p>总资产从") + label + QStringLiteral("的")
           + FormatAmount(ShownAmount(t.total[0], yuan)) + QStringLiteral("万元") + Direction(down)
           + QStringLiteral("至期末的") + FormatAmount(ShownAmount(t.total[1], yuan)) + QStringLiteral("万元")
           + QStringLiteral("，") + Direction(down) + QStringLiteral("了")
           + FormatAmount(ShownAmount(std::fabs(t.total[0] - t.total[1]), yuan)) + QStringLiteral("万元");
    // With an opening total of 0 there is no base for a percentage, so the bracket is left out.
    if (t.total[0] != 0)
        text += QStringLiteral("（") + FormatChangePercent(t.total[1], t.total[0]) + QStringLiteral("）");
    // If one part did not move, the other accounts for the whole change and the text says
    // entirely; otherwise it says mainly.
    text += currentSame || nonCurrentSame ? QStringLiteral("，全部由") : QStringLiteral("，主要由");
    // Both movements are measured in the direction of the total, so the larger one is the cause.
    // Total 500 to 400 with current 300 to 180 and non-current 200 to 220 gives 120 and -20:
    // current assets are named. Taking absolute values instead could name a part that moved
    // against the total. A tie goes to the non-current assets.
    const double currentMove = down ? t.current[0] - t.current[1] : t.current[1] - t.current[0];
    const double nonCurrentMove = down ? t.nonCurrent[0] - t.nonCurrent[1] : t.nonCurrent[1] - t.nonCurrent[0];
    text += (nonCurrentMove < currentMove ? QStringLiteral("流动资产") : QStringLiteral("非流动资产"))
            + phrases.CauseWord();
    // Both branches open a full-width parenthesis that the return statement closes.
    if (currentSame)
        text += QStringLiteral("（流动资产") + phrases.UnchangedWord();
    else
        text += QStringLiteral("（流动资产合计") + Direction(t.current[0] > t.current[1])
                + FormatAmount(ShownAmount(std::fabs(t.current[0] - t.current[1]), yuan)) + QStringLiteral("万元");
    text += QStringLiteral("，");
    if (nonCurrentSame)
        text += QStringLiteral("非流动资产") + phrases.UnchangedWord();
    else
        text += QStringLiteral("非流动资产合计") + Direction(t.nonCurrent[0] > t.nonCurrent[1])
                + FormatAmount(ShownAmount(std::fabs(t.nonCurrent[0] - t.nonCurrent[1]), yuan))
                + QStringLiteral("万元");
    return text + QStringLiteral("）。</p>");
}

QString Value(double amount, bool yuan)
{
    return FormatTwoDecimals(ShownAmount(amount, yuan));
}

// Draws the totals in one of three forms: closing figures alone, a 3D bar chart, or paired flat
// bars. The flat form assigns bar_zcfzb_zzcbh_html itself, and the helpers for the other two
// receive that name in names, since the page has one placeholder for whichever is chosen.
void AppendTotalsChart(const FinancialStatementSet &statements, const AssetTotals &t, bool yuan, int theme,
                       QStringList &chart)
{
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const QString opening = statements.openingLabel;
    const QString closing = statements.closingLabel;
    const QString openingWord = StripMeasureSuffix(opening);
    const QString closingWord = StripMeasureSuffix(closing);
    const double amounts[] = {t.total[0], t.total[1], t.current[0], t.current[1], t.nonCurrent[0], t.nonCurrent[1]};
    // One zero or negative amount among the six is enough to rule out the 3D form.
    const bool allPositive = std::all_of(std::begin(amounts), std::end(amounts), [](double a) { return a > 0; });
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    const TotalsBar3DNames names {QStringLiteral("bar3d_"), QStringLiteral(R"(["资产合计", "流动资产", "非流动资产"])"),
                                  QStringLiteral("bar3d_zcfzb_zzcbh"), QStringLiteral("资产金额"),
                                  QStringLiteral("资产"), QStringLiteral("bar_zcfzb_zzcbh_html")};
    if (!statements.HasOpeningBalances()) {
        AppendClosingTotalsChart(t, names, closingWord, yuan, theme, chart);
        return;
    }
    // Even with positive amounts the form depends on a random draw, so two runs over the same
    // statement may produce different charts.
    if (allPositive && RandomUpTo(2) != 0) {
        AppendTotalsBar3DChart(t, names, openingWord, closingWord, yuan, theme, chart);
        return;
    }
    // Colours the first bar, the total, with a and the two parts with b. The JavaScript sits in a
    // Python f-string: doubled braces come out as single ones, while the single pair around the
    // list makes Python insert the list's text, which is also a valid JavaScript array.
    const auto colours = [](const QString &a, const QString &b) {
        return QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color=JsCode(f"function(params) {{ return {['%1', '%2', '%2']}[params.dataIndex]; }}"), border_width=0),)~")
            .arg(a, b);
    };
    // Opening and closing are two series over the same three categories, with labels on opposite
    // sides of the bars. The doubled backslash before n is reduced by Python to the escape that
    // JavaScript then reads as a line break. Labels inside JavaScript go through ChartJsText,
    // Python string arguments through ChartString.
    chart << QStringLiteral("    bar_zcfzb_zzcbh = (")
          << QStringLiteral(R"~(        Bar(init_opts=opts.InitOpts(theme="%1", width="1000px")))~").arg(echartsTheme)
          << QStringLiteral(R"~(        .add_xaxis(["资产合计", "流动资产合计", "非流动资产合计"]))~")
          << QStringLiteral(R"~(        .add_yaxis("", [%1, %2, %3], )~")
                 .arg(Value(t.total[0], yuan), Value(t.current[0], yuan), Value(t.nonCurrent[0], yuan))
          << colours(c1, c3)
          << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position='left', distance=2, font_size=13, font_weight="bold", formatter=JsCode("""function(params) {return '%1\\n' + params.value.toLocaleString();}""")), bar_width=35))~")
                 .arg(ChartJsText(opening))
          << QStringLiteral(R"~(        .add_yaxis("", [%1, %2, %3], )~")
                 .arg(Value(t.total[1], yuan), Value(t.current[1], yuan), Value(t.nonCurrent[1], yuan))
          << colours(c2, c4)
          << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position='right', distance=2, font_size=13, font_weight="bold", formatter=JsCode("""function(params) {return '%1\\n' + params.value.toLocaleString();}""")), bar_width=35))~")
                 .arg(ChartJsText(closing))
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, subtitle="单位：万元"), legend_opts=opts.LegendOpts(is_show=False)))~")
                 .arg(ChartString(QStringLiteral("资产") + openingWord + QStringLiteral("和期末对比情况")))
          << QStringLiteral("    )") << QStringLiteral("    bar_zcfzb_zzcbh_html = bar_zcfzb_zzcbh.render_embed()")
          << QString();
}

// Names are compared as whole strings, so the spellings under which statements list the same kind
// of item, such as 固定资产 and 固定资产净额, each need their own entry. A statement that carries two of
// them shows both.
const QStringList &KeyAssetNames()
{
    static const QStringList names = {
        QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货"), QStringLiteral("其他应收款"),
        QStringLiteral("固定资产"), QStringLiteral("固定资产合计"), QStringLiteral("固定资产总计"),
        QStringLiteral("固定资产账面价值"), QStringLiteral("固定资产净额"), QStringLiteral("无形资产"),
        QStringLiteral("长期待摊费用"), QStringLiteral("交易性金融资产"),
        QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"), QStringLiteral("衍生金融资产"),
        QStringLiteral("长期股权投资"), QStringLiteral("债权投资"), QStringLiteral("债券投资"),
        QStringLiteral("其他债权投资"), QStringLiteral("其他债券投资"), QStringLiteral("其他权益工具投资"),
        QStringLiteral("投资性房地产"), QStringLiteral("其他非流动金融资产")};
    return names;
}

} // namespace

// Leaves the section div open on return; EmitAssetItemDetails writes its block 1.1.2 without
// opening one of its own. The result is true on every path, and error is not touched.
bool EmitAssetsSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                       QString &error, int industry, int theme)
{
    const AssetTotals totals = ReadTotals(statements);
    const bool yuan = statements.unit == QStringLiteral("元");
    // Escaped because the label comes from the statement and lands in a page template where braces
    // mark placeholders. The chart code takes the raw labels and does its own quoting.
    const QString label = EscapeTemplateText(StripMeasureSuffix(statements.openingLabel));
    page << QStringLiteral("        <div class=\"section\">")
         << (theme == 1 ? QStringLiteral("            <h1 style=\"font-size: 24px; color: white;\">1、资产负债表分析</h1>")
                        : QStringLiteral("            <h1 style=\"font-size: 24px;\">1、资产负债表分析</h1>"))
         << QStringLiteral("            <h2 class=\"sub-title\">1.1、资产端：") + Headline(statements, totals, yuan)
                + QStringLiteral("</h2>")
         << QStringLiteral("            <p><b>1.1.1、总资产变化</b>：</p>")
         << QStringLiteral("            {bar_zcfzb_zzcbh_html}")
         << (statements.HasOpeningBalances() ? Paragraph(totals, label, yuan)
                                             : ClosingTotalsParagraph(statements, totals, QStringLiteral("资产"), yuan));
    AppendTotalsChart(statements, totals, yuan, theme, chart);
    return true;
}

// Selects the key items once and shows them as a table, in one layout also as a list, and as a bar
// chart. Missing details are not an error: either notice below ends the function with true, having
// written neither the chart nor its placeholder, so the page never refers to an undefined
// variable.
bool EmitAssetItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                          QString &error, int industry, int theme)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 0);
    if (items.isEmpty()) {
        page << QStringLiteral(
            "            <p class=\"notice\">未提供可用的资产明细，无法展示资产关键项目表；不以零值补齐。</p>");
        return true;
    }
    QList<StatementItem> keys;
    for (const StatementItem &item : qAsConst(items)) {
        if (KeyAssetNames().contains(item.name))
            keys << item;
    }
    // Differs from the case above in that asset items exist, but none of their names is in the key
    // list.
    if (keys.isEmpty()) {
        page << QStringLiteral("            <p class=\"notice\">已提供资产汇总，但未提供可匹配的资产关键项目明细；不以零值补齐。</p>");
        return true;
    }
    // Shuffled once, before any output, so the table, list and chart all work from the same order.
    // That order may change from run to run.
    ShuffleWithClock(keys);

    const bool yuan = statements.unit == QStringLiteral("元");
    const FinancialTexts texts;
    const NarrativePhrases phrases;
    // Without opening balances the table shows the closing ones alone.
    const bool opening = statements.HasOpeningBalances();
    TableRows rows {BalanceItemTableHeading(statements)};
    // Walks backwards to match the chart. A horizontal bar chart puts its first category at the
    // bottom, so keys A, B, C appear there from top to bottom as C, B, A, and the table rows
    // follow the same order.
    for (int i = keys.size() - 1; i >= 0; --i) {
        const StatementItem &item = keys.at(i);
        const QString text = texts.AssetItemTextByName(statements, item, Industry(industry));
        if (!opening) {
            // Three cells here against five with opening balances; the heading row from
            // BalanceItemTableHeading has to have the same width.
            rows << QStringList {item.name, FormatAmount(ShownAmount(item.closing, yuan)), text};
            continue;
        }
        rows << QStringList {item.name, FormatAmount(ShownAmount(item.opening, yuan)),
                             FormatAmount(ShownAmount(item.closing, yuan)),
                             ArrowChangeText(item.opening, item.closing, yuan), text};
    }
    // The 4 or 2 is the zero-based position of the explanation column, the last cell in rows of
    // five or three, and must follow any change to the rows above.
    page << QStringLiteral("            <p><b>1.1.2、关键项目</b>：</p>")
         << QStringLiteral("            {bar_zcfzb_zzcbh_gjxm_html}")
         << CaptionedTableHtml(QStringLiteral("资产类关键项目变动情况说明（<b>单位：万元</b>）"), rows,
                               {opening ? 4 : 2}, static_cast<ReportStyleIndex>(theme));

    // Only this layout repeats the items as sentences, here in forward order.
    if (SectionLayoutVariant() == 1) {
        page << QStringLiteral("            <div class=\"blue-rounded-box\">\n"
                               "                <ul class=\"list-disc list-inside space-y-1 text-gray-700\">");
        for (int i = 0; i < keys.size(); ++i) {
            const StatementItem &item = keys.at(i);
            QString line = QStringLiteral("                    <li style=\"color: %1\">").arg(ListTextColor(theme));
            // A single item gets no number.
            if (keys.size() > 1)
                line += QString::asprintf("%d）", i + 1);
            line += item.name;
            if (!opening) {
                line += QStringLiteral("：期末余额") + FormatAmount(ShownAmount(item.closing, yuan))
                        + QStringLiteral("万元，") + texts.AssetItemTextByName(statements, item, Industry(industry));
            } else if (SameAmount(item.opening, item.closing)) {
                const QString text = texts.AssetItemTextByName(statements, item, Industry(industry));
                // The item's own text may be empty; the general sentence that the value is
                // unchanged then keeps the line from ending after the colon.
                line += QStringLiteral("：")
                        + (text.isEmpty() ? QStringLiteral("期初与期末的值") + phrases.UnchangedWord() : text);
            } else {
                const bool up = item.closing > item.opening;
                line += QStringLiteral("：从") + FormatAmount(ShownAmount(item.opening, yuan)) + QStringLiteral("万元")
                        + (up ? phrases.IncreaseWord() : phrases.DecreaseWord()) + QStringLiteral("到")
                        + FormatAmount(ShownAmount(item.closing, yuan)) + QStringLiteral("万元，");
                // An item that fell to 0 gets the meaning of its disappearance in place of the
                // difference and the percentage, which would only repeat the opening amount and a
                // full loss.
                if (item.closing == 0) {
                    line += phrases.AssetItemClearedMeaning(item.name);
                } else {
                    // The signed difference loses its minus sign because the word before it gives
                    // the direction: 80 to 50 reads as a decrease of 30, not of -30.
                    line += (up ? phrases.IncreaseWord() : phrases.DecreaseWord()) + QStringLiteral("了")
                            + FormatAmount(ShownAmount(item.closing - item.opening, yuan)).remove(QLatin1Char('-'))
                            + QStringLiteral("万元");
                    // An item that starts from 0 has no base for a percentage, so only the comma
                    // is written to lead into the explanation.
                    line += item.opening != 0
                                ? QStringLiteral("（") + FormatChangePercent(item.closing, item.opening) + QStringLiteral("），")
                                : QStringLiteral("，");
                    line += texts.AssetItemTextByName(statements, item, Industry(industry));
                }
            }
            page << line + QStringLiteral("。</li>");
        }
        page << QStringLiteral("                </ul>\n            </div>");
    }

    // Added when the sole key item equals the closing total, for example 120 of 120. Only closing
    // figures are compared, so this also works without opening balances.
    if (keys.size() == 1
        && SameAmount(keys.first().closing, statements.Amount(QStringLiteral("资产总计"), false)))
        page << QStringLiteral("            <p><b>") + keys.first().name + QStringLiteral("在资产总计中占比100%</b>，")
                    + phrases.OnlyAssetItemMeaning(keys.first().name) + QStringLiteral("。</p>");

    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    QStringList names;
    QStringList openings;
    QStringList closings;
    // The three lists run in parallel: position i must be the same item in the names and in both
    // series.
    for (const StatementItem &item : qAsConst(keys)) {
        names << item.name;
        openings << FormatTwoDecimals(ShownAmount(item.opening, yuan));
        closings << FormatTwoDecimals(ShownAmount(item.closing, yuan));
    }
    // The two closing brackets end LabelOpts and the add_yaxis call that the series line leaves
    // open, so this text has to be the last argument of each series.
    const QString label = QStringLiteral(
        R"~(            label_opts=opts.LabelOpts(position='right', distance=2, font_size=14, font_weight="bold")))~");
    chart << QStringLiteral("    bar_zcfzb_zzcbh_gjxm = (")
          << QStringLiteral(R"~(        Bar(init_opts=opts.InitOpts(theme="%1", width="1000px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add_xaxis([%1])").arg(ChartStringList(names));
    // Without opening balances this series is left out entirely, since bars of 0 would look like
    // reported figures.
    if (opening)
        chart << QStringLiteral("        .add_yaxis(%1, [%2], ").arg(ChartString(statements.openingLabel), openings.join(QLatin1String(", ")))
              << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1", border_width=0),)~").arg(c2)
              << label;
    // The axes are swapped after the last series, turning the columns into horizontal bars with
    // the item names on the vertical axis.
    chart << QStringLiteral("        .add_yaxis(%1, [%2], ").arg(ChartString(statements.closingLabel), closings.join(QLatin1String(", ")))
          << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1", border_width=0),)~").arg(c4)
          << label + QStringLiteral(".reversal_axis()")
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, subtitle="单位：万元")))~")
                 .arg(ChartString(opening ? QStringLiteral("资产重点项目") + StripMeasureSuffix(statements.openingLabel)
                                                + QStringLiteral("和期末对比情况")
                                          : QStringLiteral("资产重点项目期末情况")))
          << QStringLiteral("    )")
          // The item names stand left of the bars and are long (其他非流动金融
          // 资产): the grid makes room for them instead of a fixed margin.
          << QStringLiteral("    grid_zcfzb_zzcbh_gjxm = (")
          << QStringLiteral(R"~(        Grid(init_opts=opts.InitOpts(theme="%1", width="1000px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add(bar_zcfzb_zzcbh_gjxm, grid_opts=opts.GridOpts(is_contain_label=True))")
          << QStringLiteral("    )")
          << QStringLiteral("    bar_zcfzb_zzcbh_gjxm_html = grid_zcfzb_zzcbh_gjxm.render_embed()")
          << QString();
    return true;
}
