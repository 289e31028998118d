#pragma once

#include <QJsonObject>

struct DocxWriteContext;

// One table block: a fixed-layout table 9638 twips wide followed by a
// one-point spacer paragraph. Source tables (the appendix chapter's, or any
// flagged sourceAppendix) get widths from their content, narrow margins,
// repeated header rows, merged title rows and keep-together rules; a
// writing area is one tall open cell. False with the message in the
// context's error text.
bool WriteTableBlock(DocxWriteContext *context, const QJsonObject &block, bool nextIsClosing);
