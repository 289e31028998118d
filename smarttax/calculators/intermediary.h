#pragma once

#include "smarttax/calculators/calculators.h"

namespace smarttax {

// The limited-company way of an intermediary fee: its input copies and results.
struct CompanyModeCalculation {
    bool exhaustive = true;
    bool bonusCombined = false;
    double companyCost = 0, fund = 0, gross = 0, bossSalary = 0, bonus = 0, social = 0, salary = 0;
    double surcharge = 0, bossBonus = 0, bossMonthlySalary = 0, vat = 0;
    double special = 0;
    int months = 0, region = 0, socialMode = 0, payment = 0;
    QStringList lines;

    void CalcCompany();
    // The plan for a fixed "bossSalary": the boss's monthly salary and bonus, the company income tax,
    // the dividend tax, the salary tax, the total and the bonus flag; writes the way's lines.
    void CalcCompanyWithBossSalary(double fee, double feeVat, double feeSurcharge, double &monthly, double &bossBonusPaid,
                                   double &companyTax, double &dividendTax, double &salaryTax, double &total,
                                   bool &combined);

private:
    double BossDeductions(double &taxBefore) const;
    double EmployerShare() const;
};

// One intermediary fee calculation: the inputs, the six ways and their summaries.
struct IntermediaryComparison {
    CalculatorValues values;
    QString error;
    CompanyModeCalculation company;
    bool extraSocial = false;
    bool employeeBonusCombined = false, employeeBeforeBonusCombined = false, labourBonusCombined = false,
         companyBonusCombined = false;
    double cost = 0, booksTax = 0, partnershipCost = 0, partnershipTax = 0, fund = 0;
    double employeeTax = 0, employeeBonus = 0, employeeTaxBefore = 0, employeeMonthlySalary = 0;
    double assessedTax = 0, assessedRate = 0, gross = 0;
    double labourNet = 0, labourSurcharge = 0, labourAnnualTax = 0, labourWithheldTax = 0, labourTaxable = 0, labourVat = 0;
    double exemptAmount = 0, bonus = 0, social = 0, businessSurcharge = 0, businessVat = 0, salary = 0;
    double companyCost = 0, companySurcharge = 0, bossSalary = 0, companyBossBonus = 0, companyBossMonthlySalary = 0,
           companyVat = 0, special = 0;
    int region = 0, months = 0, socialMode = 0, payment = 0;
    QStringList booksLines, partnershipLines, employeeLines, assessedLines, labourLines, companyLines;

    void CompareIntermediaryModes();
    void CalcGZ(double fee);
    void CalcLWBC(double fee);
    void CalcHDGTH(double fee);
    void CalcCZGTH(double fee);
    void CalcGDHH(double fee);
};

// Quarters of the months a fee is received in (1 to 4).
int FeeQuarters(int months);
// VAT of a small-scale taxpayer on the fee and its halved surcharges.
void SmallScaleFeeVat(double fee, int payment, int months, int region, double &vat, double &surcharge);

void CalculateIntermediary(const CalculatorValues &values, QStringList &lines, QString &error, QStringList *report);

} // namespace smarttax
