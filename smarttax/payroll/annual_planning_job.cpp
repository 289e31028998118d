#include "smarttax/payroll/annual_planning_job.h"

#include "smarttax/calculators/scenario_table.h"

namespace smarttax {

void AnnualPlanningJob::run()
{
    result = RunScenarioCalculation(request);
}

}   // namespace smarttax
