#pragma once

#include <QList>
#include <QString>

namespace smarttax {

// Cumulative monthly withholding of one employee at one employer in one tax
// year, in int64 cents. Pure; safe on any thread.

constexpr qint64 kWithholdingAmountLimit = 100000000000LL;   // 1,000,000,000 yuan

struct WithholdingMonthRow {
    int month = 0;
    bool netTarget = false;   // amount is the net pay wanted
    qint64 amount = 0;
    qint64 exempt = 0;
    qint64 social = 0;
    qint64 special = 0;
    qint64 other = 0;
    qint64 relief = 0;
};

struct WithholdingInput {
    int year = 0;
    int entryMonth = 0;
    int deductionMode = 0;   // 0 ordinary, 1 first salary of the year, 2 full-year 60000
    qint64 priorGross = 0;
    qint64 priorExempt = 0;
    qint64 priorSocial = 0;
    qint64 priorSpecial = 0;
    qint64 priorOther = 0;
    qint64 priorRelief = 0;
    qint64 priorPaid = 0;
    QList<WithholdingMonthRow> rows;
};

struct WithholdingMonthResult {
    int month = 0;
    qint64 gross = 0;
    qint64 net = 0;
    qint64 monthTax = 0;
    qint64 cumulativeTaxable = 0;
    qint64 cumulativeBasicDeduction = 0;
    qint64 cumulativeWithheld = 0;
};

struct WithholdingTotals {
    qint64 income = 0;
    qint64 exempt = 0;
    qint64 social = 0;
    qint64 special = 0;
    qint64 other = 0;
    qint64 relief = 0;
    qint64 withheld = 0;
};

struct WithholdingOutcome {
    bool ok = false;
    QString message;
    QList<WithholdingMonthResult> months;
    qint64 income = 0;
    qint64 exempt = 0;
    qint64 social = 0;
    qint64 special = 0;
    qint64 other = 0;
    qint64 relief = 0;
    qint64 withheld = 0;
};

WithholdingOutcome ComputeCumulativeWithholding(const WithholdingInput &input);
WithholdingMonthResult MonthlyWithholdingStep(const WithholdingTotals &before,
                                              const WithholdingMonthRow &row, qint64 gross,
                                              qint64 cumulativeBasicDeduction);

} // namespace smarttax
