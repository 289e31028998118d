#pragma once

#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_lines_read.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Each line the reading takes otherwise than its form's letter, said: a
// line printed either way read with the other sign or against its own
// 加/减, a part read as an item, an item printed as a 其中 line read as a
// part, a line no form knows read into a total or outside it. One note per
// way and total; a line of a total that breaks has the break instead, and a
// line of nothing has nothing to say. Pure.
QStringList ReadingNotes(const StatementLinesRead &read, const QVector<SumCheck> &checks, const StatementFormMatch &match,
                         const QString &statement);
