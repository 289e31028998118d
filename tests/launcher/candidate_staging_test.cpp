/*
 * Runs stage_candidate_release against a local HTTPS release server and a temporary installation,
 * and checks what it returns, requests, prints and leaves on disk. The server and the two release
 * descriptions serve the whole run, while init lays out a new installation and clears the server's
 * rules and request log before every test and data row. A test publishes a release, optionally
 * sets rules for how the server answers, and calls Stage, which turns the result into one string.
 * Snapshot then shows whether the installation changed, and BlobRequests which contents were
 * fetched.
 */
#include "launcher/release/candidate_staging.h"
#include "launcher/release/install_root_files.h"
#include "launcher/state_lock.h"
#include "tests/launcher/release_server.h"
#include "tests/launcher/stdout_capture.h"
#include "tests/support/test_install_tree.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <sys/stat.h>

using namespace fixture;

namespace {

// A xorshift generator: the same size and seed give the same bytes on every run, so digests are
// stable, and different seeds give different contents. The start value must not become 0, because
// shifts and xors would then yield zeros forever.
QByteArray Noise(int size, char seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u + static_cast<quint32>(seed);
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = static_cast<char>(x & 0xff);
    }
    return bytes;
}

// Everything under the root but the download area and lock files: path ->
// digest and mode.
QMap<QString, QString> Snapshot(const QString &root)
{
    QMap<QString, QString> files;
    // Hidden and system entries are included so that stray files of those kinds show up in a
    // comparison. Folders are not listed themselves, so an added empty folder goes unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // Downloads may remain after a failed run and lock files may appear in any run, so neither
        // counts as a change to the installation.
        if (relative.startsWith("state/downloads/") || relative.endsWith(".lock") || relative.startsWith("localappdata"))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        struct stat info;
        ::stat(path.toLocal8Bit().constData(), &info);
        // The permission bits are part of the value, in octal, so a file whose mode changed but
        // whose content did not still makes two snapshots differ.
        files.insert(relative, Sha256Hex(file.readAll()) + " " + QString::number(info.st_mode & 0777, 8));
    }
    return files;
}

} // namespace

class CandidateStagingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void StagesByWholeFiles();
    void StagesByDeltas();
    void ResumesAfterCutConnection();
    void RefreshesExpiredAddressOnce_data();
    void RefreshesExpiredAddressOnce();
    void Outcomes_data();
    void Outcomes();

private:
    // Returns the outcome word, or "error: " and the short message. The fuller description goes to
    // errorText, which is left untouched on success.
    QString Stage(QString *errorText = nullptr);
    void Install();
    QStringList BlobRequests() const;

    // Shared by all tests, so a published release stays on offer until another test publishes
    // something else.
    ReleaseServer m_server;
    std::unique_ptr<TestInstallTree> m_tree;
    ReleaseServer::Release m_installed;
    ReleaseServer::Release m_next;
    // The exact manifest bytes of the installed release. The tree and the delta options both use
    // them, because the new manifest is rebuilt from this document.
    QByteArray m_installedDocument;
    // Content of the launcher file in the tree. Its digest goes out as bootstrapSha256, and a
    // release that names another digest ends in "full-required".
    QByteArray m_launcher = "launcher program v1";
    // What the last call of Stage printed, one entry a line; each call replaces it.
    QList<QByteArray> m_lines;
};

