#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace smarttax {

// One employee's month of cumulative withholding at one employer. Money is
// signed 64-bit cents throughout. The first eleven fields are inputs; the
// last five are filled by the run.
struct PayrollEmployee {
    QString name;
    qint64 cumulativeIncome = 0;
    qint64 cumulativeDeduction = 0;   // basic deduction, at most 60,000 yuan
    qint64 cumulativeSpecialDeduction = 0;
    qint64 cumulativeAdditionalDeduction = 0;
    qint64 cumulativeTaxPaid = 0;
    qint64 socialInsurance = 0;
    qint64 housingFund = 0;
    qint64 additionalDeduction = 0;
    qint64 salaryAmount = -1;   // -1: not entered
    bool netIsInput = false;   // salaryAmount is the take-home target

    qint64 grossPay = 0;
    qint64 netPay = 0;   // may be negative
    qint64 periodTax = 0;
    qint64 cumulativeTaxable = 0;
    qint64 appliedDeduction = 0;
};

struct MonthlyWithholdingResult {
    bool ok = false;
    QString message;
    QList<PayrollEmployee> employees;
    qint64 grossTotal = 0;
    qint64 netTotal = 0;
    qint64 taxTotal = 0;
};

// Column indexes of the monthly payroll table, shared by the panel, the
// import, the workbook and the HTML table.
namespace PayrollColumn {
enum : int {
    Name = 0,
    CumulativeIncome,
    CumulativeDeduction,
    CumulativeSpecialDeduction,
    CumulativeAdditionalDeduction,
    CumulativeTaxPaid,
    GrossPay,
    NetPay,
    SocialInsurance,
    HousingFund,
    AdditionalDeduction,
    PeriodTax,
    Count
};
}

// The twelve column texts, in column order.
QStringList PayrollColumnHeaders();

constexpr qint64 kPayrollMaxCents = 100000000000LL;   // 10 亿元
constexpr qint64 kPayrollMaxDeductionCents = 6000000;   // 60,000 yuan
constexpr int kPayrollMaxEmployees = 200;

// deductionMode 0: the cumulative figures are the previous period's and this
// month adds 5,000 yuan of basic deduction; 1: cumulativeDeduction already
// includes this month. Fails whole on the first bad record.
MonthlyWithholdingResult RunMonthlyWithholding(const QList<PayrollEmployee> &employees, int deductionMode);

// The record with its computed fields set for gross cents; no validation.
PayrollEmployee ComputeEmployeeMonth(const PayrollEmployee &employee, qint64 gross, int deductionMode);

// Plain yuan with up to two decimals ("12.3", "7"), no sign, grouping or
// leading zeros, at most 10 亿元.
bool ParseMoneyText(const QString &text, qint64 *cents);

// "1234.56", "-0.05", "0.00".
QString FormatCents(qint64 cents);

}   // namespace smarttax
