#pragma once

#include <QString>

// Hides most of a company name for reports that can be shared: n < 3 code
// points become n asterisks; 3..6 keep the first and last; 7 or more keep
// the first 2 and last 4, with "******" between. Unchanged without mask.
QString MaskCompanyName(const QString &name, bool mask);
