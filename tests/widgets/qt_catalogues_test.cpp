#include "widgets/qt_catalogues.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

QStringList MenuTexts(QLineEdit &edit)
{
    QStringList texts;
    QScopedPointer<QMenu> menu(edit.createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

QStringList HeaderTexts(QFileDialog &dialog)
{
    QStringList texts;
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view || !view->model())
        return texts;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        texts << view->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QString LabelText(QFileDialog &dialog, const char *name)
{
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

class QtCataloguesTest : public QObject
{
    Q_OBJECT
private slots:
    // A missing catalogue installs nothing and Qt's English stays.
    void missingCatalogueLeavesEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(!InstallQtCatalogue(empty.path()));
        QLineEdit edit;
        QVERIFY2(MenuTexts(edit).contains(QStringLiteral("&Copy")), qPrintable(MenuTexts(edit).join(' ')));
    }

    void chineseTexts_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::newRow("edit menu copy") << "menu" << QStringLiteral("复制(&C)");
        QTest::newRow("edit menu paste") << "menu" << QStringLiteral("粘贴(&P)");
        QTest::newRow("edit menu select all") << "menu" << QStringLiteral("全选");
        QTest::newRow("name column") << "header" << QStringLiteral("名称");
        QTest::newRow("date column") << "header" << QStringLiteral("修改日期");
        QTest::newRow("look in") << "lookInLabel" << QStringLiteral("查找范围：");
        QTest::newRow("file name") << "fileNameLabel" << QStringLiteral("文件名称(&N)：");
        QTest::newRow("file type") << "fileTypeLabel" << QStringLiteral("文件类型：");
    }
    void chineseTexts()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        const auto catalogue = InstallQtCatalogue();
        QVERIFY2(catalogue, qPrintable(QtCatalogueFolder()));
        QStringList seen;
        if (where == QLatin1String("menu")) {
            QLineEdit edit;
            seen = MenuTexts(edit);
        } else {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.show();
            seen = where == QLatin1String("header") ? HeaderTexts(dialog)
                                                    : QStringList {LabelText(dialog, where.toLatin1().constData())};
            dialog.close();
        }
        QVERIFY2(seen.contains(text), qPrintable(seen.join(QLatin1Char('|'))));
    }

    // Removing the returned translator brings the English back.
    void catalogueLivesWithItsTranslator()
    {
        {
            const auto catalogue = InstallQtCatalogue();
            QVERIFY(catalogue);
        }
        QLineEdit edit;
        QVERIFY(MenuTexts(edit).contains(QStringLiteral("&Copy")));
    }
};

QTEST_MAIN(QtCataloguesTest)
#include "qt_catalogues_test.moc"
