#include "invoices/reports/overall_invoice_section.h"

#include "common/fitted_figure.h"
#include "common/html_table_snippets.h"
#include "common/number_format.h"
#include "common/report_palette.h"
#include "invoices/reports/invoice_report_numbers.h"

#include <QMap>
#include <QSet>

namespace {

const char *const kStyleColours[] = {"#316BF3", "#2EA3BF", "#95b20b", "#EF4444", "#800080",
                                     "#ea50f0", "#0c4c8a", "#F59E0B", "#0bc325", "#4b2ff2"};

struct SideSums {
    double amount = 0;
    double tax = 0;
    double total = 0;
    int invoices = 0;
    int rows = 0;
    QSet<QString> months;
    QMap<QString, QSet<QString>> keysByPeriod;
    QMap<QString, double> totalByPeriod;
};

void Accumulate(const InvoiceRowTextList &rows, int periodLength, SideSums &sums)
{
    sums = SideSums();
    QSet<QString> keys;
    for (int index = 0; index < rows.size(); ++index) {
        const InvoiceRowTexts &row = rows.at(index);
        const QString key = InvoiceCountKey(row, index);
        const double total = RowNumber(row.totalAmount);
        sums.amount += RowNumber(row.amount);
        sums.tax += RowNumber(row.taxAmount);
        sums.total += total;
        keys.insert(key);
        sums.months.insert(row.issueDate.left(7));
        const QString period = row.issueDate.left(periodLength);
        sums.keysByPeriod[period].insert(key);
        sums.totalByPeriod[period] += total;
    }
    sums.invoices = keys.size();
    sums.rows = rows.size();
}

QString FirstMonth(const SideSums &sums)
{
    if (sums.months.isEmpty())
        return QString();
    QStringList months = sums.months.values();
    std::sort(months.begin(), months.end());
    return months.first();
}

// Draws a style number not used yet by an earlier card.
int DrawStyle(QList<int> &remaining)
{
    return remaining.takeAt(RandomUpTo(remaining.size() - 1));
}

QString Card(int style, const QString &heading, const QString &icon, const QString &value, const QString &note,
             bool blankAfterColon)
{
    const QString k = QString::number(style);
    const QString background = RgbaText(QString::fromLatin1(kStyleColours[style - 1]), 0.1);
    return QStringLiteral("                <div class=\"stat-item stat-") + k
           + QStringLiteral(" bg-white p-5 rounded-xl shadow-sm hover:shadow-md\" style=\"border: 1px solid rgba(218, "
                            "218, 218, 0.7); ")
           + FigureCardStyle()
           + QStringLiteral("\">\n                    <div class=\"flex items-center mb-3\">\n                        "
                            "<div class=\"w-10 h-10 rounded-full flex items-center justify-center mr-3\" "
                            "style=\"background-color:")
           + (blankAfterColon ? QStringLiteral(" ") : QString()) + background
           + QStringLiteral(";\">\n                            <i class=\"") + icon + QStringLiteral(" text-tt") + k
           + QStringLiteral("\"></i>\n                        </div>\n                        <h3 class=\"text-lg "
                            "font-semibold text-gray-700\">")
           + heading
           + QStringLiteral("</h3>\n                    </div>\n                    <p style=\"")
           + FittedFigureStyle(value, QStringLiteral("2.25rem"))
           + QStringLiteral("\" class=\"text-4xl font-bold text-tt") + k + QStringLiteral(" mb-2\">")
           + value
           + QStringLiteral("</p>\n                    <p class=\"text-sm text-gray-600\">") + note
           + QStringLiteral("</p>\n                </div>");
}

void AppendCards(const QString &side, const SideSums &sums, QList<int> &remaining, QStringList &page)
{
    page << Card(DrawStyle(remaining), side + QStringLiteral("发票数量"), QStringLiteral("fa fa-clone"),
                 QString::asprintf("%d 张", sums.invoices), QString::asprintf("其中包含 %d 条明细", sums.rows), true);
    page << Card(DrawStyle(remaining), side + QStringLiteral("含税总金额"), QStringLiteral("fa fa-cc-discover"),
                 QStringLiteral("￥") + FormatAmount(sums.total) + QStringLiteral("元"),
                 QStringLiteral("不含税金额：￥") + FormatAmount(sums.amount) + QStringLiteral("元"), false);
}

void AppendPeriodData(const QString &suffix, const SideSums &sums, const QStringList &categories, QStringList &code)
{
    QString counts = QStringLiteral("    fpzs_data_") + suffix + QStringLiteral(" = [");
    QString totals = QStringLiteral("    fpjshj_data_") + suffix + QStringLiteral(" = [");
    for (const QString &period : categories) {
        const auto keys = sums.keysByPeriod.constFind(period);
        counts += (keys == sums.keysByPeriod.cend() ? QStringLiteral("0") : QString::asprintf("%d", int(keys->size())))
                  + QStringLiteral(", ");
        const auto total = sums.totalByPeriod.constFind(period);
        totals += (total == sums.totalByPeriod.cend() ? QStringLiteral("0.0") : FormatChartNumber(*total))
                  + QStringLiteral(", ");
    }
    code << counts + QLatin1Char(']') << totals + QLatin1Char(']');
}

void AppendValues(const QString &prefix, const SideSums &sums, const QString &countColour,
                  const QString &amountColour, QStringList &code)
{
    code << QStringLiteral("    ") + prefix + QStringLiteral("_zsmx_values = [") + QString::number(sums.invoices)
                + QStringLiteral(", ") + QString::number(sums.rows) + QLatin1Char(']')
         << QStringLiteral("    ") + prefix + QStringLiteral("_zsmx_color = \"") + countColour + QLatin1Char('"')
         << QStringLiteral("    ") + prefix + QStringLiteral("_jetj_values = [") + FormatChartNumber(sums.amount)
                + QStringLiteral(", ") + FormatChartNumber(sums.tax) + QStringLiteral(", ")
                + FormatChartNumber(sums.total) + QLatin1Char(']')
         << QStringLiteral("    ") + prefix + QStringLiteral("_jetj_color = \"") + amountColour + QLatin1Char('"');
}

QString StatBars(const QString &name, const QString &values, const QString &colour)
{
    return QStringLiteral("        .add_yaxis(\"") + name + QStringLiteral("\", ") + values
           + QStringLiteral(",\n            itemstyle_opts=opts.ItemStyleOpts(color=") + colour
           + QStringLiteral("), label_opts=opts.LabelOpts(position='top', distance=2, font_size=14, "
                            "font_weight=\"bold\"), bar_max_width=45)");
}

QStringList TableRow(const QString &name, const SideSums &sums)
{
    return {name, QString::asprintf("%d", sums.invoices), QString::asprintf("%d", sums.rows), FormatAmount(sums.amount),
            FormatAmount(sums.tax), FormatAmount(sums.total)};
}

}   // namespace

