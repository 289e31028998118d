/*
 * Checks how the social insurance and housing fund components of a region, given as JSON, become a
 * SocialContributionChoice with rates, base limits, flags and a description. Builder functions
 * make one region that the parser accepts, and a test passes them changes, so its input differs
 * only where that matters. The tests then call ParseSocialRegionComponents, ParseComponentSource
 * or ReadIsoDate, or ParseSocialRegion for a whole region. The day used for judging a source is
 * handed in, directly or through a registry, so expected results don't shift with the clock.
 */
#include "smarttax/engine/social_region_components.h"

#include "library/content/published_content_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace smarttax;

namespace {

// Lies inside the default source's period, 2025-01-01 to 2025-12-31, and after its check on
// 2025-02-01, so an unchanged source is usable. Several rows sit exactly one day before or after
// this date and must move with it.
const QDate kToday(2025, 6, 30);
// A change that takes the key away.
const QString kRemoved = QStringLiteral("<removed>");

// Starts from a valid source and applies the changes on top, so a caller names just the keys it
// cares about. readsComponents expects the title's outer spaces to come back unchanged in the
// description.
QJsonObject Source(const QJsonObject &changes = {})
{
    QJsonObject source {{"title", " 关于公布缴费基数的通知 "},
                        {"url", "https://hrss.example.gov.cn/notice/1"},
                        {"authority", "市人社局"},
                        {"published_on", "2025-01-10"},
                        {"effective_from", "2025-01-01"},
                        {"effective_to", "2025-12-31"},
                        {"scope", "全市职工"},
                        {"checked_on", "2025-02-01"}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // Without this branch the marker text would be stored as the value, and a test for an
        // absent key would test a wrong value instead.
        if (it.value() == QJsonValue(kRemoved))
            source.remove(it.key());
        else
            source.insert(it.key(), it.value());
    }
    return source;
}

// percent is a JSON value so that a row can also pass text such as "8". Numbers are in percent
// units: 16.5 means 16.5 %, not 0.165.
QJsonObject Rate(const QJsonValue &percent, const QJsonObject &source = Source())
{
    return QJsonObject {{"state", "verified"},
                        {"model", "percentage"},
                        {"rounding", "half_up_cent"},
                        {"percent", percent},
                        {"source", source}};
}

// Builds the full set the parser demands: two bases, then an employee and an employer rate for
// each item. The row names below imply 16 components, which is 2 + 7 * 2 for seven items. A change
// replaces a whole component, not a field inside it, so callers pass complete objects.
QJsonObject Region(const QJsonObject &changes = {})
{
    QJsonObject components {
        {"social_base", QJsonObject {{"state", "verified"}, {"min", 7000}, {"max", 35000}, {"source", Source()}}},
        {"housing_base", QJsonObject {{"state", "pending"}, {"min", QJsonValue::Null}, {"max", QJsonValue::Null}}}};
    for (int i = 0; i < kContributionItemCount; ++i) {
        components.insert(ContributionItemKey(i) + "_employee", Rate(1));
        components.insert(ContributionItemKey(i) + "_employer", Rate(2));
    }
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == QJsonValue(kRemoved))
            components.remove(it.key());
        else
            components.insert(it.key(), it.value());
    }
    return QJsonObject {{"scope", "全市"}, {"components", components}};
}

// Supplies what Region() doesn't hold. The region name set here is the one that opens the
// description.
SocialContributionChoice Choice()
{
    SocialContributionChoice choice;
    choice.regionId = QStringLiteral("gz");
    choice.regionName = QStringLiteral("广州市");
    choice.version = 1;
    choice.reviewStatus = QStringLiteral("已复核");
    return choice;
}

}   // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot named without that ending, which then runs once per row, so the two must be renamed
// together.
class SocialRegionComponentsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsComponents();
    void refusesRegion_data();
    void refusesRegion();
    void sourceUsability();
    void regionReadOnTheRegistrysDate_data();
    void regionReadOnTheRegistrysDate();
    void isoDates_data();
    void isoDates();
};

