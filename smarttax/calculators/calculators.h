#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The calculations of the calculator scenarios. Each reads the checked values
// (amounts in yuan; a missing key reads as 0), appends its explanation, one
// HTML paragraph per entry, and fails by setting the error text. None throws
// and none keeps state.
using CalculatorValues = QMap<QString, double>;

void CalculateEquityIncome(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateInvoiceUplift(const CalculatorValues &values, QStringList &lines, QString &error,
                            double *figure);
void CalculatePersonalLoan(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateCorporateLoan(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateVehicleRental(const CalculatorValues &values, QStringList &lines, QString &error);

// Labour and business income invoiced through the tax office. The net
// back-solvers answer an amount whose forward calculation gives the net.
void CalculateLaborNet(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculatePersonalBusiness(const CalculatorValues &values, QStringList &lines);
void CalculatePersonalBusinessNet(const CalculatorValues &values, QStringList &lines);
void CalculatePersonalBusinessNetAssessed(const CalculatorValues &values, QStringList &lines);
// Retirement under the gradual delay from 2025, and the pension estimate.
void CalculateRetirementAge(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculatePension(const CalculatorValues &values, QStringList &lines, QString &error);
// A yyyymmdd number as a date; an impossible date is invalid.
QDate DateFromYmdNumber(double number);

void CalculatePropertySale(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateSeverance(const CalculatorValues &values, QStringList &lines, QString &error);
// The yyyymmdd text n years earlier; 29 February falls back to the 28th.
QString YearsBeforeYmdText(const QString &ymd, int years);
// Whole years of service between two "yyyy-MM-dd" texts and the remainder
// class: 0 none, 1 under half a year, 2 half a year or more.
void CountServiceYears(const QString &start, const QString &end, int &years, int &remainderClass);

// The monthly table and the annual rows of "internet-labor"; false with the
// result's message set when no month has income.
bool InternetLaborTable(const CalculatorValues &values, SmartTaxResult &result, QString &table);
void CalculateInternetLabor(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateCapitalAssessment(const CalculatorValues &values, QStringList &lines, QString &error);
// The texts of the movable-goods and intangible contribution forms.
void AssessContributionProcess(const QString &form, const CalculatorValues &values, QStringList &lines);
void AssessIntangibleContribution(const QString &form, const CalculatorValues &values, QStringList &lines);

// The business-entity comparison as markup runs (calculator_markup.h).
void CalculateBusinessEntity(const CalculatorValues &values, QStringList &lines, QString &error);
double ExplainSmallScaleVatExemption(const CalculatorValues &values, const QString &leadIn, QStringList &runs);
double ExplainGeneralTaxpayerVat(const CalculatorValues &values, QStringList &runs);

// Eight rows of nine cells, quotes in cells 2 to 8; best is the quote
// number of the best column, left unchanged when none is quoted.
void CalculateProcurement(const CalculatorValues &values, QList<QStringList> &table, int &best);

// The comparison calculators: income forms (four columns), salary raise and bonus planning.
void IncomeFormSalaryBonus(const CalculatorValues &values, QStringList &lines, QString &error);
void IncomeFormLabour(const CalculatorValues &values, QStringList &lines, QString &error);
void IncomeFormAssessedBusiness(const CalculatorValues &values, QStringList &lines, QString &error);
void IncomeFormBooksBusiness(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateSalaryRaise(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateBonusPlanning(const CalculatorValues &values, QStringList &lines, QString &error);

void CalculateMultiSourceIncome(const CalculatorValues &values, QStringList &lines, QString &error);

// The company's income-tax class in the boss income plan.
enum CompanyType { SmallLowProfitCompany = 0, HighTechCompany = 1, GeneralCompany = 2 };

// How much of a company's profit its owners draw as salary and bonus.
struct BossIncomePlan {
    bool searchAll = true;   // false: only the first candidate pay
    double cost = 0;         // other yearly costs taken from the profit
    double fund = 0;
    double otherBonus = 0;   // one-off bonus from another employer
    double social = 0;
    double profit = 0;
    double otherMonthlySalary = 0;
    double special = 0;
    CompanyType companyType = GeneralCompany;
    int people = 1;
    QStringList lines;
};
void PlanBossIncome(BossIncomePlan &plan);
void CalculateBossIncome(const CalculatorValues &values, QStringList &lines, QString &error);

// VAT of a small-scale taxpayer at 1 % with its halved surcharges, and the
// VAT-free amount used: 0, 300000 (received at once) or 1200000 (by quarter).
void SmallScaleVat(double gross, int payment, int region, double &vat, double &surcharge, double &freeAmount);

// The company side of the individual business versus company comparison
// when the boss's pay is searched.
struct SmallCompanyPlan {
    bool searchAll = true;
    bool otherEmployer = false;
    double cost = 0;
    double fund = 0;
    double otherBonus = 0;
    double social = 0;
    double gross = 0;
    double otherMonthlySalary = 0;
    double special = 0;
    int region = 0;
    int payment = 0;
    QStringList lines;
};
void CompareSmallCompany(SmallCompanyPlan &plan);
// Checks the inputs (error set, nothing written) and writes both sides.
void CompareIndividualAndCompany(const CalculatorValues &values, QString &error, QStringList &lines);
void CalculateIndividualCompany(const CalculatorValues &values, QStringList &lines, QString &error);

// The per-shareholder table of a capital reduction (ten cells a row, a
// totals row last) with each shareholder's tax verdict in cell 9.
void CalculateCapitalReduction(const CalculatorValues &values, const QList<QMap<QString, double>> &records,
                               QList<QStringList> &table, QString &error);
void AssessCapitalReduction(const CalculatorValues &values, QList<QStringList> &table, int count, QString &error);
// Each "%s" of the pattern in turn replaced by the next text.
QString FillPlaceholders(const QString &pattern, const QStringList &texts);

// VAT of an amount with VAT at 1 % and the halved surcharge by region; a
// region outside 0 to 2 leaves the surcharge as it was.
void SplitPersonalBusinessVat(int region, double amount, double &vat, double &surcharge);

} // namespace smarttax
