#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

// The conclusion over the four tax-burden ratios: what both of its paths
// read, and the pieces the special-value path borrows from the band path.
namespace RatioConclusion {

struct Inputs
{
    double a = 0.0;  // gross margin
    double b = 0.0;  // VAT burden, judged only with the flag
    double c = 0.0;  // income-tax burden
    double d = 0.0;  // period-expense ratio
    bool vat = false;
    bool large = false;  // revenue above 30 万元
    double research = 0.0;  // research expense over revenue
    double GL = 0, GH = 0, VL = 0, VH = 0, IL = 0, IH = 0, EL = 0, EH = 0;
};

// The last "，" or "；" becomes "。" unless the text already ends with one.
void FullStop(QString &text);
// A pool with its {p} and {R} put in, one phrasing drawn.
QString Drawn(const QStringList &pool, const Inputs &in);

QString CostScale(const Inputs &in, int &level);
QString HighExpense(const Inputs &in, int &level);
// The research cases: true, with the text and level, when one applies.
bool Research(const Inputs &in, QString &text, int &level);
QString CostsAsExpenses(int &level, const Inputs &in);
QString ExpensesAsCosts(int &level, const Inputs &in);
// The comments on single ratios, each ending "；", by the given tests.
struct CommentTests
{
    bool marginFarBelow, marginHigh, vatLow, vatHigh, incomeTaxLow, incomeTaxHigh, expensesLow, expensesHigh;
};
QStringList Comments(const CommentTests &tests);

QString BandPath(const Inputs &in, int &level);
QString SpecialPath(const Inputs &in, int &level);

} // namespace RatioConclusion
