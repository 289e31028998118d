#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/financial_asset_item_names.h"
#include "textengine/statement_texts/retained_earnings_figures.h"

#include <cmath>

using namespace ItemTextSupport;

namespace {

const int kEquitySection = 2;
const double kNoDriver = 1e10;

double Named(const FinancialStatementSet &statements, const char *name, bool opening)
{
    return statements.Amount(QString::fromUtf8(name), opening);
}

int GrowthSource(const RetainedEarningsFigures &f)
{
    if (!(f.retainedClosing > f.retainedOpening))
        return 0;
    const double delta = f.change;
    int source = 0;
    double excess = 0.0;
    double gap = 1e10;
    double covered = 0.0;
    if (f.longTermOpening > f.longTermClosing) {
        const double disposed = f.longTermOpening - f.longTermClosing;
        if (disposed > delta) {
            source = 1;
            excess = disposed - delta;
        } else if (disposed < delta && delta - disposed < 1e10) {
            source = 1;
            gap = delta - disposed;
        }
        covered = disposed;
    }
    const double profit = f.netProfit;
    if (profit > 0.0) {
        if (profit > delta && profit - delta > excess) {
            source = 2;
            excess = profit - delta;
        }
        // A profit exactly the rise is its source too (the year's profit kept whole).
        if (excess == 0.0 && delta >= profit && gap > delta - profit)
            source = 2;
        covered += profit;
    }
    if (delta > covered && covered / delta < 0.75 && f.longTermOpening > f.longTermClosing)
        source = 3;
    return source;
}

}   // namespace

bool RetainedEarningsFigures::LossExplainsChange() const
{
    return netProfit < 0.0 && std::fabs(std::fabs(change) + netProfit) / std::fabs(netProfit) < 0.08;
}

QList<StatementItem> FinancialTexts::CleanedEquityLines(const FinancialStatementSet &statements) const
{
    QList<StatementItem> lines;
    statements.SectionItems(lines, kEquitySection);
    QList<StatementItem> cleaned;
    for (const StatementItem &line : PrefixFiltered(lines)) {
        if (!(line.opening == 0.0 && line.closing == 0.0))
            cleaned.append(line);
    }
    return cleaned;
}

double FinancialTexts::TotalOwnersEquity(const FinancialStatementSet &statements, bool opening) const
{
    const double total = Named(statements, "所有者权益(或股东权益)合计", opening);
    if (total != 0.0)
        return total;
    double sum = 0.0;
    for (const StatementItem &line : CleanedEquityLines(statements))
        sum += opening ? line.opening : line.closing;
    return sum;
}

double FinancialTexts::PaidInCapital(const FinancialStatementSet &statements, bool opening) const
{
    for (const char *name : {"实收资本(或股本)净额", "实收资本(或股本)"}) {
        const double value = Named(statements, name, opening);
        if (value != 0.0)
            return value;
    }
    return Named(statements, "实收资本", opening);
}

int FinancialTexts::MainEquityDriver(double totalOpening, double totalClosing, const std::array<double, 5> &opening,
                                     const std::array<double, 5> &closing) const
{
    const bool rose = totalClosing > totalOpening;
    if (!rose && !(totalClosing < totalOpening))
        return 0;
    const double move = rose ? totalClosing - totalOpening : totalOpening - totalClosing;
    int driver = 0;
    double best = kNoDriver;
    for (size_t i = 0; i < opening.size(); ++i) {
        const bool sameWay = rose ? closing[i] > opening[i] : opening[i] > closing[i];
        if (!sameWay)
            continue;
        const double own = rose ? closing[i] - opening[i] : opening[i] - closing[i];
        const double distance = std::fabs(own - move);
        if (distance < best) {
            best = distance;
            driver = static_cast<int>(i) + 1;
        }
    }
    return driver;
}

RetainedEarningsFigures FinancialTexts::RetainedEarningsFiguresOf(const FinancialStatementSet &statements) const
{
    RetainedEarningsFigures f;
    f.totalOpening = TotalOwnersEquity(statements, true);
    f.totalClosing = TotalOwnersEquity(statements, false);
    f.paidInOpening = PaidInCapital(statements, true);
    f.paidInClosing = PaidInCapital(statements, false);
    f.capitalReserveOpening = Named(statements, "资本公积", true);
    f.capitalReserveClosing = Named(statements, "资本公积", false);
    f.undistributedOpening = Named(statements, "未分配利润", true);
    f.undistributedClosing = Named(statements, "未分配利润", false);
    f.surplusOpening = Named(statements, "盈余公积", true);
    f.surplusClosing = Named(statements, "盈余公积", false);
    f.otherComprehensiveOpening = Named(statements, "其他综合收益", true);
    f.otherComprehensiveClosing = Named(statements, "其他综合收益", false);
    f.specialReserveOpening = Named(statements, "专项储备", true);
    f.specialReserveClosing = Named(statements, "专项储备", false);
    f.restOpening = f.totalOpening - f.paidInOpening - f.capitalReserveOpening - f.surplusOpening
        - f.undistributedOpening - f.otherComprehensiveOpening - f.specialReserveOpening;
    f.restClosing = f.totalClosing - f.paidInClosing - f.capitalReserveClosing - f.surplusClosing
        - f.undistributedClosing - f.otherComprehensiveClosing - f.specialReserveClosing;
    f.retainedOpening = f.undistributedOpening + f.surplusOpening;
    f.retainedClosing = f.undistributedClosing + f.surplusClosing;
    f.capitalOpening = f.paidInOpening + f.capitalReserveOpening;
    f.capitalClosing = f.paidInClosing + f.capitalReserveClosing;
    f.change = f.retainedClosing - f.undistributedOpening - f.surplusOpening;
    f.netProfit = statements.figures.Reported(IncomeLine::NetProfit);
    f.netProfitCurrent = statements.figures.Line(IncomeLine::NetProfit).current;

    const LongTermAssetSums longTerm = SumLongTermAssets(statements);
    f.longTermOpening = longTerm.opening;
    f.longTermClosing = longTerm.closing;
    f.growthSource = GrowthSource(f);
    f.mainDriver = MainEquityDriver(
        f.totalOpening, f.totalClosing,
        {f.capitalOpening, f.retainedOpening, f.otherComprehensiveOpening, f.specialReserveOpening, f.restOpening},
        {f.capitalClosing, f.retainedClosing, f.otherComprehensiveClosing, f.specialReserveClosing, f.restClosing});
    f.yuan = IsYuan(statements.unit);
    return f;
}