// Starts the server first, because its CA file is needed for the environment. The variables have
// to be set before the first Stage, whose client runs in this process and reads them from there.
void CandidateStagingTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", m_server.Http().CaFile().toUtf8());
    // Both spellings are set because programs differ in which one they read. Requests to the local
    // server must not go through a proxy configured on the machine.
    qputenv("NO_PROXY", "127.0.0.1");
    qputenv("no_proxy", "127.0.0.1");
    const QByteArray app = Noise(150000, 1);
    QByteArray app2 = app;
    // Changes 64 of 150000 bytes and keeps the size, so the new program is close enough to the old
    // one for a small patch.
    app2.replace(5000, 64, QByteArray(64, 'Z'));
    const QByteArray core = Noise(90000, 2);
    QByteArray core2 = core;
    core2.replace(100, 8, "NEWCORE!");
    m_installed = {"r-1", 1, "2.0.0.1",
                   {{"data/help.txt", "help v1"}, {"data/old-name.txt", "moved content"}, {"data/same.txt", "same"},
                    {"program/deskora", app}, {"program/libcore.so", core}}};
    // Tests pick files from this list by position: 1 is the 300000-byte new file, 2 the unchanged
    // one and 5 the program. Keep the order when adding entries. The new name repeats the content
    // of the installed old name, and the twins share one content, hence one digest.
    m_next = {"r-2", 2, "2.0.0.2",
              {{"data/new-name.txt", "moved content"}, {"data/new.bin", Noise(300000, 3)}, {"data/same.txt", "same"},
               {"data/twin-a.txt", "twin"}, {"data/twin-b.txt", "twin"},
               {"program/deskora", app2}, {"program/libcore.so", core2}}};
    m_installedDocument = m_server.ManifestDocument(m_installed);
}

// Runs before every data row too, so a rule or request left by one row cannot affect the next. The
// published release is not withdrawn here.
void CandidateStagingTest::init()
{
    m_server.Http().ClearRules();
    m_server.Http().ClearRequests();
    Install();
}

void CandidateStagingTest::cleanup()
{
    // The tree must be told to stay before it is released in the next step.
    if (QTest::currentTestFailed())
        m_tree->KeepOnFailure();
    m_tree.reset();
}

void CandidateStagingTest::Install()
{
    m_tree = std::make_unique<TestInstallTree>();
    m_tree->AddFile("Tarvic2.0", m_launcher);
    m_tree->AddFile("manifests/r-1.json", m_installedDocument);
    for (const File &file : m_installed.files)
        m_tree->AddFile("versions/r-1/" + file.path, file.content);
    ::chmod(m_tree->Path("versions/r-1/program/deskora").toLocal8Bit().constData(), 0555);
    // Sequence 1 is the highest seen and r-0 is already rejected. The rows for an older release
    // and a reused id depend on these two values.
    m_tree->AddFile("state/current.json",
                    R"({"active":{"id":"r-1","version":"2.0.0.1","sequence":1},"previous":null,"staged":null,)"
                    R"("pending":null,"highest_sequence":1,"rejected":["r-0"],"notice":"installed"})");
}

QString CandidateStagingTest::Stage(QString *errorText)
{
    desktopdelta::LauncherContext context{m_tree->Root().toStdString(), m_server.Config()};
    // Held in an optional so that capturing can end before the function returns. The lines have to
    // be read while the capture still exists.
    std::optional<StdoutCapture> capture(std::in_place);
    const auto outcome = desktopdelta::stage_candidate_release(context, m_server.Feed());
    m_lines = capture->Lines();
    capture.reset();
    if (!outcome.ok()) {
        if (errorText)
            *errorText = QString::fromStdString(outcome.error().describe());
        return "error: " + QString::fromStdString(outcome.error().message());
    }
    return QString::fromStdString(outcome.value());
}

// Counts the requests for file contents in their three forms: plain, compressed and patch.
// Discovery, manifests and the patch index live under other paths and are left out.
QStringList CandidateStagingTest::BlobRequests() const
{
    QStringList paths;
    for (const QJsonObject &request : const_cast<ReleaseServer &>(m_server).Http().Requests()) {
        const QString path = request["path"].toString();
        if (path.startsWith("/blobs/") || path.startsWith("/zst/") || path.startsWith("/patches/"))
            paths << path;
    }
    return paths;
}

