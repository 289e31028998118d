#pragma once

#include "widgets/input_feedback.h"

#include <QString>

// The notice text for a raw import message: the statement problem texts and
// the refusals that name what the file holds (a sheet, a line or a period)
// unchanged, other messages mapped by keywords to a fixed hint, else
// fallback.
QString ClassifyImportMessage(const QString &message, const QString &fallback);
