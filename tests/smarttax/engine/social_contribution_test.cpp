#include "smarttax/engine/social_contribution.h"

#include "library/content/published_content_registry.h"
#include "tests/support/scoped_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace smarttax;

enum class RegionDamage {
    None,
    NotJson,
    SchemaFraction,
    SchemaThree,
    RegionsNotArray,
    MedicalWithoutEmployer,
    DuplicateIdAfterWithdrawn,
    DuplicateName,
    EndBeforeStart,
    BaseThreeDecimals,
    MinAboveMax,
    RateAbove100,
    RegionNotObject,
    AllWithdrawn,
    PlainHttpPolicy,
    PolicyYearMismatch,
    BadPlanningKind,
    MissingFile,
    DatedPeriod,
    StartWithSlashes,
    EndWithTime,
    PolicyCheckedWithSlashes,
};
Q_DECLARE_METATYPE(RegionDamage)

class SocialContributionTest : public QObject
{
    Q_OBJECT

private slots:
    void LoadsOrRejects_data();
    void LoadsOrRejects();
    void PendingRegionNeedsConfirmation();
    void Amounts_data();
    void Amounts();
    void PlanningDefaultsUseActualBases();
    void VerifyCurrent();
    void SchemaTwoComponents();
    void ShippedRegionsLoad();

private:
    QString WriteRegions(const QByteArray &bytes);
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;
};

namespace {

QJsonObject Rates(double pensionEmployee)
{
    const auto side = [](QJsonValue employee, QJsonValue employer) {
        return QJsonObject{{QStringLiteral("employee"), employee}, {QStringLiteral("employer"), employer}};
    };
    return QJsonObject{
        {QStringLiteral("pension"), side(pensionEmployee, 16)},
        {QStringLiteral("medical"), side(2, 9)},
        {QStringLiteral("unemployment"), side(0.5, 0.5)},
        {QStringLiteral("injury"), side(QJsonValue::Null, 0.2)},
        {QStringLiteral("maternity"), side(QJsonValue::Null, 1)},
        {QStringLiteral("housing"), side(7, 7)},
        {QStringLiteral("supplementary_housing"), side(QJsonValue::Null, QJsonValue::Null)},
    };
}

QJsonObject Region(const QString &id, const QString &name, const QString &status = QStringLiteral("已复核"))
{
    const auto bounds = [](double min, double max) {
        return QJsonObject{{QStringLiteral("min"), min}, {QStringLiteral("max"), max}};
    };
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("review_status"), status},
        {QStringLiteral("effective_from"), QString()},
        {QStringLiteral("effective_to"), QString()},
        {QStringLiteral("version"), 3},
        {QStringLiteral("bases"), QJsonObject{{QStringLiteral("social"), bounds(7460, 37302)},
                                              {QStringLiteral("housing"), bounds(2690, 37302)}}},
        {QStringLiteral("rates_percent"), Rates(8)},
    };
}

QJsonObject Root(const QJsonArray &regions)
{
    return QJsonObject{{QStringLiteral("schema_version"), 1}, {QStringLiteral("regions"), regions}};
}

QByteArray Bytes(const QJsonObject &root)
{
    return QJsonDocument(root).toJson();
}

QJsonObject PlanningDefaults()
{
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("user_confirmed_reference_20261117")},
                       {QStringLiteral("rates_basis"), QStringLiteral("restore_0.4.8.1112")},
                       {QStringLiteral("social_base"), 10000.5},
                       {QStringLiteral("housing_base"), 8000},
                       {QStringLiteral("details"), QStringLiteral("说明")},
                       {QStringLiteral("origin"), QStringLiteral("来源")}};
}

} // namespace

QString SocialContributionTest::WriteRegions(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("regions.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", path.toLocal8Bit());
    return path;
}

