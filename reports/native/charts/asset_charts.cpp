#include "reports/native/charts/asset_charts.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/native/charts/section_chart.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

bool NextAssetChartIsLine()
{
    static QMutex mutex;
    static int toggle = -1;
    QMutexLocker locker(&mutex);
    if (toggle < 0)
        toggle = RandomUpTo(1);
    toggle = (toggle + 1) % 2;
    return toggle == 1;
}

}   // namespace

bool BuildAssetChartModel(const AssetRiskChartData &group, bool yuan, int style, int kind, const QStringList &colours,
                          AssetChartModel &model, QString &error)
{
    error.clear();
    if (kind < 0 || kind > 2) {
        error = QStringLiteral("资产图表类型无效");
        return false;
    }
    AssetChartModel out;
    if (!group.hasAccounts) {
        model = out;
        return true;
    }
    const int n = group.accountNames.size();
    if (n < 1 || n > 5 || group.openingAmounts.size() != n || group.closingAmounts.size() != n
        || group.periodLabels.size() != 2) {
        error = QStringLiteral("资产图表输入无效");
        return false;
    }
    NativeChartSpec &spec = out.spec;
    spec.height = 600;
    spec.axisTitle = QStringLiteral("金额（万元）");
    spec.width = group.wideNumbers ? 1200 : 700;
    spec.darkTheme = style == 7;
    const double divisor = yuan ? 10000.0 : 1.0;
    QVector<int> kept;
    double largest = 0;
    double smallest = 0;
    for (int i = 0; i < n; ++i) {
        const double o = group.openingAmounts.at(i);
        const double c = group.closingAmounts.at(i);
        if (!std::isfinite(o) || !std::isfinite(c) || std::fabs(o / divisor) > 1e12 || std::fabs(c / divisor) > 1e12) {
            error = QStringLiteral("资产图表金额无效");
            return false;
        }
        if (o == 0 && c == 0)
            continue;
        largest = kept.isEmpty() ? qMax(o, c) : qMax(largest, qMax(o, c));
        smallest = kept.isEmpty() ? qMin(o, c) : qMin(smallest, qMin(o, c));
        kept << i;
        spec.categories << group.accountNames.at(i);
    }
    if (kept.isEmpty()) {
        error = QStringLiteral("资产图表没有科目");
        return false;
    }
    const QStringList palette = ChartColoursOrDrawn(colours, spec.darkTheme, 2);
    if (palette.size() != 2 || !ValidColourNames(palette)) {
        error = QStringLiteral("资产图表需要两种有效配色");
        return false;
    }
    spec.lineChart = kind == 2 || (kind == 0 && NextAssetChartIsLine());
    const double range = (largest - smallest) / divisor;
    spec.barLabelShiftPt = range >= 100 ? 15 : 1.5;
    out.valueLabelGap = spec.categories.size() <= 3 ? 0.05 : 0.2;
    spec.seriesLabelOffsets = {RoundToTwoDecimals(range / 30), -RoundToTwoDecimals(range / 15)};
    for (int s = 0; s < 2; ++s) {
        NativeChartSeries series;
        series.name = group.periodLabels.at(s);
        for (const int i : kept) {
            const double value = WanYuanFigure((s == 0 ? group.openingAmounts : group.closingAmounts).at(i), yuan);
            series.values << value;
            series.colors << QColor(palette.at(s));
            series.labels << SectionValueLabel(series.name, value, spec.lineChart);
        }
        spec.series << series;
    }
    out.valid = true;
    model = out;
    return true;
}

bool BuildAssetChartModels(const AssetRiskChartData &data, bool yuan, int style, int kind, const QStringList &colours,
                           QVector<AssetChartModel> &models, QString &error)
{
    error.clear();
    if (kind < 0 || kind > 2) {
        error = QStringLiteral("资产图表类型无效");
        return false;
    }
    if (!data.hasAccounts) {
        models.clear();
        return true;
    }
    const int n = data.accountNames.size();
    if (n < 1 || n > 15 || data.openingAmounts.size() != n || data.closingAmounts.size() != n) {
        error = QStringLiteral("资产图表分组输入无效");
        return false;
    }
    QVector<AssetChartModel> out;
    QStringList groupColours = colours;
    int groupKind = kind;
    for (int k = 0; k < n; k += 5) {
        AssetRiskChartData group = data;
        group.accountNames = data.accountNames.mid(k, 5);
        group.openingAmounts = data.openingAmounts.mid(k, 5);
        group.closingAmounts = data.closingAmounts.mid(k, 5);
        AssetChartModel model;
        if (!BuildAssetChartModel(group, yuan, style, groupKind, groupColours, model, error))
            return false;
        if (k == 0) {
            groupColours = QStringList {model.spec.series.at(0).colors.first().name(), model.spec.series.at(1).colors.first().name()};
            groupKind = model.spec.lineChart ? 2 : 1;
        }
        out << model;
    }
    models = out;
    return true;
}

bool PaintAssetChart(const AssetChartModel &model, QByteArray &png, QString &error, NativeChartLayout *layout,
                     QVector<QRectF> *labelBoxes, QVector<QRectF> *categoryRects)
{
    if (!model.valid) {
        error = QStringLiteral("资产图表结构无效");
        return false;
    }
    SectionChartOptions o;
    o.prefix = QStringLiteral("资产");
    o.widths = {700, 1200};
    o.height = 600;
    o.maxCategories = 5;
    o.minSeries = 2;
    o.referenceWidthFactor = 0.775;
    o.referenceHeight = 462;
    o.labelPt = 10;
    o.categoryPieces = 8;
    o.zeroPairs = true;
    o.labelsPointByPoint = true;
    o.fit = SectionChartOptions::Fit::Columns;
    o.fitWideMessage = QStringLiteral("资产金额标签超出分组列宽");
    o.fitRoomMessage = QStringLiteral("资产金额标签没有足够间距");
    return PaintSectionChart(o, model.spec, model.valueLabelGap, png, error, layout, labelBoxes, categoryRects);
}
