#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/panels/salaries/minimum_wage_data.h"

#include <QString>

namespace smarttax {

// The confirmed choices of the bonus planning page; the workspace owns the
// record and empties it when the page is reset.
struct BonusPlanningChoices {
    SocialContributionChoice social;
    DeductionChoice deductions;
    MinimumWageChoice minimumWage;
};

// The confirmed choices of the salary raise page, owned by the workspace.
struct SalaryRaiseChoices {
    SocialContributionChoice social;
    DeductionChoice deductions;
};

// What the workspace keeps for the multi-source income page across
// rebuilds of its form.
struct MultiSourceSettings {
    SocialContributionChoice socialChoice;
    DeductionChoice deductionChoice;
    QString customMinimumText;   // as typed, in customMinimumUnit
    int customMinimumUnit = 0;   // 0 yuan, 1 ten-thousand yuan
    double minimumWage = 0;   // yuan, tier 1 of the confirmed region
    QString minimumWageRegion;
    bool minimumWageConfirmed = false;
};

}   // namespace smarttax
