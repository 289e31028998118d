/*
 * Runs bonus calculations through CalculatorController and checks the order of its signals and
 * when a result is dropped. Each test attaches a Recorder, which turns BusyChanged and Completed
 * into one ordered list, and compares that list. The end of a calculation is handled only once the
 * test thread gets back to its event loop, through the QTRY macros or qWait, so the lines straight
 * after Start can count on a busy controller.
 */
#include "smarttax/dialogs/calculator_controller.h"

#include <QSignalSpy>
#include <QtTest>

using smarttax::SmartTaxRequest;
using smarttax::SmartTaxResult;

class CalculatorControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void DeliversInOrder();
    void RefusesASecondStart();
    void InvalidatedResultIsDropped();
    void InvalidateWhileIdle();
    void DestroyWhileRunning();
};

namespace {

SmartTaxRequest Bonus(double amount)
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("bonus");
    request.values.insert(QStringLiteral("bonus"), amount);
    return request;
}

// Every signal of a controller, in order, as text.
struct Recorder {
    QStringList events;
    QList<SmartTaxResult> results;
    void Attach(CalculatorController &controller)
    {
        // No receiver object is passed, so the lambda holds a bare pointer to this recorder. The
        // recorder must stay at its address and alive while the controller can still signal.
        QObject::connect(&controller, &CalculatorController::BusyChanged,
            [this](bool busy) { events << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
        QObject::connect(&controller, &CalculatorController::Completed, [this](const SmartTaxResult &result) {
            events << QStringLiteral("completed");
            results << result;
        });
    }
};

} // namespace

void CalculatorControllerTest::DeliversInOrder()
{
    CalculatorController controller;
    Recorder recorder;
    recorder.Attach(controller);
    QVERIFY(controller.Start(Bonus(36000)));
    QVERIFY(controller.IsBusy());
    QTRY_VERIFY(!controller.IsBusy());
    // "idle" comes before "completed": a receiver hears that the calculation has ended before it
    // gets the result.
    QTRY_COMPARE(recorder.events, (QStringList{"busy", "idle", "completed"}));
    QVERIFY(recorder.results.first().ok);
}

void CalculatorControllerTest::RefusesASecondStart()
{
    CalculatorController controller;
    Recorder recorder;
    recorder.Attach(controller);
    QVERIFY(controller.Start(Bonus(36000)));
    // Held until the completion is handled on this thread, even when the
    // thread has already returned.
    QVERIFY(!controller.Start(Bonus(1000)));
    // A refused Start signals nothing; otherwise a second "busy" would stand here.
    QCOMPARE(recorder.events, QStringList{"busy"});
    QTRY_COMPARE(recorder.events, (QStringList{"busy", "idle", "completed"}));
    QCOMPARE(recorder.results.size(), 1);
}

void CalculatorControllerTest::InvalidatedResultIsDropped()
{
    CalculatorController controller;
    Recorder recorder;
    recorder.Attach(controller);
    QVERIFY(controller.Start(Bonus(36000)));
    controller.Invalidate();
    QVERIFY(!controller.Start(Bonus(1000)));   // still held
    QTRY_COMPARE(recorder.events, (QStringList{"busy", "idle"}));
    // A missing signal can only be shown by waiting: a late Completed would arrive while these 20
    // ms of events are processed.
    QTest::qWait(20);
    QCOMPARE(recorder.events, (QStringList{"busy", "idle"}));
    // Afterwards a new start is accepted and delivered.
    QVERIFY(controller.Start(Bonus(1000)));
    QTRY_COMPARE(recorder.results.size(), 1);
}

void CalculatorControllerTest::InvalidateWhileIdle()
{
    CalculatorController controller;
    Recorder recorder;
    recorder.Attach(controller);
    controller.Invalidate();
    QVERIFY(recorder.events.isEmpty());
    QVERIFY(controller.Start(Bonus(36000)));
    QTRY_COMPARE(recorder.results.size(), 1);
}

void CalculatorControllerTest::DestroyWhileRunning()
{
    // Declared outside the block so that it outlives the controller and can still record anything
    // signalled during or after destruction.
    Recorder recorder;
    {
        CalculatorController controller;
        recorder.Attach(controller);
        QVERIFY(controller.Start(Bonus(36000)));
    }   // waits for the calculation
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QCOMPARE(recorder.events, QStringList{"busy"});
}

// Only signals and an event loop are needed, so a core application without widgets is enough.
QTEST_GUILESS_MAIN(CalculatorControllerTest)
#include "calculator_controller_test.moc"
