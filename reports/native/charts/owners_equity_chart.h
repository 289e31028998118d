#pragma once

#include "reports/native/charts/native_chart.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// What the owners'-equity table hands to its chart: the six items in their
// fixed order with both amounts in the statement's unit, and the table.
struct OwnersEquityChartData {
    bool ready = false;
    QStringList itemNames;
    QVector<double> openingAmounts;
    QVector<double> closingAmounts;
    double openingTotal = 0;
    double closingTotal = 0;
    QVector<QStringList> tableRows;
};

struct OwnersEquityChart {
    bool ready = false;
    NativeChartSpec spec;
    double lineLabelShift = 0.05;
};

// chartType 0 alternates bars and lines from deck to deck, 1 bars, 2 lines;
// colours: empty or two names.
bool BuildOwnersEquityChart(const OwnersEquityChartData &data, bool yuan, int style, int chartType,
                            const QStringList &colours, OwnersEquityChart &chart, QString &error);
// 700 x 600 px, cropped.
bool PaintOwnersEquityChart(const OwnersEquityChart &chart, QByteArray &png, QString &error,
                            NativeChartLayout *layout = nullptr, QVector<QRectF> *labelBoxes = nullptr);
