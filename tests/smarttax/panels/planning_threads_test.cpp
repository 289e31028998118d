#include "smarttax/calculators/scenario_table.h"
#include "smarttax/panels/salaries/bonus_planning_task.h"

#include <QtTest>

using namespace smarttax;

class PlanningThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void carriesTheEngineAnswer_data();
    void carriesTheEngineAnswer();
};

void PlanningThreadsTest::carriesTheEngineAnswer_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("ok");
    QTest::newRow("defaults") << 0 << true;
    QTest::newRow("bad unit") << 7 << false;
}

void PlanningThreadsTest::carriesTheEngineAnswer()
{
    QFETCH(int, unit);
    QFETCH(bool, ok);
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("bonus-planning");
    request.unit = unit;
    for (const SmartTaxScenario &scenario : BuildScenarioCatalogue()) {
        if (scenario.id == request.scenarioId) {
            for (const ScenarioField &field : scenario.fields)
                request.values.insert(field.key, field.defaultValue);
        }
    }
    QVERIFY(!request.values.isEmpty());
    const SmartTaxResult direct = RunScenarioCalculation(request);

    BonusPlanningTask task;
    task.request = request;
    QVERIFY(!task.result.ok);
    QSignalSpy finished(&task, &QThread::finished);
    task.start();
    QVERIFY(finished.wait(60000) || task.isFinished());
    QCOMPARE(task.result.ok, direct.ok);
    QCOMPARE(task.result.message, direct.message);
    QCOMPARE(task.result.html, direct.html);
    QCOMPARE(task.result.ok, ok);
    if (!ok)
        QCOMPARE(task.result.message, QStringLiteral("金额单位无效，请选择元或万元。"));
}

QTEST_GUILESS_MAIN(PlanningThreadsTest)
#include "planning_threads_test.moc"
