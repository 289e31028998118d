#pragma once

#include "reports/pptx/report_slides.h"
#include "vavorari/records/financial_vavorari_result.h"

#include <QList>
#include <QString>

// Paints one paired horizontal bar chart as a PNG at path and records its
// data in charts under the path's file name (also when saving fails). False
// with "无法保存报告图表：<path>" when the picture cannot be saved.
bool PaintChangeChart(const QList<StatementTrendRow> &rows, const QString &title, const QString &firstSeries,
                      const QString &secondSeries, const QString &path, QString &error, ReportChartMap &charts);

// The sixteen pictures of the generic pages into folder, in page order;
// stops at the first failure. Works on any thread.
bool PaintReportCharts(const FinancialVavorariResult &result, const QString &folder, QString &error,
                       ReportChartMap &charts);
