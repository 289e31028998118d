#pragma once

#include <QString>

// Writes the statement import's fixtures (make_statement_fixtures.py, with
// LibreOffice for the xls copies) into folder; empty on success, else what
// the script printed.
QString MakeStatementFixtures(const QString &folder);
