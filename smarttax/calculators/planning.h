#pragma once

#include "smarttax/calculators/calculators.h"
#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

#include <optional>

namespace smarttax {

// The salary plans of one person (annual planning), of one income shared by
// several persons, and of one row of a batch.

struct AnnualSalaryPlan {
    CalculatorValues values;          // reading a missing key adds it with 0
    QMap<QString, double> figures;    // "sb", "gjj"
    QList<QStringList> rows;          // the profit comparison, 3 rows of 6 cells
    QStringList lines;
    QString error;
    double monthlyFund = 0;
    double salaryTax = 0;
    double taxableIncome = 0;
    double separateBonus = 0;
    double monthlySocial = 0;
    double monthlySalary = 0;
    double monthlySpecial = 0;
    int salaryMonths = 0;
    const SocialContributionChoice *socialChoice = nullptr;   // not owned
    const DeductionAmounts *deductions = nullptr;             // not owned

    double Value(const char *key);
    double MonthlySocialContribution(double base) const;
    double MonthlyFundContribution(double base) const;
    // The contributions of a salary taken as the base, clamped into the form's ranges.
    double SocialAt(double salary) const;
    double FundAt(double salary) const;
    QList<double> SalaryCandidates(double start, double gross, int months, double special, bool fundLinked,
                                   double fixedFund) const;
};

void PlanAnnualSalary(AnnualSalaryPlan &plan);
void PlanAnnualIncome(const CalculatorValues &values, const std::optional<SocialContributionChoice> &social,
                      const std::optional<DeductionAmounts> &deductions, QList<QStringList> &rows, QStringList &lines,
                      QMap<QString, double> &figures, QString &error);
// The note of what the net income has had taken off, or nothing.
QString TakenOffNote(bool taxed, bool social, bool fund);

// One income shared by 2 to 5 persons.
struct PeoplePlan {
    CalculatorValues values;
    QMap<QString, double> figures;   // stays empty
    QList<QStringList> rows;         // 6 rows of 10 cells: five persons, then the total
    QStringList lines;
    QString error;
    double fundTotal = 0;
    double specialTotal = 0;
    double socialTotal = 0;
    double personFund[5] = {};
    double personSpecial[5] = {};
    double personSocial[5] = {};
    double sharedIncome = 0;
    int personCount = 0;
    int salaryMonths = 0;

    // The salaries, bonuses and taxes of the persons and the total row.
    void FillShareRows();
};

// The checks, the persons' amounts and the single-recipient explanation.
void PlanPeopleShares(PeoplePlan &plan);
void PlanPeopleIncome(const CalculatorValues &values, const QList<QMap<QString, double>> &persons,
                      QList<QStringList> &rows, QStringList &lines, QMap<QString, double> &figures, QString &error);

// One batch row; false when the income is not above 0 or cannot carry the contributions.
bool PlanBatchPerson(double income, double social, double fund, double special, double &salary, double &bonus,
                     double &tax, double &rate, double &net);

} // namespace smarttax
