#include "update/desktop_release.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using Edit = std::function<void(QJsonObject &)>;
Q_DECLARE_METATYPE(Edit)

// The desktop's release feed rules.
class DesktopReleaseTest : public QObject
{
    Q_OBJECT
private slots:
    void plainHttps_data();
    void plainHttps();
    void versions_data();
    void versions();
    void comparisons_data();
    void comparisons();
    void feed_data();
    void feed();
};

void DesktopReleaseTest::plainHttps_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << "https://updates.example/feed.json" << true;
    QTest::newRow("port 443") << "https://updates.example:443/feed.json" << true;
    QTest::newRow("port 8443") << "https://updates.example:8443/feed.json" << false;
    QTest::newRow("query") << "https://updates.example/feed.json?x=1" << false;
    QTest::newRow("user") << "https://me@updates.example/feed.json" << false;
    QTest::newRow("fragment") << "https://updates.example/feed.json#a" << false;
    QTest::newRow("http") << "http://updates.example/feed.json" << false;
}

void DesktopReleaseTest::plainHttps()
{
    QFETCH(QString, url);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainHttpsUrl(QUrl(url)), plain);
}

void DesktopReleaseTest::versions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("release") << "2.0.0.1218" << true;
    QTest::newRow("zeros") << "0.0.0.0" << true;
    QTest::newRow("largest") << "65535.65535.65535.65535" << true;
    QTest::newRow("leading zero") << "2.0.0.01" << false;
    QTest::newRow("three parts") << "2.0.0" << false;
    QTest::newRow("too large") << "2.0.0.65536" << false;
    QTest::newRow("blank") << "2.0.0.1 " << false;
}

void DesktopReleaseTest::versions()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QList<int> parts;
    QCOMPARE(ParseVersion(text, &parts), valid);
    QCOMPARE(parts.size(), valid ? 4 : 0);
}

void DesktopReleaseTest::comparisons_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("next build") << "2.0.0.1219"
                                << "2.0.0.1218" << 1;
    QTest::newRow("minor") << "2.1.0.0"
                           << "2.0.0.1218" << 1;
    QTest::newRow("as numbers") << "10.0.0.0"
                                << "9.9.9.9" << 1;
    QTest::newRow("older") << "2.0.0.1217"
                           << "2.0.0.1218" << -1;
    QTest::newRow("equal") << "2.0.0.1218"
                           << "2.0.0.1218" << 0;
    QTest::newRow("not a version") << "2.0.0.01"
                                   << "2.0.0.1" << 0;
}

void DesktopReleaseTest::comparisons()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(CompareVersions(a, b), result);
}

void DesktopReleaseTest::feed_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("good") << Edit([](QJsonObject &) {}) << true;
    QTest::newRow("largest size") << Edit([](QJsonObject &f) { f["bytes"] = 8589934592.0; }) << true;
    QTest::newRow("no notes") << Edit([](QJsonObject &f) { f.remove("notes"); }) << true;
    QTest::newRow("size 1.5") << Edit([](QJsonObject &f) { f["bytes"] = 1.5; }) << false;
    QTest::newRow("size 0") << Edit([](QJsonObject &f) { f["bytes"] = 0; }) << false;
    QTest::newRow("size beyond 2^33") << Edit([](QJsonObject &f) { f["bytes"] = 8589934593.0; }) << false;
    QTest::newRow("size as text") << Edit([](QJsonObject &f) { f["bytes"] = "1000"; }) << false;
    QTest::newRow("other host") << Edit([](QJsonObject &f) { f["downloadUrl"] = "https://cdn.example/i.exe"; })
                                << false;
    QTest::newRow("download query") << Edit([](QJsonObject &f) {
        f["downloadUrl"] = "https://updates.example/i.exe?a";
    }) << false;
    QTest::newRow("download port") << Edit([](QJsonObject &f) {
        f["downloadUrl"] = "https://updates.example:8443/i.exe";
    }) << false;
    QTest::newRow("notes of 4001") << Edit([](QJsonObject &f) { f["notes"] = QString(4001, QChar(0x65b0)); }) << false;
    QTest::newRow("notes of 4000") << Edit([](QJsonObject &f) { f["notes"] = QString(4000, QChar(0x65b0)); }) << true;
    QTest::newRow("other channel") << Edit([](QJsonObject &f) { f["channel"] = "Stable"; }) << false;
    QTest::newRow("schema 2") << Edit([](QJsonObject &f) { f["schemaVersion"] = 2; }) << false;
    QTest::newRow("digest in capitals") << Edit([](QJsonObject &f) { f["sha256"] = QString(64, 'A'); }) << false;
    QTest::newRow("short commit") << Edit([](QJsonObject &f) { f["sourceCommit"] = QString(39, 'a'); }) << false;
    QTest::newRow("bad version") << Edit([](QJsonObject &f) { f["version"] = "2.0.0"; }) << false;
}

void DesktopReleaseTest::feed()
{
    QFETCH(Edit, edit);
    QFETCH(bool, accepted);
    QJsonObject feed {{"schemaVersion", 1},
                      {"product", "zembrak-expert"},
                      {"channel", "stable"},
                      {"version", "2.0.0.1219"},
                      {"notes", "修复"},
                      {"sha256", QString(64, 'a')},
                      {"sourceCommit", QString(40, 'b')},
                      {"downloadUrl", "https://updates.example/installer.exe"},
                      {"bytes", 123456789}};
    edit(feed);
    DesktopRelease release;
    release.version = QStringLiteral("untouched");
    const bool parsed = ParseDesktopFeed(QJsonDocument(feed).toJson(), QUrl("https://updates.example/feed.json"),
                                         QStringLiteral("stable"), &release);
    QCOMPARE(parsed, accepted);
    if (accepted)
        QCOMPARE(release.downloadUrl.host(), QStringLiteral("updates.example"));
    else
        QCOMPARE(release.version, QStringLiteral("untouched"));
}

QTEST_GUILESS_MAIN(DesktopReleaseTest)
#include "desktop_release_test.moc"
