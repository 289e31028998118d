#include "textengine/taxrisk/tax_health_benchmarks.h"
#include "textengine/taxrisk/equity_line_support.h"
#include "textengine/taxrisk/tax_health_verdict.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

using EquityLineSupport::PaidInCapital;

namespace {

// The deductions and thresholds are single-precision values widened to double.
constexpr double F(float value)
{
    return static_cast<double>(value);
}

constexpr double kLarge = 300000.0;

bool IsLarge(double amount)
{
    return amount > kLarge;
}

// The first name whose amount is not exactly 0, else 0.
double AmountWithFallbacks(const FinancialStatementSet &set, std::initializer_list<const char *> names, bool opening)
{
    double value = 0.0;
    for (const char *name : names) {
        value = set.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            break;
    }
    return value;
}

double Closing(const FinancialStatementSet &set, const char *name)
{
    return set.Amount(QString::fromUtf8(name), false);
}

double Opening(const FinancialStatementSet &set, const char *name)
{
    return set.Amount(QString::fromUtf8(name), true);
}

double FixedAssets(const FinancialStatementSet &set, bool opening)
{
    return AmountWithFallbacks(set, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, opening);
}

// The copy in yuan: false when either unit is not a yuan unit.
bool ToYuan(FinancialStatementSet &set)
{
    const QString yuan = QStringLiteral("元");
    const QString wan = QStringLiteral("万");
    if (!set.unit.contains(yuan) || !set.figures.unit.contains(yuan))
        return false;
    if (set.unit.contains(wan))
        ScaleStatementItemsToYuan(set.items);
    if (set.figures.unit.contains(wan)) {
        for (IncomeLineAmounts &line : set.figures.lines) {
            line.current *= 10000.0;
            line.comparison *= 10000.0;
        }
    }
    set.unit = yuan;
    set.figures.unit = yuan;
    return true;
}

struct Income {
    double R, C, TS, UC, S, A, E, D, F, II, OI, HG, FV, CI, AI, AD, P, IT;
};

Income CurrentIncome(const StatementFigures &figures)
{
    auto v = [&figures](IncomeLine line) { return TaxRiskSupport::ReportingValue(figures, line); };
    // The impairment lines by their effect on the profit: a loss negative on every form.
    auto effect = [&](IncomeLine line) { return figures.ProfitSign(line) * v(line); };
    return {v(IncomeLine::Revenue),
            v(IncomeLine::CostOfRevenue),
            v(IncomeLine::TaxesAndSurcharges),
            v(IncomeLine::CityConstructionTax),
            v(IncomeLine::SellingExpenses),
            v(IncomeLine::AdministrativeExpenses),
            v(IncomeLine::EntertainmentExpenses),
            v(IncomeLine::ResearchExpenses),
            v(IncomeLine::FinanceExpenses),
            v(IncomeLine::InvestmentIncome),
            v(IncomeLine::OtherIncome),
            v(IncomeLine::NetExposureHedgingGain),
            v(IncomeLine::FairValueChangeGain),
            effect(IncomeLine::CreditImpairmentLoss),
            effect(IncomeLine::AssetImpairmentLoss),
            v(IncomeLine::AssetDisposalGain),
            v(IncomeLine::TotalProfit),
            v(IncomeLine::IncomeTaxExpense)};
}

struct Context {
    const FinancialStatementSet &set;
    Income in;
    IndustryIndex industry;
    int taxpayerType;
    int enterpriseSize;
    int region;

