/*
 * Runs setuplint's commands for installing, removing, repairing and querying shortcuts as a child
 * process, then inspects the shortcut files and key store entries they leave. Prepare() lays down
 * the files of one installation and its uninstall entry, normally pending. Install() passes that
 * entry to the program, which writes the shortcuts, journals them below the entry and renames it
 * to its committed key; Remove() and Repair() work on the committed key. Test and program share
 * one key store through XDG_CONFIG_HOME, so init() must set it before a key is touched or a
 * program started. All folders lie in one temporary folder, which is dropped after each row.
 */
#include "platform/keystore/key_store.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// setuplint's shortcut commands against a key store, desktop and menu
// folders and installation roots of a temporary folder.

namespace keystore = platform::keystore;

namespace {

// First part of the uninstall keys, as in "Zembrak-2.0.0.1218", and also the name of the folder
// inside the menu group that holds the private folders.
const QString kFamily = QStringLiteral("Zembrak");
// Names the desktop shortcut and the menu group, and is the start of the DisplayName that
// Prepare() writes.
const QString kName = QStringLiteral("Tarvic");
// Base name of an installation's private folder; when it is taken, the program adds a number, as
// in "Tarvic副本 (2)".
const QString kPrivate = QStringLiteral("Tarvic副本");
// Ends with a separator, so a key name is appended directly. Test code reaches the entries by this
// full path, while setuplint is given the bare key name.
const std::string kArp = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

struct Run {
    // Left at -1 when the program hangs or crashes, which matches none of the expected codes 0, 1
    // and 2.
    int exitCode = -1;
    QByteArray err;
};

bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A missing file reads as empty. A test that merely looks for a difference from earlier content
// therefore has to know that the earlier content was there.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Std(const QString &text)
{
    return text.toStdString();
}

// A missing value and an empty text both come back as an empty string. Where the difference
// matters, the test calls Get() itself and checks its result.
QString Str(const keystore::Key &key, const char *name)
{
    keystore::Value value;
    return key.Get(name, &value) == keystore::kSuccess ? QString::fromStdString(value.data) : QString();
}

// One installation of the product: its root with the start program,
// uninstaller and (optionally) guide text, and its uninstall entry.
struct Installation {
    QString key;   // the committed key, without "PendingShell-"
    QString root;
    bool customer = false;
};

}   // namespace

// Prepare(), Install(), Remove() and Repair() change the state of the temporary folder; Entry()
// and Written() read from the key store what a command left there.
class ShellEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void argumentsAndStates_data();
    void argumentsAndStates();
    void installWritesJournaledShortcuts();
    void secondInstallTakesOverAndGivesBack();
    void otherCopyNamesIgnoreCase_data();
    void otherCopyNamesIgnoreCase();
    void copyKeysIgnoreCase_data();
    void copyKeysIgnoreCase();
    void privateFolderRecordIgnoresCase();
    void removalLeavesEditedShortcut();
    void removalSkipsRootsMarkedInTheRootsFile();
    void takenPrivateFolderGetsNumber();
    void repairRecreatesDeletedShortcutsOnly();
    void customerEditionHidesAndRestoresTestLinks();
    void failedCommitLeavesEverythingAsBefore();
    void defaultRegistrationOfOtherTypeStopsCommit_data();
    void defaultRegistrationOfOtherTypeStopsCommit();
    void interruptedCommitCanBeRemoved();
    void foreignShortcutIsLeftAlone();
    void legacyCopyGetsCompatibilityGroup();
    void queries_data();
    void queries();

private:
    QString Path(const QString &relative) const { return m_dir->filePath(relative); }
    QString Desktop() const { return Path(QStringLiteral("desktop")); }
    QString Programs() const { return Path(QStringLiteral("programs")); }
    // The menu folder named after the product. It holds the shortcuts the installations share, and
    // below "Zembrak" a private folder for each installation.
    QString Group() const { return Programs() + QLatin1Char('/') + kName; }

    Installation Prepare(const QString &version, const QString &folder, bool customer = false, bool guide = true,
                         bool legacy = false, bool pending = true);
    Run Setuplint(const QStringList &arguments);
    Run Install(const Installation &installation);
    // The three last arguments are empty for a plain removal. A test that expects shortcuts to go
    // back to another copy names that copy's root and guide file here.
    Run Remove(const Installation &installation, const QString &rootsFile = QString(),
               const QString &keepRoot = QString(), const QString &keepGuide = QString());
    Run Repair(const Installation &installation);
    keystore::Key Entry(const QString &key) const;
    QByteArray Written(const QString &key, const QString &slot) const;

    // Path() and the folder helpers go through this pointer, so they work between init() and
    // cleanup() only, not in the _data() functions.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ShellEntriesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The child process inherits this variable, so the program opens the same store as the test,
    // below "config" in the temporary folder. Left unset, both would work on the store of the user
    // who runs the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(Desktop()));
    QVERIFY(QDir().mkpath(Programs()));
}

// Deletes shortcuts, installations and key store together, so the next row starts without any
// entry.
void ShellEntriesTest::cleanup()
{
    m_dir.reset();
}

