#pragma once

#include "reports/native/native_template_edits.h"
#include "textengine/taxrisk/tax_risk_score.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// The tax-health gauge (score summary page) and radar (dimension page).
struct TaxHealthChartModel {
    int score = 0;
    double needleAngle = 180;   // degrees counter-clockwise from 3 o'clock
    QColor needleColour;
    QStringList axisNames;      // 6, or 7 with the profit-and-gains dimension
    QVector<double> axisValues; // 0 to 10
    QColor radarColour;
    QColor labelColour;
};

// style 7 is the dark one; an empty radarColour draws one at random.
bool BuildTaxHealthChartModels(const TaxRiskScore &score, int style, const QString &radarColour,
                               TaxHealthChartModel &model, QString &error);
// 640 x 480 px, not cropped.
bool PaintTaxGauge(const TaxHealthChartModel &model, QByteArray &png, QString &error);
// "fs.png" on page 101.
bool PlaceTaxGaugeImage(const QByteArray &png, NativeTemplateEdits &deck, QString &error);
// Cropped to its content on a 600 x 500 canvas.
bool PaintTaxRadar(const TaxHealthChartModel &model, QByteArray &png, QString &error);
// "radar.png" on page 103 when seventhDimension, else 102.
bool PlaceTaxRadarImage(const QByteArray &png, bool seventhDimension, NativeTemplateEdits &deck, QString &error);
