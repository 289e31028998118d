/*
 * Checks how published content is kept on disk: a manifest is parsed into a registry snapshot,
 * saved under its own SHA-256 with a small record per scope that points to it, and loaded again
 * only if record, manifest and stored items agree. Items are stored separately under their digest,
 * and a load fails until those in effect are there. The tests follow that path and then damage one
 * file at a time to see it refused. Tests that write files use a temporary directory of their own.
 */
#include "library/content/published_content_store.h"
#include "tests/support/published_content_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives lower-case hex, 64 characters, which is the form used in file names and in the selection
// record.
QString Sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject Entry(const QString &key, const QByteArray &bytes, int version = 1)
{
    return ContentEntry(key, bytes, version);
}

QByteArray Manifest(const QJsonArray &entries)
{
    return ContentManifest(entries);
}

}   // namespace

class PublishedContentStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void Parse_data();
    void Parse();
    void ManifestSizeLimit();
    void EntryCountLimit();
    void SaveAndLoad();
    void SelectionOfAnotherScope();
    void LoadNeedsEveryItemInEffect();
    void StoreChecksTheBytes();
};

void PublishedContentStoreTest::Parse_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("accepted");
    const QJsonObject good = Entry(QStringLiteral("support-config"), "{}");
    // Makes a manifest with one entry, in which one member differs from the good entry; an
    // Undefined value removes the member. A refusal then comes from that member.
    auto with = [&good](const char *key, const QJsonValue &value) {
        QJsonObject entry = good;
        if (value.isUndefined())
            entry.remove(QLatin1String(key));
        else
            entry.insert(QLatin1String(key), value);
        return Manifest(QJsonArray {entry});
    };
    QTest::newRow("good") << Manifest(QJsonArray {good}) << true;
    QTest::newRow("empty entries") << Manifest(QJsonArray {}) << true;
    QTest::newRow("schema 2") << QByteArray(R"({"schemaVersion":2,"entries":[]})") << false;
    QTest::newRow("schema as text") << QByteArray(R"({"schemaVersion":"1","entries":[]})") << false;
    QTest::newRow("not json") << QByteArray("{") << false;
    QTest::newRow("entries not an array") << QByteArray(R"({"schemaVersion":1,"entries":{}})") << false;
    QTest::newRow("repeated key") << Manifest(QJsonArray {good, good}) << false;
    QTest::newRow("capital key") << with("key", QStringLiteral("Support")) << false;
    QTest::newRow("key starting with a digit") << with("key", QStringLiteral("1abc")) << false;
    // One letter plus 100 more makes 101; the next row, with 99 more, is the longest key accepted.
    QTest::newRow("key of 101") << with("key", QStringLiteral("a") + QString(100, QLatin1Char('b'))) << false;
    QTest::newRow("key of 100") << with("key", QStringLiteral("a") + QString(99, QLatin1Char('b'))) << true;
    QTest::newRow("version 0") << with("version", 0) << false;
    QTest::newRow("url with leading zero") << with("url", QStringLiteral("/api/v2/content/versions/01")) << false;
    // An item of no bytes is allowed, but the bytes member has to be there, as the next row shows.
    QTest::newRow("bytes 0") << Manifest(QJsonArray {Entry(QStringLiteral("empty"), QByteArray())}) << true;
    QTest::newRow("bytes missing") << with("bytes", QJsonValue(QJsonValue::Undefined)) << false;
    // 16 MiB is 16 × 1024 × 1024 = 16777216, so this is one byte over.
    QTest::newRow("bytes above 16 MiB") << with("bytes", 16777217) << false;
    QTest::newRow("bytes a fraction") << with("bytes", 2.5) << false;
    QTest::newRow("short digest") << with("sha256", QStringLiteral("abc")) << false;
    QTest::newRow("state in capitals") << with("state", QStringLiteral("Published")) << false;
    QTest::newRow("unavailable") << with("state", QStringLiteral("unavailable")) << true;
}