void CandidateStagingTest::StagesByWholeFiles()
{
    ReleaseServer::Options options;
    // Names the launcher that is already installed, so the release can be staged without a new
    // one.
    options.bootstrapSha256 = Sha256Hex(m_launcher);
    const QByteArray document = m_server.Publish(m_next, options);
    // Taken before staging, for the comparison at the end.
    const auto before = Snapshot(m_tree->Root());

    QString error;
    QCOMPARE(Stage(&error), QStringLiteral("staged"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<QByteArray> lines = m_lines;

    // Every new content arrives once, as a verified blob; unchanged and moved
    // files need no download.
    QStringList expected;
    for (const File &file : m_next.files) {
        const QString blob = m_tree->Path("state/downloads/" + Sha256Hex(file.content) + ".blob");
        const bool unchanged = file.path == "data/same.txt";
        QCOMPARE(QFile::exists(blob), !unchanged);
        if (!unchanged) {
            QFile content(blob);
            QVERIFY(content.open(QIODevice::ReadOnly));
            QCOMPARE(content.readAll(), file.content);
        }
        // A moved file is filled from the installed release, and the second twin from the blob of
        // the first. That leaves four requests: the new file, one twin, the program and the
        // library.
        if (!unchanged && file.path != "data/new-name.txt" && file.path != "data/twin-b.txt")
            expected << "/blobs/" + Sha256Hex(file.content);
    }
    QStringList requested = BlobRequests();
    // The order of the downloads is not part of the contract, but their number is: a content
    // fetched twice would make the lists differ.
    requested.sort();
    expected.sort();
    QCOMPARE(requested, expected);
    // The partial file and its stored tag serve resuming alone and must be gone once the blob is
    // complete.
    QVERIFY(QDir(m_tree->Path("state/downloads")).entryList({"*.etag", "*.part"}, QDir::Files).isEmpty());

    // Programs and libraries come out executable, data does not.
    struct stat info;
    ::stat(m_tree->Path("state/downloads/" + Sha256Hex(m_next.files[5].content) + ".blob").toLocal8Bit(), &info);
    QCOMPARE(info.st_mode & 0111, 0111u);
    ::stat(m_tree->Path("state/downloads/" + Sha256Hex(m_next.files[1].content) + ".blob").toLocal8Bit(), &info);
    QCOMPARE(info.st_mode & 0111, 0u);

    // The handoff: the signed documents and the record for activation.
    QFile staged(m_tree->Path("state/staging/r-2/manifest.json"));
    QVERIFY(staged.open(QIODevice::ReadOnly));
    QCOMPARE(staged.readAll(), document);
    QVERIFY(QFile::exists(m_tree->Path("state/staging/r-2/receipt.json")));
    QFile ready(m_tree->Path("state/staged-ready.json"));
    QVERIFY(ready.open(QIODevice::ReadOnly));
    // The digest in the record ties the hand-off to exactly the manifest bytes that were
    // published.
    const QJsonObject record = QJsonDocument::fromJson(ready.readAll()).object();
    QCOMPARE(record["releaseId"].toString(), QStringLiteral("r-2"));
    QCOMPARE(record["intent"].toString(), QStringLiteral("deferred"));
    QCOMPARE(record["manifestSha256"].toString(), QString::fromLatin1(Sha256Hex(document)));

    QVERIFY(!lines.isEmpty());
    const QJsonObject last = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(last["status"].toString(), QStringLiteral("ready"));
    // Compared as raw text, 19 characters long, because a parsed object would not show which key
    // was printed first.
    QCOMPARE(lines.last().left(19), QByteArray("{\"manifestSha256\":\""));
    QVERIFY(lines.first().startsWith("{\"bytesPerSecond\":"));

    // The installed release and everything else of the root are as they were.
    auto after = Snapshot(m_tree->Root());
    // These three files are the only additions allowed outside the download area. Once they are
    // taken out, the snapshots must be equal.
    for (const char *added : {"state/staged-ready.json", "state/staging/r-2/manifest.json",
                              "state/staging/r-2/receipt.json"})
        after.remove(QString::fromLatin1(added));
    QCOMPARE(after, before);

    // A second run finds everything in place and downloads nothing.
    m_server.Http().ClearRequests();
    QCOMPARE(Stage(), QStringLiteral("staged"));
    QVERIFY(BlobRequests().isEmpty());
}

void CandidateStagingTest::StagesByDeltas()
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = Sha256Hex(m_launcher);
    options.zstdCopies = true;
    options.patchIndex = true;
    // The server gets a pointer to the installed release and the bytes of its manifest; patches
    // and the manifest difference are relative to these.
    options.from = &m_installed;
    options.fromManifest = m_installedDocument;
    m_server.Publish(m_next, options);

    QString error;
    QCOMPARE(Stage(&error), QStringLiteral("staged"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const File &file : m_next.files) {
        if (file.path == "data/same.txt")
            continue;
        QFile blob(m_tree->Path("state/downloads/" + Sha256Hex(file.content) + ".blob"));
        QVERIFY2(blob.open(QIODevice::ReadOnly), qPrintable(file.path));
        QCOMPARE(blob.readAll(), file.content);
    }
    // Changed programs by patch, new files by their zstd copy; no plain blob,
    // and the manifest rebuilt from the installed one instead of downloaded.
    for (const QString &path : BlobRequests())
        QVERIFY2(!path.startsWith("/blobs/"), qPrintable(path));
    // Two patches, for the program and the library. The moved file comes from the installed
    // release and needs neither a patch nor a copy.
    QCOMPARE(BlobRequests().filter("/patches/").size(), 2);
    // A manifest rebuilt from the installed one leaves no request for the full document, while the
    // patch index is fetched once.
    QVERIFY(m_server.Http().RequestsFor("/releases/r-2/manifest.json").isEmpty());
    QCOMPARE(m_server.Http().RequestsFor("/releases/r-2/patches.json").size(), 1);
    QVERIFY(QDir(m_tree->Path("state/downloads")).entryList({"*.zst.*"}, QDir::Files).isEmpty());
}

// Cuts the 300000-byte download after 100000 bytes, then stages again in the same tree and expects
// the second run to ask for the rest only.
void CandidateStagingTest::ResumesAfterCutConnection()
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = Sha256Hex(m_launcher);
    m_server.Publish(m_next, options);
    const QString bigPath = "/blobs/" + Sha256Hex(m_next.files[1].content);
    // The list holds one entry, so it applies to the first request for this blob; the second is
    // served normally.
    m_server.Http().SetRules({{bigPath, QJsonArray{QJsonObject{{"cut_after", 100000}}}}});
    const auto before = Snapshot(m_tree->Root());

    QCOMPARE(Stage(), QStringLiteral("error: download interrupted"));
    // The failed run may leave its partial file, which Snapshot skips, but no hand-off and no
    // staged documents.
    QCOMPARE(Snapshot(m_tree->Root()), before);
    const QString part = m_tree->Path("state/downloads/" + Sha256Hex(m_next.files[1].content) + ".part");
    QCOMPARE(QFileInfo(part).size(), 100000);

    QCOMPARE(Stage(), QStringLiteral("staged"));
    const auto requests = m_server.Http().RequestsFor(bigPath);
    QCOMPARE(requests.size(), 2);
    QVERIFY(!requests[0]["headers"].toObject().contains("range"));
    // 100000 bytes are on disk, numbered 0 to 99999, so the rest starts at offset 100000.
    QCOMPARE(requests[1]["headers"].toObject()["range"].toString(), QStringLiteral("bytes=100000-"));
    // If-Range makes the server send the whole file when the content has changed, so old and new
    // bytes are not joined. It needs a strong tag, which starts with a quote; a weak one would
    // start with W.
    QVERIFY(requests[1]["headers"].toObject()["if-range"].toString().startsWith('"'));
    QFile blob(m_tree->Path("state/downloads/" + Sha256Hex(m_next.files[1].content) + ".blob"));
    QVERIFY(blob.open(QIODevice::ReadOnly));
    QCOMPARE(blob.readAll(), m_next.files[1].content);
}

void CandidateStagingTest::RefreshesExpiredAddressOnce_data()
{
    QTest::addColumn<QString>("afterExpiry");   // what discovery says on the refresh
    QTest::addColumn<QString>("outcome");
    QTest::newRow("unchanged candidate") << "same" << "staged";
    QTest::newRow("withdrawn") << "nothing" << "error: release withdrawn";
    QTest::newRow("another candidate") << "changed" << "error: published candidate changed";
}

// The blob address answers 410 once, which makes the launcher ask discovery again. What discovery
// then says decides whether the download goes on or staging ends with an error.
void CandidateStagingTest::RefreshesExpiredAddressOnce()
{
    QFETCH(QString, afterExpiry);
    QFETCH(QString, outcome);
    ReleaseServer::Options options;
    options.bootstrapSha256 = Sha256Hex(m_launcher);
    m_server.Publish(m_next, options);
    const QString bigPath = "/blobs/" + Sha256Hex(m_next.files[1].content);
    QJsonObject rules{{bigPath, QJsonArray{QJsonObject{{"status", 410}}}}};
    const QString discovery = ReleaseServer::DiscoveryPath();
    if (afterExpiry == "nothing") {
        // The first discovery and the check after the expiry: 204 from the second on.
        rules.insert(discovery, QJsonArray{QJsonObject{{"serve", true}}, QJsonObject{{"status", 204}, {"repeat", true}}});
    } else if (afterExpiry == "changed") {
        ReleaseServer::Release other = m_next;
        other.id = "r-3";
        other.sequence = 3;
        // The file both releases share gets a new content, so the other release differs in its
        // files as well as in id and sequence.
        other.files[2].content = "same but changed";
        QByteArray otherDiscovery;
        {
            // Publish the other release under a copy of the discovery, then put the first one back.
            m_server.Publish(other, options);
            QFile file(m_server.Http().Root() + discovery);
            file.open(QIODevice::ReadOnly);
            otherDiscovery = file.readAll();
            // The files on the server must belong to the first release again, since the first
            // discovery is served from disk. The other one is sent from the saved body.
            m_server.Publish(m_next, options);
        }
        rules.insert(discovery, QJsonArray{QJsonObject{{"serve", true}},
                                           QJsonObject{{"status", 200}, {"body", QString::fromUtf8(otherDiscovery)},
                                                       {"repeat", true}}});
    }
    m_server.Http().SetRules(rules);
    QCOMPARE(Stage(), outcome);
    // One request got the 410 and one succeeded after the refresh.
    if (afterExpiry == "same")
        QCOMPARE(m_server.Http().RequestsFor(bigPath).size(), 2);
}

void CandidateStagingTest::Outcomes_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("nothing published") << "none" << "no-release";
    QTest::newRow("policy skip") << "skip" << "no-release";
    QTest::newRow("installed release published") << "current" << "current";
    QTest::newRow("new launcher needed") << "bootstrap" << "full-required";
    QTest::newRow("pending activation") << "pending" << "error: pending activation";
    QTest::newRow("lower sequence") << "older" << "error: older release rejected";
    QTest::newRow("rejected id") << "rejected" << "error: release id reused";
    QTest::newRow("other staged manifest") << "staging" << "error: candidate identity changed";
    QTest::newRow("lock held") << "locked" << "error: application or another update is running";
    QTest::newRow("download area is a link") << "linked" << "error: symbolic link rejected";
    QTest::newRow("installed release holds a link") << "link in release" << "error: linked file in managed release";
    // The hand-off is one object: the array of its values in order is refused.
    QTest::newRow("hand-off as an array") << "ready array"
                                          << "error: invalid type: sequence, expected struct Ready at line 1 column 1";
    // Column 2 is where the unknown key begins, right after the opening brace.
    QTest::newRow("hand-off with another key") << "ready extra"
                                               << "error: unknown field `note`, expected one of `schemaVersion`, "
                                                  "`product`, `channel`, `releaseId`, `version`, `sequence`, "
                                                  "`manifestSha256`, `intent` at line 1 column 2";
    QTest::newRow("hand-off nested as deep as its 4 KiB allow")
        << "ready deep" << "error: nesting deeper than 128 levels at line 1 column 129";
}

