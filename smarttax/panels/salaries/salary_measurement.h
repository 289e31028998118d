#pragma once

#include "smarttax/engine/cumulative_withholding.h"
#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

#include <QString>

namespace smarttax {

// The salary page's own measurements, in cents and on the caller's thread:
// the year's wage tax under cumulative withholding, the separately taxed
// year-end bonus with its critical interval, and both taxed together against
// separately. Nothing throws; a failure is a message and a field key.

constexpr qint64 kSalaryLargestCents = 100000000000LL;
constexpr qint64 kSalaryBasicDeductionCents = 500000;

struct SalaryWageRequest {
    qint64 salary = 0;
    qint64 bonus = 0;
    qint64 social = 0;
    qint64 fund = 0;
    qint64 special = 0;
    bool annualBasis = true;
    int months = 12;
    int linkedMode = 0;   // 0 typed, 1 social from the region, 2 social and fund from the region
    SocialContributionChoice socialChoice;
    DeductionChoice deductionChoice;
};

struct SalaryWageResult {
    bool ok = false;
    QString message;
    QString fieldKey;
    int months = 12;
    qint64 gross = 0;
    qint64 social = 0;
    qint64 fund = 0;
    qint64 deductions = 0;
    qint64 taxable = 0;
    qint64 tax = 0;
    qint64 net = 0;
    qint64 special = 0;
    qint64 supplementary = 0;
    qint64 certificate = 0;
    bool medical = false;
};

struct SalaryBonusResult {
    bool ok = false;
    QString message;
    qint64 bonus = 0;
    qint64 tax = 0;
    qint64 net = 0;
    qint64 threshold = 0;
};

struct SalaryCombinedResult {
    bool ok = false;
    QString message;
    QString fieldKey;
    SalaryWageResult wage;
    SalaryBonusResult bonus;
    qint64 combinedTax = 0;
    qint64 separateTax = 0;
    qint64 combinedNet = 0;
    qint64 separateNet = 0;
};

// Half away from zero.
qint64 RoundCents(double value);

// At most two decimals in yuan, six in ten-thousand yuan; 0 to the largest amount.
bool ParseAmountCents(const QString &text, bool tenThousand, bool emptyAllowed, qint64 &cents);

SalaryWageResult MeasureSalaryTax(const SalaryWageRequest &request);
SalaryBonusResult MeasureBonusTax(qint64 bonus);
SalaryCombinedResult MeasureCombinedTax(const SalaryWageRequest &request);

// The wage result spread evenly over its months (the remainder of cents in
// the last month) as the employer's cumulative withholding input of 2026;
// the once-a-year certificate and medical deductions stay out of the months.
WithholdingInput SalaryMonthlyWithholdingInput(const SalaryWageResult &result);

// Fixed two decimals, no separators.
QString CentsText(qint64 cents);

QString SalaryWageBody(const SalaryWageResult &result);
QString SalaryBonusBody(const SalaryBonusResult &result);
QString SalaryCombinedBody(const SalaryCombinedResult &result);

}   // namespace smarttax
