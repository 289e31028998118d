/*
 * Turns the "components" object of a region's JSON into the bases, rates, flags and reference text
 * of a choice. The parser walks the two bases first, then both sides of each contribution item,
 * and writes through pointers straight into the choice. A component that carries a source has its
 * dates judged against one shared day, so all of them agree on what is in effect. The first
 * malformed component ends the parse with false, and by then earlier fields may already be
 * overwritten, so a choice is only meaningful after true.
 */
#include "smarttax/engine/social_region_components.h"

#include "library/content/published_content_registry.h"
#include "smarttax/engine/published_content_stamp.h"

#include <QStringList>
#include <QUrl>

#include <cmath>

namespace smarttax {

namespace {

const char kPendingText[] = "待核验，未提供官方参考值；请按实际缴费填写。";

// Scales to cents and measures the distance to the nearest whole number. The tolerance absorbs
// binary rounding noise: 12.34 gives about 1234 and passes, while 12.345 gives about 1234.5, is
// half a cent off and fails.
bool AtMostTwoDecimals(double value)
{
    const double scaled = value * 100.0;
    const double rounded = scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5);
    return std::fabs(scaled - rounded) <= 0.000001;
}

// Accepts 0 up to and including upper. The number is written before the range is tested, so
// callers pass a local and copy it only after true.
bool ReadAmount(const QJsonValue &value, double upper, double &number)
{
    if (!value.isDouble())
        return false;
    number = value.toDouble();
    return std::isfinite(number) && number >= 0 && number <= upper && AtMostTwoDecimals(number);
}

// An absent key does not count as null: the data has to spell out that a figure is not given.
bool IsExplicitNull(const QJsonObject &object, const char *key)
{
    const QString name = QString::fromLatin1(key);
    return object.contains(name) && object.value(name).isNull();
}

// ok starts false, so returning the untouched line is how the readers refuse a component; text is
// set only on the way to ok.
struct ComponentLine {
    bool ok = false;
    QString text;
};

// A pending base is well formed but gives 0 to 0 and is not usable. A verified base needs an
// acceptable source and limits with min no greater than max, so 4000 to 20000 passes and 20000 to
// 4000 is refused. The outputs are written only once every check has passed.
ComponentLine ReadBase(const QJsonObject &component, const QDate &today, double &minimum, double &maximum, bool &usable)
{
    ComponentLine line;
    const QString state = component.value(QStringLiteral("state")).toString();
    if (state == QLatin1String("pending")) {
        if (!IsExplicitNull(component, "min") || !IsExplicitNull(component, "max"))
            return line;
        minimum = 0;
        maximum = 0;
        usable = false;
        line.text = QString::fromUtf8(kPendingText);
    } else if (state == QLatin1String("verified")) {
        const ComponentSource source =
            ParseComponentSource(component.value(QStringLiteral("source")).toObject(), today);
        double low = 0;
        double high = 0;
        if (!source.ok || !ReadAmount(component.value(QStringLiteral("min")), 1000000, low)
            || !ReadAmount(component.value(QStringLiteral("max")), 1000000, high) || low > high)
            return line;
        minimum = low;
        maximum = high;
        // A source outside its period still delivers its limits; only the flag tells that they are
        // not current.
        usable = source.usable;
        line.text = source.text;
    } else {
        // A missing or unknown state lands here and fails the whole region.
        return line;
    }
    line.ok = true;
    return line;
}

// usable and verified map onto the item's confirmed (needed for a complete
// choice) and applicable (counted by the computation) flags.
ComponentLine ReadRate(const QJsonObject &component, const QDate &today, double &percent, bool &usable, bool &verified)
{
    // Three outcomes are possible. Pending clears both flags; verified sets the rate and the
    // verified flag; not_applicable gives rate 0 with verified false. In the last two, usable
    // follows the source's period, so an item can be settled as not applicable and still count as
    // confirmed.
    ComponentLine line;
    const QString state = component.value(QStringLiteral("state")).toString();
    if (state == QLatin1String("pending")) {
        if (!IsExplicitNull(component, "percent"))
            return line;
        percent = 0;
        usable = false;
        verified = false;
        line.text = QString::fromUtf8(kPendingText);
        line.ok = true;
        return line;
    }
    if (state != QLatin1String("verified") && state != QLatin1String("not_applicable"))
        return line;
    // Shared by both remaining states: stating that an item does not apply needs a published
    // source just as a rate does.
    const ComponentSource source = ParseComponentSource(component.value(QStringLiteral("source")).toObject(), today);
    if (!source.ok)
        return line;
    if (state == QLatin1String("verified")) {
        double value = 0;
        // Any other model or rounding is refused rather than read as a plain percentage. The
        // figure is in percent, so 8 means 8% and not 0.08.
        if (component.value(QStringLiteral("model")).toString() != QLatin1String("percentage")
            || component.value(QStringLiteral("rounding")).toString() != QLatin1String("half_up_cent")
            || !ReadAmount(component.value(QStringLiteral("percent")), 100, value))
            return line;
        percent = value;
        verified = true;
    } else {
        // A number next to not_applicable would contradict the state.
        if (!IsExplicitNull(component, "percent"))
            return line;
        percent = 0;
        verified = false;
    }
    usable = source.usable;
    line.text = source.text;
    line.ok = true;
    return line;
}

// The order must follow the item indexes used by ContributionItemKey, and index must be within
// 0..6 because it is not checked here.
const char *ItemLabel(int index)
{
    static const char *const labels[kContributionItemCount] = {
        "养老保险", "医疗保险", "失业保险", "工伤保险", "生育保险", "基本住房公积金", "补充住房公积金"};
    return labels[index];
}

}   // namespace

