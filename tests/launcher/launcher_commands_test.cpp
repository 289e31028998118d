// The launcher program as the installer and the desktop run it: the command
// words, their JSON results and exit codes, the trusted configuration, and
// the release commands on an install tree laid out the way an installer
// leaves it.
#include "platform/lock/file_lock.h"
#include "tests/launcher/install_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using install::Behaviour;
using install::LauncherInstall;

namespace {

// Takes the last line of the error output, since the launcher may write notes before its JSON.
// Output that is no JSON gives an empty object, so a comparison with an expected message fails
// instead of crashing.
QJsonObject ErrorObject(const install::Run &run)
{
    return QJsonDocument::fromJson(run.err.trimmed().split('\n').last()).object();
}

QString ErrorMessage(const install::Run &run)
{
    return ErrorObject(run).value(QStringLiteral("message")).toString();
}

} // namespace

// Runs the launcher as a child program against an install tree of its own for each test and data
// row. A typical test calls Install(), damages or edits one file, launches one command word, then
// compares the exit code, both outputs and the files left behind. Tests that need other release
// files, or an installation that fails, lay the tree out themselves.
class LauncherCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void CommandWords_data();
    void CommandWords();
    void ConfigurationIsTrustedByDigest_data();
    void ConfigurationIsTrustedByDigest();
    void RootIsMadeCanonical();
    void InitialInstallWritesTheState();
    void InitialInstallRefuses_data();
    void InitialInstallRefuses();
    void InitialInstallAgainKeepsTheState();
    void StatusReadsTheStateStrictly_data();
    void StatusReadsTheStateStrictly();
    void DeepFilesDoNotStopTheLauncher_data();
    void DeepFilesDoNotStopTheLauncher();
    void InstalledVersionAndIdentity();
    void IdentityWaitsForNoSwitch();
    void HealthCheckRunsTheSelfTest();
    void CanUninstallSeesTheDesktop();
    void CanUninstallSeesReleaseScripts_data();
    void CanUninstallSeesReleaseScripts();
    void ApplyWithNothingStagedFails();
    void RollbackReturnsToThePrevious();
    void RollbackMovesOldLogsAside_data();
    void RollbackMovesOldLogsAside();

private:
    // Lays out release r1 and installs it. It just reports success, so callers wrap it in QVERIFY
    // to stop at a failed installation.
    bool Install(const Behaviour &behaviour = Behaviour());

    // The tree of the current row, made in init() and destroyed in cleanup().
    std::unique_ptr<LauncherInstall> m_install;
};

// Qt Test calls this before each test function and again for each data row, so no row sees files
// another one changed. When it fails, the test body is skipped.
void LauncherCommandsTest::init()
{
    m_install = std::make_unique<LauncherInstall>();
    QString error;
    QVERIFY2(m_install->Prepare(&error), qPrintable(error));
}

void LauncherCommandsTest::cleanup()
{
    // Has to be asked before the reset below, because afterwards there is no tree left to tell
    // about the failure.
    if (QTest::currentTestFailed())
        m_install->KeepOnFailure();
    m_install.reset();
}

bool LauncherCommandsTest::Install(const Behaviour &behaviour)
{
    // The release is r1 with sequence 5, and the default behaviour has version 2.0.0.1218. The
    // expected outputs below are built on these values.
    m_install->LayOut(QStringLiteral("r1"), 5, behaviour.version, install::DesktopFiles(behaviour));
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    // The launcher's error text goes to the test log here, since the caller sees just true or
    // false.
    if (run.exitCode != 0)
        qWarning("init-install: %s", run.err.constData());
    return run.exitCode == 0;
}

void LauncherCommandsTest::CommandWords_data()
{
    // A row that expects exit code 0 is checked against out, the others against message.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("message");
    // The status is one compact line ended by a line feed. The version and identity rows below
    // have no line feed, so a caller can use their output as it comes.
    QTest::newRow("status") << QStringList{"status"} << 0
                            << QByteArray("{\"active\":{\"id\":\"r1\",\"version\":\"2.0.0.1218\",\"sequence\":5},"
                                          "\"previous\":null,\"staged\":null,\"pending\":null,\"highest_sequence\":5,"
                                          "\"rejected\":[],\"notice\":\"installed\"}\n")
                            << QString();
    QTest::newRow("installed-version") << QStringList{"installed-version"} << 0 << QByteArray("2.0.0.1218") << QString();
    QTest::newRow("installed-identity") << QStringList{"installed-identity"} << 0 << QByteArray("2.0.0.1218|r1")
                                        << QString();
    QTest::newRow("health check") << QStringList{"--launcher-health-check"} << 0 << QByteArray() << QString();
    QTest::newRow("can-uninstall") << QStringList{"can-uninstall"} << 0 << QByteArray() << QString();
    // Command words are matched by exact case: neither this spelling nor Launch below is taken for
    // a known word.
    QTest::newRow("word in another case") << QStringList{"STATUS"} << 1 << QByteArray()
                                          << QStringLiteral("unknown updater command");
    QTest::newRow("Launch") << QStringList{"Launch"} << 1 << QByteArray() << QStringLiteral("unknown updater command");
    // The option is taken once, from the front. The second --root is then the command word, and no
    // such command exists.
    QTest::newRow("--root as the word") << QStringList{"--root", "<root>", "--root", "x"} << 1 << QByteArray()
                                        << QStringLiteral("unknown updater command");
    // Zero and two ids get the same message: the command takes exactly one.
    QTest::newRow("init-install without id") << QStringList{"init-install"} << 1 << QByteArray()
                                             << QStringLiteral("missing initial release");
    QTest::newRow("init-install with two") << QStringList{"init-install", "r1", "r2"} << 1 << QByteArray()
                                           << QStringLiteral("missing initial release");
    QTest::newRow("restart-ready without identity") << QStringList{"restart-ready"} << 1 << QByteArray()
                                                    << QStringLiteral("missing restart identity");
    // The argument is present, so the refusal is about its form and not about a missing identity.
    QTest::newRow("restart-ready upper case") << QStringList{"restart-ready", QString(64, 'A')} << 1 << QByteArray()
                                              << QStringLiteral("invalid restart identity");
    // Nothing follows the option, so there is neither a root nor a word to run.
    QTest::newRow("--root alone") << QStringList{"--root"} << 1 << QByteArray() << QStringLiteral("missing install root");
}

