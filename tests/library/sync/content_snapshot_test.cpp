/*
 * Checks which sets of published content ValidateContentSnapshot() accepts, and that the call
 * leaves the registry in force unchanged. Each test writes its items into a temporary folder with
 * AddPublishedItem(), which also enters them in a candidate registry, and then validates that
 * candidate as a whole. A table covers the limits of single items; the other tests cover items
 * that are not in effect, files that do not match their entry, and the global Instance() before
 * and after a check.
 */
#include "library/sync/content_snapshot.h"
#include "tests/library/sync/test_png.h"
#include "tests/support/published_content_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

// The acceptance check of a whole snapshot: every item in effect by its
// kind, the smart-tax datasets by their own loaders, the registry in force
// put back as it was.

namespace {


// Reads from the source tree and returns an empty array when the file cannot be opened. items()
// rejects empty bytes, so a moved file does not pass for refused content.
QByteArray SourceFile(const char *relative)
{
    QFile file(QStringLiteral(QRX_SOURCE_ROOT "/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped deduction rules moved to the given year.
QByteArray DeductionRules(int year)
{
    // Only the year is replaced. The rest stays valid, so the year alone decides whether the rules
    // are accepted.
    QJsonObject rules = QJsonDocument::fromJson(SourceFile("resources/smarttax/deduction-items/rules.json")).object();
    rules.insert(QStringLiteral("year"), year);
    return QJsonDocument(rules).toJson();
}

}   // namespace

class ContentSnapshotTest : public QObject
{
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void itemsNotInEffectAreNotChecked();
    void missingItemFails();
    void registryIsPutBack();
};

void ContentSnapshotTest::items_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // Taken from today's date, so the rows for this year and last year stay right as time passes.
    const int year = QDate::currentDate().year();
    // The first two rows enclose the limit on the area: 8192 x 2929 is 23,994,368 pixels and
    // passes, 8192 x 2930 is 24,002,560 and fails.
    QTest::newRow("image 8192 x 2929") << "help-logo" << "media" << TestPng(8192, 2929) << true;
    QTest::newRow("image 8192 x 2930") << "help-logo" << "media" << TestPng(8192, 2930) << false;
    // Tiny in area, so it can only fail for its width: 8192 is the widest image accepted.
    QTest::newRow("image 8193 wide") << "help-logo" << "media" << TestPng(8193, 1) << false;
    QTest::newRow("image 1 x 1") << "help-logo" << "media" << TestPng(1, 1) << true;
    QTest::newRow("not an image") << "help-logo" << "media" << QByteArray("{\"a\":1}") << false;
    // The first 60 bytes still hold the PNG signature and header, 33 bytes together, so the size
    // can be read. The row fails only if the picture itself is decoded.
    QTest::newRow("truncated image") << "help-logo" << "media" << TestPng(64, 64).left(60) << false;
    // The content of a contract is not examined, so bytes that form no complete document pass.
    QTest::newRow("contract") << "sales-contract" << "contract" << QByteArray("PK\x03\x04 any bytes") << true;
    // An empty kind means that the entry is made without one of its own; see items().
    QTest::newRow("JSON object") << "help-config" << "" << QByteArray("{\"a\":1}") << true;
    QTest::newRow("JSON array") << "help-config" << "" << QByteArray("[1]") << false;
    QTest::newRow("JSON of another kind") << "help-config" << "table" << QByteArray("{}") << true;
    QTest::newRow("broken JSON") << "help-config" << "" << QByteArray("{\"a\":") << false;
    QTest::newRow("deduction rules of the year") << "deduction-items" << "" << DeductionRules(year) << true;
    QTest::newRow("deduction rules of last year") << "deduction-items" << "" << DeductionRules(year - 1) << false;
    QTest::newRow("social regions shipped") << "social-contribution" << ""
                                            << SourceFile("resources/smarttax/social-contribution/regions.json")
                                            << true;
    // "{}" is a valid JSON object and would pass as plain configuration, so a refusal here comes
    // from the rules of the dataset.
    QTest::newRow("social regions empty") << "social-contribution" << "" << QByteArray("{}") << false;
    QTest::newRow("tax parameters shipped") << "tax-parameters" << ""
                                            << SourceFile("resources/smarttax/parameters.json") << true;
    QTest::newRow("tax parameters empty") << "tax-parameters" << "" << QByteArray("{}") << false;
    QTest::newRow("minimum wage shipped") << "minimum-wage" << ""
                                          << SourceFile("resources/salary-data/minimum-wage/regions.json") << true;
    QTest::newRow("minimum wage empty") << "minimum-wage" << "" << QByteArray("{}") << false;
}

void ContentSnapshotTest::items()
{
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    // Guards the refused rows: without it, a source file that could not be read would look like a
    // correct refusal.
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir folder;
    PublishedContentRegistry candidate;
    AddPublishedItem(candidate, key, bytes, folder.path(),
                     kind.isEmpty() ? QJsonObject() : QJsonObject {{QStringLiteral("kind"), kind}});
    QCOMPARE(ValidateContentSnapshot(candidate), accepted);
}

void ContentSnapshotTest::itemsNotInEffectAreNotChecked()
{
    QTemporaryDir folder;
    PublishedContentRegistry candidate;
    // An array under this key is refused when checked, as the table shows, so acceptance below
    // means that the item was skipped.
    AddPublishedItem(candidate, QStringLiteral("help-config"), "[1]", folder.path(),
                     {{QStringLiteral("state"), QStringLiteral("unavailable")}});
    // The last day of effect was yesterday, so the item has expired by today.
    AddPublishedItem(candidate, QStringLiteral("deduction-items"), "{}", folder.path(),
                     {{QStringLiteral("effectiveTo"), QDate::currentDate().addDays(-1).toString(Qt::ISODate)}});
    QVERIFY(ValidateContentSnapshot(candidate));
}

void ContentSnapshotTest::missingItemFails()
{
    QTemporaryDir folder;
    PublishedContentRegistry candidate;
    const QJsonObject entry = AddPublishedItem(candidate, QStringLiteral("help-config"), "{}", folder.path());
    // "{}" has two bytes while the entry claims three. One such item makes the whole snapshot
    // fail, although the other is in order.
    AddPublishedItem(candidate, QStringLiteral("rate-table"), "{}", folder.path(),
                     {{QStringLiteral("bytes"), 3}});   // the file is one byte short
    QVERIFY(!ValidateContentSnapshot(candidate));
    candidate.entries.remove(QStringLiteral("rate-table"));
    QVERIFY(ValidateContentSnapshot(candidate));
    // Content files are named by their hash. With the file gone, the entry alone is not enough.
    QFile::remove(folder.path() + QLatin1Char('/') + entry.value(QStringLiteral("sha256")).toString());
    QVERIFY(!ValidateContentSnapshot(candidate));
}

void ContentSnapshotTest::registryIsPutBack()
{
    QTemporaryDir installedFolder;
    QTemporaryDir candidateFolder;
    PublishedContentRegistry installed;
    AddPublishedItem(installed, QStringLiteral("help-config"), "{\"installed\":1}", installedFolder.path());
    installed.notice = QStringLiteral("notice");
    installed.asOf = QDate(2024, 2, 29);
    // Puts a registry with recognisable values in force, so that any field left over from a
    // candidate shows up below.
    PublishedContentRegistry::Instance() = installed;
    const QString stamp = PublishedContentStamp(installed);
    // One candidate is accepted and one refused, because the registry has to be restored on both
    // ways out.
    for (const QByteArray &bytes : {QByteArray("{}"), QByteArray("[]")}) {
        PublishedContentRegistry candidate;
        // Differs from the installed registry on purpose; otherwise a flag that was not restored
        // would go unnoticed.
        candidate.allowsBuiltIn = false;
        AddPublishedItem(candidate, QStringLiteral("help-config"), bytes, candidateFolder.path());
        QCOMPARE(ValidateContentSnapshot(candidate), bytes == "{}");
        const PublishedContentRegistry &after = PublishedContentRegistry::Instance();
        QCOMPARE(after.contentDirectory, installed.contentDirectory);
        QCOMPARE(after.asOf, installed.asOf);
        QCOMPARE(after.allowsBuiltIn, true);
        QCOMPARE(after.notice, installed.notice);
        QCOMPARE(after.entries, installed.entries);
        // The stamp is compared as well as the fields, so code that recognises content by its
        // stamp sees no change either.
        QCOMPARE(PublishedContentStamp(after), stamp);
    }
}

QTEST_MAIN(ContentSnapshotTest)
#include "content_snapshot_test.moc"
