#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace smarttax::workspace {

// Kinds whose document is filled from a calculation: the rental and invoice
// contracts, every receipt and the tax-proof sample.
bool IsResultDocument(const QString &kind);

// An amount for a document: two decimals, a trailing ".00" or the trailing
// zero after one decimal digit dropped (12500, 12500.5, 12500.25).
QString DocumentAmountText(double amount);

// The values that fill the documents of a result of invoice-uplift,
// vehicle-rental or property-rental; empty for other scenarios and for a
// rental without a positive number of months. leaseMonthsText is the text
// of the property-rental page's lease months, when it has one.
QVariantMap BuildDocumentValues(const QString &scenarioId, const SmartTaxResult &result,
                                const QString &leaseMonthsText);

// The tax-proof sample for the values from the start date: one month in
// receipt mode, else the values' cycle.
QString ComposeTaxProofHtml(const QVariantMap &values, const QDate &start);

// Enabled state and tooltip of a button bound to a document that needs a
// result.
struct DocumentButtonState {
    bool enabled = false;
    QString tooltip;
};
DocumentButtonState ResultDocumentButtonState(const QString &kind, bool available, bool haveValues,
                                              const QVariantMap &values, const QString &buttonText);

}   // namespace smarttax::workspace
