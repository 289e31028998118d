#include "launcher/handoff.h"
#include "launcher/inventory.h"
#include "launcher/pipe_reader.h"
#include "launcher/release/candidate_staging.h"
#include "launcher/release/transfer_progress.h"
#include "launcher/retirement_queue.h"
#include "tests/launcher/release_fixture.h"
#include "tests/launcher/stdout_capture.h"
#include "tests/support/test_install_tree.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sys/stat.h>
#include <thread>

class ReleaseHandoffTest : public QObject
{
    Q_OBJECT

private slots:
    void ProgressLines();
    void ProgressLineDepth_data();
    void ProgressLineDepth();
    void StagedMarker_data();
    void StagedMarker();
    void InstalledFileMatches();
    void ScanRefusesLinks();
    void RetirementQueueIsReadStrictly_data();
    void RetirementQueueIsReadStrictly();
};

void ReleaseHandoffTest::ProgressLines()
{
    desktopdelta::TransferProgress progress(3000);
    const desktopdelta::FileProgress a{"aaa", &progress, 1000};
    const desktopdelta::FileProgress b{"bbb", &progress, 2000};
    std::optional<StdoutCapture> capture(std::in_place);
    desktopdelta::report_progress(a, 500, 500, false);     // first call prints
    desktopdelta::report_progress(b, 5000, 100, false);    // within 125 ms: counted, not printed
    desktopdelta::report_progress(a, 1000, 500, true);     // forced
    desktopdelta::finish_file(a);
    std::this_thread::sleep_for(std::chrono::milliseconds(130));
    desktopdelta::report_progress(b, 0, 0, false);         // a restart lowers b's share
    const QList<QByteArray> lines = capture->Lines();
    capture.reset();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("{\"bytesPerSecond\":"));
    const auto field = [](const QByteArray &line, const char *name) {
        return QJsonDocument::fromJson(line).object()[name].toVariant().toLongLong();
    };
    QCOMPARE(field(lines[0], "doneBytes"), 500);
    QCOMPARE(field(lines[1], "doneBytes"), 3000);   // b counts at most its size
    QCOMPARE(field(lines[1], "receivedBytes"), 1100);
    QCOMPARE(field(lines[2], "doneBytes"), 1000);
    QCOMPARE(field(lines[2], "totalBytes"), 3000);
    QCOMPARE(QJsonDocument::fromJson(lines[2]).object()["status"].toString(), QStringLiteral("downloading"));
    QCOMPARE(lines[2].right(19), QByteArray(",\"totalBytes\":3000}"));
}

void ReleaseHandoffTest::ProgressLineDepth_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    QTest::newRow("128 levels") << fixture::Nested(127, "[", R"({"status":"x"})", "]") << true;
    QTest::newRow("129 levels") << fixture::Nested(128, "[", R"({"status":"x"})", "]") << false;
    QTest::newRow("brackets in a text count for nothing")
        << fixture::Nested(127, "[", R"({"status":"[[{{\"[["})", "]") << true;
    QTest::newRow("65,000 levels") << fixture::Nested(65000, "[", "", "]") << false;
}

// The stage child's output lines nest at most 128 levels.
void ReleaseHandoffTest::ProgressLineDepth()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    nlohmann::json value;
    QCOMPARE(launch_update::parse_progress_line(line.toStdString(), &value), read);
}

void ReleaseHandoffTest::StagedMarker_data()
{
    QTest::addColumn<quint32>("schema");
    QTest::addColumn<QString>("intent");
    QTest::addColumn<QString>("releaseId");
    QTest::addColumn<quint64>("sequence");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("error");
    const QString mine(64, 'c');
    const QString other(64, 'd');
    QTest::newRow("schema 2") << 2u << "deferred" << "B" << quint64(6) << mine << "invalid staged marker";
    QTest::newRow("empty intent") << 1u << "" << "B" << quint64(6) << mine << "invalid staged marker";
    QTest::newRow("higher sequence") << 1u << "deferred" << "A" << quint64(7) << mine << "older release rejected";
    QTest::newRow("older release, other id") << 1u << "deferred" << "A" << quint64(5) << other << QString();
    QTest::newRow("older sequence, same id, same digest") << 1u << "deferred" << "B" << quint64(5) << mine << QString();
    QTest::newRow("older sequence, same id, other digest") << 1u << "deferred" << "B" << quint64(5) << other
                                                           << "staged identity changed";
    QTest::newRow("equal, restart-now") << 1u << "restart-now" << "B" << quint64(6) << mine << QString();
    QTest::newRow("same sequence, other digest") << 1u << "deferred" << "X" << quint64(6) << other
                                                 << "staged identity changed";
}

void ReleaseHandoffTest::StagedMarker()
{
    QFETCH(quint32, schema);
    QFETCH(QString, intent);
    QFETCH(QString, releaseId);
    QFETCH(quint64, sequence);
    QFETCH(QString, digest);
    QFETCH(QString, error);
    desktopdelta_http::Candidate candidate;
    candidate.manifest.product = "zembrak-expert";
    candidate.manifest.channel = "stable";
    candidate.manifest.release_id = "B";
    candidate.manifest.sequence = 6;
    candidate.manifest_sha256 = std::string(64, 'c');
    const handoff::Ready ready{schema, "zembrak-expert", "stable", releaseId.toStdString(), "2.0.0.6",
                               sequence, digest.toStdString(), intent.toStdString()};
    const lib::Status status = desktopdelta::check_staged_marker(ready, candidate);
    QCOMPARE(status.ok() ? QString() : QString::fromStdString(status.error().message()), error);
}