// Creates the files and the entry directly, without running setuplint. The version becomes part of
// the key and the folder becomes the root, so two installations in one test must differ in both.
// With legacy set the entry lacks ShortcutFamily, and with pending false it is written as already
// committed.
Installation ShellEntriesTest::Prepare(const QString &version, const QString &folder, bool customer, bool guide,
                                       bool legacy, bool pending)
{
    Installation installation;
    installation.key = kFamily + QLatin1Char('-') + version;
    installation.root = Path(QStringLiteral("installs/") + folder);
    installation.customer = customer;
    // The two editions differ in the names of uninstaller and guide, which
    // customerEditionHidesAndRestoresTestLinks() relies on.
    const QString uninstaller = customer ? QStringLiteral("卸载Tarvic2.0") : QStringLiteral("卸载测试版");
    WriteFile(installation.root + QStringLiteral("/Tarvic2.0"), "launcher");
    WriteFile(installation.root + QLatin1Char('/') + uninstaller, "uninstaller");
    if (guide)
        WriteFile(installation.root + (customer ? QStringLiteral("/使用说明.txt") : QStringLiteral("/测试说明.txt")),
                  "guide");
    keystore::Key entry;
    // installation.key keeps the committed name without the prefix, because Install() adds the
    // prefix itself and Remove() and Repair() need the name without it.
    const QString key = pending ? QStringLiteral("PendingShell-") + installation.key : installation.key;
    keystore::Key::Create(kArp + Std(key), &entry);
    entry.SetString("InstallLocation", Std(installation.root));
    entry.SetString("DisplayName", Std(kName + QStringLiteral(" 2.0")));
    entry.SetString("DisplayVersion", Std(version));
    // The value is a command line, so the path is quoted to stay one word even when the temporary
    // folder has a space in its name.
    entry.SetString("UninstallString",
                    Std(QLatin1Char('"') + installation.root + QLatin1Char('/') + uninstaller + QLatin1Char('"')));
    if (!legacy)
        entry.SetString("ShortcutFamily", Std(kName));
    // Kept in step with the key's prefix: an install is refused for a PendingShell- key whose
    // state is "complete".
    entry.SetString("ShellInstallState", pending ? "pending" : "complete");
    return installation;
}

// Keeps the error stream only, because that is where the shortcut commands put their messages.
Run ShellEntriesTest::Setuplint(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QRX_SETUPLINT_TEST_PROGRAM), arguments);
    Run run;
    // The process is killed and waited for before its QProcess goes out of scope; the caller sees
    // exit code -1.
    if (!WaitForOutsideProgram(process)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError();
    return run;
}

// The arguments go by position: entry key, family, name, root, desktop folder, menu folder and
// base name of the private folder. The key must be the pending one, as a committed key is refused
// with 2.
Run ShellEntriesTest::Install(const Installation &installation)
{
    return Setuplint({QStringLiteral("--install-links"), QStringLiteral("PendingShell-") + installation.key, kFamily,
                      kName, installation.root, Desktop(), Programs(), kPrivate});
}

// Takes the committed key and the same seven values as an install, followed by three more. These
// are passed even when empty, since a removal with install's count of arguments ends with 2.
Run ShellEntriesTest::Remove(const Installation &installation, const QString &rootsFile, const QString &keepRoot,
                             const QString &keepGuide)
{
    return Setuplint({QStringLiteral("--remove-links"), installation.key, kFamily, kName, installation.root, Desktop(),
                      Programs(), kPrivate, rootsFile, keepRoot, keepGuide});
}

// Has the argument order of Install() but takes the committed key; a pending one is refused with
// 2.
Run ShellEntriesTest::Repair(const Installation &installation)
{
    return Setuplint({QStringLiteral("--repair-links"), installation.key, kFamily, kName, installation.root, Desktop(),
                      Programs(), kPrivate});
}

// The result of Open() is dropped on purpose: for a missing entry the caller gets a key that is
// not open and can ask IsOpen().
keystore::Key ShellEntriesTest::Entry(const QString &key) const
{
    keystore::Key entry;
    keystore::Key::Open(kArp + Std(key), &entry);
    return entry;
}

// Reads the content the journal recorded for one shortcut, for example slot "desktop" or "start".
// Empty means that the slot or its record is missing, as for a shortcut the installation did not
// write.
QByteArray ShellEntriesTest::Written(const QString &key, const QString &slot) const
{
    keystore::Key journal;
    keystore::Value value;
    if (keystore::Key::Open(kArp + Std(key) + "\\ShellEntries\\" + Std(slot), &journal) != keystore::kSuccess
        || journal.Get("Written", &value) != keystore::kSuccess)
        return {};
    return QByteArray::fromStdString(value.data);
}