void SocialContributionTest::LoadsOrRejects_data()
{
    QTest::addColumn<RegionDamage>("damage");
    QTest::addColumn<QString>("message");
    const QString invalidRegion =
        QStringLiteral("地区参数包含无效基数、比例、来源或版本；固定附加、合并征收及非分位四舍五入模型须先升级引擎。");
    const QString invalidFile = QStringLiteral("地区参数文件格式或版本无效。");
    QTest::newRow("intact") << RegionDamage::None << QString();
    QTest::newRow("not json") << RegionDamage::NotJson << invalidFile;
    QTest::newRow("schema 1.5") << RegionDamage::SchemaFraction << invalidFile;
    QTest::newRow("schema 3") << RegionDamage::SchemaThree << invalidFile;
    QTest::newRow("regions not an array") << RegionDamage::RegionsNotArray << invalidFile;
    QTest::newRow("medical lacks employer") << RegionDamage::MedicalWithoutEmployer << invalidRegion;
    QTest::newRow("withdrawn id still blocks") << RegionDamage::DuplicateIdAfterWithdrawn << QStringLiteral("地区标识或名称重复。");
    QTest::newRow("duplicate name") << RegionDamage::DuplicateName << QStringLiteral("地区标识或名称重复。");
    QTest::newRow("end before start") << RegionDamage::EndBeforeStart << invalidRegion;
    QTest::newRow("base with three decimals") << RegionDamage::BaseThreeDecimals << invalidRegion;
    QTest::newRow("minimum above maximum") << RegionDamage::MinAboveMax << invalidRegion;
    QTest::newRow("rate above 100") << RegionDamage::RateAbove100 << invalidRegion;
    QTest::newRow("region not an object") << RegionDamage::RegionNotObject << invalidRegion;
    QTest::newRow("every region withdrawn") << RegionDamage::AllWithdrawn << QStringLiteral("没有可用的地区参数。");
    QTest::newRow("policy url not https") << RegionDamage::PlainHttpPolicy << invalidRegion;
    QTest::newRow("policy base year differs") << RegionDamage::PolicyYearMismatch << invalidRegion;
    QTest::newRow("unknown planning kind") << RegionDamage::BadPlanningKind << invalidRegion;
    QTest::newRow("missing file") << RegionDamage::MissingFile << QStringLiteral("地区参数文件无法读取：absent.json");
    QTest::newRow("dated period") << RegionDamage::DatedPeriod << QString();
    QTest::newRow("start with slashes") << RegionDamage::StartWithSlashes << invalidRegion;
    QTest::newRow("end with a time") << RegionDamage::EndWithTime << invalidRegion;
    QTest::newRow("policy checked with slashes") << RegionDamage::PolicyCheckedWithSlashes << invalidRegion;
}