void LauncherCommandsTest::CommandWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QString, message);
    QVERIFY(Install());
    // The root differs from row to row and isn't known when the table is built, so the rows carry
    // a marker for it.
    arguments.replaceInStrings(QStringLiteral("<root>"), m_install->Root());
    const install::Run run = m_install->Launch(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.out, out);
        // A successful run may still write a note beginning with "Cannot refresh" to the error
        // output, and this doesn't count as a failure.
        QVERIFY2(run.err.isEmpty() || run.err.startsWith("Cannot refresh"), run.err.constData());
    } else {
        const QJsonObject error = ErrorObject(run);
        QCOMPARE(error.value("status").toString(), QStringLiteral("error"));
        // An empty message in a row means that the text of the error isn't compared.
        if (!message.isEmpty())
            QCOMPARE(error.value("message").toString(), message);
        // Checked on the raw bytes, because a parsed object no longer tells the order of its
        // members: status comes last, and a line feed ends the output.
        QVERIFY(run.err.endsWith("\"status\":\"error\"}\n"));
    }
}

// A change in angle brackets names a special case, anything else is appended to the file as it
// stands.
void LauncherCommandsTest::ConfigurationIsTrustedByDigest_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QString>("message");
    // White space after the JSON leaves its meaning untouched, so this row and the next fail only
    // if the bytes themselves are compared.
    QTest::newRow("one added space") << QByteArray(" ") << QStringLiteral("launcher trust configuration changed");
    QTest::newRow("a line break") << QByteArray("\n") << QStringLiteral("launcher trust configuration changed");
    QTest::newRow("missing") << QByteArray("<missing>") << QStringLiteral("invalid launcher configuration");
    QTest::newRow("a folder") << QByteArray("<folder>") << QStringLiteral("invalid launcher configuration");
    // One byte more than 64 KiB (65,536 + 1). The file holds nothing but spaces, yet the message
    // is that of an unreadable configuration and not that of a changed one.
    QTest::newRow("65,537 bytes") << QByteArray("<big>") << QStringLiteral("invalid launcher configuration");
}

void LauncherCommandsTest::ConfigurationIsTrustedByDigest()
{
    QFETCH(QByteArray, change);
    QFETCH(QString, message);
    // The installation must succeed with the untouched configuration first, so that the later
    // failure can come from the change alone.
    QVERIFY(Install());
    const QString config = m_install->Path(QStringLiteral("update-config.json"));
    if (change == "<missing>") {
        QFile::remove(config);
    } else if (change == "<folder>") {
        QFile::remove(config);
        // The file was removed first because a folder can't be made while a file has its name.
        QDir().mkpath(config);
    } else if (change == "<big>") {
        m_install->WriteFile(QStringLiteral("update-config.json"), QByteArray(65537, ' '));
    } else {
        m_install->WriteFile(QStringLiteral("update-config.json"),
                             m_install->ReadFile(QStringLiteral("update-config.json")) + change);
    }
    // Every command fails, also a word the launcher does not know.
    for (const QString &word : {QStringLiteral("status"), QStringLiteral("no-such-word")}) {
        // The unknown word gets the configuration's message and not "unknown updater command",
        // which shows that the configuration is checked before the word.
        const install::Run run = m_install->Launch({word});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ErrorMessage(run), message);
    }
}

void LauncherCommandsTest::RootIsMadeCanonical()
{
    QVERIFY(Install());
    QDir scratch(m_install->Scratch());
    // The link sits beside the install tree and not in it, so the tree itself stays as installed.
    QVERIFY(QFile::link(m_install->Root(), scratch.filePath(QStringLiteral("linked-root"))));
    // Given relative to the working folder: resolved and accepted.
    install::Run run = m_install->Launch({QStringLiteral("--root"), QStringLiteral("install"), QStringLiteral("status")});
    QCOMPARE(run.exitCode, 0);
    // A root reached through a link is refused.
    run = m_install->Launch({QStringLiteral("--root"), scratch.filePath(QStringLiteral("linked-root")),
                             QStringLiteral("status")});
    QCOMPARE(run.exitCode, 1);
    // The same tree was accepted a moment ago by its own path, so the refusal is about the link on
    // the way and not about what the root holds.
    QCOMPARE(ErrorMessage(run), QStringLiteral("reparse point rejected"));
}