// The names in angle brackets are filled in by argumentsAndStates(), because the temporary folder
// does not exist yet when the rows are made. Rows with 2 are calls the program refuses.
void ShellEntriesTest::argumentsAndStates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString pending = QStringLiteral("PendingShell-Zembrak-2.0.0.1218");
    const QString root = QStringLiteral("<root>");
    const QStringList tail = {QStringLiteral("<desktop>"), QStringLiteral("<programs>"), kPrivate};
    // mid(0, 2) drops the base name of the private folder, which leaves six values after the
    // option instead of seven.
    QTest::newRow("install, one argument short")
        << (QStringList {QStringLiteral("--install-links"), pending, kFamily, kName, root} + tail.mid(0, 2)) << 2;
    QTest::newRow("removal with install's count")
        << (QStringList {QStringLiteral("--remove-links"), pending, kFamily, kName, root} + tail) << 2;
    QTest::newRow("name not a leaf")
        << (QStringList {QStringLiteral("--install-links"), pending, kFamily, QStringLiteral("a/b"), root} + tail) << 2;
    QTest::newRow("install of a committed key")
        << (QStringList {QStringLiteral("--install-links"), QStringLiteral("Zembrak-2.0.0.1218"), kFamily, kName, root}
            + tail)
        << 2;
    QTest::newRow("repair of a pending key")
        << (QStringList {QStringLiteral("--repair-links"), pending, kFamily, kName, root} + tail) << 2;
    QTest::newRow("removal of another family's key")
        << (QStringList {QStringLiteral("--remove-links"), QStringLiteral("Other-2.0.0.1218"), kFamily, kName, root}
            + tail + QStringList {QString(), QString(), QString()})
        << 2;
    // The key "zembrak-2.0.0.1218" still belongs to the family "Zembrak", so removal and repair
    // accept it, while "Other-" in the row above is refused.
    QTest::newRow("removal of a key whose family is in other capitals")
        << (QStringList {QStringLiteral("--remove-links"), QStringLiteral("<small>"), kFamily, kName, root} + tail
            + QStringList {QString(), QString(), QString()})
        << 0;
    QTest::newRow("repair of a key whose family is in other capitals")
        << (QStringList {QStringLiteral("--repair-links"), QStringLiteral("<small>"), kFamily, kName, root} + tail)
        << 0;
    // This root is the registered one with a "2" added, so it begins with the right text;
    // comparing only the beginning would accept it.
    QTest::newRow("install in another root")
        << (QStringList {QStringLiteral("--install-links"), pending, kFamily, kName, QStringLiteral("<other>")} + tail)
        << 2;
    // Roots are compared without regard to capitals, although the folder itself is on a file
    // system that may tell them apart.
    QTest::newRow("root in other capitals")
        << (QStringList {QStringLiteral("--install-links"), pending, kFamily, kName, QStringLiteral("<ROOT>")} + tail)
        << 0;
    QTest::newRow("install of a pending key in state complete")
        << (QStringList {QStringLiteral("--install-links"), QStringLiteral("<complete>"), kFamily, kName, root} + tail)
        << 2;
}

void ShellEntriesTest::argumentsAndStates()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // The folder name has four letters, the number cut off below: ".../installs/Root" becomes
    // ".../installs/ROOT". A folder of another length would break that row.
    const Installation installation = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("Root"));
    for (QString &argument : arguments) {
        argument.replace(QStringLiteral("<root>"), installation.root)
            .replace(QStringLiteral("<ROOT>"),
                     installation.root.left(installation.root.size() - 4) + QStringLiteral("ROOT"))
            .replace(QStringLiteral("<other>"), installation.root + QStringLiteral("2"))
            .replace(QStringLiteral("<desktop>"), Desktop())
            .replace(QStringLiteral("<programs>"), Programs());
    }
    // Prepare() made the pending entry alone, so a committed one is added under the key in small
    // letters. It has no journal, and both commands are still expected to end with 0.
    if (arguments.at(1) == QLatin1String("<small>")) {
        arguments[1] = installation.key.toLower();
        keystore::Key entry;
        QCOMPARE(keystore::Key::Create(kArp + Std(arguments[1]), &entry), keystore::kSuccess);
        entry.SetString("InstallLocation", Std(installation.root));
        entry.SetString("ShellInstallState", "complete");
    }
    // Keeps the pending name and changes just the state, so that name and state contradict each
    // other.
    if (arguments.at(1) == QLatin1String("<complete>")) {
        arguments[1] = QStringLiteral("PendingShell-") + installation.key;
        Entry(arguments[1]).SetString("ShellInstallState", "complete");
    }
    const Run run = Setuplint(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // A refused call prints nothing and leaves no menu group behind, which shows that the
    // arguments are judged before shortcuts are written.
    if (exitCode == 2) {
        QCOMPARE(run.err, QByteArray());
        QVERIFY(!QFileInfo::exists(Group()));
    }
}

