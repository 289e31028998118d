/*
 * Checks that the registry hands out a published file only while its entry is in effect and its
 * bytes still match, and that a listed key which fails gets an empty path instead of the built-in
 * fallback. The lookups are static and work on one shared instance, so the tests put entries and
 * files into that instance and then ask by key. The stamp test uses registries of its own, as the
 * stamp takes the registry as an argument.
 */
#include "library/content/published_content_registry.h"

#include "tests/support/published_content_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Change { None, Size, Digest, NotYet, Expired, Unavailable, Missing };

} // namespace

// addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises a
// global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class PublishedContentRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row, so neither the entries nor a
    // cleared allowsBuiltIn of one test reach the next.
    void init() { PublishedContentRegistry::Instance() = PublishedContentRegistry(); }
    void FreshValue();
    void Listed_data();
    void Listed();
    void UnlistedFollowsTheFallbackFlag();
    void InEffect_data();
    void InEffect();
    void ContractsGetADocxCopy();
    void ReadObject_data();
    void ReadObject();
    void Governs();
    void Stamp();
};

void PublishedContentRegistryTest::FreshValue()
{
    const PublishedContentRegistry fresh;
    QVERIFY(fresh.contentDirectory.isEmpty());
    QCOMPARE(fresh.asOf, QDate::currentDate());
    QVERIFY(fresh.allowsBuiltIn);
    QVERIFY(fresh.notice.isEmpty());
    QVERIFY(fresh.entries.isEmpty());
    QCOMPARE(&PublishedContentRegistry::Instance(), &PublishedContentRegistry::Instance());
}

void PublishedContentRegistryTest::Listed_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("verified");
    QTest::newRow("intact") << Change::None << true;
    QTest::newRow("one byte longer") << Change::Size << false;
    QTest::newRow("other digest") << Change::Digest << false;
    QTest::newRow("not yet in effect") << Change::NotYet << false;
    QTest::newRow("ended yesterday") << Change::Expired << false;
    QTest::newRow("unavailable") << Change::Unavailable << false;
    QTest::newRow("file missing") << Change::Missing << false;
}

// Each row starts from an item that passes, changes one thing and looks it up again, so the result
// depends on that one change. The path /fallback must not come back for any row, since the key is
// listed.
void PublishedContentRegistryTest::Listed()
{
    QFETCH(Change, change);
    QFETCH(bool, verified);
    QTemporaryDir dir;
    PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    QJsonObject entry = AddPublishedItem(registry, QStringLiteral("key"), "GIF89a published", dir.path());
    const QString path = dir.filePath(entry.value(QStringLiteral("sha256")).toString());
    const QDate today = registry.asOf;
    switch (change) {
    case Change::None: break;
    // The braces end the file's life before the lookup, which flushes the appended byte to disk.
    case Change::Size: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
        break;
    }
    // Only the first hex digit is swapped, so the digest keeps its length and form but no longer
    // fits the stored bytes.
    case Change::Digest: {
        QString digest = entry.value(QStringLiteral("sha256")).toString();
        digest[0] = digest[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        entry.insert(QStringLiteral("sha256"), digest);
        break;
    }
    case Change::NotYet: entry.insert(QStringLiteral("effectiveFrom"), today.addDays(1).toString(Qt::ISODate)); break;
    // effectiveTo is the last valid day: yesterday has ended, while today would still count, as
    // the InEffect rows show.
    case Change::Expired: entry.insert(QStringLiteral("effectiveTo"), today.addDays(-1).toString(Qt::ISODate)); break;
    case Change::Unavailable: entry.insert(QStringLiteral("state"), QStringLiteral("unavailable")); break;
    case Change::Missing: QFile::remove(path); break;
    }
    registry.entries.insert(QStringLiteral("key"), entry);
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("key"), QStringLiteral("/fallback")),
             verified ? path : QString());
}

void PublishedContentRegistryTest::UnlistedFollowsTheFallbackFlag()
{
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("other"), QStringLiteral("/fallback")),
             QStringLiteral("/fallback"));
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("other"), QStringLiteral("/fallback")),
             QString());
}

// The rows are judged on 2026-03-01, and both limits are inclusive. A limit that is no real date,
// such as 2026-02-30, puts the entry out of effect instead of counting as open.
void PublishedContentRegistryTest::InEffect_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("inEffect");
    QTest::newRow("open") << "published" << "" << "" << true;
    QTest::newRow("from today") << "published" << "2026-03-01" << "" << true;
    QTest::newRow("to today") << "published" << "" << "2026-03-01" << true;
    QTest::newRow("from tomorrow") << "published" << "2026-03-02" << "" << false;
    QTest::newRow("to yesterday") << "published" << "" << "2026-02-28" << false;
    QTest::newRow("30 February") << "published" << "2026-02-30" << "" << false;
    QTest::newRow("not a date") << "published" << "" << "soon" << false;
    QTest::newRow("capital state") << "Published" << "" << "" << false;
    QTest::newRow("unavailable") << "unavailable" << "" << "" << false;
    QTest::newRow("no state") << "" << "" << "" << false;
}