void SocialContributionTest::LoadsOrRejects()
{
    QFETCH(RegionDamage, damage);
    QFETCH(QString, message);
    QJsonObject first = Region(QStringLiteral("sh"), QStringLiteral("上海市"));
    QJsonObject second = Region(QStringLiteral("bj"), QStringLiteral("北京市"));
    QJsonObject root;
    QByteArray bytes;
    const auto policy = [](const QString &url, int year) {
        return QJsonObject{{QStringLiteral("social"),
                            QJsonObject{{QStringLiteral("url"), url},
                                        {QStringLiteral("checkedOn"), QStringLiteral("2026-01-05")},
                                        {QStringLiteral("baseYear"), year},
                                        {QStringLiteral("scope"), QStringLiteral("全市")}}}};
    };
    switch (damage) {
    case RegionDamage::MedicalWithoutEmployer: {
        QJsonObject rates = first.value(QStringLiteral("rates_percent")).toObject();
        rates.insert(QStringLiteral("medical"), QJsonObject{{QStringLiteral("employee"), 2}});
        first.insert(QStringLiteral("rates_percent"), rates);
        break;
    }
    case RegionDamage::DuplicateIdAfterWithdrawn:
        first.insert(QStringLiteral("review_status"), QStringLiteral("已停用"));
        second.insert(QStringLiteral("id"), QStringLiteral("sh"));
        break;
    case RegionDamage::DuplicateName:
        second.insert(QStringLiteral("name"), QStringLiteral("上海市"));
        break;
    case RegionDamage::EndBeforeStart:
        first.insert(QStringLiteral("effective_from"), QStringLiteral("2025-07-01"));
        first.insert(QStringLiteral("effective_to"), QStringLiteral("2025-06-30"));
        break;
    case RegionDamage::DatedPeriod:
    case RegionDamage::StartWithSlashes:
    case RegionDamage::EndWithTime:
        first.insert(QStringLiteral("effective_from"),
                     damage == RegionDamage::StartWithSlashes ? QStringLiteral("2026/01/01") : QStringLiteral("2026-01-01"));
        if (damage != RegionDamage::StartWithSlashes)   // an open end: only the start's form is wrong
            first.insert(QStringLiteral("effective_to"), damage == RegionDamage::EndWithTime
                                                             ? QStringLiteral("2026-12-31T00:00")
                                                             : QStringLiteral("2026-12-31"));
        break;
    case RegionDamage::PolicyCheckedWithSlashes: {
        QJsonObject reference = policy(QStringLiteral("https://rsj.sh.gov.cn/a"), 2026);
        QJsonObject social = reference.value(QStringLiteral("social")).toObject();
        social.insert(QStringLiteral("checkedOn"), QStringLiteral("2026/01/05"));
        reference.insert(QStringLiteral("social"), social);
        first.insert(QStringLiteral("policy_reference"), reference);
        break;
    }
    case RegionDamage::BaseThreeDecimals:
    case RegionDamage::MinAboveMax: {
        QJsonObject bases = first.value(QStringLiteral("bases")).toObject();
        const double min = damage == RegionDamage::MinAboveMax ? 40000 : 7460.005;
        bases.insert(QStringLiteral("social"), QJsonObject{{QStringLiteral("min"), min}, {QStringLiteral("max"), 37302}});
        first.insert(QStringLiteral("bases"), bases);
        break;
    }
    case RegionDamage::RateAbove100:
        first.insert(QStringLiteral("rates_percent"), Rates(100.5));
        break;
    case RegionDamage::AllWithdrawn:
        first.insert(QStringLiteral("review_status"), QStringLiteral("已停用"));
        second.insert(QStringLiteral("review_status"), QStringLiteral("已停用"));
        break;
    case RegionDamage::PlainHttpPolicy:
        first.insert(QStringLiteral("policy_reference"), policy(QStringLiteral("http://rsj.sh.gov.cn/a"), 2026));
        break;
    case RegionDamage::PolicyYearMismatch:
        first.insert(QStringLiteral("policy_reference"), policy(QStringLiteral("https://rsj.sh.gov.cn/a"), 2025));
        break;
    case RegionDamage::BadPlanningKind: {
        QJsonObject defaults = PlanningDefaults();
        defaults.insert(QStringLiteral("kind"), QStringLiteral("other"));
        first.insert(QStringLiteral("planning_defaults"), defaults);
        break;
    }
    default:
        break;
    }
    QJsonArray regions{first, second};
    if (damage == RegionDamage::RegionNotObject)
        regions.append(QStringLiteral("text"));
    root = Root(regions);
    if (damage == RegionDamage::SchemaFraction)
        root.insert(QStringLiteral("schema_version"), 1.5);
    if (damage == RegionDamage::SchemaThree)
        root.insert(QStringLiteral("schema_version"), 3);
    if (damage == RegionDamage::RegionsNotArray)
        root.insert(QStringLiteral("regions"), QJsonObject());
    bytes = Bytes(root);
    if (damage == RegionDamage::NotJson)
        bytes.chop(3);
    WriteRegions(bytes);
    if (damage == RegionDamage::MissingFile)
        m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", m_dir.filePath(QStringLiteral("absent.json")).toLocal8Bit());

    QList<SocialContributionChoice> list;
    QString error;
    const bool loaded = LoadSocialRegions(list, &error);
    QCOMPARE(loaded, message.isEmpty());
    QCOMPARE(error, message);
    if (loaded) {
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].regionName, QStringLiteral("上海市"));
        QCOMPARE(list[0].version, 3);
        QCOMPARE(list[0].fingerprint.size(), 64);
        QVERIFY(list[0].IsComplete());
    }
}

void SocialContributionTest::PendingRegionNeedsConfirmation()
{
    WriteRegions(Bytes(Root({Region(QStringLiteral("sh"), QStringLiteral("上海市"), QStringLiteral("待核实适用期"))})));
    QList<SocialContributionChoice> list;
    QVERIFY(LoadSocialRegions(list));
    SocialContributionChoice choice = list.first();
    QVERIFY(choice.IsValid());
    QVERIFY(!choice.IsComplete());
    QVERIFY(!ComputeSocialContribution(choice, 10000).valid);
    QString message;
    QVERIFY(!VerifySocialRegionCurrent(choice, &message));
    QCOMPARE(message, QStringLiteral("请补齐实际基数及每项缴纳比例，或明确选择不适用。"));
    for (ContributionItemSetting &item : choice.items)
        item.employeeConfirmed = item.employerConfirmed = true;
    choice.hasActualBases = true;
    choice.actualSocialBase = 8000;
    choice.actualHousingBase = 8000;
    QVERIFY(choice.IsComplete());
    QVERIFY(VerifySocialRegionCurrent(choice, &message));
}