// The notice acts as a marker: a successful parse resets it to empty, while a refused one must
// leave the snapshot as it was.
void PublishedContentStoreTest::Parse()
{
    QFETCH(QByteArray, manifest);
    QFETCH(bool, accepted);
    PublishedContentRegistry snapshot;
    snapshot.notice = QStringLiteral("untouched");
    QCOMPARE(ParseContentManifest(manifest, &snapshot), accepted);
    QCOMPARE(snapshot.notice.isEmpty(), accepted);
    if (accepted)
        QVERIFY(snapshot.allowsBuiltIn);
}

// Spaces after the JSON are valid, so the padding changes nothing but the size. Exactly 4194304
// bytes (4 MiB) are accepted and one more is refused.
void PublishedContentStoreTest::ManifestSizeLimit()
{
    QByteArray manifest = Manifest(QJsonArray {Entry(QStringLiteral("a"), "x")});
    manifest.append(QByteArray(4194304 - manifest.size(), ' '));
    PublishedContentRegistry snapshot;
    QVERIFY(ParseContentManifest(manifest, &snapshot));
    manifest.append(' ');
    QVERIFY(!ParseContentManifest(manifest, &snapshot));
}

// The keys k0 to k999 must differ, since a repeated key alone would refuse the manifest. The
// 1001st entry goes over the limit.
void PublishedContentStoreTest::EntryCountLimit()
{
    QJsonArray entries;
    for (int i = 0; i < 1000; ++i)
        entries.append(Entry(QStringLiteral("k%1").arg(i), QByteArray::number(i)));
    PublishedContentRegistry snapshot;
    QVERIFY(ParseContentManifest(Manifest(entries), &snapshot));
    QCOMPARE(snapshot.entries.size(), 1000);
    entries.append(Entry(QStringLiteral("k1000"), "x"));
    QVERIFY(!ParseContentManifest(Manifest(entries), &snapshot));
}

