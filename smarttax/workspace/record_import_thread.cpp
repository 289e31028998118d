#include "smarttax/workspace/record_import_thread.h"

#include "smarttax/payroll/records/scenario_record_import.h"

SmartTaxRecordImportThread::SmartTaxRecordImportThread(const QString &path, const smarttax::SmartTaxScenario &scenario,
                                                       QObject *workspace)
        : QThread(workspace), m_path(path), m_scenario(scenario)
{ }

void SmartTaxRecordImportThread::run()
{
    m_ok = smarttax::ImportScenarioRecords(m_path, m_scenario, &m_rows, &m_names, &m_error);
}
