#pragma once

#include "reports/native/charts/native_chart.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// What the profit-and-gains tables hand to their chart: the selected gain and
// loss lines with both columns in the statement's unit.
struct ProfitGainsChartData {
    bool hasItems = false;
    bool secondColumnCumulative = false;
    QStringList itemNames;
    QStringList columnLabels;   // second column, first column
    QVector<double> secondAmounts;
    QVector<double> firstAmounts;
    QVector<QStringList> tableRows;
    QVector<QStringList> detailRows;
};

struct ProfitGainsChartModel {
    bool visible = false;
    NativeChartSpec spec;
    double labelSpread = 0;
};

// kind 0 alternates bars and lines from deck to deck, 1 bars, 2 lines (bars
// for two categories or fewer); colours: empty or four names.
bool BuildProfitGainsChartModel(const ProfitGainsChartData &data, bool yuan, int style, int kind,
                                const QStringList &colours, ProfitGainsChartModel &model, QString &error);
// 700 x 600 px, cropped; labels moved to free heights of the plot.
bool PaintProfitGainsChart(const ProfitGainsChartModel &model, QByteArray &png, QString &error,
                           NativeChartLayout *layout = nullptr, QVector<QRectF> *labelRects = nullptr, QVector<QRectF> *categoryRects = nullptr);
