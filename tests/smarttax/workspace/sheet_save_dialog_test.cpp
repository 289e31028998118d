#include "smarttax/workspace/smart_tax_workspace.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The sheet saved through the real save dialog: a bare name takes the suffix
// of the filter chosen there; a name typed with a suffix is written as it
// stands, in the format that suffix names.
class SheetSaveDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void ChosenFilterDecidesTheFormat_data();
    void ChosenFilterDecidesTheFormat();
};

namespace {

void CalculateBonus(SmartTaxWorkspace &workspace)
{
    workspace.OpenScenario(QStringLiteral("bonus"));
    workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_bonus"))->setText(QStringLiteral("36000"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(!workspace.ResultHtml().isEmpty());
}

}   // namespace

void SheetSaveDialogTest::ChosenFilterDecidesTheFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("html");
    QTest::newRow("html") << "sheet" << 0 << "sheet.html" << true;
    QTest::newRow("csv") << "sheet" << 1 << "sheet.csv" << false;
    QTest::newRow("csv typed under the html filter") << "结果.csv" << 0 << "结果.csv" << false;
    QTest::newRow("html typed under the csv filter") << "结果.html" << 1 << "结果.html" << true;
    QTest::newRow("htm typed") << "结果.htm" << 0 << "结果.htm" << true;
}

void SheetSaveDialogTest::ChosenFilterDecidesTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(bool, html);
    SmartTaxWorkspace workspace;
    workspace.resize(1100, 760);
    workspace.show();
    CalculateBonus(workspace);
    QTemporaryDir folder;
    QStringList filters;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &workspace, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        filters = dialog->nameFilters();
        dialog->setDirectory(folder.path());
        dialog->selectNameFilter(filters.value(filterIndex));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll.start();
    workspace.Export();
    QCOMPARE(filters.size(), 2);
    const QString path = folder.filePath(written);
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(), QDir::toNativeSeparators(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QCOMPARE(content.startsWith(QStringLiteral("<!doctype html>")), html);
    QVERIFY(content.contains(QStringLiteral("34,920.00")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
}

QTEST_MAIN(SheetSaveDialogTest)
#include "sheet_save_dialog_test.moc"
