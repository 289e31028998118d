#pragma once

#include "reports/native/charts/native_chart.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// What the revenue, cost and expense tables hand to their charts. Amounts are
// in the statement's unit; the 收入成本率 row has no chart entry.
struct RevenueCostExpenseChartData {
    bool ready = false;
    bool secondColumnCumulative = false;
    QVector<int> ruleCodes;
    QVector<QStringList> revenueCostRows;
    QVector<QStringList> expenseRows;
    QStringList revenueCostNames;
    QStringList expenseNames;
    QVector<double> revenueCostSecond;
    QVector<double> revenueCostFirst;
    QVector<double> expenseSecond;
    QVector<double> expenseFirst;
    int revenueCostPage = 32;
    int expensePage = 34;
};

struct RevenueCostExpenseChart {
    bool ready = false;
    NativeChartSpec spec;
    double lineLabelShift = 0.05;
};

// "收入成本相关数据" (bars) and "相关费用支出汇总" (line), or nothing when the
// section was dropped. periodLabels: second column label, first column label.
bool BuildRevenueCostExpenseCharts(const RevenueCostExpenseChartData &data, bool yuan, const QStringList &periodLabels,
                                   int style, const QStringList &colours, QVector<RevenueCostExpenseChart> &charts,
                                   QString &error);
// 600 x 370 px, cropped; the expense chart without lines is a fixed notice.
bool PaintRevenueCostExpenseChart(const RevenueCostExpenseChart &chart, QByteArray &png, QString &error,
                                  NativeChartLayout *layout = nullptr, QVector<QRectF> *labelBoxes = nullptr);
