#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// One layout of make_period_layouts.py, an interim statement's files and
// what an import of them must give. Amounts in yuan, by IncomeLine name.
struct PeriodLayout {
    QString name;   // the layout and its writer, e.g. "quarter-report.pdf-landscape"
    QString writer;
    QStringList files;
    QString company;
    QString currentLabel;   // the heading of the current column
    QString comparisonLabel;   // the heading of its counterpart
    bool cumulative = false;   // the comparison is the current column's year to date
    QMap<QString, double> current;
    QMap<QString, double> comparison;
    QDate start;   // the period the current column covers
    QDate end;
    QDate date;   // the lone date, where the statement names no range
    QString label;   // the reports' title of the span the analysis covers
    QDate balanceDay;   // the balance sheet's closing day
    QMap<QString, QPair<double, double>> balance;   // item -> opening, closing
};

// Writes the layouts and their manifest into folder; empty on success,
// else what the generator printed.
QString MakePeriodLayouts(const QString &folder);
// The layouts of the manifest in folder; empty with the reason on failure.
QList<PeriodLayout> ReadPeriodLayouts(const QString &folder, QString *error);

// What an imported set gives otherwise than the layout's truth: the two
// columns' figures and headings, the year-to-date flag, the income
// statement's period, the balance sheet's day and balances, the company,
// and the commentary's title of the span. Empty when it holds.
QStringList PeriodLayoutMismatches(const PeriodLayout &layout, const FinancialStatementSet &set);
