#pragma once

#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The six owners'-equity items both tax decks judge, in their fixed order
// (实收资本, 资本公积, 未分配利润, 盈余公积, 其他综合收益, 专项储备), each
// with its risk text generator.
using EquityItemRisks = QStringList (*)(const FinancialStatementSet &, double, double, QString &, QString &, int,
                                        int);

struct TaxEquityItem
{
    const char *name;
    EquityItemRisks risks;
};

constexpr int kTaxEquityItemCount = 6;
constexpr int kTaxEquityRetainedEarnings = 2;

const TaxEquityItem &TaxEquityItemAt(int index);
// One column of the item, 0 when missing; paid-in capital is the first
// non-zero of 实收资本(或股本)净额, 实收资本(或股本) and 实收资本.
double TaxEquityItemAmount(const FinancialStatementSet &statements, int index, bool opening);