void PublishedContentStoreTest::SaveAndLoad()
{
    QTemporaryDir dir;
    // The folder does not exist yet; saving has to create it.
    const QString folder = dir.filePath(QStringLiteral("content"));
    const QByteArray item = R"({"phone":"400"})";
    const QByteArray manifest = Manifest(QJsonArray {Entry(QStringLiteral("support-config"), item)});
    QVERIFY(SaveContentSelection(folder, QStringLiteral("public"), manifest));
    QFile record(ContentSelectionPath(folder, QStringLiteral("public")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The record is compared byte for byte: compact JSON with its keys in alphabetical order, as
    // QJsonObject keeps them.
    QCOMPARE(record.readAll(), "{\"manifest\":\"" + Sha(manifest).toLatin1() + "\",\"permissions\":\"\",\"scope\":\"public\"}");
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/manifest-") + Sha(manifest) + QStringLiteral(".json")));
    PublishedContentRegistry snapshot;
    QVERIFY(!LoadContentSelection(folder, QStringLiteral("public"), &snapshot));   // the item is not stored yet
    QVERIFY(StoreContentItem(folder, Entry(QStringLiteral("support-config"), item), item));
    QVERIFY(LoadContentSelection(folder, QStringLiteral("public"), &snapshot));
    QCOMPARE(snapshot.contentDirectory, folder);
    QCOMPARE(snapshot.entries.keys(), QStringList {QStringLiteral("support-config")});
    // The cached manifest edited on disk, still valid JSON: refused.
    QFile cached(folder + QStringLiteral("/manifest-") + Sha(manifest) + QStringLiteral(".json"));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    // The added newline keeps the manifest readable, which the parse below proves, so the load has
    // to refuse it because the content no longer has the digest in its file name.
    const QByteArray edited = manifest + "\n";
    PublishedContentRegistry readable;
    QVERIFY(ParseContentManifest(edited, &readable));
    cached.write(edited);
    cached.close();
    QVERIFY(!LoadContentSelection(folder, QStringLiteral("public"), &snapshot));
    // Saving again writes over the damaged manifest even though the file is already there.
    QVERIFY(SaveContentSelection(folder, QStringLiteral("public"), manifest));
    QVERIFY(LoadContentSelection(folder, QStringLiteral("public"), &snapshot));
    // An empty manifest saves and loads too.
    QVERIFY(SaveContentSelection(folder, QStringLiteral("empty"), Manifest(QJsonArray {})));
    QVERIFY(LoadContentSelection(folder, QStringLiteral("empty"), &snapshot));
    QVERIFY(snapshot.entries.isEmpty());
    QVERIFY(!SaveContentSelection(folder, QString(), manifest));
}

// The manifest has no entries, so no missing item can cause the refusals. The copied record points
// to a real manifest but names the scope it was saved for, which differs from the one asked for.
void PublishedContentStoreTest::SelectionOfAnotherScope()
{
    QTemporaryDir dir;
    const QByteArray manifest = Manifest(QJsonArray {});
    QVERIFY(SaveContentSelection(dir.path(), QStringLiteral("https://a|1"), manifest));
    // A record copied over another scope's name, and one with permissions.
    QVERIFY(QFile::copy(ContentSelectionPath(dir.path(), QStringLiteral("https://a|1")),
                        ContentSelectionPath(dir.path(), QStringLiteral("https://a|2"))));
    PublishedContentRegistry snapshot;
    QVERIFY(!LoadContentSelection(dir.path(), QStringLiteral("https://a|2"), &snapshot));
    QFile record(ContentSelectionPath(dir.path(), QStringLiteral("https://a|1")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    // Digest and scope are right here, so the permissions text alone makes the load fail.
    record.write("{\"manifest\":\"" + Sha(manifest).toLatin1() + "\",\"permissions\":\"x\",\"scope\":\"https://a|1\"}");
    record.close();
    QVERIFY(!LoadContentSelection(dir.path(), QStringLiteral("https://a|1"), &snapshot));
}

// Neither later, which starts in three days, nor gone, which is unavailable, has a stored file.
// The load still succeeds and keeps all three entries, as only items in effect have to be on disk.
void PublishedContentStoreTest::LoadNeedsEveryItemInEffect()
{
    QTemporaryDir dir;
    QJsonObject later = Entry(QStringLiteral("later"), "not stored");
    later.insert(QStringLiteral("effectiveFrom"), QDate::currentDate().addDays(3).toString(Qt::ISODate));
    QJsonObject gone = Entry(QStringLiteral("gone"), "not stored either", 2);
    gone.insert(QStringLiteral("state"), QStringLiteral("unavailable"));
    const QJsonObject now = Entry(QStringLiteral("now"), "stored");
    QVERIFY(SaveContentSelection(dir.path(), QStringLiteral("s"), Manifest(QJsonArray {later, gone, now})));
    QVERIFY(StoreContentItem(dir.path(), now, "stored"));
    PublishedContentRegistry snapshot;
    QVERIFY(LoadContentSelection(dir.path(), QStringLiteral("s"), &snapshot));
    QCOMPARE(snapshot.entries.size(), 3);
    // A stored item changed on disk refuses the selection.
    QFile file(dir.filePath(Sha("stored")));
    QVERIFY(file.open(QIODevice::Append));
    file.write("!");
    file.close();
    QVERIFY(!LoadContentSelection(dir.path(), QStringLiteral("s"), &snapshot));
}

void PublishedContentStoreTest::StoreChecksTheBytes()
{
    QTemporaryDir dir;
    const QJsonObject entry = Entry(QStringLiteral("logo"), "PNG bytes");
    // Same length as the real bytes, so only the digest can tell them apart; the next call has one
    // byte too many. Neither attempt may leave a file behind.
    QVERIFY(!StoreContentItem(dir.path(), entry, "PNG byteZ"));
    QVERIFY(!StoreContentItem(dir.path(), entry, "PNG bytes!"));
    QVERIFY(!QFileInfo::exists(dir.filePath(Sha("PNG bytes"))));
    QVERIFY(StoreContentItem(dir.path(), entry, "PNG bytes"));
    QVERIFY(IsStoredContentItem(dir.path(), Sha("PNG bytes"), entry));
    // This name is not a digest and would lead out of the content directory, so it has to be
    // refused.
    QVERIFY(!IsStoredContentItem(dir.path(), QStringLiteral("../x"), entry));
    const QJsonObject empty = Entry(QStringLiteral("empty"), QByteArray());
    QVERIFY(StoreContentItem(dir.path(), empty, QByteArray()));
    QCOMPARE(QFileInfo(dir.filePath(Sha(QByteArray()))).size(), qint64(0));
}

QTEST_GUILESS_MAIN(PublishedContentStoreTest)
#include "published_content_store_test.moc"
