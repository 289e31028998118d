#include "smarttax/engine/social_region_components.h"

#include <QStringList>

namespace smarttax {

namespace {

enum class ComponentState { Invalid, Pending, Verified, NotApplicable };

ComponentState ReadState(const QJsonObject &component)
{
    const QString state = component.value(QStringLiteral("state")).toString();
    if (state == QLatin1String("pending"))
        return ComponentState::Pending;
    if (state == QLatin1String("verified"))
        return ComponentState::Verified;
    if (state == QLatin1String("not_applicable"))
        return ComponentState::NotApplicable;
    return ComponentState::Invalid;
}

// A base component: state pending or verified, a source and min/max bounds.
bool ReadBase(const QJsonObject &components, const QString &key, double &minimum, double &maximum,
              bool &current, QStringList &sources)
{
    const QJsonValue value = components.value(key);
    if (!value.isObject())
        return false;
    const QJsonObject base = value.toObject();
    const ComponentState state = ReadState(base);
    if (state != ComponentState::Pending && state != ComponentState::Verified)
        return false;
    if (!ReadNumberInRange(base.value(QStringLiteral("min")), 1000000, minimum)
        || !ReadNumberInRange(base.value(QStringLiteral("max")), 1000000, maximum)
        || !HasAtMostTwoDecimals(minimum) || !HasAtMostTwoDecimals(maximum) || minimum > maximum)
        return false;
    current = state == ComponentState::Verified;
    const QString source = base.value(QStringLiteral("source")).toString();
    if (!source.isEmpty())
        sources << source;
    return true;
}

bool ReadSide(const QJsonObject &components, const QString &key, bool &confirmed, bool &applicable,
              double &rate, QStringList &sources)
{
    const QJsonValue value = components.value(key);
    if (!value.isObject())
        return false;
    const QJsonObject side = value.toObject();
    const ComponentState state = ReadState(side);
    if (state == ComponentState::Invalid)
        return false;
    const QString source = side.value(QStringLiteral("source")).toString();
    if (!source.isEmpty())
        sources << source;
    if (state == ComponentState::NotApplicable) {
        confirmed = true;
        applicable = false;
        rate = 0;
        return true;
    }
    if (side.value(QStringLiteral("model")).toString() != QLatin1String("percentage")
        || side.value(QStringLiteral("rounding")).toString() != QLatin1String("half_up_cent"))
        return false;
    if (!ReadNumberInRange(side.value(QStringLiteral("percent")), 100, rate)
        || !HasAtMostTwoDecimals(rate))
        return false;
    applicable = true;
    confirmed = state == ComponentState::Verified;
    return true;
}

} // namespace

bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice)
{
    const QJsonValue value = region.value(QStringLiteral("components"));
    if (!value.isObject())
        return false;
    const QJsonObject components = value.toObject();
    QStringList sources;
    if (!ReadBase(components, QStringLiteral("social_base"), choice.socialBaseMin, choice.socialBaseMax,
                  choice.socialReferenceCurrent, sources)
        || !ReadBase(components, QStringLiteral("housing_base"), choice.housingBaseMin,
                     choice.housingBaseMax, choice.housingReferenceCurrent, sources))
        return false;
    for (int i = 0; i < kContributionItemCount; ++i) {
        ContributionItemSetting &item = choice.items[static_cast<size_t>(i)];
        const QString key = ContributionItemKey(i);
        if (!ReadSide(components, key + QStringLiteral("_employee"), item.employeeConfirmed,
                      item.employeeApplicable, item.employeeRate, sources)
            || !ReadSide(components, key + QStringLiteral("_employer"), item.employerConfirmed,
                         item.employerApplicable, item.employerRate, sources))
            return false;
    }
    sources.removeDuplicates();
    const QString scope = region.value(QStringLiteral("scope")).toString().trimmed();
    choice.description =
        QString::fromUtf8("地区：%1\n适用范围：%2\n参考值，请按实际缴费情况修改；不能推定全省统一。\n\n%3\n\n各项目按所列期间使用，跨期或全年分段测算尚须另行核对。")
            .arg(choice.regionName, scope, sources.join(QLatin1Char('\n')));
    return choice.IsValid();
}

} // namespace smarttax