// Doesn't go through Install(), because the release needs one more file, a protected one, and the
// output of the command is checked as well.
void LauncherCommandsTest::InitialInstallWritesTheState()
{
    Behaviour behaviour;
    m_install->LayOut(QStringLiteral("r1"), 5, behaviour.version,
                      install::DesktopFiles(behaviour, {{QStringLiteral("program/library/index.json"), "{}"}}));
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    QCOMPARE(run.exitCode, 0);
    // A successful installation prints nothing; its result is in the state file.
    QCOMPARE(run.out, QByteArray());
    const QByteArray state = m_install->ReadFile(QStringLiteral("state/current.json"));
    // Compared byte for byte: two spaces of indentation, the members in this order, and no line
    // feed at the end. The status command prints the same members in compact form.
    QCOMPARE(state, QByteArray("{\n  \"active\": {\n    \"id\": \"r1\",\n    \"version\": \"2.0.0.1218\",\n"
                               "    \"sequence\": 5\n  },\n  \"previous\": null,\n  \"staged\": null,\n"
                               "  \"pending\": null,\n  \"highest_sequence\": 5,\n  \"rejected\": [],\n"
                               "  \"notice\": \"installed\"\n}"));
    // The self-test ran the release's program once, headless, in its folder.
    const QList<QJsonObject> starts = m_install->DesktopLog();
    // The size comes first, since the lines below read starts[0].
    QCOMPARE(starts.size(), 1);
    // The program gets the version it is expected to have, which lets the self-test notice a
    // program of another version.
    QCOMPARE(starts[0].value("args").toArray(),
             QJsonArray({QStringLiteral("--update-health-check"), QStringLiteral("2.0.0.1218")}));
    QCOMPARE(starts[0].value("qpa").toString(), QStringLiteral("offscreen"));
    QCOMPARE(starts[0].value("cwd").toString(), m_install->Path(QStringLiteral("versions/r1/program")));
    // Protected files are read-only, others not; the index names the release.
    QVERIFY(!(QFile(m_install->Path(QStringLiteral("versions/r1/program/library/index.json"))).permissions()
              & QFileDevice::WriteOwner));
    // The counterpart to the check above: an ordinary file of the same release stays writable, so
    // the launcher hasn't simply locked the whole folder.
    QVERIFY(QFile(m_install->Path(QStringLiteral("versions/r1/program/behaviour.txt"))).permissions()
            & QFileDevice::WriteOwner);
    const QJsonObject index =
        QJsonDocument::fromJson(m_install->ReadFile(QStringLiteral("state/v2-index.json"))).object();
    QCOMPARE(index.value("id").toString(), QStringLiteral("r1"));
    // The index holds the SHA-256 of the manifest file as stored, signature and all, so it is tied
    // to these exact bytes.
    QCOMPARE(index.value("digest").toString(),
             QString::fromLatin1(fixture::Sha256Hex(m_install->ReadFile(QStringLiteral("manifests/r1.json")))));
    // A missing member along the way gives an undefined value and in the end false, so a wrong
    // layout fails the check and doesn't crash.
    QVERIFY(index.value("files").toObject().value("program/library/index.json").toObject().value("readonly").toBool());
    // The parsed object can't show the order of the members, so the start of the raw text is
    // compared.
    QVERIFY(m_install->ReadFile(QStringLiteral("state/v2-index.json")).startsWith("{\"schema\":1,\"id\":\"r1\",\"digest\":"));
}

// An empty damage leaves the tree as laid out; there the id alone is the cause of the refusal.
void LauncherCommandsTest::InitialInstallRefuses_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("id of 49 characters") << QString(49, 'a') << QString() << QStringLiteral("invalid initial release");
    QTest::newRow("id with a dot") << QStringLiteral("r.1") << QString() << QStringLiteral("invalid initial release");
    // Just r1 is laid out, so the well-formed id r2 has no manifest to read.
    QTest::newRow("no manifest") << QStringLiteral("r2") << QString() << QStringLiteral("invalid initial inventory");
    QTest::newRow("manifest over 8 MiB") << QStringLiteral("r1") << QStringLiteral("big")
                                         << QStringLiteral("invalid initial inventory");
    QTest::newRow("manifest of another id") << QStringLiteral("r1") << QStringLiteral("other id")
                                            << QStringLiteral("unexpected initial inventory");
    QTest::newRow("changed file") << QStringLiteral("r1") << QStringLiteral("changed file")
                                  << QStringLiteral("installed file verification failed: program/behaviour.txt");
    QTest::newRow("extra file") << QStringLiteral("r1") << QStringLiteral("extra file")
                                << QStringLiteral("unexpected file in signed program");
    // This row and the next end in the same message: the launcher doesn't tell a failed self-test
    // from a program that reports another version.
    QTest::newRow("self-test fails") << QStringLiteral("r1") << QStringLiteral("unhealthy")
                                     << QStringLiteral("new application startup self-test failed");
    QTest::newRow("program of another version") << QStringLiteral("r1") << QStringLiteral("version 21")
                                                << QStringLiteral("new application startup self-test failed");
}

void LauncherCommandsTest::InitialInstallRefuses()
{
    QFETCH(QString, id);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    Behaviour behaviour;
    // Has to be set before DesktopFiles(), which builds the files from it.
    if (damage == "unhealthy")
        behaviour.health = 26;
    // Kept in a list because the "other id" case below signs a second manifest over the same
    // files.
    QList<fixture::File> files = install::DesktopFiles(behaviour);
    if (damage == "version 21") {
        // The text is changed before the layout, so the manifest fits the changed file. The file
        // check then passes and the self-test is what refuses the release.
        for (fixture::File &file : files)
            if (file.path.endsWith("behaviour.txt"))
                file.content.replace("version=2.0.0.1218", "version=2.0.0.1217");
        m_install->LayOut(QStringLiteral("r1"), 5, QStringLiteral("2.0.0.1218"), files);
    } else {
        m_install->LayOut(QStringLiteral("r1"), 5, behaviour.version, files);
    }
    // 8 MiB are 8,388,608 bytes and this is one more. The damage from here on is done after the
    // layout, so it overwrites good files.
    if (damage == "big")
        m_install->WriteFile(QStringLiteral("manifests/r1.json"), QByteArray(8388609, ' '));
    // Signed with the install's own key, so the signature holds and just the id differs from the
    // name of the file.
    if (damage == "other id")   // a signed manifest of r9 under the name of r1
        m_install->WriteFile(QStringLiteral("manifests/r1.json"),
                             install::SignedManifest(m_install->Key(), QStringLiteral("r9"), 5, behaviour.version, files));
    // The new text is as long as the old one, so the size can't give the change away and the
    // content has to be compared.
    if (damage == "changed file")
        m_install->WriteFile(QStringLiteral("versions/r1/program/behaviour.txt"), behaviour.Text().replace("run=0", "run=1"));
    // The installed files are all intact here. The release is refused because the program folder
    // holds a file that the manifest doesn't list.
    if (damage == "extra file")
        m_install->WriteFile(QStringLiteral("versions/r1/program/qrxlog/20240101_bqrxcw.log"), "log");
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), id});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), message);
    // No refusal may leave a state behind, or a later run would take the release for installed.
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/current.json"))));
    // A malformed id is refused so early that not even the lock file has been made. The other rows
    // get past that check and may leave one.
    if (id.size() == 49 || id.contains('.'))
        QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/operation.lock"))));
}

