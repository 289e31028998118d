#pragma once

#include <QtGlobal>

// The templates' layout units, 500 to 12.45 cm (the scripted decks use the
// same): the centimetres are rounded to two decimals first, as the picture
// frames were laid out, then turned into EMU with halves away from zero.
// 60 units give 1.49 cm, 400 units 9.96 cm.
qint64 TemplateUnitsToEmu(double units);
