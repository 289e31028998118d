#pragma once

#include <QString>

// The Chinese message for a payroll-mail error code; every code has one.
QString PayslipErrorMessage(const QString &code);
