#pragma once

#include <QString>
#include <QStringList>

// The balances every section of the deregistration report reads, in yuan.
// Filled once at the start of a build; the sections never change it.
struct DeregistrationReportContext {
    double cash = 0;
    double receivables = 0;
    double inventory = 0;
    double fixedAssets = 0;
    double intangibles = 0;
    double otherReceivables = 0;
    double shortLoans = 0;
    double longLoans = 0;
    double payables = 0;
    double payroll = 0;
    double taxPayable = 0;
    double otherPayables = 0;
    double capital = 0;
    double capitalReserve = 0;
    double surplusReserve = 0;
    double retainedProfit = 0;
    double totalAssets = 0;
    double totalLiabilities = 0;
    int taxpayer = 0;   // 1 general VAT taxpayer, anything else small-scale
    int enterprise = 0;   // 0 small low-profit, 1 high-tech, 2 ordinary
};

// The three line lists of a build: the chart script (empty for this report),
// the document and the lines after the page container. Sections append to
// the document only.
struct ReportLines {
    QStringList chart;
    QStringList document;
    QStringList tail;
};
