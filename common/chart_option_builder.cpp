#include "common/chart_option_builder.h"

#include "common/chart_option_keys.h"
#include "common/chart_parser.h"
#include "common/chart_value.h"
#include "common/random_picker.h"

#include <random>

namespace {

const QString kOption = QStringLiteral("option");

QString InitSetting(const QVariantMap &chart, const QString &key, const QString &fallback)
{
    const QVariantMap init = chart.value(QStringLiteral("init")).toMap();
    return init.contains(key) ? init.value(key).toString() : fallback;
}

QString HtmlEscaped(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return escaped;
}

QVariantMap SchemaEntry(const ChartParser &parser, const QString &group, const QString &name)
{
    return parser.Schema().value(group).toMap().value(name).toMap();
}

// Word-cloud colours: one engine per thread, seeded once from the random device;
// a picker installed by a test chooses the channels instead.
int WordColourChannel()
{
    quint32 installed = 0;
    if (PickFromInstalled(160, &installed))
        return static_cast<int>(installed);
    thread_local std::mt19937 engine(std::random_device{}());
    std::uniform_int_distribution<int> channel(0, 160);
    return channel(engine);
}

QVariant RenderEmbed(ChartParser &parser, const QVariantMap &chart, const QVariantMap &option,
                     const QVariantList &positional, const QVariantMap &keywords)
{
    if (!positional.isEmpty() || !keywords.isEmpty())
        ThrowChartError(QStringLiteral("invalid chart render arguments"));
    QList<EmbeddedChart> *charts = parser.EmbeddedCharts();
    EmbeddedChart embedded;
    embedded.id = QStringLiteral("historical_chart_%1").arg((charts ? charts->size() : 0) + 1);
    embedded.theme = InitSetting(chart, QStringLiteral("theme"), QStringLiteral("white"));
    embedded.width = InitSetting(chart, QStringLiteral("width"), QStringLiteral("900px"));
    embedded.height = InitSetting(chart, QStringLiteral("height"), QStringLiteral("500px"));
    embedded.option = PruneEmptyOptionValues(option).toMap();
    if (charts)
        charts->append(embedded);
    return QStringLiteral("<div id=\"%1\" class=\"chart-container\" style=\"width:%2;height:%3;\"></div>")
        .arg(embedded.id, HtmlEscaped(embedded.width), HtmlEscaped(embedded.height));
}

void SetGlobalOptions(const ChartParser &parser, QVariantMap &option, QVariantMap keywords)
{
    if (!keywords.contains(QStringLiteral("legend_opts")))
        keywords.insert(QStringLiteral("legend_opts"),
                        SchemaEntry(parser, QStringLiteral("factories"), QStringLiteral("LegendOpts"))
                            .value(QStringLiteral("defaults")));
    for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it) {
        const QString key = OptionKeyForArgument(it.key());
        if (key == QLatin1String("legend")) {
            QVariantMap legend = it.value().toMap();
            const QVariantList existing = option.value(QStringLiteral("legend")).toList();
            if (!existing.isEmpty()) {
                const QVariantMap first = existing.at(0).toMap();
                legend.insert(QStringLiteral("data"), first.value(QStringLiteral("data")));
                legend.insert(QStringLiteral("selected"),
                              first.contains(QStringLiteral("selected"))
                                  ? first.value(QStringLiteral("selected"))
                                  : QVariant(QVariantMap()));
            }
            option.insert(QStringLiteral("legend"), QVariantList{legend});
        } else if (key == QLatin1String("xAxis") || key == QLatin1String("yAxis")) {
            QVariantList axes = option.value(key).toList();
            if (axes.isEmpty())
                axes.append(QVariantMap());
            QVariantMap axis = axes.at(0).toMap();
            const QVariantMap given = it.value().toMap();
            for (auto entry = given.constBegin(); entry != given.constEnd(); ++entry)
                axis.insert(entry.key(), entry.value());
            axes[0] = axis;
            option.insert(key, axes);
        } else {
            option.insert(key, it.value());
        }
    }
}

void SetSeriesOptions(const ChartParser &parser, QVariantMap &option, const QVariantMap &keywords)
{
    const QVariant effect = SchemaEntry(parser, QStringLiteral("factories"), QStringLiteral("EffectOpts"))
                                .value(QStringLiteral("defaults"));
    QVariantList series = option.value(QStringLiteral("series")).toList();
    for (QVariant &entry : series) {
        QVariantMap map = entry.toMap();
        map.insert(QStringLiteral("rippleEffect"), effect);
        for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it) {
            const QString key = it.key().endsWith(QLatin1String("_opts")) ? OptionKeyForArgument(it.key()) : it.key();
            map.insert(key, it.value());
        }
        entry = map;
    }
    option.insert(QStringLiteral("series"), series);
}

