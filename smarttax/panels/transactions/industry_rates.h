#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace smarttax {

// One industry with its reference burden rate in percent (3.5 means 3.5 %).
// A list keeps its source's order; the position is the industry index.
struct IndustryRate {
    QString name;
    double value = 0;
};

// The published reference list under the key, or the built-in list when the
// registry holds no entry for it and still allows built-in fallbacks.
QList<IndustryRate> PublishedIndustryRates(const QString &key, const QList<IndustryRate> &builtIn);

namespace TaxBurdenUi {
// The VAT burden reference of the VAT burden page, read anew on every call.
QList<IndustryRate> IndustryBurdenRates();
}   // namespace TaxBurdenUi

namespace TaxCost {
// The corporate income-tax burden list (income true) or the VAT burden list
// of the tax cost page, read anew on every call.
QList<IndustryRate> IndustryRates(bool income);
}   // namespace TaxCost

}   // namespace smarttax
