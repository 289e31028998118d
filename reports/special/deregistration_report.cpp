/*
 * Turns an ordered list of balances into one complete HTML page. The caller arranges the amounts
 * by DeregistrationBalanceKeys(); BuildDeregistrationReportHtml copies them into a named context,
 * writes the page head, and lets AppendSections add the body in a fixed order. The sections append
 * to the same ReportLines that already holds the head, so the order of calls is the order on the
 * page. The first section that returns false ends the build, and the caller's strings are assigned
 * only after the closing tags are in place.
 */
#include "reports/special/deregistration_report.h"

#include "reports/special/deregistration_sections.h"

#include "common/report_styles.h"

#include <QStringList>

#include <cmath>

namespace {

// A balance that is not a number counts as present.
bool NotZero(double value)
{
    // Written as a negated equality so that NaN, which equals nothing, gives true. Negative zero
    // compares equal to zero and gives false.
    return !(value == 0);
}

void FillContext(const QVector<double> &b, int taxpayer, int enterprise, DeregistrationReportContext &c)
{
    // The position in this table decides which field an incoming balance lands in, so it must
    // follow DeregistrationBalanceKeys() entry by entry: index 2 is inventory in both. Moving an
    // entry in only one of them puts amounts under the wrong item without any error.
    double *fields[] = {
        &c.cash,       &c.receivables,    &c.inventory,      &c.fixedAssets,    &c.intangibles, &c.otherReceivables,
        &c.shortLoans, &c.longLoans,      &c.payables,       &c.payroll,        &c.taxPayable,  &c.otherPayables,
        &c.capital,    &c.capitalReserve, &c.surplusReserve, &c.retainedProfit, &c.totalAssets, &c.totalLiabilities};
    // The bound 18 has to grow with the table and the key list. With three balances passed,
    // indexes 0 to 2 are copied and 3 to 17 become 0; entries past the eighteenth are ignored.
    for (int i = 0; i < 18; ++i)
        *fields[i] = i < b.size() ? b.at(i) : 0;
    c.taxpayer = taxpayer;
    c.enterprise = enterprise;
}

bool AppendSections(const DeregistrationReportContext &c, ReportLines &lines, int taxpayer, int enterprise, int region,
                    QString &error)
{
    using namespace deregistration;
    // These two run whatever the balances are, so a report with all zeros still has an overview
    // and a cash part. The || stops at the first failure.
    if (!AppendKeyAccountOverview(c, lines, error) || !AppendCashSection(c, lines, error))
        return false;
    if (NotZero(c.receivables) && !AppendReceivablesSection(c, lines, taxpayer, enterprise, error))
        return false;
    // Unlike the NotZero tests, this comparison leaves out negative amounts and NaN.
    if (c.inventory > 0 && !AppendInventorySection(c, lines, taxpayer, enterprise, error))
        return false;
    // Amounts up to and including 10 yuan get no section: 10 is skipped, 10.5 is reported.
    if (c.fixedAssets > 10 && !AppendFixedAssetsSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (c.intangibles > 0 && !AppendIntangiblesSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.otherReceivables) && !AppendOtherReceivablesSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.shortLoans) && !AppendShortTermLoanSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.longLoans) && !AppendLongTermLoanSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.payables) && !AppendPayablesSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.payroll) && !AppendPayrollPayableSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.taxPayable) && !AppendTaxesPayableSection(c, lines, taxpayer, enterprise, region, error))
        return false;
    if (NotZero(c.otherPayables) && !AppendOtherPayablesSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.capital) && !AppendPaidInCapitalSection(c, lines, taxpayer, enterprise, error))
        return false;
    if (NotZero(c.capitalReserve) && !AppendCapitalReserveSection(c, lines, taxpayer, enterprise, error))
        return false;
    // The two items share one section and are tested by their sum, so a reserve of 100 against a
    // retained profit of -100 gives 0 and no section.
    if (NotZero(c.surplusReserve + c.retainedProfit)
        && !AppendProfitEquitySection(c, lines, taxpayer, enterprise, error))
        return false;
    return true;
}

}   // namespace

const QStringList &DeregistrationBalanceKeys()
{
    static const QStringList keys = {
        QStringLiteral("cash"),           QStringLiteral("receivables"),    QStringLiteral("inventory"),
        QStringLiteral("fixedAssets"),    QStringLiteral("intangibles"),    QStringLiteral("otherReceivables"),
        QStringLiteral("shortLoans"),     QStringLiteral("longLoans"),      QStringLiteral("payables"),
        QStringLiteral("payroll"),        QStringLiteral("taxPayable"),     QStringLiteral("otherPayables"),
        QStringLiteral("capital"),        QStringLiteral("capitalReserve"), QStringLiteral("surplusReserve"),
        QStringLiteral("retainedProfit"), QStringLiteral("totalAssets"),    QStringLiteral("totalLiabilities")};
    return keys;
}

bool BuildDeregistrationReportHtml(const QVector<double> &balances, int taxpayer, int enterprise, int region,
                                   QString *chartScript, QString *document, QString *error)
{
    DeregistrationReportContext context;
    FillContext(balances, taxpayer, enterprise, context);

    ReportLines lines;
    // A reference, not a copy: the sections write to lines.document, and their markup must land
    // between the head added here and the closing tags added below.
    QStringList &doc = lines.document;
    doc << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html lang=\"zh-CN\">") << QString()
        << QStringLiteral("<head>") << QStringLiteral("<meta charset=\"UTF-8\">") << DeregistrationReportStyles()
        << QStringLiteral("<title>企业注销清账分析报告</title>") << QStringLiteral("</head>") << QString()
        << QStringLiteral("<body>");
    doc << QStringLiteral("<div class=\"container\">") << QStringLiteral("<div class=\"header\">")
        << QStringLiteral("<div class=\"logo\">企业注销清账分析报告</div>")
        << QStringLiteral("<p class=\"sub-title\">—— 原则上在注销时，资产负债表上只保留<strong>货币资金</strong>、"
                          "<strong>实收资本</strong>、<strong>未分配利润</strong>3个科目，其他科目需要清理掉 ——</p>")
        << QStringLiteral("</div>") << QString();

    // A failure message is collected locally, so *error is written only when the build fails and
    // keeps its old text on success.
    QString sectionError;
    if (!AppendSections(context, lines, taxpayer, enterprise, region, sectionError)) {
        *error = sectionError;
        return false;
    }

    // Closes the container div opened before the sections. The tail lines follow it, so they sit
    // outside the container but still inside the body.
    doc << QStringLiteral("</div>");
    doc << lines.tail;
    doc << QStringLiteral("</body>") << QStringLiteral("</html>");
    *chartScript = lines.chart.join(QLatin1Char('\n'));
    *document = doc.join(QLatin1Char('\n'));
    return true;
}
