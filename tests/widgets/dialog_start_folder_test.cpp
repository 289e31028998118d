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
        QTest::addColumn<QString>("documents");   // "folder", "file" or "" (none)
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("expected");   // relative to HOME; "/..." absolute
        QTest::newRow("documents, no name") << "folder" << QString() << QStringLiteral("Documents");
        QTest::newRow("no documents, no name") << "" << QString() << QString();
        QTest::newRow("documents, bare name") << "folder" << QStringLiteral("采购比价.html")
                                              << QStringLiteral("Documents/采购比价.html");
        QTest::newRow("no documents, bare name") << "" << QStringLiteral("采购比价.html")
                                                 << QStringLiteral("采购比价.html");
        QTest::newRow("relative folder kept below") << "folder" << QStringLiteral("报告/a.html")
                                                    << QStringLiteral("Documents/报告/a.html");
        // A file where the documents folder should be is no place to start.
        QTest::newRow("documents a file, no name") << "file" << QString() << QString();
        QTest::newRow("documents a file, bare name") << "file" << QStringLiteral("采购比价.html")
                                                     << QStringLiteral("采购比价.html");
        QTest::newRow("absolute name kept") << "folder" << QStringLiteral("/srv/out/a.html")
                                            << QStringLiteral("/srv/out/a.html");
    }
    void startFolder()
    {
        QFETCH(QString, documents);
        QFETCH(QString, proposed);
        QFETCH(QString, expected);
        if (documents == QLatin1String("folder"))
            QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("Documents")));
        if (documents == QLatin1String("file")) {
            QFile file(m_home->filePath(QStringLiteral("Documents")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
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
