#pragma once

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

// The job input a client leaves in a job directory: "input.u16" (the report
// HTML as raw UTF-16LE) and, when the report has source appendix tables,
// "appendix.dat" (a big-endian data stream of length-prefixed JSON blocks).

// True when the text is at most 128 MiB as UTF-8.
bool FitsUtf8Limit(const QString &text);

// Reads one JSON block (u32 length, then compact UTF-8 JSON).
bool ReadJsonBlock(QDataStream *stream, QJsonDocument *document);

// Reads input.u16 and, when present, appendix.dat; hasAppendix tells
// whether appendix.dat existed (with no tables it still counts).
bool LoadJobInput(const QString &jobDirectory, QString *html, QJsonArray *appendix, bool *hasAppendix);
