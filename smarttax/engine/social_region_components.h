#pragma once

#include "smarttax/engine/social_contribution.h"

#include <QJsonObject>

namespace smarttax {

// Reads a schema-2 region's "components" object (the bases "social_base" and
// "housing_base", and "<item>_employee" / "<item>_employer" per contribution
// item) and its "scope" into the choice; returns the choice's IsValid. A
// malformed component gives false.
bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice);

} // namespace smarttax