void SocialRegionComponentsTest::readsComponents()
{
    // Both have a null percent, but not_applicable carries a source and ends up confirmed, while
    // pending has none and ends up unconfirmed.
    QJsonObject notApplicable {{"state", "not_applicable"}, {"percent", QJsonValue::Null}, {"source", Source()}};
    QJsonObject pending {{"state", "pending"}, {"percent", QJsonValue::Null}};
    const QJsonObject region =
        Region({{"injury_employee", notApplicable}, {"maternity_employee", pending}, {"pension_employee", Rate(16.5)}});
    SocialContributionChoice choice = Choice();
    QVERIFY(ParseSocialRegionComponents(region, choice, kToday));
    QCOMPARE(choice.socialBaseMin, 7000.0);
    QCOMPARE(choice.socialBaseMax, 35000.0);
    QVERIFY(choice.socialReferenceCurrent);
    // A pending base has no limits to offer, so it isn't current, yet the region as a whole is
    // still accepted.
    QVERIFY(!choice.housingReferenceCurrent);
    QCOMPARE(choice.items[0].employeeRate, 16.5);
    QVERIFY(choice.items[0].employeeApplicable && choice.items[0].employeeConfirmed);
    // The null percent becomes 0, so the number alone can't tell an item that doesn't apply from a
    // real rate of 0. The flags do that.
    QCOMPARE(choice.items[3].employeeRate, 0.0);
    QVERIFY(choice.items[3].employeeConfirmed);   // usable
    QVERIFY(!choice.items[3].employeeApplicable);   // not verified: not counted
    QVERIFY(!choice.items[4].employeeConfirmed && !choice.items[4].employeeApplicable);

    const QString sourceText =
        QStringLiteral(" 关于公布缴费基数的通知 \n发布机关：市人社局；发布：2025-01-10；复核：2025-02-01\n"
                       "来源：https://hrss.example.gov.cn/notice/1\n范围：全市职工；生效：2025-01-01 至 2025-12-31");
    // Fixes the order of the text: region, scope, general notice, social base, housing base, then
    // the first rate. A pending component gets one set sentence where the source text would stand.
    QVERIFY2(choice.description.startsWith(
                 QStringLiteral("地区：广州市\n适用范围：全市\n参考值，请按实际缴费情况修改；不能推定全省统一。\n\n"
                                "社保基数：")
                 + sourceText
                 + QStringLiteral("\n\n公积金基数：待核验，未提供官方参考值；请按实际缴费填写。\n\n养老保险·个人：")),
             qPrintable(choice.description));
    QVERIFY(choice.description.contains(
        QStringLiteral("\n\n生育保险·个人：待核验，未提供官方参考值；请按实际缴费填写。\n\n生育保险·单位：")));
    QVERIFY(
        choice.description.endsWith(QStringLiteral("补充住房公积金·单位：") + sourceText
                                    + QStringLiteral("\n\n各项目按所列期间使用，跨期或全年分段测算尚须另行核对。")));
}