// Installing the active release again succeeds and changes nothing, so an installer can be run
// twice. A different release is refused.
void LauncherCommandsTest::InitialInstallAgainKeepsTheState()
{
    QVERIFY(Install());
    const QByteArray before = m_install->ReadFile(QStringLiteral("state/current.json"));
    install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), before);
    // Another release: refused, though its index was written first.
    Behaviour other;
    // A complete release with a higher sequence, so nothing about r2 itself is a reason to refuse
    // it.
    m_install->LayOut(QStringLiteral("r2"), 6, other.version, install::DesktopFiles(other));
    run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r2")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), QStringLiteral("installation already points to another version"));
    QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), before);
    // After this refusal the index names r2 while the state still names r1, so the two files can
    // disagree.
    QVERIFY(m_install->ReadFile(QStringLiteral("state/v2-index.json")).contains("\"id\":\"r2\""));
}

namespace {

// The state file as the launcher writes it, one line per entry of the list.
QByteArray StateLines(const QList<QByteArray> &lines)
{
    // Joins the lines with line feeds and puts none at the end, the form in which
    // InitialInstallWritesTheState finds the file.
    QByteArray text;
    for (const QByteArray &line : lines)
        text += (text.isEmpty() ? QByteArray() : QByteArray("\n")) + line;
    return text;
}

QList<QByteArray> WrittenState()
{
    return {"{",
            "  \"active\": {",
            "    \"id\": \"r1\",",
            "    \"version\": \"2.0.0.1218\",",
            "    \"sequence\": 5",
            "  },",
            "  \"previous\": null,",
            "  \"staged\": null,",
            "  \"pending\": null,",
            "  \"highest_sequence\": 5,",
            "  \"rejected\": [],",
            "  \"notice\": \"installed\"",
            "}"};
}

QList<QByteArray> Replaced(int line, const QByteArray &text)
{
    // Works on a fresh copy, so the rows can't affect one another.
    QList<QByteArray> lines = WrittenState();
    lines[line] = text;
    return lines;
}

} // namespace

