#pragma once

#include <QJsonObject>
#include <QString>

struct DocxWriteContext;

// Turns one snapshot of the Word document model into word/document.xml
// (cover, table of contents, chapters, closing notes), streams it into the
// context's document file, adds it to the archive, then adds the fixed
// parts and finishes the archive. The snapshot is checked before anything
// is written. False with exactly one message otherwise; nothing is ever
// truncated.
bool WriteDocumentXml(DocxWriteContext *context, const QJsonObject &snapshot, QString *error);

// The fixed label of a chapter state ("ready" → "已生成"); empty for others.
QString ChapterStateLabel(const QString &status);
