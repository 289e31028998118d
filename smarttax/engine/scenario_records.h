#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace smarttax {

// The value records every smart-tax calculation passes around. All are plain
// values that own what they hold, so they may be copied across threads.

namespace FieldKind {
enum : int { Amount = 0, Number = 1, Choice = 2, Date = 3 };
}

struct ScenarioField {
    QString key;
    QString label;
    QString help;
    int kind = FieldKind::Amount;
    double minimum = 0;
    double maximum = 0;
    double defaultValue = 0;
    bool optional = false;
    bool wholeNumber = false;
    QStringList options;
    QList<double> optionValues;
};

struct SmartTaxScenario {
    QString id;
    QString category;
    QString title;
    QString description;
    QString basis;
    QString source;
    QList<ScenarioField> fields;
    QList<ScenarioField> extraFields;
};

struct ShareholderEntry {
    int kind = 0;
    double share = 0;
    bool partnerRole = false;
    int slot = 0;
};

struct SmartTaxRequest {
    QString scenarioId;
    int unit = 0;   // 0 yuan, 1 ten-thousand yuan
    QMap<QString, double> values;
    bool socialConfirmed = false;
    bool socialRequired = false;
    SocialContributionChoice socialChoice;
    DeductionChoice deductionChoice;
    QList<ShareholderEntry> shareholders;
    QList<QMap<QString, double>> records;
    QStringList recordNames;
};

struct SmartTaxResultRow {
    QString key;
    QString label;
    QString note;
    double amount = 0;
    bool percent = false;
};

struct SmartTaxResult {
    bool ok = false;
    QString message;
    QString failingKey;
    QString title;
    QString summary;
    QString basis;
    QString source;
    QStringList notes;
    QList<SmartTaxResultRow> rows;
    QMap<QString, double> figures;
    QList<QMap<QString, double>> recordFigures;
    QStringList recordNames;
    QString reportHtml;
    QString html;
    double upliftRate = 0;
    QString socialRegionName;
    int socialRegionVersion = 0;
    int deductionRulesVersion = 0;
    QList<QList<double>> planEntries;   // five numbers per entry
    QList<QStringList> table;
};

// Texts are UTF-8.
ScenarioField MakeField(const char *key, const char *label, const char *help, bool optional);
ScenarioField MakeChoiceField(const char *key, const char *label, const char *optionText,
                              const QList<double> &optionValues, double defaultValue);
SmartTaxScenario MakeScenarioRecord(const char *id, const char *category, const char *title,
                                    const char *description, const char *basis, const char *source,
                                    const QList<ScenarioField> &fields);

// The result as a failure: ok false, message and key replaced, rows emptied.
SmartTaxResult FailResult(SmartTaxResult result, const QString &failingKey, const QString &message);

void AddFigureRow(SmartTaxResult &result, const QString &key, const QString &label, double amount,
                  const QString &note = QString(), bool percent = false);
void AddResultRow(SmartTaxResult &result, const QString &key, const QString &label, double amount,
                  bool percent = false);

} // namespace smarttax
