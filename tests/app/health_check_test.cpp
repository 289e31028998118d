#include "app/health_check.h"

#include "tests/support/outside_program.h"
#include "tests/support/test_install_tree.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString kVersion = QStringLiteral("2.0.0.1218");

// How the tree's Python runtime behaves when the update check starts it.
enum class Runtime {
    Full,             // Debian's python3 with its packages and our pptx package
    NoSystemPackages, // an isolated runtime: no imaging, charting or lxml packages
    NoImaging,        // system packages visible, but PIL cannot be imported
    NoPptx,           // system packages visible, no pptx package
    ExitsNonZero,
    Crashes,
    Hangs,
    NotExecutable,
};

// What a row takes away from an otherwise complete tree.
struct TreeSpec {
    bool nativeFolder = false;  // the native files in runtime/native64 instead of the root
    QStringList removed;        // paths relative to the root
    Runtime runtime = Runtime::Full;
};

} // namespace

Q_DECLARE_METATYPE(TreeSpec)

class HealthCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ChecksFiles_data();
    void ChecksFiles();
    void ChecksPythonRuntime_data();
    void ChecksPythonRuntime();
    void ProgramChecksItsOwnInstallation_data();
    void ProgramChecksItsOwnInstallation();

private:
    void BuildTree(TestInstallTree &tree, const TreeSpec &spec);

    QString m_pythonVersionFolder; // "python3.11"
};

void HealthCheckTest::initTestCase()
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys; print('python%d.%d' % sys.version_info[:2])")});
    QVERIFY(WaitForOutsideProgram(python));
    m_pythonVersionFolder = QString::fromLatin1(python.readAllStandardOutput().trimmed());
    QVERIFY(m_pythonVersionFolder.startsWith(QLatin1String("python3.")));
}

