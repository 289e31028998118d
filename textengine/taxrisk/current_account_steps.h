#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

#include <vector>

// The steps of the per-account current-account texts: each appends one
// drawn text to the risks or the measures when its condition holds.
namespace CurrentAccountSteps {

enum class Target { Risk, Measure };
enum class Condition { Always, High, NotHigh, HighElse, GeneralTaxpayer, AboveLine };

struct Step
{
    Target target;
    Condition condition;
    QStringList pool;
    QStringList otherwise;  // HighElse: drawn when the balance is not high
};

struct Facts
{
    bool high = false;
    bool generalTaxpayer = false;
    bool aboveLine = false;
    QString ratio;   // fills {ratio}
    QString amount;  // fills {amount}
};

void Run(const std::vector<Step> &steps, const Facts &facts, QStringList &risks, QStringList &measures);

// 30 万元 in the unit the text names.
double AmountLine(const QString &unit);
// 营业收入 and 营业成本 of the reporting period.
double CurrentRevenue(const FinancialStatementSet &statements);
double CurrentCost(const FinancialStatementSet &statements);

} // namespace CurrentAccountSteps