// Every refusal of the state names the key or the type and where it stands;
// a record is an object, never an array of its values.
void LauncherCommandsTest::StatusReadsTheStateStrictly_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("message");
    // The message lists the members in the order in which the state file has them.
    const QString members = QStringLiteral("`active`, `previous`, `staged`, `pending`, `highest_sequence`, `rejected`, `notice`");
    // An empty message means the state must be accepted. This row shows that the text built here
    // is good before the others spoil it.
    QTest::newRow("as written") << StateLines(WrittenState()) << QString();
    // Leaving previous out counts the same as null, unlike notice and sequence, whose absence is
    // refused below.
    QList<QByteArray> withoutPrevious = WrittenState();
    withoutPrevious.removeAt(6);
    QTest::newRow("previous absent") << StateLines(withoutPrevious) << QString();
    // The array holds the right values in the right order, so nothing but the type of the record
    // is wrong.
    QTest::newRow("state as an array")
        << QByteArray("[{\"id\":\"r1\",\"version\":\"2.0.0.1218\",\"sequence\":5},null,null,null,5,[],\"installed\"]")
        << QStringLiteral("invalid type: sequence, expected struct State at line 1 column 1");
    // Entries 1 to 5, the whole release object, give way to one line. Its bracket stands after two
    // spaces, the eight bytes of the name, the colon and a space, so at column 13.
    QList<QByteArray> releaseArray = WrittenState();
    releaseArray.erase(releaseArray.begin() + 1, releaseArray.begin() + 6);
    releaseArray.insert(1, "  \"active\": [\"r1\", \"2.0.0.1218\", 5],");
    QTest::newRow("release as an array")
        << StateLines(releaseArray) << QStringLiteral("invalid type: sequence, expected struct Release at line 2 column 13");
    QList<QByteArray> comment = WrittenState();
    comment.insert(10, "  \"comment\": \"x\",");
    QTest::newRow("unknown key") << StateLines(comment)
                                 << QStringLiteral("unknown field `comment`, expected one of %1 at line 11 column 3")
                                        .arg(members);
    QTest::newRow("unknown key in a release")
        << StateLines(Replaced(4, "    \"sequence\": 5, \"url\": \"x\""))
        << QStringLiteral("unknown field `url`, expected one of `id`, `version`, `sequence` at line 5 column 20");
    QList<QByteArray> twice = WrittenState();
    twice.insert(11, "  \"notice\": \"updated\",");
    QTest::newRow("key twice") << StateLines(twice) << QStringLiteral("duplicate field `notice` at line 13 column 3");
    QList<QByteArray> noNotice = WrittenState();
    noNotice.removeAt(11);
    noNotice[10] = "  \"rejected\": []";
    QTest::newRow("notice missing") << StateLines(noNotice)
                                    << QStringLiteral("missing field `notice` at line 12 column 1");
    QList<QByteArray> noSequence = Replaced(3, "    \"version\": \"2.0.0.1218\"");
    noSequence.removeAt(4);
    QTest::newRow("sequence missing") << StateLines(noSequence)
                                      << QStringLiteral("missing field `sequence` at line 5 column 3");
    QTest::newRow("sequence as text") << StateLines(Replaced(4, "    \"sequence\": \"5\""))
                                      << QStringLiteral("invalid type: string \"5\", expected u64 at line 5 column 17");
    // The number is whole but can't be unsigned, so the message speaks of an invalid value where
    // the text above is an invalid type.
    QTest::newRow("negative highest sequence")
        << StateLines(Replaced(9, "  \"highest_sequence\": -1,"))
        << QStringLiteral("invalid value: integer `-1`, expected u64 at line 10 column 23");
    // The first element is good, so the place has to be that of the second one, at column 22, and
    // not that of the list at 15.
    QTest::newRow("rejected id not text") << StateLines(Replaced(10, "  \"rejected\": [\"r0\", 7],"))
                                          << QStringLiteral("invalid type: integer `7`, expected a string at line 11 column 22");
    QTest::newRow("notice null") << StateLines(Replaced(11, "  \"notice\": null"))
                                 << QStringLiteral("invalid type: null, expected a string at line 12 column 13");
    // A text holding \" does not move the places after it.
    QList<QByteArray> quotedTwice = Replaced(2, "    \"id\": \"r\\\"1\",");
    quotedTwice.insert(3, "    \"id\": \"r1\",");
    QTest::newRow("key twice after an escaped quote")
        << StateLines(quotedTwice) << QStringLiteral("duplicate field `id` at line 4 column 5");
    // The same check for the place of a value: the quote is in the version, the wrong type in the
    // sequence on the next line.
    QList<QByteArray> quotedType = Replaced(3, "    \"version\": \"2.0\\\"\",");
    quotedType[4] = "    \"sequence\": \"5\"";
    QTest::newRow("wrong type after an escaped quote")
        << StateLines(quotedType) << QStringLiteral("invalid type: string \"5\", expected u64 at line 5 column 17");
    // Nesting past what any record reaches is refused where it goes too deep,
    // however deep the text goes.
    QTest::newRow("128 levels") << StateLines(Replaced(10, "  \"rejected\": " + fixture::Nested(127, "[", "", "]") + ","))
                                << QStringLiteral("invalid type: sequence, expected a string at line 11 column 16");
    // The state object is level 1, so the 128th list is level 129. The lists begin at column 15,
    // which puts that one at 15 + 127 = 142. The row above has one list less and gets as far as
    // the type check.
    QTest::newRow("129 levels") << StateLines(Replaced(10, "  \"rejected\": " + fixture::Nested(128, "[", "", "]") + ","))
                                << QStringLiteral("nesting deeper than 128 levels at line 11 column 142");
    // 127 lists fill columns 15 to 141, and the object at 142 is the level too many. Objects and
    // lists count alike.
    QTest::newRow("129 levels, the last an object")
        << StateLines(Replaced(10, "  \"rejected\": " + fixture::Nested(127, "[", "{}", "]") + ","))
        << QStringLiteral("nesting deeper than 128 levels at line 11 column 142");
    // Reported at the 129th bracket, with no need to follow the other 64,871.
    QTest::newRow("65,000 nested lists") << fixture::Nested(65000, "[", "", "]")
                                         << QStringLiteral("nesting deeper than 128 levels at line 1 column 129");
    // State and release are levels 1 and 2, so the 127th nested object is level 129. The first
    // opens at column 11 and each takes five bytes to open: 11 + 126 * 5 = 641.
    QTest::newRow("30,000 nested objects in a release")
        << StateLines(Replaced(2, "    \"id\": " + fixture::Nested(30000, R"({"a":)", "0", "}") + ","))
        << QStringLiteral("nesting deeper than 128 levels at line 3 column 641");
}

void LauncherCommandsTest::StatusReadsTheStateStrictly()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, message);
    QVERIFY(Install());
    // Written over the state of a finished installation, so the rest of the tree is in order and
    // the state alone decides the result.
    m_install->WriteFile(QStringLiteral("state/current.json"), state);
    const install::Run run = m_install->Launch({QStringLiteral("status")});
    if (message.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        // Holds for the row without previous as well: the absent member is printed as null.
        QVERIFY(run.out.startsWith("{\"active\":{\"id\":\"r1\",\"version\":\"2.0.0.1218\",\"sequence\":5},\"previous\":null,"));
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), message);
}