void HealthCheckTest::BuildTree(TestInstallTree &tree, const TreeSpec &spec)
{
    const QString native = spec.nativeFolder ? QStringLiteral("runtime/native64/") : QString();
    for (const QString &name : {QStringLiteral("pagegleam"), QStringLiteral("billsieve"), QStringLiteral("libpdfium.so")})
        tree.AddFile(native + name, "x");
    for (const QString &name : {QStringLiteral("sheetlynx"), QStringLiteral("libpdfium.so"),
                                QStringLiteral("library/index.json"), QStringLiteral("legacy-ppt.ini")})
        tree.AddFile(name, "x");
    for (const char *prefix : {"cw", "sw"}) {
        for (const char *theme : {"commercial", "dark", "red", "green", "white"})
            tree.AddFile(QStringLiteral("templates/ppt/%1_%2.pptx").arg(QLatin1String(prefix), QLatin1String(theme)), "x");
    }

    // A venv-style runtime: the link to Debian's python3 reads pyvenv.cfg
    // beside it and takes the folder above as its prefix, whose
    // site-packages carries the pptx package.
    const QString sitePackages = QStringLiteral("runtime/lib/%1/site-packages/").arg(m_pythonVersionFolder);
    const bool systemPackages = spec.runtime != Runtime::NoSystemPackages;
    switch (spec.runtime) {
    case Runtime::Full:
    case Runtime::NoSystemPackages:
    case Runtime::NoImaging:
    case Runtime::NoPptx:
        tree.AddLink(QStringLiteral("runtime/python/python"), QStringLiteral("/usr/bin/python3"));
        tree.AddFile(QStringLiteral("runtime/python/pyvenv.cfg"),
                     QByteArray("home = /usr/bin\ninclude-system-site-packages = ")
                         + (systemPackages ? "true" : "false") + "\n");
        if (spec.runtime != Runtime::NoPptx)
            tree.AddFile(sitePackages + QStringLiteral("pptx/__init__.py"), "class Presentation:\n    pass\n");
        if (spec.runtime == Runtime::NoImaging)
            tree.AddFile(sitePackages + QStringLiteral("PIL/__init__.py"), "raise ImportError('no imaging')\n");
        break;
    case Runtime::ExitsNonZero:
        tree.AddFile(QStringLiteral("runtime/python/python"), "#!/bin/sh\nexit 3\n");
        break;
    case Runtime::Crashes:
        tree.AddFile(QStringLiteral("runtime/python/python"), "#!/bin/sh\nkill -SEGV $$\n");
        break;
    case Runtime::Hangs:
        tree.AddFile(QStringLiteral("runtime/python/python"), "#!/bin/sh\nexec sleep 120\n");
        break;
    case Runtime::NotExecutable:
        tree.AddFile(QStringLiteral("runtime/python/python"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(tree.Path(QStringLiteral("runtime/python/python")), QFile::ReadOwner | QFile::WriteOwner);
        break;
    }
    if (spec.runtime == Runtime::ExitsNonZero || spec.runtime == Runtime::Crashes || spec.runtime == Runtime::Hangs)
        QFile::setPermissions(tree.Path(QStringLiteral("runtime/python/python")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    for (const QString &path : spec.removed)
        tree.Remove(path);
}

void HealthCheckTest::ChecksFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TreeSpec>("tree");
    QTest::addColumn<int>("code");

    const QStringList fast{QStringLiteral("deskora"), QStringLiteral("--fast-health-check"), kVersion};
    // A runtime that would fail shows that the fast check never starts it.
    const TreeSpec complete{false, {}, Runtime::ExitsNonZero};
    auto without = [](QStringList removed, bool nativeFolder = false) {
        return TreeSpec{nativeFolder, std::move(removed), Runtime::ExitsNonZero};
    };

    QTest::newRow("complete, native files beside the program") << fast << complete << 0;
    QTest::newRow("complete, native files in runtime/native64") << fast << TreeSpec{true, {}, Runtime::ExitsNonZero} << 0;
    QTest::newRow("other version") << QStringList{"deskora", "--fast-health-check", "2.0.0.1217"} << complete << 21;
    QTest::newRow("switch is the last argument") << QStringList{"deskora", "--fast-health-check"} << complete << 21;
    QTest::newRow("no switch") << QStringList{"deskora", kVersion} << complete << 21;
    QTest::newRow("version must follow the first switch")
        << QStringList{"deskora", "--fast-health-check", "x", "--fast-health-check", kVersion} << complete << 21;
    QTest::newRow("both switches: the fast check runs")
        << QStringList{"deskora", "--update-health-check", kVersion, "--fast-health-check", kVersion} << complete << 0;
    QTest::newRow("pagegleam missing") << fast << without({"pagegleam"}) << 22;
    QTest::newRow("native folder lacks billsieve that the root has")
        << fast << TreeSpec{true, {"runtime/native64/billsieve"}, Runtime::ExitsNonZero} << 22;
    QTest::newRow("pdfium only in the native folder")
        << fast << TreeSpec{true, {"libpdfium.so"}, Runtime::ExitsNonZero} << 22;
    QTest::newRow("sheetlynx missing") << fast << without({"sheetlynx"}) << 22;
    QTest::newRow("library index missing") << fast << without({"library/index.json"}) << 22;
    QTest::newRow("python runtime missing") << fast << without({"runtime/python/python"}) << 22;
    QTest::newRow("legacy-ppt.ini missing") << fast << without({"legacy-ppt.ini"}) << 22;
    QTest::newRow("sw_white template missing") << fast << without({"templates/ppt/sw_white.pptx"}) << 23;
    QTest::newRow("cw_commercial template missing") << fast << without({"templates/ppt/cw_commercial.pptx"}) << 23;
    QTest::newRow("files are checked before templates")
        << fast << without({"templates/ppt/sw_white.pptx", "legacy-ppt.ini"}) << 22;
}

void HealthCheckTest::ChecksFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(TreeSpec, tree);
    QFETCH(int, code);

    TestInstallTree install;
    install.KeepOnFailure();
    BuildTree(install, tree);
    QCOMPARE(CheckInstallation(arguments, install.Root(), kVersion), code);
}

void HealthCheckTest::ChecksPythonRuntime_data()
{
    QTest::addColumn<TreeSpec>("tree");
    QTest::addColumn<int>("code");

    QTest::newRow("complete runtime") << TreeSpec{false, {}, Runtime::Full} << 0;
    QTest::newRow("complete runtime, native folder") << TreeSpec{true, {}, Runtime::Full} << 0;
    QTest::newRow("runtime without system packages") << TreeSpec{false, {}, Runtime::NoSystemPackages} << 26;
    QTest::newRow("runtime without the imaging package") << TreeSpec{false, {}, Runtime::NoImaging} << 26;
    QTest::newRow("runtime without pptx") << TreeSpec{false, {}, Runtime::NoPptx} << 26;
    QTest::newRow("probe exits with 3") << TreeSpec{false, {}, Runtime::ExitsNonZero} << 26;
    QTest::newRow("probe crashes") << TreeSpec{false, {}, Runtime::Crashes} << 26;
    QTest::newRow("runtime cannot be started") << TreeSpec{false, {}, Runtime::NotExecutable} << 24;
    QTest::newRow("template missing stops before python")
        << TreeSpec{false, {"templates/ppt/cw_red.pptx"}, Runtime::Full} << 23;
    QTest::newRow("probe hangs and is killed") << TreeSpec{false, {}, Runtime::Hangs} << 25;
}

void HealthCheckTest::ChecksPythonRuntime()
{
    QFETCH(TreeSpec, tree);
    QFETCH(int, code);

    TestInstallTree install;
    install.KeepOnFailure();
    BuildTree(install, tree);
    const QStringList arguments{QStringLiteral("deskora"), QStringLiteral("--update-health-check"), kVersion};
    QCOMPARE(CheckInstallation(arguments, install.Root(), kVersion), code);
}

void HealthCheckTest::ProgramChecksItsOwnInstallation_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<int>("code");

    QTest::newRow("complete") << kVersion << QStringList() << 0;
    QTest::newRow("other version") << QStringLiteral("2.0.0.1217") << QStringList() << 21;
    QTest::newRow("billsieve missing") << kVersion << QStringList{"billsieve"} << 22;
    QTest::newRow("template missing") << kVersion << QStringList{"templates/ppt/sw_white.pptx"} << 23;
}

void HealthCheckTest::ProgramChecksItsOwnInstallation()
{
    QFETCH(QString, version);
    QFETCH(QStringList, removed);
    QFETCH(int, code);

    TestInstallTree install;
    install.KeepOnFailure();
    install.UseOwnLocalAppData();
    BuildTree(install, TreeSpec{false, removed, Runtime::ExitsNonZero});
    const QString program = install.AddBuiltProgram(QStringLiteral("deskora"), QStringLiteral("deskora"));

    QProcess deskora;
    deskora.start(program, {QStringLiteral("--fast-health-check"), version});
    QVERIFY(WaitForOutsideProgram(deskora));
    QCOMPARE(deskora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(deskora.exitCode(), code);
    QCOMPARE(deskora.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(HealthCheckTest)
#include "health_check_test.moc"
