#pragma once

#include "smarttax/engine/scenario_dispatcher.h"

#include <optional>

namespace smarttax {

// The confirmed social-contribution region and special deductions that an
// annual plan works with; each is absent when the request does not use it.
struct PlanningChoices {
    std::optional<SocialContributionChoice> social;
    std::optional<DeductionAmounts> deductions;
};

// Checks the request's planning choices against the reference data of the
// run's registry. A usable region puts its bases, rates and contributions
// into the run's values and the result's figures. On a refusal the result is
// failed (message and field key) and false is returned.
bool ResolvePlanningChoices(ScenarioRun &run, SmartTaxResult &result, PlanningChoices &choices);

} // namespace smarttax
