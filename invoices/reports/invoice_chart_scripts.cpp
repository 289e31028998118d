#include "invoices/reports/invoice_chart_scripts.h"

#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "invoices/reports/invoice_report_numbers.h"

namespace {

// The share column; a zero total (amounts that cancel out) shows 0%.
QString ShareText(double amount, double total)
{
    if (total == 0)
        return QStringLiteral("0%");
    return FormatRatioPercent(amount, total);
}

QStringList FigureRow(const QString &place, const QString &name, int invoices, double amount, double total)
{
    return {place,
            PageCellText(name),
            QString::asprintf("%d", invoices),
            FormatAmount(amount),
            ShareText(amount, total),
            FormatChartNumber(invoices > 0 ? amount / invoices : 0.0)};
}

}   // namespace

bool RankingChartScript(const AmountByName &amounts, const InvoiceKeysByName &keys, double total,
                        const QString &categoriesVariable, const QString &dataVariable, const QString &chartVariable,
                        const QString &title, const QString &nameColumn, QStringList &code, QStringList &page)
{
    QList<NameAmount> sorted;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        sorted.append({it.key(), it.value()});
    SortByAmountDescending(sorted);
    QList<NameAmount> shown;
    for (const NameAmount &entry : sorted) {
        if (shown.size() == 10)
            break;
        if (keys.contains(entry.first))
            shown.append(entry);
    }

    QString categories = QStringLiteral("    ") + categoriesVariable + QStringLiteral(" = [");
    QString data = QStringLiteral("    ") + dataVariable + QStringLiteral(" = [");
    for (const NameAmount &entry : shown) {
        categories += QLatin1Char('"') + ChartStringText(entry.first) + QStringLiteral("\", ");
        data += FormatChartNumber(entry.second) + QStringLiteral(", ");
    }
    code << categories + QLatin1Char(']') << data + QLatin1Char(']');

    QString colour, unused2, unused3, unused4;
    PickFourColors(colour, unused2, unused3, unused4, false);
    const QString chartTitle = ChartStringText(title);
    code << QStringLiteral("    ") + chartVariable
                + QStringLiteral(" = (\n        Bar(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\"))\n     "
                                 "   .add_xaxis(")
                + categoriesVariable + QLatin1Char(')');
    code << QStringLiteral("        .add_yaxis(\"") + chartTitle + QStringLiteral("\", ") + dataVariable
                + QStringLiteral(",\n            itemstyle_opts=opts.ItemStyleOpts(color=\"") + colour
                + QStringLiteral("\", border_width=0),\n            label_opts=opts.LabelOpts(position='top', "
                                 "distance=2, font_size=14, font_weight=\"bold\"), bar_width=35)");
    code << QStringLiteral("        .set_global_opts(legend_opts=opts.LegendOpts(pos_left=\"75%\", pos_top=\"3%\"), "
                           "title_opts=opts.TitleOpts(title=\"")
                + chartTitle
                + QStringLiteral("\", subtitle=\"单位：元\", pos_left=\"3%\", pos_top=\"1%\"), "
                                 "xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=15)))\n    )");
    code << QStringLiteral("    ") + chartVariable + QStringLiteral("_html = ") + chartVariable
                + QStringLiteral(".render_embed()");
    page << QStringLiteral("            {") + chartVariable + QStringLiteral("_html}");

    TableRows rows {{QStringLiteral("排名"), nameColumn, QStringLiteral("发票张数(张)"), QStringLiteral("价税合计(元)"),
                     QStringLiteral("金额占比"), QStringLiteral("平均金额(元)")}};
    int place = 0;
    for (const NameAmount &entry : shown)
        rows << FigureRow(QString::asprintf("%d", ++place), entry.first, keys.value(entry.first).size(), entry.second,
                          total);
    page << CaptionedTableHtml(title, rows, {4}, 0);
    return true;
}

