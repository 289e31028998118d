#include "workers/docweave/job_input.h"
#include "workers/docweave/job_spool.h"
#include "workers/docweave/owned_job_directory.h"

#include "platform/handles/directory_handle.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

const QString kArea = QStringLiteral(".vlk-word-finished-v1");

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The state an owner leaves when it dies: directory, marker and a .job file
// nobody holds.
QString AbandonedJob(const QString &root, const QByteArray &tokenOverride = QByteArray())
{
    const QString name = QStringLiteral("zembrak-export-") + QUuid::createUuid().toString(QUuid::Id128)
        + QStringLiteral("-Ab12Cd");
    QDir(root).mkdir(name);
    const QString dir = QDir(root).filePath(name);
    QFile(dir).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    WriteFile(QDir(dir).filePath(QStringLiteral(".vlk-word-owner")), name.toLatin1());
    WriteFile(QDir(dir).filePath(QStringLiteral("input.u16")), QByteArray("h\0", 2));
    const QString area = JobSpool::FinishedArea(root, true);
    const QByteArray token = tokenOverride.isNull() ? JobSpool::JobToken(platform::StatPath(dir), name) : tokenOverride;
    WriteFile(QDir(area).filePath(name + QStringLiteral(".job")), token);
    return name;
}

QByteArray Block(const QByteArray &json)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << quint32(json.size());
    out.append(json);
    return out;
}

QByteArray U32(quint32 value)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << value;
    return out;
}

} // namespace

class JobSpoolTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void OwnedJobIsRegisteredAndRemoved();
    void LiveJobIsNotSwept();
    void AbandonedJobIsSwept();
    void JobDeletedByHand();
    void OversizedTokenRefreshesTheTime();
    void LinkInsideIsRemovedNotFollowed();
    void ClosedSubfolderIsRemoved();
    void SettledPublishRecord();
    void UnsettledPublishRecordKeepsMarkerAndRecord();
    void PartThatIsAFolderLeavesThePublishUnsettled();
    void AreaOpenToOthersIsRefused();
    void JobInput_data();
    void JobInput();
    void Utf8Limit();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void JobSpoolTest::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
}