QDate ReadIsoDate(const QJsonObject &object, const QString &key)
{
    const QString text = object.value(key).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The round trip through toString refuses text that Qt parses leniently. Missing or non-string
    // values arrive as empty text and also end as an invalid date.
    return date.isValid() && date.toString(Qt::ISODate) == text ? date : QDate();
}

// ok means the record is well formed, usable that today lies in its period. With a period of
// 2025-07-01 to 2026-06-30 and today 2026-07-01, the result is ok but not usable, and the text
// says so.
ComponentSource ParseComponentSource(const QJsonObject &source, const QDate &today)
{
    ComponentSource result;
    // effective_to is left out of this list because a source may be open-ended.
    for (const char *key : {"title", "url", "authority", "published_on", "effective_from", "scope", "checked_on"}) {
        const QJsonValue value = source.value(QString::fromLatin1(key));
        if (!value.isString() || value.toString().trimmed().isEmpty())
            return result;
    }
    const QUrl url(source.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return result;
    const QDate published = ReadIsoDate(source, QStringLiteral("published_on"));
    const QDate from = ReadIsoDate(source, QStringLiteral("effective_from"));
    const QDate checked = ReadIsoDate(source, QStringLiteral("checked_on"));
    // Publication may not follow the check, nor the check follow today. The effective date is free
    // to lie in the future; that only makes the source unusable for now.
    if (!published.isValid() || !from.isValid() || !checked.isValid() || published > checked || checked > today)
        return result;
    const QString toText = source.value(QStringLiteral("effective_to")).toString();
    QDate to;
    if (!toText.isEmpty()) {
        to = ReadIsoDate(source, QStringLiteral("effective_to"));
        if (!to.isValid() || to < from)
            return result;
    }
    // Both the first and the last day count as in effect.
    result.usable = from <= today && (!to.isValid() || today <= to);
    // One arg call with all nine strings fills the markers in a single pass, so a title that
    // itself contains %2 is left as it stands.
    result.text =
        QStringLiteral("%1\n发布机关：%2；发布：%3；复核：%4\n来源：%5\n范围：%6；生效：%7 至 %8%9")
            .arg(source.value(QStringLiteral("title")).toString(), source.value(QStringLiteral("authority")).toString(),
                 published.toString(Qt::ISODate), checked.toString(Qt::ISODate), url.toString(),
                 source.value(QStringLiteral("scope")).toString(), from.toString(Qt::ISODate),
                 to.isValid() ? to.toString(Qt::ISODate) : QStringLiteral("未注明截止"),
                 result.usable ? QString() : QStringLiteral("（当前不在适用期，须另行填写实际值）"));
    result.ok = true;
    return result;
}

bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice)
{
    return ParseSocialRegionComponents(region, choice, CurrentPublishedContent()->asOf);
}