void ShellEntriesTest::installWritesJournaledShortcuts()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    // An older registration of the family is already there, so the checks further down show that
    // the install replaces its values.
    keystore::Key defaults;
    keystore::Key::Create("Software\\ZembrakVavorari\\Desktop\\Zembrak", &defaults);
    defaults.SetString("DisplayVersion", "2.0.0.1100");

    const Run run = Install(a);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);

    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray desktop = ReadFile(desktopLink);
    // The whole text is compared, so a change in the order of lines or in the quoting fails too:
    // the path in Exec is quoted, those in Path and Icon are not.
    QCOMPARE(desktop,
             QByteArray("[Desktop Entry]\nType=Application\nName=Tarvic\nExec=\"" + a.root.toUtf8()
                        + "/Tarvic2.0\"\nPath=" + a.root.toUtf8() + "\nIcon=" + a.root.toUtf8() + "/Tarvic2.0\n"));
    // The journal holds the shortcut byte for byte. An installed shortcut that no longer has this
    // content counts as edited and survives a removal, as removalLeavesEditedShortcut() shows.
    QCOMPARE(Written(a.key, QStringLiteral("desktop")), desktop);
    const QByteArray guide = ReadFile(Group() + QStringLiteral("/测试说明.desktop"));
    QVERIFY2(guide.contains("Type=Link\n"), guide.constData());
    // The address is percent-encoded UTF-8 with the slashes left as they are, so 测 appears as
    // %E6%B5%8B. As the root starts with a slash, three slashes follow "file:".
    QVERIFY2(guide.contains("URL=file://" + QUrl::toPercentEncoding(a.root + QStringLiteral("/测试说明.txt"), "/")),
             guide.constData());
    for (const QString &file : {Group() + QStringLiteral("/启动.desktop"), Group() + QStringLiteral("/卸载.desktop"),
                                Group() + QStringLiteral("/Zembrak/Tarvic副本/启动.desktop"),
                                Group() + QStringLiteral("/Zembrak/Tarvic副本/卸载.desktop")})
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    // The private folder lies in the menu group alone; the desktop gets a single shortcut.
    QCOMPARE(QDir(Desktop()).entryList(QDir::Files), QStringList {QStringLiteral("Tarvic.desktop")});

    // Committed: renamed, complete, its versions in the family's registration.
    QVERIFY(!Entry(QStringLiteral("PendingShell-") + a.key).IsOpen());
    QCOMPARE(Str(Entry(a.key), "ShellInstallState"), QStringLiteral("complete"));
    keystore::Key::Open("Software\\ZembrakVavorari\\Desktop\\Zembrak", &defaults);
    QCOMPARE(Str(defaults, "DisplayVersion"), QStringLiteral("2.0.0.1218"));
    QCOMPARE(Str(defaults, "InstallLocation"), a.root);
    keystore::Value previous;
    // Asked directly rather than through Str(), which gives the same empty text for a missing
    // value. PreviousVersion has to exist and be empty, although DisplayVersion held 2.0.0.1100
    // before.
    QCOMPARE(defaults.Get("PreviousVersion", &previous), keystore::kSuccess);
    QCOMPARE(previous.data, std::string());

    // Its removal takes everything away again.
    QCOMPARE(Remove(a).exitCode, 0);
    QVERIFY(!QFileInfo::exists(desktopLink));
    QVERIFY(!QFileInfo::exists(Group()));
}

// Follows one shared shortcut through two owners: A writes it, B replaces it and journals A's
// content, and removing B puts A's content back.
void ShellEntriesTest::secondInstallTakesOverAndGivesBack()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray first = ReadFile(desktopLink);

    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    const Run run = Install(b);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QByteArray second = ReadFile(desktopLink);
    QVERIFY(second.contains(b.root.toUtf8() + "/Tarvic2.0"));
    keystore::Key journal;
    QCOMPARE(keystore::Key::Open(kArp + Std(b.key) + "\\ShellEntries\\desktop", &journal), keystore::kSuccess);
    keystore::Value prior;
    // Prior0 holds the replaced content and PriorKey0 the key of the installation it came from,
    // here "Zembrak-2.0.0.1218". Together they let the removal of B restore the shortcut to its
    // former owner.
    QCOMPARE(journal.Get("Prior0", &prior), keystore::kSuccess);
    QCOMPARE(QByteArray::fromStdString(prior.data), first);
    QCOMPARE(Str(journal, "PriorKey0"), a.key);
    // Each keeps its own private folder.
    QVERIFY(QFileInfo(Group() + QStringLiteral("/Zembrak/Tarvic副本 (2)/启动.desktop")).isFile());

    // Names A as the copy that stays. The shared names return to A and B's own folder goes, while
    // A's private folder is not touched.
    QCOMPARE(Remove(b, QString(), a.root, a.root + QStringLiteral("/测试说明.txt")).exitCode, 0);
    QCOMPARE(ReadFile(desktopLink), first);
    QVERIFY(ReadFile(Group() + QStringLiteral("/启动.desktop")).contains(a.root.toUtf8()));
    QVERIFY(!QFileInfo::exists(Group() + QStringLiteral("/Zembrak/Tarvic副本 (2)")));
    QVERIFY(QFileInfo(Group() + QStringLiteral("/Zembrak/Tarvic副本/启动.desktop")).isFile());
}

void ShellEntriesTest::otherCopyNamesIgnoreCase_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("takenOver");
    // The name is followed by a space here and by a full-width parenthesis two rows on; both count
    // as the end of the product name.
    QTest::newRow("as written") << QStringLiteral("Tarvic 2.0") << QStringLiteral("complete") << true;
    QTest::newRow("name in other capitals") << QStringLiteral("TARVIC 2.0") << QStringLiteral("complete") << true;
    QTest::newRow("name before a full-width parenthesis") << QStringLiteral("tarvic（测试版）") << QStringLiteral("complete")
                                                          << true;
    // Starts with the same letters as "Tarvic", so a check of the beginning alone would take it
    // for a copy of this product.
    QTest::newRow("another product") << QStringLiteral("Tarvicx 2.0") << QStringLiteral("complete") << false;
    // A copy still being installed is nobody's: its shortcut stays as it is.
    QTest::newRow("state in other capitals") << QStringLiteral("Tarvic 2.0") << QStringLiteral("PENDING") << false;
}

