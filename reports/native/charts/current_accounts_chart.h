#pragma once

#include "reports/native/charts/native_chart.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// What the current-accounts pages hand to their chart: the accounts that are
// not zero, in the section's fixed order, with their closing amounts in the
// statement's unit.
struct CurrentAccountsChartData {
    QStringList accountNames;
    QVector<double> amounts;
    QString keyAccount;   // the largest account when the page shows a key box
    int summaryPage = -1;
};

// "相关往来科目汇总": one series, a colour per account position; bars or a
// line (alternating from deck to deck), horizontal bars for all nine.
struct CurrentAccountsChartModel {
    bool valid = false;
    bool nineAccounts = false;
    NativeChartSpec spec;
    QColor baseColour;   // line and markers of the line form
    double labelGap = 0; // 万元 between a line point and its label
};

// selector 0 alternates bars and line, 1 bars, 2 line (bars for nine
// accounts); an invalid baseColour draws one.
bool BuildCurrentAccountsChartModel(const CurrentAccountsChartData &data, bool yuan, int style, int selector,
                                    const QColor &baseColour, CurrentAccountsChartModel &model, QString &error);
bool PaintCurrentAccountsChart(const CurrentAccountsChartModel &model, QByteArray &png, QString &error,
                               NativeChartLayout *layout = nullptr);