// These files are nested deep enough to use up the stack of a reader that calls itself once per
// level. The launcher has to end in the ordinary way with the exit code of the row.
void LauncherCommandsTest::DeepFilesDoNotStopTheLauncher_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // After the program ends, the maintenance reads the queue; a queue it
    // cannot read stays for a later run, and the program's exit code passes on.
    QTest::newRow("queue of 32,000 nested lists") << QStringLiteral("state/retire-versions.json")
                                                  << fixture::Nested(32000, "[", "", "]") << QStringLiteral("--skip-update")
                                                  << 0 << QString();
    // Here the outer list and its record have the right shape and the depth is in the id, so the
    // trouble appears inside a record.
    QTest::newRow("queue with 10,000 nested objects")
        << QStringLiteral("state/retire-versions.json")
        << R"([{"id":)" + fixture::Nested(10000, R"({"a":)", "0", "}") + "}]" << QStringLiteral("--skip-update") << 0
        << QString();
    // The installed manifest's envelope is read before its signature is checked.
    QTest::newRow("manifest of 65,000 nested lists")
        << QStringLiteral("manifests/r1.json") << fixture::Nested(65000, "[", "", "]")
        << QStringLiteral("installed-version") << 1 << QStringLiteral("invalid signed envelope");
    // All three members of the envelope are present. The payload is an object where the envelope
    // is refused for its form, so the depth sits inside a member that has to be passed over.
    QTest::newRow("manifest with 30,000 nested objects")
        << QStringLiteral("manifests/r1.json")
        << R"({"key_id":"release-2026","payload":)" + fixture::Nested(30000, R"({"a":)", "0", "}") + R"(,"signature":""})"
        << QStringLiteral("installed-version") << 1 << QStringLiteral("invalid signed envelope");
}

void LauncherCommandsTest::DeepFilesDoNotStopTheLauncher()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, word);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(Install());
    m_install->WriteFile(file, text);
    const install::Run run = m_install->Launch({word});
    // Comes before the exit code is compared, so a run that didn't end is reported as such, with
    // its error output.
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // The installation has already logged a self-test, so the last entry is the one to look
        // at: the program really was started for normal work.
        QCOMPARE(m_install->DesktopLog().last().value("mode").toString(), QStringLiteral("run"));
        // The unreadable queue must stay byte for byte, so that a later run still finds it.
        QCOMPARE(m_install->ReadFile(file), text);
    } else {
        QCOMPARE(ErrorMessage(run), message);
        QCOMPARE(run.out, QByteArray());
    }
}

void LauncherCommandsTest::InstalledVersionAndIdentity()
{
    QVERIFY(Install());
    // A running desktop holds the run lock shared: the checks still answer.
    platform::FileLock desktop;
    // Held by the test process in place of a desktop, while the launcher runs as a process of its
    // own.
    QVERIFY(desktop.Acquire(m_install->Path(QStringLiteral("state/running.lock")).toStdString(), platform::LockMode::Shared));
    QCOMPARE(m_install->Launch({QStringLiteral("installed-version")}).out, QByteArray("2.0.0.1218"));
    QCOMPARE(m_install->Launch({QStringLiteral("installed-identity")}).out, QByteArray("2.0.0.1218|r1"));
    // An edited manifest: the version is no longer vouched for.
    QByteArray manifest = m_install->ReadFile(QStringLiteral("manifests/r1.json"));
    // The payload and its signature are untouched. Naming another key is enough to have the
    // manifest refused.
    manifest.replace("\"key_id\":\"release-2026\"", "\"key_id\":\"release-2027\"");
    m_install->WriteFile(QStringLiteral("manifests/r1.json"), manifest);
    const install::Run run = m_install->Launch({QStringLiteral("installed-version")});
    QCOMPARE(run.exitCode, 1);
    // Nothing is printed before the failure, so a caller that reads the output alone can't pick up
    // a version.
    QCOMPARE(run.out, QByteArray());
}

void LauncherCommandsTest::IdentityWaitsForNoSwitch()
{
    QVERIFY(Install());
    platform::FileLock switching;
    // Exclusive this time, the way a switch of versions holds the lock. The shared lock in the
    // test above let installed-identity answer.
    QVERIFY(switching.Acquire(m_install->Path(QStringLiteral("state/running.lock")).toStdString(),
                              platform::LockMode::Exclusive));
    // Each of these commands gives up at once with the same message instead of waiting for the
    // lock.
    for (const QString &word : {QStringLiteral("installed-identity"), QStringLiteral("--launcher-health-check"),
                                QStringLiteral("can-uninstall"), QStringLiteral("apply")}) {
        const install::Run run = m_install->Launch({word});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ErrorMessage(run), QStringLiteral("application or another update is running"));
    }
    // The exception: installed-version answers even during a switch.
    QCOMPARE(m_install->Launch({QStringLiteral("installed-version")}).exitCode, 0);
}

void LauncherCommandsTest::HealthCheckRunsTheSelfTest()
{
    QVERIFY(Install());
    // The launcher's own QT_QPA_PLATFORM is replaced for the child only.
    m_install->SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The installation has logged a self-test too, so the last entry is read below.
    install::Run run = m_install->Launch({QStringLiteral("--launcher-health-check")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject start = m_install->DesktopLog().last();
    QCOMPARE(start.value("args").toArray(),
             QJsonArray({QStringLiteral("--update-health-check"), QStringLiteral("2.0.0.1218")}));
    QCOMPARE(start.value("qpa").toString(), QStringLiteral("offscreen"));
    // Started in the release's program folder and not in the working folder of the launcher, so
    // relative paths of the program lead into its own release.
    QCOMPARE(start.value("cwd").toString(), m_install->Path(QStringLiteral("versions/r1/program")));

    // The script would exit with 0, so running it would pass the self-test. The failure therefore
    // comes from comparing the file with the manifest before it is started.
    m_install->WriteFile(QStringLiteral("versions/r1/program/deskora"), "#!/bin/sh\nexit 0\n");
    run = m_install->Launch({QStringLiteral("--launcher-health-check")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), QStringLiteral("missing or incomplete signed file"));
}

void LauncherCommandsTest::CanUninstallSeesTheDesktop()
{
    QVERIFY(Install());
    platform::FileLock desktop;
    // A shared lock is enough to refuse here, though it doesn't stop installed-version or
    // installed-identity: removing the files needs the desktop to be gone.
    QVERIFY(desktop.Acquire(m_install->Path(QStringLiteral("state/running.lock")).toStdString(), platform::LockMode::Shared));
    install::Run run = m_install->Launch({QStringLiteral("can-uninstall")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), QStringLiteral("application or another update is running"));
    // With the lock released and nothing else changed, the same command has to succeed.
    desktop.Release();
    run = m_install->Launch({QStringLiteral("can-uninstall")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    // The command leaves both lock files in place. They exist whether or not anyone holds them, so
    // their presence says nothing about a running program.
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("state/operation.lock"))));
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("state/running.lock"))));
    platform::FileLock after;
    // The exclusive lock can be had, so the launcher didn't keep its own after it ended.
    QVERIFY(after.Acquire(m_install->Path(QStringLiteral("state/operation.lock")).toStdString(),
                          platform::LockMode::Exclusive));
}

