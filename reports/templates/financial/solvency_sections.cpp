/*
 * Writes the solvency part of a report from balance-sheet figures: first the ratios, then the key
 * liability items. Both emitters append Python source for pyecharts to chart and HTML to page; the
 * page names each chart by a placeholder in braces that matches the Python variable assigned last
 * in the chart lines, so the two spellings must change together. EmitSolvencySection reports
 * through solvencyShown whether it wrote anything, and EmitLiabilityItemDetails numbers its
 * heading from that flag, so the ratios have to come first. Figures are looked up by their Chinese
 * line names, and a zero total counts as not given.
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

// Prefers the stated total and adds up the parts only when that total is 0. The non-current part
// is looked up under two names, the second only if the first gives 0. With no total, current
// liabilities of 300, nothing under 非流动负债合计 and 200 under 长期负债合计, the result is 500. If nothing is
// found the result is 0.
double ClosingTotalLiabilities(const FinancialStatementSet &statements)
{
    const double total = statements.Amount(QStringLiteral("负债总计"), false);
    if (total != 0)
        return total;
    double nonCurrent = statements.Amount(QStringLiteral("非流动负债合计"), false);
    if (nonCurrent == 0)
        nonCurrent = statements.Amount(QStringLiteral("长期负债合计"), false);
    return statements.Amount(QStringLiteral("流动负债合计"), false) + nonCurrent;
}

// Rounds up after adding a half, which keeps the axis end at least 0.5 above the plotted ratio:
// 1.5 gives 2, while 1.6 becomes 2.1 and gives 3. A plain ceil would put a ratio of exactly 2 on
// the edge of the chart.
QString AxisMaximum(double ratio)
{
    return FormatTwoDecimals(std::ceil(ratio + 0.5));
}

// Names are compared whole and exactly, so each wording a statement may use for the same item
// needs its own entry, such as 预收账款 and 预收款项. The static list is built on the first call and
// shared by later ones.
const QStringList &KeyLiabilityNames()
{
    static const QStringList names = {
        QStringLiteral("应付账款"), QStringLiteral("应付款项"), QStringLiteral("合同负债"),
        QStringLiteral("应付职工薪酬"), QStringLiteral("应付工资"), QStringLiteral("递延所得税负债"),
        QStringLiteral("应交税金"), QStringLiteral("应交税费"), QStringLiteral("应交税款"),
        QStringLiteral("应付税金"), QStringLiteral("应付税费"), QStringLiteral("应付税款"),
        QStringLiteral("其他应付款"), QStringLiteral("其他应交款"), QStringLiteral("预收账款"),
        QStringLiteral("预收款项"), QStringLiteral("短期借款")};
    return names;
}

} // namespace

// Returns true on both paths, also when the section is left out; solvencyShown is what tells the
// two apart, and it is set either way. The chart and the table are both fed from the ratios
// computed at the top, so they cannot disagree.
bool EmitSolvencySection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                         QString &error, bool &solvencyShown, int industry, int theme)
{
    const double liabilities = ClosingTotalLiabilities(statements);
    const double currentLiabilities = statements.Amount(QStringLiteral("流动负债合计"), false);
    const double currentAssets = statements.Amount(QStringLiteral("流动资产合计"), false);
    const double inventory = statements.Amount(QStringLiteral("存货"), false);
    // Prepayments go by two names; the second is tried only when the first yields 0.
    double prepayments = statements.Amount(QStringLiteral("预付账款"), false);
    if (prepayments == 0)
        prepayments = statements.Amount(QStringLiteral("预付款项"), false);
    const double assets = statements.Amount(QStringLiteral("资产合计"), false);
    // Both values are divisors below, so without either of them no ratio can be formed. Leaving
    // here, before anything is appended, keeps chart and page free of a half-written section.
    if (currentLiabilities == 0 || assets == 0) {
        solvencyShown = false;
        return true;
    }
    const double currentRatio = currentAssets / currentLiabilities;
    // Inventory and prepayments are taken out as the less liquid part of current assets. With
    // current assets 500, inventory 150, prepayments 50 and current liabilities 200, the current
    // ratio is 2.5 and the quick ratio 1.5.
    const double quickRatio = (currentAssets - inventory - prepayments) / currentLiabilities;
    const double debtRatio = liabilities / assets;
    // The liquid chart takes the ratio as a fraction, and its label script multiplies by 100 and
    // shows two decimals. Four decimals here are therefore just enough: 0.4567 is shown as 45.67%.
    // The trimming changes debtText in place.
    QString debtText = QString::asprintf("%.4f", debtRatio);
    TrimTrailingZeros(debtText);

    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    // The choice is kept in a variable because it is needed twice: for the chart lines here and
    // for the placeholder put on the page further down. The two must agree, or the page would name
    // a variable that the Python code never sets.
    const bool grid = SectionLayoutVariant() % 2 == 1;
    if (grid) {
        // Each entry is one line of Python, so the leading spaces are part of the program. The
        // scatter and liquid charts must be defined before the grid that places them side by side,
        // and the three ratio variables before the charts. Both ratios share one axis, hence the
        // maximum taken from the larger of them.
        chart << QStringLiteral("    zfzbh_zb_current_ratio = ") + FormatTwoDecimals(currentRatio)
              << QStringLiteral("    zfzbh_zb_quick_ratio = ") + FormatTwoDecimals(quickRatio)
              << QStringLiteral("    zfzbh_zb_debt_ratio = ") + debtText << QStringLiteral("    scatter_zfzbh_zb = (")
              << QStringLiteral("        Scatter()") << QStringLiteral(R"~(        .add_xaxis(["流动比率", "速动比率"]))~")
              << QStringLiteral(R"~(        .add_yaxis("短期偿债能力指标", [zfzbh_zb_current_ratio, zfzbh_zb_quick_ratio], label_opts=opts.LabelOpts(formatter="{c}", font_size=14, font_weight="bold"), symbol_size=30,)~")
              << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1")))~").arg(c1)
              << QStringLiteral(R"~(       .set_global_opts(title_opts=opts.TitleOpts(title="流动比率与速动比率", pos_left="10%"), yaxis_opts=opts.AxisOpts(name="比率值", min_=0, max_=%1),)~")
                     .arg(AxisMaximum(std::max(currentRatio, quickRatio)))
              << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(formatter="{c}"), toolbox_opts=opts.ToolboxOpts(is_show=False),)~")
              << QStringLiteral(R"~(            legend_opts=opts.LegendOpts(orient="horizontal", pos_left="10%", pos_top="8%", align="left")))~")
              << QStringLiteral("    )") << QStringLiteral("    liquid_zfzbh_zb = (") << QStringLiteral("        Liquid()")
              << QStringLiteral(R"~(        .add("资产负债率", [zfzbh_zb_debt_ratio], center=["75%", "57%"], is_outline_show=True,)~")
              << QStringLiteral(R"~(            label_opts=opts.LabelOpts(font_size=36, formatter=JsCode("function (param) { return (param.value * 100).toFixed(2) + '%'; }"), position="inside",), color=["%1"]))~")
                     .arg(c3)
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="资产负债率", pos_left="70%"),  )~")
              << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(formatter=JsCode("""function(params) {)~")
              << QStringLiteral(R"~(                        if (typeof params.value === 'number') {return '资产负债率: ' + (params.value * 100).toFixed(2) + '%';})~")
              << QStringLiteral(R"~(                        else if (typeof params.rawData === 'number') {return '资产负债率: ' + (params.rawData * 100).toFixed(2) + '%';})~")
              << QStringLiteral(R"~(                        return '资产负债率: 未知';}""")),)~")
              << QStringLiteral(R"~(            toolbox_opts=opts.ToolboxOpts(is_show=False)))~") << QStringLiteral("    )")
              << QStringLiteral(R"~(    grid_zfzbh_zb = (Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~")
                     .arg(echartsTheme)
              << QStringLiteral(R"~(        .add(scatter_zfzbh_zb, grid_opts=opts.GridOpts(pos_left="10%", pos_right="49%", pos_top="25%", pos_bottom="8%")))~")
              << QStringLiteral(R"~(        .add(liquid_zfzbh_zb, grid_opts=opts.GridOpts(pos_left="90%", pos_right="0%", pos_bottom="0%"))))~")
              << QStringLiteral("    grid_zfzbh_zb_html = grid_zfzbh_zb.render_embed()") << QString();
    } else {
        // In the radar each ratio has its own axis. The debt ratio runs to 100, so its value is
        // given in percent: 0.45 becomes 45. The five texts go through a single arg call, which
        // replaces all markers in one pass; a percent sign within an inserted value is not read as
        // another marker.
        chart << QStringLiteral(R"~(    zfzbh_zb_indicators = [{"name": "流动比率：%1", "max": %2}, {"name": "速动比率：%3", "max": %4}, {"name": "资产负债率：%5", "max": 100}])~")
                     .arg(FormatTwoDecimals(currentRatio), AxisMaximum(currentRatio), FormatTwoDecimals(quickRatio),
                          AxisMaximum(quickRatio), FormatRatioPercent(liabilities, assets))
              << QStringLiteral("    zfzbh_zb_values = [%1, %2, %3]")
                     .arg(FormatTwoDecimals(currentRatio), FormatTwoDecimals(quickRatio),
                          FormatTwoDecimals(debtRatio * 100))
              << QStringLiteral("    zfzbh_zb_radar = (")
              << QStringLiteral(R"~(        Radar(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add_schema(schema=zfzbh_zb_indicators, center=["50%", "65%"], splitarea_opt=opts.SplitAreaOpts(is_show=True, areastyle_opts=opts.AreaStyleOpts(opacity=1)), textstyle_opts=opts.TextStyleOpts(color="#333"),))~")
              << QStringLiteral(R"~(        .add(series_name="财务指标", data=[zfzbh_zb_values], linestyle_opts=opts.LineStyleOpts(color="%1", width=3), areastyle_opts=opts.AreaStyleOpts(opacity=0.5, color="%1"),)~")
                     .arg(c1)
              << QStringLiteral(R"~(            label_opts=opts.LabelOpts(is_show=True, font_size=14, font_weight="bold", formatter="{c}"),))~")
              << QStringLiteral(R"~(        .set_series_opts(label_opts=opts.LabelOpts(is_show=False)))~")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="偿债指标雷达图", pos_left="center", pos_top="6%"), legend_opts=opts.LegendOpts(is_show=False),))~")
              << QStringLiteral("    )") << QStringLiteral("    radar_zfzbh_zb_html = zfzbh_zb_radar.render_embed()")
              << QString();
    }

    const FinancialTexts texts;
    const IndustryIndex sector = Industry(industry);
    // The first row is the heading; every further row must have the same six cells in that order.
    // The judgement of the current ratio also takes the inventory, not just the ratio.
    const TableRows rows {
        {QStringLiteral("名称"), QStringLiteral("定义"), QStringLiteral("计算方法"), QStringLiteral("合理值"),
         QStringLiteral("当前值"), QStringLiteral("评价")},
        {QStringLiteral("流动比率"), texts.DefineCurrentRatio(), QStringLiteral("=流动资产÷流动负债"),
         texts.ReferenceTextCurrentRatio(sector), FormatTwoDecimals(currentRatio),
         texts.JudgeCurrentRatio(currentRatio, inventory, sector)},
        {QStringLiteral("速动比率"), texts.DefineQuickRatio(), QStringLiteral("=(流动资产-存货-预付账款)÷流动负债"),
         texts.ReferenceTextQuickRatio(sector), FormatTwoDecimals(quickRatio), texts.JudgeQuickRatio(quickRatio, sector)},
        {QStringLiteral("资产负债率"), texts.DefineDebtRatio(), QStringLiteral("=负债总额÷资产总额×100%"),
         texts.ReferenceTextDebtRatio(sector), FormatRatioPercent(liabilities, assets),
         texts.JudgeDebtRatio(debtRatio, sector)},
    };
    // The 5 is the zero-based index of the last column, the judgement; it has to move along if
    // columns are added or removed.
    page << QStringLiteral("            <p><b>1.2.2、偿债指标分析</b>：</p>")
         << (grid ? QStringLiteral("            {grid_zfzbh_zb_html}") : QStringLiteral("            {radar_zfzbh_zb_html}"))
         << CaptionedTableHtml(QStringLiteral("指标数据说明"), rows, {5}, static_cast<ReportStyleIndex>(theme));
    solvencyShown = true;
    return true;
}

// Has three outcomes, all returning true: a notice when there are no liability items, another when
// none of them is a key item, or the full table and bar chart. The notices append nothing to chart
// and put no placeholder on the page, so no chart is referred to that does not exist.
bool EmitLiabilityItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              bool solvencyShown, QString &error, int industry, int theme)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 1);
    if (items.isEmpty()) {
        page << QStringLiteral(
            "            <p class=\"notice\">未提供可用的负债明细，无法展示负债关键项目表；不以零值补齐。</p>");
        return true;
    }
    QList<StatementItem> keys;
    // qAsConst keeps the loop on the const iterators, so the implicitly shared list is not
    // detached for mere reading. The matches are copied into keys, which can then be reordered
    // without touching items.
    for (const StatementItem &item : qAsConst(items)) {
        if (KeyLiabilityNames().contains(item.name))
            keys << item;
    }
    if (keys.isEmpty()) {
        page << QStringLiteral("            <p class=\"notice\">已提供负债汇总，但未提供可匹配的负债关键项目明细；不以零值补齐。</p>");
        return true;
    }
    // Shuffled once, before any output: table, bars and text list all walk this same order, and
    // the order of the statement is lost from here on.
    ShuffleWithClock(keys);

    // Passed along with each amount so that it can be scaled for display; the caption, the chart
    // subtitle and the sentences below all give 万元.
    const bool yuan = statements.unit == QStringLiteral("元");
    const FinancialTexts texts;
    const NarrativePhrases phrases;
    // Without opening balances the table shows the closing ones alone.
    const bool opening = statements.HasOpeningBalances();
    TableRows rows {BalanceItemTableHeading(statements)};
    // Three parallel lists for the bar chart, filled in the same loop as the table rows, so index
    // i means the same item in each and the bars follow the row order.
    QStringList names;
    QStringList openings;
    QStringList closings;
    // Walks backwards, so for keys A, B, C the table and the bars run C, B, A, while the numbered
    // list further down runs A, B, C. The index must stay signed for the loop to end.
    for (int i = keys.size() - 1; i >= 0; --i) {
        const StatementItem &item = keys.at(i);
        const QString text = texts.LiabilityItemTextByName(statements, item, Industry(industry));
        // Rows have five cells with opening balances and three without; the heading is made from
        // the same statements and must have the same width.
        if (opening)
            rows << QStringList {item.name, FormatAmount(ShownAmount(item.opening, yuan)),
                                 FormatAmount(ShownAmount(item.closing, yuan)),
                                 ArrowChangeText(item.opening, item.closing, yuan), text};
        else
            rows << QStringList {item.name, FormatAmount(ShownAmount(item.closing, yuan)), text};
        names << item.name;
        // These values are pasted into a Python list literal, so they are written as plain
        // two-decimal numbers instead of the amount format used in the table.
        openings << FormatTwoDecimals(ShownAmount(item.opening, yuan));
        closings << FormatTwoDecimals(ShownAmount(item.closing, yuan));
    }
    // This heading takes number 1.2.3 after a ratio section and moves up to 1.2.2 when that was
    // left out, so the numbering has no gap. The column index again points at the last column, the
    // explanatory text: 4 of five cells or 2 of three.
    page << (solvencyShown ? QStringLiteral("            <p><b>1.2.3、关键项目</b>：</p>")
                           : QStringLiteral("            <p><b>1.2.2、关键项目</b>：</p>"))
         << QStringLiteral("            {bar_zcfzb_zfzbh_gjxm_html}")
         << CaptionedTableHtml(QStringLiteral("负债类关键项目变动情况说明（<b>单位：万元</b>）"), rows,
                               {opening ? 4 : 2}, static_cast<ReportStyleIndex>(theme));

    // Only layout variant 1 repeats the items as sentences; the table and chart appear in every
    // variant.
    if (SectionLayoutVariant() == 1) {
        page << QStringLiteral("            <div class=\"blue-rounded-box\">\n"
                               "                <ul class=\"list-disc list-inside space-y-1 text-gray-700\">");
        for (int i = 0; i < keys.size(); ++i) {
            const StatementItem &item = keys.at(i);
            const QString text = texts.LiabilityItemTextByName(statements, item, Industry(industry));
            QString line = QStringLiteral("                    <li style=\"color: %1\">").arg(ListTextColor(theme));
            // A single item gets no number.
            if (keys.size() > 1)
                line += QString::asprintf("%d）", i + 1);
            line += item.name;
            if (!opening) {
                line += QStringLiteral("：期末余额") + FormatAmount(ShownAmount(item.closing, yuan))
                        + QStringLiteral("万元，") + text;
            } else if (SameAmount(item.opening, item.closing)) {
                // The item's own text is preferred for an unchanged balance; the general phrase
                // stands in only when that text is empty.
                line += QStringLiteral("：")
                        + (text.isEmpty() ? QStringLiteral("期初与期末的值") + phrases.UnchangedWord() : text);
            } else {
                const bool up = item.closing > item.opening;
                line += QStringLiteral("：从") + FormatAmount(ShownAmount(item.opening, yuan)) + QStringLiteral("万元")
                        + (up ? phrases.IncreaseWord() : phrases.DecreaseWord()) + QStringLiteral("到")
                        + FormatAmount(ShownAmount(item.closing, yuan)) + QStringLiteral("万元，");
                // A balance that fell to zero has already been described in full by "from 50 to
                // 0", so the difference and the percentage are left out.
                if (item.closing == 0) {
                    line += text;
                } else {
                    // The direction is given by the word, so the minus sign is removed: from 80 to
                    // 50 the difference is -30 and the sentence speaks of a decrease of 30.
                    line += (up ? phrases.IncreaseWord() : phrases.DecreaseWord()) + QStringLiteral("了")
                            + FormatAmount(ShownAmount(item.closing - item.opening, yuan)).remove(QLatin1Char('-'))
                            + QStringLiteral("万元");
                    // The percentage is relative to the opening balance and is given only if that
                    // is not zero. From 50 to 80 is a change of 60%; from 0 to 80 only the amount
                    // is stated.
                    line += item.opening != 0
                                ? QStringLiteral("（") + FormatChangePercent(item.closing, item.opening) + QStringLiteral("），")
                                : QStringLiteral("，");
                    line += text;
                }
            }
            page << line + QStringLiteral("。</li>");
        }
        page << QStringLiteral("                </ul>\n            </div>");
    }

    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, false);
    // The lines form one chained Python expression inside brackets, so a series can be left out
    // without breaking it.
    chart << QStringLiteral("    bar_zcfzb_zfzbh_gjxm = (")
          << QStringLiteral(R"~(        Bar(init_opts=opts.InitOpts(theme="%1", width="1000px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral("        .add_xaxis([%1])").arg(ChartStringList(names));
    // The opening series is added first and so stands to the left of the closing one. ChartString
    // has to supply the quotes, as the template has none around the label.
    if (opening)
        chart << QStringLiteral("        .add_yaxis(%1, [%2], ").arg(ChartString(statements.openingLabel), openings.join(QLatin1String(", ")))
              << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1", border_width=0),)~").arg(c2)
              << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight="bold", formatter=JsCode("""function(params) {return params.value.toLocaleString();}"""))))~");
    chart << QStringLiteral("        .add_yaxis(%1, [%2], ").arg(ChartString(statements.closingLabel), closings.join(QLatin1String(", ")))
          << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(color="%1", border_width=0),)~").arg(c4)
          << QStringLiteral(R"~(            label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, font_weight="bold")))~")
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, subtitle="单位：万元"), xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=15))))~")
                 .arg(ChartString(opening ? QStringLiteral("负债重点项目") + StripMeasureSuffix(statements.openingLabel)
                                                + QStringLiteral("和期末对比情况")
                                          : QStringLiteral("负债重点项目期末情况")))
          << QStringLiteral("    )") << QStringLiteral("    bar_zcfzb_zfzbh_gjxm_html = bar_zcfzb_zfzbh_gjxm.render_embed()")
          << QString();
    return true;
}
