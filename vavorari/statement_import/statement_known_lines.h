#pragma once

#include "vavorari/statement/statement_line.h"

#include <QList>
#include <QString>
#include <QVector>

// Per line of a statement: whether the form its check matched (formName,
// StatementCheck::form) knows it. A line the form knows is stored in its
// form's convention (StatementCheck::signs); a line it does not know takes
// the sign of how it enters the total around it. Pure; safe from any thread.
QVector<bool> LinesTheFormKnows(const QList<StatementLine> &lines, const QString &statement, const QString &formName);
