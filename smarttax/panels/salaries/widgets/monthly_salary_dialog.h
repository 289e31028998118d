#pragma once

#include "smarttax/panels/salaries/salary_measurement.h"

class QDialog;
class QWidget;

namespace smarttax {

// The month-by-month withholding of a wage result as a modeless dialog
// (object name salaryMonthlyDialog, deleted when closed), or null with the
// engine's message when the months cannot be computed.
QDialog *CreateMonthlySalaryDialog(const SalaryWageResult &result, QWidget *parent, QString *message);

}   // namespace smarttax
