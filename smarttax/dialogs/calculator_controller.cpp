/*
 * Runs a calculation on a worker thread and reports back on the controller's thread. Start makes a
 * job and notes the request id; when the thread has finished, FinishJob frees the job and emits
 * Completed only if that id is still current.
 */
#include "smarttax/dialogs/calculator_controller.h"

#include "smarttax/calculators/scenario_table.h"

CalculatorJob::CalculatorJob(const smarttax::SmartTaxRequest &request) : m_request(request) {}

CalculatorJob::~CalculatorJob() = default;

void CalculatorJob::run()
{
    m_result = smarttax::RunScenarioCalculation(m_request);
}

CalculatorController::CalculatorController(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<smarttax::SmartTaxResult>();
}

CalculatorController::~CalculatorController()
{
    if (m_job) {
        // The queued completion dies with this receiver.
        disconnect(m_job, nullptr, this, nullptr);
        // Qt aborts the program when a running QThread is destroyed, so the wait must come before
        // the delete.
        m_job->wait();
        delete m_job;
        m_job = nullptr;
    }
}

bool CalculatorController::Start(const smarttax::SmartTaxRequest &request)
{
    // An invalidated job still counts as held until FinishJob has run.
    if (m_job)
        return false;
    const quint64 requestId = ++m_requestId;
    auto *job = new CalculatorJob(request);
    m_job = job;
    connect(job, &QThread::finished, this, [this, job, requestId] { FinishJob(job, requestId); });
    emit BusyChanged(true);
    job->start(QThread::InheritPriority);
    return true;
}

void CalculatorController::FinishJob(CalculatorJob *job, quint64 requestId)
{
    const smarttax::SmartTaxResult result = job->Result();
    // Cleared before the signals, so a slot on BusyChanged(false) already finds the controller
    // idle.
    if (m_job == job)
        m_job = nullptr;
    job->deleteLater();
    emit BusyChanged(false);
    if (requestId == m_requestId)
        emit Completed(result);
}
