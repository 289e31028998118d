#pragma once

#include <QIODevice>
#include <QString>

struct PageScripts
{
    QString visuals;   // word-visuals.js
    QString word;      // word.js, with its mode prefix
};

// Rewrites the report HTML into source.html in the scratch folder: a strict
// content security policy, no frame with a src, large data URLs of the
// chapter frames shared as blob URLs, the page scripts at the body's end,
// and in appendix mode the appendix chapter's frames cut out. False with
// the user's message.
bool AssembleSourceHtml(const QString &html, const PageScripts &scripts, bool appendixMode,
                        const QString &scratchDirectory, QString *error);

// The characters [from, to) as UTF-8, in pieces of 65,536 UTF-16 units that
// never split a surrogate pair. False on any short write.
bool WriteUtf8Chunked(QIODevice *device, const QString &text, int from, int to);
