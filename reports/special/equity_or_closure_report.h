#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QList>
#include <QString>

// The report step of the smart-tax scenarios "equity-structure" and
// "company-closure" (every id other than "equity-structure" is treated as
// the closure): checks the scenario's inputs, has the report written, makes
// it self-contained, appends the parameter section and puts the finished
// result, or a failed one naming the offending input, into *output.
// prepared is the result the dispatcher has prepared (basis, figures); its
// figures are read through a copy, a missing key reading 0. catalogue is the
// scenario catalogue the parameter table is drawn from. Reentrant; reads
// only its arguments and the built-in report resources.
void BuildEquityOrClosureReport(smarttax::SmartTaxResult *output, const smarttax::SmartTaxRequest &request,
                                smarttax::SmartTaxResult prepared, const QList<smarttax::SmartTaxScenario> &catalogue);

// The failure form: ok false, the message and the key set, rows and report
// cleared (summary and notes kept), the working result moved into *output.
void FailReportResult(smarttax::SmartTaxResult *output, smarttax::SmartTaxResult &working, const QString &message,
                      const QString &failingKey);
