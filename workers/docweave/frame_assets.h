#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The large script and stylesheet data URLs inside the chapter frames'
// srcdoc, collected once per document so every frame can load the same
// payload from one blob URL.
struct FrameAsset
{
    QString mime;        // "application/javascript" or "text/css"
    QString content;     // base64
    int firstPosition;   // of the payload in the report HTML
    int length;
};

struct Replacement
{
    int start;
    int end;
    QString text;
};

struct FrameAssetTable
{
    QString prefix;      // "vlkasset" + 32 hex digits; also the restoring function's name
    QVector<FrameAsset> assets;
};

// One frame: its srcdoc value is [from, to), its name starts at nameStart
// and the frame ends at frameEnd. Qualifying data URLs become references
// prefix + n + ";", the srcdoc attribute is renamed so the browser does not
// load it early, and a script after the frame restores it.
void ExtractFrameAssets(FrameAssetTable *table, const QString &html, int nameStart, int from, int to, int frameEnd,
                        QVector<Replacement> *replacements);

// A pinned stylesheet's @font-face rules reduced to their woff2 source;
// the stylesheet unchanged when its rules are not of the expected form.
QByteArray ReduceFontFaces(const QByteArray &stylesheet);
