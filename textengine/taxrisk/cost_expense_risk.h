#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The cost and expense verdict: phrasings of two paragraphs, a finding and
// what to do about it.
namespace CostExpenseRisk {

using Pairs = QList<QPair<QString, QString>>;

// Which of selling, administrative and research expenses a case names, in
// the pools' order: all three, S+A, S+D, A+D, S, A, D, none.
int Combination(bool selling, bool admin, bool research);
// One phrasing: the finding, the paragraph break, the advice.
QString Draw(const Pairs &pool);
Pairs InRangePool();

} // namespace CostExpenseRisk
