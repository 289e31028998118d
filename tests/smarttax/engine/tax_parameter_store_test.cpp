/*
 * Checks that the tax parameter store finds a value by id, region and date, refuses a faulty
 * catalogue as a whole, and takes a published catalogue in place of the embedded one. Most faulty
 * inputs are the shipped JSON with a small change, written to a temporary directory and loaded by
 * path. Tests make their own stores, but the published content registry is shared, so the test
 * that adds an entry also clears it. Expected values are tied to the shipped data and change with
 * it.
 */
#include "library/content/published_content_registry.h"
#include "tests/support/published_content_fixture.h"
#include "smarttax/engine/tax_parameter_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using smarttax::TaxParameterRecord;
using smarttax::TaxParameterStore;

namespace {

// The same text is expected for a bad field, broken JSON and a missing file, so it can't tell a
// caller which of them happened.
const QString kInvalid = QStringLiteral("参数目录无效，不能提供查询值；请核查官方文件并手工填写。");

// Reads the embedded file itself, not through the store, so a published entry doesn't alter the
// result. initTestCase must have registered the resource first; if the file can't be opened, the
// object is empty.
QJsonObject ShippedCatalogue()
{
    QFile file(TaxParameterStore::EmbeddedPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The shipped catalogue with one change to one version (0: the first
// childEducation, 8: degree, which has no end date).
QJsonObject WithVersion(int index, const std::function<void(QJsonObject &)> &edit)
{
    // Qt's JSON containers are values, so version, versions and root are separate copies. The edit
    // has to be put back at each level or it is lost. The index must exist in the array.
    QJsonObject root = ShippedCatalogue();
    QJsonArray versions = root.value("versions").toArray();
    QJsonObject version = versions.at(index).toObject();
    edit(version);
    versions.replace(index, version);
    root.insert("versions", versions);
    return root;
}

} // namespace

class TaxParameterStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Lookup_data();
    void Lookup();
    void RejectedCatalogue_data();
    void RejectedCatalogue();
    void PublishedCatalogueReplacesEmbedded();

private:
    QString Write(const QByteArray &bytes);

    // Owns the written files and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    // Gives each written file its own name, catalogue-1.json, catalogue-2.json and so on, so no
    // row loads the bytes of another.
    int m_files = 0;
};

void TaxParameterStoreTest::initTestCase()
{
    // Must come before the first read of the embedded path. That includes the reads in the _data
    // functions, which Qt Test calls after this slot. Resources linked from a static library are
    // not registered without such a call.
    Q_INIT_RESOURCE(smarttax_data);
    QVERIFY(m_dir.isValid());
}

// Returns an empty path if the file can't be opened or takes fewer bytes than given. The QFile
// closes on return, so the content is complete before a caller loads it.
QString TaxParameterStoreTest::Write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("catalogue-%1.json").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A null QDate as the expected end means a record without an end date. Where found is false, value
// and end are fillers that Lookup doesn't compare.
void TaxParameterStoreTest::Lookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("effectiveTo");

    QTest::newRow("last day of the old standard") << "childEducation" << "全国" << QDate(2022, 12, 31) << true
                                                  << 1000.0 << QDate(2022, 12, 31);
    // With the row before it, this pins both sides of a change: 2022-12-31 still gives 1000 and
    // the next day gives 2000, so the first and last days belong to their ranges.
    QTest::newRow("first day of the new one") << "childEducation" << "全国" << QDate(2023, 1, 1) << true << 2000.0
                                              << QDate();
    // A version without an end date is still offered only as far as it was checked. This day is
    // one past the check date, 2026-09-22.
    QTest::newRow("after the checked range, though in force")
        << "childEducation" << "全国" << QDate(2026, 9, 23) << false << 0.0 << QDate();
    QTest::newRow("before the first version") << "childEducation" << "全国" << QDate(2018, 12, 31) << false << 0.0
                                              << QDate();
    // A national request doesn't fall back to some region's value; the caller has to name the
    // region.
    QTest::newRow("regional value asked nationally") << "socialMin" << "全国" << QDate(2025, 7, 1) << false << 0.0
                                                     << QDate();
    QTest::newRow("regional value") << "socialMin" << "上海" << QDate(2025, 7, 1) << true << 7460.0 << QDate();
    QTest::newRow("regional value past its check") << "socialMax" << "上海" << QDate(2026, 1, 1) << false << 0.0
                                                   << QDate();
    QTest::newRow("region names compare exactly") << "socialMin" << "上海市" << QDate(2025, 7, 1) << false << 0.0
                                                  << QDate();
    QTest::newRow("unknown id") << "housingFund" << "全国" << QDate(2025, 7, 1) << false << 0.0 << QDate();
    QTest::newRow("invalid date") << "degree" << "全国" << QDate() << false << 0.0 << QDate();
}

void TaxParameterStoreTest::Lookup()
{
    QFETCH(QString, id);
    QFETCH(QString, region);
    QFETCH(QDate, date);
    QFETCH(bool, found);
    QFETCH(double, value);
    QFETCH(QDate, effectiveTo);

    TaxParameterStore store;
    QVERIFY(store.LoadTaxParameters(TaxParameterStore::EmbeddedPath()));
    QCOMPARE(store.Records().size(), 18);
    QVERIFY(store.ErrorText().isEmpty());

    TaxParameterRecord record;
    // Gives a failed lookup something to clear. A record left over from an earlier search must not
    // pass for an answer.
    record.id = QStringLiteral("stale");
    QCOMPARE(store.FindTaxParameter(id, region, date, record), found);
    if (!found) {
        QVERIFY(record.id.isEmpty());
        return;
    }
    QCOMPARE(record.id, id);
    QCOMPARE(record.value, value);
    QCOMPARE(record.effectiveTo, effectiveTo);
    QVERIFY(record.sourceUrl.startsWith(QLatin1String("https://")));
    QCOMPARE(record.checkedOn, QDate(2026, 9, 22));
}

void TaxParameterStoreTest::RejectedCatalogue_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Index 0 is the default because most rows spoil the first childEducation version; a row that
    // needs another one passes its index.
    const auto versionEdit = [](const std::function<void(QJsonObject &)> &edit, int index = 0) {
        return QJsonDocument(WithVersion(index, edit)).toJson();
    };
    // Changes one entry among the sources and leaves the versions alone, so a single bad address
    // must be enough to refuse the catalogue.
    const auto sourceUrl = [](const QString &url) {
        QJsonObject root = ShippedCatalogue();
        QJsonObject sources = root.value("sources").toObject();
        QJsonObject g2018 = sources.value("g2018").toObject();
        g2018.insert("url", url);
        sources.insert("g2018", g2018);
        root.insert("sources", sources);
        return QJsonDocument(root).toJson();
    };

