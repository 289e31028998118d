#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One company's invoice lists and payroll in many layouts, written by
// tests/support/layouts/make_invoice_layouts.py and make_payroll_layouts.py,
// and what each import must give for them (their manifests). Every import
// path is held to the same truth.

// Writes the layouts into folder; empty on success, else what the script printed.
QString MakeInvoiceLayouts(const QString &folder);
QString MakePayrollLayouts(const QString &folder);

// One file of the invoice manifest.
struct InvoiceLayoutFile {
    QString file;
    QString side;          // "purchase", "sales" or "both"
    QString shows;         // what the layout is, for the row's name
    QStringList refusal;   // empty: the true figures; else words the refusal names
};

// Two files of one side holding the same invoices, imported together.
struct InvoiceLayoutMerge {
    QString side;
    QStringList files;
    QString shows;
};

struct InvoiceLayoutManifest {
    QString company;
    QJsonObject sales;      // the true figures of each side
    QJsonObject purchase;
    QList<InvoiceLayoutFile> files;
    QList<InvoiceLayoutMerge> merges;
    const QJsonObject &Side(bool purchaseSide) const { return purchaseSide ? purchase : sales; }
};

// Reads folder/invoice_layouts.json; false with *error when it cannot.
bool ReadInvoiceLayoutManifest(const QString &folder, InvoiceLayoutManifest *manifest, QString *error);

// How one side's rows differ from its true figures, as the analysis counts
// them: invoices, lines, the sums of 金额, 税额 and 价税合计, each
// counterparty's amount, each rate's 价税合计, the invoices of each month and
// the red-letter invoice. Empty when they agree.
QString InvoiceFigureDifferences(const QVector<InvoiceDetailRow> &rows, const QJsonObject &truth, bool purchaseSide);

// An amount of the manifest as the reports write it: 1,234,567.89.
QString GroupedAmount(const QString &decimalText);