void JobSpoolTest::OwnedJobIsRegisteredAndRemoved()
{
    QString path;
    QString name;
    {
        OwnedJobDirectory job(m_root->path());
        QVERIFY(job.IsOk());
        path = job.Path();
        name = job.Name();
        QVERIFY(JobSpool::IsOwnedJobName(name));
        QVERIFY(JobSpool::IsOwnedJobDirectory(path));
        QVERIFY(job.Token().startsWith(("word-job-v1/" + name + "/").toLatin1()));
        QFile registration(QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job")));
        QVERIFY(registration.open(QIODevice::ReadOnly));
        QCOMPARE(registration.readAll(), job.Token());
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());   // no group or other bits
        WriteFile(QDir(path).filePath(QStringLiteral("ready.docx")), "PK");
        QDir(path).mkdir(QStringLiteral("zembrak-word-abcdef"));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(m_root->filePath(kArea)).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void JobSpoolTest::LiveJobIsNotSwept()
{
    OwnedJobDirectory job(m_root->path());
    QVERIFY(job.IsOk());
    JobSpool::CleanFinishedJobs(m_root->path());
    OwnedJobDirectory second(m_root->path());   // its creation sweeps too
    QVERIFY(second.IsOk());
    QVERIFY(QFileInfo(job.Path()).isDir());
}

void JobSpoolTest::AbandonedJobIsSwept()
{
    const QString name = AbandonedJob(m_root->path());
    QDir(m_root->filePath(name)).mkpath(QStringLiteral("zembrak-word-abcdef/profile/Default"));
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(!QFileInfo::exists(m_root->filePath(name)));
    QVERIFY(!QFileInfo::exists(QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job"))));
}

void JobSpoolTest::JobDeletedByHand()
{
    const QString name = AbandonedJob(m_root->path());
    QVERIFY(QDir(m_root->filePath(name)).removeRecursively());
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(!QFileInfo::exists(QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job"))));
}

void JobSpoolTest::OversizedTokenRefreshesTheTime()
{
    const QString name = AbandonedJob(m_root->path(), QByteArray(300, 'w'));
    const QString registration = QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job"));
    QFile file(registration);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(QFileInfo(m_root->filePath(name)).isDir());
    QVERIFY(QFileInfo(registration).lastModified() > old.addDays(2));
}

void JobSpoolTest::LinkInsideIsRemovedNotFollowed()
{
    QTemporaryDir outside;
    WriteFile(QDir(outside.path()).filePath(QStringLiteral("keep.txt")), "keep");
    const QString name = AbandonedJob(m_root->path());
    QVERIFY(QFile::link(outside.path(), QDir(m_root->filePath(name)).filePath(QStringLiteral("junction"))));
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(!QFileInfo::exists(m_root->filePath(name)));
    QVERIFY(QFileInfo::exists(QDir(outside.path()).filePath(QStringLiteral("keep.txt"))));
}

void JobSpoolTest::ClosedSubfolderIsRemoved()
{
    const QString name = AbandonedJob(m_root->path());
    const QString sub = QDir(m_root->filePath(name)).filePath(QStringLiteral("closed"));
    QDir().mkpath(sub);
    WriteFile(QDir(sub).filePath(QStringLiteral("readonly.txt")), "r");
    QFile(QDir(sub).filePath(QStringLiteral("readonly.txt"))).setPermissions(QFileDevice::ReadOwner);
    QFile(sub).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(!QFileInfo::exists(m_root->filePath(name)));
}

void JobSpoolTest::SettledPublishRecord()
{
    QTemporaryDir destination;
    const QString name = AbandonedJob(m_root->path());
    const QString job = m_root->filePath(name);
    const QString staging = QDir(destination.path()).filePath(JobSpool::PublishDirectoryPrefix(job) + QStringLiteral("Xy12Z9"));
    QVERIFY(QDir().mkdir(staging));
    WriteFile(QDir(staging).filePath(QStringLiteral("report.part")), "partial");
    const QJsonObject record{
        {"directory", staging},
        {"directory_id", JobSpool::FileIdentityString(platform::StatPath(staging), true)},
        {"part_id", JobSpool::FileIdentityString(platform::StatPath(QDir(staging).filePath("report.part")), false)}};
    WriteFile(QDir(job).filePath(QStringLiteral(".publish-recovery")), QJsonDocument(record).toJson());
    JobSpool::CleanFinishedJobs(m_root->path());
    QVERIFY(!QFileInfo::exists(staging));
    QVERIFY(!QFileInfo::exists(job));
}

void JobSpoolTest::UnsettledPublishRecordKeepsMarkerAndRecord()
{
    const QString name = AbandonedJob(m_root->path());
    const QString job = m_root->filePath(name);
    // The recorded staging folder's parent cannot be read, so the publish
    // cannot be shown finished.
    const QString staging = QStringLiteral("/nonexistent-qrx-folder/") + JobSpool::PublishDirectoryPrefix(job)
        + QStringLiteral("Xy12Z9");
    const QJsonObject record{{"directory", staging}, {"directory_id", "1/2/3/4/5"}, {"part_id", "1/2/4/4/5"}};
    WriteFile(QDir(job).filePath(QStringLiteral(".publish-recovery")), QJsonDocument(record).toJson());
    JobSpool::CleanFinishedJobs(m_root->path());
    QCOMPARE(QDir(job).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{".publish-recovery", ".vlk-word-owner"}));
    QVERIFY(QFileInfo::exists(QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job"))));
}

// A "report.part" that is a folder cannot be the recorded copy nor be
// shown gone: the publish stays unsettled and nothing of it is deleted.
void JobSpoolTest::PartThatIsAFolderLeavesThePublishUnsettled()
{
    QTemporaryDir destination;
    const QString name = AbandonedJob(m_root->path());
    const QString job = m_root->filePath(name);
    const QString staging = QDir(destination.path()).filePath(JobSpool::PublishDirectoryPrefix(job) + QStringLiteral("Xy12Z9"));
    QVERIFY(QDir().mkpath(QDir(staging).filePath(QStringLiteral("report.part"))));
    const QJsonObject record{{"directory", staging},
                             {"directory_id", JobSpool::FileIdentityString(platform::StatPath(staging), true)},
                             {"part_id", "1/2/3/4/5"}};
    WriteFile(QDir(job).filePath(QStringLiteral(".publish-recovery")), QJsonDocument(record).toJson());
    JobSpool::CleanFinishedJobs(m_root->path());
    QCOMPARE(QDir(job).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{".publish-recovery", ".vlk-word-owner"}));
    QVERIFY(QFileInfo::exists(QDir(m_root->filePath(kArea)).filePath(name + QStringLiteral(".job"))));
    QVERIFY(QFileInfo(QDir(staging).filePath(QStringLiteral("report.part"))).isDir());
}

void JobSpoolTest::AreaOpenToOthersIsRefused()
{
    QVERIFY(QDir(m_root->path()).mkdir(kArea));
    QFile(m_root->filePath(kArea)).setPermissions(QFileDevice::Permissions(0x7777));
    QVERIFY(JobSpool::FinishedArea(m_root->path(), true).isEmpty());
    OwnedJobDirectory job(m_root->path());
    QVERIFY(!job.IsOk());
}

void JobSpoolTest::JobInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("appendix");   // null: no appendix.dat
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("tables");
    const QByteArray html("<\0h\0>\0", 6);
    const QByteArray table = Block(R"({"kind":"table"})");
    const QByteArray row = Block(R"([{"text":"a"}])");
    QTest::newRow("html only") << html << QByteArray() << true << 0;
    QTest::newRow("odd size") << QByteArray("<\0h", 3) << QByteArray() << false << 0;
    QTest::newRow("empty input") << QByteArray("") << QByteArray() << false << 0;
    QTest::newRow("zero tables") << html << U32(0) << true << 0;
    QTest::newRow("one table with a row") << html << U32(1) + table + QByteArray(1, 1) + U32(1) + row << true << 1;
    QTest::newRow("three tables in ten bytes") << html << U32(3) + QByteArray(6, 0) << false << 0;
    QTest::newRow("no rows flag but two rows") << html << U32(1) + table + QByteArray(1, 0) + U32(2) + row + row << false << 0;
    QTest::newRow("a byte after the last table") << html << U32(1) + table + QByteArray(1, 0) + U32(0) + "x" << false << 0;
    QTest::newRow("descriptor not an object") << html << U32(1) + row + QByteArray(1, 0) + U32(0) << false << 0;
    QTest::newRow("block of length 0") << html << U32(1) + U32(0) + QByteArray(8, 0) << false << 0;
}

void JobSpoolTest::JobInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, appendix);
    QFETCH(bool, loads);
    QFETCH(int, tables);
    WriteFile(m_root->filePath(QStringLiteral("input.u16")), input);
    if (!appendix.isNull())
        WriteFile(m_root->filePath(QStringLiteral("appendix.dat")), appendix);
    QString html;
    QJsonArray parsed;
    bool hasAppendix = false;
    QCOMPARE(LoadJobInput(m_root->path(), &html, &parsed, &hasAppendix), loads);
    if (loads) {
        QCOMPARE(html, QStringLiteral("<h>"));
        QCOMPARE(hasAppendix, !appendix.isNull());
        QCOMPARE(parsed.size(), tables);
        if (tables == 1)
            QCOMPARE(parsed.at(0).toObject().value("rows").toArray().at(0).toArray().at(0).toObject().value("text").toString(),
                     QStringLiteral("a"));
    }
}

void JobSpoolTest::Utf8Limit()
{
    QVERIFY(FitsUtf8Limit(QString(44739242, QChar(0x4E2D))));
    QVERIFY(FitsUtf8Limit(QString(44739243, QLatin1Char('a'))));
    QVERIFY(!FitsUtf8Limit(QString(44739243, QChar(0x4E2D))));   // 134,217,729 bytes
    // A file larger than 256 MiB is refused before it is read.
    QFile big(m_root->filePath(QStringLiteral("input.u16")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(268435458));
    big.close();
    QString html;
    QJsonArray tables;
    bool hasAppendix = false;
    QVERIFY(!LoadJobInput(m_root->path(), &html, &tables, &hasAppendix));
}

QTEST_GUILESS_MAIN(JobSpoolTest)
#include "job_spool_test.moc"