bool ParseSocialRegionComponents(const QJsonObject &region, SocialContributionChoice &choice, const QDate &today)
{
    const QJsonObject components = region.value(QStringLiteral("components")).toObject();
    // 2 bases plus 7 items with 2 sides each make 16. As each expected key is also looked up
    // below, the exact size rules out unknown extra keys. A change to the item count has to change
    // this number too.
    if (components.size() != 16)
        return false;
    QStringList lines;
    // toObject gives an empty object for a wrong type, so the returned flag is what tells a
    // missing component from an empty one.
    const auto component = [&components](const QString &key, QJsonObject &out) {
        const QJsonValue value = components.value(key);
        out = value.toObject();
        return value.isObject();
    };

    const struct {
        const char *key;
        const char *label;
        double *minimum;
        double *maximum;
        bool *usable;
    } bases[] = {
        {"social_base", "社保基数", &choice.socialBaseMin, &choice.socialBaseMax, &choice.socialReferenceCurrent},
        {"housing_base", "公积金基数", &choice.housingBaseMin, &choice.housingBaseMax, &choice.housingReferenceCurrent},
    };
    for (const auto &base : bases) {
        QJsonObject object;
        if (!component(QString::fromLatin1(base.key), object))
            return false;
        const ComponentLine line = ReadBase(object, today, *base.minimum, *base.maximum, *base.usable);
        if (!line.ok)
            return false;
        lines << QString::fromUtf8(base.label) + QStringLiteral("：") + line.text;
    }
    for (int i = 0; i < kContributionItemCount; ++i) {
        ContributionItemSetting &item = choice.items[static_cast<size_t>(i)];
        // usable points at the confirmed flag and verified at the applicable flag; swapping them
        // would compile but change what gets counted.
        const struct {
            const char *suffix;
            const char *side;
            double *percent;
            bool *usable;
            bool *verified;
        } sides[] = {
            {"_employee", "·个人", &item.employeeRate, &item.employeeConfirmed, &item.employeeApplicable},
            {"_employer", "·单位", &item.employerRate, &item.employerConfirmed, &item.employerApplicable},
        };
        for (const auto &side : sides) {
            QJsonObject object;
            // Item 0 yields the keys "pension_employee" and "pension_employer".
            if (!component(ContributionItemKey(i) + QLatin1String(side.suffix), object))
                return false;
            const ComponentLine line = ReadRate(object, today, *side.percent, *side.usable, *side.verified);
            if (!line.ok)
                return false;
            lines << QString::fromUtf8(ItemLabel(i)) + QString::fromUtf8(side.side) + QStringLiteral("：") + line.text;
        }
    }
    // regionName is read here but not set in this function, so the caller fills it in beforehand.
    choice.description =
        QStringLiteral("地区：%1\n适用范围：%2\n参考值，请按实际缴费情况修改；不能推定全省统一。\n\n%3\n\n"
                       "各项目按所列期间使用，跨期或全年分段测算尚须另行核对。")
            .arg(choice.regionName, region.value(QStringLiteral("scope")).toString(),
                 lines.join(QStringLiteral("\n\n")));
    return choice.IsValid();
}

}   // namespace smarttax
