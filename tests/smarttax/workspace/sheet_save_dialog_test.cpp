/*
 * Exports a calculated sheet through a real QFileDialog and checks the file that lands in a
 * temporary folder. The dialog blocks inside Export, so SaveDialogAnswer has to be set up
 * beforehand; its timer fires in the dialog's own event loop, fills in the folder, filter and
 * name, and accepts. The tests then compare the folder's file list and the first bytes or text of
 * the file with the typed name.
 */
#include "smarttax/workspace/smart_tax_workspace.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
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
    void BatchWorkbookEndsInXlsx_data();
    void BatchWorkbookEndsInXlsx();
};

namespace {

// The calculation finishes through the event loop, so the helper waits until it is done. A bonus
// of 36000 leaves 34,920.00 after tax, the amount looked for in the written files.
void CalculateBonus(SmartTaxWorkspace &workspace)
{
    workspace.OpenScenario(QStringLiteral("bonus"));
    workspace.findChild<QLineEdit *>(QStringLiteral("smartTaxInput_bonus"))->setText(QStringLiteral("36000"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY(!workspace.ResultHtml().isEmpty());
}

// Answers the next save dialog: in folder, under the filter at filterIndex,
// with the name typed; notes the dialog's filters.
class SaveDialogAnswer
{
public:
    // Must be created before the call that opens the dialog and outlive it, because the timer's
    // handler uses this object. The folder and the typed name are copied into the handler.
    SaveDialogAnswer(QObject *context, const QString &folder, int filterIndex, const QString &typed)
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, context, [this, folder, filterIndex, typed] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Ticks that come before the dialog is on screen do nothing; the next follows 5 ms
            // later.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped first, so one object answers one dialog.
            m_poll.stop();
            filters = dialog->nameFilters();
            dialog->setDirectory(folder);
            dialog->selectNameFilter(filters.value(filterIndex));
            // This is the object name of the name field in the dialog Qt draws itself.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            // Queued, so the dialog closes after this handler has returned. The call goes by name
            // because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        m_poll.start();
    }

    // Stays empty until a dialog was answered, so comparing it also proves that one appeared.
    QStringList filters;

private:
    QTimer m_poll;
};

}   // namespace

// Index 0 is the HTML filter and 1 the CSV filter. "sheet" under 1 becomes "sheet.csv", while
// "结果.csv" under 0 keeps its name and is written as CSV.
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
    SaveDialogAnswer answer(&workspace, folder.path(), filterIndex, typed);
    workspace.Export();
    QCOMPARE(answer.filters.size(), 2);
    const QString path = folder.filePath(written);
    // The status line shows the final path, so it tells the user which suffix was added.
    QCOMPARE(workspace.findChild<QLabel *>(QStringLiteral("smartTaxStatus"))->text(), QDir::toNativeSeparators(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QCOMPARE(content.startsWith(QStringLiteral("<!doctype html>")), html);
    QVERIFY(content.contains(QStringLiteral("34,920.00")));
    // Comparing the full listing also rules out a second file under the bare or a doubly suffixed
    // name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
}

// The suffix is added, not swapped: "批量.csv" gives "批量.csv.xlsx".
void SheetSaveDialogTest::BatchWorkbookEndsInXlsx_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name") << "批量" << "批量.xlsx";
    QTest::newRow("csv typed") << "批量.csv" << "批量.csv.xlsx";
}

// The batch page's result is a workbook whatever suffix is typed: the name
// always ends in .xlsx, so no other format is written under it.
void SheetSaveDialogTest::BatchWorkbookEndsInXlsx()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    auto *table = workspace.findChild<QTableWidget *>(QStringLiteral("smartTaxRecords"));
    QVERIFY(table);
    // Both rows the page starts with need an amount, otherwise the calculation would stop at the
    // unreadable cell.
    table->item(0, 0)->setText(QStringLiteral("300000"));
    table->item(1, 0)->setText(QStringLiteral("88000.50"));
    workspace.Calculate();
    QTRY_VERIFY(!workspace.IsCalculating());
    QVERIFY2(workspace.LastResult().ok, qPrintable(workspace.LastInputError()));
    QTemporaryDir folder;
    SaveDialogAnswer answer(&workspace, folder.path(), 0, typed);
    workspace.Export();
    QCOMPARE(answer.filters, QStringList {QStringLiteral("Excel 工作簿 (*.xlsx)")});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An .xlsx file is a ZIP archive, and these four bytes open a ZIP entry. The explicit length
    // makes the array hold exactly four bytes.
    QVERIFY(file.read(4) == QByteArray("PK\x03\x04", 4));
}

QTEST_MAIN(SheetSaveDialogTest)
#include "sheet_save_dialog_test.moc"
