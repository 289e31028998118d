#pragma once

#include <QString>
#include <QVector>

// The company-deregistration account-clearing report "企业注销清账分析报告".

// The balance keys in the order the builder takes them (the amount fields of
// the company-closure scenario).
const QStringList &DeregistrationBalanceKeys();

// Builds the report template (literal braces doubled, no chart placeholders)
// and its chart script, which is always empty. balances holds the eighteen
// balances in the order of DeregistrationBalanceKeys(), in yuan; a missing entry
// reads 0. On false both outputs are left unchanged and *error holds the
// failing section's message. Pure; any thread.
bool BuildDeregistrationReportHtml(const QVector<double> &balances, int taxpayer, int enterprise, int region,
                                   QString *chartScript, QString *document, QString *error);
