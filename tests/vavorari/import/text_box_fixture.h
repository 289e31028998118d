#pragma once

#include "vavorari/import/text_box.h"

// A piece of a page's text where a test sets it: its text and its edges in
// page units, the y axis upwards.
inline TextBox Box(const QString &text, double left, double bottom, double right, double top)
{
    TextBox box;
    box.text = text;
    box.left = left;
    box.bottom = bottom;
    box.right = right;
    box.top = top;
    return box;
}