void AddSchema(const ChartParser &parser, QVariantMap &option, const QVariantMap &keywords)
{
    QVariantMap radar = SchemaEntry(parser, QStringLiteral("charts"), QStringLiteral("Radar"))
                            .value(QStringLiteral("radar")).toMap();
    for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it) {
        QVariant value = it.value();
        if (it.key() == QLatin1String("textstyle_opts"))
            value = QVariantMap{{QStringLiteral("textStyle"), value}};
        radar.insert(OptionKeyForArgument(it.key()), value);
    }
    option.insert(QStringLiteral("radar"), QVariantList{radar});
}

void ReindexAxes(QVariantMap &child, const QString &key, int grid)
{
    QVariantList axes = child.value(key).toList();
    for (QVariant &axis : axes) {
        QVariantMap map = axis.toMap();
        map.insert(QStringLiteral("gridIndex"), grid);
        axis = map;
    }
    if (!axes.isEmpty())
        child.insert(key, axes);
}

void GridAdd(QVariantMap &chart, QVariantMap &option, const QVariantList &positional, const QVariantMap &keywords)
{
    const QVariant first = positional.value(0);
    const QVariantMap childChart = first.toMap();
    if (!IsChartMap(first) || !childChart.contains(QStringLiteral("__chart")))
        ThrowChartError(QStringLiteral("invalid grid child"));
    QVariantMap child = childChart.value(kOption).toMap();
    const int grid = chart.value(QStringLiteral("gridCount")).toInt();

    QVariantList series = child.value(QStringLiteral("series")).toList();
    for (QVariant &entry : series) {
        QVariantMap map = entry.toMap();
        map.insert(QStringLiteral("xAxisIndex"), grid);
        map.insert(QStringLiteral("yAxisIndex"), grid);
        entry = map;
    }
    ReindexAxes(child, QStringLiteral("xAxis"), grid);
    ReindexAxes(child, QStringLiteral("yAxis"), grid);
    child.insert(QStringLiteral("series"), series);

    if (grid != 0) {
        for (const QString &key : {QStringLiteral("series"), QStringLiteral("legend"), QStringLiteral("xAxis"),
                                   QStringLiteral("yAxis"), QStringLiteral("radar")}) {
            if (!child.contains(key))
                continue;
            QVariantList merged = option.value(key).toList();
            merged += child.value(key).toList();
            option.insert(key, merged);
        }
    } else {
        option = child;
        option.insert(QStringLiteral("title"), QVariantList());
        option.insert(QStringLiteral("grid"), QVariantList());
        if (InitSetting(chart, QStringLiteral("theme"), QStringLiteral("white")) != QLatin1String("white"))
            option.insert(QStringLiteral("color"), QVariantList());
    }
    QVariantList titles = option.value(QStringLiteral("title")).toList();
    titles += child.value(QStringLiteral("title")).toList();
    option.insert(QStringLiteral("title"), titles);
    QVariantList grids = option.value(QStringLiteral("grid")).toList();
    grids.append(keywords.value(QStringLiteral("grid_opts")));
    option.insert(QStringLiteral("grid"), grids);
    chart.insert(QStringLiteral("gridCount"), grid + 1);
}

QVariantList NameValueData(const QVariant &data, bool pie, bool wordCloud, QVariantMap &option)
{
    QVariantList shaped;
    for (const QVariant &datum : data.toList()) {
        const QVariantList pair = datum.toList();
        if (!IsChartList(datum) || pair.size() != 2)
            ThrowChartError(QStringLiteral("invalid paired chart datum"));
        QVariantMap map{{QStringLiteral("name"), pair.at(0)}, {QStringLiteral("value"), pair.at(1)}};
        if (wordCloud) {
            const int first = WordColourChannel();
            const int second = WordColourChannel();
            const int third = WordColourChannel();
            map.insert(QStringLiteral("textStyle"),
                       QVariantMap{{QStringLiteral("color"),
                                    QStringLiteral("rgb(%1,%2,%3)").arg(third).arg(second).arg(first)}});
        }
        shaped.append(map);
        if (pie)
            AddLegendEntry(option, pair.at(0).toString());
    }
    return shaped;
}

