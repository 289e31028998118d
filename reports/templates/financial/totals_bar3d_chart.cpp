#include "reports/templates/financial/financial_template_sections.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/templates/template_support.h"

#include <algorithm>

namespace {

QString Value(double amount, bool yuan)
{
    return FormatTwoDecimals(ShownAmount(amount, yuan));
}

} // namespace

void AppendTotalsBar3DChart(const StatementTotals &t, const TotalsBar3DNames &names, const QString &openingWord,
                            const QString &closingWord, bool yuan, int theme, QStringList &chart)
{
    const double amounts[] = {t.total[0], t.total[1], t.current[0], t.current[1], t.nonCurrent[0], t.nonCurrent[1]};
    double largest = 0;
    for (double amount : amounts)
        largest = std::max(largest, ShownAmount(amount, yuan));
    const QString categories = names.prefix + QStringLiteral("categories");
    const QString periods = names.prefix + QStringLiteral("periods");
    const QString data = names.prefix + QStringLiteral("data");
    chart << QStringLiteral("    %1 = %2").arg(categories, names.categories)
          << QStringLiteral("    %1 = [%2, %3]")
                 .arg(periods, ChartString(closingWord + QStringLiteral("金额")),
                      ChartString(openingWord + QStringLiteral("金额")))
          << QStringLiteral("    %1 = [").arg(data)
          << QStringLiteral("        [0, 0, %1],").arg(Value(t.total[1], yuan))
          << QStringLiteral("        [0, 1, %1],").arg(Value(t.total[0], yuan))
          << QStringLiteral("        [1, 0, %1],").arg(Value(t.current[1], yuan))
          << QStringLiteral("        [1, 1, %1],").arg(Value(t.current[0], yuan))
          << QStringLiteral("        [2, 0, %1],").arg(Value(t.nonCurrent[1], yuan))
          << QStringLiteral("        [2, 1, %1],").arg(Value(t.nonCurrent[0], yuan))
          << QStringLiteral("    ]") << QStringLiteral("    %1 = (").arg(names.chartName)
          << QStringLiteral(R"~(        Bar3D(init_opts=opts.InitOpts(theme="%1", width="1000px", height="500px")))~")
                 .arg(EchartsThemeName(static_cast<ReportStyleIndex>(theme)))
          << QStringLiteral(R"~(        .add(series_name="%1", data=%2,)~").arg(names.seriesName, data)
          << QStringLiteral(R"~(            xaxis3d_opts=opts.Axis3DOpts(type_="category", data=%1),)~").arg(categories)
          << QStringLiteral(R"~(            yaxis3d_opts=opts.Axis3DOpts(type_="category", data=%1),)~").arg(periods)
          << QStringLiteral(R"~(            zaxis3d_opts=opts.Axis3DOpts(type_="value"),)~")
          << QStringLiteral(R"~(            grid3d_opts=opts.Grid3DOpts(width=150, height=70, depth=150),)~")
          << QStringLiteral(R"~(            itemstyle_opts=opts.ItemStyleOpts(opacity=1, border_width=0.0, border_color="rgba(255, 255, 255, 1)"),)~")
          << QStringLiteral(R"~(            label_opts=opts.LabelOpts(is_show=True, position="top",)~")
          << QStringLiteral(R"~(                formatter=JsCode("""function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];)~")
          << QStringLiteral(R"~(                    return asset_category + '\\n' + period + '\\n' + params.data[2] + '万元';}""" % (str(%1), str(%2))),)~")
                 .arg(categories, periods)
          << QStringLiteral("\t\t\t\t   color=\"%1\", font_size=14,),)").arg(theme == 1 ? QStringLiteral("#fff") : QStringLiteral("#333"))
          << QStringLiteral(R"~(        .set_global_opts(title_opts=opts.TitleOpts(title=%1, subtitle="单位：万元"),)~")
                 .arg(ChartString(names.subject + openingWord + QStringLiteral("和期末对比情况")))
          << QStringLiteral("            visualmap_opts=opts.VisualMapOpts(max_=%1,").arg(HundredsCeiling(largest))
          << QStringLiteral(R"~(                range_color=["#313695", "#4575b4", "#74add1", "#abd9e9", "#e0f3f8", "#ffffbf", "#fee090", "#fdae61", "#f46d43", "#d73027", "#a50026",],),)~")
          << QStringLiteral(R"~(            toolbox_opts=opts.ToolboxOpts(is_show=False),)~")
          << QStringLiteral(R"~(            tooltip_opts=opts.TooltipOpts(formatter=JsCode("""function(params) {var asset_category = %s[params.data[0]]; var period = %s[params.data[1]];)~")
          << QStringLiteral(R"~(                    return asset_category + '<br/>' + period + '<br/>' + params.data[2] + '万元';}""" % (str(%1), str(%2)))),))~")
                 .arg(categories, periods)
          << QStringLiteral("    )") << QStringLiteral("    %1 = %2.render_embed()").arg(names.htmlName, names.chartName)
          << QString();
}
