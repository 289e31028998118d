#pragma once

#include "smarttax/payroll/records/record_csv.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace smarttax {

struct SmartTaxScenario;

// One imported row: a value (yuan) for every record column of the scenario.
using RecordRow = QMap<QString, double>;

// Reads the record table of a scenario from a CSV file or, for any other
// suffix, a workbook through the spreadsheet worker. On success the rows and
// their names (parallel, empty without a name column) replace *rows and
// *names and *message is emptied; on failure only *message changes. Blocks
// while the worker runs: call it on an import thread. Holds no state, so
// imports may run side by side.
bool ImportScenarioRecords(const QString &path, const SmartTaxScenario &scenario, QList<RecordRow> *rows,
                           QStringList *names, QString *message);

// Finds the header among the first 20 rows, maps it to the scenario's record
// columns and validates every data row. *headerFound, when given, tells
// whether a header row was accepted, also when a row then failed.
bool MapRecordRows(const TextTable &table, const SmartTaxScenario &scenario, QList<RecordRow> *rows, QStringList *names,
                   QString *message, bool *headerFound = nullptr);

}   // namespace smarttax
