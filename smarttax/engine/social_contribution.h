#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>

class PublishedContentRegistry;

namespace smarttax {

// Social-insurance and housing-fund reference data: the regions file, the
// confirmed choice that travels with a calculation, and its amounts in cents.
// Free functions and value records; every load reads the file again.

struct ContributionItemSetting {
    bool employeeConfirmed = true;
    bool employerConfirmed = true;
    bool employeeApplicable = false;
    bool employerApplicable = false;
    double employeeRate = 0;   // percent
    double employerRate = 0;
};

constexpr int kContributionItemCount = 7;

struct SocialContributionChoice {
    QString regionId;
    QString regionName;
    QString fingerprint;
    QString effectiveFrom;
    QString effectiveTo;
    QString reviewStatus;
    int version = 0;
    double socialBaseMin = 0;
    double socialBaseMax = 0;
    double housingBaseMin = 0;
    double housingBaseMax = 0;
    bool socialReferenceCurrent = true;
    bool housingReferenceCurrent = true;
    QString description;
    bool hasActualBases = false;
    bool isPlanningDefault = false;
    double actualSocialBase = 0;
    double actualHousingBase = 0;
    std::array<ContributionItemSetting, kContributionItemCount> items{};

    bool IsValid() const;
    bool IsComplete() const;
};

struct SocialContributionAmounts {
    bool valid = false;
    qint64 socialBaseCents = 0;
    qint64 housingBaseCents = 0;
    std::array<qint64, kContributionItemCount> employeeCents{};
    std::array<qint64, kContributionItemCount> employerCents{};
    qint64 employeeSocialCents = 0;
    qint64 employeeHousingCents = 0;
    qint64 employerTotalCents = 0;
};

// JSON key of item 0..6 ("pension" ... "supplementary_housing").
QString ContributionItemKey(int index);
QString ContributionItemName(int index);

// Each reads the registry in force, or the given one (a calculation passes
// the one registry it holds, so all its reads agree).
QString SocialContributionDataPath();
QString SocialContributionDataPath(const PublishedContentRegistry &content);
bool LoadSocialRegions(QList<SocialContributionChoice> &regions, QString *message = nullptr);
bool LoadSocialRegions(QList<SocialContributionChoice> &regions, const PublishedContentRegistry &content,
                       QString *message = nullptr);
bool ParseSocialRegion(const QJsonObject &region, SocialContributionChoice &choice, int schemaVersion);
bool ParseSocialRegion(const QJsonObject &region, SocialContributionChoice &choice, int schemaVersion,
                       const PublishedContentRegistry &content);
bool ParsePlanningDefaults(const QJsonObject &region, SocialContributionChoice &choice);
SocialContributionAmounts ComputeSocialContribution(const SocialContributionChoice &choice,
                                                    double declaredBase);
bool VerifySocialRegionCurrent(const SocialContributionChoice &choice, QString *message = nullptr);
bool VerifySocialRegionCurrent(const SocialContributionChoice &choice,
                               const PublishedContentRegistry &content, QString *message = nullptr);

bool IsValidBaseAmount(double value);
bool ReadNumberInRange(const QJsonValue &value, double upper, double &number);
bool HasAtMostTwoDecimals(double value);

// The host suffix that official policy reference URLs must end with (a
// setting; ".gov.cn" unless set).
QString OfficialHostSuffix();
bool IsOfficialPolicyUrl(const QString &url);

} // namespace smarttax
