#pragma once

#include "reports/scripted/script_text.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The current-account section of the tax deck (template slides 14 to 31):
// the nine receivable and payable accounts with a closing balance.

// Collects the accounts with a non-zero closing balance in their fixed order
// (count, names, signed amounts in the statement's unit), names the key
// account for a count of 5, 7 or 9 and writes the chart script of wl.png.
// No account: nothing written, true. False only when the chart script cannot
// be written.
bool WriteCurrentAccountChart(const FinancialStatementSet &statements, int &accountCount, QString &keyAccount,
                              QStringList &accountNames, QList<double> &accountAmounts, QString &error,
                              int industryIndex, int theme, int taxpayerType, int enterpriseAttribute, int region);

// The overview slide for the count with the picture and its boxes, the two
// account tables and the section's risk pages from slide 23; no account
// removes slides 14 to 31. Never fails.
bool WriteCurrentAccountSlides(const FinancialStatementSet &statements, int accountCount, const QString &keyAccount,
                               const QStringList &accountNames, const QList<double> &accountAmounts,
                               ScriptLines &lines, SlidesToDelete &deletions, QString &error, int industryIndex,
                               int theme, int taxpayerType, int enterpriseAttribute, int region);