void PublishedContentRegistryTest::InEffect()
{
    QFETCH(QString, state);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, inEffect);
    QJsonObject entry;
    // An empty column leaves the member out altogether, so the rows test a missing state or limit,
    // not an empty string.
    if (!state.isEmpty())
        entry.insert(QStringLiteral("state"), state);
    if (!from.isEmpty())
        entry.insert(QStringLiteral("effectiveFrom"), from);
    if (!to.isEmpty())
        entry.insert(QStringLiteral("effectiveTo"), to);
    QCOMPARE(PublishedContentRegistry::IsInEffect(entry, QDate(2026, 3, 1)), inEffect);
}

// An entry of kind contract is served as a copy named digest plus .docx, not under the bare digest
// as in Listed.
void PublishedContentRegistryTest::ContractsGetADocxCopy()
{
    QTemporaryDir dir;
    PublishedContentRegistry &registry = PublishedContentRegistry::Instance();
    const QJsonObject entry = AddPublishedItem(registry, QStringLiteral("lease"), "PK a contract", dir.path(),
                                               {{QStringLiteral("kind"), QStringLiteral("contract")}});
    const QString copy = dir.filePath(entry.value(QStringLiteral("sha256")).toString() + QStringLiteral(".docx"));
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("lease"), QString()), copy);
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("PK a contract"));
    // An open QFile cannot be opened again, so it is closed first; WriteOnly then truncates the
    // copy.
    file.close();
    // A copy changed by another program is written again from the item.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PK a changed one");
    file.close();
    QCOMPARE(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("lease"), QString()), copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("PK a contract"));
}

// The items are stored with their own digest, so the array and the broken JSON pass the file check
// and give an empty object because of their content.
void PublishedContentRegistryTest::ReadObject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("members");
    QTest::newRow("object") << QByteArray(R"({"entries": [1, 2], "note": "n"})") << 2;
    QTest::newRow("array") << QByteArray("[1, 2]") << 0;
    QTest::newRow("not JSON") << QByteArray("{\"entries\":") << 0;
}

void PublishedContentRegistryTest::ReadObject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, members);
    QTemporaryDir dir;
    const QJsonObject entry = AddPublishedItem(PublishedContentRegistry::Instance(), QStringLiteral("rates"), bytes,
                                               dir.path());
    QCOMPARE(PublishedContentRegistry::ReadObject(QStringLiteral("rates")).size(), members);
    QVERIFY(PublishedContentRegistry::ReadObject(QStringLiteral("other")).isEmpty());
    // A file that no longer matches its digest is not read.
    QFile file(dir.filePath(entry.value(QStringLiteral("sha256")).toString()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    // A trailing space leaves the JSON valid, so the refusal below comes from the file check and
    // not from the parser.
    file.write(" ");
    file.close();
    QVERIFY(PublishedContentRegistry::ReadObject(QStringLiteral("rates")).isEmpty());
}

// An empty object is enough here: being listed governs a key, whether or not the entry could be
// used.
void PublishedContentRegistryTest::Governs()
{
    PublishedContentRegistry::Instance().entries.insert(QStringLiteral("listed"), QJsonObject());
    QVERIFY(PublishedContentRegistry::Governs(QStringLiteral("listed")));
    QVERIFY(!PublishedContentRegistry::Governs(QStringLiteral("other")));
    // Waiting for content: every key is governed, so nothing built in is used.
    PublishedContentRegistry::Instance().allowsBuiltIn = false;
    QVERIFY(PublishedContentRegistry::Governs(QStringLiteral("other")));
}

// The stamp is empty without entries and otherwise 64 characters long. It changes with asOf, and
// with an entry's version even when the digest stays the same; an equal copy gives an equal stamp.
void PublishedContentRegistryTest::Stamp()
{
    PublishedContentRegistry one;
    QVERIFY(PublishedContentStamp(one).isEmpty());
    one.entries.insert(QStringLiteral("a"), QJsonObject {{QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}});
    const QString stamp = PublishedContentStamp(one);
    QCOMPARE(stamp.size(), 64);
    PublishedContentRegistry later = one;
    later.asOf = one.asOf.addDays(1);
    QVERIFY(PublishedContentStamp(later) != stamp);
    PublishedContentRegistry other = one;
    other.entries[QStringLiteral("a")].insert(QStringLiteral("version"), 2);
    QVERIFY(PublishedContentStamp(other) != stamp);
    QCOMPARE(PublishedContentStamp(PublishedContentRegistry(one)), stamp);
}

// Starts a QCoreApplication only, as no widgets are used. The moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PublishedContentRegistryTest)
#include "published_content_registry_test.moc"