void ReleaseHandoffTest::InstalledFileMatches()
{
    TestInstallTree tree;
    tree.AddFile("versions/r-1/a.txt", "abc");
    tree.AddFile("versions/r-1/b.txt", "xyz");
    ::chmod(tree.Path("versions/r-1/a.txt").toLocal8Bit(), 0444);
    const auto folder = manifest::join_release_path(tree.Root().toStdString(), "versions/r-1").value();
    const auto inventory = inventory::scan_managed_release(folder).value();
    QCOMPARE(inventory.files.size(), std::size_t(2));
    QVERIFY(inventory.files.at("a.txt").readonly);
    QVERIFY(!inventory.files.at("b.txt").readonly);
    const std::string wrongDigest(64, '0');
    const manifest::Asset a{"a.txt", 3, wrongDigest};
    const manifest::Asset b{"b.txt", 3, wrongDigest};
    // Hashing decides without an index; a read-only file whose stamp the index
    // recorded is taken as verified without reading it.
    QCOMPARE(desktopdelta::installed_file_matches(inventory, a, std::nullopt).value(), false);
    std::map<std::string, inventory::Stamp> index{{"a.txt", inventory.files.at("a.txt")},
                                                  {"b.txt", inventory.files.at("b.txt")}};
    QCOMPARE(desktopdelta::installed_file_matches(inventory, a, index).value(), true);
    QCOMPARE(desktopdelta::installed_file_matches(inventory, b, index).value(), false);
    const manifest::Asset wrongSize{"a.txt", 4, wrongDigest};
    QCOMPARE(desktopdelta::installed_file_matches(inventory, wrongSize, index).value(), false);
}

void ReleaseHandoffTest::ScanRefusesLinks()
{
    TestInstallTree tree;
    tree.AddFile("versions/r-1/a.txt", "abc");
    tree.AddLink("versions/r-1/link", tree.Path("versions/r-1/a.txt"));
    const auto folder = manifest::join_release_path(tree.Root().toStdString(), "versions/r-1").value();
    const auto scanned = inventory::scan_managed_release(folder);
    QVERIFY(!scanned.ok());
    QCOMPARE(QString::fromStdString(scanned.error().message()), QStringLiteral("linked file in managed release"));
}

void ReleaseHandoffTest::RetirementQueueIsReadStrictly_data()
{
    QTest::addColumn<QByteArray>("queue");
    QTest::addColumn<QString>("message");   // empty: read
    const QByteArray first = R"({"id":"r-1","version":"2.0.0.1","sequence":1})";
    QTest::newRow("as written") << "[" + first + "]" << QString();
    // Each entry is an object; a refusal inside one names its line and column.
    QTest::newRow("entry as an array") << "[" + first + ",\n[\"r-2\",\"2.0.0.2\",2]]"
                                       << QStringLiteral("invalid type: sequence, expected struct Release at line 2 column 1");
    QTest::newRow("entry without a sequence") << "[" + first + ",\n {\"id\":\"r-2\",\"version\":\"2.0.0.2\"}]"
                                              << QStringLiteral("missing field `sequence` at line 2 column 33");
    QTest::newRow("not a list") << first << QStringLiteral("invalid type: map, expected a sequence");
    // A text holding \" does not move the places after it.
    QTest::newRow("key twice after an escaped quote")
        << QByteArray(R"([{"version":"\"","id":"r-1","id":"r-1","sequence":1}])")
        << QStringLiteral("duplicate field `id` at line 1 column 29");
    QTest::newRow("wrong type after an escaped quote")
        << QByteArray(R"([{"id":"r-1","version":"2.0\"","sequence":"1"}])")
        << QStringLiteral("invalid type: string \"1\", expected u64 at line 1 column 43");
    QTest::newRow("key twice, a space before the colon")
        << QByteArray(R"([{"id" : "r-1", "version" : "2.0.0.1", "id" : "r-1", "sequence" : 1}])")
        << QStringLiteral("duplicate field `id` at line 1 column 40");
    // As deep as the queue's 64 KiB allow, refused where it goes too deep.
    QTest::newRow("32,000 nested lists") << fixture::Nested(32000, "[", "", "]")
                                         << QStringLiteral("nesting deeper than 128 levels at line 1 column 129");
    QTest::newRow("10,000 nested objects in an entry")
        << R"([{"id":)" + fixture::Nested(10000, R"({"a":)", "0", "}") + "}]"
        << QStringLiteral("nesting deeper than 128 levels at line 1 column 638");
}

// The queue of releases waiting to be removed is held to the state file's rules.
void ReleaseHandoffTest::RetirementQueueIsReadStrictly()
{
    QFETCH(QByteArray, queue);
    QFETCH(QString, message);
    TestInstallTree tree;
    tree.AddFile("state/retire-versions.json", queue);
    const auto read = inventory::read_retirement_queue(tree.Root().toStdString());
    if (message.isEmpty()) {
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().describe().c_str());
        QCOMPARE(read.value().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(read.value().front().id), QStringLiteral("r-1"));
        return;
    }
    QVERIFY(!read.ok());
    QCOMPARE(QString::fromStdString(read.error().message()), message);
}

QTEST_GUILESS_MAIN(ReleaseHandoffTest)
#include "release_handoff_test.moc"