    QTest::newRow("source not https") << sourceUrl("http://www.gov.cn/zhengce/");
    QTest::newRow("host without the official suffix") << sourceUrl("https://example.com/zhengce/");
    // The name ends in the letters gov.cn but is not a subdomain of it. Comparing the ending
    // without the dot before it would let this host through.
    QTest::newRow("host that only ends like it") << sourceUrl("https://evilgov.cn/zhengce/");
    QTest::newRow("negative value") << versionEdit([](QJsonObject &v) { v.insert("value", -1); });
    QTest::newRow("value as text") << versionEdit([](QJsonObject &v) { v.insert("value", "1000"); });
    // Version 8 has no end date to conflict with, so what the range oversteps is the check on
    // 2026-09-22, by one day.
    QTest::newRow("checked range after the check")
        << versionEdit([](QJsonObject &v) { v.insert("coveredThrough", "2026-09-23"); }, 8);
    // Lookup finds this version on 2022-12-31, so its checked range reaches that day, and an end
    // on 2022-12-30 falls short of it.
    QTest::newRow("end before the checked range")
        << versionEdit([](QJsonObject &v) { v.insert("effectiveTo", "2022-12-30"); });
    // A missing key is not read as an open end, so leaving it out by mistake can't extend a
    // standard.
    QTest::newRow("end date missing") << versionEdit([](QJsonObject &v) { v.remove("effectiveTo"); });
    QTest::newRow("empty label") << versionEdit([](QJsonObject &v) { v.insert("label", ""); });
    QTest::newRow("unknown source") << versionEdit([](QJsonObject &v) { v.insert("source", "g1999"); });
    QTest::newRow("date not ISO") << versionEdit([](QJsonObject &v) { v.insert("effectiveFrom", "2019/01/01"); });
    // The second version of childEducation starts on the day the first ends.
    QTest::newRow("ranges sharing one day")
        << versionEdit([](QJsonObject &v) { v.insert("coveredThrough", "2023-01-01"); v.insert("effectiveTo", ""); });
    QJsonObject schema2 = ShippedCatalogue();
    schema2.insert("schemaVersion", 2);
    QTest::newRow("schema 2") << QJsonDocument(schema2).toJson();
    // A catalogue with no versions counts as a failure, not as a successful load of nothing.
    QJsonObject empty = ShippedCatalogue();
    empty.insert("versions", QJsonArray());
    QTest::newRow("no versions") << QJsonDocument(empty).toJson();
    QTest::newRow("not JSON") << QByteArray("{\"schemaVersion\": 1,");
}

