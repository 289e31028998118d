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

// Room for bytes more at the end of out, growing it by at least half so
// that many small appends stay linear; the writers below fill it and the
// caller cuts out back to what they wrote.
char *AppendRoom(QByteArray &out, int bytes);

// The same written at p, for writers that made room first; each returns the
// end of what it wrote. A number takes at most kMaxJsonNumberBytes, a
// string at most 6 bytes a code unit and its two quotes.
constexpr int kMaxJsonNumberBytes = 32;
char *PutJsonNumber(char *p, double value);
char *PutJsonString(char *p, const QChar *text, int size);
// text without the white space QString::trimmed takes off either end.
char *PutTrimmedJsonString(char *p, const QChar *text, int size);
