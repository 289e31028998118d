#pragma once

#include "smarttax/engine/social_contribution.h"

#include <QDate>
#include <QJsonObject>

namespace smarttax {

// A schema-2 region's 16 components (the bases "social_base" and
// "housing_base", and "<item>_employee" / "<item>_employer" per contribution
// item), each with its review state and published source: bases, rates,
// usable and verified flags and the reference text go into the choice.
// Returns the choice's IsValid; any malformed component gives false.
// Today is the published-content registry's date.
bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice);
bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice, const QDate &today);

struct ComponentSource {
    bool ok = false;
    bool usable = false;   // in effect today
    QString text;
};

ComponentSource ParseComponentSource(const QJsonObject &source, const QDate &today);

// Valid only when the text is the date's own ISO form (2026-02-01, not 2026-2-1).
QDate ReadIsoDate(const QJsonObject &object, const QString &key);

}   // namespace smarttax
