#pragma once

#include "vavorari/statement/statement_checks.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_lines_read.h"
#include "vavorari/statement/statement_sums.h"

#include <QList>
#include <QVector>

// The figures of lines a file leaves to formulas without results, by the
// statement's reading: a total from its lines, a part of a breakdown from
// its line less its other parts (signs: per line, the factor to its form's
// convention). Pure.
QList<StatementDerivedFigure> DerivedFigures(const StatementLinesRead &read, const StatementChecks &checks,
                                             const StatementSums &sums, const StatementFormMatch &match,
                                             const QVector<int> &signs);
