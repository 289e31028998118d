#include "reports/templates/financial/financial_template_sections.h"
#include "reports/templates/financial/owners_equity_items.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"
#include "textengine/phrases/financial_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <set>

namespace {

// Drops an item whose name a later item's name starts with.
void KeepLongestNames(QList<StatementItem> &items)
{
    std::set<QString> names;
    for (const StatementItem &item : qAsConst(items)) {
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (item.name.startsWith(*it)) {
                names.erase(it);
                break;
            }
        }
        names.insert(item.name);
    }
    QList<StatementItem> kept;
    for (const StatementItem &item : qAsConst(items)) {
        if (names.count(item.name) != 0)
            kept << item;
    }
    items = kept;
}

struct PrunedEquity
{
    QList<StatementItem> items;
    bool negative = false;
    bool lowestIsOpening = false;
};

PrunedEquity Pruned(const FinancialStatementSet &statements)
{
    PrunedEquity result;
    FindOwnersEquityItems(statements, result.items);
    KeepLongestNames(result.items);
    double lowest = 1e10;
    QList<StatementItem> kept;
    for (const StatementItem &item : qAsConst(result.items)) {
        if (item.opening == 0 && item.closing == 0)
            continue;
        kept << item;
        if (item.opening < 0 || item.closing < 0) {
            result.negative = true;
            if (item.opening < lowest) {
                lowest = item.opening;
                result.lowestIsOpening = true;
            }
            if (item.closing < lowest) {
                lowest = item.closing;
                result.lowestIsOpening = false;
            }
        }
    }
    result.items = kept;
    return result;
}

bool Yuan(const FinancialStatementSet &statements)
{
    return statements.unit == QStringLiteral("元");
}

QString DescribeOwnersEquityTotals(const FinancialStatementSet &statements)
{
    for (const StatementItem &item : statements.items) {
        if ((item.name.startsWith(QStringLiteral("所有者权益")) || item.name.startsWith(QStringLiteral("股东权益")))
            && item.name.endsWith(QStringLiteral("计"))) {
            const bool yuan = Yuan(statements);
            return QStringLiteral("已识别的权益合计（万元）：期初 %1，期末 %2。")
                .arg(FormatAmount(ShownAmount(item.opening, yuan)), FormatAmount(ShownAmount(item.closing, yuan)));
        }
    }
    return QString();
}

void BuildOwnersEquityTemplateSection(const FinancialStatementSet &statements, QStringList &page)
{
    page << QStringLiteral("        <div class=\"section\">") << QStringLiteral("            <h2 class=\"sub-title\">1.3、所有者权益</h2>")
         << QStringLiteral("            <p><b>权益明细说明：</b>本次未取得可分析的所有者权益明细，权益构成及明细变动分析暂不展示。请结合原始资产负债表核对。</p>");
    const QString totals = DescribeOwnersEquityTotals(statements);
    if (!totals.isEmpty())
        page << QStringLiteral("            <p>") + totals + QStringLiteral("</p>");
}

double EquityTotal(const FinancialStatementSet &statements, const QList<StatementItem> &items, bool opening)
{
    const double total = statements.Amount(QStringLiteral("所有者权益(或股东权益)合计"), opening);
    if (total != 0)
        return total;
    double sum = 0;
    for (const StatementItem &item : items)
        sum += opening ? item.opening : item.closing;
    return sum;
}

const QStringList &KeyEquityNames()
{
    static const QStringList names = {QStringLiteral("实收资本"), QStringLiteral("实收资本(或股本)"),
                                      QStringLiteral("实收资本(或股本)净额"), QStringLiteral("未分配利润"),
                                      QStringLiteral("其他综合收益"), QStringLiteral("专项储备")};
    return names;
}

} // namespace

void FindOwnersEquityItems(const FinancialStatementSet &statements, QList<StatementItem> &items)
{
    const int before = items.size();
    statements.SectionItems(items, 2);
    if (items.size() != before)
        return;
    for (const StatementItem &item : statements.items) {
        if (item.name.contains(QStringLiteral("股东权益")) && !item.name.contains(QStringLiteral("负债")))
            items.append(item.children);
    }
}

