/*
 * Checks which paths a file slot accepts and when it announces a change, giving it paths directly
 * and counting its signals.
 */
#include "vavorari/file_slot_widget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

FileRequirement Statements()
{
    FileRequirement requirement;
    requirement.id = QStringLiteral("financial-statements");
    requirement.acceptedSuffixes = QStringList {QStringLiteral("xlsx"), QStringLiteral("xls")};
    return requirement;
}

}   // namespace

class FileSlotWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void AcceptsBySuffix()
    {
        FileSlotWidget slot(Statements());
        QCOMPARE(slot.objectName(), QStringLiteral("fileSlot"));
        QSignalSpy changes(&slot, &FileSlotWidget::FileChanged);
        // The suffix matches regardless of case, and the second signal argument carries the path.
        slot.SetFile(QStringLiteral("/data/报表.XLSX"));
        QCOMPARE(slot.FilePath(), QStringLiteral("/data/报表.XLSX"));
        // Setting the same path again is no change and sends no signal.
        slot.SetFile(QStringLiteral("/data/报表.XLSX"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toString(), QStringLiteral("financial-statements"));
        // A refused file leaves the earlier one in place, silently.
        slot.SetFile(QStringLiteral("/data/notes.csv"));
        QCOMPARE(slot.FilePath(), QStringLiteral("/data/报表.XLSX"));
        QCOMPARE(changes.size(), 1);
        slot.Clear();
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[1][1].toString(), QString());
        slot.Clear();
        QCOMPARE(changes.size(), 2);
    }

    void RefusedOnAnEmptySlot_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("no suffix") << "README";
        QTest::newRow("folder named like a workbook") << "folder.xlsx";
        QTest::newRow("other suffix") << "a.pdf";
    }
    void RefusedOnAnEmptySlot()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        // A real folder with an accepted suffix, so the suffix alone cannot be what refuses it.
        QDir(dir.path()).mkdir(QStringLiteral("folder.xlsx"));
        FileSlotWidget slot(Statements());
        QSignalSpy changes(&slot, &FileSlotWidget::FileChanged);
        slot.SetFile(dir.filePath(relative));
        QVERIFY(!slot.HasFile());
        // Unlike a refusal on a filled slot, this one does send a signal, with an empty path.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][1].toString(), QString());
    }
};

// Supplies the application object that must exist before a widget is built.
QTEST_MAIN(FileSlotWidgetTest)
#include "file_slot_widget_test.moc"
