#include "app/desktop_startup.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

// The start-up's translators together: Qt's catalogue for everything Qt
// shows, the button translator's own texts wherever it has one.
class DesktopTranslatorsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_translators = InstallDesktopTranslators();
        QVERIFY(m_translators.qtCatalogue);
        QVERIFY(m_translators.buttons);
    }

    void translate_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        // Only Qt's catalogue knows these.
        QTest::newRow("name column") << QByteArray("QFileSystemModel") << QByteArray("Name") << QStringLiteral("名称");
        QTest::newRow("date column") << QByteArray("QFileSystemModel") << QByteArray("Date Modified")
                                     << QStringLiteral("修改日期");
        QTest::newRow("computer") << QByteArray("QFileSystemModel") << QByteArray("Computer") << QStringLiteral("计算机");
        QTest::newRow("directory") << QByteArray("QFileDialog") << QByteArray("Directory:") << QStringLiteral("目录：");
        QTest::newRow("copy") << QByteArray("QLineEdit") << QByteArray("&Copy") << QStringLiteral("复制(&C)");
        QTest::newRow("select all") << QByteArray("QLineEdit") << QByteArray("Select All") << QStringLiteral("全选");
        // Both know these: the button translator's text wins.
        QTest::newRow("file name") << QByteArray("QFileDialog") << QByteArray("File &name:")
                                   << QStringLiteral("文件名：");
        QTest::newRow("discard") << QByteArray("QPlatformTheme") << QByteArray("Discard") << QStringLiteral("放弃");
        QTest::newRow("yes") << QByteArray("QPlatformTheme") << QByteArray("&Yes") << QStringLiteral("是");
        QTest::newRow("replace question") << QByteArray("QFileDialog")
                                          << QByteArray("%1 already exists.\nDo you want to replace it?")
                                          << QStringLiteral("%1 已存在。\n是否替换？");
    }
    void translate()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, expected);
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), expected);
    }

    void fileDialogReadsChinese()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view && view->model());
        QStringList headers;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            headers << view->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(headers.contains(QStringLiteral("名称")) && headers.contains(QStringLiteral("修改日期")),
                 qPrintable(headers.join('|')));
        auto *fileName = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(fileName);
        QCOMPARE(fileName->text(), QStringLiteral("文件名："));
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("查找范围："));
    }

    void editMenuReadsChinese()
    {
        QLineEdit edit;
        QScopedPointer<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        for (const QString &wanted : {QStringLiteral("撤消(&U)"), QStringLiteral("剪切(&T)"),
                                      QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)"),
                                      QStringLiteral("删除"), QStringLiteral("全选")})
            QVERIFY2(texts.contains(wanted), qPrintable(texts.join('|')));
    }

    void messageBoxButtons()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tarvic2.0"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否"));
        QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("放弃"));
    }

private:
    DesktopTranslators m_translators;
};

QTEST_MAIN(DesktopTranslatorsTest)
#include "desktop_translators_test.moc"