// The first copy's desktop shortcut is taken over only when that copy is
// found as an installed copy of the product.
void ShellEntriesTest::otherCopyNamesIgnoreCase()
{
    QFETCH(QString, displayName);
    QFETCH(QString, state);
    QFETCH(bool, takenOver);
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    // A is installed in the ordinary way first and its entry rewritten afterwards, so the shortcut
    // on the desktop is the same in every row and the entry alone decides.
    Entry(a.key).SetString("DisplayName", Std(displayName));
    Entry(a.key).SetString("ShellInstallState", Std(state));
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray first = ReadFile(desktopLink);
    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    const Run run = Install(b);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Whether or not the shortcut is taken over, the second install ends with 0; a shortcut that
    // belongs to no known copy is left, not reported.
    QCOMPARE(ReadFile(desktopLink) != first, takenOver);
}

void ShellEntriesTest::copyKeysIgnoreCase_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("a copy") << QStringLiteral("2.0.0.1218-copy-2") << true;
    QTest::newRow("a copy in capitals") << QStringLiteral("2.0.0.1218-COPY-2") << true;
    QTest::newRow("a copy in mixed capitals") << QStringLiteral("2.0.0.1218-Copy-12") << true;
    // Without digits after the mark the key does not name a copy, so its shortcut is not taken
    // over.
    QTest::newRow("copy mark without a number") << QStringLiteral("2.0.0.1218-COPY-") << false;
}

// A key "<family>-<version>-copy-<n>" names a copy whatever the capitals of
// its copy mark; otherwise its shortcut is nobody's and stays.
void ShellEntriesTest::copyKeysIgnoreCase()
{
    QFETCH(QString, version);
    QFETCH(bool, takenOver);
    // The copy mark is part of the version given here, which makes the key
    // "Zembrak-2.0.0.1218-COPY-2" in the second row.
    const Installation a = Prepare(version, QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray first = ReadFile(desktopLink);
    // A missing file reads as empty, and the comparison at the end would then see a difference
    // that has nothing to do with a takeover.
    QVERIFY(!first.isEmpty());
    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    const Run run = Install(b);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ReadFile(desktopLink) != first, takenOver);
}

// The recorded private folder still belongs to a base name the setup program
// now writes in other capitals.
void ShellEntriesTest::privateFolderRecordIgnoresCase()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    QVERIFY(QFileInfo(desktopLink).isFile());
    // Spelled out because Remove() passes kPrivate as it was installed; here the base name differs
    // from the recorded one in its capitals alone.
    const Run run = Setuplint({QStringLiteral("--remove-links"), a.key, kFamily, kName, a.root, Desktop(), Programs(),
                               QStringLiteral("TARVIC副本"), QString(), QString(), QString()});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!QFileInfo::exists(desktopLink));
    // The group can go only when the private folder inside it was recognised and emptied as well.
    QVERIFY(!QFileInfo::exists(Group()));
}

void ShellEntriesTest::removalLeavesEditedShortcut()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    // One added line is enough to make the file differ from the journal. The removal still ends
    // with 0 and takes away the shortcuts that are as written.
    const QByteArray edited = ReadFile(desktopLink) + "Comment=mine\n";
    QVERIFY(WriteFile(desktopLink, edited));
    QCOMPARE(Remove(a).exitCode, 0);
    QCOMPARE(ReadFile(desktopLink), edited);
    QVERIFY(!QFileInfo::exists(Group() + QStringLiteral("/启动.desktop")));
}

void ShellEntriesTest::removalSkipsRootsMarkedInTheRootsFile()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    QCOMPARE(Install(b).exitCode, 0);
    const QString roots = Path(QStringLiteral("roots.ini"));
    // The section lists roots as keys, and the value 1 marks a root to be skipped.
    QVERIFY(WriteFile(roots, "[roots]\n" + a.root.toUtf8() + "=1\n"));
    // B had taken the shared names over from A. With A's root marked and no copy named to keep,
    // A's shortcuts are not put back, so the plain names disappear altogether.
    QCOMPARE(Remove(b, roots, QString(), QString()).exitCode, 0);
    QVERIFY(!QFileInfo::exists(Desktop() + QStringLiteral("/Tarvic.desktop")));
    QVERIFY(!QFileInfo::exists(Group() + QStringLiteral("/启动.desktop")));
}

void ShellEntriesTest::takenPrivateFolderGetsNumber()
{
    // An ordinary file takes the name, so it cannot be used as a folder. WriteFile() creates the
    // folders above it, and numbering starts with 2.
    QVERIFY(WriteFile(Group() + QStringLiteral("/Zembrak/Tarvic副本"), "a file in the way"));
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    // The journal records the name with its number, not the base name passed on the command line,
    // so later commands can find the folder that was really used.
    QCOMPARE(Str(Entry(a.key + QStringLiteral("\\ShellEntries")), "PrivateFolder"), QStringLiteral("Tarvic副本 (2)"));
    QVERIFY(QFileInfo(Group() + QStringLiteral("/Zembrak/Tarvic副本 (2)/卸载.desktop")).isFile());
}

