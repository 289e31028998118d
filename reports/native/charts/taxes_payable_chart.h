#pragma once

#include "reports/native/charts/native_chart.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The taxes-payable picture: two bar panels on one canvas, the opening and
// closing balance on the left, revenue, surcharges and income tax of one or
// two periods on the right.
struct TaxesPayableChartData {
    bool present = false;
    NativeChartSpec balanceChart;
    NativeChartSpec relatedChart;
};

bool BuildTaxesPayableChartData(const FinancialStatementSet &statements, int style, const QStringList &colours,
                                TaxesPayableChartData &data, QString &error);
// kind 0 the balance panel, 1 the related panel; each series one value per
// category, in the statement's unit.
bool BuildTaxesPayableChartSpec(NativeChartSpec &spec, const QVector<QVector<double>> &values, bool yuan,
                                const QStringList &seriesNames, const QStringList &colours, int kind, QString &error);
bool ComputeTaxesPayableAxis(const NativeChartSpec &spec, int kind, NativeChartLayout &layout, QString &error);
bool PaintTaxesPayableChart(const TaxesPayableChartData &data, QByteArray &png, QString &error,
                            QVector<NativeChartLayout> *layouts = nullptr);