void SocialContributionTest::Amounts_data()
{
    QTest::addColumn<double>("declared");
    QTest::addColumn<double>("pensionRate");
    QTest::addColumn<qint64>("socialBaseCents");
    QTest::addColumn<qint64>("pensionCents");
    QTest::addColumn<qint64>("socialCents");   // pension + medical 2 % + unemployment 0.5 %
    QTest::newRow("below the minimum") << 5000.0 << 8.0 << qint64(746000) << qint64(59680)
                                       << qint64(59680 + 14920 + 3730);
    QTest::newRow("above the maximum") << 50000.0 << 8.0 << qint64(3730200) << qint64(298416)
                                       << qint64(298416 + 74604 + 18651);   // 18651.00
    QTest::newRow("10000 at 8 %") << 10000.0 << 8.0 << qint64(1000000) << qint64(80000)
                                  << qint64(80000 + 20000 + 5000);
    // 3730.25 cents round down; 14921 exactly.
    QTest::newRow("7460.50 at 0.5 %") << 7460.5 << 0.5 << qint64(746050) << qint64(3730)
                                      << qint64(3730 + 14921 + 3730);
    // 3730.5 cents: the employee share rounds half up to 3731.
    QTest::newRow("7461 at 0.5 %") << 7461.0 << 0.5 << qint64(746100) << qint64(3731)
                                   << qint64(3731 + 14922 + 3731);
}

void SocialContributionTest::Amounts()
{
    QFETCH(double, declared);
    QFETCH(double, pensionRate);
    QFETCH(qint64, socialBaseCents);
    QFETCH(qint64, pensionCents);
    QFETCH(qint64, socialCents);
    WriteRegions(Bytes(Root({Region(QStringLiteral("sh"), QStringLiteral("上海市"))})));
    QList<SocialContributionChoice> list;
    QVERIFY(LoadSocialRegions(list));
    SocialContributionChoice choice = list.first();
    choice.items[0].employeeRate = pensionRate;
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, declared);
    QVERIFY(amounts.valid);
    QCOMPARE(amounts.socialBaseCents, socialBaseCents);
    QCOMPARE(amounts.employeeCents[0], pensionCents);
    QCOMPARE(amounts.employeeSocialCents, socialCents);
    QVERIFY(!ComputeSocialContribution(choice, qQNaN()).valid);
}

void SocialContributionTest::PlanningDefaultsUseActualBases()
{
    QJsonObject region = Region(QStringLiteral("sh"), QStringLiteral("上海市"), QStringLiteral("待核实适用期"));
    region.insert(QStringLiteral("planning_defaults"), PlanningDefaults());
    WriteRegions(Bytes(Root({region})));
    QList<SocialContributionChoice> list;
    QVERIFY(LoadSocialRegions(list));
    const SocialContributionChoice &choice = list.first();
    QVERIFY(choice.hasActualBases && choice.isPlanningDefault && choice.IsComplete());
    QVERIFY(choice.description.contains(QStringLiteral("社保 10000.5、公积金 8000 元/月")));
    const SocialContributionAmounts amounts = ComputeSocialContribution(choice, 0);
    QCOMPARE(amounts.socialBaseCents, 1000050);
    QCOMPARE(amounts.employeeCents[0], 80004);      // 800.04
    QCOMPARE(amounts.employeeHousingCents, 56000);  // 8000 x 7 %
    QCOMPARE(amounts.employerCents[3], 2000);       // 10000.50 x 0.2 % = 20.001
}

