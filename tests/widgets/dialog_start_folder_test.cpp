#include "widgets/dialog_start_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The start folder follows HOME and the XDG configuration the test sets up.
class DialogStartFolderTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral(".config"))));
        QDir::setCurrent(QStringLiteral("/"));   // the working folder is never the answer
    }

    void startFolder_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("expected");   // relative to HOME; "/..." absolute
        QTest::newRow("documents, no name") << true << QString() << QStringLiteral("Documents");
        QTest::newRow("no documents, no name") << false << QString() << QString();
        QTest::newRow("documents, bare name") << true << QStringLiteral("采购比价.html")
                                              << QStringLiteral("Documents/采购比价.html");
        QTest::newRow("no documents, bare name") << false << QStringLiteral("采购比价.html")
                                                 << QStringLiteral("采购比价.html");
        QTest::newRow("relative folder kept below") << true << QStringLiteral("报告/a.html")
                                                    << QStringLiteral("Documents/报告/a.html");
        QTest::newRow("absolute name kept") << true << QStringLiteral("/srv/out/a.html")
                                            << QStringLiteral("/srv/out/a.html");
    }
    void startFolder()
    {
        QFETCH(bool, documents);
        QFETCH(QString, proposed);
        QFETCH(QString, expected);
        if (documents)
            QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Documents")));
        const QString want = expected.startsWith(QLatin1Char('/'))
            ? expected
            : QDir::cleanPath(QDir(m_home->path()).filePath(expected));
        QCOMPARE(QDir::cleanPath(InDialogStartFolder(proposed)), want);
        if (proposed.isEmpty())
            QCOMPARE(QDir::cleanPath(DialogStartFolder()), want);
    }

private:
    QScopedPointer<QTemporaryDir> m_home;
};

QTEST_GUILESS_MAIN(DialogStartFolderTest)
#include "dialog_start_folder_test.moc"
