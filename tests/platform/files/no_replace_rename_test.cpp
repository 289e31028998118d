#include "platform/files/no_replace_rename.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum class Entry { None, File, EmptyFolder, FullFolder, Link, DanglingLink };

void Make(const QString &path, Entry entry, const QByteArray &content)
{
    switch (entry) {
    case Entry::None:
        break;
    case Entry::File: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Entry::EmptyFolder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Entry::FullFolder: {
        QVERIFY(QDir().mkdir(path));
        QFile file(path + QStringLiteral("/inner"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Entry::Link:
        QVERIFY(QFile::link(path + QStringLiteral(".aim"), path));
        Make(path + QStringLiteral(".aim"), Entry::File, content);
        break;
    case Entry::DanglingLink:
        QVERIFY(QFile::link(path + QStringLiteral(".nowhere"), path));
        break;
    }
}

// What a path holds, to see that neither side changed.
QString Describe(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link:") + info.symLinkTarget();
    if (info.isDir()) {
        QFile inner(path + QStringLiteral("/inner"));
        return QStringLiteral("folder:") + (inner.open(QIODevice::ReadOnly) ? QString::fromUtf8(inner.readAll()) : QString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("none");
    return QStringLiteral("file:") + QString::fromUtf8(file.readAll());
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class NoReplaceRenameTest : public QObject
{
    Q_OBJECT
private slots:
    void NeverReplaces_data();
    void NeverReplaces();
    void MissingSourceFails();
    void FolderRelativeNames();
};

void NoReplaceRenameTest::NeverReplaces_data()
{
    QTest::addColumn<Entry>("source");
    QTest::addColumn<Entry>("target");
    QTest::addColumn<int>("error");
    QTest::newRow("file to free name") << Entry::File << Entry::None << 0;
    QTest::newRow("folder to free name") << Entry::FullFolder << Entry::None << 0;
    QTest::newRow("file onto file") << Entry::File << Entry::File << EEXIST;
    QTest::newRow("file onto empty folder") << Entry::File << Entry::EmptyFolder << EEXIST;
    QTest::newRow("folder onto empty folder") << Entry::FullFolder << Entry::EmptyFolder << EEXIST;
    QTest::newRow("empty folder onto empty folder") << Entry::EmptyFolder << Entry::EmptyFolder << EEXIST;
    QTest::newRow("folder onto file") << Entry::FullFolder << Entry::File << EEXIST;
    QTest::newRow("file onto link") << Entry::File << Entry::Link << EEXIST;
    QTest::newRow("file onto dangling link") << Entry::File << Entry::DanglingLink << EEXIST;
}

void NoReplaceRenameTest::NeverReplaces()
{
    QFETCH(Entry, source);
    QFETCH(Entry, target);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    Make(from, source, "new");
    Make(to, target, "old");
    const QString before = Describe(from);
    const QString existing = Describe(to);

    QCOMPARE(platform::RenameNoReplace(from.toStdString(), to.toStdString()), error);
    if (error == 0) {
        QCOMPARE(Describe(to), before);
        QVERIFY(!QFileInfo::exists(from));
    } else {
        QCOMPARE(Describe(to), existing);
        QCOMPARE(Describe(from), before);
    }
}

void NoReplaceRenameTest::MissingSourceFails()
{
    QTemporaryDir dir;
    QCOMPARE(platform::RenameNoReplace(dir.filePath(QStringLiteral("absent")).toStdString(),
                                       dir.filePath(QStringLiteral("to")).toStdString()),
             ENOENT);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("to"))));
}

void NoReplaceRenameTest::FolderRelativeNames()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("b")));
    Make(dir.filePath(QStringLiteral("a/x")), Entry::File, "x");
    Make(dir.filePath(QStringLiteral("b/x")), Entry::File, "kept");
    const int a = ::open(QFile::encodeName(dir.filePath(QStringLiteral("a"))).constData(), O_RDONLY | O_DIRECTORY);
    const int b = ::open(QFile::encodeName(dir.filePath(QStringLiteral("b"))).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(a >= 0 && b >= 0);
    QCOMPARE(platform::RenameNoReplaceAt(a, "x", b, "x"), EEXIST);
    QCOMPARE(platform::RenameNoReplaceAt(a, "x", b, "y"), 0);
    ::close(a);
    ::close(b);
    QCOMPARE(Describe(dir.filePath(QStringLiteral("b/x"))), QStringLiteral("file:kept"));
    QCOMPARE(Describe(dir.filePath(QStringLiteral("b/y"))), QStringLiteral("file:x"));
}

QTEST_GUILESS_MAIN(NoReplaceRenameTest)
#include "no_replace_rename_test.moc"
