#pragma once

#include "vavorari/statement/statement_figures.h"

#include <QString>
#include <QStringList>

// The line sentences of the profit-items overview. A phrasing is head +
// amount text + middle + share text + tail; a case without a share has an
// empty middle and shows no share text.
namespace ProfitItemsOverviewLines {

struct LinePhrasing
{
    const char *head;
    const char *middle;
    const char *tail;
};

// The ten cases of a line, in this order: small gain with a high profit
// share, small gain with a high revenue share, large gain with a profit
// share, large gain with a revenue share, large gain without one; then the
// same five for a loss.
enum LineCase {
    SmallGainProfitShare,
    SmallGainRevenueShare,
    LargeGainProfitShare,
    LargeGainRevenueShare,
    LargeGainNoShare,
    SmallLossProfitShare,
    SmallLossRevenueShare,
    LargeLossProfitShare,
    LargeLossRevenueShare,
    LargeLossNoShare,
};

// The pool of a case, built with the amount and share texts.
QStringList Pool(IncomeLine line, LineCase lineCase, const QString &amount, const QString &share);

// Six phrasings a case for 其他收益, 投资收益 and 净敞口套期收益; five for
// 公允价值变动收益, 信用减值损失, 资产减值损失 and 资产处置收益.
QStringList GainLinePool(IncomeLine line, LineCase lineCase, const QString &amount, const QString &share);
QStringList ValuationLinePool(IncomeLine line, LineCase lineCase, const QString &amount, const QString &share);

QStringList BuildPool(const LinePhrasing *phrasings, int count, const QString &amount, const QString &share);

} // namespace ProfitItemsOverviewLines
