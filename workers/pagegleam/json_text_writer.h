#pragma once

#include <QByteArray>
#include <QString>

// Compact JSON pieces for answers too large to build as JSON objects first:
// strings as UTF-8 with the usual escapes, numbers in the shortest form
// that reads back to the same double (integral values without a fraction).
void AppendJsonString(QByteArray &out, const QString &text);
void AppendJsonString(QByteArray &out, const QChar *text, int size);
// The string of text.trimmed(), without making it.
void AppendTrimmedJsonString(QByteArray &out, const QString &text);
void AppendJsonNumber(QByteArray &out, double value);
