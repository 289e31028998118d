/*
 * Supplies one fixed half-year set of statements as shared input for code that builds a whole
 * deck. The balance sheet lines go into the items and the income lines into the figures, and
 * labels, unit and period are filled on both where each has its own. The subtotals are typed in,
 * not computed, so whoever changes a line must carry the change through its totals by hand.
 */
#include "tests/reports/native/sections/deck_statements.h"

StatementItem DeckStatementItem(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    return item;
}

FinancialStatementSet DeckStatements()
{
    FinancialStatementSet set;
    // A deck is made of XML parts, where a raw "<" or "&" breaks the markup; the name shows
    // whether texts are escaped on their way in.
    set.companyName = QStringLiteral("杭州市青禾<贸易>&\"科技\"有限公司");
    set.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.fullYear = false;
    set.periodStart = QDate(2024, 1, 1);
    set.periodEnd = QDate(2024, 6, 30);
    set.reportDate = QDate(2024, 6, 30);
    // Amounts run opening, then closing, and both columns balance: opening liabilities of 655000
    // and equity of 2025000 make the 2680000 of total assets, closing 807000 and 2503000 make
    // 3310000.
    const QList<StatementItem> items {
        DeckStatementItem(QStringLiteral("货币资金"), 1000000, 1300000),  DeckStatementItem(QStringLiteral("应收账款"), 200000, 350000),
        DeckStatementItem(QStringLiteral("预付款项"), 50000, 80000),      DeckStatementItem(QStringLiteral("其他应收款"), 30000, 120000),
        DeckStatementItem(QStringLiteral("存货"), 400000, 520000),        DeckStatementItem(QStringLiteral("流动资产合计"), 1680000, 2370000),
        DeckStatementItem(QStringLiteral("固定资产"), 900000, 850000),    DeckStatementItem(QStringLiteral("无形资产"), 100000, 90000),
        DeckStatementItem(QStringLiteral("非流动资产合计"), 1000000, 940000), DeckStatementItem(QStringLiteral("资产合计"), 2680000, 3310000),
        DeckStatementItem(QStringLiteral("短期借款"), 300000, 200000),    DeckStatementItem(QStringLiteral("应付账款"), 260000, 410000),
        DeckStatementItem(QStringLiteral("应付职工薪酬"), 40000, 45000),  DeckStatementItem(QStringLiteral("应交税费"), 35000, 62000),
        DeckStatementItem(QStringLiteral("其他应付款"), 20000, 90000),    DeckStatementItem(QStringLiteral("流动负债合计"), 655000, 807000),
        DeckStatementItem(QStringLiteral("负债合计"), 655000, 807000),    DeckStatementItem(QStringLiteral("实收资本"), 1000000, 1500000),
        DeckStatementItem(QStringLiteral("资本公积"), 200000, 200000),    DeckStatementItem(QStringLiteral("盈余公积"), 80000, 80000),
        DeckStatementItem(QStringLiteral("未分配利润"), 745000, 723000),
        DeckStatementItem(QStringLiteral("所有者权益(或股东权益)合计"), 2025000, 2503000),
        DeckStatementItem(QStringLiteral("负债和所有者权益总计"), 2680000, 3310000)};
    set.items = items;
    StatementFigures &f = set.figures;
    // The figures keep their own copy of the full-year flag and the unit; both must agree with the
    // set above.
    f.fullYear = false;
    f.unit = QStringLiteral("元");
    f.currentLabel = QStringLiteral("本期金额");
    f.comparisonLabel = QStringLiteral("上期金额");
    f.hasCityTaxLine = true;
    // Here the current period comes first, the reverse of the time order in the items above.
    f.Line(IncomeLine::Revenue) = {5000000, 4000000};
    f.Line(IncomeLine::CostOfRevenue) = {3600000, 2700000};
    f.Line(IncomeLine::TaxesAndSurcharges) = {42000, 36000};
    // City construction tax, entertainment and interest income are parts of the lines they follow.
    // The current operating profit of 677000 comes out without counting them again.
    f.Line(IncomeLine::CityConstructionTax) = {24500, 21000};
    f.Line(IncomeLine::SellingExpenses) = {300000, 260000};
    f.Line(IncomeLine::AdministrativeExpenses) = {420000, 380000};
    f.Line(IncomeLine::EntertainmentExpenses) = {60000, 30000};
    f.Line(IncomeLine::FinanceExpenses) = {15000, 18000};
    f.Line(IncomeLine::InterestIncome) = {3000, 2000};
    // The comparison is 0, so a rate of change has no base to divide by.
    f.Line(IncomeLine::OtherIncome) = {50000, 0};
    f.Line(IncomeLine::InvestmentIncome) = {12000, 8000};
    f.Line(IncomeLine::CreditImpairmentLoss) = {-8000, -3000};
    f.Line(IncomeLine::OperatingProfit) = {677000, 614000};
    f.Line(IncomeLine::NonOperatingIncome) = {5000, 0};
    f.Line(IncomeLine::NonOperatingExpense) = {2000, 1000};
    // 677000 + 5000 - 2000 = 680000, and less 40000 of income tax the net profit is 640000.
    f.Line(IncomeLine::TotalProfit) = {680000, 613000};
    f.Line(IncomeLine::IncomeTaxExpense) = {40000, 60000};
    f.Line(IncomeLine::NetProfit) = {640000, 553000};
    return set;
}