bool BuildOverallInvoiceSection(const InvoiceRowTextList &salesRows, const InvoiceRowTextList &purchaseRows,
                                int industryIndex, QStringList &code, QStringList &page, QString &error)
{
    Q_UNUSED(industryIndex)
    Q_UNUSED(error)
    const bool sales = !salesRows.isEmpty();
    const bool purchases = !purchaseRows.isEmpty();
    SideSums xx, jx;
    Accumulate(salesRows, 7, xx);
    Accumulate(purchaseRows, 7, jx);
    if (xx.months.size() <= 1 && jx.months.size() <= 1 && FirstMonth(xx) == FirstMonth(jx)) {
        Accumulate(salesRows, 10, xx);
        Accumulate(purchaseRows, 10, jx);
    }
    QMap<QString, bool> union_;
    for (const QString &period : xx.totalByPeriod.keys() + jx.totalByPeriod.keys())
        union_.insert(period, true);
    const QStringList categories = union_.keys();

    page << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-800 mb-2 flex "
                           "items-center\">")
         << QStringLiteral("                <i class=\"fa fa-line-chart text-primary mr-3\"></i>整体分析")
         << QStringLiteral("            </h1>") << QStringLiteral("            <h2 class=\"sub-title\">核心数据概览</h2>");
    page << (sales && purchases ? QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-4 "
                                                 "gap-6 mb-10\">")
                                : QStringLiteral("            <div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-2 "
                                                 "gap-6 mb-10\">"));
    QList<int> remaining {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (sales)
        AppendCards(QStringLiteral("销项"), xx, remaining, page);
    if (purchases)
        AppendCards(QStringLiteral("进项"), jx, remaining, page);
    page << QStringLiteral("            </div>");

    QString categoryList = QStringLiteral("    fpzs_categories = [");
    for (const QString &period : categories)
        categoryList += QLatin1Char('"') + period + QStringLiteral("\", ");
    code << categoryList + QLatin1Char(']');
    if (sales)
        AppendPeriodData(QStringLiteral("xx"), xx, categories, code);
    if (purchases)
        AppendPeriodData(QStringLiteral("jx"), jx, categories, code);

    QString a1, a2, a3, a4;
    PickFourColors(a1, a2, a3, a4, false);
    code << QStringLiteral("    bar_fpzs = (\n        Bar(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\"))\n "
                           "       .add_xaxis(fpzs_categories)");
    const auto countBars = [](const QString &name, const QString &data, const QString &colour) {
        return QStringLiteral("        .add_yaxis(\"") + name + QStringLiteral("\", ") + data
               + QStringLiteral(",\n            itemstyle_opts=opts.ItemStyleOpts(color=\"") + colour
               + QStringLiteral("\", border_width=0),\n            label_opts=opts.LabelOpts(position='top', "
                                "distance=2, font_size=14, font_weight=\"bold\"), bar_width=35)");
    };
    if (sales)
        code << countBars(QStringLiteral("销项"), QStringLiteral("fpzs_data_xx"), a3);
    if (purchases)
        code << countBars(QStringLiteral("进项"), QStringLiteral("fpzs_data_jx"), a4);
    code << QStringLiteral("        .set_global_opts(legend_opts=opts.LegendOpts(pos_left=\"85%\", pos_top=\"3%\"), "
                           "title_opts=opts.TitleOpts(title=\"发票张数走势\", subtitle=\"单位：张\", pos_left=\"44%\", "
                           "pos_top=\"1%\"), xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=0)))\n    )")
         << QStringLiteral("    bar_fpzs_html = bar_fpzs.render_embed()");
    page << QStringLiteral("            <h2 class=\"sub-title\">发票张数走势</h2>") << QStringLiteral("            {bar_fpzs_html}");

    code << QStringLiteral("    fpjshj_line = (\n        Line(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\", "
                           "height=\"500px\"))\n        .add_xaxis(fpzs_categories)");
    const auto amountLine = [](const QString &name, const QString &data, const QString &colour,
                               const QString &position) {
        return QStringLiteral("        .add_yaxis(\"") + name + QStringLiteral("\", ") + data
               + QStringLiteral(", color=\"") + colour + QStringLiteral("\", label_opts=opts.LabelOpts(position='")
               + position
               + QStringLiteral("', distance=3, font_size=14, font_weight=\"bold\", formatter=\"{@[1]}元\"),\n       "
                                "     linestyle_opts=opts.LineStyleOpts(width=3.5), is_smooth=True, "
                                "areastyle_opts=opts.AreaStyleOpts(color=\"")
               + colour + QStringLiteral("\", opacity=0.1))");
    };
    if (sales)
        code << amountLine(QStringLiteral("销项"), QStringLiteral("fpjshj_data_xx"), a1, QStringLiteral("top"));
    if (purchases)
        code << amountLine(QStringLiteral("进项"), QStringLiteral("fpjshj_data_jx"), a2, QStringLiteral("bottom"));
    code << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"发票价税合计金额走势\", "
                           "pos_left=\"40%\", pos_top=\"1%\",), tooltip_opts=opts.TooltipOpts(trigger=\"axis\"),\n "
                           "           yaxis_opts=opts.AxisOpts(type_=\"value\", name=\"金额（元）\", "
                           "axislabel_opts=opts.LabelOpts(formatter=\"{value}\"),),\n            "
                           "xaxis_opts=opts.AxisOpts(name=\"时间\"), legend_opts=opts.LegendOpts(pos_top=\"5%\"),"
                           "toolbox_opts=opts.ToolboxOpts(is_show=False))\n        )\n    fpjshj_line_html = "
                           "fpjshj_line.render_embed()");
    page << QStringLiteral("            <h2 class=\"sub-title\">发票价税合计金额走势</h2>")
         << QStringLiteral("            {fpjshj_line_html}");

    QString heading = QStringLiteral("进销项发票数量金额统计");
    QString caption = QStringLiteral("进销项发票统计");
    if (!purchases) {
        heading = QStringLiteral("销项发票数量金额统计");
        caption = QStringLiteral("销项发票统计");
    } else if (!sales) {
        heading = QStringLiteral("进项发票数量金额统计");
        caption = QStringLiteral("进项发票统计");
    }
    page << QStringLiteral("            <h2 class=\"sub-title\">") + heading + QStringLiteral("</h2>")
         << QStringLiteral("            {grid_zsmxjetj_html}");
    TableRows table {{QStringLiteral("项目"), QStringLiteral("发票张数(张)"), QStringLiteral("明细数量(条)"),
                      QStringLiteral("金额统计(元)"), QStringLiteral("税额统计(元)"), QStringLiteral("价税合计(元)")}};
    if (sales)
        table << TableRow(QStringLiteral("销项发票"), xx);
    if (purchases)
        table << TableRow(QStringLiteral("进项发票"), jx);
    page << CaptionedTableHtml(caption, table, {}, 0);

    QString b1, b2, b3, b4;
    PickFourColors(b1, b2, b3, b4, false);
    if (sales)
        AppendValues(QStringLiteral("xx"), xx, b1, b2, code);
    if (purchases)
        AppendValues(QStringLiteral("jx"), jx, b3, b4, code);
    code << QStringLiteral("    zsmx_labels = [\"发票张数\", \"明细数量\"]")
         << QStringLiteral("    jetj_labels = [\"金额合计\", \"税额合计\", \"价税合计\"]");
    code << QStringLiteral("    zsmx_bar = (\n        Bar()\n        .add_xaxis(zsmx_labels)");
    if (sales)
        code << StatBars(QStringLiteral("销项"), QStringLiteral("xx_zsmx_values"), QStringLiteral("xx_zsmx_color"));
    if (purchases)
        code << StatBars(QStringLiteral("进项"), QStringLiteral("jx_zsmx_values"), QStringLiteral("jx_zsmx_color"));
    code << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"发票统计\", pos_left=\"1%\", "
                           "pos_top=\"1%\"),\n            yaxis_opts=opts.AxisOpts(name=\"数量(张/条)\"), "
                           "toolbox_opts=opts.ToolboxOpts(is_show=False),\n            "
                           "legend_opts=opts.LegendOpts(pos_left=\"35%\", pos_top=\"3%\"),\n            "
                           "xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=0))))");
    code << QStringLiteral("    jetj_bar = (\n        Bar()\n        .add_xaxis(jetj_labels)");
    if (sales)
        code << StatBars(QStringLiteral("销项统计"), QStringLiteral("xx_jetj_values"), QStringLiteral("xx_jetj_color"));
    if (purchases)
        code << StatBars(QStringLiteral("进项统计"), QStringLiteral("jx_jetj_values"), QStringLiteral("jx_jetj_color"));
    code << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"金额统计\", pos_left=\"51%\", "
                           "pos_top=\"1%\"),\n            yaxis_opts=opts.AxisOpts(name=\"金额(元)\"),\n            "
                           "toolbox_opts=opts.ToolboxOpts(is_show=False),\n            "
                           "legend_opts=opts.LegendOpts(pos_left=\"78%\", pos_top=\"3%\"),\n            "
                           "xaxis_opts=opts.AxisOpts(axislabel_opts=opts.LabelOpts(rotate=0))))");
    code << QStringLiteral("    grid_zsmxjetj = (Grid(init_opts=opts.InitOpts(theme=\"light\", width=\"1000px\", "
                           "height=\"400px\"))\n        .add(zsmx_bar, grid_opts=opts.GridOpts(pos_left=\"5%\", "
                           "pos_right=\"55%\"))\n        .add(jetj_bar, grid_opts=opts.GridOpts(pos_left=\"55%\", "
                           "pos_right=\"5%\")))\n    grid_zsmxjetj_html = grid_zsmxjetj.render_embed()");
    code << QString();
    return true;
}