// The rows vary where the interpreter, the script and the working folder lie. An empty working
// folder leaves the process in that of the test.
void LauncherCommandsTest::CanUninstallSeesReleaseScripts_data()
{
    QTest::addColumn<QString>("interpreter");   // "<release>/" is the release's program folder
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("seen");
    const QString release = QStringLiteral("<release>/");
    QTest::newRow("system python, absolute script") << QStringLiteral("/usr/bin/python3") << QString()
                                                    << release + "runtime/python/worker.py" << true;
    // The script is given as a relative path and can be placed in the release only by joining it
    // to the working folder of the process.
    QTest::newRow("system python, script beside it") << QStringLiteral("/usr/bin/python3") << release + "runtime"
                                                     << QStringLiteral("python/worker.py") << true;
    // The path has to be reduced before it is compared, since it leaves the runtime folder and
    // comes back.
    QTest::newRow("script through ..") << QStringLiteral("/usr/bin/python3") << QString()
                                       << release + "runtime/../runtime/python/worker.py" << true;
    // The script lies outside the release here, and the interpreter alone ties the process to it.
    QTest::newRow("the release's own interpreter") << release + "runtime/python/python" << QString()
                                                   << QStringLiteral("<scratch>/worker.py") << true;
    // The counterpart: neither interpreter nor script is in the release, so a running Python by
    // itself must not block the removal.
    QTest::newRow("a script elsewhere") << QStringLiteral("/usr/bin/python3") << QString()
                                        << QStringLiteral("<scratch>/worker.py") << false;
}

// A Python worker's image is the interpreter; the script it runs from a
// release folder still counts as that release's work.
void LauncherCommandsTest::CanUninstallSeesReleaseScripts()
{
    QFETCH(QString, interpreter);
    QFETCH(QString, workingFolder);
    QFETCH(QString, script);
    QFETCH(bool, seen);
    // Reads its input to the end, so it keeps running until the test closes the pipe. No timing is
    // involved.
    const QByteArray worker = "import sys\nsys.stdin.read()\n";
    QFile python(QStringLiteral("/usr/bin/python3"));
    QVERIFY(python.open(QIODevice::ReadOnly));
    // The interpreter is copied into the release before it is signed and installed, so both extra
    // files are listed in the manifest and don't count as unexpected.
    m_install->LayOut(QStringLiteral("r1"), 5, Behaviour().version,
                      install::DesktopFiles(Behaviour(), {{QStringLiteral("program/runtime/python/python"), python.readAll()},
                                                          {QStringLiteral("program/runtime/python/worker.py"), worker}}));
    install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    QCOMPARE(run.exitCode, 0);
    // The path climbs out of the install tree, which is where the rows with <scratch> look for the
    // script.
    m_install->WriteFile(QStringLiteral("../worker.py"), worker);

    // Takes the text by value because replace() changes it in place.
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("<release>"), m_install->Path(QStringLiteral("versions/r1/program")))
            .replace(QStringLiteral("<scratch>"), m_install->Scratch());
    };
    QProcess process;
    process.setProgram(expand(interpreter));
    // -B keeps Python from writing bytecode files, which would be unexpected files in the release
    // folder.
    process.setArguments({QStringLiteral("-B"), expand(script)});
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(expand(workingFolder));
    process.start();
    // The launcher must not look for the process before it exists, or the rows that expect a
    // refusal would depend on luck.
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    run = m_install->Launch({QStringLiteral("can-uninstall")});
    QCOMPARE(run.exitCode, seen ? 1 : 0);
    // Another message than for a held lock: nobody holds the run lock here, and the launcher found
    // the process itself.
    if (seen)
        QCOMPARE(ErrorMessage(run), QStringLiteral("installed work is still running"));

    // The end of the input lets the worker finish by itself.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    // Once the worker is gone the removal is allowed in each row, so the refusal came from the
    // process and not from the files.
    run = m_install->Launch({QStringLiteral("can-uninstall")});
    QCOMPARE(run.exitCode, 0);
}

// A fresh installation has null for staged. The command has to fail without printing a result or
// touching the state, so calling it too early does no harm.
void LauncherCommandsTest::ApplyWithNothingStagedFails()
{
    QVERIFY(Install());
    const QByteArray before = m_install->ReadFile(QStringLiteral("state/current.json"));
    const install::Run run = m_install->Launch({QStringLiteral("apply")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), QStringLiteral("no staged release"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), before);
}

