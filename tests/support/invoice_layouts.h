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
    QJsonObject truth;     // by side, where the file holds other lines than the side's truth
    QJsonObject sheet;     // by side, the lines as the sheet holds them where they differ (a voided invoice)
    bool named = true;     // false: the list names the company on neither side
    bool ranked = true;    // false: no goods lines, so no goods, customer or supplier rankings
    bool confirm = false;  // true: the report centre must ask which side the list is
};

// Two files of one side holding the same invoices, imported together.
struct InvoiceLayoutMerge {
    QString side;
    QStringList files;
    QString shows;
};

// The direction the report centre must give one sheet of a folder's file:
// "purchase", "sales", or "unresolved" (the user is asked).
struct InvoiceLayoutDirection {
    QString file;
    QString sheet;
    QString direction;
};

// Files taken into the report centre together.
struct InvoiceLayoutFolder {
    QStringList files;
    QString shows;
    QList<InvoiceLayoutDirection> directions;
};

struct InvoiceLayoutManifest {
    QString company;
    QJsonObject sales;      // the true figures of each side
    QJsonObject purchase;
    QList<InvoiceLayoutFile> files;
    QList<InvoiceLayoutMerge> merges;
    QList<InvoiceLayoutFolder> folders;
    const QJsonObject &Side(bool purchaseSide) const { return purchaseSide ? purchase : sales; }
    // The figures the file must give on one side: its own, or the side's.
    QJsonObject Truth(const InvoiceLayoutFile &file, bool purchaseSide) const
    {
        const QJsonValue own = file.truth.value(purchaseSide ? QStringLiteral("purchase") : QStringLiteral("sales"));
        return own.isObject() ? own.toObject() : Side(purchaseSide);
    }
    // The lines the sheet shows (the appendix shows a voided invoice too).
    QJsonObject SheetTruth(const InvoiceLayoutFile &file, bool purchaseSide) const
    {
        const QJsonValue own = file.sheet.value(purchaseSide ? QStringLiteral("purchase") : QStringLiteral("sales"));
        return own.isObject() ? own.toObject() : Truth(file, purchaseSide);
    }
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