// Rows start from the region that Region() builds and spoil one component or the component count.
// A single bad component must refuse the whole region, not just be skipped.
void SocialRegionComponentsTest::refusesRegion_data()
{
    QTest::addColumn<QJsonObject>("region");
    const QJsonValue removed(kRemoved);
    QTest::newRow("15 components") << Region({{"pension_employee", removed}});
    QTest::newRow("17 components") << Region({{"extra", QJsonObject {}}});
    QTest::newRow("component not an object") << Region({{"pension_employee", 1}});
    // The bounds must be written out as null. Region() has the same pending state with both keys
    // present, and that is accepted.
    QTest::newRow("pending base without bounds") << Region({{"housing_base", QJsonObject {{"state", "pending"}}}});
    // A base can't have this state, although a rate can, as readsComponents shows.
    QTest::newRow("base not applicable") << Region(
        {{"housing_base",
          QJsonObject {{"state", "not_applicable"}, {"min", QJsonValue::Null}, {"max", QJsonValue::Null}}}});
    QTest::newRow("base min above max") << Region(
        {{"social_base", QJsonObject {{"state", "verified"}, {"min", 5000}, {"max", 4000}, {"source", Source()}}}});
    QTest::newRow("rate of three decimals") << Region({{"pension_employee", Rate(16.555)}});
    QTest::newRow("negative rate") << Region({{"pension_employee", Rate(-1)}});
    // Has only two decimals, so it is the upper limit that refuses it and not the rule behind the
    // 16.555 row.
    QTest::newRow("rate above 100") << Region({{"pension_employee", Rate(100.01)}});
    QTest::newRow("rate as string") << Region({{"pension_employee", Rate("8")}});
    QTest::newRow("pending rate without percent") << Region({{"pension_employee", QJsonObject {{"state", "pending"}}}});
    // Zero is not taken for null: a rate that doesn't apply must carry no number at all.
    QTest::newRow("not applicable with percent") << Region(
        {{"pension_employee", QJsonObject {{"state", "not_applicable"}, {"percent", 0}, {"source", Source()}}}});
    QTest::newRow("unknown state") << Region({{"pension_employee", QJsonObject {{"state", "draft"}}}});
    QTest::newRow("http url") << Region(
        {{"pension_employee", Rate(8, Source({{"url", "http://hrss.example.gov.cn/"}}))}});
    QTest::newRow("url with user") << Region(
        {{"pension_employee", Rate(8, Source({{"url", "https://a:b@hrss.example.gov.cn/"}}))}});
    // The third slash already begins the path, so the host is empty although the scheme is right.
    QTest::newRow("url without host") << Region({{"pension_employee", Rate(8, Source({{"url", "https:///notice"}}))}});
    QTest::newRow("blank title") << Region({{"pension_employee", Rate(8, Source({{"title", "  "}}))}});
    QTest::newRow("no scope") << Region({{"pension_employee", Rate(8, Source({{"scope", removed}}))}});
    QTest::newRow("checked after today") << Region(
        {{"pension_employee", Rate(8, Source({{"checked_on", "2025-07-01"}}))}});
    // The source was published on 2025-01-10, so this check comes one day too early.
    QTest::newRow("checked before published")
        << Region({{"pension_employee", Rate(8, Source({{"checked_on", "2025-01-09"}}))}});
    // Read as a date this would lie after the start, so the missing zeros are the reason for
    // refusal, not the order of the dates.
    QTest::newRow("end without padding") << Region(
        {{"pension_employee", Rate(8, Source({{"effective_to", "2026-2-1"}}))}});
    QTest::newRow("end before start") << Region(
        {{"pension_employee", Rate(8, Source({{"effective_to", "2024-12-31"}}))}});
}

void SocialRegionComponentsTest::refusesRegion()
{
    QFETCH(QJsonObject, region);
    SocialContributionChoice choice = Choice();
    QVERIFY(!ParseSocialRegionComponents(region, choice, kToday));
}

