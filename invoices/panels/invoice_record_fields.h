#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the invoice tools share about an invoice record: the field
// vocabularies of the recognition scripts, the comparison form of names and
// numbers, and the buyers of a batch.

using InvoiceFieldColumn = QPair<QString, QString>;   // key, label

// The 21 head fields, or with items the 8 item fields, in their order.
QList<InvoiceFieldColumn> InvoiceFieldColumns(bool items);
// The 11 head fields of fully digital invoices, in head order.
QStringList DigitalInvoiceFieldKeys();

// NFKC without any whitespace; case kept.
QString CompactText(const QString &text);

// The distinct buyers of the records by (name, tax id), first seen first:
// the names, labels that add the tax id where one name has several, and the
// upper-case compact tax ids.
QStringList CollectBuyerCompanies(const QJsonArray &records, QStringList *labels, QStringList *taxIds = nullptr);