void ShellEntriesTest::repairRecreatesDeletedShortcutsOnly()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString start = Group() + QStringLiteral("/启动.desktop");
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray original = ReadFile(start);
    QVERIFY(QFile::remove(start));
    // Stands for a shortcut the user replaced. Repair recreates what is missing but leaves a file
    // that exists with other content.
    QVERIFY(WriteFile(desktopLink, "[Desktop Entry]\nType=Application\nName=Mine\nExec=/usr/bin/true\n"));

    QCOMPARE(Repair(a).exitCode, 0);
    QCOMPARE(ReadFile(start), original);
    // The journal still holds the same bytes after the repair, so a later removal recognises the
    // recreated file as the installation's own.
    QCOMPARE(Written(a.key, QStringLiteral("start")), original);
    QCOMPARE(ReadFile(desktopLink), QByteArray("[Desktop Entry]\nType=Application\nName=Mine\nExec=/usr/bin/true\n"));

    // A target gone: the shortcut is not made.
    QVERIFY(QFile::remove(start));
    // Both are gone now, the shortcut and the program it starts. Repair ends with 1 and says so
    // instead of writing a shortcut that leads nowhere.
    QVERIFY(QFile::remove(a.root + QStringLiteral("/Tarvic2.0")));
    const Run missing = Repair(a);
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.err, QByteArray("shortcut target is missing\n"));
}

void ShellEntriesTest::customerEditionHidesAndRestoresTestLinks()
{
    const Installation test = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("Test"));
    QCOMPARE(Install(test).exitCode, 0);
    const QString testGuide = Group() + QStringLiteral("/测试说明.desktop");
    const QString testRemove = Group() + QStringLiteral("/卸载.desktop");
    // Kept for the end of the test, where the hidden links must come back byte for byte.
    const QByteArray guideBytes = ReadFile(testGuide);
    const QByteArray removeBytes = ReadFile(testRemove);

    const Installation customer = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("Customer"), true);
    const Run run = Install(customer);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The customer edition uses other file names for its guide and uninstaller links, so the test
    // links are not overwritten by them and have to be taken out of the group.
    QVERIFY(!QFileInfo::exists(testGuide));
    QVERIFY(!QFileInfo::exists(testRemove));
    QVERIFY(QFileInfo(Group() + QStringLiteral("/使用说明.desktop")).isFile());
    QVERIFY(QFileInfo(Group() + QStringLiteral("/卸载Tarvic2.0.desktop")).isFile());
    keystore::Key journal;
    QCOMPARE(keystore::Key::Open(kArp + Std(customer.key) + "\\ShellEntries\\guide", &journal), keystore::kSuccess);
    // Marks the guide slot of the customer entry as one that hid a test link, beside the shortcut
    // the slot wrote itself.
    QCOMPARE(Str(journal, "Suppressed"), QStringLiteral("1"));

    // Naming the test copy as the one that stays brings its two links back, while the customer
    // guide link goes.
    QCOMPARE(Remove(customer, QString(), test.root, test.root + QStringLiteral("/测试说明.txt")).exitCode, 0);
    QCOMPARE(ReadFile(testGuide), guideBytes);
    QCOMPARE(ReadFile(testRemove), removeBytes);
    QVERIFY(!QFileInfo::exists(Group() + QStringLiteral("/使用说明.desktop")));
}

void ShellEntriesTest::failedCommitLeavesEverythingAsBefore()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    const QByteArray first = ReadFile(desktopLink);
    keystore::Key defaults;
    keystore::Key::Open("Software\\ZembrakVavorari\\Desktop\\Zembrak", &defaults);

    // The committed name is taken already: the rename fails.
    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    keystore::Key blocker;
    // An empty key under B's committed name is enough to block the rename. By then B has already
    // been through the steps before it, so the program has to undo them.
    keystore::Key::Create(kArp + Std(b.key), &blocker);
    const Run run = Install(b);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("cannot commit installation registration\n"));
    // The state becomes "complete" before the rename, so a failed rename has to set it back.
    // Otherwise another install with the same pending key would be refused.
    QCOMPARE(Str(Entry(QStringLiteral("PendingShell-") + b.key), "ShellInstallState"), QStringLiteral("pending"));
    QCOMPARE(ReadFile(desktopLink), first);
    QVERIFY(ReadFile(Group() + QStringLiteral("/启动.desktop")).contains(a.root.toUtf8()));
    // The family's registration names A's version as before, although B was the copy being
    // installed.
    QCOMPARE(Str(defaults, "DisplayVersion"), QStringLiteral("2.0.0.1218"));
    QVERIFY(!QFileInfo::exists(Group() + QStringLiteral("/Zembrak/Tarvic副本 (2)/启动.desktop")));
}

