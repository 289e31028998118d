/*
 * Writes section 一 of the equity report, the present holding structure, as HTML lines together
 * with the Python lines that draw its pie chart. Both come from one pass over the holders, so the
 * list and the pie slices share order, seat numbers and figures. The two outputs meet by name
 * only: the HTML carries the placeholder {pie_src_html}, and the script assigns a variable of that
 * name. The pie writer is outside the unnamed namespace because the recommendation section calls
 * it too.
 */
#include "reports/special/equity_sections.h"

#include "common/report_palette.h"

namespace equity {

namespace {

// The ratio is already a percentage and is not scaled: 33.333 gives 33.33, and the caller adds the
// percent sign.
QString Ratio(double ratio)
{
    return QString::asprintf("%.2f", ratio);
}

}   // namespace

// Nothing is escaped here, so the names must be valid Python identifiers, and the titles and
// colours must hold no quote that would end the literal around them.
void AppendPieScript(QStringList &script, const QString &dataName, const QStringList &entries,
                     const QString &formatterName, const QString &chartName, const QString &seriesName,
                     const QString &title, const QString &titleLeft, const QStringList &colors)
{
    // The comma after the last entry is legal in a Python list, so the loop needs no special case.
    QString data = QStringLiteral("    ") + dataName + QStringLiteral(" = [");
    for (const QString &entry : entries)
        data += entry + QStringLiteral(", ");
    script << data + QStringLiteral("]");
    script << QStringLiteral("    ") + formatterName + QStringLiteral(" = \"{b}\\n({d}%)\"");
    script << QStringLiteral("    ") + chartName + QStringLiteral(" = (") << QStringLiteral("        Pie()");
    // The same colours are quoted twice: double quotes for the Python argument, single quotes for
    // the JavaScript array, which sits inside a triple-double-quoted Python string.
    QString doubleQuoted;
    QString singleQuoted;
    for (const QString &color : colors) {
        doubleQuoted += QLatin1Char('"') + color + QStringLiteral("\", ");
        singleQuoted += QLatin1Char('\'') + color + QStringLiteral("', ");
    }
    script << QStringLiteral("        .add(\"") + seriesName + QStringLiteral("\", ") + dataName
            + QStringLiteral(", radius=[\"35%\", \"75%\"], center=[\"50%\", \"50%\"], color=[") + doubleQuoted
            + QStringLiteral("])");
    script << QStringLiteral("        .set_global_opts(title_opts=opts.TitleOpts(title=\"") + title
            + QStringLiteral("\", pos_left=\"") + titleLeft + QStringLiteral("\", pos_top=\"1%\",),");
    script << QStringLiteral("            legend_opts=opts.LegendOpts(orient=\"vertical\", pos_top=\"12%\", "
                             "pos_left=\"2%\", is_show=False),");
    script << QStringLiteral(
        "            tooltip_opts=opts.TooltipOpts(trigger=\"item\", formatter=\"{a} <br/>{b}: {c} ({d}%)\"),)");
    script << QStringLiteral(
                  "        .set_series_opts(itemstyle_opts=opts.ItemStyleOpts(color=JsCode(\"\"\"function(params) {var "
                  "colorList = [")
            + singleQuoted + QStringLiteral("];return colorList[params.dataIndex];}\"\"\")),");
    script << QStringLiteral("            label_opts=opts.LabelOpts(formatter=") + formatterName
            + QStringLiteral(", font_size=14),avoid_label_overlap=False)");
    // The bracket opened after the chart name ends here; rendering must follow it as a separate
    // statement.
    script << QStringLiteral("    )")
           << QStringLiteral("    ") + chartName + QStringLiteral("_html = ") + chartName
            + QStringLiteral(".render_embed()")
           << QString();
}

bool AppendCurrentStructureOverview(const Holders &holders, const Seats &seats, QStringList &script, QStringList &html)
{
    html << QStringLiteral("        <div class=\"section\">\n"
                           "            <h2 class=\"section-title\">一、现有股权结构概况</h2>\n"
                           "            <div class=\"card\">\n"
                           "                <div class=\"card-header\">股东持股比例明细</div>\n"
                           "                <ul class=\"list-group list-group-flush\">");
    QStringList entries;
    for (int i = 0; i < holders.size(); ++i) {
        // Seats are stored from 0 and shown from 1. A holder without an entry in seats falls back
        // to its own index, so with an empty list holder 0 is shown as number 1.
        const int seat = seats.value(i, i) + 1;
        html << QStringLiteral("                    <li class=\"list-group-item\">第【%1】号股东：%2%</li>")
                    .arg(seat)
                    .arg(Ratio(holders.at(i).ratio));
        entries << QStringLiteral("(\"第【%1】号股东\", %2)").arg(seat).arg(Ratio(holders.at(i).ratio));
    }
    html << QStringLiteral("                </ul>\n            </div>")
         << QStringLiteral("            <h3 class=\"mt-4\">现有股权结构可视化</h3>")
         << QStringLiteral("            {pie_src_html}") << QStringLiteral("        </div>");

    QString c[10];
    PickTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    QStringList colors;
    for (int i = 0; i < holders.size() && i < 10; ++i)
        colors << c[i];
    const int n = holders.size();
    AppendPieScript(script, QStringLiteral("data_src_pie"), entries, QStringLiteral("zfzbh_custom_formatter"),
                    QStringLiteral("pie_src"), QStringLiteral("现有%1方股东股权结构").arg(n),
                    QStringLiteral("现有%1方股东股权结构（总100%）").arg(n), QStringLiteral("35%"), colors);
    return true;
}

}   // namespace equity
