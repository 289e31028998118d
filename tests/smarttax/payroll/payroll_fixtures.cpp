/*
 * Writes four blank templates with the program's own builders, then has a Python script fill them
 * in the same folder. Templates and script thus have to agree on file names and layout.
 */
#include "tests/smarttax/payroll/payroll_fixtures.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/payroll/batch_planning_workbook.h"
#include "smarttax/payroll/payroll_workbook.h"
#include "smarttax/payroll/records/record_csv.h"
#include "tests/support/fixture_script.h"

#include <QDir>
#include <QFile>

namespace {

// Empty bytes count as a failure, which is how an unknown scenario id from RecordTemplate is
// noticed.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray RecordTemplate(const QString &id)
{
    for (const smarttax::SmartTaxScenario &scenario : smarttax::BuildScenarioCatalogue()) {
        if (scenario.id == id)
            return smarttax::BuildRecordTemplateCsv(scenario);
    }
    return QByteArray();
}

}   // namespace

QString MakePayrollFixtures(const QString &folder)
{
    const QDir dir(folder);
    // The first failed write ends the chain, and the script is then not started.
    if (!Write(dir.filePath(QStringLiteral("template_payroll.xlsx")), smarttax::BuildPayrollWorkbook({}, nullptr, 0))
        || !Write(dir.filePath(QStringLiteral("template_batch.xlsx")), smarttax::BuildBatchPlanningTemplateXlsx())
        || !Write(dir.filePath(QStringLiteral("template_reduction.csv")),
                  RecordTemplate(QStringLiteral("capital-reduction")))
        || !Write(dir.filePath(QStringLiteral("template_people.csv")), RecordTemplate(QStringLiteral("people-planning"))))
        return QStringLiteral("the templates could not be written");
    // Runs last because it needs the templates on disk; its result is passed on as the outcome.
    return RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/smarttax/payroll/make_payroll_workbooks.py"),
                            {folder});
}