// Every row ends before any content is downloaded and must leave the installation as it was,
// whether the outcome is an error or a plain answer such as "current".
void CandidateStagingTest::Outcomes()
{
    QFETCH(QString, setup);
    QFETCH(QString, outcome);
    ReleaseServer::Options options;
    options.bootstrapSha256 = Sha256Hex(m_launcher);
    ReleaseServer::Release release = m_next;
    // The shared server may still offer the release of an earlier test, so it has to be told to
    // offer nothing.
    if (setup == "none")
        m_server.PublishNothing();
    if (setup == "skip")
        options.policy = "skip";
    if (setup == "current")
        release = m_installed;
    if (setup == "bootstrap")
        options.bootstrapSha256 = Sha256Hex("another launcher");
    if (setup == "pending")
        m_tree->AddFile("state/current.json",
                        R"({"active":{"id":"r-1","version":"2.0.0.1","sequence":1},"previous":null,"staged":null,)"
                        R"("pending":{"id":"r-9","version":"2.0.0.9","sequence":9},"highest_sequence":1,"rejected":[],"notice":""})");
    // The release has sequence 1 while the state has already seen 5. Its id is new, so the
    // sequence alone causes the refusal.
    if (setup == "older") {
        release.sequence = 1;
        m_tree->AddFile("state/current.json",
                        R"({"active":{"id":"r-1","version":"2.0.0.1","sequence":1},"previous":null,"staged":null,)"
                        R"("pending":null,"highest_sequence":5,"rejected":[],"notice":""})");
    }
    if (setup == "rejected")
        release.id = "r-0";
    // The id r-2 is already staged with other bytes; the same id must not stand for two manifests.
    if (setup == "staging")
        m_tree->AddFile("state/staging/r-2/manifest.json", "another document");
    // The link leads to a folder inside the tree, which must still be empty at the end.
    if (setup == "linked") {
        m_tree->AddFolder("elsewhere");
        m_tree->AddLink("state/downloads", m_tree->Path("elsewhere"));
    }
    if (setup == "ready array")
        m_tree->AddFile("state/staged-ready.json",
                        R"([1,"zembrak-expert","stable","r-9","2.0.0.9",9,")" + QByteArray(64, 'c') + R"(","deferred"])");
    if (setup == "ready extra")
        m_tree->AddFile("state/staged-ready.json",
                        R"({"note":"x","schemaVersion":1,"product":"zembrak-expert","channel":"stable","releaseId":"r-9",)"
                        R"("version":"2.0.0.9","sequence":9,"manifestSha256":")" + QByteArray(64, 'c') + R"(","intent":"deferred"})");
    // 2048 opening and 2048 closing brackets make 4096 bytes, the full 4 KiB. Reading stops at
    // bracket 129, the first beyond 128 levels.
    if (setup == "ready deep")
        m_tree->AddFile("state/staged-ready.json", Nested(2048, "[", "", "]"));
    if (setup == "link in release")
        m_tree->AddLink("versions/r-1/data/extra.txt", m_tree->Path("Tarvic2.0"));
    // Declared outside the branch so that the lock stays held while Stage runs; it is released
    // when the test returns.
    std::optional<lib::Result<lib::UniqueFd>> held;
    if (setup == "locked")
        held.emplace(lib::acquire_exclusive_lock(m_tree->Root().toStdString(), "operation"));
    if (setup != "none")
        m_server.Publish(release, options);
    // Taken after the setup, so files and links added for a row count as the state to be
    // preserved.
    const auto before = Snapshot(m_tree->Root());
    QCOMPARE(Stage(), outcome);
    QCOMPARE(Snapshot(m_tree->Root()), before);
    QVERIFY(BlobRequests().isEmpty());
    // Nothing may be written through the linked download area. In the other rows the folder does
    // not exist, which counts as empty too.
    QVERIFY(QDir(m_tree->Path("elsewhere")).isEmpty());
}

QTEST_GUILESS_MAIN(CandidateStagingTest)
#include "candidate_staging_test.moc"
