#include "smarttax/panels/salaries/bonus_planning_task.h"

#include "smarttax/calculators/scenario_table.h"

namespace smarttax {

void BonusPlanningTask::run()
{
    result = RunScenarioCalculation(request);
}

}   // namespace smarttax
