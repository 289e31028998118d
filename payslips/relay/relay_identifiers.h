#pragma once

#include "common/sha256_hex.h"

#include <QByteArray>
#include <QString>

// Payroll-mail identifiers are canonical UUIDs: 36 lower-case hex characters
// in the 8-4-4-4-12 grouping, no braces, not the null UUID.
bool IsCanonicalUuid(const QString &text);
// A new random UUID in canonical form.
QString NewUuidText();