    double Bench(const IndustryBenchmarkTable &table) const { return BenchmarkValue(table, industry); }
};

void ScoreTaxBurden(const Context &c, TaxDimensionScore &dim)
{
    using namespace TaxHealthBenchmarks;
    dim.evaluated = true;
    const Income &in = c.in;
    if (in.R == 0.0) {
        const double expenses = in.S + in.A + in.F;
        if (IsLarge(in.C))
            dim.score -= IsLarge(expenses) ? 0.5 : F(0.3f);
        else if (IsLarge(expenses))
            dim.score -= F(0.3f);
        return;
    }
    const double gmLo = c.Bench(kGrossMarginLow);
    const double gmHi = c.Bench(kGrossMarginHigh);
    const double vbLo = c.Bench(kVatBurdenLow);
    const double vbHi = c.Bench(kVatBurdenHigh);
    const double ibLo = c.Bench(TaxRiskBenchmarks::kIncomeTaxBurdenFloor);
    const double ibHi = c.Bench(TaxRiskBenchmarks::kIncomeTaxBurdenCeiling);
    const double erLo = c.Bench(kExpenseRatioLow);
    const double erHi = c.Bench(kExpenseRatioHigh);

    const double gm = (in.R - in.C) / in.R;
    const double ib = in.IT / in.R;
    const double er = (in.S + in.A + in.F) / in.R;
    const bool vbEstimated = c.taxpayerType == 1 && c.set.figures.hasCityTaxLine;
    double vb = 0.0;
    if (vbEstimated) {
        const double h = c.enterpriseSize == 0 ? 0.5 : 1.0;
        vb = in.UC / (RegionalCityTaxRate(c.region) * h) / in.R;
    }
    const bool vbLow = !vbEstimated || vb < vbLo;
    const bool vbHigh = !vbEstimated || vb > vbHi;
    const double heavy = IsLarge(in.R) ? F(0.3f) : F(0.15f);
    const double light = IsLarge(in.R) ? F(0.1f) : F(0.05f);
    const bool ibInside = ibLo <= ib && ib <= ibHi;

    const bool heavyTests[] = {
        ib > ibHi && gm > gmHi && er < erLo && vbHigh,
        ib < ibLo && gm < gmLo && er > erHi && vbLow,
        ib < ibLo && gm < gmLo && vbLow,
        ib < ibLo && er > erHi && gm >= 1.2 * gmHi,
        in.D / in.R >= 0.2 && gm > 0.7 * gmLo && gm < 1.2 * gmHi && er > erLo && er < erHi && ib < ibLo,
        ibInside && gm > 1.2 * gmHi && er > erHi,
        ibInside && er < erLo && gm < 0.7 * gmLo,
        erLo <= er && er <= erHi && gm >= 1.2 * gmHi && ib < ibLo && vbLow,
        er > erHi && gm <= (gmLo + gmHi) * 0.5,
        gm >= 1.2 * gmHi && er < erLo,
    };
    for (bool holds : heavyTests) {
        if (holds)
            dim.score -= heavy;
    }
    const bool lightTests[] = {
        gm <= 0.7 * gmLo,         gm >= 1.2 * gmHi,         ib<ibLo, ib> ibHi,
        vbEstimated && vb < vbLo, vbEstimated && vb > vbHi, er < erLo,
    };
    for (bool holds : lightTests) {
        if (holds)
            dim.score -= light;
    }
}

void ScoreCurrentAccounts(const Context &c, TaxDimensionScore &dim)
{
    const FinancialStatementSet &set = c.set;
    const double ar = Closing(set, "应收账款");
    const double nr = Closing(set, "应收票据");
    const double pp = AmountWithFallbacks(set, {"预付账款", "预付款项"}, false);
    const double orAmount = Closing(set, "其他应收款");
    const double op = Closing(set, "其他应付款");
    const double av = AmountWithFallbacks(set, {"预收账款", "预收款项"}, false);
    const double cl = Closing(set, "合同负债");
    const double ta = Closing(set, "资产合计");
    const Income &in = c.in;

    dim.evaluated = !(orAmount == 0.0 && op == 0.0 && av == 0.0 && cl == 0.0);

    // Negative receivables on a small, lightly taxed profit may hide assets.
    const double receivables[] = {ar, pp, orAmount, nr};
    bool anyNegative = false;
    for (double amount : receivables)
        anyNegative = anyNegative || amount < 0.0;
    if (anyNegative && in.P > 0.0 && ta <= 50000000.0 && in.IT > 0.0 && in.P <= 3000000.0 && in.IT / in.P <= F(0.05f)) {
        double restored = ta;
        for (double amount : receivables) {
            if (amount < 0.0)
                restored += std::fabs(amount);
        }
        if (restored > 50000000.0)
            dim.score -= 0.5;
    }

    const struct {
        double amount;
        double limit;
    } balances[] = {{orAmount, F(0.3f)}, {op, 0.25}, {av, F(0.2f)}};
    for (const auto &balance : balances) {
        if (in.R != 0.0) {
            if (IsLarge(balance.amount))
                dim.score -= balance.amount / in.R <= balance.limit ? F(0.1f) : 0.25;
            if (balance.amount < -kLarge)
                dim.score -= std::fabs(balance.amount / in.R) <= balance.limit ? F(0.1f) : 0.25;
        } else {
            if (IsLarge(balance.amount))
                dim.score -= F(0.2f);
            if (balance.amount < -kLarge)
                dim.score -= F(0.2f);
        }
    }

    if (in.R != 0.0 && IsLarge(cl))
        dim.score -= cl / in.R <= F(0.2f) ? F(0.1f) : 0.25;
    if (IsLarge(cl))
        dim.score -= F(0.2f);
}

void ScoreCostsAndExpenses(const Context &c, TaxDimensionScore &dim)
{
    using namespace TaxHealthBenchmarks;
    dim.evaluated = true;
    const Income &in = c.in;
    const bool noResearch = in.D == 0.0;
    // A company that reports no research expense is deducted more.
    const double major = noResearch ? F(0.33f) : 0.25;
    const double minor = noResearch ? F(0.2f) : F(0.15f);

    if (in.R != 0.0) {
        const double costRatio = in.C / in.R;
        if (costRatio > c.Bench(kCostRatioHigh))
            dim.score -= IsLarge(in.C) ? major : minor;
        else if (costRatio < c.Bench(kCostRatioLow))
            dim.score -= IsLarge(in.R) ? major : minor;
        if (in.S / in.R > c.Bench(kSellingExpenseLimit))
            dim.score -= IsLarge(in.S) ? major : minor;
        if (in.A / in.R > c.Bench(kAdministrativeExpenseLimit))
            dim.score -= IsLarge(in.A) ? major : minor;
        if (in.D / in.R > c.Bench(kResearchExpenseLimit))
            dim.score -= IsLarge(in.D) ? 0.25 : F(0.15f);
        if (in.E / in.R > 0.02)
            dim.score -= IsLarge(in.E) ? 0.25 : F(0.15f);
        return;
    }

    const double small = noResearch ? F(0.1f) : F(0.08f);
    for (double amount : {in.C, in.S, in.A}) {
        if (IsLarge(amount))
            dim.score -= major;
        else if (amount > 50000.0)
            dim.score -= small;
    }
    if (IsLarge(in.D))
        dim.score -= 0.25;
    else if (in.D > 50000.0)
        dim.score -= F(0.08f);
    if (in.E > 100000.0)
        dim.score -= 0.25;
    else if (in.E > F(16666.666f))
        dim.score -= F(0.08f);
    if (in.C == 0.0 && in.S == 0.0 && in.A == 0.0 && in.D == 0.0)
        dim.score -= F(0.3f);
}

void ScoreOwnersEquity(const Context &c, TaxDimensionScore &dim)
{
    const FinancialStatementSet &set = c.set;
    struct Line {
        double opening;
        double closing;
    };
    const Line lines[] = {
        {PaidInCapital(set, true), PaidInCapital(set, false)},
        {Opening(set, "资本公积"), Closing(set, "资本公积")},
        {Opening(set, "未分配利润"), Closing(set, "未分配利润")},
        {Opening(set, "盈余公积"), Closing(set, "盈余公积")},
        {Opening(set, "其他综合收益"), Closing(set, "其他综合收益")},
        {Opening(set, "专项储备"), Closing(set, "专项储备")},
    };
    bool unchanged = true;
    for (const Line &line : lines)
        unchanged = unchanged && TaxRiskSupport::FuzzyEqual(line.opening, line.closing);
    if (unchanged && lines[2].closing < 100000.0)
        return;

    dim.evaluated = true;
    auto change = [](const Line &line) { return std::fabs(line.opening - line.closing); };
    double n = 4.0;
    if (IsLarge(change(lines[4])))
        n += 1.0;
    if (IsLarge(change(lines[5])))
        n += 1.0;
    // Whole and half shares are summed before the one division, so that
    // every line moving in full takes the score to 0 rather than a residue.
    double shares = 0.0;
    for (const Line &line : lines) {
        if (change(line) > 3000000.0)
            shares += 1.0;
        else if (IsLarge(change(line)))
            shares += 0.5;
    }
    dim.score -= shares / n;
}

void ScoreAssetAccounts(const Context &c, TaxDimensionScore &dim)
{
    using namespace TaxHealthBenchmarks;
    const FinancialStatementSet &set = c.set;
    const double ca = Closing(set, "流动资产合计");
    double nca = Closing(set, "非流动资产合计");
    if (nca == 0.0)
        nca = Closing(set, "资产合计") - ca;
    double eq = Closing(set, "所有者权益(或股东权益)合计");
    if (eq == 0.0)
        eq = EquityLineSupport::EquitySectionClosingTotal(set);
    const double totalAssets = Closing(set, "资产合计");

    struct Account {
        double opening;
        double closing;
        double base;
        double limit;
    };
    auto plain = [&set](const char *name, double base, double limit) {
        return Account {Opening(set, name), Closing(set, name), base, limit};
    };
    const Account accounts[] = {
        plain("存货", ca, c.Bench(kInventoryShare)),
        {FixedAssets(set, true), FixedAssets(set, false), totalAssets, c.Bench(kFixedAssetShare)},
        plain("无形资产", nca, c.Bench(kIntangibleShare)),
        plain("递延所得税资产", nca, 0.5),
        plain("长期股权投资", eq, 0.5),
        plain("交易性金融资产", ca, c.Bench(kTradingAssetShare)),
        plain("以公允价值计量且其变动计入当期损益的金融资产", ca, 0.5),
        plain("债权投资", nca, 0.5),
        plain("其他债权投资", nca, c.Bench(kOtherFinancialInvestmentShare)),
        plain("其他权益工具投资", nca, c.Bench(kOtherEquityInstrumentShare)),
        plain("衍生金融资产", ca, c.Bench(kDerivativeShare)),
        plain("应收股利", ca, F(0.3f)),
        plain("应收利息", ca, c.Bench(kInterestReceivableShare)),
        plain("其他非流动金融资产", nca, c.Bench(kOtherFinancialInvestmentShare)),
        plain("可供出售金融资产", nca, 0.25),
    };
    bool allZero = true;
    for (const Account &account : accounts)
        allZero = allZero && account.opening == 0.0 && account.closing == 0.0;
    if (allZero)
        return;

    dim.evaluated = true;
    for (const Account &account : accounts) {
        const double v = account.closing;
        const double change = account.opening - account.closing;
        if (IsLarge(std::fabs(v)) && account.base != 0.0 && v / account.base > account.limit)
            dim.score -= F(0.2f);
        if (IsLarge(std::fabs(change)) && account.base != 0.0)
            dim.score -= v / account.base > account.limit ? F(0.2f) : F(0.1f);
    }
}

void ScoreTaxesPayable(const Context &c, TaxDimensionScore &dim)
{
    dim.evaluated = true;
    const Income &in = c.in;
    const double tp = AmountWithFallbacks(c.set, {"应交税费", "应交税金"}, false);
    // With no revenue the ratios are infinite or undefined and never deduct.
    auto onZero = [&dim, &in] {
        if (IsLarge(in.R))
            dim.score -= F(0.2f);
        else if (std::fabs(in.R) >= 1000.0)
            dim.score -= F(0.1f);
    };

    if (tp < -kLarge)
        dim.score -= F(0.33f);
    else if (tp < 0.0)
        dim.score -= F(0.1f);
    if (tp == 0.0)
        onZero();
    if (tp / in.R < BenchmarkValue(TaxRiskBenchmarks::kTaxesPayableRatioFloor, c.industry)) {
        if (IsLarge(tp))
            dim.score -= 0.25;
        else if (tp >= 100.0)
            dim.score -= F(0.1f);
    }

    if (in.TS < -100000.0)
        dim.score -= F(0.33f);
    else if (in.TS < 0.0)
        dim.score -= F(0.1f);
    if (in.TS == 0.0)
        onZero();
    if (in.TS / in.R < 0.0015) {
        if (IsLarge(in.TS))
            dim.score -= 0.25;
        else if (in.TS >= 100.0)
            dim.score -= F(0.1f);
    }

    if (in.IT < -kLarge)
        dim.score -= F(0.33f);
    else if (in.IT <= -100.0)
        dim.score -= F(0.1f);
    if (in.IT == 0.0) {
        if (IsLarge(in.P))
            dim.score -= F(0.33f);
        else if (in.P > 0.0)
            dim.score -= F(0.3f);
    }
    if (in.IT / in.R < BenchmarkValue(TaxRiskBenchmarks::kIncomeTaxBurdenFloor, c.industry)) {
        if (IsLarge(in.IT))
            dim.score -= 0.25;
        else if (in.IT >= 100.0)
            dim.score -= F(0.1f);
    }
}

void ScoreProfitGains(const Context &c, TaxDimensionScore &dim)
{
    const Income &in = c.in;
    const double gains[] = {in.OI, in.II, in.HG, in.FV, in.CI, in.AI, in.AD};
    bool allZero = true;
    for (double x : gains)
        allZero = allZero && x == 0.0;
    if (allZero)
        return;

    dim.evaluated = true;
    for (double x : gains) {
        const bool share =
            (in.P > 0.0 && std::fabs(x) / in.P > F(0.3f)) || (in.R > 0.0 && std::fabs(x) / in.R > F(0.1f));
        if (x > kLarge)
            dim.score -= share ? F(0.15f) : F(0.1f);
        else if (x > 0.0)
            dim.score -= share ? F(0.2f) : 0.0;
        else if (x < -kLarge)
            dim.score -= share ? F(0.2f) : F(0.15f);
        else if (x < 0.0)
            dim.score -= share ? F(0.3f) : 0.0;
    }
}

}   // namespace

