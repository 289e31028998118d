#pragma once

#include <QByteArray>
#include <QString>

// SHA-256 as 64 lower-case hex digits, and the test for that form.
QString Sha256Hex(const QByteArray &bytes);
bool IsSha256Hex(const QString &text);
