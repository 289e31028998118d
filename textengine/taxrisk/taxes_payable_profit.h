#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// The findings on taxes payable against revenue, profit, surcharges and
// income tax: the rules' codes and how one finding is written.
namespace TaxesPayableProfit {

enum Code : int {
    PayableSharpDrop = 0,
    PayableSharpRise,
    ProfitUpPayableDown,
    ProfitDownPayableUp,
    ZeroSurchargesWithRevenue,
    SurchargesTooLow,
    NegativePayableWidening,
    NegativeClosingPayable,
    NegativeOpeningPayable,
    PayableShareBelowIndustry,
    PayableDownTaxesUp,
    TaxesDownPayableUp,
    PayableRiseAboveRevenue,
    PayableDropBeyondRevenue,
    PayableRiseBeyondProfitDrop,
    PayableDropBeyondProfitRise,
    IncomeTaxBurdenLow,
    IncomeTaxBurdenHigh,
    LossWithPositiveIncomeTax,
    IncomeTaxExpenseNegative,
    PayableNearlyCleared,
    ZeroSurchargesNoVat,
    ZeroIncomeTax,
};

// What the rules and the texts read, once.
struct Figures
{
    bool yuan = false;
    bool clear = true;  // the comparison column holds the comparison period
    double P = 0.0;
    double C = 0.0;
    double fixedAssets = 0.0;
    double REV = 0.0, SURCH = 0.0, RND = 0.0, TOTAL = 0.0, TAX = 0.0;
    double NPa = 0.0, NPb = 0.0, REVa = 0.0, REVb = 0.0, SURCHa = 0.0, SURCHb = 0.0, TAXa = 0.0, TAXb = 0.0;
    double TOTALa = 0.0, TOTALb = 0.0;
    double payableFloor = 0.0;
    double burdenFloor = 0.0;
    double burdenCeiling = 0.0;
    bool generalTaxpayer = false;
    bool smallMicro = false;
    QString unit;
    QString periodWord;

    // The 元 wording applies on a yuan statement when a deciding value is
    // below 100 in size.
    bool YuanWording(std::initializer_list<double> deciding) const;
    // FormatAmount, divided by 10000 in the 万 wording of a yuan statement.
    QString Amount(double value, bool yuanWording) const;
};

// Appends the finding of one code: its title, its description and its
// points, drawing in that order.
void WriteGroupOneAndTwo(const Figures &figures, int code, QStringList &titles, QStringList &descriptions,
                         QList<QStringList> &points);
void WriteGroupsThreeToFive(const Figures &figures, int code, QStringList &titles, QStringList &descriptions,
                            QList<QStringList> &points);

// Draws the title and the description, then one point from each pool and
// cuts them to keep at random.
void WriteFinding(const QStringList &titlePool, const QStringList &descriptionPool,
                  const QList<QStringList> &pointPools, int keep, QStringList &titles, QStringList &descriptions,
                  QList<QStringList> &points);

} // namespace TaxesPayableProfit