void SocialContributionTest::VerifyCurrent()
{
    QJsonObject region = Region(QStringLiteral("sh"), QStringLiteral("上海市"));
    WriteRegions(Bytes(Root({region})));
    QList<SocialContributionChoice> list;
    QVERIFY(LoadSocialRegions(list));
    const SocialContributionChoice confirmed = list.first();
    QString message;
    QVERIFY(VerifySocialRegionCurrent(confirmed, &message));

    region.insert(QStringLiteral("version"), 4);
    WriteRegions(Bytes(Root({region})));
    QVERIFY(!VerifySocialRegionCurrent(confirmed, &message));
    QCOMPARE(message, QStringLiteral("地区参数已更新，请重新打开社保配置窗口并确认。"));

    QJsonObject same = Region(QStringLiteral("sh"), QStringLiteral("上海市"));
    same.insert(QStringLiteral("rates_percent"), Rates(8.5));
    WriteRegions(Bytes(Root({same})));
    QVERIFY(!VerifySocialRegionCurrent(confirmed, &message));
    QCOMPARE(message, QStringLiteral("地区参数已更新，请重新打开社保配置窗口并确认。"));

    WriteRegions(Bytes(Root({Region(QStringLiteral("bj"), QStringLiteral("北京市"))})));
    QVERIFY(!VerifySocialRegionCurrent(confirmed, &message));
    QCOMPARE(message, QStringLiteral("所选地区已停用或移除，请重新选择。"));

    QJsonObject future = Region(QStringLiteral("sh"), QStringLiteral("上海市"));
    future.insert(QStringLiteral("effective_from"),
                  PublishedContentRegistry::Instance().asOf.addDays(1).toString(Qt::ISODate));
    WriteRegions(Bytes(Root({future})));
    QVERIFY(LoadSocialRegions(list));
    QVERIFY(!VerifySocialRegionCurrent(list.first(), &message));
    QCOMPARE(message, QStringLiteral("当前地区参数不在适用期内。"));
}

void SocialContributionTest::SchemaTwoComponents()
{
    QJsonObject components;
    const QJsonObject source{{QStringLiteral("title"), QStringLiteral("公告")},
                             {QStringLiteral("url"), QStringLiteral("https://hrss.gz.gov.cn/notice")},
                             {QStringLiteral("authority"), QStringLiteral("市人社局")},
                             {QStringLiteral("published_on"), QStringLiteral("2020-01-01")},
                             {QStringLiteral("effective_from"), QStringLiteral("2020-01-01")},
                             {QStringLiteral("scope"), QStringLiteral("全市")},
                             {QStringLiteral("checked_on"), QStringLiteral("2020-01-02")}};
    const auto base = [&source](const char *state) {
        return QJsonObject{{QStringLiteral("state"), QLatin1String(state)}, {QStringLiteral("source"), source},
                           {QStringLiteral("min"), 7460}, {QStringLiteral("max"), 37302}};
    };
    components.insert(QStringLiteral("social_base"), base("verified"));
    components.insert(QStringLiteral("housing_base"), base("verified"));
    for (int i = 0; i < kContributionItemCount; ++i) {
        for (const char *side : {"_employee", "_employer"}) {
            const QJsonObject component{{QStringLiteral("state"), QStringLiteral("verified")},
                                        {QStringLiteral("source"), source},
                                        {QStringLiteral("model"), QStringLiteral("percentage")},
                                        {QStringLiteral("rounding"), QStringLiteral("half_up_cent")},
                                        {QStringLiteral("percent"), 1}};
            components.insert(ContributionItemKey(i) + QLatin1String(side), component);
        }
    }
    QJsonObject region{{QStringLiteral("id"), QStringLiteral("gz")},
                       {QStringLiteral("name"), QStringLiteral("广州市")},
                       {QStringLiteral("review_status"), QStringLiteral("已复核")},
                       {QStringLiteral("version"), 2},
                       {QStringLiteral("scope"), QStringLiteral("全市")},
                       {QStringLiteral("components"), components}};
    QJsonObject root{{QStringLiteral("schema_version"), 2}, {QStringLiteral("regions"), QJsonArray{region}}};
    WriteRegions(Bytes(root));
    QList<SocialContributionChoice> list;
    QString error;
    QVERIFY2(LoadSocialRegions(list, &error), qPrintable(error));
    QVERIFY(list.first().IsComplete());
    QCOMPARE(ComputeSocialContribution(list.first(), 10000).employeeSocialCents, 5 * 10000);

    region.insert(QStringLiteral("version"), 2.5);
    root.insert(QStringLiteral("regions"), QJsonArray{region});
    WriteRegions(Bytes(root));
    QVERIFY(!LoadSocialRegions(list, &error));
}

void SocialContributionTest::ShippedRegionsLoad()
{
    m_env.Set("QRX_SOCIAL_CONTRIBUTION_DATA", QByteArray(QRX_SOURCE_ROOT "/resources/smarttax/social-contribution/regions.json"));
    QList<SocialContributionChoice> list;
    QString error;
    QVERIFY2(LoadSocialRegions(list, &error), qPrintable(error));
    QVERIFY(!list.isEmpty());
    for (const SocialContributionChoice &choice : list)
        QVERIFY2(choice.IsComplete(), qPrintable(choice.regionId));
}

QTEST_GUILESS_MAIN(SocialContributionTest)
#include "social_contribution_test.moc"