bool TaxRiskTexts::EvaluateTaxHealth(const FinancialStatementSet &statements, TaxRiskScore &score,
                                     IndustryIndex industry, int taxpayerType, int enterpriseSize, int region)
{
    FinancialStatementSet set = statements;
    if (!ToYuan(set))
        return false;

    const Context context {set, CurrentIncome(set.figures), industry, taxpayerType, enterpriseSize, region};
    ScoreTaxBurden(context, score.Dimension(TaxDimension::TaxBurden));
    ScoreCurrentAccounts(context, score.Dimension(TaxDimension::CurrentAccounts));
    ScoreCostsAndExpenses(context, score.Dimension(TaxDimension::CostsAndExpenses));
    ScoreOwnersEquity(context, score.Dimension(TaxDimension::OwnersEquity));
    ScoreAssetAccounts(context, score.Dimension(TaxDimension::AssetAccounts));
    ScoreTaxesPayable(context, score.Dimension(TaxDimension::TaxesPayable));
    ScoreProfitGains(context, score.Dimension(TaxDimension::ProfitGains));

    for (TaxDimensionScore &dim : score.dimensions) {
        if (dim.score <= 0.0)
            dim.score = F(0.05f);
    }

    const bool gainsCount = score.Dimension(TaxDimension::ProfitGains).evaluated;
    const double weights[kTaxDimensionCount] = {gainsCount ? 2.5 : 3.0, 2.0, 1.5, 1.0, 1.0, gainsCount ? 1.0 : 1.5,
                                                gainsCount ? 1.0 : 0.0};
    long double sum = 0.0L;
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        TaxDimensionScore &dim = score.dimensions[static_cast<size_t>(i)];
        dim.weight = weights[i];
        sum += static_cast<long double>(weights[i]) * 10.0L * static_cast<long double>(dim.score);
    }
    score.overallScore = static_cast<int>(sum);

    TaxHealthVerdict::EquityMovement equity;
    equity.paidInCapitalOpening = PaidInCapital(set, true);
    equity.paidInCapitalClosing = PaidInCapital(set, false);
    equity.retainedEarningsOpening = Opening(set, "未分配利润");
    equity.retainedEarningsClosing = Closing(set, "未分配利润");
    TaxHealthVerdict::Write(score, equity);
    return true;
}
