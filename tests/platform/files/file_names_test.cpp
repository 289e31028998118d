#include "platform/files/file_names.h"
#include "platform/files/local_app_data.h"
#include "tests/support/scoped_environment.h"

#include <QtTest>

class FileNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void Names_data();
    void Names();
    void Kinds_data();
    void Kinds();
    void LocalAppData_data();
    void LocalAppData();
};

void FileNamesTest::Names_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("library");
    QTest::newRow("worker") << "pagegleam.exe" << "pagegleam" << "libpagegleam.exe.so";
    QTest::newRow("upper-case suffix") << "Tarvic2.0.EXE" << "Tarvic2.0" << "libTarvic2.0.EXE.so";
    QTest::newRow("pdfium") << "pdfium.dll" << "pdfium.dll" << "libpdfium.so";
    QTest::newRow("with folder") << "runtime/python/python.exe" << "runtime/python/python" << "runtime/python/libpython.exe.so";
    QTest::newRow("library folder") << "runtime/native64/pdfium.dll" << "runtime/native64/pdfium.dll" << "runtime/native64/libpdfium.so";
    QTest::newRow("already native library") << "libpdfium.so" << "libpdfium.so" << "libpdfium.so";
    QTest::newRow("bare name") << "pdfium" << "pdfium" << "libpdfium.so";
}

void FileNamesTest::Names()
{
    QFETCH(QString, windows);
    QFETCH(QString, program);
    QFETCH(QString, library);
    QCOMPARE(QString::fromStdString(platform::ProgramFileName(windows.toStdString())), program);
    QCOMPARE(QString::fromStdString(platform::LibraryFileName(windows.toStdString())), library);
}

void FileNamesTest::Kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    const int program = int(platform::FileKind::Program);
    const int library = int(platform::FileKind::Library);
    const int other = int(platform::FileKind::Other);
    QTest::newRow("gui") << "program/deskora" << program;
    QTest::newRow("launcher") << "Tarvic2.0" << program;
    QTest::newRow("python link") << "runtime/python/python" << program;
    QTest::newRow("library") << "program/libpdfium.so" << library;
    QTest::newRow("versioned library") << "lib/libzstd.so.1.5.4" << library;
    QTest::newRow("city list is data") << "program/cities.dll" << other;
    QTest::newRow("json") << "update-config.json" << other;
    QTest::newRow("not a library") << "libnotes.sox" << other;
    QTest::newRow("digits straight after .so") << "libfoo.so1" << other;
    QTest::newRow("letters in the version") << "libfoo.so.1a" << other;
    QTest::newRow("no lib prefix") << "foo.so" << other;
    QTest::newRow("program not in the list") << "program/notepad" << other;
}

void FileNamesTest::Kinds()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    const std::vector<std::string> programs = {"deskora", "Tarvic2.0", "python"};
    QCOMPARE(int(platform::FileKindOf(path.toStdString(), programs)), kind);
}

void FileNamesTest::LocalAppData_data()
{
    QTest::addColumn<QByteArray>("localAppData");
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("absolute wins") << QByteArray("/tmp/lad") << QByteArray("/x") << QByteArray("/h") << "/tmp/lad";
    QTest::newRow("relative ignored") << QByteArray("rel") << QByteArray("/x") << QByteArray("/h") << "/x";
    QTest::newRow("xdg relative") << QByteArray() << QByteArray("rel") << QByteArray("/h") << "/h/.local/share";
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << "";
}

void FileNamesTest::LocalAppData()
{
    QFETCH(QByteArray, localAppData);
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);
    ScopedEnvironment env;
    const auto put = [&env](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            env.Unset(name);
        else
            env.Set(name, value);
    };
    put("LOCALAPPDATA", localAppData);
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
    QCOMPARE(QString::fromStdString(platform::LocalAppDataFolder()), folder);
}

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
