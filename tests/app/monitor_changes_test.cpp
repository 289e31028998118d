#include "app/desktop_display_policy.h"
#include "app/monitor_changes.h"
#include "widgets/adaptive_window.h"

#include <QDialog>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>

using namespace DesktopDisplayPolicy;

class MonitorChangesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void MismatchIsShownOnShow();
    void ChangeAsksForRestartOnce();
    void RefitClampsAndCentres();
    void MaximisedWindowIsLeftAlone();
};

void MonitorChangesTest::init()
{
    DisplayStartupState::Instance() = DisplayStartupState();
}

void MonitorChangesTest::MismatchIsShownOnShow()
{
    DisplayStartupState::Instance().namedMap = true;
    DisplayStartupState::Instance().effectiveMapVerified = false;
    MonitorChanges watch(nullptr);
    qApp->installEventFilter(&watch);
    QMainWindow window;
    window.show();
    qApp->removeEventFilter(&watch);
    QCOMPARE(window.statusBar()->currentMessage(), MapMismatchMessage());
}

void MonitorChangesTest::ChangeAsksForRestartOnce()
{
    MonitorChanges watch(nullptr);
    QMainWindow window;
    window.show();
    watch.ScheduleRecheck();
    watch.ScheduleRecheck();   // bursts merge into one probe
    QVERIFY(watch.IsPending());
    // The probe cannot read the monitors here, which counts as a change.
    QTRY_VERIFY(DisplayStartupState::Instance().restartRequired);
    QVERIFY(!watch.IsPending());
    QCOMPARE(window.statusBar()->currentMessage(), RestartMessage());
    watch.ScheduleRecheck();
    QVERIFY(!watch.IsPending());   // nothing more once a restart is asked for
}

void MonitorChangesTest::RefitClampsAndCentres()
{
    const QRect area(10, 40, 800, 500);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    QDialog dialog;
    dialog.resize(1000, 300);
    dialog.show();
    RefitWindowsToWorkArea(policy);
    QCOMPARE(dialog.size(), QSize(800, 300));
    // The framed dialog (2 pixels round it here) centred in the area with
    // the room it leaves for a frame (4 at the sides and below, 34 above).
    QCOMPARE(dialog.pos(), QPoint(10 - 4 + (808 - 804) / 2, 40 - 34 + (538 - 304) / 2));
    QCOMPARE(dialog.minimumSize(), QSize(360, 240));
}

void MonitorChangesTest::MaximisedWindowIsLeftAlone()
{
    const QRect area(0, 0, 300, 200);
    AdaptiveWindow::Policy policy([area](QWidget *) { return area; }, nullptr);
    QMainWindow window;
    window.resize(900, 700);
    window.showMaximized();
    const QSize before = window.size();
    RefitWindowsToWorkArea(policy);
    QCOMPARE(window.size(), before);
}

QTEST_MAIN(MonitorChangesTest)
#include "monitor_changes_test.moc"
