#include "vavorari/inline_preview_widget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class InlinePreviewWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void Loads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("upper-case suffix") << "r.HTM" << QByteArray("<p>x</p>") << QString();
        QTest::newRow("text file") << "r.txt" << QByteArray("x") << QStringLiteral("无法读取 HTML 报告，请重新生成。");
        QTest::newRow("missing") << "" << QByteArray() << QStringLiteral("无法读取 HTML 报告，请重新生成。");
        QTest::newRow("folder") << "dir.html" << QByteArray() << QStringLiteral("无法读取 HTML 报告，请重新生成。");
        QTest::newRow("blank") << "blank.html" << QByteArray(" \n\t\n")
                               << QStringLiteral("HTML 报告为空或读取失败，请重新生成。");
    }
    void Loads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString path = dir.filePath(name.isEmpty() ? QStringLiteral("gone.html") : name);
        if (name == QLatin1String("dir.html")) {
            QDir(dir.path()).mkdir(name);
        } else if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        InlinePreviewWidget preview;
        QCOMPARE(preview.objectName(), QStringLiteral("inlinePreview"));
        QString message = QStringLiteral("old");
        const bool ok = preview.LoadReport(path, &message);
        QCOMPARE(ok, error.isEmpty());
        QCOMPARE(message, error);
        QCOMPARE(preview.ReportPath(), ok ? QFileInfo(path).absoluteFilePath() : QString());
        QVERIFY(preview.isHidden());
    }
};

QTEST_MAIN(InlinePreviewWidgetTest)
#include "inline_preview_widget_test.moc"
