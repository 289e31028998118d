#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class PublishedContentRegistry;

namespace smarttax {

// Special additional deduction rules: the yearly rules file, the user's
// selection (a JSON state) and its amounts in cents. Free functions and value
// records; every load reads the file again.

struct DeductionRules {
    int year = 0;
    int version = 0;
    QString digest;
    QJsonObject parameters;
    QJsonObject sourceByItem;
    QList<int> rentTiers;

    // Complete, and its year is the published-content reference year (of the
    // registry in force, or of the given one).
    bool IsUsable() const;
    bool IsUsable(const PublishedContentRegistry &content) const;
};

struct DeductionAmounts {
    bool ok = false;
    QString message;
    qint64 monthlyCents = 0;
    qint64 supplementMonthlyCents = 0;
    qint64 certificateAnnualCents = 0;
    qint64 medicalAnnualCents = 0;
    qint64 averageMonthlyCents = 0;
    QJsonObject itemAmounts;

    qint64 TotalCents(int months) const;
};

struct DeductionChoice {
    bool confirmed = false;
    bool eligibilityReviewed = false;
    DeductionRules rules;
    QJsonObject state;
    DeductionAmounts amounts;

    // The confirmed choice still belongs to the rules in force.
    bool MatchesCurrentRules(QString *message = nullptr) const;
    bool MatchesCurrentRules(const PublishedContentRegistry &content, QString *message = nullptr) const;
};

// The rules file as the registry in force (or the given one) verifies it.
QString DeductionRulesPath();
QString DeductionRulesPath(const PublishedContentRegistry &content);
DeductionRules LoadDeductionRules(QString *error = nullptr);
DeductionRules LoadDeductionRules(const PublishedContentRegistry &content, QString *error = nullptr);
QJsonObject DefaultDeductionState();
DeductionAmounts ComputeMonthlyDeduction(const DeductionRules &rules, const QJsonObject &state);

} // namespace smarttax
