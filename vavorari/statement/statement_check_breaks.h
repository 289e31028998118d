#pragma once

#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_lines_read.h"
#include "vavorari/statement/statement_sums.h"

#include <QString>

// The break of a check that does not hold, figured under the statement's
// reading: the figure read and the one its lines give, what gives it in
// words (a sum of three lines or fewer by their names), the lines that
// enter it, the lines whose figure the difference is exactly (twice: a line
// printed with the other sign, or added where it is taken off; once: left
// out, or a part counted as an item), and the lines no form knows beside
// it. Pure.
StatementIdentityBreak CheckBreak(const QVector<SumCheck> &checks, int index, const StatementLinesRead &read,
                                  const StatementFormMatch &match, const StatementSums &sums, const QString &statement,
                                  const QString &column);
