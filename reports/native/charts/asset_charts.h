#pragma once

#include "reports/native/charts/native_chart.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// What the asset pages hand to their charts: the kept accounts in the
// chapter's fixed order with both amounts in the statement's unit.
struct AssetRiskChartData {
    bool hasAccounts = false;
    bool wideNumbers = false;    // the wide page layout: charts 1200 px wide
    QStringList accountNames;
    QStringList periodLabels;    // opening, closing, without measure words
    QVector<double> openingAmounts;
    QVector<double> closingAmounts;
    QList<QStringList> tableRows;
    QList<QStringList> detailRows;
};

struct AssetChartModel {
    bool valid = false;
    NativeChartSpec spec;
    double valueLabelGap = 0;
};

// One chart per group of five accounts, all with the first chart's colours
// and kind. kind 0 alternates bars and lines from chapter to chapter, 1 bars,
// 2 lines; colours: empty or two names.
bool BuildAssetChartModels(const AssetRiskChartData &data, bool yuan, int style, int kind, const QStringList &colours,
                           QVector<AssetChartModel> &models, QString &error);
bool BuildAssetChartModel(const AssetRiskChartData &group, bool yuan, int style, int kind, const QStringList &colours,
                          AssetChartModel &model, QString &error);
// 700 or 1200 x 600 px, cropped; each value label moved to a free spot of its
// category's column.
bool PaintAssetChart(const AssetChartModel &model, QByteArray &png, QString &error,
                     NativeChartLayout *layout = nullptr, QVector<QRectF> *labelBoxes = nullptr, QVector<QRectF> *categoryRects = nullptr);