bool ShareTrendChartScript(const AmountByName &amounts, const AmountByPeriod &periods, const InvoiceKeysByName &keys,
                           double total, const QString &periodVariable, const QString &chartVariable,
                           const QString &trendTitle, const QString &shareTitle, const QString &categoryColumn,
                           QStringList &code, QStringList &page)
{
    if (periods.isEmpty())
        return true;
    QString periodList = QStringLiteral("    ") + periodVariable + QStringLiteral(" = [");
    for (auto it = periods.cbegin(); it != periods.cend(); ++it)
        periodList += QLatin1Char('"') + ChartStringText(it.key()) + QStringLiteral("\", ");
    code << periodList + QLatin1Char(']');

    const QStringList categories = amounts.keys().mid(0, 10);
    for (int n = 0; n < categories.size(); ++n) {
        QString series = QStringLiteral("    ") + chartVariable + QString::number(n + 1) + QStringLiteral(" = [");
        for (auto it = periods.cbegin(); it != periods.cend(); ++it) {
            const auto amount = it->constFind(categories.at(n));
            series += (amount == it->cend() ? QStringLiteral("0") : FormatChartNumber(*amount)) + QStringLiteral(", ");
        }
        code << series + QLatin1Char(']');
    }

    QString colours[10];
    PickTenColors(colours[0], colours[1], colours[2], colours[3], colours[4], colours[5], colours[6], colours[7],
                  colours[8], colours[9]);
    code << QStringLiteral("    ") + chartVariable + QStringLiteral(" = (\n        Bar()\n        .add_xaxis(")
                + periodVariable + QLatin1Char(')');
    for (int n = 0; n < categories.size(); ++n)
        code << QStringLiteral("        .add_yaxis(\"") + ChartStringText(categories.at(n)) + QStringLiteral("\", ")
                    + chartVariable + QString::number(n + 1)
                    + QStringLiteral(",\n            itemstyle_opts=opts.ItemStyleOpts(color=\"") + colours[n]
                    + QStringLiteral("\"), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, "
                                     "font_weight=\"bold\"), bar_max_width=45)");
    code << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"") + ChartStringText(trendTitle)
                + QStringLiteral("\", pos_left=\"1%\", pos_top=\"1%\"),\n            yaxis_opts=opts.AxisOpts(name=\"金额"
                                 "(元)\"), toolbox_opts=opts.ToolboxOpts(is_show=False),\n            "
                                 "legend_opts=opts.LegendOpts(pos_left=\"16%\", pos_top=\"3%\"),\n            "
                                 "xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=0))))");

    bool countMode = false;
    for (const double amount : amounts) {
        if (amount < 0)
            countMode = true;
    }
    QString pie = QStringLiteral("    ") + periodVariable + QStringLiteral("_pie = [");
    if (countMode) {
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            pie += QStringLiteral("(\"") + ChartStringText(it.key()) + QStringLiteral("累计\", ")
                   + QString::asprintf("%d", int(it->size())) + QStringLiteral("), ");
    } else {
        for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
            pie += QStringLiteral("(\"") + ChartStringText(it.key()) + QStringLiteral("累计\", ")
                   + FormatChartNumber(it.value()) + QStringLiteral("), ");
    }
    code << pie + QLatin1Char(']');

    QString chartColours, scriptColours;
    for (int n = 0; n < categories.size(); ++n) {
        chartColours += QLatin1Char('"') + colours[n] + QStringLiteral("\", ");
        scriptColours += QLatin1Char('\'') + colours[n] + QStringLiteral("', ");
    }
    chartColours.chop(1);
    const QString unit = countMode ? QStringLiteral("张发票") : QStringLiteral("元");
    code << QStringLiteral("    pie_") + chartVariable + QStringLiteral(" = (\n        Pie()\n        .add(\"\", ")
                + periodVariable + QStringLiteral("_pie, radius=[\"28%\", \"50%\"], center=[\"75%\", \"52%\"], color=[")
                + chartColours
                + QStringLiteral("])\n        .set_global_opts(title_opts=opts.TitleOpts(title=\"")
                + ChartStringText(shareTitle)
                + QStringLiteral("\", pos_left=\"52%\", pos_top=\"1%\",),\n            "
                                 "legend_opts=opts.LegendOpts(orient=\"vertical\", pos_top=\"8%\", pos_left=\"52%\"),\n"
                                 "            tooltip_opts=opts.TooltipOpts(trigger=\"item\", formatter=\"{a} <br/>{b}: "
                                 "{c} ({d}%)\"),)\n        .set_series_opts(itemstyle_opts=opts.ItemStyleOpts(color="
                                 "JsCode(\"\"\"function(params) {var colorList = [")
                + scriptColours
                + QStringLiteral("];return colorList[params.dataIndex];}\"\"\")),\n            "
                                 "label_opts=opts.LabelOpts(formatter=\"{b}\\n{c}")
                + unit + QStringLiteral("\", font_size=14),avoid_label_overlap=False)\n    )");
    code << QStringLiteral("    grid_") + chartVariable
                + QStringLiteral(" = (\n        Grid(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\", "
                                 "height=\"500px\"))\n        .add(")
                + chartVariable
                + QStringLiteral(", grid_opts=opts.GridOpts(pos_left=\"8%\", pos_right=\"50%\"))\n        .add(pie_")
                + chartVariable
                + QStringLiteral(", grid_opts=opts.GridOpts(pos_left=\"50%\", pos_right=\"0%\", pos_top=\"15%\", "
                                 "pos_bottom=\"0%\"))\n    )\n    grid_")
                + chartVariable + QStringLiteral("_html = grid_") + chartVariable + QStringLiteral(".render_embed()");
    page << QStringLiteral("            {grid_") + chartVariable + QStringLiteral("_html}");

    TableRows rows {{QStringLiteral("序号"), categoryColumn, QStringLiteral("发票张数(张)"), QStringLiteral("价税合计(元)"),
                     QStringLiteral("金额占比"), QStringLiteral("平均金额(元)")}};
    int number = 0;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const auto amount = amounts.constFind(it.key());
        if (amount != amounts.cend())
            rows << FigureRow(QString::asprintf("%d", ++number), it.key(), it->size(), *amount, total);
    }
    page << CaptionedTableHtml(shareTitle, rows, {4}, 0);
    return true;
}
