#pragma once

#include "vavorari/import/text_box.h"

#include <QList>

// A page's boxes without the glyphs drawn at an angle across it (a
// watermark stamped over the table, 内部资料 仅供参考 at 35°): each glyph a
// box of its own, far taller than the page's text, their centres stepping
// up or down as they go right. They are no part of the table; left in,
// they join the names they cross (仅固定资产). Pure; safe from any thread.
QList<TextBox> WithoutSlantedText(const QList<TextBox> &boxes);