bool EmitOwnersEquitySection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                             QString &error, int industry, int theme)
{
    const PrunedEquity equity = Pruned(statements);
    if (equity.items.isEmpty()) {
        BuildOwnersEquityTemplateSection(statements, page);
        return true;
    }
    const bool yuan = Yuan(statements);
    const QString openingWord = StripMeasureSuffix(statements.openingLabel);
    const QString closingWord = StripMeasureSuffix(statements.closingLabel);
    const QString openingTotal = FormatAmount(ShownAmount(EquityTotal(statements, equity.items, true), yuan));
    const QString closingTotal = FormatAmount(ShownAmount(EquityTotal(statements, equity.items, false), yuan));
    QStringList labels;
    QStringList openings;
    QStringList closings;
    for (const StatementItem &item : equity.items) {
        const int open = item.name.indexOf(QLatin1Char('('));
        labels << (open < 0 ? item.name : item.name.left(open));
        openings << FormatTwoDecimals(ShownAmount(item.opening, yuan));
        closings << FormatTwoDecimals(ShownAmount(item.closing, yuan));
    }
    chart << QStringLiteral("    syzqy_labels = [%1]").arg(ChartStringList(labels))
          << QStringLiteral("    syzqy_initial_values = [%1]").arg(openings.join(QLatin1String(", ")))
          << QStringLiteral("    syzqy_final_values = [%1]").arg(closings.join(QLatin1String(", ")));
    const QString echartsTheme = EchartsThemeName(static_cast<ReportStyleIndex>(theme));
    if (!equity.negative && !statements.HasOpeningBalances()) {
        // No opening balances: the closing equity alone.
        chart << QStringLiteral(R"~(    syzqy_custom_formatter = "{b}\n{c}万元\n({d}%)")~")
              << QStringLiteral("    syzqy_final_pie = (") << QStringLiteral("        Pie()")
              << QStringLiteral(R"~(        .add("期末", [list(z) for z in zip(syzqy_labels, syzqy_final_values)], radius=["0%", "50%"], center=["50%", "55%"]))~")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="期末所有者权益合计（%1万元）", pos_left="center", pos_top="3%",), legend_opts=opts.LegendOpts(orient="horizontal", pos_top="12%", pos_left="center"),)~")
                     .arg(closingTotal)
              << QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False))")
              << QStringLiteral("        .set_series_opts(label_opts=opts.LabelOpts(formatter=syzqy_custom_formatter, font_size=14),)")
              << QStringLiteral("    )") << QStringLiteral("    grid_syzqy = (")
              << QStringLiteral(R"~(        Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(syzqy_final_pie, grid_opts=opts.GridOpts(pos_top="35%", pos_bottom="0%")))~")
              << QStringLiteral("    )") << QStringLiteral("    grid_syzqy_html = grid_syzqy.render_embed()") << QString();
    } else if (!equity.negative) {
        const QString toolbox = QStringLiteral("            toolbox_opts=opts.ToolboxOpts(is_show=False))");
        const QString labelsLine = QStringLiteral(
            "        .set_series_opts(label_opts=opts.LabelOpts(formatter=syzqy_custom_formatter, font_size=14),)");
        chart << QStringLiteral(R"~(    syzqy_custom_formatter = "{b}\n{c}万元\n({d}%)")~")
              << QStringLiteral("    syzqy_initial_pie = (") << QStringLiteral("        Pie()")
              << QStringLiteral(R"~(        .add(%1, [list(z) for z in zip(syzqy_labels, syzqy_initial_values)], radius=["0%", "50%"], center=["25%", "55%"]))~")
                     .arg(ChartString(openingWord))
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, pos_left="0%", pos_top="3%",), legend_opts=opts.LegendOpts(orient="horizontal", pos_top="12%", pos_left="0%"),)~")
                     .arg(ChartString(openingWord + QStringLiteral("所有者权益合计（") + openingTotal + QStringLiteral("万元）")))
              << toolbox << labelsLine << QStringLiteral("    )") << QStringLiteral("    syzqy_final_pie = (")
              << QStringLiteral("        Pie()")
              << QStringLiteral(R"~(        .add("期末", [list(z) for z in zip(syzqy_labels, syzqy_final_values)], radius=["0%", "50%"], center=["75%", "55%"]))~")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title="期末所有者权益合计（%1万元）", pos_left="52%", pos_top="3%",), legend_opts=opts.LegendOpts(orient="horizontal", pos_top="12%", pos_left="52%"),)~")
                     .arg(closingTotal)
              << toolbox << labelsLine << QStringLiteral("    )") << QStringLiteral("    grid_syzqy = (")
              << QStringLiteral(R"~(        Grid(init_opts=opts.InitOpts(theme="%1", width="1000px", height="400px")))~").arg(echartsTheme)
              << QStringLiteral(R"~(        .add(syzqy_initial_pie, grid_opts=opts.GridOpts(pos_left="0%", pos_right="50%", pos_top="35%", pos_bottom="0%")))~")
              << QStringLiteral(R"~(        .add(syzqy_final_pie, grid_opts=opts.GridOpts(pos_left="50%", pos_right="0%", pos_top="35%", pos_bottom="0%")))~")
              << QStringLiteral("    )") << QStringLiteral("    grid_syzqy_html = grid_syzqy.render_embed()") << QString();
    } else {
        QString c1, c2, c3, c4;
        PickFourColors(c1, c2, c3, c4, false);
        const QString openingPosition = equity.lowestIsOpening ? QStringLiteral("bottom") : QStringLiteral("top");
        const QString closingPosition = equity.lowestIsOpening ? QStringLiteral("top") : QStringLiteral("bottom");
        chart << QStringLiteral("    syzqy_line = (")
              << QStringLiteral(R"~(        Line(init_opts=opts.InitOpts(theme="%1", width="1000px")))~").arg(echartsTheme)
              << QStringLiteral("        .add_xaxis(syzqy_labels)")
              << QStringLiteral(R"~(        .add_yaxis(%1, syzqy_initial_values, color="%2", label_opts=opts.LabelOpts(position='%3', distance=3, font_size=14, font_weight="bold", formatter="{c}万元"),)~")
                     .arg(ChartString(openingWord), c1, openingPosition)
              << QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=3.5))")
              << QStringLiteral(R"~(        .add_yaxis("期末", syzqy_final_values, color="%1", label_opts=opts.LabelOpts(position='%2', distance=3, font_size=14, font_weight="bold", formatter="{c}万元"),)~")
                     .arg(c2, closingPosition)
              << QStringLiteral("\t\t\tlinestyle_opts=opts.LineStyleOpts(width=3.5))")
              << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1), tooltip_opts=opts.TooltipOpts(trigger="axis"),)~")
                     .arg(ChartString(QStringLiteral("所有者权益变化趋势（") + openingWord + QStringLiteral("：")
                                      + openingTotal + QStringLiteral("万元 ~ ") + closingWord + QStringLiteral("：")
                                      + closingTotal + QStringLiteral("万元）")))
              << QStringLiteral(R"~(            yaxis_opts=opts.AxisOpts(type_="value", name="金额", axislabel_opts=opts.LabelOpts(formatter="{value}"),),)~")
              << QStringLiteral(R"~(            xaxis_opts=opts.AxisOpts(name="项目"), legend_opts=opts.LegendOpts(pos_top="5%"),toolbox_opts=opts.ToolboxOpts(is_show=False)))~")
              << QStringLiteral("    )") << QStringLiteral("    syzqy_line_html = syzqy_line.render_embed()") << QString();
    }
    page << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h2 class=\"sub-title\">1.3、所有者权益：")
                + FinancialTexts().EquityTrendText(statements, Industry(industry)) + QStringLiteral("</h2>")
         << (equity.negative ? QStringLiteral("            {syzqy_line_html}") : QStringLiteral("            {grid_syzqy_html}"));
    return true;
}

