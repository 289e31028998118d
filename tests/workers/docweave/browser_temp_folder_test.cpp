#include "workers/docweave/browser_temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The browser's temporary folder goes with its links, never with what they
// point to: the browser may leave links in it, and a folder of the worker's
// name may itself be a link planted in a shared /tmp.
class BrowserTempFolderTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void EndsWithoutFollowingLinks();
    void LeftOversWithoutFollowingLinks();

private:
    // A folder outside with a file that must survive.
    QString Outside(const QString &name);
    std::unique_ptr<QTemporaryDir> m_base;
};

namespace {

bool Write(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("keep") == 4;
}

} // namespace

void BrowserTempFolderTest::init()
{
    // Short, so the folders are made in it rather than in /tmp.
    m_base = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/btf-XXXXXX"));
    QVERIFY(m_base->isValid());
}

QString BrowserTempFolderTest::Outside(const QString &name)
{
    const QString folder = m_base->filePath(name);
    if (!QDir().mkpath(folder) || !Write(QDir(folder).filePath(QStringLiteral("keep.txt"))))
        return QString();
    return folder;
}

void BrowserTempFolderTest::EndsWithoutFollowingLinks()
{
    const QString outside = Outside(QStringLiteral("outside"));
    QVERIFY(!outside.isEmpty());
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_base->filePath(QStringLiteral("worker"))));
    QVERIFY(QDir().mkpath(m_base->filePath(QStringLiteral("worker"))));
    QString path;
    {
        BrowserTempFolder temp;
        QVERIFY(temp.IsValid());
        path = temp.Path();
        QCOMPARE(QFileInfo(path).absolutePath(), m_base->filePath(QStringLiteral("worker")));
        QVERIFY(QDir(path).mkpath(QStringLiteral("profile/Default")));
        QVERIFY(QFile::link(outside, QDir(path).filePath(QStringLiteral("profile/Default/linked"))));
        QVERIFY(QFile::link(outside, QDir(path).filePath(QStringLiteral("linked"))));
    }
    qputenv("TMPDIR", before);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QFileInfo::exists(QDir(outside).filePath(QStringLiteral("keep.txt"))));
}

void BrowserTempFolderTest::LeftOversWithoutFollowingLinks()
{
    const qint64 worker = QCoreApplication::applicationPid() + 1;
    const QString prefix = QStringLiteral("zembrak-word-%1-").arg(worker);
    const QString inner = Outside(QStringLiteral("inner-target"));
    const QString planted = Outside(QStringLiteral("planted-target"));
    QVERIFY(!inner.isEmpty() && !planted.isEmpty());
    // A folder the worker left, with a link inside to a folder outside.
    const QString left = m_base->filePath(prefix + QStringLiteral("aB3dE6"));
    QVERIFY(QDir().mkpath(QDir(left).filePath(QStringLiteral("profile"))));
    QVERIFY(QFile::link(inner, QDir(left).filePath(QStringLiteral("profile/linked"))));
    // A link that carries the worker's folder name.
    const QString link = m_base->filePath(prefix + QStringLiteral("Link99"));
    QVERIFY(QFile::link(planted, link));

    BrowserTempFolder::RemoveLeftBy(worker, m_base->path());
    QVERIFY(!QFileInfo::exists(left));
    QVERIFY(QFileInfo::exists(QDir(inner).filePath(QStringLiteral("keep.txt"))));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(QDir(planted).filePath(QStringLiteral("keep.txt"))));
}

QTEST_GUILESS_MAIN(BrowserTempFolderTest)
#include "browser_temp_folder_test.moc"