void TaxParameterStoreTest::RejectedCatalogue()
{
    QFETCH(QByteArray, bytes);
    const QString path = Write(bytes);
    QVERIFY(!path.isEmpty());

    TaxParameterStore store;
    // The good load comes first so that there are records for the failed load to drop.
    QVERIFY(store.LoadTaxParameters(TaxParameterStore::EmbeddedPath()));
    QVERIFY(!store.LoadTaxParameters(path));
    QVERIFY(store.Records().isEmpty());   // nothing kept from the earlier load either
    QCOMPARE(store.ErrorText(), kInvalid);
    TaxParameterRecord record;
    QVERIFY(!store.FindTaxParameter("degree", "全国", QDate(2024, 1, 1), record));

    // A file that doesn't exist ends in the same state as a bad one, with the same text.
    QVERIFY(!store.LoadTaxParameters(m_dir.filePath("missing.json")));
    QCOMPARE(store.ErrorText(), kInvalid);
}

void TaxParameterStoreTest::PublishedCatalogueReplacesEmbedded()
{
    // A published catalogue whose degree standard differs from the shipped one.
    const QByteArray bytes = QJsonDocument(WithVersion(0, [](QJsonObject &v) { v.insert("value", 1200); })).toJson();
    // The returned item is kept because it is put back further down with a changed hash.
    QJsonObject item = AddPublishedItem(PublishedContentRegistry::Instance(), QStringLiteral("tax-parameters"), bytes,
                                        m_dir.filePath(QStringLiteral("content")));

    TaxParameterStore store;
    TaxParameterRecord record;
    // The embedded path is also the key to the published content: while the registry holds a
    // tax-parameters entry, this call loads that entry's bytes.
    QVERIFY(store.LoadTaxParameters(TaxParameterStore::EmbeddedPath()));
    QVERIFY(store.FindTaxParameter("childEducation", "全国", QDate(2020, 6, 1), record));
    QCOMPARE(record.value, 1200.0);

    // Another path is read as given, never through the registry.
    QVERIFY(store.LoadTaxParameters(Write(QJsonDocument(ShippedCatalogue()).toJson())));
    QVERIFY(store.FindTaxParameter("childEducation", "全国", QDate(2020, 6, 1), record));
    QCOMPARE(record.value, 1000.0);

    // A published item that fails verification leaves no catalogue at all.
    item.insert(QStringLiteral("sha256"), QStringLiteral("00"));
    // Replaces the entry under the same key while the stored bytes stay as they were, so the hash
    // no longer matches. The load must then fail; falling back to the embedded file would give
    // 1000 with no sign that the published catalogue was refused.
    PublishedContentRegistry::Instance().entries.insert(QStringLiteral("tax-parameters"), item);
    QVERIFY(!store.LoadTaxParameters(TaxParameterStore::EmbeddedPath()));
    QCOMPARE(store.ErrorText(), kInvalid);
    // The registry outlives this test, and an entry left in it would change what other loads of
    // the embedded path return.
    PublishedContentRegistry::Instance().entries.clear();
}

QTEST_GUILESS_MAIN(TaxParameterStoreTest)
#include "tax_parameter_store_test.moc"
