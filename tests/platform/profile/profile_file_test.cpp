#include "platform/profile/profile_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The INI reader of the programs that link no Qt, read the way the profile
// API reads installation.ini and the setup program's roots file.
class ProfileFileTest : public QObject
{
    Q_OBJECT
private slots:
    void strings_data();
    void strings();
    void numbers_data();
    void numbers();
};

namespace {

QString Write(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("installation.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

}   // namespace

void ProfileFileTest::strings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QByteArray ini = "\xEF\xBB\xBF; comment\r\n[Install]\r\nEdition = customer \r\nPath=\"/opt/软件 目录\"\r\n"
                           "Edition=second\r\n[Other]\r\nKey=other\r\n";
    QTest::newRow("trimmed") << ini << "Install"
                             << "Edition"
                             << "customer";
    QTest::newRow("first match counts") << ini << "install"
                                        << "EDITION"
                                        << "customer";
    QTest::newRow("quotes dropped") << ini << "Install"
                                    << "Path"
                                    << "/opt/软件 目录";
    QTest::newRow("other section") << ini << "Other"
                                   << "Key"
                                   << "other";
    QTest::newRow("key of another section") << ini << "Install"
                                            << "Key"
                                            << "";
    QTest::newRow("missing section") << ini << "None"
                                     << "Key"
                                     << "";
    QTest::newRow("one quote kept") << QByteArray("[s]\nk=\"open\n") << "s"
                                    << "k"
                                    << "\"open";
}

void ProfileFileTest::strings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = Write(dir, content);
    QCOMPARE(QString::fromStdString(
                 platform::ReadProfileString(path.toStdString(), section.toStdString(), key.toStdString())),
             value);
}

void ProfileFileTest::numbers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qlonglong>("number");
    QTest::newRow("plain") << QByteArray("k=1") << 1LL;
    QTest::newRow("leading digits") << QByteArray("k=12abc") << 12LL;
    QTest::newRow("negative") << QByteArray("k=-3") << -3LL;
    QTest::newRow("no digits") << QByteArray("k=abc") << 0LL;
    QTest::newRow("missing key") << QByteArray("other=5") << 99LL;
}

void ProfileFileTest::numbers()
{
    QFETCH(QByteArray, line);
    QFETCH(qlonglong, number);
    QTemporaryDir dir;
    const QString path = Write(dir, "[roots]\n" + line + "\n");
    QCOMPARE(platform::ReadProfileInt(path.toStdString(), "roots", "k", 99), number);
    QCOMPARE(platform::ReadProfileInt(dir.filePath(QStringLiteral("none.ini")).toStdString(), "roots", "k", 99), 99LL);
}

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "profile_file_test.moc"
