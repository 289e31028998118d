#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class PublishedContentRegistry;

namespace smarttax {

// One checked version of a tax or social-insurance parameter.
struct TaxParameterRecord {
    QString id;
    QString label;
    QString region;
    QString unit;
    QString conditions;
    QString sourceTitle;
    QString sourceUrl;
    QDate effectiveFrom;
    QDate effectiveTo;     // null when the source lists no end date
    QDate coveredThrough;  // the data was checked up to this day
    QDate checkedOn;
    double value = 0;
};

// The catalogue of parameter versions, in file order. A reference aid: it
// never feeds a calculation. One bad version rejects the whole catalogue,
// so nothing is ever answered from a partly read file.
class TaxParameterStore
{
public:
    // The embedded catalogue; a published "tax-parameters" item replaces it.
    static QString EmbeddedPath();

    // True when at least one version was loaded; else no records and the
    // error text set.
    bool LoadTaxParameters(const QString &path);
    // The same, with the embedded catalogue resolved through the given
    // registry instead of the one in force.
    bool LoadTaxParameters(const QString &path, const PublishedContentRegistry &content);
    // The version of id for region in force on date by its checked range
    // (effectiveFrom..coveredThrough); out is reset first.
    bool FindTaxParameter(const QString &id, const QString &region, const QDate &date,
        TaxParameterRecord &out) const;

    const QVector<TaxParameterRecord> &Records() const { return m_records; }
    QString ErrorText() const { return m_errorText; }

private:
    QVector<TaxParameterRecord> m_records;
    QString m_errorText;
};

} // namespace smarttax
