#pragma once

#include <QJsonObject>
#include <QString>

// The WordprocessingML fragments every part of the body is written with.
namespace DocxXml {

// &, <, > and the double quote.
QString Escape(const QString &text);
// w:p with w:pStyle, then the extra properties, then the content.
QString Paragraph(const QString &styleId, const QString &extraProperties, const QString &content);
// A run; bold, italic and a six-digit colour come from the run object. The
// text is split at line ends into w:t pieces separated by w:br.
QString Run(const QString &text, const QJsonObject &run = QJsonObject());
// The runs of a paragraph or cell object, or its plain text when it has no
// runs.
QString ParagraphRuns(const QJsonObject &object);
enum class SectionKind { Cover, Body };
QString SectionProperties(SectionKind kind);

} // namespace DocxXml
