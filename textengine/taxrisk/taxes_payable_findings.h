#pragma once

#include <QString>
#include <QStringList>

// The findings of the taxes-payable overview and what they share.
namespace TaxesPayableFindings {

// The figures of one overview, in the statement's unit.
struct Figures
{
    bool yuan = false;
    bool researchPresent = false;
    double balance = 0.0;      // 应交税费 (or 应交税金), closing
    double revenue = 0.0;      // never 0 once a finding is made
    double surcharges = 0.0;   // 税金及附加
    double profit = 0.0;       // 利润总额
    double incomeTax = 0.0;    // 所得税费用
    double taxesPayableFloor = 0.0;
    double incomeTaxFloor = 0.0;
    double incomeTaxCeiling = 0.0;
};

// "万" amount text, "元" amount text and revenue share text of a figure.
QString AmountText(const Figures &figures, double value);
QString YuanText(double value);
QString RevenueShare(const Figures &figures, double value);

// A pool whose phrasings are literal pieces with the values between them.
QStringList ValuePool(const QList<QStringList> &phrasings, const QStringList &values);

// Draws from the pool, appends the phrasing and the paragraph separator and
// raises *level to severity.
void Append(QString &text, int *level, const QStringList &pool, int severity);

void AppendBalanceFinding(const Figures &figures, bool generalTaxpayer, QString &text, int *level);
void AppendSurchargesFinding(const Figures &figures, QString &text, int *level);
void AppendIncomeTaxFinding(const Figures &figures, QString &text, int *level);

} // namespace TaxesPayableFindings
