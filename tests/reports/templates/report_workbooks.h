#pragma once

#include "tests/support/test_install_tree.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The statement workbooks of scripts/make_report_workbooks.py, written into
// the tree's "fixtures" folder and read through the real import (the
// spreadsheet worker of the build). Keyed by file stem: monthly, annual,
// cumulative, december, zero, names, large, large-five, large-wanyuan,
// large-tenfold.
// False with the reason in *error.
bool ImportReportWorkbooks(TestInstallTree &tree, QMap<QString, FinancialStatementSet> *sets, QString *error);

// Writes the page into a new folder beside the report assets, opens it in
// headless Chromium and checks it: no script or load error, every ECharts
// instance and every Chart.js canvas painted, as many ECharts instances as
// the page places, its charts at rest. Extra scripts go before "</body>"; what
// their load listeners record is in the dumped DOM, returned in *dom. False
// with the reason in *why.
bool CheckReportInBrowser(const QString &html, const QString &extraScripts, QString *dom, QString *why);

// Hand-made statements that take each branch of the sections' chart scripts:
// negative, zero and missing lines, by a short name.
QList<QPair<QString, FinancialStatementSet>> ChartBranchSets();

// The set with one break of each statement's own identities and a cell read
// as 0, as the import leaves a statement that does not add up.
FinancialStatementSet WithStatementBreaks(FinancialStatementSet set);
