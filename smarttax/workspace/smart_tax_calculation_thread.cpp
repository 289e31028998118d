#include "smarttax/workspace/smart_tax_calculation_thread.h"

#include "smarttax/calculators/scenario_table.h"

SmartTaxCalculationThread::SmartTaxCalculationThread(const smarttax::SmartTaxRequest &request, QObject *workspace)
        : QThread(workspace), m_request(request)
{ }

void SmartTaxCalculationThread::run()
{
    // Only the result is written here; the GUI thread reads it after finished.
    m_result = smarttax::RunScenarioCalculation(m_request);
}