// Keeps two results apart: ok means the source is well formed, usable means the given day lies in
// its period. If a source out of its period were not ok, one expired rate would make the whole
// region unreadable.
void SocialRegionComponentsTest::sourceUsability()
{
    ComponentSource source = ParseComponentSource(Source({{"effective_to", ""}}), kToday);
    QVERIFY(source.ok && source.usable);
    QVERIFY(source.text.endsWith(QStringLiteral("生效：2025-01-01 至 未注明截止")));

    // A missing end key leaves the period open. The start is one day after kToday, so the source
    // is valid but not yet usable, and its text gains a notice saying so.
    source = ParseComponentSource(Source({{"effective_from", "2025-07-01"}, {"effective_to", kRemoved}}), kToday);
    QVERIFY(source.ok);
    QVERIFY(!source.usable);
    QVERIFY(source.text.endsWith(QStringLiteral("至 未注明截止（当前不在适用期，须另行填写实际值）")));

    source = ParseComponentSource(Source({{"effective_to", "2025-06-29"}}), kToday);
    QVERIFY(source.ok && !source.usable);
    // The end day itself still counts: on 2025-06-30 an end of 06-29 is over, an end of 06-30 is
    // not.
    QVERIFY(ParseComponentSource(Source({{"effective_to", "2025-06-30"}}), kToday).usable);

    // A future rate is written but not usable.
    SocialContributionChoice choice = Choice();
    const QJsonObject later = Source({{"effective_from", "2025-07-01"}, {"effective_to", kRemoved}});
    QVERIFY(ParseSocialRegionComponents(Region({{"pension_employer", Rate(16, later)}}), choice, kToday));
    QCOMPARE(choice.items[0].employerRate, 16.0);
    // Confirmed follows the source's period and applicable follows the verified state, so a rate
    // not yet in force has the second without the first.
    QVERIFY(!choice.items[0].employerConfirmed);
    QVERIFY(choice.items[0].employerApplicable);
}

void SocialRegionComponentsTest::regionReadOnTheRegistrysDate_data()
{
    // The default sources end on 2025-12-31, so the last two rows step over that limit by one day.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("inEffect");
    QTest::newRow("within the sources' period") << kToday << true;
    QTest::newRow("last day") << QDate(2025, 12, 31) << true;
    QTest::newRow("after it") << QDate(2026, 1, 1) << false;
}

// A whole region read against a given registry takes that registry's date,
// not the one of the registry in force, for its components' periods.
void SocialRegionComponentsTest::regionReadOnTheRegistrysDate()
{
    QFETCH(QDate, date);
    QFETCH(bool, inEffect);
    QJsonObject region = Region();
    region.insert(QStringLiteral("id"), QStringLiteral("gz"));
    region.insert(QStringLiteral("name"), QStringLiteral("广州市"));
    region.insert(QStringLiteral("review_status"), QStringLiteral("已复核"));
    region.insert(QStringLiteral("version"), 3);
    PublishedContentRegistry content;
    content.asOf = date;
    // Were the two dates equal, reading the wrong registry would give the same result and the test
    // could not notice it.
    QVERIFY(PublishedContentRegistry::Current()->asOf != date);
    SocialContributionChoice choice;
    QVERIFY(ParseSocialRegion(region, choice, 2, content));
    // The version comes from the region's own 3, not from the 2 passed in the call.
    QCOMPARE(choice.version, 3);
    QCOMPARE(choice.socialReferenceCurrent, inEffect);
    QCOMPARE(choice.items[0].employeeConfirmed, inEffect);
    // Index 6 is the last of the seven items, so the date is seen to reach both ends of the list.
    QCOMPARE(choice.items[6].employerConfirmed, inEffect);
    QVERIFY(choice.items[0].employeeApplicable);
}

void SocialRegionComponentsTest::isoDates_data()
{
    // A null QDate is the expected answer for a value of the wrong form or type.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QDate>("date");
    QTest::newRow("iso") << QJsonValue("2026-02-01") << QDate(2026, 2, 1);
    QTest::newRow("no padding") << QJsonValue("2026-2-1") << QDate();
    QTest::newRow("month 13") << QJsonValue("2026-13-01") << QDate();
    QTest::newRow("with time") << QJsonValue("2026-02-01T00:00:00") << QDate();
    QTest::newRow("number") << QJsonValue(20260201) << QDate();
}

void SocialRegionComponentsTest::isoDates()
{
    QFETCH(QJsonValue, value);
    QFETCH(QDate, date);
    QCOMPARE(ReadIsoDate(QJsonObject {{"d", value}}, QStringLiteral("d")), date);
}

// Runs without a GUI. The moc include that follows is needed because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_GUILESS_MAIN(SocialRegionComponentsTest)
#include "social_region_components_test.moc"
