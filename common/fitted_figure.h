#pragma once

#include <QString>

// The large figure of a report's statistic card, as a grid of four or five
// narrow columns shows it: the card box is a size container, and the figure
// keeps its size while it fits the card's width and is set smaller once it
// would not. An amount keeps to one line with its sign and unit; should a
// face run wider than estimated, it wraps rather than being cut off.

// How wide a figure runs in em of its bold face, taken on the wide side
// (the digits of the usual UI faces run 0.55 to 0.6 em).
double FigureEms(const QString &text);

// The declarations that make a card box the size container of its figure,
// for the end of the box's style attribute.
QString FigureCardStyle();

// The figure's style: its font size is the smaller of fullSize (a CSS
// length such as "2.25rem") and the card's width over the figure's width.
QString FittedFigureStyle(const QString &text, const QString &fullSize);
