#pragma once

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <functional>

// Writes the job input the Word export worker reads: "input.u16" (the
// report HTML as raw UTF-16LE, in pieces with a cancel check before each)
// and, when appendix is not null, "appendix.dat": the table count, then per
// table its object without "rows" as a JSON block, whether it had "rows",
// the row count and one JSON block per row. False on an empty or too large
// HTML, on a write failure or when the continue check answered false.
bool WriteJobInput(const QString &jobDirectory, const QString &html, const QJsonArray *appendix,
                   const std::function<bool()> &continueCheck);

// One length-prefixed block of compact JSON; refused when it is empty,
// over 128 MiB, or would take the stream past 256 MiB.
bool WriteJsonBlock(QDataStream *stream, const QJsonDocument &document);
