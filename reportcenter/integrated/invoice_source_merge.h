#pragma once

#include "invoices/import/invoice_detail_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The rows read and merged on one side (purchase or sales).
struct InvoiceSideStats {
    int rows = 0;
    int merged = 0;
    QStringList files;
};

// Reads every purchase and sales file, merges each side so that a row
// exported twice counts once, refuses contradicting copies of one invoice,
// and builds the findings. False with one message.
bool ImportInvoiceSources(const QStringList &purchasePaths, const QStringList &salesPaths,
                          const QString &parameterSummary, const std::function<bool()> &keepGoing,
                          InvoiceDataSet *invoices, QString *error, InvoiceSideStats *purchaseStats = nullptr,
                          InvoiceSideStats *salesStats = nullptr);

// One side's files merged; a single file is taken as it is. places, when
// given, holds each file's HeldRowPlaces; *mergedPlaces then gets the place
// of each merged row (a row kept once takes its first copy's).
bool MergeInvoiceSide(const QVector<QVector<InvoiceDetailRow>> &files, QVector<InvoiceDetailRow> *merged,
                      InvoiceSideStats *stats, QString *error, const QVector<QStringList> &places = {},
                      QStringList *mergedPlaces = nullptr);