void ShellEntriesTest::defaultRegistrationOfOtherTypeStopsCommit_data()
{
    QTest::addColumn<QByteArray>("value");
    // The rows are raw JSON as the store keeps it, because SetString() writes plain text and could
    // not produce these types.
    QTest::newRow("number") << QByteArray(R"({"type": "REG_DWORD", "data": 5})");
    QTest::newRow("expandable text") << QByteArray(R"({"type": "REG_EXPAND_SZ", "data": "%ROOT%"})");
    QTest::newRow("text list") << QByteArray(R"({"type": "REG_MULTI_SZ", "data": "a"})");
}

void ShellEntriesTest::defaultRegistrationOfOtherTypeStopsCommit()
{
    QFETCH(QByteArray, value);
    // Follows the layout of the store on disk: the root key and each key below it are folders, and
    // the values of a key are in its values.json.
    const QString values =
        Path(QStringLiteral("config/registry/HKEY_CURRENT_USER/Software/ZembrakVavorari/Desktop/Zembrak/values.json"));
    // Gives, for the first row, {"PreviousVersion": {"type": "REG_DWORD", "data": 5}}. The value
    // exists but is not plain text, which is what the program refuses.
    const QByteArray before = "{\"PreviousVersion\": " + value + "}";
    QVERIFY(WriteFile(values, before));
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    const Run run = Install(a);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("invalid previous default registration\n"));
    QCOMPARE(Str(Entry(QStringLiteral("PendingShell-") + a.key), "ShellInstallState"), QStringLiteral("pending"));
    // The values are left byte for byte as found, so the refusal comes without rewriting the
    // registration, and no desktop shortcut stays behind.
    QCOMPARE(ReadFile(values), before);
    QVERIFY(!QFileInfo::exists(Desktop() + QStringLiteral("/Tarvic.desktop")));
}

