#pragma once

#include <QByteArray>
#include <QString>

// Payroll-mail identifiers are canonical UUIDs: 36 lower-case hex characters
// in the 8-4-4-4-12 grouping, no braces, not the null UUID.
bool IsCanonicalUuid(const QString &text);
// A new random UUID in canonical form.
QString NewUuidText();
// SHA-256 as 64 lower-case hex digits.
QString Sha256Hex(const QByteArray &bytes);