void LauncherCommandsTest::RollbackReturnsToThePrevious()
{
    QVERIFY(Install());
    // After a first installation previous is null, so there is nothing to return to.
    install::Run run = m_install->Launch({QStringLiteral("rollback")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ErrorMessage(run), QStringLiteral("no previous release"));

    Behaviour newer;
    newer.version = QStringLiteral("2.0.0.1219");
    // The files of r2 are laid out but never installed; the state is edited by hand to look as it
    // would after an update from r1 to r2.
    m_install->LayOut(QStringLiteral("r2"), 6, newer.version, install::DesktopFiles(newer));
    QJsonObject state = m_install->State();
    // Must come before the next line, which overwrites active: r1 moves to previous first.
    state.insert("previous", state.value("active"));
    state.insert("active", QJsonObject{{"id", "r2"}, {"version", "2.0.0.1219"}, {"sequence", 6}});
    // Raised along with the active release, so that the highest sequence isn't below that of a
    // release in use.
    state.insert("highest_sequence", 6);
    QVERIFY(m_install->WriteState(state));
    run = m_install->Launch({QStringLiteral("rollback")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("{\"status\":\"rolled_back\"}\n"));
    state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    // Previous is emptied and not set to r2, so a second rollback can't bring back the release
    // just left.
    QVERIFY(state.value("previous").isNull());
    // The release that was left is remembered as rejected.
    QCOMPARE(state.value("rejected").toArray(), QJsonArray{QStringLiteral("r2")});
    QCOMPARE(state.value("notice").toString(), QStringLiteral("rolled back"));
}

// The version decides whether logs are moved out of the old release before its files are checked.
// A file still there at the check is unexpected and makes the rollback fail.
void LauncherCommandsTest::RollbackMovesOldLogsAside_data()
{
    QTest::addColumn<QString>("version");      // of the previous release r1
    QTest::addColumn<QStringList>("present");  // in r1's program/qrxlog
    QTest::addColumn<bool>("alreadyKept");     // a log of the same name in state/retained-logs/r1
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("message");      // of the rollback, empty when it succeeds
    const QString log = QStringLiteral("20240101_bqrxcw.log");
    const QString extra = QStringLiteral("unexpected file in signed program");
    QTest::newRow("2.0.0.1208: the log moves") << QStringLiteral("2.0.0.1208") << QStringList{log} << false
                                               << QStringList{log} << QString();
    // The log is moved even though the rollback then fails because of notes.txt, so a failed run
    // can still have changed the folder.
    QTest::newRow("2.0.0.1208: other files stay") << QStringLiteral("2.0.0.1208") << QStringList{log, "notes.txt"}
                                                  << false << QStringList{log} << extra;
    // The date has seven digits, which makes 18 characters where a log that moves has 19. The name
    // doesn't fit, so the file stays.
    QTest::newRow("2.0.0.1208: name of 18 characters") << QStringLiteral("2.0.0.1208")
                                                       << QStringList{"2024010_bqrxcw.log"} << false << QStringList()
                                                       << extra;
    // A log that was kept earlier is not overwritten. The new one stays where it is and the
    // rollback fails.
    QTest::newRow("2.0.0.1208: name already kept") << QStringLiteral("2.0.0.1208") << QStringList{log} << true
                                                   << QStringList() << extra;
    // One version later the same log is no longer moved, so it counts as an unexpected file.
    QTest::newRow("2.0.0.1209 keeps its logs") << QStringLiteral("2.0.0.1209") << QStringList{log} << false
                                               << QStringList() << extra;
}

void LauncherCommandsTest::RollbackMovesOldLogsAside()
{
    QFETCH(QString, version);
    QFETCH(QStringList, present);
    QFETCH(bool, alreadyKept);
    QFETCH(QStringList, moved);
    QFETCH(QString, message);
    Behaviour old;
    // Set before Install(), so r1 is signed and installed with the version of the row.
    old.version = version;
    QVERIFY(Install(old));
    Behaviour newer;
    newer.version = QStringLiteral("2.0.0.1219");
    m_install->LayOut(QStringLiteral("r2"), 6, newer.version, install::DesktopFiles(newer));
    QJsonObject state = m_install->State();
    // As in the test above: r1 has to be taken over as previous before active is overwritten.
    state.insert("previous", state.value("active"));
    state.insert("active", QJsonObject{{"id", "r2"}, {"version", newer.version}, {"sequence", 6}});
    state.insert("highest_sequence", 6);
    QVERIFY(m_install->WriteState(state));
    const QString logs = QStringLiteral("versions/r1/program/qrxlog/");
    const QString kept = QStringLiteral("state/retained-logs/r1/");
    // Each file holds its own name as content, so a file found in the other folder can be
    // recognised as the one that was moved.
    for (const QString &name : present)
        m_install->WriteFile(logs + name, name.toUtf8());
    // Another content than the log in the release, so an overwrite would show.
    if (alreadyKept)
        m_install->WriteFile(kept + present.first(), "kept before");

    const install::Run run = m_install->Launch({QStringLiteral("rollback")});
    QCOMPARE(run.exitCode, message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(ErrorMessage(run), message);
    for (const QString &name : present) {
        // A file is either in the release or in the kept folder. Files that don't move must still
        // be in the release, also when the rollback failed.
        const bool gone = moved.contains(name);
        QCOMPARE(QFile::exists(m_install->Path(logs + name)), !gone);
        if (gone)
            QCOMPARE(m_install->ReadFile(kept + name), name.toUtf8());
    }
    if (alreadyKept)
        QCOMPARE(m_install->ReadFile(kept + present.first()), QByteArray("kept before"));
    // The folder goes only once nothing is left in it.
    QCOMPARE(QFileInfo::exists(m_install->Path(logs)), moved.size() != present.size());
    // A failed rollback must leave r2 active, even when logs have already been moved.
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(),
             message.isEmpty() ? QStringLiteral("r1") : QStringLiteral("r2"));
}

// Needs no display, since the desktop program runs as a child process. The moc output included
// below belongs to the Q_OBJECT class declared in this source file.
QTEST_GUILESS_MAIN(LauncherCommandsTest)
#include "launcher_commands_test.moc"
