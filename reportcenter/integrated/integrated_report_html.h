#pragma once

#include <QString>

struct IntegratedReportDraft;

// The integrated report as one self-contained HTML file: the cover, the
// table of contents, one section per chapter whose own document is carried
// in an iframe's srcdoc with every resource embedded as a data: URI, the
// licence texts and the outline and exchange scripts. Sets the draft's
// document; false with one message (the document is then left as it was).
bool ComposeIntegratedReportHtml(IntegratedReportDraft *draft, QString *error);

bool EmbedChapterResources(QString *html, QString *error);
bool ResourceDataUri(const QString &reference, const QString &basePath, QString *uri, QString *error);
// The ":/historical/" path a reference names, or empty.
QString ResolveHistoricalResource(const QString &reference, const QString &basePath);
// The equity report's parameter panels and the closure result's source note
// removed; other chapters unchanged.
QString ExtractRequestedPanels(const QString &key, const QString &html);
QString ChapterStatusLabel(const QString &status);