void ShellEntriesTest::interruptedCommitCanBeRemoved()
{
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    // As if the rename had not happened after "complete" was written.
    QCOMPARE(keystore::RenameKey(kArp + Std(a.key), kArp + "PendingShell-" + Std(a.key)), keystore::kSuccess);
    // Spelled out because Remove() passes the committed key. An entry with the pending prefix and
    // the state "complete" is refused by an install but has to be accepted here, or its shortcuts
    // could not be taken away.
    const Run run = Setuplint({QStringLiteral("--remove-links"), QStringLiteral("PendingShell-") + a.key, kFamily,
                               kName, a.root, Desktop(), Programs(), kPrivate, QString(), QString(), QString()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!QFileInfo::exists(Desktop() + QStringLiteral("/Tarvic.desktop")));
}

void ShellEntriesTest::foreignShortcutIsLeftAlone()
{
    const QString desktopLink = Desktop() + QStringLiteral("/Tarvic.desktop");
    // Has the file name of the product's shortcut and starts a program of the same name, but from
    // a folder that is no registered installation and with an argument of its own.
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Tarvic\nExec=\"/opt/other/Tarvic2.0\" --x\n";
    QVERIFY(WriteFile(desktopLink, foreign));
    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    QCOMPARE(Install(a).exitCode, 0);
    QCOMPARE(ReadFile(desktopLink), foreign);
    // The empty record shows that the install did not claim the file, and so the removal has no
    // reason to delete it.
    QCOMPARE(Written(a.key, QStringLiteral("desktop")), QByteArray());
    QCOMPARE(Remove(a).exitCode, 0);
    QCOMPARE(ReadFile(desktopLink), foreign);
}

void ShellEntriesTest::legacyCopyGetsCompatibilityGroup()
{
    // A legacy installation (no shortcut family, no journal) holds the
    // plain names with shortcuts of its own.
    const Installation legacy =
        Prepare(QStringLiteral("1.9.0.900"), QStringLiteral("Legacy"), false, true, true, false);
    // Written by hand for the legacy root and without an Icon line, so it differs from what the
    // program would write and can be recognised when it comes back.
    const QByteArray legacyDesktop = "[Desktop Entry]\nType=Application\nName=Tarvic\nExec=\"" + legacy.root.toUtf8()
        + "/Tarvic2.0\"\nPath=" + legacy.root.toUtf8() + "\n";
    QVERIFY(WriteFile(Desktop() + QStringLiteral("/Tarvic.desktop"), legacyDesktop));
    // The first group's desktop name is taken: the group gets number 2.
    QVERIFY(WriteFile(Desktop() + QStringLiteral("/Tarvic（新版）.desktop"), "someone else's"));

    const Installation a = Prepare(QStringLiteral("2.0.0.1218"), QStringLiteral("A"));
    const Run run = Install(a);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Folder and desktop shortcut of the group share one number. "Tarvic（新版）" is free as a folder
    // but taken on the desktop, so both become "Tarvic（新版） (2)".
    const QString groupFolder = Programs() + QStringLiteral("/Tarvic（新版） (2)");
    QVERIFY(QFileInfo(groupFolder + QStringLiteral("/启动.desktop")).isFile());
    QVERIFY(QFileInfo(Desktop() + QStringLiteral("/Tarvic（新版） (2).desktop")).isFile());
    // The number is kept in the journal, which lets later commands find the same group.
    QCOMPARE(Str(Entry(a.key + QStringLiteral("\\ShellEntries")), "CompatibilityIndex"), QStringLiteral("2"));
    // The legacy copy's desktop shortcut was taken over and is remembered.
    QVERIFY(ReadFile(Desktop() + QStringLiteral("/Tarvic.desktop")).contains(a.root.toUtf8()));

    // A second installation joins the group while it is as written.
    const Installation b = Prepare(QStringLiteral("2.0.0.1219"), QStringLiteral("B"));
    QCOMPARE(Install(b).exitCode, 0);
    // B gets the same number 2 instead of opening a third group, and the start shortcut in the
    // group now leads to B.
    QCOMPARE(Str(Entry(b.key + QStringLiteral("\\ShellEntries")), "CompatibilityIndex"), QStringLiteral("2"));
    QVERIFY(ReadFile(groupFolder + QStringLiteral("/启动.desktop")).contains(b.root.toUtf8()));

    // Removing B returns the group to A. The folder stays, since A still uses it.
    QCOMPARE(Remove(b, QString(), a.root, a.root + QStringLiteral("/测试说明.txt")).exitCode, 0);
    QVERIFY(ReadFile(groupFolder + QStringLiteral("/启动.desktop")).contains(a.root.toUtf8()));
    // The setup program drops the entry of what it uninstalled.
    QCOMPARE(keystore::DeleteKeyTree(kArp + Std(b.key)), keystore::kSuccess);
    // The last copy that used the group goes and the legacy copy is named to stay. Its desktop
    // shortcut returns exactly as it was, without the Icon line, and the group folder disappears.
    QCOMPARE(Remove(a, QString(), legacy.root, legacy.root + QStringLiteral("/测试说明.txt")).exitCode, 0);
    QCOMPARE(ReadFile(Desktop() + QStringLiteral("/Tarvic.desktop")), legacyDesktop);
    QVERIFY(!QFileInfo::exists(groupFolder));
}

// The queries answer through the exit code: 0 for yes and 1 for no, where a link that cannot be
// read counts as no.
void ShellEntriesTest::queries_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("exitCode");
    // The arguments after the program are not part of the target, so this link points to
    // "/opt/t/Tarvic2.0".
    const QByteArray start = "[Desktop Entry]\nType=Application\nName=x\nExec=\"/opt/t/Tarvic2.0\" --with-arguments\n";
    QTest::newRow("points to its target") << "--shortcut-points" << start << "/opt/t/Tarvic2.0" << 0;
    QTest::newRow("target in other capitals") << "--shortcut-points" << start << "/OPT/t/Tarvic2.0" << 0;
    // The expected path is the beginning of the real target, which is not enough for a match.
    QTest::newRow("another target") << "--shortcut-points" << start << "/opt/t/Tarvic" << 1;
    QTest::newRow("unreadable link") << "--shortcut-points" << QByteArray("not an entry") << "/opt/t/Tarvic2.0" << 1;
    const QByteArray releaseGuide = "[Desktop Entry]\nType=Link\nName=g\nURL=file:///opt/t/versions/stable-1218/"
        + QUrl::toPercentEncoding(QStringLiteral("使用说明.txt")) + "\n";
    // A guide counts as inside the root when it lies in a release folder below "versions" or, as
    // in the last row, directly in the root.
    QTest::newRow("guide of a release folder") << "--guide-in-root" << releaseGuide << "/opt/t" << 0;
    QTest::newRow("guide of another root") << "--guide-in-root" << releaseGuide << "/opt/u" << 1;
    // Same address as above apart from the dot in the release name, so the dot alone turns the
    // answer into no.
    const QByteArray dotted = "[Desktop Entry]\nType=Link\nName=g\nURL=file:///opt/t/versions/stable.1218/"
        + QUrl::toPercentEncoding(QStringLiteral("使用说明.txt")) + "\n";
    QTest::newRow("release folder with a dot") << "--guide-in-root" << dotted << "/opt/t" << 1;
    // Made of plain letters, so its length is what rules this folder name out.
    const QByteArray long49 = "[Desktop Entry]\nType=Link\nName=g\nURL=file:///opt/t/versions/" + QByteArray(49, 'a')
        + "/" + QUrl::toPercentEncoding(QStringLiteral("测试说明.txt")) + "\n";
    QTest::newRow("release folder of 49 characters") << "--guide-in-root" << long49 << "/opt/t" << 1;
    const QByteArray rootGuide = "[Desktop Entry]\nType=Link\nName=g\nURL=file:///opt/t/"
        + QUrl::toPercentEncoding(QStringLiteral("测试说明.txt")) + "\n";
    QTest::newRow("guide in the root") << "--guide-in-root" << rootGuide << "/opt/t" << 0;
}

void ShellEntriesTest::queries()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, link);
    QFETCH(QString, expected);
    QFETCH(int, exitCode);
    const QString file = Path(QStringLiteral("query.desktop"));
    QVERIFY(WriteFile(file, link));
    QCOMPARE(Setuplint({option, file, expected}).exitCode, exitCode);
    // Every row is asked again about a file that does not exist; the answer is 1 even where the
    // row itself expects 0.
    QCOMPARE(Setuplint({option, Path(QStringLiteral("missing.desktop")), expected}).exitCode, 1);
}

// No display is needed, as the guiless main creates just a QCoreApplication.
QTEST_GUILESS_MAIN(ShellEntriesTest)
#include "shell_entries_test.moc"