void AddSeries(const ChartParser &parser, const QVariantMap &chart, const QString &type, QVariantMap &option,
               const QVariantList &positional, const QVariantMap &keywords)
{
    const QString name = ChartArgumentAt(positional, keywords, 0, QStringLiteral("series_name")).toString();
    const QVariant data = keywords.contains(QStringLiteral("data_pair"))
                              ? ChartArgumentAt(positional, keywords, 1, QStringLiteral("data_pair"))
                              : ChartArgumentAt(positional, keywords, 1, QStringLiteral("data"));
    const QVariantMap chartSchema = SchemaEntry(parser, QStringLiteral("charts"), type);
    QVariantMap series = chartSchema.value(QStringLiteral("series")).toMap();
    series.insert(QStringLiteral("name"), name);

    if (type == QLatin1String("Line") || type == QLatin1String("Scatter")) {
        const QVariantList values = data.toList();
        const QVariantList axes = option.value(QStringLiteral("xAxis")).toList();
        const QVariantList categories =
            axes.isEmpty() ? QVariantList() : axes.at(0).toMap().value(QStringLiteral("data")).toList();
        QVariantList pairs;
        for (int i = 0; i < values.size() && i < categories.size(); ++i)
            pairs.append(QVariant(QVariantList{categories.at(i), values.at(i)}));
        series.insert(QStringLiteral("data"), pairs);
    } else if (type == QLatin1String("Pie") || type == QLatin1String("Gauge") || type == QLatin1String("WordCloud")) {
        series.insert(QStringLiteral("data"),
                      NameValueData(data, type == QLatin1String("Pie"), type == QLatin1String("WordCloud"), option));
    } else {
        series.insert(QStringLiteral("data"), data);
    }

    if (type != QLatin1String("Pie") && type != QLatin1String("WordCloud") && type != QLatin1String("Liquid")
        && type != QLatin1String("Tree"))
        AddLegendEntry(option, name);

    const bool whiteTheme = InitSetting(chart, QStringLiteral("theme"), QStringLiteral("white")) == QLatin1String("white");
    const int paletteSize = chartSchema.value(QStringLiteral("initial")).toMap().value(QStringLiteral("color")).toList().size();
    for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it) {
        const QString &keyword = it.key();
        if (keyword == QLatin1String("series_name") || keyword == QLatin1String("data_pair")
            || keyword == QLatin1String("data"))
            continue;
        const QString key = OptionKeyForArgument(keyword);
        if (key == QLatin1String("color")) {
            if (type == QLatin1String("Liquid")) {
                series.insert(key, it.value());
            } else if (whiteTheme) {
                QVariantList colors = option.value(QStringLiteral("color")).toList();
                colors.insert(qMax(0, colors.size() - paletteSize), it.value());
                option.insert(QStringLiteral("color"), colors);
            }
        } else if (type == QLatin1String("WordCloud") && key == QLatin1String("shape")
                   && IsChartString(it.value()) && it.value().toString() == QLatin1String("rect")) {
            series.insert(key, QStringLiteral("circle"));
        } else if (key.endsWith(QLatin1String("3D"))) {
            option.insert(key, it.value());
        } else if (keyword == QLatin1String("is_outline_show")) {
            QVariantMap outline = series.value(QStringLiteral("outline")).toMap();
            outline.insert(QStringLiteral("show"), it.value());
            series.insert(QStringLiteral("outline"), outline);
        } else {
            series.insert(key, it.value());
        }
    }
    QVariantList list = option.value(QStringLiteral("series")).toList();
    list.append(series);
    option.insert(QStringLiteral("series"), list);
}

} // namespace

QVariant BuildChartOption(ChartParser &parser, const QVariant &target, const QString &method,
                          const QVariantList &positional, const QVariantMap &keywords)
{
    QVariantMap chart = target.toMap();
    if (!IsChartMap(target) || !chart.contains(QStringLiteral("__chart")))
        ThrowChartError(QStringLiteral("chart method used on non-chart"));
    const QString type = chart.value(QStringLiteral("__chart")).toString();
    QVariantMap option = chart.value(kOption).toMap();

    if (method == QLatin1String("render_embed"))
        return RenderEmbed(parser, chart, option, positional, keywords);
    if (method == QLatin1String("add_xaxis")) {
        QVariantList axes = option.value(QStringLiteral("xAxis")).toList();
        if (axes.isEmpty())
            ThrowChartError(QStringLiteral("chart has no horizontal axis"));
        QVariantMap axis = axes.at(0).toMap();
        axis.insert(QStringLiteral("data"), positional.value(0));
        axes[0] = axis;
        option.insert(QStringLiteral("xAxis"), axes);
    } else if (method == QLatin1String("reversal_axis")) {
        const QVariant x = option.value(QStringLiteral("xAxis"));
        const QVariant y = option.value(QStringLiteral("yAxis"));
        option.insert(QStringLiteral("xAxis"), y);
        option.insert(QStringLiteral("yAxis"), x);
    } else if (method == QLatin1String("set_global_opts")) {
        SetGlobalOptions(parser, option, keywords);
    } else if (method == QLatin1String("set_series_opts")) {
        SetSeriesOptions(parser, option, keywords);
    } else if (method == QLatin1String("add_schema")) {
        AddSchema(parser, option, keywords);
    } else if (method == QLatin1String("add") && type == QLatin1String("Grid")) {
        GridAdd(chart, option, positional, keywords);
    } else if (method == QLatin1String("add") || method == QLatin1String("add_yaxis")) {
        AddSeries(parser, chart, type, option, positional, keywords);
    } else {
        ThrowChartError(QStringLiteral("unsupported chart operation: %1").arg(method));
    }
    chart.insert(kOption, option);
    return chart;
}
