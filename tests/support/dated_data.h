#pragma once

#include <QString>

// Shipped yearly data (deduction rules) counts only in its own year. Tests
// that use it as shipped write a copy for the year they run in, so they
// keep working past the shipped year. Returns the copy's path, or an empty
// text when the source cannot be read or the copy written.
QString WriteDataForYear(const QString &sourcePath, const QString &folder, int year);