bool EmitEquityItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                           QString &error, int industry, int theme)
{
    const PrunedEquity equity = Pruned(statements);
    QList<StatementItem> keys;
    for (const StatementItem &item : equity.items) {
        if (KeyEquityNames().contains(item.name))
            keys << item;
    }
    if (keys.isEmpty())
        return true;
    const bool yuan = Yuan(statements);
    const double capitalReserve[2] = {statements.Amount(QStringLiteral("资本公积"), true),
                                      statements.Amount(QStringLiteral("资本公积"), false)};
    const double surplusReserve[2] = {statements.Amount(QStringLiteral("盈余公积"), true),
                                      statements.Amount(QStringLiteral("盈余公积"), false)};
    const auto money = [yuan](double amount) { return FormatAmount(ShownAmount(amount, yuan)); };
    const FinancialTexts texts;
    // Without opening balances the table shows the closing ones alone.
    const bool opening = statements.HasOpeningBalances();
    TableRows rows {BalanceItemTableHeading(statements)};
    for (const StatementItem &item : qAsConst(keys)) {
        QStringList row;
        const double *reserve = nullptr;
        QString label = item.name;
        QString reserveName;
        if (item.name.contains(QStringLiteral("实收资本"))) {
            label = QStringLiteral("实收资本");
            reserve = capitalReserve;
            reserveName = QStringLiteral("资本公积");
        } else if (item.name.startsWith(QStringLiteral("未分配利润"))) {
            label = QStringLiteral("未分配利润");
            reserve = surplusReserve;
            reserveName = QStringLiteral("盈余公积");
        }
        if (!opening) {
            if (reserve && reserve[1] != 0)
                row << label + QLatin1Char('+') + reserveName << money(item.closing) + QLatin1Char('+') + money(reserve[1]);
            else
                row << label << money(item.closing);
        } else if (reserve && (reserve[0] != 0 || reserve[1] != 0)) {
            row << label + QLatin1Char('+') + reserveName
                << money(item.opening) + QLatin1Char('+') + money(reserve[0])
                << money(item.closing) + QLatin1Char('+') + money(reserve[1])
                << ArrowChangeText(item.opening + reserve[0], item.closing + reserve[1], yuan);
        } else {
            row << label << money(item.opening) << money(item.closing)
                << ArrowChangeText(item.opening, item.closing, yuan);
        }
        row << texts.EquityItemTextByName(statements, item, Industry(industry));
        rows << row;
    }
    page << CaptionedTableHtml(QStringLiteral("所有者权益关键项目变动情况说明（<b>单位：万元</b>）"), rows,
                               {opening ? 4 : 2}, static_cast<ReportStyleIndex>(theme));
    return true;
}
