#pragma once

#include "reports/native/charts/native_chart.h"

// Two series over 1 to 32 categories, as lines with markers and a legend or
// as bar pairs; every layout choice comes from the chart settings (sizes 400 x 300 to
// 4096 x 4096, fonts 1 to 36 pt, title, axis title, label offsets).
bool PaintComparisonChart(const NativeChartSpec &spec, QByteArray &png, QString &error,
                          NativeChartLayout *layout = nullptr);
