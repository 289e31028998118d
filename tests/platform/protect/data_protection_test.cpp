#include "platform/protect/data_protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace protect = platform::protect;

class DataProtectionTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void RoundTripMakesAPrivateKey();
    void FlippedBytesRefused_data();
    void FlippedBytesRefused();
    void ForeignKeyRefused();
    void OpenKeyRefused();
    void WrongSizeKeyRefused();

private:
    std::string Protect(const std::string &plain);
    std::unique_ptr<QTemporaryDir> m_local;
};

void DataProtectionTest::init()
{
    m_local = std::make_unique<QTemporaryDir>();
    qputenv("LOCALAPPDATA", QFile::encodeName(m_local->path()));
}

std::string DataProtectionTest::Protect(const std::string &plain)
{
    std::string blob;
    std::string error;
    if (!protect::ProtectData(plain, "Zembrak account", &blob, &error))
        qWarning("%s", error.c_str());
    return blob;
}

void DataProtectionTest::RoundTripMakesAPrivateKey()
{
    const std::string secret = "{\"batchKey\":\"k\"}";
    const std::string blob = Protect(secret);
    QVERIFY(!blob.empty());
    QCOMPARE(blob.compare(0, 4, "ZKDP"), 0);
    QVERIFY(blob.find("batchKey") == std::string::npos);   // nothing readable
    QVERIFY(blob.find("Zembrak account") != std::string::npos);   // the description is not secret

    const QString key = QString::fromStdString(protect::UserKeyPath());
    QCOMPARE(key, m_local->path() + QStringLiteral("/ZembrakVavorari/protect/user.key"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(key).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0600);
    QCOMPARE(int(status.st_size), 32);
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(key).path()).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0700);

    std::string plain;
    std::string description;
    std::string error;
    QVERIFY2(protect::UnprotectData(blob, &plain, &description, &error), error.c_str());
    QCOMPARE(plain, secret);
    QCOMPARE(description, std::string("Zembrak account"));
    // Two blobs of the same data differ (a fresh nonce each time).
    QVERIFY(Protect(secret) != blob);
}

void DataProtectionTest::FlippedBytesRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("magic") << 0;
    QTest::newRow("nonce") << 6;
    QTest::newRow("description") << 22;
    QTest::newRow("ciphertext") << -20;
    QTest::newRow("tag") << -1;
}

void DataProtectionTest::FlippedBytesRefused()
{
    QFETCH(int, offset);
    std::string blob = Protect("payroll record");
    const std::size_t at = offset >= 0 ? std::size_t(offset) : blob.size() + std::size_t(offset);
    blob[at] = char(blob[at] ^ 0x01);
    std::string plain = "stale";
    std::string description;
    std::string error;
    QVERIFY(!protect::UnprotectData(blob, &plain, &description, &error));
    QVERIFY(!error.empty());
    QVERIFY(plain.empty() || plain == "stale");
    QVERIFY(!protect::UnprotectData(blob.substr(0, 10), &plain, &description, &error));
}

void DataProtectionTest::ForeignKeyRefused()
{
    const std::string blob = Protect("payroll record");
    // Another user's key (here: another key in the same place) cannot read it.
    QFile key(QString::fromStdString(protect::UserKeyPath()));
    QVERIFY(key.open(QIODevice::ReadWrite));
    QByteArray bytes = key.readAll();
    bytes[0] = char(bytes[0] ^ 0x55);
    key.seek(0);
    key.write(bytes);
    key.close();
    std::string plain;
    std::string description;
    std::string error;
    QVERIFY(!protect::UnprotectData(blob, &plain, &description, &error));
}

void DataProtectionTest::OpenKeyRefused()
{
    const std::string blob = Protect("payroll record");
    const QByteArray path = QFile::encodeName(QString::fromStdString(protect::UserKeyPath()));
    QCOMPARE(::chmod(path.constData(), 0644), 0);
    std::string plain;
    std::string description;
    std::string error;
    QVERIFY(!protect::UnprotectData(blob, &plain, &description, &error));
    QVERIFY(!protect::ProtectData("x", "Zembrak account", &plain, &error));
    // A folder open to others is refused too.
    QCOMPARE(::chmod(path.constData(), 0600), 0);
    QVERIFY(protect::UnprotectData(blob, &plain, &description, &error));
    QCOMPARE(::chmod(QFile::encodeName(QFileInfo(QString::fromLocal8Bit(path)).path()).constData(), 0755), 0);
    QVERIFY(!protect::UnprotectData(blob, &plain, &description, &error));
}

void DataProtectionTest::WrongSizeKeyRefused()
{
    const std::string blob = Protect("payroll record");
    QFile key(QString::fromStdString(protect::UserKeyPath()));
    QVERIFY(key.open(QIODevice::Append));
    key.write("x");
    key.close();
    std::string plain;
    std::string description;
    std::string error;
    QVERIFY(!protect::UnprotectData(blob, &plain, &description, &error));
}

QTEST_GUILESS_MAIN(DataProtectionTest)
#include "data_protection_test.moc"
