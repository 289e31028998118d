#pragma once

#include <QJsonObject>

struct DocxWriteContext;

// One image block: its PNG from the block (base64) or from the container,
// checked, stored as word/media/imageN.png, linked, sized to the page and
// written as a centred inline picture with its caption above it. False with
// the message in the context's error text.
bool WriteImageBlock(DocxWriteContext *context, const QJsonObject &block, bool nextIsClosing);

// Picture extents in EMU: laid out at 216 dpi in the financial and tax
// chapters and 300 elsewhere, within 170 mm × 215 mm, aspect kept.
void PictureExtents(quint32 width, quint32 height, bool financialOrTax, qint64 *cx, qint64 *cy);
